/*
 * Searches a directory by DOS wildcard and hands out the matches one at a time. FindFirst reads
 * the whole directory, filters and sorts it into a list, then fetches the first record through
 * FindNext, which walks that list without touching the disk again. Files created or deleted during
 * a search therefore do not change its results. Failures come back as negated error codes, success
 * as 0.
 */
#include "platform/kernel/FindFile.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <optional>
#include <vector>

#include "platform/kernel/Cp1252.h"
#include "platform/kernel/PathMap.h"

namespace win {

// Held by a shared pointer in the search record, so copies of a record share one position: a step
// through one moves the others too.
struct FindState {
    std::vector<TSearchRec> matches;
    size_t next = 0;
};

namespace {

bool SameNoCase(char a, char b)
{
    return kernel::Cp1252ToUpper(static_cast<uint8_t>(a)) == kernel::Cp1252ToUpper(static_cast<uint8_t>(b));
}

// Remembers only the latest star and, on a mismatch, lets it swallow one more character. "*ab" on
// "aab" first matches "a", fails on the second "a", goes back with the star holding one character
// and then succeeds. Earlier stars never need another try.
bool Glob(std::string_view pattern, std::string_view name)
{
    size_t p = 0, n = 0;
    size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || SameNoCase(pattern[p], name[n]))) {
            ++p, ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// Packs local time as DOS does, with years from 1980 and seconds halved, so odd seconds are lost.
// Midnight on 1 January 2000 gives 20<<25 | 1<<21 | 1<<16 = 0x28210000. Earlier years give 0.
int32_t DosTime(time_t t)
{
    tm local{};
    if (!localtime_r(&t, &local) || local.tm_year < 80) return 0;
    return ((local.tm_year - 80) << 25) | ((local.tm_mon + 1) << 21) | (local.tm_mday << 16) | (local.tm_hour << 11) |
           (local.tm_min << 5) | (local.tm_sec / 2);
}

int Attributes(const std::string& path, std::string_view name, const struct stat& st)
{
    int attr = S_ISDIR(st.st_mode) ? faDirectory : faArchive;
    if (name[0] == '.') attr |= faHidden;
    if (access(path.c_str(), W_OK) != 0) attr |= faReadOnly;
    return attr;
}

// Splits "dir\pattern"; a bare pattern searches the current directory and
// "X:pattern" the drive's current one.
void SplitPattern(std::string_view path, std::string& dir, std::string_view& pattern)
{
    size_t cut = path.find_last_of("\\/");
    if (cut != std::string_view::npos) {
        dir = std::string(path.substr(0, cut + 1));
        pattern = path.substr(cut + 1);
    } else if (path.size() >= 2 && path[1] == ':') {
        dir = std::string(path.substr(0, 2));
        pattern = path.substr(2);
    } else {
        dir = ".";
        pattern = path;
    }
}

// The volume of an "X:" path is missing: the drive is not ready.
bool DriveNotReady(std::string_view path, const kernel::DriveTable& drives)
{
    if (path.size() < 2 || path[1] != ':') return false;
    const kernel::Drive* drive = drives.Find(path[0]);
    struct stat st;
    // A letter without any drive is not "not ready"; it returns false here and is left to the path
    // mapping.
    return drive && (stat(drive->root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode));
}

} // namespace

bool MatchesWildcard(std::string_view pattern, std::string_view name)
{
    bool hasDot = name.find('.') != std::string_view::npos;
    // A name without a dot also matches with ".*" taken off, so "*.*" finds "README" as well.
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" && !hasDot &&
        Glob(pattern.substr(0, pattern.size() - 2), name))
        return true;
    // A final dot asks for names without an extension: "*." finds "README" but not "a.txt".
    if (!pattern.empty() && pattern.back() == '.' && pattern != "." && pattern != "..")
        return !hasDot && Glob(pattern.substr(0, pattern.size() - 1), name);
    return Glob(pattern, name);
}

int FindFirst(std::string_view path, int attr, TSearchRec& f)
{
    FindClose(f);
    std::string dirPart;
    std::string_view pattern;
    SplitPattern(path, dirPart, pattern);

    // One mapper serves both the readiness test and the mapping, so both see the same drives.
    kernel::PathMapper mapper = kernel::PathMapper::Current();
    if (DriveNotReady(path, mapper.Drives())) return -ERROR_NOT_READY;
    std::optional<std::string> dir = mapper.ToLinux(dirPart);
    if (!dir) return -ERROR_PATH_NOT_FOUND;
    DIR* d = opendir(dir->c_str());
    if (!d) return errno == EACCES ? -ERROR_ACCESS_DENIED : -ERROR_PATH_NOT_FOUND;

    auto state = std::make_shared<FindState>();
    std::vector<std::string> names;
    while (dirent* e = readdir(d)) {
        std::string_view name = e->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    closedir(d);
    // readdir promises no order; sorting makes repeated searches give the same sequence.
    std::sort(names.begin(), names.end());

    const int special = faHidden | faSysFile | faDirectory;
    for (const std::string& name : names) {
        std::string program = kernel::Utf8ToCp1252(name);
        if (!MatchesWildcard(pattern, program)) continue;
        // Uses the name as it is on disk, since the converted one may hold replacement characters
        // and name no file.
        std::string full = dir->back() == '/' ? *dir + name : *dir + "/" + name;
        struct stat st;
        if (stat(full.c_str(), &st) != 0) continue; // a dangling link
        TSearchRec rec;
        rec.Attr = Attributes(full, name, st);
        // Drops an entry with a special bit the caller did not ask for. With attr 0 directories
        // and dot files are left out; with faDirectory directories come in addition to plain
        // files. Read-only and archive bits never exclude anything.
        if (rec.Attr & special & ~attr) continue;
        rec.Name = std::move(program);
        rec.Size = S_ISDIR(st.st_mode) ? 0 : st.st_size;
        rec.Time = DosTime(st.st_mtime);
        state->matches.push_back(std::move(rec));
    }
    if (state->matches.empty()) return -ERROR_NO_MORE_FILES;
    f.FindHandle = std::move(state);
    return FindNext(f);
}

int FindNext(TSearchRec& f)
{
    FindState* state = f.FindHandle.get();
    if (!state || state->next >= state->matches.size()) return -ERROR_NO_MORE_FILES;
    // The stored records carry no handle, so the assignment below would clear f's own and could
    // free the list while copying from it. Holding the state here keeps it alive until it is put
    // back.
    std::shared_ptr<FindState> keep = std::move(f.FindHandle);
    f = state->matches[state->next++];
    f.FindHandle = std::move(keep);
    return 0;
}

void FindClose(TSearchRec& f)
{
    f.FindHandle.reset();
}

} // namespace win
