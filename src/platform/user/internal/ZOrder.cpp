/*
 * Keeps the front-to-back order of windows in plain handle vectors, index 0 being the front. Child
 * windows are ordered in their parent's children and the others in the shared S().topLevels. A
 * move takes the handle out of its list, works out a new position and inserts it again. For a
 * top-level window the windows it owns are lifted out too and put back directly before it.
 */
#include "platform/user/internal/ZOrder.h"

#include "platform/user/WindowPos.h"
#include "platform/user/WindowStyles.h"

#include <algorithm>

namespace zf::user::detail {

using namespace win;

std::vector<HWND>& SiblingsOf(const WindowRecord& w)
{
    if (w.parent) {
        if (WindowRecord* p = Find(w.parent))
            return p->children;
    }
    return S().topLevels;
}

void RemoveFromSiblings(const WindowRecord& w)
{
    auto& v = SiblingsOf(w);
    v.erase(std::remove(v.begin(), v.end(), w.handle), v.end());
}

namespace {

bool IsTopmost(HWND h)
{
    const WindowRecord* w = Find(h);
    // A handle with no record counts as not topmost, so it ends the topmost band.
    return w && (w->exStyle & WS_EX_TOPMOST);
}

bool OwnedBy(HWND h, HWND owner)
{
    const WindowRecord* w = Find(h);
    // Walks up the chain of owners; the guard ends the walk after 64 steps, so a loop of owners
    // can't hang it.
    for (int guard = 0; w && w->owner && guard < 64; ++guard) {
        if (w->owner == owner)
            return true;
        w = Find(w->owner);
    }
    return false;
}

void InsertTopLevel(WindowRecord& w, HWND insertAfter)
{
    auto& v = S().topLevels;
    bool topmost = (w.exStyle & WS_EX_TOPMOST) != 0;
    // The band of the window: topmost ones come first.
    auto bandBegin = v.begin();
    // With topmost A and B before C and D, bandEnd stops at C: a topmost window goes in at index 0
    // to 2, another at 2 to 4.
    auto bandEnd = v.begin();
    while (bandEnd != v.end() && IsTopmost(*bandEnd))
        ++bandEnd;
    if (!topmost) {
        bandBegin = bandEnd;
        bandEnd = v.end();
    }
    auto pos = bandBegin;
    if (insertAfter == HWND_BOTTOM) {
        pos = bandEnd;
    } else if (insertAfter != HWND_TOP && insertAfter != HWND_TOPMOST && insertAfter != HWND_NOTOPMOST) {
        auto it = std::find(bandBegin, bandEnd, insertAfter);
        // A sibling outside the window's own band isn't found, and the window then goes to the
        // front of its band.
        pos = it == bandEnd ? bandBegin : it + 1;
    }
    // An owned window stays in front of its owner.
    if (w.owner) {
        auto ownerIt = std::find(v.begin(), v.end(), w.owner);
        if (ownerIt != v.end() && ownerIt < pos)
            pos = ownerIt;
    }
    v.insert(pos, w.handle);
}

} // namespace

std::vector<HWND> OwnedWindows(HWND owner)
{
    std::vector<HWND> result;
    for (HWND h : S().topLevels) {
        if (OwnedBy(h, owner))
            result.push_back(h);
    }
    return result;
}

void PlaceInZOrder(WindowRecord& w, HWND insertAfter)
{
    // Once removed, the window could not be found as its own reference and would jump to the
    // front, so this leaves the order alone.
    if (insertAfter == w.handle)
        return;
    // The style bit must change before the insertion, which picks the band from it.
    if (insertAfter == HWND_TOPMOST)
        w.exStyle |= WS_EX_TOPMOST;
    else if (insertAfter == HWND_NOTOPMOST)
        w.exStyle &= ~WS_EX_TOPMOST;
    RemoveFromSiblings(w);
    if (w.parent) {
        auto& v = SiblingsOf(w);
        auto pos = v.begin();
        if (insertAfter == HWND_BOTTOM) {
            pos = v.end();
        } else if (insertAfter != HWND_TOP && insertAfter != HWND_TOPMOST && insertAfter != HWND_NOTOPMOST) {
            auto it = std::find(v.begin(), v.end(), insertAfter);
            pos = it == v.end() ? v.begin() : it + 1;
        }
        v.insert(pos, w.handle);
        return;
    }
    // Owned windows (in their present order) move along, just in front of it.
    std::vector<HWND> owned = OwnedWindows(w.handle);
    // The owned handles were gathered before this removal, because OwnedWindows reads the same
    // list. Taking them out first lets them be put back as one block.
    auto& v = S().topLevels;
    for (HWND h : owned)
        v.erase(std::remove(v.begin(), v.end(), h), v.end());
    InsertTopLevel(w, insertAfter);
    // Searched for again because the insertion invalidates earlier iterators.
    auto self = std::find(v.begin(), v.end(), w.handle);
    v.insert(self, owned.begin(), owned.end());
}

} // namespace zf::user::detail
