#pragma once
// The main window: the menu button and the page selector bar down its left
// edge, and the notebook nbZafirel with its four pages (contents,
// illustration, index and glossary, tables). Its creation loads the atlas;
// its destruction frees it.
//
// The window's code is split by area: Main.cpp (creation and life),
// MainLayout.cpp (placing the controls, size, colours), MainPages.cpp (page
// switch and caption), MainIllustration.cpp (the picture), MainNavigation.cpp
// (going to figures, history), MainLegendPanes.cpp (the legend panes),
// MainOutput.cpp (copy and print), MainNotes.cpp (the notes),
// MainContents.cpp (the contents page), MainTables.cpp (the abbreviation
// tables and the tables page), MainGoTo.cpp (the go-to dialog),
// MainLabels.cpp (the label list, pointing at markers, pop-up labels),
// MainIndex.cpp (the index and glossary page),
// MainOptions.cpp and MainLanguage.cpp (options and the language switch),
// MainStrip.cpp (the overview strip and the windrose icon),
// MainWindrose.cpp (the windrose dialog), MainMenus.cpp (the menus
// and the keyboard).

#include "pages/FigureNavigation.h"
#include "pages/LegendPanes.h"

#include "data/SearchList.h"

#include "platform/vcl/Form.h"
#include "platform/vcl/FormTypes.h"
#include "platform/vcl/GridTypes.h"
#include "platform/vcl/LayoutHandlers.h"
#include "platform/vcl/Message.h"

#include "platform/user/Messages.h"

#include "viewer/Illustration.h"
#include "viewer/Quiz.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace vcl {
class TBevel;
class TCustomEdit;
class TDrawGrid;
class TEdit;
class TFont;
class TLabel;
class TListBox;
class TMemo;
class TMenuItem;
class TNotebook;
class TPaintBox;
class TPanel;
class TPopupMenu;
class TPrintDialog;
class TScrollBar;
class TShape;
class TSpeedButton;
class TStringGrid;
class TTabSet;
class TTimer;
class TWinControl;
struct THintInfo;
} // namespace vcl

namespace zafirel {

class TKSButton;
class TZoomKnob;
struct TAbbreviationControls;

// Another copy of the program asks whether this one runs.
inline constexpr win::UINT WM_INSTANCEQUERY = win::WM_USER + 3;
inline constexpr win::LRESULT kInstanceAnswer = 15;

// The smallest window the user can make, and the size it opens at.
inline constexpr int kMinMainWidth = 640;
inline constexpr int kMinMainHeight = 480;

// The notebook's pages.
inline constexpr int kContentsPage = 0;
inline constexpr int kIllustrationPage = 1;
inline constexpr int kIndexPage = 2;
inline constexpr int kTablesPage = 3;

// The side bar's colour, and its colour on displays of 8 bits or fewer
// (palette index 8).
inline constexpr int32_t kSideBarGreen = 0x008EC18A;
inline constexpr int32_t LowColor = 0x01000008;

class T_Main : public vcl::TForm {
public:
    explicit T_Main(vcl::TComponent* owner);
    ~T_Main() override;

    // ---- The frame ----
    TKSButton* ubMenu = nullptr;
    vcl::TPaintBox* pbLaeufer = nullptr;
    vcl::TNotebook* nbZafirel = nullptr;

    // ---- Page 0, contents ----
    vcl::TPaintBox* pbInh = nullptr;
    vcl::TLabel* laHauptKap = nullptr;
    TKSButton* ubHauptKapitel = nullptr;
    TKSButton* ubIconInhLeft = nullptr;
    TKSButton* ubIconInhRight = nullptr;
    vcl::TShape* shLegInh = nullptr;
    vcl::TPaintBox* pbLegInh = nullptr;
    vcl::TDrawGrid* dgKapitel = nullptr;
    vcl::TPanel* paClearKapitel = nullptr;
    vcl::TDrawGrid* dgIconInh = nullptr;
    vcl::TScrollBar* scVLegInh = nullptr;
    vcl::TScrollBar* scHLegInh = nullptr;

