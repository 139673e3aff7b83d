#pragma once
// The handlers a form offers its layout, by name: a layout's "OnClick =
// ubMenuClick" binds the control's OnClick to the handler named
// "ubMenuClick", which must have the event's type.
//
//   TLayoutHandlers h;
//   h.Add("FormCreate", this, &T_Main::FormCreate);
//   h.Add("pbBildMouseDown", this, &T_Main::pbBildMouseDown);

#include <any>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace vcl {

class TLayoutHandlers {
public:
    // A handler of one event type (a std::function of exactly that type).
    template <class Event>
    void Add(const std::string& name, Event handler)
    {
        handlers_[name] = std::any(std::move(handler));
    }
    // A method of the form.
    template <class Self, class... Args>
    void Add(const std::string& name, Self* self, void (Self::*method)(Args...))
    {
        Add(name, std::function<void(Args...)>([self, method](Args... args) { (self->*method)(std::forward<Args>(args)...); }));
    }

    const std::any* Find(const std::string& name) const
    {
        auto it = handlers_.find(name);
        return it == handlers_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, std::any> handlers_;
};

} // namespace vcl
