// The whole command chain as the menu bar drives it: each item is updated and chosen through the
// application object on the shipped menu bar, with no document window, with a document window
// showing each of its views, with a cell being edited and with an empty and a non-empty
// selection. What the items show, and which link of the chain carried each command out, told by
// what the command did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "core/clip/UScrap.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "platform/core/Event.h"
#include "platform/core/EventLoop.h"
#include "platform/core/EventTarget.h"
#include "platform/core/Menu.h"
#include "platform/core/Toolbar.h"
#include "platform/core/Window.h"
#include "shell/menu/MenuWrappers.h"
#include "shell/toolbar/TToolbar.h"
#include "shell/window/cDocumentWindow.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/report/cSRpt.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

std::string ChainIdText(ULong id) {
    return {'\'', char(id >> 24), char(id >> 16), char(id >> 8), char(id), '\''};
}

// A step of the document's undo; undoing it changes only its state.
class ChainUndoStep : public cCmnd {
public:
    bool Cmnd_Undo() override { return true; }
};

// What the commands can change, taken before and after one is chosen.
struct ChainState {
    size_t windows = 0;
    cDocumentWindow* front = nullptr;
    cUtil* displayed = nullptr;
    Int selType = 0;
    Long selected = 0;
    bool toolsLocked = false;
    cTE* editor = nullptr;
    std::string text;
    std::string clipboard;
    Int undo = 0;
    bool tooltips = false;
};

ChainState ChainNow() {
    ChainState s;
    for (plat::Window* w : plat::WindowList())
        if (cMacDocumentWindow::FromWindowRef(w)) ++s.windows;
    s.front = cDocumentWindow::frontDocumentWindow(false);
    s.displayed = s.front ? s.front->displayedMainUtil() : nullptr;
    if (auto* grid = dynamic_cast<cSRE*>(s.displayed)) {
        s.selType = grid->SRE_Sel_Type();
        s.selected = grid->SRE_SelTbl() ? grid->SRE_SelTbl()->mNumLines : 0;
    }
    if (auto* calendar = dynamic_cast<cCalendarView*>(s.displayed))
        s.toolsLocked = calendar->CalViewUtil_ToolsLocked();
    s.editor = CurTE;
    if (CurTE) {
        cStr t;
        CurTE->TE_Cpy_String(t);
        s.text = shelltest::Utf8(t);
    }
    cStr scrap;
    if (scrap.Str_Get_Scrap()) s.clipboard = shelltest::Utf8(scrap);
    s.undo = CurCmnd_STATUS();
    s.tooltips = VADIZ::cDialogWindow::mShowTooltips;
    return s;
}

// The link of the chain whose own work shows in the change; "nobody" for no change.
std::string ChainCarrier(const ChainState& a, const ChainState& b) {
    if (b.windows > a.windows || a.tooltips != b.tooltips) return "application";
    if (b.windows < a.windows || a.displayed != b.displayed) return "window";
    if (a.editor && a.editor == b.editor && (a.text != b.text || a.clipboard != b.clipboard))
        return "text editor";
    if (a.undo != b.undo) return "document";
    if (a.selType != b.selType || a.selected != b.selected || a.toolsLocked != b.toolsLocked ||
        a.clipboard != b.clipboard)
        return "view";
    return "nobody";
}

struct ChainFlags {
    bool checked, enabled;
};

class CommandChainTest : public shelltest::DocumentWindowShellTest {
protected:
    void SetUp() override {
        DocumentWindowShellTest::SetUp();
        App().UApp_Init_Scrap();
        App().InstallEventHandlers();
        UScrap::SystemPasteboard()->clear();
        mTooltips = VADIZ::cDialogWindow::mShowTooltips;
    }
    void TearDown() override {
        VADIZ::cDialogWindow::mShowTooltips = mTooltips;
        UScrap::SystemPasteboard()->clear();
        DocumentWindowShellTest::TearDown();
    }

