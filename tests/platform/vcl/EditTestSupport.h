#pragma once
// A form with text controls on the screen, typed at and clicked on as the
// user would: characters, keys with modifiers, presses and drags.

#include "ControlTestSupport.h"

#include "platform/vcl/Clipboard.h"
#include "platform/vcl/Form.h"

#include "platform/user/Mouse.h"
#include "platform/user/VirtualKeys.h"

#include <memory>
#include <string>

namespace zf::test {

class EditTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        vcl::Clipboard()->Clear();
        form = std::make_unique<vcl::TForm>(nullptr);
        form->SetName("_Test");
        form->SetBounds(100, 100, 400, 300);
    }
    void TearDown() override
    {
        form.reset();
        ControlTest::TearDown();
    }

    template <class T>
    T* Add(int x, int y, int w, int h, const std::string& name)
    {
        T* c = new T(form.get());
        c->SetName(name);
        c->SetBounds(x, y, w, h);
        c->SetParent(form.get());
        return c;
    }
    // Shows the form with the control focused.
    void ShowWith(vcl::TWinControl* control)
    {
        form->SetActiveControl(control);
        form->Show();
        Pump();
    }

    // Windows-1252 characters, each as its own keystroke.
    static void Type(const std::string& text)
    {
        for (char c : text)
            Key(KeyFor(c), std::string(1, c));
    }
    // A key with Shift and/or Ctrl held; text is what it types.
    static void Chord(bool shift, bool ctrl, win::UINT vk, const std::string& text = {})
    {
        if (shift)
            KeyDown(win::VK_SHIFT);
        if (ctrl)
            KeyDown(win::VK_CONTROL);
        Key(vk, text);
        if (ctrl)
            KeyUp(win::VK_CONTROL);
        if (shift)
            KeyUp(win::VK_SHIFT);
    }
    static void Ctrl(char letter) { Chord(false, true, static_cast<win::UINT>(letter), std::string(1, static_cast<char>(letter - '@'))); }
    // Each mouse gesture first waits out the double-click time, so that it
    // does not pair with the one before.
    static void Pause() { Wait(win::GetDoubleClickTime() + 1); }
    // Presses at a client point of the control, moves to another, releases.
    static void Drag(vcl::TControl* c, win::POINT from, win::POINT to)
    {
        Pause();
        win::POINT a = c->ClientToScreen(from);
        win::POINT b = c->ClientToScreen(to);
        MoveTo(a.x, a.y);
        Press();
        MoveTo(b.x, b.y);
        Release();
    }
    static void ClickIn(vcl::TControl* c, win::POINT p)
    {
        Pause();
        win::POINT s = c->ClientToScreen(p);
        ClickAt(s.x, s.y);
    }
    static void DoubleClickIn(vcl::TControl* c, win::POINT p)
    {
        Pause();
        win::POINT s = c->ClientToScreen(p);
        ClickAt(s.x, s.y);
        ClickAt(s.x, s.y);
    }

    std::unique_ptr<vcl::TForm> form;

private:
    static win::UINT KeyFor(char c)
    {
        if (c >= 'a' && c <= 'z')
            return static_cast<win::UINT>(c - 'a' + 'A');
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ')
            return static_cast<win::UINT>(c);
        return 0xDE; // a key of the layout's own (umlauts, marks)
    }
};

} // namespace zf::test
