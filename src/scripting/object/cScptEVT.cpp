/*
 * Carries out the program's own scripting events: Main_Handler turns the event's id into an index
 * in a table and runs the operation found there. An operation reads its parameters through the
 * ..._from_AE methods, usually shows the document's window in the wanted view, and then works on
 * the editor, view model or document behind it. Parameters that can fail are read before a window
 * is touched, so a bad one leaves the screen as it was. Error texts reach the script through
 * cScptMain::Create_Error_Message, while Main_Handler reduces every nonzero result to
 * errAEEventFailed. Apart from wScript_Err, which the scripting classes share, nothing is kept
 * from one event to the next.
 */
#include "scripting/object/cScptEVT.h"

#include <filesystem>

#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/Toolbox.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "graphics/exchange/cGraphicExportData.h"
#include "graphics/exchange/cGraphicImportExport.h"
#include "scripting/macro/cMacroMgr.h"
#include "scripting/object/cScptMain.h"
#include "shell/file/OpenDocuments.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/calendar/command/ICalendarDialogs.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/preview/cPrintPreviewUtil.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/command/IResourceViewDialogs.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/gantt/cSchedSRE.h"

using namespace plat;

namespace {

// Messages of collection 802.
enum : Int {
    // Create_Error_Message uses these numbers to pick the text from the string collection, so
    // renumbering one here changes what the script's user reads. Resources and assignments have
    // two numbers each, to tell an absent parameter from one that names something else.
    kEVT_MsgAssignmentNotOne = 1,
    kEVT_MsgAssignmentMissing = 2,
    kEVT_MsgEditRefused = 19,
    kEVT_MsgNoEditor = 36,
    kEVT_MsgQwikStepNotRun = 37,
    kEVT_MsgFilterNotApplied = 38,
    kEVT_MsgLayoutNotApplied = 40,
    kEVT_MsgRangeNotApplied = 42,
    kEVT_MsgSortNotApplied = 43,
    kEVT_MsgNoFile = 44,
    kEVT_MsgNotDocument = 45,
    kEVT_MsgNoText = 46,
    kEVT_MsgResourceNotOne = 57,
    kEVT_MsgResourceMissing = 58,
};
// The control key of KEY_DOWN.
constexpr Int kEVT_ControlKey = 59;
// The format dialogs open on their first tab; the calendar's on its first text style.
constexpr Int kEVT_FormatTab = 1, kEVT_CalendarFontType = 1;

// The token of the parameter's object: a reference is followed to what it names (a few steps
// at most, so that a reference to itself ends).
Int EVT_Resolve(const AppleEvent* event, ULong key, AEDesc* token) {
    // Asking for typeObjectSpecifier makes a parameter that cannot be read as a reference fail
    // here, before anything is resolved. If the token is still a reference after the eight further
    // steps, the result is nevertheless 0. The callers therefore also test the token's data type
    // with token.get.
    AEDesc specifier;
    Int err = Int(AEGetParamDesc(event, key, typeObjectSpecifier, &specifier));
    if (!err) err = Int(AEResolve(&specifier, 0, token));
    for (int step = 0; !err && step < 8 && token->descriptorType == typeObjectSpecifier; ++step) {
        // The token is the input of this call, so the result goes into a separate descriptor and
        // is moved over afterwards.
        AEDesc next;
        err = Int(AEResolve(token, 0, &next));
        *token = std::move(next);
    }
    AEDisposeDesc(&specifier);
    return err;
}

// The handler that acts on the window's document: its displayed view, else the window itself.
CommandHandler* EVT_Handler(cDocumentWindow* window) {
    // The displayed view gets the command before the window does, so a command reaches the
    // window's own handling only when no view is displayed.
    if (!window) return nullptr;
    if (cUtil* util = window->displayedMainUtil()) return util;
    return window;
}

// True means that a handler was found and given the command, not that the command succeeded. A
// caller that depends on the effect has to look for it, as ExportPageGraphic does with
// EVT_Preview.
bool EVT_Execute(cDocumentWindow* window, ULong command) {
    CommandHandler* handler = EVT_Handler(window);
    if (!handler) return false;
    handler->executeCommand(command, nullptr);
    return true;
}

// Null covers both no window and a window that displays something other than a print preview.
cPrintPreviewUtil* EVT_Preview(cDocumentWindow* window) {
    return window ? dynamic_cast<cPrintPreviewUtil*>(window->displayedMainUtil()) : nullptr;
}

// The name, document and view that the apply events share; 0 or the error.
Int EVT_NamedStart(const AppleEvent* event, AEDesc* reply, cStr* name, rScptDOC* doc, cVPlnSRE** editor) {
    // The order matters: a missing name or a wrong document ends the event before ScptEVT_Show
    // brings a window forward. The direct parameter holds the name here, so the view has to come
    // from kViewParam.
    if (Int err = cScptEVT::Str_from_AE(event, keyDirectObject, name, reply)) return err;
    if (Int err = cScptEVT::Doc_from_AE(event, cScptEVT::kDocParam, doc, reply)) return err;
    eScptViewType view = kScptViewSchedule;
    cScptEVT::View_from_AE(event, cScptEVT::kViewParam, &view, doc);
    cScptEVT::ScptEVT_Show(doc, view);
    // ExecuteQwikStep and ApplyRange pass no editor pointer, because they work through the
    // document's managers. For them a calendar view, or a document without a window, is no error
    // at this point.
    if (!editor) return 0;
    *editor = cScptEVT::Front_Editor(doc);
    return *editor ? 0 : cScptMain::Create_Error_Message(reply, kEVT_MsgNoEditor);
}

// Document and view from the direct parameter, then the view shown; -10000 without a window.
Int EVT_ViewStart(const AppleEvent* event, AEDesc* reply, rScptDOC* doc) {
    // The events that use this take the view as their direct parameter, and the document from
    // kDocParam. Success also tells the caller that Window(doc) found a window, which Format
    // relies on when it uses the pointer unchecked.
    if (Int err = cScptEVT::Doc_from_AE(event, cScptEVT::kDocParam, doc, reply)) return err;
    eScptViewType view = kScptViewSchedule;
    cScptEVT::View_from_AE(event, keyDirectObject, &view, doc);
    return cScptEVT::ScptEVT_Show(doc, view) ? 0 : Int(errAEEventFailed);
}

// The picture of the view (and of its print preview's page when one is given) into the file;
// a file whose folder does not exist sends it to the clipboard.
Int EVT_Export(const std::string& path, eScptFormatType format, cUtil* editor, cUtil* preview) {
    cStr full;
    full.Str_Cpy(path);
    FSSpec specifier{};
    // Both tests must hold: the path has to resolve, and a file name has to be left over.
    // Otherwise the volume and folder ids are given as 0 and the destination becomes the
    // clipboard, so the event can still succeed without writing a file.
    const bool inFolder =
        cFileInfo::FileInfo_GetFSSpecsFromPath(full, &specifier, nullptr) == 0 && !specifier.name.Str_Empty();
    auto file = ZOV::RetainPointer<cFileInfo>::Adopt(
        new cFileInfo(inFolder ? specifier.vRefNum : 0, inFolder ? specifier.parID : 0, &specifier.name));
    auto settings = ZOV::RetainPointer<cGraphicExportData>::Adopt(new cGraphicExportData(file.get()));
    settings->setFormat(Int(format));
    settings->setDestination(inFolder ? cGraphicExportData::kDestinationFile
                                      : cGraphicExportData::kDestinationClipboard);
    // Either pointer may be null: ExportGraphic passes no preview, and then page stays null. Both
    // are passed on so that the exporter can work from the page when there is one.
    ZOV::IExportableView* view = editor ? editor->Util_Exportable() : nullptr;
    ZOV::IExportableView* page = preview ? preview->Util_Exportable() : nullptr;
    return ZOV::cGraphicImportExport::Perform_Export_Graphic(settings.get(), view, page)
               ? 0
               : Int(errAEEventFailed);
}

}  // namespace

