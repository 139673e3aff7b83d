#pragma once
// The parts of a printed figure page that do not depend on the job: the
// page's geometry from the margins, the printed text's header and label
// list, the page columns, the picture's scale, the numbered markers drawn
// into the picture, the picture put on the page, and the footer.

#include "legend/LegendTypes.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace vcl {
class TBitmap;
class TCanvas;
} // namespace vcl

namespace zafirel {

// The print margins in millimetres.
struct TPrintMargins {
    int16_t Left = 20;
    int16_t Top = 20;
    int16_t Right = 10;
    int16_t Bottom = 10;
};

// One job's page in printer pixels.
struct TPrintGeometry {
    int PageWidth = 0;
    int PageHeight = 0;
    double Ppmm = 0;  // pixels per millimetre
    int ML = 0;       // left and right margins
    int MR = 0;
    int TopY = 0;     // the text area's top and bottom
    int BottomY = 0;  // the footer stands below it
    int W = 0;        // the printable width
    int FooterGap = 0; // h, the height of "A" in the job's first font
};

TPrintGeometry PrintPageGeometry(int pageWidth, int pageHeight, int pixelsPerInch, int textHeightA,
                                 const TPrintMargins& margins);
// The rows of one page; 0 when the margins leave no room for a row.
int LinesPerPage(const TPrintGeometry& g, int pitch);
// The page has room for the text: a printable width and at least one row.
bool PrintPageHasRoom(const TPrintGeometry& g, int pitch);
// The page columns beyond the first that lines as wide as widestLine need.
int ExtraStrips(int widestLine, int ml, int w);

// Puts "\f" title and three line ends before the view's text; nothing when
// both would not fit the view.
void InsertPrintHeader(legend::TLegend& view, std::string_view title);
// Appends three line ends and a no-break space, then with labels one line
// "\k" i ":" "\n" "\" TAB "6;" name per label of the loaded record and two
// line ends and a no-break space. A part that does not fit the view whole
// is left out, and so is everything after it.
void AppendPrintLabels(legend::TLegend& view, bool withLabels);

// The printed picture's scale: the printer's pixels per inch over the
// picture's (never 0), made smaller when the picture would be higher than
// the text area or wider than the printable width.
double PrintPictureScale(int printerPpi, int picturePpi, int pictureWidth, int pictureHeight, int areaHeight, int w);
// Rounded, halves to even.
int ScaledExtent(int extent, double scale);

// The loaded record's markers, numbered by their labels, drawn on the
// picture: a small circle for a point, a small triangle for an arrow, a
// line down-right and the number with a white shadow. Markers without a
// place on the picture (frames of a sequence) are left out.
void DrawNumberedMarkers(vcl::TCanvas& canvas);
// The picture's pixels stretched onto the canvas at (x, y), scaled.
void PrintDib(vcl::TCanvas& canvas, const vcl::TBitmap& bitmap, int x, int y, double scale);

// The footer's right part: date "   -   " time and a blank.
std::string FooterDateTime(const std::tm& now, int16_t language);
// The publisher's line at the left margin, the date and time ending at the
// right margin, below the text area.
void PrintFooter(vcl::TCanvas& canvas, const TPrintGeometry& g, const std::tm& now, int16_t language);

// The fixed publisher's line of the footer.
inline constexpr const char* kPublisherLine = "Zafirel";

} // namespace zafirel
