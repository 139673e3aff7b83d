// Start-up on an atlas of the real size: the main window's creation (every
// atlas file found and opened, the legend views made), the splash window
// with its picture, and the first idle moment that closes it; beside a bare
// window of the platform layer made, shown and freed. The peak resident
// memory of the process is reported with the start-up.

#include <benchmark/benchmark.h>

#include "app/Startup.h"
#include "pages/Main.h"
#include "windows/Startbild.h"
#include "windows/StartupState.h"

#include "../FullAtlasDir.h"
#include "../Ratio.h"

#include "platform/kernel/Clock.h"
#include "platform/user/Session.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"

#include <sys/resource.h>

#include <algorithm>
#include <vector>

namespace {

const benchatlas::FullAtlasDir& Atlas()
{
    static benchatlas::FullAtlasDir atlas("startup-bench");
    return atlas;
}

double PeakResidentMiB()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void FreshWindowManager()
{
    kernel::Clock::UseVirtual(1000);
    zf::user::ResetWindowManager();
}

void BareWindow()
{
    FreshWindowManager();
    auto* form = new vcl::TForm(nullptr);
    form->SetBounds(100, 100, 640, 480);
    form->Show();
    form->Repaint();
    form->Free();
}

// Beside the bare window, made and freed the same way.
void BM_StartToFirstIdle(benchmark::State& state)
{
    const std::string dir = Atlas().dir.string() + "/";
    zafirel::InitModules();
    zafirel::ExeDir = dir; // the splash picture lies in the atlas's DL/ here
    zafirel::CdDir = dir;
    zafirel::LangDir = "DL\\";
    zafirel::IniFile = std::make_unique<vcl::TIniFile>(dir + "KD.INI");
    std::vector<double> starts;
    for (auto _ : state) {
        const auto start = benchratio::Clock::now();
        FreshWindowManager();
        vcl::TApplication* app = vcl::Application();
        app->CreateForm(zafirel::_Main);
        app->CreateForm(zafirel::_Startbild);
        zafirel::_Startbild->Show();
        zafirel::_Startbild->Repaint();
        bool done = true;
        app->OnIdle(app, done);
        benchmark::DoNotOptimize(zafirel::_Startbild);
        starts.push_back(benchratio::Micros(benchratio::Clock::now() - start));
        state.PauseTiming();
        zafirel::_Main->Free();
        state.ResumeTiming();
    }
    zafirel::IniFile.reset();
    state.counters["peak_rss_MiB"] = PeakResidentMiB();
    std::nth_element(starts.begin(), starts.begin() + starts.size() / 2, starts.end());
    benchratio::Report(state, "bare_window", starts[starts.size() / 2], benchratio::MedianMicros(BareWindow, 31));
}
BENCHMARK(BM_StartToFirstIdle)->Unit(benchmark::kMillisecond);

void BM_BareWindow(benchmark::State& state)
{
    for (auto _ : state)
        BareWindow();
}
BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond);

} // namespace
