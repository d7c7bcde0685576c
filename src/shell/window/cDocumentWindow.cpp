/*
 * Joins one schedule document to its window. The constructor makes the editors on the main host
 * view; after that, commands and previews change the view through setDisplayedMainUtil, which ends
 * the edit and the undo step of the old view and records the new one in the document.
 * SHOW_VPlnDB_SCHEDULE is the way in from outside: it finds or builds the window and refreshes its
 * path and title. The window disposes of its editors but holds the document by a plain pointer,
 * which may be stale by the time the destructor runs.
 */
#include "shell/window/cDocumentWindow.h"

#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "database/host/IFilePkg.h"
#include "document/cVPlnDB.h"
#include "platform/layer/TUtilView.h"
#include "shell/app/cVPlnApp.h"
#include "shell/command/DocumentCommandHandler.h"
#include "shell/file/OpenDocuments.h"
#include "shell/window/ShellWindowHosts.h"
#include "shell/window/WindowWalk.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/preview/cPrintPreviewUtil.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/ISREPrintPreviewMaker.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

const cSRpt* ScheduleModel(const cVPlnDB& document) { return dynamic_cast<const cSRpt*>(document.DB_Rpt(1)); }

// Evaluated for the base class initialiser, before the window exists, so it reads the document
// alone. Without a schedule model it answers an empty rectangle, which PlaceWindow takes as no
// saved placement.
Rect SavedPlacement(const cVPlnDB& document) {
    const cSRpt* model = ScheduleModel(document);
    return model ? model->SRpt_WindowUserStateRect() : Rect{};
}

// An empty normal-bounds rectangle: the window was zoomed when it was saved, or never saved.
bool SavedFillScreen(const cVPlnDB& document) {
    const cSRpt* model = ScheduleModel(document);
    return !model || Empty_Rect(model->SRpt_WindowNormalBounds());
}

struct rFrontQuery {
    const cVPlnDB* document;
    cDocumentWindow* found;
};

bool Hk_FrontForDB(cDocumentWindow* window, char* data) {
    auto* query = reinterpret_cast<rFrontQuery*>(data);
    if (query->document && window->documentDatabase() != query->document) return false;
    query->found = window;
    return true;
}

cPrintPreviewUtil* AsPrintPreview(cUtil* util) { return dynamic_cast<cPrintPreviewUtil*>(util); }

// The displayed view makes the preview and hands it on (while a preview shows, its edit view
// does): the schedule and resource editors as their page editor's ISREPrintPreview, the
// calendar view as the preview itself.
cUtil* HandedPreview(cUtil* displayed, void* argument) {
    if (!argument) return nullptr;
    cPrintPreviewUtil* shown = AsPrintPreview(displayed);
    // The sender's class tells which type the void pointer was made from, so while a preview is
    // displayed the edit view behind it has to be asked.
    cUtil* sender = shown ? shown->associatedEditView() : displayed;
    if (!dynamic_cast<cVPlnSRE*>(sender)) return static_cast<cUtil*>(argument);
    // A void pointer must go back to the exact type it came from; after that the dynamic cast can
    // cross from the interface to cUtil. A direct cast to cUtil could yield a wrong address.
    auto* made = static_cast<ISREPrintPreview*>(argument);
    cUtil* preview = dynamic_cast<cUtil*>(made);
    // A page editor that is no view cannot be shown; it is the window's to delete.
    if (!preview) delete made;
    return preview;
}

}  // namespace

