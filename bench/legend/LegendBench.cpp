// Layout and painting of a long legend, beside drawing the same characters
// as plain text lines.

#include "LongLegend.h"

#include "../Ratio.h"

#include "legend/Legend.h"
#include "legend/LegendExport.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace legend::bench {
namespace {

constexpr int kWidth = 420;

// A legend view on its own bitmap, already laid out when the constructor returns. The view is
// given the bitmap's canvas, so the destructor frees it before the bitmap member goes.
struct LongView {
    explicit LongView(int height, uint8_t mode)
    {
        // The size comes first because Layout takes the bitmap's height for its rectangle.
        bitmap.SetSize(kWidth, height);
        view = LegendCreate(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, bitmap.Canvas(), -1, mode);
        const std::string text = LongLegend();
        // Text has to hold the whole legend, a little over 20,000 bytes. No closing zero is
        // copied; TextLength gives the end, and its 16 bits allow 65,535 at most.
        std::memcpy(view->Text.data(), text.data(), text.size());
        view->TextLength = static_cast<uint16_t>(text.size());
        Layout();
    }
    ~LongView() { LegendFree(view); }
    void Layout() { LegendLayout(view, {0, 0, kWidth, bitmap.Height()}, 2, 2, 100, 90, "Arial"); }

    vcl::TBitmap bitmap;
    PLegend view = nullptr;
};

// Rows of the pane: 9 points, pitch 14.
constexpr int kPaneHeight = 14 * 30;
// Every row of the legend on one tall page.
constexpr int kPageHeight = 14 * 420;

// The constructor has laid the text out once, so each timed pass repeats the layout of unchanged
// text.
void BM_LegendLayout(benchmark::State& state)
{
    LongView v(kPaneHeight, kScreenView);
    for (auto _ : state)
        v.Layout();
    state.counters["bytes"] = v.view->TextLength;
    state.counters["lines"] = v.view->LineCount;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * v.view->TextLength);
}
BENCHMARK(BM_LegendLayout)->Unit(benchmark::kMillisecond);

void BM_LegendPaintPane(benchmark::State& state)
{
    LongView v(kPaneHeight, kScreenView);
    for (auto _ : state)
        LegendPaint(v.view);
}
BENCHMARK(BM_LegendPaintPane)->Unit(benchmark::kMillisecond);

// What the legend shows of a line's exported text, character for character:
// a TAB only moves the pen (TextOut would draw it as a box), and a symbol,
// which the export writes out by name, is one character.
std::string ShownCharacters(std::string_view exported)
{
    std::vector<std::pair<std::string, char>> names;
    for (std::size_t k = 0; k < GreekUpperNames.size(); ++k) {
        names.emplace_back("<" + std::string(GreekUpperNames[k]) + ">", static_cast<char>('A' + k));
        names.emplace_back("<" + std::string(GreekLowerNames[k]) + ">", static_cast<char>('a' + k));
    }
    for (std::size_t k = 0; k < SymbolFallbacks.size(); ++k)
        if (SymbolFallbacks[k].size() > 1)
            names.emplace_back(std::string(SymbolFallbacks[k]), static_cast<char>(161 + k));
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    std::string shown;
    for (std::size_t i = 0; i < exported.size();) {
        const auto name = std::find_if(names.begin(), names.end(),
                                       [&](const auto& n) { return exported.substr(i).starts_with(n.first); });
        if (name != names.end()) {
            shown += name->second;
            i += name->first.size();
        } else {
            shown += exported[i] == '\t' ? ' ' : exported[i];
            ++i;
        }
    }
    return shown;
}

// The legend's characters without markup in its base font, one TextOut per
// laid-out line.
struct PlainText {
    PlainText()
    {
        LegendStartup();
        for (const TLegendLine& line : v.view->Lines) {
            LegendToText(v.view, line.First, static_cast<int16_t>(line.Last - line.First + 1));
            lines.push_back(ShownCharacters(TextBuffer));
        }
        vcl::TCanvas& canvas = *v.bitmap.Canvas();
        canvas.Font()->SetName("Arial");
        canvas.Font()->SetSize(9);
        canvas.Brush()->SetStyle(vcl::bsClear);
    }
    ~PlainText() { LegendShutdown(); }
    void Draw()
    {
        vcl::TCanvas& canvas = *v.bitmap.Canvas();
        for (std::size_t k = 0; k < lines.size(); ++k)
            canvas.TextOut(2, static_cast<int>(k) * 14, lines[k]);
    }

    LongView v{kPageHeight, kPrintView};
    std::vector<std::string> lines;
};

// Every row, beside the same characters as plain text lines.
void BM_LegendDrawAllRows(benchmark::State& state)
{
    double own = 0;
    {
        LongView v(kPageHeight, kPrintView);
        benchratio::LoopTimer timer;
        timer.Start();
        for (auto _ : state)
            for (int row = 1; row <= v.view->LineCount; ++row)
                LegendDrawRow(v.view, static_cast<uint16_t>(row), 0, false);
        own = timer.Stop(state);
        state.counters["lines"] = v.view->LineCount;
    }
    PlainText plain;
    benchratio::Report(state, "plain_text", own, benchratio::MedianMicros([&] { plain.Draw(); }));
}
BENCHMARK(BM_LegendDrawAllRows)->Unit(benchmark::kMillisecond);

void BM_PlainTextAllRows(benchmark::State& state)
{
    PlainText plain;
    for (auto _ : state)
        plain.Draw();
}
BENCHMARK(BM_PlainTextAllRows)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace legend::bench
