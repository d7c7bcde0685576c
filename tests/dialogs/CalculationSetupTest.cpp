// The formula editor on a headless schedule: checking a formula (errors, a changed result type,
// an empty formula), Cancel putting the calculation back, the items inserted at the caret and
// the fields and functions offered.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/field/cFld.h"
#include "database/formula/cCalculationFld.h"
#include "database/formula/cDBFldCalc.h"
#include "database/formula/cFuncListVLT.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/view/cCalculationSetup.h"
#include "document/cVPlnDB.h"
#include "platform/core/View.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/GanttFixture.h"
#include "support/PlatformTestSupport.h"
#include "support/ScriptedPrompts.h"
#include "ui/control/cControl.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/editor/ISREDialogsHost.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Tests queue their clicks and typing as steps before the modal Show call, because that call
// returns only once the editor has closed. Chain hands the backend one step at a time, each step
// finds the open editor through cCalculationSetup::Shown, and the last one has to close it.
// Afterwards the assertions read what was left in the shared calculation, which the editor works
// on directly, and what the scripted prompts recorded. Anything living in the window, such as a
// selection or the offered lists, has to be copied out by a step while the editor is still open.
cVPlnDB* CalcSetupTest_NewDocument() { return BUILD_VPlnDB(false); }
void CalcSetupTest_CloseDocument(cVPlnDB* doc) {
    if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
}

// Converts character by character, which is enough for the ASCII formulas and names compared here;
// it is no general encoding conversion.
std::string CalcSetupTest_Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// The calculation's stored record.
std::string CalcSetupTest_Bytes(cCalculation* calc) {
    // The stream is counted by reference, so it goes through release() and not delete. If it
    // cannot be set up, or the calculation does not append with result 0, the returned string
    // stays empty.
    auto* stream = new cExpRWBf;
    std::string bytes;
    if (INIT_NEW_RWBf(stream, 512, true, MachineType_Native) && stream->RWBf_Data() &&
        calc->Obj_ApndTo_RWBf(stream) == 0)
        bytes.assign(stream->RWBf_Data(), size_t(stream->RWBf_Length()));
    stream->release();
    return bytes;
}

std::string CalcSetupTest_Text(const cCalculation* calc) {
    cStr s;
    calc->Calculation_Cpy_Str(&s);
    std::wstring w;
    s.Str_Get(w);
    return CalcSetupTest_Narrow(w);
}

