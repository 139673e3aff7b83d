#pragma once
// The built-in pixel art by resource name, as LoadBitmap, LoadIcon and
// LoadCursor find resources: "KSMENU" is bitmaps/KSMENU.pxt, "MAINICON"
// icons/MAINICON.pxt, "cuHand" cursors/cuHand.pxt.

#include "resources/PixelArt.h"

#include <memory>
#include <string_view>

namespace zafirel {

// Null when there is no such resource of that kind; a damaged one raises
// EPixelArtError.
std::shared_ptr<const PixelArt> FindResourceArt(PixelArtKind kind, std::string_view name);

// False, and the target unchanged, when the resource is missing or damaged.
bool LoadResourceBitmap(std::string_view name, vcl::TBitmap& bitmap);
bool LoadResourceIcon(std::string_view name, vcl::TIcon& icon);
// A new cursor, the caller's to destroy, or null.
win::HCURSOR LoadResourceCursor(std::string_view name);

// Lets the window manager's LoadCursor and LoadIcon with the program's
// instance find every built-in cursor and icon by name. The handles live for
// the run; calling it again changes nothing.
void RegisterResourceArt();

} // namespace zafirel
