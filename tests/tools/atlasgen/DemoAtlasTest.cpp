// The demo atlas as the catalogue builds it from the drawings, and the
// full-size atlas made from it: consistent files, markers on the structures
// they name, texts whose links land, lists that find what they hold.

#include "AtlasReaders.h"

#include "atlasgen/AtlasWriter.h"
#include "atlasgen/CatalogAtlas.h"
#include "atlasgen/FullAtlas.h"
#include "atlasgen/Palette.h"
#include "atlasgen/PrintedNumbers.h"
#include "atlasgen/SearchListFile.h"
#include "atlasgen/StripFile.h"
#include "atlasgen/Structures.h"
#include "atlasgen/WindroseFile.h"

#include "platform/gdi/BmpFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include <unistd.h>

namespace {

using atlasreader::Bytes;
namespace fs = std::filesystem;

// Builds the demo atlas once, before the first test of the suite, and checks the model and its
// encoded blocks against the catalogue they came from. The tests decode the packed bytes with the
// separate readers of atlasreader, so what is compared is what a reader of the files would get,
// not what the writer meant. All tests of the fixture share the one atlas through built_ and only
// read it, so their order does not matter. The last test makes the full-size atlas from the same
// object and repeats the checks that depend on size. The printed figure numbers are tested apart,
// without the fixture.
class DemoAtlas : public ::testing::Test {
protected:
    static void SetUpTestSuite() { built_ = new atlasgen::BuiltAtlas(atlasgen::BuildCatalogAtlas(atlasgen::DemoCatalog())); }
    static void TearDownTestSuite() { delete built_; }

    static const atlasgen::Atlas& Atlas() { return built_->atlas; }
    static int FigureCount() { return static_cast<int>(Atlas().figures.size()); }
    // Decodes the record anew on each call. Bytes is only a view into the shared atlas, while the
    // parsed record owns its strings and vectors and can be kept.
    static atlasreader::ParsedLabelRecord Labels(size_t figure, size_t language)
    {
        return atlasreader::ParseLabelRecord(Bytes(Atlas().figures[figure].labelRecord[language]));
    }

    static atlasgen::BuiltAtlas* built_;
};

// Null until SetUpTestSuite has run, so the accessors above work only inside tests of this
// fixture.
atlasgen::BuiltAtlas* DemoAtlas::built_ = nullptr;

// The bytes after every backslash of a marked-up text.
std::set<uint8_t> EscapeLetters(const std::string& text)
{
    std::set<uint8_t> letters;
    // The bound i + 1 keeps a lone backslash at the end from being read past, and holds for an
    // empty text too. The increment in the body steps over the letter, so two backslashes followed
    // by b give one letter, the backslash, and not b.
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '\\')
            letters.insert(static_cast<uint8_t>(text[++i]));
    return letters;
}

// The argument is a position counted from 0, the result the number as printed. Lettered figures
// share a number and some numbers are left out, so neither can be computed from the other by
// adding 1: position 12 prints as 11b.
TEST(PrintedNumbers, FollowTheGoToList)
{
    EXPECT_EQ(atlasgen::PrintedFigureNumber(0), "1");
    EXPECT_EQ(atlasgen::PrintedFigureNumber(1), "2a");
    EXPECT_EQ(atlasgen::PrintedFigureNumber(2), "2b");
    EXPECT_EQ(atlasgen::PrintedFigureNumber(12), "11b");
    EXPECT_EQ(atlasgen::PrintedFigureNumber(atlasgen::kPrintedFigureCount - 1), "1379");
    // The count itself is the first position outside the list.
    EXPECT_THROW(atlasgen::PrintedFigureNumber(atlasgen::kPrintedFigureCount), std::out_of_range);
    // Stops one short of the end because the body also asks for n + 1, which would throw after the
    // last figure.
    for (int n = 0; n + 1 < atlasgen::kPrintedFigureCount; ++n)
        if (atlasgen::PrintedFigureNumber(n) == "152") {
            EXPECT_EQ(atlasgen::PrintedFigureNumber(n + 1), "154"); // 153 is left out
        }
}

