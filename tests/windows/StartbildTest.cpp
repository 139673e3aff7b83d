// The splash window: its picture comes from the program directory's
// language directory only; a missing or small picture leaves white.

#include "windows/Startbild.h"
#include "windows/StartupState.h"

#include "platform/gdi/BmpFile.h"
#include "platform/kernel/Clock.h"
#include "platform/kernel/TempDir.h"
#include "platform/user/Screen.h"
#include "platform/user/Session.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/Bitmap.h"

#include <gtest/gtest.h>

namespace zafirel {
namespace {

// Red in the high byte of 0xRRGGBB, so it cannot be mistaken for the white of an unpainted window.
constexpr gdi::Pixel kRed = 0xFF0000;

class SplashTest : public ::testing::Test {
protected:
    SplashTest()
    {
        kernel::Clock::UseVirtual(1000);
        zf::user::ResetWindowManager();
        // The program and data directories are kept apart so that a test can tell which one the
        // picture was taken from. LangDir ends in a backslash, while the tests write the same
        // directory as "DL/".
        ExeDir = dir_.MakeDirs("exe") + "/";
        CdDir = dir_.MakeDirs("data") + "/";
        LangDir = "DL\\";
    }
    ~SplashTest() override
    {
        // The window must go before the window manager is reset; deleting a null splash_ does
        // nothing.
        delete splash_;
        zf::user::ResetWindowManager();
    }

    void WritePicture(const std::string& rel, int w, int h)
    {
        // Stored with 24 bits per pixel. The string is built from a range, so zero bytes in the
        // file are kept.
        std::vector<uint8_t> bytes = gdi::EncodeBmp(gdi::Bitmap(w, h, gdi::BitmapFormat::Rgb32, kRed), 24);
        dir_.Write(rel, std::string(bytes.begin(), bytes.end()));
    }

    T_Startbild& Show()
    {
        // The form has no owner, so the fixture must delete it. A test that calls Show again has
        // to delete the earlier window first.
        splash_ = new T_Startbild(nullptr);
        splash_->Show();
        splash_->Repaint();
        return *splash_;
    }

    // The screen pixel at a point of the window's client area.
    gdi::Pixel ClientPixel(int x, int y)
    {
        // Pending painting is done before the screen is composed, otherwise old pixels would be
        // read. The mask drops the top byte, leaving plain RGB.
        zf::user::UpdateAllWindows();
        gdi::Bitmap screen = zf::user::ComposeScreen();
        win::POINT p = splash_->ClientOrigin();
        return screen.At(p.x + x, p.y + y) & 0xFFFFFF;
    }

    TempDir dir_;
    T_Startbild* splash_ = nullptr;
};

TEST_F(SplashTest, TheLanguagesPictureFillsTheBorderlessWindowInTheMiddleOfTheScreen)
{
    // Larger than the 408 x 408 client area, so both opposite corners must be covered.
    WritePicture("exe/DL/Zafi21.kdk", 500, 500);
    T_Startbild& s = Show();
    ASSERT_NE(s.SplashBitmap(), nullptr);
    EXPECT_EQ(s.ClientWidth(), 408);
    EXPECT_EQ(s.ClientHeight(), 408);
    EXPECT_EQ(s.Width(), 408) << "no frame";
    EXPECT_EQ(s.Left(), (1024 - 408) / 2);
    EXPECT_EQ(s.Top(), (768 - 408) / 2);
    EXPECT_EQ(ClientPixel(0, 0), kRed);
    EXPECT_EQ(ClientPixel(407, 407), kRed);
    s.Hide();
    EXPECT_EQ(s.SplashBitmap(), nullptr) << "hiding frees the picture";
}

TEST_F(SplashTest, APictureSmallerThanTheWindowLeavesTheRestWhite)
{
    WritePicture("exe/DL/Zafi21.kdk", 100, 50);
    Show();
    // The picture is drawn unstretched from the top left: (99, 49) is its last pixel, x 100 the
    // first column beside it and y 50 the first row below it.
    EXPECT_EQ(ClientPixel(99, 49), kRed);
    EXPECT_EQ(ClientPixel(100, 10), 0xFFFFFFu);
    EXPECT_EQ(ClientPixel(10, 50), 0xFFFFFFu);
}

TEST_F(SplashTest, WithoutAPictureInTheProgramDirectoryTheWindowStaysWhite)
{
    struct Case {
        const char* file;
        const char* content;
    } cases[] = {
        {"data/DL/Zafi21.kdk", nullptr}, // the data directory is never asked
        {"exe/EL/Zafi21.kdk", nullptr},  // another language's picture
        {"exe/DL/Zafi21.kdk", "BM not a bitmap"},
    };
    // The files of earlier cases stay in place, so the one in the directory that is searched comes
    // last; before it, that place must be empty.
    for (const Case& c : cases) {
        if (c.content)
            dir_.Write(c.file, c.content);
        else
            WritePicture(c.file, 408, 408);
        T_Startbild& s = Show();
        EXPECT_EQ(s.SplashBitmap(), nullptr) << c.file;
        EXPECT_EQ(ClientPixel(200, 200), 0xFFFFFFu) << c.file;
        // Show overwrites splash_, so this round's window is freed here; the null keeps the
        // destructor from deleting it twice if the next Show fails.
        delete splash_;
        splash_ = nullptr;
    }
}

} // namespace
} // namespace zafirel
