/*
 * Keeps one command handler for each open planning document and carries out the commands that need
 * that document. DocumentRegistered adds the handler to a registry keyed by database pointer,
 * ForDocument finds it, and DocumentForgotten takes it out and cuts its link to the document.
 * Apart from the menu fillers, commands come in pairs: the one-argument form does the work, the
 * three-argument form reports the item's state, here never with a check mark. The work itself goes
 * to the save routines, the dialog hosts, the exchange host or the QwikSteps host. Commands that
 * no handler here answers move on through nextCommandHandler.
 */
#include "shell/command/DocumentCommandHandler.h"

#include <map>
#include <string>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/db/cDB.h"
#include "database/host/IFilePkg.h"
#include "document/cVPlnDB.h"
#include "document/ranges/cZOVRange.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "shell/alerts/cQwikBox.h"
#include "shell/command/CommandStates.h"
#include "shell/command/IDocumentExchangeHost.h"
#include "shell/command/IQwikStepsCommandHost.h"
#include "shell/command/IShellDialogsHost.h"
#include "shell/file/SaveDocuments.h"
#include "shell/mail/SendDocuments.h"
#include "shell/window/ShellWindowHosts.h"
#include "shell/window/cDocumentWindow.h"
#include "viewengine/menu/MenuItem.h"
#include "viewengine/view/cUtil.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Goes to SHOW_OK_ALERT together with the index below; the two must stay matched, since the index
// has a meaning only within this set of strings.
constexpr Long kAlertStrings = 801;
// The document is open read-only: its password cannot be set or changed.
constexpr Long kReadOnlyPasswordIndex = 91;
// The range dialog and the built-in ranges give their ranges this value of the field that
// follows the name (the scope): the range applies to every view of the document window.
constexpr Int kRangeForWholeWindow = 2;

using Registry = std::map<const cDB*, ZOV::RetainPointer<DocumentCommandHandler>>;

// Made on first use and never deleted, so no destructor runs at program exit and a document
// forgotten late in shutdown still finds a valid map. The map holds a retained reference to each
// handler but only the bare address of each document, so an entry has to be removed by
// DocumentForgotten before that address can belong to another document.
Registry& Handlers() {
    static Registry* registry = new Registry;
    return *registry;
}

// Not owned here. While it is null, the QwikSteps updates disable their items, their menu stays
// empty, and running one of the commands writes a log line.
IQwikStepsCommandHost* gQwikStepsCommandHost = nullptr;

// Writes one log line naming the command, so "importICalendar" gives
// "DocumentCommandHandler::importICalendar: not available yet". The caller passes the name by
// hand, so it has to follow a renamed method.
void NotYetBuilt(const char* operation) {
    W_Bug((std::string("DocumentCommandHandler::") + operation + ": not available yet").c_str());
}

// The operation through the exchange library's host, or its log line while it is not built.
void RunExchange(IDocumentExchangeHost::eOperation operation, cVPlnDB* document, const char* name) {
    // The host is fetched anew on each call instead of being kept, so one installed or removed
    // later takes effect at once. A host may also be present but lack this one operation, which is
    // why both are tested.
    IDocumentExchangeHost* host = DocumentExchangeHost_Get();
    if (!host || !host->Built(operation)) {
        NotYetBuilt(name);
        return;
    }
    // A handler whose document has been forgotten ends here without a log line, because the
    // operation does exist and there is just nothing to run it on.
    if (document) host->Run(operation, *document);
}

// Makes the same host and Built test as RunExchange, so an item is enabled just when running it
// would get past the log line. A new exchange command must pass the same operation to both
// functions.
void ExchangeState(IDocumentExchangeHost::eOperation operation, bool& checked, bool& enabled) {
    const IDocumentExchangeHost* host = DocumentExchangeHost_Get();
    checked = false;
    enabled = host && host->Built(operation);
}

}  // namespace

// Stores the bare pointer without taking ownership: the caller keeps the host alive while it is
// set, and passes null before destroying it.
void QwikStepsCommandHost_Set(IQwikStepsCommandHost* host) { gQwikStepsCommandHost = host; }
IQwikStepsCommandHost* QwikStepsCommandHost_Get() { return gQwikStepsCommandHost; }