TEST_F(DemoAtlas, FiguresAcrossAllChaptersIncludingALetteredNumber)
{
    EXPECT_GE(FigureCount(), 24);
    // With at least 24 figures, position 12 is in the demo atlas, so the lettered number is really
    // used there.
    EXPECT_EQ(atlasgen::PrintedFigureNumber(12), "11b");
    for (size_t language = 0; language < atlasgen::kLanguageCount; ++language) {
        const auto& chapters = Atlas().languages[language].chapters;
        ASSERT_EQ(chapters.size(), 11u);
        // One counter per figure, raised by each subchapter that holds it. The at() below throws
        // when a range runs past the last figure, which fails the test instead of writing outside
        // the vector.
        std::vector<int> covered(static_cast<size_t>(FigureCount()), 0);
        for (const auto& chapter : chapters) {
            EXPECT_FALSE(chapter.subChapters.empty()) << chapter.title;
            for (const auto& sub : chapter.subChapters) {
                // lastColumn is smaller than the whole group, so it cannot take in all the figures
                // of a subchapter.
                EXPECT_LT(sub.lastColumn, sub.figureCount);
                for (int f = sub.firstFigure; f < sub.firstFigure + sub.figureCount; ++f)
                    ++covered.at(static_cast<size_t>(f));
            }
        }
        // Both a gap (0) and an overlap (2) lower the number of ones: 24 figures with one of them
        // listed twice give 23.
        EXPECT_EQ(std::count(covered.begin(), covered.end(), 1), FigureCount()); // every figure exactly once
    }
}

TEST_F(DemoAtlas, PicturesAre8BitAtTheirSizesWithA200PercentPicture)
{
    int sequences = 0, withLarge = 0;
    for (int k = 0; k < FigureCount(); ++k) {
        SCOPED_TRACE(k);
        const auto& p = *Atlas().figures[static_cast<size_t>(k)].pictures;
        const auto& spec = atlasgen::DemoCatalog().figures[static_cast<size_t>(k)];
        const Bytes block(p.block100);
        // The first word tells the two block kinds apart: above 255 it is a sequence, otherwise a
        // packed still picture. Each kind needs its own decoder.
        if (block.U16(0) > 255) {
            ++sequences;
            const int frames = atlasreader::SequenceFrameCount(block);
            EXPECT_GT(frames, 1);
            // Frames are numbered from 1, so the last one is the frame count itself.
            for (int f = 1; f <= frames; ++f) {
                const auto frame = gdi::ReadBmp(atlasreader::DecodeSequenceFrame(block, f));
                ASSERT_TRUE(frame);
                EXPECT_EQ(frame->bitmap.Width(), spec.width);
            }
            // Sequences skip the checks of the still picture, the 200 percent picture and the
            // thumbnail below, and so never add to withLarge.
            continue;
        }
        const auto picture = gdi::ReadBmp(atlasreader::UnpackStillPicture(block));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->bitsPerPixel, 8);
        // Pixel for pixel the same as the drawing, so packing and unpacking must lose nothing.
        EXPECT_EQ(picture->bitmap, built_->figures[static_cast<size_t>(k)].picture); // the picture drawn
        EXPECT_EQ(picture->bitmap.Width(), spec.width);
        EXPECT_EQ(picture->bitmap.Height(), spec.height);
        // Compares size, order and colours, so a palette with the same colours in another order
        // fails.
        EXPECT_EQ(picture->palette, std::vector<gdi::Pixel>(atlasgen::AtlasPalette().begin(), atlasgen::AtlasPalette().end()));
        // The large picture is optional and an empty block means there is none. When present it is
        // exactly twice as wide and as high as the catalogue says.
        if (!p.block200.empty()) {
            ++withLarge;
            const auto large = gdi::ReadBmp(atlasreader::UnpackStillPicture(Bytes(p.block200)));
            ASSERT_TRUE(large);
            EXPECT_EQ(large->bitmap.Width(), 2 * spec.width);
            EXPECT_EQ(large->bitmap.Height(), 2 * spec.height);
        }
        const auto thumb = gdi::ReadBmp(p.thumbHigh);
        ASSERT_TRUE(thumb);
        EXPECT_LE(thumb->bitmap.Width(), 70);
        EXPECT_LE(thumb->bitmap.Height(), 62);
    }
    EXPECT_GE(sequences, 1);
    // More than half of all figures, sequences counted in the total: 24 figures need at least 13
    // large pictures.
    EXPECT_GT(withLarge, FigureCount() / 2);
}

