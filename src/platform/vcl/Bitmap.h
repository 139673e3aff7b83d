#pragma once
// TBitmap: a picture in memory with a canvas to draw on it, read from and
// written as BMP files. A bitmap is colour (32-bit pixels) or monochrome;
// one read from a file of 8 bits or fewer keeps the file's colour table as
// its palette and is written back in that depth.

#include "platform/vcl/Graphic.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/BmpFile.h"

#include <memory>
#include <vector>

namespace vcl {

class TBitmapCanvas;
class TCanvas;

class TBitmap : public TGraphic {
public:
    TBitmap();
    ~TBitmap() override;

    bool Empty() const override { return width_ <= 0 || height_ <= 0; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    // New area is filled with the canvas's brush (white unless changed);
    // what fits of the old picture is kept.
    void SetWidth(int width) override { SetSize(width, height_); }
    void SetHeight(int height) override { SetSize(width_, height); }
    void SetSize(int width, int height);
    bool Monochrome() const { return monochrome_; }
    // Colour to monochrome: pixels of the canvas's background colour (white)
    // become white, all others black.
    void SetMonochrome(bool monochrome);

    TCanvas* Canvas();
    // Null while the bitmap is empty.
    win::HBITMAP Handle() const { return handle_; }
    // Takes over a bitmap handle (and frees the one it had).
    void SetHandle(win::HBITMAP handle);
    // Gives the handle away; the bitmap is empty afterwards.
    win::HBITMAP ReleaseHandle();
    win::HPALETTE Palette() const { return palette_; }
    // Takes over a palette handle.
    void SetPalette(win::HPALETTE palette);
    win::HPALETTE ReleasePalette();
    // The pixels themselves; null while empty.
    gdi::Bitmap* PixelData() const;

    // Releases the drawing context; the canvas makes a new one when used.
    void FreeContext();

    // Data that is not a BMP file raises EInvalidGraphic.
    void LoadFromStream(TStream& stream) override;
    // Reads the BMP file at the stream's position scaled while it is read
    // (gdi::ReadBmpPicked): the bitmap takes the picked pixels and the
    // file's colour table as its palette, and is written back as 24 bits.
    // False, with bitmap and stream as they were, when size declines; data
    // that is not a BMP file raises EInvalidGraphic.
    bool LoadPickedFromStream(TStream& stream, const gdi::BmpPickedSize& size);
    void SaveToStream(TStream& stream) override;
    void Assign(const TBitmap& source);
    std::unique_ptr<TGraphic> Clone() const override;

protected:
    void Draw(TCanvas& canvas, const win::RECT& r) override;
    // Reads a BMP file of size bytes from the stream's position.
    virtual void ReadStream(TStream& stream, int64_t size);

private:
    void NewImage(int width, int height, bool monochrome);
    void Replace(win::HBITMAP handle, int width, int height, bool monochrome);
    void FreePalette();

    win::HBITMAP handle_ = nullptr;
    win::HPALETTE palette_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool monochrome_ = false;
    // How a bitmap read from a file is written back.
    int bitsPerPixel_ = 24;
    std::vector<gdi::Pixel> colorTable_;
    std::unique_ptr<TBitmapCanvas> canvas_;
};

} // namespace vcl
