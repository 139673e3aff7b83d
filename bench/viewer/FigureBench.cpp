// A figure of the full-size atlas as the illustration page shows it: its
// record and picture block read from the figure file, unpacked, read into
// the shown bitmap at 100 % and 200 %, and composed with its markers and
// overlay graphics; beside memcpy of the shown picture's bytes and beside
// decoding the same picture from a PNG file with libpng, in one run.

#include <benchmark/benchmark.h>

#include "data/AtlasStore.h"
#include "data/FigurePictures.h"
#include "data/LabelRecord.h"
#include "data/PictureView.h"
#include "viewer/PictureComposition.h"
#include "viewer/PictureLoading.h"

#include "../FullAtlasDir.h"
#include "../PngDecode.h"
#include "../Ratio.h"

#include "platform/gdi/PngFile.h"
#include "platform/kernel/Clock.h"
#include "platform/user/Session.h"

#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

using namespace zafirel;

// The store opened on the atlas, and a still figure with a 200 % picture.
struct OpenedAtlas {
    OpenedAtlas() : atlas("figure-bench")
    {
        kernel::Clock::UseVirtual(1000);
        zf::user::ResetWindowManager();
        InitAtlasData();
        const std::string dir = atlas.dir.string() + "/";
        OpenAtlasData({dir + "Zafi21.kda", dir + "Zafi21.kdc", dir + "DL/Zafi21.kdl", dir + "DL/Zafi21.kdu",
                       dir + "DL/Zafi21.kdt", dir + "Zafi21.kds", dir + "Zafi21.kdw"});
        for (int32_t f = 0; f < FigureCount && figure < 0; ++f) {
            TIllustration probe;
            probe.BoxWidth = 439;
            probe.BoxHeight = 400;
            if (LoadPicture(probe, f, 200) && probe.Zoom == 200 && CurrentFrame() == kStillPicture)
                figure = f;
        }
        if (figure < 0)
            throw std::runtime_error("the atlas has no still figure with a 200 % picture");
    }
    ~OpenedAtlas() { CloseAtlasData(); }

    benchatlas::FullAtlasDir atlas;
    int32_t figure = -1;
};

OpenedAtlas& Atlas()
{
    static OpenedAtlas opened;
    return opened;
}

// Everything a figure costs from the file to the composed box.
void BM_FigureReadUnpackCompose(benchmark::State& state)
{
    OpenedAtlas& a = Atlas();
    const auto zoom = static_cast<int32_t>(state.range(0));
    TIllustration illustration;
    illustration.BoxWidth = 439;
    illustration.BoxHeight = 400;
    benchratio::LoopTimer timer;
    timer.Start();
    for (auto _ : state) {
        ResetPictureCache();
        ReadFigureEntry(a.figure);
        LoadLabelRecord(a.figure);
        LoadPicture(illustration, a.figure, zoom);
        auto composed = ComposeWorkBitmap(illustration, TComposeOptions{});
        benchmark::DoNotOptimize(composed.get());
    }
    const double own = timer.Stop(state);
    state.counters["picture_px"] =
        static_cast<double>(illustration.PictureBmp.Width()) * illustration.PictureBmp.Height();
    // Beside memcpy of the shown picture's bytes.
    const size_t bytes = static_cast<size_t>(illustration.PictureBmp.Width()) * illustration.PictureBmp.Height() *
                         sizeof(gdi::Pixel);
    std::vector<uint8_t> from(bytes, 1), to(bytes);
    benchratio::Report(state, "memcpy", own, benchratio::MedianMicros([&] {
                           std::memcpy(to.data(), from.data(), bytes);
                           benchmark::DoNotOptimize(to.data());
                           benchmark::ClobberMemory();
                       }, 101));
}
BENCHMARK(BM_FigureReadUnpackCompose)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// The shown picture's pixels at the zoom.
gdi::Bitmap ShownPicture(int32_t zoom)
{
    OpenedAtlas& a = Atlas();
    TIllustration illustration;
    illustration.BoxWidth = 439;
    illustration.BoxHeight = 400;
    ResetPictureCache();
    LoadPicture(illustration, a.figure, zoom);
    return *illustration.PictureBmp.PixelData();
}

void BM_MemcpyPicture(benchmark::State& state)
{
    const gdi::Bitmap picture = ShownPicture(static_cast<int32_t>(state.range(0)));
    const size_t bytes = static_cast<size_t>(picture.Width()) * picture.Height() * sizeof(gdi::Pixel);
    std::vector<uint8_t> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyPicture)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_DecodePicturePng(benchmark::State& state)
{
    const std::vector<uint8_t> png = gdi::EncodePng(ShownPicture(static_cast<int32_t>(state.range(0))));
    std::vector<uint8_t> rgb;
    for (auto _ : state) {
        benchatlas::DecodePngToRgb(png, rgb);
        benchmark::DoNotOptimize(rgb.data());
    }
    state.counters["png_bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_DecodePicturePng)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
