/*
 * Carries out and validates the steps that deal with documents, files, printing, previews, text
 * and graphic exchange and nested macros. MacroObj_PerformCommand and MacroObj_VDateCommand are
 * the entry points: they take pause and alert steps aside, check the number against the command
 * table and hand the rest to a switch, whose default passes the step on to the view commands. An
 * operation returns true to let the run go on, or ends through VRLMacro_Fail, whose run state
 * later decides which dialog MacroMgr_ExecuteMacro opens. Exchange steps switch to their view
 * first and then look up its active editor.
 */
#include <memory>

#include "core/log/W_Bug.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "graphics/exchange/IPictureExchangeHost.h"
#include "graphics/exchange/cGraphicExportData.h"
#include "graphics/exchange/cGraphicImportExport.h"
#include "package/cVPlnDBFilePkg.h"
#include "scripting/macro/IMacroExchangeHost.h"
#include "scripting/macro/cMacroMgr.h"
#include "scripting/macro/cVRLMacro.h"
#include "shell/file/NewDocuments.h"
#include "shell/file/OpenDocuments.h"
#include "shell/file/SaveDocuments.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/pkg/IForeignFileHost.h"
#include "storage/pkg/cFilePkg.h"
#include "ui/resource/cResourceManager.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/exchange/ITextExchangeHost.h"
#include "viewmodel/exchange/cExport.h"
#include "viewmodel/exchange/cImport.h"
#include "viewmodel/print/cPrintObj.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/preview/calendar/cCalendarViewPrintPreview.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Borrowed pointer, null until MacroSettingsHost_Set is called; nothing here deletes it.
IMacroSettingsHost* gMacroSettingsHost = nullptr;

// Foreign file kinds of the exports.
constexpr Int kDocKindMPX = 11, kDocKindProjectXML = 12, kDocKindICalendar = 13;
constexpr Int kDocHelpIndex = 10;

// Without a current handler the command is dropped silently, so a step that only sends a command
// succeeds whether or not anyone took it.
void SendToCurrent(ULong command, void* data = nullptr) {
    if (CommandHandler* handler = CommandHandler::currentCommandHandler())
        handler->executeCommand(command, data);
}

// A void pointer may be cast back only to the type it was made from, so callers must convert a
// view to IExportableView before storing it as void; an editor pointer stored directly could give
// a wrong address.
ZOV::IExportableView* Exportable(void* view) { return static_cast<ZOV::IExportableView*>(view); }

}  // namespace

void MacroSettingsHost_Set(IMacroSettingsHost* host) { gMacroSettingsHost = host; }
IMacroSettingsHost* MacroSettingsHost_Get() { return gMacroSettingsHost; }

// Returns false so that an operation can end with it in one statement. The run state belongs to
// the macro and picks the message of the run: -3 becomes message 3 and -4 message 5 in
// MacroMgr_ExecuteMacro. The step itself is marked only when errState is not 0; passing 0, as
// after a cancelled file panel, leaves its present state alone.
bool cVRLMacro::VRLMacro_Fail(Long index, Int runState, Int errState) {
    mRunState = runState;
    if (errState) MacroObj_Set_Command_ErrState(index, errState);
    return false;
}

cFileInfo* cVRLMacro::VRLMacro_Show_SFOpenSave_Dlgs(rFileInfoMCmd* record) {
    if (!record) return nullptr;
    cFileInfo* chosen = nullptr;
    // Commands 5, 30, 58 and 59 write a file and get the save panel; the others get the open
    // panel. For the exports the first argument is the kind VRLMacro_PerformForeignExport also
    // uses: 11 for 30, 13 for 58, 12 for 59.
    switch (record->mOpCode) {
    case 5:
        chosen = cFilePkg::FilePkg_SFPUT_FileInfo(1, FOUR_CC("VRLA"), FOUR_CC("VRlA"), nullptr);
        break;
    case 30:
        chosen = cFilePkg::FilePkg_SFPUT_FileInfo(11, FOUR_CC("VRLA"), FOUR_CC("MPX "), nullptr);
        break;
    case 58:
        chosen = cFilePkg::FilePkg_SFPUT_FileInfo(13, FOUR_CC("VRLA"), FOUR_CC("iCal"), nullptr);
        break;
    case 59:
        chosen = cFilePkg::FilePkg_SFPUT_FileInfo(12, FOUR_CC("VRLA"), FOUR_CC("XML "), nullptr);
        break;
    default:
        chosen = cFilePkg::FilePkg_SFGET_FileInfo(1, false, true);
        break;
    }
    if (!chosen) return nullptr;
    // The record takes over the panel's reference, so the caller must not release the returned
    // pointer. A cancel has returned before this and leaves the record's earlier file in place.
    record->mFile.adopt(chosen);
    return chosen;
}

