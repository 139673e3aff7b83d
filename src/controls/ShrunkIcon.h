#pragma once
// The small system-menu glyph made from a form's 32 x 32 icon, and whether
// the system runs with the old window look. The icon is halved first
// across, then down, with rules made for the 16-colour palette, so that
// one-pixel lines, dither patterns and the grey shades of 3-D art survive.

namespace vcl {
class TBitmap;
class TForm;
class TIcon;
} // namespace vcl

namespace zafirel {

// dest is a 16 x 16 bitmap made by the caller; the icon's transparent parts
// come out light grey.
void DrawShrunkIcon(vcl::TForm& form, vcl::TBitmap& dest, vcl::TIcon& icon);

// Versions before 3.20 (the version word: low byte major, next byte minor).
bool IsOldWindowsLook();
bool IsOldWindowsLook(unsigned long version);

} // namespace zafirel
