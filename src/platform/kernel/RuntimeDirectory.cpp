#include "platform/kernel/RuntimeDirectory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace kernel {

namespace {

// A parent in which nobody else can replace our directory: ours and closed
// to others, or a shared one with the sticky bit (/tmp).
bool SafeParent(const std::string& path)
{
    struct stat st;
    if (path.empty() || path[0] != '/' || lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    bool othersWrite = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    if (st.st_uid == geteuid()) return !othersWrite || (st.st_mode & S_ISVTX);
    return st.st_uid == 0 && (!othersWrite || (st.st_mode & S_ISVTX));
}

} // namespace

bool MakePrivateDirectory(const std::string& path)
{
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) return false;
    if ((st.st_mode & 077) != 0 && chmod(path.c_str(), 0700) != 0) return false;
    return true;
}

std::optional<std::string> InstanceDirectory()
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/') {
        // A session without one set up yet (tests, sandboxes) gets it made.
        if (access(runtime, F_OK) != 0) mkdir(runtime, 0700);
    }
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && SafeParent(runtime)) {
        std::string dir = std::string(runtime) + "/zafirel";
        if (MakePrivateDirectory(dir)) return dir;
    }
    std::string fallback = "/tmp/zafirel-" + std::to_string(geteuid());
    if (SafeParent("/tmp") && MakePrivateDirectory(fallback)) return fallback;
    return std::nullopt;
}

} // namespace kernel
