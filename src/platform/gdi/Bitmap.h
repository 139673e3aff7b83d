#pragma once
// A plain picture in memory: the pixels behind every GDI bitmap, and what the
// BMP and PNG codecs read and write. No handles here.
//
// Pixel layout: one 32-bit word per pixel, 0x00RRGGBB (blue in the low byte,
// the top byte always zero), rows top-down, `Width()` words per row with no
// padding. In memory on a little-endian machine a pixel is the bytes B, G, R, 0,
// the layout cairo calls RGB24 and SDL calls XRGB8888. A COLORREF is 0x00BBGGRR:
// convert with PixelFromColorRef / ColorRefFromPixel.
//
// A monochrome bitmap has the same layout, and every pixel is black (0) or
// white (0x00FFFFFF): bit 0 and bit 1 of a 1-bit bitmap.

#include "platform/kernel/UnsetAllocator.h"
#include "platform/kernel/WinTypes.h"

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <span>
#include <vector>

namespace gdi {

using Pixel = uint32_t;

constexpr Pixel kBlackPixel = 0x000000;
constexpr Pixel kWhitePixel = 0xFFFFFF;
constexpr Pixel kPixelMask = 0xFFFFFF;

constexpr Pixel PixelFromColorRef(win::COLORREF c)
{
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr win::COLORREF ColorRefFromPixel(Pixel p) { return PixelFromColorRef(p); }
constexpr Pixel MakePixel(uint8_t r, uint8_t g, uint8_t b)
{
    return (static_cast<Pixel>(r) << 16) | (static_cast<Pixel>(g) << 8) | b;
}
constexpr uint8_t PixelRed(Pixel p) { return static_cast<uint8_t>(p >> 16); }
constexpr uint8_t PixelGreen(Pixel p) { return static_cast<uint8_t>(p >> 8); }
constexpr uint8_t PixelBlue(Pixel p) { return static_cast<uint8_t>(p); }

// The monochrome pixel a colour becomes when drawn on a 1-bit bitmap: white
// when its brightness is at least half.
constexpr Pixel MonochromeFromPixel(Pixel p)
{
    const unsigned luma = PixelRed(p) * 30u + PixelGreen(p) * 59u + PixelBlue(p) * 11u;
    return luma >= 128u * 100u ? kWhitePixel : kBlackPixel;
}

enum class BitmapFormat : uint8_t {
    Monochrome, // 1 bit per pixel (stored as black and white words)
    Rgb32,
};

// Sets count pixels from first to value, at the speed of memset and memcpy.
void FillPixels(Pixel* first, size_t count, Pixel value);

// The memory of a bitmap's pixels, made without setting them. An allocator
// made cleared takes cleared memory from the system instead, which a large
// block is handed out as without a pass over it: the pages of a black
// bitmap are only touched once something is drawn there. Copies of a
// bitmap take plain memory, since every pixel is copied over.
template <class T>
struct PixelAllocator : kernel::UnsetAllocator<T> {
    template <class U>
    struct rebind {
        using other = PixelAllocator<U>;
    };
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::true_type; // any of them frees what any made

    PixelAllocator() = default;
    explicit PixelAllocator(bool cleared) : cleared_(cleared) {}
    template <class U>
    PixelAllocator(const PixelAllocator<U>& other) noexcept : cleared_(other.Cleared())
    {
    }
    bool Cleared() const { return cleared_; }

    T* allocate(size_t n)
    {
        if (n > SIZE_MAX / sizeof(T))
            throw std::bad_array_new_length();
        void* p = cleared_ ? std::calloc(n, sizeof(T)) : std::malloc(n * sizeof(T));
        if (!p)
            throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t) noexcept { std::free(p); }
    PixelAllocator select_on_container_copy_construction() const { return PixelAllocator(); }
    friend bool operator==(const PixelAllocator&, const PixelAllocator&) { return true; }

private:
    bool cleared_ = false;
};

class Bitmap {
public:
    // Largest accepted picture, so sizes from files cannot exhaust memory.
    static constexpr int64_t kMaxPixels = int64_t{1} << 26;
    static constexpr int kMaxSide = 1 << 15;
    static bool IsValidSize(int64_t width, int64_t height);

    Bitmap() = default;
    // Throws std::invalid_argument when the size is not valid.
    Bitmap(int width, int height, BitmapFormat format = BitmapFormat::Rgb32, Pixel fill = kBlackPixel);
    // A bitmap whose pixels are not set, for a decoder that writes every one.
    static Bitmap Unfilled(int width, int height, BitmapFormat format = BitmapFormat::Rgb32);
    // The same in the memory of recycled, a picture about to be dropped, which
    // is left empty; memory far larger than needed (a million pixels more) is
    // not kept, recycled then left as it is. A picture replaced by another
    // costs no new memory, which the system would hand out page by page.
    static Bitmap Unfilled(int width, int height, BitmapFormat format, Bitmap& recycled);

    int Width() const { return width_; }
    int Height() const { return height_; }
    BitmapFormat Format() const { return format_; }
    bool IsMonochrome() const { return format_ == BitmapFormat::Monochrome; }
    bool IsEmpty() const { return width_ == 0 || height_ == 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Pixel* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_); }
    const Pixel* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_); }
    std::span<Pixel> Pixels() { return pixels_; }
    std::span<const Pixel> Pixels() const { return pixels_; }

    // Unchecked access; the caller keeps (x, y) inside.
    Pixel At(int x, int y) const { return Row(y)[x]; }
    // Stores p, turned black or white on a monochrome bitmap.
    void Set(int x, int y, Pixel p) { Row(y)[x] = Normalize(p); }
    Pixel Normalize(Pixel p) const { return IsMonochrome() ? MonochromeFromPixel(p) : (p & kPixelMask); }

    void Fill(Pixel p);

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    struct UnfilledTag {};
    Bitmap(int width, int height, BitmapFormat format, UnfilledTag);

    int width_ = 0;
    int height_ = 0;
    BitmapFormat format_ = BitmapFormat::Rgb32;
    // Made without zeroing: the constructors fill them once, or take them
    // cleared when they are to be black.
    std::vector<Pixel, PixelAllocator<Pixel>> pixels_;
};

} // namespace gdi
