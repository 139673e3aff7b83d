/*
 * Checks what the illustration box shows: which markers are chosen, and how picture, white
 * surround, overlay strokes and markers come together at a zoom and scroll position. The fixture's
 * Show loads labels and picture; a test may then change zoom or scroll before it composes. That
 * order matters, because composing gets no scroll position as an argument: it must already stand
 * in the shared PictureView.
 */
#include "viewer/PictureComposition.h"

#include "viewer/PictureGeometry.h"

#include "IllustrationFixture.h"
#include "PixelMap.h"

#include <gtest/gtest.h>

using namespace zafirel;
using namespace viewertest;

namespace {

// In the quiz the kind decides: 0 draws all markers even when they are switched off, 1 only those
// of the label passed in, here 7. The switch counts only outside the quiz. The label stays 0
// unless the set is OfLabel.
TEST(MarkersToCompose, QuizAndSwitchDecideWhichMarkersAreDrawn)
{
    struct Case {
        bool markersOff, quiz;
        int16_t kind;
        TMarkerSet set;
        int16_t label;
    };
    const Case cases[] = {
        {false, false, 0, TMarkerSet::All, 0},  {true, false, 0, TMarkerSet::None, 0},
        {true, true, 0, TMarkerSet::All, 0},    {false, true, 0, TMarkerSet::All, 0},
        {true, true, 1, TMarkerSet::OfLabel, 7}, {false, true, 1, TMarkerSet::OfLabel, 7},
    };
    for (const Case& c : cases) {
        const TComposedMarkers m = MarkersToCompose(c.markersOff, c.quiz, c.kind, 7);
        EXPECT_EQ(m.Set, c.set) << c.markersOff << c.quiz << c.kind;
        EXPECT_EQ(m.Label, c.label) << c.markersOff << c.quiz << c.kind;
    }
}

class CompositionTest : public IllustrationTest {
protected:
    std::unique_ptr<vcl::TBitmap> Compose(TMarkerSet set, int16_t label = 0, bool transparent = false)
    {
        TComposeOptions options;
        options.Markers = {set, label};
        options.TransparentMarkers = transparent;
        return ComposeWorkBitmap(illustration, options);
    }
};

TEST_F(CompositionTest, At100PercentTheBoxIsThePicturePixelForPixel)
{
    Show(0);
    const auto work = Compose(TMarkerSet::None);
    ASSERT_TRUE(work);
    ASSERT_EQ(work->Width(), 439);
    ASSERT_EQ(work->Height(), 400);
    // Pattern stays within 8 to 247, so the cast loses nothing. ASSERT stops at the first wrong
    // pixel.
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 439; ++x)
            ASSERT_EQ(PixelAt(*work, x, y), Grey(static_cast<uint8_t>(Pattern(x, y)))) << x << "," << y;
}

TEST_F(CompositionTest, SmallerPicturesAreCentredOnWhiteAndLargerOnesScrolled)
{
    Show(0);
    ASSERT_TRUE(LoadPicture(illustration, 0, 50));
    // At 50 % the picture is 220 x 200 (439 / 2 rounded up), placed at x (439 - 220) / 2 = 109 and
    // y 100. It fills 109..328 by 100..299, and the first four white pixels tested lie just
    // outside each edge.
    auto work = Compose(TMarkerSet::None);
    EXPECT_EQ(PixelAt(*work, 108, 150), vcl::clWhite);
    EXPECT_EQ(PixelAt(*work, 109, 99), vcl::clWhite);
    EXPECT_EQ(PixelAt(*work, 329, 150), vcl::clWhite);
    EXPECT_EQ(PixelAt(*work, 200, 300), vcl::clWhite);
    EXPECT_EQ(PixelAt(*work, 0, 0), vcl::clWhite);
    EXPECT_EQ(PixelAt(*work, 438, 399), vcl::clWhite);
    EXPECT_EQ(PixelAt(*work, 109, 100), PixelAt(illustration.PictureBmp, 0, 0));
    EXPECT_EQ(PixelAt(*work, 328, 299), PixelAt(illustration.PictureBmp, 219, 199));

    ASSERT_TRUE(LoadPicture(illustration, 0, 200));
    ASSERT_TRUE(ScrollPicture(PictureView, 100, 60));
    work = Compose(TMarkerSet::None);
    // The scroll offset is added to the box position: (438 + 100, 399 + 60) gives picture pixel
    // (538, 459).
    EXPECT_EQ(PixelAt(*work, 0, 0), PixelAt(illustration.PictureBmp, 100, 60));
    EXPECT_EQ(PixelAt(*work, 438, 399), PixelAt(illustration.PictureBmp, 538, 459));

    // No picture: all white.
    ASSERT_TRUE(LoadPicture(illustration, 3, 100));
    work = Compose(TMarkerSet::None);
    for (int y = 0; y < 400; y += 7)
        for (int x = 0; x < 439; x += 7)
            ASSERT_EQ(PixelAt(*work, x, y), vcl::clWhite) << x << "," << y;
}

