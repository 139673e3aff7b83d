#pragma once
// The records of a legend view: a laid-out line, a link, and the view with
// its metrics, column table, text and the controls it draws into. Views are
// plain records worked on by the LegendView routines; a PLegend is what
// every routine takes.

#include "platform/kernel/WinTypes.h"
#include "platform/vcl/Color.h"
#include "platform/vcl/Set.h"
#include "platform/vcl/Font.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace vcl {
class TBitmap;
class TCanvas;
class TControl;
class TPaintBox;
class TScrollBar;
} // namespace vcl

namespace legend {

constexpr uint8_t kScreenView = 1;
constexpr uint8_t kPrintView = 0;

// The colour of link text and link underlines, and of grey rules.
constexpr vcl::TColor LinkColor = vcl::clGreen;
constexpr vcl::TColor GrayLineColor = vcl::clGray;

// Columns the table of column positions holds.
constexpr int kMaxColumns = 64;

// One laid-out line, in display order.
struct TLegendLine {
    vcl::TFontStyles Style;                // bold and italic at the line start
    vcl::TColor Color = 0;                 // text colour at the line start, outside links
    uint8_t Wraps = 0;                     // 1 running text, 0 a table row (scrolls by columns)
    int16_t Underlined = 0;                // underline at the line start
    int16_t LinkStyle = 0;                 // 0 outside links, 1 figure link, 2 label link
    int16_t Width = 0;                     // x reached by the content
    uint16_t First = 0;                    // text index of the first byte
    int32_t Last = -1;                     // last byte to draw; First - 1 when none
    int32_t FirstMark = -1;                // first backslash or TAB; -1: one text call draws it
    int16_t Shift = 0;                     // alignment shift
    int16_t Indent = 0;                    // > 0: start x of a continuation line; < 0: minus a hanging position
};

// One link, in text order. Positions are as laid out.
struct TLegendLink {
    uint16_t StartLine = 0;
    uint16_t TargetStart = 0;              // first byte of the target
    int16_t StartX = 0;
    uint16_t EndLine = 0;
    uint16_t TargetEnd = 0;                // last byte of the target
    int16_t EndX = 0;
};

struct TLegend {
    uint8_t Mode = kPrintView;
    int16_t TextHeight = 0;                // base font's tmHeight - 1
    int16_t Ascent = 0;
    int16_t Descent = 0;
    int16_t CharWidth = 0;                 // unit of column widths and positions
    int16_t TabWidth = 0;
    int16_t HalfCharWidth = 0;
    int16_t PaintedTop = 0;                // screen: bar position last painted; paper: first line of the page
    int16_t ColumnOffset = 0;              // screen: columns scrolled; paper: 0 or minus the strip's offset
    uint16_t Capacity = 0;
    uint16_t TextLength = 0;
    uint16_t SizeTenths = 0;
    uint16_t LineCount = 0;
    uint16_t HeaderLines = 0;
    uint16_t VisibleLines = 0;
    uint16_t LeftMargin = 0;
    uint16_t Pitch = 0;                    // row height
    uint16_t WidestLine = 0;
    uint16_t ViewWidth = 0;
    uint16_t WrapLimit = 0;
    int16_t RaiseOffset = 0;
    int16_t LowerOffset = 0;
    int16_t FrozenColumns = 0;
    std::array<int16_t, kMaxColumns + 1> Tabs{}; // [0] column count, [k] start x of column k
    std::vector<TLegendLine> Lines;
    std::vector<TLegendLink> Links;
    std::vector<uint8_t> Text;             // Capacity + 1 bytes
    vcl::TPaintBox* PaintBox = nullptr;
    vcl::TScrollBar* VertBar = nullptr;
    vcl::TScrollBar* HorzBar = nullptr;    // Tag: its x offset from the paint box's left edge
    vcl::TControl* Frame = nullptr;        // the frame shape drawn around the pane
    vcl::TControl* OuterFrame = nullptr;
    std::unique_ptr<vcl::TBitmap> LineBitmap; // one row, for rows scrolled by columns
    win::HWND OwnerWindow = nullptr;
    vcl::TCanvas* TargetCanvas = nullptr;
    vcl::TCanvas* DrawCanvas = nullptr;
    std::unique_ptr<vcl::TFont> BaseFont;
    vcl::TColor LightEdge = 0;
    vcl::TColor DarkEdge = 0;
    vcl::TColor Background = 0;
    vcl::TColor TextColor = 0;

    TLegend();
    ~TLegend();
    TLegend(const TLegend&) = delete;
    TLegend& operator=(const TLegend&) = delete;
};

using PLegend = TLegend*;

} // namespace legend
