/*
 * Gives the memo a list face without keeping a list: the text stays in the memo, and calls that
 * need lines have Current split it into a temporary TStringList. Editing calls change that copy,
 * then Store joins it and replaces the whole text. An index error thrown by the list comes before
 * Store, so the memo's text stays as it was. Clear, SetText and Assign overwrite the text without
 * splitting it first.
 */
#include "platform/vcl/MemoLines.h"

#include "platform/vcl/Edit.h"

namespace vcl {

void TMemoLines::Current(TStringList& lines) const
{
    lines.SetText(memo_.Text());
}

void TMemoLines::Store(const TStringList& lines)
{
    std::string old = memo_.Text();
    bool endsWithBreak = !old.empty() && (old.back() == '\r' || old.back() == '\n');
    std::string text = lines.Text();
    // Text() closes each line with CR LF, so the last two bytes go unless the old text ended with
    // a break: "b" added to "a" is stored as "a", CR LF, "b". An empty list gives no bytes to cut.
    if (!endsWithBreak && text.size() >= 2)
        text.resize(text.size() - 2);
    memo_.SetText(text);
}

int TMemoLines::Count() const
{
    TStringList lines;
    Current(lines);
    return lines.Count();
}

std::string TMemoLines::Strings(int index) const
{
    TStringList lines;
    Current(lines);
    return lines.Strings(index);
}

void TMemoLines::SetStrings(int index, const std::string& s)
{
    TStringList lines;
    Current(lines);
    lines.SetStrings(index, s);
    Store(lines);
}

int TMemoLines::Add(const std::string& s)
{
    TStringList lines;
    Current(lines);
    int index = lines.Add(s);
    Store(lines);
    return index;
}

void TMemoLines::Insert(int index, const std::string& s)
{
    TStringList lines;
    Current(lines);
    lines.Insert(index, s);
    Store(lines);
}

void TMemoLines::Delete(int index)
{
    TStringList lines;
    Current(lines);
    lines.Delete(index);
    Store(lines);
}

void TMemoLines::Clear()
{
    memo_.SetText(std::string());
}

int TMemoLines::IndexOf(std::string_view s) const
{
    TStringList lines;
    Current(lines);
    return lines.IndexOf(s);
}

std::string TMemoLines::Text() const
{
    TStringList lines;
    Current(lines);
    return lines.Text();
}

void TMemoLines::SetText(std::string_view text)
{
    memo_.SetText(std::string(text));
}

void TMemoLines::Assign(const TStringList& source)
{
    // Bypasses Store, so the CR LF after the last line stays whatever the old text ended with.
    memo_.SetText(source.Text());
}

void TMemoLines::AddStrings(const TStringList& source)
{
    TStringList lines;
    Current(lines);
    lines.AddStrings(source);
    Store(lines);
}

void TMemoLines::AssignTo(TStringList& list) const
{
    Current(list);
}

void TMemoLines::LoadFromFile(const std::string& fileName)
{
    TStringList lines;
    lines.LoadFromFile(fileName);
    Assign(lines);
}

void TMemoLines::SaveToFile(const std::string& fileName) const
{
    TStringList lines;
    Current(lines);
    lines.SaveToFile(fileName);
}

} // namespace vcl