// The step's file when it is valid, else one asked for now; the chosen one serves this run only.
cFileInfo* cVRLMacro::VRLMacro_RunFile(rFileInfoMCmd* record, ZOV::RetainPointer<cFileInfo>& chosen) {
    if (cFileInfo* file = record->ValidFile()) {
        chosen = file;
        return file;
    }
    // The panel stores its choice in the record it is given, so it gets a clone and the step in
    // the macro stays as it was. The clone is deleted on return; chosen holds its own reference,
    // which keeps the returned pointer valid for the caller.
    std::unique_ptr<rMacroCmd> copy = record->Clone();
    auto* asked = static_cast<rFileInfoMCmd*>(copy.get());
    if (!VRLMacro_Show_SFOpenSave_Dlgs(asked)) return nullptr;
    chosen = asked->mFile;
    return chosen.get();
}

// A cancelled panel and a document that does not open both give run state -4 and leave the step
// unmarked; only a package that cannot be created marks it, with -2.
bool cVRLMacro::VRLMacro_PerformOpen(Long index, rFileInfoMCmd* record) {
    ZOV::RetainPointer<cFileInfo> file;
    if (!VRLMacro_RunFile(record, file)) return VRLMacro_Fail(index, -4, 0);
    cVPlnDBFilePkg* package = NEW_VPlnDBFilePkg(true);
    if (!package) return VRLMacro_Fail(index, -1, -2);
    package->FilePkg_Set_From_FileInfo(file.get(), nullptr, false, true, true);
    cVPlnDB* document = nullptr;
    if (!OPEN_VPln_DB(&document, package, false, true, false) || !document)
        return VRLMacro_Fail(index, -4, 0);
    SHOW_VPlnDB_SCHEDULE(document, true, nullptr);
    return true;
}

bool cVRLMacro::VRLMacro_PerformOpenTmpl(Long index, rFileInfoMCmd* record) {
    ZOV::RetainPointer<cFileInfo> file;
    if (!VRLMacro_RunFile(record, file)) return VRLMacro_Fail(index, -4, 0);
    if (!DO_OPEN_FMat_SCHEDULE(file.get())) return VRLMacro_Fail(index, -4, 0);
    return true;
}

bool cVRLMacro::VRLMacro_PerformSave(Long index) {
    W_Bug("VRLMacro_PerformSave - Saving...");
    cVPlnDB* document = VRLMacro_Document();
    // ENT_CUR_Util_SEL has to succeed before the document is written; when it returns false, the
    // step stops with -3 and nothing is saved.
    if (!document || !ENT_CUR_Util_SEL()) return VRLMacro_Fail(index, -3, 0);
    DO_SAVE_DB(document, false);
    return true;
}

// The document keeps its own package and file unless the save to the new file succeeded.
bool cVRLMacro::VRLMacro_PerformSaveAs(Long index, rFileInfoMCmd* record) {
    cSchedSRE* editor = VRLMacro_Get_SchedSRE(true);
    cVPlnDB* document = editor ? editor->utilDB() : nullptr;
    if (!document) return VRLMacro_Fail(index, -3, 0);
    ZOV::RetainPointer<cFileInfo> file;
    if (!VRLMacro_RunFile(record, file)) return VRLMacro_Fail(index, -4, 0);
    // Adopt takes over the new package's reference, so the early returns below release it.
    auto package = ZOV::RetainPointer<cVPlnDBFilePkg>::Adopt(NEW_VPlnDBFilePkg(false));
    if (!package) return VRLMacro_Fail(index, -1, -2);
    package->FilePkg_Set_From_FileInfo(file.get(), nullptr, false, true, true);
    // The file is set both before and after the copy, so whatever the copy brings over from the
    // document's own package, the chosen file is the one set last.
    if (auto* own = dynamic_cast<cVPlnDBFilePkg*>(document->DB_FilePkg()))
        package->VPlnDBFilePkg_Copy_Info(own);
    package->FilePkg_Set_From_FileInfo(file.get(), nullptr, false, true, true);
    package->FilePkg_Set_Flags(true, true);
    DetectFileTypeAndCompleteSave(document, package.get(), kSaveType_Document, true);
    // Success is read from the document: it has taken the new package or it has not. If it has
    // not, the window names stay unchanged.
    if (document->DB_FilePkg() != package.get()) return VRLMacro_Fail(index, -4, 0);
    SET_DBUWnd_NAMES(5, document);
    return true;
}

