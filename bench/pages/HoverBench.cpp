// Pointing across the picture: the demo figure with the most markers on the
// illustration page, the pointer swept over the whole box one move at a
// time. Each move goes in as the user's pointer does: through the window
// manager's input, the window and control under the pointer and the
// application's hint tracking to the picture's mouse-move handler (hit
// test, highlight, hint), then one idle pass, as the message loop gives
// after every move. Beside it one BitBlt of the picture into the box. The
// goal: a move costs less than that BitBlt.
//
// That figure is a sequence: where the pointer crosses from one frame's band
// into the next, the move loads and shows the new frame, a whole picture
// drawn again. Those moves are picture changes, not pointing, and are timed
// apart: move_per_bitblt is the goal over the other moves; frame_move_us and
// all_move_per_bitblt give the frame changes and the sweep as a whole.

#include <benchmark/benchmark.h>

#include "app/Startup.h"
#include "data/AtlasStore.h"
#include "data/FigurePictures.h"
#include "data/LabelRecord.h"
#include "pages/Main.h"
#include "windows/StartupState.h"

#include "atlasgen/AtlasWriter.h"
#include "atlasgen/CanvasPainting.h"
#include "atlasgen/CatalogAtlas.h"

#include "../ProgramDirs.h"

#include "platform/gdi/Blits.h"
#include "platform/gdi/GdiConstants.h"
#include "platform/kernel/Clock.h"
#include "platform/user/Backend.h"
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
        benchatlas::PointProgramAt(dir.string() + "/");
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

// The pointer moved to (x, y) of the box, as input, and the messages and the
// idle pass that follow.
void MovePointer(T_Main& main, win::POINT inBox)
{
    zf::user::InputEvent move;
    move.kind = zf::user::InputEvent::Kind::PointerMove;
    move.pt = main.pbBild->ClientToScreen(inBox);
    zf::user::PostInput(move);
    vcl::TApplication& app = *vcl::Application();
    app.ProcessMessages();
    if (vcl::TIdleEvent idle = app.OnIdle) {
        bool done = true;
        idle(&app, done);
    }
}

// Whether a move onto a marker inside the box reaches the hover step.
bool MovesReachTheHover(T_Main& main)
{
    for (int16_t m = 1; m <= MarkerTable[0]; ++m) {
        int16_t x = 0, y = 0, angle = 0;
        if (!MarkerPos(m, x, y, angle) || x < 0 || y < 0 || x >= main.pbBild->Width() || y >= main.pbBild->Height())
            continue;
        MovePointer(main, {x, y});
        const bool reached = main.HoverMarker > 0;
        MovePointer(main, {0, 0});
        MovePointer(main, {0, 0});
        return reached;
    }
    return false;
}

// The pointer swept row by row, 4 pixels apart, over the whole box.
void BM_HoverSweep(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    HoverWindow& window = Window();
    T_Main& main = *_Main;
    std::vector<win::POINT> path;
    for (int y = 0; y < main.pbBild->Height(); y += 4)
        for (int x = 0; x < main.pbBild->Width(); x += 4)
            path.push_back({x, y});
    if (!MovesReachTheHover(main)) {
        state.SkipWithError("pointer moves do not reach the picture's hover step");
        return;
    }
    size_t at = 0;
    int64_t moves = 0, frameMoves = 0;
    Clock::duration moving{}, frameMoving{};
    for (auto _ : state) {
        const int16_t frame = CurrentFrame();
        const Clock::time_point start = Clock::now();
        MovePointer(main, path[at]);
        const Clock::duration spent = Clock::now() - start;
        if (CurrentFrame() != frame)
            ++frameMoves, frameMoving += spent;
        else
            ++moves, moving += spent;
        at = (at + 1) % path.size();
    }
    auto ns = [](Clock::duration d, int64_t n) {
        return n ? std::chrono::duration<double, std::nano>(d).count() / static_cast<double>(n) : 0.0;
    };
    const double moveNs = ns(moving, moves);
    const double allMoveNs = ns(moving + frameMoving, moves + frameMoves);
    const double bitBltNs = BitBltNs(main, 200);
    state.counters["markers"] = window.markers;
    state.counters["move_ns"] = moveNs;
    state.counters["bitblt_ns"] = bitBltNs;
    state.counters["move_per_bitblt"] = moveNs / bitBltNs;
    state.counters["frame_moves_pct"] =
        100.0 * static_cast<double>(frameMoves) / static_cast<double>(std::max<int64_t>(moves + frameMoves, 1));
    state.counters["frame_move_us"] = ns(frameMoving, frameMoves) / 1000.0;
    state.counters["all_move_per_bitblt"] = allMoveNs / bitBltNs;
}

} // namespace

BENCHMARK(BM_HoverSweep);
BENCHMARK(BM_BoxBitBlt);
