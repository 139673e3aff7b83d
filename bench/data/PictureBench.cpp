// A figure's picture of the real size: unpacking the stored block, reading
// it into the picture bitmap at 100 % and from the 200 % picture at 200 %
// and 150 %, and decoding a sequence frame, beside memcpy of the bytes.

#include <benchmark/benchmark.h>

#include "data/PictureUnpacking.h"
#include "data/SequencePicture.h"
#include "data/ZoomedBitmap.h"

#include "platform/gdi/BmpFile.h"

#include "../Ratio.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The shown size of a figure at 100 %; the 200 % picture is twice that.
constexpr int kWidth = 440;
constexpr int kHeight = 400;

// A drawing on white: shaded blobs, as a figure's 8-bit picture.
std::vector<uint8_t> FigureBmp(int width, int height)
{
    std::vector<gdi::Pixel> palette(256);
    for (int i = 0; i < 256; ++i)
        palette[i] = gdi::MakePixel(static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i / 2), 200);
    // Index 255 is the background. Pack is given the same value as its fill byte, so the area
    // around the drawing turns into long runs.
    std::vector<uint8_t> indices(static_cast<size_t>(width) * height, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double dx = (x - width / 2.0) / width, dy = (y - height / 2.0) / height;
            // Distances are fractions of the size, so both scales show the same ellipse: at 440 x
            // 400 it reaches 160 rows up and down and about 124 columns to each side.
            const double r = std::sqrt(dx * dx * 2 + dy * dy);
            // Shades run from 40 to 189, never 255, so the drawing itself packs as literals.
            if (r < 0.4)
                indices[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(40 + (x / 7 + y / 5) % 150);
        }
    return gdi::EncodeIndexedBmp(width, height, 8, palette, indices);
}

// The block as the figure file stores it: fill runs of white, literals.
std::vector<uint8_t> Pack(const std::vector<uint8_t>& bmp, uint8_t fill)
{
    // Bytes 10 to 13 of a BMP file give the start of its pixels, low byte first. What lies before
    // them is copied unpacked, behind the fill byte and a zero.
    const uint32_t offset = bmp[10] | (bmp[11] << 8) | (bmp[12] << 16) | (bmp[13] << 24);
    std::vector<uint8_t> out{fill, 0};
    out.insert(out.end(), bmp.begin(), bmp.begin() + offset);
    auto token = [&](uint16_t w) { out.push_back(static_cast<uint8_t>(w)); out.push_back(static_cast<uint8_t>(w >> 8)); };
    size_t i = offset;
    while (i < bmp.size()) {
        size_t run = i;
        // The cap keeps the top bit of a fill token clear, since that bit marks literals; a longer
        // run is split.
        while (run < bmp.size() && bmp[run] == fill && run - i < 0x7FFF)
            ++run;
        if (run - i >= 8) {
            token(static_cast<uint16_t>(run - i));
            i = run;
            continue;
        }
        // Taking the first byte unconditionally guarantees progress when it belongs to a fill run
        // under 8. Three fill bytes before other data give two literals of one byte, then a third
        // that starts with the last fill byte and goes on through the data.
        size_t end = i + 1;
        while (end < bmp.size() && end - i < 0x7FFF && bmp[end] != fill)
            ++end;
        token(static_cast<uint16_t>(0x8000 + (end - i)));
        out.insert(out.end(), bmp.begin() + i, bmp.begin() + end);
        i = end;
    }
    return out;
}

struct Picture {
    // Must stay ahead of packed: members are initialised in declaration order, and Pack reads bmp.
    std::vector<uint8_t> bmp;
    std::vector<uint8_t> packed;
    explicit Picture(int scale) : bmp(FigureBmp(kWidth * scale, kHeight * scale)), packed(Pack(bmp, 255)) {}
};

// Built on the first call and then shared, so the picture is drawn and packed once for the
// benchmarks that use it.
const Picture& Picture100()
{
    static const Picture p(1);
    return p;
}