TEST_F(DemoAtlas, MarkersLieInsideThePaintedStructuresTheyName)
{
    int points = 0, arrows = 0, startFrames = 0, checked = 0, fillHits = 0;
    for (int k = 0; k < FigureCount(); ++k) {
        const auto& built = built_->figures[static_cast<size_t>(k)];
        const auto& spec = atlasgen::DemoCatalog().figures[static_cast<size_t>(k)];
        const auto record = Labels(static_cast<size_t>(k), atlasgen::kGerman);
        // Only the number of markers is compared between the languages; the positions below are
        // checked on the German record.
        EXPECT_EQ(record.markers.size(), Labels(static_cast<size_t>(k), atlasgen::kEnglish).markers.size());
        EXPECT_EQ(record.refWidth, spec.width);
        for (size_t i = 0; i < record.markers.size(); ++i) {
            const auto& m = record.markers[i];
            // Coordinates whose sum reaches 30000 are not places in the picture, so they must be
            // left out before the bounds check. The sum is formed as int and cannot overflow 16
            // bits.
            if (m.x + m.y >= 30000) {
                // Only points with a sum above 31000 count as start frames: 31000 itself is
                // skipped without being counted.
                startFrames += m.type == 'p' && m.x + m.y > 31000;
                continue;
            }
            (m.type == 'p' ? points : arrows)++;
            ASSERT_TRUE(m.x >= 0 && m.y >= 0 && m.x < spec.width && m.y < spec.height);
            // Label numbers start at 1, and a 0 would make the index in the next step wrap around.
            // The lookup relies on the record keeping the labels in catalogue order.
            ASSERT_GE(m.label, 1);
            const auto& label = spec.labels[m.label - 1];
            const auto& markers = label.markers;
            // Finds which of its label's markers this one is, by counting the earlier markers with
            // the same label that are real places. With two such before it, place is 2 and the
            // third marker of the catalogue's label is meant.
            const size_t place = static_cast<size_t>(
                std::count_if(record.markers.begin(), record.markers.begin() + static_cast<long>(i),
                              [&](const auto& o) { return o.label == m.label && o.x + o.y < 30000; }));
            // A marker may name a structure of its own; without one, or when the catalogue lists
            // fewer markers, the structure of the label applies.
            const std::string_view on = place < markers.size() && !markers[place].on.empty() ? markers[place].on : label.structure;
            const auto& structure = atlasgen::StructureByKey(on);
            const bool painted = std::find(spec.painted.begin(), spec.painted.end(), on) != spec.painted.end();
            // The colour can be checked only where the structure is painted in this figure and the
            // figure is a single picture, not a run of frames.
            if (!painted || !spec.frames.empty())
                continue;
            // On its fill, or on its outline where it is too small to show a fill.
            const gdi::Pixel under = built.picture.At(m.x, m.y);
            EXPECT_TRUE(under == atlasgen::TintColor(structure.tint) || under == atlasgen::TintOutline(structure.tint))
                << spec.key << ": marker of " << on << " at " << m.x << "," << m.y;
            fillHits += under == atlasgen::TintColor(structure.tint);
            ++checked;
        }
    }
    EXPECT_GT(points, 50);
    EXPECT_GT(arrows, 20);
    // At most three of the checked markers may miss the fill colour, so a general shift of the
    // markers onto the outlines fails even though each outline hit is accepted above.
    EXPECT_GE(fillHits, checked - 3); // outlines only for the smallest structures
    EXPECT_GE(startFrames, 1);
}

