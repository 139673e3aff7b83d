// One keystroke in the index of an atlas of the real size (more than 20,000
// entries, written as atlasgen --full writes it): the text folded to its key
// and the letter tree searched, beside a linear scan of the entry titles
// for the first one whose key starts with the same prefix. The titles are
// read and folded before the scan is timed, so the scan's time is its
// comparisons alone. The texts typed are every prefix of up to 12
// characters of 64 titles spread over the list.
//
// BM_TreeBesideScan reports both times per keystroke and their ratio (the
// goal: the tree at most 1/100 of the scan).

#include <benchmark/benchmark.h>

#include "data/LetterTree.h"
#include "data/ListEntry.h"
#include "data/SearchList.h"

#include "../FullAtlasDir.h"

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct TIndexBench {
    std::unique_ptr<zafirel::TSearchList> list;
    std::vector<std::string> titleKeys; // each row's folded plain title
    std::vector<std::string> typed;     // the texts of the keystrokes
};

const TIndexBench& Bench()
{
    static const TIndexBench bench = [] {
        static benchatlas::FullAtlasDir atlas("search-list-bench");
        TIndexBench b;
        b.list = zafirel::OpenSearchList((atlas.dir / "DL" / "Zafi21.kdr").string());
        if (!b.list->File || b.list->Rows < 20000)
            throw std::runtime_error("the full-size index has fewer than 20,000 entries");
        std::vector<std::string> plain;
        for (int32_t row = 0; row < b.list->Rows; ++row) {
            zafirel::TListEntry entry;
            zafirel::ReadListEntry(*b.list->File, zafirel::ViewOf(b.list->Index), row, entry);
            plain.push_back(zafirel::PlainListTitle(entry.Title));
            b.titleKeys.push_back(zafirel::MakeSearchKey(plain.back()));
        }
        constexpr int kSampled = 64;
        for (int i = 0; i < kSampled; ++i) {
            const std::string& title = plain[static_cast<size_t>(i) * plain.size() / kSampled];
            for (size_t n = 1; n <= std::min<size_t>(title.size(), 12); ++n)
                b.typed.push_back(title.substr(0, n));
        }
        return b;
    }();
    return bench;
}

int32_t TreeSearch(const TIndexBench& b, const std::string& text)
{
    const std::string key = zafirel::MakeSearchKey(text);
    return key.empty() ? 0 : zafirel::SearchLetterTree(zafirel::ViewOf(b.list->Tree), key).value_or(-1);
}

int32_t LinearScan(const TIndexBench& b, const std::string& text)
{
    const std::string key = zafirel::MakeSearchKey(text);
    for (size_t row = 0; row < b.titleKeys.size(); ++row)
        if (b.titleKeys[row].starts_with(key))
            return static_cast<int32_t>(row);
    return -1;
}

void BM_TreeSearch(benchmark::State& state)
{
    const TIndexBench& b = Bench();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TreeSearch(b, b.typed[i]));
        i = (i + 1) % b.typed.size();
    }
    state.counters["entries"] = static_cast<double>(b.list->Rows);
}
BENCHMARK(BM_TreeSearch);

void BM_LinearScan(benchmark::State& state)
{
    const TIndexBench& b = Bench();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LinearScan(b, b.typed[i]));
        i = (i + 1) % b.typed.size();
    }
    state.counters["entries"] = static_cast<double>(b.list->Rows);
}
BENCHMARK(BM_LinearScan);

// Every keystroke by both ways; both find the same row where the typed
// prefix is in the list.
void BM_TreeBesideScan(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const TIndexBench& b = Bench();
    for (const std::string& text : b.typed)
        if (TreeSearch(b, text) != LinearScan(b, text))
            throw std::runtime_error("the tree and the scan disagree on " + text);
    Clock::duration tree{}, scan{};
    int64_t keystrokes = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        for (const std::string& text : b.typed)
            benchmark::DoNotOptimize(TreeSearch(b, text));
        const Clock::time_point t1 = Clock::now();
        for (const std::string& text : b.typed)
            benchmark::DoNotOptimize(LinearScan(b, text));
        scan += Clock::now() - t1;
        tree += t1 - t0;
        keystrokes += static_cast<int64_t>(b.typed.size());
    }
    const double treeNs = std::chrono::duration<double, std::nano>(tree).count() / static_cast<double>(keystrokes);
    const double scanNs = std::chrono::duration<double, std::nano>(scan).count() / static_cast<double>(keystrokes);
    state.counters["tree_ns"] = treeNs;
    state.counters["scan_ns"] = scanNs;
    state.counters["tree_per_scan"] = treeNs / scanNs;
    state.counters["entries"] = static_cast<double>(b.list->Rows);
}
BENCHMARK(BM_TreeBesideScan)->Unit(benchmark::kMillisecond);

} // namespace
