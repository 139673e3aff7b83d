/*
 * Maps each Windows-style path to a Linux one and hands the result to the matching POSIX call. In
 * the operations that take a path, one that does not map and a failed system call both come back
 * as false, with no reason given. Existence queries follow symbolic links through stat, while
 * deleting and renaming look at the link itself through lstat.
 */
#include "platform/kernel/FileSystem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <optional>

#include "platform/kernel/MemoryFiles.h"
#include "platform/kernel/PathMap.h"
#include "platform/kernel/StringResult.h"

namespace win {

namespace {

std::optional<struct stat> StatMapped(std::string_view path)
{
    std::optional<std::string> mapped = kernel::MapPath(path);
    struct stat st;
    if (!mapped || stat(mapped->c_str(), &st) != 0) return std::nullopt;
    return st;
}

} // namespace

bool FileExists(std::string_view path)
{
    if (kernel::ServedFile(path)) return true;
    std::optional<struct stat> st = StatMapped(path);
    return st && !S_ISDIR(st->st_mode);
}

bool DirectoryExists(std::string_view path)
{
    std::optional<struct stat> st = StatMapped(path);
    return st && S_ISDIR(st->st_mode);
}

bool DeleteFile(std::string_view path)
{
    std::optional<std::string> mapped = kernel::MapPath(path);
    struct stat st;
    // lstat judges the link and not its target, so a link to a directory is removed like a file,
    // and a dangling link can be removed too.
    if (!mapped || lstat(mapped->c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return unlink(mapped->c_str()) == 0;
}

bool RenameFile(std::string_view oldPath, std::string_view newPath)
{
    std::optional<std::string> from = kernel::MapPath(oldPath);
    std::optional<std::string> to = kernel::MapPath(newPath);
    struct stat st;
    // rename would silently replace an existing target, so a taken name is refused first; with
    // lstat a dangling link counts as taken.
    if (!from || !to || lstat(from->c_str(), &st) != 0 || lstat(to->c_str(), &st) == 0) return false;
    return rename(from->c_str(), to->c_str()) == 0;
}

bool CreateDir(std::string_view path)
{
    std::optional<std::string> mapped = kernel::MapPath(path);
    // Mapping ignores case: with DL on disk, creating dl reaches mkdir as DL and fails.
    return mapped && mkdir(mapped->c_str(), 0777) == 0;
}

std::string GetCurrentDirectory()
{
    char buffer[PATH_MAX];
    const char* cwd = getcwd(buffer, sizeof buffer);
    std::string dir = kernel::ToWindowsPath(cwd ? cwd : "/");
    // Like the original, only a root keeps its backslash.
    if (dir.size() > 3 && dir.back() == '\\') dir.pop_back();
    return dir;
}

DWORD GetCurrentDirectory(DWORD size, char* buffer)
{
    return kernel::CopyStringResult(GetCurrentDirectory(), buffer, size);
}

} // namespace win
