/*
 * Works out where the atlas files lie, fills the cursor slots and opens the store. The names from
 * FindAtlasFileNames feed OpenMainData, which first tries the whole store in one call. If that
 * throws, it goes on with the language files, the strip and the Windrose one by one, loading the
 * last two only where the store is still without them.
 */
#include "pages/MainData.h"

#include "data/AtlasFiles.h"
#include "platform/vcl/Screen.h"
#include "resources/ResourceArt.h"
#include "viewer/ProgramCursors.h"

#include <array>
#include <utility>

namespace zafirel {

namespace {

std::string FileName(const char* extension)
{
    return std::string(BaseName) + extension;
}

// A load that may fail on its own: reported, and the next one goes on.
template <class F>
void LoadReported(F&& load, const std::function<void(const std::exception&)>& report)
{
    // Only exceptions derived from std::exception stop here; anything else thrown goes on to the
    // caller.
    try {
        load();
    } catch (const std::exception& e) {
        if (report)
            report(e);
    }
}

} // namespace

TAtlasFileNames FindAtlasFileNames(const std::string& exeDir, const std::string& cdDir, const std::string& langDir)
{
    // The parts are joined as they stand, so any separator must already be in the strings.
    const std::string exeLang = exeDir + langDir;
    const std::string cdLang = cdDir + langDir;
    TAtlasFileNames names;
    names.Figures = FindDataFile(FileName(".kda"), exeDir, cdDir);
    names.Thumbnails = FindDataFile(FileName(".kdc"), exeDir, cdDir);
    names.Legends = FindDataFile(FileName(".kdl"), exeLang, cdLang);
    names.Labels = FindDataFile(FileName(".kdu"), exeLang, cdLang);
    names.Tables = FindDataFile(FileName(".kdt"), exeLang, cdLang);
    names.Strip = FindDataFile(FileName(".kds"), exeDir, cdDir);
    names.Windrose = FindDataFile(FileName(".kdw"), exeDir, cdDir);
    return names;
}

void LoadProgramCursors()
{
    static constexpr std::array<std::pair<int16_t, const char*>, 6> kCursors{{
        {cuHand, "cuHand"},
        {cuSelect, "cuSelect"},
        {cuMove, "cuMove"},
        {cuZoom, "cuZoom"},
        {cuGreif, "cuGreif"},
        {cuSchieb, "cuSchieb"},
    }};
    for (const auto& [slot, name] : kCursors) {
        // A cursor that cannot be loaded leaves its slot as it was.
        if (win::HCURSOR cursor = LoadResourceCursor(name))
            vcl::Screen()->SetCursors(slot, cursor);
    }
}

void OpenMainData(const TAtlasFileNames& names, const std::function<void(const std::exception&)>& report)
{
    // The first failure's text is kept, because the repeat is recognised by comparing messages.
    std::string first;
    try {
        OpenAtlasData(names);
        return;
    } catch (const std::exception& e) {
        first = e.what();
        if (report)
            report(e);
    }
    // The store stops at the first whole file it cannot read; the ones after
    // it are independent of it. The file that failed fails again: it is
    // reported once.
    auto again = [&](const std::exception& e) {
        if (report && first != e.what())
            report(e);
    };
    LoadLanguageFilesApart(names.Legends, names.Labels, names.Tables, again);
    if (!SectionLines)
        LoadReported([&] { LoadWholeFile(SectionLines, names.Strip); }, again);
    // A Windrose file that is not there is passed over without a report; one that exists but fails
    // to load is reported.
    if (!WindroseData && FileExistsOnReadyDrive(names.Windrose))
        LoadReported([&] { LoadWholeFile(WindroseData, names.Windrose); }, again);
}

} // namespace zafirel
