#pragma once
// The splash window: a white borderless square in the middle of the screen
// with the language's start picture, shown from the start until the
// program's first idle moment.

#include "platform/vcl/Form.h"

#include <memory>

namespace vcl {
class TBitmap;
class TPaintBox;
} // namespace vcl

namespace zafirel {

class T_Startbild : public vcl::TForm {
public:
    explicit T_Startbild(vcl::TComponent* owner);
    ~T_Startbild() override;

    vcl::TPaintBox* pbStart = nullptr;

    // The picture while the window shows; null when it could not be read.
    vcl::TBitmap* SplashBitmap() const { return splashBitmap_.get(); }

    void FormShow(vcl::TObject* sender);
    void pbStartPaint(vcl::TObject* sender);
    void FormHide(vcl::TObject* sender);

private:
    std::unique_ptr<vcl::TBitmap> splashBitmap_;
};

// The start picture of the program directory's language directory; never
// looked for in the data directory.
std::string SplashFileName();

// The splash window while it exists.
extern T_Startbild* _Startbild;

} // namespace zafirel
