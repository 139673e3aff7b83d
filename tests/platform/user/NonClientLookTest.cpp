// The frame as it is drawn into a window's back buffer, pixel by pixel at a
// few points: edges, caption colours, buttons and the title.

#include "WindowTestSupport.h"

#include "platform/gdi/Colors.h"
#include "platform/user/Activation.h"
#include "platform/user/Screen.h"
#include "platform/user/WindowStyles.h"

namespace zf::test {
namespace {

using namespace win;

// Compares single pixels of a painted window with the colours its frame should have there. Paint
// brings a window up to date and hands back its buffer, Expect checks a list of points, and Count
// measures areas such as the title, where exact glyph pixels don't matter. Buffer coordinates
// start at the window's own top-left corner, frame included, not at its client area. Pixels are
// written 0xRRGGBB, the reverse byte order of a COLORREF.
constexpr gdi::Pixel kNavy = 0x000080;
constexpr gdi::Pixel kGray = 0x808080;
constexpr gdi::Pixel kSilver = 0xC0C0C0;
constexpr gdi::Pixel kWhite = 0xFFFFFF;
constexpr gdi::Pixel kBlack = 0x000000;

struct PixelCase {
    const char* what;
    int x, y;
    gdi::Pixel expected;
};

class NonClientLookTest : public WindowTest {
protected:
    // The reference is to the window's buffer, not to a copy taken here. Changes to the window's
    // state reach it through painting, so call this again after such a change and before reading.
    const gdi::Bitmap& Paint(HWND w)
    {
        Pump();
        zf::user::UpdateAllWindows();
        const gdi::Bitmap* pixels = zf::user::TopLevelPixels(w);
        EXPECT_NE(pixels, nullptr);
        return *pixels;
    }
    void Expect(const gdi::Bitmap& b, const std::vector<PixelCase>& cases)
    {
        for (const PixelCase& c : cases)
            EXPECT_EQ(b.At(c.x, c.y), c.expected) << c.what << " at " << c.x << "," << c.y;
    }
    // How many pixels of the rectangle have the colour.
    static int Count(const gdi::Bitmap& b, RECT r, gdi::Pixel p)
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += b.At(x, y) == p;
        // The right and bottom edges are left out, so a full match equals Width() * Height().
        return n;
    }
};

TEST_F(NonClientLookTest, AnActiveSizingFrameWithItsCaptionAndButtons)
{
    HWND w = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, "Zafirel");
    const gdi::Bitmap& b = Paint(w);
    Expect(b, {
                  {"outer edge, top left", 0, 0, kSilver},
                  {"inner edge, top left", 1, 1, kWhite},
                  {"outer edge, bottom right", 299, 199, kBlack},
                  {"inner edge, bottom right", 298, 198, kGray},
                  {"sizing border", 2, 100, kSilver},
                  {"caption", 150, 10, kNavy},
                  {"line under the caption", 150, 22, kSilver},
                  {"close button, outer top left", 278, 6, kSilver},
                  {"close button, inner top left", 279, 7, kWhite},
                  {"close button, outer bottom right", 293, 19, kBlack},
                  {"close button, inner bottom right", 292, 18, kGray},
                  {"close button face", 280, 16, kSilver},
                  {"close glyph", 282, 9, kBlack},
                  {"maximize glyph, top bar", 265, 8, kBlack},
                  {"client area", 150, 100, kWhite},
              });
    // The title is drawn in white, monochrome, left of the buttons.
    RECT title{24, 4, 200, 22};
    // White and navy together must fill all 176 * 18 = 3168 pixels of the rectangle; one blended
    // pixel from smoothed text would break the sum.
    int white = Count(b, title, kWhite);
    EXPECT_GT(white, 20);
    EXPECT_EQ(white + Count(b, title, kNavy), title.Width() * title.Height());
}

TEST_F(NonClientLookTest, AnInactiveCaptionIsGrayWithSilverText)
{
    HWND w = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, "Zafirel");
    CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 0, 300, 200, "Other");
    // The second window was made later and took the activation, which leaves this one with the
    // inactive colours.
    const gdi::Bitmap& b = Paint(w);
    EXPECT_EQ(b.At(150, 10), kGray);
    RECT title{24, 4, 200, 22};
    EXPECT_GT(Count(b, title, kSilver), 20);
    SetActiveWindow(w);
    EXPECT_EQ(Paint(w).At(150, 10), kNavy);
}

TEST_F(NonClientLookTest, AThinBorderIsOneBlackPixel)
{
    HWND w = CreateTop(WS_POPUP | WS_BORDER | WS_VISIBLE, 0, 0, 100, 50);
    // In a 100 x 50 window the last pixel is (99, 49), and the client area begins right after the
    // border at (1, 1).
    Expect(Paint(w), {{"border", 0, 0, kBlack}, {"border", 99, 49, kBlack}, {"client", 1, 1, kWhite}});
}

TEST_F(NonClientLookTest, AChildIsDrawnOverItsParentAndTheScreenShowsBoth)
{
    HWND top = CreateTop(WS_POPUP | WS_VISIBLE, 10, 10, 100, 100);
    HWND child = CreateChild(top, WS_VISIBLE | WS_BORDER, 20, 20, 30, 30);
    (void)child;
    MoveTo(40, 40);
    const gdi::Bitmap& b = Paint(top);
    // The child has no buffer of its own: its border at (20, 20) is found in the buffer of `top`.
    Expect(b, {{"parent", 5, 5, kWhite}, {"child border", 20, 20, kBlack}, {"child client", 30, 30, kWhite}});
    gdi::Bitmap screen = zf::user::ComposeScreen();
    // The window stands at (10, 10), so the buffer's (20, 20) is the screen's (30, 30).
    EXPECT_EQ(screen.At(30, 30), kBlack);   // the child's border on the screen
    // This point lies outside the window. GetSysColor gives a COLORREF, which needs converting
    // before it can be compared with a pixel.
    EXPECT_EQ(screen.At(5, 5), gdi::PixelFromColorRef(GetSysColor(COLOR_BACKGROUND)));
}

} // namespace
} // namespace zf::test
