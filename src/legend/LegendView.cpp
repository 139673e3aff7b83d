/*
 * Creates and frees view records and their line and link lists. The caller owns the pointer from
 * LegendCreate until LegendFree; the controls and the target canvas are only referred to and are
 * not freed with the view. References from LegendNewLine and LegendNewLink point into vectors, so
 * the next append or clear can invalidate them.
 */
#include "legend/LegendView.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"

namespace legend {

// Defined here because destroying the unique_ptr to TBitmap needs the complete type, which the
// header only declares.
TLegend::TLegend() = default;
TLegend::~TLegend() = default;

PLegend LegendCreate(vcl::TPaintBox* paintBox, vcl::TScrollBar* vertBar, vcl::TScrollBar* horzBar,
                     vcl::TControl* frame, vcl::TControl* outerFrame, win::HWND ownerWindow, vcl::TCanvas* canvas,
                     int16_t capacity, uint8_t mode)
{
    auto view = std::make_unique<TLegend>();
    // An int16_t cannot hold 65534, so -1 stands for it; other negative values give an empty
    // buffer.
    view->Capacity = capacity == -1 ? 65534 : static_cast<uint16_t>(capacity < 0 ? 0 : capacity);
    // Zeroed, so that the spare byte behind the text reads as an end.
    view->Text.assign(static_cast<std::size_t>(view->Capacity) + 1, 0);
    view->PaintBox = paintBox;
    view->VertBar = vertBar;
    view->HorzBar = horzBar;
    view->Frame = frame;
    view->OuterFrame = outerFrame;
    view->OwnerWindow = ownerWindow;
    view->TargetCanvas = canvas;
    view->DrawCanvas = canvas;
    view->BaseFont = std::make_unique<vcl::TFont>();
    view->Mode = mode;
    return view.release();
}

void LegendFree(PLegend& view)
{
    if (!view)
        return;
    // The bitmap goes with the record; nothing draws into it afterwards.
    view->DrawCanvas = nullptr;
    delete view;
    view = nullptr;
}

void LegendResetFont(PLegend& view)
{
    vcl::TFont* font = view->DrawCanvas->Font();
    const vcl::TFont& base = *view->BaseFont;
    font->Assign(base);
}

TLegendLine& LegendNewLine(PLegend& view)
{
    return view->Lines.emplace_back();
}

void LegendFreeLines(PLegend& view)
{
    view->Lines.clear();
}

TLegendLink& LegendNewLink(PLegend& view)
{
    return view->Links.emplace_back();
}

void LegendFreeLinks(PLegend& view)
{
    view->Links.clear();
}

} // namespace legend
