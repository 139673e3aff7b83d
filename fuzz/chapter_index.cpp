// The chapter index: read from any bytes, then another language's titles
// put in place from a second part of the input; at most 11 chapters, and
// the other titles change no sub-chapter's figures.

#include "FuzzSupport.h"

#include "pages/ContentsFiles.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Input input(data, size);
    const size_t split = input.U16();
    const std::span<const uint8_t> rest = input.Rest();
    const size_t at = rest.empty() ? 0 : split % (rest.size() + 1);
    zafirel::TChapterIndexData index = zafirel::ParseChapterIndex(rest.first(at));
    const zafirel::TChapterIndexData other = zafirel::ParseChapterIndex(rest.subspan(at));
    if (index.HeadingCount > zafirel::kMainChapterCount || other.HeadingCount > zafirel::kMainChapterCount)
        std::abort();
    const zafirel::TChapterIndexData before = index;
    zafirel::ReplaceChapterTitles(index, other);
    for (int c = 0; c < zafirel::kMainChapterCount; ++c) {
        if (index.SubChapters[c].size() != before.SubChapters[c].size())
            std::abort();
        for (size_t j = 0; j < index.SubChapters[c].size(); ++j)
            if (index.SubChapters[c][j].Info.FirstFigure != before.SubChapters[c][j].Info.FirstFigure)
                std::abort();
    }
    return 0;
}
