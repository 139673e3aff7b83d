// The subclass chain on a form: counting and the newest member, leaving in
// any order, re-attaching to a re-created window, and the ways a window or
// a member can go away without a procedure running on a freed object.

#include "platform/vcl/ControlTestSupport.h"

#include "controls/Subclass.h"

#include "platform/vcl/Form.h"

#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/WindowData.h"
#include "platform/user/WindowTree.h"

#include <functional>
#include <memory>
#include <string>

namespace zafirel::test {
namespace {

using namespace vcl;

// Message numbers from WM_USER up are left to applications, so the system does not send this one
// by itself and a trace holds just what a test sent.
constexpr win::UINT kTraced = win::WM_USER + 7;

// A member that notes each traced message passing it.
class TTracingSubclass : public TQVSubclass {
public:
    TTracingSubclass(TComponent* owner, char name, std::string& trace) : TQVSubclass(owner), name_(name), trace_(trace)
    {
        // The letter is noted before the message is passed on, so a trace reads from the newest
        // member to the oldest and then the form: A, B and C added in turn give "CBAF".
        SetMessageHandler(kTraced, [this](TMessage& m) {
            trace_ += name_;
            if (onTraced) {
                // Taken before the call because onTraced may delete this object. The token is a
                // local, so it can still be asked afterwards, when no member may be touched.
                std::weak_ptr<void> life = LifeToken();
                onTraced(m);
                if (life.expired())
                    return; // freed by the handler
            }
            // Hands the message to the next older procedure. Without it neither the older members
            // nor the form would see it, and the form's result would not come back.
            Inherited(m);
        });
    }
    std::function<void(TMessage&)> onTraced;

private:
    char name_;
    std::string& trace_;
};

// A form that notes the traced message last.
class TTracingForm : public TForm {
public:
    explicit TTracingForm(std::string& trace) : TForm(nullptr)
    {
        // Ends the chain: nothing is passed on, and the 100 shows a test that the result travelled
        // back through the members.
        SetMessageHandler(kTraced, [&trace](TMessage& m) {
            trace += 'F';
            m.Result = 100;
        });
    }
};

// The procedure installed at this moment, so comparing it with a member's ObjectInstance tells
// whether that member is at the head of the chain.
win::WNDPROC WindowProcOf(TWinControl* c)
{
    return reinterpret_cast<win::WNDPROC>(win::GetWindowLong(c->Handle(), win::GWL_WNDPROC));
}

class SubclassTest : public zf::test::ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        form = std::make_unique<TTracingForm>(trace);
        form->SetBounds(100, 100, 200, 150);
        // Read before any member hooks in, so it is the window's own procedure, the value the
        // tests expect at the end of the chain.
        own = WindowProcOf(form.get());
    }
    void TearDown() override
    {
        // Frees the form while the base fixture is still up; in a test that has already freed it,
        // this does nothing.
        form.reset();
        ControlTest::TearDown();
    }
    // The form owns the new member, so a test may leave it to the form or delete it early.
    TTracingSubclass* Add(char name)
    {
        auto* s = new TTracingSubclass(form.get(), name, trace);
        s->SetTarget(form.get());
        s->SetActive(true);
        return s;
    }
    std::string Send()
    {
        trace.clear();
        win::SendMessage(form->Handle(), kTraced, 0, 0);
        return trace;
    }
    win::LRESULT Count() { return win::SendMessage(form->Handle(), SubclassCountMessage, 0, 0); }
    // The pointer comes back as a message result; with no member hooked in the result is 0, which
    // the tests expect as a null pointer.
    TQVSubclass* Top() { return TQVSubclass::FromMessageValue(win::SendMessage(form->Handle(), SubclassTopMessage, 0, 0)); }

    // Declared before the form so that it is destroyed after it: the form and its members hold
    // references to this string.
    std::string trace;
    std::unique_ptr<TTracingForm> form;
    win::WNDPROC own = nullptr;
};

