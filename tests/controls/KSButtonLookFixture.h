#pragma once
// A small glyph grid in pixel text and a way to read a painted button back
// as text, one character per pixel, so that a whole button can be compared
// with its expected picture.

#include "resources/PixelArt.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Color.h"

#include <map>
#include <string>

namespace zafirel::test {

// Three columns (up, down, disabled) by two rows of 5 x 4 cells, each cell
// one colour with its top-left pixel in the key colour (fuchsia, '.').
inline constexpr char kGridGlyph[] = R"(bitmap GRID
size 15 8
cells 3 2
key . clFuchsia
key r clRed
key l clLime
key b clBlue
key y clYellow
key a clAqua
key n clNavy
pixels
.rrrr .llll .bbbb
rrrrr lllll bbbbb
rrrrr lllll bbbbb
rrrrr lllll bbbbb
.yyyy .aaaa .nnnn
yyyyy aaaaa nnnnn
yyyyy aaaaa nnnnn
yyyyy aaaaa nnnnn
)";

inline void LoadArt(const char* text, vcl::TBitmap& bitmap)
{
    PixelArtToBitmap(ParsePixelArt(text, "test"), bitmap);
}

// The characters pictures are written in.
inline const std::map<vcl::TColor, char>& PictureKeys()
{
    static const std::map<vcl::TColor, char> keys = {
        {vcl::clFuchsia, '.'}, {vcl::clRed, 'r'},    {vcl::clLime, 'l'},   {vcl::clBlue, 'b'},
        {vcl::clYellow, 'y'},  {vcl::clAqua, 'a'},   {vcl::clNavy, 'n'},   {vcl::clTeal, 't'},
        {vcl::clWhite, 'w'},   {vcl::clGray, 'g'},   {vcl::clSilver, 's'}, {vcl::clPurple, 'p'},
        {vcl::clMaroon, 'm'},  {vcl::clBlack, 'k'},  {vcl::clGreen, 'G'},  {vcl::clOlive, 'o'},
    };
    return keys;
}

// Rows of the area joined by '|'; '?' for a colour without a key.
inline std::string Picture(vcl::TCanvas& canvas, int left, int top, int width, int height)
{
    std::string out;
    for (int y = top; y < top + height; ++y) {
        if (y > top)
            out += '|';
        for (int x = left; x < left + width; ++x) {
            auto it = PictureKeys().find(canvas.Pixels(x, y));
            out += it == PictureKeys().end() ? '?' : it->second;
        }
    }
    return out;
}

} // namespace zafirel::test
