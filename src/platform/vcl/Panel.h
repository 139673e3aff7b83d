#pragma once
// TPanel: a windowed container with bevels and a caption. From the edge
// inwards: the outer bevel (BevelWidth rings, raised or lowered), a border
// of BorderWidth pixels in the panel's Color, the inner bevel, then the
// face in Color with the caption on one line, centred vertically and placed
// by Alignment. BorderStyle bsSingle adds a window border: sunken (two
// pixels) with Ctl3D, a one-pixel black line without.

#include "platform/vcl/CustomControl.h"

namespace vcl {

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TCustomControl {
public:
    explicit TPanel(TComponent* owner);

    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut cut);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut cut);
    int BevelWidth() const { return bevelWidth_; }
    // At least 1.
    void SetBevelWidth(int width);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    // bsNone or bsSingle.
    void SetBorderStyle(TBorderStyle style);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

protected:
    void CreateParams(TCreateParams& params) override;
    void Paint() override;
    void Ctl3DChanged() override;

private:
    TBevelCut bevelInner_ = bvNone;
    TBevelCut bevelOuter_ = bvRaised;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    TBorderStyle borderStyle_ = bsNone;
    TAlignment alignment_ = taCenter;
};

} // namespace vcl