bool cVRLMacro::VRLMacro_PerformClose(Long index) {
    cVPlnDB* document = VRLMacro_Document();
    if (!document || !ENT_CUR_Util_SEL()) return VRLMacro_Fail(index, -1, -3);
    // Comes after the successful ENT_CUR_Util_SEL and before the close command, so the window is
    // asked to close with the selection already undone. Without a front window for the document
    // nothing is sent and the run goes on.
    UNDO_CUR_Util_SEL();
    if (cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(document, true))
        window->executeCommand(CommandID("clos"), nullptr);
    return true;
}

bool cVRLMacro::VRLMacro_PerformTextExchange(Long index, UInt op, rObjectMCmd* record) {
    // Commands 8 to 10 work on the schedule and 51 to 53 on the resource view. The switch must
    // come before the lookup, which accepts the active editor only: for 52, view 1 is brought up
    // and then the resource editor is fetched.
    const bool resource = op >= 51;
    VRLMacro_SwitchViews(resource ? 1 : 0);
    cVPlnSRE* editor =
        resource ? static_cast<cVPlnSRE*>(VRLMacro_Get_RsrcSRE(true)) : VRLMacro_Get_SchedSRE(true);
    if (!editor) return VRLMacro_Fail(index, -1, -2);
    ITextExchangeHost* host = TextExchangeHost_Get();
    if (!host) {
        W_Bug("cVRLMacro::VRLMacro_PerformTextExchange - text import and export are not available");
        return VRLMacro_Fail(index, -1, 0);
    }
    bool ran = false;
    // The class of the settings object, not the command number, decides between import and export.
    // Settings of neither class, or none, leave ran false and the step fails. The number matters
    // only for the export's last argument, true for 10 and 53.
    if (auto* import = dynamic_cast<cImport*>(record->mSettings.get()))
        ran = host->TextExchange_Import(*import, *editor);
    else if (auto* exporter = dynamic_cast<cExport*>(record->mSettings.get()))
        ran = host->TextExchange_Export(*exporter, *editor, op == 10 || op == 53);
    return ran ? true : VRLMacro_Fail(index, -1, 0);
}

bool cVRLMacro::VRLMacro_PerformExpGrph(Long index, UInt op, rObjectMCmd* record) {
    // Both pointers hold IExportableView addresses, as Exportable requires. anyView is kept apart
    // from them to tell two failures from each other: no view at all marks the step with -2, while
    // a view that cannot be exported fails without a mark.
    void* view = nullptr;
    void* preview = nullptr;
    bool anyView = false;
    if (op == 11 || op == 54) {
        VRLMacro_SwitchViews(op == 11 ? 0 : 1);
        cVPlnSRE* editor =
            op == 11 ? static_cast<cVPlnSRE*>(VRLMacro_Get_SchedSRE(true)) : VRLMacro_Get_RsrcSRE(true);
        anyView = editor != nullptr;
        view = dynamic_cast<ZOV::IExportableView*>(editor);
    } else if (op == 55) {
        VRLMacro_SwitchViews(2);
        cCalendarView* calendar = VRLMacro_Get_CalView(true);
        anyView = calendar != nullptr;
        view = calendar ? static_cast<ZOV::IExportableView*>(calendar) : nullptr;
        preview = dynamic_cast<ZOV::IExportableView*>(
            cCalendarViewPrintPreview::frontCalendarViewPrintPreview(true));
    } else {
        // Command 56 takes what is there instead of switching views. A calendar or its preview
        // goes first; only when neither is found does the printable editor get its turn, together
        // with its own preview.
        cCalendarView* calendar = cCalendarView::frontCalendarView(false);
        cCalendarViewPrintPreview* calendarPreview =
            cCalendarViewPrintPreview::frontCalendarViewPrintPreview(false);
        if (calendar || calendarPreview) {
            anyView = true;
            view = calendar ? static_cast<ZOV::IExportableView*>(calendar) : nullptr;
            preview = dynamic_cast<ZOV::IExportableView*>(
                cCalendarViewPrintPreview::frontCalendarViewPrintPreview(true));
        } else if (cVPlnSRE* editor = cSREPrintPreview::FRONT_PRINTABLE_SRE()) {
            anyView = true;
            view = dynamic_cast<ZOV::IExportableView*>(editor);
            preview = dynamic_cast<ZOV::IExportableView*>(cSREPrintPreview::frontSREPrintPreview(true));
        }
    }
    if (!anyView) return VRLMacro_Fail(index, -1, -2);
    auto* settings = dynamic_cast<cGraphicExportData*>(record->mSettings.get());
    if (!settings || (!view && !preview)) return VRLMacro_Fail(index, -1, 0);
    if (!ZOV::cGraphicImportExport::Perform_Export_Graphic(settings, Exportable(view), Exportable(preview)))
        return VRLMacro_Fail(index, -1, 0);
    return true;
}

