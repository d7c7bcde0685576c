/*
 * Drives a view through its public calls and checks what arrives at the recording objects around
 * it. ViewFixture wires these together: the view host and the command chain point at the same
 * window, and the chain shows the view, so a command given to the view can travel on to the window
 * or the shell. Several tests also install process-wide hosts or set CurTE and CurEditUtil; these
 * globals hold addresses of test objects and have to be cleared before the objects go. Editors and
 * tracking managers are reference counted, and the tests read the counts to show who still holds
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingViews.h"
#include "ViewEngineTestSupport.h"
#include "core/log/W_Bug.h"
#include "core/platform/PlatformHosts.h"
#include "core/platform/Toolbox.h"
#include "graphics/draw/DrawingFunctionObject.h"
#include "graphics/geometry/Geometry.h"
#include "viewengine/drop/cDropTarget.h"
#include "viewengine/host/IMouseTrackingHost.h"
#include "viewengine/menu/IContextMenuHost.h"
#include "viewengine/track/cTrackingManager.h"

namespace {

using UtilStrings = std::vector<std::string>;

// A window at the end of the chain that answers every command it is asked about.
class cAnsweringWindow : public CommandHandler {
public:
    // The one value written to both flags, so an answer that came from the window shows up as
    // checked and enabled being equal to it.
    bool answer = true;
    UtilStrings executed;
// Expands to a const override that writes both output flags whatever they held before. The command
// name is the method name, so a new font command needs one more ANSWER line before the #undef.
#define ANSWER(name)                                                                                         \
    void name(bool& checked, bool& enabled, void*) const override {                                          \
        checked = answer;                                                                                    \
        enabled = answer;                                                                                    \
    }
    ANSWER(formatFont)
    ANSWER(formatBold)
    ANSWER(formatItalic)
    ANSWER(formatUnderline)
    ANSWER(formatJustifyLeft)
    ANSWER(formatJustifyCenter)
    ANSWER(formatJustifyRight)
    ANSWER(formatIncreaseFontSize)
    ANSWER(formatDecreaseFontSize)
    ANSWER(formatFontName)
    ANSWER(formatFontSize)
    ANSWER(formatFontColor)
    ANSWER(formatFontLastColor)
    ANSWER(formatFontColorDialog)
#undef ANSWER
    void formatBarStyles(void*) override { executed.push_back("formatBarStyles"); }
};

// A view that overrides none of the font commands.
class cPlainView : public cEditorUtil {
public:
    using cEditorUtil::cEditorUtil;
    // What the view replies when asked whether font commands may run. It starts false, so a test
    // has to allow them explicitly.
    bool fontsEnabled = false;
    Int utilityType() const override { return 5; }
    rMoment momentForPoint(const ZOV::Point2D&) const override { return rMoment(); }
    Long pageCount() const override { return 1; }
    bool fontCommandsShouldBeEnabled() const override { return fontsEnabled; }
};

// The chain registers itself as the process-wide command host while it is constructed. The view is
// a raw pointer that TearDown disposes of; TearDown runs before the members are destroyed, so
// host, chain and window are still alive when the view goes.
struct ViewFixture : testing::Test {
    cRecordingViewHost host;
    cScriptedChainHost chain;
    cAnsweringWindow window;
    cRecordingView* view = nullptr;

    void SetUp() override {
        view = new cRecordingView(host);
        host.window = &window;
        chain.window = &window;
        chain.view = view;
    }
    // The globals are cleared before the view is disposed of. With CurEditUtil still naming the
    // view, disposal would cancel a pending edit and add a call to the chain. The view may already
    // be null here, because one test disposes of it itself.
    void TearDown() override {
        CurTE = nullptr;
        CurEditUtil = nullptr;
        DISP_Obj(view);
    }
    void ShowActive() { view->Util_Show(true); }
};

// Showing and activating are separate states. Util_Show(false) makes the view visible and
// invalidates the host once but leaves it inactive; hiding an active view also deactivates it,
// which the log shows as an Activate_Contents false.
TEST_F(ViewFixture, ShowingAndHidingDriveActivation) {
    view->Util_Show(false);
    EXPECT_TRUE(view->isShown());
    EXPECT_FALSE(view->isActive());
    EXPECT_EQ(host.invalidations, 1);
    view->Util_Activate(true);
    EXPECT_TRUE(view->isActive());
    EXPECT_EQ(view->log, UtilStrings{"Activate_Contents true"});

    view->log.clear();
    view->Util_Hide();
    EXPECT_FALSE(view->isShown());
    EXPECT_FALSE(view->isActive());
    EXPECT_EQ(view->log, UtilStrings{"Activate_Contents false"});

    // A hidden view is not activated.
    view->Util_Activate(true);
    EXPECT_FALSE(view->isActive());
    // Util_ShowHide with both flags true shows the hidden view and activates it in one call, where
    // Util_Activate alone had no effect.
    view->Util_ShowHide(true, true);
    EXPECT_TRUE(view->isActive());
}

// The destination is the host's usable rectangle, its right and bottom edges outside.
TEST_F(ViewFixture, MouseAndCursorTakeOnlyPointsInsideAShownActiveView) {
    // Rect is top, left, bottom, right and Point is v, h. So {50, 220} has h equal to the right
    // edge and {110, 100} has v equal to the bottom edge, and both are refused, while the corner
    // {10, 20} is taken.
    host.usable = Rect{10, 20, 110, 220};
    struct Case {
        const char* name;
        Point p;
        bool shown, active, taken;
    } cases[] = {
        {"inside", {50, 100}, true, true, true},      {"top-left corner", {10, 20}, true, true, true},
        {"right edge", {50, 220}, true, true, false}, {"bottom edge", {110, 100}, true, true, false},
        {"hidden", {50, 100}, false, false, false},   {"inactive", {50, 100}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A hidden case simply skips the show: the view starts hidden and the Util_Hide at the end
        // of the loop restores that for the next case. The log is cleared after showing, so
        // activation entries don't count.
        if (c.shown) view->Util_Show(c.active);
        view->log.clear();
        EXPECT_EQ(view->mouseClick(c.p, 1), c.taken);
        EXPECT_EQ(view->manageCursorForPoint(c.p), c.taken);
        // A taken point leaves one entry for the click and one for the cursor; a refused point
        // must leave none, not just return false.
        EXPECT_EQ(view->log.size(), c.taken ? 2u : 0u);
        view->Util_Hide();
    }
}

TEST_F(ViewFixture, ClicksGoToTheOpenEditorWithTheirCount) {
    EXPECT_FALSE(view->doubleClick(ZOV::Point2D(1, 1)));
    // The new editor starts with the test's reference. setUtilTE adds the view's own, so after
    // release the view keeps the editor alive and the raw pointer stays usable until the view is
    // disposed of.
    auto* editor = new cRecordingTE;
    view->setUtilTE(editor);
    editor->release();
    EXPECT_TRUE(view->tripleClick(ZOV::Point2D(1, 1)));
    EXPECT_TRUE(view->doubleClick(ZOV::Point2D(1, 1)));
    EXPECT_EQ(editor->log, (UtilStrings{"TE_Mouse 3", "TE_Mouse 2"}));
    // Keys reach the editor only while it is the one editing.
    view->Util_Char('a');
    // CurTE is still null here, so having an editor in the view is not enough. Once CurTE names
    // it, the two key calls add two entries to the two mouse entries, which gives the four
    // expected below.
    EXPECT_FALSE(view->Util_KeyDown('b'));
    CurTE = editor;
    view->Util_Char('a');
    EXPECT_TRUE(view->Util_KeyDown('b'));
    EXPECT_EQ(editor->log.size(), 4u);
}

// Keyboard state under the test's control: the shift flag is read afresh at each query, so
// changing the field between cases is enough.
class cShiftInput : public IInputHost {
public:
    bool shift = false;
    KeyModifiers CurrentEventModifiers() override {
        KeyModifiers m;
        m.shift = shift;
        return m;
    }
    bool IsKeyDown(Int) override { return false; }
    void MouseGlobal(Double* h, Double* v) override { *h = *v = 0; }
};

// The directions are 1 up, 2 left, 3 down, 4 right, 5 for return or enter in a single-line editor,
// and 0 for a key that gives none. Shift turns tab from 4 into 2. Return gives 5 only with an
// editor that doesn't wrap, and an arrow the editor claims gives 0.
TEST_F(ViewFixture, KeysGiveDirections) {
    cShiftInput input;
    InputHost_Set(&input);
    auto* editor = new cRecordingTE;
    struct Case {
        const char* name;
        UInt key;
        bool shift, editing;
        Int wrap, claim, direction;
    } cases[] = {
        {"tab", 9, false, false, 0, 0, 4},
        {"shift tab", 9, true, false, 0, 0, 2},
        {"return in a single-line editor", 13, false, true, 0, 0, 5},
        {"enter in a single-line editor", 3, false, true, 0, 0, 5},
        {"return in a wrapping editor", 13, false, true, 1, 0, 0},
        {"return without an editor", 13, false, false, 0, 0, 0},
        {"left", 28, false, false, 0, 0, 2},
        {"right", 29, false, false, 0, 0, 4},
        {"up", 30, false, false, 0, 0, 1},
        {"down", 31, false, false, 0, 0, 3},
        {"an arrow the editor keeps", 28, false, true, 0, 2, 0},
        {"a letter", 'x', false, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input.shift = c.shift;
        editor->wrap = c.wrap;
        editor->claim = c.claim;
        // The editor is reached through the global CurTE, not through the view, which never gets
        // it by setUtilTE. The test therefore keeps the sole reference and releases it after CurTE
        // has been cleared.
        CurTE = c.editing ? editor : nullptr;
        EXPECT_EQ(view->Util_Dir_From_Key(c.key), c.direction);
    }
    CurTE = nullptr;
    // The input host is a local object, so the global pointer must be reset before the test
    // returns.
    InputHost_Set(nullptr);
    editor->release();
}

// With several formats enabled, one command runs, and FoFo gives way to both FoLe and FTBo. With
// none enabled, executeCommand still returns true but logs nothing, so the command counts as
// handled either way.
TEST_F(ViewFixture, FormatSelectedCarriesOutTheFirstEnabledFormatCommand) {
    struct Case {
        const char* name;
        std::vector<ULong> enabled;
        UtilStrings executed;
        bool updateEnabled, updateChecked;
    } cases[] = {
        {"only FoFo", {CommandID("FoFo")}, {"execute formatFont"}, true, false},
        {"FoLe and FoFo", {CommandID("FoLe"), CommandID("FoFo")}, {"execute formatLegend"}, true, true},
        {"FoFo and FTBo", {CommandID("FoFo"), CommandID("FTBo")}, {"execute formatTextBox"}, true, false},
        {"none", {}, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->enabledFormats = c.enabled;
        view->log.clear();
        EXPECT_TRUE(view->executeCommand(CommandID("FSel"), nullptr));
        EXPECT_EQ(view->log, c.executed);
        // Both flags start as the opposite of what is expected. An update that left either one
        // untouched would fail, even where the expected value is false.
        bool checked = !c.updateChecked, enabled = !c.updateEnabled;
        EXPECT_TRUE(view->updateCommand(CommandID("FSel"), checked, enabled, nullptr));
        EXPECT_EQ(enabled, c.updateEnabled);
        EXPECT_EQ(checked, c.updateChecked);
    }
}

// cPlainView leaves the font commands to its base class, so this covers the gate there. The window
// would answer true for each of these commands; when fonts are not allowed the view must still
// report false for both flags.
TEST(ViewCommands, FontCommandsFollowFontCommandsShouldBeEnabled) {
    cRecordingViewHost host;
    cAnsweringWindow window;
    host.window = &window;
    cPlainView view(host, Rect{0, 0, 0, 0});
    const char* fonts[] = {"FoFo", "FoBo", "FoIt", "FoUn", "FJLe", "FJCe", "FJRi",
                           "FIFS", "FDFS", "FFNa", "FFSi", "FFCo", "FFLC", "FFCD"};
    for (bool allowed : {false, true}) {
        view.fontsEnabled = allowed;
        for (const char* f : fonts) {
            SCOPED_TRACE(testing::Message() << f << (allowed ? " allowed" : " not allowed"));
            // Packs the four characters into an id with the first one in the highest byte, for
            // example "FoFo" to 0x466F466F. Going through uint8_t keeps a character with its top
            // bit set from sign-extending over the other bytes.
            const ULong id = (ULong(uint8_t(f[0])) << 24) | (ULong(uint8_t(f[1])) << 16) |
                             (ULong(uint8_t(f[2])) << 8) | ULong(uint8_t(f[3]));
            bool checked = !allowed, enabled = !allowed;
            EXPECT_TRUE(view.updateCommand(id, checked, enabled, nullptr));
            // Allowed, the window's answer (checked and enabled) comes through.
            EXPECT_EQ(checked, allowed);
            EXPECT_EQ(enabled, allowed);
        }
    }
}

TEST_F(ViewFixture, ToolAndShellCommands) {
    const char* tools[] = {"SArT", "SBaT", "SLiT", "SReT", "SPeT", "STBT", "SHaT", "SZoT"};
    // The tool commands are listed in the order of the tool numbers, so entry i must log number i
    // + 1. Reordering the strings breaks the expectation below.
    for (int i = 0; i < 8; ++i) {
        const ULong id = (ULong(uint8_t(tools[i][0])) << 24) | (ULong(uint8_t(tools[i][1])) << 16) |
                         (ULong(uint8_t(tools[i][2])) << 8) | ULong(uint8_t(tools[i][3]));
        view->executeCommand(id, nullptr);
    }
    EXPECT_EQ(view->log,
              (UtilStrings{"changeToolSelection 1", "changeToolSelection 2", "changeToolSelection 3",
                           "changeToolSelection 4", "changeToolSelection 5", "changeToolSelection 6",
                           "changeToolSelection 7", "changeToolSelection 8"}));
    // A tool command is enabled in each case and checked only when its own tool is the current
    // one: SPeT is unchecked with kReviseTool and checked with kPercentTool.
    struct Case {
        ULong id;
        CommandHandler::TOOL_ID current;
        bool checked;
    } updates[] = {
        {CommandID("SArT"), CommandHandler::kArrowTool, true},
        {CommandID("SArT"), CommandHandler::kBarTool, false},
        {CommandID("SReT"), CommandHandler::kReviseTool, true},
        {CommandID("SPeT"), CommandHandler::kReviseTool, false},
        {CommandID("SPeT"), CommandHandler::kPercentTool, true},
    };
    for (const Case& c : updates) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.current);
        view->tool = c.current;
        bool checked = !c.checked, enabled = false;
        view->updateCommand(c.id, checked, enabled, nullptr);
        EXPECT_TRUE(enabled);
        EXPECT_EQ(checked, c.checked);
    }

    view->executeCommand(CommandID("EFAP"), nullptr);
    view->executeCommand(CommandID("EFAC"), nullptr);
    view->executeCommand(CommandID("FDBS"), nullptr);
    EXPECT_EQ(chain.calls,
              (UtilStrings{"DO_SEND_VIEW_AS_PICTURE 0", "DO_SEND_FILE_AS_ICALENDAR", "ShowFormatBarStyles"}));
    // The bar style command goes on to the window, which clears its cached styles.
    EXPECT_EQ(window.executed, UtilStrings{"formatBarStyles"});

    // The base view has no tools of its own to change.
    cBugCapture bugs;
    // The recording view overrides the tool change, so a cPlainView is needed to reach the base
    // version, which reports a bug. The capture has to exist before the command runs in order to
    // catch the message.
    cPlainView plain(host, Rect{0, 0, 0, 0});
    plain.executeCommand(CommandID("SBaT"), nullptr);
    EXPECT_TRUE(
        bugs.contains("cUtil::changeToolSelection: This implementation is not meant to ever be called."));
}

// Counts its living instances through a shared counter, so a test can tell that an overlay was
// destroyed and not merely detached from the host. The counter is borrowed and must outlive the
// overlay.
class cOverlay : public ZOV::DrawingFunctionObject {
public:
    explicit cOverlay(int* alive) : mAlive(alive) { ++*mAlive; }
    ~cOverlay() override { --*mAlive; }
    void draw(ZOV::DrawingContext&) const override {}

private:
    int* mAlive;
};

// Writes its calls to a log and a counter owned by the test, so both must outlive it. The flags
// choose whether it draws an overlay, whether it says tracking has started, and whether it asks to
// cancel during the next trackToPoint.
class cRecordingManager : public ZOV::cTrackingManager {
public:
    UtilStrings* log;
    int* overlays;
    bool overlay = true, started = true, cancelAt = false;
    cRecordingManager(UtilStrings* l, int* o) : log(l), overlays(o) {}
    void trackToPoint(Point p) override {
        log->push_back("trackToPoint " + std::to_string(p.h));
        if (cancelAt) setShouldCancelTracking(true);
    }
    bool didStartTracking() const override { return started; }
    void finishTrackingOperation() override { log->push_back("finish"); }
    bool doesOverlayDrawing() const override { return overlay; }
    // Returns a new object at each call; the counter shows that one is alive while the manager is
    // set and none after the drag has finished.
    ZOV::DrawingFunctionObject* createOverlayDrawingFunction() const override {
        return new cOverlay(overlays);
    }
};

TEST_F(ViewFixture, TrackingManagerIsHeldUntilTheDragEnds) {
    UtilStrings log;
    int overlays = 0;
    auto* manager = new cRecordingManager(&log, &overlays);
    view->setTrackingManager(manager);
    // One reference is the test's and the other the view's. Setting the same manager again must
    // not retain it twice, nor hand the host a second drawing function.
    EXPECT_EQ(manager->retainCount(), 2);
    EXPECT_NE(host.tracking, nullptr);
    EXPECT_EQ(overlays, 1);
    const int sets = host.trackingFunctionsSet;
    // Setting the same manager again changes nothing.
    view->setTrackingManager(manager);
    EXPECT_EQ(manager->retainCount(), 2);
    EXPECT_EQ(host.trackingFunctionsSet, sets);

    // Point is v, h, so {5, 7} is logged by its h as 7. Finishing then drops the overlay, the
    // host's pointer to it and the view's reference, which brings the count back to 1.
    EXPECT_TRUE(view->mouseTrackUpdate(Point{5, 7}));
    EXPECT_TRUE(view->mouseTrackFinish());
    EXPECT_EQ(log, (UtilStrings{"trackToPoint 7", "finish"}));
    EXPECT_EQ(host.tracking, nullptr);
    EXPECT_EQ(overlays, 0);
    EXPECT_EQ(view->trackingManager(), nullptr);
    EXPECT_EQ(manager->retainCount(), 1);
    EXPECT_FALSE(view->mouseTrackUpdate(Point{5, 7}));
    EXPECT_FALSE(view->mouseTrackFinish());

    // A manager that asks to cancel is finished at once.
    log.clear();
    manager->cancelAt = true;
    manager->overlay = false;
    view->setTrackingManager(manager);
    EXPECT_EQ(host.tracking, nullptr);
    // The update still returns true although the manager is finished and let go within the same
    // call. The test's own reference keeps the manager alive until the release at the end.
    EXPECT_TRUE(view->mouseTrackUpdate(Point{1, 2}));
    EXPECT_EQ(log, (UtilStrings{"trackToPoint 2", "finish"}));
    EXPECT_EQ(view->trackingManager(), nullptr);
    manager->release();
}

// Answers each wait at once with a fixed global point of v 100, h 300, plus the scripted result
// and error. It also keeps the timeout and the number of waits, so a test can tell that no wait
// took place.
class cScriptedTracking : public IMouseTrackingHost {
public:
    MouseTrackingResult result = MouseTrackingResult::kMoved;
    Long error = 0;
    int waits = 0;
    double timeout = 0;
    MouseTrackingResult TrackMouseLocation(double t, Point* global, Long* err) override {
        ++waits;
        timeout = t;
        *global = Point{Int(100), Int(300)};
        *err = error;
        return result;
    }
};

class cContextClickHost : public IContextMenuHost {
public:
    bool contextClick = false;
    bool IsShowContextualMenuEvent(const IPlatformEvent&) override { return contextClick; }
    ContextMenuChoice ContextualMenuSelect(const rContextMenu&, Point, const cStr*, const cStr*, Int*,
                                           Int*) override {
        return ContextMenuChoice::kNothing;
    }
    bool LaunchHelpFile(const std::wstring&) override { return false; }
};

// Moving and timing out both let tracking continue, while release and cancel end it. The three
// globals set here refer to this test and are reset at its end, as the two hosts are locals.
TEST_F(ViewFixture, LegacyMouseTrackingWaitsForTheNextMovement) {
    cScriptedTracking tracking;
    cContextClickHost menus;
    MouseTrackingHost_Set(&tracking);
    ContextMenuHost_Set(&menus);
    setLastMouseClickEvent(std::make_shared<IPlatformEvent>());
    struct Case {
        const char* name;
        MouseTrackingResult result;
        bool answer;
    } cases[] = {
        {"moved", MouseTrackingResult::kMoved, true},
        {"timed out", MouseTrackingResult::kTimedOut, true},
        {"released", MouseTrackingResult::kReleased, false},
        {"cancelled", MouseTrackingResult::kCancelled, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tracking.result = c.result;
        Point p{0, 0};
        EXPECT_EQ(view->legacyMouseTracking(&p), c.answer);
        EXPECT_NEAR(tracking.timeout, 1.0 / 3.0, 1e-3);
        if (c.answer) {
            // The global point comes back in view coordinates: v is 100 - 50 - 20 = 30 and h is
            // 300 - 100 - 10 = 190. A null point is accepted too, as the calls after the loop
            // show.
            EXPECT_EQ(p.v, 100 - cRecordingViewHost::kWindowV - cRecordingViewHost::kViewV);
            EXPECT_EQ(p.h, 300 - cRecordingViewHost::kWindowH - cRecordingViewHost::kViewH);
        }
    }
    tracking.result = MouseTrackingResult::kMoved;
    EXPECT_TRUE(view->legacyMouseTracking(nullptr));

    cBugCapture bugs;
    // An error from the wait is reported as a bug but doesn't end the tracking; the answer still
    // follows the result, here kMoved.
    tracking.error = -50;
    EXPECT_TRUE(view->legacyMouseTracking(nullptr));
    EXPECT_TRUE(bugs.contains(
        "cUtil::legacyMouseTracking: ERROR returned from TrackMouseLocationWithOptions (err): "));

    // During a context click nothing is waited for.
    menus.contextClick = true;
    const int waits = tracking.waits;
    EXPECT_FALSE(view->legacyMouseTracking(nullptr));
    EXPECT_EQ(tracking.waits, waits);

    setLastMouseClickEvent(nullptr);
    ContextMenuHost_Set(nullptr);
    MouseTrackingHost_Set(nullptr);
}

TEST_F(ViewFixture, PendingSelectionEditIsCommittedAndCancelledThroughTheView) {
    // With no view holding a pending edit, committing succeeds and cancelling does nothing, so
    // callers need no check beforehand.
    EXPECT_TRUE(ENT_CUR_Util_SEL());
    UNDO_CUR_Util_SEL();
    EXPECT_TRUE(chain.calls.empty());

    auto* editor = new cRecordingTE;
    view->setUtilTE(editor);
    view->Util_Show(true);
    CurEditUtil = view;
    EXPECT_TRUE(ENT_CUR_Util_SEL());
    UNDO_CUR_Util_SEL();
    EXPECT_EQ(editor->invalidations, 1);
    EXPECT_EQ(chain.calls, UtilStrings{"UApp_Undo_Util_Sel"});

    // A view that goes away cancels its pending edit and is no longer the one holding it.
    DISP_Obj(view);
    // The view is already disposed of; the null keeps TearDown from disposing of it a second time.
    // The editor's remaining reference is the test's own, so the view has let go of its share.
    view = nullptr;
    EXPECT_EQ(CurEditUtil, nullptr);
    EXPECT_EQ(chain.calls, (UtilStrings{"UApp_Undo_Util_Sel", "UApp_Undo_Util_Sel"}));
    EXPECT_EQ(editor->retainCount(), 1);
    editor->release();
}

// The answer is false in two cases, without an editor and with an editor whose selection is empty.
// Only a non-empty selection fills the output.
TEST_F(ViewFixture, SelectedTextIsHandedOverOnlyWhenThereIsOne) {
    cStr out;
    EXPECT_FALSE(view->Util_Define_SelDataDesc(&out));
    auto* editor = new cRecordingTE;
    view->setUtilTE(editor);
    EXPECT_EQ(editor->retainCount(), 2);
    EXPECT_FALSE(view->Util_Define_SelDataDesc(&out));
    editor->selection.Str_Cpy("late tasks");
    EXPECT_TRUE(view->Util_Define_SelDataDesc(&out));
    EXPECT_EQ(Utf8(out), "late tasks");
    // Replacing the editor lets go of the old one.
    view->setUtilTE(nullptr);
    EXPECT_EQ(editor->retainCount(), 1);
    editor->release();
}

TEST_F(ViewFixture, DropTargetHandlersAreInstalledOnTheWindowAndRemovedWithIt) {
    auto* target = new cDropTarget(view);
    view->Util_Build_DropTarget(target);
    EXPECT_EQ(view->dropTarget(), target);
    EXPECT_EQ(host.trackingHandler, &cDropTarget::DropTarget_HandleTrackDrag);
    EXPECT_EQ(host.receiveHandler, &cDropTarget::DropTarget_HandleReceive);
    // The handlers are static functions, so the target travels beside them as the reference value
    // for both registrations.
    EXPECT_EQ(host.trackingRefCon, target);
    EXPECT_EQ(host.receiveRefCon, target);
    view->Util_Disp_DropTarget();
    EXPECT_EQ(view->dropTarget(), nullptr);
    EXPECT_EQ(host.trackingHandler, nullptr);
    EXPECT_EQ(host.receiveHandler, nullptr);
    // One removal for tracking and one for receiving. The second Util_Disp_DropTarget finds no
    // target and must leave the count at 2.
    EXPECT_EQ(host.handlersRemoved, 2);
    view->Util_Disp_DropTarget();
    EXPECT_EQ(host.handlersRemoved, 2);
}

class cGlowingView : public cPlainView {
public:
    using cPlainView::cPlainView;
    bool glowing = true;
    bool hasGlowingSelection() const override { return glowing; }
};

// The first update comes before the view is shown and asks for nothing. Once active, three ticks
// give three overlay invalidations, and a view without a glowing selection adds no more.
TEST(ViewHeartbeat, GlowingSelectionsRedrawOnlyInAnActiveView) {
    cRecordingViewHost host;
    cGlowingView view(host, Rect{0, 0, 0, 0});
    view.updateGlowingSelections();
    EXPECT_EQ(host.selectionInvalidations, 0);
    view.Util_Show(true);
    for (int tick = 0; tick < 3; ++tick) view.updateGlowingSelections();
    EXPECT_EQ(host.selectionInvalidations, 3);
    view.glowing = false;
    view.updateGlowingSelections();
    EXPECT_EQ(host.selectionInvalidations, 3);
}

}  // namespace
