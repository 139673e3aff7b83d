#pragma once
// The form of the layout tests: loaded from a layout text whose form line
// names TLayoutTestForm, with the handlers a test binds by name, a log for
// them to write to, and its components found by name and class.
//
//   TLayoutTestForm form;
//   form.LogSender("cbQuickClick");
//   form.Load(R"(form _Optionen: TLayoutTestForm
//   cbQuick: TCheckBox at 30, 44, 200, 17
//       OnClick = cbQuickClick
//   )");

#include "platform/vcl/Form.h"
#include "platform/vcl/LayoutHandlers.h"
#include "platform/vcl/LayoutLoader.h"
#include "platform/vcl/LayoutValue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zf::test {

class TLayoutTestForm : public vcl::TForm {
public:
    TLayoutTestForm() : TForm(nullptr) {}

    // Binds a handler of one event type (a std::function of exactly that type).
    template <class Event>
    void Handle(const std::string& name, Event handler)
    {
        handlers_.Add(name, std::move(handler));
    }
    // Binds a TNotifyEvent that logs the sender's name.
    void LogSender(const std::string& name)
    {
        Handle(name, vcl::TNotifyEvent([this](vcl::TObject* sender) {
                   log.push_back(dynamic_cast<vcl::TComponent*>(sender)->Name());
               }));
    }

    void Load(std::string_view layout, const std::string& source = "Test.txt")
    {
        vcl::LoadFormLayout(*this, layout, source, handlers_);
    }

    // The component of that name and class; a failure of the test when
    // there is none.
    template <class T>
    T* Find(const std::string& name) const
    {
        auto* c = dynamic_cast<T*>(FindComponent(name));
        if (!c)
            ADD_FAILURE() << "no " << name << " of the class asked for";
        return c;
    }

    std::vector<std::string> log;

private:
    vcl::TLayoutHandlers handlers_;
};

// Expects load to refuse the layout of that source with ELayoutError at
// that line, the message starting with source and line and saying says.
inline void ExpectLayoutRefused(const std::function<void()>& load, const std::string& source, int line,
                                const std::string& says)
{
    try {
        load();
        ADD_FAILURE() << "accepted";
    } catch (const vcl::ELayoutError& e) {
        EXPECT_EQ(e.Line(), line) << e.Message();
        EXPECT_NE(e.Message().find(says), std::string::npos) << e.Message();
        EXPECT_EQ(e.Message().rfind(source + ":" + std::to_string(line) + ": ", 0), 0u) << e.Message();
    }
}

} // namespace zf::test
