// atlasgen: writes the demo atlas, the full-size atlas or the test fixture.
//
//   atlasgen [--preview DIR] OUTDIR     the demo atlas (DL and EL)
//   atlasgen --full OUTDIR              an atlas of the real size, for benchmarks
//   atlasgen --fixture OUTDIR           the few-kilobyte atlas of the unit tests
//   atlasgen --list                     the demo atlas's figures

#include "atlasgen/AtlasWriter.h"
#include "atlasgen/CanvasPainting.h"
#include "atlasgen/CatalogAtlas.h"
#include "atlasgen/FixtureAtlas.h"
#include "atlasgen/FullAtlas.h"
#include "atlasgen/Preview.h"
#include "atlasgen/PrintedNumbers.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace {

// Exit code 2 marks a bad command line, as opposed to 1 for a failed run.
int Usage()
{
    std::fprintf(stderr, "usage: atlasgen [--full | --fixture] [--preview DIR] OUTDIR\n       atlasgen --list\n");
    return 2;
}

// Reads the catalogue directly, so listing builds no atlas and writes no files.
int ListFigures()
{
    const atlasgen::Catalog& catalog = atlasgen::DemoCatalog();
    for (size_t k = 0; k < catalog.figures.size(); ++k) {
        const atlasgen::FigureSpec& f = catalog.figures[k];
        const std::string kind = f.frames.empty() ? "still" : "sequence of " + std::to_string(f.frames.size());
        // subChapter counts from 0 but is printed from 1: chapter 3 with subChapter 0 shows as
        // 3.1. The temporary strings give printf zero-terminated text and live until the call
        // returns.
        std::printf("%2zu  %-4s  %2d.%d  %3dx%-3d %-14s %s / %s\n", k, atlasgen::PrintedFigureNumber(static_cast<int>(k)).c_str(),
                    f.chapter, f.subChapter + 1, f.width, f.height, kind.c_str(), std::string(f.titleDe).c_str(),
                    std::string(f.titleEn).c_str());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    enum class Mode { Demo, Full, Fixture } mode = Mode::Demo;
    std::string out, preview;
    // A later mode option replaces an earlier one, and --list acts as soon as it is reached. A
    // second output folder, an unknown option or --preview as the last argument falls through to
    // the usage text.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--full")
            mode = Mode::Full;
        else if (arg == "--fixture")
            mode = Mode::Fixture;
        else if (arg == "--list")
            return ListFigures();
        else if (arg == "--preview" && i + 1 < argc)
            preview = argv[++i];
        else if (!arg.starts_with("--") && out.empty())
            out = arg;
        else
            return Usage();
    }
    if (out.empty())
        return Usage();
    // The time reported at the end covers building, previews and writing.
    const auto start = std::chrono::steady_clock::now();
    try {
        std::vector<std::string> written;
        size_t figures = 0;
        // The fixture is built without the catalogue, so it takes no part in previews.
        if (mode == Mode::Fixture) {
            const atlasgen::Atlas atlas = atlasgen::BuildFixtureAtlas();
            figures = atlas.figures.size();
            written = atlasgen::WriteAtlas(atlas, out);
        } else {
            // The demo atlas is built for the full mode too, because BuildFullAtlas takes it as
            // input. Previews therefore show the demo figures in both modes, and are written
            // before the atlas files.
            const atlasgen::BuiltAtlas demo = atlasgen::BuildCatalogAtlas(atlasgen::DemoCatalog());
            if (!preview.empty())
                atlasgen::WritePreviews(demo, preview);
            if (mode == Mode::Full) {
                const atlasgen::Atlas full = atlasgen::BuildFullAtlas(demo, atlasgen::DemoCatalog());
                figures = full.figures.size();
                written = atlasgen::WriteAtlas(full, out);
            } else {
                figures = demo.atlas.figures.size();
                written = atlasgen::WriteAtlas(demo.atlas, out);
            }
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("atlasgen: %zu figures, %zu files in %s (%.1f s)\n", figures, written.size(), out.c_str(), seconds);
    } catch (const std::exception& e) {
        // Failures thrown as standard exceptions while building or writing end here, with the
        // message on stderr and exit code 1.
        std::fprintf(stderr, "atlasgen: %s\n", e.what());
        atlasgen::ReleaseTextCaches();
        return 1;
    }
    // Reached after the try block, when the atlases built in it are already destroyed; the failing
    // path releases the caches itself before it returns.
    atlasgen::ReleaseTextCaches();
    return 0;
}
