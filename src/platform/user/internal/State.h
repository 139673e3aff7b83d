#pragma once
// The window manager's records and its one global state. Everything runs
// on the user-interface thread, so there is no locking.
//
// Rule for the code that works on these records: a WindowRecord pointer is
// valid only until the next message is sent (a window procedure may destroy
// any window); look the handle up again after every SendMessage.

#include "platform/user/Inspection.h"
#include "platform/user/MessageStructs.h"
#include "platform/user/UserTypes.h"
#include "platform/user/WindowClass.h"

#include <array>
#include <deque>
#include <map>
#include <unordered_map>
#include <memory>
#include <string>
#include <vector>

namespace zf::user::detail {

struct ClassRecord {
    std::string name;
    win::UINT style = 0;
    win::WNDPROC proc = nullptr;
    int wndExtra = 0;
    std::vector<uint8_t> classExtra;
    win::HINSTANCE instance = nullptr;
    win::HICON icon = nullptr;
    win::HCURSOR cursor = nullptr;
    win::HBRUSH background = nullptr;
    std::string menuName;
};

struct WindowRecord {
    win::HWND handle = nullptr;
    std::shared_ptr<ClassRecord> cls;
    std::string text;
    win::DWORD style = 0;
    win::DWORD exStyle = 0;
    win::HWND parent = nullptr; // set for child windows only
    win::HWND owner = nullptr;  // top-level windows owned by another
    std::vector<win::HWND> children; // z-order, front first
    win::RECT rect;   // window rectangle: the parent's client coordinates, or the screen
    win::RECT client; // client rectangle relative to the window's top-left corner
    win::WNDPROC proc = nullptr;
    win::HINSTANCE instance = nullptr;
    win::LONG_PTR id = 0;
    win::LONG_PTR userData = 0;
    std::vector<uint8_t> extra;
    std::vector<std::pair<std::string, win::HANDLE>> props;
    win::RECT normalRect; // the restored rectangle while minimised or maximised

    // Painting: the invalid part of the client area (client coordinates;
    // kept as its bounding rectangle), whether it wants erasing, and
    // whether the frame must be drawn again.
    win::RECT update;
    bool erasePending = false;
    bool framePending = false;
    bool redrawOff = false; // WM_SETREDRAW FALSE

    // The caption button held down by the mouse (a hit code), 0 when none.
    win::LRESULT pressedCaptionButton = 0;
    bool nonClientActive = false;

    bool destroying = false;
    WindowInspection inspection;
    win::HBITMAP surface = nullptr; // top-level windows: their back buffer, frame included
};

struct TimerRecord {
    win::HWND hwnd = nullptr;
    win::UINT_PTR id = 0;
    win::DWORD interval = 0;
    uint64_t due = 0; // on the platform clock
    win::LPARAM proc = 0; // a TIMERPROC, or 0
};

// Input from the backend that is turned into messages only when the queue
// reaches it, so that it meets the capture and focus of that moment.
struct RawInput {
    enum class Kind { PointerMove, ButtonDown, ButtonUp, Wheel, KeyDown, KeyUp, Char };
    Kind kind = Kind::PointerMove;
    win::POINT pt;
    int button = 0; // 0 left, 1 right, 2 middle
    int wheelDelta = 0; // WHEEL_DELTA units, positive away from the user
    win::UINT vk = 0;
    bool hasText = false; // text given: TranslateMessage uses it as it stands
    std::string text;     // Windows-1252 characters the key produced
    uint64_t time = 0;
};

using KeyStateTable = std::array<uint8_t, 256>;

// An input message waiting to be retrieved, with the state of the keys
// after the input it came from: GetKeyState follows the messages the
// program has taken, not the input that is still in the queue.
struct QueuedInput {
    win::MSG msg;
    KeyStateTable keys{};
};

struct LastClick {
    win::UINT message = 0; // the button-down message of the last press
    win::HWND hwnd = nullptr;
    win::LRESULT hit = 0;
    win::POINT pt;
    uint64_t time = 0;
    bool valid = false;
};

// What TranslateMessage needs to know about the key message it was given.
struct LastKey {
    win::MSG msg;
    bool hasText = false;
    std::string text;
    bool valid = false;
};

struct State {
    std::unordered_map<uintptr_t, std::unique_ptr<WindowRecord>> windows; // looked up on every call
    uintptr_t nextHandle = 0x1000;
    std::vector<win::HWND> topLevels; // z-order, front first
    std::vector<std::shared_ptr<ClassRecord>> classes;
    std::vector<std::string> registeredMessages;

    win::HWND active = nullptr;
    win::HWND focus = nullptr;
    win::HWND capture = nullptr;
    bool appActive = false;

    std::deque<win::MSG> posted;
    std::deque<RawInput> rawInput;
    std::deque<QueuedInput> convertedInput;
    bool quitPosted = false;
    int quitCode = 0;
    uint64_t retrievedCount = 0;
    win::DWORD lastMessageTime = 0;
    win::POINT lastMessagePos;

    std::vector<TimerRecord> timers;
    win::UINT_PTR nextTimerId = 0x7F00;

    win::POINT cursorPos;
    bool cursorClipped = false;
    win::RECT cursorClip;
    win::HCURSOR cursor = nullptr;
    int cursorShowCount = 0;
    KeyStateTable keyState{};          // as of the last input message retrieved
    KeyStateTable convertedKeyState{}; // as of the last input turned into messages
    KeyStateTable asyncKeyState{};     // as of the latest input from the backend
    win::DWORD doubleClickTime = 500;
    LastClick lastClick;
    LastKey lastKey;
    win::HWND mouseWindow = nullptr; // the window the pointer was last over

    win::HWND mainWindow = nullptr;
    int sendDepth = 0;

    // The DCs handed out by GetDC, GetWindowDC and BeginPaint, by window.
    std::map<win::HDC, win::HWND> windowDCs;
    win::HBITMAP desktopSurface = nullptr;
};

State& S();
WindowRecord* Find(win::HWND hwnd);
WindowRecord& Get(win::HWND hwnd); // throws std::logic_error for a dead handle

// Handle helpers.
inline win::HWND ToHandle(uintptr_t v) { return reinterpret_cast<win::HWND>(v); }
inline uintptr_t FromHandle(win::HWND h) { return reinterpret_cast<uintptr_t>(h); }

bool IsChildStyle(const WindowRecord& w);
bool IsTopLevel(const WindowRecord& w);
// The top-level ancestor of a window (itself for a top-level window).
win::HWND TopLevelOf(win::HWND hwnd);
// The window's top-left corner in screen coordinates.
win::POINT WindowOrigin(const WindowRecord& w);
// The client area's top-left corner in screen coordinates.
win::POINT ClientOrigin(const WindowRecord& w);
// Visible itself and all its ancestors, and not minimised.
bool IsShowing(const WindowRecord& w);
bool IsEnabledChain(const WindowRecord& w);

} // namespace zf::user::detail