DocumentCommandHandler::DocumentCommandHandler(cVPlnDB* document) : mDocument(document) {}

DocumentCommandHandler::~DocumentCommandHandler() = default;

// Only looks up and never creates: null comes back for a null document, for one not yet registered
// and for one already forgotten. The pointer returned is not retained for the caller, who must
// retain it to hold it beyond DocumentForgotten.
DocumentCommandHandler* DocumentCommandHandler::ForDocument(cVPlnDB* document) {
    if (!document) return nullptr;
    auto found = Handlers().find(document);
    return found == Handlers().end() ? nullptr : found->second.get();
}

// Databases that are not planning documents, and null, fail the cast and get no handler. The key
// is the cDB pointer, the same base type that ForDocument and DocumentForgotten search with.
void DocumentCommandHandler::DocumentRegistered(cDB* database) {
    auto* document = dynamic_cast<cVPlnDB*>(database);
    if (!document) return;
    // The handler keeps nothing but its document, so one already there serves as it is.
    auto& slot = Handlers()[database];
    // Adopt takes over the reference that comes with new, so the registry becomes the owner
    // without a second retain. The slot was just created empty by the index operator and must not
    // be left that way.
    if (!slot) slot = ZOV::RetainPointer<DocumentCommandHandler>::Adopt(new DocumentCommandHandler(document));
}

// A database with no entry is ignored, so calling this twice or for another kind of database does
// no harm.
void DocumentCommandHandler::DocumentForgotten(const cDB* database) {
    auto found = Handlers().find(database);
    if (found == Handlers().end()) return;
    // The reference moves into a local first, so the handler outlives the erase and its document
    // pointer can still be cleared. Someone else may hold a reference as well; for them the
    // handler lives on with a null document, which is the case the mDocument tests in the commands
    // below cover.
    ZOV::RetainPointer<DocumentCommandHandler> handler = std::move(found->second);
    Handlers().erase(found);
    if (handler) handler->mDocument = nullptr;
}

Int DocumentCommandHandler::ObjectType() const { return kObjectType; }

// Links this handler to the application-wide one, which is the last in the chain and answers the
// commands that need no document.
CommandHandler* DocumentCommandHandler::nextCommandHandler() const { return &ShellApplicationHandler(); }

void DocumentCommandHandler::saveFile(void*) { DO_SAVE_DB(mDocument, true); }
void DocumentCommandHandler::saveFile(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = true;
}

void DocumentCommandHandler::saveFileAs(void*) {
    DO_SAVEAS_DB(mDocument, true, nullptr, kSaveType_Document, false);
}
void DocumentCommandHandler::saveFileAs(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = true;
}

void DocumentCommandHandler::saveFileAsTemplate(void*) { DO_SAVEAS_DB_TEMPLATE(mDocument); }
void DocumentCommandHandler::saveFileAsTemplate(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = true;
}

// A false answer from ENT_CUR_Util_SEL ends the command before the package is looked at. The
// update does not test for read-only, so the item stays enabled for such a document and the user
// gets an alert giving the reason instead of a dimmed item.
void DocumentCommandHandler::setFilePassword(void*) {
    if (!mDocument || !ENT_CUR_Util_SEL()) return;
    const IFilePkg* package = mDocument->DB_FilePkg();
    if (!package) return;
    if (package->mReadOnly) {
        SHOW_OK_ALERT(0, kAlertStrings, kReadOnlyPasswordIndex);
        return;
    }
    ShellDialogs().ShowSetPassword(mDocument);
}
void DocumentCommandHandler::setFilePassword(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = mDocument && ShellDialog_Built(eShellDialog::kSetPassword);
}

void DocumentCommandHandler::emailFileAsAttachment(void*) {
    if (mDocument) DO_SEND_FILE_AS_ATTACHMENT(mDocument, true);
}
void DocumentCommandHandler::emailFileAsAttachment(bool& checked, bool& enabled, void*) const {
    AlwaysEnabled(checked, enabled);
}

void DocumentCommandHandler::fileProperties(void*) {
    if (mDocument) ShellDialogs().ShowFileProperties(mDocument);
}
void DocumentCommandHandler::fileProperties(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = mDocument && ShellDialog_Built(eShellDialog::kFileProperties);
}

