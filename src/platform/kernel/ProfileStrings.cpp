/*
 * Reads and edits settings files behind the Windows profile calls. A call turns the file name into
 * a Linux path, and Load returns the parsed document with its encoding, from a one-file cache when
 * the file's stamp still matches. Reads answer from that document through QueryProfile or
 * QueryProfileInt. A write edits its own copy and hands it to Save, which leaves the cache alone;
 * the next Load notices the change by the stamp. The mutex covers only the cache, not a whole
 * load, edit and save.
 */
#include "platform/kernel/ProfileStrings.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "platform/kernel/AtomicWrite.h"
#include "platform/kernel/Cp1252.h"
#include "platform/kernel/File.h"
#include "platform/kernel/PathMap.h"
#include "platform/kernel/StringResult.h"
#include "platform/kernel/WindowsDirectory.h"

namespace kernel {

namespace {

// Far beyond any settings file; a larger one is damage and is not read.
constexpr size_t kMaxProfileBytes = 4 * 1024 * 1024;
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// "C:KD.INI" and "\KD.INI" count as absolute, but "..\KD.INI" does not and is looked up from the
// Windows directory.
bool IsAbsolute(std::string_view name)
{
    return (!name.empty() && IsPathSeparator(name[0])) || (name.size() >= 2 && name[1] == ':');
}

struct LoadedProfile {
    ProfileDocument doc;
    // The encoding found on loading, kept so that Save can write the same one; `bom` implies
    // `utf8`.
    bool utf8 = false;
    bool bom = false;
};

// What tells one state of a file from another without reading it.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    // Also moves when a program sets the modification time back, so such an edit still alters the
    // stamp.
    timespec changed{};

    bool operator==(const FileStamp& o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

// Gives no stamp for anything but a regular file, which keeps such a path out of the cache.
std::optional<FileStamp> StampOf(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// File times tick coarsely (a few milliseconds): a file changed less than
// this long before it was read might change again with the same stamp.
constexpr time_t kSettledSeconds = 2;

// A file changed at second 100 and read at 101 is not settled; read at 102 it is. A change time in
// the future gives a negative age and also fails.
bool Settled(const FileStamp& stamp, const timespec& readAt)
{
    const time_t last = std::max(stamp.modified.tv_sec, stamp.changed.tv_sec);
    return readAt.tv_sec - last >= kSettledSeconds;
}

// The file last read, kept while it stands unchanged on disk: a program
// reads its settings key by key, and each read would otherwise read and
// parse the whole file again. A file anyone changed since has another
// stamp and is read afresh; a file changed just before it was read is
// never kept.
struct LastProfile {
    std::mutex mutex;
    std::string path;
    FileStamp stamp;
    LoadedProfile loaded;
    bool valid = false;
};

LastProfile& Last()
{
    static LastProfile* last = new LastProfile; // used until the very end of the run
    return *last;
}

std::optional<LoadedProfile> Load(const std::string& path)
{
    // Taken before the stamp and the read, so the file's age is never overestimated.
    timespec readAt{};
    ::clock_gettime(CLOCK_REALTIME, &readAt);
    const std::optional<FileStamp> stamp = StampOf(path);
    LastProfile& last = Last();
    if (stamp) {
        std::lock_guard lock(last.mutex);
        // Returns a copy, so a caller may edit its document without touching the cached one.
        if (last.valid && last.path == path && last.stamp == *stamp)
            return last.loaded;
    }
    int error = 0;
    std::optional<std::string> text = ReadWholeFile(path, kMaxProfileBytes, &error);
    if (!text) {
        // A missing file is an empty profile, which lets a first write create it. Other errors
        // give none, and the writer then stops instead of replacing contents it has not seen.
        if (error == ENOENT || error == ENOTDIR) return LoadedProfile{};
        return std::nullopt;
    }
    LoadedProfile loaded;
    if (text->rfind(kUtf8Bom, 0) == 0) {
        loaded.bom = loaded.utf8 = true;
        text->erase(0, kUtf8Bom.size());
    }
    loaded.utf8 = loaded.utf8 || IsNonAsciiUtf8(*text);
    // The document holds Windows-1252 whatever the file's encoding, so lookups compare bytes of
    // one kind.
    loaded.doc = ProfileDocument::Parse(loaded.utf8 ? Utf8ToCp1252(*text) : *text);
    // Kept only when what was read is the file stamped before, settled.
    if (stamp && Settled(*stamp, readAt) && StampOf(path) == stamp) {
        std::lock_guard lock(last.mutex);
        last.path = path;
        last.stamp = *stamp;
        last.loaded = loaded;
        last.valid = true;
    }
    return loaded;
}

bool Save(const std::string& path, const LoadedProfile& loaded)
{
    std::string text = loaded.doc.Text();
    // Undoes the conversion made in Load, and puts the mark back only where there was one.
    if (loaded.utf8) text = (loaded.bom ? std::string(kUtf8Bom) : std::string()) + Cp1252ToUtf8(text);
    return WriteFileAtomic(path, text);
}

bool BreaksLines(const char* s)
{
    return std::strpbrk(s, "\r\n") != nullptr;
}

std::string_view TrimmedView(const char* s)
{
    std::string_view v = s;
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
    return v;
}

bool ValidSection(const char* section)
{
    std::string_view s = TrimmedView(section);
    // Line breaks are sought in the untrimmed text; trimming strips only blanks and tabs, so a
    // break at either end is refused too.
    return !s.empty() && !BreaksLines(section) && s.find(']') == std::string_view::npos;
}

bool ValidKey(const char* key)
{
    std::string_view k = TrimmedView(key);
    // A "=" would end the key early, and a leading "[" or ";" would make the line read as a header
    // or a comment. The test for empty must come first, as k[0] is read after it.
    return !k.empty() && !BreaksLines(key) && k.find('=') == std::string_view::npos && k[0] != '[' && k[0] != ';';
}

} // namespace

std::optional<std::string> ProfileFilePath(std::string_view fileName)
{
    if (fileName.empty()) return std::nullopt;
    if (IsAbsolute(fileName)) return MapPath(fileName);
    return MapPath(win::GetWindowsDirectory() + "\\" + std::string(fileName));
}

std::optional<ProfileDocument> LoadProfile(std::string_view fileName)
{
    std::optional<std::string> path = ProfileFilePath(fileName);
    // A name that leads nowhere reads as an empty document, not as a failure.
    if (!path) return ProfileDocument{};
    std::optional<LoadedProfile> loaded = Load(*path);
    if (!loaded) return std::nullopt;
    return std::move(loaded->doc);
}

// For "a" and "bc" the list is "a\0bc\0", 5 bytes, so a buffer of 6 holds it with the final zero
// and 5 is returned. A buffer of 5 takes the first 3 bytes, "a\0b", then two zeros, and 3 is
// returned, so a name may be cut in the middle.
win::DWORD CopyProfileNames(const std::vector<std::string>& names, char* buffer, win::DWORD size)
{
    if (!buffer || size == 0) return 0;
    std::string list;
    for (const std::string& name : names) list += name + '\0';
    if (list.size() + 1 <= size) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        return static_cast<win::DWORD>(list.size());
    }
    // Cut short: still two zeros at the end, as the original does.
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, list.data(), size - 2);
    buffer[size - 2] = buffer[size - 1] = '\0';
    return size - 2;
}

// A null section decides before the key is looked at. The default loses trailing spaces only; its
// leading blanks and tabs stay.
win::DWORD QueryProfile(const ProfileDocument& doc, const char* section, const char* key, const char* defaultValue,
                   char* buffer, win::DWORD size)
{
    if (!section) return CopyProfileNames(doc.Sections(), buffer, size);
    if (!key) return CopyProfileNames(doc.Keys(section), buffer, size);
    if (std::optional<std::string> value = doc.Value(section, key)) return CopyStringTruncated(*value, buffer, size);
    std::string_view fallback = defaultValue ? defaultValue : "";
    while (!fallback.empty() && fallback.back() == ' ') fallback.remove_suffix(1);
    return CopyStringTruncated(fallback, buffer, size);
}

// Reads an optional sign and then digits up to the first other character: "-12abc" gives -12, and
// "abc" gives 0, not the default. A number too large stops the loop early and is clamped, so
// "99999999999" gives 2147483647.
win::INT QueryProfileInt(const ProfileDocument& doc, const char* section, const char* key, win::INT defaultValue)
{
    if (!section || !key) return defaultValue;
    std::optional<std::string> value = doc.Value(section, key);
    if (!value) return defaultValue;
    std::string_view v = *value;
    bool negative = !v.empty() && v[0] == '-';
    if (negative || (!v.empty() && v[0] == '+')) v.remove_prefix(1);
    int64_t n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
        if (n > INT32_MAX) break; // keeps the sum from overflowing; clamped below
    }
    if (negative) n = -n;
    return static_cast<win::INT>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

} // namespace kernel