    // ---- Page 1, illustration ----
    vcl::TShape* shLegAbb = nullptr;
    vcl::TShape* shAbbBildL = nullptr;
    vcl::TShape* shAbbBildR = nullptr;
    vcl::TPaintBox* pbLegAbb = nullptr;
    vcl::TPaintBox* pbStrich = nullptr;
    vcl::TPaintBox* pbBild = nullptr;
    vcl::TBevel* beAbbB1 = nullptr;
    vcl::TBevel* beAbbB2 = nullptr;
    vcl::TBevel* beAbbB3 = nullptr;
    vcl::TBevel* beAbbB4 = nullptr;
    TKSButton* ubEndpunkte = nullptr;
    TKSButton* ubBeschriftung = nullptr;
    TKSButton* ubBeschriftungsLeiste = nullptr;
    TKSButton* ubZoom = nullptr;
    TKSButton* ubTab = nullptr;
    TKSButton* ubNotiz = nullptr;
    vcl::TPaintBox* pbWindrose = nullptr;
    TKSButton* ubBack = nullptr;
    TKSButton* ubAbbNext = nullptr;
    TKSButton* ubAbbPrev = nullptr;
    vcl::TScrollBar* scHLegAbb = nullptr;
    vcl::TScrollBar* scVLegAbb = nullptr;
    vcl::TDrawGrid* dgRundum = nullptr;
    vcl::TPanel* paQuiz = nullptr;
    vcl::TSpeedButton* sbQuizNext = nullptr;
    vcl::TSpeedButton* sbQuizBeenden = nullptr;
    vcl::TLabel* laQuiz2 = nullptr;
    vcl::TLabel* laQuizAnz = nullptr;
    vcl::TLabel* laQuiz1 = nullptr;
    TZoomKnob* paZoom = nullptr;
    vcl::TPanel* paRichtig = nullptr;
    vcl::TDrawGrid* dgFocus = nullptr;

    // ---- Page 2, index and glossary ----
    vcl::TShape* shLegReg = nullptr;
    vcl::TPaintBox* pbLegReg = nullptr;
    vcl::TLabel* laReg = nullptr;
    vcl::TLabel* laGlos = nullptr;
    vcl::TEdit* edReg = nullptr;
    vcl::TDrawGrid* dgReg = nullptr;
    vcl::TListBox* lbSiehe = nullptr;
    TKSButton* ubIconRegLeft = nullptr;
    vcl::TDrawGrid* dgIconReg = nullptr;
    TKSButton* ubIconRegRight = nullptr;
    vcl::TScrollBar* scVLegReg = nullptr;
    vcl::TScrollBar* scHLegReg = nullptr;
    vcl::TEdit* edGlos = nullptr;
    vcl::TDrawGrid* dgGlos = nullptr;
    vcl::TMemo* meGlos = nullptr;
    vcl::TNotebook* nbAPS = nullptr;
    vcl::TLabel* laAbk = nullptr;
    vcl::TLabel* laPrae = nullptr;
    vcl::TLabel* laSuff = nullptr;
    vcl::TStringGrid* sgAbk = nullptr;
    vcl::TStringGrid* sgPrae = nullptr;
    vcl::TStringGrid* sgSuff = nullptr;
    vcl::TTabSet* tsAPS = nullptr;

    // ---- Page 3, tables ----
    vcl::TDrawGrid* dgTab = nullptr;
    vcl::TDrawGrid* dgIconTab = nullptr;
    vcl::TShape* shLegTab = nullptr;
    vcl::TPaintBox* pbLegTab = nullptr;
    vcl::TScrollBar* scVLegTab = nullptr;
    vcl::TScrollBar* scHLegTab = nullptr;

