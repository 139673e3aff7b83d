// Start-up as a user meets it: the program started as a fresh process on the
// full-size atlas, run headless to its first idle moment and ended there by
// its script (as by the close box), beside the bare window of the class
// library started and ended the same way — the same spawn and exec, the same
// environment, the same script. Each run is timed from the spawn to the end
// of the wait; the two programs take turns, so that a busy spell of the
// machine falls on both, and the medians are compared. The children's CPU
// time is reported beside. (Not their peak memory: a child's high-water mark
// starts from the size of the process it was forked from.)

#include <benchmark/benchmark.h>

#include "StartupAtlas.h"
#include "../Ratio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// What the two programs are started with: their own settings, runtime and
// print directories, a screen of the scripted tests' size, no drives beyond
// C:, and a script that quits at the first idle moment. The rest of this
// process's environment is passed on, less whatever would choose a display.
class ProcessRun {
public:
    ProcessRun()
    {
        const fs::path atlas = startupbench::Atlas().dir;
        const fs::path scratch = atlas / "process-run"; // removed with the atlas
        fs::create_directories(scratch / "config" / "zafirel");
        fs::create_directories(scratch / "runtime");
        fs::permissions(scratch / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        fs::create_directories(scratch / "print");
        std::ofstream(scratch / "quit.zs") << "idle\nquit\n";
        // The splash picture is read from the program's directory only: the
        // program is started from a link beside the atlas's DL/.
        program_ = (atlas / "zafirel").string();
        std::error_code linkFailed;
        fs::create_hard_link(ZAFIREL_PROGRAM, program_, linkFailed);
        if (linkFailed)
            fs::copy_file(ZAFIREL_PROGRAM, program_, fs::copy_options::overwrite_existing);
        atlasArg_ = atlas.string();

        for (char** e = environ; *e; ++e) {
            const std::string_view var(*e);
            if (!var.starts_with("ZAFIREL_") && !var.starts_with("XDG_") && !var.starts_with("DISPLAY=")
                && !var.starts_with("WAYLAND_DISPLAY="))
                env_.emplace_back(var);
        }
        env_.push_back("ZAFIREL_BACKEND=headless");
        env_.push_back("ZAFIREL_SCREEN=1024x768x24");
        env_.push_back("ZAFIREL_SCRIPT=" + (scratch / "quit.zs").string());
        env_.push_back("ZAFIREL_DRIVES=");
        env_.push_back("ZAFIREL_PRINT_DIR=" + (scratch / "print").string());
        env_.push_back("XDG_CONFIG_HOME=" + (scratch / "config").string());
        env_.push_back("XDG_RUNTIME_DIR=" + (scratch / "runtime").string());
    }

    struct Times {
        double wall = 0; // microseconds from the spawn to the end of the wait
        double cpu = 0;  // the child's user and system time, microseconds
        bool ok = false;
    };

    Times Program() const { return Start(program_, {program_, atlasArg_}); }
    Times BareWindow() const { return Start(BARE_WINDOW_PROGRAM, {BARE_WINDOW_PROGRAM}); }

private:
    Times Start(const std::string& path, const std::vector<std::string>& args) const
    {
        std::vector<char*> argv, envp;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const std::string& e : env_)
            envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);

        // Spawned (a fork that shares this process's memory until the exec),
        // so that what the start costs does not grow with this process's
        // size, which the benchmarks run before make large.
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        Times t;
        const benchratio::Clock::time_point begin = benchratio::Clock::now();
        pid_t child = -1;
        const bool spawned = ::posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0;
        int status = 0;
        rusage usage{};
        const bool waited = spawned && ::wait4(child, &status, 0, &usage) == child;
        t.wall = benchratio::Micros(benchratio::Clock::now() - begin);
        ::posix_spawn_file_actions_destroy(&actions);
        t.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6
            + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
        t.ok = waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return t;
    }

    std::string program_, atlasArg_;
    std::vector<std::string> env_;
};

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

struct Samples {
    void Add(const ProcessRun::Times& t)
    {
        wall.push_back(t.wall);
        cpu.push_back(t.cpu);
    }
    std::vector<double> wall, cpu;
};

void BM_ProcessStartToFirstIdle(benchmark::State& state)
{
    static const ProcessRun run;
    // The first start writes the settings and fills the caches; the user's
    // every later start is the one measured.
    if (!run.Program().ok || !run.BareWindow().ok) {
        state.SkipWithError("a program did not start and end cleanly");
        return;
    }
    Samples program, bare;
    for (auto _ : state) {
        const ProcessRun::Times own = run.Program();
        const ProcessRun::Times base = run.BareWindow();
        if (!own.ok || !base.ok) {
            state.SkipWithError("a program did not start and end cleanly");
            return;
        }
        state.SetIterationTime(own.wall / 1e6);
        program.Add(own);
        bare.Add(base);
    }
    state.counters["cpu_us"] = Median(program.cpu);
    state.counters["bare_window_cpu_us"] = Median(bare.cpu);
    benchratio::Report(state, "bare_window_process", Median(program.wall), Median(bare.wall));
}
BENCHMARK(BM_ProcessStartToFirstIdle)->UseManualTime()->Iterations(41)->Unit(benchmark::kMillisecond);

} // namespace