// ---- Parameters ----

Int cScptEVT::Doc_from_AE(const AppleEvent* event, ULong key, rScptDOC* doc, AEDesc* reply) {
    *doc = rScptDOC();
    // Presence is tested separately because the two cases differ: an absent parameter means the
    // current document, whereas a present one that fails to resolve is an error and never falls
    // back to the current document. In the absent case only mDB is filled and mRecord stays empty.
    if (!AEHasKey(event, key)) {
        doc->mDB = wDBMgr ? dynamic_cast<cVPlnDB*>(wDBMgr->DBMgr_CurDB()) : nullptr;
        return doc->mDB ? 0 : Int(errAEEventFailed);
    }
    AEDesc token;
    const Int err = EVT_Resolve(event, key, &token);
    const rScptDOC* found = err ? nullptr : token.get<rScptDOC>();
    // A token of another kind, such as a resource, resolves without error but holds no rScptDOC,
    // so it ends here together with failed references and documents without a database.
    if (!found || !found->mDB) return cScptMain::Create_Error_Message(reply, kEVT_MsgNotDocument);
    *doc = *found;
    return 0;
}

// There is no error result: a missing parameter, one of another type and an unknown code all fall
// through to the view the document has now. The document must therefore be read before this is
// called; with a null document the answer is the schedule.
void cScptEVT::View_from_AE(const AppleEvent* event, ULong key, eScptViewType* view, const rScptDOC* doc) {
    AEDesc value;
    ULong code = 0;
    if (AEGetParamDesc(event, key, typeEnumerated, &value) == 0 && AEGetCode(&value, &code)) {
        if (code == FOUR_CC("ASCH")) {
            *view = kScptViewSchedule;
            return;
        }
        if (code == FOUR_CC("ARSV")) {
            *view = kScptViewResource;
            return;
        }
        if (code == FOUR_CC("ACAV")) {
            *view = kScptViewCalendar;
            return;
        }
    }
    // View type 0 stands in for a missing document and lands in the default branch, as does any
    // type other than resource or calendar.
    switch (doc && doc->mDB ? doc->mDB->getViewType() : 0) {
    case cDocumentWindow::kViewTypeResource:
        *view = kScptViewResource;
        break;
    case cDocumentWindow::kViewTypeCalendar:
        *view = kScptViewCalendar;
        break;
    default:
        *view = kScptViewSchedule;
        break;
    }
}

