/*
 * Looks at each "&" with its follower, so a closing "&" marks nothing.
 */
#include "platform/vcl/MenuAccelerator.h"

#include "platform/vcl/StringUtils.h"

namespace vcl {

char AcceleratorOf(std::string_view caption)
{
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return AnsiUpperChar(caption[i + 1]);
        // Skips the pair's second "&": "A&&&B" gives 'B'.
        ++i;
    }
    return 0;
}

} // namespace vcl