    // The menu bar's item of the command.
    static void ItemOf(ULong id, plat::MenuRef* menu, UInt* index) {
        *menu = nullptr;
        *index = 0;
        plat::GetIndMenuItemWithCommandID(plat::GetRootMenu(), id, 1, menu, index);
    }
    // The item's state after the update a menu sends before it opens.
    ChainFlags Update(ULong id) {
        plat::MenuRef menu = nullptr;
        UInt index = 0;
        ItemOf(id, &menu, &index);
        EXPECT_NE(menu, nullptr) << "no menu item for " << ChainIdText(id);
        if (!menu) return {false, false};
        plat::HICommandExtended c;
        c.commandID = id;
        c.attributes = plat::kHICommandFromMenu;
        c.menu = menu;
        c.menuItemIndex = index;
        EXPECT_EQ(App().UpdateCommandStatus(nullptr, c), plat::noErr) << ChainIdText(id);
        return {plat::IsMenuItemChecked(menu, index), plat::IsMenuItemEnabled(menu, index)};
    }
    // Chooses the item, as the user does after its menu opened, and names who carried it out.
    std::string Choose(ULong id) {
        plat::MenuRef menu = nullptr;
        UInt index = 0;
        ItemOf(id, &menu, &index);
        if (!menu) return "no item";
        plat::UpdateMenuItemStatus(menu, index);
        const ChainState before = ChainNow();
        const plat::OSStatus status = plat::ProcessMenuItemCommand(menu, index);
        const ChainState after = ChainNow();
        if (status != plat::noErr)
            return after.windows == before.windows ? "disabled" : "disabled, but acted";
        return ChainCarrier(before, after);
    }

    cDocumentWindow* OpenDocument() {
        cVPlnDB* doc = BUILD_VPlnDB(false);
        if (!doc || !SHOW_VPlnDB_SCHEDULE(doc, true, nullptr)) return nullptr;
        return cDocumentWindow::frontDocumentWindowForDB(doc, false);
    }

    bool mTooltips = true;
};

