/*
 * Checks how numbered messages find their way through the handlers registered on an object. Base
 * and Derived both register for 1025 while being constructed, so Derived's handler is the newer
 * one, and Inherited passes a message on to the older one or, below the last, to DefaultHandler.
 * The handlers leave their marks in the shared trace and in the message's Result, which the tests
 * compare after each Dispatch. Further tests stack lambdas on top to cover nesting, exceptions,
 * many numbers and an object freed by its own handler.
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
        // No handler here sets -1, so this Result shows that a message got as far as the default.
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
            // Added after Inherited because Base's handler assigns Result: 1 + 10 gives 11, while
            // adding first would leave 1.
            m.Result += 10;
        });
        // Base has no handler for 1026, so the Inherited call in WMLinkHover ends in
        // DefaultHandler.
        SetMessageHandler<&Derived::WMLinkHover>(1026, this);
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
        // The counter lets only the outermost call dispatch again; without it the handler would
        // recurse without end.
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

TEST(MessageDispatch, ManyNumbersInAnyOrderEachReachTheirOwnHandlers)
{
    // More numbers than an object starts with room for, registered out of
    // order, some twice; one handler registers more while it runs.
    Base b;
    const win::UINT numbers[] = {2000, 1030, 15, 1800, 1031, 16, 1500, 1029, 17, 2001, 1028, 18,
                                 1600, 1027, 19, 1700, 1026, 20, 1900, 1040, 21, 1041, 22, 1042};
    for (win::UINT n : numbers)
        b.SetMessageHandler(n, [n](TMessage& m) { m.Result = static_cast<win::LRESULT>(n); });
    for (win::UINT n : {15u, 1600u, 2001u})
        b.SetMessageHandler(n, [&b](TMessage& m) {
            b.Inherited(m);
            m.Result += 100000;
        });
    // Forty registrations happen while this handler runs, and Inherited must still find the older
    // handler for 1028 afterwards.
    b.SetMessageHandler(1028, [&b](TMessage& m) {
        for (win::UINT extra = 3000; extra < 3040; ++extra)
            b.SetMessageHandler(extra, [extra](TMessage& x) { x.Result = static_cast<win::LRESULT>(extra); });
        b.Inherited(m);
    });
    for (win::UINT n : numbers) {
        TMessage m{n, 0, 0, 0};
        b.Dispatch(m);
        const bool twice = n == 15 || n == 1600 || n == 2001;
        EXPECT_EQ(m.Result, static_cast<win::LRESULT>(n) + (twice ? 100000 : 0)) << n;
    }
    // The 3000s exist only because the loop above dispatched 1028; 1025 still answers 1 from
    // Base's constructor.
    for (win::UINT n : {3000u, 3021u, 3039u, 1025u}) {
        TMessage m{n, 0, 0, 0};
        b.Dispatch(m);
        EXPECT_EQ(m.Result, n == 1025 ? 1 : static_cast<win::LRESULT>(n)) << n;
    }
    TMessage none{3040, 0, 0, 0};
    b.Dispatch(none);
    EXPECT_EQ(none.Result, -1);
}

TEST(MessageDispatch, AHandlerMayFreeItsObject)
{
    // The handler uses its captures after the delete, so the running closure has to outlive the
    // object. The captures refer to the test's locals, not to members of the object.
    auto* d = new Derived;
    int after = 0;
    d->SetMessageHandler(1027, [&](TMessage& m) {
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
