// A 60-character line of text drawn with TextOut, beside memcpy of the
// pixels the line covers.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/TextMetrics.h"
#include "platform/gdi/TextOut.h"

namespace {

constexpr char kLine[] = "Musculus biceps brachii, Caput longum et Caput breve (N. m.)";
// The calls below pass 60 as the length; sizeof also counts the closing zero, hence the 1.
static_assert(sizeof kLine - 1 == 60);

struct LineCanvas {
    win::HDC dc = win::CreateCompatibleDC(nullptr);
    win::HBITMAP bitmap = win::CreateBitmap(640, 32, 1, 32, nullptr);
    // A negative height asks for a character height of 12 pixels, not a cell height of 12.
    win::HFONT font = win::CreateFont(-12, 0, 0, 0, win::FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    LineCanvas()
    {
        win::SelectObject(dc, bitmap);
        win::SelectObject(dc, font);
        // Just the glyphs' pixels are drawn; the cell's background is left as it was.
        win::SetBkMode(dc, win::TRANSPARENT);
    }
    ~LineCanvas()
    {
        // Deleting the context first releases the bitmap and the font it has selected.
        win::DeleteDC(dc);
        win::DeleteObject(bitmap);
        win::DeleteObject(font);
    }
    // Bytes of the pixels the line's cell covers.
    size_t CellBytes() const
    {
        // Measured with the selected font: a cell of 300 x 15 pixels would give 18,000 bytes at 4
        // a pixel.
        win::SIZE size;
        win::GetTextExtentPoint(dc, kLine, 60, &size);
        return static_cast<size_t>(size.cx) * static_cast<size_t>(size.cy) * 4;
    }
};

void BM_TextOut60(benchmark::State& state)
{
    LineCanvas canvas;
    win::TextOut(canvas.dc, 4, 4, kLine, 60); // glyphs rendered once, then cached
    for (auto _ : state)
        benchmark::DoNotOptimize(win::TextOut(canvas.dc, 4, 4, kLine, 60));
    // The cell is measured after the loop, outside the timing, and gives the same byte base as
    // BM_MemcpyTextCell.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * canvas.CellBytes()));
}
BENCHMARK(BM_TextOut60);

void BM_TextExtent60(benchmark::State& state)
{
    LineCanvas canvas;
    win::SIZE size;
    for (auto _ : state) {
        win::GetTextExtentPoint(canvas.dc, kLine, 60, &size);
        benchmark::DoNotOptimize(size);
    }
}
BENCHMARK(BM_TextExtent60);

void BM_MemcpyTextCell(benchmark::State& state)
{
    // The temporary canvas is freed at the end of this statement, before the copy loop starts.
    const size_t bytes = LineCanvas().CellBytes();
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_MemcpyTextCell);

} // namespace
