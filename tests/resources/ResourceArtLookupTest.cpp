/*
 * Checks the pictures built into the program: their bytes against the source tree, the loaders by
 * name and kind, and the window manager's own lookup once RegisterResourceArt has run. Loaded
 * pixels are compared with what FindResourceArt returns for the same name.
 */
#include "ResourceFiles.h"

#include "resources/ResourceArt.h"
#include "resources/ResourceFiles.h"

#include "platform/user/Cursors.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Icon.h"

#include <gtest/gtest.h>

namespace zafirel {
namespace {

TEST(ResourceArtLookup, EveryPixelTextIsBuiltInAsWritten)
{
    const auto files = test::PixelArtFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& path : files) {
        // Built-in files are keyed by folder and file name with a forward slash, as in
        // "bitmaps/KSMENU.pxt".
        const std::string name = path.parent_path().filename().string() + "/" + path.filename().string();
        std::optional<std::string_view> bytes = ResourceFile(name);
        ASSERT_TRUE(bytes) << name;
        EXPECT_EQ(*bytes, test::ReadWhole(path)) << name;
    }
}

TEST(ResourceArtLookup, FindsEachKindByNameOnly)
{
    vcl::TBitmap bitmap;
    ASSERT_TRUE(LoadResourceBitmap("KSMENU", bitmap));
    EXPECT_EQ(bitmap.Width(), 23);
    EXPECT_EQ(bitmap.Height(), 30);
    EXPECT_EQ(*bitmap.PixelData(), FindResourceArt(PixelArtKind::Bitmap, "KSMENU")->Image);

    vcl::TIcon icon;
    ASSERT_TRUE(LoadResourceIcon("MAINICON", icon));
    EXPECT_EQ(icon.Width(), 32);
    ASSERT_NE(icon.Mask().PixelData(), nullptr);
    EXPECT_EQ(icon.Mask().PixelData()->At(0, 0), gdi::kWhitePixel);

    win::HCURSOR cursor = LoadResourceCursor("cuHand");
    ASSERT_NE(cursor, nullptr);
    zf::user::CursorPixels pixels;
    ASSERT_TRUE(zf::user::GetCursorPixels(cursor, &pixels));
    EXPECT_EQ(pixels.hotSpot.x, 5);
    EXPECT_EQ(pixels.hotSpot.y, 0);
    win::DestroyCursor(cursor);
}

TEST(ResourceArtLookup, MissingOrOfAnotherKindLeavesTheTarget)
{
    vcl::TBitmap bitmap;
    // A size of its own shows that the failed loads below leave the bitmap alone.
    bitmap.SetSize(3, 4);
    EXPECT_FALSE(LoadResourceBitmap("NOSUCHGLYPH", bitmap));
    // cuHand exists, but as a cursor: the kind has to match as well as the name.
    EXPECT_FALSE(LoadResourceBitmap("cuHand", bitmap));
    EXPECT_FALSE(LoadResourceBitmap("", bitmap));
    EXPECT_EQ(bitmap.Width(), 3);
    vcl::TIcon icon;
    EXPECT_FALSE(LoadResourceIcon("KSMENU", icon));
    EXPECT_TRUE(icon.Empty());
    EXPECT_EQ(LoadResourceCursor("MAINICON"), nullptr);
    // A name must not work as a path that leads from one kind's folder into another's.
    EXPECT_FALSE(FindResourceArt(PixelArtKind::Cursor, "../bitmaps/KSMENU"));
}

TEST(ResourceArtLookup, WindowManagerFindsTheProgramCursorsAndIcons)
{
    RegisterResourceArt();
    // In the Windows API a null instance asks for the predefined cursors and icons, so a non-null
    // one is needed here.
    const auto instance = reinterpret_cast<win::HINSTANCE>(1);
    for (const char* name : {"cuHand", "cuSelect", "cuMove", "cuZoom", "cuGreif", "cuSchieb"}) {
        // LoadCursor hands out shared cursors, so these are not destroyed, unlike the one from
        // LoadResourceCursor above.
        win::HCURSOR cursor = win::LoadCursor(instance, name);
        ASSERT_NE(cursor, nullptr) << name;
        zf::user::CursorPixels pixels;
        ASSERT_TRUE(zf::user::GetCursorPixels(cursor, &pixels));
        const PixelArt art = *FindResourceArt(PixelArtKind::Cursor, name);
        EXPECT_EQ(*pixels.image, art.Image) << name;
        EXPECT_EQ(pixels.hotSpot.x, art.HotSpot.x) << name;
        EXPECT_EQ(pixels.hotSpot.y, art.HotSpot.y) << name;
    }
    win::HICON icon = win::LoadIcon(instance, "MAINICON");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(win::LoadIcon(instance, "PRINTER"), nullptr);

    // Registering twice must keep the handles already given out: the same icon comes back.
    RegisterResourceArt();
    EXPECT_EQ(win::LoadIcon(instance, "MAINICON"), icon);
    EXPECT_EQ(win::LoadCursor(instance, "KSMENU"), nullptr);
}

} // namespace
} // namespace zafirel
