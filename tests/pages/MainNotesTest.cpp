// The notes of the main window: the notes menu at the start, the note
// button after the editor, delete-all after its question, and a save that
// fails keeping the text in the editor.

#include "MainWindowFixture.h"

#include "controls/KSButton.h"
#include "data/Notes.h"
#include "pages/Main.h"
#include "windows/Notiz.h"

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/Script.h"
#include "platform/user/Backend.h"
#include "platform/vcl/Clipboard.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/Screen.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <string>

namespace zafirel {
namespace {

// Runs the note editor and its questions from scripted input, then compares the note store, the
// file on disk and the window's buttons and items. A script is installed before the call that
// opens a dialog, because that call returns only when the dialog is closed. Notes are keyed from 1
// while the window counts figures from 0, so note 1 belongs to figure 0. The damaged-file tests
// put their file in place before the window is made, using a note file built here byte by byte.
std::string NoteFile(uint16_t figure, const std::string& text)
{
    // 2 + 336 = 338 bytes, the size of a file without notes that the tests below expect.
    std::string out = "\x55\x60" + std::string(336, '\0');
    // A bit map starts at offset 170, one bit per figure: figure 1 sets bit 1 of byte 170, figure
    // 9 bit 1 of byte 171.
    out[170 + (figure >> 3)] = static_cast<char>(1 << (figure & 7));
    // The record is figure, length and text, with both numbers as two bytes, low byte first. The
    // high bytes are fixed at 0, so figure and length must stay below 256.
    out += {static_cast<char>(figure), 0, static_cast<char>(text.size()), 0};
    return out + text;
}

// A file that can't be opened yields an empty string, so the size checks also fail when it is
// absent.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class MainNotesTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        // The scripted backend goes before the window is freed. Damage still waiting to be
        // reported is taken last, so that it does not turn up in the next test.
        zf::user::SetBackend(nullptr);
        MainWindowTest::TearDown();
        TakeNotesDamage();
    }
    // Input for the modal loops; the script must close what it opens.
    void Script(const std::string& text)
    {
        zf::headless::HeadlessOptions options;
        options.script = zf::headless::ParseScript(text);
        options.scriptName = "notes.zs";
        // Points to the backend just installed, so ErrorCount speaks for the latest script; the
        // installed backend is not owned here.
        backend_ = &zf::headless::InstallHeadlessBackend(std::move(options));
    }
    std::string NotesFile() const { return WinDir + "Zafi21.ntz"; }

    zf::headless::HeadlessBackend* backend_ = nullptr;
};

TEST_F(MainNotesTest, WithoutNotesTheOverviewAndDeleteAllAreOffAndAWrittenNoteTurnsThemOn)
{
    EXPECT_EQ(ReadAll(NotesFile()).size(), 338u) << "the file is made at the start";
    EXPECT_FALSE(main_->pmNotiz->Enabled());
    EXPECT_FALSE(main_->pmNotizUebersicht->Enabled());
    EXPECT_FALSE(main_->pmNotizLoeschen->Enabled());
    EXPECT_FALSE(main_->pmNotizBearbeiten->Enabled());
    main_->ShowPage(kIllustrationPage);
    ASSERT_EQ(main_->CurrentFigure(), 0);
    EXPECT_TRUE(main_->pmNotizBearbeiten->Enabled());
    // Row 1 of the button's picture means no note for the current figure, row 2 that there is one.
    EXPECT_EQ(main_->ubNotiz->GetAktRow(), 1);

    Script("type Milz\nclick buOK 10 10\n");
    main_->ubNotizClick(nullptr);
    EXPECT_EQ(backend_->ErrorCount(), 0);
    EXPECT_EQ(_Notiz, nullptr) << "freed after use";
    EXPECT_EQ(vcl::Screen()->Cursor(), vcl::crDefault);
    EXPECT_EQ(LoadNote(1, true), "Milz");
    EXPECT_EQ(main_->ubNotiz->GetAktRow(), 2);
    EXPECT_TRUE(main_->pmNotizBearbeiten->Checked());
    EXPECT_TRUE(main_->pmNotizUebersicht->Enabled());
    EXPECT_TRUE(main_->pmNotizLoeschen->Enabled());

    // Cancel leaves the note and the button as they were.
    Script("key ctrl+a\ntype Anders\nclick buAbbruch 10 10\n");
    main_->ubNotizClick(nullptr);
    EXPECT_EQ(LoadNote(1, true), "Milz");
    EXPECT_EQ(main_->ubNotiz->GetAktRow(), 2);

    // Another figure has no note; going back shows it again.
    main_->GotoFigure(1, true, false);
    EXPECT_EQ(main_->ubNotiz->GetAktRow(), 1);
    EXPECT_FALSE(main_->pmNotizBearbeiten->Checked());
    main_->GotoFigure(0, true, false);
    EXPECT_EQ(main_->ubNotiz->GetAktRow(), 2);

    // Delete empties the memo; OK then removes the note.
    Script("click buLoeschen 10 10\nclick buOK 10 10\n");
    main_->ubNotizClick(nullptr);
    EXPECT_EQ(LoadNote(1, true), "");
    EXPECT_EQ(main_->ubNotiz->GetAktRow(), 1);
    EXPECT_FALSE(main_->pmNotizUebersicht->Enabled());
}

