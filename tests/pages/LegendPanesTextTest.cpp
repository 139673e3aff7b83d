// Reading a figure's legend or table text into a pane's view: the text
// file's directory, trimming, the label links resolved for the figure, and
// damaged files.

#include "pages/LegendPanes.h"

#include "LegendPanesTestFile.h"

#include "data/AtlasStore.h"
#include "legend/Legend.h"
#include "pages/MainLegends.h"
#include "platform/vcl/Bitmap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace zafirel {
namespace {

using test::PutLE;
using test::Stream;
using test::TextFile;

class LegendPanesTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitAtlasData();
        bitmap_.SetSize(300, 200);
        view_ = legend::LegendCreate(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, bitmap_.Canvas(),
                                     kPaneTextCapacity, legend::kScreenView);
    }
    void TearDown() override
    {
        legend::LegendFree(view_);
        CloseAtlasData();
        InitAtlasData();
    }

    // Legend and table texts for figures 0 .. n - 1, the same in both files.
    void UseLegends(const std::vector<std::string>& texts)
    {
        LegendTexts = Stream(TextFile(texts));
        TableTexts = Stream(TextFile(texts));
        FigureCount = static_cast<int16_t>(texts.size());
    }
    std::string Loaded(uint16_t k, uint8_t mode = kLegendModeFigure)
    {
        LoadLegendText(view_, k, mode);
        return std::string(reinterpret_cast<const char*>(view_->Text.data()), view_->TextLength);
    }

    vcl::TBitmap bitmap_;
    legend::PLegend view_ = nullptr;
};

// Two items: figure 4 reads label row 7, figure 5 row 9.
const std::string kTwoItems = "See \\^-4 7,-5 9;the vein\\! here.";

