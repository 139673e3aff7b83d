// The whole viewer on damaged atlas files: for each file a table of damages,
// and for each damage the splash and main window made on a copy of the atlas
// with that file damaged, then every page and figure, and what reads the
// file: zooms, sequence frames and panning, the table text and the legend
// links, resizing. Nothing may throw or be reported after the start, nothing
// be read out of bounds (the sanitizer build), and the window must still go
// to a figure and paint at the end.

#include "DamagedAtlasFixture.h"
#include "ProgramRun.h"

#include "app/Startup.h"
#include "controls/KSButton.h"
#include "data/AtlasStore.h"
#include "data/FigurePictures.h"
#include "legend/Legend.h"
#include "pages/ContentsPage.h"
#include "pages/Main.h"
#include "pages/MainLegends.h"
#include "pages/TablesPage.h"
#include "windows/Startbild.h"
#include "windows/StartupState.h"

#include "platform/kernel/Clock.h"
#include "platform/kernel/TempDir.h"
#include "platform/user/Session.h"
#include "platform/user/VirtualKeys.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/TabSet.h"
#include "platform/vcl/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zafirel::damaged {
namespace {

namespace fs = std::filesystem;

// Each file is toured by what reads it. The table switch and resizing
// reload the picture and lay out the label list too, so the figure and label
// files get the whole tour, the texts all but the zooms, and files that are
// only loaded so far (thumbnails wait for the contents page, strip and
// windrose for their views) the start and every page and figure.
constexpr TTourParts kEverything{true, true, true};
constexpr TTourParts kTexts{false, true, true};
constexpr TTourParts kStartOnly{};
constexpr TTourParts kContents{false, false, true, true};

// The files the viewer reads: the main window's seven, and the splash
// picture, which the start looks for in the program's directory.
const TAtlasFile kFigures{"Zafi21.kda", false, kEverything, false};
const TAtlasFile kThumbnails{"Zafi21.kdc", false, kStartOnly, false};
const TAtlasFile kLegends{"DL/Zafi21.kdl", false, kTexts, false};
const TAtlasFile kLabelFile{"DL/Zafi21.kdu", false, kEverything, false};
const TAtlasFile kTables{"DL/Zafi21.kdt", false, kTexts, false};
const TAtlasFile kStrip{"Zafi21.kds", false, kStartOnly, true};
const TAtlasFile kWindrose{"Zafi21.kdw", false, kStartOnly, true};
const TAtlasFile kSplash{"DL/Zafi21.kdk", true, kStartOnly, true};
const TAtlasFile kContentsFile{"Zafi21.kdh", false, kContents, false};
const TAtlasFile kChapterFile{"DL/Zafi21.kdi", false, kContents, false};
const TAtlasFile kAbbreviationFile{"DL/Zafi21.kdy", false, kContents, true};
const TAtlasFile kTableListFile{"DL/Zafi21.kdv", false, kContents, true};

// The fixture atlas's figures.
constexpr int kCleanFigures = 4;

void Idle()
{
    vcl::Application()->ProcessMessages();
}

class DamagedAtlasTest : public ::testing::Test {
protected:
    // The splash and the main window on the atlas in dir, toured; the
    // window is freed again before returning.
    static TTourResult StartAndTour(const TempDir& dir, TTourParts parts)
    {
        const test::TProgramRun run(dir / "exe/", dir / "atlas/", dir / "KD.INI");
        TTourResult result;
        bool started = false;
        vcl::Application()->OnException = [&](vcl::TObject*, const std::exception& e) {
            // Files that cannot be read are reported at the start; nothing after.
            if (started)
                result.Reported.push_back(e.what());
        };
        vcl::Application()->CreateForm(_Main);
        _Startbild = new T_Startbild(vcl::Application());
        _Startbild->Show();
        started = true;
        Idle();
        bool done = true;
        vcl::Application()->OnIdle(nullptr, done); // the first idle moment ends the splash
        EXPECT_EQ(_Startbild, nullptr);
        Tour(*_Main, parts, result);
        ExpectUsable(*_Main);
        return result;
    }

