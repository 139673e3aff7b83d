#include "platform/vcl/StringList.h"

#include "platform/vcl/Exceptions.h"
#include "platform/vcl/FileStream.h"
#include "platform/vcl/StringUtils.h"

#include "platform/kernel/AtomicWrite.h"

#include <algorithm>

namespace vcl {

namespace {

[[noreturn]] void RaiseIndexError(int index)
{
    throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

[[noreturn]] void RaiseSortedError()
{
    throw EStringListError("Operation not allowed on sorted string list");
}

bool NeedsQuotes(std::string_view s)
{
    // Without the cast, letters above 127 would be negative where char is signed and would pass
    // for blanks.
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '"' || c == ','; });
}

bool IsSeparatorBlank(char c)
{
    return c != '\0' && static_cast<unsigned char>(c) <= ' ';
}

} // namespace

size_t TStringList::Checked(int index) const
{
    if (index < 0 || index >= Count())
        RaiseIndexError(index);
    return static_cast<size_t>(index);
}

const std::string& TStringList::Strings(int index) const
{
    return items_[Checked(index)].text;
}

void TStringList::SetStrings(int index, const std::string& s)
{
    if (sorted_)
        RaiseSortedError();
    size_t i = Checked(index);
    Changing();
    items_[i].text = s;
    Changed();
}

TStringList::TObjectValue TStringList::Objects(int index) const
{
    return items_[Checked(index)].object;
}

void TStringList::SetObjects(int index, TObjectValue value)
{
    size_t i = Checked(index);
    Changing();
    items_[i].object = value;
    Changed();
}

int TStringList::Add(const std::string& s)
{
    return AddObject(s, 0);
}

int TStringList::AddObject(const std::string& s, TObjectValue value)
{
    // An unsorted list appends here. In a sorted one Find replaces the index with the place to
    // insert: adding b to a, c gives 1.
    int index = Count();
    if (sorted_) {
        if (Find(s, index)) {
            // The new object value is dropped along with the string; the item already there keeps
            // its own.
            if (duplicates_ == dupIgnore)
                return index;
            if (duplicates_ == dupError)
                throw EStringListError("String list does not allow duplicates");
        }
    }
    InsertItem(index, s, value);
    return index;
}

void TStringList::Insert(int index, const std::string& s)
{
    InsertObject(index, s, 0);
}

void TStringList::InsertObject(int index, const std::string& s, TObjectValue value)
{
    if (sorted_)
        RaiseSortedError();
    // An index equal to Count() is allowed and appends.
    if (index < 0 || index > Count())
        RaiseIndexError(index);
    InsertItem(index, s, value);
}

void TStringList::InsertItem(int index, const std::string& s, TObjectValue value)
{
    // Checks neither range nor order; callers have done so.
    Changing();
    items_.insert(items_.begin() + index, Item{s, value});
    Changed();
}

void TStringList::Delete(int index)
{
    size_t i = Checked(index);
    Changing();
    items_.erase(items_.begin() + static_cast<ptrdiff_t>(i));
    Changed();
}

void TStringList::Clear()
{
    if (items_.empty())
        return;
    Changing();
    items_.clear();
    Changed();
}

void TStringList::Exchange(int a, int b)
{
    if (sorted_)
        RaiseSortedError();
    size_t i = Checked(a), j = Checked(b);
    Changing();
    std::swap(items_[i], items_[j]);
    Changed();
}

void TStringList::Move(int from, int to)
{
    if (sorted_)
        RaiseSortedError();
    // to is the final index, counted after the removal: in a, b, c, d, moving 0 to 2 gives b, c,
    // a, d.
    size_t i = Checked(from), j = Checked(to);
    if (i == j)
        return;
    BeginUpdate();
    // A copy, since Delete destroys the original. The update around both steps makes them one
    // OnChange.
    Item item = items_[i];
    Delete(from);
    InsertItem(static_cast<int>(j), item.text, item.object);
    EndUpdate();
}

