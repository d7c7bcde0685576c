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
#include "database/file/cFileObj.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/prefs/cPreferencesDoc.h"
#include "dialogs/prefs/cPreferencesDocQuickLookTab.h"
#include "dialogs/prefs/cPreferencesDocTabs.h"
#include "document/IAutoSettingsHost.h"
#include "document/IBuiltInContentHost.h"
#include "document/cVPlnDB.h"
#include "document/settings/cAutoArchiveSettings.h"
#include "package/settings/AutoSettingsHost.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "shell/command/DocumentCommandHandler.h"
#include "support/PlatformTestSupport.h"
#include "support/RecordingRecalcEngines.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/control/cTab.h"
#include "ui/list/cListView.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/command/CommandHandler.h"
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

// Records which built-in lists were rebuilt, building nothing.
class RecordingBuiltIns : public IBuiltInContentHost {
public:
    RecordingBuiltIns() : mPrevious(BuiltInContentHost_Get()) { BuiltInContentHost_Set(this); }
    ~RecordingBuiltIns() override { BuiltInContentHost_Set(mPrevious); }
    void buildBarPoints(cVPlnDB&, bool, bool, bool) override { calls += "points "; }
    void buildBarStyles(cVPlnDB&, bool) override { calls += "styles "; }
    void buildBarPointsAndStyles(cVPlnDB&, bool) override { calls += "points+styles "; }
    void buildRanges(cVPlnDB&, bool, bool, bool onlyMissing, Int*) override {
        calls += onlyMissing ? "ranges " : "all-ranges ";
    }
    void buildQwikSteps(cVPlnDB&, bool, bool, Int*) override { calls += "steps "; }
    void buildOutlineLevels(cVPlnDB&) override {}
    void buildNameColumnLevels(cVPlnDB&) override {}
    void buildSummaryGraphs(cVPlnDB&, bool) override {}
    void buildScheduleViewModel(cVPlnDB&) override {}
    void buildResourceViewModel(cVPlnDB&) override {}
    void buildLayouts(cVPlnDB&, Long report, bool, bool, Int*) override {
        calls += "layouts" + std::to_string(report) + " ";
    }
    void buildFilters(cVPlnDB&, Long report, bool, bool, Int*) override {
        calls += "filters" + std::to_string(report) + " ";
    }
    void buildSorts(cVPlnDB&, Long report, bool, bool, Int*) override {
        calls += "sorts" + std::to_string(report) + " ";
    }
    std::string calls;

private:
    IBuiltInContentHost* mPrevious;
};

// The package's settings host, with the folders noted as chosen on this machine recorded.
class NotingSettings : public cAutoSettingsHost {
public:
    NotingSettings() : mPrevious(AutoSettingsHost_Get()) { AutoSettingsHost_Set(this); }
    ~NotingSettings() override { AutoSettingsHost_Set(mPrevious); }
    void noteArchiveFolderChosen(const cStr& folder) override {
        std::string path;
        folder.Str_Get(path);
        noted.push_back(path);
    }
    std::vector<std::string> noted;

private:
    IAutoSettingsHost* mPrevious;
};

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
    // Shows a page by its place among the tabs, as a click on its tab does.
    static void Page(cPreferencesDoc& d, Long tab) { Pane<VADIZ::cTab>(d, 1003)->SetControlValue(tab); }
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
    EXPECT_TRUE(doc->DB_Mod()) << "OK marks the document modified, even unchanged";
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

