/*
 * Opens a small atlas with chosen whole files removed and checks that a missing one costs only its
 * own texts. The fixture writes the complete set, deletes the listed files and collects an
 * exception text for each problem reported by OpenMainData. The results sit in globals, so every
 * case starts with InitAtlasData and ends with CloseAtlasData.
 */
#include "pages/MainData.h"

#include "data/AtlasStore.h"

#include "../data/AtlasFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

using namespace zafirel;

namespace {

class MainDataTest : public storetest::AtlasTest {
protected:
    // Writes the files, removes the listed whole files and opens the store
    // as the main window does, collecting what it reports.
    std::vector<std::string> OpenWithout(std::initializer_list<const char*> missing)
    {
        files["kda"] = storetest::FigureFile({{}, {}});
        files["kdu"] = storetest::LabelFile({{}, {}, {}});
        files["kdl"] = "legends";
        files["kdt"] = "tables";
        files["kds"] = "strip";
        // The complete set is written again each time, because an earlier case may have deleted
        // some of it.
        for (const auto& [extension, content] : files)
            dir_.Write("Zafi21." + extension, content);
        for (const char* extension : missing)
            std::remove(PathOf(extension).c_str());
        std::vector<std::string> reports;
        OpenMainData(Names(), [&](const std::exception& e) { reports.push_back(e.what()); });
        return reports;
    }
};

} // namespace

TEST_F(MainDataTest, EveryFileThatCanBeReadIsRead)
{
    struct Case {
        std::initializer_list<const char*> Missing;
        size_t Reports;
        bool Legends, Tables, Strip;
    };
    const Case cases[] = {
        {{}, 0, true, true, true},
        {{"kdl"}, 1, false, true, true},
        {{"kdt"}, 1, true, false, true},
        {{"kdl", "kdt"}, 2, false, false, true},
        {{"kds"}, 1, true, true, false},
    };
    for (const Case& c : cases) {
        InitAtlasData();
        files.clear();
        const std::vector<std::string> reports = OpenWithout(c.Missing);
        // The trace names just the first missing file, so the case without both texts also shows
        // as "kdl".
        SCOPED_TRACE(c.Missing.size() ? *c.Missing.begin() : "none");
        EXPECT_EQ(reports.size(), c.Reports);
        EXPECT_EQ(LabelIndexCount(), 3) << "the labels do not depend on the legends";
        // A text counts as not read whether its pointer is null or its object is empty.
        EXPECT_EQ(LegendTexts && LegendTexts->Size() > 0, c.Legends);
        EXPECT_EQ(TableTexts && TableTexts->Size() > 0, c.Tables);
        EXPECT_EQ(SectionLines && SectionLines->Size() > 0, c.Strip);
        EXPECT_EQ(FigureCount, 2);
        // Restore the files for the next case.
        CloseAtlasData();
    }
}
