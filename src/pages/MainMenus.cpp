// The main window's menus and keys: the menu captions and shortcuts in the
// chosen language, the menu's states when it opens, its items' own
// handlers, and the window's key handling page by page (the shortcuts
// first).

#include "pages/Main.h"

#include "pages/MenuTexts.h"
#include "controls/KSButton.h"
#include "data/AtlasLanguage.h"
#include "data/FigurePictures.h"
#include "data/Notes.h"
#include "pages/LegendPanes.h"
#include "pages/MainLegends.h"
#include "windows/Sammlung.h"
#include "windows/StartupState.h"

#include "legend/LegendTypes.h"
#include "platform/user/VirtualKeys.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/Notebook.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/PopupMenu.h"
#include "platform/vcl/ScrollBar.h"
#include "platform/vcl/SpeedButton.h"

#include <string>

namespace zafirel {

namespace {

// Turns key presses and menu clicks into the main window's commands. FormKeyDown first offers a
// key to RunShortcut, which looks through the menus for an item whose slot in ShortcutTable holds
// the combination, and only then tries the handling of the current page. Setting the key to 0
// marks it as used up. Enter on the illustration page is split between key down and key up, tied
// together by enterPressed_. Check marks are worked out from the window's state whenever
// pmMenuPopup runs.
constexpr int kHelpContext = 1;
constexpr int32_t kZoom100 = 100;
constexpr int32_t kZoom200 = 200;
constexpr std::string_view kAskDots = "...";

const vcl::TShiftState kNoKeys{};
const vcl::TShiftState kCtrl{vcl::ssCtrl};
const vcl::TShiftState kCtrlShift{vcl::ssCtrl, vcl::ssShift};

// The arrow codes are contiguous (Left 0x25, Up 0x26, Right 0x27, Down 0x28), so one range test
// covers them.
bool IsArrow(win::WORD key)
{
    return key >= win::VK_LEFT && key <= win::VK_DOWN;
}

// The modifier keys alone, without the mouse buttons.
vcl::TShiftState KeysOf(vcl::TShiftState shift)
{
    // Callers compare the result for equality: Ctrl with a mouse button held still equals kCtrl,
    // but Ctrl+Shift does not.
    vcl::TShiftState keys;
    for (const vcl::TShiftStateFlag f : {vcl::ssShift, vcl::ssCtrl, vcl::ssAlt})
        if (shift.Contains(f))
            keys = keys.Include(f);
    return keys;
}

// A step past either edge is dropped, not wrapped: at column 0 a step of -1 gives -1 and the
// selection stays.
void StepColumn(vcl::TDrawGrid& grid, int step)
{
    const int n = grid.Col() + step;
    if (n >= 0 && n < grid.ColCount())
        grid.SetCol(n);
}

} // namespace

void T_Main::AddMenuHandlers(vcl::TLayoutHandlers& handlers)
{
    handlers.Add("FormKeyDown", this, &T_Main::FormKeyDown);
    handlers.Add("FormKeyPress", this, &T_Main::FormKeyPress);
    handlers.Add("FormKeyUp", this, &T_Main::FormKeyUp);
    handlers.Add("ubMenuClick", this, &T_Main::ubMenuClick);
    handlers.Add("pmMenuPopup", this, &T_Main::pmMenuPopup);
    handlers.Add("pmIARClick", this, &T_Main::pmIARClick);
    handlers.Add("pmTabellenClick", this, &T_Main::pmTabellenClick);
    handlers.Add("pmZoomClick", this, &T_Main::pmZoomClick);
    handlers.Add("pmEndpunkteClick", this, &T_Main::pmEndpunkteClick);
    handlers.Add("pmBeschriftungsLeisteClick", this, &T_Main::pmBeschriftungsLeisteClick);
    handlers.Add("pmHilfeClick", this, &T_Main::pmHilfeClick);
}

void T_Main::LocalizeMainMenus()
{
    LocalizeMenus(*pmMenu, *pmEdit, Language);
}

// True means an item was chosen, even one without an OnClick, and the caller then swallows the
// key. Hidden or disabled items never match, so their keys fall through to the page handling.
bool T_Main::RunShortcut(win::WORD key, vcl::TShiftState shift)
{
    const vcl::TShortCut code = vcl::ShortCut(key, KeysOf(shift));
    if (code == 0)
        return false;
    vcl::TMenuItem* chosen = nullptr;
    auto match = [&](vcl::TMenuItem& item, int slot) {
        // The slot is checked against the table size before it is used as an index, so that order
        // must stay. Once chosen is set, later matches are ignored: the first item in walking
        // order wins.
        if (!chosen && slot < kShortcutSlots && ShortcutTable[slot] == code && item.Visible() && item.Enabled())
            chosen = &item;
    };
    WalkMenuSlots(*pmMenu->Items(), 0, match);
    // The edit menu's keys belong to the edits: elsewhere they are the
    // focused control's own.
    vcl::TWinControl* focus = ActiveControl();
    if (!chosen && (focus == edReg || focus == edGlos || focus == meGlos))
        WalkMenuSlots(*pmEdit->Items(), kFirstEditSlot, match);
    if (!chosen)
        return false;
    // The item passes itself as sender because pmIARClick and pmZoomClick read the page or zoom
    // from its Tag.
    if (chosen->OnClick)
        chosen->OnClick(chosen);
    return true;
}

void T_Main::FormKeyDown(vcl::TObject*, win::WORD& key, vcl::TShiftState shift)
{
    if (key == 0)
        return;
    if (RunShortcut(key, shift)) {
        key = 0;
        return;
    }
    const int16_t page = PageIndex();
    const vcl::TShiftState keys = KeysOf(shift);
    const bool ctrl = keys == kCtrl;
    vcl::TWinControl* focus = ActiveControl();

    // Back one step (not while a quiz keeps the way back closed).
    if (page == kIllustrationPage && ((ctrl && key == 'Z') || key == win::VK_BACK)) {
        // The key is used up only if a step was made. Otherwise it stays set, but the return still
        // keeps it from the handling below.
        if (!QuizActive && StepBack())
            key = 0;
        return;
    }
    if (key == win::VK_TAB && (keys == kCtrl || keys == kCtrlShift) && !QuizActive) {
        // Adding 3 modulo 4 steps back one page without a negative remainder: from page 0,
        // Ctrl+Shift+Tab gives 3 % 4 = 3, and from page 3, Ctrl+Tab gives 4 % 4 = 0.
        ShowPage(static_cast<int16_t>((page + (keys == kCtrl ? 1 : 3)) % 4));
        key = 0;
        return;
    }
    // Enter, the thumbnail row and the chapters on the contents page.
    if (ContentsKeyDown(key, shift))
        return;
    if (page == kIllustrationPage) {
        IllustrationKeyDown(key, shift);
        // IllustrationKeyDown reports a key it used by setting it to 0.
        if (key == 0)
            return;
        if (ctrl && IsArrow(key) && !QuizActive) {
            ScrollFigureLegend(key);
            key = 0;
            return;
        }
        if (keys == kNoKeys && (key == win::VK_HOME || key == win::VK_END)) {
            dgRundum->SetRow(key == win::VK_HOME ? 0 : dgRundum->RowCount() - 1);
            return;
        }
        if (key == win::VK_RETURN) {
            // Enter is used up on this page even when no label is pressed; FormKeyUp completes the
            // press begun here.
            key = 0;
            // A held key repeats: the label is pressed once.
            if (dgRundum->Visible() && !enterPressed_) {
                enterPressed_ = true;
                dgRundumMouseDown(nullptr, vcl::mbLeft, {}, 0, 0);
            }
            return;
        }
        if (key == win::VK_INSERT && !QuizActive) {
            // Insert borrows the double-click handler with its index option forced on, then puts
            // the reader's own setting back.
            const bool remembered = Options.DoubleClickIndex;
            Options.DoubleClickIndex = true;
            dgRundumDblClick(nullptr);
            Options.DoubleClickIndex = remembered;
            key = 0;
            return;
        }
    }
    if (page == kIndexPage) {
        // Plain Left and Right move the thumbnails only while the index list has the focus; with
        // Ctrl they do so from any control on this page.
        if ((key == win::VK_LEFT || key == win::VK_RIGHT) && (focus == dgReg || ctrl)) {
            StepColumn(*dgIconReg, key == win::VK_LEFT ? -1 : 1);
            key = 0;
            return;
        }
        if ((key == win::VK_HOME || key == win::VK_END) && (focus == dgReg || focus == dgGlos)) {
            // The condition above admits only the two grids, which is what makes this cast valid.
            // The row is set only if it changes, but the key is used up either way.
            auto* grid = static_cast<vcl::TDrawGrid*>(focus);
            if (key == win::VK_HOME && grid->Row() > 0)
                grid->SetRow(0);
            else if (key == win::VK_END && grid->Row() < grid->RowCount() - 1)
                grid->SetRow(grid->RowCount() - 1);
            key = 0;
            return;
        }
        if (key == win::VK_RETURN && focus == edReg) {
            key = 0;
            FocusIfShowing(*dgReg);
            return;
        }
        if (key == win::VK_RETURN && focus == dgReg) {
            // Enter opens the selected thumbnail if the thumbnails are showing, and otherwise the
            // entry in lbSiehe.
            key = 0;
            if (dgIconReg->Visible())
                dgIconRegDblClick(dgIconReg);
            else
                lbSieheDblClick(lbSiehe);
            return;
        }
        if ((key == win::VK_DOWN || key == win::VK_UP) && (focus == edReg || focus == edGlos)) {
            // The first Up or Down only moves the focus from the edit to its list; because the key
            // is cleared, the row does not move as well.
            key = 0;
            FocusIfShowing(focus == edReg ? *dgReg : *dgGlos);
            return;
        }
    }
    if (TablesKeyDown(key, shift))
        return;
    if ((key == win::VK_APPS || key == win::VK_F10) && keys == kNoKeys)
        ubMenuClick(ubMenu);
    // The key goes on.
    if (key == win::VK_ESCAPE && QuizActive)
        sbQuizBeendenClick(sbQuizBeenden);
}

void T_Main::ScrollFigureLegend(win::WORD key)
{
    legend::PLegend& view = FigureLegend;
    if (!view)
        return;
    const int16_t row = GetLegendRow(view);
    const int16_t column = GetLegendColumn(view);
    if (key == win::VK_UP && row > 0)
        SetLegendRow(view, static_cast<int16_t>(row - 1));
    else if (key == win::VK_DOWN && row < int{view->LineCount} - view->HeaderLines)
        SetLegendRow(view, static_cast<int16_t>(row + 1));
    else if (key == win::VK_LEFT && column > 0)
        SetLegendColumn(view, static_cast<int16_t>(column - 1));
    else if (key == win::VK_RIGHT && column < scHLegAbb->Max())
        SetLegendColumn(view, static_cast<int16_t>(column + 1));
}

void T_Main::FormKeyPress(vcl::TObject*, char& key)
{
    IllustrationKeyPress(key);
}

void T_Main::FormKeyUp(vcl::TObject*, win::WORD& key, vcl::TShiftState shift)
{
    if (PageIndex() != kIllustrationPage || key != win::VK_RETURN)
        return;
    key = 0;
    // Only the release of a press this window saw (a dialog closed by Enter
    // sends its release here too).
    if (!enterPressed_)
        return;
    // Cleared before acting, so one press gives one action. Quiz labels count from 1, hence row 0
    // answers as label 1.
    enterPressed_ = false;
    if (QuizActive)
        QuizLabelAnswer(static_cast<int16_t>(dgRundum->Row() + 1));
    else
        dgRundumMouseUp(nullptr, vcl::mbLeft, shift, 0, 0);
}

void T_Main::ubMenuClick(vcl::TObject*)
{
    const win::POINT p = ubMenu->ClientToScreen({0, 0});
    // The menu opens one pixel right of the button and one above its top: a button 40 wide at
    // screen x 100 gives 141.
    pmMenu->Popup(p.x + ubMenu->Width() + 1, p.y - 1);
}

void T_Main::pmMenuPopup(vcl::TObject*)
{
    pmSammlung->SetChecked(_Sammlung && _Sammlung->Visible());
    if (PageIndex() == kIllustrationPage) {
        // The picture box's Tag holds the current zoom in percent.
        const int32_t zoom = pbBild->Tag();
        pm100->SetChecked(zoom == kZoom100);
        pm200->SetChecked(zoom == kZoom200);
        pm100->SetEnabled(!pm100->Checked());
        pm200->SetEnabled(zoom != kZoom200 && CurrentFrame() == kStillPicture);
        // These buttons work inversely: a button that is down means its item is unchecked.
        pmEndpunkte->SetChecked(!ubEndpunkte->Down());
        pmBeschriftung->SetChecked(!ubBeschriftung->Down());
        pmBeschriftungsLeiste->SetChecked(!ubBeschriftungsLeiste->Down());
        // Figures count from 0 and notes from 1. The test for a negative figure comes first, so
        // that no figure is never cast to a note number.
        pmNotizBearbeiten->SetChecked(CurrentFigure() >= 0 && HasNote(static_cast<uint32_t>(CurrentFigure() + 1)));
    } else {
        pmNotizBearbeiten->SetChecked(false);
    }
    std::string caption = pmBeenden->Caption();
    const size_t dots = caption.find(kAskDots);
    if (Options.AskOnClose && dots == std::string::npos) {
        const size_t tab = caption.find('\t');
        // The dots go before the tab that separates the shortcut text: "Exit\tAlt+F4" has its tab
        // at 4 and becomes "Exit...\tAlt+F4". Searching for existing dots first keeps them from
        // piling up at each opening.
        caption.insert(tab == std::string::npos ? caption.size() : tab, kAskDots);
    } else if (!Options.AskOnClose && dots != std::string::npos) {
        caption.erase(dots, kAskDots.size());
    }
    pmBeenden->SetCaption(caption);
}

void T_Main::pmIARClick(vcl::TObject* sender)
{
    if (auto* item = dynamic_cast<vcl::TMenuItem*>(sender))
        ShowPage(static_cast<int16_t>(item->Tag()));
}

void T_Main::pmTabellenClick(vcl::TObject*)
{
    ShowPage(kTablesPage);
}

void T_Main::pmZoomClick(vcl::TObject* sender)
{
    auto* item = dynamic_cast<vcl::TMenuItem*>(sender);
    // Picking the zoom already in use does nothing.
    if (item && item->Tag() != pbBild->Tag())
        ZoomAtCursor(item->Tag());
}

void T_Main::pmEndpunkteClick(vcl::TObject*)
{
    // The button is flipped first, so its click handler runs with the new state in place, as after
    // a real click.
    ubEndpunkte->SetDown(!ubEndpunkte->Down());
    ubEndpunkteClick(ubEndpunkte);
}

void T_Main::pmBeschriftungsLeisteClick(vcl::TObject*)
{
    ubBeschriftungsLeiste->SetDown(!ubBeschriftungsLeiste->Down());
    ubBeschriftungsLeisteClick(ubBeschriftungsLeiste);
}

void T_Main::pmHilfeClick(vcl::TObject*)
{
    vcl::Application()->HelpContext(kHelpContext);
}

} // namespace zafirel
