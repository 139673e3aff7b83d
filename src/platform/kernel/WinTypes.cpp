/*
 * Rectangle set operations and a scaled division. The rectangle functions return whether the
 * result has any area.
 */
#include "platform/kernel/WinTypes.h"

#include <algorithm>

namespace win {

BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b)
{
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right), std::min(a->bottom, b->bottom)};
    // Rectangles that only touch have no common area; the result is then all zeros, not an
    // inverted rectangle.
    if (IsRectEmpty(&r)) {
        *dst = {};
        return FALSE;
    }
    *dst = r;
    return TRUE;
}

BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b)
{
    if (IsRectEmpty(a)) {
        *dst = IsRectEmpty(b) ? RECT{} : *b;
    } else if (IsRectEmpty(b)) {
        *dst = *a;
    } else {
        *dst = {std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right), std::max(a->bottom, b->bottom)};
    }
    return !IsRectEmpty(dst);
}

// Removes b from a when the rest is still a rectangle, else leaves a.
BOOL SubtractRect(RECT* dst, const RECT* a, const RECT* b)
{
    RECT r = *a;
    RECT i;
    if (IntersectRect(&i, a, b)) {
        // Taking {0,0,10,4} from {0,0,10,10} spans the full width at the top, so the top moves to
        // 4. If b covers all of a, the top moves to the bottom and the result is empty.
        if (i.left == r.left && i.right == r.right) {
            if (i.top == r.top) r.top = i.bottom;
            else if (i.bottom == r.bottom) r.bottom = i.top;
        } else if (i.top == r.top && i.bottom == r.bottom) {
            if (i.left == r.left) r.left = i.right;
            else if (i.right == r.right) r.right = i.left;
        }
    }
    *dst = r;
    return !IsRectEmpty(dst);
}

int MulDiv(int a, int b, int c)
{
    if (c == 0) return -1;
    // The product is formed in 64 bits, where two ints cannot overflow it. Rounding works on
    // magnitudes: for -7 * 1 / 2, (7 + 1) / 2 is 4 and the sign makes it -4.
    long long p = static_cast<long long>(a) * b;
    long long half = (c < 0 ? -static_cast<long long>(c) : c) / 2;
    bool negative = (p < 0) != (c < 0);
    long long ap = p < 0 ? -p : p;
    long long ac = c < 0 ? -static_cast<long long>(c) : c;
    long long q = (ap + half) / ac;
    return static_cast<int>(negative ? -q : q);
}

} // namespace win
