#pragma once
// The page selector bar down the left edge of the main window: one coloured
// tab per notebook page, captions written upward, the current tab bright
// and joined to a strip of its colour along the bar's right edge, others
// darker, disabled ones grey. A plain record with routines; every routine
// does nothing while there is no bar.

#include "platform/vcl/Color.h"

#include "platform/kernel/WinTypes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {
class TCanvas;
} // namespace vcl

namespace zafirel {

// What the bar needs of its paint box.
struct TPageBarBox {
    std::function<vcl::TCanvas*()> Canvas;
    std::function<win::SIZE()> Size;          // width and height
    std::function<void(int16_t)> SetCursor;   // a program cursor slot, cuDefault or cuHand
};

// What the bar needs of its notebook.
struct TPageBarNotebook {
    std::function<int()> PageCount;
    std::function<int()> PageIndex;
    std::function<void(int)> SetPageIndex;
};

inline constexpr int kPageBarCaptions = 5;
inline constexpr size_t kPageBarCaptionLength = 63;

struct TPageBar {
    TPageBarBox PaintBox;
    TPageBarNotebook Notebook; // unset functions: no notebook
    int16_t Mode = 2;          // 0 fewer than 8 bits per pixel, 1 exactly 8 (own palette), 2 more
    int16_t TabCount = 0;
    int16_t Current = 0;
    int16_t EnabledMask = 31; // bit i: tab i enabled
    std::array<std::string, kPageBarCaptions> Captions;
    win::HPALETTE Palette = nullptr;
    win::HPALETTE OldPalette = nullptr;
    std::vector<uint8_t> LogPalette; // the LOGPALETTE block Palette was made from
};

inline std::unique_ptr<TPageBar> PageBar;

// The colour index of tab (0 .. 4); -1 for any other.
int16_t TabColorIndex(int16_t tab);
// The colour of a tab's colour index (-1: disabled) in the current or the
// other state, for the display mode; Mode 1 gives palette indexes.
vcl::TColor TabColor(int16_t mode, int16_t colorIndex, bool current);
// "a|b|c" into the five caption slots; each at most 63 characters.
std::array<std::string, kPageBarCaptions> SplitCaptions(std::string_view captions);

void CreatePageBar(const TPageBarBox& paintBox, const TPageBarNotebook& notebook, int16_t tabCount, int16_t page,
                   std::string_view captions);
void FreePageBar();
void PaintPageBar();
// The tab under (x, y) as the bar counts it (the rows below the last tab
// count as one more tab); -1 outside the bar.
int16_t PageBarTabAt(int x, int y);
void PageBarMouseMove(int16_t x, int16_t y);
// Chooses the clicked tab: true when Current changed (the caller then shows
// that page).
bool PageBarMouseUp(int16_t x, int16_t y);
void SetCurrentPage(int16_t page);
void SetEnabledPages(int16_t mask);

} // namespace zafirel
