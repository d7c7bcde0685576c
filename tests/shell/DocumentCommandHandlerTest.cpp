// The document's command handler: made and dropped with the database manager's hold on the
// document, reached from the document window, and its commands (undo and redo, consolidation
// updates, ranges and the range menu, bar styles, the password's checks, the commands that wait
// for their work).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/db/cDBMgr.h"
#include "database/host/IFilePkg.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/consolidation/IConsolidationHost.h"
#include "document/ranges/cZOVRange.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "shell/command/DocumentCommandHandler.h"
#include "shell/command/IDocumentExchangeHost.h"
#include "shell/command/IShellDialogsHost.h"
#include "shell/window/ShellRangeViewsHost.h"
#include "shell/window/ShellWindowHosts.h"
#include "shell/window/cDocumentWindow.h"
#include "support/RecordingScheduleDialogs.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/grid/cSRE.h"
#include "viewengine/menu/MenuItem.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

using rDocFlags = shelltest::UpdateFlags;
using shelltest::CommandIdText;

// Checked starts set, so that an answer which leaves it alone shows.
rDocFlags DocUpdate(const CommandHandler& handler, ULong id, void* argument = nullptr) {
    return shelltest::Update(handler, id, argument, {true, false});
}

// An undo step whose window is on screen and active, counting what it is asked to do.
class DocCmdTest_Window : public IUndoWindow {
public:
    bool Wnd_OnScreen() const override { return true; }
    bool Wnd_Active() const override { return true; }
    void Wnd_Show() override {}
};

class DocCmdTest_Step : public cCmnd {
public:
    explicit DocCmdTest_Step(int* runs) : mRuns(runs) {}
    bool Cmnd_Undo() override {
        ++*mRuns;
        return true;
    }

private:
    int* mRuns;
};

// The views a range is applied to, as the calls they get.
class DocCmdTest_RangeViews : public IRangeViewsHost {
public:
    bool applyRangeToCalendarView(const cZOVRange&, bool front) override { return note("calendar", front); }
    bool applyRangeToScheduleView(const rMoment&, const rMoment&, bool front) override {
        return note("schedule", front);
    }
    bool applyRangeToResourceView(const rMoment&, const rMoment&, bool front) override {
        return note("resource", front);
    }
    std::vector<std::string> calls;

private:
    bool note(const char* view, bool front) {
        calls.push_back(std::string(view) + (front ? " front" : ""));
        return true;
    }
};

class DocCmdTest_Consolidation : public IConsolidationHost {
public:
    void addFile(ConsolidationManager&, const std::wstring&, const std::wstring&) override {}
    void removeFile(ConsolidationManager&, const std::wstring&) override {}
    void getUpdate(ConsolidationManager&, const std::wstring&) override {}
    void getUpdates(ConsolidationManager&) override { ++runs; }
    int runs = 0;
};

// A pending cell edit that cannot be finished.
class DocCmdTest_RefusingEdit : public cUtil {
public:
    explicit DocCmdTest_RefusingEdit(IUtilViewHost& host) : cUtil(host, Rect{0, 0, 10, 10}) {}
    Int utilityType() const override { return 5; }
    bool Util_Ent_Sel() override { return false; }
};

class DocumentCommandHandlerTest : public shelltest::DocumentWindowShellTest {
protected:
    void TearDown() override {
        CurEditUtil = nullptr;
        DocumentWindowShellTest::TearDown();
    }

    // A new document that the database manager holds, without a window.
    cVPlnDB* NewDocument() { return BUILD_VPlnDB(false); }

    cDocumentWindow* OpenWindow(cVPlnDB* doc) {
        if (!doc || !SHOW_VPlnDB_SCHEDULE(doc, true, nullptr)) return nullptr;
        return cDocumentWindow::frontDocumentWindowForDB(doc, false);
    }

    // Ranges in list order: name, in the menu, separator after.
    struct rShownRange {
        const char* name;
        bool inMenu;
        bool separatorAfter;
    };
    cZOVRangeMgr* GiveRanges(cVPlnDB* doc, const std::vector<rShownRange>& shownRanges) {
        auto manager = ZOV::RetainPointer<cZOVRangeMgr>::Adopt(new cZOVRangeMgr);
        for (const rShownRange& s : shownRanges) {
            auto* range = new cZOVRange;
            range->ZOVRange_Set_Name(cStr(s.name));
            range->ZOVRange_Set_InMenu(s.inMenu);
            range->ZOVRange_Set_SeparatorAfter(s.separatorAfter);
            manager->ZOVRangeMgr_AddRange(range, -1);
        }
        doc->setRangeMgr(manager.get());
        return doc->getRangeMgr();
    }
};

