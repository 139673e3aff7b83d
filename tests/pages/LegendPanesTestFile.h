#pragma once
// Legend and table-text files as the atlas has them, for the pane tests:
// 4 bytes, a directory of (Int32 offset, UInt16 length) per entry, the
// texts; an empty text has offset 0 and length 0.

#include "platform/vcl/MemoryStream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zafirel::test {

inline void PutLE(std::string& bytes, std::size_t at, uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline std::string TextFile(const std::vector<std::string>& texts)
{
    std::string bytes(4 + 6 * texts.size(), '\0');
    for (std::size_t k = 0; k < texts.size(); ++k) {
        if (texts[k].empty())
            continue;
        PutLE(bytes, 4 + 6 * k, static_cast<uint32_t>(bytes.size()), 4);
        PutLE(bytes, 8 + 6 * k, static_cast<uint32_t>(texts[k].size()), 2);
        bytes += texts[k];
    }
    return bytes;
}

inline std::unique_ptr<vcl::TMemoryStream> Stream(const std::string& bytes)
{
    auto stream = std::make_unique<vcl::TMemoryStream>();
    stream->Write(bytes.data(), static_cast<int32_t>(bytes.size()));
    return stream;
}

} // namespace zafirel::test
