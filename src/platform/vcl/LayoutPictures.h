#pragma once
// Pictures a layout names: "Glyph = SBQUIZNEXT" on a speed or bitmap
// button, "Picture = PRINTER" on an image, "Icon = MAINICON" on a form. The
// class library cannot know the program's resources, so the program sets a
// resolver once at start that finds a picture by its name.

#include <functional>
#include <string>

namespace vcl {

class TPicture;
struct TLayoutValue;

// Fills picture with the bitmap or icon of that name; false when there is none.
using TLayoutPictureResolver = std::function<bool(const std::string& name, TPicture& picture)>;

// An empty resolver takes the one set away.
void SetLayoutPictureResolver(TLayoutPictureResolver resolver);

// The picture a value names (a name or a string); ELayoutValueError when
// there is no resolver or no such picture.
void ResolveLayoutPicture(const TLayoutValue& value, TPicture& picture);

} // namespace vcl
