// The resource information editor on a headless document: where it opens, its navigation, the
// name and rate checks applied on OK and on every move, what typing puts into the cache, and
// that Cancel leaves the document as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/clip/Scrap.h"
#include "core/server/cObjPosSrv.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/hyperlink/cURLObj.h"
#include "database/objfield/IPictureHost.h"
#include "database/objfield/ObjRef.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/prefs/cResourceInfo.h"
#include "dialogs/prefs/cResourceInfoTabs.h"
#include "dialogs/prefs/cResourceRates.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/calendar/rWrkDay.h"
#include "exchange/people/cResourceFullName.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/legacy/PictureHosts.h"
#include "graphics/legacy/cLegacyImage.h"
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
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/menu/IContextMenuHost.h"
#include "viewengine/menu/rContextMenu.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/schedule/editor/ISREDialogsHost.h"
#include "views/schedule/gantt/cSchedSRE.h"

// Reaches into the form's cache for what no built-in resource field shows: a field of another kind
// holding text with line breaks.
class cResourceInfoTestAccess {
public:
    static void SetKind(cResourceInfo& form, UInt field, Long kind) {
        form.mFields[form.mColumnOfField.at(field)].kind = kind;
    }
};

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

// Answers the name or address dialog: types the texts into its parts and confirms, or cancels.
void InfoTest_AnswerParts(ULong button, const std::vector<std::pair<size_t, std::wstring>>& edits) {
    VADIZ::cDialogWindow* w = cResourcePartsDialog::ShownWindow();
    ASSERT_NE(w, nullptr) << "the parts dialog is open";
    for (const auto& [part, text] : edits) {
        VADIZ::cPane* field = w->FindPaneByID(cResourcePartsDialog::PartPane(part));
        ASSERT_NE(field, nullptr) << part;
        field->SetDescriptor(text);
        w->HandleEvent(field, VADIZ::kMsgEditTextModified, cResourcePartsDialog::PartPane(part), nullptr);
    }
    w->HandleEvent(w->FindPaneByID(button), VADIZ::kMsgPushButtonClick, button, nullptr);
}

