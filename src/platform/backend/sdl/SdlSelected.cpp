// Whether the desktop backend is wanted: asked of the environment alone, so
// that the program need not load the desktop's libraries to know.

#include "platform/backend/sdl/SdlSelection.h"

#include <cstdlib>
#include <string_view>

namespace zf::sdl {

namespace {

bool Set(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

bool SdlSelected()
{
    if (Set("ZAFIREL_BACKEND"))
        return std::string_view(std::getenv("ZAFIREL_BACKEND")) == "sdl";
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY");
}

} // namespace zf::sdl