// Holds one schedule and one calculation that the tests edit in place. The calculation is no
// stored column of the document, so a test can give it any formula first.
class CalculationSetupTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The UI elements and the view factory are in place before any test can open the editor,
        // whose panes are built through them.
        VADIZ::RegisterUIElements();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        fx = std::make_unique<GanttFixture>(CalcSetupTest_NewDocument, CalcSetupTest_CloseDocument);
        fx->BuildABC();
        // Adopt takes over the reference that came with the new object, so the reset in TearDown
        // drops the last one held here.
        calc = ZOV::RetainPointer<cDBFldCalc>::Adopt(INIT_NEW_DBFldCalc(new cDBFldCalc, fx->doc, 1, 0));
    }
    void TearDown() override {
        // The calculation was created for the fixture's document, so it goes before the document
        // is closed.
        calc.reset();
        fx.reset();
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        PlatformTest::TearDown();
    }
    // The calculation with the formula checked, as a stored column has it.
    void Formula(const char* text) {
        cStr s;
        s.Str_Cpy(text);
        // The order matters: the token table is built from the text, and the result type is worked
        // out from the tokens. A failed assertion leaves only this helper, and the calling test
        // runs on.
        calc->Calculation_Set_Str(&s);
        ASSERT_EQ(calc->Calculation_Build_TokenTbl(), 0) << text;
        ASSERT_TRUE(calc->Calculation_Eval_DataType()) << text;
    }
    static cCalculationSetup* Editor() { return cCalculationSetup::Shown(); }
    // Gives null when no editor is open, so callers assert on the result instead of crashing.
    static VADIZ::cPane* Pane(ULong id) {
        return Editor() && Editor()->Window() ? Editor()->Window()->FindPaneByID(id) : nullptr;
    }
    // Clicks the middle of the control in window coordinates, through the same path as a real
    // mouse click. A control at x 20 with width 80 is hit at x 60.
    void ClickPane(ULong id) {
        auto* control = dynamic_cast<VADIZ::cStandardControl*>(Pane(id));
        ASSERT_NE(control, nullptr) << id;
        plat::View* v = ToPlatView(control->GetControlRef());
        ASSERT_NE(v, nullptr) << id;
        const plat::HIRect r = v->FrameInWindow();
        mBackend.Click(ToPlatWindow(Editor()->Window()->GetWindowRef()), r.origin.x + r.size.width / 2,
                       r.origin.y + r.size.height / 2);
    }
    // The formula as the user typed it.
    void Type(const std::wstring& text) {
        auto* edit = dynamic_cast<VADIZ::cEditText*>(Pane(cCalculationSetup::kFormulaText));
        ASSERT_NE(edit, nullptr);
        edit->SetDescriptor(text);
        // Setting the text from code is not typing, so the change is reported to the editor by
        // hand.
        Editor()->HandleEditTextModified(edit, cCalculationSetup::kFormulaText);
    }
    using Steps = std::vector<std::function<void()>>;
    // Runs the steps inside the editor's modal run; the last step must close it.
    bool Run(Steps steps, Long fieldID = 0) {
        // The steps move into shared storage because the queued callbacks use them after this call
        // to Chain has returned.
        Chain(std::make_shared<Steps>(std::move(steps)), 0);
        const bool ok = cCalculationSetup::Show(fx->doc, fx->report, 1, fieldID, calc.get());
        // Drops whatever is still queued, so that a run that ended early cannot leak steps into
        // the next one.
        mBackend.ClearScript();
        EXPECT_EQ(cCalculationSetup::Shown(), nullptr) << "the editor closed";
        return ok;
    }
    // Queues step i and, only after it has run, step i + 1. With three steps the last index is 2,
    // and 3 < 3 ends the chain. The list must not be empty, since step 0 is read without a check.
    void Chain(std::shared_ptr<Steps> steps, size_t i) {
        mBackend.Then([this, steps, i] {
            // A missing editor ends the chain here, as the callback returns before running its
            // step or queuing another.
            ASSERT_NE(Editor(), nullptr) << "the editor is open at step " << i;
            (*steps)[i]();
            if (i + 1 < steps->size()) Chain(steps, i + 1);
        });
    }
    // Returns a callback instead of clicking, because the step list is put together before the
    // editor exists and the button can be looked up only later.
    std::function<void()> Ok() {
        return [this] { ClickPane(VADIZ::cDialogWindow::kOkButton); };
    }
    std::function<void()> Cancel() {
        return [this] { ClickPane(VADIZ::cDialogWindow::kCancelButton); };
    }
    // Runs as a step of its own after the OK click, when that click has been answered.
    std::function<void()> StillOpen() {
        return [] { EXPECT_NE(cCalculationSetup::Shown(), nullptr) << "the editor stayed open"; };
    }

    std::unique_ptr<GanttFixture> fx;
    ZOV::RetainPointer<cDBFldCalc> calc;
    // Records each message box and answers it from boxAnswers in order, so no test waits for a
    // user.
    ScriptedPrompts prompts;
};

