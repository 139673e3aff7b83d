/*
 * Compares the key's capital with the letter AcceleratorOf finds; a zero on either side never
 * matches, so a caption without an accelerator accepts no key.
 */
#include "platform/vcl/ButtonAccelerator.h"

#include "platform/vcl/MenuAccelerator.h"
#include "platform/vcl/StringUtils.h"

namespace vcl {

bool IsAccelerator(char key, std::string_view caption)
{
    const char accelerator = AcceleratorOf(caption);
    return key != 0 && accelerator != 0 && AnsiUpperChar(key) == accelerator;
}

} // namespace vcl
