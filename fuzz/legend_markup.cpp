// Legend markup as any text view gets it: laid out on a screen or a print
// view, its links read and pointed at, its rows drawn and its plain text
// exported. The first bytes choose the view, its width and the font size.

#include "FuzzSupport.h"
#include "LegendScratch.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Input input(data, size);
    const uint8_t choice = input.Byte();
    const uint8_t mode = (choice & 1) ? legend::kScreenView : legend::kPrintView;
    const int width = 40 + (input.Byte() % 8) * 60;
    const uint16_t sizeTenths = (choice & 2) ? 80 : 90;
    fuzzing::LegendScratch scratch(width, 200, mode, 12287);
    legend::TLegend& v = *scratch.View();
    const size_t n = std::min<size_t>(input.Rest().size(), v.Capacity);
    if (n > 0)
        std::memcpy(v.Text.data(), input.Rest().data(), n);
    v.TextLength = static_cast<uint16_t>(n);
    scratch.Exercise((choice & 2) ? 0 : 2, sizeTenths);
    return 0;
}