// The window is shown first and then told to switch. The command is sent even when the view is
// already displayed, which is why ShowPagePreview checks for an open preview before it comes here.
bool cScptEVT::ScptEVT_Show(const rScptDOC* doc, eScptViewType view) {
    cDocumentWindow* window = Window(doc);
    if (!window) return false;
    window->Wnd_Show();
    // The enum starts at 1, so entry 0 is only a filler: kScptViewResource is 2 and picks 'SReV'.
    // The range test below keeps other values from indexing past the table; they still show the
    // window but switch nothing.
    static const ULong kSwitch[4] = {0, CommandID("SScV"), CommandID("SReV"), CommandID("SCaV")};
    if (view >= kScptViewSchedule && view <= kScptViewCalendar)
        window->executeCommand(kSwitch[view], nullptr);
    return true;
}

// Only an absent or unconvertible parameter is an error. An empty text passes, and it is then up
// to the lookup by name to refuse it.
Int cScptEVT::Str_from_AE(const AppleEvent* event, ULong key, cStr* text, AEDesc* reply) {
    AEDesc value;
    if (AEGetParamDesc(event, key, typeChar, &value) != 0)
        return cScptMain::Create_Error_Message(reply, kEVT_MsgNoText);
    cScptMain::Get_Str_From_Desc(&value, text);
    return 0;
}

