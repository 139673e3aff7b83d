#include "platform/gdi/FontFaceMap.h"

#include <array>

#include "platform/gdi/FontTypes.h"

namespace gdi {

namespace {

struct FaceRule {
    std::string_view name;
    FaceChoice choice;
};

constexpr FaceChoice kDefault = {"Liberation Sans", TextEncoding::Ansi, win::VARIABLE_PITCH | win::FF_SWISS};

// Liberation's faces share the advance widths of the faces they replace, so
// layouts measured against those keep their line breaks. "Small Fonts" was a
// raster face for very small sizes: DejaVu Sans Condensed has hand-tuned
// hinting that stays legible at 5 to 9 pixels without anti-aliasing, and its
// narrow advances are close to the original's. DejaVu Sans carries every
// character the Symbol encoding names, in regular, bold and oblique.
constexpr std::array<FaceRule, 7> kRules = {{
    {"Arial", kDefault},
    {"MS Sans Serif", kDefault},
    {"Times New Roman", {"Liberation Serif", TextEncoding::Ansi, win::VARIABLE_PITCH | win::FF_ROMAN}},
    {"Courier New", {"Liberation Mono", TextEncoding::Ansi, win::FIXED_PITCH | win::FF_MODERN}},
    {"Small Fonts", {"DejaVu Sans Condensed", TextEncoding::Ansi, win::VARIABLE_PITCH | win::FF_SWISS}},
    {"Symbol", {"DejaVu Sans", TextEncoding::Symbol, win::VARIABLE_PITCH | win::FF_DECORATIVE}},
    {"System", kDefault},
}};

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

const FaceRule* FindRule(std::string_view faceName)
{
    for (const FaceRule& rule : kRules) {
        if (EqualNoCase(rule.name, faceName))
            return &rule;
    }
    return nullptr;
}

} // namespace

FaceChoice MapFaceName(std::string_view faceName)
{
    const FaceRule* rule = FindRule(faceName);
    return rule ? rule->choice : kDefault;
}

std::string_view ReportedFaceName(std::string_view faceName)
{
    const FaceRule* rule = FindRule(faceName);
    return rule ? rule->name : kRules[0].name;
}

const char* FallbackFamily()
{
    return "DejaVu Sans";
}

} // namespace gdi
