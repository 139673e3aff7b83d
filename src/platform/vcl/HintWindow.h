#pragma once
// THintWindow: the small window a control's hint shows in. It never takes
// the activation or the mouse; its text wraps within the width it is given.

#include "platform/vcl/CustomControl.h"

#include <string>

namespace vcl {

class THintWindow : public TCustomControl {
public:
    explicit THintWindow(TComponent* owner);

    // The window's size for the text, wrapped within maxWidth.
    win::RECT CalcHintRect(int maxWidth, const std::string& text);
    // Shows the text in rect (screen coordinates) on the colour.
    void ActivateHint(const win::RECT& rect, const std::string& text, TColor color);
    void ReleaseHandle() { Hide(); }

protected:
    void CreateParams(TCreateParams& params) override;
    void Paint() override;

private:
    void WMNcHitTest(TMessage& msg);
};

} // namespace vcl