TEST_F(CalculationSetupTest, WithoutDocumentViewOrCalculationNothingOpens) {
    // No steps are queued here: each call has to return by itself, for nothing would close an
    // editor that opened.
    EXPECT_FALSE(cCalculationSetup::Show(nullptr, fx->report, 1, 0, calc.get()));
    EXPECT_FALSE(cCalculationSetup::Show(fx->doc, nullptr, 1, 0, calc.get()));
    EXPECT_FALSE(cCalculationSetup::Show(fx->doc, fx->report, 1, 0, nullptr));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(CalculationSetupTest, AnEmptyFormulaPassesAndOkCloses) {
    EXPECT_TRUE(Run({Ok()}));
    EXPECT_EQ(CalcSetupTest_Text(calc.get()), "");
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(CalculationSetupTest, ASyntaxErrorShowsItsMessageSelectsTheFaultyTextAndKeepsTheEditorOpen) {
    // Start values that no selection can have, so the expectations fail if the step never reads
    // the real ones.
    Long start = -1, end = -1;
    const bool ok = Run({[&] { Type(L"1 + sum(2)"); }, Ok(), StillOpen(),
                         [&] {
                             auto* edit =
                                 dynamic_cast<VADIZ::cEditText*>(Pane(cCalculationSetup::kFormulaText));
                             ASSERT_NE(edit, nullptr);
                             edit->GetSelection(start, end);
                         },
                         Cancel()});
    EXPECT_FALSE(ok);
    ASSERT_EQ(prompts.shown.size(), 1u);
    // Error 4 of the tokenizer, a name that is no function: text 23017, and "sum(" selected.
    EXPECT_EQ(prompts.shown[0],
              "box The formula contains a character or function name that is not allowed.|");
    // In "1 + sum(2)" the s stands at offset 4 and the opening bracket at 7; the end is exclusive,
    // hence 8.
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 8);
}

TEST_F(CalculationSetupTest, ATypeChangeIsAskedRefusingKeepsTheOldFormulaAcceptingTakesTheNew) {
    Formula("1 + 2");
    ASSERT_EQ(calc->Calculation_DataType(), 2);
    // Answer 2 refuses the change of type and answer 1 accepts it, one for each OK click.
    prompts.boxAnswers = {2, 1};
    const bool ok = Run({[&] { Type(L"\"a\" + \"b\""); }, Ok(), StillOpen(),
                         [&] {
                             // After the refusal both the text and the type must be the old ones.
                             // The typed formula is still in the window, so the second OK submits
                             // it without typing it again.
                             EXPECT_EQ(CalcSetupTest_Text(calc.get()), "1 + 2");
                             EXPECT_EQ(calc->Calculation_DataType(), 2);
                         },
                         Ok()});
    EXPECT_TRUE(ok);
    ASSERT_EQ(prompts.shown.size(), 2u);
    // Only the first 31 characters are compared, which leaves the rest of the wording free.
    EXPECT_EQ(prompts.shown[0].substr(0, 31), "box The formula now gives a val");
    EXPECT_EQ(CalcSetupTest_Text(calc.get()), "\"a\" + \"b\"");
    EXPECT_EQ(calc->Calculation_DataType(), 1);
}

TEST_F(CalculationSetupTest, ANewCalculationTakesAnyResultTypeWithoutAsking) {
    // The calculation has no formula yet, so there is no earlier result type that the text could
    // differ from.
    EXPECT_TRUE(Run({[&] { Type(L"\"a\""); }, Ok()}));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(calc->Calculation_DataType(), 1);
}

TEST_F(CalculationSetupTest, CancelPutsBackTheCalculationAsItWasAtOpening) {
    // A criterion's calculation is edited in place: after Cancel it must be as it came in,
    // whether the new formula passed the check or failed it.
    for (const wchar_t* typed : {L"2 * 3", L"2 * (3"}) {
        SCOPED_TRACE(CalcSetupTest_Narrow(typed));
        // Set anew in each pass, so the second pass does not depend on the first Cancel having
        // worked.
        Formula("1 + 2");
        const std::string before = CalcSetupTest_Bytes(calc.get());
        // The recorder lives for the whole test; without clearing, the second pass would count two
        // boxes.
        prompts.shown.clear();
        EXPECT_FALSE(
            Run({[&] { Type(typed); }, [&] { ClickPane(cCalculationSetup::kCheckButton); }, Cancel()}));
        EXPECT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(CalcSetupTest_Text(calc.get()), "1 + 2");
        EXPECT_EQ(calc->Calculation_DataType(), 2);
        // The stored bytes also show changes that the text and the result type would not reveal.
        EXPECT_EQ(CalcSetupTest_Bytes(calc.get()), before);
    }
}

TEST_F(CalculationSetupTest, OperatorsGoInAtTheCaretTheQuotesWithTheCaretBetweenThem) {
    struct Case {
        Long row;
        const wchar_t* expected;
        // Counted from the caret at 1. Row 1 inserts three characters and the caret lands after
        // them at 4; row 14 inserts a space, two quotes and a space, and the caret lands two
        // further on at 3, between the quotes.
        Long caret;
    } cases[] = {{1, L"1 + ", 4}, {14, L"1 \"\" ", 3}, {15, L"1 () ", 3}};
    for (const Case& c : cases) {
        std::wstring text;
        Long start = -1, end = -1;
        Run({[&] {
                 Type(L"1");
                 auto* edit = dynamic_cast<VADIZ::cEditText*>(Pane(cCalculationSetup::kFormulaText));
                 ASSERT_NE(edit, nullptr);
                 // Puts the caret behind the typed 1 explicitly, since the result depends on where
                 // it stands.
                 edit->SetSelection(1, 1);
                 auto* list = dynamic_cast<VADIZ::cListView*>(Pane(cCalculationSetup::kOperatorList));
                 ASSERT_NE(list, nullptr);
                 VADIZ::cListViewItem item;
                 item.mRow = c.row;
                 item.mColumn = 1;
                 Editor()->HandleListViewDoubleClick(list, cCalculationSetup::kOperatorList, item);
                 text = Editor()->mFormulaText;
                 edit->GetSelection(start, end);
             },
             Cancel()});
        EXPECT_EQ(CalcSetupTest_Narrow(text), CalcSetupTest_Narrow(c.expected)) << c.row;
        EXPECT_EQ(start, c.caret) << c.row;
        EXPECT_EQ(end, c.caret) << c.row;
    }
}

TEST_F(CalculationSetupTest, TheFieldListLeavesOutTheFieldDefinedTheConstraintMomentAndUnreadableKinds) {
    // The field being defined: the first field the view offers.
    cVLT* offered = fx->report->VPlnSRpt_Build_User_FldPosTbl(true, true);
    ASSERT_NE(offered, nullptr);
    ASSERT_GT(offered->mNumLines, 2);
    UInt first[2] = {0, 0};
    std::memcpy(first, offered->L_Ptr(1), sizeof first);
    auto nameOf = [&](UInt file, UInt field) {
        cStr s;
        if (cFld* f = fx->doc->DB_Fld(file, field)) f->Fld_Cpy_Name(&s);
        std::wstring w;
        s.Str_Get(w);
        return w;
    };
    std::vector<std::wstring> excluded = {nameOf(first[0], first[1])};
    for (UInt field : {38u, 39u})
        if (fx->doc->DB_Fld(1, field)) excluded.push_back(nameOf(1, field));
    Long offeredOthers = 0;
    for (Long i = 2; i <= offered->mNumLines; ++i) {
        UInt pair[2] = {0, 0};
        std::memcpy(pair, offered->L_Ptr(i), sizeof pair);
        cFld* f = fx->doc->DB_Fld(pair[0], pair[1]);
        // A pair without a field goes into neither the excluded names nor the expected count.
        if (!f) continue;
        const Int type = f->FieldType();
        if (type == 1009 || type == 1020 || type == 1023)
            excluded.push_back(nameOf(pair[0], pair[1]));
        else if (!(pair[0] == 1 && (pair[1] == 38 || pair[1] == 39)))
            ++offeredOthers;
    }
    offered->release();
    // The calculation and the field id given to Run name the same field, as they do when a
    // column's own formula is edited.
    calc->DBFldCalc_Set_FileID_FldID(first[0], first[1]);
    std::vector<std::wstring> names, descriptions;
    Run({[&] {
             names = Editor()->mFieldNames;
             descriptions = Editor()->mFieldDescriptions;
         },
         Cancel()},
        Long(first[1]));
    EXPECT_EQ(Long(names.size()), offeredOthers);
    ASSERT_EQ(descriptions.size(), names.size());
    for (const std::wstring& name : excluded)
        for (const std::wstring& shown : names) EXPECT_NE(shown, name) << CalcSetupTest_Narrow(name);
    ASSERT_FALSE(names.empty());
    // A search with rfind at position 0 that yields 0 means that the description begins with this
    // text.
    EXPECT_EQ(CalcSetupTest_Narrow(descriptions[0])
                  .rfind("[" + CalcSetupTest_Narrow(names[0]) + "] A bar field.", 0),
              0u);
}

TEST_F(CalculationSetupTest, CategoryOneListsEveryFunctionByNameTheOthersOneCategoryEach) {
    Long all = 0, sum = 0;
    std::vector<std::string> firstTexts;
    Run({[&] {
             cCalculationSetup* e = Editor();
             ASSERT_NE(e->mShownFunctions, nullptr);
             all = e->mShownFunctions->mNumLines;
             cStr a, b;
             for (Long i = 1; i + 1 <= all; ++i) {
                 e->mShownFunctions->FuncListVLT_Get_FuncStr(i, &a);
                 e->mShownFunctions->FuncListVLT_Get_FuncStr(i + 1, &b);
                 // A result of 1 would mean that function i sorts after its successor; equal names
                 // are allowed.
                 EXPECT_NE(a.Str_Cmp(&b), 1) << i;
             }
             auto* menu = dynamic_cast<VADIZ::cPopUpMenu*>(Pane(cCalculationSetup::kCategoryPopUp));
             ASSERT_NE(menu, nullptr);
             for (Long category = 2; category <= 6; ++category) {
                 menu->SetControlValue(category);
                 // Setting the menu's value from code does not count as a click, so the handler is
                 // called to refill the list.
                 e->HandlePopUpMenuClick(menu, cCalculationSetup::kCategoryPopUp);
                 ASSERT_NE(e->mShownFunctions, nullptr);
                 sum += e->mShownFunctions->mNumLines;
                 // Menu value 1 is the full list, which shifts the keys by one: value 2 shows key
                 // 1 and value 6 shows key 5.
                 for (Long i = 1; i <= e->mShownFunctions->mNumLines; ++i)
                     EXPECT_EQ(e->mShownFunctions->FuncListVLT_Line(i).key, category - 1);
             }
         },
         Cancel()});
    EXPECT_GT(all, 40);
    EXPECT_EQ(sum, all);
}

TEST_F(CalculationSetupTest, TheResultTypeTexts) {
    struct Case {
        Int type;
        Long text;
    } cases[] = {{1, 24001}, {2, 24000}, {3, 24005}, {6, 24004}, {7, 24002}, {8, 24003}, {0, 24005}};
    // Types 3 and 0 share one text, 24005.
    for (const Case& c : cases) EXPECT_EQ(cCalculationSetup::ResultTypeString(c.type), c.text) << c.type;
}

TEST_F(CalculationSetupTest, TheScheduleViewsFormulaEditOpensOnTheBufferFieldsCalculation) {
    InstallDialogsHosts();
    cFld* field = fx->doc->DB_Fld(1, 1730);
    ASSERT_NE(field, nullptr);
    cFld* buffer = fx->doc->DB_Create_Buffer_Fld(field, 1, 1730, field->FieldType());
    ASSERT_NE(buffer, nullptr);
    Long file = 0, id = 0;
    // Chain is used without Run, because Run would open the editor on the fixture's calculation
    // while this test goes through the installed host.
    Chain(std::make_shared<Steps>(Steps{[&] {
                                            file = Editor()->mFileID;
                                            id = Editor()->mFieldID;
                                            Type(L"1 + 2");
                                        },
                                        Ok()}),
          0);
    const bool ok = SREDialogsHost_Get()->ShowCalculationSetup(*fx->editor, fx->doc, 1, 1730, buffer);
    mBackend.ClearScript();
    UninstallDialogsHosts();
    EXPECT_TRUE(ok);
    EXPECT_EQ(file, 1);
    EXPECT_EQ(id, 1730);
    auto* calculated = dynamic_cast<cCalculationFld*>(buffer);
    ASSERT_NE(calculated, nullptr);
    EXPECT_EQ(CalcSetupTest_Text(calculated->CalculationFld_Calc()), "1 + 2");
    EXPECT_EQ(calculated->CalculationFld_Calc()->Calculation_DataType(), 2);
    // The document's own field is untouched until the view puts the buffer in.
    cStr stored;
    // Reads the document's field, not the buffer, to show that OK wrote only into the copy.
    dynamic_cast<cCalculationFld*>(field)->CalculationFld_Calc()->Calculation_Cpy_Str(&stored);
    EXPECT_TRUE(stored.Str_Empty());
    buffer->release();
}

}  // namespace
