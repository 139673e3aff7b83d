// The help file: its format told, and its readable text made (HTML turned
// into lines, entities into characters), as the help engine shows it.

#include "platform/vcl/HelpText.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)vcl::DetectHelpFormat(bytes);
    (void)vcl::HelpFileText(bytes);
    (void)vcl::HtmlToText(bytes);
    return 0;
}