    static void Tour(T_Main& m, TTourParts parts, TTourResult& result)
    {
        for (int16_t page : {kIllustrationPage, kIndexPage, kTablesPage, kContentsPage, kIllustrationPage}) {
            m.ShowPage(page);
            Idle();
        }
        for (int32_t figure = 0; figure < FigureCount; ++figure) {
            m.GotoFigure(figure, true, false);
            Idle();
            result.PicturesShown += !m.Illustration.PictureBmp.Empty();
            if (parts.Pictures)
                ZoomFramesAndPan(m, result);
            if (parts.Texts) {
                for (int k = 0; k < 2; ++k) {
                    m.ubTabClick(nullptr);
                    Idle();
                }
                FollowLegendLinks(m, figure, result);
            }
            ++result.FiguresVisited;
        }
        m.ubAbbNextClick(nullptr);
        m.ubAbbPrevClick(nullptr);
        m.StepBack();
        Idle();
        if (parts.Contents)
            TourContents(m, result);
        if (parts.Resize) {
            for (win::SIZE size : {win::SIZE{640, 480}, win::SIZE{800, 600}}) {
                m.SetBounds(0, 0, size.cx, size.cy);
                Idle();
            }
        }
    }

    // What a double click opened lies in the atlas; back to the page.
    static void ExpectFigureOfTheAtlas(T_Main& m, int16_t page)
    {
        Idle();
        EXPECT_GE(m.CurrentFigure(), 0);
        EXPECT_LT(m.CurrentFigure(), FigureCount);
        m.ShowPage(page);
        Idle();
    }

    // Every region pointed at and clicked, every chapter by Page Down and by
    // its menu item, every sub-chapter row and thumbnail, both arrows;
    // every table row and its thumbnails; the abbreviation tabs.
    static void TourContents(T_Main& m, TTourResult& result)
    {
        m.ShowPage(kContentsPage);
        Idle();
        for (const TContentsRegion& slot : RegionTable) {
            for (int i = 0; i < 2; ++i)
                m.pbInhMouseMove(nullptr, {}, slot.HintX, slot.HintY);
            m.pbInhClick(nullptr);
            Idle();
        }
        m.pbInhMouseMove(nullptr, {}, -5, -5);
        m.pbInhClick(nullptr);
        for (int c = 0; c <= kMainChapterCount; ++c) {
            win::WORD key = win::VK_NEXT;
            m.ContentsKeyDown(key, {});
            result.ChaptersShown += SubChapterCount(CurrentChapter) > 0;
            for (int row = 0; row < m.dgKapitel->RowCount(); ++row) {
                m.dgKapitel->SetRow(row);
                for (int col = 0; col < m.dgIconInh->ColCount(); ++col) {
                    m.dgIconInh->SetCol(col);
                    Idle();
                }
                m.ubIconClick(m.ubIconInhLeft);
                m.ubIconClick(m.ubIconInhRight);
                const int32_t before = m.CurrentFigure();
                m.dgIconInhDblClick(nullptr);
                if (m.CurrentFigure() != before || m.PageIndex() != kContentsPage)
                    ExpectFigureOfTheAtlas(m, kContentsPage);
            }
        }
        for (vcl::TMenuItem* item : m.pmHK) {
            m.pmHKClick(item);
            Idle();
        }
        m.ShowPage(kTablesPage);
        Idle();
        for (int row = 0; row < m.dgTab->RowCount(); ++row) {
            m.dgTab->SetRow(row);
            Idle();
            result.TablesShown += TableFigures.Count > 0;
            for (int thumb = 0; thumb < m.dgIconTab->RowCount(); ++thumb) {
                m.dgIconTab->SetRow(thumb);
                const int32_t before = m.CurrentFigure();
                m.dgIconTabDblClick(nullptr);
                if (m.CurrentFigure() != before || m.PageIndex() != kTablesPage)
                    ExpectFigureOfTheAtlas(m, kTablesPage);
                m.dgTab->SetRow(row);
            }
        }
        m.ShowPage(kIndexPage);
        for (int tab : {1, 2, 0}) {
            m.tsAPS->SetTabIndex(tab);
            Idle();
        }
    }

