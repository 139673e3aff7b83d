#include "platform/gdi/Font.h"

namespace win {

HFONT GetStockFont(int)
{
    return nullptr;
}

} // namespace win
