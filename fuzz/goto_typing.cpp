// The go-to list's type-ahead: any typed text on a list of the printed
// numbers cut to a chosen length chooses an item of that list.

#include "FuzzSupport.h"

#include "windows/PrintedNumbers.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Input input(data, size);
    const std::vector<std::string>& all = zafirel::PrintedNumbers();
    const size_t count = input.U16() % (all.size() + 1);
    const std::span<const std::string> items(all.data(), count);
    const std::span<const uint8_t> rest = input.Rest();
    const int item = zafirel::TypeAheadItem(items, {reinterpret_cast<const char*>(rest.data()), rest.size()});
    if (count == 0 ? item != -1 : item < 0 || static_cast<size_t>(item) >= count)
        std::abort();
    return 0;
}
