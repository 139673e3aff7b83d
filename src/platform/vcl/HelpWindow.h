#pragma once
// THelpWindow: a form showing a help text, wrapped to the window's width;
// the arrow keys, Page Up, Page Down, Home and End scroll it, Escape closes it.

#include "platform/vcl/Form.h"

#include <string>

namespace vcl {

class THelpView;

class THelpWindow : public TForm {
public:
    explicit THelpWindow(TComponent* owner);

    void ShowText(const std::string& title, const std::string& text);
    const std::string& Text() const;
    int TopOffset() const;

private:
    THelpView* view_ = nullptr;
};

} // namespace vcl
