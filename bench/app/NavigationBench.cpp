// Going to a figure on an atlas of the real size: the main window's whole
// sequence (history, caption, labels, layout, zoom, picture, legend, note
// button, windrose) for every figure in turn, with the median and the worst
// figure; beside decoding each figure's shown picture from a PNG file with
// libpng. The benchmark's time is one pass of GotoFigure calls with the
// paints that follow them.

#include <benchmark/benchmark.h>

#include "app/Startup.h"
#include "data/AtlasStore.h"
#include "pages/Main.h"
#include "windows/StartupState.h"

#include "../FullAtlasDir.h"
#include "../ProgramDirs.h"
#include "../PngDecode.h"

#include "platform/gdi/PngFile.h"
#include "platform/kernel/Clock.h"
#include "platform/user/Session.h"
#include "platform/vcl/Application.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const benchatlas::FullAtlasDir& Atlas()
{
    static benchatlas::FullAtlasDir atlas("navigation-bench");
    return atlas;
}

double Millis(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

Clock::duration DecodePng(const std::vector<uint8_t>& png, std::vector<uint8_t>& rgb)
{
    const Clock::time_point start = Clock::now();
    benchatlas::DecodePngToRgb(png, rgb);
    benchmark::DoNotOptimize(rgb.data());
    return Clock::now() - start;
}

// Passes over every figure; each figure's time is its median over them, so
// one figure slowed by the machine does not stand for the worst.
constexpr int kPasses = 5;

void BM_GotoEveryFigure(benchmark::State& state)
{
    const std::string dir = Atlas().dir.string() + "/";
    kernel::Clock::UseVirtual(1000);
    zf::user::ResetWindowManager();
    benchatlas::PointProgramAt(dir);
    vcl::TApplication* app = vcl::Application();
    app->CreateForm(zafirel::_Main);
    zafirel::T_Main& main = *zafirel::_Main;
    main.Show();
    main.ShowPage(zafirel::kIllustrationPage);
    app->ProcessMessages();

    const auto figures = static_cast<size_t>(zafirel::FigureCount);
    std::vector<std::vector<double>> gotoMs(figures), pngMs(figures);
    std::vector<std::vector<uint8_t>> png(figures);
    std::vector<uint8_t> rgb;
    for (auto _ : state) {
        Clock::duration all{};
        for (int pass = 0; pass < kPasses; ++pass) {
            for (size_t f = 0; f < figures; ++f) {
                // Going to the figure, then the paint the message loop does for it.
                const Clock::time_point start = Clock::now();
                main.GotoFigure(static_cast<int32_t>(f), true, false);
                app->ProcessMessages();
                const Clock::duration took = Clock::now() - start;
                all += took;
                gotoMs[f].push_back(Millis(took));
                const gdi::Bitmap* shown = main.Illustration.PictureBmp.PixelData();
                if (pass == 0 && shown && shown->Width() > 0)
                    png[f] = gdi::EncodePng(*shown);
                if (!png[f].empty())
                    pngMs[f].push_back(Millis(DecodePng(png[f], rgb)));
            }
        }
        state.SetIterationTime(std::chrono::duration<double>(all).count() / kPasses);
    }
    std::vector<double> gotoMedians, pngMedians;
    int32_t worstFigure = -1;
    int32_t worstRatioFigure = -1;
    double worst = 0, worstRatio = 0; // the figure that costs most, and most beside its own decoding
    for (size_t f = 0; f < figures; ++f) {
        const double g = Median(gotoMs[f]);
        gotoMedians.push_back(g);
        if (g > worst) {
            worst = g;
            worstFigure = static_cast<int32_t>(f);
        }
        if (pngMs[f].empty())
            continue;
        const double p = Median(pngMs[f]);
        pngMedians.push_back(p);
        if (p > 0 && g / p > worstRatio) {
            worstRatio = g / p;
            worstRatioFigure = static_cast<int32_t>(f);
        }
    }
    state.counters["figures"] = static_cast<double>(figures);
    state.counters["passes"] = kPasses;
    state.counters["goto_median_ms"] = Median(gotoMedians);
    state.counters["goto_worst_ms"] = worst;
    state.counters["goto_worst_figure"] = worstFigure;
    state.counters["png_decode_median_ms"] = Median(pngMedians);
    state.counters["png_decode_worst_ms"] =
        pngMedians.empty() ? 0 : *std::max_element(pngMedians.begin(), pngMedians.end());
    const double pngMedian = Median(pngMedians);
    state.counters["ratio_median_vs_png"] = pngMedian > 0 ? Median(gotoMedians) / pngMedian : 0;
    state.counters["ratio_worst_vs_png"] = worstRatio;
    state.counters["ratio_worst_figure"] = worstRatioFigure;

    main.Free();
    zafirel::IniFile.reset();
}
// Five passes over the 1,368 figures take seconds; once is enough.
BENCHMARK(BM_GotoEveryFigure)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
