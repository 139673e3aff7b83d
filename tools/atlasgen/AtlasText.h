#pragma once
// Texts of the catalogue on their way into the atlas files: templates
// resolved, UTF-8 turned into Windows-1252, line ends into CR LF.

#include <functional>
#include <string>
#include <string_view>

namespace atlasgen {

// Windows-1252 with CR LF line ends. Throws std::invalid_argument for a
// character the code page lacks, so a typo cannot slip into the atlas.
std::string ToAtlasText(std::string_view utf8);

struct TemplateContext {
    int self = 0;
    std::function<int(std::string_view figureKey)> figure;       // internal number of another figure
    std::function<int(std::string_view structureKey)> labelRow; // 0-based row on this figure
};

// A label link to the first label row has the link value 0, which the index
// pane takes for a link to figure 0; such links (resolved for this figure)
// are turned into plain text: the construct and the link end that follows
// it are removed, the link text stays.
std::string UnlinkFirstLabelRow(std::string text, int figure);

// Resolves {S}, {PS}, {F:key}, {P:key} and {R:structure} (see Catalog.h),
// {T}, a TAB byte (invisible in the catalogue's sources otherwise), and {I},
// the markup's position escape (a backslash and a TAB).
// Throws std::invalid_argument for an unknown placeholder.
std::string ExpandTemplate(std::string_view text, const TemplateContext& context);

} // namespace atlasgen
