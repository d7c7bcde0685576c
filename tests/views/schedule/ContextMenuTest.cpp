// The context menus of the schedule views: which menu a context click opens, and what the items
// chosen through a scripted platform menu do (commands, dialogs, the view model, row buffers).
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/app/cUApp.h"
#include "core/clip/Scrap.h"
#include "core/clip/UScrap.h"
#include "core/except/cZOVException.h"
#include "core/geom/Geometry.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "database/db/rValue.h"
#include "database/hyperlink/cURLObj.h"
#include "database/objfield/IPictureHost.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "engine/critpath/cCritPathTbl.h"
#include "graphics/exchange/cGraphicImportExport.h"
#include "graphics/legacy/PictureHosts.h"
#include "graphics/legacy/cLegacyImage.h"
#include "storage/pkg/IFileDialogHost.h"
#include "support/BuiltDialogs.h"
#include "support/GanttFixture.h"
#include "support/LogCapture.h"
#include "support/RecordingScheduleDialogs.h"
#include "support/ScheduleChainHost.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/grid/rSREA.h"
#include "viewengine/menu/IContextMenuHost.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewengine/menu/rContextMenu.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/vplan/cActnCol.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/actions/cActnColView.h"
#include "views/schedule/editor/ISREDialogsHost.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/menus/IContextMenuHelpHost.h"
#include "views/schedule/menus/IPrintPreviewMenuTarget.h"
#include "views/schedule/menus/cVPlnCMen.h"

namespace {

std::string ContextMenuTest_Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// The menu as text: items in order, "-" a separator, a submenu in brackets, "*" before a
// checked item and "!" before a disabled one.
std::string ContextMenuTest_Describe(const rContextMenu& menu) {
    // Submenus are described by the same function, so nested menus come out in nested brackets. An
    // item that is both checked and disabled reads "*!Title", as the star is added first.
    std::string out;
    for (const rContextMenuItem& item : menu.items) {
        if (!out.empty()) out += ", ";
        if (item.checked) out += "*";
        // A separator gets no "!" even when it is disabled, so it always reads as a plain "-" and
        // expected strings need not care about its flag.
        if (!item.enabled && !item.separator) out += "!";
        out += item.separator ? "-" : ContextMenuTest_Utf8(item.title);
        if (item.submenu) out += " (" + ContextMenuTest_Describe(*item.submenu) + ")";
    }
    return out;
}

// The platform's menus: each menu shown is kept, and the next scripted pick is chosen from it
// (nothing when the script is empty). Every click counts as a context click.
class ContextMenuTest_Menus : public IContextMenuHost {
public:
    struct Pick {
        Int menu;  // 5000 the main menu, else a submenu's id
        Int item;
    };
    // Consumed from the front, one pick for each menu shown. A test that clicks twice queues two
    // picks in the order of the clicks.
    std::deque<Pick> picks;
    std::vector<const rContextMenu*> shownMenus;
    std::vector<std::string> shown;
    std::vector<std::string> help;

    // The object is the platform's menu host for as long as it lives, and it supplies a last click
    // event as well. The destructor sets both to null instead of putting back what was there, so
    // two of these must not overlap in time.
    ContextMenuTest_Menus() {
        ContextMenuHost_Set(this);
        setLastMouseClickEvent(std::make_shared<IPlatformEvent>());
    }
    ~ContextMenuTest_Menus() override {
        ContextMenuHost_Set(nullptr);
        setLastMouseClickEvent(nullptr);
    }
    bool IsShowContextualMenuEvent(const IPlatformEvent&) override { return true; }
    // The menu is written down before the script is looked at, so a menu shown with an empty
    // script still counts in shown. The texts therefore give the state at opening, before the
    // picked item has acted. The pick is not checked against the menu: a test may choose a
    // disabled item or a submenu id such as 1, and the handler under test has to cope with it.
    ContextMenuChoice ContextualMenuSelect(const rContextMenu& menu, Point, const cStr* helpTitle,
                                           const cStr*, Int* menuId, Int* item) override {
        shown.push_back(ContextMenuTest_Describe(menu));
        help.push_back(helpTitle ? ContextMenuTest_Utf8(*helpTitle) : "");
        // With no pick left the two out parameters stay untouched, and the caller sees a menu that
        // was dismissed.
        if (picks.empty()) return ContextMenuChoice::kNothing;
        *menuId = picks.front().menu;
        *item = picks.front().item;
        picks.pop_front();
        return ContextMenuChoice::kItem;
    }
    bool LaunchHelpFile(const std::wstring&) override { return false; }
    // The title of an item of the last main menu shown.
    std::string Title(size_t n) const {
        // Item numbers start at 1 and separators count, as in the handlers. From "Cut, Copy,
        // Paste, -, Format Schedule..." Title(5) is "Format Schedule...". The marks stay in the
        // result, so a disabled item comes back as "!Title". A submenu's text is split at its
        // commas too, so numbers are only reliable up to the first item that has a submenu.
        if (shown.empty()) return "";
        std::vector<std::string> parts;
        std::string s = shown.back();
        size_t at = 0;
        while (true) {
            const size_t comma = s.find(", ", at);
            parts.push_back(s.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
            if (comma == std::string::npos) break;
            at = comma + 2;
        }
        // Zero, or a number past the end, gives an empty string, so a wrong number shows up as a
        // failed comparison and not as an access out of range.
        return n >= 1 && n <= parts.size() ? parts[n - 1] : "";
    }
};

// The first handler of the chain: records every command it is given, with the point of the
// zoom commands.
class ContextMenuTest_Commands : public CommandHandler {
public:
    std::vector<std::string> commands;
    std::vector<Point> points;
    bool executeCommand(ULong id, void* argument) override {
        std::string name;
        // A command id holds four characters, the first in the highest byte: 0x636C6561 becomes
        // "clea". All four are kept, so the command for cut is recorded as "cut " with its
        // trailing space.
        for (int shift = 24; shift >= 0; shift -= 8) name += char((id >> shift) & 0xFF);
        commands.push_back(name);
        // The argument is an untyped pointer and is read as a Point for the two zoom commands
        // alone. The point is copied, since the pointer may not outlive the call.
        if ((name == "ZoIn" || name == "ZoOu") && argument) points.push_back(*static_cast<Point*>(argument));
        return true;
    }
};

// Puts the recorder where the chain asks for its text editing handler. The recorder is null until
// a test sets it, so each test that expects commands has to assign it first.
class ContextMenuTest_Chain : public cScheduleChainHost {
public:
    CommandHandler* TextEditingHandler() override { return recorder; }
    CommandHandler* recorder = nullptr;
};

// Adds nothing to CommandHandler; it fills the chain's window slot. The fixture creates it with
// new and gives it up through DISP_Obj.
class ContextMenuTest_Window : public CommandHandler {};

// A Gantt view over the A, B and C activities with every host the menus talk to: scripted menus,
// recorded dialogs and recorded commands. The hosts are members, so they are in place before the
// constructor body builds the document content and they go away before the base fixture does. The
// chain holds plain pointers to the editor; a test that calls MakeEditor must set chain.shown and
// chain.schedule again.
struct ContextMenuTest_Fixture : GanttFixture {
    ContextMenuTest_Fixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        abc = BuildABC();
        window = new ContextMenuTest_Window;
        chain.window = window;
        chain.shown = editor;
        chain.schedule = editor;
        chain.recorder = &commands;
    }
    // The body runs before the members and the base are destroyed, so the selection is dealt with
    // while the editor, the chain and the menus still exist.
    ~ContextMenuTest_Fixture() {
        UNDO_CUR_Util_SEL();
        DISP_Obj(window);
    }
    void Clear() { editor->SRE_Set_Sel(0, 0, 0); }
    // Clears first, so the listed bars are the whole selection afterwards and not an addition to
    // it.
    void SelectBars(std::initializer_list<UInt> bars) {
        Clear();
        for (UInt bar : bars) Select(kSel_Items, Item_SelTL(LineOfBar(bar), kBarsFile, bar));
    }
    // Knows the bars of A, B and C only; any other bar falls through to C's line. Tests that add
    // bars of their own have to work out the lines themselves.
    Long LineOfBar(UInt bar) const {
        if (bar == abc.barA) return LineOf(abc.activityA);
        if (bar == abc.barB) return LineOf(abc.activityB);
        return LineOf(abc.activityC);
    }
    // Builds by hand the hit record of a click on a schedule item, so a test can call a menu
    // handler directly without finding the item on screen. The kinds used here are 1 for a bar, 2
    // for a text box and 3 for a picture.
    rSREA ItemHit(Int kind, UInt id, Long line) const {
        rSREA a;
        a.type = ATyp_SchedItem;
        a.line = line;
        cVPlnSRE::SchedSREA_Set_Item(&a, kind, id, 0);
        return a;
    }
    void Pick(Int menu, Int item) { menus.picks.push_back({menu, item}); }