// With no document window the application handler is the whole chain.
TEST_F(CommandChainTest, WithNoDocumentWindowOnlyTheApplicationsCommandsAreEnabled) {
    ASSERT_EQ(cDocumentWindow::frontDocumentWindow(false), nullptr);
    const struct {
        ULong id;
        bool enabled;
    } cases[] = {
        {CommandID("new "), true},  {CommandID("open"), true},  {CommandID("quit"), true},
        {CommandID("HeCo"), true},  {CommandID("Tuto"), true},  {CommandID("KeSh"), true},
        {CommandID("ScHe"), true},  {CommandID("GeSt"), true},  {CommandID("ClAl"), false},
        {CommandID("TWHo"), false}, {CommandID("clos"), false}, {CommandID("sall"), false},
        {CommandID("cut "), false}, {CommandID("copy"), false}, {CommandID("past"), false},
        {CommandID("SScV"), false}, {CommandID("FoBo"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ChainIdText(c.id));
        const ChainFlags f = Update(c.id);
        EXPECT_FALSE(f.checked);
        EXPECT_EQ(f.enabled, c.enabled);
    }
    // Every command of the document's handler, and those waiting for their dialogs (the
    // preferences among them), show disabled.
    const ULong disabled[] = {
        CommandID("save"), CommandID("svas"), CommandID("SATe"), CommandID("SFPa"), CommandID("EFAA"),
        CommandID("FiPr"), CommandID("iCPS"), CommandID("iCUS"), CommandID("iCPL"), CommandID("DeCo"),
        CommandID("GCUp"), CommandID("ImMM"), CommandID("ImIC"), CommandID("EMPX"), CommandID("EXML"),
        CommandID("ExIC"), CommandID("ExMM"), CommandID("ExPi"), CommandID("undo"), CommandID("redo"),
        CommandID("SDPr"), CommandID("SPIn"), CommandID("EWCa"), CommandID("DeRa"), CommandID("DQSt"),
        CommandID("abou"), CommandID("pref"), CommandID("OpTe"), CommandID("SpOp"),
    };
    for (ULong id : disabled) {
        SCOPED_TRACE(ChainIdText(id));
        const ChainFlags f = Update(id);
        EXPECT_FALSE(f.checked);
        EXPECT_FALSE(f.enabled);
        EXPECT_EQ(Choose(id), "disabled");
    }
    EXPECT_EQ(Choose(CommandID("STTi")), "application");
    EXPECT_EQ(Choose(CommandID("new ")), "application");
    EXPECT_NE(cDocumentWindow::frontDocumentWindow(false), nullptr);
    EXPECT_TRUE(mBackend.Alerts().empty());
}

// A document window in front: its view, then the window, the document's handler and the
// application answer, in each of the window's three views.
TEST_F(CommandChainTest, ADocumentWindowInFrontInEachOfItsViews) {
    cDocumentWindow* window = OpenDocument();
    ASSERT_NE(window, nullptr);
    struct Row {
        ULong id;
        bool checked, enabled;
        const char* by;
    };
    const struct View {
        const char* name;
        ULong show;
        std::vector<Row> rows;
    } views[] = {
        {"schedule view",
         CommandID("SScV"),
         {
             // Each view marks itself as the one shown.
             {CommandID("SScV"), true, false, "disabled"},
             {CommandID("clos"), false, true, nullptr},
             {CommandID("ClAl"), false, true, nullptr},
             {CommandID("TWHo"), false, true, nullptr},
             {CommandID("ExIC"), false, false, "disabled"},
             {CommandID("past"), false, false, "disabled"},
             // A new document has no activities: nothing to select.
             {CommandID("sall"), false, true, "nobody"},
             {CommandID("undo"), false, true, "document"},
             {CommandID("SCaV"), false, true, "window"},
         }},
        {"calendar view",
         CommandID("SCaV"),
         {
             {CommandID("SCaV"), true, false, "disabled"},
             {CommandID("ExIC"), false, false, "disabled"},
             {CommandID("SLoT"), false, true, "view"},
             {CommandID("undo"), false, true, "document"},
             {CommandID("SReV"), false, true, "window"},
         }},
        {"resource view",
         CommandID("SReV"),
         {
             {CommandID("ExIC"), false, false, "disabled"},
             // Nor resources.
             {CommandID("sall"), false, false, "disabled"},
             {CommandID("undo"), false, true, "document"},
             {CommandID("new "), false, true, "application"},
         }},
    };
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        window->executeCommand(v.show, nullptr);
        window->Wnd_Show();
        for (const Row& r : v.rows) {
            SCOPED_TRACE(ChainIdText(r.id));
            cDocumentWindow* front = cDocumentWindow::frontDocumentWindow(false);
            ASSERT_NE(front, nullptr);
            if (r.id == CommandID("undo")) {
                LOAD_UNDO(new ChainUndoStep, front, front->displayedMainUtil(), kUndoLabelCollection,
                          kUndoLabelTyping);
            }
            const ChainFlags f = Update(r.id);
            EXPECT_EQ(f.checked, r.checked);
            EXPECT_EQ(f.enabled, r.enabled);
            if (r.by) {
                EXPECT_EQ(Choose(r.id), r.by);
            }
        }
    }
    DISP_CurCmnd();
}

