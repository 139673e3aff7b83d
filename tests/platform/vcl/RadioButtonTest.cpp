// Radio buttons: one checked per parent, OnClick for the one that becomes
// checked, the Tab stop following the check, and the dot by pixel.

#include "ButtonTestSupport.h"

#include "platform/vcl/GroupBox.h"
#include "platform/vcl/RadioButton.h"

#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;

// Builds radio buttons on the fixture's host or in a group box and lets each button's OnClick
// append its name to one shared list, so a single comparison shows both which buttons fired and in
// what order. The pixel test takes its points from the rectangle the button reports for its mark,
// not from fixed positions.
class RadioButtonTest : public HostedControlTest {
protected:
    TRadioButton* Radio(const std::string& name, int top, TWinControl* parent = nullptr)
    {
        auto* r = Put<TRadioButton>(10, top, 150, 17, parent);
        r->SetCaption(name);
        r->OnClick = [this, name](TObject*) { clicks.push_back(name); };
        return r;
    }
    std::vector<std::string> clicks;
};

TEST_F(RadioButtonTest, OneCheckedPerParent)
{
    auto* group = Put<TGroupBox>(200, 10, 180, 80);
    TRadioButton* dl = Radio("dl", 20, group);
    TRadioButton* el = Radio("el", 40, group);
    TRadioButton* a = Radio("a", 10);
    TRadioButton* b = Radio("b", 30);
    // SetChecked in code raises OnClick as well, which is why dl and a head the expected list
    // though neither was clicked.
    dl->SetChecked(true);
    a->SetChecked(true);
    ClickIn(el, 5, 8);
    EXPECT_FALSE(dl->Checked());
    EXPECT_TRUE(el->Checked());
    EXPECT_TRUE(a->Checked()) << "another parent, another set";
    ClickIn(el, 5, 8); // already checked: nothing happens
    ClickIn(b, 5, 8);
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(el->Checked());
    // Five actions give four entries: the second click on el adds none, and neither dl nor a is
    // logged for losing its check.
    EXPECT_EQ(clicks, (std::vector<std::string>{"dl", "a", "el", "b"}));

    EXPECT_TRUE(b->TabStop());
    EXPECT_FALSE(a->TabStop());
    // Unchecking in code leaves the set with none.
    b->SetChecked(false);
    EXPECT_FALSE(a->Checked());
    EXPECT_FALSE(b->Checked());
}

TEST_F(RadioButtonTest, RingAndDotByPixel)
{
    TRadioButton* r = Radio("r", 10);
    const win::RECT m = r->MarkRect();
    EXPECT_EQ(PixelOf(r, m.left + 5, m.top), Rgb(clBtnShadow));
    EXPECT_EQ(PixelOf(r, m.left + 6, m.top + 11), Rgb(clBtnHighlight));
    EXPECT_EQ(PixelOf(r, m.left, m.top), Rgb(clWhite)) << "the parent outside the ring";
    EXPECT_EQ(PixelOf(r, m.left + 5, m.top + 5), Rgb(clWindow));
    r->SetChecked(true);
    // The same pixel was clWindow while the button was unchecked, so the change comes from the
    // dot.
    EXPECT_EQ(PixelOf(r, m.left + 5, m.top + 5), Rgb(clWindowText));
    EXPECT_EQ(PixelOf(r, m.left + 4, m.top + 4), Rgb(clWindow)) << "the dot's corner is round";
}

} // namespace
} // namespace zf::test
