// The column format dialog on a headless schedule: which tabs a selection gets and their help
// indexes, the rules the tabs decide by, the Setup tab's rename checks and the Display tab's
// merge of several columns' formats; Cancel leaves the document's stream as it was.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/cUApp.h"
#include "core/stream/cExpRWBf.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/db/cDBMgr.h"
#include "database/default/cDBDflVal.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cFld.h"
#include "database/formula/cCalculationFld.h"
#include "database/formula/cDBFldCalc.h"
#include "database/objfield/ObjRef.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/view/cColumnFormat.h"
#include "dialogs/view/cColumnFormatChoiceListTab.h"
#include "dialogs/view/cColumnFormatDefaultValuesTab.h"
#include "dialogs/view/cColumnFormatDisplayTab.h"
#include "dialogs/view/cColumnFormatSetupTab.h"
#include "dialogs/view/cColumnFormatSummariesTab.h"
#include "dialogs/view/cColumnFormatTextAttributesTab.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/data/cRecData.h"
#include "platform/core/View.h"
#include "platform/layer/cMacListView.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/GanttFixture.h"
#include "support/PlatformTestSupport.h"
#include "support/RecordingRecalcEngines.h"
#include "support/ScriptedPrompts.h"
#include "ui/control/cControl.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cTab.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/IColumnFormatHost.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Checks the column format dialog in two ways: static rules and the merging of formats run as
// tables of cases without a window, and the rest drives the real dialog through its modal run. A
// dialog test first selects column headings, since the dialog works on the editor's selection,
// then gives Run a list of steps that are queued one after another while Show is blocking. What OK
// writes is read back from the columns, fields and summary objects. What Cancel must leave alone
// is checked by comparing the serialized document and report from before and after.
cVPlnDB* ColFmtTest_NewDocument() { return BUILD_VPlnDB(false); }
void ColFmtTest_CloseDocument(cVPlnDB* doc) {
    if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
}

// Narrows character by character, which suits the ASCII titles and names compared here.
std::string ColFmtTest_Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// Owns the schedule through fx and keeps the ids of its bars and activities in abc. Column and
// field pointers taken from it are good only until TearDown closes the document.
class ColumnFormatTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        VADIZ::RegisterUIElements();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        fx = std::make_unique<GanttFixture>(ColFmtTest_NewDocument, ColFmtTest_CloseDocument);
        abc = fx->BuildABC();
    }
    void TearDown() override {
        // A queued step refers to this fixture and its document, so leftovers are dropped before
        // the document goes.
        mBackend.ClearScript();
        fx.reset();
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        PlatformTest::TearDown();
    }
    // Selects the headings of the columns showing these fields of the bars file, adding them to
    // the layout when it shows none.
    void SelectColumns(std::initializer_list<std::pair<UInt, UInt>> fields) {
        std::vector<Long> columns;
        // All columns are added before the editor is made and before anything is selected.
        // Selecting in this loop would tie the selection to a layout that the next added column
        // may still change.
        for (const auto& [file, field] : fields) columns.push_back(fx->EnsureColumn(file, field));
        fx->MakeEditor();
        // Starts from an empty selection, so the dialog sees exactly the headings flagged below.
        fx->editor->Util_Undo_Sel();
        for (const auto& [file, field] : fields)
            fx->editor->SRE_Flag_Item_Sel(kSel_Columns, fx->ColumnOf(file, field));
    }
    // Looks the column up again at each call, because its position depends on the current layout.
    // Positions count from 1; a field that is not shown gives null.
    rColTL* Column(UInt file, UInt field) const {
        Long from = 0;
        const Long r = fx->report->SRpt_FileID_FldID_DisColNum(file, field, &from);
        return r > 0 ? fx->report->SRpt_ColDisTbl_ColPtr(r) : nullptr;
    }
    // Puts the document and the report into one string, because fields belong to the first and the
    // column layout to the second. Equal strings before and after a run mean that neither changed
    // in what it stores.
    std::string DocumentStream() const {
        cExpRWBf stream;
        if (!INIT_NEW_RWBf(&stream, 4096, true, MachineType_Native)) return "no stream";
        fx->doc->Obj_ApndTo_RWBf(&stream);
        fx->report->Obj_ApndTo_RWBf(&stream);
        // Flushed before the data and its length are read, so that a block still being filled is
        // counted.
        stream.RWBf_Flush_Blk();
        return std::string(stream.RWBf_Data(), size_t(stream.RWBf_Length()));
    }

    // Null unless a dialog is open, so the helpers built on it give usable results only inside a
    // step.
    static cColumnFormat* Dialog() { return cColumnFormat::Shown(); }
    static VADIZ::cDialogWindow* Window() { return Dialog() ? Dialog()->Window() : nullptr; }
    static VADIZ::cPane* Pane(ULong id) { return Window() ? Window()->FindPaneByID(id) : nullptr; }
    static std::string Title() {
        std::wstring t;
        if (Window()) Window()->GetDescriptor(t);
        return ColFmtTest_Narrow(t);
    }
    static VADIZ::cTab* Tabs() { return dynamic_cast<VADIZ::cTab*>(Pane(cColumnFormat::kTabControl)); }
    // The offered tabs by page pane id, in order.
    static std::vector<ULong> Pages() {
        std::vector<ULong> out;
        // Pages count from 1. Without a dialog the loop does not start and the list is empty.
        for (Long n = 1; Tabs() && n <= Tabs()->GetPageCount(); ++n)
            out.push_back(Tabs()->GetPage(n)->GetPaneID());
        return out;
    }
    static std::string StateOf(ULong id) {
        // Missing is decided first, then hidden, and only a visible pane is told apart as enabled
        // or disabled. A hidden control therefore reads as "hidden" whether or not it is enabled.
        VADIZ::cPane* p = Pane(id);
        if (!p) return "missing";
        if (!p->IsVisible()) return "hidden";
        return p->IsEnabled() ? "shown enabled" : "shown disabled";
    }
    void ClickPane(ULong id) {
        // Finds the control when the step runs and clicks its middle in window coordinates, so the
        // dialog gets the click as from the mouse.
        auto* control = dynamic_cast<VADIZ::cStandardControl*>(Pane(id));
        ASSERT_NE(control, nullptr) << id;
        plat::View* v = ToPlatView(control->GetControlRef());
        ASSERT_NE(v, nullptr) << id;
        const plat::HIRect r = v->FrameInWindow();
        mBackend.Click(ToPlatWindow(Window()->GetWindowRef()), r.origin.x + r.size.width / 2,
                       r.origin.y + r.size.height / 2);
    }
    void TypeInto(ULong id, const std::wstring& text) {
        // The click puts the focus into the field, the text is then set, and the Tab key, key code
        // 48, leaves the field so that the dialog takes the entry as finished.
        ClickPane(id);
        ASSERT_NE(Pane(id), nullptr);
        Pane(id)->SetDescriptor(text);
        mBackend.Key(48, u'\t');
    }
    using Steps = std::vector<std::function<void()>>;
    // Runs the steps inside the dialog's modal run; the last one must close it.
    void Run(Int tab, Steps steps) {
        // Queues the first step before Show, which does not return until the dialog closes. The
        // tab is the one asked for; the dialog may open on another if the selection does not offer
        // it.
        Chain(std::make_shared<Steps>(std::move(steps)), 0);
        cColumnFormat::Show(fx->editor, tab, false);
        mBackend.ClearScript();
        EXPECT_EQ(cColumnFormat::Shown(), nullptr) << "the dialog closed";
    }
    // Each step queues its successor after it has run, so a step can rely on the effects of the
    // one before. Indexes run from 0, and an empty list is not allowed.
    void Chain(std::shared_ptr<Steps> steps, size_t i) {
        mBackend.Then([this, steps, i] {
            // Stops the chain if an earlier step closed the dialog too soon; the steps after it
            // are then never queued.
            ASSERT_TRUE(cColumnFormat::Shown()) << "the dialog is open at step " << i;
            (*steps)[i]();
            if (i + 1 < steps->size()) Chain(steps, i + 1);
        });
    }
    void Ok() { ClickPane(VADIZ::cDialogWindow::kOkButton); }
    void Cancel() { ClickPane(VADIZ::cDialogWindow::kCancelButton); }
    // The activities indented one level under A, their rows given the display data that holds
    // an outline level, as new activities of the program have it.
    void IndentUnderA(std::initializer_list<UInt> activities) {
        // All three activities get the record data, not only those to be indented, so each row can
        // hold a level.
        for (UInt a : {abc.activityA, abc.activityB, abc.activityC}) {
            cObj* data = fx->doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1);
            ASSERT_NE(data, nullptr);
            // A result other than 0 means that the value was not stored, and the copy is disposed
            // of here instead.
            if (fx->doc->DB_Put_Value(kActivitiesFile, 1, a, ObjRef_Value(&data)) != 0) DISP_Obj(data);
        }
        // The rows are renumbered and the view brought up to date before lines are looked up and
        // selected for the shift.
        fx->report->renumberRowIDField();
        fx->editor->SRE_VDate(false, false);
        fx->editor->Util_Undo_Sel();
        Long n = 0;
        // The counter numbers the selected items from 0, so several activities form one selection
        // that is shifted together.
        for (UInt a : activities) fx->editor->SRE_Sel_Item(5, n++, Cell_SelTL(fx->LineOf(a), 0));
        ASSERT_TRUE(fx->editor->SchedSRE_Shift_Act_Level(NilL, 1));
        // Confirms the starting point for the callers: one shift takes an activity from level 1 to
        // level 2.
        for (UInt a : activities) ASSERT_EQ(fx->report->SchedSRpt_Activity_Level(fx->LineOf(a)), 2);
    }
    // The first custom bar field of the type, beyond the built-in ones.
    UInt CustomBarField(Int type) const { return fx->FieldOfType(1, type, 67); }

    std::unique_ptr<GanttFixture> fx;
    // Filled by SetUp; tests use it to address the rows A, B and C by id and not by position.
    GanttFixture::ABC abc;
};

}  // namespace

