/*
 * Converts parsed layout values to the types that property setters want. Each conversion tests the
 * kind first and throws ELayoutValueError, with Describe naming what was found. Int and SetBits
 * look names up in one shared identifier table, which has to be filled through
 * RegisterLayoutIdents beforehand; Color asks StringToColor instead.
 */
#include "platform/vcl/LayoutValue.h"

#include "platform/vcl/Color.h"

#include <map>

namespace vcl {

namespace {

std::map<std::string, int64_t>& Idents()
{
    static std::map<std::string, int64_t> idents;
    return idents;
}

} // namespace

ELayoutError::ELayoutError(const std::string& source, int line, const std::string& message)
    : Exception(source + ":" + std::to_string(line) + ": " + message), line_(line)
{
}

// The table is shared by all who register, so a name registered again takes the new value for
// everyone.
void RegisterLayoutIdents(std::initializer_list<std::pair<const char*, int64_t>> idents)
{
    for (const auto& [name, value] : idents)
        Idents()[name] = value;
}

// The match is case-sensitive; *value is left untouched when the name is unknown.
bool FindLayoutIdent(const std::string& name, int64_t* value)
{
    auto it = Idents().find(name);
    if (it == Idents().end())
        return false;
    *value = it->second;
    return true;
}

std::string TLayoutValue::Describe() const
{
    switch (kind) {
    case Kind::Number: return std::to_string(number);
    case Kind::String: return "\"" + text + "\"";
    case Kind::Ident: return text;
    case Kind::Set: return "a set";
    case Kind::List: return "a list";
    }
    return "a value";
}

int64_t TLayoutValue::Int() const
{
    if (kind == Kind::Number)
        return number;
    int64_t value = 0;
    if (kind == Kind::Ident && FindLayoutIdent(text, &value))
        return value;
    throw ELayoutValueError("expected a number, not " + Describe());
}

bool TLayoutValue::Bool() const
{
    if (kind == Kind::Ident && (text == "True" || text == "False"))
        return text == "True";
    throw ELayoutValueError("expected True or False, not " + Describe());
}

int32_t TLayoutValue::Color() const
{
    // A number beyond 32 signed bits is refused, not cut: $FFFFFFFF is 4294967295 and fails, while
    // -1 passes.
    if (kind == Kind::Number && number >= INT32_MIN && number <= INT32_MAX)
        return static_cast<int32_t>(number);
    if (kind == Kind::Ident) {
        if (std::optional<TColor> color = StringToColor(text))
            return *color;
    }
    throw ELayoutValueError("expected a colour, not " + Describe());
}

const std::string& TLayoutValue::String() const
{
    if (kind != Kind::String)
        throw ELayoutValueError("expected a string in double quotes, not " + Describe());
    return text;
}

const std::string& TLayoutValue::Ident() const
{
    if (kind != Kind::Ident)
        throw ELayoutValueError("expected a name, not " + Describe());
    return text;
}

// Members registered as 0 and 2 give 1 | 4 = 5; an empty set gives 0, and a repeated member
// changes nothing.
uint32_t TLayoutValue::SetBits() const
{
    if (kind != Kind::Set)
        throw ELayoutValueError("expected a set in brackets, not " + Describe());
    uint32_t bits = 0;
    for (const std::string& item : items) {
        int64_t value = 0;
        // The limit of 31 keeps the shift below within the 32 bits of the result.
        if (!FindLayoutIdent(item, &value) || value < 0 || value > 31)
            throw ELayoutValueError("\"" + item + "\" is no member of a set");
        bits |= uint32_t{1} << value;
    }
    return bits;
}

} // namespace vcl