Int cScptEVT::FSSpec_from_AE(const AppleEvent* event, ULong key, std::string* path, AEDesc* reply) {
    AEDesc value;
    // The descriptor's bytes are taken directly as the path. They are copied only on success, so
    // path keeps its old content when the parameter is absent.
    const OSStatus err = AEGetParamDesc(event, key, typeFSS, &value);
    if (err == 0) path->assign(value.data.begin(), value.data.end());
    // A relative path would name a file in whatever folder the program runs in.
    if (err != 0 || path->empty() || !std::filesystem::path(*path).is_absolute()) {
        // When the parameter was readable but the path is empty or relative, err is 0; the log
        // then shows errAEWrongDataType instead of a misleading 0.
        W_Bug("cScptEVT::FSSpec_from_AE - ERROR returned from AEGetParamDesc(typeFSS) = ",
              Long(err ? err : errAEWrongDataType));
        return cScptMain::Create_Error_Message(reply, kEVT_MsgNoFile);
    }
    return 0;
}

// The default is set before anything can return, so a missing parameter or an unknown code still
// gives a usable format. EVT_Export hands the enum's number straight to the export settings, so
// the values must stay those the settings expect.
void cScptEVT::Format_from_AE(const AppleEvent* event, ULong key, eScptFormatType* format) {
    *format = kScptFormatDefault;
    AEDesc value;
    ULong code = 0;
    if (AEGetParamDesc(event, key, typeEnumerated, &value) != 0 || !AEGetCode(&value, &code)) return;
    if (code == FOUR_CC("DJPG"))
        *format = kScptFormatJPEG;
    else if (code == FOUR_CC("DGIF"))
        *format = kScptFormatGIF;
    else if (code == FOUR_CC("DBMP"))
        *format = kScptFormatBMP;
    else if (code == FOUR_CC("DTIF"))
        *format = kScptFormatTIFF;
}

// The caller's record is written only on success. The token may belong to a document other than
// the event's; AddAssignment makes that comparison itself.
Int cScptEVT::Rsr_from_AE(const AppleEvent* event, ULong key, rScptRSR* rsr, AEDesc* reply) {
    if (!AEHasKey(event, key)) return cScptMain::Create_Error_Message(reply, kEVT_MsgResourceMissing);
    AEDesc token;
    const Int err = EVT_Resolve(event, key, &token);
    const rScptRSR* found = err ? nullptr : token.get<rScptRSR>();
    if (!found) return cScptMain::Create_Error_Message(reply, kEVT_MsgResourceNotOne);
    *rsr = *found;
    return 0;
}

// Works like Rsr_from_AE with the assignment's two messages. The bar and its document lie inside
// the token, at mBar and mBar.mAct, and are not checked here.
Int cScptEVT::Ass_from_AE(const AppleEvent* event, ULong key, rScptASS* ass, AEDesc* reply) {
    if (!AEHasKey(event, key)) return cScptMain::Create_Error_Message(reply, kEVT_MsgAssignmentMissing);
    AEDesc token;
    const Int err = EVT_Resolve(event, key, &token);
    const rScptASS* found = err ? nullptr : token.get<rScptASS>();
    if (!found) return cScptMain::Create_Error_Message(reply, kEVT_MsgAssignmentNotOne);
    *ass = *found;
    return 0;
}

// The window is looked up anew on each call instead of being kept, so the result follows windows
// that open, close or change order while an event runs.
cDocumentWindow* cScptEVT::Window(const rScptDOC* doc) {
    return doc && doc->mDB ? cDocumentWindow::frontDocumentWindowForDB(doc->mDB, false) : nullptr;
}

