// Going to a figure on an atlas of the real size: the main window's whole
// sequence (history, caption, labels, layout, zoom, picture, legend, note
// button, windrose) for every figure in turn, with the median and the worst
// figure; beside decoding each figure's shown picture from a PNG file with
// libpng. The benchmark's time is the whole pass of GotoFigure calls.

#include <benchmark/benchmark.h>

#include "app/Startup.h"
#include "data/AtlasStore.h"
#include "pages/Main.h"
#include "windows/StartupState.h"

#include "../FullAtlasDir.h"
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

void BM_GotoEveryFigure(benchmark::State& state)
{
    const std::string dir = Atlas().dir.string() + "/";
    kernel::Clock::UseVirtual(1000);
    zf::user::ResetWindowManager();
    zafirel::InitModules();
    zafirel::ExeDir = dir;
    zafirel::CdDir = dir;
    zafirel::LangDir = "DL\\";
    zafirel::IniFile = std::make_unique<vcl::TIniFile>(dir + "KD.INI");
    vcl::TApplication* app = vcl::Application();
    app->CreateForm(zafirel::_Main);
    zafirel::T_Main& main = *zafirel::_Main;
    main.Show();
    main.ShowPage(zafirel::kIllustrationPage);
    app->ProcessMessages();

    std::vector<double> gotoMs, pngMs;
    std::vector<uint8_t> rgb;
    int32_t worstFigure = -1;
    double worst = 0;
    double worstRatio = 0; // the figure that costs most beside its own decoding
    for (auto _ : state) {
        gotoMs.clear();
        pngMs.clear();
        Clock::duration pass{};
        for (int32_t f = 0; f < zafirel::FigureCount; ++f) {
            const Clock::time_point start = Clock::now();
            main.GotoFigure(f, true, false);
            const Clock::duration took = Clock::now() - start;
            pass += took;
            gotoMs.push_back(Millis(took));
            if (gotoMs.back() > worst) {
                worst = gotoMs.back();
                worstFigure = f;
            }
            const gdi::Bitmap* shown = main.Illustration.PictureBmp.PixelData();
            if (shown && shown->Width() > 0) {
                pngMs.push_back(Millis(DecodePng(gdi::EncodePng(*shown), rgb)));
                if (pngMs.back() > 0)
                    worstRatio = std::max(worstRatio, gotoMs.back() / pngMs.back());
            }
        }
        state.SetIterationTime(std::chrono::duration<double>(pass).count());
    }
    state.counters["figures"] = static_cast<double>(gotoMs.size());
    state.counters["goto_median_ms"] = Median(gotoMs);
    state.counters["goto_worst_ms"] = worst;
    state.counters["goto_worst_figure"] = worstFigure;
    state.counters["png_decode_median_ms"] = Median(pngMs);
    state.counters["png_decode_worst_ms"] = pngMs.empty() ? 0 : *std::max_element(pngMs.begin(), pngMs.end());
    const double pngMedian = Median(pngMs);
    state.counters["ratio_median_vs_png"] = pngMedian > 0 ? Median(gotoMs) / pngMedian : 0;
    state.counters["ratio_worst_vs_png"] = worstRatio;

    main.Free();
    zafirel::IniFile.reset();
}
// One pass over the 1,368 figures takes seconds; once is enough.
BENCHMARK(BM_GotoEveryFigure)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
