/*
 * Turns the text of a layout into a TLayoutDocument in one pass, line by line. ParseLayout cuts
 * out the lines, skips blank and comment lines, and gives each other line its own LineReader. A
 * line that starts in the first column goes through ReadObject and becomes the form or a
 * component; an indented one adds a property to the object declared last, so the order of lines
 * matters. Class, parent, property and handler names stay plain text and are not looked up here.
 * The first mistake throws ELayoutError, and no partial document is returned.
 */
#include "platform/vcl/LayoutParser.h"

#include "platform/kernel/Cp1252.h"

#include <cctype>
#include <set>

namespace vcl {

namespace {

// Names are ASCII, whatever the locale.
bool IsNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsNameChar(char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9');
}

// One line of the layout, read from left to right.
class LineReader {
public:
    // The reader holds a view of the line and a reference to the source name, so both must outlive
    // it.
    LineReader(std::string_view line, int number, const std::string& source)
        : line_(line), number_(number), source_(source)
    {
    }

    [[noreturn]] void Fail(const std::string& message) const { throw ELayoutError(source_, number_, message); }

    void SkipBlanks()
    {
        while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t'))
            ++pos_;
    }
    bool AtEnd()
    {
        SkipBlanks();
        return pos_ >= line_.size();
    }
    bool Accept(char c)
    {
        SkipBlanks();
        if (pos_ < line_.size() && line_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    void Expect(char c, const char* what)
    {
        if (!Accept(c))
            Fail(std::string("expected ") + what);
    }
    bool AcceptWord(std::string_view word)
    {
        SkipBlanks();
        if (line_.substr(pos_, word.size()) != word)
            return false;
        size_t after = pos_ + word.size();
        // A keyword must end where the name ends: "in" is not accepted at the start of "index",
        // and pos_ then stays before the word.
        if (after < line_.size() && IsNameChar(line_[after]))
            return false;
        pos_ = after;
        return true;
    }
    // A name; with dots, a dotted name (Font.Color).
    std::string Name(const char* what, bool dotted = false)
    {
        SkipBlanks();
        if (pos_ >= line_.size() || !IsNameStart(line_[pos_]))
            Fail(std::string("expected ") + what);
        size_t start = pos_;
        // A dot is taken only when a name can start after it: Font.Color is read whole, while in
        // "Font.=" reading stops before the dot and the caller's Expect fails.
        while (pos_ < line_.size() && (IsNameChar(line_[pos_]) || (dotted && line_[pos_] == '.' && pos_ + 1 < line_.size() &&
                                                                      IsNameStart(line_[pos_ + 1]))))
            ++pos_;
        return std::string(line_.substr(start, pos_ - start));
    }
    // Reads an optional minus, then decimal digits, or $ and hex digits. The digits are gathered
    // as a positive value and negated at the end, so -$10 gives -16.
    int64_t Number()
    {
        SkipBlanks();
        bool negative = Accept('-');
        SkipBlanks();
        int64_t value = 0;
        size_t start = pos_;
        if (Accept('$')) {
            start = pos_;
            while (pos_ < line_.size() && std::isxdigit(static_cast<unsigned char>(line_[pos_]))) {
                // Checked before multiplying, as signed overflow is undefined; a value that passes
                // has room for one more hex digit.
                if (value > (INT64_MAX >> 4))
                    Fail("number too large");
                char d = static_cast<char>(std::tolower(static_cast<unsigned char>(line_[pos_])));
                // Digits sort before letters in ASCII, so comparing with '9' tells them apart. $1F
                // gives 1, then 1 * 16 + 15 = 31.
                value = value * 16 + (d <= '9' ? d - '0' : d - 'a' + 10);
                ++pos_;
            }
        } else {
            while (pos_ < line_.size() && std::isdigit(static_cast<unsigned char>(line_[pos_]))) {
                if (value > (INT64_MAX - 9) / 10)
                    Fail("number too large");
                value = value * 10 + (line_[pos_] - '0');
                ++pos_;
            }
        }
        if (pos_ == start)
            Fail("expected a number");
        return negative ? -value : value;
    }
    TLayoutValue Value()
    {
        TLayoutValue first = Atom();
        // A single value is returned bare, so a List has at least two entries and code that takes
        // lists must also take one value alone. "1," fails in Atom for want of a second value.
        if (!Accept(','))
            return first;
        TLayoutValue list;
        list.kind = TLayoutValue::Kind::List;
        list.line = number_;
        list.list.push_back(std::move(first));
        do {
            list.list.push_back(Atom());
        } while (Accept(','));
        return list;
    }

private:
    // Picks the kind from the first character. Lists cannot nest, as this never calls Value.
    TLayoutValue Atom()
    {
        TLayoutValue v;
        v.line = number_;
        SkipBlanks();
        if (pos_ >= line_.size())
            Fail("expected a value");
        char c = line_[pos_];
        if (c == '"') {
            v.kind = TLayoutValue::Kind::String;
            // Converted after the closing quote is found: the search runs over UTF-8 bytes, where
            // a quote is never part of a longer character.
            v.text = kernel::Utf8ToCp1252(QuotedText());
        } else if (c == '[') {
            ++pos_;
            v.kind = TLayoutValue::Kind::Set;
            if (!Accept(']')) {
                do {
                    v.items.push_back(Name("a member of the set"));
                } while (Accept(','));
                Expect(']', "']' after the members of the set");
            }
        } else if (c == '-' || c == '$' || std::isdigit(static_cast<unsigned char>(c))) {
            v.kind = TLayoutValue::Kind::Number;
            v.number = Number();
        } else if (IsNameStart(c)) {
            v.kind = TLayoutValue::Kind::Ident;
            v.text = Name("a name", true);
        } else {
            Fail(std::string("unexpected '") + c + "'");
        }
        return v;
    }
    std::string QuotedText()
    {
        ++pos_; // the opening quote
        std::string text;
        for (;;) {
            if (pos_ >= line_.size())
                Fail("the string has no closing quote");
            char c = line_[pos_++];
            if (c == '"') {
                // Two quotes in a row stand for one and the string goes on: "a""b" yields a"b,
                // while "" alone is the empty string.
                if (pos_ < line_.size() && line_[pos_] == '"') {
                    text += '"';
                    ++pos_;
                    continue;
                }
                return text;
            }
            text += c;
        }
    }

    std::string_view line_;
    size_t pos_ = 0;
    int number_;
    const std::string& source_;
};

// Reads a declaration from left to right, so "in" must come before "at"; the other way round, "in"
// is left over and reported as unexpected text. The form takes neither.
TLayoutObject ReadObject(LineReader& r, int number, bool isForm)
{
    TLayoutObject object;
    object.line = number;
    // Most components set a few properties: one allocation for them.
    object.properties.reserve(8);
    if (isForm && !r.AcceptWord("form"))
        r.Fail("a layout starts with \"form NAME: CLASS\"");
    object.name = r.Name(isForm ? "the form's name" : "a component name");
    r.Expect(':', "':' and the class after the name");
    object.className = r.Name("a class name");
    if (isForm) {
        if (!r.AtEnd())
            r.Fail("nothing may follow the form's class");
        return object;
    }
    if (r.AcceptWord("in")) {
        object.parent = r.Name("the parent's name");
        if (r.Accept('[')) {
            int64_t index = r.Number();
            // Checked while still 64 bits wide, so the cast to int cannot change the number. -1
            // stays reserved for no page given.
            if (index < 0 || index > 1000)
                r.Fail("page number out of range");
            object.parentIndex = static_cast<int>(index);
            r.Expect(']', "']' after the page number");
        }
    }
    if (r.AcceptWord("at")) {
        object.hasBounds = true;
        for (int i = 0; i < 4; ++i) {
            if (i > 0)
                r.Expect(',', "four numbers: left, top, width, height");
            int64_t v = r.Number();
            if (v < -32768 || v > 32767)
                r.Fail("bounds out of range");
            object.bounds[i] = static_cast<int>(v);
        }
    }
    if (!r.AtEnd())
        r.Fail("unexpected text after the declaration");
    return object;
}

} // namespace

TLayoutDocument ParseLayout(std::string_view text, const std::string& source)
{
    TLayoutDocument doc;
    doc.source = source;
    bool haveForm = false;
    std::set<std::string> names;
    TLayoutObject* current = nullptr;
    int number = 0;
    size_t start = 0;
    // The test includes text.size() because start has that value for empty text and for the empty
    // line after a final newline. The last line sets start one past the end, which finishes the
    // loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++number;
        // Lines may end in CR LF; left in, the CR would be reported as unexpected text.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (number == 1 && line.substr(0, 3) == "\xEF\xBB\xBF")
            line.remove_prefix(3);
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#')
            continue;
        LineReader r(line, number, source);
        if (first == 0) {
            TLayoutObject object = ReadObject(r, number, !haveForm);
            // Names are compared without regard to case, and the form's name takes part: ubMenu
            // and UBMENU clash. The object keeps the spelling of the file.
            std::string key = object.name;
            for (char& c : key)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (!names.insert(key).second)
                r.Fail("\"" + object.name + "\" is declared twice");
            if (!haveForm) {
                haveForm = true;
                doc.form = std::move(object);
                current = &doc.form;
            } else {
                doc.objects.push_back(std::move(object));
                // push_back may move the elements of the vector, so current is taken anew after
                // each declaration.
                current = &doc.objects.back();
            }
            continue;
        }
        if (!current)
            r.Fail("a property line before the form line");
        // Read in place; a line that fails fails the whole layout.
        TLayoutProperty& property = current->properties.emplace_back();
        property.line = number;
        property.name = r.Name("a property name", true);
        r.Expect('=', "'=' after the property name");
        property.value = r.Value();
        if (!r.AtEnd())
            r.Fail("unexpected text after the value");
    }
    if (!haveForm)
        throw ELayoutError(source, number, "the layout has no form line");
    return doc;
}

} // namespace vcl
