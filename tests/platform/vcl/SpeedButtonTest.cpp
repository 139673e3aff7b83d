// Speed buttons: the pressed state following the pointer, the order of the
// click events, latching groups with and without AllowAllUp, the glyph cell
// of each state, the face, and where glyph and caption go.

#include "ButtonTestSupport.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/SpeedButton.h"

#include "platform/user/Mouse.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;

// Four 8 x 8 cells, each a square of its own colour in a fuchsia ring.
void FourCellGlyph(TBitmap& glyph)
{
    // The order matters: the cell tests expect red for up, green for disabled, blue for pressed
    // and yellow for latched.
    const TColor cells[] = {clRed, clGreen, clBlue, clYellow};
    glyph.SetSize(32, 8);
    TCanvas* c = glyph.Canvas();
    // The whole strip is filled first, and the squares then leave one pixel of fuchsia around each
    // cell. Cell 1, for example, is filled from 9 to 15 across and 1 to 7 down.
    c->Brush()->SetColor(clFuchsia);
    c->FillRect({0, 0, 32, 8});
    for (int i = 0; i < 4; ++i) {
        c->Brush()->SetColor(cells[i]);
        c->FillRect({i * 8 + 1, 1, i * 8 + 7, 7});
    }
}

// Puts one button of 25 x 25 on the host and logs its mouse events as text. Each entry holds the
// state or the Down value at the moment of the event, so the log shows both the order of the
// events and when the latch changes.
class SpeedButtonTest : public HostedControlTest {
protected:
    void SetUp() override
    {
        HostedControlTest::SetUp();
        button = Put<TSpeedButton>(10, 10, 25, 25);
        Watch(button, "b");
    }

    void Watch(TSpeedButton* b, const std::string& name)
    {
        // The handler runs before the button takes on its pressed state, so a plain button logs
        // state 0 (bsUp) and a latched one state 3 (bsExclusive).
        b->OnMouseDown = [this, b, name](TObject*, TMouseButton, TShiftState, int, int) {
            log.push_back(name + " down, state " + std::to_string(b->State()));
        };
        // Down is logged here before the release changes the latch; the click entry then shows the
        // new value.
        b->OnMouseUp = [this, b, name](TObject*, TMouseButton, TShiftState, int, int) {
            log.push_back(name + " up, Down " + std::to_string(b->Down()));
        };
        b->OnClick = [this, b, name](TObject*) { log.push_back(name + " click, Down " + std::to_string(b->Down())); };
        b->OnDblClick = [this, name](TObject*) { log.push_back(name + " dblclick"); };
    }

    TSpeedButton* button = nullptr;
    std::vector<std::string> log;
};

// The button covers 0..24, so (24, 24) is its last pixel and x 25 is already outside. A release
// outside still raises the mouse up event but no click.
TEST_F(SpeedButtonTest, PressedStateFollowsThePointerWhileTheButtonIsHeld)
{
    MoveIn(button, 5, 5);
    Press();
    EXPECT_EQ(button->State(), bsDown);
    MoveIn(button, 30, 5); // off the button, still held
    EXPECT_EQ(button->State(), bsUp);
    MoveIn(button, 24, 24);
    EXPECT_EQ(button->State(), bsDown);
    MoveIn(button, 25, 24);
    EXPECT_EQ(button->State(), bsUp);
    Release(); // outside: no click
    EXPECT_EQ(button->State(), bsUp);
    EXPECT_EQ(log, (std::vector<std::string>{"b down, state 0", "b up, Down 0"}));

    log.clear();
    ClickIn(button, 3, 3);
    EXPECT_EQ(button->State(), bsUp);
    EXPECT_FALSE(button->Down()); // GroupIndex 0 never latches
    EXPECT_EQ(log, (std::vector<std::string>{"b down, state 0", "b up, Down 0", "b click, Down 0"}));

    // The right button neither presses nor clicks.
    log.clear();
    ClickIn(button, 3, 3, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"b down, state 0", "b up, Down 0"}));
}