// A cell being edited: the text-editing handler heads the chain, the rest still travels on to
// the window, the document and the application.
TEST_F(CommandChainTest, ACellBeingEditedWithAnEmptyAndANonEmptySelection) {
    cDocumentWindow* window = OpenDocument();
    ASSERT_NE(window, nullptr);
    cSchedSRE* editor = window->scheduleReportEditor();
    ASSERT_EQ(window->displayedMainUtil(), editor);
    auto* report = dynamic_cast<cSRpt*>(window->documentDatabase()->DB_Rpt(1));
    ASSERT_NE(report, nullptr);
    const Long nameColumn = report->SRpt_ActCRptCNum_ColNum(report->SRpt_Main_DisColNum());

    struct Row {
        ULong id;
        bool enabledEmpty, enabledSelected;
        // Who carries it out with the selection.
        const char* by;
    };
    const Row rows[] = {
        {CommandID("copy"), false, true, "text editor"}, {CommandID("cut "), false, true, "text editor"},
        {CommandID("clea"), false, true, "text editor"}, {CommandID("past"), true, true, "text editor"},
        {CommandID("CSTS"), false, true, nullptr},       {CommandID("ExIC"), false, false, "disabled"},
        {CommandID("new "), true, true, "application"},
    };
    for (const Row& r : rows) {
        for (bool selected : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << ChainIdText(r.id) << (selected ? " selection" : " empty selection"));
            for (plat::Window* w : plat::WindowList())
                if (auto* doc = cMacDocumentWindow::FromWindowRef(w); doc && doc != window) delete doc;
            window->Wnd_Show();
            ASSERT_TRUE(cStr("Plan").Str_Put_Scrap());
            ASSERT_TRUE(editor->SRE_TE_Select_Cell(1, nameColumn, 0, 0, 0));
            ASSERT_NE(CurTE, nullptr);
            const cStr text("Design");
            CurTE->TE_Set_TE_String(text, selected ? 0 : 3, 3);
            const ChainFlags f = Update(r.id);
            EXPECT_FALSE(f.checked);
            EXPECT_EQ(f.enabled, selected ? r.enabledSelected : r.enabledEmpty);
            if (selected && r.by) {
                EXPECT_EQ(Choose(r.id), r.by);
            }
        }
    }
}

// With nothing selected in the view, cut, copy and delete show disabled.
TEST_F(CommandChainTest, AnEmptySelectionOfTheViewDisablesItsClipboardCommands) {
    cDocumentWindow* window = OpenDocument();
    ASSERT_NE(window, nullptr);
    for (ULong id : {CommandID("cut "), CommandID("copy"), CommandID("clea")}) {
        SCOPED_TRACE(ChainIdText(id));
        const ChainFlags f = Update(id);
        EXPECT_FALSE(f.checked);
        EXPECT_FALSE(f.enabled);
        EXPECT_EQ(Choose(id), "disabled");
    }
}

// Key equivalents travel the same chain, with or without a window to receive them: Ctrl+N makes
// a document, a second one with that window in front, and Ctrl+W closes the front window.
TEST_F(CommandChainTest, KeyEquivalentsReachTheChainWithAndWithoutAWindow) {
    auto windows = [] { return ChainNow().windows; };
    auto press = [this](char16_t key) {
        mBackend.Key(0, key, 0x100);
        plat::RunApplicationEventLoop();
    };
    ASSERT_EQ(windows(), 0u);
    press(u'n');
    EXPECT_EQ(windows(), 1u);
    press(u'n');
    EXPECT_EQ(windows(), 2u);
    press(u'w');
    EXPECT_EQ(windows(), 1u);
    // A disabled item's key does nothing.
    press(u's');
    EXPECT_EQ(windows(), 1u);
    EXPECT_TRUE(mBackend.Alerts().empty());
}

}  // namespace

