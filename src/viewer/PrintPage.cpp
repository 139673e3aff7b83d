/*
 * Printing a figure starts from PrintPageGeometry, which turns margins and printer resolution into
 * the pixel limits behind the row count, the column count and the footer. InsertPrintHeader and
 * AppendPrintLabels edit one legend view in place and keep its length and closing zero in step.
 * DrawNumberedMarkers works in unscaled picture pixels, so it has to draw into the bitmap before
 * PrintDib stretches that onto the page. Labels, markers and the picture's place come from global
 * tables, which must still belong to the printed figure.
 */
#include "viewer/PrintPage.h"

#include "data/ArrowHead.h"
#include "data/LabelRecord.h"
#include "data/PictureView.h"
#include "platform/gdi/Blits.h"
#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/DibExport.h"
#include "platform/gdi/GdiConstants.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

namespace zafirel {

namespace {

constexpr uint8_t kNoBreakSpace = 160;
constexpr size_t kMaxLabelLine = 255;
constexpr int kFooterPoints = 8;
constexpr int kMarkerNumberPoints = 7;

// Appends bytes when they fit the view whole; false when they do not (a
// line cut in its markup would print what is left of the markup).
bool Append(legend::TLegend& view, std::string_view bytes)
{
    // A length already beyond the capacity counts as no room; the plain subtraction would wrap
    // round to a huge unsigned number.
    const size_t room = view.Capacity > view.TextLength ? view.Capacity - view.TextLength : 0;
    if (bytes.size() > room)
        return false;
    std::memcpy(view.Text.data() + view.TextLength, bytes.data(), bytes.size());
    view.TextLength = static_cast<uint16_t>(view.TextLength + bytes.size());
    // The zero can land at index Capacity, so the text buffer must hold one byte more than
    // Capacity.
    view.Text[view.TextLength] = 0;
    return true;
}

// A stored name as plain text of one line: its backslashes, TABs and line
// ends would be taken as markup.
std::string PlainLabelName(std::string_view name)
{
    std::string plain(name);
    for (char& c : plain)
        if (c == '\\' || c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return plain;
}

} // namespace

TPrintGeometry PrintPageGeometry(int pageWidth, int pageHeight, int pixelsPerInch, int textHeightA,
                                 const TPrintMargins& margins)
{
    TPrintGeometry g;
    g.PageWidth = pageWidth;
    g.PageHeight = pageHeight;
    g.Ppmm = pixelsPerInch / 25.4;
    g.ML = RoundHalfEven(g.Ppmm * margins.Left);
    g.MR = RoundHalfEven(g.Ppmm * margins.Right);
    g.TopY = RoundHalfEven(g.Ppmm * margins.Top);
    g.FooterGap = textHeightA;
    // Two text heights stay free above the bottom margin for the footer. At 600 pixels per inch a
    // 10 mm margin is 236 pixels, so a page 7000 high with text 100 high ends its text area at
    // 6564.
    g.BottomY = pageHeight - RoundHalfEven(g.Ppmm * margins.Bottom) - 2 * textHeightA;
    g.W = pageWidth - g.ML - g.MR;
    return g;
}

int LinesPerPage(const TPrintGeometry& g, int pitch)
{
    if (pitch <= 0 || g.BottomY <= g.TopY)
        return 0;
    // The division drops a row that would fit only partly: an area of 6000 at a pitch of 110 gives
    // 54 rows.
    return (g.BottomY - g.TopY) / pitch;
}

bool PrintPageHasRoom(const TPrintGeometry& g, int pitch)
{
    return g.W > 0 && LinesPerPage(g, pitch) > 0;
}

int ExtraStrips(int widestLine, int ml, int w)
{
    if (w <= 0)
        return 0;
    const int over = widestLine - ml;
    if (over <= 0)
        return 0;
    // The count is the width beyond the margin divided by w, rounded up, less the first column.
    // With ml 100 and w 500, a line reaching 1100 fills two columns exactly and needs 1 extra; one
    // reaching 1101 needs 2.
    int strips = over / w;
    if (over % w == 0)
        --strips;
    return std::max(strips, 0);
}

void InsertPrintHeader(legend::TLegend& view, std::string_view title)
{
    const std::string header = "\\f" + std::string(title) + "\r\n\r\n\r\n";
    const size_t length = std::min<size_t>(view.TextLength, view.Capacity);
    if (header.size() + length > view.Capacity)
        return;
    // The old text moves up before the header takes its place. The two ranges can overlap, which
    // memmove allows and memcpy does not.
    std::memmove(view.Text.data() + header.size(), view.Text.data(), length);
    std::memcpy(view.Text.data(), header.data(), header.size());
    view.TextLength = static_cast<uint16_t>(length + header.size());
    view.Text[view.TextLength] = 0;
}

void AppendPrintLabels(legend::TLegend& view, bool withLabels)
{
    const std::string end = "\r\n\r\n\r\n" + std::string(1, static_cast<char>(kNoBreakSpace));
    // When even the closing line ends do not fit, the label list is not tried.
    if (!Append(view, end) || !withLabels)
        return;
    const int count = LabelTable[0];
    for (int i = 1; i <= count; ++i) {
        std::string line = "\r\n\\k" + std::to_string(i) + ":\\n\\\t6;" +
                           PlainLabelName(LabelStoredText(static_cast<int16_t>(i)));
        // The limit counts the leading line end and the markup too. For label 12 these take 13
        // bytes, which leaves 242 for the name; the cut therefore falls in the name, where
        // PlainLabelName has left no markup to split.
        line.resize(std::min(line.size(), kMaxLabelLine));
        if (!Append(view, line))
            return;
    }
    Append(view, "\r\n\r\n" + std::string(1, static_cast<char>(kNoBreakSpace)));
}

// Whole multiples are preferred, so the division is done on integers: 600 over 96 gives 6, not
// 6.25. A picture of 400 x 300 is then 1800 high; an area 1500 high lowers the scale to 5, and a
// width of 1800 lowers it again to 4.5.
double PrintPictureScale(int printerPpi, int picturePpi, int pictureWidth, int pictureHeight, int areaHeight, int w)
{
    // A printer coarser than the screen still prints the picture, smaller.
    double scale = picturePpi > 0 ? static_cast<double>(printerPpi / picturePpi) : 1.0;
    // The integer division gave 0 here, as for 72 over 96, so the exact fraction 0.75 is taken.
    if (scale < 1.0)
        scale = picturePpi > 0 ? static_cast<double>(printerPpi) / picturePpi : 1.0;
    if (pictureHeight > 0 && ScaledExtent(pictureHeight, scale) > areaHeight)
        scale = static_cast<double>(areaHeight) / pictureHeight;
    // Checked last, with the scale already cut for the height. This step can only lower it
    // further, so the height still fits.
    if (pictureWidth > 0 && ScaledExtent(pictureWidth, scale) > w)
        scale = static_cast<double>(w) / pictureWidth;
    return std::max(scale, 0.0);
}

int ScaledExtent(int extent, double scale)
{
    return RoundHalfEven(extent * scale);
}

void DrawNumberedMarkers(vcl::TCanvas& canvas)
{
    vcl::TFont* font = canvas.Font();
    font->SetName("Arial");
    font->SetSize(kMarkerNumberPoints);
    font->SetStyle(vcl::TFontStyles{vcl::fsBold});
    canvas.Pen()->SetColor(vcl::clBlack);
    canvas.Pen()->SetStyle(vcl::psSolid);
    canvas.Brush()->SetColor(vcl::clWhite);
    // With a clear brush the picture shows through the marker shapes and around the digits.
    canvas.Brush()->SetStyle(vcl::bsClear);
    const TPictureView& view = PictureView;
    const int count = MarkerTable[0];
    for (int i = 1; i <= count; ++i) {
        int16_t mx = 0, my = 0, angle = 0;
        if (!MarkerPos(static_cast<int16_t>(i), mx, my, angle) || static_cast<int16_t>(mx + my) >= kFrameReference)
            continue;
        // Takes the box placement back out to get picture pixels. An mx of 150 in a picture
        // centred with offset 40 becomes 110; with offset 0 and scrolled by 25 it becomes 175.
        const int x = mx - (view.OffsetX - view.ScrollX);
        const int y = my - (view.OffsetY - view.ScrollY);
        if (angle == kPointMarkerAngle) {
            canvas.Ellipse(x - 1, y - 1, x + 1, y + 1);
        } else {
            // The triangle has one fixed shape; the angle only decides between it and the circle.
            const std::array<win::POINT, 3> triangle{{{x, y}, {x + 3, y + 1}, {x + 1, y + 3}}};
            canvas.Polygon(triangle);
        }
        canvas.MoveTo(x, y);
        canvas.LineTo(x + 6, y + 6);
        // The label's number is printed, not the marker's index, so markers that share a label
        // carry the same number.
        const std::string number = std::to_string(MarkerLabel(static_cast<int16_t>(i)));
        // White goes first, one pixel down and right, so that the black digits lie on top of it.
        font->SetColor(vcl::clWhite);
        canvas.TextOut(x + 7, y + 7, number);
        font->SetColor(vcl::clBlack);
        canvas.TextOut(x + 6, y + 6, number);
    }
}

void PrintDib(vcl::TCanvas& canvas, const vcl::TBitmap& bitmap, int x, int y, double scale)
{
    if (bitmap.Empty() || !bitmap.Handle())
        return;
    win::BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(win::BITMAPINFOHEADER);
    info.bmiHeader.biWidth = bitmap.Width();
    // A positive height means rows from the bottom up. Reading and stretching use the same header,
    // so the picture stays upright.
    info.bmiHeader.biHeight = bitmap.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = win::BI_RGB;
    // At 32 bits a pixel, rows need no padding: 400 x 300 takes 480000 bytes.
    std::vector<uint8_t> bits(static_cast<size_t>(bitmap.Width()) * static_cast<size_t>(bitmap.Height()) * 4);
    win::HDC dc = canvas.Handle();
    if (!win::GetDIBits(dc, bitmap.Handle(), 0, static_cast<win::UINT>(bitmap.Height()), bits.data(), &info,
                        win::DIB_RGB_COLORS))
        return;
    win::StretchDIBits(dc, x, y, ScaledExtent(bitmap.Width(), scale), ScaledExtent(bitmap.Height(), scale), 0, 0,
                       bitmap.Width(), bitmap.Height(), bits.data(), &info, win::DIB_RGB_COLORS, win::SRCCOPY);
}

std::string FooterDateTime(const std::tm& now, int16_t language)
{
    // Either format gives 26 characters for a four-digit year, well within the buffer.
    std::array<char, 64> text{};
    // German dates day first with dots, English ones with slashes.
    const char* format = language == 1 ? "%d.%m.%Y   -   %H:%M:%S " : "%d/%m/%Y   -   %H:%M:%S ";
    std::strftime(text.data(), text.size(), format, &now);
    return text.data();
}

void PrintFooter(vcl::TCanvas& canvas, const TPrintGeometry& g, const std::tm& now, int16_t language)
{
    // The positions below are top left corners, so an alignment left on the device context by
    // other drawing would shift both texts.
    win::SetTextAlign(canvas.Handle(), win::TA_LEFT | win::TA_TOP);
    canvas.Brush()->SetStyle(vcl::bsClear);
    vcl::TFont* font = canvas.Font();
    font->SetName("Arial");
    font->SetSize(kFooterPoints);
    font->SetColor(vcl::clBlack);
    font->SetStyle(vcl::TFontStyles{vcl::fsItalic});
    const int y = g.BottomY + canvas.TextHeight("A");
    canvas.TextOut(g.ML, y, kPublisherLine);
    font->SetStyle(vcl::TFontStyles{});
    const std::string stamp = FooterDateTime(now, language);
    // Measured again after the change from italic to upright, since both width and height depend
    // on the font. The trailing blank counts in the width, so the last digit stands slightly
    // inside the margin.
    canvas.TextOut(g.PageWidth - g.MR - canvas.TextWidth(stamp), g.BottomY + canvas.TextHeight("A"), stamp);
}

} // namespace zafirel
