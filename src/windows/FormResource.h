#pragma once
// The program's forms take their controls from the built-in layouts
// (resources/forms/NAME.txt).

#include "platform/vcl/Component.h"
#include "platform/vcl/LayoutHandlers.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace vcl {
class TForm;
} // namespace vcl

namespace zafirel {

// Loads "forms/<name>" into the form; a missing or bad layout raises
// (ELayoutError), as it is part of the program and not outside data.
void LoadFormResource(vcl::TForm& form, std::string_view name, const vcl::TLayoutHandlers& handlers);

// The layout's component of that name and class.
template <class T>
T* LayoutComponent(const vcl::TComponent& form, const std::string& name)
{
    auto* component = dynamic_cast<T*>(form.FindComponent(name));
    if (!component)
        throw std::logic_error("the layout of " + form.Name() + " has no " + name + " of the expected class");
    return component;
}

} // namespace zafirel
