/*
 * Turns page bitmaps into a PDF through cairo, streamed into a hidden temporary file. The
 * constructor opens the file, AddPage appends to it, Finish closes it, and KeepAs gives it its
 * lasting name; Discard, also run by the destructor, deletes whatever still has the temporary one.
 * Cairo writes through a pointer to output_, and a failed write is remembered there until AddPage
 * or Finish reports it.
 */
#include "platform/vcl/PrinterPdf.h"

#include "platform/gdi/Bitmap.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace vcl {

namespace {

constexpr int kBandRows = 512;
// Over 2480 pixels this shrinks the image by about 0.0025 of a pixel, too little to see.
constexpr double kInside = 1.0 - 1e-6;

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
    std::vector<char> name(dir.begin(), dir.end());
    const char kPattern[] = "/.zafirel-print-XXXXXX";
    // sizeof counts the terminating zero, which mkostemp needs; it also replaces the X's in place,
    // hence the writable buffer.
    name.insert(name.end(), kPattern, kPattern + sizeof kPattern);
    int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        throw EPrinter("Cannot write the print file in " + dir + ": " + Reason());
    tempPath_ = name.data();
    output_.file = fdopen(fd, "wb");
    if (!output_.file) {
        // The destructor does not run for a constructor that throws, so the descriptor and the
        // file are cleaned up here.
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
    // PDF lengths are points, 72 to the inch: 2480 pixels at 300 dpi are 595.2 points.
    double widthPt = page.Width() * 72.0 / dpiX;
    double heightPt = page.Height() * 72.0 / dpiY;
    // The surface waits for the first page because cairo wants a page size to create it.
    if (!surface_) {
        surface_ = cairo_pdf_surface_create_for_stream(&WriteOutput, &output_, widthPt, heightPt);
    } else if (widthPt != widthPt_ || heightPt != heightPt_) {
        // (Only on a change: a new size also clips the page to whole points.)
        cairo_pdf_surface_set_size(surface_, widthPt, heightPt);
    }
    widthPt_ = widthPt;
    heightPt_ = heightPt;
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        throw EPrinter("Printing failed: the PDF could not be started");

    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, page.Width(), page.Height());
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        throw EPrinter("Printing failed: not enough memory for the page");
    }
    // The pixel layouts agree (0x00RRGGBB words); only the row pitch may not.
    unsigned char* data = cairo_image_surface_get_data(image);
    int stride = cairo_image_surface_get_stride(image);
    size_t rowBytes = static_cast<size_t>(page.Width()) * sizeof(gdi::Pixel);
    cairo_surface_flush(image);
    for (int top = 0; top < page.Height(); top += kBandRows) {
        // The last band may be short: 3508 rows are six bands of 512 and one of 436.
        int bottom = std::min(page.Height(), top + kBandRows);
        for (int y = top; y < bottom; ++y)
            std::memcpy(data + static_cast<size_t>(y) * static_cast<size_t>(stride), page.Row(y), rowBytes);
        // Nothing of this page has been drawn on surface_ yet, so stopping here leaves no partial
        // page in the PDF.
        if (betweenBands && !betweenBands()) {
            cairo_surface_destroy(image);
            return false;
        }
    }
    // The rows were written behind cairo's back; it has to be told before it reads the image.
    cairo_surface_mark_dirty(image);

    cairo_t* cr = cairo_create(surface_);
    // A hair inside the page: renderers that round an image's far edge up
    // would otherwise stretch it by a pixel and blur every edge on it.
    cairo_scale(cr, 72.0 / dpiX * kInside, 72.0 / dpiY * kInside);
    cairo_set_source_surface(cr, image, 0, 0);
    // Keeps pixels as sharp squares instead of blending neighbours when the image is scaled.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_show_page(cr);
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(image);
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
    // Finishing writes the rest of the PDF through WriteOutput, so both the status and the failed
    // flag are read after it.
    cairo_surface_finish(surface_);
    bool ok = cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS && !output_.failed;
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    // Data is forced to disk before the file can get its final name.
    ok = ok && std::fflush(output_.file) == 0 && fsync(fileno(output_.file)) == 0;
    // fclose stands first so that it runs even when an earlier step failed; the cleared pointer
    // keeps Discard from closing the file again.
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
    // The surface goes before the file, since destroying it still calls WriteOutput with output_.
    // Each part is cleared as it goes, so a second call does nothing.
    if (surface_) {
        // Finishing writes the rest; the output is thrown away anyway.
        output_.failed = true;
        cairo_surface_destroy(surface_);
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