// This reads what the window displays at the moment, so it must be called after ScptEVT_Show and
// before a print preview replaces the view.
cVPlnSRE* cScptEVT::Front_Editor(const rScptDOC* doc) {
    cDocumentWindow* window = Window(doc);
    return window ? dynamic_cast<cVPlnSRE*>(window->displayedMainUtil()) : nullptr;
}

// ---- Events ----

OSStatus cScptEVT::Main_Handler(const AppleEvent* event, AEDesc* reply, void*) {
    using Operation = Int (*)(const AppleEvent*, AEDesc*);
    // The order is fixed by the event ids: entry 0 is 'VAAA' and entry 15 is 'VAAP'. 'VAAC', for
    // example, gives index 2 and runs ExecuteQwikStep. A new operation needs a larger table and a
    // new upper bound in the range test below.
    static const Operation kOperations[16] = {
        Show,           ApplyLayout,   ExecuteQwikStep, ApplySort,       ApplyFilter,   ApplyRange,
        Format,         ShowPageSetup, ShowPageOptions, ShowPagePreview, ExportGraphic, ExportPageGraphic,
        RestoreAllRows, RevertToSaved, AddAssignment,   AutoFit,
    };
    if (!event) return errAEEventFailed;
    AEDesc id;
    ULong code = 0;
    wScript_Err = Int(AEGetAttributeDesc(event, keyEventIDAttr, typeType, &id));
    if (wScript_Err || !AEGetCode(&id, &code)) return errAEEventFailed;
    // Splits the code into its four characters, highest byte first, with a closing zero so that
    // the id can be logged as text.
    char text[5] = {char(code >> 24), char(code >> 16), char(code >> 8), char(code), 0};
    cStr line("cScptEVT::Main_Handler - handling Apple Event ID = ");
    line.Str_Cat(text);
    W_Bug(line);
    // The handler is installed for every id of the event class, so unknown ids do arrive here.
    // This test is what keeps the table index within 0 to 15.
    if (code < FOUR_CC("VAAA") || code > FOUR_CC("VAAP")) return errAEEventFailed;
    return kOperations[code - FOUR_CC("VAAA")](event, reply) ? errAEEventFailed : 0;
}

// A document without a window still answers 0, because the result of ScptEVT_Show is not used; the
// events that need a window test it.
Int cScptEVT::Show(const AppleEvent* event, AEDesc* reply) {
    rScptDOC doc;
    if (Int err = Doc_from_AE(event, kDocParam, &doc, reply)) return err;
    eScptViewType view = kScptViewSchedule;
    View_from_AE(event, keyDirectObject, &view, &doc);
    ScptEVT_Show(&doc, view);
    return 0;
}

// The layout is applied to the model of the editor that EVT_NamedStart found after the view
// switch, so the view parameter decides which view's columns change. A missing model and a refused
// name give the same message.
Int cScptEVT::ApplyLayout(const AppleEvent* event, AEDesc* reply) {
    cStr name;
    rScptDOC doc;
    cVPlnSRE* editor = nullptr;
    if (Int err = EVT_NamedStart(event, reply, &name, &doc, &editor)) return err;
    cVPlnSRpt* model = editor->VPlnSRpt();
    if (!model || !model->VPlnSRpt_Apply_ColLayout_Name(&name, true, true))
        return cScptMain::Create_Error_Message(reply, kEVT_MsgLayoutNotApplied);
    return 0;
}

// The macro comes from the document's own macro manager, not from the view. The view has been
// shown by then, so the steps start from the view the script asked for.
Int cScptEVT::ExecuteQwikStep(const AppleEvent* event, AEDesc* reply) {
    cStr name;
    rScptDOC doc;
    if (Int err = EVT_NamedStart(event, reply, &name, &doc, nullptr)) return err;
    auto* manager = dynamic_cast<cMacroMgr*>(doc.mDB->DB_MacroMgr());
    if (!manager || !manager->MacroMgr_ExecuteMacro_Name(&name))
        return cScptMain::Create_Error_Message(reply, kEVT_MsgQwikStepNotRun);
    return 0;
}

