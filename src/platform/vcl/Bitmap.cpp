#include "platform/vcl/Bitmap.h"

#include "platform/vcl/BitmapCanvas.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/MemoryStream.h"
#include "platform/vcl/Stream.h"

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Blits.h"
#include "platform/gdi/BmpFile.h"
#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/Objects.h"
#include "platform/kernel/UnsetAllocator.h"
#include "platform/gdi/Palettes.h"
#include "platform/gdi/Shapes.h"

#include <algorithm>
#include <cstring>

namespace vcl {

namespace {

// Only 1 and 32 bits per pixel are made, whatever depth a file had. No initial bits are given, so
// the caller has to fill the image.
win::HBITMAP CreateBlank(int width, int height, bool monochrome)
{
    return win::CreateBitmap(width, height, 1, monochrome ? 1 : 32, nullptr);
}

// Decodes the BMP file of size bytes at the stream's position: a file in
// memory (a picture just unpacked) where it lies, any other read first.
template <class Decoder>
std::optional<gdi::DecodedBmp> DecodeFromStream(TStream& stream, int64_t size, const Decoder& decode)
{
    // A BMP file that large holds more pixels than a bitmap may have.
    constexpr int64_t kMaxFileSize = gdi::Bitmap::kMaxPixels * 4 + 65536;
    if (size > kMaxFileSize)
        throw EInvalidGraphic("Bitmap image is not valid");
    auto* memory = dynamic_cast<TMemoryStream*>(&stream);
    if (memory && size <= memory->Size() - memory->Position()) {
        const int64_t at = memory->Position();
        std::optional<gdi::DecodedBmp> bmp = decode(std::span<const uint8_t>(memory->Memory() + at, static_cast<size_t>(size)));
        memory->SetPosition(at + size);
        return bmp;
    }
    std::vector<uint8_t, kernel::UnsetAllocator<uint8_t>> data(static_cast<size_t>(size)); // read over whole
    stream.ReadBuffer(data.data(), static_cast<int32_t>(size));
    return decode(std::span<const uint8_t>(data));
}

// A logical palette of the colours.
win::HPALETTE CreatePaletteOf(const std::vector<gdi::Pixel>& colors)
{
    // Null for no colours lets Assign copy a bitmap without a palette through the same call.
    if (colors.empty())
        return nullptr;
    std::vector<uint8_t> buffer(sizeof(win::LOGPALETTE) + colors.size() * sizeof(win::PALETTEENTRY));
    auto* lp = reinterpret_cast<win::LOGPALETTE*>(buffer.data());
    lp->palVersion = 0x300;
    // At most 256 entries are taken: of 300 colours the last 44 are left out.
    lp->palNumEntries = static_cast<win::WORD>(std::min<size_t>(colors.size(), 256));
    for (size_t i = 0; i < lp->palNumEntries; ++i)
        lp->palPalEntry[i] = {gdi::PixelRed(colors[i]), gdi::PixelGreen(colors[i]), gdi::PixelBlue(colors[i]), 0};
    return win::CreatePalette(lp);
}

std::vector<gdi::Pixel> PaletteColors(win::HPALETTE palette)
{
    std::vector<gdi::Pixel> colors;
    if (!palette)
        return colors;
    win::WORD count = 0;
    // For a palette GetObject yields just the number of entries, as a WORD. GetPaletteEntries then
    // returns how many it copied, and only those are used.
    win::GetObject(palette, sizeof count, &count);
    std::vector<win::PALETTEENTRY> entries(count);
    count = static_cast<win::WORD>(win::GetPaletteEntries(palette, 0, count, entries.data()));
    for (size_t i = 0; i < count; ++i)
        colors.push_back(gdi::MakePixel(entries[i].peRed, entries[i].peGreen, entries[i].peBlue));
    return colors;
}

} // namespace

TBitmap::TBitmap() = default;

TBitmap::~TBitmap()
{
    // The canvas goes first: its destructor takes the bitmap and palette out of the DC, and GDI
    // does not delete a bitmap that is still selected.
    canvas_.reset();
    if (handle_)
        win::DeleteObject(handle_);
    FreePalette();
}

TCanvas* TBitmap::Canvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<TBitmapCanvas>(this);
        // Drawing on the canvas counts as a change of the bitmap. The captured pointer stays valid
        // because the bitmap owns the canvas.
        canvas_->OnChange = [this](TObject*) { Changed(); };
    }
    return canvas_.get();
}

gdi::Bitmap* TBitmap::PixelData() const
{
    return handle_ ? gdi::BitmapPixels(handle_) : nullptr;
}

void TBitmap::FreeContext()
{
    if (canvas_)
        canvas_->FreeContext();
}

