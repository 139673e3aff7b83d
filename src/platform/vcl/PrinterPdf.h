#pragma once
// A print job's PDF as it is written: each page at the page's size, its
// inked blocks (PageInk.h) on white paper, in a temporary file that becomes
// the finished document only when it is complete (so an interrupted job
// leaves nothing half-written).

#include "platform/vcl/Exceptions.h"

#include <cstdio>
#include <functional>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace gdi {
class Bitmap;
}

namespace vcl {

class EPrinter : public Exception {
public:
    using Exception::Exception;
};

class TPdfDocument {
public:
    // Starts the file in dir (EPrinter when that cannot be done).
    explicit TPdfDocument(const std::string& dir);
    ~TPdfDocument(); // discards what was not kept
    TPdfDocument(const TPdfDocument&) = delete;
    TPdfDocument& operator=(const TPdfDocument&) = delete;

    // Adds page as a page of width x height pixels at dpiX x dpiY. The
    // pixels are looked at in bands; betweenBands runs after each and
    // stops the page (false is returned) when it answers false.
    bool AddPage(const gdi::Bitmap& page, int dpiX, int dpiY, const std::function<bool()>& betweenBands);
    // Completes the file (EPrinter when it could not be written).
    void Finish();
    const std::string& TempPath() const { return tempPath_; }
    // Moves the finished file to dir/stem.pdf, or "stem (2).pdf" and so on
    // when that is taken, never replacing a file; returns the new path.
    std::string KeepAs(const std::string& dir, const std::string& stem);
    void Discard();

    // Where cairo's output goes.
    struct Output {
        std::FILE* file = nullptr;
        bool failed = false;
    };

private:
    std::string tempPath_;
    Output output_;
    cairo_surface_t* surface_ = nullptr;
    double widthPt_ = 0;
    double heightPt_ = 0;
    bool finished_ = false;
};

} // namespace vcl
