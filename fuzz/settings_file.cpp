// The settings file: read as the profile calls read it (encoding and all),
// every value looked up, edited and written back, and read again.

#include "FuzzSupport.h"

#include "platform/kernel/ProfileDocument.h"
#include "platform/kernel/ProfileStrings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// No result is compared, so an input fails only by a crash, an escaping exception or a sanitizer
// report.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzing::WriteScratchFile("KD.INI", {data, size});
    std::optional<kernel::ProfileDocument> loaded = kernel::LoadProfile(path);
    if (!loaded)
        return 0;
    kernel::ProfileDocument& doc = *loaded;
    std::array<char, 512> buffer{};
    for (const std::string& section : doc.Sections()) {
        for (const std::string& key : doc.Keys(section)) {
            (void)doc.Value(section, key);
            kernel::QueryProfile(doc, section.c_str(), key.c_str(), "", buffer.data(), buffer.size());
            kernel::QueryProfileInt(doc, section.c_str(), key.c_str(), 0);
        }
        // In the Windows profile calls a null key asks for the section's key names, and a null
        // section for the section names.
        kernel::QueryProfile(doc, section.c_str(), nullptr, "", buffer.data(), buffer.size());
    }
    // Only 7 of the 512 bytes are offered, so a longer result has to be cut.
    kernel::QueryProfile(doc, nullptr, nullptr, "", buffer.data(), 7);

    // A separate copy of the names, so the edits below do not shift its indexes.
    const std::vector<std::string> sections = doc.Sections();
    if (!sections.empty()) {
        doc.SetValue(sections.front(), "Fuzz", "1");
        const std::vector<std::string> keys = doc.Keys(sections.back());
        if (!keys.empty())
            doc.DeleteKey(sections.back(), keys.front());
        // The middle index is in range for any non-empty list: one section gives 0, two or three
        // give 1.
        doc.DeleteSection(sections[sections.size() / 2]);
    }
    // Stands outside the check so that a file without sections is edited too.
    doc.SetValue("Zafi21", "Sprache", "2");
    (void)kernel::ProfileDocument::Parse(doc.Text());
    return 0;
}
