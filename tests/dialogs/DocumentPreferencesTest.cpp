// The document preferences on a headless document: the pages show the working copy, OK writes it
// and Cancel leaves the document's stream as it was; units outside their range and tracking
// options that cannot go together are refused before anything is written; the Defaults page
// needs Shift; the hover boxes' page puts its in-place edits back on Cancel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/number/cNumLib.h"
#include "core/stream/cExpRWBf.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "dialogs/prefs/cPreferencesDoc.h"
#include "dialogs/prefs/cPreferencesDocQuickLookTab.h"
#include "dialogs/prefs/cPreferencesDocTabs.h"
#include "document/cVPlnDB.h"
#include "document/settings/cAutoArchiveSettings.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "support/PlatformTestSupport.h"
#include "support/RecordingRecalcEngines.h"
#include "support/ScriptedPrompts.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/control/cTab.h"
#include "ui/list/cListView.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/hover/cZepCustom.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/hover/cVPlnZepCustom.h"
#include "views/schedule/hover/cVPlnZepCustomMgr.h"

namespace {

using VADIZ::cDialogWindow;

std::wstring Wide(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

// The document as it is written to its file.
std::string DocumentBytes(cVPlnDB& doc) {
    cExpRWBf stream;
    if (!INIT_NEW_RWBf(&stream, 4096, true, MachineType_Native)) return "no stream";
    doc.Obj_ApndTo_RWBf(&stream);
    stream.RWBf_Flush_Blk();
    return std::string(stream.RWBf_Data(), size_t(stream.RWBf_Length()));
}

// The shift key's state, as the platform reports it to what runs next.
void HoldShift(bool down) {
    plat::RawInput in;
    in.kind = plat::RawInput::kMouseMoved;
    in.modifiers = down ? 0x200 : 0;
    plat::DeliverRawInput(in);
}

class DocumentPreferences : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        VADIZ::RegisterUIElements();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        doc = BUILD_VPlnDB(false);
        ASSERT_NE(doc, nullptr);
        schedule = dynamic_cast<cVPlnSRpt*>(doc->DB_Rpt(1));
        if (schedule) schedule->VPlnSRpt_Set_RecalcEngines(&engines);
        cZepCustomMgr::ZepCustomMgr_Init(new cVPlnZepCustomMgr);
        doc->DB_Flag_Mod(false, nullptr);
    }
    void TearDown() override {
        HoldShift(false);
        mBackend.ClearScript();
        delete cZepCustomMgr::mMgr;
        if (schedule) schedule->VPlnSRpt_Set_RecalcEngines(nullptr);
        if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        PlatformTest::TearDown();
    }

    static cDialogWindow& Window(cPreferencesDoc& d) {
        return *dynamic_cast<cDialogWindow*>(d.mHelperParent);
    }
    template <class T>
    static T* Pane(cPreferencesDoc& d, ULong id) {
        return dynamic_cast<T*>(Window(d).FindPaneByID(id));
    }
    static void Press(cPreferencesDoc& d, ULong id) {
        VADIZ::cPane* button = Window(d).FindPaneByID(id);
        ASSERT_NE(button, nullptr) << id;
        // The standard buttons are the window's; the others report through their page.
        if (id == 7 || id == 8)
            Window(d).HandleEvent(button, VADIZ::kMsgPushButtonClick, id, nullptr);
        else
            button->HandleEvent(button, VADIZ::kMsgPushButtonClick, id, nullptr);
    }
    static void Check(cPreferencesDoc& d, ULong id, bool on) {
        auto* box = Pane<VADIZ::cCheckBox>(d, id);
        ASSERT_NE(box, nullptr) << id;
        box->SetControlValue(on ? 2 : 8);
        box->HandleEvent(box, VADIZ::kMsgCheckBoxClick, id, nullptr);
    }
    static void Choose(cPreferencesDoc& d, ULong group, ULong radio) {
        auto* g = Pane<VADIZ::cControlGroup>(d, group);
        ASSERT_NE(g, nullptr) << group;
        g->SetControlValue(Long(radio));
        g->HandleEvent(g, VADIZ::kMsgControlGroupClick, group, nullptr);
    }
    static void SetNumber(cPreferencesDoc& d, ULong id, Double v) {
        auto* box = Pane<VADIZ::cSpinBox>(d, id);
        ASSERT_NE(box, nullptr) << id;
        box->SetFloat(v);
        box->HandleEvent(box, VADIZ::kMsgSpinBoxModified, id, nullptr);
    }
    static void Type(cPreferencesDoc& d, ULong id, const std::wstring& text) {
        auto* edit = Pane<VADIZ::cEditText>(d, id);
        ASSERT_NE(edit, nullptr) << id;
        edit->SetDescriptor(text);
        edit->HandleEvent(edit, VADIZ::kMsgEditTextModified, id, nullptr);
    }
    static std::wstring Text(cPreferencesDoc& d, ULong id) {
        std::wstring out;
        if (VADIZ::cPane* pane = Window(d).FindPaneByID(id)) pane->GetDescriptor(out);
        return out;
    }

