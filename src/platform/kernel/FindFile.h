#pragma once
// Directory searches with DOS wildcards and attributes ("C:\*.*", "*.kda").
// Results come in the byte order of the names, so runs are repeatable.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace win {

constexpr int faReadOnly = 0x01;
constexpr int faHidden = 0x02;   // names that begin with a dot
constexpr int faSysFile = 0x04;
constexpr int faVolumeID = 0x08;
constexpr int faDirectory = 0x10;
constexpr int faArchive = 0x20;
constexpr int faAnyFile = 0x3F;

// The DOS errors a search reports, negated as FindFirst returns them.
constexpr int ERROR_FILE_NOT_FOUND = 2;
constexpr int ERROR_PATH_NOT_FOUND = 3;
constexpr int ERROR_ACCESS_DENIED = 5;
constexpr int ERROR_NO_MORE_FILES = 18;
constexpr int ERROR_NOT_READY = 21;

struct FindState;

struct TSearchRec {
    int32_t Time = 0; // DOS date and time of the last change
    int64_t Size = 0;
    int32_t Attr = 0;
    std::string Name; // Windows-1252
    std::shared_ptr<FindState> FindHandle;
};

// 0 with the first match in `f`; -ERROR_NO_MORE_FILES when nothing matches,
// -ERROR_PATH_NOT_FOUND when the directory is missing, -ERROR_NOT_READY when
// the drive's volume is not there, -ERROR_ACCESS_DENIED when it cannot be read.
// Hidden, system and directory entries come only when `attr` asks for them.
int FindFirst(std::string_view path, int attr, TSearchRec& f);
int FindNext(TSearchRec& f);
void FindClose(TSearchRec& f);

// DOS wildcards without regard to case: "*" any run, "?" one character;
// a pattern ending in ".*" also takes names without an extension ("*.*"
// takes every name) and one ending in "." takes only such names.
bool MatchesWildcard(std::string_view pattern, std::string_view name);

} // namespace win
