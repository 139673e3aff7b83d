// A dialog driven by the headless script: points by control name, the
// dump with windowless controls, and the right click's popup menu.

#include "ControlTestSupport.h"

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/Script.h"
#include "platform/backend/headless/WindowDump.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/PopupMenuLink.h"

#include "platform/user/Backend.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace zf::test {
namespace {

using namespace vcl;

// Drives a small modal dialog from a parsed script and from simulated mouse clicks. SetUp builds a
// form holding one paint box, whose click sets the modal result. In the first test the installed
// backend plays the script while ShowModal runs, and the dump it wrote is then read back as text.
// The second shows the form without a modal loop and puts a recording handler into the shared
// PopupMenuLink, which has to be put back afterwards. The paint box belongs to the dialog, so the
// raw pointer ok is valid only while the dialog lives.
class ScriptedFormTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        dialog = std::make_unique<TForm>(nullptr);
        dialog->SetName("_Auswahl");
        dialog->SetCaption("Auswahl");
        dialog->SetBorderStyle(bsDialog);
        dialog->SetPosition(poScreenCenter);
        dialog->SetBounds(0, 0, 300, 200);
        ok = new TPaintBox(dialog.get());
        ok->SetName("bbOK");
        ok->SetBounds(200, 140, 80, 24);
        ok->SetParent(dialog.get());
        ok->OnClick = [this](TObject*) { dialog->SetModalResult(mrOk); };
    }
    void TearDown() override
    {
        // The dialog goes first, while the backend that was installed for it is still in place.
        dialog.reset();
        zf::user::SetBackend(nullptr);
        ControlTest::TearDown();
    }

    std::unique_ptr<TForm> dialog;
    TPaintBox* ok = nullptr;
};

TEST_F(ScriptedFormTest, ScriptClicksAControlByNameAndDumpsItWithoutAHandle)
{
    std::string dumpFile = std::string(ZF_BUILD_DIR) + "/test-runtime/forms-dump.json";
    headless::HeadlessOptions options;
    // The dump has to come before the click, because the click ends the modal loop and the dialog
    // would no longer be showing.
    options.script = headless::ParseScript("dump " + dumpFile + "\nclick bbOK 5 5\n");
    options.scriptName = "forms.zs";
    headless::HeadlessBackend& backend = headless::InstallHeadlessBackend(std::move(options));
    // Only the paint box's OnClick sets mrOk here, so this result shows that the scripted click
    // reached the box.
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(backend.ErrorCount(), 0);

    std::ifstream in(dumpFile);
    std::stringstream json;
    json << in.rdbuf();
    std::string text = json.str();
    EXPECT_NE(text.find("\"name\": \"_Auswahl\""), std::string::npos) << text;
    size_t box = text.find("\"name\": \"bbOK\"");
    ASSERT_NE(box, std::string::npos) << text;
    // Backs up from the name to the opening brace of its JSON object, so the fields are found even
    // where they stand before the name.
    size_t entry = text.rfind('{', box);
    EXPECT_NE(text.find("\"handle\": 0", entry), std::string::npos);
    EXPECT_NE(text.find("\"class\": \"TPaintBox\"", entry), std::string::npos);
}

TEST_F(ScriptedFormTest, RightClickPopsUpTheNearestPopupMenu)
{
    // The two ints only lend distinct addresses to serve as menu identities. The pointers made
    // from them may be compared and passed on but never dereferenced.
    int formMenu = 0;
    int boxMenu = 0;
    auto* formMenuId = reinterpret_cast<TPopupMenu*>(&formMenu);
    auto* boxMenuId = reinterpret_cast<TPopupMenu*>(&boxMenu);
    TPopupMenu* shown = nullptr;
    TControl* clicked = nullptr;
    win::POINT where;
    // The handler set below captures locals by reference, so the saved link must be restored
    // before this test returns.
    TPopupMenuLink saved = PopupMenuLink();
    PopupMenuLink().PopupFor = [&](TPopupMenu* menu, TControl* control, win::POINT p) {
        shown = menu;
        clicked = control;
        where = p;
        return true;
    };
    dialog->SetPopupMenu(formMenuId);
    dialog->Show();
    Pump();
    win::POINT p = ok->ClientToScreen({3, 4});
    ClickAt(p.x, p.y, 1);
    EXPECT_EQ(shown, formMenuId); // the box has none of its own
    EXPECT_EQ(clicked, ok);
    EXPECT_EQ(where, p);
    ok->SetPopupMenu(boxMenuId);
    // Keeps the second right click from counting as the second half of a double click.
    Wait(600);
    ClickAt(p.x, p.y, 1);
    EXPECT_EQ(shown, boxMenuId);
    PopupMenuLink() = saved;
}

} // namespace
} // namespace zf::test
