#pragma once
// Printing one figure page: the title, the legend or table text in as many
// page columns as its widest line needs, the numbered label list, the
// picture with its overlay and numbered markers, and a footer on every
// page, with the progress window showing the page and a bar. Esc in the
// progress window cancels: the job is then discarded.

#include <cstdint>
#include <string>

namespace vcl {
class TBitmap;
} // namespace vcl

namespace zafirel {

// TableFlag 0 prints the legend, 17 the table text (figure counted from
// 1). The overlay and the markers are drawn into picture, which the caller
// loads again afterwards. The labels are printed with showLabels and a zoom
// above 0, the picture with a zoom above 0 and a picture. Margins that leave
// no room for a row raise vcl::Exception with the message saying so; the
// job is ended and the progress window closed however it ends.
void PrintFigure(const std::string& title, int16_t figure, uint8_t tableFlag, vcl::TBitmap* picture, int16_t zoom,
                 bool showMarkers, bool showLabels);

} // namespace zafirel
