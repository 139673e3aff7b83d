/*
 * Turns SDL's keyboard, text and mouse events into the window manager's input and posts it through
 * hooks_. SDL reports a key and the text it types as separate events, so OnKeyDown holds such a
 * key until OnText brings its characters or Flush posts it without them. Translate flushes before
 * every other key or mouse event, which keeps the order of input; the caller must also call Flush
 * once its queue is empty. Pointer events pass through OnMouse, which makes screen coordinates and
 * applies the confinement.
 */
#include "platform/backend/sdl/SdlInputTranslator.h"

#include "platform/backend/sdl/SdlKeyMap.h"
#include "platform/kernel/Cp1252.h"
#include "platform/user/Messages.h"
#include "platform/user/VirtualKeys.h"

#include <algorithm>
#include <cmath>

namespace zf::sdl {

using Kind = user::InputEvent::Kind;

namespace {

// Ctrl or Alt for a shortcut, as opposed to AltGr for a character.
bool ShortcutModifiers(uint16_t modifiers)
{
    // KMOD_MODE is SDL's flag for AltGr; while it is set, Ctrl and Alt do not count as a shortcut.
    return (modifiers & (KMOD_CTRL | KMOD_ALT)) != 0 && (modifiers & KMOD_MODE) == 0;
}

int ButtonIndex(uint8_t sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    // Other buttons, such as the side buttons, get -1 and are dropped by Translate.
    default: return -1;
    }
}

} // namespace

bool InputTranslator::Translate(const SDL_Event& event)
{
    // Text is taken before the Flush below, because it belongs to the key being held.
    if (event.type == SDL_TEXTINPUT) {
        OnText(event.text.text);
        return true;
    }
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        break;
    default:
        return false;
    }
    Flush();
    user::InputEvent input;
    switch (event.type) {
    case SDL_KEYDOWN: OnKeyDown(event.key); break;
    case SDL_KEYUP: OnKeyUp(event.key); break;
    case SDL_MOUSEMOTION:
        input.kind = Kind::PointerMove;
        OnMouse(event.motion.windowID, event.motion.x, event.motion.y, input, true);
        break;
    case SDL_MOUSEWHEEL: OnWheel(event.wheel); break;
    default:
        input.kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::ButtonDown : Kind::ButtonUp;
        input.button = ButtonIndex(event.button.button);
        if (input.button >= 0)
            OnMouse(event.button.windowID, event.button.x, event.button.y, input, false);
        break;
    }
    // True even if the event was dropped: it was input, and the caller has nothing more to do with
    // it.
    return true;
}

void InputTranslator::Flush()
{
    if (!heldKey_)
        return;
    user::InputEvent key = std::move(*heldKey_);
    heldKey_.reset();
    // No text came: a dead key, or a key whose character needs a shortcut
    // modifier's own meaning.
    key.hasText = !ShortcutModifiers(heldModifiers_);
    // Ctrl+C leaves here with hasText false, a dead key with hasText true and no characters.
    key.text.clear();
    hooks_.post(key);
}

void InputTranslator::Confine(const win::RECT* screenRect)
{
    if (screenRect)
        confinement_ = *screenRect;
    else
        confinement_.reset();
}

void InputTranslator::OnMouse(uint32_t windowId, int x, int y, user::InputEvent event, bool isMotion)
{
    std::optional<win::POINT> origin = hooks_.windowOrigin(windowId);
    // The window is unknown, perhaps destroyed already, so its position cannot be placed on the
    // screen.
    if (!origin)
        return;
    win::POINT pt{origin->x + x, origin->y + y};
    if (confinement_) {
        const win::RECT& r = *confinement_;
        // Right and bottom lie outside the rectangle: with 0 to 200 the pointer stops at 199. The
        // inner max keeps the upper bound from falling below the lower one when the rectangle is
        // empty, as clamp requires.
        win::POINT held{std::clamp<int>(pt.x, r.left, std::max(r.left, r.right - 1)),
                        std::clamp<int>(pt.y, r.top, std::max(r.top, r.bottom - 1))};
        // Only a motion moves the real pointer back; clicks and wheel turns just have their
        // position corrected.
        if (isMotion && (held.x != pt.x || held.y != pt.y))
            hooks_.warp(held);
        pt = held;
    }
    event.pt = pt;
    hooks_.post(event);
}