    // The dialog run with the steps; then the button (8 OK, 7 Cancel) unless the steps closed it.
    void Run(unsigned int kind, const std::function<void(cPreferencesDoc&)>& steps, ULong button) {
        bool ran = false;
        mBackend.Then([&, button] {
            cPreferencesDoc* d = cPreferencesDoc::Shown();
            ASSERT_NE(d, nullptr) << "the dialog shows";
            ran = true;
            steps(*d);
            if (cPreferencesDoc::Shown()) Press(*d, button);
            // A refused OK leaves it open: Cancel ends the run.
            if (cPreferencesDoc::Shown()) Press(*d, 7);
        });
        cPreferencesDoc::Show(doc, kind);
        EXPECT_TRUE(ran);
    }

    cVPlnDB* doc = nullptr;
    cVPlnSRpt* schedule = nullptr;
    cRecordingEngines engines{false};
};

TEST_F(DocumentPreferences, CancelAfterEditsLeavesTheDocumentAndTheApplicationTexts) {
    const std::string before = DocumentBytes(*doc);
    const std::wstring appBefore = Wide(cNumLib::mCurSep[0]), appAfter = Wide(cNumLib::mCurSep[1]);
    Run(
        0,
        [&](cPreferencesDoc& d) {
            SetNumber(d, 1203, 6);
            Check(d, 1215, !doc->isFixedDuration());
            Choose(d, 1056, 1057);
            Check(d, 1028, false);
            Type(d, 1013, L"EUR ");
            Type(d, 1015, L" e");
            EXPECT_NE(Text(d, 1019).find(L"EUR "), std::wstring::npos) << "the example follows the typing";
            EXPECT_EQ(Wide(cNumLib::mCurSep[0]), appBefore) << "the application's texts are back at once";
        },
        7);
    EXPECT_EQ(DocumentBytes(*doc), before);
    EXPECT_FALSE(doc->DB_Mod());
    EXPECT_EQ(Wide(cNumLib::mCurSep[0]), appBefore);
    EXPECT_EQ(Wide(cNumLib::mCurSep[1]), appAfter);
}

// OK writes the working copy and always marks the document modified.
TEST_F(DocumentPreferences, OkWritesTheWorkingCopy) {
    const bool fixed = doc->isFixedDuration();
    Run(
        0,
        [&](cPreferencesDoc& d) {
            SetNumber(d, 1203, 7.5);
            SetNumber(d, 1205, 37.5);
            SetNumber(d, 1207, 20);
            Check(d, 1215, !fixed);
            Choose(d, 1056, 1058);
            Check(d, 1061, true);
            Type(d, 1013, L"£");
        },
        8);
    EXPECT_DOUBLE_EQ(doc->getHoursPerDay(), 7.5);
    EXPECT_DOUBLE_EQ(doc->getHoursPerWeek(), 37.5);
    EXPECT_DOUBLE_EQ(doc->getDaysPerMonth(), 20);
    EXPECT_EQ(doc->isFixedDuration(), !fixed);
    EXPECT_EQ(doc->getPrivacyLevel(), 2);
    EXPECT_FALSE(doc->getFillDescriptiveProperties());
    EXPECT_EQ(Wide(doc->DB_CurrencySymbol(0)), L"£");
    EXPECT_TRUE(doc->DB_Mod());
}

