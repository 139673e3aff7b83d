/*
 * Keeps a stack of handlers for each message number and runs them from the newest down. Dispatch
 * enters at the top; Inherited goes one level lower, which it works out from the frames DispatchAt
 * pushes while handlers run. Below the oldest handler, or when there is none, DefaultHandler gets
 * the message. The table is made at the first registration, so handlers_ may be null before that.
 */
#include "platform/vcl/Object.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

namespace vcl {

TObject::~TObject() = default;

std::string TObject::ClassName() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    // __cxa_demangle allocates its result with malloc; freeing nullptr after a failure does
    // nothing.
    std::free(demangled);
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

namespace {

// Finds the first entry not below msg, which is also where a new number must be inserted to keep
// the index sorted.
template <class Index>
auto IndexAt(Index& index, win::UINT msg)
{
    return std::lower_bound(index.begin(), index.end(), msg, [](const auto& e, win::UINT m) { return e.first < m; });
}

} // namespace

const TObject::Slot* TObject::Handlers::Find(win::UINT msg) const
{
    auto it = IndexAt(byMessage, msg);
    return it != byMessage.end() && it->first == msg ? &slots[it->second] : nullptr;
}

void TObject::Dispatch(TMessage& msg)
{
    if (handlers_) {
        if (const Slot* slot = handlers_->Find(msg.Msg)) {
            DispatchAt(msg, slot->Count() - 1);
            return;
        }
    }
    DefaultHandler(msg);
}

void TObject::DefaultHandler(TMessage&) {}

void TObject::SetMessageHandler(win::UINT msg, TMessageHandler handler)
{
    if (!handlers_) {
        // A control registers a dozen or so as it is made.
        handlers_ = std::make_shared<Handlers>();
        handlers_->slots.reserve(16);
        handlers_->byMessage.reserve(16);
    }
    Handlers& h = *handlers_;
    auto it = IndexAt(h.byMessage, msg);
    if (it != h.byMessage.end() && it->first == msg) {
        h.slots[it->second].more.push_back(std::move(handler));
        return;
    }
    // The slot first: an index entry never points past the slots.
    h.slots.push_back(Slot{msg, std::move(handler), {}});
    h.byMessage.insert(it, {msg, static_cast<uint32_t>(h.slots.size() - 1)});
}

bool TObject::HasMessageHandler(win::UINT msg) const
{
    return handlers_ && handlers_->Find(msg);
}

void TObject::Inherited(TMessage& msg)
{
    // The innermost running handler for this number is the caller.
    if (handlers_) {
        for (auto f = handlers_->active.rbegin(); f != handlers_->active.rend(); ++f) {
            if (f->msg != msg.Msg)
                continue;
            if (f->level > 0) {
                DispatchAt(msg, f->level - 1);
                return;
            }
            // Stops at the innermost frame: an outer one for the same number belongs to an
            // enclosing dispatch.
            break;
        }
    }
    DefaultHandler(msg);
}

void TObject::DispatchAt(TMessage& msg, size_t level)
{
    // A copy: the handler may register further handlers while it runs.
    TMessageHandler handler = handlers_->Find(msg.Msg)->At(level);
    std::shared_ptr<Handlers> keep = handlers_;
    keep->active.push_back({msg.Msg, level});
    // Pops the frame even when the handler throws, so a later Inherited cannot find a stale one.
    struct Pop {
        Handlers& h;
        ~Pop() { h.active.pop_back(); }
    } pop{*keep};
    handler(msg);
}

} // namespace vcl
