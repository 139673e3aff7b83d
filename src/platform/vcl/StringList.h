#pragma once
// TStringList: a list of Windows-1252 strings, each with an object value
// (a pointer-sized value or a pointer the caller owns), optionally sorted.

#include "platform/vcl/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TStream;

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList : public TObject {
public:
    using TObjectValue = intptr_t;

    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& Strings(int index) const;
    void SetStrings(int index, const std::string& s);
    TObjectValue Objects(int index) const;
    void SetObjects(int index, TObjectValue value);

    // Sorted lists put the string in its place; the index it got, or for a
    // duplicate that dupIgnore dropped, the index of the one already there.
    int Add(const std::string& s);
    int AddObject(const std::string& s, TObjectValue value);
    void Insert(int index, const std::string& s);
    void InsertObject(int index, const std::string& s, TObjectValue value);
    void Delete(int index);
    void Clear();
    void Exchange(int a, int b);
    void Move(int from, int to);

    // Compares without regard to case (every Windows-1252 letter).
    int IndexOf(std::string_view s) const;
    int IndexOfObject(TObjectValue value) const;
    // A binary search, so for sorted lists only: true and the index of the
    // first equal string when found, else false and the index where it
    // would go.
    bool Find(std::string_view s, int& index) const;

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(TDuplicates d) { duplicates_ = d; }
    void Sort();

    // Each line ends with CR LF; reading splits at CR LF, CR or LF.
    std::string Text() const;
    void SetText(std::string_view text);
    // Items separated by commas, quoted ("a b","x""y") when they hold
    // blanks, commas, quotes or control characters.
    std::string CommaText() const;
    void SetCommaText(std::string_view text);

    // "Name=Value" lines; names compared without regard to case. Setting an
    // empty value deletes the line.
    std::string Names(int index) const;
    std::string Values(std::string_view name) const;
    void SetValues(std::string_view name, const std::string& value);
    int IndexOfName(std::string_view name) const;

    void Assign(const TStringList& source);
    void AddStrings(const TStringList& source);

    // From the stream's position to its end.
    void LoadFromStream(TStream& stream);
    void LoadFromFile(const std::string& fileName);
    void SaveToStream(TStream& stream) const;
    // Written to a temporary file first, so a failure keeps the old file.
    void SaveToFile(const std::string& fileName) const;

    // Batch changes: OnChange fires once, at the outermost EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    std::function<void(TObject*)> OnChanging;
    std::function<void(TObject*)> OnChange;

private:
    struct Item {
        std::string text;
        TObjectValue object = 0;
    };
    size_t Checked(int index) const;
    void Changing();
    void Changed();
    void InsertItem(int index, const std::string& s, TObjectValue value);

    std::vector<Item> items_;
    bool sorted_ = false;
    TDuplicates duplicates_ = dupIgnore;
    int updateCount_ = 0;
    bool changedInUpdate_ = false;
};

// The lines of text as SetText takes them: each ends at CR, LF or CR LF;
// an end at the very end adds no empty line.
std::vector<std::string_view> SplitLines(std::string_view text);

} // namespace vcl
