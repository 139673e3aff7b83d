/*
 * Checks the shared text buffer over startup and shutdown, the state of a newly created view, and
 * the copying of its base font to the canvas. The buffer is a global, so the first test sets it up
 * itself and leaves it freed. The other tests draw on bitmaps and need no window.
 */
#include "LegendFixture.h"

#include <gtest/gtest.h>

namespace legend::test {
namespace {

TEST(LegendModule, StartupKeepsAnExistingBufferAndShutdownFreesIt)
{
    InitLegendView();
    EXPECT_EQ(TextBuffer, nullptr);
    LegendStartup();
    ASSERT_NE(TextBuffer, nullptr);
    EXPECT_EQ(WinMinorVersion, 95);
    std::strcpy(TextBuffer, "note");
    char* first = TextBuffer;
    // A second startup must neither replace nor clear the buffer: the pointer and the text in it
    // both stay.
    LegendStartup();
    EXPECT_EQ(TextBuffer, first);
    EXPECT_STREQ(TextBuffer, "note");
    LegendShutdown();
    EXPECT_EQ(TextBuffer, nullptr);
}

TEST(LegendView, CreateGivesAnEmptyViewOfTheCapacity)
{
    vcl::TBitmap bitmap;
    bitmap.SetSize(10, 10);
    struct Case {
        int16_t capacity;
        uint16_t expected;
    };
    // As an unsigned 16-bit number -1 is 65535, yet the capacity comes out as 65534. Text then has
    // 65535 elements, one more than the capacity.
    for (const Case c : {Case{12287, 12287}, Case{-1, 65534}, Case{0, 0}}) {
        PLegend view = LegendCreate(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, bitmap.Canvas(), c.capacity,
                                    kPrintView);
        EXPECT_EQ(view->Capacity, c.expected);
        EXPECT_EQ(view->Text.size(), c.expected + 1u);
        EXPECT_EQ(view->TextLength, 0);
        EXPECT_TRUE(view->Lines.empty());
        EXPECT_TRUE(view->Links.empty());
        EXPECT_EQ(view->LineBitmap, nullptr);
        EXPECT_EQ(view->TargetCanvas, bitmap.Canvas());
        EXPECT_EQ(view->DrawCanvas, bitmap.Canvas());
        ASSERT_NE(view->BaseFont, nullptr);
        LegendFree(view);
        EXPECT_EQ(view, nullptr);
        // The first call has set the pointer to null, and a second call must accept that null.
        LegendFree(view);
        EXPECT_EQ(view, nullptr);
    }
}

TEST(LegendView, ResetFontCopiesTheBaseFont)
{
    LegendFixture f(50, 20);
    vcl::TFont& base = *f.V().BaseFont;
    base.SetName("Arial");
    base.SetSize(9);
    base.SetStyle(vcl::fsBold);
    base.SetColor(vcl::clRed);
    f.Canvas().Font()->SetName("Symbol");
    LegendResetFont(f.View());
    const vcl::TFont& font = *f.Canvas().Font();
    EXPECT_EQ(font.Name(), "Arial");
    EXPECT_EQ(font.Size(), 9);
    EXPECT_TRUE(font.Style().Contains(vcl::fsBold));
    EXPECT_EQ(font.Color(), vcl::clRed);
}

} // namespace
} // namespace legend::test