// The opening tab is chosen once: a page the user went to stays shown when the dialog sets
// itself up again.
TEST_F(DocumentPreferences, TheTabShownStaysAcrossASetup) {
    Long tab = 0;
    Run(
        0,
        [&](cPreferencesDoc& d) {
            Page(d, 3);
            d.ValidateHelperParent();
            tab = d.CurrentTab();
        },
        7);
    EXPECT_EQ(tab, 3);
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
            EXPECT_TRUE(Window(d).FindPaneByID(1049)->IsEnabled()) << "lines to clear";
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

// The Defaults page rebuilds at once; its Rebuild button with the default choices rebuilds the
// ranges, filters, sorts and QwikSteps, and leaves bar points, bar styles and layouts. Cancel
// does not take a rebuild back.
TEST_F(DocumentPreferences, DefaultsPageRebuildsAtOnce) {
    HoldShift(true);
    const struct {
        ULong button;
        const char* calls;
    } cases[] = {
        {1277, "ranges filters1 filters2 sorts1 sorts2 steps "},
        {1278, "points "},
        {1271, "styles "},
        {1273, "layouts1 layouts2 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        RecordingBuiltIns builtIns;
        Run(
            0, [&](cPreferencesDoc& d) { Press(d, c.button); }, 7);
        EXPECT_EQ(builtIns.calls, c.calls);
    }
    RecordingBuiltIns builtIns;
    Run(
        0,
        [&](cPreferencesDoc& d) {
            Check(d, 1281, false);
            Check(d, 1279, true);
            Press(d, 1277);
        },
        7);
    EXPECT_EQ(builtIns.calls, "points filters1 filters2 sorts1 sorts2 steps ");
}

// Existing bars take the defaults only for the choices that are not "unchanged"; clearing the
// ignore-calendars flag of every bar recalculates once more.
TEST_F(DocumentPreferences, ExistingBarsTakeTheChosenDefaults) {
    cFileObj* bars = doc->DB_File(kBarsFile);
    const UInt a = bars->File_New_RecID(), b = bars->File_New_RecID();
    doc->setIgnoreResourceCalendars(a, true);
    doc->setEffortDriven(b, false);
    const bool effortA = doc->isEffortDriven(a);
    engines.mCalls.clear();
    Run(
        0, [&](cPreferencesDoc& d) { Choose(d, 1263, 1265); }, 8);
    EXPECT_EQ(engines.mCalls, "SBGC") << "no bar changed, no recalculation of its own";
    EXPECT_TRUE(doc->isIgnoreResourceCalendars(a));
    EXPECT_FALSE(doc->isEffortDriven(b));
    EXPECT_EQ(doc->isEffortDriven(a), effortA);

    engines.mCalls.clear();
    Run(
        0,
        [&](cPreferencesDoc& d) {
            Page(d, 2);
            Choose(d, 1263, 1265);
            auto* ignore = Pane<VADIZ::cPopUpMenu>(d, 1269);
            ASSERT_TRUE(ignore->IsEnabled());
            ignore->SetControlValue(3);
            ignore->HandleEvent(ignore, VADIZ::kMsgPopUpMenuClick, 1269, nullptr);
            auto* effort = Pane<VADIZ::cPopUpMenu>(d, 1268);
            effort->SetControlValue(2);
            effort->HandleEvent(effort, VADIZ::kMsgPopUpMenuClick, 1268, nullptr);
        },
        8);
    EXPECT_EQ(engines.mCalls, "SBCPGSBGC");
    EXPECT_FALSE(doc->isIgnoreResourceCalendars(a));
    EXPECT_TRUE(doc->isEffortDriven(a));
    EXPECT_TRUE(doc->isEffortDriven(b));
}

// The General page's restore choices reach the view model: keeping the period clears both.
TEST_F(DocumentPreferences, RestoreChoicesReachTheViewModel) {
    ASSERT_NE(schedule, nullptr);
    const struct {
        ULong restore, how;
        bool period, allBars;
    } cases[] = {{1259, 1261, true, false}, {1259, 1262, false, true}, {1258, 1261, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.restore << "/" << c.how);
        Run(
            0,
            [&](cPreferencesDoc& d) {
                Page(d, 2);
                Choose(d, 1257, 1259);
                Choose(d, 1260, c.how);
                Choose(d, 1257, c.restore);
                EXPECT_EQ(Pane<VADIZ::cControlGroup>(d, 1260)->IsEnabled(), c.restore == 1259);
            },
            8);
        EXPECT_EQ(schedule->SRpt_RestorePeriod(), c.period);
        EXPECT_EQ(schedule->SRpt_RestoreAllBars(), c.allBars);
    }
}

// Hiding the moment disables its date and time choices, which keep their values.
TEST_F(DocumentPreferences, TrackingChoicesFollowTheMomentChoice) {
    ASSERT_NE(schedule, nullptr);
    Run(
        0,
        [&](cPreferencesDoc& d) {
            Page(d, 4);
            EXPECT_TRUE(Window(d).FindPaneByID(1029)->IsEnabled());
            Check(d, 1030, false);
            Check(d, 1028, false);
            EXPECT_FALSE(Window(d).FindPaneByID(1029)->IsEnabled());
            EXPECT_FALSE(Window(d).FindPaneByID(1030)->IsEnabled());
            EXPECT_EQ(Pane<VADIZ::cCheckBox>(d, 1029)->GetControlValue(), 2);
        },
        8);
    const rTrkWndOptions& o = schedule->VPlnSRpt_TrkWndOptions();
    EXPECT_TRUE(o.flag1);
    EXPECT_TRUE(o.flag2);
    EXPECT_FALSE(o.flag3);
}

// On OK, the folder typed or chosen with Browse is noted as chosen on this machine by its
// canonical path, so that archiving into it asks nothing; Cancel, the default folder or a text
// that names no folder notes nothing.
TEST_F(DocumentPreferences, ArchiveFolderTypedOrChosenIsNotedOnOk) {
    testsupport::TempDir dir;
    const std::filesystem::path folder = dir.path() / "archives";
    std::filesystem::create_directories(folder / "sub");
    const std::string canonical = std::filesystem::canonical(folder).string();
    const std::string sub = std::filesystem::canonical(folder / "sub").string();
    NotingSettings settings;
    const struct {
        std::wstring typed;
        ULong where, button;
        std::vector<std::string> noted;
    } cases[] = {
        {(folder / "sub" / "..").wstring(), 1068, 8, {canonical}},
        {(folder / "sub").wstring(), 1068, 7, {}},
        {(folder / "nowhere").wstring(), 1068, 8, {}},
        {(folder / "sub").wstring(), 1067, 8, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed.begin(), c.typed.end()));
        settings.noted.clear();
        Run(
            0,
            [&](cPreferencesDoc& d) {
                Page(d, 6);
                Check(d, 1064, true);
                Choose(d, 1066, 1068);
                EXPECT_TRUE(Window(d).FindPaneByID(1070)->IsEnabled());
                Type(d, 1070, c.typed);
                Choose(d, 1066, c.where);
            },
            c.button);
        EXPECT_EQ(settings.noted, c.noted);
    }

    settings.noted.clear();
    mBackend.AnswerFile((folder / "sub" / ".." / "sub").string());
    Run(
        0,
        [&](cPreferencesDoc& d) {
            Check(d, 1064, true);
            Choose(d, 1066, 1068);
            Press(d, 1071);
            EXPECT_EQ(Text(d, 1070), std::wstring(sub.begin(), sub.end()));
        },
        8);
    EXPECT_EQ(settings.noted, std::vector<std::string>{sub});
    std::string stored;
    doc->getAutoArchiveSettings()->mLocation.Str_Get(stored);
    EXPECT_EQ(stored, sub);
}

// The document's Document Preferences command is enabled once the dialogs are installed and
// opens the dialog on the Project page.
TEST_F(DocumentPreferences, TheCommandOpensTheDialog) {
    InstallDialogsHosts();
    DocumentCommandHandler::DocumentRegistered(doc);
    DocumentCommandHandler* handler = DocumentCommandHandler::ForDocument(doc);
    ASSERT_NE(handler, nullptr);
    bool checked = true, enabled = false;
    handler->updateCommand(CommandID("SDPr"), checked, enabled, nullptr);
    EXPECT_TRUE(enabled);
    EXPECT_FALSE(checked);
    Long tab = 0;
    mBackend.Then([&] {
        cPreferencesDoc* d = cPreferencesDoc::Shown();
        ASSERT_NE(d, nullptr) << "the dialog shows";
        tab = d->CurrentTab();
        Press(*d, 7);
    });
    handler->executeCommand(CommandID("SDPr"), nullptr);
    EXPECT_EQ(tab, 1);
    DocumentCommandHandler::DocumentForgotten(doc);
    UninstallDialogsHosts();
}

// A stored privacy level outside 0 to 3 shows as "share everything" and any click on the group
// writes a level of its own.
TEST_F(DocumentPreferences, AnUnknownPrivacyLevelIsWrittenBackAsZero) {
    doc->setPrivacyLevel(7);
    Run(
        0, [&](cPreferencesDoc& d) { Choose(d, 1056, 1060); }, 8);
    EXPECT_EQ(doc->getPrivacyLevel(), 0);
}

// The next archive: not archived, or due with no file yet.
TEST_F(DocumentPreferences, NextArchiveTextFollowsTheCheckBox) {
    std::wstring off, on;
    Run(
        0,
        [&](cPreferencesDoc& d) {
            Page(d, 6);
            Check(d, 1064, false);
            off = Text(d, 1077);
            EXPECT_FALSE(Window(d).FindPaneByID(1066)->IsEnabled());
            Check(d, 1064, true);
            on = Text(d, 1077);
        },
        7);
    EXPECT_EQ(off, Wide(cStr(2775, 1101, cStr::kXMLStrings)));
    EXPECT_EQ(on, Wide(cStr(2775, 1103, cStr::kXMLStrings)));
}

// The note on negative amounts shows unless the negative sign is the plain minus.
TEST_F(DocumentPreferences, NegativeSignNoteFollowsTheSign) {
    const cStr saved = cNumLib::mNegativeSign;
    const struct {
        const char* sign;
        bool shown;
    } cases[] = {{"-", false}, {"(", true}, {"--", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sign);
        cNumLib::mNegativeSign.Str_Cpy(c.sign);
        bool shown = !c.shown;
        Run(
            0,
            [&](cPreferencesDoc& d) {
                Page(d, 3);
                shown = Window(d).FindPaneByID(1016)->IsVisible();
            },
            7);
        EXPECT_EQ(shown, c.shown);
    }
    cNumLib::mNegativeSign = saved;
}

// A pane of the AutoArchive page missing or of another kind stops the page with the member's name.
TEST_F(DocumentPreferences, AutoArchivePaneOfAnotherKindIsNamed) {
    cPreferencesDoc owner(doc, 0);
    cPreferencesDocAutoArchiveTab page(&owner);
    VADIZ::cView wrong;
    try {
        page.HandlePreSetup(&wrong, 1077);
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("mNextArchiveTime_1077taticText control is NULL"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