void DocumentCommandHandler::icalendarPublishToServer(void*) {
    RunExchange(IDocumentExchangeHost::kPublishCalendar, mDocument, "icalendarPublishToServer");
}
void DocumentCommandHandler::icalendarPublishToServer(bool& checked, bool& enabled, void*) const {
    ExchangeState(IDocumentExchangeHost::kPublishCalendar, checked, enabled);
}

void DocumentCommandHandler::icalendarUnpublishFromServer(void*) {
    RunExchange(IDocumentExchangeHost::kUnpublishCalendar, mDocument, "icalendarUnpublishFromServer");
}
void DocumentCommandHandler::icalendarUnpublishFromServer(bool& checked, bool& enabled, void*) const {
    ExchangeState(IDocumentExchangeHost::kUnpublishCalendar, checked, enabled);
}

void DocumentCommandHandler::icalendarPublishLog(void*) {
    RunExchange(IDocumentExchangeHost::kPublishLog, mDocument, "icalendarPublishLog");
}
void DocumentCommandHandler::icalendarPublishLog(bool& checked, bool& enabled, void*) const {
    ExchangeState(IDocumentExchangeHost::kPublishLog, checked, enabled);
}

void DocumentCommandHandler::defineConsolidation(void*) {
    if (mDocument) ShellDialogs().ShowDefineConsolidation(mDocument);
}
void DocumentCommandHandler::defineConsolidation(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = mDocument && ShellDialog_Built(eShellDialog::kDefineConsolidation);
}

// The order matters: ENT_CUR_Util_SEL may refuse, and then neither the undo call nor the update of
// the document takes place.
void DocumentCommandHandler::getConsolidationUpdates(void*) {
    if (!mDocument || !ENT_CUR_Util_SEL()) return;
    UNDO_CUR_Util_SEL();
    mDocument->getPawnFileUpdates();
}
void DocumentCommandHandler::getConsolidationUpdates(bool& checked, bool& enabled, void*) const {
    checked = false;
    // Needs at least one pawn file: with a count of 0 the item is disabled, with 1 or more it is
    // enabled.
    enabled = mDocument && mDocument->getPawnFilesCount() > 0;
}

void DocumentCommandHandler::importMindManager(void*) {
    RunExchange(IDocumentExchangeHost::kImportMindMap, mDocument, "importMindManager");
}
void DocumentCommandHandler::importMindManager(bool& checked, bool& enabled, void*) const {
    ExchangeState(IDocumentExchangeHost::kImportMindMap, checked, enabled);
}

void DocumentCommandHandler::importICalendar(void*) {
    RunExchange(IDocumentExchangeHost::kImportICalendar, mDocument, "importICalendar");
}
void DocumentCommandHandler::importICalendar(bool& checked, bool& enabled, void*) const {
    ExchangeState(IDocumentExchangeHost::kImportICalendar, checked, enabled);
}

// Runs the same save-as routine as saveFileAs with the same flags; just the save type differs. The
// Project XML and mind map exports below work this way too, so they do not depend on the exchange
// host as the iCalendar export does.
void DocumentCommandHandler::exportMpx(void*) {
    DO_SAVEAS_DB(mDocument, true, nullptr, kSaveType_MPX, false);
}
void DocumentCommandHandler::exportMpx(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = true;
}

void DocumentCommandHandler::exportMspXml(void*) {
    DO_SAVEAS_DB(mDocument, true, nullptr, kSaveType_ProjectXML, false);
}
void DocumentCommandHandler::exportMspXml(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = true;
}

void DocumentCommandHandler::exportICalendar(void*) {
    RunExchange(IDocumentExchangeHost::kExportICalendar, mDocument, "exportICalendar");
}
void DocumentCommandHandler::exportICalendar(bool& checked, bool& enabled, void*) const {
    ExchangeState(IDocumentExchangeHost::kExportICalendar, checked, enabled);
}

void DocumentCommandHandler::exportMindManagerXML(void*) {
    DO_SAVEAS_DB(mDocument, true, nullptr, kSaveType_MindMap, false);
}
void DocumentCommandHandler::exportMindManagerXML(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = true;
}