// Follows the same path as ApplyLayout: the sort affects only the model of the view that was
// shown.
Int cScptEVT::ApplySort(const AppleEvent* event, AEDesc* reply) {
    cStr name;
    rScptDOC doc;
    cVPlnSRE* editor = nullptr;
    if (Int err = EVT_NamedStart(event, reply, &name, &doc, &editor)) return err;
    cVPlnSRpt* model = editor->VPlnSRpt();
    if (!model || !model->VPlnSRpt_Apply_Sort_Name(&name))
        return cScptMain::Create_Error_Message(reply, kEVT_MsgSortNotApplied);
    return 0;
}

// Unlike the sort and the layout, the filter call also takes the editor, so EVT_NamedStart must
// have supplied one.
Int cScptEVT::ApplyFilter(const AppleEvent* event, AEDesc* reply) {
    cStr name;
    rScptDOC doc;
    cVPlnSRE* editor = nullptr;
    if (Int err = EVT_NamedStart(event, reply, &name, &doc, &editor)) return err;
    cVPlnSRpt* model = editor->VPlnSRpt();
    if (!model || !model->VPlnSRpt_Apply_Search_Name(&name, editor))
        return cScptMain::Create_Error_Message(reply, kEVT_MsgFilterNotApplied);
    return 0;
}

// The range belongs to the document's range manager, so no editor is asked for and the calendar
// view is accepted too.
Int cScptEVT::ApplyRange(const AppleEvent* event, AEDesc* reply) {
    cStr name;
    rScptDOC doc;
    if (Int err = EVT_NamedStart(event, reply, &name, &doc, nullptr)) return err;
    cZOVRangeMgr* ranges = doc.mDB->getRangeMgr();
    if (!ranges || !ranges->VPlnRangeMgr_Apply_Range(name))
        return cScptMain::Create_Error_Message(reply, kEVT_MsgRangeNotApplied);
    return 0;
}

Int cScptEVT::Format(const AppleEvent* event, AEDesc* reply) {
    rScptDOC doc;
    if (Int err = EVT_ViewStart(event, reply, &doc)) return err;
    // A refusal here ends the event without a dialog and still answers 0, so the script goes on.
    // AddAssignment treats the same refusal as an error.
    if (!ENT_CUR_Util_SEL()) return 0;
    UNDO_CUR_Util_SEL();
    // The dialog is chosen by the actual class of the displayed view, not by the requested code. A
    // view that is none of the three opens nothing.
    cUtil* shown = Window(&doc)->displayedMainUtil();
    if (auto* schedule = dynamic_cast<cSchedSRE*>(shown))
        ScheduleDialogs().ShowFormatSchedule(*schedule, kEVT_FormatTab);
    else if (auto* resource = dynamic_cast<cRsrcSRE*>(shown))
        ResourceViewDialogs().ShowFormatResource(*resource, kEVT_FormatTab);
    else if (auto* calendar = dynamic_cast<cCalendarView*>(shown))
        CalendarDialogs().ShowFormatCalendar(*calendar, kEVT_FormatTab, kEVT_CalendarFontType);
    return 0;
}

// The command goes to the view that EVT_ViewStart has just shown, so the page setup is that of the
// requested view.
Int cScptEVT::ShowPageSetup(const AppleEvent* event, AEDesc* reply) {
    rScptDOC doc;
    if (Int err = EVT_ViewStart(event, reply, &doc)) return err;
    return EVT_Execute(Window(&doc), CommandID("page")) ? 0 : Int(errAEEventFailed);
}

// Differs from ShowPageSetup only in its command, 'PaOp'.
Int cScptEVT::ShowPageOptions(const AppleEvent* event, AEDesc* reply) {
    rScptDOC doc;
    if (Int err = EVT_ViewStart(event, reply, &doc)) return err;
    return EVT_Execute(Window(&doc), CommandID("PaOp")) ? 0 : Int(errAEEventFailed);
}

