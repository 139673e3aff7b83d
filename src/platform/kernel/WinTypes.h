/*
 * Defines the integer, handle and geometry types with the small functions that pack, unpack and
 * compare them. Two 16-bit halves travel in one message parameter through the MAKE functions and
 * come out again through LOWORD, HIWORD and the signed GET functions. The rectangle helpers work
 * in place on the caller's struct and do not check pointers for null.
 */
#pragma once
// The basic value and handle types of the platform layer. Handles are
// pointer-sized and opaque; message parameters and results hold pointers.

#include <cstdint>

namespace win {

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using LONG = int32_t;
using UINT = uint32_t;
using INT = int32_t;
using BOOL = int32_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using ATOM = uint16_t;
using COLORREF = uint32_t; // $00BBGGRR

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

using HANDLE = void*;
using HGDIOBJ = void*;

// Each handle name becomes a pointer to a struct type of its own, so passing an HDC where an HWND
// is expected does not compile. Any of them still converts to the void pointers HANDLE and
// HGDIOBJ, but not back without a cast.
#define ZF_DECLARE_HANDLE(name) \
    struct name##__ {           \
        int unused;             \
    };                          \
    using name = name##__*

ZF_DECLARE_HANDLE(HWND);
ZF_DECLARE_HANDLE(HDC);
ZF_DECLARE_HANDLE(HBITMAP);
ZF_DECLARE_HANDLE(HPEN);
ZF_DECLARE_HANDLE(HBRUSH);
ZF_DECLARE_HANDLE(HFONT);
ZF_DECLARE_HANDLE(HRGN);
ZF_DECLARE_HANDLE(HPALETTE);
ZF_DECLARE_HANDLE(HCURSOR);
ZF_DECLARE_HANDLE(HICON);
ZF_DECLARE_HANDLE(HMENU);
ZF_DECLARE_HANDLE(HINSTANCE);
#undef ZF_DECLARE_HANDLE

struct POINT {
    LONG x = 0;
    LONG y = 0;
    friend bool operator==(const POINT&, const POINT&) = default;
};

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
    friend bool operator==(const SIZE&, const SIZE&) = default;
};

// Left and top inclusive, right and bottom exclusive.
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
    // Negative when the rectangle is inverted; IsRectEmpty treats that case as empty.
    LONG Width() const { return right - left; }
    LONG Height() const { return bottom - top; }
    friend bool operator==(const RECT&, const RECT&) = default;
};

inline constexpr WORD LOWORD(uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
inline constexpr WORD HIWORD(uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
inline constexpr BYTE LOBYTE(uintptr_t v) { return static_cast<BYTE>(v & 0xFF); }
inline constexpr LONG MAKELONG(WORD lo, WORD hi) { return static_cast<LONG>(static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16)); }
// The step through DWORD keeps a high half of 0x8000 or more from being sign-extended into the
// upper 32 bits of a 64-bit parameter.
inline constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) { return static_cast<LPARAM>(static_cast<DWORD>(MAKELONG(lo, hi))); }
inline constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) { return static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(lo, hi))); }
// Signed coordinates packed in an LPARAM (screen points may be negative).
inline constexpr int GET_X_LPARAM(LPARAM lp) { return static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(lp))); }
// The cast to 16 bits restores the sign: -5 is packed as 0xFFFB and comes back as -5, where HIWORD
// alone would give 65531.
inline constexpr int GET_Y_LPARAM(LPARAM lp) { return static_cast<int16_t>(HIWORD(static_cast<uintptr_t>(lp))); }

// Red sits in the lowest byte: RGB(255, 128, 0) is 0x000080FF.
inline constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) { return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16); }
inline constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
inline constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
inline constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }
// The 1 in the top byte sets a palette index apart from an RGB value, whose top byte is zero.
inline constexpr COLORREF PALETTEINDEX(WORD i) { return 0x01000000u | i; }

// Rectangle helpers (the window manager's, needed by every layer).
inline BOOL SetRect(RECT* r, int l, int t, int rr, int b) { *r = {l, t, rr, b}; return TRUE; }
inline BOOL SetRectEmpty(RECT* r) { *r = {}; return TRUE; }
inline BOOL IsRectEmpty(const RECT* r) { return r->left >= r->right || r->top >= r->bottom; }
// Because right and bottom are exclusive, a point on the edge shared by two adjacent rectangles
// belongs to just one of them.
inline BOOL PtInRect(const RECT* r, POINT p) { return p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom; }
inline BOOL OffsetRect(RECT* r, int dx, int dy) { r->left += dx; r->right += dx; r->top += dy; r->bottom += dy; return TRUE; }
// Each side moves, so the width grows by 2 * dx; negative amounts shrink the rectangle and can
// invert it.
inline BOOL InflateRect(RECT* r, int dx, int dy) { r->left -= dx; r->right += dx; r->top -= dy; r->bottom += dy; return TRUE; }
inline BOOL EqualRect(const RECT* a, const RECT* b) { return *a == *b; }
inline BOOL CopyRect(RECT* d, const RECT* s) { *d = *s; return TRUE; }
BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b);
// Gives the smallest rectangle around both; an empty one adds nothing, wherever it lies.
BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b);
BOOL SubtractRect(RECT* dst, const RECT* a, const RECT* b);

// MulDiv: a * b / c rounded to nearest (halves away from zero); -1 when c is 0.
int MulDiv(int a, int b, int c);

} // namespace win