// Units that would divide by zero, or hold more than their period, are refused on OK with an
// alert, on the Project page, and nothing reaches the document.
TEST_F(DocumentPreferences, UnitsOutsideTheirRangeAreRefusedBeforeAnythingIsWritten) {
    const struct {
        ULong pane;
        Double value;
    } cases[] = {{1203, 0}, {1203, -1}, {1203, 24.5}, {1205, 0}, {1205, 169}, {1207, 0}, {1207, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pane << " = " << c.value);
        const std::string before = DocumentBytes(*doc);
        ScriptedPrompts prompts;
        Long tabAfterRefusal = 0;
        Run(
            0,
            [&](cPreferencesDoc& d) {
                Choose(d, 1056, 1057);
                SetNumber(d, c.pane, c.value);
                Pane<VADIZ::cTab>(d, 1003)->SetControlValue(3);
                Press(d, 8);
                ASSERT_NE(cPreferencesDoc::Shown(), nullptr) << "the refused OK keeps the dialog open";
                tabAfterRefusal = d.CurrentTab();
            },
            7);
        EXPECT_EQ(tabAfterRefusal, 1) << "the alert is shown on the Project page";
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_NE(prompts.shown[0].find("must be more than 0"), std::string::npos) << prompts.shown[0];
        EXPECT_EQ(DocumentBytes(*doc), before);
        EXPECT_FALSE(doc->DB_Mod());
    }
}

// Tracking options that cannot go together keep the dialog open with dialog string 1200 and
// write nothing, so the Cancel after it leaves the document as it was.
TEST_F(DocumentPreferences, RefusedTrackingOptionsWriteNothing) {
    ASSERT_NE(schedule, nullptr);
    rTrkWndOptions refused = schedule->VPlnSRpt_TrkWndOptions();
    refused.flag5 = true;
    refused.flag6 = refused.flag7 = false;
    schedule->VPlnSRpt_Set_TrkWndOptions(refused);
    const std::string before = DocumentBytes(*doc);
    ScriptedPrompts prompts;
    Run(
        0,
        [&](cPreferencesDoc& d) {
            SetNumber(d, 1203, 6);
            Choose(d, 1056, 1057);
            Press(d, 8);
            EXPECT_NE(cPreferencesDoc::Shown(), nullptr);
        },
        7);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_NE(prompts.shown[0].find("tracking"), std::string::npos) << prompts.shown[0];
    EXPECT_EQ(DocumentBytes(*doc), before);
    EXPECT_DOUBLE_EQ(doc->getHoursPerDay(), 8.0);
}

// An elapsed duration unit shows no item and OK keeps it; the pages show the stored settings.
TEST_F(DocumentPreferences, PagesShowTheStoredSettings) {
    doc->setDurationUnits(3);
    doc->setPrivacyLevel(7);
    Long unitsItem = -1, privacyRadio = 0;
    std::wstring last, count, radio;
    Run(
        0,
        [&](cPreferencesDoc& d) {
            unitsItem = Pane<VADIZ::cPopUpMenu>(d, 1211)->GetControlValue();
            privacyRadio = Pane<VADIZ::cControlGroup>(d, 1056)->GetControlValue();
            last = Text(d, 1075);
            count = Text(d, 1076);
            radio = Text(d, 1067);
            EXPECT_EQ(d.GetHelpIndex(), 2776);
        },
        8);
    EXPECT_EQ(unitsItem, 0);
    EXPECT_EQ(doc->getDurationUnits(), 3);
    EXPECT_EQ(privacyRadio, 1060);
    EXPECT_EQ(doc->getPrivacyLevel(), 7) << "not touched, the level stays";
    EXPECT_EQ(last, Wide(cStr(2775, 1100, cStr::kXMLStrings)));
    EXPECT_EQ(count, L"0000");
    EXPECT_EQ(radio, Wide(cStr(2775, 10671, cStr::kXMLStrings)));
}

