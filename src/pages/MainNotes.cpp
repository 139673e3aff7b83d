// The notes of the main window: the note button and editor, the overview,
// deleting all notes, and what the reader is told when the notes file
// fails.

#include "pages/Main.h"

#include "controls/KSButton.h"
#include "data/AtlasFiles.h"
#include "data/Notes.h"
#include "data/Texts.h"
#include "windows/Auswahl.h"
#include "windows/Frage.h"
#include "windows/Notiz.h"
#include "windows/StartupState.h"

#include "platform/vcl/MenuItem.h"
#include "platform/vcl/Screen.h"

#include <cerrno>
#include <cstring>

namespace zafirel {

namespace {

// Lets the reader edit, list and delete notes, and keeps the note button and menu items in line
// with NoteCount and HasNote. OpenNotesFile opens the file and sets the first menu state; the
// click handlers then load, save or delete and refresh the controls afterwards. Notes count from
// 1, so the current figure has 1 added before each lookup. Failures arrive as errno values and
// become messages through Tell, with any damage to the file reported before the failure itself.
constexpr int kDeleteAllQuestion = 600;
constexpr int kDamagedKeptText = 640;
constexpr int kDamagedNotKeptText = 641;
constexpr int kDiskFullText = 642;
constexpr int kNotWritableText = 643;
constexpr int kNotSavedText = 644;
constexpr int kNotReadText = 645;
constexpr int kNotDeletedText = 646;
constexpr int16_t kNoteRow = 2;
constexpr int16_t kNoNoteRow = 1;

std::string Reason(int error)
{
    // An error of 0 would produce the text for success in a failure message, so EIO stands in for
    // it.
    return std::strerror(error ? error : EIO);
}

// The directory part of a Windows-style path, for telling where a write failed.
std::string DirectoryOf(const std::string& path)
{
    // Either separator counts: "C:\Data\a.ntz" gives "C:\Data", and a path without one is returned
    // whole.
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(0, slash);
}

void Tell(int textNumber, std::string_view value = {})
{
    std::string text = LoadText(textNumber);
    ReplacePlaceholder(text, 1, value);
    // Callers may still have the hourglass set, so the cursor is reset before the box waits for
    // the reader.
    vcl::Screen()->SetCursor(vcl::crDefault);
    QuestionBox(text);
}

void TellSaveFailure(const TNotesResult& result)
{
    // A full disk or quota and missing write permission get texts of their own, the latter naming
    // the directory; anything else shows the system's reason.
    switch (result.Error) {
    case ENOSPC:
    case EDQUOT:
        Tell(kDiskFullText);
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        Tell(kNotWritableText, DirectoryOf(NotesPath));
        break;
    default:
        Tell(kNotSavedText, Reason(result.Error));
        break;
    }
}

// The editor for one use; freed however it ends.
class TEditorRun {
public:
    TEditorRun() : editor_(new T_Notiz(nullptr)) {}
    ~TEditorRun()
    {
        editor_->Free();
        vcl::Screen()->SetCursor(vcl::crDefault);
    }
    // Two copies would free the same editor twice.
    TEditorRun(const TEditorRun&) = delete;
    TEditorRun& operator=(const TEditorRun&) = delete;
    T_Notiz& operator*() const { return *editor_; }
    T_Notiz* operator->() const { return editor_; }

private:
    T_Notiz* editor_;
};

} // namespace

void SetButtonRow(TKSButton& button, bool flag)
{
    // Nothing is set or repainted when the button already shows the wanted state.
    if ((button.GetAktRow() == kNoteRow) == flag)
        return;
    button.SetAktRow(flag ? kNoteRow : kNoNoteRow);
    button.Repaint();
}

void T_Main::AddNotesHandlers(vcl::TLayoutHandlers& handlers)
{
    handlers.Add("ubNotizClick", this, &T_Main::ubNotizClick);
    handlers.Add("pmNotizenClick", this, &T_Main::pmNotizenClick);
    handlers.Add("pmNotizLoeschenClick", this, &T_Main::pmNotizLoeschenClick);
}

void T_Main::OpenNotesFile()
{
    OpenNotes(WinDir + std::string(BaseName) + ".ntz");
    pmNotizBearbeiten->SetEnabled(false);
    pmNotizBearbeiten->SetChecked(false);
    EnableNotesMenu();
    pmNotiz->SetEnabled(NoteCount > 0);
}

void T_Main::EnableNotesMenu()
{
    pmNotizUebersicht->SetEnabled(NoteCount > 0);
    pmNotizLoeschen->SetEnabled(NoteCount > 0);
}

void T_Main::ShowNoteState(int32_t figure)
{
    // Figure -1, meaning none, becomes note number 0.
    const uint32_t n = static_cast<uint32_t>(figure + 1);
    SetButtonRow(*ubNotiz, HasNote(n));
    // The file holds notes of figures 1 to 1336 only.
    ubNotiz->SetEnabled(FigureCanHaveNote(n));
    pmNotizBearbeiten->SetChecked(HasNote(n));
}

void T_Main::ubNotizClick(vcl::TObject*)
{
    const uint32_t n = static_cast<uint32_t>(CurrentFigure() + 1);
    // The button's enabled state does not cover every call: WMViewerCommand also calls this
    // handler directly.
    if (!FigureCanHaveNote(n))
        return;
    vcl::Screen()->SetCursor(vcl::crHourGlass);
    int error = 0;
    const std::optional<std::string> text = LoadNote(n, true, &error);
    if (!text) {
        // An editor opened empty on a note that exists would lose it on OK.
        Tell(kNotReadText, Reason(error));
        return;
    }
    {
        TEditorRun editor;
        editor->NoteText = *text;
        // A failed save keeps the text in the editor for another try.
        while (editor->ShowModal() == vcl::mrOk) {
            // The text is taken out before saving and put back after a failure, so the next
            // ShowModal starts from what the reader wrote. The loop ends with a successful save,
            // or with any result other than OK, which saves nothing.
            const std::string written = editor->NoteText;
            const TNotesResult result = SaveNote(n, written);
            ReportNotesDamage();
            if (result.Ok)
                break;
            TellSaveFailure(result);
            editor->NoteText = written;
        }
    }
    // The state is asked for again and not assumed, because the editor may have been left without
    // saving.
    SetButtonRow(*ubNotiz, HasNote(n));
    pmNotizBearbeiten->SetChecked(HasNote(n));
    EnableNotesMenu();
    pmNotiz->SetEnabled(PageIndex() == kIllustrationPage);
}

void T_Main::pmNotizenClick(vcl::TObject*)
{
    if (NoteCount == 0)
        return;
    RunChooser(kAuswahlNotes);
}

void T_Main::pmNotizLoeschenClick(vcl::TObject*)
{
    if (NoteCount == 0)
        return;
    std::string question = LoadText(kDeleteAllQuestion);
    ReplacePlaceholder(question, 1, std::to_string(NoteCount));
    // The question names the number of notes, and anything but a yes leaves before the file is
    // touched.
    if (!QuestionBox(question))
        return;
    const TNotesResult result = DeleteAllNotes();
    ReportNotesDamage();
    if (!result.Ok) {
        // After a failure the button and the menu keep their state.
        Tell(kNotDeletedText, Reason(result.Error));
        return;
    }
    SetButtonRow(*ubNotiz, false);
    pmNotizBearbeiten->SetChecked(false);
    EnableNotesMenu();
    pmNotiz->SetEnabled(PageIndex() == kIllustrationPage);
}

void T_Main::ReportNotesDamage()
{
    const std::optional<TNotesDamage> damage = TakeNotesDamage();
    if (!damage)
        return;
    // With no name for a kept copy, a text that needs no value is shown; otherwise the name fills
    // the placeholder.
    if (damage->KeptAs.empty())
        Tell(kDamagedNotKeptText);
    else
        Tell(kDamagedKeptText, damage->KeptAs);
}

} // namespace zafirel