cDocumentWindow::cDocumentWindow(cVPlnDB& document)
    : cMacDocumentWindow(SavedPlacement(document), SavedFillScreen(document)), mDB(&document) {
    if (TUtilView* host = mainUtilView()) {
        // The schedule editor works on report 1 and the resource editor on report 2. The calendar
        // view is built on the schedule editor and is left out when that one is null.
        mScheduleEditor = MakeScheduleEditor(*host, mDB, dynamic_cast<cSchedSRpt*>(mDB->DB_Rpt(1)));
        if (mScheduleEditor) mCalendarView = new cCalendarView(*host, mScheduleEditor);
        mResourceEditor = MakeResourceEditor(*host, mDB, dynamic_cast<cRsrcSRpt*>(mDB->DB_Rpt(2)));
        // The views share one host view, so they start hidden and the switch below brings up at
        // most one.
        for (cUtil* view : {static_cast<cUtil*>(mScheduleEditor), static_cast<cUtil*>(mCalendarView),
                            static_cast<cUtil*>(mResourceEditor)})
            if (view) view->Util_ShowHide(false, false);
    } else {
        W_Bug("cDocumentWindow::cDocumentWindow: Couldn't find the main TUtilView");
    }
    mDB->DB_Flag_Mod(false, nullptr);
    // A type other than the three, kViewTypeNone included, opens the window with no view
    // displayed.
    switch (mDB->getViewType()) {
    case kViewTypeSchedule:
        setDisplayedMainUtil(mScheduleEditor);
        break;
    case kViewTypeResource:
        setDisplayedMainUtil(mResourceEditor);
        break;
    case kViewTypeCalendar:
        setDisplayedMainUtil(mCalendarView);
        break;
    default:
        break;
    }
    // The title is set before Wnd_Show, so the window does not appear under the title it was
    // created with.
    cStr title;
    mDB->DB_Get_Display_FileName(&title, true);
    setWindowTitle(title);
    Wnd_Show();
}

cDocumentWindow::~cDocumentWindow() {
    // The document may be gone already: the base lets the view go without touching it.
    cMacDocumentWindow::setDisplayedMainUtil(nullptr);
    // Disposed of after the host view has let go of the displayed one, which would otherwise be
    // left with a deleted view.
    DISP_Obj(mScheduleEditor);
    DISP_Obj(mCalendarView);
    DISP_Obj(mResourceEditor);
}

cDocumentWindow* cDocumentWindow::frontDocumentWindow(bool activeOnly) {
    return frontDocumentWindowForDB(nullptr, activeOnly);
}

cDocumentWindow* cDocumentWindow::frontDocumentWindowForDB(cVPlnDB* document, bool activeOnly) {
    rFrontQuery query{document, nullptr};
    LOOP_Wnd(5, 0, false, nullptr, Hk_FrontForDB, reinterpret_cast<char*>(&query), 0);
    // The test applies to the front match alone: if that window is not the active one the answer
    // is null, and the walk does not go on to others.
    if (query.found && activeOnly && !query.found->Wnd_Active()) return nullptr;
    return query.found;
}

cSchedSRE* cDocumentWindow::scheduleReportEditor() const { return mScheduleEditor; }
cCalendarView* cDocumentWindow::calendarView() const { return mCalendarView; }
cRsrcSRE* cDocumentWindow::resourceReportEditor() const { return mResourceEditor; }

void cDocumentWindow::switchToView(MainView view) {
    switch (view) {
    case kScheduleMainView:
        executeCommand(CommandID("SScV"), nullptr);
        break;
    case kCalendarMainView:
        executeCommand(CommandID("SCaV"), nullptr);
        break;
    case kResourceMainView:
        executeCommand(CommandID("SReV"), nullptr);
        break;
    default:
        W_Bug("cDocumentWindow::switchToView: Called with invalid value for view.");
        break;
    }
}

Int cDocumentWindow::ObjectType() const { return kObjectType; }

// The document's own handler comes between the window and the application's; a document the
// database manager does not hold has none.
CommandHandler* cDocumentWindow::nextCommandHandler() const {
    if (DocumentCommandHandler* handler = DocumentCommandHandler::ForDocument(mDB)) return handler;
    return &ShellApplicationHandler();
}

cVPlnDB* cDocumentWindow::documentDatabase() const { return mDB; }

void cDocumentWindow::setDisplayedMainUtil(cUtil* util) {
    cUtil* shown = displayedMainUtil();
    // Choosing the view already on display keeps its pending edit and the undo step.
    if (util == shown) return;
    // Comes before the switch, so the old view finishes its edit while it is still the displayed
    // one.
    if (shown) shown->Util_Ent_Sel();
    // Switching views ends undo.
    UApp_Disp_Undo();
    cMacDocumentWindow::setDisplayedMainUtil(util);
    // Null is tested first, because an editor that could not be made is null as well and would
    // match. A print preview equals none of the three, so the document keeps the type of the view
    // behind it.
    if (!util)
        mDB->setViewType(kViewTypeNone);
    else if (util == mScheduleEditor)
        mDB->setViewType(kViewTypeSchedule);
    else if (util == mResourceEditor)
        mDB->setViewType(kViewTypeResource);
    else if (util == mCalendarView)
        mDB->setViewType(kViewTypeCalendar);
}

