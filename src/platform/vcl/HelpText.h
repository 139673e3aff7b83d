#pragma once
// What the help engine makes of a help file: plain text as it is, HTML with
// its markup turned into lines and its entities into Windows-1252
// characters, and anything else refused.

#include <optional>
#include <string>
#include <string_view>

namespace vcl {

enum class THelpFormat { Text, Html, Unknown };

// Text has no NUL bytes and few control characters; HTML is text that
// starts with a tag or holds an <html> or <body> tag.
THelpFormat DetectHelpFormat(std::string_view bytes);
// The text of an HTML document: block tags end lines, other tags vanish,
// script and style contents are left out.
std::string HtmlToText(std::string_view html);
// The readable text of a help file, or nothing for a format it cannot show.
std::optional<std::string> HelpFileText(std::string_view bytes);

} // namespace vcl
