/*
 * Gives tests a scratch directory below the build directory, ways to fill it and read files back
 * as raw bytes, and a temporary change of an environment variable. Both classes undo their work in
 * the destructor, so a test that leaves early through a failed assertion still cleans up.
 */
#pragma once
// A scratch directory for one test, removed with everything in it.

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

class TempDir {
public:
    TempDir()
    {
        std::string pattern = std::string(ZF_BUILD_DIR) + "/kernel-test-XXXXXX";
        // mkdtemp replaces the X characters in place, so pattern holds the real name afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir()
    {
        // FTW_DEPTH visits contents before their directory, which remove needs to find empty.
        // FTW_PHYS does not follow links, so a link is deleted and its target outside is left
        // alone.
        nftw(
            path_.c_str(), [](const char* p, const struct stat*, int, FTW*) { return remove(p); }, 16,
            FTW_DEPTH | FTW_PHYS);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& rel) const { return path_ + "/" + rel; }

    // Writes a file (its directories made first) and returns its path.
    std::string Write(const std::string& rel, const std::string& content = {}) const
    {
        // A name without a slash yields an empty string, for which MakeDirs creates nothing.
        MakeDirs(rel.substr(0, rel.rfind('/') == std::string::npos ? 0 : rel.rfind('/')));
        std::string path = *this / rel;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    std::string MakeDirs(const std::string& rel) const
    {
        std::string path = path_;
        size_t start = 0;
        while (start < rel.size()) {
            size_t end = rel.find('/', start);
            if (end == std::string::npos) end = rel.size();
            path += "/" + rel.substr(start, end - start);
            // The result is ignored because leading parts often exist already: "a/b" tries a, then
            // a/b.
            mkdir(path.c_str(), 0755);
            start = end + 1;
        }
        return path;
    }

private:
    std::string path_;
};

inline std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        // Copies the old text before setenv can invalidate the pointer. had_ tells a variable that
        // was empty from one that was not set.
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        // A null value removes the variable for the scope.
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (had_) setenv(name_.c_str(), old_.c_str(), 1);
        else unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::string old_;
    bool had_ = false;
};