void cDocumentWindow::closeFile(void*) {
    const cVPlnApp* app = cVPlnApp::Get();
    // While the application quits, the document is closed even from a preview; at other times the
    // first close command just leads back from the preview to its edit view.
    const bool closingForQuit = app && app->mClosingForQuit;
    if (cPrintPreviewUtil* preview = AsPrintPreview(displayedMainUtil()); preview && !closingForQuit) {
        setDisplayedMainUtil(preview->associatedEditView());
        return;
    }
    mDB->VPlnDB_Close(this, true);
}
void cDocumentWindow::closeFile(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = true;
}

void cDocumentWindow::printPreview(void* argument) {
    cUtil* given = HandedPreview(displayedMainUtil(), argument);
    if (!given) {
        W_Bug("cDocumentWindow::printPreview: Called with no cPrintPreviewUtil");
        return;
    }
    cPrintPreviewUtil* shown = AsPrintPreview(displayedMainUtil());
    if (shown) {
        // When the given preview is the one on display, the reference handed over is one too many
        // and is given up in the same way; the host's own keeps the view alive.
        if (shown != given)
            W_Bug("cDocumentWindow::printPreview: Tried to display a page editor on top of another");
        // The host view keeps its own reference to the one it shows.
        DISP_Obj(given);
        return;
    }
    // The conversion to cUtil does not prove that the view is a preview, so any other view is
    // refused and its reference given up.
    if (!AsPrintPreview(given)) {
        W_Bug("cDocumentWindow::printPreview: Called with no cPrintPreviewUtil");
        DISP_Obj(given);
        return;
    }
    setDisplayedMainUtil(given);
    // Given up after the switch, when the host has its own reference; doing it earlier could
    // delete the view about to be shown.
    DISP_Obj(given);
}

// Replaces whatever is displayed, a print preview included.
void cDocumentWindow::switchToScheduleView(void*) { setDisplayedMainUtil(mScheduleEditor); }
// The command carries no check mark, even while its view is the one on display.
void cDocumentWindow::switchToScheduleView(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = true;
}
void cDocumentWindow::switchToCalendarView(void*) { setDisplayedMainUtil(mCalendarView); }
void cDocumentWindow::switchToCalendarView(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = true;
}
void cDocumentWindow::switchToResourceView(void*) { setDisplayedMainUtil(mResourceEditor); }
void cDocumentWindow::switchToResourceView(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = true;
}

void cDocumentWindow::closePrintPreview(void*) {
    if (cPrintPreviewUtil* preview = AsPrintPreview(displayedMainUtil()))
        setDisplayedMainUtil(preview->associatedEditView());
}

void cDocumentWindow::closeAllFiles(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = true;
}

bool SHOW_VPlnDB_SCHEDULE(cVPlnDB* document, bool show, cDocumentWindow* window) {
    if (!document) return false;
    // A window passed in has to be one of this document's, as its path and title are overwritten
    // below.
    if (!window) window = cDocumentWindow::frontDocumentWindowForDB(document, false);
    if (!window) {
        // The window's views need the document's view models.
        VPlnDB_Upkeep_Views(document);
        window = new cDocumentWindow(*document);
        // The constructor reports failure by leaving the platform window null; the object is then
        // disposed of here, where its one pointer is.
        if (!window->GetWindowRef()) {
            DISP_Obj(window);
            return false;
        }
    }
    IFilePkg* pkg = document->DB_FilePkg();
    // A null file clears the path, as for a document that has no file yet.
    window->setWindowFilePath(pkg && pkg->mHasFile ? pkg->FilePkg_FileInfo() : nullptr);
    cStr title;
    document->DB_Get_Display_FileName(&title, true);
    window->setWindowTitle(title);
    // A window built above has been shown by its constructor already, so show matters for one that
    // was found or passed in.
    if (show) window->Wnd_Show();
    return true;
}
