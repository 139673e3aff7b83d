// Procedures bound to objects chained through SetWindowLong(GWL_WNDPROC) and
// CallWindowProc, with a subclass leaving from the middle of the chain by a
// registered message whose answer is an exception travelling back through
// every frame between the two.

#include "WindowTestSupport.h"

#include "platform/user/WindowData.h"
#include "platform/user/WindowStyles.h"

#include <memory>
#include <stdexcept>

namespace zf::test {
namespace {

using namespace win;

struct RelinkNotice {};

// A subclass as a caption bar would be one: it sees the message, notes it,
// and passes it on to the procedure it replaced.
class Subclass {
public:
    Subclass(HWND target, char name, std::string& trace) : target_(target), name_(name), trace_(trace)
    {
        relink_ = RegisterWindowMessage("Counts subclass components");
        instance_ = MakeWindowProc([this](HWND h, UINT m, WPARAM w, LPARAM l) { return Proc(h, m, w, l); });
        prev_ = reinterpret_cast<WNDPROC>(SetWindowLong(target, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(instance_)));
    }
    ~Subclass() { FreeWindowProc(instance_); }

    // Leaves the chain wherever it is in it.
    void Unhook()
    {
        try {
            SendMessage(target_, relink_, 0, reinterpret_cast<LPARAM>(this));
        } catch (const RelinkNotice&) {
            return; // a newer subclass took over our predecessor
        }
        SetWindowLong(target_, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(prev_));
    }

    WNDPROC Instance() const { return instance_; }
    WNDPROC Prev() const { return prev_; }

private:
    LRESULT Proc(HWND h, UINT m, WPARAM w, LPARAM l)
    {
        if (m == relink_) {
            auto* leaving = reinterpret_cast<Subclass*>(l);
            if (leaving != this && prev_ == leaving->instance_) {
                prev_ = leaving->prev_;
                throw RelinkNotice{};
            }
        } else if (m == WM_USER) {
            trace_ += name_;
        }
        return CallWindowProc(prev_, h, m, w, l);
    }

    HWND target_;
    char name_;
    std::string& trace_;
    UINT relink_ = 0;
    WNDPROC instance_ = nullptr;
    WNDPROC prev_ = nullptr;
};

class SubclassChainTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window_ = CreateTop(WS_OVERLAPPEDWINDOW, 0, 0, 200, 200);
        own_ = reinterpret_cast<WNDPROC>(GetWindowLong(window_, GWL_WNDPROC));
        a_ = std::make_unique<Subclass>(window_, 'A', trace_);
        b_ = std::make_unique<Subclass>(window_, 'B', trace_);
        c_ = std::make_unique<Subclass>(window_, 'C', trace_);
    }
    std::string Send()
    {
        trace_.clear();
        SendMessage(window_, WM_USER, 0, 0);
        return trace_;
    }
    WNDPROC Current() const { return reinterpret_cast<WNDPROC>(GetWindowLong(window_, GWL_WNDPROC)); }

    HWND window_ = nullptr;
    WNDPROC own_ = nullptr;
    std::string trace_;
    std::unique_ptr<Subclass> a_, b_, c_;
};

TEST_F(SubclassChainTest, NewestSeesMessagesFirstAndTheWindowLast)
{
    EXPECT_EQ(Send(), "CBA");
    EXPECT_EQ(Logged(window_, WM_USER).size(), 1u);
    EXPECT_NE(a_->Instance(), b_->Instance());
}

TEST_F(SubclassChainTest, OldestLeavesAndTheNextPassesToTheWindowItself)
{
    a_->Unhook();
    EXPECT_EQ(b_->Prev(), own_);
    EXPECT_EQ(Current(), c_->Instance());
    EXPECT_EQ(Send(), "CB");
}

TEST_F(SubclassChainTest, MiddleLeavesAndTheNewestPassesToTheOldest)
{
    b_->Unhook();
    EXPECT_EQ(c_->Prev(), a_->Instance());
    EXPECT_EQ(Send(), "CA");
}

TEST_F(SubclassChainTest, NewestLeavesAndTheWindowGetsThePreviousBack)
{
    c_->Unhook();
    EXPECT_EQ(Current(), b_->Instance());
    EXPECT_EQ(Send(), "BA");
    b_->Unhook();
    a_->Unhook();
    EXPECT_EQ(Current(), own_);
    EXPECT_EQ(Send(), "");
}

TEST_F(WindowTest, AReleasedProcedureFallsBackToTheDefault)
{
    HWND w = CreateTop(WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, "Title");
    int calls = 0;
    WNDPROC proc = MakeWindowProc([&](HWND h, UINT m, WPARAM wp, LPARAM lp) {
        ++calls;
        // Releasing itself while it runs must not pull the callable away.
        if (m == WM_USER)
            FreeWindowProc(reinterpret_cast<WNDPROC>(GetWindowLong(h, GWL_WNDPROC)));
        return DefWindowProc(h, m, wp, lp);
    });
    SetWindowLong(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
    SendMessage(w, WM_USER, 0, 0);
    EXPECT_EQ(calls, 1);
    SendMessage(w, WM_USER, 0, 0);
    EXPECT_EQ(calls, 1);
    char text[16];
    EXPECT_EQ(GetWindowText(w, text, sizeof text), 5); // the default handling answers
    EXPECT_EQ(CallWindowProc(nullptr, w, WM_GETTEXTLENGTH, 0, 0), 5);
}

TEST_F(WindowTest, PlainFunctionsGiveOneProcedureEach)
{
    auto fn = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT { return DefWindowProc(h, m, w, l); };
    WindowProcPointer p = fn;
    EXPECT_EQ(WindowProcFromFunction(p), WindowProcFromFunction(p));
    EXPECT_NE(WindowProcFromFunction(p), WindowProcFromFunction(&DefWindowProc));
}

} // namespace
} // namespace zf::test
