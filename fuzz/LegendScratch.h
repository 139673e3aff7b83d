#pragma once
// A legend view on a bitmap for the fuzz targets, with the module started
// once per process, and what is done with a text once it is in the view:
// laid out, links read, rows drawn and the plain text exported.

#include "legend/Legend.h"

#include "platform/vcl/Bitmap.h"

#include <cstdint>

namespace fuzzing {

class LegendScratch {
public:
    // mode kScreenView or kPrintView.
    LegendScratch(int width, int height, uint8_t mode, int16_t capacity);
    ~LegendScratch();
    LegendScratch(const LegendScratch&) = delete;
    LegendScratch& operator=(const LegendScratch&) = delete;

    legend::PLegend& View() { return view_; }
    // Lays out the view's text at a size in tenths of a point and does
    // everything a pane, the export and printing do with it.
    void Exercise(int16_t margin, uint16_t sizeTenths);

private:
    vcl::TBitmap bitmap_;
    legend::PLegend view_ = nullptr;
};

} // namespace fuzzing
