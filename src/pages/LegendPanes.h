#pragma once
// The main window's legend panes and their views: a figure's legend or
// table text read out of the two text files with its label links resolved,
// shown in the pane's frame, and the panes' painting, scrolling and mouse
// handling. What a click asks of the main window is decided here too, by
// LegendPaneDownAction and LegendPaneUpAction.
//
// Every routine takes the pane's view variable; a null view does nothing
// and getters give 0.

#include "legend/LegendTypes.h"
#include "platform/user/Messages.h"
#include "platform/vcl/ControlTypes.h"

#include <cstdint>
#include <string_view>

namespace zafirel {

// Sent by the panes to the main window while the pointer is over a link.
inline constexpr win::UINT WM_LINKHOVER = win::WM_USER + 2;

// The modes of LoadLegendText and ShowLegend.
inline constexpr uint8_t kLegendFromTables = 1;  // bit: the table-text file
inline constexpr uint8_t kLegendSmall = 16;      // bit: margins 0, 8 points
inline constexpr uint8_t kLegendModeFigure = 0;  // illustration pane, legend
inline constexpr uint8_t kLegendModeTable = 1;   // illustration pane, table
inline constexpr uint8_t kLegendModeEmpty = 2;   // with entry 0
inline constexpr uint8_t kLegendModeList = 16;   // contents and index panes
inline constexpr uint8_t kLegendModeTablesPage = 33;

// The longest label-link construct content, and the bytes of an item that count.
inline constexpr int kLabelLinkContentMax = 254;
inline constexpr int kLabelLinkItemMax = 32;

inline constexpr int16_t kNoDrag = -32767;

// One drag at a time over all four panes.
struct TLegendDragState {
    int16_t DragStartY = kNoDrag;
    int16_t DragStartRow = 0;
    int32_t PressedLink = -2147483647; // legend::NoLink
};
inline TLegendDragState LegendDragState;

// No drag and no pressed link.
void ResetLegendDragState();

// Entry k (1-based, entry k is figure k - 1) of the legend file, or with
// kLegendFromTables of the table-text file, trimmed, its label links
// resolved for that figure, and both bars back at 0. An entry that cannot
// be read leaves the view empty; the text is cut at the view's capacity.
void LoadLegendText(legend::PLegend& view, uint16_t k, uint8_t mode);
// LoadLegendText, then laid out in the pane's frame and painted.
void ShowLegend(legend::PLegend& view, uint16_t k, uint8_t mode);

// The panes' OnPaint.
void PaintLegendPane(legend::PLegend& view);
// x, y in the pane's client coordinates. Without a drag: the hand cursor
// and WM_LINKHOVER over a link; in a drag: the rows follow the pointer.
void LegendPaneMouseMove(legend::PLegend& view, vcl::TShiftState shift, int16_t x, int16_t y);
// Starts a drag (with any button); link is the link under the point.
void LegendPaneMouseDown(legend::PLegend& view, vcl::TMouseButton button, vcl::TShiftState shift, int16_t x,
                         int16_t y, int32_t& link);
// Ends the drag; link is the link the click stands for, legend::NoLink when
// the release lies on another link than the press did.
void LegendPaneMouseUp(legend::PLegend& view, vcl::TMouseButton button, vcl::TShiftState shift, int16_t x,
                       int16_t y, int32_t& link);
// The bars' OnChange: scroll, then update the hover at the pointer.
void LegendPaneScrollV(legend::PLegend& view);
void LegendPaneScrollH(legend::PLegend& view);

int16_t GetLegendRow(legend::PLegend& view);
void SetLegendRow(legend::PLegend& view, int16_t row);
int16_t GetLegendColumn(legend::PLegend& view);
void SetLegendColumn(legend::PLegend& view, int16_t column);

// The view's whole text without markup, in legend::TextBuffer; empty
// without a view or a buffer.
std::string_view GetLegendPlainText(legend::PLegend& view);
// Entry k of the table-text file has a text.
bool HasTableText(uint16_t k);

// The link under a pane point is a label link (its target begins with "-"),
// which selects a row of the label list rather than a figure.
bool LabelLinkAt(legend::PLegend& view, int16_t x, int16_t y);

enum class TLegendPaneId : uint8_t { Contents, Illustration, Index, Tables };

// What a click on a pane asks the main window to do.
struct TLegendPaneAction {
    enum TKind : uint8_t { None, GotoFigure, SelectLabel };
    TKind Kind = None;
    int32_t Figure = -1;         // GotoFigure
    bool ShowTable = false;      // GotoFigure: with the figure's table text
    bool ShowFigurePage = false; // GotoFigure: then the illustration page
    int32_t Row = -1;            // SelectLabel: the label list's row

    bool operator==(const TLegendPaneAction&) const = default;
};

// The link a pane's mouse-down or mouse-up gave, and whether it is a label link.
struct TLegendPaneLink {
    int32_t Link = -2147483647; // legend::NoLink
    bool Label = false;
};

// On the illustration pane a label link selects its row when the label
// list has it; the other panes do nothing on a press.
TLegendPaneAction LegendPaneDownAction(TLegendPaneId pane, TLegendPaneLink link, int32_t labelRows);
// A figure link to a figure of the atlas (0 .. figureCount - 1) goes there:
// from the contents and illustration panes figure 1 and up, from the index
// and tables panes figure 0 and up.
TLegendPaneAction LegendPaneUpAction(TLegendPaneId pane, TLegendPaneLink link, int32_t figureCount);

} // namespace zafirel
