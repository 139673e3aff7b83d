// Printing the demo figure page with the longest legend to a PDF file: the
// whole job (layout on the 300 dpi page, text rows, numbered labels, the
// picture with overlay and markers, the footer, the page written by cairo,
// the file kept), beside cairo writing the same picture alone, at the size
// it is printed, as an image into a PDF. The ratio of the two medians is
// reported with the job's benchmark.

#include <benchmark/benchmark.h>

#include "app/Startup.h"
#include "controls/KSButton.h"
#include "data/AtlasStore.h"
#include "pages/FigurePrint.h"
#include "pages/Main.h"
#include "viewer/PrintPage.h"
#include "windows/StartupState.h"

#include "atlasgen/AtlasWriter.h"
#include "atlasgen/CatalogAtlas.h"

#include "../ProgramDirs.h"

#include "platform/kernel/Clock.h"
#include "platform/user/Session.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Printer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The demo figure whose legend is the longest ("14", the 16th).
constexpr int32_t kLongestLegendFigure = 15;

struct DemoAtlasDir {
    DemoAtlasDir()
    {
        dir = std::filesystem::temp_directory_path() / ("zafirel-print-bench-" + std::to_string(::getpid()));
        const pid_t writer = ::fork();
        if (writer == 0) {
            atlasgen::WriteAtlas(atlasgen::BuildCatalogAtlas(atlasgen::DemoCatalog()).atlas, dir);
            ::_exit(0);
        }
        int status = 0;
        if (writer < 0 || ::waitpid(writer, &status, 0) != writer || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("the demo atlas could not be written");
        std::filesystem::create_directories(dir / "print");
    }
    ~DemoAtlasDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::filesystem::path dir;
};

const DemoAtlasDir& Atlas()
{
    static DemoAtlasDir atlas;
    return atlas;
}

double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

std::vector<double>& PictureAloneMs()
{
    static std::vector<double> ms;
    return ms;
}

zafirel::T_Main& MainWindow()
{
    static zafirel::T_Main* main = [] {
        const std::string dir = Atlas().dir.string() + "/";
        ::setenv("ZAFIREL_PRINT_DIR", (Atlas().dir / "print").c_str(), 1);
        kernel::Clock::UseVirtual(1000);
        zf::user::ResetWindowManager();
        benchatlas::PointProgramAt(dir);
        vcl::Application()->CreateForm(zafirel::_Main);
        zafirel::_Main->Show();
        zafirel::_Main->ShowPage(zafirel::kIllustrationPage);
        zafirel::_Main->GotoFigure(kLongestLegendFigure, true, false);
        vcl::Application()->ProcessMessages();
        return zafirel::_Main;
    }();
    return *main;
}

void RemovePrinted()
{
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Atlas().dir / "print", ignored))
        std::filesystem::remove(entry.path(), ignored);
}

// The picture as it is printed: its pixels enlarged to the page's 300
// dots per inch, as 32-bit words, the way cairo takes an image.
struct TPrintedPicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

TPrintedPicture PrintedPicture(vcl::TBitmap& picture)
{
    const double scale = zafirel::PrintPictureScale(300, 96, picture.Width(), picture.Height(), 3000, 2000);
    TPrintedPicture printed;
    printed.width = zafirel::ScaledExtent(picture.Width(), scale);
    printed.height = zafirel::ScaledExtent(picture.Height(), scale);
    printed.pixels.resize(static_cast<size_t>(printed.width) * static_cast<size_t>(printed.height));
    for (int y = 0; y < printed.height; ++y)
        for (int x = 0; x < printed.width; ++x) {
            const vcl::TColor c = picture.Canvas()->Pixels(static_cast<int>(x / scale), static_cast<int>(y / scale));
            printed.pixels[static_cast<size_t>(y) * static_cast<size_t>(printed.width) + static_cast<size_t>(x)] =
                ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
        }
    return printed;
}

void BM_CairoPictureAlone(benchmark::State& state)
{
    zafirel::T_Main& main = MainWindow();
    TPrintedPicture picture = PrintedPicture(main.Illustration.PictureBmp);
    const std::string file = (Atlas().dir / "print" / "picture.pdf").string();
    PictureAloneMs().clear();
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        // An A4 page in points, the picture at 300 dots per inch.
        cairo_surface_t* pdf = cairo_pdf_surface_create(file.c_str(), 595.28, 841.89);
        cairo_t* cr = cairo_create(pdf);
        cairo_surface_t* image = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(picture.pixels.data()), CAIRO_FORMAT_RGB24, picture.width,
            picture.height, picture.width * 4);
        cairo_scale(cr, 72.0 / 300.0, 72.0 / 300.0);
        cairo_set_source_surface(cr, image, 236, 236);
        cairo_paint(cr);
        cairo_show_page(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(image);
        cairo_surface_finish(pdf);
        cairo_surface_destroy(pdf);
        PictureAloneMs().push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    state.counters["median_ms"] = Median(PictureAloneMs());
}
BENCHMARK(BM_CairoPictureAlone)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PrintLongestLegendPage(benchmark::State& state)
{
    zafirel::T_Main& main = MainWindow();
    std::vector<double> ms;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        zafirel::PrintFigure("Abbildung", static_cast<int16_t>(main.CurrentFigure() + 1), 0,
                             &main.Illustration.PictureBmp, static_cast<int16_t>(main.Illustration.Zoom), true, true);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        state.PauseTiming();
        main.LoadPicture(main.Illustration.Zoom, true);
        RemovePrinted();
        state.ResumeTiming();
    }
    const double job = Median(ms);
    state.counters["median_ms"] = job;
    if (!PictureAloneMs().empty())
        state.counters["ratio_to_picture_alone"] = job / Median(PictureAloneMs());
}
BENCHMARK(BM_PrintLongestLegendPage)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