    ABC abc;
    cRecordingScheduleDialogs dialogs;
    ContextMenuTest_Commands commands;
    ContextMenuTest_Chain chain;
    ContextMenuTest_Menus menus;
    CommandHandler* window = nullptr;
};

constexpr Int kMain = 5000;

// ---- Every string list ships with the items its handler counts on ----

TEST(ContextMenuTest, EveryMenuListShipsWithTheItemsItsHandlerCountsOn) {
    struct Case {
        Int list;
        size_t items;         // in the main menu
        size_t firstSubmenu;  // 0: none
        Long lastActing;      // the highest item number its handler acts on
    } cases[] = {
        {310, 21, 0, 21}, {311, 19, 0, 19}, {312, 19, 0, 19}, {313, 12, 0, 12}, {315, 18, 0, 18},
        {316, 16, 0, 16}, {317, 22, 0, 22}, {318, 9, 6, 9},   {319, 20, 0, 20}, {320, 17, 0, 17},
        {321, 17, 0, 17}, {322, 5, 0, 5},   {323, 5, 0, 5},   {324, 6, 0, 6},   {331, 3, 0, 3},
        {335, 4, 0, 4},   {337, 9, 0, 9},   {338, 7, 0, 7},   {340, 25, 0, 25}, {341, 7, 0, 7},
        {348, 7, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "list " << c.list);
        c_ContextMenu menu(c.list);
        ASSERT_NE(menu.MainMenu(), nullptr);
        EXPECT_EQ(menu.MainMenu()->items.size(), c.items);
        // Ties the two columns of the table together: a handler that acts on item 21 needs a list
        // of at least 21 items, or its last choices could not be reached from the menu.
        EXPECT_GE(Long(menu.MainMenu()->items.size()), c.lastActing);
        const rContextMenu* sub = menu.MenuByNumber(1);
        // A list without a first submenu gives a null pointer, counted as 0 items. Only list 318
        // has one, with 6 items.
        EXPECT_EQ(sub ? sub->items.size() : 0u, c.firstSubmenu);
    }
    // The time-scale list's submenu names the units hour to year in unit order.
    c_ContextMenu scale(318);
    // The order is more than looks: the number of the picked item becomes the timeline unit, so
    // Months has to be the fourth entry for pick 4 to set unit 4.
    ASSERT_NE(scale.MenuByNumber(1), nullptr);
    EXPECT_EQ(ContextMenuTest_Describe(*scale.MenuByNumber(1)),
              "Hours, Days, Weeks, Months, Quarters, Years");
    // Items 13 and 14 of the bar menu take these two texts when several bars are selected, so an
    // empty string here would leave a menu item without a title.
    cStr link, unlink;
    link.Str_Get_From_XML_StringCollection(805, 93, cStr::kXMLStrings);
    unlink.Str_Get_From_XML_StringCollection(805, 94, cStr::kXMLStrings);
    EXPECT_FALSE(link.Str_Empty());
    EXPECT_FALSE(unlink.Str_Empty());
}

// ---- Bars, text boxes and pictures ----

TEST(ContextMenuTest, BarItems13And14OpenTheLinkStylesForOneBarAndLinkOrUnlinkSeveral) {
    ContextMenuTest_Fixture f;
    const UInt bar1 = f.AddActivityWithBar(14, 15);
    const UInt bar2 = f.AddActivityWithBar(17, 18);
    // The editor is made again after the two activities are added, and the chain is then pointed
    // at the new one; the pointers set by the fixture's constructor belong to the earlier editor.
    f.MakeEditor();
    f.chain.shown = f.chain.schedule = f.editor;
    // The added activities are the last two lines of the report. With 5 lines in all, line1 is 4
    // and line2 is 5.
    const Long line1 = f.report->SRpt_RecDisTbl_NumLines() - 1, line2 = line1 + 1;
    // Sets the selection afresh before each click, so that no case depends on what the previous
    // menu command left selected.
    auto select = [&](bool both) {
        f.Clear();
        f.Select(kSel_Items, Item_SelTL(line1, kBarsFile, bar1));
        if (both) f.Select(kSel_Items, Item_SelTL(line2, kBarsFile, bar2));
    };
    const rSREA hit = f.ItemHit(1, bar1, line1);

    // One bar: both items open the link styles.
    for (Int item : {13, 14}) {
        SCOPED_TRACE(item);
        select(false);
        f.dialogs.calls.clear();
        f.Pick(kMain, item);
        cVPlnCMen::VPlnCMen_ContextClick_SchedItem(f.editor, f.Body(bar1), &hit);
        // A bar click names no particular style page and passes NilI, where a click on a link
        // passes a page number such as 2 or 3.
        EXPECT_EQ(f.dialogs.calls, std::vector<std::string>{"linkSetup styles " + std::to_string(NilI)});
        EXPECT_EQ(f.menus.Title(13), "Link Styles...");
    }
    // Neither pick may touch the links while a single bar is selected, although the same item
    // numbers link and unlink when there are two.
    EXPECT_FALSE(f.doc->hasSuccessors(bar1));

    // Two bars: 13 links them in sequence, 14 unlinks them, and both carry the texts 805/93, 94.
    select(true);
    f.dialogs.calls.clear();
    f.Pick(kMain, 13);
    cVPlnCMen::VPlnCMen_ContextClick_SchedItem(f.editor, f.Body(bar1), &hit);
    EXPECT_EQ(f.menus.Title(13), "Link Selected Bars");
    // Not linked yet: unlinking is disabled.
    EXPECT_EQ(f.menus.Title(14), "!Unlink Selected Bars");
    EXPECT_TRUE(f.dialogs.calls.empty());
    Long count = 0;
    const rSuccLinkTL* links = f.doc->getSuccessorLines(bar1, count);
    // Stops the test when the count is wrong, because the next line reads the first element of the
    // returned array.
    ASSERT_EQ(count, 1);
    EXPECT_EQ(links[0].bar, bar2);

    select(true);
    f.Pick(kMain, 14);
    cVPlnCMen::VPlnCMen_ContextClick_SchedItem(f.editor, f.Body(bar1), &hit);
    // The link made by the previous click has enabled the item. The title was recorded when the
    // menu opened, before the pick removed that link again.
    EXPECT_EQ(f.menus.Title(14), "Unlink Selected Bars");
    EXPECT_FALSE(f.doc->hasSuccessors(bar1));
    EXPECT_TRUE(f.dialogs.calls.empty());
}

// A choice is a menu id together with an item number. The picture handler acts only when the id is
// 5000, so item 6 of submenu 1 does nothing there, while the same pair clears a text box. Among
// the bar cases cut is the exception: item 1 cuts from the main menu and does nothing from submenu
// 1, whereas items 5 and 20 act from the submenu as well.
TEST(ContextMenuTest, PicturesActOnMainMenuChoicesOnlyBarsAndTextBoxesOnTheSameNumbersAnywhere) {
    struct Case {
        const char* name;
        Int kind;
        Int menu, item;
        std::vector<std::string> commands;
    } cases[] = {
        {"picture, main menu, clear", 3, kMain, 6, {"clea"}},
        {"picture, submenu, clear", 3, 1, 6, {}},
        {"picture, main menu, format", 3, kMain, 14, {"FoPi"}},
        {"picture, main menu, duplicate", 3, kMain, 5, {"copy", "past"}},
        {"text box, main menu, clear", 2, kMain, 6, {"clea"}},
        {"text box, submenu, clear", 2, 1, 6, {"clea"}},
        {"text box, submenu, format", 2, 2, 14, {"FTBo"}},
        {"bar, main menu, delete", 1, kMain, 5, {"clea"}},
        {"bar, submenu, delete", 1, 1, 5, {"clea"}},
        {"bar, submenu, select all", 1, 1, 20, {"sall"}},
        {"bar, main menu, cut", 1, kMain, 1, {"cut "}},
        {"bar, submenu, cut", 1, 1, 1, {}},
        {"text box, main menu, paste", 2, kMain, 3, {"past"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, because the recorded commands pile up and a command may
        // change the selection.
        ContextMenuTest_Fixture f;
        const UInt id = c.kind == 1 ? f.abc.barA : c.kind == 2 ? f.abc.textBlock : f.abc.picture;
        // The hit and the selection must name the line the item is on: the picture belongs to C's
        // line, the text box and the bar to A's.
        const Long line = c.kind == 3 ? f.LineOf(f.abc.activityC) : f.LineOf(f.abc.activityA);
        f.Clear();
        f.Select(kSel_Items, Item_SelTL(line, UInt(c.kind), id));
        const rSREA hit = f.ItemHit(c.kind, id, line);
        f.Pick(c.menu, c.item);
        cVPlnCMen::VPlnCMen_ContextClick_SchedItem(f.editor, Point{10, 10}, &hit);
        ASSERT_EQ(f.menus.shown.size(), 1u);
        // The order counts: duplicating is a copy followed by a paste. An empty list means that
        // the menu opened and the pick was ignored, which the check on the menu count above tells
        // apart from a menu that never opened.
        EXPECT_EQ(f.commands.commands, c.commands);
    }
}

TEST(ContextMenuTest, AnItemMenuNeedsItsSelectionAndTheBarMenuNamesItsHelp) {
    ContextMenuTest_Fixture f;
    // Answers each request with a path and notes the index asked for, which shows both that help
    // was looked up and for which entry.
    class Help : public IContextMenuHelpHost {
    public:
        std::vector<Long> asked;
        bool GetHelpFile(Long index, std::wstring& path) override {
            asked.push_back(index);
            path = L"/help/views.html";
            return true;
        }
    } help;
    ContextMenuHelpHost_Set(&help);
    const rSREA hit = f.ItemHit(1, f.abc.barA, f.LineOf(f.abc.activityA));
    // Rows selected: no item menu.
    f.Clear();
    f.Select(kSel_Rows, Cell_SelTL(1, 0));
    cVPlnCMen::VPlnCMen_ContextClick_SchedItem(f.editor, Point{1, 1}, &hit);
    EXPECT_TRUE(f.menus.shown.empty());
    f.SelectBars({f.abc.barA});
    cVPlnCMen::VPlnCMen_ContextClick_SchedItem(f.editor, Point{1, 1}, &hit);
    ASSERT_EQ(f.menus.shown.size(), 1u);
    // One request after two clicks: the click refused for its row selection did not get as far as
    // asking for the help file.
    EXPECT_EQ(help.asked, std::vector<Long>{2326});
    EXPECT_EQ(f.menus.help.back(), "Vantrel Schedule Help");
    ContextMenuHelpHost_Set(nullptr);
}

// ---- The context click chooses the menu by place ----

TEST(ContextMenuTest, AContextClickOnAnUnselectedBarSelectsItThenOpensTheBarMenu) {
    // Which selection enables them, with every dialog built.
    cBuiltDialogs built;
    ContextMenuTest_Fixture f;
    f.Clear();
    ASSERT_TRUE(f.Selection().empty());
    // This goes in through the editor with a point only, so finding the bar, selecting it and
    // choosing the menu are all covered. Tests that call cVPlnCMen directly skip those steps.
    EXPECT_TRUE(f.editor->Util_Context_Click(f.Body(f.abc.barB)));
    EXPECT_EQ(f.editor->SRE_Sel_Type(), kSel_Items);
    const std::vector<rSelTL> sel = f.Selection();
    ASSERT_EQ(sel.size(), 1u);
    EXPECT_EQ(sel[0].b, f.abc.barB);
    ASSERT_EQ(f.menus.shown.size(), 1u);
    // The bar menu's twenty items.
    c_ContextMenu bars(319);
    // Only the first 15 characters are compared with a freshly built list, since later items may
    // be marked or retitled to suit the selection.
    EXPECT_EQ(f.menus.shown[0].substr(0, 15), ContextMenuTest_Describe(*bars.MainMenu()).substr(0, 15));
    EXPECT_EQ(f.menus.Title(20), "Select All");

    // A cell of another row: its row's cell is taken for editing, then the cell menu opens.
    const Long line = f.LineOf(f.abc.activityC);
    const Long column = f.ColumnOf(kActivitiesFile, 2);
    ASSERT_GT(column, 0);
    Int top = 0, bottom = 0, left = 0, right = 0;
    f.editor->SRE_Line_TBRect(line, &top, &bottom);
    f.editor->SRE_Column_LRRect(column, f.editor->SRE_ColSectNum_From_ColNum(column), false, &left, &right);
    // The point lies just inside the cell's top left corner. With top 60 and left 100 the click is
    // at v 64, h 108; a Point takes the vertical value first.
    EXPECT_TRUE(f.editor->Util_Context_Click(Point{Int(top + 4), Int(left + 8)}));
    Long selLine = 0, selColumn = 0;
    EXPECT_TRUE(f.editor->SRE_Get_Sel_Cell(f.editor->SRE_Sel_Type(), 1, &selLine, &selColumn));
    EXPECT_EQ(selLine, line);
    ASSERT_EQ(f.menus.shown.size(), 2u);
    EXPECT_EQ(f.menus.Title(7), "Information...");
}

TEST(ContextMenuTest, AContextClickOnTheEmptyTimelineOpensTheScheduleMenu) {
    ContextMenuTest_Fixture f;
    // Item 5 is Format Schedule because the separator after Cut, Copy and Paste takes number 4.
    f.Pick(kMain, 5);
    // Well right of C's bar on its own line.
    const Point body = f.Body(f.abc.barC);
    // Keeps the bar's vertical position and moves 150 to the right, so the click stays on C's line
    // but misses the bar: a bar hit at h 300 gives an empty point at h 450.
    const Point empty{body.v, Int(body.h + 150)};
    EXPECT_TRUE(f.editor->Util_Context_Click(empty));
    ASSERT_EQ(f.menus.shown.size(), 1u);
    EXPECT_EQ(f.menus.Title(5), "Format Schedule...");
    EXPECT_EQ(f.dialogs.calls, std::vector<std::string>{"formatSchedule 1"});
}

TEST(ContextMenuTest, TheResourcePositionIsTheSelectedNamesPlaceAmongTheNames) {
    struct Case {
        const char* selected;
        const char* text;
        Int position;
    } cases[] = {
        {"Bob", "Alice, Bob", 2},   {"Bo", "Alice, Bob", 1},  {" Bob ", "Alice,Bob  ", 2},
        {"Alice", "Alice, Bob", 1}, {"bob", "Alice, Bob", 1}, {"Carol", " Alice , Bob, Carol", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selected << " in " << c.text);
        // Names are compared whole and with their case, after the blanks around them and around
        // the commas are dropped. "Bo" and "bob" match nothing in "Alice, Bob" and give 1, so a
        // result of 1 means either the first name or no match at all.
        EXPECT_EQ(cVPlnSRE::VPlnSRE_Resource_Position(cStr(c.selected), cStr(c.text)), c.position);
    }
}

TEST(ContextMenuTest, TheEditedResourcesCellOpensTheResourceMenuForTheSelectedNameElseTheCellMenu) {
    struct Case {
        const char* name;
        UInt field;
        Int selStart, selEnd;
        const char* firstTitle;
        Int resource;  // the position the activity form is opened for; 0 no form
    } cases[] = {
        {"the whole second name selected", 21, 7, 10, "Copy", 2},
        {"part of the second name selected", 21, 7, 9, "Copy", 1},
        {"a caret only", 21, 3, 3, "Cut", 0},
        {"another bar column", 2, 0, 3, "Cut", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContextMenuTest_Fixture f;
        // The column has to be in the report before the editor is made again, and the editor
        // brought up to date after that, for the cell to be there to edit.
        const Long column = f.EnsureColumn(kBarsFile, c.field);
        f.MakeEditor();
        f.editor->SRE_VDate(false, false);
        f.chain.shown = f.chain.schedule = f.editor;
        ASSERT_GT(column, 0);
        const Long line = f.LineOf(f.abc.activityA);
        // Opens the cell for editing; without this there would be no text editor whose string and
        // selection could be set below.
        ASSERT_TRUE(f.editor->SRE_TE_Select_Cell(line, column, 1, 0, 0));
        cTE* te = f.editor->utilTE();
        ASSERT_NE(te, nullptr);
        te->TE_Set_TE_String(cStr("Alice, Bob"), 0, 32000);
        // In "Alice, Bob" the second name covers positions 7 to 10. Selecting 7 to 9 gives "Bo",
        // which is no whole name: the resource menu still opens, but for position 1. A caret at 3
        // selects nothing and leads to the cell menu, as does a selection in any column other than
        // the resources.
        te->TE_Set_Sel(c.selStart, c.selEnd);
        rSREA a;
        a.type = ATyp_CellTE;
        a.line = line;
        a.column = column;
        a.value2 = 1;
        // The same pick serves both menus: item 3 pastes in the cell menu and opens the activity
        // form in the resource menu, so the outcome also shows which menu was used.
        f.Pick(kMain, 3);
        EXPECT_TRUE(f.editor->VPlnSRE_Context_Click_CellTE(Point{70, 300}, a));
        ASSERT_EQ(f.menus.shown.size(), 1u);
        EXPECT_EQ(f.menus.Title(1), c.firstTitle);
        if (c.resource == 0) {
            // The cell menu's third item pastes.
            EXPECT_EQ(f.commands.commands, std::vector<std::string>{"past"});
        } else {
            // The row is selected and the activity form opens on the hit bar.
            EXPECT_EQ(f.editor->SRE_Sel_Type(), kSel_Rows);
            // Opening the form does not go through the command chain, so a recorded command here
            // would mean that the cell menu had handled the pick.
            EXPECT_TRUE(f.commands.commands.empty());
        }
    }
}

// A real right-click on the selected name of an edited resources cell: the click enters the edit
// once, keeps the selection and opens the resource menu.
TEST(ContextMenuTest, ARightClickOnTheSelectedNameOfAnEditedResourcesCellOpensTheResourceMenu) {
    for (bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed" : "as it was");
        ContextMenuTest_Fixture f;
        const Long column = f.EnsureColumn(kBarsFile, 21);
        f.MakeEditor();
        f.editor->SRE_VDate(false, false);
        f.chain.shown = f.chain.schedule = f.editor;
        ASSERT_GT(column, 0);
        const Long line = f.LineOf(f.abc.activityA);
        ASSERT_TRUE(f.editor->SRE_TE_Select_Cell(line, column, 1, 0, 0));
        cTE* te = f.editor->utilTE();
        ASSERT_NE(te, nullptr);
        te->TE_Set_TE_String(cStr("Alice, Bob"), 0, 32000);
        // The click has to leave the edit alone in both states, whether the text counts as changed
        // or as untouched.
        te->TE_Set_Changed(typed);
        te->TE_Set_Sel(7, 10);
        const Rect r = te->TE_TERect();
        // Halfway down the editor's rectangle and 4 in from its left edge: top 60, bottom 80 and
        // left 200 give v 70, h 204.
        const Point p{Int((r.top + r.bottom) / 2), Int(r.left + 4)};
        EXPECT_TRUE(f.editor->Util_Context_Click(p));
        ASSERT_EQ(f.menus.shown.size(), 1u);
        EXPECT_EQ(f.menus.Title(1), "Copy") << f.menus.shown[0];
        // Still the same editor on the typed text.
        EXPECT_EQ(f.editor->utilTE(), te);
        cStr text;
        te->TE_Cpy_String(text);
        EXPECT_EQ(ContextMenuTest_Utf8(text), "Alice, Bob");
    }
}

// ---- Headings, cells, time scales and summaries ----

TEST(ContextMenuTest, TheCellMenusFontItemFormatsTheFontInTheScheduleView) {
    ContextMenuTest_Fixture f;
    const rSREA a{};
    f.Pick(kMain, 20);
    cVPlnCMen::VPlnCMen_ContextClick_CellTE(f.editor, Point{5, 5}, &a);
    EXPECT_EQ(f.commands.commands, std::vector<std::string>{"FoFo"});
    // Two picks for the two clicks that follow: 9 gives "InCD" and 14 gives "TURL". The recorder
    // is not cleared in between, so the expected list still starts with "FoFo" from the first
    // click.
    f.Pick(kMain, 9);
    f.Pick(kMain, 14);
    cVPlnCMen::VPlnCMen_ContextClick_CellTE(f.editor, Point{5, 5}, &a);
    cVPlnCMen::VPlnCMen_ContextClick_CellTE(f.editor, Point{5, 5}, &a);
    EXPECT_EQ(f.commands.commands, (std::vector<std::string>{"FoFo", "InCD", "TURL"}));
    // Copy is left as built; every other item is enabled.
    EXPECT_EQ(f.menus.Title(2), "Copy");
}

TEST(ContextMenuTest, ATimeUnitFromTheScaleMenuBecomesTheTimelineUnitAndTheCurrentOneIsChecked) {
    ContextMenuTest_Fixture f;
    const Int before = f.report->SRpt_SchedUnits();
    // Item 4 of submenu 1, not of the main menu; the unit it stands for is Months.
    f.Pick(1, 4);
    cVPlnCMen::VPlnCMen_ContextClick_TimescaleLine(f.editor, Point{3, 300});
    EXPECT_EQ(f.report->SRpt_SchedUnits(), 4);
    ASSERT_EQ(f.menus.shown.size(), 1u);
    const char* units[] = {"Hours", "Days", "Weeks", "Months", "Quarters", "Years"};
    // Units count from 1 and the array from 0, so unit 2 is found at index 1, "Days". The star is
    // on the old unit because the menu was described before the pick changed it; the second click
    // shows it on Months.
    const std::string checked = std::string("*") + units[before - 1];
    EXPECT_NE(f.menus.shown[0].find(checked), std::string::npos) << f.menus.shown[0];
    // Nothing selected: the scale line cannot be deleted.
    EXPECT_EQ(f.menus.Title(2), "!Delete Time Scale");
    f.Pick(kMain, 6);
    cVPlnCMen::VPlnCMen_ContextClick_TimescaleLine(f.editor, Point{3, 300});
    EXPECT_NE(f.menus.shown[1].find("*Months"), std::string::npos) << f.menus.shown[1];
    EXPECT_EQ(f.commands.commands, std::vector<std::string>{"FTSc"});
}

// Each of the first items switches one action type on or off, and the item number is not the type
// number: item 1 is type 1, item 2 is type 3 and item 4 is type 5. Item 6 shows all types and item
// 7 hides them all.
TEST(ContextMenuTest, TheHeadingMenuKeepsActionTypesInTypeOrderAndDisposesOfTheTableWithTheLast) {
    ContextMenuTest_Fixture f;
    cActnCol* actions = f.report->VPlnSRpt_ActnColObj();
    ASSERT_NE(actions, nullptr);
    ASSERT_NE(f.report->CurrentLayout(), nullptr);
    auto run = [&](Int item) {
        f.Pick(kMain, item);
        cVPlnCMen::VPlnCMen_ContextClick_ActnColTHdg(f.editor, Point{2, 2});
    };
    auto shownTypes = [&] {
        std::vector<Int> types;
        // Walks the shown columns from left to right and finds each one's type by comparing column
        // ids, so the result gives the display order. With everything hidden there is no table;
        // the test for it in the loop condition ends the walk before the column count is asked
        // for.
        for (Long n = 1; actions->ActnCol_ColDisTbl() && n <= actions->ActnCol_NumDisColumns(); ++n)
            for (Int type : {1, 3, 4, 5})
                if (actions->ActnCol_ColID_From_ColDisNum(n) == actions->ActnCol_ColID_From_ActnType(type))
                    types.push_back(type);
        return types;
    };
    // Starts from nothing shown, whatever the new document had, so that the order found later
    // comes from the picks below alone.
    run(7);
    EXPECT_EQ(actions->ActnCol_ColDisTbl(), nullptr);
    // Expand and collapse first, then page breaks, then the row numbers.
    run(4);
    run(2);
    run(1);
    // The types were switched on in the order 5, 3, 1 and still stand as 1, 3, 5: a new column
    // goes in at its type's place and not at the end.
    EXPECT_EQ(shownTypes(), (std::vector<Int>{1, 3, 5}));
    EXPECT_NE(f.menus.shown.back().find("*Page Breaks"), std::string::npos) << f.menus.shown.back();
    EXPECT_NE(f.menus.shown.back().find("*Expand and Collapse Buttons"), std::string::npos);
    // Fewer than four shown: show all is offered, and hide all.
    EXPECT_EQ(f.menus.Title(6), "Show All Action Columns");
    EXPECT_EQ(f.menus.Title(7), "Hide All Action Columns");
    // The layout keeps a flag for each type, and it has to follow the columns: 5 is shown here and
    // 4 never was.
    EXPECT_TRUE(f.report->CurrentLayout()->VPlnLayout_ActionColFlag(5));
    EXPECT_FALSE(f.report->CurrentLayout()->VPlnLayout_ActionColFlag(4));

    // Picking a type that is already shown takes it away, which leaves type 3 alone.
    run(1);
    run(4);
    EXPECT_EQ(shownTypes(), std::vector<Int>{3});
    EXPECT_FALSE(f.report->CurrentLayout()->VPlnLayout_ActionColFlag(5));
    run(2);
    // Removing the last type one by one ends in the same state as hiding them all: no table, and
    // the layout's flag cleared.
    EXPECT_EQ(actions->ActnCol_ColDisTbl(), nullptr);
    EXPECT_FALSE(f.report->CurrentLayout()->VPlnLayout_ActionColFlag(3));
    // Showing all has to work from the state without a table and build it again with all four
    // types.
    run(6);
    EXPECT_EQ(shownTypes(), (std::vector<Int>{1, 3, 4, 5}));
    // Nothing shown before: hide all was disabled.
    EXPECT_EQ(f.menus.Title(7), "!Hide All Action Columns");
}

TEST(ContextMenuTest, TheActionColumnRowMenuOpensForSelectedRowsOnly) {
    ContextMenuTest_Fixture f;
    f.Clear();
    // Nothing is selected, so no menu may open. The hit is null in every call of this test, as the
    // menu works on the selected rows and not on the row clicked.
    cVPlnCMen::VPlnCMen_ContextClick_ActnColActn(f.editor, Point{2, 2}, nullptr);
    EXPECT_TRUE(f.menus.shown.empty());
    f.Select(kSel_Rows, Cell_SelTL(1, 0));
    f.Pick(kMain, 15);
    cVPlnCMen::VPlnCMen_ContextClick_ActnColActn(f.editor, Point{2, 2}, nullptr);
    ASSERT_EQ(f.menus.shown.size(), 1u);
    // Item 15 goes to a dialog and item 17 below to the command chain, so each is checked with its
    // own recorder.
    EXPECT_EQ(f.dialogs.calls, std::vector<std::string>{"iCalendar 10"});
    f.Pick(kMain, 17);
    cVPlnCMen::VPlnCMen_ContextClick_ActnColActn(f.editor, Point{2, 2}, nullptr);
    EXPECT_EQ(f.commands.commands, std::vector<std::string>{"InAc"});
}

TEST(ContextMenuTest, TheSummaryLineMenuWithoutAViewThrowsItsMessage) {
    // Has to exist before the call, since the message checked at the end is logged while the
    // exception is being raised.
    testsupport::LogCapture log;
    try {
        cVPlnCMen::VPlnCMen_ContextClick_TimePerSumSelLine(nullptr, Point{0, 0});
        FAIL() << "no exception";
    } catch (const VADIZ::cZOVException& e) {
        EXPECT_STREQ(e.what(), "cVPlnCMen::VPlnCMen_ContextClick_TimePerSumSelLine: aSRE param is NULL");
        // The message and the line number are both compared exactly, so a change to what the
        // exception carries has to be repeated here.
        EXPECT_EQ(e.Line(), 685);
    }
    EXPECT_TRUE(log.contains("[VRL ERROR] Exception @"));
}

TEST(ContextMenuTest, LeaderAndLinkMenusDeleteFormatAndSelect) {
    ContextMenuTest_Fixture f;
    // B's bar link to C: the link style page of plain links without a critical path.
    rSREA link;
    link.type = ATyp_SchedLnkItem2;
    link.line = f.LineOf(f.abc.activityB);
    link.value2 = 1;
    link.column = 1;
    cVPlnSRE::SchedSREA_Set_Item(&link, 1, f.abc.barB, 0);
    f.Pick(kMain, 3);
    cVPlnCMen::VPlnCMen_ContextClick_SchedBarLnkItem(f.editor, Point{4, 4}, &link);
    EXPECT_EQ(f.dialogs.calls, std::vector<std::string>{"linkSetup styles 2"});
    // On a critical path the path's own page.
    f.editor->SchedSRE_Set_Show_CritPath(true);
    ASSERT_NE(f.doc->getCritPathTbl(), nullptr);
    ASSERT_TRUE(f.doc->getCritPathTbl()->CritPathTbl_Leg_On_CritPath(f.abc.barB, f.abc.barC));
    // The recorder adds to its list, so the call of the first click is dropped before the second
    // is compared.
    f.dialogs.calls.clear();
    f.Pick(kMain, 3);
    cVPlnCMen::VPlnCMen_ContextClick_SchedBarLnkItem(f.editor, Point{4, 4}, &link);
    EXPECT_EQ(f.dialogs.calls, std::vector<std::string>{"linkSetup styles 3"});
    f.editor->SchedSRE_Set_Show_CritPath(false);

    f.Clear();
    // Deleting works on the selection and not on the hit, so the link itself is selected first. B
    // has no successor left afterwards, which shows that its link to C was the only one.
    f.Select(kSel_LinkItems, LnkItem_SelTL(link.line, 1, 1));
    f.Pick(kMain, 1);
    cVPlnCMen::VPlnCMen_ContextClick_SchedLnkItem(f.editor, Point{4, 4}, &link);
    EXPECT_FALSE(f.doc->hasSuccessors(f.abc.barB));
}

// ---- Print previews ----

class ContextMenuTest_Preview : public IPrintPreviewMenuTarget {
public:
    // Starts as a preview with page items selected; the cases set the other value for a text box
    // that is being edited.
    Int selection = kSelPageItems;
    bool calendar = false;
    std::vector<std::string> added;
    Int PgE_Sel_Kind() const override { return selection; }
    bool PgE_Is_CalendarPreview() const override { return calendar; }
    IUtilViewHost* PgE_Host() const override { return nullptr; }
    void VPlnPgE_Add_PgItm_TxtItem(Int kind, Point where, bool select) override {
        // Writes the stamp's kind and place as text, vertical value first: kind 2 at v 40, h 70
        // becomes "2 at 40,70 selected".
        added.push_back(std::to_string(kind) + " at " + std::to_string(where.v) + "," +
                        std::to_string(where.h) + (select ? " selected" : ""));
    }
};

// The same action has a different number in each menu: zooming in is item 18 for a page item, 20
// for a page and 11 for a calendar page. Zooming, editing and printing go to the command chain,
// while stamps go straight to the preview, item 14 as kind 2 and item 16 as kind 4. Both records
// are compared in every case, so an action sent the wrong way is noticed.
TEST(ContextMenuTest, PreviewMenusZoomAtTheClickPointAndAddStampsThere) {
    struct Case {
        const char* name;
        int menu;  // 1 page item, 2 page, 3 calendar page
        Int selection, hitKind, item;
        std::vector<std::string> commands;
        bool zoom;
        std::vector<std::string> added;
    } cases[] = {
        {"text box zoom in", 1, 1, 2, 18, {"ZoIn"}, true, {}},
        {"picture zoom out", 1, 1, 3, 19, {"ZoOu"}, true, {}},
        {"text box duplicate", 1, 1, 2, 4, {"copy", "past"}, false, {}},
        {"edited text box, format", 1, 2, 2, 13, {"FSel"}, false, {}},
        {"picture while text is edited: no menu", 1, 2, 3, 13, {}, false, {}},
        {"page zoom in", 2, 1, 0, 20, {"ZoIn"}, true, {}},
        {"page zoom out", 2, 1, 0, 21, {"ZoOu"}, true, {}},
        {"page date stamp", 2, 1, 0, 14, {}, false, {"2 at 40,70 selected"}},
        {"page file name stamp", 2, 1, 0, 16, {}, false, {"4 at 40,70 selected"}},
        {"page close", 2, 1, 0, 9, {"CPPr"}, false, {}},
        {"calendar page zoom in", 3, 1, 0, 11, {"ZoIn"}, true, {}},
        {"calendar page zoom out", 3, 1, 0, 12, {"ZoOu"}, true, {}},
        {"calendar page print", 3, 1, 0, 8, {"prnt"}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The menus of a preview need no document, so only the hosts are set up, new for each case
        // to keep the records apart.
        cRecordingScheduleDialogs dialogs;
        ContextMenuTest_Commands commands;
        ContextMenuTest_Chain chain;
        chain.recorder = &commands;
        ContextMenuTest_Menus menus;
        ContextMenuTest_Preview preview;
        preview.selection = c.selection;
        menus.picks.push_back({kMain, c.item});
        const Point at{40, 70};
        // Used by the page item menu alone; the other two handlers take just the point, which is
        // why their cases carry kind 0.
        const rPgItemHit hit{c.hitKind};
        if (c.menu == 1)
            cVPlnCMen::VPlnCMen_ContextClick_PgItem(&preview, at, &hit);
        else if (c.menu == 2)
            cVPlnCMen::VPlnCMen_ContextClick_PgCont(&preview, at);
        else
            cVPlnCMen::VPlnCMen_ContextClick_PgE_CalView(&preview, at);
        EXPECT_EQ(commands.commands, c.commands);
        EXPECT_EQ(preview.added, c.added);
        if (c.zoom) {
            // Exactly one point has to have been recorded before the first element is read.
            ASSERT_EQ(commands.points.size(), 1u);
            EXPECT_EQ(commands.points[0].v, 40);
            EXPECT_EQ(commands.points[0].h, 70);
        }
    }
}

TEST(ContextMenuTest, APageMenuWithoutAPreviewNeedsACalendarPreviewInFront) {
    // The script is empty, so a menu that opens is only written down and no item is carried out;
    // no command chain is needed here.
    ContextMenuTest_Menus menus;
    cVPlnCMen::VPlnCMen_ContextClick_PgCont(nullptr, Point{1, 1});
    EXPECT_TRUE(menus.shown.empty());
    ContextMenuTest_Preview calendar;
    calendar.calendar = true;
    // With a null preview the handler turns to the calendar preview registered here; before this
    // line there was none, and no menu opened.
    FrontCalendarPrintPreview_Set(&calendar);
    cVPlnCMen::VPlnCMen_ContextClick_PgCont(nullptr, Point{1, 1});
    ASSERT_EQ(menus.shown.size(), 1u);
    FrontCalendarPrintPreview_Set(nullptr);
}

// ---- Cells that handle their own clicks ----

class ContextMenuTest_URLDialogs : public ISREDialogsHost {
public:
    bool confirm = true;
    int shown = 0;
    bool ShowURLProperties(cVPlnSRE&, cURLObj* link) override {
        ++shown;
        // The address is written to the link before the answer is given, so a cancelled dialog
        // also leaves a changed link object behind. It is up to the caller not to store it.
        const cStr address("https://example.org/plan");
        link->URLObj_Set_AddressStr(&address);
        return confirm;
    }
};

// Adds a hyperlink column and a picture column to the schedule. The picture host is set before the
// picture column is added, and the column numbers are read only after the editor has been brought
// up to date with the new columns.
struct ContextMenuTest_CellFixture : ContextMenuTest_Fixture {
    ContextMenuTest_CellFixture() {
        ZOV::PictureHost_Set(&pictures);
        report->SRpt_Add_Dflt_Col(kActivitiesFile, kLinkField, 1);
        report->SRpt_Add_Dflt_Col(kActivitiesFile, kImageField, 1);
        editor->SRE_VDate(false, false);
        linkColumn = ColumnOf(kActivitiesFile, kLinkField);
        imageColumn = ColumnOf(kActivitiesFile, kImageField);
        SREDialogsHost_Set(&urls);
    }
    ~ContextMenuTest_CellFixture() {
        // Both hosts are taken out in the destructor's body, which runs before the members they
        // point to are destroyed.
        SREDialogsHost_Set(nullptr);
        ZOV::PictureHost_Set(nullptr);
    }
    // The context click on a self-handling cell of the first line.
    bool Click(Long column) {
        // The hit names the first line, the same row that Stored reads, so a click and the check
        // after it concern one record. The result says whether the click was dealt with, not
        // whether the row changed.
        rSREA a;
        a.type = ATyp_SelfMouseFld;
        a.line = 1;
        a.column = column;
        return editor->VPlnSRE_Context_Click_SelfMouseFld(Point{5, 5}, a);
    }
    cObj* Stored(UInt field) const {
        rValue v;
        doc->DB_Get_Value(kActivitiesFile, kActivitiesFile, field, report->SRpt_RecDisTbl_RecID(1), true, v);
        return ObjRef_Obj(v);
    }
    static constexpr UInt kLinkField = 700, kImageField = 1880;
    ZOV::cLegacyPictureHost pictures;
    ContextMenuTest_URLDialogs urls;
    Long linkColumn = 0, imageColumn = 0;
};

TEST(ContextMenuTest, TheHyperlinkMenuEditsAndRemovesTheRowsLink) {
    ContextMenuTest_CellFixture f;
    ASSERT_GT(f.linkColumn, 0);
    testsupport::LogCapture log;
    // Without a link only editing is offered.
    f.Pick(kMain, 6);
    // With no link in the row yet, editing makes one, fills it through the dialog and stores it.
    EXPECT_TRUE(f.Click(f.linkColumn));
    EXPECT_EQ(f.menus.Title(1), "!Copy Link");
    EXPECT_EQ(f.menus.Title(3), "!Remove Link");
    EXPECT_EQ(f.menus.Title(6), "Edit Link...");
    auto* link = dynamic_cast<cURLObj*>(f.Stored(f.kLinkField));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(ContextMenuTest_Utf8(link->URLObj_Address()), "https://example.org/plan");

    // A cancelled edit changes nothing.
    f.urls.confirm = false;
    f.Pick(kMain, 6);
    // The click counts as dealt with although the dialog was cancelled; the stored address is what
    // shows that nothing was written.
    EXPECT_TRUE(f.Click(f.linkColumn));
    EXPECT_EQ(ContextMenuTest_Utf8(dynamic_cast<cURLObj*>(f.Stored(f.kLinkField))->URLObj_Address()),
              "https://example.org/plan");

    // Removing it empties the field.
    f.Pick(kMain, 3);
    EXPECT_TRUE(f.Click(f.linkColumn));
    EXPECT_EQ(f.menus.Title(3), "Remove Link");
    EXPECT_EQ(f.Stored(f.kLinkField), nullptr);

    // Dismissing the menu is logged.
    EXPECT_TRUE(f.Click(f.linkColumn));
    EXPECT_TRUE(log.contains("VPlnCMen_ContextClick_HyperLink - LOGIC PROBLEM"));

    // The handler reports its change.
    cSRptLRBf* row = f.report->SRpt_Build_LRBf(kActivitiesFile);
    f.report->SRpt_Load_LRBf(row, 1, f.report->SRpt_RecDisTbl_RecID(1));
    f.urls.confirm = true;
    f.Pick(kMain, 6);
    // Called directly, the handler returns whether the row changed: true for a confirmed edit,
    // false for copying the link. This differs from the editor's click, which returns true even
    // for a cancelled edit.
    EXPECT_TRUE(cVPlnCMen::VPlnCMen_ContextClick_HyperLink(f.editor, Point{1, 1}, row, f.kLinkField));
    f.Pick(kMain, 1);
    EXPECT_FALSE(cVPlnCMen::VPlnCMen_ContextClick_HyperLink(f.editor, Point{1, 1}, row, f.kLinkField));
    row->release();
}

// One small picture shared by the tests below: wrapped in an image object for the clipboard test
// and written to a file for the double click test. Both take its length from sizeof.
const unsigned char kContextMenuTest_Png[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x08, 0x06, 0x00, 0x00, 0x00, 0xb4,
    0xf4, 0xae, 0xc6, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0xf0, 0x1f, 0x19, 0x33, 0x10, 0x14, 0x00, 0x00, 0x61, 0xed, 0x17, 0xe9, 0x91,
    0x6c, 0x13, 0x04, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST(ContextMenuTest, TheImageCellMenuCopiesCutsPastesAndClearsTheRowsPicture) {
    ContextMenuTest_CellFixture f;
    ASSERT_GT(f.imageColumn, 0);
    ScriptedPrompts prompts;
    std::unique_ptr<cUApp> app;
    // The clipboard types belong to the application object. One is made only if none exists, and
    // the unique_ptr then removes just the one made here.
    if (!wUApp) app = std::make_unique<cUApp>();
    // Registers the picture format under number 3, the number that FIND_SCRAP is asked for below.
    // The clipboard is then emptied so that the first menu starts with nothing to paste.
    wUApp->UApp_Set_ScrapType(3, FOUR_CC("PICT"));
    EMPTY_SCRAP();
    ZOV::cLegacyImage* image = new ZOV::cLegacyImage(kContextMenuTest_Png, sizeof kContextMenuTest_Png);
    ASSERT_TRUE(f.editor->InsertImageAtRowColumn(image, 1, f.imageColumn));
    // The cell has taken the image by now, and the test gives up its own hold on it; the checks
    // below read the picture from the row.
    DISP_Obj(image);

    // Copy: the clipboard gets the picture, the row keeps it; nothing to paste before.
    f.Pick(kMain, 2);
    EXPECT_TRUE(f.Click(f.imageColumn));
    // The menu was described before the copy ran, so Paste is still disabled here even though the
    // clipboard holds the picture by the next line.
    EXPECT_EQ(f.menus.Title(3), "!Paste");
    EXPECT_TRUE(FIND_SCRAP(3));
    EXPECT_NE(f.Stored(f.kImageField), nullptr);

    // Clear; then paste, which is offered while the clipboard holds a picture and changes
    // the row only when the picture makes an image.
    f.Pick(kMain, 5);
    EXPECT_TRUE(f.Click(f.imageColumn));
    EXPECT_EQ(f.Stored(f.kImageField), nullptr);
    // Whether the clipboard's picture can be turned into an image is tried beforehand. Paste is
    // offered either way, and the row must have a picture afterwards exactly when this attempt
    // gave one.
    ZOV::cLegacyImage* importable = ZOV::cGraphicImportExport::ImportScrapIntoImageObject(nullptr);
    f.Pick(kMain, 3);
    EXPECT_TRUE(f.Click(f.imageColumn));
    EXPECT_EQ(f.menus.Title(1), "!Cut");
    EXPECT_EQ(f.menus.Title(3), "Paste");
    EXPECT_EQ(f.Stored(f.kImageField) != nullptr, importable != nullptr);
    if (importable) importable->release();
    // The paste may have left the cell empty, and cutting needs a picture, so one is put in again.
    image = new ZOV::cLegacyImage(kContextMenuTest_Png, sizeof kContextMenuTest_Png);
    ASSERT_TRUE(f.editor->InsertImageAtRowColumn(image, 1, f.imageColumn));
    DISP_Obj(image);

    // Cut empties the cell and fills the clipboard; the handler reports each change.
    cSRptLRBf* row = f.report->SRpt_Build_LRBf(kActivitiesFile);
    f.report->SRpt_Load_LRBf(row, 1, f.report->SRpt_RecDisTbl_RecID(1));
    // The earlier copy had filled the clipboard; emptying it makes sure that the picture found
    // below came from the cut.
    EMPTY_SCRAP();
    f.Pick(kMain, 1);
    EXPECT_TRUE(cVPlnCMen::VPlnCMen_ContextClick_ImageCell(f.editor, Point{1, 1}, row, f.kImageField));
    EXPECT_TRUE(FIND_SCRAP(3));
    EXPECT_EQ(f.Stored(f.kImageField), nullptr);
    f.Pick(kMain, 2);
    // Copying never alters the row, so the handler reports no change, in contrast to the cut just
    // before.
    EXPECT_FALSE(cVPlnCMen::VPlnCMen_ContextClick_ImageCell(f.editor, Point{1, 1}, row, f.kImageField));
    row->release();
    EMPTY_SCRAP();
}

// The open panel of the test: it answers with one file, or is cancelled.
class ContextMenuTest_PictureFile : public IFileDialogHost {
public:
    ContextMenuTest_PictureFile() { FileDialogHost_Set(this); }
    ~ContextMenuTest_PictureFile() override { FileDialogHost_Set(nullptr); }
    // An empty answer plays the cancelled panel: the path is empty and the result false. Each
    // request is counted in either case.
    bool FileDialog_GetFile(const rFileDialogOptions&, IFileDialogFilter*, std::string& path) override {
        ++asked;
        path = answer;
        return !answer.empty();
    }
    bool FileDialog_PutFile(const rFileDialogOptions&, std::string&) override { return false; }
    bool FileDialog_ChooseFolder(const rFileDialogOptions&, std::string&) override { return false; }
    std::string answer;
    int asked = 0;
};

TEST(ContextMenuTest, ADoubleClickOnAnImageCellTakesAPictureFile) {
    ContextMenuTest_CellFixture f;
    ASSERT_GT(f.imageColumn, 0);
    ScriptedPrompts prompts;
    testsupport::TempDir dir;
    const std::string png = dir.file("dot.png");
    {
        std::ofstream out(png, std::ios::binary);
        out.write(reinterpret_cast<const char*>(kContextMenuTest_Png), sizeof kContextMenuTest_Png);
    }
    ContextMenuTest_PictureFile panel;
    const rSelTL cell{1, UInt(f.imageColumn), 0};
    // The double click acts on the selected cell, so the cell is selected first and the editor is
    // asked to confirm that it is an image cell.
    f.editor->SRE_Sel_Item(6, 0, cell);
    ASSERT_TRUE(f.editor->ImageCellSelected());
    // Cancelled: the cell stays empty.
    f.editor->SRE_Cell_Double_Click(cell);
    EXPECT_EQ(panel.asked, 1);
    EXPECT_EQ(f.Stored(f.kImageField), nullptr);
    panel.answer = png;
    f.editor->SRE_Cell_Double_Click(cell);
    EXPECT_EQ(panel.asked, 2);
    // The cast checks the kind of object as well: the field must hold an image, not merely
    // something.
    EXPECT_NE(dynamic_cast<ZOV::cLegacyImage*>(f.Stored(f.kImageField)), nullptr);
}

}  // namespace

namespace {

// The action column answers a context click by its place: its heading opens the heading menu;
// the editor layer leaves a row's button to the Gantt view, which selects the row and opens the
// menu of the selected rows.
TEST(ContextMenuTest, TheActionColumnsHeadingOpensItsMenuAndARowsButtonTheSelectedRowsMenu) {
    ContextMenuTest_Fixture f;
    ASSERT_TRUE(f.editor->VPlnSRE_ActnCol_Shown());
    cActnColView* strip = f.editor->VPlnSRE_ActnColView();
    ASSERT_NE(strip, nullptr);
    Rect heading{}, cell{};
    ASSERT_TRUE(strip->ActnCol_Get_TopHdg_Cell_Rect(2, &heading));
    EXPECT_TRUE(f.editor->Util_Context_Click(
        Point{Int((heading.top + heading.bottom) / 2), Int((heading.left + heading.right) / 2)}));
    ASSERT_EQ(f.menus.shown.size(), 1u);
    c_ContextMenu headingMenu(341);
    ASSERT_NE(headingMenu.MainMenu(), nullptr);
    const std::string first = ContextMenuTest_Utf8(headingMenu.MainMenu()->items[0].title);
    // Searches for the title instead of comparing it, because the shown item may carry a "*" or
    // "!" in front.
    EXPECT_NE(f.menus.Title(1).find(first), std::string::npos) << f.menus.shown[0];

    ASSERT_TRUE(strip->ActnCol_Get_Cell_Rect(1, 2, cell));
    const Point button{Int((cell.top + cell.bottom) / 2), Int((cell.left + cell.right) / 2)};
    // The qualified name calls the base class's version and bypasses the Gantt view's override. It
    // must return false and show no menu, which leaves the click to the override.
    EXPECT_FALSE(f.editor->cVPlnSRE::Util_Context_Click(button));
    EXPECT_EQ(f.menus.shown.size(), 1u);
    // The same point through the normal call: the view first selects the row, which it must do
    // because the menu of the action column opens for selected rows only.
    EXPECT_TRUE(f.editor->Util_Context_Click(button));
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 5);
    ASSERT_EQ(f.menus.shown.size(), 2u);
    c_ContextMenu rowsMenu(340);
    ASSERT_NE(rowsMenu.MainMenu(), nullptr);
    EXPECT_NE(f.menus.Title(1).find(ContextMenuTest_Utf8(rowsMenu.MainMenu()->items[0].title)),
              std::string::npos)
        << f.menus.shown.back();
}

}  // namespace

namespace {

// A launcher that has built the layout list and nothing else.
class ContextMenuTest_OnlyLayouts : public cLoggedScheduleDialogs {
public:
    // The launcher in use is remembered in the initializer, before the body replaces it, and the
    // destructor puts it back. Inside a block the object therefore changes the dialogs for that
    // block only.
    ContextMenuTest_OnlyLayouts() : mBefore(ScheduleDialogs_Get()) { ScheduleDialogs_Set(this); }
    ~ContextMenuTest_OnlyLayouts() override { ScheduleDialogs_Set(mBefore); }
    bool Dialog_Built(eViewDialog dialog) const override { return dialog == eViewDialog::kLayoutSetup; }

private:
    IScheduleDialogs* mBefore;
};

TEST(ContextMenuTest, TheScheduleMenuKeepsTheItemsOfDialogsNotBuiltDisabled) {
    ContextMenuTest_Fixture f;
    const Point body = f.Body(f.abc.barC);
    const Point empty{body.v, Int(body.h + 150)};
    {
        // Its scope ends after the first click, so the second one finds the fixture's own launcher
        // again. No picks are queued, and both menus are only written down.
        ContextMenuTest_OnlyLayouts launcher;
        EXPECT_TRUE(f.editor->Util_Context_Click(empty));
    }
    EXPECT_TRUE(f.editor->Util_Context_Click(empty));
    ASSERT_EQ(f.menus.shown.size(), 2u);
    // Items that open a dialog depend on the launcher, and only Layouts stays enabled. Cut, Copy,
    // Paste and Select All need no dialog and stay enabled in both menus.
    EXPECT_EQ(
        f.menus.shown[0],
        "Cut, Copy, Paste, -, !Format Schedule..., -, !Date Ranges..., Layouts..., !Filters..., "
        "!Sorts..., !QwikSteps..., -, !Insert Picture..., !Insert Legend, -, !Edit Summary Graphs..., -, "
        "Select All");
    // With every dialog there (the fixture's recorder), every item.
    EXPECT_EQ(f.menus.shown[1],
              "Cut, Copy, Paste, -, Format Schedule..., -, Date Ranges..., Layouts..., Filters..., Sorts..., "
              "QwikSteps..., -, Insert Picture..., Insert Legend, -, Edit Summary Graphs..., -, Select All");
}

}  // namespace
