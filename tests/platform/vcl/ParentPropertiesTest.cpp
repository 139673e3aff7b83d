// Colour, font, hints and Ctl3D taken from the parent: followed while the
// Parent... flag is on, kept once the control is given its own value, taken
// again when the flag is turned back on.

#include "ControlTestSupport.h"

#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"

#include <functional>
#include <memory>

namespace zf::test {
namespace {

using namespace vcl;

struct ParentProperty {
    const char* name;
    // Gives the control (the parent or the child) the first or the second value.
    std::function<void(TControl*, bool second)> set;
    // Whether the control has the second value.
    std::function<bool(TControl*)> isSecond;
    std::function<void(TControl*, bool)> setParentFlag;
};

const ParentProperty kProperties[] = {
    {"Color", [](TControl* c, bool second) { c->SetColor(second ? clNavy : clYellow); },
     [](TControl* c) { return c->Color() == clNavy; }, [](TControl* c, bool on) { c->SetParentColor(on); }},
    {"Font", [](TControl* c, bool second) { c->Font()->SetHeight(second ? -15 : -11); },
     [](TControl* c) { return c->Font()->Height() == -15; }, [](TControl* c, bool on) { c->SetParentFont(on); }},
    {"ShowHint", [](TControl* c, bool second) { c->SetShowHint(second); },
     [](TControl* c) { return c->ShowHint(); }, [](TControl* c, bool on) { c->SetParentShowHint(on); }},
    {"Ctl3D", [](TControl* c, bool second) { c->SetCtl3D(!second); },
     [](TControl* c) { return !c->Ctl3D(); }, [](TControl* c, bool on) { c->SetParentCtl3D(on); }},
};

class ParentPropertiesTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        host = std::make_unique<THostWindow>(nullptr);
        panel = new TPanel(host.get());
        panel->SetParent(host.get());
        label = new TLabel(host.get());
        label->SetParent(panel);
        host->HandleNeeded();
        Pump();
    }
    void TearDown() override
    {
        host.reset();
        ControlTest::TearDown();
    }

    std::unique_ptr<THostWindow> host;
    TPanel* panel = nullptr;
    TLabel* label = nullptr;
};

TEST_F(ParentPropertiesTest, FollowedWhileTheFlagIsOnKeptOnceOwnTakenAgainWhenOn)
{
    for (const ParentProperty& p : kProperties) {
        SCOPED_TRACE(p.name);
        // Windowless in windowed, and windowed in the host.
        for (TControl* child : {static_cast<TControl*>(label), static_cast<TControl*>(panel)}) {
            TControl* parent = child->Parent();
            p.set(parent, false);
            p.setParentFlag(child, true);
            EXPECT_FALSE(p.isSecond(child));
            p.set(parent, true);
            EXPECT_TRUE(p.isSecond(child)) << "follows its parent";
            p.set(child, false);
            EXPECT_FALSE(p.isSecond(child));
            p.set(parent, false);
            p.set(parent, true);
            EXPECT_FALSE(p.isSecond(child)) << "keeps its own";
            p.setParentFlag(child, true);
            EXPECT_TRUE(p.isSecond(child)) << "takes the parent's again";
        }
    }
}

TEST_F(ParentPropertiesTest, AControlPutIntoAnotherParentTakesThatOnesValues)
{
    auto* other = new TPanel(host.get());
    other->SetParent(host.get());
    other->SetColor(clNavy);
    other->Font()->SetHeight(-15);
    panel->SetColor(clYellow);
    label->SetParentColor(true);
    label->SetParent(other);
    EXPECT_EQ(label->Color(), clNavy);
    EXPECT_EQ(label->Font()->Height(), -15);
}

} // namespace
} // namespace zf::test
