/*
 * Loads the atlas files into shared globals and replaces or frees them as sets. InitAtlasData
 * empties the globals, OpenAtlasData fills them, the two picture indexes before the language
 * files, and CloseAtlasData empties them again and frees the caches. The language files can be
 * exchanged in one call, LoadLanguageFiles, or in two: ReadLanguageFiles builds a set apart from
 * the globals and UseLanguageFiles moves it in. Whatever changes an index must bring FigureCount
 * up to date afterwards, since figure numbers are checked against it.
 */
#include "data/AtlasStore.h"

#include "data/AtlasFiles.h"
#include "data/FigurePictures.h"
#include "data/IndexFile.h"
#include "data/LabelRecord.h"
#include "data/Thumbnails.h"

#include "platform/vcl/Exceptions.h"

namespace zafirel {

std::unique_ptr<vcl::TFileStream> FigureFile;
std::unique_ptr<vcl::TMemoryStream> FigureIndex;
std::unique_ptr<vcl::TFileStream> ThumbFile;
std::unique_ptr<vcl::TMemoryStream> ThumbIndex;
std::unique_ptr<vcl::TFileStream> LabelFile;
std::unique_ptr<vcl::TMemoryStream> LabelIndex;
std::unique_ptr<vcl::TMemoryStream> LabelRecord;
std::unique_ptr<vcl::TMemoryStream> LegendTexts;
std::unique_ptr<vcl::TMemoryStream> TableTexts;
std::unique_ptr<vcl::TMemoryStream> SectionLines;
std::unique_ptr<vcl::TMemoryStream> WindroseData;
int16_t FigureCount = 0;

namespace {

// An index whose records are not of the size its reader reads is no index.
void LoadFixedIndex(std::unique_ptr<vcl::TMemoryStream>& index, std::unique_ptr<vcl::TFileStream>& file,
                    const std::string& name, int32_t fileRecordSize, int32_t readerRecordSize)
{
    const TIndexLoad load = LoadIndexFile(index, file, name, fileRecordSize);
    // Records are found by multiplying the figure number by the reader's size, so with 12-byte
    // records read as 16-byte ones every record after the first would be taken from the wrong
    // place. Dropping the index makes its count 0 and turns the feature off.
    if (index && load.RecordSize != readerRecordSize)
        index.reset();
}

// Takes the first index present, in the order figures, thumbnails, labels; the label index
// therefore decides the count only when both others are missing.
void UpdateFigureCount()
{
    int32_t count = 0;
    if (FigureIndex)
        count = FigureIndexCount();
    else if (ThumbIndex)
        count = ThumbIndexCount();
    else if (LabelIndex)
        count = LabelIndexCount();
    FigureCount = static_cast<int16_t>(count);
}

std::unique_ptr<vcl::TMemoryStream> ReadWhole(const std::string& name)
{
    auto stream = std::make_unique<vcl::TMemoryStream>();
    vcl::TFileStream file(name, vcl::fmOpenRead | vcl::fmShareDenyWrite);
    const int64_t size = file.Size();
    // The limit of 2^28 bytes also keeps the size within the 32-bit count that ReadBuffer is given
    // below.
    if (size < 0 || size > kMaxWholeFileSize)
        throw vcl::EReadError("File too large: " + name);
    stream->SetSizeUnfilled(size); // every byte is read in, or the read throws
    file.SetPosition(0);
    if (size > 0)
        file.ReadBuffer(stream->Memory(), static_cast<int32_t>(size));
    // Leaves the stream at its start for a reader that goes on from the current position.
    stream->SetPosition(0);
    return stream;
}

} // namespace

int32_t FigureIndexCount() { return IndexRecordCount(FigureIndex.get(), kFigureRecordSize); }
int32_t ThumbIndexCount() { return IndexRecordCount(ThumbIndex.get(), kThumbRecordSize); }
int32_t LabelIndexCount() { return IndexRecordCount(LabelIndex.get(), kLabelRecordSize); }

void LoadWholeFile(std::unique_ptr<vcl::TMemoryStream>& stream, const std::string& name)
{
    // The old content is given up before the read, so after a throw the global holds an empty
    // stream and not the data of the file before.
    stream = std::make_unique<vcl::TMemoryStream>();
    stream = ReadWhole(name);
}

void LoadLanguageFiles(const std::string& legendName, const std::string& labelName, const std::string& tableName)
{
    std::unique_ptr<vcl::TMemoryStream> legends = ReadWhole(legendName);
    std::unique_ptr<vcl::TMemoryStream> tables = ReadWhole(tableName);
    // Comes after both whole reads because it writes straight into the globals; a throw from
    // either read above leaves the labels in use untouched.
    LoadIndexFile(LabelIndex, LabelFile, labelName, kLabelRecordSize);
    LegendTexts = std::move(legends);
    TableTexts = std::move(tables);
    UpdateFigureCount();
}

TLanguageFiles ReadLanguageFiles(const std::string& legendName, const std::string& labelName,
                                 const std::string& tableName)
{
    TLanguageFiles files;
    files.Legends = ReadWhole(legendName);
    files.Tables = ReadWhole(tableName);
    LoadIndexFile(files.LabelIndex, files.LabelFile, labelName, kLabelRecordSize);
    // A missing index or file is turned into an exception here, so a set that is returned has
    // both.
    if (!files.LabelIndex || !files.LabelFile)
        throw vcl::EReadError("Cannot read the labels of " + labelName);
    return files;
}

void UseLanguageFiles(TLanguageFiles files)
{
    // Moving in the new streams destroys the old ones, so views taken from the old texts or label
    // index are no longer valid.
    LegendTexts = std::move(files.Legends);
    TableTexts = std::move(files.Tables);
    LabelIndex = std::move(files.LabelIndex);
    LabelFile = std::move(files.LabelFile);
    UpdateFigureCount();
}

void LoadLanguageFilesApart(const std::string& legendName, const std::string& labelName, const std::string& tableName,
                            const std::function<void(const std::exception&)>& report)
{
    auto loadWhole = [&](std::unique_ptr<vcl::TMemoryStream>& stream, const std::string& name) {
        if (stream)
            return;
        try {
            // Assigned only once the read has succeeded: after a failure the stream stays null,
            // and a later call tries that file again.
            stream = ReadWhole(name);
        } catch (const std::exception& e) {
            if (report)
                report(e);
        }
    };
    loadWhole(LegendTexts, legendName);
    if (!LabelIndex && !LabelFile)
        LoadIndexFile(LabelIndex, LabelFile, labelName, kLabelRecordSize);
    loadWhole(TableTexts, tableName);
    UpdateFigureCount();
}

void InitAtlasData()
{
    FigureFile.reset();
    FigureIndex.reset();
    ThumbFile.reset();
    ThumbIndex.reset();
    LabelFile.reset();
    LabelIndex.reset();
    LabelRecord.reset();
    LegendTexts.reset();
    TableTexts.reset();
    SectionLines.reset();
    WindroseData.reset();
    FigureCount = 0;
    InitPictureCache();
    ResetLabelRecord();
}

void OpenAtlasData(const TAtlasFileNames& names)
{
    // The caches are keyed by figure number, so entries left from an earlier atlas would be taken
    // for figures of this one.
    ResetThumbCache();
    ResetPictureCache();
    LabelRecord = std::make_unique<vcl::TMemoryStream>();
    LoadFixedIndex(FigureIndex, FigureFile, names.Figures, -1, kFigureRecordSize);
    LoadFixedIndex(ThumbIndex, ThumbFile, names.Thumbnails, -1, kThumbRecordSize);
    // Counted before the language files, whose loading may throw before it reaches its own count.
    UpdateFigureCount();
    LoadLanguageFiles(names.Legends, names.Labels, names.Tables);
    LoadWholeFile(SectionLines, names.Strip);
    // LoadWholeFile throws on a file it cannot open, so the optional file is looked for first;
    // when it is absent, WindroseData is left as it was.
    if (FileExistsOnReadyDrive(names.Windrose))
        LoadWholeFile(WindroseData, names.Windrose);
}

void CloseAtlasData()
{
    InitAtlasData();
    FreeThumbCache();
    FreePictureCache();
}

} // namespace zafirel