// ---- Rules as tables ----

TEST(ColumnFormatRules, TabAcceptanceAndHelpIndexes) {
    // Tabs in the tab table's order: Setup, Default values, Choice list, Display, Text
    // attributes, Summaries.
    struct Case {
        const char* why;
        Long n;
        UInt file, field;
        // The field's type as the tab rules receive it; the table needs no document, as each
        // property is passed in.
        Int type;
        bool nonEditable, allImages;
        // One flag for each tab in the order given above, so index 3 is Display.
        std::array<bool, 6> offered;
    } cases[] = {
        {"one custom number column: all six",
         1,
         1,
         900,
         10,
         false,
         false,
         {true, true, true, true, true, true}},
        {"two columns: display and text only",
         2,
         1,
         900,
         10,
         false,
         false,
         {false, false, false, true, true, false}},
        {"an image column has no text attributes",
         1,
         1,
         1880,
         20,
         false,
         true,
         {true, true, true, true, false, true}},
        {"bar field 1 takes no default", 1, 1, 1, 8, false, false, {true, false, true, true, true, true}},
        {"bar field 37 takes no default", 1, 1, 37, 2, false, false, {true, false, true, true, true, true}},
        {"a hyperlink has no choice list",
         1,
         1,
         700,
         19,
         false,
         false,
         {true, true, false, true, true, true}},
        {"a flag has neither", 1, 1, 950, 1015, false, false, {true, false, false, true, true, true}},
        {"not editable: neither", 1, 4, 30, 2, true, false, {true, false, false, true, true, true}},
        {"bar field 2 keeps its list when not editable",
         1,
         1,
         2,
         2,
         true,
         false,
         {true, false, true, true, true, true}},
        {"bar field 21: neither", 1, 1, 21, 2, false, false, {true, false, false, true, true, true}},
        {"bar field 47: no default", 1, 1, 47, 2, false, false, {true, false, true, true, true, true}},
        {"a constraint type has no list",
         1,
         1,
         60,
         1020,
         false,
         false,
         {true, true, false, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Starts as all false; the loop fills every entry, and one comparison then shows the whole
        // row of tabs.
        std::array<bool, 6> got{};
        for (Int i = 0; i < 6; ++i)
            got[size_t(i)] =
                cColumnFormat::TabAccepted(i, c.n, c.file, c.field, c.type, c.nonEditable, c.allImages);
        EXPECT_EQ(got, c.offered);
        // Each offered tab answers its fixed index whatever came before it.
        Long v = 0;
        // Here v is the position among the offered tabs and i the place in the full table. With
        // two columns selected, Display is the first offered tab (v 1, i 3) and must answer 7004,
        // and Text attributes (v 2, i 4) must answer 7005.
        for (size_t i = 0; i < 6; ++i)
            if (c.offered[i]) {
                EXPECT_EQ(cColumnFormat::HelpIndexFor(c.offered, ++v), Long(7001 + i)) << i;
            }
    }
}

TEST(ColumnFormatRules, DataKindsOfFieldTypes) {
    struct Case {
        // The formula kind matters for type 16 in these cases: the same type gives kind 7 with a
        // formula kind of 7 and kind 2 with 2. Kind 0 stands for types without a known kind, such
        // as 1, 1000 and 1010.
        Int type, formula, kind;
    } cases[] = {{2, 0, 1},   {3, 0, 1},    {19, 0, 1},   {1016, 0, 1}, {1023, 0, 1}, {6, 0, 2},   {10, 0, 2},
                 {11, 0, 2},  {1006, 0, 2}, {1011, 0, 2}, {1022, 0, 2}, {1015, 0, 6}, {8, 0, 7},   {9, 0, 8},
                 {20, 0, 10}, {16, 7, 7},   {16, 2, 2},   {1, 0, 0},    {1000, 0, 0}, {1010, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(cColumnFormat::DataKind_Of_FldType(c.type, c.formula), c.kind)
            << c.type << "/" << c.formula;
}

TEST(ColumnFormatRules, SetupTabOptionsAndNames) {
    struct Info {
        // The target is the file the field is to be stored in and may differ from the field's own
        // file, as in the last row and the one before it.
        UInt target, file, field;
        // The rows sit on both sides of a limit: bar field 67 allows the option and 66 does not.
        bool enabled;
    } info[] = {
        {1, 1, 67, true}, {1, 1, 66, false}, {4, 4, 21, true},  {1, 1, 29, true}, {1, 1, 37, false},
        {1, 1, 55, true}, {4, 4, 2, false},  {4, 4, 16, false}, {4, 4, 3, true},  {4, 4, 18, true},
        {7, 7, 3, true},  {4, 1, 30, true},  {1, 4, 10, false},
    };
    for (const Info& c : info)
        EXPECT_EQ(cColumnFormatSetupTab::ShowInInformationFormEnabled(c.target, c.file, c.field), c.enabled)
            << c.target << " " << c.file << "/" << c.field;
    struct PerBar {
        UInt file, field;
        // The same field id can give different answers by kind: activity field 900 of kind 2 is
        // allowed, while bar field 900 of kind 10 is not.
        Int dataType;
        // Limits are tested from both sides here too: 249 against 250, and 1679 against 1680.
        bool enabled;
    } perBar[] = {{1, 250, 1, true},  {1, 249, 1, false},  {1, 1310, 2, false}, {1, 1679, 2, false},
                  {1, 1680, 2, true}, {1, 1730, 2, false}, {1, 1829, 2, false}, {4, 900, 2, true},
                  {7, 900, 2, false}, {1, 900, 10, false}};
    for (const PerBar& c : perBar)
        EXPECT_EQ(cColumnFormatSetupTab::StoredPerBarEnabled(c.file, c.field, c.dataType), c.enabled)
            << c.file << "/" << c.field;
    // A bracket anywhere spoils a name, because formulas write a field as its name in brackets and
    // could not tell where such a name ends. Round brackets and hyphens do no harm.
    for (const auto& [name, usable] : std::vector<std::pair<const char*, bool>>{{"Cost", true},
                                                                                {"", false},
                                                                                {"[Cost", false},
                                                                                {"Cost]", false},
                                                                                {"A [b] c", false},
                                                                                {"a-b (c)", true}})
        EXPECT_EQ(cColumnFormatSetupTab::NameUsable(cStr(name)), usable) << name;
}

TEST(ColumnFormatRules, DisplayTabMergesTwoFormatsPerKind) {
    struct Case {
        const char* why;
        Int kind;
        // The five words of the formats of two selected columns; what each word means depends on
        // the kind.
        std::array<Int, 5> a, b;
        // Written into a third format of all 7s after merging.
        std::array<Int, 5> written;
        // The expected mixed bits after the merge. A differing value may be held back without a
        // bit here: the date and duration rows expect 0.
        UInt mixed;
    } cases[] = {
        {"dates: differing variant and style are not written",
         8,
         {1, 2, 0, 0, 0},
         {2, 3, 0, 0, 0},
         {7, 7, 7, 7, 7},
         0},
        {"dates: the common style is", 8, {2, 2, 0, 0, 0}, {2, 3, 0, 0, 0}, {2, 7, 7, 7, 7}, 0},
        {"times: a differing style is not written", 9, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {7, 7, 7, 7, 7}, 0},
        {"durations: differing units stay each column's",
         11,
         {4, 2, 0, 0, 0},
         {6, 2, 0, 0, 0},
         {7, 2, 7, 7, 7},
         0},
        {"durations: differing decimals too", 11, {4, 1, 0, 0, 0}, {4, 2, 0, 0, 0}, {4, 7, 7, 7, 7}, 0},
        {"work: the third word only counts as mixed",
         1011,
         {4, 2, 1, 0, 0},
         {4, 2, 0, 0, 0},
         {4, 2, 7, 7, 7},
         cColumnFormatDisplayTab::kMixedWord2},
        {"other kinds are not merged", 2, {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}, {7, 7, 7, 7, 7}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Made anew for each case, because Set_Parameters merges into what the tab already holds.
        // It needs no dialog, as only the merging is used.
        cColumnFormatDisplayTab tab(nullptr);
        rFldDisp a, b, out;
        for (int i = 0; i < 5; ++i) {
            a.Set_Word(i, c.a[size_t(i)]);
            b.Set_Word(i, c.b[size_t(i)]);
            // The 7 is a marker. A word that still reads 7 after Set_FldDisp was not written,
            // which tells "left alone" apart from "written as 0".
            out.Set_Word(i, 7);
        }
        // The first format is taken over as it is, the second is compared with it. For durations
        // of {4, 2} and {6, 2} the first word differs and stays 7, while the shared 2 is written
        // into the second.
        tab.Set_Parameters(c.kind, a);
        tab.Set_Parameters(c.kind, b);
        EXPECT_EQ(tab.mMixedBits, c.mixed);
        tab.Set_FldDisp(c.kind, out);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(out.Word(i), c.written[size_t(i)]) << "word " << i;
    }
    // Numbers: each byte that differs is mixed and not written, nor are differing decimals.
    cColumnFormatDisplayTab tab(nullptr);
    rFldDisp a, b, out;
    // Byte 0 is set in one format only and byte 1 in both, so the two outcomes of the comparison
    // show up side by side.
    a.bytes[0] = 1;
    a.bytes[1] = 1;
    b.bytes[1] = 1;
    a.Set_Word(4, 2);
    b.Set_Word(4, 4);
    tab.Set_Parameters(10, a);
    tab.Set_Parameters(10, b);
    EXPECT_EQ(tab.mMixedBits, UInt(cColumnFormatDisplayTab::kMixedByte0));
    // NilI means that the columns have no common number of decimals; the 2 and the 4 are not
    // averaged or chosen between.
    EXPECT_EQ(tab.mDecimals, NilI);
    // Other values than the merged ones are put in first, so that a write into the mixed byte
    // would be noticed.
    out.bytes[0] = 9;
    out.Set_Word(4, 4);
    tab.Set_FldDisp(10, out);
    EXPECT_EQ(out.bytes[0], 9) << "mixed byte left";
    EXPECT_EQ(out.bytes[1], 1);
    EXPECT_EQ(out.Word(4), 4);
    // A format of another kind after the numbers leaves no common display type, so the tab has no
    // kind to offer controls for.
    tab.Set_Parameters(8, a);
    EXPECT_EQ(tab.mDisplayType, NilI) << "another kind";
}

// ---- The dialog run headless ----

TEST_F(ColumnFormatTest, OneColumnOpensTitledWithItsFieldsName) {
    const UInt number = CustomBarField(10);
    ASSERT_NE(number, 0u);
    cStr name;
    // The title is compared with the field's current name, so the test does not depend on what the
    // custom field is called.
    fx->doc->DB_Fld(1, number)->Fld_Cpy_Name(&name);
    std::wstring wide;
    name.Str_Get(wide);
    SelectColumns({{1, number}});
    Run(cColumnFormat::kSummaries, {[&] {
            EXPECT_EQ(Title(), "Format Column (" + ColFmtTest_Narrow(wide) + ")");
            EXPECT_EQ(Pages(), (std::vector<ULong>{
                                   cColumnFormat::kSetupPage, cColumnFormat::kDefaultValuesPage,
                                   cColumnFormat::kChoiceListPage, cColumnFormat::kDisplayPage,
                                   cColumnFormat::kTextAttributesPage, cColumnFormat::kSummariesPage}));
            // The column-summary commands ask for Summaries: it is in front.
            EXPECT_EQ(Tabs()->GetControlValue(), 6);
            const Long expected[] = {7001, 7002, 7003, 7004, 7005, 7006};
            // Goes through the tabs from last to first, so the help index has to follow the tab in
            // front and cannot come from the order of opening.
            for (Long v = 6; v >= 1; --v) {
                Tabs()->SetControlValue(v);
                EXPECT_EQ(Dialog()->GetHelpIndex(), expected[v - 1]) << v;
            }
            // Tab value 4 is Display when all six are offered; a number column shows the decimals
            // box there and not the date choices.
            Tabs()->SetControlValue(4);
            EXPECT_EQ(StateOf(cColumnFormatDisplayTab::kNumberDecimalsSpin), "shown enabled");
            EXPECT_EQ(StateOf(cColumnFormatDisplayTab::kDateGroupRadios), "hidden");
            Cancel();
        }});
}

TEST_F(ColumnFormatTest, ColumnsOfDifferentFieldsOpenOnDisplayWithoutFormatControls) {
    const UInt number = CustomBarField(10), date = CustomBarField(8);
    ASSERT_NE(date, 0u);
    // A number and a date have no format in common, which leaves only the settings that suit any
    // column, such as the width.
    SelectColumns({{1, number}, {1, date}});
    // Taken after the selection, because selecting may add columns to the layout and that alone
    // would change the stream.
    const std::string before = DocumentStream();
    // Setup is asked for but not offered for two columns, so the dialog has to fall back to its
    // first offered tab, Display, with help index 7004.
    Run(cColumnFormat::kSetup, {[&] {
            EXPECT_EQ(Title(), "Format Column (several columns)");
            EXPECT_EQ(Pages(),
                      (std::vector<ULong>{cColumnFormat::kDisplayPage, cColumnFormat::kTextAttributesPage}));
            EXPECT_EQ(Dialog()->GetHelpIndex(), 7004);
            EXPECT_EQ(StateOf(cColumnFormatDisplayTab::kKindsDifferText), "shown enabled");
            EXPECT_EQ(StateOf(cColumnFormatDisplayTab::kNumberGroup), "hidden");
            EXPECT_EQ(StateOf(cColumnFormatDisplayTab::kDateGroup), "hidden");
            EXPECT_EQ(StateOf(cColumnFormatDisplayTab::kWidthSpin), "shown enabled");
            Cancel();
        }});
    EXPECT_EQ(DocumentStream(), before) << "Cancel changes nothing";
}

TEST_F(ColumnFormatTest, TwoNumberColumnsKeepTheirDecimalsWhenOnlyTheSeparatorIsSet) {
    // The search for the second field starts one past the first, so the two cannot be the same.
    const UInt first = CustomBarField(10), second = fx->FieldOfType(1, 10, Long(first) + 1);
    ASSERT_NE(second, 0u);
    // The two columns show different fields: both are number columns, so they merge.
    SelectColumns({{1, first}, {1, second}});
    // Word 4 holds the decimals and byte 0 the thousands separator. The decimals differ while the
    // separator is the same, so one setting is mixed and the other shared.
    Column(1, first)->mFldDisp.Set_Word(4, 2);
    Column(1, second)->mFldDisp.Set_Word(4, 4);
    Column(1, first)->mFldDisp.bytes[0] = 0;
    Column(1, second)->mFldDisp.bytes[0] = 0;
    const Int width = Column(1, first)->mWidth;
    // Both widths are made equal, so that one expected value serves for both columns.
    Column(1, second)->mWidth = width;
    Run(cColumnFormat::kDisplay,
        {[&] {
             auto* spin = dynamic_cast<VADIZ::cSpinBox*>(Pane(cColumnFormatDisplayTab::kNumberDecimalsSpin));
             ASSERT_NE(spin, nullptr);
             // Read before anything is clicked: the mixed state comes from the merge at opening.
             EXPECT_EQ(Dialog()->mDisplayTab->mDecimals, NilI) << "decimals mixed";
             ClickPane(cColumnFormatDisplayTab::kThousandsCheck);
         },
         [&] { TypeInto(cColumnFormatDisplayTab::kWidthSpin, L"5"); }, [&] { Ok(); }});
    // The separator was set by the user and goes into both columns. The decimals were never
    // touched and were mixed, so each column keeps its own, 2 and 4.
    EXPECT_EQ(Column(1, first)->mFldDisp.bytes[0], 1);
    EXPECT_EQ(Column(1, second)->mFldDisp.bytes[0], 1);
    EXPECT_EQ(Column(1, first)->mFldDisp.Word(4), 2);
    EXPECT_EQ(Column(1, second)->mFldDisp.Word(4), 4);
    EXPECT_EQ(Column(1, first)->mWidth, width) << "a width below 10 is ignored";
    EXPECT_EQ(Column(1, second)->mWidth, width);
}

// The width spin box: a width below 10 pixels is no usable column and is ignored; 10 and more
// are taken.
TEST_F(ColumnFormatTest, AWidthBelowTenIsIgnored) {
    const UInt number = CustomBarField(10);
    SelectColumns({{1, number}});
    // The column's own width is the reference for the values that are ignored.
    const Int start = Column(1, number)->mWidth;
    struct Case {
        Long set;
        // The rows 9 and 10 lie on either side of the limit: 9 leaves the starting width and 10 is
        // taken.
        Int width;
    } cases[] = {{5, start}, {9, start}, {10, 10}, {50, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        Run(cColumnFormat::kDisplay, {[&] {
                auto* spin = dynamic_cast<VADIZ::cControl*>(Pane(cColumnFormatDisplayTab::kWidthSpin));
                ASSERT_NE(spin, nullptr);
                spin->SetControlValue(c.set);
                // Changing the value from code raises no event, so the message a user's change
                // would send is sent by hand.
                spin->HandleEvent(spin, VADIZ::kMsgSpinBoxModified, cColumnFormatDisplayTab::kWidthSpin,
                                  nullptr);
                Ok();
            }});
        EXPECT_EQ(Column(1, number)->mWidth, c.width);
        // Put back after each case, so that an ignored value is compared with the starting width
        // and not with the 10 of an earlier case.
        Column(1, number)->mWidth = start;
    }
}

TEST_F(ColumnFormatTest, TwoDurationColumnsWithDifferentUnitsKeepTheirs) {
    const UInt first = CustomBarField(11), second = fx->FieldOfType(1, 11, Long(first) + 1);
    ASSERT_NE(second, 0u);
    SelectColumns({{1, first}, {1, second}});
    // Word 0 holds the unit of a duration.
    Column(1, first)->mFldDisp.Set_Word(0, 4);
    Column(1, second)->mFldDisp.Set_Word(0, 6);
    // OK with nothing touched is the point here: it writes the shared settings to all selected
    // columns and must not spread one column's unit to the other.
    Run(cColumnFormat::kDisplay, {[&] { Ok(); }});
    EXPECT_EQ(Column(1, first)->mFldDisp.Word(0), 4);
    EXPECT_EQ(Column(1, second)->mFldDisp.Word(0), 6);
}

TEST_F(ColumnFormatTest, ARenameIsRefusedUntilTheNameIsUsable) {
    const UInt number = CustomBarField(10), other = fx->FieldOfType(1, 10, Long(number) + 1);
    cStr otherName;
    fx->doc->DB_Fld(1, other)->Fld_Cpy_Name(&otherName);
    // The name of another number field of the same file, which the last attempt tries to take.
    std::wstring taken;
    otherName.Str_Get(taken);
    SelectColumns({{1, number}});
    const std::string before = DocumentStream();
    int refusals = 0;
    ScriptedPrompts prompts;
    // The refusal arrives as a message box inside this click; the scripted prompts answer it, so
    // the step ends normally.
    auto okAnswered = [&] { Ok(); };
    Run(cColumnFormat::kSetup, {[&] { TypeInto(cColumnFormatSetupTab::kNameEdit, L""); }, okAnswered,
                                [&] {
                                    // Adds 1 if the dialog survived the OK before it. It is
                                    // counted outside the steps because a chain that broke off
                                    // would leave the sum below 3.
                                    refusals += cColumnFormat::Shown() != nullptr;
                                    TypeInto(cColumnFormatSetupTab::kNameEdit, L"Cost [net]");
                                },
                                okAnswered,
                                [&] {
                                    refusals += cColumnFormat::Shown() != nullptr;
                                    TypeInto(cColumnFormatSetupTab::kNameEdit, taken);
                                },
                                okAnswered,
                                [&] {
                                    refusals += cColumnFormat::Shown() != nullptr;
                                    Cancel();
                                }});
    EXPECT_EQ(refusals, 3) << "each name kept the dialog open";
    ASSERT_EQ(prompts.shown.size(), 3u);
    // The empty name and the one with brackets get the same explanation; only the name already
    // taken has a message of its own.
    for (size_t i = 0; i < 2; ++i)
        EXPECT_NE(prompts.shown[i].find("formulas name fields in brackets"), std::string::npos)
            << prompts.shown[i];
    EXPECT_NE(prompts.shown[2].find("Another field already has that name"), std::string::npos);
    EXPECT_EQ(DocumentStream(), before) << "refused and cancelled: nothing changed";

    // A usable name in a fresh dialog shows that the refusals came from the names and not from the
    // OK path.
    Run(cColumnFormat::kSetup,
        {[&] { TypeInto(cColumnFormatSetupTab::kNameEdit, L"Net cost"); }, [&] { Ok(); }});
    UInt file = 0, field = 0;
    const cStr renamed("Net cost");
    // Finding the same file and field id under the new name shows that the field was renamed, not
    // replaced by another.
    ASSERT_TRUE(fx->doc->DB_Find_Field_From_Name(&renamed, &file, &field));
    EXPECT_EQ(file, 1u);
    EXPECT_EQ(field, number);
}

TEST_F(ColumnFormatTest, TheInstalledHostOpensTheDialogOnTheHeadings) {
    // The host comes from the installed dialogs, the way the schedule view reaches this dialog,
    // and not from a direct call to Show.
    InstallDialogsHosts();
    const UInt number = CustomBarField(10);
    SelectColumns({{1, number}});
    IColumnFormatHost* host = ColumnFormatHost_Get();
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->Dialog_Built(eViewDialog::kFormatColumn));
    bool opened = false;
    // Queued by hand, because Run would call Show itself. The single step notes that the dialog is
    // open and closes it again, or the host call would not return.
    mBackend.Then([&] {
        opened = cColumnFormat::Shown() != nullptr;
        Cancel();
    });
    host->ShowColumnFormat(*fx->editor, 0, 0);
    mBackend.ClearScript();
    EXPECT_TRUE(opened);
    // Done before the test ends, so the installed hosts do not reach into other tests.
    UninstallDialogsHosts();
}

TEST(ColumnFormatRules, SummariesEnablingByDataKind) {
    using Tab = cColumnFormatSummariesTab;
    // Column values by print order: total, average, standard deviation, minimum, maximum, count.
    struct Column {
        const char* why;
        UInt target, field;
        // The data kind as DataKind_Of_FldType gives it, for example 2 for a number and 7 for a
        // date.
        Int d;
        // Index 0 is the total and index 5 the count. The rows for bar field 17 and activity field
        // 10 show that certain fields allow only the count although their kind is a number.
        std::array<bool, 6> enabled;
    } columns[] = {
        {"text: count only", 1, 900, 1, {false, false, false, false, false, true}},
        {"number: all", 1, 900, 2, {true, true, true, true, true, true}},
        {"date: minimum, maximum, count", 1, 900, 7, {false, false, false, true, true, true}},
        {"time: the same", 1, 900, 8, {false, false, false, true, true, true}},
        {"flag: count", 1, 900, 6, {false, false, false, false, false, true}},
        {"image: count", 1, 900, 10, {false, false, false, false, false, true}},
        {"unknown kind: all", 1, 900, 0, {true, true, true, true, true, true}},
        {"bar field 17: count", 1, 17, 2, {false, false, false, false, false, true}},
        {"activity field 10: count", 4, 10, 2, {false, false, false, false, false, true}},
        {"activity field 12: by kind", 4, 12, 2, {true, true, true, true, true, true}},
    };
    for (const Column& c : columns) {
        SCOPED_TRACE(c.why);
        // Print orders count from 1 and the expected flags from 0, hence the shift by one.
        for (Int order = 1; order <= 6; ++order)
            EXPECT_EQ(Tab::ColumnValueEnabled(order, c.target, c.field, c.d), c.enabled[size_t(order - 1)])
                << order;
    }
    // Summary-bar options 1 none to 7 standard deviation.
    struct Bar {
        const char* why;
        UInt target, field;
        // The summary-bar rule needs the field type besides the kind: text and a hyperlink are
        // both kind 1, yet type 19 offers nothing.
        Int d, type;
        // Index 0 is none, 3 the minimum, 4 the maximum and 5 the count. A date may be averaged on
        // a summary bar, though the column values above do not offer a date an average.
        std::array<bool, 7> enabled;
    } bars[] = {
        {"custom text: none and count", 1, 900, 1, 2, {true, false, false, false, false, true, false}},
        {"custom number: all", 1, 900, 2, 10, {true, true, true, true, true, true, true}},
        {"custom date: average, minimum, maximum",
         1,
         900,
         7,
         8,
         {false, false, true, true, true, false, false}},
        {"custom hyperlink: nothing", 1, 700, 1, 19, {false, false, false, false, false, false, false}},
        {"custom flag: nothing", 1, 900, 6, 1015, {false, false, false, false, false, false, false}},
        {"built-in bar field", 1, 30, 2, 10, {false, false, false, false, false, false, false}},
        {"bar field 23 is not built in here", 1, 23, 2, 1007, {true, true, true, true, true, true, true}},
        {"a baseline field", 1, 1375, 2, 10, {false, false, false, false, false, false, false}},
        {"past a baseline block", 1, 1380, 2, 10, {true, true, true, true, true, true, true}},
        {"an activity column", 4, 900, 2, 10, {false, false, false, false, false, false, false}},
    };
    // The ids at the edges matter here: 1375 lies in a baseline block and offers nothing, while
    // 1380 lies past one and offers everything.
    for (const Bar& c : bars) {
        SCOPED_TRACE(c.why);
        for (Int option = 1; option <= 7; ++option)
            EXPECT_EQ(Tab::BarOptionEnabled(option, c.target, c.field, c.d, c.type),
                      c.enabled[size_t(option - 1)])
                << option;
    }
    // Applicability of the value options by display kind.
    for (Int option = 1; option <= 6; ++option) {
        // The second argument is a field type and the options are numbered differently from the
        // print order above: 2 is the total. A number passes all six, text only option 1, and a
        // date all but 2 and 6.
        EXPECT_TRUE(Tab::CheckFldType(option, 10));
        EXPECT_EQ(Tab::CheckFldType(option, 2), option == 1);
        EXPECT_EQ(Tab::CheckFldType(option, 8), option != 2 && option != 6);
    }
}

TEST_F(ColumnFormatTest, SummariesWritesTheCheckedValuesAndTheSummaryBarOption) {
    const UInt number = CustomBarField(10);
    SelectColumns({{1, number}});
    cColumnSummary* summary = fx->report->SRpt_ColSum();
    ASSERT_NE(summary, nullptr);
    Long from = 0;
    // The summary settings are kept by column id and not by position, so the display position is
    // first turned into the id.
    const UInt column =
        fx->report->SRpt_ColDisTbl_ColID(fx->report->SRpt_FileID_FldID_DisColNum(1, number, &from));
    ASSERT_NE(column, 0u);
    // Taken once the column is in place, so the comparison after Cancel covers only what the
    // dialog did.
    const std::string before = DocumentStream();
    Run(cColumnFormat::kSummaries,
        {[&] {
             EXPECT_EQ(StateOf(cColumnFormatSummariesTab::kTotalCheck), "shown enabled");
             // The label choices depend on at least one value being shown, so the group starts
             // disabled and the next step finds it enabled.
             EXPECT_EQ(StateOf(cColumnFormatSummariesTab::kLabelDisplayGroup), "shown disabled")
                 << "no value shown yet";
             ClickPane(cColumnFormatSummariesTab::kTotalCheck);
         },
         [&] {
             EXPECT_EQ(StateOf(cColumnFormatSummariesTab::kLabelDisplayGroup), "shown enabled");
             // The radio buttons follow the option order starting with none as option 1, so none +
             // 4 is option 5, the maximum.
             ClickPane(cColumnFormatSummariesTab::kNoneRadio + 4);
         },
         [&] { Cancel(); }});
    EXPECT_EQ(DocumentStream(), before) << "Cancel changes nothing";
    // Option 2 is the total here. The summary itself is asked as well, since the dialog edits the
    // same setting that this object holds.
    EXPECT_FALSE(summary->ColSum_Has_Val_Opt(column, 2));

    // The same choices again, now with OK: the column values go into the report's summary and the
    // summary-bar option into the document.
    Run(cColumnFormat::kSummaries,
        {[&] { ClickPane(cColumnFormatSummariesTab::kTotalCheck); },
         [&] { ClickPane(cColumnFormatSummariesTab::kNoneRadio + 4); }, [&] { Ok(); }});
    EXPECT_TRUE(summary->ColSum_Has_Val_Opt(column, 2)) << "total";
    // The average was not checked and must not come along with the total.
    EXPECT_FALSE(summary->ColSum_Has_Val_Opt(column, 3));
    Long line = 0;
    // Looked up by field id, as this option belongs to the field and not to the column; 5 matches
    // the radio button none + 4.
    EXPECT_EQ(fx->doc->VPlnDB_Get_SumOpt_From_FldID(number, line), 5) << "maximum";
}

TEST_F(ColumnFormatTest, TheSummaryExampleFollowsTheTabsChoicesAndTheDisplayFormat) {
    const UInt number = CustomBarField(10);
    SelectColumns({{1, number}});
    // Set before the dialog opens, so the example starts from a known format and its texts can be
    // compared exactly.
    Column(1, number)->mFldDisp.bytes[0] = 0;  // no thousands separator
    Column(1, number)->mFldDisp.Set_Word(4, 2);
    Run(cColumnFormat::kSummaries,
        {[&] {
             // The example is the preview in the tab. It answers the same questions as a real
             // column summary but reads the choices of the tabs that are still unsaved.
             cColumnSummaryExample* example = Dialog()->mSummariesTab->mExample;
             ASSERT_NE(example, nullptr);
             EXPECT_NE(example->mColumnID, 0u) << "one column selected";
             // The column has no summary values at first, so the later true can only come from the
             // click in this step.
             EXPECT_FALSE(example->ColSum_Has_Val_Opt(example->mColumnID, cColumnSummary::kOptSum));
             ClickPane(cColumnFormatSummariesTab::kTotalCheck);
             ClickPane(cColumnFormatSummariesTab::kCountCheck);
         },
         [&] {
             cColumnSummaryExample* example = Dialog()->mSummariesTab->mExample;
             const UInt id = example->mColumnID;
             EXPECT_TRUE(example->ColSum_Has_Val_Opt(id, cColumnSummary::kOptSum));
             // A value that was not clicked stays off, so the example does not simply show
             // everything.
             EXPECT_FALSE(example->ColSum_Has_Val_Opt(id, cColumnSummary::kOptAverage));
             EXPECT_TRUE(example->ColSum_Has_Val_Opt(id, 0)) << "no print order";
             cStr sum, count;
             // The total is printed with the column's two decimals, 10 as "10.00", while the count
             // stays the whole number "5".
             example->ColSum_Get_Val_Str(id, cColumnSummary::kOptSum, &sum);
             example->ColSum_Get_Val_Str(id, cColumnSummary::kOptCount, &count);
             std::string sumText, countText;
             sum.Str_Get(sumText);
             count.Str_Get(countText);
             EXPECT_EQ(sumText, "10.00") << "the Display tab's two decimals";
             EXPECT_EQ(countText, "5");
             ClickPane(cColumnFormatSummariesTab::kDontShowLabelRadio);
         },
         [&] {
             cColumnSummaryExample* example = Dialog()->mSummariesTab->mExample;
             // Label display 0 is none and 3 is short.
             EXPECT_EQ(example->ColSum_Label_Disp(example->mColumnID), 0) << "no labels";
             // Labels are turned back on in this step, and the short form is chosen in the next.
             ClickPane(cColumnFormatSummariesTab::kShowLabelRadio);
         },
         [&] { ClickPane(cColumnFormatSummariesTab::kShortLabelRadio); },
         [&] {
             cColumnSummaryExample* example = Dialog()->mSummariesTab->mExample;
             EXPECT_EQ(example->ColSum_Label_Disp(example->mColumnID), 3) << "short labels";
             Cancel();
         }});
}

// The percent-complete column offers the document's roll-up of percent complete: Cancel keeps
// it; weighted average chosen and OK stores it and rolls the summary bars up again with it.
TEST_F(ColumnFormatTest, WeightedAveragePercentCompleteRecalculatesTheSummaryBars) {
    // The summary bars' engine is the document's own; what the dialog asks of it is noted with
    // the roll-up the document then has.
    struct Spy : cRecordingEngines {
        // Keeps the document, so that each note can ask for the roll-up at the moment of the call.
        explicit Spy(cVPlnDB* d) : cRecordingEngines(false), doc(d) {}
        void Note(cVPlnSRpt&, const std::string& letters) override {
            // The letters name what was asked for. Those beginning with B also get the roll-up of
            // that moment, so "B+" with roll-up 1 is kept as "B+1". This shows that the new
            // setting was stored before the recalculation began.
            mCalls += letters;
            if (letters.front() == 'B') mCalls += std::to_string(doc->getPercentCompleteRollUp());
        }
        cVPlnDB* doc;
    } spy(fx->doc);
    cVPlnDB* doc = fx->doc;
    EXPECT_EQ(doc->getPercentCompleteRollUp(), 1) << "a new document weighs by duration";
    // Moves the document off its initial value, so that choosing the weighted average is a real
    // change.
    doc->setPercentCompleteRollUp(0);
    // Bar field 16 is percent complete, the column that offers this choice.
    SelectColumns({{1, 16}});
    // Set after the columns are selected, so that nothing asked for while the layout is prepared
    // is noted.
    fx->report->VPlnSRpt_Set_RecalcEngines(&spy);
    Run(cColumnFormat::kSummaries,
        {[&] {
             EXPECT_EQ(StateOf(cColumnFormatSummariesTab::kSummarizeGroup), "shown enabled");
             EXPECT_EQ(StateOf(cColumnFormatSummariesTab::kSummarizationText), "shown enabled");
             auto* group = dynamic_cast<VADIZ::cControl*>(Pane(cColumnFormatSummariesTab::kSummarizeGroup));
             ASSERT_NE(group, nullptr);
             // The group's value is the pane id of the chosen radio button; with roll-up 0 it is
             // the plain average.
             EXPECT_EQ(group->GetControlValue(), Long(cColumnFormatSummariesTab::kAverageRadio));
             ClickPane(cColumnFormatSummariesTab::kWeightedAverageRadio);
         },
         [&] { Cancel(); }});
    EXPECT_EQ(doc->getPercentCompleteRollUp(), 0);
    // Cancel must not only keep the roll-up but also ask for no recalculation at all.
    EXPECT_EQ(spy.mCalls, "");

    Run(cColumnFormat::kSummaries,
        {[&] { ClickPane(cColumnFormatSummariesTab::kWeightedAverageRadio); }, [&] { Ok(); }});
    EXPECT_EQ(doc->getPercentCompleteRollUp(), 1);
    // Only the first three characters are compared, as other recalculations may follow the summary
    // bars.
    EXPECT_EQ(spy.mCalls.substr(0, 3), "B+1") << "summary bars first, with the new roll-up";

    // Another column does not offer the choice, and its OK leaves the roll-up.
    spy.mCalls.clear();
    SelectColumns({{1, CustomBarField(10)}});
    Run(cColumnFormat::kSummaries, {[&] {
            EXPECT_EQ(StateOf(cColumnFormatSummariesTab::kSummarizeGroup), "hidden");
            EXPECT_EQ(StateOf(cColumnFormatSummariesTab::kSummarizationGroupBox), "hidden");
            Ok();
        }});
    EXPECT_EQ(doc->getPercentCompleteRollUp(), 1);
    // Looks only for the letter B: OK on another column may ask for other work, but not for the
    // summary bars.
    EXPECT_EQ(spy.mCalls.find('B'), std::string::npos) << "nothing to roll up again";
    // The spy is a local object, so the report has to let go of it before the test returns.
    fx->report->VPlnSRpt_Set_RecalcEngines(nullptr);
}

// The activity name column sets the indent per outline level, which moves a child's name in the
// view; Cancel keeps it, and other columns do not offer it.
TEST_F(ColumnFormatTest, TheNameColumnSetsTheIndentPerOutlineLevel) {
    // An assertion that fails in the helper only ends the helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(IndentUnderA({abc.activityB}));
    const UInt start = fx->report->VPlnSRpt_OutlineIndent();
    SelectColumns({{4, 2}});
    // The cell rectangle is asked for by column number, so the display position of the name column
    // is converted first.
    const Long main = fx->report->SRpt_ActCRptCNum_ColNum(fx->report->SRpt_Main_DisColNum());
    // Measures the indent as drawn. The rectangle comes in with its left edge at 0, so what is
    // added for a child at level 2 is the indent of exactly one level.
    auto childLeft = [&] {
        Rect r{0, 0, 20, 100};
        fx->editor->SRE_VDate_TE_Cell_Rect_For_Outline(fx->LineOf(abc.activityB), main, &r);
        return r.left;
    };
    EXPECT_EQ(childLeft(), Int(start));
    struct Case {
        Long indentSet;
        bool ok;
        // The indent expected after the run, in the report as well as in the drawn position. The
        // cases build on each other: Cancel keeps the starting value, OK sets 30, and the last one
        // goes from 30 to 0, which is allowed.
        UInt indent;
    } cases[] = {{30, false, start}, {30, true, 30}, {0, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.indentSet) + (c.ok ? " OK" : " Cancel"));
        Run(cColumnFormat::kDisplay,
            {[&] {
                 EXPECT_EQ(StateOf(cColumnFormatDisplayTab::kIndentSpin), "shown enabled");
                 EXPECT_EQ(StateOf(cColumnFormatDisplayTab::kIndentPreview), "shown enabled");
                 auto* spin = dynamic_cast<VADIZ::cControl*>(Pane(cColumnFormatDisplayTab::kIndentSpin));
                 ASSERT_NE(spin, nullptr);
                 spin->SetControlValue(c.indentSet);
                 // The value set from code raises no event, so the spin box's message is sent by
                 // hand.
                 spin->HandleEvent(spin, VADIZ::kMsgSpinBoxModified, cColumnFormatDisplayTab::kIndentSpin,
                                   nullptr);
             },
             [&] {
                 // Checked before closing in both cases. With Cancel this shows that the tab had
                 // taken the 30 and that it was then dropped, not that it never arrived.
                 EXPECT_EQ(Dialog()->mDisplayTab->mNameIndent, UInt(c.indentSet));
                 c.ok ? Ok() : Cancel();
             }});
        EXPECT_EQ(fx->report->VPlnSRpt_OutlineIndent(), c.indent);
        // The stored value alone would not show that the view uses it, so the position of the
        // child's name is measured again.
        EXPECT_EQ(childLeft(), Int(c.indent));
    }
    SelectColumns({{1, CustomBarField(10)}});
    Run(cColumnFormat::kDisplay, {[&] {
            EXPECT_EQ(StateOf(cColumnFormatDisplayTab::kIndentSpin), "hidden");
            EXPECT_EQ(StateOf(cColumnFormatDisplayTab::kIndentGroup), "hidden");
            Cancel();
        }});
}

TEST_F(ColumnFormatTest, ATextColumnOffersCountOnly) {
    const UInt text =
        fx->FieldOfType(1, 2, 48);  // a text field of the bars file that is no built-in summary field
    ASSERT_NE(text, 0u);
    SelectColumns({{1, text}});
    Run(cColumnFormat::kSummaries, {[&] {
            // The value checkboxes have consecutive ids from the total up to the count, and the
            // loop stops just before the count.
            for (ULong id = cColumnFormatSummariesTab::kTotalCheck;
                 id < cColumnFormatSummariesTab::kCountCheck; ++id)
                EXPECT_EQ(StateOf(id), "shown disabled") << id;
            EXPECT_EQ(StateOf(cColumnFormatSummariesTab::kCountCheck), "shown enabled");
            EXPECT_EQ(StateOf(cColumnFormatSummariesTab::kNoneRadio), "shown enabled");
            // The buttons after none are in option order: none + 1 is the total, which text cannot
            // have, and none + 5 is the count.
            EXPECT_EQ(StateOf(cColumnFormatSummariesTab::kNoneRadio + 1), "shown disabled");
            EXPECT_EQ(StateOf(cColumnFormatSummariesTab::kNoneRadio + 5), "shown enabled");
            Cancel();
        }});
}

TEST_F(ColumnFormatTest, AnImageColumnHasNoTextAttributesTab) {
    UInt file = 1, image = fx->FieldOfType(1, 20, 1);
    // Falls back to the activities if the bars file has no image field; the file variable is
    // changed within the call, so the selection below uses the matching file.
    if (image == 0) image = fx->FieldOfType(file = 4, 20, 1);
    ASSERT_NE(image, 0u);
    SelectColumns({{file, image}});
    Run(cColumnFormat::kSummaries, {[&] {
            EXPECT_EQ(Pages(), (std::vector<ULong>{cColumnFormat::kSetupPage, cColumnFormat::kDisplayPage,
                                                   cColumnFormat::kSummariesPage}));
            // Summaries is only the third page here but keeps its fixed index 7006; an index taken
            // from the position would give 7003.
            EXPECT_EQ(Dialog()->GetHelpIndex(), 7006);
            Cancel();
        }});
}

TEST_F(ColumnFormatTest, TextAttributesWritesOnlyWhatTheColumnsShareOrTheUserSets) {
    const UInt first = CustomBarField(10), second = fx->FieldOfType(1, 10, Long(first) + 1);
    SelectColumns({{1, first}, {1, second}});
    // The sizes differ and the alignments agree, so the tab starts with one attribute unset and
    // one shared.
    Column(1, first)->mCellTInfo.size = 11;
    Column(1, second)->mCellTInfo.size = 14;
    Column(1, first)->mCellTInfo.hAlign = 1;
    Column(1, second)->mCellTInfo.hAlign = 1;
    Run(cColumnFormat::kDisplay, {[&] {
            // The dialog opens on Display, yet the Text attributes tab already holds the merged
            // values, since this test reads them without bringing it to the front.
            cColumnFormatTextAttributesTab* tab = Dialog()->mTextAttributesTab;
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(tab->mTInfo.size, NilI) << "the sizes differ";
            EXPECT_EQ(tab->mTInfo.hAlign, 1) << "the alignment is shared";
            // As the panel reports a colour chosen.
            tab->mTInfo.color = cZOVColor::red;
            Ok();
        }});
    // The unset size is skipped when OK writes the attributes, so the columns keep 11 and 14 while
    // both take the chosen colour.
    EXPECT_EQ(Column(1, first)->mCellTInfo.size, 11);
    EXPECT_EQ(Column(1, second)->mCellTInfo.size, 14);
    EXPECT_TRUE(Column(1, first)->mCellTInfo.color == cZOVColor::red);
    EXPECT_TRUE(Column(1, second)->mCellTInfo.color == cZOVColor::red);
}

TEST_F(ColumnFormatTest, BuildFromDataCollectsEachValueOfTheShownBarsOnce) {
    const UInt text = fx->FieldOfType(1, 2, 48);
    SelectColumns({{1, text}});
    fx->SetText(1, text, abc.barA, "North");
    // The carriage return inside this value would break it into two lines; the list is expected to
    // hold it as one choice with a space, "East gate".
    fx->SetText(1, text, abc.barB, "East\rgate");
    fx->SetText(1, text, abc.barC, "North");
    cFld* fld = fx->doc->DB_Fld(1, text);
    Run(cColumnFormat::kChoiceList, {[&] {
                                         ASSERT_NE(Dialog()->mChoiceListTab, nullptr);
                                         // The front tab's number is looked up as a page and
                                         // compared by pane id, so the check does not depend on
                                         // how many tabs are offered.
                                         EXPECT_EQ(Tabs()->GetPage(Tabs()->GetControlValue())->GetPaneID(),
                                                   cColumnFormat::kChoiceListPage);
                                         ClickPane(cColumnFormatChoiceListTab::kTextsRadio);
                                     },
                                     [&] { ClickPane(cColumnFormatChoiceListTab::kBuildButton); },
                                     [&] { ClickPane(cColumnFormatChoiceListTab::kRestrictCheck); },
                                     [&] {
                                         // Restricting the entries to the list rules out adding
                                         // new ones, so the checkbox for appending is disabled.
                                         EXPECT_EQ(StateOf(cColumnFormatChoiceListTab::kAppendCheck),
                                                   "shown disabled");
                                         Ok();
                                     }});
    cFldChoicLMgr* list = fld->Fld_ChoicLMgr();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> texts;
    // Choices count from 1 up to and including the number of choices.
    for (Long n = 1; n <= list->FldChoicLMgr_NumChoices(false); ++n) {
        cStr s;
        list->FldChoicLMgr_Get_Str(&s, Int(n));
        std::string narrow;
        s.Str_Get(narrow);
        texts.push_back(narrow);
    }
    // North occurs on the first and the third bar but is listed once, in the place where it was
    // first met; the list is not sorted.
    EXPECT_EQ(texts, (std::vector<std::string>{"North", "East gate"}));
    EXPECT_TRUE(list->FldChoicLMgr_Restrict());
    EXPECT_FALSE(list->FldChoicLMgr_Flag2());

    // Emptied, the list is removed instead of being stored empty.
    const std::string before = DocumentStream();
    Run(cColumnFormat::kChoiceList,
        {[&] { ClickPane(cColumnFormatChoiceListTab::kClearButton); }, [&] { Cancel(); }});
    EXPECT_EQ(DocumentStream(), before) << "Cancel changes nothing";
    Run(cColumnFormat::kChoiceList,
        {[&] { ClickPane(cColumnFormatChoiceListTab::kClearButton); }, [&] { Ok(); }});
    // The field has no list object at all afterwards, so a caller has to expect null here.
    EXPECT_EQ(fld->Fld_ChoicLMgr(), nullptr);
}

TEST_F(ColumnFormatTest, AChoiceListGoesOnTheClipboardOneChoiceALineAndComesBack) {
    const UInt text = fx->FieldOfType(1, 2, 48);
    SelectColumns({{1, text}});
    cFld* fld = fx->doc->DB_Fld(1, text);
    ASSERT_NE(wUApp, nullptr);
    // The Unicode text type is set for the clipboard, since the list is copied and pasted as text.
    wUApp->UApp_Set_ScrapType(2, FOUR_CC("utxt"));
    auto* own = new cFldChoicLMgr;
    for (const char* t : {"Alpha", "Beta", "Gamma"}) {
        cStr s(t);
        // Position 0 adds at the end, so the list reads Alpha, Beta, Gamma.
        own->FldChoicLMgr_Ins_Str(&s, 0);
    }
    fld->Fld_Dup_ChoicLMgr(own, true);
    // The list is emptied between Copy and Paste, so the choices found after OK can only have come
    // from the clipboard.
    Run(cColumnFormat::kChoiceList, {[&] { ClickPane(cColumnFormatChoiceListTab::kCopyButton); },
                                     [&] { ClickPane(cColumnFormatChoiceListTab::kClearButton); },
                                     [&] { ClickPane(cColumnFormatChoiceListTab::kPasteButton); },
                                     [&] {
                                         cStr clip;
                                         EXPECT_TRUE(clip.Str_FindScrap());
                                         Ok();
                                     }});
    cFldChoicLMgr* list = fld->Fld_ChoicLMgr();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->FldChoicLMgr_NumChoices(false), 3);
    cStr third;
    list->FldChoicLMgr_Get_Str(&third, 3);
    EXPECT_EQ(third.Str_Cmp("Gamma"), 0);
    cStr clip;
    ASSERT_TRUE(clip.Str_Get_Scrap());
    // Each choice ends with a carriage return, the last one too, yet pasting this text gave three
    // choices and no empty fourth.
    EXPECT_EQ(clip.Str_Cmp("Alpha\rBeta\rGamma\r"), 0) << "plain text, one choice a line";
}

// The choice list shows its row-move handle in the selected row, or in every choice's row while
// none is selected, never in the empty last row; a choice dragged with the mouse moves there.
TEST_F(ColumnFormatTest, AChoiceIsDraggedToItsPlace) {
    const UInt text = fx->FieldOfType(1, 2, 48);
    SelectColumns({{1, text}});
    cFld* fld = fx->doc->DB_Fld(1, text);
    auto* own = new cFldChoicLMgr;
    for (const char* t : {"Alpha", "Beta", "Gamma"}) {
        cStr s(t);
        own->FldChoicLMgr_Ins_Str(&s, 0);
    }
    fld->Fld_Dup_ChoicLMgr(own, true);
    // Collected inside the step and compared after the run, when the list no longer exists.
    std::vector<bool> unselected, selected;
    Run(cColumnFormat::kChoiceList,
        {[&] {
             cColumnFormatChoiceListTab* tab = Dialog()->mChoiceListTab;
             auto* list = dynamic_cast<VADIZ::cMacListView*>(Pane(cColumnFormatChoiceListTab::kList));
             ASSERT_TRUE(tab && list);
             // Three choices and the empty last row, which is where a new one would be typed.
             ASSERT_EQ(list->GetRowCount(), 4);
             list->ClearSelection();
             for (Long r = 1; r <= 4; ++r) unselected.push_back(tab->IsHandleRow(list, r));
             list->SetItemSelection(1, 1, true, false);
             for (Long r = 1; r <= 4; ++r) selected.push_back(tab->IsHandleRow(list, r));
             // Item rectangles are relative to the list, while the mouse works in window
             // coordinates, so the list's origin is added to each centre.
             const plat::HIRect v = ToPlatView(list->GetControlRef())->FrameInWindow();
             auto centre = [&](Long row) {
                 const VADIZ::cRect c = list->GetItemRect(row, 1);
                 return plat::HIPoint{v.origin.x + (c.left + c.right) / 2.0,
                                      v.origin.y + (c.top + c.bottom) / 2.0};
             };
             const plat::HIPoint press = centre(1), drop = centre(3);
             plat::Window* w = ToPlatWindow(Window()->GetWindowRef());
             mBackend.Press(w, press.x, press.y);
             // A short first move of 8 turns the press into a drag before the pointer goes on to
             // the target row.
             mBackend.Drag(w, press.x, press.y + 8);
             mBackend.Drag(w, drop.x, drop.y);
             mBackend.Release(w, drop.x, drop.y);
         },
         [&] { Ok(); }});
    EXPECT_EQ(unselected, (std::vector<bool>{true, true, true, false}));
    // With row 1 selected only that row keeps its handle; without a selection all three choices
    // have one.
    EXPECT_EQ(selected, (std::vector<bool>{true, false, false, false}));
    cFldChoicLMgr* list = fld->Fld_ChoicLMgr();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> order;
    for (Int n = 1; n <= list->FldChoicLMgr_NumChoices(false); ++n) {
        cStr choice;
        list->FldChoicLMgr_Get_Str(&choice, n);
        std::wstring w;
        choice.Str_Get(w);
        order.push_back(ColFmtTest_Narrow(w));
    }
    // Alpha is dropped on row 3 and takes that place, while Beta and Gamma each move up by one.
    EXPECT_EQ(order, (std::vector<std::string>{"Beta", "Gamma", "Alpha"}));
}

TEST(ColumnFormatRules, DefaultValueKindsByFieldType) {
    // Kinds 1 none, 2 fixed text, 3 current date/time, 4 serial number.
    struct Case {
        Int type;
        // Indexed by kind minus 1. A number can have a serial number but no current date, a date
        // the reverse, and a hyperlink takes no default at all.
        std::array<bool, 4> enabled;
    } cases[] = {{2, {true, true, true, true}},
                 {10, {true, true, false, true}},
                 {8, {true, true, true, false}},
                 {9, {true, true, true, true}},
                 {19, {true, false, false, false}}};
    for (const Case& c : cases)
        for (Int kind = 1; kind <= 4; ++kind)
            EXPECT_EQ(cColumnFormatDefaultValuesTab::KindEnabled(kind, c.type), c.enabled[size_t(kind - 1)])
                << c.type << "/" << kind;
}

TEST_F(ColumnFormatTest, DefaultValuesStartEachKindAfreshAndNoneRemovesTheDefault) {
    const UInt number = CustomBarField(10);
    SelectColumns({{1, number}});
    cFld* fld = fx->doc->DB_Fld(1, number);
    const std::string before = DocumentStream();
    // A start value that the edit field never holds, so the empty text expected below proves that
    // the field was really read.
    std::wstring text = L"unread";
    Run(cColumnFormat::kDefaultValues,
        {[&] {
             EXPECT_EQ(StateOf(cColumnFormatDefaultValuesTab::kDateTimeRadio), "shown disabled")
                 << "a number";
             EXPECT_EQ(StateOf(cColumnFormatDefaultValuesTab::kLockCheck), "shown disabled") << "kind none";
             ClickPane(cColumnFormatDefaultValuesTab::kTextRadio);
         },
         [&] { TypeInto(cColumnFormatDefaultValuesTab::kTextEdit, L"12"); },
         [&] { ClickPane(cColumnFormatDefaultValuesTab::kSerialRadio); },
         [&] {
             // The 12 typed for the fixed text must not show up as the first serial number: the
             // new kind starts with 1 and step 1.
             EXPECT_EQ(Dialog()->mDefaultValuesTab->mDflVal->DflVal_Next(), 1);
             EXPECT_EQ(Dialog()->mDefaultValuesTab->mDflVal->DflVal_Step(), 1);
             // Going back to fixed text checks the other direction, that the tab does not remember
             // the earlier entry.
             ClickPane(cColumnFormatDefaultValuesTab::kTextRadio);
         },
         [&] {
             Pane(cColumnFormatDefaultValuesTab::kTextEdit)->GetDescriptor(text);
             Cancel();
         }});
    EXPECT_EQ(text, L"") << "the earlier text is not back";
    EXPECT_EQ(DocumentStream(), before) << "Cancel changes nothing";

    Run(cColumnFormat::kDefaultValues,
        {[&] { ClickPane(cColumnFormatDefaultValuesTab::kSerialRadio); },
         [&] { ClickPane(cColumnFormatDefaultValuesTab::kLockCheck); }, [&] { Ok(); }});
    ASSERT_NE(fld->Fld_DBDflVal(), nullptr);
    // Kind 4 is the serial number. The lock is stored with the default, which is why removing the
    // default below removes both.
    EXPECT_EQ(fld->Fld_DBDflVal()->DflVal_Kind(), 4);
    EXPECT_FALSE(fld->Fld_DBDflVal()->DflVal_CanModify()) << "locked";
    Run(cColumnFormat::kDefaultValues,
        {[&] { ClickPane(cColumnFormatDefaultValuesTab::kNoneRadio); }, [&] { Ok(); }});
    // A field without a default has no object for it, so null is the expected state and not an
    // object of kind 1.
    EXPECT_EQ(fld->Fld_DBDflVal(), nullptr) << "none removes the default and its lock";
}

TEST_F(ColumnFormatTest, ADateFieldsCurrentValueIsTheDate) {
    const UInt date = CustomBarField(8);
    SelectColumns({{1, date}});
    Run(cColumnFormat::kDefaultValues, {[&] {
                                            // Dates do not count up, so the serial number is not
                                            // offered for them.
                                            EXPECT_EQ(StateOf(cColumnFormatDefaultValuesTab::kSerialRadio),
                                                      "shown disabled");
                                            ClickPane(cColumnFormatDefaultValuesTab::kDateTimeRadio);
                                        },
                                        [&] { Ok(); }});
    cDBDflVal* dflt = fx->doc->DB_Fld(1, date)->Fld_DBDflVal();
    ASSERT_NE(dflt, nullptr);
    EXPECT_EQ(dflt->DflVal_Kind(), 3);
    // For a field of type date, selector 1 stands for the date.
    EXPECT_EQ(dflt->DflVal_Selector(), 1);
}

TEST_F(ColumnFormatTest, UncheckingStoredPerBarAsksAndMovesTheFieldToTheActivities) {
    // Starts at 250, the first bar field for which the option can be changed.
    const UInt field = fx->FieldOfType(1, 10, 250);
    ASSERT_GE(field, 250u);
    // Keeps the chosen field out of the range 1310 to 1829, where the option is not free for every
    // field.
    ASSERT_FALSE(field >= 1310 && field <= 1829);
    SelectColumns({{1, field}});
    ScriptedPrompts prompts;
    prompts.boxAnswers = {2, 1};  // declined, then accepted
    bool reopened = false;
    Run(cColumnFormat::kSetup, {[&] {
                                    EXPECT_EQ(StateOf(cColumnFormatSetupTab::kStoredPerBarCheck),
                                              "shown enabled");
                                    ClickPane(cColumnFormatSetupTab::kStoredPerBarCheck);
                                },
                                [&] {
                                    // Unchecking alone already turns the target from the bars to
                                    // the activities in the tab; the document is asked to follow
                                    // only on OK.
                                    EXPECT_EQ(Dialog()->mTargetFileID, 4u);
                                    // The answer is queued before the click, because OK brings up
                                    // the question and waits for it. Button 1 declines and button
                                    // 0 accepts.
                                    mBackend.AnswerAlert(1);  // declined
                                    Ok();
                                },
                                [&] {
                                    reopened = cColumnFormat::Shown() != nullptr;
                                    // Declining also resets the target to the bars, so the
                                    // checkbox has to be clicked once more before the second OK.
                                    EXPECT_EQ(Dialog()->mTargetFileID, 1u) << "back to the bars";
                                    ClickPane(cColumnFormatSetupTab::kStoredPerBarCheck);
                                },
                                [&] {
                                    mBackend.AnswerAlert(0);
                                    Ok();
                                }});
    EXPECT_TRUE(reopened) << "declining kept the dialog open";
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_NE(prompts.shown[0].find("values are stored"), std::string::npos) << prompts.shown[0];
    // The field is found in the activities file under its old id, and the next check shows that
    // its type came along.
    cFld* moved = fx->doc->DB_Fld(4, field);
    ASSERT_NE(moved, nullptr) << "an activity field of the same id";
    EXPECT_EQ(moved->FieldType(), 10);
}

TEST_F(ColumnFormatTest, AFormulaNamingTheRenamedFieldNamesItByItsNewName) {
    const UInt number = CustomBarField(10);
    cStr oldName;
    fx->doc->DB_Fld(1, number)->Fld_Cpy_Name(&oldName);
    std::string old;
    oldName.Str_Get(old);
    auto* formula = dynamic_cast<cCalculationFld*>(fx->doc->DB_Fld(1, 1730));
    ASSERT_NE(formula, nullptr);
    // Initialises the calculation that the field already owns, so the formula becomes the
    // document's and there is nothing to release here.
    cDBFldCalc* calc = INIT_NEW_DBFldCalc(formula->CalculationFld_Calc(), fx->doc, 1, 1730);
    ASSERT_NE(calc, nullptr);
    cStr text;
    // The formula names the field by its present name in brackets, so it has to be built from the
    // name read above.
    text.Str_Cpy(("[" + old + "] + 1").c_str());
    calc->Calculation_Set_Str(&text);
    // The formula is tokenized while the old name is still valid, before the rename takes place.
    ASSERT_EQ(calc->Calculation_Build_TokenTbl(), 0);
    ASSERT_TRUE(calc->Calculation_Eval_DataType());
    // The formula was set directly on the calculation, so the document's calculation manager is
    // brought up to date for file 1 before the dialog is used.
    fx->doc->DB_CalcMgr()->DBCalcMgr_VDate_ModUpadteTbl(1);
    SelectColumns({{1, number}});
    Run(cColumnFormat::kSetup,
        {[&] { TypeInto(cColumnFormatSetupTab::kNameEdit, L"Net cost"); }, [&] { Ok(); }});
    cStr after;
    // The calculation is fetched from the field again and its text read anew; nobody retyped it,
    // so the new name comes from the rename.
    formula->CalculationFld_Calc()->Calculation_Cpy_Str(&after);
    std::string shown;
    after.Str_Get(shown);
    EXPECT_EQ(shown, "[Net cost] + 1");
}