bool cVRLMacro::VRLMacro_PerformPrint(Long index, rObjectMCmd* record) {
    // An inactive schedule editor is enough here, as the command goes to the current handler and
    // not to the editor.
    if (!VRLMacro_Get_SchedSRE(false)) return VRLMacro_Fail(index, -3, 0);
    // The print command's data: two 32-bit words, 0 and the settings.
    struct {
        Long zero;
        cObj* settings;
    } data{0, record->mSettings.get()};
    // The data lives on this stack frame and the settings still belong to the record, so a handler
    // must not keep either pointer after it returns.
    SendToCurrent(CommandID("prnt"), &data);
    return true;
}

bool cVRLMacro::VRLMacro_PerformPagePreview(rFlagMCmd* record) {
    // With the flag on, PrPr is sent at once. With it off, the command depends on what is in
    // front: CPPr when either kind of preview is found, otherwise PrPr as well.
    if (record->mFlag) {
        SendToCurrent(CommandID("PrPr"));
    } else if (cSREPrintPreview::frontSREPrintPreview(true) ||
               cCalendarViewPrintPreview::frontCalendarViewPrintPreview(true)) {
        SendToCurrent(CommandID("CPPr"));
    } else {
        SendToCurrent(CommandID("PrPr"));
    }
    return true;
}

namespace {
// The lengths must agree too, so a text that merely begins with the other does not match.
bool SameText(const cStr& a, const cStr& b) { return a.Str_Length() == b.Str_Length() && a.Str_Cmp(&b) == 0; }
}  // namespace

bool cVRLMacro::VRLMacro_PerformSpellChk(rTextMCmd* record) {
    // The step stores the wording of the choice, not a number, so it is compared with the same
    // dialog strings 101 to 103 that name the choices. A text that matches none of them sends
    // nothing and the step still succeeds.
    if (SameText(record->mText, VRLMacro_UtilsString(101)))
        SendToCurrent(CommandID("cksp"));
    else if (SameText(record->mText, VRLMacro_UtilsString(102)))
        SendToCurrent(CommandID("CCSp"));
    else if (SameText(record->mText, VRLMacro_UtilsString(103)))
        SendToCurrent(CommandID("CTBS"));
    return true;
}

namespace {
// One counter for the whole program, since a nested run may go through another document's manager
// and a counter in the macro would miss it.
Int gVRLMacroNesting = 0;
}  // namespace

Int cVRLMacro::VRLMacro_Nesting() { return gVRLMacroNesting; }

bool cVRLMacro::VRLMacro_PerformExMacro(Long index, rTwoTextsMCmd* record) {
    if (record->mMacroName.Str_Empty()) return VRLMacro_Fail(index, -6, 0);
    cSchedSRE* editor = VRLMacro_Get_SchedSRE(false);
    cVPlnDB* document = editor ? editor->utilDB() : nullptr;
    auto* manager = document ? dynamic_cast<cMacroMgr*>(document->DB_MacroMgr()) : nullptr;
    if (!manager) return VRLMacro_Fail(index, -2, -2);
    // The macro is found by name each time the step runs, so a renamed or deleted one ends here
    // with -6, which becomes message 6. Valid positions start at 1.
    const Long position = manager->MacroMgr_Get_MacroIndex_From_Name(&record->mMacroName);
    if (position < 1) return VRLMacro_Fail(index, -6, 0);
    // A macro that runs itself, directly or through others, stops here.
    if (gVRLMacroNesting >= kMaxNesting) return VRLMacro_Fail(index, -2, -2);
    // The outermost run is not counted. A macro that executes itself raises the counter from 0 to
    // 1 at its first nested run and from 31 to 32 at its thirty-second; the next attempt finds 32
    // and is refused.
    ++gVRLMacroNesting;
    // The destructor lowers the counter however the block is left, an exception included; a missed
    // decrement would use up the depth for good.
    struct Unnest {
        ~Unnest() { --gVRLMacroNesting; }
    } unnest;
    // The nested run shows its own failure dialog. Its result is not passed on, so this step
    // counts as done and the outer macro continues.
    manager->MacroMgr_ExecuteMacro(position, 1);
    return true;
}

