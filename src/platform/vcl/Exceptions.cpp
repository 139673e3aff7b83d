/*
 * Ends the running operation by throwing, so Abort never returns.
 */
#include "platform/vcl/Exceptions.h"

namespace vcl {

void Abort()
{
    throw EAbort("Operation aborted");
}

} // namespace vcl
