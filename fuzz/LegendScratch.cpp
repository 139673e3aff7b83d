/*
 * Gives a view its own bitmap to draw on, then takes text already placed in that view through
 * layout, link parsing, hit tests, row drawing and export. Layout comes first because the later
 * steps work on the laid-out view.
 */
#include "LegendScratch.h"

#include <algorithm>

namespace fuzzing {

LegendScratch::LegendScratch(int width, int height, uint8_t mode, int16_t capacity)
{
    // The initialiser of a function-local static runs once, so later views skip the startup calls.
    static const bool started = [] {
        legend::InitLegendView();
        legend::LegendStartup();
        return true;
    }();
    (void)started;
    bitmap_.SetSize(width, height);
    view_ = legend::LegendCreate(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, bitmap_.Canvas(), capacity,
                                 mode);
}

LegendScratch::~LegendScratch()
{
    // Members are destroyed after this body, so the bitmap outlives the view that draws on it.
    legend::LegendFree(view_);
}

void LegendScratch::Exercise(int16_t margin, uint16_t sizeTenths)
{
    legend::LegendLayout(view_, {0, 0, bitmap_.Width(), bitmap_.Height()}, margin, margin, 100, sizeTenths, "Arial");
    legend::TLegend& v = *view_;
    for (const legend::TLegendLink& link : v.Links)
        (void)legend::LegendParseLink(v, link);
    // A 320 by 240 bitmap is probed at 27 by 11 points.
    for (int y = 0; y < bitmap_.Height(); y += 9)
        for (int x = 0; x < bitmap_.Width(); x += 31)
            (void)legend::LegendLinkAt(view_, static_cast<int16_t>(x), static_cast<int16_t>(y));
    const int rows = std::min<int>(static_cast<int>(v.Lines.size()), 16);
    for (int row = 1; row <= rows; ++row)
        legend::LegendDrawRow(view_, static_cast<uint16_t>(row), 0, false);
    legend::LegendToText(view_, 0, -1);
    legend::LegendToText(view_, 0, 0);
    legend::LegendToText(view_, 3, 50);
}

} // namespace fuzzing
