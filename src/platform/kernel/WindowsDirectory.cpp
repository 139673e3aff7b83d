/*
 * Locates the configuration directory from the environment and presents it as the Windows
 * directory. Looking it up creates nothing; PrepareParentDirectory does that when a file is to be
 * written.
 */
#include "platform/kernel/WindowsDirectory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/kernel/PathMap.h"
#include "platform/kernel/StringResult.h"

namespace kernel {

namespace {

std::string HomeDirectory()
{
    // HOME comes first and the account's entry second, each only if absolute, so the result is an
    // absolute path in every case.
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    if (passwd* pw = getpwuid(geteuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') return pw->pw_dir;
    return "/tmp";
}

bool MakeDirectories(const std::string& path)
{
    struct stat st;
    if (stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    size_t slash = path.rfind('/');
    // Parents are made first; the test for a slash past position 0 ends the recursion below the
    // root.
    if (slash != std::string::npos && slash > 0 && !MakeDirectories(path.substr(0, slash))) return false;
    // EEXIST is accepted because another process may create the directory between the stat and
    // this call.
    return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

} // namespace

std::string ConfigDirectory()
{
    std::string base;
    // The XDG rules ignore a relative value.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/') {
        base = config;
    } else {
        base = HomeDirectory() + "/.config";
    }
    // Spelled as path mapping spells it, so files there are known to lie in it.
    return LexicallyAbsolute(base + "/zafirel");
}

bool PrepareParentDirectory(std::string_view linuxPath)
{
    size_t slash = linuxPath.rfind('/');
    if (slash == std::string_view::npos) return true;
    std::string parent(linuxPath.substr(0, slash));
    if (parent.empty()) return true;
    struct stat st;
    if (stat(parent.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    // Only the configuration directory is created. A missing parent anywhere else gives false.
    return parent == ConfigDirectory() && MakeDirectories(parent);
}

} // namespace kernel

namespace win {

std::string GetWindowsDirectory()
{
    return kernel::ToWindowsPath(kernel::ConfigDirectory());
}

UINT GetWindowsDirectory(char* buffer, UINT size)
{
    return kernel::CopyStringResult(GetWindowsDirectory(), buffer, size);
}

} // namespace win
