#pragma once
// TPage: one page of a notebook, a container filling the notebook's client
// area whose caption is the page's name. Only the notebook's current page
// is visible.

#include "platform/vcl/CustomControl.h"

namespace vcl {

class TPage : public TCustomControl {
public:
    explicit TPage(TComponent* owner);
};

} // namespace vcl
