#include "platform/vcl/PrinterPdf.h"

#include "platform/vcl/PageInk.h"
#include "platform/vcl/RuntimeLibrary.h"

#include "platform/gdi/Bitmap.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace vcl {

namespace {

// The PDF library is opened on the first print, not at every start of the
// program: it brings a dozen libraries of its own.
#define ZF_CAIRO_FUNCTIONS(X) \
    X(create) \
    X(destroy) \
    X(get_source) \
    X(image_surface_create) \
    X(image_surface_create_for_data) \
    X(image_surface_get_data) \
    X(image_surface_get_stride) \
    X(mask) \
    X(paint) \
    X(pattern_create_for_surface) \
    X(pattern_destroy) \
    X(pattern_set_filter) \
    X(pdf_surface_create_for_stream) \
    X(pdf_surface_set_size) \
    X(restore) \
    X(save) \
    X(scale) \
    X(set_source_rgb) \
    X(set_source_surface) \
    X(show_page) \
    X(status) \
    X(surface_destroy) \
    X(surface_finish) \
    X(surface_flush) \
    X(surface_mark_dirty) \
    X(surface_status) \
    X(translate)

class TCairoLibrary {
public:
#define ZF_CAIRO_POINTER(name) decltype(&::cairo_##name) name = nullptr;
    ZF_CAIRO_FUNCTIONS(ZF_CAIRO_POINTER)
#undef ZF_CAIRO_POINTER

