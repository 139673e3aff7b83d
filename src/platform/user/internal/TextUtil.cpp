/*
 * Compares strings regardless of ASCII case and copies strings into caller-supplied C buffers,
 * holding no state.
 */
#include "platform/user/internal/TextUtil.h"

#include <algorithm>
#include <cstring>

namespace zf::user::detail {

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        // Only a to z are folded; bytes outside ASCII must match exactly.
        if (x >= 'a' && x <= 'z')
            x = static_cast<unsigned char>(x - 32);
        if (y >= 'a' && y <= 'z')
            y = static_cast<unsigned char>(y - 32);
        if (x != y)
            return false;
    }
    return true;
}

int CopyToBuffer(const std::string& s, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    // One byte is kept for the terminator: with size 4, "window" gives n = 3 and leaves "win".
    int n = std::min(static_cast<int>(s.size()), size - 1);
    std::memcpy(buffer, s.data(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

} // namespace zf::user::detail
