#pragma once
// Damaged copies of the small test atlas for the whole viewer: the clean
// atlas written once per run, the layout of each file, the damages done to
// it, and what a tour of the main window on a damaged copy saw.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zafirel::damaged {

using TFileBytes = std::vector<uint8_t>;
// Changes a file's bytes in place; a damage that removes the file returns false.
using TDamageFn = std::function<bool(TFileBytes&)>;

struct TDamage {
    std::string Name;
    TDamageFn Apply;
};

// Where a file's parts lie: the header, then the index part (records or a
// directory, one per figure), then the blocks the index points to.
struct TFileLayout {
    int64_t HeaderEnd = 0;
    int64_t IndexEnd = 0;
    int64_t RecordSize = 0; // 0: no records of fixed size
    int64_t RecordCount = 0;
};

// What a tour does besides starting, showing every page, going to every
// figure and checking the window still works at the end.
struct TTourParts {
    bool Pictures = false; // zooms, zoom keys, sequence frames, panning
    bool Texts = false;    // the table text and the legend links
    bool Resize = false;   // the smallest window and back
    bool Contents = false; // the contents page's regions, chapters, rows and thumbnails; the tables and abbreviations
};

// An atlas file the viewer reads, relative to the atlas directory.
struct TAtlasFile {
    std::string Path;      // "Zafi21.kda", "DL/Zafi21.kdl"
    bool ProgramDirectory; // read from the program directory (the splash picture)
    TTourParts Parts;      // what reads the file
    bool Light;            // read whole and not looked into yet: the common damages only
};

// The layout of the clean file at path (relative to the atlas directory).
TFileLayout LayoutOf(const std::string& path, const TFileBytes& bytes, int64_t figures);

// The damages every file gets: missing, empty, cut at several points, its
// parts overwritten with 0x00, 0xFF and random bytes of a fixed seed; light:
// the fewer of a file that is only read whole so far.
std::vector<TDamage> FileDamages(const TFileLayout& layout, bool light);

// Bad counts, record sizes, offsets and lengths in a file's header and index part.
std::vector<TDamage> IndexDamages(const std::string& path, const TFileLayout& layout);

// Damages inside the blocks the index points to: picture headers, frame
// tables and token runs; label record headers and entries; legend markup.
std::vector<TDamage> BlockDamages(const std::string& path, const TFileLayout& layout, const TFileBytes& clean);

// Damages to what the text and contents files hold: regions outside the
// picture, bad region numbers and lengths, chapters and figures outside the
// atlas, wrong row counts, missing sections, figure lists with non-numbers.
std::vector<TDamage> ContentDamages(const std::string& path, const TFileBytes& clean);

// What a tour saw.
struct TTourResult {
    std::vector<std::string> Reported; // exceptions reported after the window was made
    int FiguresVisited = 0;
    int PicturesShown = 0;  // figures shown with a picture
    int LinksFollowed = 0;  // legend links that went to another figure
    int FramesStepped = 0;  // pointer moves that showed another sequence frame
    int ChaptersShown = 0;  // main chapters shown with at least one sub-chapter
    int TablesShown = 0;    // tables shown with at least one figure
};

// The clean atlas, written once per run.
const std::filesystem::path& CleanAtlas();
TFileBytes ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const TFileBytes& bytes);

} // namespace zafirel::damaged