void InputTranslator::OnWheel(const SDL_MouseWheelEvent& wheel)
{
    // Fine-grained wheels and touchpads turn by fractions of a notch; the
    // program hears whole notches, as the wheels of its day gave them. The
    // direction stays as the desktop reports it, so the user's choice of
    // "natural" scrolling holds.
    float amount = wheel.preciseY != 0.0f ? wheel.preciseY : static_cast<float>(wheel.y);
    // With 120 to a notch, three turns of 0.4 add up to 48, 96 and 144: the third posts 120 and
    // keeps 24. Division rounds towards zero, so turning the other way works alike: -150 posts
    // -120 and keeps -30.
    wheelRemainder_ += static_cast<int>(std::lround(amount * win::WHEEL_DELTA));
    int whole = wheelRemainder_ / win::WHEEL_DELTA * win::WHEEL_DELTA;
    wheelRemainder_ -= whole;
    if (whole == 0)
        return;
    user::InputEvent event;
    event.kind = Kind::Wheel;
    event.wheelDelta = whole;
    OnMouse(wheel.windowID, wheel.mouseX, wheel.mouseY, event, false);
}

void InputTranslator::PostKey(Kind kind, win::UINT vk)
{
    user::InputEvent e;
    e.kind = kind;
    e.vk = vk;
    hooks_.post(e);
}

void InputTranslator::OnKeyDown(const SDL_KeyboardEvent& key)
{
    const SDL_Keysym& sym = key.keysym;
    if (IsAltGr(sym.sym)) {
        // AltGr is passed on as Ctrl and Alt together, as Windows does; OnKeyUp releases them in
        // reverse order.
        PostKey(Kind::KeyDown, win::VK_CONTROL);
        PostKey(Kind::KeyDown, win::VK_MENU);
        return;
    }
    win::UINT vk = VirtualKeyFor(sym.sym, sym.scancode, sym.mod);
    // Without a virtual key nothing is held, and text that follows is posted as plain characters.
    if (vk == 0)
        return;
    if (KeyTypesText(sym.sym, sym.scancode)) {
        heldKey_.emplace();
        heldKey_->kind = Kind::KeyDown;
        heldKey_->vk = vk;
        // The modifiers at the time of the press decide later whether the text counts, even if
        // they have been released by then.
        heldModifiers_ = sym.mod;
        return;
    }
    PostKey(Kind::KeyDown, vk);
}

void InputTranslator::OnKeyUp(const SDL_KeyboardEvent& key)
{
    const SDL_Keysym& sym = key.keysym;
    if (IsAltGr(sym.sym)) {
        PostKey(Kind::KeyUp, win::VK_MENU);
        PostKey(Kind::KeyUp, win::VK_CONTROL);
        return;
    }
    // Translate has flushed by now, so a held press is posted before its release.
    if (win::UINT vk = VirtualKeyFor(sym.sym, sym.scancode, sym.mod))
        PostKey(Kind::KeyUp, vk);
}

void InputTranslator::OnText(const char* utf8)
{
    std::string text = kernel::Utf8ToCp1252(utf8);
    if (heldKey_) {
        user::InputEvent key = std::move(*heldKey_);
        heldKey_.reset();
        // Ctrl+letter means its control character, whatever text came.
        key.hasText = !(heldModifiers_ & KMOD_CTRL) || (heldModifiers_ & KMOD_MODE);
        // Ctrl without AltGr drops the text; Ctrl with AltGr keeps it, as the character was meant.
        if (key.hasText)
            key.text = std::move(text);
        hooks_.post(key);
        return;
    }
    if (text.empty())
        return;
    // Text with no key waiting for it, as an input method may send, goes out as characters alone.
    user::InputEvent chars;
    chars.kind = Kind::Char;
    chars.text = std::move(text);
    hooks_.post(chars);
}

} // namespace zf::sdl
