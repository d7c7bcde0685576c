// The resource information editor on a headless document: where it opens, its navigation, the
// name and rate checks applied on OK and on every move, what typing puts into the cache, and
// that Cancel leaves the document as it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "database/hyperlink/cURLObj.h"
#include "database/objfield/ObjRef.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/prefs/cResourceInfo.h"
#include "dialogs/prefs/cResourceInfoTabs.h"
#include "dialogs/prefs/cResourceRates.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/calendar/rWrkDay.h"
#include "platform/core/View.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/GanttFixture.h"
#include "support/PlatformTestSupport.h"
#include "support/ScriptedPrompts.h"
#include "ui/control/cControl.h"
#include "ui/control/cTab.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "ui/window/cWindowImp.h"
#include "viewmodel/vplan/cRsrcSRpt.h"

namespace {

constexpr UInt kInfoTest_File = 7;

cVPlnDB* InfoTest_NewDocument() { return BUILD_VPlnDB(false); }
void InfoTest_CloseDocument(cVPlnDB* doc) {
    if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
}

std::string InfoTest_Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// A schedule with the resources Ann (assigned to bar A, 40 an hour), Bob and Cy, in that order on
// the resource view model's lines.
class ResourceInfoTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        VADIZ::RegisterUIElements();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        fx = std::make_unique<GanttFixture>(InfoTest_NewDocument, InfoTest_CloseDocument);
        abc = fx->BuildABC();
        report = dynamic_cast<cRsrcSRpt*>(fx->doc->DB_Rpt(2));
        ASSERT_NE(report, nullptr);
        ann = report->addResource(L"Ann");
        bob = report->addResource(L"Bob");
        cy = report->addResource(L"Cy");
        ASSERT_NE(cy, 0u);
        fx->doc->getAssignDB()->addAssignment(ann, abc.barA, NilD, 100);
        Put(cResourceInfo::kStandardRateFld, ann, L"40/h");
    }
    void TearDown() override {
        mBackend.ClearScript();
        fx.reset();
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        PlatformTest::TearDown();
    }
    void Put(UInt field, UInt resource, const std::wstring& text) {
        cFld* fld = fx->doc->DB_Fld(kInfoTest_File, field);
        ASSERT_NE(fld, nullptr) << field;
        cStr s;
        s.Str_Cpy(text);
        rValue v{};
        ASSERT_TRUE(fld->Fld_Conv_Str_To_Value(&s, nullptr, &v)) << InfoTest_Narrow(text);
        fld->Fld_Put_Value(resource, v);
    }
    std::wstring Stored(UInt field, UInt resource) const {
        cStr text;
        fx->doc->DB_Cpy_ValueStr(kInfoTest_File, kInfoTest_File, field, resource, nullptr, &text);
        std::wstring out;
        text.Str_Get(out);
        return out;
    }
    static cResourceInfo* Form() { return cResourceInfo::Shown(); }
    static VADIZ::cDialogWindow* Window() { return Form() ? Form()->Window() : nullptr; }
    static VADIZ::cPane* Pane(ULong id) { return Window() ? Window()->FindPaneByID(id) : nullptr; }
    static std::string Title() {
        std::wstring t;
        if (Window()) Window()->GetDescriptor(t);
        return InfoTest_Narrow(t);
    }
    static std::wstring TextOf(ULong id) {
        std::wstring t;
        if (VADIZ::cPane* p = Pane(id)) p->GetDescriptor(t);
        return t;
    }
    // "shown enabled", "shown disabled", "hidden" or "missing".
    static std::string StateOf(ULong id) {
        VADIZ::cPane* p = Pane(id);
        if (!p) return "missing";
        if (!p->IsVisible()) return "hidden";
        return p->IsEnabled() ? "shown enabled" : "shown disabled";
    }
    static Long Tab() {
        auto* tab = dynamic_cast<VADIZ::cTab*>(Pane(cResourceInfo::kTabControl));
        return tab ? tab->GetControlValue() : 0;
    }
    static ULong Focused() {
        VADIZ::cDialogWindow* w = Window();
        if (!w || !w->GetWindowImp()) return 0;
        const VADIZ::ControlRef focus = w->GetWindowImp()->GetFocus();
        for (ULong id : {1006ul, 1010ul, 1011ul, 1014ul})
            if (auto* c = dynamic_cast<VADIZ::cStandardControl*>(Pane(id)); c && c->GetControlRef() == focus)
                return id;
        return 0;
    }
    void ClickPane(ULong id) {
        auto* control = dynamic_cast<VADIZ::cStandardControl*>(Pane(id));
        ASSERT_NE(control, nullptr) << id;
        plat::View* v = ToPlatView(control->GetControlRef());
        ASSERT_NE(v, nullptr) << id;
        const plat::HIRect r = v->FrameInWindow();
        plat::Window* w = cResourceRates::Shown()
                              ? ToPlatWindow(cResourceRates::Shown()->Window()->GetWindowRef())
                              : ToPlatWindow(Window()->GetWindowRef());
        mBackend.Click(w, r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
    }
    void ClickRates(ULong id) {
        ASSERT_NE(cResourceRates::Shown(), nullptr) << "the rate question is open";
        auto* control =
            dynamic_cast<VADIZ::cStandardControl*>(cResourceRates::Shown()->Window()->FindPaneByID(id));
        ASSERT_NE(control, nullptr);
        const plat::HIRect r = ToPlatView(control->GetControlRef())->FrameInWindow();
        mBackend.Click(ToPlatWindow(cResourceRates::Shown()->Window()->GetWindowRef()),
                       r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
    }
    // Puts the text into the edit field and leaves it with Tab, as a user does.
    void TypeInto(ULong id, const std::wstring& text) {
        ClickPane(id);
        ASSERT_NE(Pane(id), nullptr);
        Pane(id)->SetDescriptor(text);
        mBackend.Key(48, u'\t');
    }
    using Steps = std::vector<std::function<void()>>;
    // Runs the steps inside the form's modal run; the last one must close it. Each step comes
    // after the input the one before it queued has been taken.
    std::array<Long, 3> RunForm(UInt& record, Steps steps, std::vector<Long> records = {},
                                bool deleteOnCancel = false, const cStr* name = nullptr) {
        Chain(std::make_shared<Steps>(std::move(steps)), 0);
        auto answers = cResourceInfo::Show(nullptr, report, record, deleteOnCancel, name,
                                           cResourceInfo::kInformation, records);
        mBackend.ClearScript();
        EXPECT_EQ(cResourceInfo::Shown(), nullptr) << "the form closed";
        return answers;
    }
    void Chain(std::shared_ptr<Steps> steps, size_t i) {
        mBackend.Then([this, steps, i] {
            ASSERT_TRUE(cResourceInfo::Shown() || cResourceRates::Shown())
                << "the form is open at step " << i;
            (*steps)[i]();
            if (i + 1 < steps->size()) Chain(steps, i + 1);
        });
    }
    void Ok() { ClickPane(VADIZ::cDialogWindow::kOkButton); }
    void Cancel() { ClickPane(VADIZ::cDialogWindow::kCancelButton); }

    std::unique_ptr<GanttFixture> fx;
    GanttFixture::ABC abc;
    cRsrcSRpt* report = nullptr;
    UInt ann = 0, bob = 0, cy = 0;
};

// MaxUI opens on the first resource; the buttons follow the place in the list of resources, and
// an existing resource is confirmed with the OK button alone.
TEST_F(ResourceInfoTest, OpensOnTheFirstResourceAndStepsThroughTheList) {
    UInt record = MaxUI;
    std::vector<std::string> seen;
    auto buttons = [&] {
        seen.push_back(Title() + " | " + StateOf(13) + ", " + StateOf(12) + ", " + StateOf(11) + ", " +
                       StateOf(10));
    };
    RunForm(record, {[&] {
                         buttons();
                         EXPECT_EQ(StateOf(VADIZ::cDialogWindow::kCancelButton), "hidden");
                         EXPECT_EQ(InfoTest_Narrow(TextOf(VADIZ::cDialogWindow::kOkButton)), "Done");
                         EXPECT_EQ(TextOf(1006), L"Ann");
                         ClickPane(cResourceInfo::kNextButton);
                     },
                     [&] {
                         buttons();
                         EXPECT_EQ(TextOf(1006), L"Bob");
                         ClickPane(cResourceInfo::kLastButton);
                     },
                     [&] {
                         buttons();
                         Ok();
                     }});
    EXPECT_EQ(record, cy);
    const std::vector<std::string> expected = {
        "Resource Information (Ann : Row 1) | shown disabled, shown disabled, shown enabled, shown enabled",
        "Resource Information (Bob : Row 2) | shown enabled, shown enabled, shown enabled, shown enabled",
        "Resource Information (Cy : Row 3) | shown enabled, shown enabled, shown disabled, shown disabled"};
    EXPECT_EQ(seen, expected);

    // With a record list, Next is disabled on its last entry.
    record = bob;
    std::string next;
    RunForm(record, {[&] {
                next = StateOf(11);
                Ok();
            }},
            {Long(ann), Long(bob)});
    EXPECT_EQ(next, "shown disabled");
}

// Record 0 makes a resource with the proposed name and hides the navigation; Cancel deletes it
// only when the caller allows it.
TEST_F(ResourceInfoTest, ANewResourceIsDeletedOnCancelOnlyWhenAllowed) {
    for (bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "allowed" : "not allowed");
        const Long before = report->SRpt_RecDisTbl_NumLines();
        UInt record = 0;
        cStr name;
        name.Str_Cpy(std::wstring(allowed ? L"Dee" : L"Eve"));
        std::string nav, cancel;
        std::wstring shownName;
        RunForm(record, {[&] {
                    nav = StateOf(10) + ", " + StateOf(13);
                    cancel = StateOf(VADIZ::cDialogWindow::kCancelButton);
                    shownName = TextOf(1006);
                    Cancel();
                }},
                {}, allowed, &name);
        EXPECT_EQ(nav, "hidden, hidden");
        EXPECT_EQ(cancel, "shown enabled");
        EXPECT_EQ(shownName, allowed ? L"Dee" : L"Eve");
        EXPECT_EQ(record == 0, allowed);
        EXPECT_EQ(report->SRpt_RecDisTbl_NumLines(), allowed ? before : before + 1);
    }
}

