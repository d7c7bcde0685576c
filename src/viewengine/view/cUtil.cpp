/*
 * Carries the state every view shares: shown and active flags, the text editor, the drop target
 * and the tracking manager of the current drag. Input passes through gates here before it reaches
 * the virtual content hooks, and commands are answered here or handed on to the containing window.
 * A drag runs from setTrackingManager through mouseTrackUpdate to mouseTrackFinish, with the host
 * borrowing the overlay that the view owns. Reference counts and the order of the release steps
 * matter throughout, because hosts and managers can call back into the view.
 */
#include "viewengine/view/cUtil.h"

#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/text/cStr.h"
#include "graphics/draw/DrawingFunctionObject.h"
#include "graphics/exchange/IPictureExchangeHost.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/drop/cDropTarget.h"
#include "viewengine/host/IMouseTrackingHost.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewengine/status/cStatBar.h"
#include "viewengine/text/cTE.h"
#include "viewengine/track/cTrackingManager.h"

cUtil* CurEditUtil = nullptr;

namespace {

// These are compared with the key passed to Util_Dir_From_Key, while kShiftKeyCode goes to
// CUREVENT_KEY_DOWN to ask whether that key is held.
constexpr UInt kTabKey = 9, kEnterKey = 3, kReturnKey = 13;
constexpr UInt kLeftArrow = 28, kRightArrow = 29, kUpArrow = 30, kDownArrow = 31;
constexpr Int kShiftKeyCode = 56;

// The format commands formatSelected tries, in order; FoLi and FDBS are told the probe is ours.
struct rFormatProbe {
    ULong id;
    bool fromFormatSelected;
};
constexpr rFormatProbe kFormatProbes[] = {
    {CommandID("FTBo"), false}, {CommandID("FoLe"), false}, {CommandID("FoPi"), false},
    {CommandID("FoRo"), false}, {CommandID("FoCo"), false}, {CommandID("FoLi"), true},
    {CommandID("FoPo"), false}, {CommandID("FTSc"), false}, {CommandID("FDBS"), true},
    {CommandID("FSuG"), false}, {CommandID("FoFo"), false},
};

// The first probe whose update is enabled, with its checked flag; null when none is.
const rFormatProbe* FirstEnabledFormatCommand(void* argument, bool* checked) {
    CommandHandler* current = CommandHandler::currentCommandHandler();
    bool fromFormatSelected = true;
    for (const rFormatProbe& probe : kFormatProbes) {
        // Fresh flags for each probe keep the answer of one command from leaking into the next.
        bool c = false, e = false;
        // The flagged probes get the address of a local bool in place of the caller's argument, so
        // a handler may read it only during this call.
        current->updateCommand(probe.id, c, e, probe.fromFormatSelected ? &fromFormatSelected : argument);
        if (e) {
            if (checked) *checked = c;
            return &probe;
        }
    }
    return nullptr;
}

}  // namespace

cUtil::cUtil(IUtilViewHost& host, const Rect&) : mHost(host) {}

// Virtual calls made here reach cUtil's own versions, because the derived part is already
// destroyed. The editor is released first, so Util_Undo_Sel finds no editor to redraw and only
// notifies the command chain host.
cUtil::~cUtil() {
    setUtilTE(nullptr);
    Util_Disp_DropTarget();
    if (CurEditUtil == this) {
        if (!Util_Ent_Sel()) W_Bug(" - ENT_CUR_Util_SEL() returned FALSE");
        Util_Undo_Sel();
        CurEditUtil = nullptr;
    }
    // The host holds a plain pointer to the overlay, which is destroyed with the members after
    // this body, so it must let go now.
    if (mTrackingOverlay) mHost.setTrackingDrawingFunction(nullptr);
    DISP_Obj(mTrackingManager);
    mLayout.reset();
}

Rect cUtil::destinationRect() const { return mHost.useableRect(); }
cObj* cUtil::headerFooter() const { return nullptr; }
void cUtil::invalidate() const { mHost.invalidate(); }
void cUtil::invalidateRect(const Rect& r) const { mHost.invalidateRect(r); }
void cUtil::Util_Act_Selection(bool) {}

void cUtil::Util_Activate(bool active) {
    // A hidden view ignores activation both ways, which is why Util_Show and Util_Hide change
    // mShown on the matching side of their call to this.
    if (!mShown || active == mActive) return;
    mActive = active;
    Util_Activate_Contents(active);
}

