// The main window's image buttons as a layout gives them, with their own
// glyphs: loaded with every property, and shown in each of their states on
// the screen, the states put side by side in a picture for the eye.

#include "platform/vcl/ControlTestSupport.h"

#include "controls/ButtonGlyphs.h"
#include "controls/KSButton.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/PngFile.h"
#include "platform/user/Screen.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/LayoutLoader.h"
#include "platform/vcl/LayoutValue.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zafirel::test {
namespace {

using namespace vcl;

// A TColor holds blue, green and red from the high byte down, so this is red 0x8A, green 0xC1 and
// blue 0x8E.
constexpr TColor kSideBarGreen = 0x008EC18A;

std::string ReadLayout(const char* name)
{
    // Read as binary, the text keeps its line ends as they are in the file. A file that cannot be
    // opened gives an empty string.
    std::ifstream in(std::string(ZF_TEST_DATA_DIR) + "/controls/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Loads the form from its layout file anew for each test and shows it, so the tests work on placed
// and painted buttons. The form owns them, and they are looked up by name or collected in the
// order of its controls.
class MainButtonsTest : public zf::test::ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        // The layout names control classes, so they have to be registered before it is loaded.
        RegisterControlLayoutClasses();
        form = std::make_unique<TForm>(nullptr);
        LoadFormLayout(*form, ReadLayout("MainButtons.txt"), "MainButtons.txt", {});
        form->SetLeft(40);
        form->SetTop(40);
        form->Show();
        Pump();
    }
    void TearDown() override
    {
        // The form and its buttons go before the base class takes down what they were shown on.
        form.reset();
        ControlTest::TearDown();
    }

    TKSButton* Button(const char* name)
    {
        // The cast gives null both for an unknown name and for a component of another class. The
        // expectation records the name but does not end the test.
        auto* b = dynamic_cast<TKSButton*>(form->FindComponent(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    std::vector<TKSButton*> Buttons()
    {
        std::vector<TKSButton*> all;
        for (int i = 0; i < form->ControlCount(); ++i)
            if (auto* b = dynamic_cast<TKSButton*>(form->Controls(i)))
                all.push_back(b);
        return all;
    }

    // The button's pixels on the screen once everything is painted.
    gdi::Bitmap Shot(TKSButton* b)
    {
        Pump();
        zf::user::UpdateAllWindows();
        const gdi::Bitmap screen = zf::user::ComposeScreen();
        const win::POINT at = b->ClientOrigin();
        // A pixel of the button that falls outside the screen is skipped below and keeps the value
        // the new bitmap started with.
        gdi::Bitmap shot(b->Width(), b->Height());
        for (int y = 0; y < b->Height(); ++y)
            for (int x = 0; x < b->Width(); ++x)
                if (screen.Contains(at.x + x, at.y + y))
                    shot.Set(x, y, screen.At(at.x + x, at.y + y));
        return shot;
    }
    // Held down with the left button; let go away from it, so no click.
    gdi::Bitmap PressedShot(TKSButton* b)
    {
        const win::POINT at = b->ClientOrigin();
        MoveTo(at.x + b->Width() / 2, at.y + b->Height() / 2);
        Press();
        EXPECT_TRUE(b->Pressed()) << b->Name();
        gdi::Bitmap shot = Shot(b);
        // A click would latch a button that belongs to a group, and its Down look would then spoil
        // the shots that follow.
        MoveTo(at.x + b->Width() / 2, at.y + 200);
        Release();
        return shot;
    }

    std::unique_ptr<TForm> form;
};

TEST_F(MainButtonsTest, TheLayoutGivesEachButtonItsPropertiesAndGlyph)
{
    TKSButton* tab = Button("ubTab");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->NumRows(), 2);
    EXPECT_EQ(tab->AktRow(), 1);
    EXPECT_EQ(tab->RightDownY(), 1);
    EXPECT_EQ(tab->NumGlyphs(), 3);
    EXPECT_EQ(tab->Margin(), 0);
    EXPECT_TRUE(tab->AllowAllUp());
    EXPECT_EQ(tab->BackColor(), kSideBarGreen);
    EXPECT_EQ(tab->BorderColorLT(), kSideBarGreen);
    EXPECT_EQ(tab->TransparentColor(), clAqua);
    // With three glyphs across and two rows, 63 x 44 gives cells of 21 x 22.
    EXPECT_EQ(tab->Glyph()->Width(), 63);
    EXPECT_EQ(tab->Glyph()->Height(), 44);

    TKSButton* arrow = Button("ubIconInhLeft");
    ASSERT_NE(arrow, nullptr);
    // The constructor sets both to 1, so the zeros show that the layout's values are taken as they
    // stand and not raised to the first row.
    EXPECT_EQ(arrow->NumRows(), 0);
    EXPECT_EQ(arrow->AktRow(), 0);
    EXPECT_EQ(arrow->RightDownX(), -1);
    EXPECT_FALSE(arrow->Enabled());
    EXPECT_EQ(arrow->BorderColorLT(), clRed);

    // Left out, the key colour is the constructor's.
    TKSButton* back = Button("ubBack");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->TransparentColor(), clWhite);
    EXPECT_EQ(Button("ubEndpunkte")->GroupIndex(), 1);
    EXPECT_EQ(Button("ubMenu")->RightDownX(), 1);
    EXPECT_EQ(Buttons().size(), 15u);
}

TEST_F(MainButtonsTest, AGlyphNameWithoutABitmapIsRefusedWithItsLine)
{
    // A form of its own, as the load breaks off partway through.
    TForm other(nullptr);
    try {
        LoadFormLayout(other, "form _X: TForm\nubX: TKSButton at 0, 0, 23, 24\n    Glyph = KSNONE\n", "x.txt", {});
        FAIL() << "loaded";
    } catch (const ELayoutError& e) {
        EXPECT_EQ(e.Line(), 3);
        EXPECT_NE(std::string(e.what()).find("KSNONE"), std::string::npos) << e.what();
    }
}

// The states a picture shows, as columns.
enum Column { kUp, kPressed, kDown, kDisabled, kRow2Up, kRow2Pressed, kRow2Disabled, kColumns };

TEST_F(MainButtonsTest, EveryButtonShowsEachOfItsStatesAndNeverItsKeyColour)
{
    constexpr int kCellWidth = 29, kCellHeight = 82;
    const std::vector<TKSButton*> buttons = Buttons();
    // Each button gets a strip 29 pixels wide, with its states one below the other, 82 pixels
    // each. kColumns stands last in the enum and so counts the states: fifteen buttons make a
    // sheet of 435 x 574.
    gdi::Bitmap sheet(kCellWidth * static_cast<int>(buttons.size()), kCellHeight * kColumns,
                      gdi::BitmapFormat::Rgb32, 0xE0E0E0);

    for (size_t i = 0; i < buttons.size(); ++i) {
        TKSButton* b = buttons[i];
        SCOPED_TRACE(b->Name());
        // The thumbnail arrows show their frame only while enabled.
        const bool arrow = b->Name().rfind("ubIcon", 0) == 0;
        auto enable = [&](bool enabled) {
            b->SetEnabled(enabled);
            if (arrow)
                b->SetMargin(enabled ? 0 : -1);
        };
        std::vector<std::pair<Column, gdi::Bitmap>> shots;
        // A button with NumRows 0 or 1 gets a single pass, with AktRow 1.
        for (int row = 1; row <= (b->NumRows() == 2 ? 2 : 1); ++row) {
            b->SetAktRow(static_cast<int16_t>(row));
            enable(true);
            shots.emplace_back(row == 1 ? kUp : kRow2Up, Shot(b));
            shots.emplace_back(row == 1 ? kPressed : kRow2Pressed, PressedShot(b));
            // Down exists only for buttons in a group and is taken in the first row alone. It is
            // undone at once, so the disabled and second row shots start from an up button.
            if (row == 1 && b->GroupIndex() > 0) {
                b->SetDown(true);
                shots.emplace_back(kDown, Shot(b));
                b->SetDown(false);
            }
            if (b->NumGlyphs() == 3) {
                // The button stays disabled until the next pass enables it again.
                enable(false);
                shots.emplace_back(row == 1 ? kDisabled : kRow2Disabled, Shot(b));
            }
        }

        // The key may be a system colour, so it is first resolved to plain RGB and then put into
        // the byte order of the screen's pixels.
        const gdi::Pixel key = gdi::PixelFromColorRef(ColorToRGB(b->TransparentColor()));
        for (size_t s = 0; s < shots.size(); ++s) {
            const auto& [column, shot] = shots[s];
            SCOPED_TRACE(testing::Message() << "state " << column);
            // This assertion ends the whole test at the first key pixel, so no picture is written
            // then. The comparison below only notes a failure and goes on.
            for (gdi::Pixel p : shot.Pixels())
                ASSERT_NE(p, key) << "the key colour shows";
            // Every state looks different, but pressed and Down show the
            // same cell (unmoved where the button has no shift), and the
            // zoom track, one cell without shift or frame, looks the same
            // pressed.
            for (size_t t = 0; t < s && b->Name() != "ubZoom"; ++t) {
                if (!(shots[t].first == kPressed && column == kDown)) {
                    EXPECT_NE(shots[t].second, shot) << "looks like state " << shots[t].first;
                }
            }
            // Two pixels of margin surround the shot at the top and left. For the second button in
            // state kDown, which is 2, the corner lands at 1 * 29 + 2 = 31 and 2 * 82 + 2 = 166.
            for (int y = 0; y < shot.Height(); ++y)
                for (int x = 0; x < shot.Width(); ++x)
                    sheet.Set(static_cast<int>(i) * kCellWidth + 2 + x, column * kCellHeight + 2 + y, shot.At(x, y));
        }
    }

    // Four times as large, for the eye.
    constexpr int kScale = 4;
    gdi::Bitmap large(sheet.Width() * kScale, sheet.Height() * kScale);
    // Whole-number division repeats each pixel in a 4 x 4 block: x from 0 to 3 reads column 0,
    // from 4 to 7 column 1.
    for (int y = 0; y < large.Height(); ++y)
        for (int x = 0; x < large.Width(); ++x)
            large.Set(x, y, sheet.At(x / kScale, y / kScale));
    const std::filesystem::path out = std::filesystem::path(ZF_BUILD_DIR) / "controls" / "main-buttons.png";
    // The directory must exist before the file is written; one that is already there is no error.
    std::filesystem::create_directories(out.parent_path());
    std::string error;
    EXPECT_TRUE(gdi::WritePngFile(large, out.string(), &error)) << error;
}

} // namespace
} // namespace zafirel::test