int TStringList::IndexOf(std::string_view s) const
{
    if (sorted_) {
        int index = 0;
        return Find(s, index) ? index : -1;
    }
    for (size_t i = 0; i < items_.size(); ++i)
        if (AnsiSameText(items_[i].text, s))
            return static_cast<int>(i);
    return -1;
}

int TStringList::IndexOfObject(TObjectValue value) const
{
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].object == value)
            return static_cast<int>(i);
    return -1;
}

bool TStringList::Find(std::string_view s, int& index) const
{
    // The first of equal strings, so dupAccept runs stay together.
    auto it = std::lower_bound(items_.begin(), items_.end(), s,
                               [](const Item& item, std::string_view key) { return AnsiCompareText(item.text, key) < 0; });
    // Set on failure as well, where it may equal Count().
    index = static_cast<int>(it - items_.begin());
    return it != items_.end() && AnsiCompareText(it->text, s) == 0;
}

void TStringList::SetSorted(bool sorted)
{
    if (sorted == sorted_)
        return;
    // Find depends on the order, so the items are sorted before the flag is set. Switching it off
    // leaves them as they are.
    if (sorted)
        Sort();
    sorted_ = sorted;
}

void TStringList::Sort()
{
    Changing();
    // Stable, so strings that compare equal keep their relative order.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return AnsiCompareText(a.text, b.text) < 0; });
    Changed();
}

std::string TStringList::Text() const
{
    std::string out;
    for (const Item& item : items_) {
        out += item.text;
        out += "\r\n";
    }
    return out;
}