TEST_F(SubclassTest, OneMemberCountsOneIsTheNewestAndLeavesTheWindowsOwnProcedure)
{
    TTracingSubclass* a = Add('A');
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Top(), a);
    EXPECT_EQ(WindowProcOf(form.get()), a->ObjectInstance());
    EXPECT_EQ(a->PrevWndProc(), own);
    EXPECT_EQ(Send(), "AF");
    EXPECT_EQ(a->Perform(kTraced, 0, 0), 100);

    a->SetActive(false);
    a->SetActive(false); // a second unhook touches nothing
    EXPECT_EQ(WindowProcOf(form.get()), own);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Send(), "F");
    // The static form takes the member as an argument and gives 0 for a null one.
    EXPECT_EQ(TQVSubclass::Perform(nullptr, kTraced, 0, 0), 0);
}

TEST_F(SubclassTest, ThreeMembersLeaveInAnyOrder)
{
    struct Case {
        std::string leaving; // in this order
        std::string after;   // what a message passes then
    };
    for (const Case& c : {Case{"A", "CBF"}, Case{"B", "CAF"}, Case{"C", "BAF"}, Case{"AB", "CF"}, Case{"BA", "CF"},
                          Case{"CA", "BF"}, Case{"BC", "AF"}, Case{"ABC", "F"}, Case{"CBA", "F"}, Case{"BAC", "F"}}) {
        SCOPED_TRACE("leaving " + c.leaving);
        TTracingSubclass* members[3] = {Add('A'), Add('B'), Add('C')};
        ASSERT_EQ(Count(), 3);
        ASSERT_EQ(Send(), "CBAF");
        for (char name : c.leaving) {
            // Members stand in the array in order of age, so 'C' - 'A' = 2 finds the newest.
            members[name - 'A']->SetActive(false);
        }
        EXPECT_EQ(Send(), c.after);
        // Each letter but the closing F is a member: "CAF" has three letters, so the count must be
        // 2.
        EXPECT_EQ(Count(), static_cast<win::LRESULT>(c.after.size() - 1));
        // The newest left standing is the window's procedure.
        TQVSubclass* newest = nullptr;
        for (TTracingSubclass* m : members)
            if (m->Active())
                newest = m;
        EXPECT_EQ(WindowProcOf(form.get()), newest ? newest->ObjectInstance() : own);
        EXPECT_EQ(Top(), newest);
        // The next case needs an empty chain. Some members are still active here, so this also
        // checks that deleting one unhooks it: after "A" has left, B and C go this way.
        for (TTracingSubclass* m : members)
            delete m;
        EXPECT_EQ(WindowProcOf(form.get()), own);
    }
}

TEST_F(SubclassTest, LeavingTheMiddleRelinksTheNewerOne)
{
    TTracingSubclass* a = Add('A');
    TTracingSubclass* b = Add('B');
    TTracingSubclass* c = Add('C');
    b->SetActive(false);
    // C was hooked in over B, so its link must now skip to A; a link left at B would lead to a
    // procedure that is gone.
    EXPECT_EQ(c->PrevWndProc(), a->ObjectInstance());
    EXPECT_EQ(WindowProcOf(form.get()), c->ObjectInstance());
    a->SetActive(false);
    EXPECT_EQ(c->PrevWndProc(), own);
    EXPECT_EQ(b->ObjectInstance(), nullptr);
    EXPECT_EQ(b->PrevWndProc(), nullptr);
}

TEST_F(SubclassTest, ARecreatedWindowGetsTheWholeChainBackAtTheFirstTick)
{
    TTracingSubclass* a = Add('A');
    TTracingSubclass* b = Add('B');
    win::HWND old = form->Handle();
    form->RecreateWnd();
    win::HWND renewed = form->Handle();
    ASSERT_NE(renewed, old);
    // Just the newest member waits for the tick, yet the checks after it find both linked again in
    // their old order.
    EXPECT_TRUE(b->Rehooking());
    EXPECT_FALSE(a->Rehooking());
    EXPECT_EQ(WindowProcOf(form.get()), own); // not yet

    Wait(1);
    EXPECT_FALSE(b->Rehooking());
    EXPECT_EQ(WindowProcOf(form.get()), b->ObjectInstance());
    EXPECT_EQ(b->PrevWndProc(), a->ObjectInstance());
    EXPECT_EQ(a->PrevWndProc(), own);
    EXPECT_EQ(b->TargetHandle(), renewed);
    EXPECT_EQ(Send(), "BAF");
    EXPECT_EQ(Count(), 2);

    // And it leaves the new window as cleanly.
    b->SetActive(false);
    a->SetActive(false);
    EXPECT_EQ(WindowProcOf(form.get()), own);
}

