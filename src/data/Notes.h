#pragma once
// The notes store: one note of free text per figure (counted from 1) in the
// notes file. The file is opened for each operation and closed again. Each
// change writes the whole new file beside the old one and renames it over,
// so a crash leaves the old notes or the new ones, never a mix. A damaged
// file is read as far as it is sound and kept under another name before
// the first write replaces it.

#include "data/NotesFile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zafirel {

// The notes file; empty while no notes file is in use.
extern std::string NotesPath;
// The note bitmap as last read or written.
extern TNoteBitmap NoteBits;
// The set bits of NoteBits.
extern uint16_t NoteCount;

// How an operation on the file ended.
struct TNotesResult {
    bool Ok = true;
    int Error = 0; // errno of the failure
};

// Damage found in the file and not told yet.
struct TNotesDamage {
    // Where the damaged file was kept; empty when it could not be copied.
    std::string KeptAs;
};

// Reads the bitmap of the file at path (a Windows-style path) and counts
// the notes; a missing file is created empty. A file that cannot be read
// for another reason is left alone.
void OpenNotes(const std::string& path);
void CloseNotes();

// From memory only; false outside 1..1336.
bool HasNote(uint32_t figure);
// The note's text, empty when the figure has none; none when the file
// could not be read (error then holds the errno). Without keepTabs every
// TAB becomes a blank.
std::optional<std::string> LoadNote(uint32_t figure, bool keepTabs, int* error = nullptr);
// Stores text as the figure's note (an empty text removes it); a
// backslash becomes a slash and the text is cut to 4,092 characters. On
// failure the file and the bitmap stay as they were.
TNotesResult SaveNote(uint32_t figure, std::string text);
// Removes every note; the reserved bitmap keeps its bytes.
TNotesResult DeleteAllNotes();
// The figure (from 1) of the k-th note (k from 0) in figure order; 0 when
// there are fewer notes or no notes file is in use.
uint16_t NthNotedFigure(uint16_t k);

// Damage found since the last call, once.
std::optional<TNotesDamage> TakeNotesDamage();

} // namespace zafirel