TEST_F(DemoAtlas, LabelsAndOverlayUseEveryKind)
{
    std::set<char> overlayTypes, textKinds;
    int legendLabels = 0, latinWithVernacular = 0;
    for (int k = 0; k < FigureCount(); ++k) {
        const auto de = Labels(static_cast<size_t>(k), atlasgen::kGerman);
        const auto en = Labels(static_cast<size_t>(k), atlasgen::kEnglish);
        // Stops the test on a mismatch, because the loop below reads both lists with the same
        // index.
        ASSERT_EQ(de.labels.size(), en.labels.size());
        EXPECT_EQ(de.labelCount, de.labels.size());
        for (size_t i = 0; i < de.labels.size(); ++i) {
            const std::string& text = de.labels[i].text;
            // The length test keeps a single asterisk, which is both first and last character,
            // from counting as a legend label.
            if (text.size() > 1 && text.front() == '*' && text.back() == '*')
                ++legendLabels;
            // Counts labels with a bracketed part whose text also differs between German and
            // English.
            if (text.find(" [") != std::string::npos && de.labels[i].text != en.labels[i].text)
                ++latinWithVernacular;
        }
        for (const auto& o : de.overlay) {
            overlayTypes.insert(o.type);
            // Sorts texts by their first character: one of the three size prefixes stands for
            // itself, anything else is noted as 'a'.
            if (o.type == 't' && !o.text.empty())
                textKinds.insert(std::string("#&$").find(o.text[0]) != std::string::npos ? o.text[0] : 'a');
        }
    }
    // Compares whole sets, so an unexpected type fails just as a missing one does.
    EXPECT_EQ(overlayTypes, (std::set<char>{'t', 's', 'c', 'L', 'R', 'T', 'B'}));
    EXPECT_EQ(textKinds, (std::set<char>{'#', '&', '$', 'a'})); // 'a': a text without a size prefix
    EXPECT_GE(legendLabels, 3);
    EXPECT_GT(latinWithVernacular, 100);
}

TEST_F(DemoAtlas, LegendsAndTablesUseTheWholeMarkupAndTheirLinksLand)
{
    std::set<uint8_t> used;
    int figureLinks = 0, labelLinks = 0;
    for (int k = 0; k < FigureCount(); ++k) {
        const auto& figure = Atlas().figures[static_cast<size_t>(k)];
        // The German label count serves for the links of both languages, which works because both
        // records hold the same number of labels.
        const size_t labelCount = Labels(static_cast<size_t>(k), atlasgen::kGerman).labels.size();
        for (size_t language = 0; language < atlasgen::kLanguageCount; ++language)
            for (const std::string* text : {&figure.legend[language], &figure.table[language]}) {
                EXPECT_LE(text->size(), 12287u);
                const auto letters = EscapeLetters(*text);
                used.insert(letters.begin(), letters.end());
                // A link is a backslash and a caret, then its target up to the next semicolon. The
                // search goes on 2 bytes later, behind the mark just found.
                for (size_t at = text->find("\\^"); at != std::string::npos; at = text->find("\\^", at + 2)) {
                    const size_t end = text->find(';', at);
                    ASSERT_NE(end, std::string::npos);
                    // Cuts out what lies between mark and semicolon: with the mark at 10 and the
                    // semicolon at 14, two characters from 12 on.
                    const std::string target = text->substr(at + 2, end - at - 2);
                    // A target without a leading minus is the position of a figure, counted from
                    // 0, so it must stay below the figure count.
                    if (target[0] != '-') {
                        const int n = std::stoi(target);
                        EXPECT_GT(n, 0) << "a link to figure 0 reads as label row 0"; // see the writer's notes
                        EXPECT_LT(n, FigureCount());
                        ++figureLinks;
                        continue;
                    }
                    // A label link is a comma-separated list of pairs, a negated figure position
                    // and a label row. In figure 7, the target "-3 5,-7 2" passes over the first
                    // pair and checks row 2 from the second. Figure 0 matches too, since minus 0
                    // equals 0.
                    bool matched = false;
                    for (size_t item = 0; item < target.size();) {
                        // After the last pair there is no comma; the minimum turns "not found"
                        // into the end of the target, and the step past it ends the loop.
                        const size_t comma = std::min(target.find(',', item), target.size());
                        const std::string entry = target.substr(item, comma - item);
                        const size_t blank = entry.find(' ');
                        ASSERT_NE(blank, std::string::npos) << entry;
                        if (std::stoi(entry.substr(0, blank)) == -k) {
                            matched = true;
                            const int row = std::stoi(entry.substr(blank + 1));
                            EXPECT_GE(row, 1) << "label row 0 reads as a link to figure 0";
                            // Rows count from 0, so the last valid one is labelCount - 1.
                            EXPECT_LT(static_cast<size_t>(row), labelCount);
                        }
                        item = comma + 1;
                    }
                    // Each label link must hold a pair for the figure whose text it stands in,
                    // otherwise it would lead nowhere from there.
                    EXPECT_TRUE(matched) << "figure " << k << ": " << target;
                    ++labelLinks;
                }
            }
    }
    EXPECT_GT(figureLinks, 30);
    EXPECT_GT(labelLinks, 100);
    std::set<uint8_t> markup;
    for (char c : std::string("fkKUunr0123456789^!yht~D\tLRZ<>mw=-|#&{N.':/z+"))
        markup.insert(static_cast<uint8_t>(c));
    // These bytes lie above 127 and are given as numbers, matching the unsigned values that
    // EscapeLetters collects.
    for (uint8_t c : {175, 172, 187, 171})
        markup.insert(c);
    // Gathers the unused letters into a string, so a failure shows which ones no legend or table
    // has used.
    std::string missing;
    for (uint8_t c : markup)
        if (!used.contains(c))
            missing += static_cast<char>(c);
    EXPECT_EQ(missing, "");
}

