#pragma once
// A bitmap's pixels as a DIB in memory.

#include "platform/gdi/GdiStructs.h"

namespace win {

// Copies lines scan lines from startScan (scan 0 is the bottom row of a
// bottom-up DIB, the top row of a top-down one) into bits, in the format of
// info's header (biBitCount 1, 4, 8, 24 or 32, BI_RGB), and fills its
// colour table: for 4 and 8 bits the entries of the DC's selected palette
// (pixels take the nearest entry), for 1 bit black and white. With bits
// null and biBitCount 0 only the header is filled (the bitmap's own size, 32
// bits). Returns the number of lines copied, 0 on failure. Only
// DIB_RGB_COLORS tables are written.
int GetDIBits(HDC dc, HBITMAP bitmap, UINT startScan, UINT lines, void* bits, BITMAPINFO* info, UINT usage);

} // namespace win