// The Defaults page is offered only with Shift held as the dialog opens; its Rebuild button
// with the default choices rebuilds ranges, filters, sorts and QwikSteps only.
TEST_F(DocumentPreferences, DefaultsPageNeedsShift) {
    for (bool shift : {false, true}) {
        SCOPED_TRACE(shift ? "shift" : "no shift");
        HoldShift(shift);
        Long pages = 0;
        Run(
            0, [&](cPreferencesDoc& d) { pages = Pane<VADIZ::cTab>(d, 1003)->GetPageCount(); }, 7);
        EXPECT_EQ(pages, shift ? 8 : 7);
    }
}

// Opened from a hover box, the dialog starts on the QuickLook page with that kind.
TEST_F(DocumentPreferences, HoverBoxKindOpensTheQuickLookPage) {
    Long tab = 0, help = 0;
    unsigned int kind = 0;
    Run(
        cVPlnZepCustom_Link::kID,
        [&](cPreferencesDoc& d) {
            tab = d.CurrentTab();
            help = d.GetHelpIndex();
            kind = d.mQuickLookTab->CurrentKind();
        },
        7);
    EXPECT_EQ(tab, 5);
    EXPECT_EQ(help, 2780);
    EXPECT_EQ(kind, cVPlnZepCustom_Link::kID);
}

// Add and Remove with nothing selected, Clear's state, and Cancel putting the lines back.
TEST_F(DocumentPreferences, QuickLookEditsInPlaceAndCancelPutsThemBack) {
    cZepCustom* custom = cZepCustomMgr::mMgr->ZepCustomMgr_Get_Custom(cVPlnZepCustom_Bar::kID, true);
    ASSERT_NE(custom, nullptr);
    ASSERT_GT(custom->ZepCustom_All_NumLines(), 0);
    const Long shownBefore = custom->ZepCustom_Cur_NumLines();
    std::wstring lastShownBefore;
    {
        cStr t;
        if (shownBefore > 0) custom->ZepCustom_Cur_Name(shownBefore, &t);
        lastShownBefore = Wide(t);
    }
    Run(
        cVPlnZepCustom_Bar::kID,
        [&](cPreferencesDoc& d) {
            cPreferencesDocQuickLookTab& page = *d.mQuickLookTab;
            auto* available = Pane<VADIZ::cListView>(d, 1045);
            auto* shown = Pane<VADIZ::cListView>(d, 1051);
            const std::vector<Long> names = page.NameMap(cVPlnZepCustom_Bar::kID);
            ASSERT_FALSE(names.empty());
            cStr expected;
            custom->ZepCustom_All_Name(names.back(), &expected);
            available->ClearSelection();
            shown->ClearSelection();
            page.DoAdd(0, 0);
            ASSERT_EQ(custom->ZepCustom_Cur_NumLines(), shownBefore + 1);
            cStr added;
            custom->ZepCustom_Cur_Name(shownBefore + 1, &added);
            EXPECT_EQ(Wide(added), Wide(expected)) << "the last available line went to the end";
            shown->ClearSelection();
            page.DoRemove(0, 0);
            EXPECT_EQ(custom->ZepCustom_Cur_NumLines(), shownBefore) << "the last shown line went back";
            Press(d, 1049);
            EXPECT_EQ(custom->ZepCustom_Cur_NumLines(), 0);
            EXPECT_FALSE(Window(d).FindPaneByID(1049)->IsEnabled()) << "nothing left to clear";
        },
        7);
    EXPECT_EQ(custom->ZepCustom_Cur_NumLines(), shownBefore);
    cStr t;
    if (shownBefore > 0) custom->ZepCustom_Cur_Name(shownBefore, &t);
    EXPECT_EQ(Wide(t), lastShownBefore);
}

}  // namespace
