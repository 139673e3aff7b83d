// The main window's creation on a damaged atlas, its placement, the
// instance query, and the first idle moment that ends the splash.

#include "ProgramRun.h"

#include "app/Startup.h"
#include "data/AtlasStore.h"
#include "pages/Main.h"
#include "pages/MainLegends.h"
#include "legend/LegendTypes.h"
#include "windows/Startbild.h"
#include "windows/StartupState.h"

#include "platform/kernel/Clock.h"
#include "platform/kernel/TempDir.h"
#include "platform/user/Messaging.h"
#include "platform/user/Session.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Screen.h"

#include <gtest/gtest.h>

namespace zafirel {
namespace {

// Creates the main window in a program state built afresh for the test and checks what its
// creation and its messages leave in the program's globals. TProgramRun puts directories and
// settings into a temporary folder, a test then writes the settings or atlas files it needs, and
// Create makes the window from them, so the writing comes before Create. Exceptions that reach the
// application's handler are kept as text in reported_. dir_ is declared before run_ because run_
// is built from its paths.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest()
    {
        vcl::Application()->OnException = [this](vcl::TObject*, const std::exception& e) {
            reported_.push_back(e.what());
        };
    }

    void Setting(const char* name, const std::string& value) { IniFile->WriteString(kSettingsSection, name, value); }

    T_Main& Create()
    {
        vcl::Application()->CreateForm(_Main);
        return *_Main;
    }

