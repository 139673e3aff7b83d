#pragma once
// Glyphs of the program's buttons from its built-in bitmaps, by resource
// name ("KSMENU"), and the layout classes of the program's own controls.

#include <string_view>

namespace vcl {
class TSpeedButton;
} // namespace vcl

namespace zafirel {

// False, and the glyph unchanged, when there is no such bitmap.
bool LoadButtonGlyph(vcl::TSpeedButton& button, std::string_view name);

// TKSButton and its properties for form layouts, "Glyph = KSMENU" among
// them; called once at start, before the first layout is loaded.
void RegisterControlLayoutClasses();

} // namespace zafirel
