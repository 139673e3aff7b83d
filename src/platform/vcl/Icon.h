#pragma once
// TIcon: a small picture with transparent pixels: a colour image and a
// monochrome mask, white where the icon lets the background show. Stored
// as the image's BMP file followed by the mask's (no mask: opaque).

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Graphic.h"

namespace vcl {

class TIcon : public TGraphic {
public:
    TIcon() = default;
    ~TIcon() override;

    bool Empty() const override { return image_.Empty(); }
    int Width() const override { return image_.Width(); }
    int Height() const override { return image_.Height(); }
    // An icon keeps the size of its image: EInvalidGraphic.
    void SetWidth(int width) override;
    void SetHeight(int height) override;

    // A mask of another size than the image, or none, leaves it opaque.
    void SetImage(const TBitmap& image, const TBitmap* mask);
    const TBitmap& Image() const { return image_; }
    const TBitmap& Mask() const { return mask_; }

    // The window manager's icon, made from the image and mask when first
    // asked for; null while empty.
    win::HICON Handle();
    // Takes the pixels of an icon; the handle stays the caller's.
    void SetHandle(win::HICON icon);

    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) override;
    void Assign(const TIcon& source);
    std::unique_ptr<TGraphic> Clone() const override;

protected:
    void Draw(TCanvas& canvas, const win::RECT& r) override;

private:
    void Prepare();
    void FreeHandle();

    TBitmap image_;
    TBitmap mask_;
    win::HICON handle_ = nullptr;
};

} // namespace vcl
