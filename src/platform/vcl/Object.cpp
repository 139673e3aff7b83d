/*
 * Keeps a stack of handlers for each message number and runs them from the top down: Dispatch
 * starts the newest, Inherited the one below the handler now running, and both fall back to
 * DefaultHandler. DispatchAt records each running handler in the active list, from which Inherited
 * learns its level.
 */
#include "platform/vcl/Object.h"

#include <cxxabi.h>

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
    std::free(demangled);
    // What follows the last "::" is kept, so vcl::TPanel answers TPanel.
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void TObject::Dispatch(TMessage& msg)
{
    if (handlers_) {
        auto it = handlers_->byMessage.find(msg.Msg);
        if (it != handlers_->byMessage.end() && !it->second.empty()) {
            DispatchAt(msg, it->second.size() - 1);
            return;
        }
    }
    DefaultHandler(msg);
}

void TObject::DefaultHandler(TMessage&) {}

void TObject::SetMessageHandler(win::UINT msg, TMessageHandler handler)
{
    if (!handlers_)
        handlers_ = std::make_shared<Handlers>();
    handlers_->byMessage[msg].push_back(std::move(handler));
}

bool TObject::HasMessageHandler(win::UINT msg) const
{
    if (!handlers_)
        return false;
    auto it = handlers_->byMessage.find(msg);
    return it != handlers_->byMessage.end() && !it->second.empty();
}

void TObject::Inherited(TMessage& msg)
{
    // The innermost running handler for this number is the caller.
    if (handlers_) {
        // Frames of other numbers are nested dispatches and are skipped. From level 2 the handler
        // at level 1 runs; from level 0 there is none below, so DefaultHandler does.
        for (auto f = handlers_->active.rbegin(); f != handlers_->active.rend(); ++f) {
            if (f->msg != msg.Msg)
                continue;
            if (f->level > 0) {
                DispatchAt(msg, f->level - 1);
                return;
            }
            break;
        }
    }
    DefaultHandler(msg);
}

void TObject::DispatchAt(TMessage& msg, size_t level)
{
    // A copy: the handler may register further handlers while it runs.
    TMessageHandler handler = handlers_->byMessage[msg.Msg][level];
    std::shared_ptr<Handlers> keep = handlers_;
    keep->active.push_back({msg.Msg, level});
    // Popping in a destructor removes the frame also when the handler throws.
    struct Pop {
        Handlers& h;
        ~Pop() { h.active.pop_back(); }
    } pop{*keep};
    handler(msg);
}

} // namespace vcl