namespace win {

DWORD GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                              DWORD size, const char* fileName)
{
    std::optional<kernel::ProfileDocument> doc = kernel::LoadProfile(fileName ? fileName : "");
    // An unreadable file is answered like an empty one, so the caller gets its default.
    return kernel::QueryProfile(doc ? *doc : kernel::ProfileDocument{}, section, key, defaultValue, buffer, size);
}

INT GetPrivateProfileInt(const char* section, const char* key, INT defaultValue, const char* fileName)
{
    std::optional<kernel::ProfileDocument> doc = kernel::LoadProfile(fileName ? fileName : "");
    return doc ? kernel::QueryProfileInt(*doc, section, key, defaultValue) : defaultValue;
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* fileName)
{
    if (!section) return !key && !value ? TRUE : FALSE;
    // Everything is checked before the file is touched, so a refused call leaves it as it was.
    if (!fileName || !kernel::ValidSection(section) || (key && !kernel::ValidKey(key)) || (value && kernel::BreaksLines(value)))
        return FALSE;
    std::optional<std::string> path = kernel::ProfileFilePath(fileName);
    if (!path) return FALSE;
    std::optional<kernel::LoadedProfile> loaded = kernel::Load(*path);
    if (!loaded) return FALSE;

    bool changed;
    if (!key) {
        changed = loaded->doc.DeleteSection(section);
    } else if (!value) {
        changed = loaded->doc.DeleteKey(section, key);
    } else {
        changed = loaded->doc.SetValue(section, key, value);
    }
    // An edit that changes nothing succeeds without writing; deleting a key from a missing file
    // therefore does not create the file.
    return !changed || kernel::Save(*path, *loaded) ? TRUE : FALSE;
}

} // namespace win
