#pragma once
// A goal's ratio printed beside its baseline in one run: the benchmark times
// its own iterations, then the baseline's, and reports both and their ratio
// as counters (with --benchmark_repetitions, the aggregates give the median).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace benchratio {

using Clock = std::chrono::steady_clock;

inline double Micros(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

// The median time of one run of f, over runs runs, in microseconds.
template <class F>
double MedianMicros(F&& f, int runs = 15)
{
    std::vector<double> times;
    for (int k = 0; k < runs; ++k) {
        const Clock::time_point start = Clock::now();
        f();
        times.push_back(Micros(Clock::now() - start));
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

// Times the state's loop: call Start before it and Stop after it.
class LoopTimer {
public:
    void Start() { start_ = Clock::now(); }
    // The mean time of one iteration, in microseconds.
    double Stop(const benchmark::State& state) const
    {
        return state.iterations() ? Micros(Clock::now() - start_) / static_cast<double>(state.iterations()) : 0;
    }

private:
    Clock::time_point start_;
};

// Reports own beside baseline (both microseconds) under the baseline's name.
inline void Report(benchmark::State& state, const std::string& baseline, double ownMicros, double baselineMicros)
{
    state.counters[baseline + "_us"] = baselineMicros;
    state.counters["ratio_vs_" + baseline] = baselineMicros > 0 ? ownMicros / baselineMicros : 0;
}

} // namespace benchratio