// The commands that open only a dialog not built yet show disabled in each of the window's views
// and do nothing when chosen; the toolbar's Find and Format View buttons and the shared Layouts,
// Filters and Sorts menus (the Organize submenus and the toolbar's pop-ups) agree: their Define
// items are off, while the toolbar's Layouts, Filters and Sorts buttons are on exactly when the
// menu's items are. Printing stays on.
TEST_F(CommandChainTest, CommandsWaitingForTheirDialogsAreDisabledInEveryView) {
    cDocumentWindow* window = OpenDocument();
    ASSERT_NE(window, nullptr);
    TToolbar* toolbar = window->toolbar();
    ASSERT_NE(toolbar, nullptr);
    plat::Toolbar* bar = toolbar->GetToolbarRef();
    ASSERT_NE(bar, nullptr);
    bar->SetItemIdentifiers({TToolbar::ItemIdentifier("findreplace"), TToolbar::ItemIdentifier("formatView"),
                             TToolbar::ItemIdentifier("layouts"), TToolbar::ItemIdentifier("filters"),
                             TToolbar::ItemIdentifier("sorts")});
    const ULong waiting[] = {CommandID("FiRe"), CommandID("DeLa"), CommandID("DeFi"), CommandID("DeSo"),
                             CommandID("FDBS"), CommandID("FoLi"), CommandID("FoHF"), CommandID("page"),
                             CommandID("PaOp"), CommandID("SAIF"), CommandID("SaBa"), CommandID("InCo"),
                             CommandID("ExDa"), CommandID("EHTM"), CommandID("FoVi")};
    const struct {
        const char* name;
        ULong show;
    } views[] = {{"schedule view", CommandID("SScV")},
                 {"calendar view", CommandID("SCaV")},
                 {"resource view", CommandID("SReV")}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.name);
        window->executeCommand(v.show, nullptr);
        window->Wnd_Show();
        for (ULong id : waiting) {
            SCOPED_TRACE(ChainIdText(id));
            EXPECT_FALSE(Update(id).enabled);
            EXPECT_EQ(Choose(id), "disabled");
        }
        EXPECT_TRUE(Update(CommandID("prnt")).enabled);
        for (plat::ToolbarItem* item : bar->Items()) {
            SCOPED_TRACE(item->Identifier());
            plat::SendToolbarItemStatusEvent(item);
            if (item->Identifier() == TToolbar::ItemIdentifier("findreplace") ||
                item->Identifier() == TToolbar::ItemIdentifier("formatView")) {
                EXPECT_FALSE(item->IsItemEnabled());
            }
        }
        // The pop-up button is on when the items its menu lists are, and in each the Define item
        // is off.
        const struct {
            const DynamicMenuWrapper* wrapper;
            ULong define;
            ULong apply;
            const char* button;
        } shared[] = {
            {LayoutsMenuWrapper::sharedLayoutsMenu(), CommandID("DeLa"), CommandID("ApLa"), "layouts"},
            {FiltersMenuWrapper::sharedFiltersMenu(), CommandID("DeFi"), CommandID("ApFi"), "filters"},
            {SortsMenuWrapper::sharedSortsMenu(), CommandID("DeSo"), CommandID("ApSo"), "sorts"}};
        for (const auto& s : shared) {
            SCOPED_TRACE(ChainIdText(s.define));
            s.wrapper->populateMenu();
            plat::MenuRef menu = nullptr;
            UInt index = 0;
            ASSERT_EQ(plat::GetIndMenuItemWithCommandID(s.wrapper->menu(), s.define, 1, &menu, &index),
                      plat::noErr);
            plat::UpdateMenuItemStatus(menu, index);
            EXPECT_FALSE(plat::IsMenuItemEnabled(menu, index));
            // A view without the table lists none.
            bool applies = false;
            if (plat::GetIndMenuItemWithCommandID(s.wrapper->menu(), s.apply, 1, &menu, &index) ==
                plat::noErr) {
                plat::UpdateMenuItemStatus(menu, index);
                applies = plat::IsMenuItemEnabled(menu, index);
            }
            for (plat::ToolbarItem* item : bar->Items()) {
                if (item->Identifier() == TToolbar::ItemIdentifier(s.button)) {
                    EXPECT_EQ(item->IsItemEnabled(), applies);
                }
            }
            if (v.show == CommandID("SScV")) {
                EXPECT_TRUE(applies);
            }
        }
    }
}