    static void ZoomFramesAndPan(T_Main& m, TTourResult& result)
    {
        m.LoadPicture(50, true);
        m.LoadPicture(150, true);
        // "+" zooms to 200 at the pointer, "-" back to 100; panning between.
        char key = '+';
        m.IllustrationKeyPress(key);
        const int w = m.pbBild->Width(), h = m.pbBild->Height();
        m.pbBildMouseDown(nullptr, vcl::mbLeft, {vcl::ssLeft}, w / 2, h / 2);
        m.pbBildMouseMove(nullptr, {vcl::ssLeft}, w / 2 - 40, h / 2 - 30);
        m.pbBildMouseUp(nullptr, vcl::mbLeft, {}, w / 2 - 40, h / 2 - 30);
        key = '-';
        m.IllustrationKeyPress(key);
        // Frames follow the pointer across the picture and come back at idle.
        for (int x : {0, w / 3, 2 * w / 3, w - 1}) {
            const int16_t frame = CurrentFrame();
            m.pbBildMouseMove(nullptr, {}, x, h / 2);
            result.FramesStepped += CurrentFrame() != frame;
        }
        m.IllustrationIdle();
    }

    // Clicks the first five links the illustration pane shows, each from the figure.
    static void FollowLegendLinks(T_Main& m, int32_t figure, TTourResult& result)
    {
        const legend::PLegend view = FigureLegend;
        if (!view || view->Pitch == 0)
            return;
        std::vector<win::POINT> points;
        for (const legend::TLegendLink& link : view->Links) {
            const int line = link.StartLine < view->HeaderLines ? link.StartLine : link.StartLine - view->PaintedTop;
            if (line >= 0 && line < view->VisibleLines && points.size() < 5)
                points.push_back({(link.StartX + link.EndX) / 2, line * view->Pitch + view->Pitch / 2});
        }
        for (const win::POINT p : points) {
            m.pbLegAbbMouseDown(nullptr, vcl::mbLeft, {vcl::ssLeft}, p.x, p.y);
            m.pbLegAbbMouseUp(nullptr, vcl::mbLeft, {}, p.x, p.y);
            Idle();
            // A link to a figure outside the atlas goes nowhere.
            EXPECT_GE(m.CurrentFigure(), 0);
            EXPECT_LT(m.CurrentFigure(), FigureCount);
            if (m.CurrentFigure() != figure) {
                ++result.LinksFollowed;
                m.GotoFigure(figure, false, false);
            }
        }
    }

    // The window still works: it goes to a figure and paints it.
    static void ExpectUsable(T_Main& m)
    {
        if (FigureCount > 0) {
            m.GotoFigure(0, true, false);
            EXPECT_EQ(m.CurrentFigure(), 0);
        }
        m.ShowPage(kIllustrationPage);
        m.Repaint();
        Idle();
        EXPECT_TRUE(m.PaintEnabled);
        EXPECT_TRUE(m.Visible());
        EXPECT_EQ(m.PageIndex(), kIllustrationPage);
        EXPECT_EQ(vcl::Screen()->Cursor(), vcl::crDefault);
    }

    // A copy of the clean atlas in dir with the file damaged (none: clean).
    static void CopyAtlas(const TempDir& dir, const TAtlasFile& file, const TDamage* damage)
    {
        fs::copy(CleanAtlas(), dir / "atlas", fs::copy_options::recursive);
        fs::create_directories(dir / "exe/DL");
        const fs::path source = fs::path(dir / "atlas") / file.Path;
        const fs::path target = file.ProgramDirectory ? fs::path(dir / "exe") / file.Path : source;
        TFileBytes bytes = ReadBytes(source);
        if (file.ProgramDirectory)
            fs::remove(source);
        if (!damage || damage->Apply(bytes))
            WriteBytes(target, bytes);
        else
            fs::remove(target);
    }

    // Which of a file's damages a test runs.
    enum TDamageSet : unsigned { kFile = 1, kIndex = 2, kBlocks = 4, kAll = 7, kContent = 8 };