TEST_F(MainNotesTest, DeleteAllAsksFirstAndNoLeavesTheNotes)
{
    main_->ShowPage(kIllustrationPage);
    // These notes are saved past the window, so GotoFigure is needed afterwards to bring the
    // button up to date.
    ASSERT_TRUE(SaveNote(1, "eins").Ok);
    ASSERT_TRUE(SaveNote(3, "drei").Ok);
    main_->GotoFigure(0, true, false);
    ASSERT_EQ(main_->ubNotiz->GetAktRow(), 2);
    Script("click bbAbbruch 10 10\n");
    main_->pmNotizLoeschenClick(nullptr);
    EXPECT_EQ(NoteCount, 2);
    Script("click bbOK 10 10\n");
    main_->pmNotizLoeschenClick(nullptr);
    EXPECT_EQ(backend_->ErrorCount(), 0);
    EXPECT_EQ(NoteCount, 0);
    // Back to the bare 338 bytes: the records are gone from the file, not just from memory.
    EXPECT_EQ(ReadAll(NotesFile()).size(), 338u);
    EXPECT_EQ(main_->ubNotiz->GetAktRow(), 1);
    EXPECT_FALSE(main_->pmNotizUebersicht->Enabled());
    EXPECT_FALSE(main_->pmNotizLoeschen->Enabled());
    EXPECT_TRUE(main_->pmNotiz->Enabled()) << "the illustration page still edits notes";
}

TEST_F(MainNotesTest, ASaveThatFailsSaysSoAndKeepsTheTextInTheEditor)
{
    main_->ShowPage(kIllustrationPage);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error the program can report, so this comes before the limit is
    // lowered.
    signal(SIGXFSZ, SIG_IGN);
    rlimit full = old;
    // Only the soft limit is lowered, since a process may raise that again up to the hard one.
    full.rlim_cur = 100; // less than the file: every write fails
    setrlimit(RLIMIT_FSIZE, &full);
    // OK fails, the message is acknowledged, the editor is back with the
    // text, which its popup copies (the clipboard writes no file).
    Script("type Bleibt\nclick buOK 10 10\nkey Return\nclick meNtz 50 50 right\nkey k\nclick buAbbruch 10 10\n");
    main_->ubNotizClick(nullptr);
    // The limit holds for the whole process, so it is lifted before the checks, and before the
    // signal gets its default action back.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(backend_->ErrorCount(), 0);
    EXPECT_EQ(vcl::Clipboard()->AsText(), "Bleibt");
    EXPECT_EQ(ReadAll(NotesFile()).size(), 338u);
    EXPECT_EQ(main_->ubNotiz->GetAktRow(), 1) << "nothing was saved";
    EXPECT_FALSE(HasNote(1));
}

// BeforeCreation runs once WinDir is set and before the window is created, so the window finds the
// damaged file at its start.
class DamagedNotesTest : public MainNotesTest {
protected:
    void BeforeCreation() override
    {
        // The whole file would be 338 + 4 + 4 = 346 bytes; cutting at 345 drops the last letter
        // while the record still claims four.
        std::ofstream(WinDir + "Zafi21.ntz", std::ios::binary) << NoteFile(1, "Herz").substr(0, 345);
    }
};

TEST_F(DamagedNotesTest, TheReaderIsToldOnceAndTheDamagedFileIsKept)
{
    Script("key Return\n");
    main_->ReportNotesDamage();
    EXPECT_EQ(backend_->ErrorCount(), 0);
    EXPECT_EQ(ReadAll(WinDir + "Zafi21.ntz.damaged"), NoteFile(1, "Herz").substr(0, 345));
    // Reporting has already taken the damage, so asking again yields nothing and the reader is not
    // told twice.
    EXPECT_FALSE(TakeNotesDamage());
    EXPECT_FALSE(main_->pmNotizUebersicht->Enabled()) << "the cut record is no note";
}

} // namespace
} // namespace zafirel