    // ---- Menus and dialogs ----
    vcl::TPopupMenu* pmMenu = nullptr;
    vcl::TMenuItem* pmInhalt = nullptr;
    vcl::TMenuItem* pmAbbildung = nullptr;
    vcl::TMenuItem* pmRegister = nullptr;
    vcl::TMenuItem* pmTabellen = nullptr;
    vcl::TMenuItem* pmT0 = nullptr;
    vcl::TMenuItem* pmKapitel = nullptr;
    vcl::TMenuItem* pmSammlung = nullptr;
    vcl::TMenuItem* pmNotiz = nullptr;
    vcl::TMenuItem* pmNotizBearbeiten = nullptr;
    vcl::TMenuItem* pmNotizUebersicht = nullptr;
    vcl::TMenuItem* pmNotizLoeschen = nullptr;
    vcl::TMenuItem* pmGeheZu = nullptr;
    vcl::TMenuItem* pmT1 = nullptr;
    vcl::TMenuItem* pmNaechste = nullptr;
    vcl::TMenuItem* pmVorherige = nullptr;
    vcl::TMenuItem* pmChronik = nullptr;
    vcl::TMenuItem* pmWindrose = nullptr;
    vcl::TMenuItem* pmAnsicht = nullptr;
    vcl::TMenuItem* pmTabelle = nullptr;
    vcl::TMenuItem* pmT2 = nullptr;
    vcl::TMenuItem* pmEndpunkte = nullptr;
    vcl::TMenuItem* pmBeschriftung = nullptr;
    vcl::TMenuItem* pmBeschriftungsLeiste = nullptr;
    vcl::TMenuItem* pmT4 = nullptr;
    vcl::TMenuItem* pm100 = nullptr;
    vcl::TMenuItem* pm200 = nullptr;
    vcl::TMenuItem* pmQuiz = nullptr;
    vcl::TMenuItem* pmT3 = nullptr;
    vcl::TMenuItem* pmKopieren = nullptr;
    vcl::TMenuItem* pmDrucken = nullptr;
    vcl::TMenuItem* pmT5 = nullptr;
    vcl::TMenuItem* pmOptionen = nullptr;
    vcl::TMenuItem* pmHilfe = nullptr;
    vcl::TMenuItem* pmT6 = nullptr;
    vcl::TMenuItem* pmBeenden = nullptr;
    vcl::TPopupMenu* pmHauptkapitel = nullptr;
    static constexpr int kMainChapters = 11;
    vcl::TMenuItem* pmHK[kMainChapters] = {}; // pmHK1 .. pmHK11
    vcl::TPopupMenu* pmEdit = nullptr;
    vcl::TMenuItem* pAusschneiden = nullptr;
    vcl::TMenuItem* pKopieren = nullptr;
    vcl::TMenuItem* pEinfuegen = nullptr;
    vcl::TMenuItem* pLoeschen = nullptr;
    vcl::TPopupMenu* pmRechts = nullptr;
    vcl::TPrintDialog* PrintDialog = nullptr;

    // ---- Creation and life (Main.cpp) ----
    void FormCreate(vcl::TObject* sender);
    void FormShow(vcl::TObject* sender);
    void FormCloseQuery(vcl::TObject* sender, bool& canClose);
    void FormClose(vcl::TObject* sender, vcl::TCloseAction& action);
    void FormDestroy(vcl::TObject* sender);
    void pmBeendenClick(vcl::TObject* sender);
    void AppIdle(vcl::TObject* sender, bool& done);
    void WMInstanceQuery(vcl::TMessage& msg);
    void WMLinkHover(vcl::TMessage& msg);

    // ---- Layout, size and colours (MainLayout.cpp) ----
    void ArrangeControls(vcl::TObject* sender);
    void FormResize(vcl::TObject* sender);
    void WMGetMinMaxInfo(vcl::TMessage& msg);
    void SetLowColorButton(TKSButton& button);
    // On a display of 8 bits or fewer the side bar takes LowColor.
    void UseLowColorSideBar();