bool cUtil::manageCursorForPoint(Point p) {
    // Points reach the content hook only while the view is shown, active and under the pointer;
    // mouseClick applies the same gate.
    if (!mShown || !mActive || !PT_IN_RECT(p, destinationRect())) return false;
    return Util_Cursor_Contents(p);
}

bool cUtil::tripleClick(const ZOV::Point2D& p) { return mTE ? mTE->TE_Mouse(p, 3) : false; }
bool cUtil::doubleClick(const ZOV::Point2D& p) { return mTE ? mTE->TE_Mouse(p, 2) : false; }

bool cUtil::mouseClick(Point p, Int clicks) {
    if (!mShown || !mActive || !PT_IN_RECT(p, destinationRect())) return false;
    return Util_Mouse_Contents(p, clicks);
}

bool cUtil::Util_Curs_Key_Select(UInt, Int) { return true; }
bool cUtil::Util_Advance_Sel(UInt, Int) { return true; }

Int cUtil::Util_Dir_From_Key(UInt key) {
    // A key for which the text editor's own lookup gives a direction is not used to move the
    // selection.
    if (CUR_TE_DIR_FROM_KEY(key) != 0) return kDirNone;
    switch (key) {
    case kTabKey:
        // Tab moves right and Shift-Tab moves left.
        return CUREVENT_KEY_DOWN(kShiftKeyCode) ? kDirLeft : kDirRight;
    case kEnterKey:
    case kReturnKey:
        // Enter and Return advance only while there is a current editor with wrap mode 0; with
        // another mode, or with no editor, they give no direction.
        return CurTE && CurTE->TE_WrapMode() == 0 ? kDirAdvance : kDirNone;
    case kLeftArrow:
        return kDirLeft;
    case kRightArrow:
        return kDirRight;
    case kUpArrow:
        return kDirUp;
    case kDownArrow:
        return kDirDown;
    default:
        return kDirNone;
    }
}

void cUtil::Util_Char(UInt c) {
    // Typing goes to the view's editor only while it is also the current one, so an editor that
    // has lost that role receives no characters.
    if (mTE && mTE == CurTE) mTE->TE_Char(c);
}

bool cUtil::Util_KeyDown(UInt key) { return mTE && mTE == CurTE ? mTE->TE_KeyDown(key) : false; }

bool cUtil::Util_Ent_Sel() { return true; }

// Redraws the editor and tells the chain host, but does not clear CurEditUtil itself; the
// destructor does that separately.
void cUtil::Util_Undo_Sel() {
    if (mShown && mTE) mTE->invalidateEditor();
    if (ICommandChainHost* host = CommandChainHost_Get()) host->UApp_Undo_Util_Sel(this);
}

void cUtil::invalidateSelections() { mHost.invalidateSelectionOverlay(); }
void cUtil::Util_PreShow() {}
void cUtil::Util_PreHide() {}
void cUtil::Util_ShowHide_Items(bool) {}
void cUtil::Util_Activate_Contents(bool active) { Util_Act_Selection(active); }
void cUtil::Util_Size_Contents() {}
const char* cUtil::viewIdentifier() const { return nullptr; }
bool cUtil::hasGlowingSelection() const { return false; }

void cUtil::drawSelectionOverlays(ZOV::DrawingContext& context) const {
    if (mTE) mTE->drawInContext(context);
}

void cUtil::drawContentInContext(ZOV::DrawingContext&) const {}
bool cUtil::Util_Mouse_Contents(Point, Int) { return false; }
bool cUtil::Util_Cursor_Contents(Point) { return false; }
bool cUtil::Util_Context_Click(Point) { return false; }
bool cUtil::Util_MouseWheel(Int, Point) { return false; }
bool cUtil::Util_Point_In_Control(Point) { return false; }
// The default print job is valid and has one page, which counts as drawn although nothing is put
// on it.
bool cUtil::Util_PrJob_VDate(Long*, Int*, Int*, Int*) { return true; }
Long cUtil::Util_PrJob_NumPages() { return 1; }
Int cUtil::Util_PrJob_CurrentPage() { return 1; }
const cFontMap* cUtil::Util_PrJob_Get_FontMap() { return nullptr; }
bool cUtil::Util_PrJob_Draw_Page(ZOV::DrawingContext&, Int, Long*, bool) { return true; }
cRezuzuve* cUtil::Util_Create_Rezuzuve(cRezuzuveMon*, char*) { return nullptr; }

// A null out only asks whether there is selected text. On false, out is left untouched.
bool cUtil::Util_Define_SelDataDesc(cStr* out) {
    if (!mTE) return false;
    cStr selected;
    mTE->TE_Cpy_Sel_Str(&selected);
    if (selected.Str_Empty()) return false;
    if (out) out->Str_Cpy(&selected);
    return true;
}

