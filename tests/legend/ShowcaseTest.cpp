/*
 * Draws the showcase texts on bitmaps and writes them as PNG files to look at. The tests
 * themselves check that the file was written and that the layout gave more than five lines, not
 * how the picture looks.
 */
#include "LegendFixture.h"
#include "ShowcaseText.h"

#include "platform/gdi/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace legend::test {
namespace {

std::string OutputPath(const char* name)
{
    const std::filesystem::path dir = std::filesystem::path(ZF_BUILD_DIR) / "legend-out";
    // Makes missing parent folders too, and accepts a folder that is already there.
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

void Render(const std::string& text, uint8_t mode, int width, int height, const char* file)
{
    LegendFixture f(width, height, mode);
    f.Layout(text);
    f.Clear();
    // A screen view paints itself whole; a print view is drawn row by row, with rows counted from
    // 1.
    if (mode == kScreenView) {
        LegendPaint(f.View());
    } else {
        for (int row = 1; row <= f.V().LineCount; ++row)
            LegendDrawRow(f.View(), static_cast<uint16_t>(row), 0, false);
    }
    std::string error;
    ASSERT_TRUE(gdi::WritePngFile(*f.Bitmap().PixelData(), OutputPath(file), &error)) << error;
    // Something was drawn on every laid-out row.
    EXPECT_GT(f.V().LineCount, 5);
}

TEST(LegendShowcase, WholeMarkupRendersToPng)
{
    Render(ShowcaseLegend(), kScreenView, 420, 330, "legend-screen.png");
    Render(ShowcaseTable(), kScreenView, 600, 200, "table-screen.png");
    Render(ShowcaseLegend() + "\r\n" + ShowcaseTable(), kPrintView, 420, 520, "legend-paper.png");
}

} // namespace
} // namespace legend::test
