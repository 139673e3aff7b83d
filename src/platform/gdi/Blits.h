#pragma once
// Block transfers. Every ternary raster operation works (pattern = the
// destination DC's brush). A monochrome source drawn on colour turns its
// 1 (white) pixels into the destination's background colour and its 0
// pixels into its text colour; a colour source drawn on monochrome turns
// the pixels equal to the source DC's background colour into 1 (white) and
// all others into 0. Destination pixels whose source lies outside the source
// bitmap are left as they are. Source and destination may overlap.

#include "platform/gdi/GdiConstants.h"
#include "platform/gdi/GdiStructs.h"

namespace win {

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);
BOOL PatBlt(HDC dst, int x, int y, int width, int height, DWORD rop);
// Stretch modes when shrinking: BLACKONWHITE ANDs the pixels that fall
// together, WHITEONBLACK ORs them, COLORONCOLOR keeps one, and HALFTONE
// averages them channel by channel. Enlarging repeats pixels in every mode.
// A negative extent mirrors.
BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, DWORD rop);
// From a packed DIB in memory (1, 4, 8, 24 or 32 bits, BI_RGB): the header,
// its colour table (RGBQUADs, or WORD indices into the DC's palette with
// DIB_PAL_COLORS) and bits as the header describes them. The source
// rectangle is measured from the DIB's first row in memory's picture
// orientation: the bottom row for bottom-up DIBs, as Windows has it.
// Returns the number of scan lines drawn, 0 on failure.
int StretchDIBits(HDC dst, int x, int y, int width, int height, int srcX, int srcY, int srcWidth, int srcHeight,
                  const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);
// The whole DIB (startScan 0, every line) at its own size.
int SetDIBitsToDevice(HDC dst, int x, int y, DWORD width, DWORD height, int srcX, int srcY, UINT startScan,
                      UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);

} // namespace win

namespace gdi {

// The source pixel that output pixel i of length keeps when srcLength
// pixels are stretched to length without mirroring (COLORONCOLOR).
inline int StretchPick(int i, int length, int srcLength)
{
    return static_cast<int>(int64_t{i} * srcLength / length);
}

// The class library's BrushCopy: copies source (stretched when the sizes
// differ) to dest, drawing the destination's brush wherever the source
// pixel is the colour transparent.
bool BrushCopy(win::HDC dst, const win::RECT& dest, win::HDC src, const win::RECT& source, win::COLORREF transparent);

} // namespace gdi
