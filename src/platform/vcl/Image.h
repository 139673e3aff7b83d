#pragma once
// TImage: a windowless picture (bitmap or icon) at the top-left corner,
// centred (Center) or stretched to the bounds (Stretch). A Transparent
// bitmap leaves out its pixels of the colour of its bottom-left pixel;
// icons are always drawn through their mask. AutoSize takes the picture's
// size.

#include "platform/vcl/GraphicControl.h"
#include "platform/vcl/Picture.h"

namespace vcl {

class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* owner);
    ~TImage() override;

    TPicture* Picture() { return &picture_; }
    void SetPicture(const TPicture& picture) { picture_.Assign(picture); }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    bool Center() const { return center_; }
    void SetCenter(bool center);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    // Where the picture is drawn (control coordinates).
    win::RECT DestRect() const;

protected:
    void Paint() override;

private:
    void PictureChanged();

    TPicture picture_;
    bool stretch_ = false;
    bool center_ = false;
    bool transparent_ = false;
    bool autoSize_ = false;
};

} // namespace vcl
