// Start-up on an atlas of the real size beside a bare window of the platform
// layer, both started and closed the same way: on a fresh window manager,
// the windows are made, the application's message loop runs as the program
// runs it (the main form shown, every waiting message handled, paints
// included) to its first idle moment, where the run ends and the loop frees
// every form. The time to that idle moment is measured; the close after it
// is reported beside it. For the atlas, the windows are the program's own
// (the main window, which opens every atlas file and makes the legend
// views, the splash with its picture, and the windows made after it); for
// the bare window, one empty form. The peak resident memory of the process
// is reported with the start-up.

#include <benchmark/benchmark.h>

#include "app/Startup.h"
#include "windows/StartupState.h"

#include "StartupAtlas.h"
#include "../ProgramDirs.h"
#include "../Ratio.h"

#include "platform/kernel/Clock.h"
#include "platform/user/Session.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"

#include <sys/resource.h>

#include <algorithm>
#include <vector>

namespace {

double PeakResidentMiB()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct RunTimes {
    double start = 0; // microseconds from making the windows to the first idle moment
    double close = 0; // microseconds from there until every form is freed
};

// One run: make() makes the windows, the first of them the main form. Kept
// out of line, so that a profiler can collect this part alone.
template <class Make>
[[gnu::noinline]] RunTimes RunToFirstIdle(Make&& make)
{
    kernel::Clock::UseVirtual(1000);
    zf::user::ResetWindowManager();
    vcl::TApplication* app = vcl::Application();
    const benchratio::Clock::time_point begin = benchratio::Clock::now();
    make();
    benchratio::Clock::time_point idle = begin;
    vcl::TIdleEvent own = app->OnIdle;
    app->OnIdle = [&idle, own, app](vcl::TObject* sender, bool& done) {
        if (own)
            own(sender, done);
        idle = benchratio::Clock::now();
        app->Terminate();
    };
    app->Run();
    return {benchratio::Micros(idle - begin), benchratio::Micros(benchratio::Clock::now() - idle)};
}

RunTimes BareWindow()
{
    return RunToFirstIdle([] {
        vcl::TForm* form = nullptr;
        vcl::Application()->CreateForm(form);
        form->SetBounds(100, 100, 640, 480);
    });
}

// Medians of the runs' start and close times.
struct RunMedians {
    void Add(const RunTimes& t)
    {
        starts.push_back(t.start);
        closes.push_back(t.close);
    }
    static double Median(std::vector<double>& v)
    {
        if (v.empty())
            return 0;
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    }
    std::vector<double> starts, closes;
};

// Both benchmarks time the start only (manual time); the close is a counter.
template <class Run>
RunMedians TimeRuns(benchmark::State& state, Run&& run)
{
    RunMedians medians;
    for (auto _ : state) {
        const RunTimes t = run();
        state.SetIterationTime(t.start / 1e6);
        medians.Add(t);
    }
    state.counters["close_us"] = RunMedians::Median(medians.closes);
    return medians;
}

void BM_StartToFirstIdle(benchmark::State& state)
{
    const std::string dir = startupbench::Atlas().dir.string() + "/";
    benchatlas::PointProgramAt(dir);
    RunMedians medians = TimeRuns(state, [] { return RunToFirstIdle(zafirel::CreateWindows); });
    zafirel::IniFile.reset();
    state.counters["peak_rss_MiB"] = PeakResidentMiB();
    RunMedians bare;
    for (int k = 0; k < 31; ++k)
        bare.Add(BareWindow());
    benchratio::Report(state, "bare_window", RunMedians::Median(medians.starts), RunMedians::Median(bare.starts));
}
BENCHMARK(BM_StartToFirstIdle)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BareWindow(benchmark::State& state)
{
    TimeRuns(state, BareWindow);
}
BENCHMARK(BM_BareWindow)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
