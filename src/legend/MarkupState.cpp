/*
 * Holds the one shared markup state, created on first call.
 */
#include "legend/MarkupState.h"

namespace legend {

TMarkupState& Markup()
{
    static TMarkupState state;
    return state;
}

} // namespace legend