// The front view, exporting on OK.
void DocumentCommandHandler::exportPicture(void*) {
    if (ScheduleDialog_Built(eViewDialog::kExportPicture))
        ScheduleDialogs().ShowExportPicture(true, true, false);
}
void DocumentCommandHandler::exportPicture(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = true;
    // Comes last because it is handed the starting value set above and decides by whether the
    // picture dialog exists; setting enabled after it would lose that answer.
    ScheduleDialog_Enable(eViewDialog::kExportPicture, enabled);
}

// Undo and redo both run the one current command, which is either done or undone.
void DocumentCommandHandler::undo(void*) { DO_CurCmnd(); }
void DocumentCommandHandler::undo(bool& checked, bool& enabled, void*) const {
    checked = false;
    // After a command has been done the status is kDone, so Undo is enabled and Redo is not; after
    // undoing it the status is kUndone and the two swap. With any other status both are disabled.
    // As both run the same call, this status is the one thing that tells them apart.
    enabled = CurCmnd_STATUS() == cCmnd::kDone;
}

void DocumentCommandHandler::redo(void*) { DO_CurCmnd(); }
void DocumentCommandHandler::redo(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = CurCmnd_STATUS() == cCmnd::kUndone;
}

// Opens on the Project page.
void DocumentCommandHandler::showDocumentPreferences(void*) {
    if (mDocument && ScheduleDialog_Built(eViewDialog::kDocumentPreferences))
        ScheduleDialogs().ShowDocumentPreferences(mDocument, 0);
}
void DocumentCommandHandler::showDocumentPreferences(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = mDocument && ScheduleDialog_Built(eViewDialog::kDocumentPreferences);
}

// The document's own project, through the schedule editor of its front window.
void DocumentCommandHandler::showProjectInformation(void*) {
    // Each step may come back null: no document, no window for it, or no schedule editor in that
    // window. The command then ends quietly, before the dialog is asked for.
    cDocumentWindow* window =
        mDocument ? cDocumentWindow::frontDocumentWindowForDB(mDocument, false) : nullptr;
    cSchedSRE* editor = window ? window->scheduleReportEditor() : nullptr;
    if (!editor || !ScheduleDialogs().Dialog_Built(eViewDialog::kProjectInformation)) return;
    ScheduleDialogs().ShowProjectInformation(*editor, kThisFileGUID);
    // Follows the dialog call so that the window is drawn again with whatever project details were
    // changed there.
    window->invalidate();
}
void DocumentCommandHandler::showProjectInformation(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = mDocument && ScheduleDialogs().Dialog_Built(eViewDialog::kProjectInformation);
}

// Opens on the project calendar.
void DocumentCommandHandler::editWorkCalendars(void*) {
    if (mDocument && ShellDialog_Built(eShellDialog::kWorkCalendarEditor))
        ShellDialogs().ShowWorkCalendarEditor(mDocument, 0);
}
void DocumentCommandHandler::editWorkCalendars(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = mDocument && ShellDialog_Built(eShellDialog::kWorkCalendarEditor);
}

// The range list of the document, opened on the main view of its front window.
void DocumentCommandHandler::defineRanges(void*) {
    // The range dialog needs a view to work on, so a document without a window, or a window
    // without a main view, leaves a log line and opens nothing.
    cDocumentWindow* window =
        mDocument ? cDocumentWindow::frontDocumentWindowForDB(mDocument, false) : nullptr;
    cUtil* view = window ? window->displayedMainUtil() : nullptr;
    if (!view) {
        W_Bug("DocumentCommandHandler::defineRanges: the document has no window");
        return;
    }
    ScheduleDialogs().ShowRangeSetup(*view);
}
void DocumentCommandHandler::defineRanges(bool& checked, bool& enabled, void*) const {
    AlwaysEnabled(checked, enabled);
}

void DocumentCommandHandler::defineQwiksteps(void*) {
    if (gQwikStepsCommandHost)
        gQwikStepsCommandHost->QwikSteps_ShowSetup();
    else
        NotYetBuilt("defineQwiksteps");
}
void DocumentCommandHandler::defineQwiksteps(bool& checked, bool& enabled, void*) const {
    if (gQwikStepsCommandHost)
        AlwaysEnabled(checked, enabled);
    else
        NotYetAvailable(checked, enabled);
}

