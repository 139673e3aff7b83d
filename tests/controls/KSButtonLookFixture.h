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

// A 9 x 8 button of the grid glyph with Margin 0: face teal ('t'), frame
// white ('w') and gray ('g'), the glyph at (2, 2).
inline constexpr char kUpPicture[] =
    "wwwwwwwwg|"
    "wtttttttg|"
    "wttrrrrtg|"
    "wtrrrrrtg|"
    "wtrrrrrtg|"
    "wtrrrrrtg|"
    "wtttttttg|"
    "ggggggggg";
inline constexpr char kDownInGroupPicture[] =
    "ggggggggw|"
    "gtttttttw|"
    "gttlllltw|"
    "gtllllltw|"
    "gtllllltw|"
    "gtllllltw|"
    "gtttttttw|"
    "wwwwwwwww";
inline constexpr char kDisabledPicture[] =
    "ggggggggw|"
    "gtttttttw|"
    "gttbbbbtw|"
    "gtbbbbbtw|"
    "gtbbbbbtw|"
    "gtbbbbbtw|"
    "gtttttttw|"
    "wwwwwwwww";
// Pressed with RightDownX 1 and RightDownY -1.
inline constexpr char kPressedPicture[] =
    "ggggggggw|"
    "gtttllllw|"
    "gttlllllw|"
    "gttlllllw|"
    "gttlllllw|"
    "gtttttttw|"
    "gtttttttw|"
    "wwwwwwwww";
// AktRow 2 of two rows.
inline constexpr char kRow2Picture[] =
    "wwwwwwwwg|"
    "wtttttttg|"
    "wttyyyytg|"
    "wtyyyyytg|"
    "wtyyyyytg|"
    "wtyyyyytg|"
    "wtttttttg|"
    "ggggggggg";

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

// Rows of the area joined by '|'; '?' for a colour without a key. at(x, y)
// gives a pixel's colour.
template <class PixelAt>
std::string Picture(PixelAt at, int left, int top, int width, int height)
{
    std::string out;
    for (int y = top; y < top + height; ++y) {
        if (y > top)
            out += '|';
        for (int x = left; x < left + width; ++x) {
            auto it = PictureKeys().find(at(x, y));
            out += it == PictureKeys().end() ? '?' : it->second;
        }
    }
    return out;
}

inline std::string Picture(vcl::TCanvas& canvas, int left, int top, int width, int height)
{
    return Picture([&canvas](int x, int y) { return canvas.Pixels(x, y); }, left, top, width, height);
}

} // namespace zafirel::test