TEST_F(LegendPanesTextTest, LabelLinksResolveForTheLoadedFigure)
{
    struct Case {
        std::string text;
        uint16_t k;
        uint8_t mode;
        std::string expected;
    };
    const std::string longItem = "\\^-4 " + std::string(40, 'r') + ";w\\!";
    std::string manyItems = "\\^";
    for (int i = 0; i < 60; ++i)
        manyItems += "-9 1,";
    manyItems += "-4 7;w\\!";
    const Case cases[] = {
        {kTwoItems, 5, kLegendModeFigure, "See \\^-7;the vein\\! here."},
        {kTwoItems, 6, kLegendModeFigure, "See \\^-9;the vein\\! here."},
        {kTwoItems, 5, kLegendModeTable, "See \\^-7;the vein\\! here."},
        // No item for figure 6: construct and link end go, the text stays.
        {kTwoItems, 7, kLegendModeFigure, "See the vein here."},
        {kTwoItems, 5, kLegendModeTablesPage, "See the vein here."},
        // The contents and index panes select no labels.
        {kTwoItems, 5, kLegendModeList, "See the vein here."},
        // The byte after a removal is not looked at: the second construct
        // starts right where the first one's link end was removed.
        {"\\^-1 2;x\\!\\^-1 3;y\\! z", 5, kLegendModeFigure, "x\\^-1 3;y\\! z"},
        {"\\^-1 2;x\\! \\^-1 3;y\\! z", 5, kLegendModeFigure, "x y z"},
        // A link end without a removed construct before it stays.
        {"a\\! \\^-4 7;b\\!", 5, kLegendModeFigure, "a\\! \\^-7;b\\!"},
        // A construct without ";" runs to the end of the text.
        {"a \\^-4 7", 5, kLegendModeFigure, "a \\^-7"},
        {"a \\^-4 7", 6, kLegendModeFigure, "a "},
        // A number field that is no number, or an item without a blank,
        // matches no figure.
        {"\\^-x 3,-4 7;w\\!", 5, kLegendModeFigure, "\\^-7;w\\!"},
        {"\\^-4;w\\!", 5, kLegendModeFigure, "w"},
        {"\\^-99999999999 1,-4 2;w\\!", 5, kLegendModeFigure, "\\^-2;w\\!"},
        // Only the first 32 bytes of an item count ...
        {longItem, 5, kLegendModeFigure, "\\^-" + std::string(29, 'r') + ";w\\!"},
        // ... and only the first 254 bytes of the content.
        {manyItems, 5, kLegendModeFigure, "w"},
        // Figure 0 is entry 1.
        {"\\^-0 3;w\\!", 1, kLegendModeFigure, "\\^-3;w\\!"},
        // Trailing blanks, line ends and no-break blanks go; leading ones stay.
        {" text \r\n\xA0 \t\r\n", 1, kLegendModeFigure, " text"},
        {"\xA0\r\n", 1, kLegendModeFigure, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts(7, "other");
        texts[c.k - 1] = c.text;
        UseLegends(texts);
        EXPECT_EQ(Loaded(c.k, c.mode), c.expected) << c.text << " as entry " << c.k << ", mode " << int{c.mode};
    }
}

TEST_F(LegendPanesTextTest, TableTextsComeFromTheTableFile)
{
    UseLegends({"legend 0", "legend 1"});
    TableTexts = Stream(TextFile({"table 0", "table 1 \\^-1 4;x\\!"}));
    EXPECT_EQ(Loaded(2, kLegendModeTable), "table 1 \\^-4;x\\!");
    EXPECT_EQ(Loaded(2, kLegendModeTablesPage), "table 1 x");
    EXPECT_EQ(Loaded(2, kLegendModeFigure), "legend 1");
}

TEST_F(LegendPanesTextTest, EntriesOutsideTheFileGiveAnEmptyView)
{
    struct Case {
        const char* what;
        std::string file;
        int16_t figureCount;
        uint16_t k;
    };
    std::string beyond = TextFile({"abc", "def"});
    PutLE(beyond, 4, static_cast<uint32_t>(beyond.size()), 4);
    std::string negative = TextFile({"abc", "def"});
    PutLE(negative, 4, 0xFFFFFFF0u, 4);
    std::string noOffset = TextFile({"abc", "def"});
    PutLE(noOffset, 4, 0, 4);
    const Case cases[] = {
        {"entry 0", TextFile({"abc", "def"}), 2, 0},
        {"beyond the figures", TextFile({"abc", "def"}), 2, 3},
        {"a directory shorter than the figures", TextFile({"abc", "def"}), 4, 4},
        {"an empty entry", TextFile({"", "def"}), 2, 1},
        {"an offset at the end of the file", beyond, 2, 1},
        {"a negative offset", negative, 2, 1},
        {"offset 0 with a length", noOffset, 2, 1},
        {"an empty file", "", 2, 1},
        {"a file of two bytes", "ab", 2, 1},
    };
    for (const Case& c : cases) {
        UseLegends({"x"});
        Loaded(1);
        LegendTexts = Stream(c.file);
        FigureCount = c.figureCount;
        EXPECT_EQ(Loaded(c.k), "") << c.what;
        EXPECT_EQ(view_->Text[0], 0) << c.what;
    }
    LegendTexts.reset();
    EXPECT_EQ(Loaded(1), "") << "no legend file";
}

TEST_F(LegendPanesTextTest, TextsRunningPastTheFileOrTheViewLoadNothing)
{
    std::string shortened = TextFile({"abcdef", "ghi"});
    PutLE(shortened, 8, 60000, 2);
    LegendTexts = Stream(shortened);
    FigureCount = 2;
    EXPECT_EQ(Loaded(2), "ghi");
    EXPECT_EQ(Loaded(1), "") << "a length past the file's end";
    EXPECT_EQ(view_->Text[0], 0);

    // Exactly what the view holds loads whole; a longer text is cut there.
    for (const std::size_t size : {std::size_t{kPaneTextCapacity}, std::size_t{kPaneTextCapacity} + 1}) {
        std::string text(size - 1, 'x');
        text += 'y';
        LegendTexts = Stream(TextFile({text}));
        FigureCount = 1;
        const std::string loaded = Loaded(1);
        ASSERT_EQ(loaded.size(), std::size_t{kPaneTextCapacity}) << size;
        EXPECT_EQ(loaded.back(), size == std::size_t{kPaneTextCapacity} ? 'y' : 'x') << size;
    }
}

TEST_F(LegendPanesTextTest, HasTableTextWhenTheEntryHoldsText)
{
    std::string damaged = TextFile({"t0", "t1", "t2"});
    PutLE(damaged, 4 + 6, 100000, 4);      // entry 2 points past the end
    PutLE(damaged, 4 + 12 + 4, 0, 2);      // entry 3 has an offset and no length
    TableTexts = Stream(damaged);
    FigureCount = 5;                       // entry 4's slot is text, entry 5's lies past the end
    const bool expected[] = {false, true, false, false, false, false, false};
    for (uint16_t k = 0; k <= 6; ++k)
        EXPECT_EQ(HasTableText(k), expected[k]) << "entry " << k;
    TableTexts.reset();
    EXPECT_FALSE(HasTableText(1));
}

TEST_F(LegendPanesTextTest, NoViewDoesNothing)
{
    legend::PLegend none = nullptr;
    UseLegends({"abc"});
    LoadLegendText(none, 1, 0);
    ShowLegend(none, 1, 0);
    PaintLegendPane(none);
    SetLegendRow(none, 3);
    SetLegendColumn(none, 3);
    EXPECT_EQ(GetLegendRow(none), 0);
    EXPECT_EQ(GetLegendColumn(none), 0);
    EXPECT_EQ(GetLegendPlainText(none), "");
    int32_t link = 0;
    LegendPaneMouseDown(none, vcl::mbLeft, {}, 1, 1, link);
    EXPECT_EQ(link, legend::NoLink);
    LegendPaneMouseUp(none, vcl::mbLeft, {}, 1, 1, link);
    EXPECT_EQ(link, legend::NoLink);
    EXPECT_EQ(LegendDragState.DragStartY, kNoDrag);
}

} // namespace
} // namespace zafirel
