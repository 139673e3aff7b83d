// An index or glossary file: opened as the list engine opens it, its tree
// searched for keys taken from the input's front, and the entries of the
// rows found (and the first and last rows) read and parsed as index bodies.

#include "FuzzSupport.h"

#include "data/LetterTree.h"
#include "data/ListEntry.h"
#include "data/SearchList.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Input input(data, size);
    // Up to four keys of up to 15 letters.
    std::string keys[4];
    for (std::string& key : keys) {
        const int length = input.Byte() % 16;
        for (int i = 0; i < length; ++i)
            key.push_back(static_cast<char>('A' + input.Byte() % 26));
    }
    const auto rest = input.Rest();
    const fuzzing::InputFile file("Zafi21.kdr", rest);
    const auto list = zafirel::OpenSearchList(file.Path());
    if (!list->File)
        return 0;
    auto read = [&](int32_t row) {
        zafirel::TListEntry entry;
        if (!zafirel::ReadListEntry(*list->File, zafirel::ViewOf(list->Index), row, entry))
            return;
        (void)zafirel::PlainListTitle(entry.Title);
        (void)zafirel::ParseIndexBody(entry.Body, entry.BodyCut, 1368);
    };
    for (const std::string& key : keys)
        if (const auto row = zafirel::SearchLetterTree(zafirel::ViewOf(list->Tree), key))
            read(*row);
    read(0);
    read(list->Rows - 1);
    return 0;
}