bool cVRLMacro::VRLMacro_PerformForeignExport(Long index, UInt op, rFileInfoMCmd* record) {
    VRLMacro_SwitchViews(0);
    cSchedSRE* editor = VRLMacro_Get_SchedSRE(true);
    cVPlnDB* document = editor ? editor->utilDB() : nullptr;
    if (!document) return VRLMacro_Fail(index, -3, 0);
    ZOV::RetainPointer<cFileInfo> file;
    if (!VRLMacro_RunFile(record, file)) return VRLMacro_Fail(index, -4, 0);
    IForeignFileHost* host = ForeignFileHost_Get();
    // 30 gives 11 and 58 gives 13; 59, the only other number sent here, gives 12.
    const Int kind = op == 30 ? kDocKindMPX : op == 58 ? kDocKindICalendar : kDocKindProjectXML;
    if (host) {
        // The host takes over the reference to the file.
        host->exportForeignFile(document, file->FileInfo_Duplicate(), kind, op != 30);
    } else {
        // Unlike the text exchange, a missing host is only logged and the run goes on.
        W_Bug("cVRLMacro::VRLMacro_PerformForeignExport - no exporter of the kind is installed");
    }
    return true;
}

bool cVRLMacro::VRLMacro_PerformSwtchView(Long index, rTextMCmd* record) {
    // Works on the manager's current document, which need not be the one the macro belongs to.
    cVPlnDB* document = wDBMgr ? dynamic_cast<cVPlnDB*>(wDBMgr->DBMgr_CurDB()) : nullptr;
    cDocumentWindow* window = document ? cDocumentWindow::frontDocumentWindowForDB(document, true) : nullptr;
    if (!window) return VRLMacro_Fail(index, -2, -2);
    static const ULong kViews[3] = {CommandID("SScV"), CommandID("SReV"), CommandID("SCaV")};
    // kViews must stay in the order of strings 111 to 113, because i indexes both: a text equal to
    // string 112 sends SReV.
    for (Long i = 0; i < 3; ++i)
        if (SameText(record->mText, VRLMacro_UtilsString(111 + i)))
            window->executeCommand(kViews[i], nullptr);
    return true;
}

bool cVRLMacro::VRLMacro_PerformSendTo(Long index, rTextMCmd* record) {
    static const ULong kSends[3] = {CommandID("EFAA"), CommandID("EFAP"), CommandID("EFAC")};
    // Pairs kSends with strings 121 to 123 by position. Here, unlike the view switch above, a text
    // that matches none of them is a failure.
    for (Long i = 0; i < 3; ++i)
        if (SameText(record->mText, VRLMacro_UtilsString(121 + i))) {
            SendToCurrent(kSends[i]);
            return true;
        }
    return VRLMacro_Fail(index, -2, -2);
}

