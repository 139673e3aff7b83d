#pragma once
// The pixel-text files of the source tree, read as the build embeds them.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zafirel::test {

inline std::filesystem::path ResourceSourceDir()
{
    return std::filesystem::path(ZF_TEST_DATA_DIR) / ".." / ".." / "src" / "resources";
}

// Every .pxt file below bitmaps/, cursors/ and icons/, in a stable order.
inline std::vector<std::filesystem::path> PixelArtFiles()
{
    std::vector<std::filesystem::path> files;
    for (const char* dir : {"bitmaps", "cursors", "icons"})
        for (const auto& entry : std::filesystem::directory_iterator(ResourceSourceDir() / dir))
            if (entry.path().extension() == ".pxt")
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

inline std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace zafirel::test
