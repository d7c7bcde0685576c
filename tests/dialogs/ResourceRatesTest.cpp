// The rate question on a headless document: when it is asked at all, what it shows, and the
// answer each way of closing it gives; the resource view's seam asks the same question.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/prefs/cResourceRates.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "platform/core/View.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/GanttFixture.h"
#include "support/PlatformTestSupport.h"
#include "ui/control/cControl.h"
#include "ui/control/cControlGroup.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/edit/IResourceEditHost.h"

namespace {

// Both the rates stored in SetUp and the field names the titles are checked against are looked up
// under this number.
constexpr UInt kRatesTest_ResourcesFile = 7;

cVPlnDB* RatesTest_NewDocument() { return BUILD_VPlnDB(false); }
// Does nothing when there is no document or the database manager is already gone.
void RatesTest_CloseDocument(cVPlnDB* doc) {
    if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
}

// Cuts each wide character down to one char, so only plain ASCII comes through intact. That is
// enough for the question and the failure messages; the title holds characters beyond ASCII and is
// compared wide instead.
std::string RatesTest_Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// A schedule with two resources: Ann assigned to bar A, Cy to nothing. Ann's standard rate is
// 40 an hour and her fixed cost 100.
class ResourceRatesTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        VADIZ::RegisterUIElements();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        fx = std::make_unique<GanttFixture>(RatesTest_NewDocument, RatesTest_CloseDocument);
        abc = fx->BuildABC();
        auto* resources = dynamic_cast<cRsrcSRpt*>(fx->doc->DB_Rpt(2));
        ASSERT_NE(resources, nullptr);
        ann = resources->addResource(L"Ann");
        cy = resources->addResource(L"Cy");
        ASSERT_NE(ann, 0u);
        fx->doc->getAssignDB()->addAssignment(ann, abc.barA, NilD, 100);
        // These stored values are what the cases measure "changed" against: 55/h differs from
        // 40/h, while 100 for the fixed cost does not.
        Put(cResourceRates::kStandardRateFld, ann, L"40/h");
        Put(cResourceRates::kFixedCostFld, ann, L"100");
    }
    // The script goes first because its steps hold this fixture and a test's local Seen. The
    // document is closed next, while the view factory and the platform are still in place.
    void TearDown() override {
        mBackend.ClearScript();
        fx.reset();
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        PlatformTest::TearDown();
    }
    // Stores a value by way of the field's own text conversion, so the document holds what the
    // field makes of "40/h". A failed ASSERT marks the test failed but leaves only this helper;
    // the caller runs on.
    void Put(ULong field, UInt resource, const std::wstring& text) {
        cFld* fld = fx->doc->DB_Fld(kRatesTest_ResourcesFile, Long(field));
        ASSERT_NE(fld, nullptr) << field;
        cStr s;
        s.Str_Cpy(text);
        rValue v{};
        ASSERT_TRUE(fld->Fld_Conv_Str_To_Value(&s, nullptr, &v)) << RatesTest_Narrow(text);
        fld->Fld_Put_Value(resource, v);
    }
    // Null when no box is open as well as when the pane is not found, so callers need one check
    // for both.
    static VADIZ::cPane* Pane(ULong id) {
        cResourceRates* box = cResourceRates::Shown();
        return box ? box->Window()->FindPaneByID(id) : nullptr;
    }
    static std::string TextOf(ULong id) {
        std::wstring t;
        if (VADIZ::cPane* p = Pane(id)) p->GetDescriptor(t);
        return RatesTest_Narrow(t);
    }
    // Clicks the middle of the control in window coordinates: a frame at x 20 and 80 wide is hit
    // at x 60. The first ASSERT also covers the case of no open box, so Shown() can be used below
    // it.
    void ClickPane(ULong id) {
        auto* control = dynamic_cast<VADIZ::cStandardControl*>(Pane(id));
        ASSERT_NE(control, nullptr) << id;
        plat::View* v = ToPlatView(control->GetControlRef());
        ASSERT_NE(v, nullptr) << id;
        const plat::HIRect r = v->FrameInWindow();
        mBackend.Click(ToPlatWindow(cResourceRates::Shown()->Window()->GetWindowRef()),
                       r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
    }
    // While the question is open: what it shows, then clicks on the panes in order.
    struct Seen {
        // Stays false unless the first scripted step ran, which is how a test tells that nothing
        // was asked.
        bool shown = false;
        std::wstring title;
        std::string question;
        Long selected = 0;
    };
    // Call this before Show, which returns only with the answer. The first step reads the box
    // before any click, so the selected radio is the one it opened with. The steps keep a
    // reference to seen, which must outlive them or the script must be cleared.
    void Script(Seen& seen, std::vector<ULong> clicks) {
        mBackend.Then([this, &seen] {
            ASSERT_NE(cResourceRates::Shown(), nullptr);
            seen.shown = true;
            cResourceRates::Shown()->Window()->GetDescriptor(seen.title);
            seen.question = TextOf(cResourceRates::kQuestionText);
            if (auto* g = dynamic_cast<VADIZ::cControlGroup*>(Pane(cResourceRates::kAnswerGroup)))
                seen.selected = g->GetControlValue();
        });
        // The id is captured by value, as the loop variable is gone by the time the step runs.
        for (ULong id : clicks) mBackend.Then([this, id] { ClickPane(id); });
    }

    std::unique_ptr<GanttFixture> fx;
    GanttFixture::ABC abc;
    UInt ann = 0, cy = 0;
};

