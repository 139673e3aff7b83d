/*
 * Reads one entry of a list file by its row and takes its title and body apart. ReadListEntry
 * looks up the entry's position in a table of 3-byte offsets, then reads its lengths, title and
 * body from the file. PlainListTitle strips the markup from a title, and ParseIndexBody splits a
 * body at its semicolons into cross-references and figure hits. The parsing steps skip or drop
 * what does not fit instead of failing.
 */
#include "data/ListEntry.h"

#include "platform/vcl/Stream.h"

#include <charconv>

namespace zafirel {

namespace {

// Reads count bytes at offset, or fewer where the file ends.
std::string ReadAt(vcl::TStream& file, int64_t offset, int64_t count, int64_t size)
{
    if (offset < 0 || offset >= size || count <= 0)
        return {};
    std::string bytes(static_cast<size_t>(std::min(count, size - offset)), '\0');
    file.SetPosition(offset);
    const int32_t got = file.Read(bytes.data(), static_cast<int32_t>(bytes.size()));
    bytes.resize(static_cast<size_t>(std::max(got, 0)));
    return bytes;
}

// Each backslash goes with the character after it.
std::string WithoutEscapes(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both characters go, so "a\bc" becomes "ac". A backslash at the very end goes alone.
        if (text[i] == '\\') {
            ++i;
            continue;
        }
        plain.push_back(text[i]);
    }
    return plain;
}

bool WholeNumber(std::string_view text, int16_t& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // Parsing must use up the whole text, so "12a" is refused, as are an empty text and a number
    // beyond 16 bits.
    return error == std::errc() && ptr == end;
}

} // namespace

bool ReadListEntry(vcl::TStream& file, ByteView positions, int32_t row, TListEntry& entry)
{
    entry = {};
    const auto at = positions.Bytes(3 * int64_t{row}, 3);
    if (row < 0 || at.empty())
        return false;
    const int64_t offset = int64_t{at[0]} | int64_t{at[1]} << 8 | int64_t{at[2]} << 16;
    const int64_t size = file.Size();
    const std::string head = ReadAt(file, offset, 3, size);
    if (head.size() < 3)
        return false;
    // This length covers the title's length byte, the title and the body. With 20 and a 5-letter
    // title the body has 20 - 1 - 5 = 14 bytes and begins 8 bytes after the entry's start.
    const int64_t rest = uint8_t(head[0]) | uint8_t(head[1]) << 8;
    const int64_t titleLength = uint8_t(head[2]);
    entry.Title = ReadAt(file, offset + 3, titleLength, size);
    // A length that leaves no room for the title gives no body.
    const int64_t bodyLength = std::max<int64_t>(rest - 1 - titleLength, 0);
    entry.Body = ReadAt(file, offset + 3 + titleLength, std::min<int64_t>(bodyLength, kEntryBodyMax), size);
    entry.BodyCut = bodyLength > static_cast<int64_t>(kEntryBodyMax);
    return true;
}

std::string PlainListTitle(std::string_view title)
{
    std::string s(title);
    for (;;) {
        const size_t open = s.find("\\[");
        if (open == std::string::npos)
            break;
        const size_t close = s.find("\\]", open + 2);
        if (close == std::string::npos) {
            // An opening mark that is never closed takes the rest of the title with it.
            s.erase(open);
            break;
        }
        s.erase(open, close + 2 - open);
    }
    // Must come after the loop: it would remove the very marks the loop looks for and leave the
    // text between them standing.
    return WithoutEscapes(s);
}

TIndexBody ParseIndexBody(std::string_view body, bool cut, int32_t figureCount)
{
    TIndexBody result;
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find(';', start);
        const bool last = end == std::string_view::npos;
        if (last)
            end = body.size();
        const std::string_view item = body.substr(start, end - start);
        // After the last item this is one past the body's size, which ends the loop. A body ending
        // in ";" gives one more, empty item, which is skipped.
        start = end + 1;
        // The last item of a cut body may be incomplete and still look valid: "12 34" cut to "12
        // 3" would name another marker.
        if (last && cut)
            break;
        if (item.empty())
            continue;
        if (item[0] == '%' || item[0] == '&') {
            result.SeeAlso.push_back(WithoutEscapes(item.substr(1)));
            continue;
        }
        const size_t blank = item.find(' ');
        if (blank == std::string_view::npos)
            continue;
        TIndexHit hit;
        if (!WholeNumber(item.substr(0, blank), hit.Figure) || !WholeNumber(item.substr(blank + 1), hit.Marker))
            continue;
        if (hit.Figure < 1 || hit.Figure > figureCount)
            continue;
        // A full list does not end the loop, so cross-references further on are still collected.
        if (result.Hits.size() < kIndexHitsMax)
            result.Hits.push_back(hit);
    }
    return result;
}

} // namespace zafirel
