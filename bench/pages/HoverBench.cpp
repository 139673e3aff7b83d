// Pointing across the picture: the demo figure with the most markers on the
// illustration page, the pointer swept over the whole box one move at a
// time, each move running the hover step (hit test, highlight, hint), beside
// one BitBlt of the picture into the box. The goal: a move costs less than
// that BitBlt; the counters give both and their ratio.

#include <benchmark/benchmark.h>

#include "app/Startup.h"
#include "data/AtlasStore.h"
#include "data/LabelRecord.h"
#include "pages/Main.h"
#include "windows/StartupState.h"

#include "atlasgen/AtlasWriter.h"
#include "atlasgen/CanvasPainting.h"
#include "atlasgen/CatalogAtlas.h"

#include "platform/gdi/Blits.h"
#include "platform/gdi/GdiConstants.h"
#include "platform/kernel/Clock.h"
#include "platform/user/Session.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/IniFile.h"
#include "platform/vcl/PaintBox.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {

using namespace zafirel;

// The demo atlas written to a scratch directory, the main window made on it
// as the start does, showing the figure with the most markers.
struct HoverWindow {
    HoverWindow()
    {
        dir = std::filesystem::temp_directory_path() / ("zafirel-hover-" + std::to_string(::getpid()));
        atlasgen::WriteAtlas(atlasgen::BuildCatalogAtlas(atlasgen::DemoCatalog()).atlas, dir);
        atlasgen::ReleaseTextCaches();
        kernel::Clock::UseVirtual(1000);
        zf::user::ResetWindowManager();
        InitModules();
        ExeDir = dir.string() + "/";
        CdDir = ExeDir;
        LangDir = "DL\\";
        IniFile = std::make_unique<vcl::TIniFile>((dir / "KD.INI").string());
        vcl::Application()->OnException = [](vcl::TObject*, const std::exception&) {};
        vcl::Application()->CreateForm(_Main);
        _Main->Show();
        vcl::Application()->ProcessMessages();
        int32_t most = -1;
        for (int32_t f = 0; f < FigureCount; ++f) {
            LoadLabelRecord(f);
            if (MarkerTable[0] > most) {
                most = MarkerTable[0];
                figure = f;
            }
        }
        if (figure < 0)
            throw std::runtime_error("the demo atlas has no figures");
        markers = most;
        _Main->ShowPage(kIllustrationPage);
        _Main->GotoFigure(figure, false, false);
        vcl::Application()->ProcessMessages();
    }
    ~HoverWindow()
    {
        if (_Main)
            _Main->Free();
        vcl::Application()->OnException = nullptr;
        IniFile.reset();
        zf::user::ResetWindowManager();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    std::filesystem::path dir;
    int32_t figure = -1;
    int32_t markers = 0;
};

HoverWindow& Window()
{
    static HoverWindow window;
    return window;
}

// One BitBlt of the shown picture into the box, in nanoseconds.
double BitBltNs(T_Main& main, int repeats)
{
    vcl::TCanvas& box = *main.pbBild->Canvas();
    vcl::TCanvas& picture = *main.Illustration.PictureBmp.Canvas();
    const int w = main.pbBild->Width(), h = main.pbBild->Height();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i)
        win::BitBlt(box.Handle(), 0, 0, w, h, picture.Handle(), 0, 0, win::SRCCOPY);
    const auto spent = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::nano>(spent).count() / repeats;
}

void BM_BoxBitBlt(benchmark::State& state)
{
    Window();
    T_Main& main = *_Main;
    vcl::TCanvas& box = *main.pbBild->Canvas();
    vcl::TCanvas& picture = *main.Illustration.PictureBmp.Canvas();
    const int w = main.pbBild->Width(), h = main.pbBild->Height();
    for (auto _ : state)
        win::BitBlt(box.Handle(), 0, 0, w, h, picture.Handle(), 0, 0, win::SRCCOPY);
    state.counters["box_px"] = static_cast<double>(w) * h;
}

// The pointer swept row by row, 4 pixels apart, over the whole box.
void BM_HoverSweep(benchmark::State& state)
{
    HoverWindow& window = Window();
    T_Main& main = *_Main;
    std::vector<win::POINT> path;
    for (int y = 0; y < main.pbBild->Height(); y += 4)
        for (int x = 0; x < main.pbBild->Width(); x += 4)
            path.push_back({x, y});
    size_t at = 0;
    int64_t moves = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const win::POINT p = path[at];
        main.pbBildMouseMove(nullptr, {}, p.x, p.y);
        at = (at + 1) % path.size();
        ++moves;
    }
    const auto spent = std::chrono::steady_clock::now() - start;
    const double moveNs = std::chrono::duration<double, std::nano>(spent).count() / std::max<int64_t>(moves, 1);
    const double bitBltNs = BitBltNs(main, 200);
    state.counters["markers"] = window.markers;
    state.counters["move_ns"] = moveNs;
    state.counters["bitblt_ns"] = bitBltNs;
    state.counters["move_per_bitblt"] = moveNs / bitBltNs;
}

} // namespace

BENCHMARK(BM_HoverSweep);
BENCHMARK(BM_BoxBitBlt);
