// The clipboard kept in memory: text and bitmap together, ownership.

#include "WindowTestSupport.h"

#include "platform/gdi/Gdi.h"
#include "platform/user/Clipboard.h"
#include "platform/user/WindowStyles.h"

namespace zf::test {
namespace {

using namespace win;

// Fills the clipboard with two formats, reads both back after closing, then empties it and checks
// what became of the contents. Changes need the clipboard open, while the queries and reads here
// work after CloseClipboard. The window that opened it becomes the owner once it empties it, and
// it is told when someone else empties it later.
TEST_F(WindowTest, TextAndBitmapGoTogetherAndTheClipboardOwnsThem)
{
    HWND w = CreateTop(WS_OVERLAPPEDWINDOW, 0, 0, 200, 200);
    ASSERT_TRUE(OpenClipboard(w));
    EXPECT_FALSE(OpenClipboard(nullptr)); // open for another
    ASSERT_TRUE(EmptyClipboard());
    HBITMAP picture = CreateBitmap(4, 3, 1, 32, nullptr);
    EXPECT_TRUE(SetClipboardData(CF_TEXT, zf::user::MakeTextHandle("M\xFCller")));
    EXPECT_TRUE(SetClipboardData(CF_BITMAP, picture));
    // The refused handle must not disturb the text set before it, which is read back below.
    EXPECT_FALSE(SetClipboardData(CF_TEXT, reinterpret_cast<HANDLE>(1))); // not a text handle
    CloseClipboard();

    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_EQ(CountClipboardFormats(), 2);
    // Enumeration starts at 0 and takes the previous format to find the next one.
    EXPECT_EQ(EnumClipboardFormats(0), CF_TEXT);
    EXPECT_EQ(EnumClipboardFormats(CF_TEXT), CF_BITMAP);
    const std::string* text = zf::user::TextOfHandle(GetClipboardData(CF_TEXT));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, "M\xFCller");
    // The very handle that was put in comes back, not a copy.
    EXPECT_EQ(GetClipboardData(CF_BITMAP), picture);
    EXPECT_EQ(GetClipboardOwner(), w);

    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(Logged(w, WM_DESTROYCLIPBOARD).size(), 1u);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(GetObjectType(picture), 0u); // deleted with the contents
    EXPECT_FALSE(zf::user::ClipboardTextNow());
}

TEST(Clipboard, NothingChangesWhileItIsClosed)
{
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_EQ(SetClipboardData(CF_TEXT, zf::user::MakeTextHandle("x")), nullptr);
    EXPECT_FALSE(CloseClipboard());
}

} // namespace
} // namespace zf::test
