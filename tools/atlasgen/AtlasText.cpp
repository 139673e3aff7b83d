/*
 * Prepares text for the atlas: converts UTF-8 to Windows-1252 with CR LF line ends, removes a
 * figure's links to its own label row 0, and fills placeholders in templates. Text that cannot be
 * converted or expanded throws std::invalid_argument instead of being stored damaged.
 */
#include "atlasgen/AtlasText.h"

#include "atlasgen/PrintedNumbers.h"
#include "platform/kernel/Cp1252.h"

#include <stdexcept>

namespace atlasgen {

std::string ToAtlasText(std::string_view utf8)
{
    // DEL marks what the conversion could not map. It is refused in the input first, so a DEL in
    // the result can only mean a missing character.
    constexpr char kMissing = '\x7F';
    if (utf8.find(kMissing) != std::string_view::npos)
        throw std::invalid_argument("text holds a DEL byte");
    const std::string bytes = kernel::Utf8ToCp1252(utf8, kMissing);
    if (bytes.find(kMissing) != std::string::npos)
        throw std::invalid_argument("character outside Windows-1252 in: " + std::string(utf8));
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 32);
    for (char c : bytes) {
        if (c == '\n')
            text += "\r\n";
        else
            text += c;
    }
    return text;
}

std::string UnlinkFirstLabelRow(std::string text, int figure)
{
    // The trailing space keeps figure 1 from matching "-12 ".
    const std::string own = "-" + std::to_string(figure) + " ";
    for (size_t at = text.find("\\^-"); at != std::string::npos; at = text.find("\\^-", at + 1)) {
        const size_t end = text.find(';', at);
        if (end == std::string::npos)
            break;
        // The added comma ends the last item like the others, so find(',') below always succeeds.
        // For figure 12, "\^-12 0;Name\!" gives the entry "-12 0", whose rest is "0", and the text
        // becomes "Name".
        const std::string content = text.substr(at + 2, end - at - 2) + ",";
        bool firstRow = false;
        for (size_t item = 0; item < content.size();) {
            const size_t comma = content.find(',', item);
            const std::string entry = content.substr(item, comma - item);
            if (entry.starts_with(own)) {
                firstRow = entry.substr(own.size()) == "0";
                break;
            }
            item = comma + 1;
        }
        if (!firstRow)
            continue;
        // The closing mark is erased first: it lies behind the opening one, so at and end stay
        // valid.
        const size_t close = text.find("\\!", end);
        if (close != std::string::npos)
            text.erase(close, 2);
        text.erase(at, end + 1 - at);
    }
    return text;
}

std::string ExpandTemplate(std::string_view text, const TemplateContext& context)
{
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('{', i);
        // "\{" is the markup's hidden text, not a placeholder.
        if (open == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        // The brace is copied along with its backslash and the scan goes on behind it.
        if (open > 0 && text[open - 1] == '\\') {
            out.append(text.substr(i, open + 1 - i));
            i = open + 1;
            continue;
        }
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            throw std::invalid_argument("unclosed placeholder in: " + std::string(text));
        out.append(text.substr(i, open - i));
        const std::string_view name = text.substr(open + 1, close - open - 1);
        if (name == "T") {
            out += '\t';
        } else if (name == "I") {
            // A backslash followed by a tab, unlike the bare tab of {T}.
            out += "\\\t";
        } else if (name == "S") {
            out += std::to_string(context.self);
        } else if (name == "PS") {
            out += PrintedFigureNumber(context.self);
        } else if (name.starts_with("F:")) {
            // F: writes the plain number of the named figure; P: writes its printed form.
            out += std::to_string(context.figure(name.substr(2)));
        } else if (name.starts_with("P:")) {
            out += PrintedFigureNumber(context.figure(name.substr(2)));
        } else if (name.starts_with("R:")) {
            out += std::to_string(context.labelRow(name.substr(2)));
        } else {
            throw std::invalid_argument("unknown placeholder {" + std::string(name) + "}");
        }
        i = close + 1;
    }
    return out;
}

} // namespace atlasgen