// A name another resource has, or one with commas or square brackets, is refused with 801/77 on
// OK and on a move, and the form stays on the resource with the name field focused.
TEST_F(ResourceInfoTest, ATakenOrUnreadableNameIsRefusedOnOkAndOnEveryMove) {
    struct Case {
        const wchar_t* name;
        ULong button;
    } const cases[] = {{L"Bob", VADIZ::cDialogWindow::kOkButton},
                       {L"A, B", VADIZ::cDialogWindow::kOkButton},
                       {L"[Ann]", cResourceInfo::kNextButton},
                       {L"Cy", cResourceInfo::kLastButton}};
    for (const Case& c : cases) {
        SCOPED_TRACE(InfoTest_Narrow(c.name));
        ScriptedPrompts prompts;
        UInt record = ann;
        UInt stayedOn = 0;
        ULong focus = 0;
        RunForm(record, {[&] { TypeInto(1006, c.name); }, [&] { ClickPane(c.button); },
                         [&] {
                             stayedOn = Form()->RecordID();
                             focus = Focused();
                             TypeInto(1006, L"Ann");
                         },
                         [&] { Ok(); }});
        EXPECT_EQ(prompts.OkAlerts(), (std::vector<std::pair<Long, Long>>{{801, 77}}));
        EXPECT_EQ(stayedOn, ann);
        EXPECT_EQ(focus, 1006ul);
        EXPECT_EQ(Stored(2, ann), L"Ann");
    }
}

