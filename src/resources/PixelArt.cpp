#include "resources/PixelArt.h"

#include "platform/gdi/BitmapObject.h"
#include "platform/user/Cursors.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Color.h"
#include "platform/vcl/Icon.h"

#include <array>
#include <charconv>
#include <optional>
#include <vector>

namespace zafirel {

namespace {

// The pixel counts only for Use::Colour; the other two uses leave it at black.
struct KeyColor {
    enum class Use { Colour, Transparent, Inverse } use = Use::Colour;
    gdi::Pixel pixel = gdi::kBlackPixel;
};

// The words are views into the line, not copies, and none is empty, so Line can look at
// words[0][0] once it knows there is a word.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        // Blanks at the end of a line leave start equal to i, which adds no word.
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::optional<int> Number(std::string_view word)
{
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number: "12x" stops at the x and gives nothing, as does a value too
    // large for int. "-1" passes and is left to the range check in Pair.
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

class PixelTextReader {
public:
    // Text and source are not copied and must outlive the reader.
    PixelTextReader(std::string_view text, const std::string& source) : text_(text), source_(source) {}

    PixelArt Read()
    {
        size_t pos = 0;
        while (pos < text_.size()) {
            size_t end = text_.find('\n', pos);
            if (end == std::string_view::npos)
                end = text_.size();
            std::string_view line = text_.substr(pos, end - pos);
            // Lets texts with CR LF line ends read the same as those with LF alone.
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            // Counted before the line is read, so that Fail reports lines from 1.
            ++line_;
            Line(line);
            // Without a final newline pos ends at size + 1, which also ends the loop.
            pos = end + 1;
        }
        // Must precede the row check: the image has no height until BeginPixels creates it. For an
        // empty text line_ is still 0 and the message names no line.
        if (!inPixels_)
            Fail("no 'pixels' section");
        if (row_ < art_.Height())
            Fail(std::to_string(row_) + " of " + std::to_string(art_.Height()) + " rows given");
        // Moves the art out, so a reader serves for one Read only.
        return std::move(art_);
    }

private:
    [[noreturn]] void Fail(const std::string& problem) const { throw EPixelArtError(source_, line_, problem); }

    void Line(std::string_view line)
    {
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#')
            return;
        // Rows are most of a text: they are read in place, without words.
        if (inPixels_)
            PixelRow(line.substr(first));
        else
            Statement(Words(line));
    }

    void Statement(const std::vector<std::string_view>& words)
    {
        std::string_view word = words[0];
        // The kind must be known first because HotSpot and Colour depend on it.
        if (!named_) {
            Kind(words);
            return;
        }
        if (word == "size")
            Size(words);
        else if (word == "cells")
            Cells(words);
        else if (word == "hotspot")
            HotSpot(words);
        else if (word == "key")
            Key(words);
        else if (word == "pixels")
            BeginPixels(words);
        else if (word == "bitmap" || word == "cursor" || word == "icon")
            Fail("a second '" + std::string(word) + "' line; one picture per text");
        else
            Fail("unknown statement '" + std::string(word) + "'");
    }

    void Kind(const std::vector<std::string_view>& words)
    {
        std::string_view word = words[0];
        if (word == "bitmap")
            art_.Kind = PixelArtKind::Bitmap;
        else if (word == "cursor")
            art_.Kind = PixelArtKind::Cursor;
        else if (word == "icon")
            art_.Kind = PixelArtKind::Icon;
        else
            Fail("the text must begin with 'bitmap', 'cursor' or 'icon' and a name");
        if (words.size() != 2)
            Fail("'" + std::string(word) + "' takes one name");
        art_.Name = std::string(words[1]);
        named_ = true;
    }

    // Two numbers after the statement word, each from low to high.
    std::pair<int, int> Pair(const std::vector<std::string_view>& words, int low, int high, bool& given)
    {
        std::string word(words[0]);
        // given is the caller's own flag; a second statement of the same word fails here, and
        // BeginPixels later asks the flags what was given.
        if (given)
            Fail("'" + word + "' given twice");
        given = true;
        if (words.size() != 3)
            Fail("'" + word + "' takes two numbers");
        std::optional<int> a = Number(words[1]);
        std::optional<int> b = Number(words[2]);
        if (!a || !b)
            Fail("'" + word + "' takes two whole numbers");
        if (*a < low || *a > high || *b < low || *b > high)
            Fail("'" + word + "' numbers must lie from " + std::to_string(low) + " to " + std::to_string(high));
        return {*a, *b};
    }

    void Size(const std::vector<std::string_view>& words)
    {
        std::tie(width_, height_) = Pair(words, 1, kMaxPixelArtSide, sized_);
    }

    void Cells(const std::vector<std::string_view>& words)
    {
        // The lower limit of 1 keeps the divisions in BeginPixels and in the cell sizes from
        // dividing by zero.
        std::tie(art_.Columns, art_.Rows) = Pair(words, 1, kMaxPixelArtSide, celled_);
    }

    void HotSpot(const std::vector<std::string_view>& words)
    {
        if (art_.Kind != PixelArtKind::Cursor)
            Fail("only a cursor has a hot spot");
        // The size may come later in the text, so only the general limit is checked here;
        // BeginPixels compares the spot with the real size.
        auto [x, y] = Pair(words, 0, kMaxPixelArtSide - 1, hotSpotted_);
        art_.HotSpot = {x, y};
    }

    void Key(const std::vector<std::string_view>& words)
    {
        if (words.size() != 3)
            Fail("'key' takes a character and a colour");
        std::string_view key = words[1];
        if (key.size() != 1 || key[0] == '#' || static_cast<unsigned char>(key[0]) < 0x21 ||
            static_cast<unsigned char>(key[0]) > 0x7E)
            Fail("a key is one printable character other than '#'");
        KeyPixel& slot = keys_[static_cast<unsigned char>(key[0])];
        if (slot.use != KeyPixel::Use::None)
            Fail("key '" + std::string(key) + "' given twice");
        const KeyColor colour = Colour(words[2]);
        // Transparent and inverting pixels are black in the image; the mask,
        // white where transparent, starts black.
        slot.use = colour.use == KeyColor::Use::Transparent ? KeyPixel::Use::Transparent : KeyPixel::Use::Opaque;
        slot.image = colour.use == KeyColor::Use::Colour ? colour.pixel : gdi::kBlackPixel;
        ++keyCount_;
    }

    KeyColor Colour(std::string_view word)
    {
        KeyColor colour;
        if (word == "transparent") {
            if (art_.Kind == PixelArtKind::Bitmap)
                Fail("a bitmap has no transparent pixels; key the colour its button makes transparent");
            colour.use = KeyColor::Use::Transparent;
            return colour;
        }
        if (word == "inverse") {
            if (art_.Kind != PixelArtKind::Cursor)
                Fail("only a cursor has inverting pixels");
            colour.use = KeyColor::Use::Inverse;
            return colour;
        }
        std::optional<vcl::TColor> value = vcl::StringToColor(std::string(word));
        if (!value)
            Fail("unknown colour '" + std::string(word) + "'");
        if (*value < 0 || *value > 0xFFFFFF)
            Fail("'" + std::string(word) + "' is not a fixed RGB colour");
        colour.pixel = gdi::PixelFromColorRef(static_cast<win::COLORREF>(*value)) & gdi::kPixelMask;
        return colour;
    }

    void BeginPixels(const std::vector<std::string_view>& words)
    {
        if (words.size() != 1)
            Fail("'pixels' stands alone on its line");
        if (!sized_)
            Fail("'size' must come before 'pixels'");
        if (keyCount_ == 0)
            Fail("no keys before 'pixels'");
        if (width_ % art_.Columns != 0 || height_ % art_.Rows != 0)
            Fail("the size " + std::to_string(width_) + " x " + std::to_string(height_) + " does not divide into " +
                 std::to_string(art_.Columns) + " x " + std::to_string(art_.Rows) + " cells");
        if (art_.Kind == PixelArtKind::Cursor) {
            if (!hotSpotted_)
                Fail("a cursor needs its 'hotspot'");
            if (art_.HotSpot.x >= width_ || art_.HotSpot.y >= height_)
                Fail("the hot spot lies outside the cursor");
        }
        // Every row sets each of its pixels; a text short of rows is refused.
        art_.Image = gdi::Bitmap::Unfilled(width_, height_);
        if (art_.Kind != PixelArtKind::Bitmap)
            art_.Mask = gdi::Bitmap(width_, height_, gdi::BitmapFormat::Monochrome, gdi::kBlackPixel);
        inPixels_ = true;
    }

    // Blanks within a row only set cells apart.
    void PixelRow(std::string_view line)
    {
        if (row_ >= height_)
            Fail("more than the " + std::to_string(height_) + " rows of the size");
        gdi::Pixel* image = art_.Image.Row(row_);
        gdi::Pixel* mask = art_.Mask.IsEmpty() ? nullptr : art_.Mask.Row(row_);
        int x = 0;
        for (char c : line) {
            const KeyPixel& key = keys_[static_cast<unsigned char>(c)];
            if (key.use == KeyPixel::Use::Blank)
                continue;
            if (key.use == KeyPixel::Use::None)
                Fail(std::string("'") + c + "' is no key");
            if (x < width_) {
                image[x] = key.image;
                if (key.use == KeyPixel::Use::Transparent)
                    mask[x] = gdi::kWhitePixel;
            }
            ++x;
        }
        if (x != width_)
            Fail("row " + std::to_string(row_ + 1) + " has " + std::to_string(x) + " pixels, not " +
                 std::to_string(width_));
        ++row_;
    }

    std::string_view text_;
    const std::string& source_;
    PixelArt art_;
    // What a key character puts into a row; looked up for every pixel.
    struct KeyPixel {
        // Blanks, which no key can be, set cells apart.
        enum class Use : uint8_t { None, Blank, Opaque, Transparent } use = Use::None;
        gdi::Pixel image = gdi::kBlackPixel;
    };
    std::array<KeyPixel, 256> keys_ = [] {
        std::array<KeyPixel, 256> keys{};
        keys[' '].use = keys['\t'].use = KeyPixel::Use::Blank;
        return keys;
    }();
    int keyCount_ = 0;
    int line_ = 0;
    int row_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool named_ = false;
    bool sized_ = false;
    bool celled_ = false;
    bool hotSpotted_ = false;
    bool inPixels_ = false;
};

// The bitmap takes a copy of the pixels as its new picture: sizing it first
// would only fill pixels about to be overwritten.
void CopyInto(const gdi::Bitmap& pixels, vcl::TBitmap& bitmap)
{
    bitmap.SetHandle(gdi::BitmapOfPixels(pixels));
}

} // namespace

EPixelArtError::EPixelArtError(const std::string& source, int line, const std::string& problem)
    : vcl::EInvalidGraphic(source + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + problem),
      line_(line)
{
}

PixelArt ParsePixelArt(std::string_view text, const std::string& source)
{
    return PixelTextReader(text, source).Read();
}

void PixelArtToBitmap(const PixelArt& art, vcl::TBitmap& bitmap)
{
    CopyInto(art.Image, bitmap);
}

void PixelArtToIcon(const PixelArt& art, vcl::TIcon& icon)
{
    vcl::TBitmap image;
    vcl::TBitmap mask;
    CopyInto(art.Image, image);
    if (!art.Mask.IsEmpty())
        CopyInto(art.Mask, mask);
    // Art of kind Bitmap has an empty mask, and the icon is then given none.
    icon.SetImage(image, art.Mask.IsEmpty() ? nullptr : &mask);
}

win::HCURSOR CreatePixelArtCursor(const PixelArt& art)
{
    if (art.Kind != PixelArtKind::Cursor)
        return nullptr;
    return zf::user::CreateColorCursor(art.Image, art.Mask, art.HotSpot);
}

} // namespace zafirel
