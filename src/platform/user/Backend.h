#pragma once
// The boundary between the window manager and what shows its windows and
// feeds it input: the headless backend (a virtual screen played by a
// script) or a desktop backend. The window manager composes every
// top-level window into its own back buffer, frame included; a backend only
// presents those buffers (or the composed screen), reports input, and
// carries the cursor, pointer and clipboard to the outside.

#include "platform/kernel/WinTypes.h"

#include <poll.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gdi {
class Bitmap;
}

namespace zf::user {

// Input as the backend sees it. Points are screen coordinates.
struct InputEvent {
    enum class Kind {
        PointerMove,
        ButtonDown,
        ButtonUp,
        Wheel,   // wheelDelta at pt
        KeyDown, // vk; text: see below
        KeyUp,
        Char,    // text typed without a key of its own (a composed character)
    };
    Kind kind = Kind::PointerMove;
    win::POINT pt;
    int button = 0;  // 0 left, 1 right, 2 middle
    int wheelDelta = 0; // WHEEL_DELTA (120) per notch, positive away from the user
    win::UINT vk = 0;
    // KeyDown: when hasText is set, TranslateMessage gives exactly `text`
    // (Windows-1252, possibly empty); otherwise it derives the control
    // characters (Return, Tab, Escape, Backspace, Ctrl+letter) and the
    // characters of the US layout from the key. Char: the characters.
    bool hasText = false;
    std::string text;
};

// What the message loop tells the backend when it has nothing to do.
struct WaitRequest {
    bool mayBlock = true;           // false: take pending input only
    uint64_t deadline = UINT64_MAX; // the next timer, on the platform clock
    std::span<pollfd> fds;          // also wake when one of these is ready
    uint64_t retrievedCount = 0;    // messages retrieved so far in the run
    // Nothing at all waits to be handled: no posted message or input, no
    // paint, no timer due, no quit; whatever the caller's filter was.
    bool nothingPending = false;
    // How deep in SendMessage the caller is: a loop inside a handler polls
    // deeper than the loop that dispatched to it.
    int depth = 0;
};

struct TopLevelState {
    win::RECT rect;          // screen coordinates
    bool visible = false;    // shown and not minimised
    bool active = false;
    int zIndex = 0;          // 0 is the front
    std::string title;       // Windows-1252
};

struct CursorShape {
    const gdi::Bitmap* image = nullptr; // 0x00RRGGBB pixels; nullptr hides the cursor
    const gdi::Bitmap* mask = nullptr;  // white where the image is transparent
    win::POINT hotSpot;
};

// What the clipboard gives the system clipboard: its text (UTF-8) and its
// picture as PNG and BMP files, each empty when the clipboard lacks it.
struct ClipboardOffer {
    bool hasText = false;
    std::string text;
    std::vector<uint8_t> png;
    std::vector<uint8_t> bmp;
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual win::SIZE ScreenSize() const = 0;
    virtual int ScreenDepth() const { return 24; }

    // Delivers input through PostInput (and may advance the platform clock
    // in virtual mode). Returns when there is input, a fd is ready, the
    // deadline has passed, or at once when !mayBlock.
    virtual void Wait(const WaitRequest& request) = 0;

    // A top-level window appeared, moved, changed size, z-order or title.
    virtual void TopLevelChanged(win::HWND hwnd, const TopLevelState& state) {}
    virtual void TopLevelDestroyed(win::HWND hwnd) {}
    // The pixels of a top-level window changed within dirty (window
    // coordinates); `pixels` is its whole back buffer.
    virtual void Present(win::HWND hwnd, const gdi::Bitmap& pixels, const win::RECT& dirty) {}

    virtual void SetCursorShape(const CursorShape& shape) {}
    // The window manager moved the pointer (SetCursorPos) or confined it.
    virtual void WarpPointer(win::POINT screenPt) {}
    virtual void ConfinePointer(const win::RECT* screenRect) {}

    // The system clipboard's text (UTF-8), when the backend has one; nullopt
    // keeps the clipboard in the window manager's memory.
    virtual std::optional<std::string> ClipboardText() { return std::nullopt; }
    virtual bool HasSystemClipboard() const { return false; }
    virtual void SetClipboardText(const std::string& utf8) {}
    // The clipboard's new contents for the system clipboard; a backend that
    // carries only text takes the text.
    virtual void SetClipboard(const ClipboardOffer& offer) { SetClipboardText(offer.text); }
};

// The backend in use. Without one, a plain virtual screen of 1024 x 768
// without input stands in.
void SetBackend(std::unique_ptr<Backend> backend);
Backend& CurrentBackend();
bool HasBackend();

// Input from the backend, turned into messages when the queue reaches it.
void PostInput(const InputEvent& event);

// A file descriptor the message loop also waits on; onReady runs on the
// user-interface thread when it is readable.
void AddPollSource(int fd, std::function<void()> onReady);
void RemovePollSource(int fd);

// Another program took the focus: the active window is deactivated
// (WM_NCACTIVATE, WM_ACTIVATE with WA_INACTIVE, WM_ACTIVATEAPP FALSE) and
// none takes its place until one of ours is activated again.
void DeactivateApplication();

// The application's main window: `quit` closes it, and it is the fallback
// owner of message boxes. Without one, the oldest visible top-level window.
void SetMainWindow(win::HWND hwnd);
win::HWND MainWindow();

} // namespace zf::user
