/*
 * Turns an atlas held in memory into its set of files below one directory: first the files all
 * languages share, then a subdirectory for each language. The two picture files are written
 * through an OutputFile, the others are encoded whole in memory and handed to one helper. An
 * exception ends the run, so the list of names comes back only when everything was written.
 */
#include "atlasgen/AtlasWriter.h"

#include "atlasgen/ChapterFile.h"
#include "atlasgen/ContentsFile.h"
#include "atlasgen/IndexFiles.h"
#include "atlasgen/OutputFile.h"
#include "atlasgen/SearchListFile.h"
#include "atlasgen/StripFile.h"
#include "atlasgen/TextFiles.h"
#include "atlasgen/WindroseFile.h"

namespace atlasgen {

const char* LanguageDirectory(size_t language) { return language == kGerman ? "DL" : "EL"; }

std::vector<std::string> WriteAtlas(const Atlas& atlas, const std::filesystem::path& dir)
{
    std::vector<std::string> written;
    // Notes the name only after the write has returned. The parameter is generic so that encoded
    // bytes and ready-made texts can both be passed.
    auto put = [&](const std::string& name, const auto& bytes) {
        WriteWholeFile(dir / name, bytes);
        written.push_back(name);
    };
    std::filesystem::create_directories(dir);
    {
        // An exception from WriteFigureFile skips Commit and the entry in the list; the braces
        // close this file before the next one is opened.
        OutputFile file(dir / "Zafi21.kda");
        WriteFigureFile(file, atlas.figures);
        file.Commit();
        written.push_back("Zafi21.kda");
    }
    {
        OutputFile file(dir / "Zafi21.kdc");
        WriteThumbnailFile(file, atlas.figures);
        file.Commit();
        written.push_back("Zafi21.kdc");
    }
    put("Zafi21.kds", EncodeStripFile(atlas));
    put("Zafi21.kdw", EncodeWindroseFile(atlas));
    put("Zafi21.kdh", EncodeContentsFile(atlas.contents));
    for (size_t language = 0; language < kLanguageCount; ++language) {
        const LanguageData& data = atlas.languages[language];
        const std::string sub = LanguageDirectory(language);
        std::filesystem::create_directories(dir / sub);
        put(sub + "/Zafi21.kdu", EncodeLabelFile(atlas.figures, language));
        put(sub + "/Zafi21.kdl", EncodeTextFile(atlas.figures, language, TextKind::Legend));
        put(sub + "/Zafi21.kdt", EncodeTextFile(atlas.figures, language, TextKind::Table));
        put(sub + "/Zafi21.kdi", EncodeChapterFile(data.chapters));
        put(sub + "/Zafi21.kdr", EncodeSearchList(data.index));
        put(sub + "/Zafi21.kdg", EncodeSearchList(data.glossary));
        put(sub + "/Zafi21.kdy", data.abbreviations);
        put(sub + "/Zafi21.kdv", data.tableList);
        put(sub + "/Zafi21.kdk", data.splashBmp);
        put(sub + "/Zafi21.hlp", data.help);
    }
    return written;
}

} // namespace atlasgen