// A range of the window's scope goes to all three views of the front document window; a range
// of a single view is that view's own business and has been passed on by it.
void DocumentCommandHandler::applyRange(void* argument) {
    // The argument is the range itself, as populateRangeMenu puts it into its menu items. A range
    // with scope 2 goes on to the calendar, schedule and resource views in turn; one with any
    // other scope returns here and changes nothing.
    const auto* range = static_cast<const cZOVRange*>(argument);
    if (!range || !mDocument || range->ZOVRange_Scope() != kRangeForWholeWindow) return;
    cZOVRangeMgr* ranges = mDocument->getRangeMgr();
    if (!ranges) return;
    ranges->VPlnRangeMgr_Apply_Range_CalView(range, false);
    ranges->VPlnRangeMgr_Apply_Range_SchedSRE(range, false);
    ranges->VPlnRangeMgr_Apply_Range_RsrcSRE(range, false);
}
void DocumentCommandHandler::applyRange(bool& checked, bool& enabled, void*) const {
    AlwaysEnabled(checked, enabled);
}

// A zero position (no QwikStep chosen) does nothing.
void DocumentCommandHandler::executeQwikstep(void* argument) {
    // The number is carried in the pointer value itself, so position 3 arrives as a pointer with
    // value 3. It must never be dereferenced, unlike the argument of applyRange, which is a real
    // pointer.
    const auto position = Long(reinterpret_cast<intptr_t>(argument));
    if (position == 0 || !mDocument) return;
    if (gQwikStepsCommandHost)
        gQwikStepsCommandHost->QwikSteps_Execute(*mDocument, position);
    else
        NotYetBuilt("executeQwikstep");
}
void DocumentCommandHandler::executeQwikstep(bool& checked, bool& enabled, void*) const {
    if (gQwikStepsCommandHost)
        AlwaysEnabled(checked, enabled);
    else
        NotYetAvailable(checked, enabled);
}

void DocumentCommandHandler::setBarStyle(void* argument) {
    // As in executeQwikstep, the pointer value is the number: the bar style's id, here unsigned.
    // An id of 0 means no style and leaves the current one in place.
    const auto style = UInt(reinterpret_cast<uintptr_t>(argument));
    if (style == 0 || !mDocument) return;
    // The schedule view model first, then the resource view model.
    mDocument->setCurrentBarStyleId(style);
}
void DocumentCommandHandler::setBarStyle(bool& checked, bool& enabled, void*) const {
    AlwaysEnabled(checked, enabled);
}

void DocumentCommandHandler::populateRangeMenu(void* argument) {
    auto* items = static_cast<std::vector<MenuItem>*>(argument);
    if (!items) return;
    // Cleared before the document is looked at, so a missing document or range manager gives an
    // empty menu, not the items of an earlier call.
    items->clear();
    const cZOVRangeMgr* ranges = mDocument ? mDocument->getRangeMgr() : nullptr;
    if (!ranges) return;
    const Long count = ranges->ZOVRangeMgr_NumRanges();
    // Positions count from 1 up to and including the number of ranges. With three ranges, the
    // first followed by a separator and the second kept out of the menu, the items are range 1,
    // separator, range 3. A range left out also loses its separator, since the loop moves on
    // before reaching it.
    for (Long position = 1; position <= count; ++position) {
        cZOVRange* range = ranges->ZOVRangeMgr_GetRange(position);
        if (!range || !range->ZOVRange_InMenu()) continue;
        std::wstring title;
        range->ZOVRange_Name().Str_Get(title);
        // The item carries the range's address, not a copy, so the items must be filled again once
        // a range has been deleted. The custom drawing flag is set before the item is added
        // because the vector stores its own copy.
        MenuItem item(title, CommandID("ApRa"), range);
        item.customDraw = true;
        items->push_back(item);
        if (range->ZOVRange_SeparatorAfter()) items->push_back(MenuItem::Separator());
    }
}

// Each QwikStep's item carries its position in the manager, not in the menu.
void DocumentCommandHandler::populateQwikstepsMenu(void* argument) {
    auto* items = static_cast<std::vector<MenuItem>*>(argument);
    if (!items) return;
    // The list is emptied even when there is no host or document to fill it, so the menu never
    // shows steps left from another document.
    items->clear();
    if (gQwikStepsCommandHost && mDocument) gQwikStepsCommandHost->QwikSteps_Populate(*mDocument, *items);
}