const cFontMap* cUtil::fontMap() const { return nullptr; }
// The cast works across the hierarchy: it succeeds when the concrete view also derives from
// IExportableView.
ZOV::IExportableView* cUtil::Util_Exportable() { return dynamic_cast<ZOV::IExportableView*>(this); }
bool cUtil::Util_Drop_Paste_StaticObj(cStr*, Point) { return false; }

void cUtil::Util_Drop_Import(cFileInfo* file, Int kind, Point p) {
    if (kind == cDropTarget::OLE_ContextMenu_Graphic || kind == cDropTarget::OLE_ContextMenu_MacPict) {
        // Without a drop target a graphic is ignored; it does not fall back to the string import.
        if (mDropTarget) mDropTarget->DropTarget_Import_Graphic(file, kind, nullptr, p);
        return;
    }
    Util_Drop_Import_Str(file, p);
}

void cUtil::Util_Drop_Import_MoveStr(cStr*, Point) {}
void cUtil::Util_Drop_Import_Str(cFileInfo*, Point) {}
bool cUtil::Util_Drop_Interact() { return false; }
bool cUtil::Util_Drop_DroppablePoint(Point p) { return PT_IN_RECT(p, destinationRect()); }
Int cUtil::Util_Drop_Behavior(cStr*) { return NilI; }
bool cUtil::Util_Paste_StaticObj(cFileInfo*, Point) { return false; }

// The select tool commands end up here, so a view that offers tools has to override this; the base
// only logs.
void cUtil::changeToolSelection(TOOL_ID) {
    W_Bug("cUtil::changeToolSelection: This implementation is not meant to ever be called.");
}

void cUtil::updateToolSelection(bool& checked, bool& enabled, TOOL_ID tool) const {
    enabled = true;
    checked = currentTool() == tool;
}

CommandHandler::TOOL_ID cUtil::currentTool() const { return kArrowTool; }
bool cUtil::fontCommandsShouldBeEnabled() const { return false; }

void cUtil::Util_Set_TInfo(const rTInfo&, Int) {}

void cUtil::Util_VDate_FontMgr_Settings() {}

cUtil* cUtil::frontUtil(bool) {
    ICommandChainHost* host = CommandChainHost_Get();
    if (!host) return nullptr;
    CommandHandler* window = host->FrontDocumentWindow();
    // Also null when the displayed object is not a cUtil.
    return window ? dynamic_cast<cUtil*>(host->DisplayedMainUtil(window)) : nullptr;
}

CommandHandler* cUtil::containingWindow() const { return mHost.containingDocumentWindow(); }

cVPlnDB* cUtil::utilDB() const {
    CommandHandler* window = containingWindow();
    ICommandChainHost* host = CommandChainHost_Get();
    return window && host ? host->documentDatabase(window) : nullptr;
}

void cUtil::setUtilTE(cTE* editor) {
    // The early return keeps the count unchanged when the same editor is set again. Null is
    // accepted and just drops the current editor.
    if (editor == mTE) return;
    RETAIN_Obj(editor);
    DISP_Obj(mTE);
    mTE = editor;
}

ZOV::ATSUITextLayoutManager& cUtil::asyncTextLayoutManager() {
    // Made on first use with the font map of that moment; later calls return the same manager
    // without asking fontMap again.
    if (!mLayout) mLayout = std::make_unique<ZOV::ATSUITextLayoutManager>(fontMap());
    return *mLayout;
}

void cUtil::setTrackingManager(ZOV::cTrackingManager* manager) {
    if (manager == mTrackingManager) return;
    // The host lets go of the old overlay before it is deleted.
    mHost.setTrackingDrawingFunction(nullptr);
    // The overlay goes before the manager that created it, and the new one is made only once the
    // new manager is in place.
    mTrackingOverlay.reset();
    DISP_Obj(mTrackingManager);
    mTrackingManager = manager;
    // This is the view's own reference, given back by mouseTrackFinish, by the next
    // setTrackingManager or by the destructor.
    RETAIN_Obj(manager);
    if (manager && manager->doesOverlayDrawing())
        mTrackingOverlay.reset(manager->createOverlayDrawingFunction());
    // Passes null when the manager draws no overlay.
    mHost.setTrackingDrawingFunction(mTrackingOverlay.get());
}