TEST_F(SubclassTest, FreeingTheFormStartsNoTimerAndRunsNoFreedProcedure)
{
    Add('A');
    Add('B');
    trace.clear();
    form.reset(); // the members go with it, and then its window
    // Lets time pass so that a timer left behind would fire and show itself.
    Wait(5);
    EXPECT_EQ(trace, "");
}

TEST_F(SubclassTest, AMemberFreedWhileTheReattachWaitsTakesItsTimerAlong)
{
    TTracingSubclass* a = Add('A');
    form->RecreateWnd();
    ASSERT_TRUE(a->Rehooking());
    delete a;
    Wait(5);
    EXPECT_EQ(Send(), "F");
}

TEST_F(SubclassTest, AHandlerThatThrowsEndsOnlyThatMessage)
{
    TTracingSubclass* a = Add('A');
    a->onTraced = [](TMessage& m) {
        // Set before the throw, so the sender gets 7 and not the form's 100. The exception skips
        // Inherited, which is why the trace is "A" without F, and it does not reach SendMessage's
        // caller.
        m.Result = 7;
        throw Exception("broken");
    };
    trace.clear();
    EXPECT_EQ(win::SendMessage(form->Handle(), kTraced, 0, 0), 7);
    EXPECT_EQ(trace, "A");
    a->onTraced = nullptr;
    EXPECT_EQ(Send(), "AF");
}

TEST_F(SubclassTest, AMemberFreedByItsOwnHandlerEndsTheMessageThere)
{
    TTracingSubclass* a = Add('A');
    TTracingSubclass* b = Add('B');
    // Deleting B in the middle of its own message expires the life token, so the handler returns
    // without calling Inherited.
    b->onTraced = [b](TMessage&) { delete b; };
    trace.clear();
    win::SendMessage(form->Handle(), kTraced, 0, 0);
    EXPECT_EQ(WindowProcOf(form.get()), a->ObjectInstance());
    EXPECT_EQ(Send(), "AF");
}

TEST_F(SubclassTest, ATargetFreedBeforeItsSubclassLeavesNothingBehind)
{
    // Owns the subclass in place of the form, so deleting the target does not delete the member
    // with it.
    TComponent keeper(nullptr);
    auto* other = new TForm(nullptr);
    auto* s = new TTracingSubclass(&keeper, 'S', trace);
    s->SetTarget(other);
    s->SetActive(true);
    delete other;
    EXPECT_FALSE(s->Rehooking());
    EXPECT_EQ(s->Target(), nullptr);
    Wait(5);
    s->SetActive(false);
}

TEST_F(SubclassTest, AFormSubclassNeedsAFormAndGivesItsCaptureBack)
{
    TComponent plain(nullptr);
    EXPECT_THROW(TQVFormSubclass{&plain}, EInvalidOwner);
    // The failed constructor must not leave a half-built component in its owner's list.
    EXPECT_EQ(plain.ComponentCount(), 0);

    auto* s = new TQVFormSubclass(form.get());
    EXPECT_EQ(s->Form(), form.get());
    EXPECT_EQ(s->Target(), form.get());
    s->SetMouseCapture(true);
    EXPECT_EQ(win::GetCapture(), form->Handle());
    delete s;
    EXPECT_EQ(win::GetCapture(), nullptr);
}

TEST_F(SubclassTest, RegisteredNumbersReplaceTheDefaults)
{
    InitSubclassMessages();
    EXPECT_GE(SubclassRelinkMessage, 0xC000u);
    // Registering the same text again gives the same number, from 0xC000 up, so the test can ask
    // for the numbers itself and compare.
    EXPECT_EQ(SubclassRelinkMessage, win::RegisterWindowMessage("Counts subclass components"));
    EXPECT_EQ(SubclassCountMessage, win::RegisterWindowMessage("Updates subclass components WndProcs"));
    EXPECT_EQ(SubclassTopMessage, win::RegisterWindowMessage("Gets the top subclass component in the list"));
    TTracingSubclass* a = Add('A');
    // Count and Top read the message variables at each call, so they now send the registered
    // numbers and the member must answer to those.
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Top(), a);
}

} // namespace
} // namespace zafirel::test