TEST_F(DemoAtlas, IndexHitsSeeAlsoAndSearch)
{
    for (size_t language = 0; language < atlasgen::kLanguageCount; ++language) {
        SCOPED_TRACE(language);
        const auto bytes = atlasgen::EncodeSearchList(Atlas().languages[language].index);
        // The list holds copies of the titles, bodies and tree, so nothing in it points back into
        // the encoded bytes.
        const auto list = atlasreader::ReadSearchList(Bytes(bytes));
        EXPECT_GE(list.entries.size(), 200u);
        std::set<int> markerKinds;
        int seeAlso = 0;
        for (const auto& [title, body] : list.entries) {
            // Here it is enough that the title's key leads to some row; which row it should be is
            // the matter of the search list's own tests.
            EXPECT_EQ(atlasreader::SearchTree(list, atlasreader::FoldSearchKey(atlasgen::PlainListTitle(title))) >= 0, true);
            for (size_t item = 0; item < body.size();) {
                const size_t end = std::min(body.find(';', item), body.size());
                const std::string entry = body.substr(item, end - item);
                // Moves on before the kinds of entry part, so the continue below cannot leave the
                // loop standing on the same item.
                item = end + 1;
                if (entry[0] == '%' || entry[0] == '&') {
                    ++seeAlso;
                    // The viewer drops the word before the first blank and searches the rest.
                    const std::string term = entry.substr(entry.find(' ') + 1);
                    const std::string key = atlasreader::FoldSearchKey(term);
                    const int row = atlasreader::SearchTree(list, key);
                    // A miss returns -1, which must not be used as an index in the next check.
                    ASSERT_GE(row, 0) << term;
                    // The search may also end at a neighbour of a key it does not hold. Comparing
                    // the start of the found title with the key makes sure the reference names an
                    // entry that exists.
                    EXPECT_EQ(atlasreader::FoldSearchKey(atlasgen::PlainListTitle(list.entries[static_cast<size_t>(row)].first))
                                  .substr(0, key.size()),
                              key)
                        << term;
                    continue;
                }
                const size_t blank = entry.find(' ');
                ASSERT_NE(blank, std::string::npos) << entry;
                const int figure = std::stoi(entry.substr(0, blank));
                const int marker = std::stoi(entry.substr(blank + 1));
                // Figures count from 1 here, unlike the links in the legends, hence the figure - 1
                // when the labels are fetched.
                ASSERT_GE(figure, 1);
                ASSERT_LE(figure, FigureCount());
                EXPECT_LE(marker, static_cast<int>(Labels(static_cast<size_t>(figure - 1), language).labels.size()));
                // All positive markers become 1, while 0 and the negative values are kept, so the
                // set shows which special kinds occur. A -3 would break the comparison below.
                markerKinds.insert(marker <= 0 ? marker : 1);
            }
        }
        EXPECT_EQ(markerKinds, (std::set<int>{-2, -1, 0, 1}));
        EXPECT_GT(seeAlso, 100);
    }
}