// The manager's registering makes the handler; closing the document, and the manager's own end,
// drop it, and a handler still held elsewhere then has no document.
TEST_F(DocumentCommandHandlerTest, TheHandlerLivesWhileTheManagerHoldsTheDocument) {
    cVPlnDB* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    DocumentCommandHandler* handler = DocumentCommandHandler::ForDocument(doc);
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->document(), doc);
    EXPECT_EQ(handler->ObjectType(), 746);
    EXPECT_EQ(handler->nextCommandHandler(), &ShellApplicationHandler());
    EXPECT_EQ(DocumentCommandHandler::ForDocument(nullptr), nullptr);

    cVPlnDB* other = NewDocument();
    ASSERT_NE(other, nullptr);
    DocumentCommandHandler* otherHandler = DocumentCommandHandler::ForDocument(other);
    ASSERT_NE(otherHandler, nullptr);
    EXPECT_NE(otherHandler, handler);
    // Registering again keeps the one handler.
    DocumentCommandHandler::DocumentRegistered(other);
    EXPECT_EQ(DocumentCommandHandler::ForDocument(other), otherHandler);

    ZOV::RetainPointer<DocumentCommandHandler> held(handler);
    wDBMgr->DBMgr_Close_DB(doc);
    EXPECT_EQ(held->document(), nullptr);
    // A handler without its document does nothing and offers nothing of the document's.
    held->executeCommand(CommandID("SeBS"), reinterpret_cast<void*>(uintptr_t(2)));
    EXPECT_FALSE(DocUpdate(*held, CommandID("GCUp")).enabled);
    EXPECT_EQ(DocumentCommandHandler::ForDocument(other), otherHandler);

    ZOV::RetainPointer<DocumentCommandHandler> heldOther(otherHandler);
    DISP_DBMgr();
    EXPECT_EQ(heldOther->document(), nullptr);
}

// The chain runs view, window, the document's handler, application; a window whose document has
// no handler hands on to the application.
TEST_F(DocumentCommandHandlerTest, TheWindowHandsOnToTheDocumentsHandler) {
    cVPlnDB* doc = NewDocument();
    cDocumentWindow* window = OpenWindow(doc);
    ASSERT_NE(window, nullptr);
    DocumentCommandHandler* handler = DocumentCommandHandler::ForDocument(doc);
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(window->nextCommandHandler(), static_cast<CommandHandler*>(handler));

    // A command only the document answers, sent to the front of the chain.
    CommandHandler* front = CommandHandler::currentCommandHandler();
    ASSERT_NE(front, nullptr);
    EXPECT_FALSE(DocUpdate(*front, CommandID("GCUp")).enabled);
    doc->addPawnFile(L"{sub-project}", rPawnFileInfo{L"/tmp/sub.vrl", 0, {}, {}});
    EXPECT_EQ(DocUpdate(*front, CommandID("GCUp")).enabled, true);
    EXPECT_FALSE(DocUpdate(*front, CommandID("GCUp")).checked);

    DocumentCommandHandler::DocumentForgotten(doc);
    EXPECT_EQ(window->nextCommandHandler(), &ShellApplicationHandler());
}

// Consolidation updates: disabled without sub-project files; carried out once the pending edit
// is finished, and not at all when it cannot be.
TEST_F(DocumentCommandHandlerTest, ConsolidationUpdatesNeedSubProjectsAndAFinishedEdit) {
    cVPlnDB* doc = NewDocument();
    cDocumentWindow* window = OpenWindow(doc);
    ASSERT_NE(window, nullptr);
    DocumentCommandHandler& handler = *DocumentCommandHandler::ForDocument(doc);
    DocCmdTest_Consolidation consolidation;
    IConsolidationHost* before = ConsolidationHost_Get();
    ConsolidationHost_Set(&consolidation);

    const rDocFlags none = DocUpdate(handler, CommandID("GCUp"));
    EXPECT_FALSE(none.checked);
    EXPECT_FALSE(none.enabled);
    doc->addPawnFile(L"{sub-project}", rPawnFileInfo{L"/tmp/sub.vrl", 0, {}, {}});
    EXPECT_TRUE(DocUpdate(handler, CommandID("GCUp")).enabled);

    DocCmdTest_RefusingEdit pending(window->scheduleReportEditor()->host());
    CurEditUtil = &pending;
    handler.executeCommand(CommandID("GCUp"), nullptr);
    EXPECT_EQ(consolidation.runs, 0);
    CurEditUtil = nullptr;
    handler.executeCommand(CommandID("GCUp"), nullptr);
    EXPECT_EQ(consolidation.runs, 1);
    ConsolidationHost_Set(before);
}