// The static casts rely on the record having the class that belongs to its command number; a new
// case must use the class its table entry creates.
bool cVRLMacro::VRLMacro_PerformDocument(Long index, rMacroCmd* record) {
    const UInt op = record->mOpCode;
    switch (op) {
    case 1:
        DO_NEW_SCHEDULE(true, nullptr, 0, false);
        return true;
    case 2:
        return VRLMacro_PerformOpen(index, static_cast<rFileInfoMCmd*>(record));
    case 3:
        return VRLMacro_PerformOpenTmpl(index, static_cast<rFileInfoMCmd*>(record));
    case 4:
        return VRLMacro_PerformSave(index);
    case 5:
        return VRLMacro_PerformSaveAs(index, static_cast<rFileInfoMCmd*>(record));
    case 6:
        return VRLMacro_PerformClose(index);
    case 7:
        VADIZ::cResourceManager::LaunchHelpFile(kDocHelpIndex);
        return true;
    case 8:
    case 9:
    case 10:
    case 51:
    case 52:
    case 53:
        return VRLMacro_PerformTextExchange(index, op, static_cast<rObjectMCmd*>(record));
    case 11:
    case 54:
    case 55:
    case 56:
        return VRLMacro_PerformExpGrph(index, op, static_cast<rObjectMCmd*>(record));
    case 12:
        return VRLMacro_PerformPrint(index, static_cast<rObjectMCmd*>(record));
    case 13:
        SendToCurrent(CommandID("PaOp"));
        return true;
    case 14:
        SendToCurrent(CommandID("page"));
        return true;
    case 15:
        return VRLMacro_PerformPagePreview(static_cast<rFlagMCmd*>(record));
    case 26:
        return VRLMacro_PerformSpellChk(static_cast<rTextMCmd*>(record));
    case 27:
        return VRLMacro_PerformExMacro(index, static_cast<rTwoTextsMCmd*>(record));
    case 30:
    case 58:
    case 59:
        return VRLMacro_PerformForeignExport(index, op, static_cast<rFileInfoMCmd*>(record));
    case 41:
        return VRLMacro_PerformSwtchView(index, static_cast<rTextMCmd*>(record));
    case 63:
        return VRLMacro_PerformSendTo(index, static_cast<rTextMCmd*>(record));
    default:
        return VRLMacro_PerformView(index, record);
    }
}

bool cVRLMacro::VRLMacro_VdateDocument(Long index, rMacroCmd* record) {
    // Validation answers in two ways: false rejects the step, while run state -3 with true notes
    // that the view is missing but lets the step through. Commands 11, 26, 41, 54 to 56 and 63
    // pass with no check and keep their error state.
    switch (record->mOpCode) {
    case 2:
        W_Bug("cVRLMacro::VRLMacro_VdateOpen - Validating File");
        return true;
    case 3:
        W_Bug("cVRLMacro::VRLMacro_VdateOpenTmpl - Validating File");
        return true;
    case 4:
        if (!VRLMacro_Document() || !ENT_CUR_Util_SEL()) {
            mRunState = -3;
            return false;
        }
        return true;
    case 5:
    case 8:
    case 9:
    case 10:
    case 12:
    case 30:
    case 58:
    case 59:
        if (!VRLMacro_Get_SchedSRE(false)) mRunState = -3;
        return true;
    case 51:
    case 52:
    case 53:
        if (!VRLMacro_Get_RsrcSRE(true)) mRunState = -3;
        return true;
    case 11:
    case 26:
    case 41:
    case 54:
    case 55:
    case 56:
    case 63:
        return true;
    case 27:
        if (VRLMacro_Get_SchedSRE(false)) return true;
        return VRLMacro_Fail(index, -2, -2);
    case 1:
    case 6:
    case 7:
    case 13:
    case 14:
    case 15:
    case 28:
        // These need nothing checked in advance, so an earlier error mark is cleared.
        MacroObj_Set_Command_ErrState(index, 0);
        return true;
    default:
        return VRLMacro_VdateView(index, record);
    }
}

bool cVRLMacro::MacroObj_PerformCommand(Long index, rMacroCmd* record) {
    // A step that carries an error mark is not performed until validation or an edit clears it.
    if (!record || record->mErrState != 0) return false;
    const UInt op = record->mOpCode;
    if (op == kMacroCmd_Pause) return MacroObj_PerformPause(index, record);
    if (op == kMacroCmd_Alert) return MacroObj_PerformAlert(index, record);
    if (!VRLMacro_CommandDef(op)) return false;
    return VRLMacro_PerformDocument(index, record);
}

bool cVRLMacro::MacroObj_VDateCommand(Long index, rMacroCmd* record) {
    if (!record) return false;
    const UInt op = record->mOpCode;
    if (op == kMacroCmd_Pause) return MacroObj_VdatePause(index, record);
    if (op == kMacroCmd_Alert) return MacroObj_VdateAlert(index, record);
    // 28 has no table entry and would be caught by the next test, so it is routed by hand;
    // MacroObj_PerformCommand has no such exception and returns false for it.
    if (op == 28) return VRLMacro_VdateDocument(index, record);
    // Unknown numbers pass validation with their mark cleared, yet performing them returns false.
    if (!VRLMacro_CommandDef(op)) {
        MacroObj_Set_Command_ErrState(index, 0);
        return true;
    }
    return VRLMacro_VdateDocument(index, record);
}
