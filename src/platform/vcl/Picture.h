#pragma once
// TPicture: holds one graphic of any kind (bitmap or icon), as an image
// control or a form's icon has it.

#include "platform/vcl/Graphic.h"

#include <functional>
#include <memory>
#include <string>

namespace vcl {

class TBitmap;
class TIcon;

class TPicture : public TObject {
public:
    TPicture() = default;
    ~TPicture() override;

    // Null when empty.
    TGraphic* Graphic() const { return graphic_.get(); }
    // Keeps a copy; null empties the picture.
    void SetGraphic(const TGraphic* graphic);
    // The graphic as a bitmap (or icon); another kind is replaced by an
    // empty one first.
    TBitmap* Bitmap();
    TIcon* Icon();

    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

    // A ".bmp" file; another extension raises EInvalidGraphic.
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName);
    void Assign(const TPicture& source);

    std::function<void(TObject*)> OnChange;

private:
    template <class T>
    T* As();
    void Take(std::unique_ptr<TGraphic> graphic);
    void Changed();

    std::unique_ptr<TGraphic> graphic_;
};

} // namespace vcl
