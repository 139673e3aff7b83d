/*
 * Holds the display's depth and size as process-wide atomics and builds the capability records
 * that device contexts copy.
 */
#include "platform/gdi/DeviceCaps.h"

#include <atomic>

namespace gdi {

namespace {

std::atomic<int> g_displayDepth{24};
std::atomic<int> g_displayWidth{1024};
std::atomic<int> g_displayHeight{768};

} // namespace

bool SetDisplayDepth(int bitsPerPixel)
{
    if (bitsPerPixel != 8 && bitsPerPixel != 16 && bitsPerPixel != 24)
        return false;
    g_displayDepth = bitsPerPixel;
    return true;
}

int DisplayDepth() { return g_displayDepth; }

void SetDisplaySize(int width, int height)
{
    // Both sides must be positive, or neither is changed.
    if (width > 0 && height > 0) {
        g_displayWidth = width;
        g_displayHeight = height;
    }
}

win::SIZE DisplaySize() { return {g_displayWidth, g_displayHeight}; }

DeviceCaps DisplayCaps()
{
    DeviceCaps caps;
    caps.horzRes = g_displayWidth;
    caps.vertRes = g_displayHeight;
    // A snapshot: later changes to the display do not reach these caps, which is why DeviceContext
    // asks DisplayDepth again for a display.
    caps.bitsPixel = g_displayDepth;
    return caps;
}

DeviceCaps PrinterCaps(int widthPx, int heightPx, int dpiX, int dpiY)
{
    DeviceCaps caps;
    // Makes IsDisplay false, so the depth stays at the record's default of 24.
    caps.technology = 2;
    caps.horzRes = widthPx;
    caps.vertRes = heightPx;
    caps.logPixelsX = dpiX;
    caps.logPixelsY = dpiY;
    caps.physicalWidth = widthPx;
    caps.physicalHeight = heightPx;
    return caps;
}

} // namespace gdi
