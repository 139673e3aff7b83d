#pragma once
// The atlas data store: every atlas file the program reads, open or in
// memory for the whole run. The three large files (figures, thumbnails,
// labels) stay open with their index parts in memory; the smaller ones are
// read whole.

#include "platform/vcl/FileStream.h"
#include "platform/vcl/MemoryStream.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zafirel {

inline constexpr int32_t kFigureRecordSize = 16;
inline constexpr int32_t kThumbRecordSize = 12;
inline constexpr int32_t kLabelRecordSize = 6;

// Largest file read whole into memory.
inline constexpr int64_t kMaxWholeFileSize = int64_t{1} << 28;

extern std::unique_ptr<vcl::TFileStream> FigureFile;
extern std::unique_ptr<vcl::TMemoryStream> FigureIndex;
extern std::unique_ptr<vcl::TFileStream> ThumbFile;
extern std::unique_ptr<vcl::TMemoryStream> ThumbIndex;
extern std::unique_ptr<vcl::TFileStream> LabelFile;
extern std::unique_ptr<vcl::TMemoryStream> LabelIndex;
// The current figure's label record.
extern std::unique_ptr<vcl::TMemoryStream> LabelRecord;
extern std::unique_ptr<vcl::TMemoryStream> LegendTexts;
extern std::unique_ptr<vcl::TMemoryStream> TableTexts;
extern std::unique_ptr<vcl::TMemoryStream> SectionLines;
// Empty when the windrose file is absent.
extern std::unique_ptr<vcl::TMemoryStream> WindroseData;

// The number of figures: that of the figure file, or, without one, of the
// thumbnail file, or of the label file. Each reader bounds figure numbers
// by its own file's index as well, so files that disagree are never read
// beyond their index.
extern int16_t FigureCount;

struct TAtlasFileNames {
    std::string Figures;    // "Zafi21.kda"
    std::string Thumbnails; // "Zafi21.kdc"
    std::string Legends;    // "Zafi21.kdl"
    std::string Labels;     // "Zafi21.kdu"
    std::string Tables;     // "Zafi21.kdt"
    std::string Strip;      // "Zafi21.kds"
    std::string Windrose;   // "Zafi21.kdw", optional
};

// Module initialisation: every reference empty.
void InitAtlasData();
// Opens every file and makes the caches. An index file that cannot be read
// leaves its feature empty; a whole file that cannot be read is passed on
// (EFOpenError, EReadError), the files before it staying loaded.
void OpenAtlasData(const TAtlasFileNames& names);
// Frees everything; never throws.
void CloseAtlasData();
// (Re)loads the three language files. The two whole files are read first
// and replace the old ones only when both could be read, so a failed
// language switch never mixes the languages; the error is then passed on.
void LoadLanguageFiles(const std::string& legendName, const std::string& labelName, const std::string& tableName);
// The three language files of one language, read but not yet in use.
struct TLanguageFiles {
    std::unique_ptr<vcl::TMemoryStream> Legends;
    std::unique_ptr<vcl::TMemoryStream> Tables;
    std::unique_ptr<vcl::TMemoryStream> LabelIndex;
    std::unique_ptr<vcl::TFileStream> LabelFile;
};
// Reads the three files whole (the label file's index part, its file kept
// open); raises when one cannot be read or the label file has no index.
TLanguageFiles ReadLanguageFiles(const std::string& legendName, const std::string& labelName,
                                 const std::string& tableName);
// The files read take the place of the loaded ones; the current figure's
// label record is then to be loaded again.
void UseLanguageFiles(TLanguageFiles files);
// The three language files each on its own, for the start-up, where no other
// language is loaded: a file already loaded is kept, one that cannot be read
// is reported and left empty, and the others are still read.
void LoadLanguageFilesApart(const std::string& legendName, const std::string& labelName, const std::string& tableName,
                            const std::function<void(const std::exception&)>& report);
// The whole file into a new stream; on an error the new, empty stream stays
// in place and the error is passed on.
void LoadWholeFile(std::unique_ptr<vcl::TMemoryStream>& stream, const std::string& name);

// Records in each index part (0 without one).
int32_t FigureIndexCount();
int32_t ThumbIndexCount();
int32_t LabelIndexCount();

} // namespace zafirel