bool cUtil::mouseTrackUpdate(Point p) {
    if (!mTrackingManager) return false;
    mTrackingManager->trackToPoint(p);
    // The manager is tested again because tracking the point may have replaced or finished it. A
    // cancel request is honoured only after the point was processed, and it ends the drag through
    // the same finish as a release. The result is still true then, since the update was handled.
    if (mTrackingManager && mTrackingManager->shouldCancelTracking()) mouseTrackFinish();
    return true;
}

bool cUtil::mouseTrackFinish() {
    if (!mTrackingManager) return false;
    // Held while it finishes: finishing may set another manager on this view.
    ZOV::cTrackingManager* manager = mTrackingManager;
    manager->retain();
    // Read before finishing and returned at the end, so the caller learns whether the manager had
    // begun to act or the press stayed a plain click.
    const bool started = manager->didStartTracking();
    // Removed before the finish runs, so an overlay that a successor manager installs meanwhile is
    // not torn down here.
    if (mTrackingOverlay) {
        mHost.setTrackingDrawingFunction(nullptr);
        mTrackingOverlay.reset();
    }
    manager->finishTrackingOperation();
    // Still the same manager means the view's reference is outstanding and is released here. If
    // finishing set another one, setTrackingManager has already dropped that reference, and
    // releasing it again would unbalance the count. The last release matches the retain above.
    if (mTrackingManager == manager) {
        mTrackingManager = nullptr;
        manager->release();
    }
    manager->release();
    return started;
}

// Only marks the manager; the drag ends at the next mouseTrackUpdate.
void cUtil::cancelMouseTracking() {
    if (mTrackingManager) mTrackingManager->setShouldCancelTracking(true);
}

bool cUtil::legacyMouseTracking(Point* out) const {
    if (c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick()) return false;
    IMouseTrackingHost* tracking = MouseTrackingHost_Get();
    if (!tracking) return false;
    Point global{0, 0};
    Long error = 0;
    const MouseTrackingResult result = tracking->TrackMouseLocation(1.0 / 3.0, &global, &error);
    // An error is only logged; the tracking result alone decides what is returned.
    if (error != 0)
        W_Bug("cUtil::legacyMouseTracking: ERROR returned from TrackMouseLocationWithOptions (err): ", error);
    if (result == MouseTrackingResult::kReleased || result == MouseTrackingResult::kCancelled) return false;
    // The tracked position is global, while callers work in the view's own coordinates.
    const Point local = mHost.globalPointToLocal(global);
    if (out) *out = local;
    return true;
}

void cUtil::Util_Show(bool activate) {
    if (mShown) return;
    Util_PreShow();
    Util_ShowHide_Items(true);
    // Set before activation, since Util_Activate ignores a view that is not shown.
    mShown = true;
    invalidate();
    if (activate) Util_Activate(true);
}

void cUtil::Util_Hide() {
    if (!mShown) return;
    Util_PreHide();
    Util_ShowHide_Items(false);
    // Must come before mShown is cleared, or the view would keep its active flag while hidden.
    Util_Activate(false);
    mShown = false;
}

void cUtil::Util_ShowHide(bool show, bool activate) {
    if (show) {
        Util_Show(activate);
        cStatBar::VDate();
    } else {
        Util_Hide();
    }
}

void cUtil::updateGlowingSelections() {
    if (mActive && hasGlowingSelection()) mHost.invalidateSelectionOverlay();
}

void cUtil::commonFontUpdate(CommandUpdateRef update, bool& checked, bool& enabled, void* argument) const {
    // The view decides first: if it refuses, the command is disabled and unchecked. If it allows
    // font commands, the next handler has the final say and may still disable them.
    enabled = fontCommandsShouldBeEnabled();
    if (enabled) {
        updateWithNextCommandHandler(update, checked, enabled, argument);
        return;
    }
    checked = false;
}

void cUtil::Util_Build_DropTarget(cDropTarget* target) {
    // Returning early for the same target matters, because the disposal below would delete the
    // object about to be installed.
    if (target == mDropTarget) return;
    // A null target therefore just removes the current one.
    Util_Disp_DropTarget();
    if (!target) return;
    mDropTarget = target;
    // Default handlers are filled in once and kept, so removal later passes the same function
    // pointers that were installed.
    if (!mTrackingHandler) mTrackingHandler = &cDropTarget::DropTarget_HandleTrackDrag;
    if (!mReceiveHandler) mReceiveHandler = &cDropTarget::DropTarget_HandleReceive;
    mHost.InstallTrackingHandler(mTrackingHandler, target);
    mHost.InstallReceiveHandler(mReceiveHandler, target);
}

