#pragma once
// TGraphicsObject: the base of fonts, pens and brushes. Each owns the GDI
// object it stands for, made when the handle is first asked for and made
// again after a change.

#include "platform/vcl/Object.h"

#include "platform/kernel/WinTypes.h"

#include <functional>

namespace vcl {

class TGraphicsObject : public TObject {
public:
    ~TGraphicsObject() override;
    bool HandleAllocated() const { return handle_ != nullptr; }

    std::function<void(TObject*)> OnChange;

protected:
    // The GDI object, made by CreateHandle when there is none.
    win::HGDIOBJ ObjectHandle();
    virtual win::HGDIOBJ CreateHandle() = 0;
    // A property the GDI object depends on changed.
    void HandleChanged();
    // Any property changed.
    void Changed();

private:
    win::HGDIOBJ handle_ = nullptr;
};

} // namespace vcl
