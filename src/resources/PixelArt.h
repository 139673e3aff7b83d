#pragma once
// The program's own bitmaps, cursors and icons are kept as pixel text (see
// README.md beside this file): a header, a table of one-character keys and
// their colours, then the rows. This turns such a text into pixels and the
// pixels into the class library's bitmaps and icons and the window
// manager's cursors.

#include "platform/gdi/Bitmap.h"
#include "platform/kernel/WinTypes.h"
#include "platform/vcl/Exceptions.h"

#include <string>
#include <string_view>

namespace vcl {
class TBitmap;
class TIcon;
} // namespace vcl

namespace zafirel {

enum class PixelArtKind { Bitmap, Cursor, Icon };

struct PixelArt {
    PixelArtKind Kind = PixelArtKind::Bitmap;
    std::string Name;
    // The grid of glyph cells: NumGlyphs columns by NumRows rows.
    int Columns = 1;
    int Rows = 1;
    win::POINT HotSpot{0, 0}; // cursors only
    // Transparent pixels are black in Image and white in Mask. Bitmaps have
    // no mask: their transparency is a colour the button chooses.
    gdi::Bitmap Image;
    gdi::Bitmap Mask;

    int Width() const { return Image.Width(); }
    int Height() const { return Image.Height(); }
    int CellWidth() const { return Image.Width() / Columns; }
    int CellHeight() const { return Image.Height() / Rows; }
};

// A pixel text that cannot be read; Line() counts from 1 (0: the text as a
// whole), and the message names the source and the line.
class EPixelArtError : public vcl::EInvalidGraphic {
public:
    EPixelArtError(const std::string& source, int line, const std::string& problem);
    int Line() const { return line_; }

private:
    int line_;
};

// Largest side of a picture in pixel text.
inline constexpr int kMaxPixelArtSide = 256;

// source names the text in error messages (a file or resource name).
PixelArt ParsePixelArt(std::string_view text, const std::string& source);

// The image as a colour bitmap (any kind; a mask is left out).
void PixelArtToBitmap(const PixelArt& art, vcl::TBitmap& bitmap);
// Image and mask as an icon.
void PixelArtToIcon(const PixelArt& art, vcl::TIcon& icon);
// A new cursor of the window manager's, the caller's to destroy; null when
// the art is no cursor.
win::HCURSOR CreatePixelArtCursor(const PixelArt& art);

} // namespace zafirel