void TStringList::SetText(std::string_view text)
{
    BeginUpdate();
    Clear();
    for (std::string_view line : SplitLines(text))
        Add(std::string(line));
    EndUpdate();
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end;
        if (start < text.size() && text[start] == '\r')
            ++start;
        if (start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

std::string TStringList::CommaText() const
{
    std::string out;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (i > 0)
            out += ',';
        const std::string& s = items_[i].text;
        // Empty items are quoted too, so that reading gives them back.
        if (!s.empty() && !NeedsQuotes(s)) {
            out += s;
            continue;
        }
        out += '"';
        for (char c : s) {
            // A quote inside is doubled, so x"y is written as "x""y".
            if (c == '"')
                out += '"';
            out += c;
        }
        out += '"';
    }
    return out;
}

void TStringList::SetCommaText(std::string_view text)
{
    BeginUpdate();
    Clear();
    size_t p = 0;
    auto skipBlanks = [&] {
        while (p < text.size() && IsSeparatorBlank(text[p]))
            ++p;
    };
    skipBlanks();
    while (p < text.size()) {
        std::string item;
        if (text[p] == '"') {
            ++p;
            while (p < text.size()) {
                // A doubled quote stands for one quote character, a single one ends the item. With
                // no closing quote, the item runs to the end of the text.
                if (text[p] == '"') {
                    if (p + 1 < text.size() && text[p + 1] == '"') {
                        item += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += text[p++];
            }
        } else {
            size_t start = p;
            while (p < text.size() && static_cast<unsigned char>(text[p]) > ' ' && text[p] != ',')
                ++p;
            item = std::string(text.substr(start, p - start));
        }
        // Empty items are added too: "a,,b" gives three. Blanks separate as well as commas, so "a
        // b" gives two, and a comma at the end adds none.
        Add(item);
        skipBlanks();
        if (p < text.size() && text[p] == ',') {
            ++p;
            skipBlanks();
        }
    }
    EndUpdate();
}

std::string TStringList::Names(int index) const
{
    const std::string& s = Strings(index);
    size_t eq = s.find('=');
    return eq == std::string::npos ? std::string() : s.substr(0, eq);
}

int TStringList::IndexOfName(std::string_view name) const
{
    for (size_t i = 0; i < items_.size(); ++i) {
        const std::string& s = items_[i].text;
        size_t eq = s.find('=');
        // Lines without '=' have no name and are passed over; the first match wins.
        if (eq != std::string::npos && AnsiSameText(std::string_view(s).substr(0, eq), name))
            return static_cast<int>(i);
    }
    return -1;
}

std::string TStringList::Values(std::string_view name) const
{
    int i = IndexOfName(name);
    if (i < 0)
        return {};
    const std::string& s = items_[static_cast<size_t>(i)].text;
    // Cuts at the first '=', so the value may contain more of them. IndexOfName has matched, so
    // there is one to find.
    return s.substr(s.find('=') + 1);
}

void TStringList::SetValues(std::string_view name, const std::string& value)
{
    int i = IndexOfName(name);
    if (value.empty()) {
        if (i >= 0)
            Delete(i);
        return;
    }
    std::string line = std::string(name) + "=" + value;
    if (i < 0) {
        Add(line);
        return;
    }
    if (sorted_) {
        // The line may sort elsewhere once its value changes.
        BeginUpdate();
        Delete(i);
        Add(line);
        EndUpdate();
        return;
    }
    // Replacing the text in place keeps the line's index and its object value.
    SetStrings(i, line);
}

void TStringList::Assign(const TStringList& source)
{
    // Without this test, Clear would empty the source before it was copied.
    if (&source == this)
        return;
    BeginUpdate();
    Clear();
    AddStrings(source);
    EndUpdate();
}

void TStringList::AddStrings(const TStringList& source)
{
    // Adding to items_ while looping over it would invalidate the loop's iterators, so the items
    // go through a copy. The copy is unsorted and therefore keeps duplicates.
    if (&source == this) {
        TStringList copy;
        copy.AddStrings(source);
        AddStrings(copy);
        return;
    }
    BeginUpdate();
    for (const Item& item : source.items_)
        AddObject(item.text, item.object);
    EndUpdate();
}

void TStringList::LoadFromStream(TStream& stream)
{
    std::string text;
    char buffer[65536];
    for (int32_t n; (n = stream.Read(buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    SetText(text);
}

void TStringList::LoadFromFile(const std::string& fileName)
{
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}

void TStringList::SaveToStream(TStream& stream) const
{
    std::string text = Text();
    // WriteBuffer takes a 32-bit count, so long text goes out in pieces of 1 GiB: 2.5 GiB takes
    // three writes.
    constexpr size_t chunk = size_t{1} << 30;
    for (size_t done = 0; done < text.size(); done += chunk)
        stream.WriteBuffer(text.data() + done, static_cast<int32_t>(std::min(chunk, text.size() - done)));
}

void TStringList::SaveToFile(const std::string& fileName) const
{
    if (!kernel::WriteFileAtomic(fileName, Text()))
        throw EFCreateError("Cannot create file " + fileName);
}

void TStringList::BeginUpdate()
{
    // Only the outermost call resets the flag; nested ones just count.
    if (updateCount_++ == 0)
        changedInUpdate_ = false;
}

void TStringList::EndUpdate()
{
    // A call without a matching BeginUpdate does nothing. The flag is cleared before OnChange
    // runs, so a handler can start an update of its own.
    if (updateCount_ > 0 && --updateCount_ == 0 && changedInUpdate_) {
        changedInUpdate_ = false;
        if (OnChange)
            OnChange(this);
    }
}

void TStringList::Changing()
{
    if (updateCount_ == 0) {
        if (OnChanging)
            OnChanging(this);
    } else if (!changedInUpdate_) {
        // Records that EndUpdate has something to report, and limits OnChanging to the first
        // change of the batch. It is set before the call, so a change made by the handler does not
        // fire it again.
        changedInUpdate_ = true;
        if (OnChanging)
            OnChanging(this);
    }
}

void TStringList::Changed()
{
    // Inside an update this stays silent and leaves OnChange to EndUpdate, which relies on the
    // flag from Changing; a modifying method therefore needs both calls.
    if (updateCount_ == 0 && OnChange)
        OnChange(this);
}

} // namespace vcl