TEST_F(DemoAtlas, StripsNeighboursContentsAndTables)
{
    const auto strip = atlasgen::EncodeStripFile(Atlas());
    const Bytes s(strip);
    for (int k = 0; k < FigureCount(); ++k) {
        // The figure's offset word follows a header of 6 bytes, so figure 5 has its word at 16. An
        // offset below 6 would point into that header and means the figure has no group.
        const uint16_t group = s.U16(6 + 2 * static_cast<size_t>(k));
        if (group < 6)
            continue;
        const auto bmp = gdi::ReadBmp(Atlas().figures[static_cast<size_t>(k)].pictures->stripBmp);
        ASSERT_TRUE(bmp);
        EXPECT_LE(bmp->bitmap.Width(), 139);
        for (int l = 0; l < s.I16(group); ++l) {
            // A group starts with its record count, followed by records of 16 bytes: for a group
            // at 100, record 2 begins at 134. In a record come the target figure, the number of
            // points, then x and y of each point.
            const size_t at = group + 2 + 16 * static_cast<size_t>(l);
            EXPECT_LT(s.I16(at), FigureCount());
            // Points must lie inside this figure's own strip picture. A count running beyond the
            // data makes the bounded reads throw, which fails the test.
            for (int point = 0; point < s.I16(at + 2); ++point) {
                EXPECT_LT(s.I16(at + 4 + 4 * static_cast<size_t>(point)), bmp->bitmap.Width());
                EXPECT_LT(s.I16(at + 6 + 4 * static_cast<size_t>(point)), bmp->bitmap.Height());
            }
        }
    }
    int allDirections = 0;
    for (const auto& group : Atlas().windrose) {
        EXPECT_LE(group.neighbours.size(), 5u);
        // Merges the direction bits of all figures; the 127 expected below means that each of the
        // seven lowest bits is used somewhere and no higher one.
        for (const auto& n : group.neighbours)
            allDirections |= n.directions;
    }
    EXPECT_EQ(allDirections, 127);
    EXPECT_NO_THROW(atlasgen::EncodeWindroseFile(Atlas()));

    const auto& contents = Atlas().contents;
    ASSERT_EQ(contents.regions.size(), 11u);
    const auto picture = gdi::ReadBmp(contents.bitmapFile);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->bitmap.Width(), 210);
    EXPECT_EQ(picture->bitmap.Height(), 402);
    for (const auto& region : contents.regions) {
        EXPECT_GE(region.points.size(), 3u);
        // Checks that the hint point is in the picture, not that it lies within its region.
        EXPECT_TRUE(picture->bitmap.Contains(region.hintX, region.hintY));
    }
    for (size_t language = 0; language < atlasgen::kLanguageCount; ++language) {
        const auto lines = atlasreader::TextLines(Atlas().languages[language].tableList);
        EXPECT_GE(lines.size(), 5u);
        for (const auto& line : lines) {
            const size_t pilcrow = line.find('\xB6');
            ASSERT_NE(pilcrow, std::string::npos);
            // The number after the pilcrow is the position of a figure counted from 0; stoi stops
            // at the first character that is not a digit. That figure must have a table text in
            // the same language.
            const int first = std::stoi(line.substr(pilcrow + 1));
            EXPECT_FALSE(Atlas().figures[static_cast<size_t>(first)].table[language].empty()) << line;
        }
        const auto splash = gdi::ReadBmp(Atlas().languages[language].splashBmp);
        ASSERT_TRUE(splash);
        EXPECT_EQ(splash->bitmap.Width(), 408);
    }
}