    // ---- Page switch and caption (MainPages.cpp) ----
    void UpdateCaption(int16_t page);
    void SelectChapterOfFigure();
    void ShowPage(int16_t page);
    void nbZafirelPageChanged(vcl::TObject* sender);
    void pbLaeuferPaint(vcl::TObject* sender);
    void pbLaeuferMouseMove(vcl::TObject* sender, vcl::TShiftState shift, int x, int y);
    void pbLaeuferMouseUp(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    int16_t PageIndex() const;

    // ---- Illustration page (MainIllustration.cpp) ----
    TIllustration Illustration;
    // The figure shown; -1 before the first.
    int32_t CurrentFigure() const { return Navigation.CurrentFigure(); }
    bool PaintEnabled = true;
    // Set while a quiz runs.
    bool QuizActive = false;

    void SetUpIllustrationPage();
    // Picture box, frame line and label list across the page: the list
    // takes room when shown with something to show.
    void PlaceLabelList();
    // The label list takes its place at the right: it is switched on and the
    // figure has labels or a strip, or a quiz runs.
    bool LabelListShown() const;
    void LoadPicture(int32_t zoom, bool compose);
    void ComposePicture();
    void ZoomAtCursor(int32_t newZoom);
    void SetZoomSlider(int32_t zoom);
    void pbBildPaint(vcl::TObject* sender);
    void pbBildMouseDown(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void pbBildMouseMove(vcl::TObject* sender, vcl::TShiftState shift, int x, int y);
    void pbBildMouseUp(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void paZoomMouseDown(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void paZoomMouseMove(vcl::TObject* sender, vcl::TShiftState shift, int x, int y);
    void paZoomMouseUp(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void ubZoomMouseUp(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void ubEndpunkteClick(vcl::TObject* sender);
    void pmBeschriftungClick(vcl::TObject* sender);
    void ubBeschriftungsLeisteClick(vcl::TObject* sender);
    void IllustrationKeyDown(win::WORD& key, vcl::TShiftState shift);
    void IllustrationKeyPress(char& key);
    void IllustrationIdle();
    void AppActivate(vcl::TObject* sender);

    // ---- Figure navigation and history (MainNavigation.cpp) ----
    TFigureNavigation Navigation;

    void AddNavigationHandlers(vcl::TLayoutHandlers& handlers);
    void GotoFigure(int32_t figure, bool addHistory, bool showTable);
    bool StepBack();
    void ubAbbNextClick(vcl::TObject* sender);
    void ubAbbPrevClick(vcl::TObject* sender);
    void pmChronikClick(vcl::TObject* sender);
    void ubBackMouseUp(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void WMViewerCommand(vcl::TMessage& msg);

    // ---- The collection window's menu command (MainCollection.cpp) ----
    void AddCollectionHandlers(vcl::TLayoutHandlers& handlers);
    void pmSammlungClick(vcl::TObject* sender);

    // ---- Legend panes (MainLegendPanes.cpp) ----
    void AddLegendPaneHandlers(vcl::TLayoutHandlers& handlers);
    void scVLegInhChange(vcl::TObject* sender);
    void scVLegAbbChange(vcl::TObject* sender);
    void scVLegRegChange(vcl::TObject* sender);
    void scVLegTabChange(vcl::TObject* sender);
    void scHLegInhChange(vcl::TObject* sender);
    void scHLegAbbChange(vcl::TObject* sender);
    void scHLegRegChange(vcl::TObject* sender);
    void scHLegTabChange(vcl::TObject* sender);
    void pbLegInhPaint(vcl::TObject* sender);
    void pbLegAbbPaint(vcl::TObject* sender);
    void pbLegRegPaint(vcl::TObject* sender);
    void pbLegTabPaint(vcl::TObject* sender);
    void pbLegInhMouseMove(vcl::TObject* sender, vcl::TShiftState shift, int x, int y);
    void pbLegAbbMouseMove(vcl::TObject* sender, vcl::TShiftState shift, int x, int y);
    void pbLegRegMouseMove(vcl::TObject* sender, vcl::TShiftState shift, int x, int y);
    void pbLegTabMouseMove(vcl::TObject* sender, vcl::TShiftState shift, int x, int y);
    void pbLegInhMouseDown(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void pbLegAbbMouseDown(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void pbLegRegMouseDown(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void pbLegTabMouseDown(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void pbLegInhMouseUp(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void pbLegAbbMouseUp(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void pbLegRegMouseUp(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void pbLegTabMouseUp(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void SetLegendHeight(bool big);
    void ubTabClick(vcl::TObject* sender);

    // ---- Copy and print (MainOutput.cpp) ----
    void AddOutputHandlers(vcl::TLayoutHandlers& handlers);
    void pmKopierenClick(vcl::TObject* sender);
    void pmDruckenClick(vcl::TObject* sender);

    // ---- Notes (MainNotes.cpp) ----
    void AddNotesHandlers(vcl::TLayoutHandlers& handlers);
    // The notes file opened and the notes menu set for the start.
    void OpenNotesFile();
    void ubNotizClick(vcl::TObject* sender);
    void pmNotizenClick(vcl::TObject* sender);
    void pmNotizLoeschenClick(vcl::TObject* sender);
    // The note button and edit item for the figure just shown.
    void ShowNoteState(int32_t figure);
    // Damage the notes store found, told once.
    void ReportNotesDamage();

    // ---- Contents page (MainContents.cpp) ----
    void AddContentsHandlers(vcl::TLayoutHandlers& handlers);
    // The contents picture and the chapter index; a file that cannot be
    // read is reported and leaves its part empty.
    void LoadContentsFiles(const std::function<void(const std::exception&)>& report);
    // The current chapter with its list, thumbnails and legend.
    void ShowFirstChapter();
    void pbInhPaint(vcl::TObject* sender);
    void pbInhMouseMove(vcl::TObject* sender, vcl::TShiftState shift, int x, int y);
    void pbInhClick(vcl::TObject* sender);
    void ShowChapter();
    void ubHauptKapitelClick(vcl::TObject* sender);
    void pmKapitelClick(vcl::TObject* sender);
    void pmHKClick(vcl::TObject* sender);
    void dgKapitelDrawCell(vcl::TObject* sender, int col, int row, const win::RECT& rect, vcl::TGridDrawState state);
    void dgKapitelClick(vcl::TObject* sender);
    void SelectSubChapter();
    void dgIconInhDrawCell(vcl::TObject* sender, int col, int row, const win::RECT& rect, vcl::TGridDrawState state);
    void dgIconInhClick(vcl::TObject* sender);
    void dgIconInhDblClick(vcl::TObject* sender);
    // The arrows of the thumbnail rows, with their repeat while held.
    void ubIconMouseDown(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void ubIconMouseUp(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void ubIconClick(vcl::TObject* sender);
    void IconRepeatTimer();
    // The page's keys; true when one was taken.
    bool ContentsKeyDown(win::WORD& key, vcl::TShiftState shift);
    // The thumbnails the row shows (those of the atlas in the sub-chapter).
    int ContentsThumbs = 0;
    vcl::TTimer* IconTimer = nullptr;
    int16_t IconStep = 0;

    // ---- Abbreviation tables and tables page (MainTables.cpp) ----
    void AddTablesHandlers(vcl::TLayoutHandlers& handlers);
    void LoadAbbreviationFile(const std::function<void(const std::exception&)>& report);
    void LoadTableFile();
    // After a change of language (LangDir): the chapter titles, the
    // abbreviation tables and the list of tables of the other language. The
    // chapter and abbreviation files are read before anything changes; one
    // that cannot be read throws and leaves all three as they were. A list
    // of tables that cannot be read leaves the page without tables, as at
    // the start. Rows, columns and chapters shown stay.
    void ReloadPageLists();
    void sgAPSDrawCell(vcl::TObject* sender, int col, int row, const win::RECT& rect, vcl::TGridDrawState state);
    void tsAPSClick(vcl::TObject* sender);
    void dgTabDrawCell(vcl::TObject* sender, int col, int row, const win::RECT& rect, vcl::TGridDrawState state);
    void dgIconTabDrawCell(vcl::TObject* sender, int col, int row, const win::RECT& rect, vcl::TGridDrawState state);
    void dgIconTabDblClick(vcl::TObject* sender);
    bool TablesKeyDown(win::WORD& key, vcl::TShiftState shift);
    // The figure the tables page's pane shows; -1 while no table is chosen.
    int32_t TablesPaneFigure() const;
    // The figure of the selected thumbnail of the chosen table; -1 none.
    int32_t TableThumbFigure() const;
    // The tables page's rows sized and its pane showing the chosen table.
    void RefreshTablesPage();
    // The table row whose figures are shown; -1 none yet.
    int ShownTable = -1;

    // ---- Go-to dialog (MainGoTo.cpp) ----
    void pmGeheZuClick(vcl::TObject* sender);
    // ---- Options and language (MainOptions.cpp, MainLanguage.cpp) ----
    void AddOptionsHandlers(vcl::TLayoutHandlers& handlers);
    void pmOptionenClick(vcl::TObject* sender);
    // Changes to the language Language now names; false, with Language
    // and the settings back at oldLanguage and a message, when its files
    // cannot be read.
    bool SwitchLanguage(int16_t oldLanguage);

    // ---- Label list, marker hover and pop-up labels (MainLabels.cpp) ----
    // The label of the marker under the pointer and that marker; -1 none.
    // Every move over the picture sets them.
    int16_t HoverLabel = -1;
    int16_t HoverMarker = -1;
    // The row of the label last pressed in the list; -1 none.
    int16_t SelectedLabelRow = -1;
    // A label row is held down (the mouse, the Enter key or the legend pane).
    bool LabelDrag = false;

    void AddLabelListHandlers(vcl::TLayoutHandlers& handlers);
    void dgRundumDrawCell(vcl::TObject* sender, int col, int row, const win::RECT& rect, vcl::TGridDrawState state);
    // What a move over the picture that does not pan does to the markers:
    // the marker under (x, y) is highlighted with its label's other markers,
    // its row selected and its name made the picture's pop-up label; leaving
    // it returns them to normal. Box coordinates.
    void HoverStep(int x, int y);
    // Marker drawn selected or normal on the picture box's canvas.
    void DrawMarker(bool selected, int16_t marker);
    void UnhighlightMarker(int16_t marker);
    void pbBildDblClick(vcl::TObject* sender);
    // A label pressed: sender dgRundum (the mouse), pbLegAbb (a label link
    // of the legend) or none (the Enter key, the quiz). Its markers are
    // highlighted and brought into view, a sequence plays to its frame.
    void dgRundumMouseDown(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    // The pressed label let go: its markers and frame return to normal.
    void dgRundumMouseUp(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void dgRundumDblClick(vcl::TObject* sender);
    void pmRechtsPopup(vcl::TObject* sender);
    void AppShowHint(std::string& hintStr, bool& canShow, vcl::THintInfo& hintInfo);
    // ---- Overview strip and windrose icon (MainStrip.cpp) ----
    void AddStripHandlers(vcl::TLayoutHandlers& handlers);
    void pbStrichPaint(vcl::TObject* sender);
    void pbStrichMouseMove(vcl::TObject* sender, vcl::TShiftState shift, int x, int y);
    void pbStrichMouseUp(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    // The figure's neighbours collected; the icon and its menu item follow.
    void UpdateWindrose(int32_t figure);
    void pbWindrosePaint(vcl::TObject* sender);
    void pbWindroseMouseDown(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void pbWindroseMouseUp(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    // ---- Windrose dialog (MainWindrose.cpp) ----
    void AddWindroseHandlers(vcl::TLayoutHandlers& handlers);
    // The neighbours offered in the windrose dialog above the picture's
    // left edge; the one chosen is shown.
    void pmWindroseClick(vcl::TObject* sender);

    // ---- Menus and keyboard (MainMenus.cpp) ----
    void AddMenuHandlers(vcl::TLayoutHandlers& handlers);
    // Captions and the shortcut table in the language chosen.
    void LocalizeMainMenus();
    void FormKeyDown(vcl::TObject* sender, win::WORD& key, vcl::TShiftState shift);
    void FormKeyPress(vcl::TObject* sender, char& key);
    void FormKeyUp(vcl::TObject* sender, win::WORD& key, vcl::TShiftState shift);
    void ubMenuClick(vcl::TObject* sender);
    void pmMenuPopup(vcl::TObject* sender);
    void pmIARClick(vcl::TObject* sender);
    void pmTabellenClick(vcl::TObject* sender);
    void pmZoomClick(vcl::TObject* sender);
    void pmEndpunkteClick(vcl::TObject* sender);
    void pmBeschriftungsLeisteClick(vcl::TObject* sender);
    void pmHilfeClick(vcl::TObject* sender);

    // The label looked up in the index page; nothing for a label that refers
    // to the legend. pageFirst: the page is shown before the text is written.
    void LookUpLabel(int16_t label, bool pageFirst);

    // ---- Index and glossary page (MainIndex.cpp) ----
    void AddIndexHandlers(vcl::TLayoutHandlers& handlers);
    // The index and glossary files of a language directory, read into new
    // lists; the old ones stay in place until InstallSearchLists.
    TSearchListPair OpenSearchLists(const std::string& langDir) const;
    // The glossary, then the index, in place of the old lists; the
    // glossary's text pane emptied.
    void InstallSearchLists(TSearchListPair lists);
    void FreeSearchLists();
    void edRegChange(vcl::TObject* sender);
    void edGlosChange(vcl::TObject* sender);
    void edGlosKeyDown(vcl::TObject* sender, win::WORD& key, vcl::TShiftState shift);
    void dgRegDrawCell(vcl::TObject* sender, int col, int row, const win::RECT& rect, vcl::TGridDrawState state);
    void dgGlosDrawCell(vcl::TObject* sender, int col, int row, const win::RECT& rect, vcl::TGridDrawState state);
    void dgIconRegDrawCell(vcl::TObject* sender, int col, int row, const win::RECT& rect, vcl::TGridDrawState state);
    void dgIconRegDblClick(vcl::TObject* sender);
    void lbSieheDblClick(vcl::TObject* sender);
    void pmEditPopup(vcl::TObject* sender);
    void pAusschneidenClick(vcl::TObject* sender);
    void pKopierenClick(vcl::TObject* sender);
    void pEinfuegenClick(vcl::TObject* sender);
    void pLoeschenClick(vcl::TObject* sender);
    // The figure of the chosen index hit; -1 without one.
    int32_t SelectedIndexFigure();
    // After a look-up from a figure, the hit on the current figure is chosen.
    void PreselectIndexHitOfFigure();

    // ---- Quiz (MainQuiz.cpp) ----
    TQuizState Quiz;
    void AddQuizHandlers(vcl::TLayoutHandlers& handlers);
    void pmQuizClick(vcl::TObject* sender);
    // Start: the questions of the current figure are drawn and the first asked.
    void QuizStep(bool start);
    void ShowQuizVerdict(TQuizVerdict verdict);
    void PointAtQuizMarker();
    void sbQuizNextClick(vcl::TObject* sender);
    void sbQuizBeendenClick(vcl::TObject* sender);
    // The reader's answer: a clicked marker in a quiz of kind 0, a chosen
    // label (from 1) in kind 1; other answers are passed over.
    void QuizMarkerAnswer(int16_t marker);
    void QuizLabelAnswer(int16_t label);
    // The summary box of an unfinished quiz with answered questions.
    void ShowQuizSummary();
    bool QuizVerdictShown() const;

private:
    bool labelPressedInPane_ = false;
    // Enter went down on the illustration page and is not released yet.
    bool enterPressed_ = false;

    // The first menu item, in slot order, whose shortcut the key is and
    // that is visible and enabled, clicked; false when there is none.
    bool RunShortcut(win::WORD key, vcl::TShiftState shift);
    // Ctrl+arrow: the figure's legend a row or a column on.
    void ScrollFigureLegend(win::WORD key);

    // The strip takes the mouse and paints only for a figure with a strip
    // picture while the label list shows.
    bool StripActive();
    int16_t StripPictureLeft();
    int16_t StripTargetAt(int x, int y);

    void FindLayoutComponents();
    void EndZoomKnobDrag();
    void ApplyLoadedPicture();
    void Redraw();
    void PlaceWindow(int width, int height);
    void OpenData();
    void SaveWindowSize();
    void ArrangeContentsPage();
    void ArrangeIllustrationPage();
    void ArrangeIndexPage();
    void ArrangeTablesPage();
    void SetMenuStates(int16_t page);
    void EnableNotesMenu();
    // The thumbnail chooser in the mode, freed after it.
    void RunChooser(int mode);
    TAbbreviationControls AbbreviationControls();
    vcl::TDrawGrid& IconRow();
    bool IconStepMoves();

    void ShowIndexLegend(int32_t figure);
    void PointAtIndexHit(int16_t marker);
    // The edit box or memo the edit menu acts on; none for another control.
    vcl::TCustomEdit* EditMenuTarget();

    // The figure the index legend pane was given last.
    int32_t shownIndexLegend_ = -1;
    int32_t QuizStartFigure();
    void EvaluateQuizAnswer(bool right);
    void FollowQuizOutcome(const TQuizOutcome& outcome, int16_t asked);
    void UpdateQuizDisplay(int prompt);
    int quizPrompt_ = 0;
    vcl::TTimer* quizVerdictTimer_ = nullptr;
    void ShowQuizAnswerInList(int16_t asked);
    vcl::TTimer* quizAnswerTimer_ = nullptr;
};

// Row 2 of the button when flag, else row 1; nothing when it shows it already.
void SetButtonRow(TKSButton& button, bool flag);

// Gives the control the focus unless it or a parent below the form is
// hidden or disabled.
void FocusIfShowing(vcl::TWinControl& control);

// The height of a one-line edit in the font.
int16_t RowHeightFor(vcl::TFont& font);

// The window's bounds on a screen: the size held to at least the smallest
// window and at most the screen, the designed place moved onto the screen.
win::RECT MainWindowBounds(int x, int y, int width, int height, int screenWidth, int screenHeight);

// The main window while it exists.
extern T_Main* _Main;

} // namespace zafirel
