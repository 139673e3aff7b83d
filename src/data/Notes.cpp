#include "data/Notes.h"

#include "platform/kernel/AtomicWrite.h"
#include "platform/kernel/File.h"

#include <algorithm>
#include <cerrno>
#include <utility>

namespace zafirel {

std::string NotesPath;
TNoteBitmap NoteBits{};
uint16_t NoteCount = 0;

namespace {

// Far more than the largest sound file (338 + 1,336 x 4,096 bytes); what
// lies beyond is left out as damage.
constexpr size_t kMaxNotesFileBytes = 16u << 20;
constexpr int kMaxKeptCopies = 99;

// The bytes of the damaged file kept last, so one damage is kept once.
std::string keptBytes;
std::optional<TNotesDamage> pendingDamage;

struct TReadFile {
    bool Exists = false;
    std::string Bytes;
    bool Cut = false; // longer than what is read
};

// The file's bytes; none (and errno) when it exists but cannot be read.
std::optional<TReadFile> ReadNotesBytes(int& error)
{
    TReadFile read;
    kernel::File file;
    if (!file.Open(NotesPath)) {
        if (file.Error() == ENOENT)
            return read;
        error = file.Error();
        return std::nullopt;
    }
    read.Exists = true;
    const int64_t size = file.Size();
    if (size < 0) {
        error = file.Error();
        return std::nullopt;
    }
    read.Cut = static_cast<uint64_t>(size) > kMaxNotesFileBytes;
    read.Bytes.resize(std::min<uint64_t>(static_cast<uint64_t>(size), kMaxNotesFileBytes));
    const int64_t n = file.Read(read.Bytes.data(), read.Bytes.size());
    if (n < 0) {
        error = file.Error();
        return std::nullopt;
    }
    read.Bytes.resize(static_cast<size_t>(n));
    return read;
}

TNotesFile Parse(const TReadFile& read)
{
    TNotesFile file = ParseNotesFile(
        {reinterpret_cast<const uint8_t*>(read.Bytes.data()), read.Bytes.size()});
    file.Damaged = file.Damaged || read.Cut;
    return file;
}

// A copy of the damaged bytes under a name not yet taken; the copy is
// reported once. False when no copy could be made.
bool KeepDamaged(const std::string& bytes, int& error)
{
    if (bytes.empty() || bytes == keptBytes)
        return true; // nothing to keep, or kept already
    for (int i = 1; i <= kMaxKeptCopies; ++i) {
        const std::string name = NotesPath + ".damaged" + (i == 1 ? "" : std::to_string(i));
        kernel::File existing;
        if (existing.Open(name) || existing.Error() != ENOENT)
            continue;
        if (!kernel::WriteFileAtomic(name, bytes, &error))
            break;
        keptBytes = bytes;
        pendingDamage = TNotesDamage{name};
        return true;
    }
    if (!error)
        error = EEXIST;
    pendingDamage = TNotesDamage{};
    return false;
}

void Remember(const TNotesFile& file)
{
    NoteBits = NoteBitsOf(file);
    NoteCount = CountBits(NoteBits);
}

// Reads the file, lets change alter its notes and writes the result in
// place of the old file; memory follows only a write that succeeded.
template <class Change>
TNotesResult Rewrite(Change change)
{
    TNotesResult result;
    if (NotesPath.empty())
        return {false, ENOENT};
    const std::optional<TReadFile> read = ReadNotesBytes(result.Error);
    if (!read)
        return {false, result.Error}; // never replace what could not be read
    TNotesFile file = Parse(*read);
    if (read->Exists && file.Damaged && !KeepDamaged(read->Bytes, result.Error))
        return {false, result.Error};
    change(file);
    if (!kernel::WriteFileAtomic(NotesPath, NotesFileBytes(file), &result.Error))
        return {false, result.Error};
    Remember(file);
    return result;
}

} // namespace

void OpenNotes(const std::string& path)
{
    NotesPath = path;
    NoteBits = {};
    NoteCount = 0;
    int error = 0;
    const std::optional<TReadFile> read = ReadNotesBytes(error);
    if (!read)
        return; // there, but unreadable: left alone, and no note is known
    if (!read->Exists) {
        kernel::WriteFileAtomic(NotesPath, NotesFileBytes(TNotesFile{}));
        return;
    }
    const TNotesFile file = Parse(*read);
    if (file.Damaged)
        KeepDamaged(read->Bytes, error);
    Remember(file);
}

void CloseNotes()
{
    NotesPath.clear();
}

bool HasNote(uint32_t figure)
{
    return FigureCanHaveNote(figure) && ((NoteBits[figure >> 3] >> (figure & 7)) & 1);
}

std::optional<std::string> LoadNote(uint32_t figure, bool keepTabs, int* error)
{
    if (NotesPath.empty() || !FigureCanHaveNote(figure))
        return std::string();
    int why = 0;
    const std::optional<TReadFile> read = ReadNotesBytes(why);
    if (!read) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    const TNotesFile file = Parse(*read);
    const auto record = std::find_if(file.Records.begin(), file.Records.end(),
                                     [figure](const TNoteRecord& r) { return r.Figure == figure; });
    if (record == file.Records.end())
        return std::string();
    std::string text = record->Text;
    if (!keepTabs)
        std::replace(text.begin(), text.begin() + std::min(text.size(), kMaxNoteLength), '\t', ' ');
    return text;
}

TNotesResult SaveNote(uint32_t figure, std::string text)
{
    if (!FigureCanHaveNote(figure))
        return {false, EINVAL};
    text.resize(std::min(text.size(), kMaxNoteLength));
    std::replace(text.begin(), text.end(), '\\', '/');
    return Rewrite([&](TNotesFile& file) {
        std::erase_if(file.Records, [figure](const TNoteRecord& r) { return r.Figure == figure; });
        // A changed note goes to the end, as the file has always kept them.
        if (!text.empty())
            file.Records.push_back({static_cast<uint16_t>(figure), text});
    });
}

TNotesResult DeleteAllNotes()
{
    return Rewrite([](TNotesFile& file) { file.Records.clear(); });
}

uint16_t NthNotedFigure(uint16_t k)
{
    return NotesPath.empty() ? 0 : NthSetBit(NoteBits, k);
}

std::optional<TNotesDamage> TakeNotesDamage()
{
    return std::exchange(pendingDamage, std::nullopt);
}

} // namespace zafirel
