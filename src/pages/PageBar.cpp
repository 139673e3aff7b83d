/*
 * Draws a column of tabs on a paint box and turns mouse positions into a chosen tab. CreatePageBar
 * fills the one shared record, PageBar; the paint, mouse and setter routines work on it and return
 * at once while it is null. Painting and hit testing both divide the box height by TabCount, so
 * the two must change together. A click only moves Current and repaints; after creation the
 * notebook is not switched here, so the caller reads Current and shows the page.
 */
#include "pages/PageBar.h"

#include "viewer/ProgramCursors.h"

#include "platform/vcl/ButtonFace.h"
#include "platform/vcl/Canvas.h"

#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/Palettes.h"
#include "platform/gdi/TextMetrics.h"
#include "platform/gdi/TextOut.h"

#include <new>

namespace zafirel {

namespace {

constexpr int kStripWidth = 6;
// Clicks this close to the right edge choose nothing.
constexpr int kDeadZone = 5;
// Tabs whose bit can be tested.
constexpr int16_t kMaxTabs = 15;
// Five colours in two states each.
constexpr int kPaletteEntries = 10;

// Tab colours by colour index 0 .. 4, current then other state.
constexpr vcl::TColor kMode0Colors[5][2] = {
    {0x00FF00FF, 0x00800080}, {0x0000FFFF, 0x00008080}, {0x00FFFF00, 0x00808000},
    {0x000000FF, 0x00000080}, {0x0000FF00, 0x00008000}};
// BuildPalette fills the mode 1 palette from this table too, so a change here shows in both modes.
constexpr vcl::TColor kMode2Colors[5][2] = {
    {0x00C1A0C9, 0x00AE83B8}, {0x0086B7F9, 0x004E94F3}, {0x00ECC071, 0x00E2A025},
    {0x00B0B0FF, 0x008080FF}, {0x008EC18A, 0x005FA758}};
constexpr vcl::TColor kDisabledColor = 0x00C0C0C0;

int16_t ModeOfDepth(int bitsPerPixel)
{
    return bitsPerPixel == 8 ? 1 : bitsPerPixel < 8 ? 0 : 2;
}

// The range test comes first and keeps the shift within the mask; a tab outside 0 to 14 counts as
// disabled. Mask 5 enables tabs 0 and 2: 5 >> 2 & 1 is 1, 5 >> 1 & 1 is 0.
bool TabEnabled(const TPageBar& bar, int tab)
{
    return tab >= 0 && tab < kMaxTabs && (bar.EnabledMask >> tab & 1) != 0;
}

// Without a Size function the box is 0 by 0, which makes TabHeight 0 and lets no point hit a tab.
win::SIZE BoxSize(const TPageBar& bar)
{
    return bar.PaintBox.Size ? bar.PaintBox.Size() : win::SIZE{0, 0};
}

vcl::TCanvas* BoxCanvas(const TPageBar& bar)
{
    return bar.PaintBox.Canvas ? bar.PaintBox.Canvas() : nullptr;
}

// The height every tab gets; 0 when the bar is too low for its tabs.
int TabHeight(const TPageBar& bar)
{
    return bar.TabCount > 0 ? BoxSize(bar).cy / bar.TabCount : 0;
}

void BuildPalette(TPageBar& bar, win::HDC dc)
{
    // LOGPALETTE already holds one entry, so the block grows by one less than the count.
    bar.LogPalette.assign(sizeof(win::LOGPALETTE) + (kPaletteEntries - 1) * sizeof(win::PALETTEENTRY), 0);
    auto* log = new (bar.LogPalette.data()) win::LOGPALETTE;
    log->palVersion = 0x300;
    log->palNumEntries = kPaletteEntries;
    for (int c = 0; c < 5; ++c) {
        for (int s = 0; s < 2; ++s) {
            const win::COLORREF rgb = static_cast<win::COLORREF>(kMode2Colors[c][s]);
            // Entry 2 * c + s is the index TabColor computes in mode 1; both must keep this order.
            win::PALETTEENTRY& e = log->palPalEntry[2 * c + s];
            // A COLORREF has red in its low byte: 0x00C1A0C9 gives red C9, green A0, blue C1.
            e.peRed = static_cast<uint8_t>(rgb);
            e.peGreen = static_cast<uint8_t>(rgb >> 8);
            e.peBlue = static_cast<uint8_t>(rgb >> 16);
            e.peFlags = 0;
        }
    }
    bar.Palette = win::CreatePalette(log);
    // The former palette is kept so that FreePageBar can select it back before deleting this one.
    bar.OldPalette = win::SelectPalette(dc, bar.Palette, win::FALSE);
}

// Needs at least one point. LineTo leaves out its end pixel, which is why callers pass ends such
// as -1 or h, one past the last pixel wanted.
void Line(vcl::TCanvas& canvas, vcl::TColor color, std::initializer_list<win::POINT> points)
{
    canvas.Pen()->SetColor(color);
    const win::POINT* p = points.begin();
    canvas.MoveTo(p->x, p->y);
    for (++p; p != points.end(); ++p)
        canvas.LineTo(p->x, p->y);
}

// Arial with 13-pixel characters, running upward.
win::HFONT CreateCaptionFont()
{
    // The angle is in tenths of a degree, 900 being a quarter turn. The caller owns the handle and
    // has to delete it.
    return win::CreateFont(-13, 0, 900, 0, 400, 0, 0, 0, 1, 4, 16, 2, 4, "Arial");
}

// The caption with its reference point at (x, y), so that it reads upward.
void DrawUpward(win::HDC dc, int x, int y, std::string_view text, vcl::TColor color)
{
    win::HFONT font = CreateCaptionFont();
    win::HGDIOBJ old = win::SelectObject(dc, font);
    win::SetTextColor(dc, vcl::ColorToGdi(color));
    win::TextOut(dc, x, y, text.data(), static_cast<int>(text.size()));
    // The font must leave the device context before it is deleted, as GDI does not delete a
    // selected object properly.
    win::SelectObject(dc, old);
    win::DeleteObject(font);
}

// The extent is measured along the text and ignores its rotation, so for an upward caption cx is
// the height taken up and cy the width.
win::SIZE CaptionExtent(win::HDC dc, std::string_view text)
{
    win::HFONT font = CreateCaptionFont();
    win::HGDIOBJ old = win::SelectObject(dc, font);
    win::SIZE size{0, 0};
    win::GetTextExtentPoint32(dc, text.data(), static_cast<int>(text.size()), &size);
    win::SelectObject(dc, old);
    win::DeleteObject(font);
    return size;
}

// Place and state of one tab, worked out afresh by PaintPageBar at each painting. Bottom is
// exclusive: it equals the Top of the next tab.
struct TTabPlace {
    int Index = 0;
    int Top = 0;
    int Bottom = 0;
    int16_t ColorIndex = -1; // -1 when disabled
    bool Current = false;
    bool Last = false;
};

// The current tab gets no line on its strip side, so its face runs into the strip of the same
// colour; other tabs are closed off there by a white line.
void DrawTabEdges(vcl::TCanvas& canvas, const TTabPlace& t, const TPageBar& bar, int w)
{
    const int inner = w - kStripWidth;
    if (t.Current) {
        Line(canvas, vcl::clWhite, {{t.Index == 0 ? w - 1 : inner, t.Top}, {0, t.Top}, {0, t.Bottom - 1}});
        Line(canvas, vcl::clBlack, {{1, t.Bottom - 1}, {t.Last && t.Index != 0 ? w - 1 : inner, t.Bottom - 1}});
        return;
    }
    if (t.Index == 0)
        Line(canvas, vcl::clWhite, {{w - 1, t.Top}, {inner, t.Top}});
    // The last tab and the one just above the current tab go without a bottom line.
    if (t.Last || t.Index + 1 == bar.Current)
        Line(canvas, vcl::clWhite, {{inner, t.Top}, {inner, t.Bottom}});
    else
        Line(canvas, vcl::clWhite, {{inner, t.Top}, {inner, t.Bottom - 1}, {-1, t.Bottom - 1}});
    // Drawn last, so that silver covers the left end of the white bottom line.
    Line(canvas, vcl::clSilver, {{0, t.Top}, {0, t.Bottom}});
}

// The tab index picks the caption slot unchecked, so TabCount must not exceed kPageBarCaptions.
void DrawTabCaption(vcl::TCanvas& canvas, const TTabPlace& t, const TPageBar& bar, int w)
{
    const std::string& caption = bar.Captions[static_cast<size_t>(t.Index)];
    win::HDC dc = canvas.Handle();
    canvas.Brush()->SetStyle(vcl::bsClear);
    const int oldMode = win::SetBkMode(dc, win::TRANSPARENT);
    const win::SIZE extent = CaptionExtent(dc, caption);
    // Centres the caption on the tab face, with cy as its width. For w 30 and cy 16, x is (30 - 6
    // - 16) / 2 = 4, or 8 on the current tab. For a tab from 0 to 100 and cx 60, y is 100 - 20 =
    // 80, and the text runs up to 20.
    const int x = (w - kStripWidth - extent.cy) / 2 + (t.Current ? 4 : 0);
    const int y = t.Bottom - (t.Bottom - t.Top - extent.cx) / 2;
    // The current caption is drawn twice: first in the darker tab colour as a shadow, then in
    // black two pixels up and left, so the order matters.
    DrawUpward(dc, x, y, caption, t.Current ? TabColor(bar.Mode, t.ColorIndex, false) : vcl::clWhite);
    if (t.Current)
        DrawUpward(dc, x - 2, y - 2, caption, vcl::clBlack);
    win::SetBkMode(dc, oldMode);
    // The canvas selects its own font and colours again for its next call.
    canvas.Refresh();
    canvas.Brush()->SetStyle(vcl::bsSolid);
}

// A six-pixel box near the tab's lower left corner. Dark above and light below makes it look
// pressed in on the current tab; the other tabs have it the other way round and look raised.
void DrawTabMarkBox(vcl::TCanvas& canvas, const TTabPlace& t, const TPageBar& bar)
{
    const int left = t.Current ? 8 : 7;
    win::RECT box{left, t.Bottom - 12, left + 6, t.Bottom - 6};
    if (t.Current)
        vcl::Frame3D(canvas, box, vcl::clBlack, vcl::clWhite, 1);
    else
        vcl::Frame3D(canvas, box, TabColor(bar.Mode, t.ColorIndex, true), vcl::clBlack, 1);
}

// The face is filled first because edges, caption and box are drawn over it. The fill stops short
// of the strip, which PaintPageBar has already painted.
void DrawTab(vcl::TCanvas& canvas, const TTabPlace& t, const TPageBar& bar, int w)
{
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(TabColor(bar.Mode, t.ColorIndex, t.Current));
    canvas.FillRect({0, t.Top, w - kStripWidth, t.Bottom});
    DrawTabEdges(canvas, t, bar, w);
    DrawTabCaption(canvas, t, bar, w);
    DrawTabMarkBox(canvas, t, bar);
}

} // namespace

// Tab 0 has colour index 1, for example, which is yellow in mode 0.
int16_t TabColorIndex(int16_t tab)
{
    constexpr int16_t kIndexOfTab[5] = {1, 4, 2, 0, 3};
    return tab >= 0 && tab < 5 ? kIndexOfTab[tab] : -1;
}

vcl::TColor TabColor(int16_t mode, int16_t colorIndex, bool current)
{
    if (colorIndex < 0 || colorIndex > 4)
        return kDisabledColor;
    const int state = current ? 0 : 1;
    switch (mode) {
    case 0: return kMode0Colors[colorIndex][state];
    // Colour 3 in the other state is palette entry 2 * 3 + 1 = 7. These indexes mean the right
    // colours only while the bar's palette is selected.
    case 1: return vcl::PaletteIndexColor(static_cast<uint16_t>(2 * colorIndex + state));
    default: return kMode2Colors[colorIndex][state];
    }
}

std::array<std::string, kPageBarCaptions> SplitCaptions(std::string_view rest)
{
    std::array<std::string, kPageBarCaptions> slots;
    for (std::string& slot : slots) {
        // An empty caption between two bars stays empty; it does not take
        // the rest of the text.
        const size_t bar = rest.find('|');
        const size_t length = bar == std::string_view::npos ? rest.size() : bar;
        // Only the stored copy is cut; the search goes on after the next bar, so the surplus never
        // spills into the following slot. "a||c" gives "a", "", "c" and two empty slots, and text
        // after a fifth bar is dropped.
        slot = std::string(rest.substr(0, std::min(length, kPageBarCaptionLength)));
        rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
    }
    return slots;
}

void CreatePageBar(const TPageBarBox& paintBox, const TPageBarNotebook& notebook, int16_t tabCount, int16_t page,
                   std::string_view captions)
{
    // An earlier bar must go first, as it may still have its palette selected into a canvas.
    FreePageBar();
    auto bar = std::make_unique<TPageBar>();
    bar->PaintBox = paintBox;
    bar->Notebook = notebook;
    bar->TabCount = tabCount;
    bar->Current = page;
    // PageBar is still null here, so bar routines called in response to the page change do
    // nothing.
    if (bar->Notebook.SetPageIndex)
        bar->Notebook.SetPageIndex(page);
    vcl::TCanvas* canvas = BoxCanvas(*bar);
    const int depth = canvas ? win::GetDeviceCaps(canvas->Handle(), win::BITSPIXEL) : gdi::DisplayDepth();
    bar->Mode = ModeOfDepth(depth);
    bar->Captions = SplitCaptions(captions);
    if (bar->Mode == 1 && canvas)
        BuildPalette(*bar, canvas->Handle());
    PageBar = std::move(bar);
}

void FreePageBar()
{
    if (!PageBar)
        return;
    TPageBar& bar = *PageBar;
    if (bar.Palette) {
        // The old palette goes back first, so that the bar's own is no longer in use when it is
        // deleted.
        if (vcl::TCanvas* canvas = BoxCanvas(bar))
            win::SelectPalette(canvas->Handle(), bar.OldPalette, win::FALSE);
        win::DeleteObject(bar.Palette);
    }
    PageBar.reset();
}

void PaintPageBar()
{
    if (!PageBar)
        return;
    TPageBar& bar = *PageBar;
    vcl::TCanvas* canvas = BoxCanvas(bar);
    if (!canvas || bar.TabCount <= 0)
        return;
    // Mode 1 colours are palette indexes, so the palette has to be selected and realized before
    // anything is drawn.
    if (bar.Mode == 1 && bar.Palette) {
        win::SelectPalette(canvas->Handle(), bar.Palette, win::FALSE);
        win::RealizePalette(canvas->Handle());
    }
    const win::SIZE size = BoxSize(bar);
    const int w = size.cx, h = size.cy;
    const int16_t currentIndex = TabColorIndex(bar.Current);
    canvas->Brush()->SetStyle(vcl::bsSolid);
    canvas->Brush()->SetColor(TabColor(bar.Mode, currentIndex, true));
    canvas->FillRect({w - kStripWidth, 0, w, h});
    Line(*canvas, vcl::clBlack, {{w - 1, 0}, {w - 1, h}});
    Line(*canvas, TabColor(bar.Mode, currentIndex, false), {{w - 2, 0}, {w - 2, h}});

    const int step = h / bar.TabCount;
    for (int i = 0; i < bar.TabCount; ++i) {
        TTabPlace t;
        t.Index = i;
        t.Top = step * i;
        t.Last = i == bar.TabCount - 1;
        // The last tab takes the rows left by the division: a height of 403 with 4 tabs gives a
        // step of 100 and a last tab from 300 to 403.
        t.Bottom = t.Last ? h : step * (i + 1);
        t.ColorIndex = TabEnabled(bar, i) ? TabColorIndex(static_cast<int16_t>(i)) : int16_t{-1};
        t.Current = i == bar.Current;
        DrawTab(*canvas, t, bar, w);
    }
}

int16_t PageBarTabAt(int x, int y)
{
    if (!PageBar)
        return -1;
    const win::SIZE size = BoxSize(*PageBar);
    const int step = TabHeight(*PageBar);
    if (step <= 0 || x < 0 || y < 0 || x >= size.cx || y >= size.cy)
        return -1;
    // With a height of 403 and 4 tabs, rows 400 to 402 give 4, one past the last tab;
    // PageBarMouseUp brings that back through the page count.
    return static_cast<int16_t>(y / step);
}

void PageBarMouseMove(int16_t x, int16_t y)
{
    if (!PageBar)
        return;
    TPageBar& bar = *PageBar;
    const int16_t tab = PageBarTabAt(x, y);
    // The hand shows only over an enabled tab other than the current one. In a box 30 wide, x has
    // to be below 25.
    const bool choosable = tab >= 0 && x < BoxSize(bar).cx - kDeadZone && tab != bar.Current && TabEnabled(bar, tab);
    if (bar.PaintBox.SetCursor)
        bar.PaintBox.SetCursor(choosable ? cuHand : cuDefault);
}

bool PageBarMouseUp(int16_t x, int16_t y)
{
    if (!PageBar)
        return false;
    TPageBar& bar = *PageBar;
    int16_t tab = PageBarTabAt(x, y);
    if (tab < 0)
        return false;
    // Must precede the enabled test, so that the last page's bit is the one tested.
    if (bar.Notebook.PageCount && tab >= bar.Notebook.PageCount())
        tab = static_cast<int16_t>(bar.Notebook.PageCount() - 1);
    if (!TabEnabled(bar, tab))
        return false;
    bool changed = false;
    if (x < BoxSize(bar).cx - kDeadZone && tab != bar.Current) {
        bar.Current = tab;
        PaintPageBar();
        changed = true;
    }
    // The tab under the pointer has just become the current one, so the hand has to go without
    // waiting for a mouse move.
    PageBarMouseMove(x, y);
    return changed;
}

// Takes the page unchecked and leaves the notebook alone; T_Main::ShowPage tests the range
// beforehand and sets the notebook page itself.
void SetCurrentPage(int16_t page)
{
    if (!PageBar)
        return;
    PageBar->Current = page;
    PaintPageBar();
}

void SetEnabledPages(int16_t mask)
{
    if (!PageBar || mask == PageBar->EnabledMask)
        return;
    TPageBar& bar = *PageBar;
    bar.EnabledMask = mask;
    // The notebook's page is tested, not Current, unless there is no PageIndex function. If that
    // page is now disabled, Current moves to the first enabled tab of 0 to 3, or to 0 if there is
    // none: mask 12 with page 0 gives tab 2.
    const int page = bar.Notebook.PageIndex ? bar.Notebook.PageIndex() : bar.Current;
    if (!TabEnabled(bar, page)) {
        bar.Current = 0;
        for (int16_t tab = 0; tab <= 3; ++tab) {
            if (TabEnabled(bar, tab)) {
                bar.Current = tab;
                break;
            }
        }
    }
    PaintPageBar();
}

} // namespace zafirel
