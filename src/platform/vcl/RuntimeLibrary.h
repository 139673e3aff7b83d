#pragma once
// Libraries the program opens when a feature first needs them, not at every
// start, and their functions found by name.

#include <dlfcn.h>

#include <type_traits>

namespace vcl {

// The library, or nullptr when it is not installed.
inline void* OpenRuntimeLibrary(const char* soname)
{
    return ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
}

// Sets fn to the library's function of that name; false when it has none.
template <class F>
bool FindFunction(void* library, F& fn, const char* name)
{
    static_assert(std::is_pointer_v<F>);
    fn = reinterpret_cast<F>(::dlsym(library, name));
    return fn != nullptr;
}

} // namespace vcl