TEST_F(SpeedButtonTest, APressWhoseReleaseWentElsewhereLeavesNoPressedLook)
{
    MoveIn(button, 5, 5);
    Press();
    ASSERT_EQ(button->State(), bsDown);
    // A window that takes the mouse (a popup menu) gets the release.
    THostWindow other(nullptr);
    other.SetBounds(700, 500, 100, 100);
    // The control's own capture is dropped before the other window takes the mouse, so that the
    // release goes there and the button never hears of it.
    TControl::SetCaptureControl(nullptr);
    win::SetCapture(other.Handle());
    Release();
    win::ReleaseCapture();
    // The next move arrives with no mouse button held, and the speed button must not look pressed
    // on account of the earlier press.
    MoveIn(button, 6, 6);
    EXPECT_EQ(button->State(), bsUp);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b click, Down 0"), 0);
}

// On a release, mouse up still sees the old Down, then the latch changes, then the click sees the
// new value. AllowAllUp lets the second click raise the latched button again; without it the
// button would stay down.
TEST_F(SpeedButtonTest, ReleaseOverTheButtonLatchesFirstThenClicks)
{
    button->SetGroupIndex(1);
    button->SetAllowAllUp(true);
    ClickIn(button, 5, 5);
    ClickIn(button, 5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"b down, state 0", "b up, Down 0", "b click, Down 1", "b down, state 3",
                                             "b up, Down 1", "b click, Down 0"}));
}

