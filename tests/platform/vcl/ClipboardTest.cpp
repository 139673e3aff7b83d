// The clipboard class: text and picture put in one open stay together,
// single puts replace, opens nest, a clipboard held elsewhere refuses, text
// reads are bounded; and a scripted session whose copies the script's
// `clip` writes out.

#include "EditTestSupport.h"

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/Script.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Exceptions.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Backend.h"
#include "platform/user/Clipboard.h"
#include "platform/user/WindowClass.h"
#include "platform/user/WindowProc.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/WindowTree.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zf::test {
namespace {

using namespace vcl;

// A 3 x 2 picture, red but for a blue pixel, with a palette of two colours.
void MakePicture(TBitmap& bitmap)
{
    bitmap.SetSize(3, 2);
    bitmap.Canvas()->Brush()->SetColor(clRed);
    bitmap.Canvas()->FillRect({0, 0, 3, 2});
    bitmap.Canvas()->SetPixels(2, 1, clBlue);
    // LOGPALETTE ends in an array of one entry, so the second entry has to lie right behind it.
    // Keeping both in one struct gives CreatePalette the two entries in a row that palNumEntries
    // promises.
    struct {
        win::LOGPALETTE head;
        win::PALETTEENTRY more;
    } palette;
    palette.head.palNumEntries = 2;
    palette.head.palPalEntry[0] = {255, 0, 0, 0};
    palette.more = {0, 0, 255, 0};
    bitmap.SetPalette(win::CreatePalette(&palette.head));
}

// Reads one pixel of the bitmap on the clipboard as a COLORREF, with red in the low byte. With no
// bitmap there, or a place outside it, the result is 0xFFFFFFFF, which matches no plain RGB colour
// because their top byte is zero.
uint32_t ClipboardPixel(int x, int y)
{
    auto handle = reinterpret_cast<win::HBITMAP>(win::GetClipboardData(win::CF_BITMAP));
    const gdi::Bitmap* pixels = handle ? gdi::BitmapPixels(handle) : nullptr;
    return pixels && pixels->Contains(x, y) ? gdi::ColorRefFromPixel(pixels->At(x, y)) : 0xFFFFFFFFu;
}

class ClipboardTest : public ControlTest {
protected:
    void SetUp() override
    {
        // The base comes first because it sets up the fresh window manager. Clearing afterwards
        // keeps what an earlier test copied out of this one.
        ControlTest::SetUp();
        Clipboard()->Clear();
    }
};

TEST_F(ClipboardTest, TextAndPictureInOneOpenStayTogether)
{
    {
        TBitmap picture;
        MakePicture(picture);
        // The Open spans both puts, so the second adds its formats to the first. Without it the
        // Assign would throw the text away, as the next test shows.
        Clipboard()->Open();
        Clipboard()->SetTextBuf("Legende\r\n\r\n\r\nArteria");
        Clipboard()->Assign(picture);
        Clipboard()->Close();
    } // the copy on the clipboard outlives the program's bitmap
    EXPECT_TRUE(Clipboard()->HasFormat(win::CF_TEXT));
    EXPECT_TRUE(Clipboard()->HasFormat(win::CF_BITMAP));
    EXPECT_TRUE(Clipboard()->HasFormat(win::CF_PALETTE));
    // The empty lines inside the text must come back byte for byte, so the CR LF pairs are part of
    // the comparison.
    EXPECT_EQ(Clipboard()->AsText(), "Legende\r\n\r\n\r\nArteria");
    // COLORREF order makes red 0x0000FF and blue 0xFF0000. The two places tell the filled ground
    // from the one blue pixel, so a mirrored or blank copy would fail.
    EXPECT_EQ(ClipboardPixel(0, 0), 0x0000FFu);
    EXPECT_EQ(ClipboardPixel(2, 1), 0xFF0000u);
    EXPECT_EQ(win::GetOpenClipboardWindow(), nullptr);
}

TEST_F(ClipboardTest, EachPutOutsideAnOpenReplacesWhatWasThere)
{
    TBitmap picture;
    MakePicture(picture);
    Clipboard()->Assign(picture);
    Clipboard()->SetAsText("nur Text");
    EXPECT_FALSE(Clipboard()->HasFormat(win::CF_BITMAP));
    EXPECT_EQ(Clipboard()->AsText(), "nur Text");
    Clipboard()->Assign(picture);
    EXPECT_FALSE(Clipboard()->HasFormat(win::CF_TEXT));
    // With no text on the clipboard AsText gives an empty string and does not throw.
    EXPECT_EQ(Clipboard()->AsText(), "");
    // An empty picture empties the clipboard and puts nothing.
    TBitmap empty;
    Clipboard()->Assign(empty);
    EXPECT_FALSE(Clipboard()->HasFormat(win::CF_BITMAP));
    // The count covers the palette as well, which the check for CF_BITMAP alone would miss.
    EXPECT_EQ(win::CountClipboardFormats(), 0);
}

TEST_F(ClipboardTest, OpensNestAndAClipboardHeldElsewhereRefuses)
{
    Clipboard()->Open();
    Clipboard()->Open();
    Clipboard()->SetAsText("a");
    // The second Open raised the nesting to two, and this Close takes it back to one. The
    // clipboard therefore stays open, and the next check finds a window holding it.
    Clipboard()->Close();
    EXPECT_NE(win::GetOpenClipboardWindow(), nullptr);
    Clipboard()->SetAsText("b"); // the same open: the text is replaced, not added to
    Clipboard()->Close();
    EXPECT_EQ(win::GetOpenClipboardWindow(), nullptr);
    EXPECT_EQ(Clipboard()->AsText(), "b");
    Clipboard()->Close(); // one Close too many does nothing

    // A bare window outside the control classes plays the other program. It opens the clipboard by
    // the win call directly, so the nesting count of Clipboard() knows nothing of it.
    win::WNDCLASS wc;
    wc.lpfnWndProc = win::WindowProcFromFunction(&win::DefWindowProc);
    wc.lpszClassName = "ClipboardHolder";
    win::RegisterClass(&wc);
    win::HWND other = win::CreateWindowEx(0, "ClipboardHolder", "", win::WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                          nullptr, nullptr);
    // Asserted, since the refusal below means nothing unless the other window really holds the
    // clipboard.
    ASSERT_TRUE(win::OpenClipboard(other));
    EXPECT_THROW(Clipboard()->SetAsText("c"), Exception);
    win::CloseClipboard();
    // The same put works once the holder has closed, so the refused one must leave no half-open
    // state behind.
    Clipboard()->SetAsText("c");
    EXPECT_EQ(Clipboard()->AsText(), "c");
    win::DestroyWindow(other);
}

TEST_F(ClipboardTest, TextReadsAreBoundedAndStopAtAZero)
{
    // The length is given because a plain literal would end at the zero: four letters, the zero
    // and four more make 9. Reading then stops at the zero and gives "Vena".
    Clipboard()->SetAsText(std::string("Vena\0cava", 9));
    EXPECT_EQ(Clipboard()->AsText(), "Vena");
    char buffer[3] = {'x', 'x', 'x'};
    // The size counts the closing zero, so a buffer of 3 takes two characters, and the result is
    // the 2 without the zero. The x filling would show a missing end.
    EXPECT_EQ(Clipboard()->GetTextBuf(buffer, 3), 2);
    EXPECT_STREQ(buffer, "Ve");
    EXPECT_EQ(Clipboard()->GetTextBuf(nullptr, 3), 0);
    // A null text still puts an empty text there. The format is present although AsText gives
    // nothing, unlike a clipboard without text.
    Clipboard()->SetTextBuf(nullptr);
    EXPECT_EQ(Clipboard()->AsText(), "");
    EXPECT_TRUE(Clipboard()->HasFormat(win::CF_TEXT));
}

// Reads the bytes unchanged, without any turning of line ends. A file that is not there gives an
// empty string, so a comparison with expected text fails and nothing throws.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ClipboardScriptTest : public EditTest {
protected:
    void TearDown() override
    {
        // The form goes first, while the backend it ran on is still installed. The backend must be
        // taken out here because ControlTest::TearDown removes just the one that Steps put in.
        form.reset();
        zf::user::SetBackend(nullptr);
        EditTest::TearDown();
    }
};

