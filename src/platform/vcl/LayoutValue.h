#pragma once
// The values of a form layout: numbers (decimal or $hex), strings in double
// quotes ("" for a quote; the file is UTF-8, the value Windows-1252),
// identifiers (clWhite, bsNone, True), sets ([fsBold, fsItalic]) and lists
// of these separated by commas.

#include "platform/vcl/Exceptions.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vcl {

// A layout that cannot be read or loaded; the message names the source and
// the line ("forms/Main.txt:12: ...").
class ELayoutError : public Exception {
public:
    ELayoutError(const std::string& source, int line, const std::string& message);
    int Line() const { return line_; }

private:
    int line_;
};

struct TLayoutValue {
    enum class Kind { Number, String, Ident, Set, List };
    Kind kind = Kind::Number;
    int64_t number = 0;
    std::string text;                // String: the text; Ident: the name
    std::vector<std::string> items;  // Set: the names
    std::vector<TLayoutValue> list;  // List: the values
    int line = 0;

    // Each raises ELayoutError (through the caller's source name) when the
    // value is of another kind; Int takes numbers and the registered
    // identifiers, Bool True and False, Color colour names and numbers.
    int64_t Int() const;
    bool Bool() const;
    int32_t Color() const;
    const std::string& String() const;
    const std::string& Ident() const;
    // The set's members as bits of their registered values.
    uint32_t SetBits() const;
    std::string Describe() const;
};

// Thrown by the value conversions; the loader adds the source and line.
class ELayoutValueError : public Exception {
public:
    using Exception::Exception;
};

// Identifiers that stand for numbers (enumerators: bsNone, alClient,
// crHourGlass, ...). Each kind of control registers its own.
void RegisterLayoutIdents(std::initializer_list<std::pair<const char*, int64_t>> idents);
bool FindLayoutIdent(const std::string& name, int64_t* value);

} // namespace vcl
