#pragma once
// Glyphs of the program's buttons from its built-in bitmaps, by resource
// name ("KSMENU"), and the layout classes of the program's own controls.

#include <string>
#include <string_view>

namespace vcl {
class TPicture;
class TSpeedButton;
} // namespace vcl

namespace zafirel {

// False, and the glyph unchanged, when there is no such bitmap.
bool LoadButtonGlyph(vcl::TSpeedButton& button, std::string_view name);

// The built-in bitmap (or, when there is none of that name, icon) into
// picture; false when there is neither.
bool FindResourcePicture(const std::string& name, vcl::TPicture& picture);

// TKSButton, the caption bar and its items for form layouts, and the built-in pictures
// for the layouts' "Glyph = KSMENU", "Picture = PRINTER" and "Icon =
// MAINICON"; called once at start, before the first layout is loaded.
void RegisterControlLayoutClasses();

} // namespace zafirel