// A changed rate of a resource with assignments asks the rate question: its Cancel keeps the form
// open on the rate field, its OK applies. A resource without assignments is asked nothing.
TEST_F(ResourceInfoTest, AChangedRateAsksTheRateQuestionForAResourceWithAssignments) {
    UInt record = ann;
    bool asked = false;
    ULong focus = 0;
    auto answers = RunForm(record, {[&] { TypeInto(1010, L"55/h"); }, [&] { Ok(); },
                                    [&] {
                                        asked = cResourceRates::Shown() != nullptr;
                                        ClickRates(VADIZ::cDialogWindow::kCancelButton);
                                    },
                                    [&] {
                                        focus = Focused();
                                        EXPECT_NE(Stored(5, ann).find(L"40"), std::wstring::npos);
                                        Ok();
                                    },
                                    [&] { ClickRates(VADIZ::cDialogWindow::kOkButton); }});
    EXPECT_TRUE(asked);
    EXPECT_EQ(focus, 1010ul);
    EXPECT_EQ(answers[1], cResourceRates::kKeepOld);
    EXPECT_NE(Stored(5, ann).find(L"55"), std::wstring::npos);

    record = cy;
    bool askedCy = false;
    answers = RunForm(record, {[&] { TypeInto(1010, L"30/h"); },
                               [&] {
                                   askedCy = cResourceRates::Shown() != nullptr;
                                   Ok();
                               }});
    EXPECT_FALSE(askedCy);
    EXPECT_NE(Stored(5, cy).find(L"30"), std::wstring::npos);
}

