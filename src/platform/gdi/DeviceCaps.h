#pragma once
// What a device reports through GetDeviceCaps, and the display's settings.

#include "platform/kernel/WinTypes.h"

namespace gdi {

struct DeviceCaps {
    int technology = 1; // DT_RASDISPLAY or DT_RASPRINTER
    int horzRes = 1024; // pixels
    int vertRes = 768;
    int logPixelsX = 96;
    int logPixelsY = 96;
    int bitsPixel = 24;
    // Printers: the whole sheet and where the printable area starts on it.
    int physicalWidth = 0;
    int physicalHeight = 0;
    int physicalOffsetX = 0;
    int physicalOffsetY = 0;

    bool IsDisplay() const { return technology == 1; }
};

// The display: depth 8, 16 or 24 (24 at start; another value is refused),
// and size in pixels. Display DCs and bitmaps made compatible with them
// report the depth current when asked.
bool SetDisplayDepth(int bitsPerPixel);
int DisplayDepth();
void SetDisplaySize(int width, int height);
win::SIZE DisplaySize();
DeviceCaps DisplayCaps();

// A printer page of widthPx x heightPx pixels at the given resolution, the
// printable area being the whole page.
DeviceCaps PrinterCaps(int widthPx, int heightPx, int dpiX, int dpiY);

} // namespace gdi