Int cScptEVT::ShowPagePreview(const AppleEvent* event, AEDesc* reply) {
    rScptDOC doc;
    if (Int err = Doc_from_AE(event, kDocParam, &doc, reply)) return err;
    cDocumentWindow* window = Window(&doc);
    // The window is needed before the view is known, because the test for an open preview must
    // come ahead of the view switch. In that case the view parameter is ignored.
    if (!window) return errAEEventFailed;
    // A preview shown already stays: the view switch would put its view back in its place.
    if (EVT_Preview(window)) {
        window->Wnd_Show();
        return 0;
    }
    eScptViewType view = kScptViewSchedule;
    View_from_AE(event, keyDirectObject, &view, &doc);
    ScptEVT_Show(&doc, view);
    EVT_Execute(window, CommandID("PrPr"));
    return 0;
}

// The file is checked first, then the document; a missing view or format has a fallback. Only then
// does the window change. The calendar is no cVPlnSRE, so asking for that view ends with the
// no-editor message.
Int cScptEVT::ExportGraphic(const AppleEvent* event, AEDesc* reply) {
    std::string path;
    rScptDOC doc;
    if (Int err = FSSpec_from_AE(event, kFileParam, &path, reply)) return err;
    if (Int err = Doc_from_AE(event, kDocParam, &doc, reply)) return err;
    eScptViewType view = kScptViewSchedule;
    View_from_AE(event, kViewParam, &view, &doc);
    eScptFormatType format = kScptFormatDefault;
    Format_from_AE(event, kFormatParam, &format);
    if (!ScptEVT_Show(&doc, view)) return errAEEventFailed;
    cVPlnSRE* editor = Front_Editor(&doc);
    if (!editor) return cScptMain::Create_Error_Message(reply, kEVT_MsgNoEditor);
    return EVT_Export(path, format, editor, nullptr);
}

Int cScptEVT::ExportPageGraphic(const AppleEvent* event, AEDesc* reply) {
    std::string path;
    rScptDOC doc;
    if (Int err = FSSpec_from_AE(event, kFileParam, &path, reply)) return err;
    if (Int err = Doc_from_AE(event, kDocParam, &doc, reply)) return err;
    eScptViewType view = kScptViewSchedule;
    View_from_AE(event, kViewParam, &view, &doc);
    eScptFormatType format = kScptFormatDefault;
    Format_from_AE(event, kFormatParam, &format);
    if (!ScptEVT_Show(&doc, view)) return errAEEventFailed;
    // The editor must be fetched before the 'PrPr' command, because Front_Editor looks at the
    // displayed view and finds none once the preview has taken its place. The preview stays
    // displayed after the export.
    cVPlnSRE* editor = Front_Editor(&doc);
    if (!editor) return cScptMain::Create_Error_Message(reply, kEVT_MsgNoEditor);
    cDocumentWindow* window = Window(&doc);
    EVT_Execute(window, CommandID("PrPr"));
    // The page comes from the print preview the command put in the view's place.
    cPrintPreviewUtil* preview = EVT_Preview(window);
    if (!preview) return errAEEventFailed;
    return EVT_Export(path, format, editor, preview);
}

Int cScptEVT::RestoreAllRows(const AppleEvent* event, AEDesc* reply) {
    rScptDOC doc;
    if (Int err = Doc_from_AE(event, kDocParam, &doc, reply)) return err;
    eScptViewType view = kScptViewSchedule;
    View_from_AE(event, keyDirectObject, &view, &doc);
    ScptEVT_Show(&doc, view);
    cVPlnSRE* editor = Front_Editor(&doc);
    cVPlnSRpt* model = editor ? editor->VPlnSRpt() : nullptr;
    if (!model) return cScptMain::Create_Error_Message(reply, kEVT_MsgNoEditor);
    // The state of the control key is read while the event is handled, so holding the key during a
    // script changes what is restored.
    model->SRpt_Restore_Master_Info(KEY_DOWN(kEVT_ControlKey), true);
    return 0;
}

