#pragma once
// SDL's input events as the window manager's input: pointer positions on
// the desktop, virtual keys, and the characters typed, in Windows-1252.
//
// SDL reports the characters of a key (as the layout and the input method
// make them, dead keys composed) in a text-input event right after the key.
// So a key that types text is held until the next event: with the text it
// becomes one key stroke whose characters are exactly that text; without
// (a dead key) it types nothing. Text with no key of its own (the letter
// that completes a dead key, an input method's commit) becomes characters
// alone. Keys with Ctrl or Alt, and keys that type no text, leave their
// characters to the window manager (Return, Tab, Ctrl+letter, Alt+letter).
// The wheel turns by whole notches (WHEEL_DELTA each) at the pointer.

#include "platform/user/Backend.h"

#include <SDL_events.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace zf::sdl {

class InputTranslator {
public:
    struct Hooks {
        // The desktop position of a window's top-left corner; nullopt for a
        // window that is not one of ours.
        std::function<std::optional<win::POINT>(uint32_t windowId)> windowOrigin;
        std::function<void(const user::InputEvent&)> post;
        // Puts the pointer back inside the confinement (screen coordinates).
        std::function<void(win::POINT)> warp;
    };

    explicit InputTranslator(Hooks hooks) : hooks_(std::move(hooks)) {}

    // Handles the event when it is input; false for any other event.
    bool Translate(const SDL_Event& event);
    // Gives out a held key stroke; called when the events run out.
    void Flush();

    // SDL has no confinement of its own across windows: a pointer that
    // leaves the rectangle is warped back inside it. nullptr frees it.
    void Confine(const win::RECT* screenRect);

private:
    void OnMouse(uint32_t windowId, int x, int y, user::InputEvent event, bool isMotion);
    void OnWheel(const SDL_MouseWheelEvent& wheel);
    void OnKeyDown(const SDL_KeyboardEvent& key);
    void OnKeyUp(const SDL_KeyboardEvent& key);
    void OnText(const char* utf8);
    void PostKey(user::InputEvent::Kind kind, win::UINT vk);

    Hooks hooks_;
    std::optional<user::InputEvent> heldKey_;
    uint16_t heldModifiers_ = 0;
    std::optional<win::RECT> confinement_;
    int wheelRemainder_ = 0; // WHEEL_DELTA units short of a whole notch
};

} // namespace zf::sdl
