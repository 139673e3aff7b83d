/*
 * Owns one graphic at a time. Take is the one place that replaces it: it ties the new graphic's
 * OnChange to the picture's and reports the change.
 */
#include "platform/vcl/Picture.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/Icon.h"
#include "platform/vcl/StringUtils.h"

namespace vcl {

TPicture::~TPicture() = default;

void TPicture::Take(std::unique_ptr<TGraphic> graphic)
{
    graphic_ = std::move(graphic);
    if (graphic_)
        graphic_->OnChange = [this](TObject*) { Changed(); };
    Changed();
}

void TPicture::SetGraphic(const TGraphic* graphic)
{
    if (graphic == graphic_.get())
        return;
    Take(graphic ? graphic->Clone() : nullptr);
}

template <class T>
T* TPicture::As()
{
    // The cast fails for an empty picture too, so merely asking for a bitmap or icon can create
    // one and run OnChange.
    if (auto* g = dynamic_cast<T*>(graphic_.get()))
        return g;
    Take(std::make_unique<T>());
    return static_cast<T*>(graphic_.get());
}

TBitmap* TPicture::Bitmap()
{
    return As<TBitmap>();
}

TIcon* TPicture::Icon()
{
    return As<TIcon>();
}

void TPicture::LoadFromFile(const std::string& fileName)
{
    size_t dot = fileName.rfind('.');
    std::string ext = dot == std::string::npos ? std::string() : fileName.substr(dot);
    if (!SameText(ext, ".bmp"))
        throw EInvalidGraphic("Unknown picture file extension (" + ext + ")");
    // Loaded into a bitmap of its own first, so that the picture keeps its current graphic if the
    // load throws.
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromFile(fileName);
    Take(std::move(bitmap));
}

void TPicture::SaveToFile(const std::string& fileName)
{
    if (graphic_)
        graphic_->SaveToFile(fileName);
}

void TPicture::Assign(const TPicture& source)
{
    if (&source != this)
        SetGraphic(source.graphic_.get());
}

void TPicture::Changed()
{
    if (OnChange)
        OnChange(this);
}

} // namespace vcl
