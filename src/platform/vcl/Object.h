#pragma once
// The root of the class library: a class name and message dispatch by
// message number.
//
// Handlers are registered per message number. A class registers its
// handlers in its constructor, so a derived class's handler for a number
// replaces its base's; code may also register handlers on one object.
// Within a handler, Inherited(msg) runs the handler registered before it for
// the same number, or DefaultHandler when there is none.

#include "platform/vcl/Message.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vcl {

using TMessageHandler = std::function<void(TMessage&)>;

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject();

    // The class's own name without its namespace ("TComponent").
    std::string ClassName() const;

    // Runs the newest handler for msg.Msg, or DefaultHandler.
    virtual void Dispatch(TMessage& msg);
    // Called for a message no handler took; does nothing here.
    virtual void DefaultHandler(TMessage& msg);

    // Adds a handler for one message number on top of those already there.
    void SetMessageHandler(win::UINT msg, TMessageHandler handler);
    // The same for a method of the object:
    // SetMessageHandler<&T_Main::WMViewerCommand>(1025, this). The method is
    // part of the type, so the handler holds only the object and needs no
    // memory of its own.
    template <auto Method, class T>
    void SetMessageHandler(win::UINT msg, T* self)
    {
        SetMessageHandler(msg, [self](TMessage& m) { (self->*Method)(m); });
    }
    bool HasMessageHandler(win::UINT msg) const;

protected:
    // From inside a handler: the handler below it, or DefaultHandler.
    void Inherited(TMessage& msg);

private:
    void DispatchAt(TMessage& msg, size_t level);

    struct Frame {
        win::UINT msg;
        size_t level;
    };
    // The handlers of one number, oldest first; most numbers have one.
    struct Slot {
        win::UINT msg;
        TMessageHandler first;
        std::vector<TMessageHandler> more;
        size_t Count() const { return 1 + more.size(); }
        const TMessageHandler& At(size_t level) const { return level == 0 ? first : more[level - 1]; }
    };
    struct Handlers {
        // In one block, in the order of registration, found through an index
        // by number: an object registers a dozen handlers as it is made, and
        // a node for each would cost an allocation each.
        std::vector<Slot> slots;
        std::vector<std::pair<win::UINT, uint32_t>> byMessage; // sorted
        std::vector<Frame> active; // handlers running now, innermost last
        const Slot* Find(win::UINT msg) const;
    };
    // Shared, so that a running handler may free its object: the frame it
    // pops afterwards stays valid.
    std::shared_ptr<Handlers> handlers_;
};

} // namespace vcl
