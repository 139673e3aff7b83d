/*
 * Measures and draws through DrawText with one set of flags, so drawn text breaks where the
 * measured text did when both are given the same width.
 */
#include "pages/WrappedText.h"

#include "legend/CanvasText.h"

#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/GdiConstants.h"
#include "platform/gdi/TextDraw.h"

namespace zafirel {

namespace {

constexpr win::UINT kWrapped = win::DT_WORDBREAK | win::DT_NOCLIP | win::DT_NOPREFIX;

} // namespace

win::RECT WrappedTextExtent(vcl::TCanvas& canvas, std::string_view text, const win::RECT& rect)
{
    win::RECT r = rect;
    // With DT_CALCRECT nothing is drawn and r is fitted to the text, hence the copy of rect.
    win::DrawText(legend::FontDC(canvas), text.data(), static_cast<int>(text.size()), &r, kWrapped | win::DT_CALCRECT);
    return r;
}

int WrappedTextHeight(vcl::TCanvas& canvas, std::string_view text, const win::RECT& rect)
{
    win::RECT r = rect;
    return win::DrawText(legend::FontDC(canvas), text.data(), static_cast<int>(text.size()), &r,
                         kWrapped | win::DT_CALCRECT);
}

void DrawWrappedText(vcl::TCanvas& canvas, std::string_view text, const win::RECT& rect)
{
    const win::HDC dc = legend::FontDC(canvas);
    // The old mode is put back at the end, so later drawing on the same device context is not
    // affected.
    const int oldMode = win::SetBkMode(dc, win::TRANSPARENT);
    win::RECT r = rect;
    win::DrawText(dc, text.data(), static_cast<int>(text.size()), &r, kWrapped);
    win::SetBkMode(dc, oldMode);
}

} // namespace zafirel
