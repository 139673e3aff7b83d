/*
 * Gathers the view's text and the figure's label names, then puts them on the clipboard with the
 * picture between one Open and Close, so that the second format joins the first instead of
 * replacing it.
 */
#include "pages/FigureCopy.h"

#include "pages/LegendPanes.h"

#include "data/LabelRecord.h"
#include "legend/LegendModule.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Clipboard.h"

#include <algorithm>

namespace zafirel {

std::string FigureCopyText(legend::PLegend& view, int32_t figure)
{
    std::string text(GetLegendPlainText(view));
    text += "\r\n\r\n";
    const int32_t count = LabelCountOf(figure);
    for (int32_t i = 1; i <= count; ++i) {
        text += "\r\n";
        text += LabelText(static_cast<int16_t>(i));
        // Stops once the limit is reached; the resize below then cuts the last name added.
        if (text.size() >= legend::TextBufferSize - 1)
            break;
    }
    text.resize(std::min(text.size(), legend::TextBufferSize - 1));
    return text;
}

void CopyFigure(legend::PLegend& view, int32_t figure, const vcl::TBitmap& picture)
{
    vcl::TClipboard& clipboard = *vcl::Clipboard();
    // The text is built before Open, so a failure there leaves the clipboard untouched.
    const std::string text = FigureCopyText(view, figure);
    clipboard.Open();
    struct Closing {
        vcl::TClipboard& board;
        ~Closing() { board.Close(); }
    } closing{clipboard};
    clipboard.SetTextBuf(text.c_str());
    // The clipboard takes a copy: the picture as shown, without markers or overlay.
    clipboard.Assign(picture);
}

} // namespace zafirel