// Undo and redo run the one current step, so at most one of them is enabled at a time.
TEST_F(DocumentCommandHandlerTest, UndoAndRedoAreNeverEnabledTogether) {
    cVPlnDB* doc = NewDocument();
    DocumentCommandHandler& handler = *DocumentCommandHandler::ForDocument(doc);
    DocCmdTest_Window window;
    int runs = 0;
    struct Case {
        const char* situation;
        bool undo, redo;
    };
    auto check = [&](const Case& c) {
        SCOPED_TRACE(c.situation);
        const rDocFlags undo = DocUpdate(handler, CommandID("undo"));
        const rDocFlags redo = DocUpdate(handler, CommandID("redo"));
        EXPECT_FALSE(undo.checked);
        EXPECT_FALSE(redo.checked);
        EXPECT_EQ(undo.enabled, c.undo);
        EXPECT_EQ(redo.enabled, c.redo);
    };
    DISP_CurCmnd();
    check({"no step", false, false});
    LOAD_UNDO(new DocCmdTest_Step(&runs), &window, nullptr, kUndoLabelCollection, kUndoLabelTyping);
    check({"a step done", true, false});
    handler.executeCommand(CommandID("undo"), nullptr);
    EXPECT_EQ(runs, 1);
    check({"the step undone", false, true});
    handler.executeCommand(CommandID("redo"), nullptr);
    EXPECT_EQ(runs, 2);
    check({"the step redone", true, false});
    DISP_CurCmnd();
}

// The range menu lists the ranges shown in the menu in list order, each followed by the
// separator it asks for; a hidden range's separator goes with it.
TEST_F(DocumentCommandHandlerTest, TheRangeMenuListsTheShownRangesWithTheirSeparators) {
    cVPlnDB* doc = NewDocument();
    DocumentCommandHandler& handler = *DocumentCommandHandler::ForDocument(doc);
    cZOVRangeMgr* ranges = GiveRanges(doc, {{"This Week", true, true},
                                            {"Hidden", false, true},
                                            {"Next Month", true, false},
                                            {"Last", true, true}});
    ASSERT_NE(ranges, nullptr);

    std::vector<MenuItem> items(3, MenuItem(L"stale", CommandID("ApRa"), nullptr));
    handler.executeCommand(CommandID("PRaM"), &items);
    struct Expected {
        const wchar_t* title;  // null for a separator
        Long position;
    } expected[] = {{L"This Week", 1}, {nullptr, 0}, {L"Next Month", 3}, {L"Last", 4}, {nullptr, 0}};
    ASSERT_EQ(items.size(), std::size(expected));
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "item " << i);
        const MenuItem& item = items[i];
        if (!expected[i].title) {
            EXPECT_TRUE(item.separator);
            continue;
        }
        EXPECT_FALSE(item.separator);
        EXPECT_EQ(item.title, expected[i].title);
        EXPECT_EQ(CommandIdText(item.commandID), "ApRa");
        EXPECT_TRUE(item.customDraw);
        EXPECT_EQ(item.object, ranges->ZOVRangeMgr_GetRange(expected[i].position));
    }

    // Without a range manager the list is only emptied; without a list nothing happens.
    doc->setRangeMgr(nullptr);
    handler.executeCommand(CommandID("PRaM"), &items);
    EXPECT_TRUE(items.empty());
    handler.executeCommand(CommandID("PRaM"), nullptr);

    // The QwikSteps menu has no macros to list yet.
    items.assign(2, MenuItem(L"stale", CommandID("ExQS"), nullptr));
    handler.executeCommand(CommandID("PQSM"), &items);
    EXPECT_TRUE(items.empty());
    handler.executeCommand(CommandID("PQSM"), nullptr);
}

