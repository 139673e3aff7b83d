// Blits and a polygon fill, each beside memcpy of the bytes it writes.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/gdi/Blits.h"
#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/Shapes.h"

namespace {

struct Canvas {
    win::HDC dc = win::CreateCompatibleDC(nullptr);
    win::HBITMAP bitmap;
    Canvas(int width, int height) : bitmap(win::CreateCompatibleBitmap(nullptr, width, height))
    {
        win::SelectObject(dc, bitmap);
        gdi::Bitmap& pixels = *gdi::BitmapPixels(bitmap);
        // Multiplying by large odd numbers gives neighbouring pixels unlike values, so the blits
        // move varied data rather than one flat colour.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.Set(x, y, static_cast<gdi::Pixel>(x * 2654435761u ^ y * 40503u));
    }
    ~Canvas()
    {
        // The context goes first: GDI does not delete a bitmap that is still selected into one.
        win::DeleteDC(dc);
        win::DeleteObject(bitmap);
    }
};

// Callers pass the byte count of the bitmap drawn to in the matching benchmark. ClobberMemory
// makes the compiler treat each copy as observed.
void MemcpyOf(benchmark::State& state, size_t bytes)
{
    std::vector<uint8_t> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_BitBltSrcCopy640x480(benchmark::State& state)
{
    Canvas src(640, 480), dst(640, 480);
    for (auto _ : state) {
        win::BitBlt(dst.dc, 0, 0, 640, 480, src.dc, 0, 0, win::SRCCOPY);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 640 * 480 * 4);
}
BENCHMARK(BM_BitBltSrcCopy640x480);

void BM_Memcpy640x480(benchmark::State& state) { MemcpyOf(state, 640 * 480 * 4); }
BENCHMARK(BM_Memcpy640x480);

void BM_StretchBlt439x400To878x800(benchmark::State& state)
{
    Canvas src(439, 400), dst(878, 800);
    // COLORONCOLOR repeats pixels without blending. The target is exactly twice the source each
    // way (439 to 878, 400 to 800), so one source pixel fills a 2 x 2 block.
    win::SetStretchBltMode(dst.dc, win::COLORONCOLOR);
    for (auto _ : state) {
        win::StretchBlt(dst.dc, 0, 0, 878, 800, src.dc, 0, 0, 439, 400, win::SRCCOPY);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 878 * 800 * 4);
}
BENCHMARK(BM_StretchBlt439x400To878x800);

void BM_Memcpy878x800(benchmark::State& state) { MemcpyOf(state, 878 * 800 * 4); }
BENCHMARK(BM_Memcpy878x800);

// A 24-point star over most of a 640x480 bitmap, filled and outlined.
void BM_PolygonFill640x480(benchmark::State& state)
{
    Canvas dst(640, 480);
    std::vector<win::POINT> star;
    for (int i = 0; i < 24; ++i) {
        // Corners lie 15 degrees apart and alternate between radius 235 and 100, which makes 12
        // tips. The lowest stays in the bitmap: 240 + 235 = 475 is below 480.
        const double a = i * 3.14159265358979 / 12, r = (i % 2) ? 100 : 235;
        star.push_back({320 + static_cast<int>(r * std::cos(a)), 240 + static_cast<int>(r * std::sin(a))});
    }
    win::HBRUSH brush = win::CreateSolidBrush(win::RGB(0, 128, 0));
    win::SelectObject(dst.dc, brush);
    for (auto _ : state) {
        win::Polygon(dst.dc, star.data(), static_cast<int>(star.size()));
        benchmark::ClobberMemory();
    }
    // Counted over the whole bitmap, 640 x 480 x 4 = 1,228,800 bytes, the same base as
    // BM_Memcpy640x480; the star covers less.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 640 * 480 * 4);
    // A stock brush replaces the green one first, since a brush must not be deleted while a
    // context has it selected.
    win::SelectObject(dst.dc, win::GetStockObject(win::WHITE_BRUSH));
    win::DeleteObject(brush);
}
BENCHMARK(BM_PolygonFill640x480);

} // namespace