void cUtil::Util_Disp_DropTarget() {
    if (!mDropTarget) return;
    // The handlers were installed with the target as their context, so they are removed before it
    // is deleted.
    mHost.RemoveTrackingHandler(mTrackingHandler);
    mHost.RemoveReceiveHandler(mReceiveHandler);
    delete mDropTarget;
    mDropTarget = nullptr;
}

// Commands travel from the view to its document window.
CommandHandler* cUtil::nextCommandHandler() const { return containingWindow(); }

void cUtil::emailFileAsPicture(void*) {
    if (ICommandChainHost* host = CommandChainHost_Get()) host->DO_SEND_VIEW_AS_PICTURE(utilDB(), this, 0);
}
void cUtil::emailFileAsPicture(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = true;
}
void cUtil::emailFileAsiCalendar(void*) {
    if (ICommandChainHost* host = CommandChainHost_Get()) host->DO_SEND_FILE_AS_ICALENDAR(utilDB(), this);
}
void cUtil::emailFileAsiCalendar(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = true;
}

void cUtil::selectArrowTool(void*) { changeToolSelection(kArrowTool); }
void cUtil::selectArrowTool(bool& checked, bool& enabled, void*) const {
    updateToolSelection(checked, enabled, kArrowTool);
}
void cUtil::selectBarTool(void*) { changeToolSelection(kBarTool); }
void cUtil::selectLinkTool(void*) { changeToolSelection(kLinkTool); }
void cUtil::selectReviseTool(void*) { changeToolSelection(kReviseTool); }
void cUtil::selectPercentTool(void*) { changeToolSelection(kPercentTool); }
void cUtil::selectTextboxTool(void*) { changeToolSelection(kTextBoxTool); }
void cUtil::selectHandTool(void*) { changeToolSelection(kHandTool); }
void cUtil::selectZoomTool(void*) { changeToolSelection(kZoomTool); }

void cUtil::formatSelected(void* argument) {
    // Probes again at execution instead of relying on an earlier menu update. With FTBo and FoLe
    // disabled but FoPi and FoCo enabled, FoPi runs, as it comes first in the table. The command
    // receives the caller's argument, not the probe flag.
    if (const rFormatProbe* probe = FirstEnabledFormatCommand(argument, nullptr))
        CommandHandler::currentCommandHandler()->executeCommand(probe->id, argument);
}

void cUtil::formatSelected(bool& checked, bool& enabled, void* argument) const {
    checked = false;
    enabled = false;
    // The helper writes checked only when it finds an enabled command, so otherwise both flags
    // stay false.
    if (FirstEnabledFormatCommand(argument, &checked)) enabled = true;
}

void cUtil::formatBarStyles(void* argument) {
    // Asks the host to show the bar styles and then also passes the command along the chain,
    // whether or not there is a host.
    if (ICommandChainHost* host = CommandChainHost_Get()) host->ShowFormatBarStyles();
    executeWithNextCommandHandler(&CommandHandler::formatBarStyles, argument);
}

// Defines one font menu update per command. The typed local selects the update form of the member
// where the same name also has an executing form, which a bare member address could not settle.
#define VE_FONT_UPDATE(name)                                                                                 \
    void cUtil::name(bool& checked, bool& enabled, void* argument) const {                                   \
        CommandUpdateRef update = &CommandHandler::name;                                                     \
        commonFontUpdate(update, checked, enabled, argument);                                                \
    }
VE_FONT_UPDATE(formatFont)
VE_FONT_UPDATE(formatBold)
VE_FONT_UPDATE(formatItalic)
VE_FONT_UPDATE(formatUnderline)
VE_FONT_UPDATE(formatJustifyLeft)
VE_FONT_UPDATE(formatJustifyCenter)
VE_FONT_UPDATE(formatJustifyRight)
VE_FONT_UPDATE(formatIncreaseFontSize)
VE_FONT_UPDATE(formatDecreaseFontSize)
VE_FONT_UPDATE(formatFontName)
VE_FONT_UPDATE(formatFontSize)
VE_FONT_UPDATE(formatFontColor)
VE_FONT_UPDATE(formatFontLastColor)
VE_FONT_UPDATE(formatFontColorDialog)
#undef VE_FONT_UPDATE

void cUtil::checkViewSpelling(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = true;
}

// Neither this nor UNDO_CUR_Util_SEL resets CurEditUtil itself.
bool ENT_CUR_Util_SEL() { return CurEditUtil ? CurEditUtil->Util_Ent_Sel() : true; }

void UNDO_CUR_Util_SEL() {
    if (CurEditUtil) CurEditUtil->Util_Undo_Sel();
}
