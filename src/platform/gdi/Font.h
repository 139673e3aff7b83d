#pragma once
// Logical fonts: creation, stock fonts and their objects.

#include "platform/kernel/WinTypes.h"

namespace win {

// The stock font for SYSTEM_FONT, ANSI_VAR_FONT, DEFAULT_GUI_FONT and the
// other font ids of GetStockObject; nullptr for an id that names no font.
HFONT GetStockFont(int id);

} // namespace win
