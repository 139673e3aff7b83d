#pragma once
// Loading a form layout (LayoutParser.h) into a form: the components are
// made (owned by the form) and named, the controls put into their parents
// at their bounds, then every property is set in the order of the file and
// every event bound to the form's handler of that name. A layout that names
// an unknown class, property, component or handler, or a value of the wrong
// kind, raises ELayoutError with its line; the form may then hold part of it.

#include "platform/vcl/LayoutHandlers.h"

#include <string>
#include <string_view>

namespace vcl {

class TForm;

// source names the layout in error messages ("forms/Main.txt").
void LoadFormLayout(TForm& form, std::string_view text, const std::string& source, const TLayoutHandlers& handlers);

} // namespace vcl