TEST_F(ClipboardScriptTest, TheScriptsClipShowsWhatTheEditAndTheCopyCommandPutThere)
{
    std::string dir = std::string(ZF_BUILD_DIR) + "/test-runtime/edit-clip";
    std::filesystem::create_directories(dir);
    auto* edit = Add<TEdit>(10, 10, 200, 24, "edReg");
    // Key preview hands keys to the form before the edit, which is how F5 and Escape reach the
    // handler below while the edit has the focus.
    form->SetKeyPreview(true);
    form->OnKeyDown = [&](TObject*, win::WORD& key, TShiftState) {
        if (key == win::VK_F5) {
            // As the figure's copy command: text and picture in one go.
            TBitmap picture;
            MakePicture(picture);
            Clipboard()->Open();
            Clipboard()->SetAsText(edit->Text());
            Clipboard()->Assign(picture);
            Clipboard()->Close();
            // A key set to zero counts as handled and goes no further.
            key = 0;
        } else if (key == win::VK_ESCAPE) {
            // The modal result ends the loop inside ShowModal and becomes its return value, so the
            // script's last line is what lets the test go on.
            form->SetModalResult(mrCancel);
        }
    };
    form->SetActiveControl(edit);
    // UTF-8 in the script; the edit holds Windows-1252.
    headless::HeadlessOptions options;
    // The steps follow one text. Shift+Home from the end selects all of it for the copy. End and
    // Ctrl+Shift+Left then select the last word, and the cut takes "Jürgen" away, leaving "Grüße
    // an " for F5 to copy with the picture.
    options.script = headless::ParseScript("click edReg 5 5\n"
                                           "type Grüße an Jürgen\n"
                                           "key shift+Home\n"
                                           "key ctrl+c\n"
                                           "clip " + dir + "/copied\n"
                                           "key End\n"
                                           "key ctrl+shift+Left\n"
                                           "key ctrl+x\n"
                                           "clip " + dir + "/cut\n"
                                           "key F5\n"
                                           "clip " + dir + "/both\n"
                                           "dump " + dir + "/dump.json\n"
                                           "key Escape\n");
    options.scriptName = "edit-clip.zs";
    // The backend must be in place before ShowModal, whose loop plays the script.
    headless::HeadlessBackend& backend = headless::InstallHeadlessBackend(std::move(options));
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(backend.ErrorCount(), 0);

    EXPECT_EQ(ReadFile(dir + "/copied.txt"), "Grüße an Jürgen");
    // At that moment the clipboard held text alone, so no picture file may appear beside it.
    EXPECT_FALSE(std::filesystem::exists(dir + "/copied.png"));
    EXPECT_EQ(ReadFile(dir + "/cut.txt"), "Jürgen");
    // The literal is split after \xDF because a hex escape swallows all hex digits that follow,
    // and the e would be one of them.
    EXPECT_EQ(edit->Text(), "Gr\xFC\xDF" "e an ");
    EXPECT_EQ(ReadFile(dir + "/both.txt"), "Grüße an ");
    EXPECT_TRUE(std::filesystem::exists(dir + "/both.png"));
    // The dump shows the edit's text as its caption.
    std::string dump = ReadFile(dir + "/dump.json");
    // The search for the caption starts at the edit's name, so an equal caption of an earlier
    // entry cannot satisfy it.
    size_t entry = dump.find("\"name\": \"edReg\"");
    ASSERT_NE(entry, std::string::npos) << dump;
    EXPECT_NE(dump.find("\"caption\": \"Grüße an \"", entry), std::string::npos) << dump;
}

} // namespace
} // namespace zf::test
