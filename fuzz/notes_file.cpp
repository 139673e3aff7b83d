// The notes file: read as far as it is sound, then written again; what is
// written must read back whole, with the same notes.

#include "FuzzSupport.h"

#include "data/NotesFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const zafirel::TNotesFile file = zafirel::ParseNotesFile({data, size});
    const std::string bytes = zafirel::NotesFileBytes(file);
    const zafirel::TNotesFile again =
        zafirel::ParseNotesFile({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    if (again.Damaged || again.Records.size() != file.Records.size() || again.Reserved != file.Reserved)
        std::abort();
    for (size_t i = 0; i < file.Records.size(); ++i)
        if (again.Records[i].Figure != file.Records[i].Figure || again.Records[i].Text != file.Records[i].Text)
            std::abort();
    const zafirel::TNoteBitmap bits = zafirel::NoteBitsOf(again);
    const uint16_t count = zafirel::CountBits(bits);
    for (uint16_t k = 0; k < count; ++k)
        if (!zafirel::FigureCanHaveNote(zafirel::NthSetBit(bits, k)))
            std::abort();
    return 0;
}
