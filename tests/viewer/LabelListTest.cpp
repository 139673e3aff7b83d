// The label list filled for a figure: its rows, their heights for the
// texts at the list's width, the second measure when the rows need the
// scroll bar, and the one empty row of a figure without labels.

#include "viewer/LabelList.h"

#include "ViewerFixture.h"
#include "data/TextsFixture.h"

#include "platform/kernel/Clock.h"
#include "platform/user/Session.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Form.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace zafirel;
using storetest::Bytes;
using storetest::MakeLabelRecord;

namespace {

// Widths in the list's font (Arial, 12 pixels): 129 pixels, so one line in
// the 135 of the list without its scroll bar, two in the 119 with it.
const std::string kNearlyFull = "Arteria carotis interna d.";
constexpr int kLine = 14;    // the font's line height
constexpr int kPadding = 6;  // below and above the text
constexpr int kListWidth = 139;
constexpr int kScrollBarWidth = 16;

constexpr int Rows(int lines) { return lines * kLine + kPadding; }

// The list as the main window has it.
class LabelListTest : public viewertest::ViewerTest {
protected:
    void SetUp() override
    {
        kernel::Clock::UseVirtual(1000);
        zf::user::ResetWindowManager();
        form = std::make_unique<vcl::TForm>(nullptr);
        grid = new vcl::TDrawGrid(form.get());
        grid->SetParent(form.get());
        grid->SetBounds(0, 0, kListWidth, 400);
        grid->SetBorderStyle(vcl::bsNone);
        grid->SetFixedCols(0);
        grid->SetFixedRows(0);
        grid->SetColCount(1);
        grid->SetDefaultRowHeight(18);
        grid->SetGridLineWidth(0);
        grid->SetScrollBars(vcl::ssVertical);
        grid->Font()->SetName("Arial");
        grid->Font()->SetHeight(-12);
        grid->Canvas()->SetFont(*grid->Font());
    }
    void TearDown() override
    {
        form.reset();
        zf::user::ResetWindowManager();
    }

    void OpenRecords(const std::vector<Bytes>& records)
    {
        std::vector<storetest::FigureBlocks> figures(records.size(), {viewertest::PlainPicture(10, 10, 1), {}, {}});
        std::vector<std::vector<uint8_t>> data;
        for (const Bytes& r : records)
            data.push_back(r.Data());
        OpenAtlas(figures, data);
    }

    // A list left with rows of another figure, a later one selected.
    void FillWithOtherRows()
    {
        grid->SetRowCount(7);
        grid->SetRow(4);
        grid->SetRowHeights(0, 50);
    }

    std::vector<int> Heights()
    {
        std::vector<int> heights;
        for (int row = 0; row < grid->RowCount(); ++row)
            heights.push_back(grid->RowHeights(row));
        return heights;
    }

    std::unique_ptr<vcl::TForm> form;
    vcl::TDrawGrid* grid = nullptr;
};

Bytes Labels(const std::vector<std::string>& texts)
{
    std::vector<storetest::Label> labels;
    for (const std::string& t : texts)
        labels.push_back({t, {}});
    return MakeLabelRecord({}, labels);
}

} // namespace

TEST_F(LabelListTest, RowsAreAsHighAsTheirTexts)
{
    test::TextsGuard texts;
    Language = 1;
    SetStringTable({{300, "s. Legende"}});
    OpenRecords({Labels({"Os", kNearlyFull, "Musculus flexor digitorum superficialis et profundus",
                         "*Arteria carotis*"})});
    FillWithOtherRows();
    ASSERT_TRUE(LoadFigureLabels(0, *grid));
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(LabelCount, 4);
    EXPECT_EQ(LabelTextWidth, kListWidth - 4);
    // The legend reference is measured as stored: its suffix would wrap.
    EXPECT_EQ(Heights(), (std::vector<int>{Rows(1), Rows(1), Rows(3), Rows(1)}));
}

TEST_F(LabelListTest, RowsThatNeedTheScrollBarAreMeasuredWithoutItsWidth)
{
    // Five rows of one line but the first: 40 + 4 x 20 = 120 pixels.
    OpenRecords({Labels({kNearlyFull, "Os", "Os", "Os", "Os"})});
    struct Case {
        int listHeight;
        int textWidth;
        int firstRow;
    };
    for (const Case c : {Case{120, kListWidth - 4, Rows(1)}, // they fit exactly
                         Case{99, kListWidth - kScrollBarWidth - 4, Rows(2)}}) {
        grid->SetHeight(c.listHeight);
        LoadFigureLabels(0, *grid);
        EXPECT_EQ(LabelTextWidth, c.textWidth) << c.listHeight;
        EXPECT_EQ(grid->RowHeights(0), c.firstRow) << c.listHeight;
        EXPECT_EQ(grid->RowHeights(4), Rows(1)) << c.listHeight;
    }
}

TEST_F(LabelListTest, AFigureWithoutLabelsHasOneEmptyRow)
{
    Bytes damaged = Labels({"Os"});
    damaged.PatchU16(10, 500); // the labels' end beyond the record
    struct Case {
        const char* what;
        bool labelIndex;
        int32_t figure;
        bool loads;
    };
    for (const Case c : {Case{"no label index", false, 0, false}, Case{"before the first figure", true, -1, false},
                         Case{"after the last", true, 3, false}, Case{"damaged record", true, 1, false},
                         Case{"record without labels", true, 2, true}}) {
        CloseAtlasData();
        files.clear();
        OpenRecords({Labels({"Os", "Nervus"}), damaged, Labels({})});
        if (!c.labelIndex) {
            CloseAtlasData();
            files.erase("kdu");
            std::filesystem::remove(PathOf("kdu"));
            Open();
        }
        FillWithOtherRows();
        EXPECT_EQ(LoadFigureLabels(c.figure, *grid), c.loads) << c.what;
        EXPECT_EQ(LabelCount, 0) << c.what;
        EXPECT_EQ(grid->RowCount(), 1) << c.what;
        EXPECT_EQ(grid->Row(), 0) << c.what;
    }
}

TEST_F(LabelListTest, TheRowsAreTheLabelsFoundWhateverTheHeaderSays)
{
    for (const uint16_t headerCount : {uint16_t{1}, uint16_t{5}}) {
        CloseAtlasData();
        files.clear();
        Bytes record = Labels({"Os", kNearlyFull});
        record.PatchU16(8, headerCount);
        OpenRecords({record});
        FillWithOtherRows();
        ASSERT_TRUE(LoadFigureLabels(0, *grid));
        EXPECT_EQ(grid->RowCount(), 2) << headerCount;
        EXPECT_EQ(Heights(), (std::vector<int>{Rows(1), Rows(1)})) << headerCount;
    }
}

TEST_F(LabelListTest, RefittingANarrowerListKeepsTheSelectedRow)
{
    OpenRecords({Labels({kNearlyFull, "Os", "Os", "Os", "Os"})});
    LoadFigureLabels(0, *grid);
    grid->SetRow(3);
    grid->SetWidth(kListWidth - 10);
    RefitFigureLabels(0, *grid);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(LabelTextWidth, kListWidth - 10 - 4);
    EXPECT_EQ(grid->RowHeights(0), Rows(2));
}
