/*
 * Paints a menu from the rectangles and columns LayoutMenu worked out, measuring only its glyphs
 * itself. PaintMenu lays down the background and two nested rings, then goes through the entries
 * in order. Separators are two lines; other entries go through DrawEntryContents, which draws
 * mark, caption, shortcut and arrow in one colour. Disabled entries call it twice, with different
 * colours and offsets, for the embossed look.
 */
#include "platform/vcl/MenuPainter.h"

#include "platform/vcl/MenuItem.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/TextDraw.h"
#include "platform/gdi/TextMetrics.h"

namespace vcl {

using namespace menu_metrics;

namespace {

// Small glyphs, '#' drawn in the text colour.
constexpr const char* kCheckMark[] = {
    "......#",
    ".....##",
    "#...###",
    "##.###.",
    "#####..",
    ".###...",
    "..#....",
};
constexpr const char* kRadioBullet[] = {
    ".####.",
    "######",
    "######",
    "######",
    "######",
    ".####.",
};
constexpr const char* kSubMenuArrow[] = {
    "#...",
    "##..",
    "###.",
    "####",
    "###.",
    "##..",
    "#...",
};

// The array's reference type gives N, the row count, and each row ends at its null character.
// Pixels marked '.' are left alone, so the background or highlight shows through.
template <size_t N>
void DrawGlyph(win::HDC dc, const char* const (&rows)[N], int x, int y, win::COLORREF color)
{
    for (size_t row = 0; row < N; ++row)
        for (int col = 0; rows[row][col]; ++col)
            if (rows[row][col] == '#')
                win::SetPixel(dc, x + col, y + static_cast<int>(row), color);
}

// Measures the first row only, so a glyph's rows must be equally long.
template <size_t N>
int GlyphWidth(const char* const (&rows)[N])
{
    int w = 0;
    while (rows[0][w])
        ++w;
    return w;
}

void Fill(win::HDC dc, const win::RECT& r, int sysColor)
{
    win::FillRect(dc, &r, win::GetSysColorBrush(sysColor));
}

// Draws a ring one pixel wide. The first two strips stop short of the top right and bottom left
// corners, which therefore take the bottomRight colour.
void Ring(win::HDC dc, const win::RECT& r, int topLeft, int bottomRight)
{
    Fill(dc, {r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    Fill(dc, {r.left, r.top + 1, r.left + 1, r.bottom - 1}, topLeft);
    Fill(dc, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
    Fill(dc, {r.left, r.bottom - 1, r.right - 1, r.bottom}, bottomRight);
}

// Everything of one entry that is drawn in one colour, at an offset (the
// light copy of embossed text lies one pixel down and right).
void DrawEntryContents(win::HDC dc, const TMenuGeometry& g, const TMenuItem& item, const win::RECT& r,
                       win::COLORREF color, int offset)
{
    win::SetTextColor(dc, color);
    int midY = (r.top + r.bottom) / 2 + offset;
    if (item.Checked()) {
        // Centres the mark in the check column: the check mark, 7 wide, and the bullet, 6 wide,
        // both start (17 - 7) / 2 = (17 - 6) / 2 = 5 pixels in.
        int x = r.left + (kCheckColumn - (item.RadioItem() ? GlyphWidth(kRadioBullet) : GlyphWidth(kCheckMark))) / 2;
        if (item.RadioItem())
            DrawGlyph(dc, kRadioBullet, x + offset, midY - 3, color);
        else
            DrawGlyph(dc, kCheckMark, x + offset, midY - 3, color);
    }
    win::HGDIOBJ old = win::SelectObject(dc, MenuFont(item.Default()));
    win::RECT text{g.labelX + offset, r.top + offset, r.right + offset, r.bottom + offset};
    std::string label = item.LabelText();
    // Without DT_NOPREFIX the "&" underlines its letter instead of being printed; the shortcut
    // below prints it as it is. LayoutMenu measures with the same flags.
    win::DrawText(dc, label.c_str(), static_cast<int>(label.size()), &text, win::DT_SINGLELINE | win::DT_VCENTER);
    std::string shortcut = item.ShortCutText();
    if (!shortcut.empty()) {
        text.left = g.shortcutX + offset;
        win::DrawText(dc, shortcut.c_str(), static_cast<int>(shortcut.size()), &text,
                      win::DT_SINGLELINE | win::DT_VCENTER | win::DT_NOPREFIX);
    }
    win::SelectObject(dc, old);
    // The arrow starts 10 pixels from the right edge and is 4 wide, so 6 pixels stay free beside
    // it.
    if (item.Count() > 0)
        DrawGlyph(dc, kSubMenuArrow, r.right - kArrowColumn + 4 + offset, midY - 3, color);
}

void DrawSeparator(win::HDC dc, const win::RECT& r)
{
    // For a separator from y 20 to 29 the dark line lies at 23 and the light one at 24.
    int y = (r.top + r.bottom) / 2 - 1;
    Fill(dc, {r.left, y, r.right, y + 1}, win::COLOR_BTNSHADOW);
    Fill(dc, {r.left, y + 1, r.right, y + 2}, win::COLOR_BTNHIGHLIGHT);
}

} // namespace

void PaintMenu(win::HDC dc, const TMenuGeometry& g, int selected)
{
    win::RECT all{0, 0, g.width, g.height};
    Fill(dc, all, win::COLOR_MENU);
    Ring(dc, all, win::COLOR_3DLIGHT, win::COLOR_3DDKSHADOW);
    Ring(dc, {1, 1, g.width - 1, g.height - 1}, win::COLOR_BTNHIGHLIGHT, win::COLOR_BTNSHADOW);
    // Text must not fill its own background, or it would cover the highlight bar and the light
    // copy under disabled text.
    win::SetBkMode(dc, win::TRANSPARENT);
    for (size_t i = 0; i < g.items.size(); ++i) {
        const TMenuItem& item = *g.items[i];
        const win::RECT& r = g.rects[i];
        if (item.IsLine()) {
            DrawSeparator(dc, r);
            continue;
        }
        if (!item.Enabled()) {
            // The light copy goes first so that the grey one lies on top. The continue also keeps
            // a disabled entry from being highlighted, even when it is the selected one.
            DrawEntryContents(dc, g, item, r, win::GetSysColor(win::COLOR_BTNHIGHLIGHT), 1);
            DrawEntryContents(dc, g, item, r, win::GetSysColor(win::COLOR_BTNSHADOW), 0);
            continue;
        }
        // A selected of -1 equals no index, so nothing is highlighted.
        bool highlighted = static_cast<int>(i) == selected;
        if (highlighted)
            Fill(dc, r, win::COLOR_HIGHLIGHT);
        DrawEntryContents(dc, g, item, r, win::GetSysColor(highlighted ? win::COLOR_HIGHLIGHTTEXT : win::COLOR_MENUTEXT), 0);
    }
}

} // namespace vcl