// Typing a name fills the initials from its words.
TEST_F(ResourceInfoTest, TypingANameFillsTheInitials) {
    UInt record = bob;
    std::wstring initials;
    RunForm(record, {[&] { TypeInto(1006, L"Robert  van Dam"); },
                     [&] {
                         initials = TextOf(1023);
                         Ok();
                     }});
    EXPECT_EQ(initials, L"RvD");
    EXPECT_EQ(Stored(cResourceInfo::kInitialsFld, bob), L"RvD");
    EXPECT_EQ(Stored(2, bob), L"Robert  van Dam");
}

// Cancel after typing leaves every record as it was; a text with two lines keeps them through
// several OKs.
TEST_F(ResourceInfoTest, CancelChangesNothingAndLinesSurviveRepeatedOks) {
    const GanttRecords before = fx->DocumentRecords();
    UInt record = bob;
    RunForm(record, {[&] { TypeInto(1006, L"Bobby"); }, [&] { TypeInto(1025, L"note"); },
                     [&] {
                         // An existing resource has no Cancel button: the window's close box.
                         Window()->HandleEvent(Window(), VADIZ::kMsgWindowCloseRequest, 0, nullptr);
                     }});
    EXPECT_EQ(fx->DocumentRecords(), before);
}

// A notes text keeps its line breaks as the document stores them (CR), however often the form
// is confirmed.
TEST_F(ResourceInfoTest, ATextWithLinesKeepsThemThroughRepeatedOks) {
    UInt record = bob;
    RunForm(record, {[&] { Form()->SetStringForField(3, L"one\r\ntwo"); }, [&] { Ok(); }});
    EXPECT_EQ(Stored(3, bob), L"one\rtwo");
    for (const wchar_t* name : {L"Bobby", L"Rob", L"Bob"}) {
        record = bob;
        std::wstring cached;
        RunForm(record, {[&] {
                             cached = Form()->GetStringForField(3);
                             TypeInto(1006, name);
                         },
                         [&] { Ok(); }});
        EXPECT_EQ(cached, L"one\r\ntwo");
        EXPECT_EQ(Stored(3, bob), L"one\rtwo");
    }
}