// The full name and address buttons open their dialogs on the cached parts; what the dialog
// confirms goes into the cache, the composed display follows, and OK stores it. A full name
// fills empty initials and leaves given ones alone; Cancel in the dialog changes nothing.
TEST_F(ResourceInfoTest, TheFullNameAndAddressButtonsEditTheirParts) {
    Put(cResourceInfo::kInitialsFld, bob, L"BB");
    fx->doc->DB_Fld(kInfoTest_File, cResourceInfo::kInitialsFld)->Fld_Put_Value(ann, rValue());
    Put(51, cy, L"Springfield");
    struct Case {
        const char* what;
        UInt* resource;
        ULong button, display;
        ULong answer;
        std::vector<std::pair<size_t, std::wstring>> edits;
        std::wstring shown;  // the composed display afterwards
        std::vector<std::pair<UInt, std::wstring>> stored;
    };
    const std::vector<Case> cases = {
        {"full name, no initials",
         &ann,
         1031,
         1032,
         VADIZ::cDialogWindow::kOkButton,
         {{0, L"Dr"}, {1, L"Ann"}, {3, L"Lee"}, {4, L"PhD"}, {5, L"Annie"}},
         L"Dr Ann Lee, PhD \"Annie\"",
         {{86, L"Dr"}, {80, L"Ann"}, {82, L"Lee"}, {87, L"PhD"}, {89, L"Annie"}, {88, L"AL"}}},
        {"full name, initials kept",
         &bob,
         1031,
         1032,
         VADIZ::cDialogWindow::kOkButton,
         {{1, L"Robert"}, {3, L"Dam"}},
         L"Robert Dam",
         {{80, L"Robert"}, {82, L"Dam"}, {88, L"BB"}}},
        {"business address",
         &ann,
         1041,
         1042,
         VADIZ::cDialogWindow::kOkButton,
         {{0, L"1 Main St"}, {1, L"Springfield"}, {2, L"IL"}, {3, L"62701"}},
         L"",
         {{50, L"1 Main St"}, {51, L"Springfield"}, {52, L"IL"}, {53, L"62701"}, {55, L""}}},
        {"home address",
         &bob,
         1043,
         1044,
         VADIZ::cDialogWindow::kOkButton,
         {{1, L"Shelbyville"}, {4, L"USA"}},
         L"",
         {{56, L"Shelbyville"}, {59, L"USA"}, {51, L""}}},
        {"cancelled address",
         &cy,
         1041,
         1042,
         VADIZ::cDialogWindow::kCancelButton,
         {{1, L"Ogdenville"}},
         L"Springfield",
         {{51, L"Springfield"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UInt record = *c.resource;
        std::string state;
        std::wstring shown;
        RunForm(record, {[&] {
                             state = StateOf(c.button);
                             ClickPane(c.button);
                         },
                         [&] { InfoTest_AnswerParts(c.answer, c.edits); },
                         [&] {
                             shown = TextOf(c.display);
                             Ok();
                         }});
        EXPECT_EQ(state, "shown enabled");
        if (!c.shown.empty()) {
            EXPECT_EQ(shown, c.shown);
        }
        for (const auto& [field, text] : c.stored) EXPECT_EQ(Stored(field, *c.resource), text) << field;
    }
    // The composed address puts the street on a line of its own and the city, state and ZIP
    // code together.
    UInt record = ann;
    std::wstring address;
    RunForm(record, {[&] {
                address = TextOf(1042);
                Ok();
            }});
    EXPECT_NE(address.find(L"1 Main St"), std::wstring::npos);
    EXPECT_NE(address.find(L"Springfield IL 62701"), std::wstring::npos);
}

// The hyperlink properties as the user answers them: a new display name and address.
struct InfoTest_Hyperlinks : ISREDialogsHost {
    InfoTest_Hyperlinks() : previous(SREDialogsHost_Get()) { SREDialogsHost_Set(this); }
    ~InfoTest_Hyperlinks() override { SREDialogsHost_Set(previous); }
    bool Dialog_Built(eViewDialog dialog) const override {
        return dialog != eViewDialog::kURLProperties || built;
    }
    bool ShowURLProperties(cVPlnSRE&, cURLObj* url) override {
        ++asked;
        if (!confirm) return false;
        cStr name, address;
        name.Str_Cpy(std::wstring(L"Team site"));
        address.Str_Cpy(std::wstring(L"https://example.org/team"));
        url->URLObj_Set_DisplayNameStr(&name);
        url->URLObj_Set_AddressStr(&address);
        return true;
    }
    ISREDialogsHost* previous;
    bool built = true;
    bool confirm = true;
    int asked = 0;
};

// A front schedule view for the dialogs that open over one.
struct InfoTest_FrontView : ICommandChainHost {
    explicit InfoTest_FrontView(CommandHandler* view) : view(view), previous(CommandChainHost_Get()) {
        CommandChainHost_Set(this);
    }
    ~InfoTest_FrontView() override { CommandChainHost_Set(previous); }
    CommandHandler* TextEditingHandler() override { return nullptr; }
    CommandHandler* FrontDocumentWindow() override { return view; }
    CommandHandler* DisplayedMainUtil(CommandHandler*) override { return view; }
    CommandHandler* ApplicationHandler() override { return nullptr; }
    void registerCocoaCommand(const char*, ULong) override {}
    CommandHandler* view;
    ICommandChainHost* previous;
};

// The web address buttons edit their URL through the hyperlink properties; the display beside
// each shows the confirmed name and OK stores the URL. A cancelled edit changes nothing.
TEST_F(ResourceInfoTest, TheWebAddressButtonsEditTheirUrls) {
    fx->MakeEditor();
    InfoTest_FrontView front(fx->editor);
    ASSERT_NE(cVPlnSRE::frontSRE(false), nullptr);
    struct Case {
        ULong button, display;
        UInt field;
        bool confirm;
    } const cases[] = {{1068, 1069, 160, true}, {1070, 1071, 161, true}, {1068, 1069, 160, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        InfoTest_Hyperlinks links;
        links.confirm = c.confirm;
        UInt record = c.confirm ? ann : bob;
        std::string state;
        std::wstring shown;
        RunForm(record, {[&] {
                             state = StateOf(c.button);
                             ClickPane(c.button);
                         },
                         [&] {
                             shown = TextOf(c.display);
                             Ok();
                         }});
        EXPECT_EQ(state, "shown enabled");
        EXPECT_EQ(links.asked, 1);
        EXPECT_EQ(shown, c.confirm ? L"Team site" : L"");
        cFld* fld = fx->doc->DB_Fld(kInfoTest_File, c.field);
        ASSERT_NE(fld, nullptr);
        auto* url = dynamic_cast<cURLObj*>(ObjRef_Obj(fld->Fld_Get_Value(record, false)));
        ASSERT_EQ(url != nullptr, c.confirm);
        if (url) {
            std::wstring address;
            url->URLObj_Address().Str_Get(address);
            EXPECT_EQ(address, L"https://example.org/team");
        }
    }
    // The free/busy address is not among the resource view's columns here: with nothing to edit
    // its button is greyed. Without the hyperlink properties every web address button is.
    for (bool built : {true, false}) {
        SCOPED_TRACE(built ? "with the hyperlink properties" : "without them");
        InfoTest_Hyperlinks links;
        links.built = built;
        UInt record = ann;
        std::string states;
        RunForm(record, {[&] {
                    states = StateOf(1068) + ", " + StateOf(1070) + ", " + StateOf(1076);
                    Ok();
                }});
        EXPECT_EQ(states, built ? "shown enabled, shown enabled, shown disabled"
                                : "shown disabled, shown disabled, shown disabled");
    }
}

const unsigned char kInfoTest_Png[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x08, 0x06, 0x00, 0x00, 0x00, 0xb4,
    0xf4, 0xae, 0xc6, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0xf0, 0x1f, 0x19, 0x33, 0x10, 0x14, 0x00, 0x00, 0x61, 0xed, 0x17, 0xe9, 0x91,
    0x6c, 0x13, 0x04, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The platform's context menu: keeps which of cut, copy, paste, clear and import were enabled,
// and picks the scripted item.
struct InfoTest_Menus : IContextMenuHost {
    InfoTest_Menus() : previous(ContextMenuHost_Get()) { ContextMenuHost_Set(this); }
    ~InfoTest_Menus() override { ContextMenuHost_Set(previous); }
    bool IsShowContextualMenuEvent(const IPlatformEvent&) override { return true; }
    ContextMenuChoice ContextualMenuSelect(const rContextMenu& menu, Point, const cStr*, const cStr*,
                                           Int* menuId, Int* chosen) override {
        enabled.clear();
        for (Int i : {1, 2, 3, 5, 7})
            if (size_t(i) <= menu.items.size() && menu.items[size_t(i - 1)].enabled) enabled.push_back(i);
        if (pick < 1) return ContextMenuChoice::kNothing;
        *menuId = 5000;
        *chosen = pick;
        return ContextMenuChoice::kItem;
    }
    bool LaunchHelpFile(const std::wstring&) override { return false; }
    IContextMenuHost* previous;
    Int pick = 0;
    std::vector<Int> enabled;
};

// The picture's context menu: cut, copy and clear only with a picture; cut and clear leave the
// resource without one on OK, copy keeps it.
TEST_F(ResourceInfoTest, ThePicturesContextMenuCutsCopiesAndClears) {
    constexpr UInt kPictureFld = 70;
    struct Case {
        bool picture;
        Int pick;
        std::vector<Int> enabled;
        bool kept;
    } const cases[] = {{true, 1, {1, 2, 5, 7}, false},
                       {true, 2, {1, 2, 5, 7}, true},
                       {true, 5, {1, 2, 5, 7}, false},
                       {false, 0, {7}, false}};
    // Picture fields keep their pictures through the program's picture host.
    struct PictureHost {
        ZOV::cLegacyPictureHost host;
        ZOV::IPictureHost* previous = ZOV::PictureHost_Get();
        PictureHost() { ZOV::PictureHost_Set(&host); }
        ~PictureHost() { ZOV::PictureHost_Set(previous); }
    } pictures;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pick);
        EMPTY_SCRAP();
        cFld* fld = fx->doc->DB_Fld(kInfoTest_File, kPictureFld);
        ASSERT_NE(fld, nullptr);
        // The field stores a copy.
        cObj* picture = c.picture ? new ZOV::cLegacyImage(kInfoTest_Png, sizeof kInfoTest_Png) : nullptr;
        fld->Fld_Put_Value(bob, picture ? ObjRef_Value(&picture) : rValue());
        if (picture) picture->release();
        ASSERT_EQ(ObjRef_Obj(fld->Fld_Get_Value(bob, false)) != nullptr, c.picture);
        InfoTest_Menus menus;
        menus.pick = c.pick;
        UInt record = bob;
        RunForm(record, {[&] {
                             auto* control = dynamic_cast<VADIZ::cStandardControl*>(Pane(1039));
                             ASSERT_NE(control, nullptr);
                             const plat::HIRect r = ToPlatView(control->GetControlRef())->FrameInWindow();
                             VADIZ::cPoint p(Long(r.origin.x + 2), Long(r.origin.y + 2));
                             Window()->ProcessEvent(control, VADIZ::kMsgContextClick, 1039, &p);
                         },
                         [&] { Ok(); }});
        EXPECT_EQ(menus.enabled, c.enabled);
        EXPECT_EQ(ObjRef_Obj(fld->Fld_Get_Value(bob, false)) != nullptr, c.kept);
    }
}

// Applying puts the fields of the form first in the resources file, in the form's order (which a
// moved entry changes); the other fields follow in the order they had.
TEST_F(ResourceInfoTest, ApplyingPutsTheFormsFieldsFirstInTheirOrder) {
    cObjPosSrv* positions = fx->doc->DB_File(kInfoTest_File)->File_Flds();
    ASSERT_NE(positions, nullptr);
    auto order = [&] {
        std::vector<Long> ids;
        for (Long p = 1; p <= positions->ObjPosSrv_Num_Pos(); ++p)
            if (Long id = positions->ObjPosSrv_Get_ID(p)) ids.push_back(id);
        return ids;
    };
    auto cachedFields = [] {
        std::vector<Long> ids;
        for (UInt column : Form()->CacheOrder()) ids.push_back(Long(Form()->Cache().at(column).fieldID));
        return ids;
    };
    struct Case {
        const char* what;
        bool move;
    } const cases[] = {{"as loaded", false}, {"the last entry moved first", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The name field last, the standard rate first: out of the form's order.
        positions->ObjPosSrv_Move_ToPos(2, positions->ObjPosSrv_Num_Pos());
        positions->ObjPosSrv_Move_ToPos(5, 1);
        const std::vector<Long> before = order();
        std::vector<Long> loaded, cached;
        UInt record = bob;
        RunForm(record, {[&] {
                    loaded = cachedFields();
                    if (c.move) {
                        const Long last = Long(loaded.size()) - 1;
                        // Outside the cache: nothing moves.
                        Form()->MoveActionCell(0, last + 1);
                        EXPECT_EQ(cachedFields(), loaded);
                        Form()->MoveActionCell(last, 0);
                    }
                    cached = cachedFields();
                    Ok();
                }});
        ASSERT_GT(cached.size(), 2u);
        if (c.move) {
            EXPECT_EQ(cached.front(), loaded.back());
            EXPECT_TRUE(std::equal(loaded.begin(), loaded.end() - 1, cached.begin() + 1));
        }
        std::vector<Long> expected = cached;
        for (Long id : before)
            if (std::find(cached.begin(), cached.end(), id) == cached.end()) expected.push_back(id);
        EXPECT_EQ(order(), expected);
        EXPECT_NE(order(), before);
    }
}

// A text of any other kind of field keeps its line breaks as the document stores them (CR): the
// form's CR LF goes back to CR whatever the kind of text, however often it is confirmed.
TEST_F(ResourceInfoTest, AnyOtherKindOfTextKeepsItsLinesThroughRepeatedOks) {
    constexpr UInt kTextFld = 19;
    for (int ok = 1; ok <= 3; ++ok) {
        SCOPED_TRACE(ok);
        UInt record = bob;
        RunForm(record, {[&] {
                    cResourceInfoTestAccess::SetKind(*Form(), kTextFld, 7);
                    Form()->SetStringForField(kTextFld, ok % 2 ? L"one\r\ntwo" : L"one\r\ntwo\r\nthree");
                    Ok();
                }});
        EXPECT_EQ(Stored(kTextFld, bob), ok % 2 ? L"one\rtwo" : L"one\rtwo\rthree");
    }
}

}  // namespace
