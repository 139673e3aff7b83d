#pragma once
// TMemoLines: a memo's text as a list of lines, the way a string list has
// them: the text split at its line breaks (CR LF, CR or LF; a break at the
// very end starts no line of its own). Lines are the text's own, not where
// word wrap breaks them on the screen. Every change goes into the memo's
// text at once (and runs its OnChange); a text that ended with a line break
// keeps one.

#include "platform/vcl/StringList.h"

#include <string>
#include <string_view>

namespace vcl {

class TCustomEdit;

class TMemoLines {
public:
    explicit TMemoLines(TCustomEdit& memo) : memo_(memo) {}

    int Count() const;
    // EStringListError for an index outside the lines, as a string list.
    std::string Strings(int index) const;
    void SetStrings(int index, const std::string& s);
    int Add(const std::string& s);
    void Insert(int index, const std::string& s);
    void Delete(int index);
    void Clear();
    int IndexOf(std::string_view s) const;

    // Every line followed by CR LF, as a string list writes it.
    std::string Text() const;
    // The memo's text becomes exactly this.
    void SetText(std::string_view text);

    void Assign(const TStringList& source);
    void AddStrings(const TStringList& source);
    // The lines into a string list (replacing what it held).
    void AssignTo(TStringList& list) const;

    void LoadFromFile(const std::string& fileName);
    // Written whole or not at all.
    void SaveToFile(const std::string& fileName) const;

private:
    void Current(TStringList& lines) const;
    // The lines into the memo, ending with a line break when the text did.
    void Store(const TStringList& lines);

    TCustomEdit& memo_;
};

} // namespace vcl
