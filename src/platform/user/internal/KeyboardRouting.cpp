// Key input becomes WM_KEY* / WM_SYSKEY* messages for the focus window, and
// the characters keys give without the backend saying (a US layout).

#include "platform/user/Messages.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/internal/Internal.h"

#include <cstring>

namespace zf::user::detail {

using namespace win;

namespace {

// Scan codes of the PC keyboard, for the lParam of key messages.
UINT ScanCode(UINT vk, bool& extended)
{
    extended = false;
    static const char kRow1[] = "1234567890";
    static const char kLetters[] = "QWERTYUIOPASDFGHJKLZXCVBNM";
    static const UINT kLetterScan[] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1E, 0x1F, 0x20,
                                       0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32};
    // The index in the row plus 2 is the code: '1' is at 0 and gives 2, '0' is at 9 and gives 11.
    // The range test matters because strchr returns null for a character that is not in the row.
    if (vk >= '0' && vk <= '9')
        return static_cast<UINT>(std::strchr(kRow1, static_cast<int>(vk)) - kRow1) + 2;
    // Both tables follow the same letter order, so they must be changed together: 'A' is at index
    // 10 and gives 0x1E.
    if (vk >= 'A' && vk <= 'Z')
        return kLetterScan[std::strchr(kLetters, static_cast<int>(vk)) - kLetters];
    // F1 to F10 run on from 0x3B to 0x44. F11 and F12 do not continue that run and have their own
    // cases below.
    if (vk >= VK_F1 && vk <= VK_F10)
        return 0x3B + (vk - VK_F1);
    switch (vk) {
    case VK_ESCAPE: return 0x01;
    case VK_BACK: return 0x0E;
    case VK_TAB: return 0x0F;
    case VK_RETURN: return 0x1C;
    case VK_CONTROL: return 0x1D;
    case VK_SHIFT: return 0x2A;
    case VK_MENU: return 0x38;
    case VK_SPACE: return 0x39;
    case VK_F11: return 0x57;
    case VK_F12: return 0x58;
    case VK_NUMPAD7: return 0x47;
    case VK_NUMPAD8: return 0x48;
    case VK_NUMPAD9: return 0x49;
    case VK_SUBTRACT: return 0x4A;
    case VK_NUMPAD4: return 0x4B;
    case VK_NUMPAD5: return 0x4C;
    case VK_NUMPAD6: return 0x4D;
    case VK_ADD: return 0x4E;
    case VK_NUMPAD1: return 0x4F;
    case VK_NUMPAD2: return 0x50;
    case VK_NUMPAD3: return 0x51;
    case VK_NUMPAD0: return 0x52;
    case VK_DECIMAL: return 0x53;
    case VK_MULTIPLY: return 0x37;
    default: break;
    }
    // The editing and arrow keys share the keypad's codes, marked extended.
    extended = true;
    switch (vk) {
    case VK_HOME: return 0x47;
    case VK_UP: return 0x48;
    case VK_PRIOR: return 0x49;
    case VK_LEFT: return 0x4B;
    case VK_RIGHT: return 0x4D;
    case VK_END: return 0x4F;
    case VK_DOWN: return 0x50;
    case VK_NEXT: return 0x51;
    case VK_INSERT: return 0x52;
    case VK_DELETE: return 0x53;
    case VK_DIVIDE: return 0x35;
    case VK_APPS: return 0x5D;
    default: break;
    }
    extended = false;
    return 0;
}

// Indexed from '0', so the row starts with the sign above 0: '7' gives '&'. The caller must have
// checked that vk is a digit.
char ShiftedDigit(UINT vk)
{
    static const char kShifted[] = ")!@#$%^&*(";
    return kShifted[vk - '0'];
}

} // namespace