TEST_F(CompositionTest, MarkersOverThePicture)
{
    // Marker 1 a point at (100, 100) of label 1, marker 2 an arrow at (300, 200) of label 2.
    Show(0);
    // Pattern(100, 100) is (84 + 156) % 240 + 8 = 8, a grey that still differs from the arrow's
    // black. (98, 98) lies in the same block and has the same grey.
    const vcl::TColor picture = Grey(static_cast<uint8_t>(Pattern(100, 100)));
    struct Case {
        TMarkerSet set;
        int16_t label;
        bool transparent;
        vcl::TColor point; // at (100, 100)
        bool arrow;
    };
    const Case cases[] = {
        {TMarkerSet::All, 0, false, vcl::clLime, true},
        {TMarkerSet::All, 0, true, picture, true},
        {TMarkerSet::None, 0, false, picture, false},
        {TMarkerSet::OfLabel, 2, false, picture, true},
        {TMarkerSet::OfLabel, 1, false, vcl::clLime, false},
        {TMarkerSet::OfLabel, 9, false, picture, false},
    };
    for (const Case& c : cases) {
        const auto work = Compose(c.set, c.label, c.transparent);
        EXPECT_EQ(PixelAt(*work, 100, 100), c.point) << int(c.set) << " " << c.label;
        // (98, 98) is on the point marker's white rim. A transparent marker keeps the rim and lets
        // the picture through only in the middle, so the picture is expected here only when the
        // marker is not drawn.
        EXPECT_EQ(PixelAt(*work, 98, 98), c.point == picture && !c.transparent ? picture : vcl::clWhite)
            << int(c.set) << " " << c.label;
        EXPECT_EQ(PixelAt(*work, 300, 200) == vcl::clBlack, c.arrow) << int(c.set) << " " << c.label;
    }
}

TEST_F(CompositionTest, OverlayGraphicsAtTheZoomAndOrigin)
{
    // Figure 2: a stroke of length 40 straight up from (300, 250) of a
    // 600 x 500 picture, scrolled by (50, 30).
    Show(2);
    ASSERT_TRUE(ScrollPicture(PictureView, 50, 30));
    const auto work = Compose(TMarkerSet::All);
    // Scrolling moves the start to (300 - 50, 250 - 30) = (250, 220). Forty pixels upwards end at
    // y 181, so 180 and 221 still show the picture.
    EXPECT_EQ(PixelAt(*work, 250, 220), vcl::clBlack);
    EXPECT_EQ(PixelAt(*work, 250, 181), vcl::clBlack);
    EXPECT_EQ(PixelAt(*work, 250, 180), Grey(77));
    EXPECT_EQ(PixelAt(*work, 250, 221), Grey(77));
}

TEST_F(CompositionTest, ComposedOntoTheBox)
{
    Show(0);
    vcl::TBitmap box;
    FillBitmap(box, 439, 400, vcl::clBlue);
    ComposePicture(*box.Canvas(), illustration, {});
    EXPECT_EQ(PixelAt(box, 0, 0), Grey(8));
    EXPECT_EQ(PixelAt(box, 100, 100), vcl::clLime);
    illustration.Zoom = 0;
    EXPECT_FALSE(Compose(TMarkerSet::All)) << "nothing before the first picture";
}

TEST_F(CompositionTest, EveryPaintOfTheBoxIsAFreshComposition)
{
    // The box's pixels are kept from one paint to the next: nothing of an
    // earlier paint (its picture, markers, brush) may show in a later one.
    struct Step {
        int32_t figure, zoom;
        int scrollX, scrollY;
        TMarkerSet set;
        int16_t label;
        bool transparent;
    };
    // The order makes leftovers visible: a picture filling the box is followed by the 220 x 200
    // one at 50 %, and figure 2, which also covers the box, by figure 3, which has no picture and
    // must come out white.
    const Step steps[] = {
        {0, 100, 0, 0, TMarkerSet::All, 0, false},      {0, 50, 0, 0, TMarkerSet::All, 0, false},
        {0, 200, 100, 60, TMarkerSet::None, 0, false},  {2, 100, 50, 30, TMarkerSet::OfLabel, 1, true},
        {3, 100, 0, 0, TMarkerSet::All, 0, false},      {0, 100, 0, 0, TMarkerSet::OfLabel, 2, false},
    };
    vcl::TBitmap box;
    FillBitmap(box, 439, 400, vcl::clBlue);
    for (const Step& s : steps) {
        Show(s.figure);
        ASSERT_TRUE(LoadPicture(illustration, s.figure, s.zoom));
        ScrollPicture(PictureView, s.scrollX, s.scrollY);
        TComposeOptions options;
        options.Markers = {s.set, s.label};
        options.TransparentMarkers = s.transparent;
        ComposePicture(*box.Canvas(), illustration, options);
        // The reference is composed from the same state into a new bitmap. Comparing the whole
        // pixel data makes a single leftover pixel fail the step.
        const auto fresh = ComposeWorkBitmap(illustration, options);
        ASSERT_TRUE(fresh);
        EXPECT_TRUE(*box.PixelData() == *fresh->PixelData()) << "figure " << s.figure << " at " << s.zoom;
    }
}

} // namespace
