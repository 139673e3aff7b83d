#include "platform/vcl/MenuGeometry.h"

#include "platform/vcl/MenuItem.h"

#include "platform/gdi/Font.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/TextDraw.h"
#include "platform/gdi/TextMetrics.h"
#include "platform/user/Painting.h"

#include <algorithm>

namespace vcl {

using namespace menu_metrics;

win::HFONT MenuFont(bool bold)
{
    // Made once and kept for the run, like the system's own menu font.
    static win::HFONT regular = win::CreateFont(-11, 0, 0, 0, win::FW_NORMAL, 0, 0, 0, win::ANSI_CHARSET, 0, 0, 0, 0,
                                                "MS Sans Serif");
    static win::HFONT heavy = win::CreateFont(-11, 0, 0, 0, win::FW_BOLD, 0, 0, 0, win::ANSI_CHARSET, 0, 0, 0, 0,
                                              "MS Sans Serif");
    return bold ? heavy : regular;
}

namespace {

// DT_CALCRECT only measures. With prefix 0 a marking "&" takes no width; DT_NOPREFIX counts it as
// a character.
int TextWidth(win::HDC dc, const std::string& text, win::UINT prefix)
{
    if (text.empty())
        return 0;
    win::RECT r{0, 0, 0, 0};
    win::DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, win::DT_CALCRECT | win::DT_SINGLELINE | prefix);
    return r.right - r.left;
}

} // namespace

TMenuGeometry LayoutMenu(const TMenuItem& parent)
{
    TMenuGeometry g;
    win::HDC dc = win::CreateCompatibleDC(nullptr); // measures only
    win::HGDIOBJ old = win::SelectObject(dc, MenuFont(false));
    win::TEXTMETRIC tm{};
    win::GetTextMetrics(dc, &tm);
    int itemHeight = std::max<int>(tm.tmHeight + 4, kMinItemHeight);

    int labelWidth = 0;
    int shortcutWidth = 0;
    for (int i = 0; i < parent.Count(); ++i) {
        TMenuItem* item = parent.Items(i);
        if (!item->Visible())
            continue;
        g.items.push_back(item);
        if (item->IsLine())
            continue;
        win::SelectObject(dc, MenuFont(item->Default()));
        labelWidth = std::max(labelWidth, TextWidth(dc, item->LabelText(), 0));
        shortcutWidth = std::max(shortcutWidth, TextWidth(dc, item->ShortCutText(), win::DT_NOPREFIX));
    }
    win::SelectObject(dc, old);
    win::DeleteDC(dc);

    g.labelX = kFrame + kCheckColumn;
    g.shortcutX = g.labelX + labelWidth + (shortcutWidth > 0 ? kColumnGap : 0);
    g.width = std::max(g.shortcutX + shortcutWidth + kArrowColumn + kFrame, kMinWidth);
    int y = kFrame;
    for (TMenuItem* item : g.items) {
        int h = item->IsLine() ? kSeparatorHeight : itemHeight;
        g.rects.push_back({kFrame, y, g.width - kFrame, y + h});
        y += h;
    }
    g.height = y + kFrame;
    return g;
}

} // namespace vcl