TEST_F(SpeedButtonTest, DoubleClickReportsOnlyOnALatchedButton)
{
    MoveIn(button, 5, 5);
    // Waits out the double click time, so that only the two presses below can form a pair.
    Wait(600);
    Press();
    Release();
    Press();
    Release();
    // A button that does not latch treats a fast second press as an ordinary one: two clicks and
    // no double click.
    EXPECT_EQ(std::count(log.begin(), log.end(), "b dblclick"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b click, Down 0"), 2);

    button->SetGroupIndex(1);
    button->SetAllowAllUp(true);
    log.clear();
    Wait(600);
    Press();
    Release();
    Press();
    Release();
    // The double click is reported ahead of the second mouse down, and the second release still
    // raises the button as usual.
    EXPECT_EQ(log, (std::vector<std::string>{"b down, state 0", "b up, Down 0", "b click, Down 1", "b dblclick",
                                             "b down, state 3", "b up, Down 1", "b click, Down 0"}));
}

// Describes a series of clicks on three buttons of one group and which of them is down at the end.
struct GroupCase {
    const char* name;
    bool allowAllUp;
    std::vector<int> clicks; // buttons clicked in turn
    std::vector<bool> down;  // Down of the three afterwards
};

class SpeedButtonGroupTest : public SpeedButtonTest, public ::testing::WithParamInterface<GroupCase> {};

// Clicks through the three buttons in the given order and then compares both Down and State. The
// button of group 2 is latched beforehand and must stay down, as a group only affects its own
// members.
TEST_P(SpeedButtonGroupTest, AtMostOneButtonOfAGroupIsDown)
{
    const GroupCase& c = GetParam();
    TSpeedButton* b[3] = {button, Put<TSpeedButton>(40, 10, 25, 25), Put<TSpeedButton>(70, 10, 25, 25)};
    auto* outsider = Put<TSpeedButton>(100, 10, 25, 25); // another group
    outsider->SetGroupIndex(2);
    outsider->SetDown(true);
    for (TSpeedButton* x : b)
        x->SetGroupIndex(1);
    b[0]->SetAllowAllUp(c.allowAllUp); // the group shares it
    EXPECT_EQ(b[2]->AllowAllUp(), c.allowAllUp);
    for (int i : c.clicks)
        ClickIn(b[i], 5, 5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(b[i]->Down(), c.down[static_cast<size_t>(i)]) << c.name << ", button " << i;
        // With no mouse button held, the state follows the latch: bsExclusive when down, bsUp when
        // not.
        EXPECT_EQ(b[i]->State(), c.down[static_cast<size_t>(i)] ? bsExclusive : bsUp) << c.name << ", button " << i;
    }
    EXPECT_TRUE(outsider->Down()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Groups, SpeedButtonGroupTest,
    ::testing::Values(GroupCase{"one click latches", false, {0}, {true, false, false}},
                      GroupCase{"another takes over", false, {0, 2}, {false, false, true}},
                      GroupCase{"the latched one stays without AllowAllUp", false, {1, 1}, {false, true, false}},
                      GroupCase{"the latched one goes up with AllowAllUp", true, {1, 1}, {false, false, false}},
                      GroupCase{"takes over with AllowAllUp too", true, {1, 0}, {true, false, false}}),
    [](const ::testing::TestParamInfo<GroupCase>& info) {
        // Test names may hold only letters, digits and underscores, so other characters are
        // replaced. The cast to unsigned char is needed because isalnum is undefined for negative
        // values.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// Setting Down in code obeys the same rules as a click but runs no handlers. In group 0 it has no
// effect, in a group it raises the button that was down, and the last one down can be raised only
// with AllowAllUp.
TEST_F(SpeedButtonTest, DownInCodeFollowsTheGroupRules)
{
    button->SetDown(true);
    EXPECT_FALSE(button->Down()) << "GroupIndex 0";
    auto* other = Put<TSpeedButton>(40, 10, 25, 25);
    button->SetGroupIndex(3);
    other->SetGroupIndex(3);
    button->SetDown(true);
    other->SetDown(true);
    EXPECT_FALSE(button->Down());
    EXPECT_TRUE(other->Down());
    other->SetDown(false); // the last one down may not go up
    EXPECT_TRUE(other->Down());
    other->SetAllowAllUp(true);
    other->SetDown(false);
    EXPECT_FALSE(other->Down());
    EXPECT_TRUE(log.empty()) << "code raises no events";

    // Disabled, it keeps Down but shows disabled; enabled again, latched.
    other->SetDown(true);
    // Disabling changes only the state shown; the latch survives, so enabling brings back
    // bsExclusive without another SetDown.
    other->SetEnabled(false);
    EXPECT_EQ(other->State(), bsDisabled);
    other->SetEnabled(true);
    EXPECT_EQ(other->State(), bsExclusive);
}

// Gives the number of glyph cells, the condition of the button and the colour expected in the
// middle of the glyph.
struct CellCase {
    const char* name;
    int numGlyphs;
    bool enabled;
    bool latched;
    bool held;
    TColor centre;
};

class SpeedButtonCellTest : public SpeedButtonTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(SpeedButtonCellTest, EachStateShowsItsCellOrFallsBack)
{
    const CellCase& c = GetParam();
    TBitmap glyph;
    FourCellGlyph(glyph);
    // Narrowing the bitmap keeps the cells on the left, so with 3 cells the latched one is missing
    // and with 1 only the red one is left.
    glyph.SetWidth(c.numGlyphs * 8);
    button->SetGlyph(glyph);
    button->SetNumGlyphs(c.numGlyphs);
    // Without a group the SetDown below would be ignored.
    button->SetGroupIndex(1);
    button->SetDown(c.latched);
    button->SetEnabled(c.enabled);
    if (c.held) {
        MoveIn(button, 2, 2);
        Press();
    }
    // The 8 x 8 cell is centred at (9, 9), one pixel further while pressed.
    EXPECT_EQ(PixelOf(button, 13, 13), Rgb(c.centre)) << c.name;
    // Its fuchsia ring is transparent.
    const int ring = c.held || c.latched ? 10 : 9;
    EXPECT_NE(PixelOf(button, ring, ring), Rgb(clFuchsia)) << c.name;
    if (c.held)
        Release();
}

// A state without a cell of its own falls back: latched shows the pressed cell, and pressed shows
// the first one. Disabled with a single cell draws that cell's shape in the shadow colour. When
// latched and held at once, the latched cell wins.
INSTANTIATE_TEST_SUITE_P(
    Cells, SpeedButtonCellTest,
    ::testing::Values(CellCase{"up", 4, true, false, false, clRed}, CellCase{"disabled", 4, false, false, false, clGreen},
                      CellCase{"pressed", 4, true, false, true, clBlue},
                      CellCase{"latched", 4, true, true, false, clYellow},
                      CellCase{"latched_and_held", 4, true, true, true, clYellow},
                      CellCase{"latched_without_its_cell", 3, true, true, false, clBlue},
                      CellCase{"pressed_without_its_cell", 2, true, false, true, clRed},
                      CellCase{"disabled_without_its_cell", 1, false, false, false, clBtnShadow}),
    [](const ::testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

TEST_F(SpeedButtonTest, FaceIsRaisedPressedSunkenAndLatchedDithered)
{
    // A raised button is light at the top left and has two dark lines at the bottom right, the
    // frame outside and the shadow inside. Pressing it turns the edges round.
    EXPECT_EQ(PixelOf(button, 0, 0), Rgb(clBtnHighlight));
    EXPECT_EQ(PixelOf(button, 24, 24), Rgb(clWindowFrame));
    EXPECT_EQ(PixelOf(button, 23, 23), Rgb(clBtnShadow));
    EXPECT_EQ(PixelOf(button, 12, 12), Rgb(clBtnFace));

    MoveIn(button, 5, 5);
    Press();
    EXPECT_EQ(PixelOf(button, 0, 0), Rgb(clWindowFrame));
    EXPECT_EQ(PixelOf(button, 24, 24), Rgb(clBtnHighlight));
    EXPECT_EQ(PixelOf(button, 12, 12), Rgb(clBtnFace));
    Release();

    button->SetGroupIndex(1);
    button->SetDown(true);
    EXPECT_EQ(PixelOf(button, 0, 0), Rgb(clWindowFrame));
    // The latched face is a dither: neighbours in a row differ, while diagonal ones match.
    EXPECT_NE(PixelOf(button, 12, 12), PixelOf(button, 13, 12));
    EXPECT_EQ(PixelOf(button, 12, 12), PixelOf(button, 13, 13));
}

TEST_F(SpeedButtonTest, FlatButtonShowsAFrameOnlyWhenSunken)
{
    button->SetFlat(true);
    // Unpressed, even the corner pixels have the plain face colour, so no edge is drawn.
    EXPECT_EQ(PixelOf(button, 0, 0), Rgb(clBtnFace));
    EXPECT_EQ(PixelOf(button, 24, 24), Rgb(clBtnFace));
    MoveIn(button, 5, 5);
    Press();
    EXPECT_EQ(PixelOf(button, 0, 0), Rgb(clBtnShadow));
    EXPECT_EQ(PixelOf(button, 24, 24), Rgb(clBtnHighlight));
    Release();
}

// Holds the arguments for PlaceButtonContent and the expected top left corners of glyph and
// caption. A margin of -1 centres the content; a spacing of -1 shares out the free room.
struct PlacementCase {
    const char* name;
    TButtonLayout layout;
    int margin;
    int spacing;
    win::SIZE glyph;
    win::SIZE caption;
    win::POINT glyphAt;
    win::POINT captionAt;
};

class ButtonPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(ButtonPlacementTest, GlyphAndCaptionGoWhereMarginAndSpacingSay)
{
    const PlacementCase& c = GetParam();
    // A client of 100 x 40 whose origin is not 0.
    TButtonPlacement p = PlaceButtonContent({5, 2, 105, 42}, c.glyph, c.caption, c.layout, c.margin, c.spacing);
    EXPECT_EQ(p.glyph, c.glyphAt) << c.name;
    EXPECT_EQ((win::POINT{p.caption.left, p.caption.top}), c.captionAt) << c.name;
    EXPECT_EQ(p.caption.right - p.caption.left, c.caption.cx) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Placement, ButtonPlacementTest,
    ::testing::Values(
        // 16 + 4 + 30 = 50 centred in 100: 25 on each side.
        PlacementCase{"centred", blGlyphLeft, -1, 4, {16, 16}, {30, 10}, {30, 14}, {50, 17}},
        PlacementCase{"margin", blGlyphLeft, 6, 4, {16, 16}, {30, 10}, {11, 14}, {31, 17}},
        PlacementCase{"margin_and_spacing_from_the_right", blGlyphRight, 6, 6, {16, 16}, {30, 10}, {83, 14}, {47, 17}},
        // Thirds of the free 54 pixels: 18 before, 18 between.
        PlacementCase{"spacing_shared_out", blGlyphLeft, -1, -1, {16, 16}, {30, 10}, {23, 14}, {57, 17}},
        PlacementCase{"spacing_rest_after_margin", blGlyphLeft, 10, -1, {16, 16}, {30, 10}, {15, 14}, {53, 17}},
        PlacementCase{"glyph_alone_centred", blGlyphLeft, -1, 4, {16, 16}, {0, 0}, {47, 14}, {63, 22}},
        PlacementCase{"caption_alone_centred", blGlyphLeft, -1, 4, {0, 0}, {30, 10}, {40, 22}, {40, 17}},
        PlacementCase{"glyph_on_top", blGlyphTop, 2, 2, {16, 16}, {30, 10}, {47, 4}, {40, 22}},
        PlacementCase{"glyph_at_the_bottom", blGlyphBottom, 2, 2, {16, 16}, {30, 10}, {47, 24}, {40, 12}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zf::test