    // Null when the library or one of its functions is missing.
    static const TCairoLibrary* Get()
    {
        static const TCairoLibrary* const loaded = Load();
        return loaded;
    }

private:
    static const TCairoLibrary* Load()
    {
        void* lib = OpenRuntimeLibrary("libcairo.so.2");
        if (!lib)
            return nullptr;
        static TCairoLibrary cairo;
        bool found = true;
#define ZF_CAIRO_FIND(name) found = found && FindFunction(lib, cairo.name, "cairo_" #name);
        ZF_CAIRO_FUNCTIONS(ZF_CAIRO_FIND)
#undef ZF_CAIRO_FIND
        return found ? &cairo : nullptr;
    }
};

// Only called once a document has been started, which needs the library.
const TCairoLibrary& Cairo()
{
    return *TCairoLibrary::Get();
}

// Each block is drawn a hair inside its pixels: renderers round an image's
// near edge down and its far edge up, and would otherwise move a block on a
// pixel's boundary by a pixel or stretch it by one.
constexpr double kHair = 0.01;

void PlaceBlock(cairo_t* cr, const TInkBlock& block)
{
    const double width = block.right - block.left;
    const double height = block.bottom - block.top;
    Cairo().translate(cr, block.left + kHair, block.top + kHair);
    Cairo().scale(cr, (width - 2 * kHair) / width, (height - 2 * kHair) / height);
}

// The surfaces of a page's blocks, destroyed together.
class TPageSurfaces {
public:
    TPageSurfaces() = default;
    TPageSurfaces(const TPageSurfaces&) = delete;
    TPageSurfaces& operator=(const TPageSurfaces&) = delete;
    ~TPageSurfaces()
    {
        for (cairo_surface_t* surface : surfaces_)
            Cairo().surface_destroy(surface);
    }
    // The surface, or nullptr when cairo could not make it.
    cairo_surface_t* Add(cairo_surface_t* surface)
    {
        surfaces_.push_back(surface);
        return Cairo().surface_status(surface) == CAIRO_STATUS_SUCCESS ? surface : nullptr;
    }

private:
    std::vector<cairo_surface_t*> surfaces_;
};

cairo_status_t WriteOutput(void* closure, const unsigned char* data, unsigned int length)
{
    auto* out = static_cast<TPdfDocument::Output*>(closure);
    // After one failure nothing more reaches the file; Discard sets the flag itself to make use of
    // this.
    if (out->failed || std::fwrite(data, 1, length, out->file) != length) {
        out->failed = true;
        return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
}

std::string Reason()
{
    return std::strerror(errno);
}

// Moves from to to unless to exists; false with errno EEXIST when it does.
bool MoveWithoutReplacing(const std::string& from, const std::string& to)
{
    // Test and rename are one step in the kernel, so a file created by another process in between
    // is not overwritten.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // These two mean that the flag or the call is not supported. Other errors, EEXIST among them,
    // go back to the caller in errno.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a hard link fails on an existing name too.
    if (link(from.c_str(), to.c_str()) != 0)
        return false;
    // The link gave the file a second name; removing the first completes the move.
    unlink(from.c_str());
    return true;
}

} // namespace

TPdfDocument::TPdfDocument(const std::string& dir)
{
    if (!TCairoLibrary::Get())
        throw EPrinter("Printing failed: the PDF library libcairo.so.2 could not be loaded");
    std::vector<char> name(dir.begin(), dir.end());
    const char kPattern[] = "/.zafirel-print-XXXXXX";
    name.insert(name.end(), kPattern, kPattern + sizeof kPattern);
    int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        throw EPrinter("Cannot write the print file in " + dir + ": " + Reason());
    tempPath_ = name.data();
    output_.file = fdopen(fd, "wb");
    if (!output_.file) {
        close(fd);
        unlink(tempPath_.c_str());
        throw EPrinter("Cannot write the print file " + tempPath_ + ": " + Reason());
    }
}

TPdfDocument::~TPdfDocument()
{
    Discard();
}

bool TPdfDocument::AddPage(const gdi::Bitmap& page, int dpiX, int dpiY, const std::function<bool()>& betweenBands)
{
    if (finished_ || page.IsEmpty() || dpiX <= 0 || dpiY <= 0)
        throw EPrinter("Printing failed: no page to print");
    double widthPt = page.Width() * 72.0 / dpiX;
    double heightPt = page.Height() * 72.0 / dpiY;
    if (!surface_) {
        surface_ = Cairo().pdf_surface_create_for_stream(&WriteOutput, &output_, widthPt, heightPt);
    } else if (widthPt != widthPt_ || heightPt != heightPt_) {
        // (Only on a change: a new size also clips the page to whole points.)
        Cairo().pdf_surface_set_size(surface_, widthPt, heightPt);
    }
    widthPt_ = widthPt;
    heightPt_ = heightPt;
    if (Cairo().surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        throw EPrinter("Printing failed: the PDF could not be started");

    std::vector<TInkBlock> blocks;
    if (!FindInkBlocks(page, betweenBands, blocks))
        return false;

    // The paper stays white: only the inked blocks go on it. The block
    // surfaces live until the page is written, which is when cairo reads
    // them; the images are views of the page's own pixels.
    TPageSurfaces surfaces;
    cairo_t* cr = Cairo().create(surface_);
    Cairo().scale(cr, 72.0 / dpiX, 72.0 / dpiY);
    bool made = true;
    for (const TInkBlock& block : blocks) {
        const int width = block.right - block.left;
        const int height = block.bottom - block.top;
        if (block.colors.empty()) {
            // cairo only reads an image it draws from.
            auto* pixels = const_cast<gdi::Pixel*>(page.Row(block.top) + block.left);
            cairo_surface_t* image =
                surfaces.Add(Cairo().image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                                 CAIRO_FORMAT_RGB24, width, height,
                                                                 page.Width() * static_cast<int>(sizeof(gdi::Pixel))));
            if (!image) {
                made = false;
                break;
            }
            Cairo().save(cr);
            PlaceBlock(cr, block);
            Cairo().set_source_surface(cr, image, 0, 0);
            Cairo().pattern_set_filter(Cairo().get_source(cr), CAIRO_FILTER_NEAREST);
            Cairo().paint(cr);
            Cairo().restore(cr);
            continue;
        }
        std::vector<uint32_t*> bits;
        std::vector<cairo_surface_t*> masks;
        for (size_t i = 0; i < block.colors.size() && made; ++i) {
            cairo_surface_t* mask = surfaces.Add(Cairo().image_surface_create(CAIRO_FORMAT_A1, width, height));
            made = mask != nullptr;
            if (made) {
                Cairo().surface_flush(mask);
                masks.push_back(mask);
                bits.push_back(reinterpret_cast<uint32_t*>(Cairo().image_surface_get_data(mask)));
            }
        }
        if (!made)
            break;
        InkMasks(page, block, bits.data(), Cairo().image_surface_get_stride(masks[0]));
        Cairo().save(cr);
        PlaceBlock(cr, block);
        for (size_t i = 0; i < masks.size(); ++i) {
            Cairo().surface_mark_dirty(masks[i]);
            const gdi::Pixel color = block.colors[i];
            Cairo().set_source_rgb(cr, gdi::PixelRed(color) / 255.0, gdi::PixelGreen(color) / 255.0,
                                 gdi::PixelBlue(color) / 255.0);
            cairo_pattern_t* pattern = Cairo().pattern_create_for_surface(masks[i]);
            Cairo().pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
            Cairo().mask(cr, pattern);
            Cairo().pattern_destroy(pattern);
        }
        Cairo().restore(cr);
    }
    if (made)
        Cairo().show_page(cr);
    cairo_status_t status = Cairo().status(cr);
    Cairo().destroy(cr);
    if (!made)
        throw EPrinter("Printing failed: not enough memory for the page");
    if (status != CAIRO_STATUS_SUCCESS || output_.failed)
        throw EPrinter("Printing failed: the page could not be written to " + tempPath_);
    return true;
}

void TPdfDocument::Finish()
{
    if (finished_)
        return;
    if (!surface_)
        throw EPrinter("Printing failed: the document has no page");
    Cairo().surface_finish(surface_);
    bool ok = Cairo().surface_status(surface_) == CAIRO_STATUS_SUCCESS && !output_.failed;
    Cairo().surface_destroy(surface_);
    surface_ = nullptr;
    ok = ok && std::fflush(output_.file) == 0 && fsync(fileno(output_.file)) == 0;
    ok = std::fclose(output_.file) == 0 && ok;
    output_.file = nullptr;
    if (!ok)
        throw EPrinter("Printing failed: the print file " + tempPath_ + " could not be written");
    finished_ = true;
}

std::string TPdfDocument::KeepAs(const std::string& dir, const std::string& stem)
{
    Finish();
    for (int n = 1; n < 10000; ++n) {
        // The first try has no number: "Print.pdf", then "Print (2).pdf", up to "Print
        // (9999).pdf".
        std::string path = dir + "/" + stem + (n == 1 ? "" : " (" + std::to_string(n) + ")") + ".pdf";
        if (MoveWithoutReplacing(tempPath_, path)) {
            // With no temporary path left, the destructor has nothing to delete.
            tempPath_.clear();
            return path;
        }
        if (errno != EEXIST)
            throw EPrinter("Cannot save the print file as " + path + ": " + Reason());
    }
    throw EPrinter("Cannot save the print file in " + dir + ": every name is taken");
}

void TPdfDocument::Discard()
{
    if (surface_) {
        // Finishing writes the rest; the output is thrown away anyway.
        output_.failed = true;
        Cairo().surface_destroy(surface_);
        surface_ = nullptr;
    }
    if (output_.file) {
        std::fclose(output_.file);
        output_.file = nullptr;
    }
    if (!tempPath_.empty()) {
        unlink(tempPath_.c_str());
        tempPath_.clear();
    }
}

} // namespace vcl
