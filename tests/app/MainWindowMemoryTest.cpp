// The main window made and freed many times in one process: what it holds
// goes with it, so the memory in use stays flat from one window to the next.

#include "ProgramRun.h"

#include "atlasgen/FixtureAtlas.h"
#include "data/AtlasStore.h"
#include "pages/Main.h"
#include "windows/Startbild.h"
#include "windows/StartupState.h"

#include "platform/kernel/TempDir.h"
#include "platform/vcl/Application.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstddef>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own count (its header is not always installed).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace zafirel {
namespace {

size_t BytesInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

class MainWindowMemoryTest : public ::testing::Test {
protected:
    MainWindowMemoryTest() { atlasgen::WriteFixtureAtlas(dir_ / "atlas"); }

    // One start of the program: the main window and the splash, the first
    // idle moment, a few figures shown, and the window freed.
    void Cycle()
    {
        vcl::Application()->OnException = [](vcl::TObject*, const std::exception&) {};
        vcl::Application()->CreateForm(_Main);
        vcl::Application()->CreateForm(_Startbild);
        _Startbild->Show();
        bool done = true;
        vcl::Application()->OnIdle(nullptr, done);
        _Main->ShowPage(kIllustrationPage);
        figures_ = FigureCount;
        for (int32_t f = 0; f < FigureCount && f < 3; ++f)
            _Main->GotoFigure(f, true, false);
        vcl::Application()->ProcessMessages();
        _Main->Free();
    }

    int32_t figures_ = 0;
    TempDir dir_;
    test::TProgramRun run_{dir_.MakeDirs("exe") + "/", dir_ / "atlas/", dir_ / "KD.INI"};
};

TEST_F(MainWindowMemoryTest, MakingAndFreeingTheMainWindowAgainAndAgainKeepsMemoryFlat)
{
    // The first windows fill the caches that are meant to stay (fonts,
    // glyphs, the string table).
    for (int k = 0; k < 4; ++k)
        Cycle();
    ASSERT_GT(figures_, 0) << "the atlas was found";
    const size_t before = BytesInUse();
    constexpr int kCycles = 30;
    for (int k = 0; k < kCycles; ++k)
        Cycle();
    const size_t after = BytesInUse();
    // A window that left its cursors, pictures or records behind would add
    // tens of KiB each time.
    const size_t grown = after > before ? after - before : 0;
    EXPECT_LT(grown, size_t{kCycles} * 1024) << "grew by " << grown << " bytes over " << kCycles << " windows";
}

} // namespace
} // namespace zafirel
