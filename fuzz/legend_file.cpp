// The legend file and the table-text file, which share their form, through
// the pane's own reader: an entry loaded into a pane's view (its label
// links resolved), then laid out and used as the panes use it. The first
// byte chooses the file (bit 7: the table texts) and the pane's mode, the
// second the entry.

#include "FuzzSupport.h"
#include "LegendScratch.h"

#include "data/AtlasStore.h"
#include "pages/LegendPanes.h"
#include "pages/MainLegends.h"

#include "platform/vcl/MemoryStream.h"

#include <array>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Input input(data, size);
    const uint8_t choice = input.Byte();
    const uint16_t entry = input.Byte();
    static constexpr std::array<uint8_t, 5> modes = {zafirel::kLegendModeFigure, zafirel::kLegendModeTable,
                                                     zafirel::kLegendModeEmpty, zafirel::kLegendModeList,
                                                     zafirel::kLegendModeTablesPage};
    uint8_t mode = modes[(choice & 0x7F) % modes.size()];
    if (choice & 0x80)
        mode |= zafirel::kLegendFromTables;

    auto file = std::make_unique<vcl::TMemoryStream>();
    if (!input.Rest().empty())
        file->Write(input.Rest().data(), static_cast<int32_t>(input.Rest().size()));
    zafirel::InitAtlasData();
    ((mode & zafirel::kLegendFromTables) ? zafirel::TableTexts : zafirel::LegendTexts) = std::move(file);
    zafirel::FigureCount = 300;

    fuzzing::LegendScratch scratch(320, 240, legend::kScreenView, zafirel::kPaneTextCapacity);
    zafirel::LoadLegendText(scratch.View(), entry, mode);
    (void)zafirel::HasTableText(entry);
    scratch.Exercise((mode & zafirel::kLegendSmall) ? 0 : 2, (mode & zafirel::kLegendSmall) ? 80 : 90);
    (void)zafirel::GetLegendPlainText(scratch.View());
    zafirel::CloseAtlasData();
    return 0;
}
