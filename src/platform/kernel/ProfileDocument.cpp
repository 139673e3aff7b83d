/*
 * Holds an INI-style text as a list of lines and edits it in place, so comments, blank lines and
 * unknown text survive a change. Parse fills lines_ without line ends and Text writes them back
 * with one common line end. Nothing is indexed: lookups scan for the section first and then for
 * the key within its range. Names are compared without regard to case, and the first match wins.
 * The editing methods return whether lines changed.
 */
#include "platform/kernel/ProfileDocument.h"

#include "platform/kernel/Cp1252.h"

namespace kernel {

namespace {

std::string_view Trim(std::string_view s)
{
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

// The name of a "[name]" line.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = Trim(line);
    if (line.empty() || line[0] != '[') return std::nullopt;
    size_t close = line.find(']');
    // A "[" without "]" is no header, and ParseKeyLine refuses it as well, so the line is kept but
    // has no meaning.
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

// Both views point into the parsed line and become invalid when that line is changed or moved.
struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line)
{
    std::string_view t = Trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '[') return std::nullopt;
    // The first "=" splits the line: "a = b=c" gives the key "a" and the value "b=c".
    size_t eq = t.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view key = Trim(t.substr(0, eq));
    if (key.empty()) return std::nullopt;
    return KeyLine{key, Trim(t.substr(eq + 1))};
}

std::string Unquote(std::string_view v)
{
    // Removes one matching pair of quotes. Trimming came before, so blanks inside the quotes are
    // kept.
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) v = v.substr(1, v.size() - 2);
    return std::string(v);
}

} // namespace

ProfileDocument ProfileDocument::Parse(std::string_view text)
{
    ProfileDocument doc;
    size_t firstBreak = text.find('\n');
    // The first line break decides the line end for the whole text; without a break the default of
    // newline_ stays.
    if (firstBreak != std::string_view::npos) doc.newline_ = firstBreak > 0 && text[firstBreak - 1] == '\r' ? "\r\n" : "\n";
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        doc.lines_.emplace_back(line);
        // Text that ends in a line break yields no extra empty line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return doc;
}

std::string ProfileDocument::Text() const
{
    std::string out;
    // Each line gets a line end, so the last one has it even if the parsed text did not.
    for (const std::string& line : lines_) out += line + newline_;
    return out;
}

std::optional<ProfileDocument::Range> ProfileDocument::FindSection(std::string_view section) const
{
    section = Trim(section);
    for (size_t i = 0; i < lines_.size(); ++i) {
        std::optional<std::string_view> name = SectionName(lines_[i]);
        if (!name || !Cp1252EqualNoCase(*name, section)) continue;
        size_t end = i + 1;
        while (end < lines_.size() && !SectionName(lines_[end])) ++end;
        // From the header up to, but not including, the next header or the end of the text.
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<size_t> ProfileDocument::FindKey(const Range& range, std::string_view key) const
{
    key = Trim(key);
    for (size_t i = range.header + 1; i < range.end; ++i) {
        std::optional<KeyLine> k = ParseKeyLine(lines_[i]);
        if (k && Cp1252EqualNoCase(k->key, key)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> ProfileDocument::Value(std::string_view section, std::string_view key) const
{
    std::optional<Range> range = FindSection(section);
    if (!range) return std::nullopt;
    std::optional<size_t> line = FindKey(*range, key);
    if (!line) return std::nullopt;
    // FindKey returns only lines that parse, so the second parse has a value. Quotes are removed
    // here alone; the stored line keeps them.
    return Unquote(ParseKeyLine(lines_[*line])->value);
}

std::vector<std::string> ProfileDocument::Sections() const
{
    std::vector<std::string> names;
    for (const std::string& line : lines_) {
        std::optional<std::string_view> name = SectionName(line);
        if (!name) continue;
        bool seen = false;
        for (const std::string& n : names) seen |= Cp1252EqualNoCase(n, *name);
        // The first spelling of a repeated name is kept.
        if (!seen) names.emplace_back(*name);
    }
    return names;
}

std::vector<std::string> ProfileDocument::Keys(std::string_view section) const
{
    std::vector<std::string> keys;
    // Only the first section of this name is read; the keys of a later one with the same name do
    // not appear.
    std::optional<Range> range = FindSection(section);
    if (!range) return keys;
    for (size_t i = range->header + 1; i < range->end; ++i) {
        std::optional<KeyLine> k = ParseKeyLine(lines_[i]);
        if (!k) continue;
        bool seen = false;
        for (const std::string& n : keys) seen |= Cp1252EqualNoCase(n, k->key);
        if (!seen) keys.emplace_back(k->key);
    }
    return keys;
}

bool ProfileDocument::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    key = Trim(key);
    std::optional<Range> range = FindSection(section);
    if (!range) {
        // A new section goes to the end of the text, without a blank line before it.
        lines_.push_back("[" + std::string(Trim(section)) + "]");
        lines_.push_back(std::string(key) + "=" + std::string(value));
        return true;
    }
    if (std::optional<size_t> line = FindKey(*range, key)) {
        // The stored spelling of the name stays.
        std::string updated = std::string(ParseKeyLine(lines_[*line])->key) + "=" + std::string(value);
        // Compares whole lines, so setting "a = 1" to 1 rewrites it as "a=1" and counts as a
        // change.
        if (lines_[*line] == updated) return false;
        lines_[*line] = std::move(updated);
        return true;
    }
    // After the section's last non-blank line, before the blank lines that part it from the next.
    size_t at = range->end;
    while (at > range->header + 1 && Trim(lines_[at - 1]).empty()) --at;
    // With the header at 0, a key at 1, a blank line at 2 and the end at 3, the new line goes in
    // at 2. In a section with only blank lines it directly follows the header.
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::string(key) + "=" + std::string(value));
    return true;
}

bool ProfileDocument::DeleteKey(std::string_view section, std::string_view key)
{
    std::optional<Range> range = FindSection(section);
    if (!range) return false;
    std::optional<size_t> line = FindKey(*range, key);
    if (!line) return false;
    // Removes only the first line with this key; a later duplicate then becomes the one Value
    // finds.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*line));
    return true;
}

bool ProfileDocument::DeleteSection(std::string_view section)
{
    std::optional<Range> range = FindSection(section);
    if (!range) return false;
    // Comments and blank lines up to the next header go with the section. A later section of the
    // same name stays.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
    return true;
}

} // namespace kernel