Int cScptEVT::RevertToSaved(const AppleEvent* event, AEDesc* reply) {
    rScptDOC doc;
    if (Int err = Doc_from_AE(event, kDocParam, &doc, reply)) return err;
    eScptViewType view = kScptViewSchedule;
    // Key 0 names no parameter of this event, so View_from_AE falls back to the document's current
    // view and the window comes forward without changing view.
    View_from_AE(event, 0, &view, &doc);
    if (!ScptEVT_Show(&doc, view)) return errAEEventFailed;
    DO_REVERT_DB(doc.mDB);
    return 0;
}

// Only the bar of the given assignment is used: the resource is added to that bar, and the
// assignment serves to point at it. All three parameters must resolve before anything is compared
// or changed.
Int cScptEVT::AddAssignment(const AppleEvent* event, AEDesc* reply) {
    rScptDOC doc;
    rScptRSR rsr;
    rScptASS ass;
    if (Int err = Doc_from_AE(event, kDocParam, &doc, reply)) return err;
    if (Int err = Rsr_from_AE(event, kResourceParam, &rsr, reply)) return err;
    if (Int err = Ass_from_AE(event, keyDirectObject, &ass, reply)) return err;
    // Record ids mean nothing in another document.
    if (rsr.mDB != doc.mDB) return cScptMain::Create_Error_Message(reply, kEVT_MsgResourceNotOne);
    // A bar id of 0 means that the token names no bar, so there would be nothing to assign to.
    if (ass.mBar.mAct.mDB != doc.mDB || ass.mBar.mBarID == 0)
        return cScptMain::Create_Error_Message(reply, kEVT_MsgAssignmentNotOne);
    cVPlnSRE* editor = cScptASS::Editor(doc.mDB);
    if (!editor) return cScptMain::Create_Error_Message(reply, kEVT_MsgNoEditor);
    // This check comes before the change, so that a refused edit leaves the document as it was.
    if (!ENT_CUR_Util_SEL()) return cScptMain::Create_Error_Message(reply, kEVT_MsgEditRefused);
    UNDO_CUR_Util_SEL();
    // The work follows the bar as when the resource is assigned in the activity's page.
    if (editor->addAssignment(rsr.mRecID, ass.mBar.mBarID, NilD, 1.0)) {
        // Flagging the document and recalculating happen only when an assignment was really added;
        // the redraw below runs either way.
        doc.mDB->DB_Flag_Mod(true, Window(&doc));
        cScptASS::Recalculate(editor);
    }
    // The assignment can be visible in whichever view is in front. The calendar is not found by
    // Front_Editor, so it is tried second.
    if (cVPlnSRE* front = Front_Editor(&doc))
        front->invalidate();
    else if (cCalendarView* calendar = cCalendarView::frontCalendarView(true))
        calendar->invalidate();
    return 0;
}

Int cScptEVT::AutoFit(const AppleEvent* event, AEDesc* reply) {
    rScptDOC doc;
    if (Int err = Doc_from_AE(event, kDocParam, &doc, reply)) return err;
    ScptEVT_Show(&doc, kScptViewSchedule);
    // The editor comes from the schedule's view model rather than from the window, so the schedule
    // is fitted whatever the window displays.
    auto* model = dynamic_cast<cVPlnSRpt*>(doc.mDB->VPlnDB_SchedViewModel());
    auto* editor = model ? dynamic_cast<cVPlnSRE*>(model->SRpt_SRE(1)) : nullptr;
    if (!editor) return cScptMain::Create_Error_Message(reply, kEVT_MsgNoEditor);
    editor->VPlnSRE_Best_Fit();
    return 0;
}