// A range goes to the three views of the front window only when it applies to the whole window;
// a range of a single view (as a bare range is) changes nothing here.
TEST_F(DocumentCommandHandlerTest, ApplyingARangeTakesOnlyRangesOfTheWholeWindow) {
    cVPlnDB* doc = NewDocument();
    DocumentCommandHandler& handler = *DocumentCommandHandler::ForDocument(doc);
    cZOVRangeMgr* ranges = GiveRanges(doc, {{"Bare", true, false}, {"Window", true, false}});
    ASSERT_NE(ranges, nullptr);
    ranges->ZOVRangeMgr_GetRange(2)->ZOVRange_Set_Scope(2);
    DocCmdTest_RangeViews views;
    IRangeViewsHost* before = RangeViewsHost_Get();
    RangeViewsHost_Set(&views);

    struct Case {
        const char* situation;
        cZOVRange* range;
        std::vector<std::string> calls;
    } cases[] = {
        {"no range", nullptr, {}},
        {"field 1", ranges->ZOVRangeMgr_GetRange(1), {}},
        {"field 2", ranges->ZOVRangeMgr_GetRange(2), {"calendar", "schedule", "resource"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        views.calls.clear();
        const rDocFlags flags = DocUpdate(handler, CommandID("ApRa"), c.range);
        EXPECT_FALSE(flags.checked);
        EXPECT_TRUE(flags.enabled);
        handler.executeCommand(CommandID("ApRa"), c.range);
        EXPECT_EQ(views.calls, c.calls);
    }
    RangeViewsHost_Set(before);
}

// Define ranges opens the range list on the main view of the document's window; without a
// window it opens nothing.
TEST_F(DocumentCommandHandlerTest, DefineRangesOpensTheRangeListOnTheWindowsView) {
    cVPlnDB* doc = NewDocument();
    DocumentCommandHandler& handler = *DocumentCommandHandler::ForDocument(doc);
    cRecordingScheduleDialogs dialogs;
    handler.executeCommand(CommandID("DeRa"), nullptr);
    EXPECT_TRUE(dialogs.calls.empty());
    ASSERT_NE(OpenWindow(doc), nullptr);
    handler.executeCommand(CommandID("DeRa"), nullptr);
    EXPECT_EQ(dialogs.calls, std::vector<std::string>{"ranges"});
}

// The shell's range views host gives a range of the whole window to the three views of the
// front document window: the editors take its period, the calendar its days.
TEST_F(DocumentCommandHandlerTest, ARangeAppliedShowsItsPeriodInTheThreeViews) {
    cVPlnDB* doc = NewDocument();
    cDocumentWindow* window = OpenWindow(doc);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(RangeViewsHost_Get(), &cShellRangeViewsHost::Shared());
    cZOVRangeMgr* ranges = doc->getRangeMgr();
    auto* range = new cZOVRange;
    range->ZOVRange_Set_Name(cStr("Spring"));
    range->ZOVRange_Set_Kind(cZOVRange::kCustom);
    range->ZOVRange_Set_CustomStartMom(17000, 0);
    range->ZOVRange_Set_CustomFinishMom(17060, 1440);
    range->ZOVRange_Set_Scope(cZOVRange::kScopeWindow);
    ranges->ZOVRangeMgr_AddRange(range, 0);
    ranges->ZOVRangeMgr_Apply_Range(1);
    for (cSRE* editor : {static_cast<cSRE*>(window->scheduleReportEditor()),
                         static_cast<cSRE*>(window->resourceReportEditor())}) {
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->SRE_SRpt()->SRpt_StartMom().day, 17000);
    }
    cCalViewProp* props = window->scheduleReportEditor()->VPlnSRpt()->VPlnSRpt_CalViewProp();
    ASSERT_NE(props, nullptr);
    EXPECT_EQ(props->mRangeStart, 17000);
}

// The bar style given by id becomes current in both view models; id 0 changes nothing.
TEST_F(DocumentCommandHandlerTest, SettingTheBarStyleReachesBothViewModels) {
    cVPlnDB* doc = NewDocument();
    DocumentCommandHandler& handler = *DocumentCommandHandler::ForDocument(doc);
    IDocumentViewModel* schedule = doc->VPlnDB_ViewModel(1);
    IDocumentViewModel* resource = doc->VPlnDB_ViewModel(2);
    ASSERT_TRUE(schedule && resource);
    const UInt start = schedule->getCurrentBarStyleId();
    const UInt other = start == 3 ? 4 : 3;
    EXPECT_TRUE(DocUpdate(handler, CommandID("SeBS")).enabled);

    handler.executeCommand(CommandID("SeBS"), nullptr);
    EXPECT_EQ(schedule->getCurrentBarStyleId(), start);
    handler.executeCommand(CommandID("SeBS"), reinterpret_cast<void*>(uintptr_t(other)));
    EXPECT_EQ(schedule->getCurrentBarStyleId(), other);
    EXPECT_EQ(resource->getCurrentBarStyleId(), other);
}

// The password of a read-only document is refused with its alert; without the dialogs library
// a writable document gets the stand-in's nothing, and the command shows disabled.
TEST_F(DocumentCommandHandlerTest, TheReadOnlyDocumentRefusesAPassword) {
    cVPlnDB* doc = NewDocument();
    DocumentCommandHandler& handler = *DocumentCommandHandler::ForDocument(doc);
    IFilePkg* package = doc->DB_FilePkg();
    ASSERT_NE(package, nullptr);
    const size_t alerts = mBackend.Alerts().size();
    handler.executeCommand(CommandID("SFPa"), nullptr);
    EXPECT_EQ(mBackend.Alerts().size(), alerts);

    package->mReadOnly = true;
    handler.executeCommand(CommandID("SFPa"), nullptr);
    ASSERT_EQ(mBackend.Alerts().size(), alerts + 1);
    EXPECT_NE(AlertText(alerts).find("read-only"), std::string::npos) << AlertText(alerts);
    package->mReadOnly = false;
}

// With a launcher that has the work calendar editor, Edit Work Calendars opens it on the
// project calendar (id 0) of the handler's document.
TEST_F(DocumentCommandHandlerTest, EditWorkCalendarsOpensTheEditorOfTheDocument) {
    struct Editor : cLoggedShellDialogs {
        bool Dialog_Built(eShellDialog d) const override { return d == eShellDialog::kWorkCalendarEditor; }
        bool ShowWorkCalendarEditor(cVPlnDB* document, Long calendarId) override {
            shown.emplace_back(document, calendarId);
            return true;
        }
        std::vector<std::pair<cVPlnDB*, Long>> shown;
    } editor;
    cVPlnDB* doc = NewDocument();
    DocumentCommandHandler& handler = *DocumentCommandHandler::ForDocument(doc);
    EXPECT_FALSE(DocUpdate(handler, CommandID("EWCa")).enabled);
    ShellDialogsHost_Set(&editor);
    EXPECT_TRUE(DocUpdate(handler, CommandID("EWCa")).enabled);
    EXPECT_TRUE(handler.executeCommand(CommandID("EWCa"), nullptr));
    ShellDialogsHost_Set(nullptr);
    ASSERT_EQ(editor.shown.size(), 1u);
    EXPECT_EQ(editor.shown[0].first, doc);
    EXPECT_EQ(editor.shown[0].second, 0);
}

// Commands whose work comes later: disabled, and carrying them out does nothing. Those with
// their work in place answer as the document allows.
TEST_F(DocumentCommandHandlerTest, CommandsExpectedLaterAreDisabled) {
    cVPlnDB* doc = NewDocument();
    DocumentCommandHandler& handler = *DocumentCommandHandler::ForDocument(doc);
    const ULong expectedLater[] = {
        CommandID("SFPa"), CommandID("FiPr"), CommandID("iCPS"), CommandID("iCUS"), CommandID("iCPL"),
        CommandID("DeCo"), CommandID("ImMM"), CommandID("ImIC"), CommandID("ExIC"), CommandID("ExPi"),
        CommandID("SDPr"), CommandID("SPIn"), CommandID("EWCa"), CommandID("DQSt"), CommandID("ExQS"),
    };
    const size_t alerts = mBackend.Alerts().size();
    const bool modified = doc->DB_Mod();
    for (ULong id : expectedLater) {
        SCOPED_TRACE(CommandIdText(id));
        const rDocFlags f = DocUpdate(handler, id);
        EXPECT_FALSE(f.checked);
        EXPECT_FALSE(f.enabled);
        EXPECT_TRUE(handler.executeCommand(id, reinterpret_cast<void*>(uintptr_t(1))));
    }
    EXPECT_EQ(mBackend.Alerts().size(), alerts);
    EXPECT_EQ(doc->DB_Mod(), modified);

    DISP_CurCmnd();
    const struct {
        ULong id;
        bool enabled;
    } now[] = {{CommandID("save"), true}, {CommandID("svas"), true},  {CommandID("SATe"), true},
               {CommandID("EMPX"), true}, {CommandID("EXML"), true},  {CommandID("ExMM"), true},
               {CommandID("ApRa"), true}, {CommandID("DeRa"), true},  {CommandID("EFAA"), true},
               {CommandID("SeBS"), true}, {CommandID("GCUp"), false}, {CommandID("undo"), false},
               {CommandID("redo"), false}};
    for (const auto& c : now) {
        SCOPED_TRACE(CommandIdText(c.id));
        const rDocFlags f = DocUpdate(handler, c.id);
        EXPECT_FALSE(f.checked);
        EXPECT_EQ(f.enabled, c.enabled);
    }
}

// The exchange commands go through the exchange library's host: each is enabled as far as the
// host has built it and hands the handler's document to it; unpublishing waits for its password.
TEST_F(DocumentCommandHandlerTest, ExchangeCommandsGoThroughTheExchangeHost) {
    struct Host : IDocumentExchangeHost {
        std::vector<std::pair<eOperation, cVPlnDB*>> runs;
        bool Built(eOperation operation) const override { return operation != kUnpublishCalendar; }
        void Run(eOperation operation, cVPlnDB& document) override {
            runs.emplace_back(operation, &document);
        }
    } host;
    DocumentExchangeHost_Set(&host);
    cVPlnDB* doc = NewDocument();
    DocumentCommandHandler& handler = *DocumentCommandHandler::ForDocument(doc);
    const struct {
        ULong id;
        IDocumentExchangeHost::eOperation operation;
        bool built;
    } cases[] = {
        {CommandID("ImIC"), IDocumentExchangeHost::kImportICalendar, true},
        {CommandID("ExIC"), IDocumentExchangeHost::kExportICalendar, true},
        {CommandID("iCPS"), IDocumentExchangeHost::kPublishCalendar, true},
        {CommandID("iCPL"), IDocumentExchangeHost::kPublishLog, true},
        {CommandID("ImMM"), IDocumentExchangeHost::kImportMindMap, true},
        {CommandID("iCUS"), IDocumentExchangeHost::kUnpublishCalendar, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CommandIdText(c.id));
        host.runs.clear();
        EXPECT_EQ(DocUpdate(handler, c.id).enabled, c.built);
        EXPECT_TRUE(handler.executeCommand(c.id, nullptr));
        if (c.built) {
            ASSERT_EQ(host.runs.size(), 1u);
            EXPECT_EQ(host.runs[0].first, c.operation);
            EXPECT_EQ(host.runs[0].second, doc);
        } else {
            EXPECT_TRUE(host.runs.empty());
        }
    }
    DocumentExchangeHost_Set(nullptr);
}

// Define Consolidation opens for the handler's document once the dialogs library built it.
TEST_F(DocumentCommandHandlerTest, DefineConsolidationGoesThroughTheShellDialogs) {
    struct Host : cLoggedShellDialogs {
        std::vector<cVPlnDB*> shown;
        bool Dialog_Built(eShellDialog dialog) const override {
            return dialog == eShellDialog::kDefineConsolidation;
        }
        bool ShowDefineConsolidation(cVPlnDB* document) override {
            shown.push_back(document);
            return true;
        }
    } host;
    cVPlnDB* doc = NewDocument();
    DocumentCommandHandler& handler = *DocumentCommandHandler::ForDocument(doc);
    IShellDialogsHost* before = ShellDialogsHost_Get();
    ShellDialogsHost_Set(&host);
    EXPECT_TRUE(DocUpdate(handler, CommandID("DeCo")).enabled);
    EXPECT_TRUE(handler.executeCommand(CommandID("DeCo"), nullptr));
    ShellDialogsHost_Set(before);
    EXPECT_EQ(host.shown, (std::vector<cVPlnDB*>{doc}));
}

}  // namespace
