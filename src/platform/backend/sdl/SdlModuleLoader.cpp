// The program loads the desktop backend, with SDL and the window system's
// libraries under it, only when it runs on a desktop: loading them costs a
// headless start more than everything else it does before its windows.

#include "platform/backend/sdl/SdlSelection.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace zf::sdl {

namespace {

// The module lies beside the program.
std::string ModulePath()
{
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::string dir = n > 0 ? std::string(self, static_cast<size_t>(n)) : std::string();
    dir.erase(dir.rfind('/') + 1);
    return dir + kSdlModuleName;
}

} // namespace

bool LoadSdlBackend()
{
    const std::string path = ModulePath();
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "Zafirel: cannot load the desktop backend: %s\n", ::dlerror());
        return false;
    }
    using Install = bool (*)();
    const auto install = reinterpret_cast<Install>(::dlsym(module, kSdlModuleEntry));
    if (!install) {
        std::fprintf(stderr, "Zafirel: %s is not the desktop backend\n", path.c_str());
        return false;
    }
    return install();
}

} // namespace zf::sdl
