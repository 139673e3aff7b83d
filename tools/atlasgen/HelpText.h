#pragma once
// The help file of a language directory (Zafi21.hlp): an HTML page, which
// the viewer's help window shows, in Windows-1252.

#include <cstddef>
#include <string>

namespace atlasgen {

std::string BuildHelpText(size_t language);

} // namespace atlasgen