// Nothing to ask: the answer is "keep" without a box.
TEST_F(ResourceRatesTest, AnUnassignedResourceOrAnUnchangedValueIsAnsweredWithoutAsking) {
    // Each row has one reason not to ask. 320/d counts as unchanged because it is 40 an hour over
    // eight hours; the last row does change the text, but of a field that holds no rate.
    struct Case {
        const char* what;
        ULong field;
        bool assigned;
        const wchar_t* text;
    } const cases[] = {
        {"a new rate of a resource without assignments", cResourceRates::kStandardRateFld, false, L"55/h"},
        {"the same rate given per day", cResourceRates::kStandardRateFld, true, L"320/d"},
        {"the same fixed cost", cResourceRates::kFixedCostFld, true, L"100"},
        {"a field that is no rate", 2, true, L"Anna"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seen seen;
        // Should a box open after all, this Cancel closes it and the case fails on seen.shown
        // instead of waiting for input.
        Script(seen, {VADIZ::cDialogWindow::kCancelButton});
        EXPECT_EQ(cResourceRates::Show(fx->doc, Long(c.field), UInt(c.assigned ? ann : cy), c.text),
                  cResourceRates::kKeepOld);
        EXPECT_FALSE(seen.shown);
        // With no box opened the steps are still queued; left there, they would run in the next
        // case with a reference to a dead Seen.
        mBackend.ClearScript();
    }
    EXPECT_EQ(cResourceRates::Show(nullptr, 5, UInt(ann), L"55/h"), cResourceRates::kKeepOld);
}

// OK without touching the radios keeps the old value, each radio gives its answer, Cancel 0; the
// question and the title name the field.
TEST_F(ResourceRatesTest, TheAnswerIsTheRadioChosenAndCancelGivesNone) {
    // The Cancel row picks a radio first, to show that the choice is dropped. The first two rows
    // both enter 55/h and both expect the question, so Show must only answer and not store the new
    // rate.
    struct Case {
        const char* what;
        ULong field;
        const wchar_t* text;
        std::vector<ULong> clicks;
        Long answer;
        const char* question;
    } const cases[] = {
        {"OK at once",
         cResourceRates::kStandardRateFld,
         L"55/h",
         {VADIZ::cDialogWindow::kOkButton},
         cResourceRates::kKeepOld,
         "new standard rate"},
        {"every assignment",
         cResourceRates::kStandardRateFld,
         L"55/h",
         {cResourceRates::kClearAllRadio, VADIZ::cDialogWindow::kOkButton},
         cResourceRates::kClearAll,
         "new standard rate"},
        {"tasks not complete",
         cResourceRates::kOvertimeRateFld,
         L"70/h",
         {cResourceRates::kNotCompletedRadio, VADIZ::cDialogWindow::kOkButton},
         cResourceRates::kNotCompleted,
         "new overtime rate"},
        {"Cancel",
         cResourceRates::kFixedCostFld,
         L"250",
         {cResourceRates::kClearAllRadio, VADIZ::cDialogWindow::kCancelButton},
         cResourceRates::kCancelled,
         "new fixed cost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seen seen;
        Script(seen, c.clicks);
        EXPECT_EQ(cResourceRates::Show(fx->doc, Long(c.field), UInt(ann), c.text), c.answer);
        mBackend.ClearScript();
        EXPECT_TRUE(seen.shown);
        EXPECT_EQ(cResourceRates::Shown(), nullptr);
        // Holds in the rows that click another radio too, since the value was read before the
        // clicks.
        EXPECT_EQ(seen.selected, Long(cResourceRates::kKeepOldRadio));
        EXPECT_NE(seen.question.find(c.question), std::string::npos) << seen.question;
        cStr name;
        // The name is read from the document, so the title is checked against the field itself and
        // not against a text in the table.
        fx->doc->DB_Fld(kRatesTest_ResourcesFile, Long(c.field))->Fld_Cpy_Name(&name);
        std::wstring wname;
        name.Str_Get(wname);
        // The dash in the title stands between two no-break spaces; ordinary spaces would not
        // match.
        EXPECT_EQ(seen.title, L"Change Resource Rate\u00a0\u2013\u00a0" + wname);
    }
}

// The resource view's cell entry reaches the question through its seam once the dialogs are
// installed.
TEST_F(ResourceRatesTest, TheResourceViewAsksTheSameQuestion) {
    InstallDialogsHosts();
    Seen seen;
    Script(seen, {cResourceRates::kClearAllRadio, VADIZ::cDialogWindow::kOkButton});
    cStr text;
    text.Str_Cpy(std::wstring(L"55/h"));
    // Comparing with the host's own constant checks that the answer arrives in the terms the
    // resource view uses, not just that a box appeared.
    EXPECT_EQ(ResourceRates_Show(fx->doc, cResourceRates::kStandardRateFld, ann, text),
              IResourceEditHost::kRateClearAll);
    EXPECT_TRUE(seen.shown);
    // The checks above are EXPECTs, so this is reached even when they fail and the hosts do not
    // stay installed for later tests.
    UninstallDialogsHosts();
}

}  // namespace