const Picture& Picture200()
{
    static const Picture p(2);
    return p;
}

void BM_Memcpy(benchmark::State& state, const Picture& picture)
{
    std::vector<uint8_t> to(picture.bmp.size());
    for (auto _ : state) {
        std::memcpy(to.data(), picture.bmp.data(), to.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(to.size()));
}

void BM_Unpack(benchmark::State& state, const Picture& picture)
{
    vcl::TMemoryStream out;
    for (auto _ : state) {
        zafirel::UnpackBitmap(zafirel::ByteView(picture.packed.data(), picture.packed.size()), out);
        benchmark::DoNotOptimize(out.Memory());
    }
    // The rate counts unpacked bytes, not the smaller packed input, which makes it comparable with
    // BM_Memcpy on the same picture.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(picture.bmp.size()));
}

// Unpacking and reading into the picture bitmap, as a figure is opened; a
// zoom that scales the stored picture beside the zoom that reads it as it is.
void BM_UnpackAndRead(benchmark::State& state, const Picture& picture, int zoom)
{
    vcl::TMemoryStream out;
    vcl::TBitmap bitmap;
    auto read = [&](int32_t at) {
        zafirel::UnpackBitmap(zafirel::ByteView(picture.packed.data(), picture.packed.size()), out);
        zafirel::ReadZoomedBitmap(bitmap, out, at);
        benchmark::DoNotOptimize(bitmap.Handle());
    };
    benchratio::LoopTimer timer;
    timer.Start();
    for (auto _ : state)
        read(zoom);
    const double own = timer.Stop(state);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(picture.bmp.size()));
    const int32_t unscaled = zoom <= 100 ? 100 : 200;
    if (unscaled != zoom)
        benchratio::Report(state, "at" + std::to_string(unscaled), own,
                           benchratio::MedianMicros([&] { read(unscaled); }));
}

void BM_SequenceFrame(benchmark::State& state)
{
    const Picture& picture = Picture100();
    // One frame: the picture's pixels as a run of literals and fills.
    const uint32_t offset = 1078;
    std::vector<uint8_t> container(4, 0);
    container.push_back(1);
    container.push_back(0);
    container.push_back(255);
    container.insert(container.end(), picture.bmp.begin(), picture.bmp.begin() + offset);
    // 4 + 2 + 1 + 1078 bytes come before this field and the field takes 4, so the tokens begin at
    // 1089, stored low byte first as hex 41 04 00 00. A change to the layout must change this
    // number.
    const uint32_t start = 1089;
    for (int i = 0; i < 4; ++i)
        container.push_back(static_cast<uint8_t>(start >> (8 * i)));
    const std::vector<uint8_t> packed = Pack(picture.bmp, 255);
    // Pack's first two bytes and its header copy are skipped, because the container already holds
    // the fill byte and the header.
    container.insert(container.end(), packed.begin() + 2 + offset, packed.end());
    vcl::TMemoryStream out;
    for (auto _ : state) {
        zafirel::DecodeSequenceFrame(zafirel::ByteView(container.data(), container.size()), 1, out);
        benchmark::DoNotOptimize(out.Memory());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(picture.bmp.size()));
}

BENCHMARK_CAPTURE(BM_Memcpy, picture100, Picture100());
BENCHMARK_CAPTURE(BM_Unpack, picture100, Picture100());
BENCHMARK_CAPTURE(BM_UnpackAndRead, at100, Picture100(), 100);
BENCHMARK_CAPTURE(BM_UnpackAndRead, at50, Picture100(), 50);
BENCHMARK_CAPTURE(BM_Memcpy, picture200, Picture200());
BENCHMARK_CAPTURE(BM_Unpack, picture200, Picture200());
BENCHMARK_CAPTURE(BM_UnpackAndRead, at200, Picture200(), 200);
BENCHMARK_CAPTURE(BM_UnpackAndRead, at150, Picture200(), 150);
BENCHMARK(BM_SequenceFrame);

} // namespace