    TempDir dir_;
    test::TProgramRun run_{dir_.MakeDirs("exe") + "/", dir_.MakeDirs("atlas") + "/", dir_ / "KD.INI"};
    std::vector<std::string> reported_;
};

TEST_F(MainWindowTest, AMissingWholeFileIsReportedAndLeavesTheOtherFeaturesAndTheLegendViews)
{
    // No legend file: the store stops there, the strip and windrose files
    // after it are still read.
    dir_.Write("atlas/DL/Zafi21.kdt", "tables");
    // The lengths are what is checked below: "strip" has 5 bytes and "rose" has 4, the sizes
    // expected of SectionLines and WindroseData.
    dir_.Write("atlas/Zafi21.kds", "strip");
    dir_.Write("atlas/Zafi21.kdw", "rose");
    // Contents, chapters and abbreviations with nothing in them.
    dir_.Write("atlas/Zafi21.kdh", std::string(10, '\0'));
    dir_.Write("atlas/DL/Zafi21.kdi", std::string(6, '\0'));
    dir_.Write("atlas/DL/Zafi21.kdy", "");
    Create();
    EXPECT_EQ(reported_.size(), 1u);
    ASSERT_NE(SectionLines, nullptr);
    EXPECT_EQ(SectionLines->Size(), 5);
    ASSERT_NE(WindroseData, nullptr);
    EXPECT_EQ(WindroseData->Size(), 4);
    EXPECT_NE(ContentsLegend, nullptr);
    EXPECT_NE(FigureLegend, nullptr);
    EXPECT_NE(IndexLegend, nullptr);
    ASSERT_NE(TablesLegend, nullptr);
    // Each view on its own pane's paint box and bars.
    EXPECT_EQ(FigureLegend->PaintBox, _Main->pbLegAbb);
    EXPECT_EQ(FigureLegend->VertBar, _Main->scVLegAbb);
    EXPECT_EQ(FigureLegend->HorzBar, _Main->scHLegAbb);
    EXPECT_EQ(TablesLegend->VertBar, _Main->scVLegTab);
    EXPECT_EQ(ContentsLegend->Capacity, kPaneTextCapacity);
    EXPECT_EQ(FigureCount, 0) << "no figure file: no figures";
    EXPECT_TRUE(Ready);
    EXPECT_EQ(MainHandle, _Main->Handle());
    EXPECT_EQ(_Main->Caption(), "Zafirel 21 - Atlas der Anatomie des Menschen");

    // Freed here rather than by run_, so that the globals can be looked at afterwards: they must
    // not go on pointing at what the window held.
    _Main->Free();
    EXPECT_FALSE(Ready);
    EXPECT_EQ(ContentsLegend, nullptr);
    EXPECT_EQ(SectionLines, nullptr);
}

TEST_F(MainWindowTest, TheSavedSizeIsHeldToTheScreenAndToTheSmallestWindow)
{
    // Both limits in one creation: 2000 is more than the 1024 of the screen, and 100 is less than
    // kMinMainHeight. At full width the left edge can only be 0.
    Setting(key::Width, "2000");
    Setting(key::Height, "100");
    T_Main& m = Create();
    EXPECT_EQ(m.Width(), 1024);
    EXPECT_EQ(m.Height(), kMinMainHeight);
    EXPECT_EQ(m.Left(), 0);

    // expected holds edges, not sizes: 100 + 640 = 740 and 50 + 480 = 530. In the third case 900 +
    // 640 would pass 1024, so the window keeps its size and moves to 1024 - 640 = 384 and 768 -
    // 480 = 288.
    struct Case {
        int x, y, w, h;
        win::RECT expected;
    } cases[] = {
        {100, 50, 640, 480, {100, 50, 740, 530}},
        {-5, -5, 640, 480, {0, 0, 640, 480}},      // moved onto the screen
        {900, 700, 640, 480, {384, 288, 1024, 768}},
        {10, 10, 3000, 3000, {0, 0, 1024, 768}},   // as large as the screen
        {10, 10, 0, -20, {10, 10, 650, 490}},      // a damaged size: the smallest window
    };
    for (const Case& c : cases) {
        const win::RECT r = MainWindowBounds(c.x, c.y, c.w, c.h, 1024, 768);
        EXPECT_EQ(r.left, c.expected.left) << c.x << "," << c.y << " " << c.w << "x" << c.h;
        EXPECT_EQ(r.top, c.expected.top) << c.x << "," << c.y << " " << c.w << "x" << c.h;
        EXPECT_EQ(r.right, c.expected.right) << c.x << "," << c.y << " " << c.w << "x" << c.h;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
}

TEST_F(MainWindowTest, TheInstanceQueryRestoresTheWindowAndIsAnswered15)
{
    T_Main& m = Create();
    m.Show();
    // Minimized first, so that the query has something to restore. SendMessage returns the
    // handler's own answer, and the window must be restored by then, without the message queue
    // being run.
    win::ShowWindow(m.Handle(), win::SW_MINIMIZE);
    ASSERT_TRUE(win::IsIconic(m.Handle()));
    EXPECT_EQ(win::SendMessage(m.Handle(), WM_INSTANCEQUERY, 0, 0), kInstanceAnswer);
    EXPECT_FALSE(win::IsIconic(m.Handle()));
    EXPECT_EQ(win::SendMessage(m.Handle(), WM_LINKHOVER, 1, 2), 0) << "link hover is ignored";
}

TEST_F(MainWindowTest, TheFirstIdleMomentFreesTheSplashAndShowsTheMainWindow)
{
    T_Main& m = Create();
    _Startbild = new T_Startbild(vcl::Application());
    _Startbild->Show();
    // The hourglass is set so that the return to crDefault can be seen. OnIdle is called directly,
    // which fixes the moment the splash ends instead of leaving it to the message loop.
    vcl::Screen()->SetCursor(vcl::crHourGlass);
    ASSERT_TRUE(SplashPending);

    bool done = true;
    vcl::Application()->OnIdle(nullptr, done);
    EXPECT_EQ(_Startbild, nullptr);
    EXPECT_FALSE(SplashPending);
    EXPECT_TRUE(m.Visible());
    EXPECT_EQ(vcl::Screen()->Cursor(), vcl::crDefault);
    // Later idle moments leave everything as it is.
    vcl::Application()->OnIdle(nullptr, done);
    EXPECT_TRUE(m.Visible());
}

TEST_F(MainWindowTest, WithoutTheSafetyQuestionTheWindowClosesAtOnce)
{
    Setting(key::AskOnClose, "0");
    T_Main& m = Create();
    EXPECT_TRUE(m.CloseQuery());
}

} // namespace
} // namespace zafirel
