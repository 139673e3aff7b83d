#pragma once
// The program's own string table and a guard that puts the table and the
// language back after a test.

#include "data/Texts.h"
#include "data/AtlasLanguage.h"
#include "platform/kernel/Cp1252.h"

#include <fstream>
#include <sstream>
#include <string>

namespace zafirel::test {

inline std::string ReadSourceFile(const std::string& relative)
{
    std::ifstream in(std::string(ZF_TEST_DATA_DIR) + "/../../" + relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline std::string ProgramTableText() { return ReadSourceFile("src/resources/strings/Texts.txt"); }

// UTF-8 as written in the tests → the program's Windows-1252.
inline std::string Ansi(std::string_view utf8) { return kernel::Utf8ToCp1252(utf8); }

class TextsGuard {
public:
    TextsGuard() : table_(CurrentStringTable()), language_(Language) {}
    ~TextsGuard()
    {
        SetStringTable(std::move(table_));
        Language = language_;
    }
    TextsGuard(const TextsGuard&) = delete;
    TextsGuard& operator=(const TextsGuard&) = delete;

private:
    StringTable table_;
    int16_t language_;
};

} // namespace zafirel::test