std::string DerivedKeyText(UINT vk, bool shift, bool ctrl, bool alt)
{
    // Ctrl with a letter gives a control character, so Ctrl+C is 'C' - 'A' + 1 = 3. Ctrl and Alt
    // together count as neither, and the letter comes out plain. Adding 32 turns the upper-case
    // code into lower case, 65 into 97.
    if (vk >= 'A' && vk <= 'Z') {
        if (ctrl && !alt)
            return std::string(1, static_cast<char>(vk - 'A' + 1));
        return std::string(1, static_cast<char>(shift ? vk : vk + 32));
    }
    // These keys have a character of their own with Ctrl down, so they must come before the test
    // that drops other Ctrl combinations.
    switch (vk) {
    case VK_RETURN: return ctrl ? "\n" : "\r";
    case VK_BACK: return ctrl ? "\x7f" : "\b";
    case VK_ESCAPE: return "\x1b";
    default: break;
    }
    if (ctrl && !alt)
        return {};
    if (vk >= '0' && vk <= '9')
        return std::string(1, shift ? ShiftedDigit(vk) : static_cast<char>(vk));
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return std::string(1, static_cast<char>('0' + (vk - VK_NUMPAD0)));
    struct Pair {
        UINT vk;
        char plain;
        char shifted;
    };
    static const Pair kKeys[] = {
        {VK_SPACE, ' ', ' '},       {VK_TAB, '\t', '\t'},      {VK_MULTIPLY, '*', '*'},   {VK_ADD, '+', '+'},
        {VK_SUBTRACT, '-', '-'},    {VK_DECIMAL, '.', '.'},    {VK_DIVIDE, '/', '/'},     {VK_OEM_1, ';', ':'},
        {VK_OEM_PLUS, '=', '+'},    {VK_OEM_COMMA, ',', '<'},  {VK_OEM_MINUS, '-', '_'},  {VK_OEM_PERIOD, '.', '>'},
        {VK_OEM_2, '/', '?'},       {VK_OEM_3, '`', '~'},      {VK_OEM_4, '[', '{'},      {VK_OEM_5, '\\', '|'},
        {VK_OEM_6, ']', '}'},       {VK_OEM_7, '\'', '"'},
    };
    // Keys outside the table, such as arrows and function keys, fall through to the empty string.
    for (const Pair& p : kKeys) {
        if (p.vk == vk)
            return std::string(1, shift ? p.shifted : p.plain);
    }
    return {};
}

// Queues one raw key or character event as messages for the focus window, or for the active window
// when the focus handle is no longer alive. Each message carries a copy of the key table taken at
// that moment, so later input does not alter it.
void ConvertKeyInput(const RawInput& raw)
{
    State& s = S();
    HWND target = Find(s.focus) ? s.focus : (Find(s.active) ? s.active : nullptr);
    if (raw.kind == RawInput::Kind::Char) {
        if (!target)
            return;
        // One WM_CHAR goes out per byte, with a repeat count of 1 in lParam. The cast to uint8_t
        // keeps a character above 0x7F, say 0xE9, from being sign-extended into a huge wParam.
        for (char c : raw.text) {
            MSG m;
            m.hwnd = target;
            m.message = WM_CHAR;
            m.wParam = static_cast<uint8_t>(c);
            m.lParam = 1;
            m.time = static_cast<DWORD>(raw.time);
            m.pt = s.cursorPos;
            s.convertedInput.push_back({m, s.convertedKeyState});
        }
        return;
    }
    bool down = raw.kind == RawInput::Kind::KeyDown;
    // The old state must be read before the update, or a first press could not be told from a
    // repeat. The update comes before the target test so that a key released while no window can
    // take it does not stay down in the table. raw.vk must be below 256, the size of the table.
    bool wasDown = (s.convertedKeyState[raw.vk] & 0x80) != 0;
    UpdateConvertedKeyState(raw.vk, down);
    if (!target)
        return;
    bool alt = (s.convertedKeyState[VK_MENU] & 0x80) != 0;
    bool ctrl = (s.convertedKeyState[VK_CONTROL] & 0x80) != 0;
    // Alt combinations, F10 and keys with no focus window go as system keys.
    bool sys = (alt && !ctrl) || raw.vk == VK_F10 || (raw.vk == VK_MENU && !ctrl) || !Find(s.focus);
    bool extended = false;
    UINT scan = ScanCode(raw.vk, extended);
    // The low word is the repeat count, 1, and the scan code sits in bits 16 to 23. A held 'A'
    // that repeats gives 0x401E0001, and a first press of the left arrow gives 0x014B0001.
    LPARAM lParam = 1 | (static_cast<LPARAM>(scan & 0xFF) << 16);
    if (extended)
        lParam |= LPARAM{1} << 24;
    if (alt)
        lParam |= LPARAM{1} << 29;
    if (wasDown)
        lParam |= LPARAM{1} << 30;
    // A release sets bit 30 whatever the table said before, along with bit 31 for the key going
    // up.
    if (!down)
        lParam |= (LPARAM{1} << 30) | (LPARAM{1} << 31);
    MSG m;
    m.hwnd = target;
    m.message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    m.wParam = raw.vk;
    m.lParam = lParam;
    m.time = static_cast<DWORD>(raw.time);
    m.pt = s.cursorPos;
    s.convertedInput.push_back({m, s.convertedKeyState});
    // Only presses are remembered for TranslateMessage, so a release leaves the last press and its
    // text in place.
    if (down) {
        s.lastKey.msg = m;
        s.lastKey.hasText = raw.hasText;
        s.lastKey.text = raw.text;
        s.lastKey.valid = true;
    }
}

} // namespace zf::user::detail