// Takes over the handle and deletes the one held before. Palette, file depth and colour table are
// left to the caller, as is the call of Changed.
void TBitmap::Replace(win::HBITMAP handle, int width, int height, bool monochrome)
{
    FreeContext();
    if (handle_ && handle_ != handle)
        win::DeleteObject(handle_);
    handle_ = handle;
    // Without a handle the wanted size is still remembered. SetWidth(20) on a new bitmap stores 20
    // x 0, and SetHeight(10) after it makes the 20 x 10 image.
    width_ = handle ? width : std::max(width, 0);
    height_ = handle ? height : std::max(height, 0);
    monochrome_ = monochrome;
}

void TBitmap::NewImage(int width, int height, bool monochrome)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    // A bitmap is in one DC at a time: the canvas lets go of it first.
    FreeContext();
    // A solid brush sets every pixel below, so the picture is not cleared first.
    const TBrush* brush = canvas_ ? canvas_->Brush() : nullptr;
    const bool solid = !brush || (brush->Style() == bsSolid && !brush->Bitmap());
    win::HBITMAP image = nullptr;
    if (solid && width > 0 && height > 0 && gdi::Bitmap::IsValidSize(width, height))
        image = gdi::BitmapOfPixels(
            gdi::Bitmap::Unfilled(width, height, monochrome ? gdi::BitmapFormat::Monochrome : gdi::BitmapFormat::Rgb32));
    else if (width > 0 && height > 0)
        image = CreateBlank(width, height, monochrome);
    if (image) {
        win::HDC dc = win::CreateCompatibleDC(nullptr);
        win::HGDIOBJ old = win::SelectObject(dc, image);
        win::RECT all{0, 0, width, height};
        win::FillRect(dc, &all, canvas_ ? canvas_->Brush()->Handle() : static_cast<win::HBRUSH>(win::GetStockObject(win::WHITE_BRUSH)));
        if (handle_) {
            // The old picture through GDI, which also turns colour into
            // monochrome and back by the DCs' background colours.
            win::HDC src = win::CreateCompatibleDC(nullptr);
            win::HGDIOBJ oldSrc = win::SelectObject(src, handle_);
            win::BitBlt(dc, 0, 0, std::min(width, width_), std::min(height, height_), src, 0, 0, win::SRCCOPY);
            win::SelectObject(src, oldSrc);
            win::DeleteDC(src);
        }
        win::SelectObject(dc, old);
        win::DeleteDC(dc);
    }
    Replace(image, width, height, monochrome);
    if (monochrome) {
        bitsPerPixel_ = 1;
        colorTable_.clear();
    }
    Changed();
}

void TBitmap::SetSize(int width, int height)
{
    if (width != width_ || height != height_)
        NewImage(width, height, monochrome_);
}

void TBitmap::SetMonochrome(bool monochrome)
{
    if (monochrome != monochrome_) {
        // The depth is set ahead of NewImage so that it is in place when NewImage calls Changed.
        // The other direction needs nothing here, as NewImage sets 1 itself.
        if (!monochrome)
            bitsPerPixel_ = 24;
        NewImage(width_, height_, monochrome);
    }
}

void TBitmap::SetHandle(win::HBITMAP handle)
{
    if (handle == handle_)
        return;
    // The check comes before any change: if it throws, the bitmap keeps its picture and the caller
    // still owns the handle.
    const gdi::Bitmap* pixels = handle ? gdi::BitmapPixels(handle) : nullptr;
    if (handle && !pixels)
        throw EInvalidGraphic("Invalid bitmap handle");
    Replace(pixels ? handle : nullptr, pixels ? pixels->Width() : 0, pixels ? pixels->Height() : 0,
            pixels && pixels->IsMonochrome());
    bitsPerPixel_ = monochrome_ ? 1 : 24;
    colorTable_.clear();
    Changed();
}

win::HBITMAP TBitmap::ReleaseHandle()
{
    // The DC lets go first, so the caller gets a bitmap that the canvas no longer has selected.
    // The palette stays with this object.
    FreeContext();
    win::HBITMAP handle = handle_;
    handle_ = nullptr;
    width_ = height_ = 0;
    Changed();
    return handle;
}

void TBitmap::FreePalette()
{
    if (palette_) {
        win::DeleteObject(palette_);
        palette_ = nullptr;
    }
}

void TBitmap::SetPalette(win::HPALETTE palette)
{
    if (palette == palette_)
        return;
    // The canvas's DC may have the old palette selected. Once that DC is gone the palette can be
    // deleted, and the next DC selects the new one.
    FreeContext();
    FreePalette();
    palette_ = palette;
    // SaveToStream writes this table, so it has to follow the palette. The depth is untouched: a
    // 24-bit bitmap is still written in 24 bits.
    colorTable_ = PaletteColors(palette);
    Changed();
}

win::HPALETTE TBitmap::ReleasePalette()
{
    // The colour table stays, so a bitmap read from an 8-bit file is still saved in 8 bits after
    // its palette was given away.
    FreeContext();
    win::HPALETTE palette = palette_;
    palette_ = nullptr;
    return palette;
}

void TBitmap::LoadFromStream(TStream& stream)
{
    // Everything left in the stream is taken as the file, so data that follows the BMP is consumed
    // with it.
    ReadStream(stream, stream.Size() - stream.Position());
}

