/*
 * Finds built-in art by kind and name and passes it on as bitmaps, icons and cursors.
 * FindResourceArt builds the path, parses the embedded text and throws when it is damaged; TryFind
 * turns that throw into an empty result for the Load functions and RegisterAll.
 * RegisterResourceArt walks the list of embedded files and enters cursors and icons under their
 * names.
 */
#include "resources/ResourceArt.h"

#include "resources/ResourceFiles.h"

#include "platform/user/Cursors.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Icon.h"

#include <string>

namespace zafirel {

namespace {

const char* Directory(PixelArtKind kind)
{
    switch (kind) {
    case PixelArtKind::Cursor: return "cursors/";
    case PixelArtKind::Icon: return "icons/";
    case PixelArtKind::Bitmap: break;
    }
    return "bitmaps/";
}

constexpr std::string_view kExtension = ".pxt";

// The art, or nothing when it is missing or cannot be read.
std::optional<PixelArt> TryFind(PixelArtKind kind, std::string_view name)
{
    try {
        return FindResourceArt(kind, name);
    } catch (const EPixelArtError&) {
        return std::nullopt;
    }
}

void RegisterAll(PixelArtKind kind)
{
    const std::string_view directory = Directory(kind);
    for (std::string_view file : ResourceFileNames()) {
        if (!file.starts_with(directory) || !file.ends_with(kExtension))
            continue;
        // "cursors/cuHand.pxt" has 18 characters; less 8 for the directory and 4 for the
        // extension, the 6 of "cuHand" remain.
        std::string_view name = file.substr(directory.size(), file.size() - directory.size() - kExtension.size());
        std::optional<PixelArt> art = TryFind(kind, name);
        // A damaged file is passed over, so the others are still registered.
        if (!art)
            continue;
        if (kind == PixelArtKind::Cursor)
            zf::user::RegisterNamedCursor(std::string(name), CreatePixelArtCursor(*art));
        else
            zf::user::RegisterNamedIcon(std::string(name), zf::user::CreateColorIcon(art->Image, art->Mask));
    }
}

} // namespace

std::optional<PixelArt> FindResourceArt(PixelArtKind kind, std::string_view name)
{
    const std::string path = std::string(Directory(kind)) + std::string(name) + std::string(kExtension);
    std::optional<std::string_view> text = ResourceFile(path);
    if (!text)
        return std::nullopt;
    PixelArt art = ParsePixelArt(*text, path);
    // The text carries its own kind and name, which must agree with its path, letter case
    // included.
    if (art.Kind != kind || art.Name != name)
        throw EPixelArtError(path, 0, "holds another resource than its name says");
    return art;
}

bool LoadResourceBitmap(std::string_view name, vcl::TBitmap& bitmap)
{
    std::optional<PixelArt> art = TryFind(PixelArtKind::Bitmap, name);
    if (art)
        PixelArtToBitmap(*art, bitmap);
    return art.has_value();
}

bool LoadResourceIcon(std::string_view name, vcl::TIcon& icon)
{
    std::optional<PixelArt> art = TryFind(PixelArtKind::Icon, name);
    if (art)
        PixelArtToIcon(*art, icon);
    return art.has_value();
}

win::HCURSOR LoadResourceCursor(std::string_view name)
{
    std::optional<PixelArt> art = TryFind(PixelArtKind::Cursor, name);
    return art ? CreatePixelArtCursor(*art) : nullptr;
}

void RegisterResourceArt()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the work, so a later call does nothing even if this one is cut short by an
    // exception.
    registered = true;
    RegisterAll(PixelArtKind::Cursor);
    RegisterAll(PixelArtKind::Icon);
}

} // namespace zafirel
