/*
 * Dispatches numbered messages to objects and reads from a trace string which handlers ran and in
 * what order. Handlers for one number pile up: Base registers first, Derived after it, and a test
 * may add another on top. Dispatch starts with the newest, Inherited goes on to the next older
 * one, and below the last stands DefaultHandler. The same TMessage passes through them all, so
 * each can change the Result of the one before.
 */
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/Object.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace vcl;

class Base : public TObject {
public:
    using TObject::Inherited;
    Base()
    {
        SetMessageHandler(1025, [this](TMessage& m) { trace += "base;"; m.Result = 1; });
    }
    void DefaultHandler(TMessage& m) override
    {
        trace += "default;";
        m.Result = -1;
    }
    std::string trace;
};

class Derived : public Base {
public:
    Derived()
    {
        SetMessageHandler(1025, [this](TMessage& m) {
            trace += "derived;";
            Inherited(m);
            // Runs after the older handler has set 1, so the sender gets 1 + 10 = 11.
            m.Result += 10;
        });
        SetMessageHandler(1026, this, &Derived::WMLinkHover);
    }
    void WMLinkHover(TMessage& m)
    {
        trace += "1026;";
        Inherited(m);
    }
};

TEST(MessageDispatch, NewestHandlerRunsAndInheritedReachesTheOlderOne)
{
    Derived d;
    TMessage m{1025, 0, 0, 0};
    d.Dispatch(m);
    EXPECT_EQ(d.trace, "derived;base;");
    EXPECT_EQ(m.Result, 11);
}

TEST(MessageDispatch, UnhandledAndBottomInheritedGoToDefaultHandler)
{
    Derived d;
    // No handler is registered for 15, so it goes straight to DefaultHandler; 1026 has one, whose
    // Inherited finds nothing older and ends there too.
    TMessage unhandled{15, 0, 0, 0};
    d.Dispatch(unhandled);
    TMessage bottom{1026, 0, 0, 0};
    d.Dispatch(bottom);
    EXPECT_EQ(d.trace, "default;1026;default;");
    EXPECT_EQ(bottom.Result, -1);
}

TEST(MessageDispatch, ReentrantDispatchOfTheSameNumberKeepsEachLevel)
{
    Derived d;
    int nested = 0;
    d.SetMessageHandler(1025, [&](TMessage& m) {
        d.trace += "top;";
        // The counter lets just the first call dispatch again. The inner message runs all its
        // levels before the outer one continues with "derived;base;".
        if (nested++ == 0) {
            TMessage inner{1025, 0, 0, 0};
            d.Dispatch(inner);
        }
        // After the inner dispatch, Inherited still means this level's.
        d.Inherited(m);
    });
    TMessage m{1025, 0, 0, 0};
    d.Dispatch(m);
    EXPECT_EQ(d.trace, "top;top;derived;base;derived;base;");
    EXPECT_EQ(m.Result, 11);
}

TEST(MessageDispatch, AnExceptionLeavesTheResultSetSoFarAndLaterMessagesWork)
{
    Derived d;
    bool raise = true;
    d.SetMessageHandler(1025, [&](TMessage& m) {
        // The message is passed by reference, so the 7 stays in the caller's copy although the
        // handler is left by an exception.
        m.Result = 7;
        if (raise)
            Abort();
        d.trace += "after;";
    });
    TMessage m{1025, 0, 0, 0};
    EXPECT_THROW(d.Dispatch(m), EAbort);
    EXPECT_EQ(m.Result, 7);
    raise = false;
    TMessage again{1025, 0, 0, 0};
    d.Dispatch(again);
    EXPECT_EQ(d.trace, "after;");
    EXPECT_TRUE(d.HasMessageHandler(1026));
    EXPECT_FALSE(d.HasMessageHandler(1027));
}

TEST(MessageDispatch, AHandlerMayFreeItsObject)
{
    auto* d = new Derived;
    int after = 0;
    d->SetMessageHandler(1027, [&](TMessage& m) {
        // The object holding this handler is gone after this line, yet the handler goes on: what
        // it captured must outlive the object, and Dispatch must not touch the object afterwards.
        delete d;
        m.Result = 3;
        ++after;
    });
    TMessage m{1027, 0, 0, 0};
    d->Dispatch(m);
    EXPECT_EQ(m.Result, 3);
    EXPECT_EQ(after, 1);
}

} // namespace