    static void RunDamages(const TAtlasFile& file, unsigned sets)
    {
        const TFileBytes clean = ReadBytes(CleanAtlas() / file.Path);
        const TFileLayout layout = LayoutOf(file.Path, clean, kCleanFigures);
        std::vector<TDamage> damages;
        auto add = [&](std::vector<TDamage> more) {
            for (TDamage& d : more)
                damages.push_back(std::move(d));
        };
        if (sets & kFile)
            add(FileDamages(layout, file.Light));
        if (sets & kIndex)
            add(IndexDamages(file.Path, layout));
        if (sets & kBlocks)
            add(BlockDamages(file.Path, layout, clean));
        if (sets & kContent)
            add(ContentDamages(file.Path, clean));
        for (const TDamage& damage : damages) {
            SCOPED_TRACE(file.Path + ": " + damage.Name);
            TempDir dir;
            CopyAtlas(dir, file, &damage);
            TTourResult result;
            EXPECT_NO_THROW(result = StartAndTour(dir, file.Parts));
            EXPECT_TRUE(result.Reported.empty()) << result.Reported.front();
            EXPECT_LE(result.FiguresVisited, kCleanFigures) << "a damaged file makes no figures up";
        }
    }
};

TEST_F(DamagedAtlasTest, TheCleanAtlasIsToured)
{
    // The tour reaches what the damages aim at.
    TempDir dir;
    CopyAtlas(dir, kSplash, nullptr);
    const TTourResult result = StartAndTour(dir, {true, true, true, true});
    EXPECT_EQ(result.FiguresVisited, kCleanFigures);
    EXPECT_GT(result.ChaptersShown, 0);
    EXPECT_GT(result.TablesShown, 0);
    EXPECT_EQ(result.PicturesShown, kCleanFigures);
    EXPECT_GT(result.LinksFollowed, 0);
    EXPECT_GT(result.FramesStepped, 0);
    EXPECT_TRUE(result.Reported.empty()) << result.Reported.front();
}

TEST_F(DamagedAtlasTest, FilesMissingTogether)
{
    // Without any index file there are no figures at all; with one alone
    // the others' features are empty.
    const std::vector<TAtlasFile> all{kFigures, kThumbnails, kLegends, kLabelFile, kTables, kStrip, kWindrose, kSplash};
    struct Case {
        const char* name;
        std::vector<std::string> kept;
        int figures;
    };
    const Case cases[] = {
        {"every file missing", {}, 0},
        {"the figure file alone", {kFigures.Path}, kCleanFigures},
        {"the label file alone", {kLabelFile.Path}, kCleanFigures},
        {"the texts without any index file", {kLegends.Path, kTables.Path, kStrip.Path}, 0},
    };
    const TDamage missing{"missing", [](TFileBytes&) { return false; }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        CopyAtlas(dir, kSplash, &missing);
        for (const TAtlasFile& file : all)
            if (std::find(c.kept.begin(), c.kept.end(), file.Path) == c.kept.end())
                fs::remove(fs::path(dir / "atlas") / file.Path);
        TTourResult result;
        EXPECT_NO_THROW(result = StartAndTour(dir, kEverything));
        EXPECT_EQ(result.FiguresVisited, c.figures);
        EXPECT_TRUE(result.Reported.empty()) << result.Reported.front();
    }
}

TEST_F(DamagedAtlasTest, FigureFile) { RunDamages(kFigures, kFile | kIndex); }
TEST_F(DamagedAtlasTest, FigurePictureBlocks) { RunDamages(kFigures, kBlocks); }
TEST_F(DamagedAtlasTest, ThumbnailFile) { RunDamages(kThumbnails, kAll); }
TEST_F(DamagedAtlasTest, LegendFile) { RunDamages(kLegends, kAll); }
TEST_F(DamagedAtlasTest, LabelFile) { RunDamages(kLabelFile, kFile | kIndex); }
TEST_F(DamagedAtlasTest, LabelRecords) { RunDamages(kLabelFile, kBlocks); }
TEST_F(DamagedAtlasTest, TableTextFile) { RunDamages(kTables, kAll); }
TEST_F(DamagedAtlasTest, StripFile) { RunDamages(kStrip, kAll); }
TEST_F(DamagedAtlasTest, WindroseFile) { RunDamages(kWindrose, kAll); }
TEST_F(DamagedAtlasTest, SplashPicture) { RunDamages(kSplash, kAll); }
TEST_F(DamagedAtlasTest, ContentsFile) { RunDamages(kContentsFile, kFile | kContent); }
TEST_F(DamagedAtlasTest, ChapterFile) { RunDamages(kChapterFile, kFile | kContent); }
TEST_F(DamagedAtlasTest, AbbreviationFile) { RunDamages(kAbbreviationFile, kFile | kContent); }
TEST_F(DamagedAtlasTest, TableListFile) { RunDamages(kTableListFile, kFile | kContent); }

} // namespace
} // namespace zafirel::damaged
