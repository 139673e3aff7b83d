/*
 * Keeps an icon as a colour bitmap and a mask, where white mask pixels are transparent and an
 * empty mask means fully opaque. New pixels from SetImage or LoadFromStream pass through Prepare,
 * which makes the pair fit for drawing. Draw works from the bitmaps; the system handle is built
 * only when Handle is called and dropped when the pixels change.
 */
#include "platform/vcl/Icon.h"

#include "platform/vcl/Canvas.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/MemoryStream.h"

#include "platform/gdi/Blits.h"
#include "platform/gdi/DcAttributes.h"

#include "platform/user/Cursors.h"


namespace vcl {

namespace {

void CopyPixels(const gdi::Bitmap& from, TBitmap& to)
{
    // Size and format are set first, so that there are pixels to overwrite; without any, nothing
    // is copied.
    to.SetSize(from.Width(), from.Height());
    to.SetMonochrome(from.IsMonochrome());
    if (gdi::Bitmap* pixels = to.PixelData())
        *pixels = from;
}

} // namespace

TIcon::~TIcon()
{
    FreeHandle();
}

void TIcon::FreeHandle()
{
    if (handle_) {
        win::DestroyIcon(handle_);
        // Cleared so that the next call of Handle builds a new icon and a second FreeHandle does
        // nothing.
        handle_ = nullptr;
    }
}

// The icon keeps ownership of the result, which lasts until the next change of pixels. Without an
// image it is null.
win::HICON TIcon::Handle()
{
    const gdi::Bitmap* image = image_.PixelData();
    if (!handle_ && image) {
        const gdi::Bitmap* mask = mask_.PixelData();
        // An all-black mask stands in for a missing one and makes each pixel opaque.
        const gdi::Bitmap opaque(image->Width(), image->Height(), gdi::BitmapFormat::Monochrome, gdi::kBlackPixel);
        handle_ = zf::user::CreateColorIcon(*image, mask ? *mask : opaque);
    }
    return handle_;
}

// Copies the pixels out of the given icon and neither keeps nor destroys that handle. A bad handle
// throws before anything has changed.
void TIcon::SetHandle(win::HICON icon)
{
    zf::user::CursorPixels pixels;
    if (!icon || !zf::user::GetIconPixels(icon, &pixels) || !pixels.image)
        throw EInvalidGraphic("Invalid icon handle");
    TBitmap image, mask;
    CopyPixels(*pixels.image, image);
    if (pixels.mask)
        CopyPixels(*pixels.mask, mask);
    SetImage(image, pixels.mask ? &mask : nullptr);
}

void TIcon::SetWidth(int width)
{
    // Setting the present size is accepted, so that only a real change throws.
    if (width != Width())
        throw EInvalidGraphic("Cannot change the size of an icon");
}

void TIcon::SetHeight(int height)
{
    if (height != Height())
        throw EInvalidGraphic("Cannot change the size of an icon");
}

void TIcon::SetImage(const TBitmap& image, const TBitmap* mask)
{
    image_.Assign(image);
    if (mask)
        mask_.Assign(*mask);
    else
        mask_.SetSize(0, 0);
    Prepare();
    Changed();
}

void TIcon::Prepare()
{
    FreeHandle();
    // A mask of another size is dropped, say 16 by 16 for a 32 by 32 image, and the icon becomes
    // opaque. The equal sizes let the loops below use one pair of indices for both bitmaps.
    if (mask_.Width() != image_.Width() || mask_.Height() != image_.Height()) {
        mask_.SetSize(0, 0);
        return;
    }
    // A monochrome source takes its two colours from the target's device context, which Draw
    // relies on.
    mask_.SetMonochrome(true);
    // The image is black where it is transparent, so that drawing can lay
    // it over the masked background.
    gdi::Bitmap* pixels = image_.PixelData();
    const gdi::Bitmap* mask = mask_.PixelData();
    if (!pixels || !mask)
        return;
    for (int y = 0; y < pixels->Height(); ++y)
        for (int x = 0; x < pixels->Width(); ++x)
            if (mask->At(x, y) == gdi::kWhitePixel)
                pixels->Set(x, y, gdi::kBlackPixel);
}

namespace {

// The bytes [from, from + count) of a memory stream as a stream of their own.
void CopyPart(TMemoryStream& data, int64_t from, int64_t count, TMemoryStream& part)
{
    data.SetPosition(from);
    if (count > 0)
        part.CopyFrom(data, count);
    // Rewound because copying leaves the position at the end.
    part.SetPosition(0);
}

} // namespace

void TIcon::LoadFromStream(TStream& stream)
{
    TMemoryStream data;
    if (int64_t left = stream.Size() - stream.Position(); left > 0)
        data.CopyFrom(stream, left);
    // The image file's length is in its header; the mask file follows it.
    int64_t imageSize = data.Size();
    if (data.Size() >= 6) {
        const uint8_t* h = data.Memory();
        // Bytes 2 to 5 of a bitmap file hold its length, lowest byte first: 36 0C 00 00 in hex is
        // 3126. The top byte is widened before its shift so that it cannot reach a sign bit.
        int64_t declared = h[2] | (h[3] << 8) | (h[4] << 16) | (int64_t{h[5]} << 24);
        // A length of zero, or one that leaves nothing behind it, is ignored, and the whole stream
        // is taken as the image.
        if (declared > 0 && declared < data.Size())
            imageSize = declared;
    }
    TMemoryStream imageData, maskData;
    CopyPart(data, 0, imageSize, imageData);
    CopyPart(data, imageSize, data.Size() - imageSize, maskData);
    // Loading into local bitmaps leaves the icon as it was if either one throws.
    TBitmap image, mask;
    image.LoadFromStream(imageData);
    if (image.Empty())
        throw EInvalidGraphic("Icon image is not valid");
    mask.LoadFromStream(maskData);
    image_.Assign(image);
    mask_.Assign(mask);
    Prepare();
    Changed();
}

void TIcon::SaveToStream(TStream& stream)
{
    // The image must come first, since LoadFromStream finds the mask by the image's length.
    image_.SaveToStream(stream);
    mask_.SaveToStream(stream);
}

void TIcon::Assign(const TIcon& source)
{
    if (&source == this)
        return;
    // The source's bitmaps have already been prepared, so only the old handle has to go. Handles
    // are not shared; each icon builds and destroys its own.
    FreeHandle();
    image_.Assign(source.image_);
    mask_.Assign(source.mask_);
    Changed();
}

std::unique_ptr<TGraphic> TIcon::Clone() const
{
    auto copy = std::make_unique<TIcon>();
    copy->Assign(*this);
    return copy;
}

void TIcon::Draw(TCanvas& canvas, const win::RECT& r)
{
    if (Empty())
        return;
    win::HDC dest = canvas.Handle();
    const int w = r.right - r.left, h = r.bottom - r.top;
    win::HDC image = image_.Canvas()->Handle();
    if (mask_.Empty()) {
        win::StretchBlt(dest, r.left, r.top, w, h, image, 0, 0, Width(), Height(), win::SRCCOPY);
        return;
    }
    // Clear the opaque part through the mask, then lay the image over it.
    win::COLORREF oldText = win::SetTextColor(dest, 0x000000);
    // Black mask pixels take the text colour and white ones the background colour, hence 0 and all
    // ones.
    win::COLORREF oldBk = win::SetBkColor(dest, 0xFFFFFF);
    // ANDing clears the opaque pixels to 0 and leaves the transparent ones: 12 hex stays 12 under
    // white and becomes 0 under black.
    win::StretchBlt(dest, r.left, r.top, w, h, mask_.Canvas()->Handle(), 0, 0, Width(), Height(), win::SRCAND);
    // XOR puts the image into the cleared pixels. Where the icon is transparent, Prepare has made
    // the image black, and XOR with 0 keeps the background.
    win::StretchBlt(dest, r.left, r.top, w, h, image, 0, 0, Width(), Height(), win::SRCINVERT);
    win::SetTextColor(dest, oldText);
    win::SetBkColor(dest, oldBk);
}

} // namespace vcl
