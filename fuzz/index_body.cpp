// An index entry's body and title: the body parsed into figure hits and
// see-also items (cut or whole, as the first byte says), the title without
// its markup, and both folded to search keys.

#include "FuzzSupport.h"

#include "data/LetterTree.h"
#include "data/ListEntry.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Input input(data, size);
    const bool cut = input.Byte() & 1;
    const auto rest = input.Rest();
    const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
    const zafirel::TIndexBody body = zafirel::ParseIndexBody(text, cut, 1368);
    for (const std::string& item : body.SeeAlso)
        (void)zafirel::MakeSearchKey(item);
    (void)zafirel::MakeSearchKey(zafirel::PlainListTitle(text));
    return 0;
}