bool TBitmap::LoadPickedFromStream(TStream& stream, const gdi::BmpPickedSize& size)
{
    const int64_t at = stream.Position();
    const int64_t bytes = stream.Size() - at;
    if (bytes <= 0)
        return false;
    std::string error;
    gdi::Bitmap* recycle = PixelData();
    std::optional<gdi::DecodedBmp> bmp = DecodeFromStream(stream, bytes, [&](std::span<const uint8_t> data) {
        return gdi::ReadBmpPicked(data, size, &error, recycle);
    });
    if (!bmp) {
        if (!error.empty())
            throw EInvalidGraphic("Bitmap image is not valid");
        stream.SetPosition(at);
        return false;
    }
    const bool indexed = bmp->bitsPerPixel <= 8 && !bmp->bitmap.IsMonochrome();
    SetHandle(gdi::BitmapOfPixels(std::move(bmp->bitmap)));
    SetPalette(indexed ? CreatePaletteOf(bmp->palette) : nullptr);
    return true;
}

void TBitmap::ReadStream(TStream& stream, int64_t size)
{
    if (size <= 0) {
        Replace(nullptr, 0, 0, false);
        FreePalette();
        Changed();
        return;
    }
    // The picture this one replaces lends it its memory.
    gdi::Bitmap* recycle = PixelData();
    std::optional<gdi::DecodedBmp> bmp =
        DecodeFromStream(stream, size, [&](std::span<const uint8_t> data) { return gdi::ReadBmp(data, nullptr, recycle); });
    if (!bmp)
        throw EInvalidGraphic("Bitmap image is not valid");

    const bool monochrome = bmp->bitmap.IsMonochrome();
    const int width = bmp->bitmap.Width(), height = bmp->bitmap.Height();
    win::HBITMAP image = gdi::BitmapOfPixels(std::move(bmp->bitmap));
    if (!image)
        throw EOutOfResources("Out of system resources");
    Replace(image, width, height, monochrome);
    FreePalette();
    bitsPerPixel_ = bmp->bitsPerPixel <= 8 ? bmp->bitsPerPixel : 24;
    colorTable_ = bitsPerPixel_ <= 8 ? bmp->palette : std::vector<gdi::Pixel>{};
    if (!monochrome && bitsPerPixel_ <= 8)
        palette_ = CreatePaletteOf(colorTable_);
    Changed();
}

void TBitmap::SaveToStream(TStream& stream)
{
    const gdi::Bitmap* pixels = PixelData();
    // An empty bitmap writes no bytes at all, not even a header. ReadStream with a size of 0 gives
    // the empty bitmap back.
    if (!pixels)
        return;
    int bits = monochrome_ ? 1 : bitsPerPixel_;
    // Depths below 24 index into the table. If it is empty, as after SetPalette(nullptr) on an
    // 8-bit bitmap, the file is written in 24 bits.
    if (bits < 24 && !monochrome_ && colorTable_.empty())
        bits = 24;
    std::vector<uint8_t> file = gdi::EncodeBmp(*pixels, bits, bits < 24 ? colorTable_ : std::vector<gdi::Pixel>{});
    stream.WriteBuffer(file.data(), static_cast<int32_t>(file.size()));
}

void TBitmap::Assign(const TBitmap& source)
{
    if (&source == this)
        return;
    // A copy of the pixels as they are, not a blank picture overwritten.
    win::HBITMAP image = nullptr;
    if (const gdi::Bitmap* from = source.PixelData())
        image = gdi::BitmapOfPixels(*from);
    Replace(image, source.width_, source.height_, source.monochrome_);
    FreePalette();
    palette_ = CreatePaletteOf(PaletteColors(source.palette_));
    bitsPerPixel_ = source.bitsPerPixel_;
    colorTable_ = source.colorTable_;
    Changed();
}

std::unique_ptr<TGraphic> TBitmap::Clone() const
{
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(*this);
    return copy;
}

void TBitmap::Draw(TCanvas& canvas, const win::RECT& r)
{
    if (Empty())
        return;
    win::HDC dest = canvas.Handle();
    win::HDC src = Canvas()->Handle();
    win::HPALETTE oldPalette = nullptr;
    if (palette_) {
        oldPalette = win::SelectPalette(dest, palette_, win::TRUE);
        win::RealizePalette(dest);
    }
    // COLORONCOLOR drops surplus rows and columns when shrinking; the default mode would combine
    // them bitwise and spoil the colours.
    if (!monochrome_)
        win::SetStretchBltMode(dest, win::COLORONCOLOR);
    win::StretchBlt(dest, r.left, r.top, r.right - r.left, r.bottom - r.top, src, 0, 0, width_, height_,
                    canvas.CopyMode());
    // The destination must not keep a palette that this bitmap may delete later.
    if (palette_)
        win::SelectPalette(dest, oldPalette, win::TRUE);
}

} // namespace vcl
