/*
 * Decides whether a file's bytes are text, HTML or neither, and turns the first two into
 * displayable lines. HelpFileText asks DetectHelpFormat and sends HTML through HtmlToText, which
 * scans once, writes newlines for block tags and decodes entities. That scan is generous with
 * blanks and newlines, and Tidy cuts them down at the end.
 */
#include "platform/vcl/HelpText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace vcl {

namespace {

std::string Lower(std::string_view s)
{
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 may be as plain char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Named entities of Windows-1252 characters; the rest go as '?'.
int EntityCode(const std::string& name)
{
    struct Entity {
        const char* name;
        int code;
    };
    // Names are matched with their case, since "Auml" and "auml" are different letters.
    static const Entity kEntities[] = {
        {"amp", '&'},      {"lt", '<'},       {"gt", '>'},       {"quot", '"'},     {"apos", '\''},
        {"nbsp", 160},     {"copy", 169},     {"reg", 174},      {"deg", 176},      {"plusmn", 177},
        {"micro", 181},    {"middot", 183},   {"laquo", 171},    {"raquo", 187},    {"times", 215},
        {"divide", 247},   {"szlig", 223},    {"Auml", 196},     {"Ouml", 214},     {"Uuml", 220},
        {"auml", 228},     {"ouml", 246},     {"uuml", 252},     {"Agrave", 192},   {"Aacute", 193},
        {"agrave", 224},   {"aacute", 225},   {"acirc", 226},    {"ccedil", 231},   {"Ccedil", 199},
        {"egrave", 232},   {"eacute", 233},   {"ecirc", 234},    {"euml", 235},     {"Egrave", 200},
        {"Eacute", 201},   {"iacute", 237},   {"icirc", 238},    {"iuml", 239},     {"ntilde", 241},
        {"oacute", 243},   {"ocirc", 244},    {"uacute", 250},   {"ucirc", 251},    {"ndash", 150},
        {"mdash", 151},    {"hellip", 133},   {"bull", 149},     {"euro", 128},     {"sect", 167},
    };
    for (const Entity& e : kEntities) {
        if (name == e.name)
            return e.code;
    }
    return -1;
}

// The entity at s[i] ('&'), appended to out; returns the index after it.
size_t AppendEntity(std::string_view s, size_t i, std::string& out)
{
    size_t end = s.find(';', i);
    // A name has at most nine characters. Without a ';' that near, the '&' is taken as plain text
    // and scanning goes on right after it, so "a & b" survives unchanged.
    if (end == std::string_view::npos || end - i > 10) {
        out += '&';
        return i + 1;
    }
    std::string name(s.substr(i + 1, end - i - 1));
    int code = -1;
    // "&#233;" and "&#xE9;" both give 233. "&#8212;" does not fit in one byte and becomes '?'.
    if (!name.empty() && name[0] == '#') {
        bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
        const char* digits = name.c_str() + (hex ? 2 : 1);
        char* stop = nullptr;
        long value = std::strtol(digits, &stop, hex ? 16 : 10);
        // The number must fill the whole name: "&#;" and "&#12a;" leave code at -1 and so keep
        // their '&'.
        if (stop && *stop == '\0' && *digits)
            code = value >= 0 && value < 256 ? static_cast<int>(value) : '?';
    } else {
        code = EntityCode(name);
        // An unknown name becomes '?', but the empty name in "&;" stays at -1 and is kept as text.
        if (code < 0 && !name.empty())
            code = '?';
    }
    if (code < 0) {
        out += '&';
        return i + 1;
    }
    out += static_cast<char>(code);
    return end + 1;
}

bool EndsLine(const std::string& tag)
{
    // Closing tags are listed with their slash because HtmlToText leaves it in the name.
    static const char* const kBlocks[] = {"br", "p", "/p", "div", "/div", "h1", "h2", "h3", "h4", "h5", "h6",
                                          "/h1", "/h2", "/h3", "/h4", "/h5", "/h6", "li", "tr", "/tr", "hr",
                                          "/li", "ul", "/ul", "ol", "/ol", "table", "/table", "title", "/title",
                                          "pre", "/pre", "dt", "dd", "blockquote", "/blockquote"};
    for (const char* b : kBlocks) {
        if (tag == b)
            return true;
    }
    return false;
}

// Paragraphs and headings stand apart by an empty line.
bool StartsParagraph(const std::string& tag)
{
    std::string_view name = tag;
    if (!name.empty() && name[0] == '/')
        name.remove_prefix(1);
    if (name == "p")
        return true;
    // The digit test keeps "hr" out.
    return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6';
}

// Collapses runs of blanks within lines and more than one empty line.
std::string Tidy(const std::string& text)
{
    // newlines counts the line ends since the last visible character, and blank remembers a gap
    // not yet written. "a \t b" becomes "a b", and "a\n\n\n\nb" becomes "a\n\nb". The non-breaking
    // space, 160, is not treated as a blank.
    std::string out;
    int newlines = 0;
    bool blank = false;
    for (char c : text) {
        if (c == '\n') {
            while (!out.empty() && out.back() == ' ')
                out.pop_back();
            // Two newlines make one empty line; further ones are dropped, as are those before the
            // first character.
            if (++newlines <= 2 && !out.empty())
                out += '\n';
            blank = false;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r') {
            blank = true;
            continue;
        }
        // The gap is written only between two visible characters of one line, so indentation
        // disappears.
        if (blank && newlines == 0 && !out.empty())
            out += ' ';
        blank = false;
        newlines = 0;
        out += c;
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

} // namespace

THelpFormat DetectHelpFormat(std::string_view bytes)
{
    size_t control = 0;
    for (unsigned char c : bytes) {
        if (c == 0)
            return THelpFormat::Unknown;
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f')
            ++control;
    }
    // More than one control character in a hundred bytes rules text out: of 1000 bytes, 10 pass
    // and 11 do not. An empty file passes and counts as text.
    if (control * 100 > bytes.size())
        return THelpFormat::Unknown;
    // Only the first 4096 bytes are searched for a tag.
    std::string head = Lower(bytes.substr(0, 4096));
    size_t first = head.find_first_not_of(" \t\r\n");
    bool startsWithTag = first != std::string::npos && head[first] == '<';
    if (startsWithTag || head.find("<html") != std::string::npos || head.find("<body") != std::string::npos)
        return THelpFormat::Html;
    return THelpFormat::Text;
}

std::string HtmlToText(std::string_view html)
{
    std::string out;
    size_t i = 0;
    std::string skipUntil; // the closing tag of a script or style
    while (i < html.size()) {
        char c = html[i];
        if (c == '<') {
            size_t end = html.find('>', i);
            // A '<' that is never closed ends the text; what follows it is dropped.
            if (end == std::string_view::npos)
                break;
            std::string tag = Lower(html.substr(i + 1, end - i - 1));
            // Comments are handled before other tags because they may contain '>'. The search for
            // their end goes back to html, and an unclosed comment swallows the rest.
            if (tag.compare(0, 3, "!--") == 0) {
                size_t close = html.find("-->", i + 4);
                i = close == std::string_view::npos ? html.size() : close + 3;
                continue;
            }
            // The search starts behind a leading slash so that it stays in the name: "br/" gives
            // "br" and "/p " gives "/p". For "<>" the tag is empty, and tag[0] reads the string's
            // terminating NUL.
            size_t nameEnd = tag.find_first_of(" \t\r\n/", tag[0] == '/' ? 1 : 0);
            std::string name = tag.substr(0, nameEnd);
            i = end + 1;
            // Inside a script or style only its own closing tag counts; other tags are passed
            // over.
            if (!skipUntil.empty()) {
                if (name == skipUntil)
                    skipUntil.clear();
                continue;
            }
            if (name == "script" || name == "style") {
                skipUntil = "/" + name;
                continue;
            }
            if (EndsLine(name))
                out += '\n';
            // A paragraph tag adds this second newline. "<p>One</p><p>Two</p>" has four between
            // the words, which Tidy reduces to two.
            if (StartsParagraph(name))
                out += '\n';
            continue;
        }
        if (!skipUntil.empty()) {
            ++i;
            continue;
        }
        if (c == '&') {
            i = AppendEntity(html, i, out);
            continue;
        }
        // Line breaks in the source are mere blanks; only tags break lines.
        out += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
        ++i;
    }
    return Tidy(out);
}

std::optional<std::string> HelpFileText(std::string_view bytes)
{
    switch (DetectHelpFormat(bytes)) {
    case THelpFormat::Text: {
        std::string text;
        for (char c : bytes) {
            // Dropping '\r' turns CR LF into a single '\n'. Plain text does not pass through Tidy,
            // so its spacing survives.
            if (c != '\r')
                text += c == '\f' ? '\n' : c;
        }
        return text;
    }
    case THelpFormat::Html: return HtmlToText(bytes);
    case THelpFormat::Unknown: break;
    }
    return std::nullopt;
}

} // namespace vcl