TEST_F(DemoAtlas, WrittenFilesMatchTheModel)
{
    // The process number keeps test processes running at the same time out of each other's
    // directory. It can come up again later, so leftovers are removed before writing.
    const fs::path dir = fs::path(ZF_BUILD_DIR) / "atlasgen-test" / ("demo-" + std::to_string(getpid()));
    fs::remove_all(dir);
    const auto written = atlasgen::WriteAtlas(Atlas(), dir);
    EXPECT_EQ(written.size(), 25u);
    const auto figures = atlasreader::ReadWholeFile(dir / "Zafi21.kda");
    const auto index = atlasreader::ReadIndexContainer(Bytes(figures));
    EXPECT_EQ(index.count, FigureCount());
    const Bytes f(figures);
    // Start of the last 16-byte index record; count - 1 because records count from 0.
    const size_t last = index.indexStart + 16 * (index.count - 1u);
    // The four values of the last record add up to the file size, so its data must end exactly
    // where the file does.
    EXPECT_EQ(static_cast<size_t>(f.I32(last) + f.I32(last + 4) + f.I32(last + 8) + f.I32(last + 12)), f.Size());
    const auto labels = atlasreader::ReadWholeFile(dir / "EL/Zafi21.kdu");
    EXPECT_EQ(Bytes(labels).U16(2), FigureCount());
    fs::remove_all(dir);
}

TEST_F(DemoAtlas, BuildsTheSameBytesEveryTime)
{
    const auto& catalog = atlasgen::DemoCatalog();
    const atlasgen::FigureKeys keys(catalog);
    // Builds two of the figures a second time, alone, and compares them with those of the shared
    // atlas. A result that depended on the figures built before it, or on chance, would differ.
    for (const char* key : {"heart_chambers", "digestive_seq"}) {
        const int k = keys(key);
        atlasgen::FigureContext context;
        context.index = k;
        // The lambda refers to keys, which therefore has to outlive the context.
        context.figureNumber = [&](std::string_view other) { return keys(other); };
        const auto again = atlasgen::BuildFigure(catalog.figures[static_cast<size_t>(k)], context);
        const auto& first = Atlas().figures[static_cast<size_t>(k)];
        EXPECT_EQ(again.figure.pictures->block100, first.pictures->block100) << key;
        EXPECT_EQ(again.figure.pictures->thumbLow, first.pictures->thumbLow) << key;
        EXPECT_EQ(again.figure.labelRecord, first.labelRecord) << key;
        EXPECT_EQ(again.figure.legend, first.legend) << key;
    }
}

TEST_F(DemoAtlas, TheFullSizeAtlasIsConsistentToo)
{
    const atlasgen::Atlas full = atlasgen::BuildFullAtlas(*built_, atlasgen::DemoCatalog());
    ASSERT_EQ(full.figures.size(), static_cast<size_t>(atlasgen::kPrintedFigureCount));
    EXPECT_NO_THROW(atlasgen::EncodeStripFile(full)); // group offsets stay within 16 bits
    EXPECT_NO_THROW(atlasgen::EncodeWindroseFile(full));
    for (size_t language = 0; language < atlasgen::kLanguageCount; ++language) {
        const auto& data = full.languages[language];
        EXPECT_GE(data.index.size(), 20000u);
        EXPECT_GE(data.glossary.size(), 500u);
        // The same count as for the demo atlas, now over all printed figures: each must lie in
        // exactly one subchapter.
        std::vector<int> covered(full.figures.size(), 0);
        for (const auto& chapter : data.chapters)
            for (const auto& sub : chapter.subChapters)
                for (int f = sub.firstFigure; f < sub.firstFigure + sub.figureCount; ++f)
                    ++covered.at(static_cast<size_t>(f));
        EXPECT_EQ(std::count(covered.begin(), covered.end(), 1), atlasgen::kPrintedFigureCount);
        // The encoded bytes are a temporary that is gone after this statement; the list remains
        // usable because it holds copies.
        const auto list = atlasreader::ReadSearchList(Bytes(atlasgen::EncodeSearchList(data.index)));
        EXPECT_EQ(list.entries.size(), data.index.size());
    }
    // Legends name their own figure in their label links.
    const std::string& legend = full.figures[1000].legend[atlasgen::kGerman];
    ASSERT_NE(legend.find("\\^-"), std::string::npos);
    // The full atlas is made from the demo figures, so the label links have to carry the new
    // position, here 1000, instead of that of the figure they came from. The blank after the
    // number keeps longer numbers from matching.
    EXPECT_NE(legend.find("\\^-1000 "), std::string::npos);
}

} // namespace