// A resource calendar left without working time stops the move to the next resource with the
// panel's question and shows the Work calendar page; going back to the stored calendar lets the
// form go on.
TEST_F(ResourceInfoTest, ACalendarWithoutWorkingTimeStopsTheMove) {
    ScriptedPrompts prompts;
    UInt record = ann;
    UInt stayedOn = 0;
    Long page = 0;
    RunForm(record, {[&] {
                         ClickPane(cResourceInfo::kTabControl);
                         Form()->ShowPage(cResourceInfo::kWorkCalendar, 0);
                         cWrkCal* calendar = Form()->CalendarCopy();
                         ASSERT_NE(calendar, nullptr);
                         rWrkDay off;
                         off.clear();
                         for (Int day = 1; day <= 7; ++day) calendar->setStandardDay(day, off);
                         ASSERT_TRUE(calendar->isEmpty());
                         Form()->ShowPage(cResourceInfo::kInformation, 0);
                         ClickPane(cResourceInfo::kNextButton);
                     },
                     [&] {
                         stayedOn = Form()->RecordID();
                         page = Tab();
                         ClickPane(cResourceInfo::kNextButton);
                     },
                     [&] { Ok(); }});
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_NE(prompts.shown.front().find("no working time"), std::string::npos) << prompts.shown.front();
    EXPECT_EQ(stayedOn, ann);
    EXPECT_EQ(page, Long(cResourceInfo::kWorkCalendar));
    EXPECT_EQ(record, bob);
    ASSERT_NE(fx->doc->getResourceWorkCalendar(Long(ann)), nullptr);
    EXPECT_FALSE(fx->doc->getResourceWorkCalendar(Long(ann))->isEmpty());
}

// Which cells of the Other fields list may be clicked, by field kind: a calculated field none.
TEST_F(ResourceInfoTest, OnlyEditableCellsOfTheOtherFieldsListCanBeClicked) {
    struct Case {
        Long kind;
        bool column1, column2, column3;
    } const cases[] = {{1, false, true, true},   {2, false, true, false}, {3, false, true, true},
                       {4, false, false, false}, {5, false, true, true},  {6, false, true, true},
                       {7, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(cResourceInfoOtherFields::OkToClick(c.kind, 1), c.column1);
        EXPECT_EQ(cResourceInfoOtherFields::OkToClick(c.kind, 2), c.column2);
        EXPECT_EQ(cResourceInfoOtherFields::OkToClick(c.kind, 3), c.column3);
    }
}

// A URL field of the Other fields list: a typed text becomes the URL's display name, an emptied
// one removes the URL.
TEST_F(ResourceInfoTest, TypingAUrlFieldsTextNamesTheUrlAndEmptyingItRemovesIt) {
    constexpr UInt kWebPageFld = 160;
    for (const wchar_t* text : {L"Ann's page", L""}) {
        SCOPED_TRACE(InfoTest_Narrow(text));
        UInt record = ann;
        RunForm(record, {[&] {
                             UInt column = 0;
                             for (const auto& [c, field] : Form()->Cache())
                                 if (field.fieldID == kWebPageFld) {
                                     column = c;
                                     EXPECT_EQ(field.kind, 3);
                                 }
                             ASSERT_NE(column, 0u);
                             Form()->SetFieldValue(column, text);
                         },
                         [&] { Ok(); }});
        cFld* fld = fx->doc->DB_Fld(kInfoTest_File, kWebPageFld);
        ASSERT_NE(fld, nullptr);
        auto* url = dynamic_cast<cURLObj*>(ObjRef_Obj(fld->Fld_Get_Value(ann, false)));
        if (*text == 0) {
            EXPECT_EQ(url, nullptr);
        } else {
            ASSERT_NE(url, nullptr);
            cStr shown;
            url->URLObj_Get_DisplayNameStr(&shown);
            std::wstring w;
            shown.Str_Get(w);
            EXPECT_EQ(w, text);
        }
    }
}

}  // namespace
