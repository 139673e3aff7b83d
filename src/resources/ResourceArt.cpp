/*
 * Turns the embedded pixel art texts into bitmaps, icons and cursors. FindResourceArt does the
 * reading: it builds the path from kind and name, parses the text and keeps cursors and icons for
 * later requests. The loaders and RegisterAll reach it through TryFind, so a damaged resource
 * counts there as a missing one.
 */
#include "resources/ResourceArt.h"

#include "resources/ResourceFiles.h"

#include "platform/user/Cursors.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Icon.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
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
    // Bitmap leaves the switch by break, so this return also answers for a value outside the enum.
    return "bitmaps/";
}

constexpr std::string_view kExtension = ".pxt";

// The art, or null when it is missing or cannot be read.
std::shared_ptr<const PixelArt> TryFind(PixelArtKind kind, std::string_view name)
{
    try {
        // Just EPixelArtError becomes null; other exceptions, such as a failed allocation, pass
        // through.
        return FindResourceArt(kind, name);
    } catch (const EPixelArtError&) {
        return nullptr;
    }
}

void RegisterAll(PixelArtKind kind)
{
    const std::string_view directory = Directory(kind);
    for (std::string_view file : ResourceFileNames()) {
        if (!file.starts_with(directory) || !file.ends_with(kExtension))
            continue;
        // "cursors/cuHand.pxt" has 18 characters: less 8 for the directory and 4 for the
        // extension, substr(8, 6) gives "cuHand". The prefix ends in a slash and the extension has
        // none, so the two cannot overlap and the length cannot wrap.
        std::string_view name = file.substr(directory.size(), file.size() - directory.size() - kExtension.size());
        const std::shared_ptr<const PixelArt> art = TryFind(kind, name);
        if (!art)
            continue;
        if (kind == PixelArtKind::Cursor)
            zf::user::RegisterNamedCursor(std::string(name), CreatePixelArtCursor(*art));
        else
            zf::user::RegisterNamedIcon(std::string(name), zf::user::CreateColorIcon(art->Image, art->Mask));
    }
}

} // namespace

std::shared_ptr<const PixelArt> FindResourceArt(PixelArtKind kind, std::string_view name)
{
    // Every cursor and icon is read at start for the window manager and the
    // program then loads them again: those are kept once read. The built-in
    // texts never change. A glyph is mostly used once, and is not kept.
    static std::mutex lock;
    // Keyed by the whole path, so a cursor and an icon of the same name stay apart.
    static std::map<std::string, std::shared_ptr<const PixelArt>, std::less<>> kept;
    const bool keep = kind != PixelArtKind::Bitmap;
    std::string path = std::string(Directory(kind)) + std::string(name) + std::string(kExtension);
    if (keep) {
        // The lock is not held while parsing. Two threads may then parse the same file; the first
        // to finish fills the map and the other returns its own equal copy.
        std::lock_guard<std::mutex> guard(lock);
        if (auto it = kept.find(path); it != kept.end())
            return it->second;
    }
    std::optional<std::string_view> text = ResourceFile(path);
    if (!text)
        return nullptr;
    auto art = std::make_shared<const PixelArt>(ParsePixelArt(*text, path));
    if (art->Kind != kind || art->Name != name)
        throw EPixelArtError(path, 0, "holds another resource than its name says");
    if (keep) {
        std::lock_guard<std::mutex> guard(lock);
        kept.try_emplace(std::move(path), art);
    }
    return art;
}

bool LoadResourceBitmap(std::string_view name, vcl::TBitmap& bitmap)
{
    const std::shared_ptr<const PixelArt> art = TryFind(PixelArtKind::Bitmap, name);
    if (art)
        PixelArtToBitmap(*art, bitmap);
    return art != nullptr;
}

bool LoadResourceIcon(std::string_view name, vcl::TIcon& icon)
{
    const std::shared_ptr<const PixelArt> art = TryFind(PixelArtKind::Icon, name);
    if (art)
        PixelArtToIcon(*art, icon);
    return art != nullptr;
}

win::HCURSOR LoadResourceCursor(std::string_view name)
{
    const std::shared_ptr<const PixelArt> art = TryFind(PixelArtKind::Cursor, name);
    // The art may come from the kept map, but the cursor is made anew for each call.
    return art ? CreatePixelArtCursor(*art) : nullptr;
}

void RegisterResourceArt()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterAll(PixelArtKind::Cursor);
    RegisterAll(PixelArtKind::Icon);
}

} // namespace zafirel
