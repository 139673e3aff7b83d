#pragma once
// Writes an atlas into a directory: the language-independent files at its
// top (Zafi21.kda, .kdc, .kds, .kdw, .kdh), the language files in DL/ and
// EL/ (Zafi21.kdu, .kdl, .kdt, .kdi, .kdr, .kdg, .kdy, .kdv, .kdk, .hlp).
//
// Where the file formats leave room, or two readers of one format disagree,
// the writer keeps to what every reader accepts:
//
// - Header bytes no reader looks at are zero: the first word of the index
//   files, the contents and chapter files and the contents' region block;
//   the first 4 bytes of the legend and table files; the 6- and 2-byte
//   headers of the strip and windrose files; the reserved words of a
//   contents region; the 2 bytes before every thumbnail and strip bitmap;
//   the 4 unread bytes of a sequence container.
// - Figure records are 16 bytes (W = 3), thumbnail records 12 (W = 2); the
//   label index has fixed 6-byte records from offset 4. Blocks follow their
//   records in figure order; an absent 200 % picture or strip has size 0.
// - Pictures are 8 bits with the atlas's one palette. A still picture's fill
//   byte is its most frequent pixel byte; no token is 0 or 8000h (8000h
//   means nothing to the still-picture reader and 32,768 fill bytes to the
//   sequence decoder). Sequence frames are a multiple of 4 pixels wide (the
//   decoder writes width x height bytes without row padding), every frame's
//   tokens give exactly that many bytes, and the container's first word is
//   FFFFh. A sequence figure has no 200 % picture (it cannot be zoomed).
// - Markers: arrows carry the type byte "a"; positions are in the 100 %
//   picture's pixels. A sequence's resting frame is one point marker above
//   31000 (one reader counts 31000 itself, the other does not), never the
//   last frame; labels play their frames with arrow markers, because the
//   label loader takes every point marker above 31000 for the start frame.
// - Legend links: no figure link to figure 0 and no label link to label row
//   0, both of whose link value 0 the panes read as the other kind.
// - The contents picture is a plain bitmap file (the contents page decodes
//   it as one); its region numbers are the records' positions 1..11.
// - Search lists end with an end-marker position (the offset of the letter
//   tree); entries stand in the order of their search keys (the viewer's
//   folding of the title without markup), ties by title; where entries share
//   a key the tree leads to the first; bodies stay within the 600 bytes the
//   viewer reads. Index titles spell out a leading abbreviation as the
//   viewer's search does ("Arteria coronaria" for "A. coronaria"), and
//   see-also items read "word term", since the viewer drops the first word.
// - Texts are Windows-1252 with CR LF; a legend or table text holds at most
//   12,287 bytes. The help file is an HTML page. The splash picture goes into
//   the language directories of the atlas (the viewer looks for it in the
//   program's own directory).
// - At most 5 windrose neighbours per figure, one group per figure; strip
//   groups are shared by the figures of a series (offsets are 16-bit).
// - Thumbnails fit 70 x 62 pixels, inside the 76 x 68 cells and their frame.

#include "atlasgen/AtlasModel.h"

#include <filesystem>
#include <string>
#include <vector>

namespace atlasgen {

// Returns the paths written, relative to dir. Throws on the first failure;
// files already written stay complete (each is replaced as a whole).
std::vector<std::string> WriteAtlas(const Atlas& atlas, const std::filesystem::path& dir);

} // namespace atlasgen
