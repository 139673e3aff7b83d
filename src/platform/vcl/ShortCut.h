#pragma once
// Shortcut codes: a virtual key plus $2000 for Shift, $4000 for Ctrl and
// $8000 for Alt, and their texts ("Strg+Umsch+N", "Ctrl+Shift+N").
//
// Key names come in German and English. TextToShortCut takes the names of
// either language (a text is never ambiguous: no name means two keys);
// ShortCutToText writes those of the language chosen, German unless set.

#include "platform/vcl/ControlTypes.h"

#include "platform/kernel/WinTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vcl {

using TShortCut = uint16_t;

constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TShortCut scNone = 0;

enum class TKeyNameLanguage { German, English };

void SetKeyNameLanguage(TKeyNameLanguage language);
TKeyNameLanguage KeyNameLanguage();

// The key with Shift, Ctrl and Alt of shift (other flags are not part of a
// shortcut); 0 for a key outside 1..255.
TShortCut ShortCut(win::WORD key, TShiftState shift);
void ShortCutToKey(TShortCut shortCut, win::WORD& key, TShiftState& shift);

// "" for 0 or a key without a name.
std::string ShortCutToText(TShortCut shortCut);
std::string ShortCutToText(TShortCut shortCut, TKeyNameLanguage language);
// Modifiers in any order followed by exactly one key name, without regard
// to case; blanks around the whole text are ignored. 0 when it does not parse.
TShortCut TextToShortCut(std::string_view text);

} // namespace vcl
