// The application events of the start and the end: the start-up choice, reopening, opening and
// printing documents, and the quit with its saving option.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/Toolbox.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "package/cVPlnDBFilePkg.h"
#include "platform/core/Panels.h"
#include "platform/core/Window.h"
#include "shell/alerts/cQwikBox.h"
#include "shell/app/cVPlnApp.h"
#include "shell/file/NewDocuments.h"
#include "shell/file/OpenDocuments.h"
#include "shell/launch/IScriptingHandlersHost.h"
#include "shell/launch/Launch.h"
#include "shell/welcome/cGettingStarted.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/IForeignFileHost.h"
#include "storage/recent/cRFileMgr.h"
#include "viewengine/command/CommandHandler.h"
#include "viewmodel/print/cPDFPrintPort.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace fs = std::filesystem;

namespace {

IScriptingHandlersHost* gScriptingHandlersHost = nullptr;

constexpr plat::OSStatus kEventNotHandled = -1708;
// An item of the list that is no file.
constexpr plat::OSStatus kNotAFile = -1700;

constexpr ULong kOpenDocuments = FOUR_CC("odoc");
constexpr ULong kPrintDocuments = FOUR_CC("pdoc");
constexpr ULong kSaveNo = FOUR_CC("no  ");
constexpr ULong kSaveYes = FOUR_CC("yes ");
constexpr ULong kSaveAsk = FOUR_CC("ask ");

constexpr UInt kStartupNewDocument = 0x4000;
constexpr UInt kStartupMostRecent = 0x0020;
constexpr UInt kStartupOpenPanel = 0x2000;
constexpr UInt kStartupWelcome = 0x1000;

constexpr Long kLaunchAlerts = 801;
// (801, 240) tells that a format cannot be opened; the format's name goes in at its mark.
constexpr Long kNoImporterAlert = 240;

// The importers of the event, tried in this order by extension or type code. The extension of
// MPX files is the product's text (817, 9). kind is the importers' file kind, origin the
// imported document's origin type, formatName the format's name in (801, n).
struct rEventImporter {
    const char* extension;
    Long extensionText;
    ULong type;
    Int kind;
    Int origin;
    Long formatName;
};
// The same formats as the open command reads: mind-map templates with mind maps, XER files
// through the same conversion as MPP files.
constexpr rEventImporter kEventImporters[] = {
    {nullptr, 9, FOUR_CC("MPX "), 11, 3, 242}, {".xml", 0, FOUR_CC("XML "), 12, 1, 241},
    {".mmap", 0, FOUR_CC("MMAP"), 15, 4, 245}, {".mmat", 0, FOUR_CC("MMAT"), 15, 4, 245},
    {".ics", 0, FOUR_CC("iCal"), 13, 5, 246},  {".mpp", 0, FOUR_CC("MPP "), 14, 1, 243},
    {".mpt", 0, FOUR_CC("MPT "), 14, 1, 243},  {".xer", 0, FOUR_CC("XER "), 14, 6, 244},
};

const rEventImporter* EventImporterOf(cFileInfo* file) {
    for (const rEventImporter& k : kEventImporters) {
        const cStr extension =
            k.extension ? cStr(k.extension) : cStr(817, k.extensionText, cStr::kXMLStrings);
        if (file->FileInfo_Check_Type(&extension, k.type)) return &k;
    }
    return nullptr;
}

std::string Utf8(const std::u16string& text) {
    std::string out;
    cStr(text.c_str()).Str_Get_UTF8string(out);
    return out;
}

// What the alerts shown since count said: the text of the last, without its headline (the
// program's name, or the file's, which the failure line names already); empty when none was shown.
std::string AlertTextSince(ULong count) {
    if (plat::AlertsRun() == count) return {};
    const plat::AlertRequest& alert = plat::LastAlert();
    const std::string informative = Utf8(alert.informative);
    return informative.empty() ? Utf8(alert.message) : informative;
}

// The new document of the importer of the kind, or null; without an importer of the kind the
// alert names the format.
cVPlnDB* ImportEventFile(cFileInfo* file, const rEventImporter& k) {
    cOpeningFileAlerts naming(file->mName ? *file->mName : cStr());
    cStr path;
    file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
    IForeignFileHost* importers = ForeignFileHost_Get();
    if (!importers || importers->foreignFileKind(path) != k.kind) {
        W_BUG("HandleOpenPrintAppleEvent - no importer for file kind ", 1, Long(k.kind));
        std::string format;
        cStr(kLaunchAlerts, k.formatName, cStr::kXMLStrings).Str_Get_UTF8string(format);
        SHOW_STR_OK_ALERT(0, kLaunchAlerts, kNoImporterAlert, format.c_str());
        return nullptr;
    }
    auto* document =
        dynamic_cast<cVPlnDB*>(importers->importForeignFile(file->FileInfo_Duplicate(), k.kind, false));
    if (document) {
        document->setSourceFormat(k.origin);
        NAME_IMPORTED_DB(document, file);
    }
    TIDY_IMPORTED_DB(document);
    return document;
}

bool HasVisibleDocumentWindow() {
    for (plat::Window* w : plat::WindowList())
        if (w->IsVisible() && dynamic_cast<cDocumentWindow*>(cMacDocumentWindow::FromWindowRef(w)))
            return true;
    return false;
}

// Closes the document without saving; the program does not end with the window.
void CloseAfterPrint(cVPlnDB* document) {
    if (!document) return;
    cVPlnApp* app = cVPlnApp::Get();
    const bool kept = app && app->mClosingAfterPrint;
    if (app) app->mClosingAfterPrint = true;
    // The new window need not be the active one yet (the desktop activates it later).
    if (cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(document, false))
        document->VPlnDB_Close(window, false);
    else if (wDBMgr)
        wDBMgr->DBMgr_Close_DB(document);
    if (app) app->mClosingAfterPrint = kept;
}

// Sends 'prnt' to the current command handler; the PDF file it writes goes to target. The job
// writes into a private folder beside target, and the file is renamed over target from there, so
// that an existing target is replaced whole or not at all.
bool PrintCurrentDocumentTo(const fs::path& target, bool dialog) {
    CommandHandler* handler = CommandHandler::currentCommandHandler();
    if (!handler) return false;
    cVPlnSRE::rPrintViewArg request;
    request.showDialog = dialog;
    auto* port = dynamic_cast<cPDFPrintPort*>(PrintPortHost_Get());
    if (!port) {
        handler->executeCommand(CommandID("prnt"), &request);
        return false;
    }
    std::string pattern = (target.parent_path() / ("." + target.filename().string() + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) {
        W_Bug("HandleOpenPrintAppleEvent - no folder for the print beside its output");
        return false;
    }
    const fs::path folder = pattern;
    const std::string keptFolder = port->PDFPort_OutputFolder();
    port->PDFPort_Set_OutputFolder(folder.string());
    port->PDFPort_Set_Last_Output(std::string());
    try {
        handler->executeCommand(CommandID("prnt"), &request);
    } catch (...) {
        port->PDFPort_Set_OutputFolder(keptFolder);
        std::error_code ec;
        fs::remove_all(folder, ec);
        throw;
    }
    port->PDFPort_Set_OutputFolder(keptFolder);
    const fs::path written = port->PDFPort_Last_Output();
    bool printed = false;
    std::error_code ec;
    if (!written.empty() && written.parent_path() == folder) {
        fs::rename(written, target, ec);
        printed = !ec;
        if (printed) port->PDFPort_Set_Last_Output(target.string());
    } else {
        // A print dialog chose its own file.
        printed = !written.empty();
    }
    fs::remove_all(folder, ec);
    return printed;
}

fs::path AbsolutePath(const std::string& path) {
    std::error_code ec;
    const fs::path abs = fs::absolute(path, ec);
    return ec ? fs::path(path) : abs.lexically_normal();
}

// The same file when both exist, else the same path once links are resolved.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    const fs::path ca = fs::weakly_canonical(a, ec);
    if (ec) return a == b;
    const fs::path cb = fs::weakly_canonical(b, ec);
    return ec ? a == b : ca == cb;
}

void TellPrintFailure(const fs::path& file, const std::string& why) {
    std::fprintf(stderr, "vantrel-schedule: %s: %s\n", file.c_str(), why.c_str());
    std::fflush(stderr);
}

}  // namespace

void ScriptingHandlersHost_Set(IScriptingHandlersHost* host) { gScriptingHandlersHost = host; }
IScriptingHandlersHost* ScriptingHandlersHost_Get() { return gScriptingHandlersHost; }

plat::OSStatus cVPlnApp::HandleAppleEvent(const plat::AppleEvent& event, plat::AEDesc* reply) {
    switch (event.eventID) {
    case FOUR_CC("oapp"):
        UApp_Execute_UserStartup();
        return 0;
    case FOUR_CC("odoc"):
        return HandleOpenPrintAppleEvent(event, reply, kOpenDocuments, false);
    case FOUR_CC("pdoc"):
        return HandleOpenPrintAppleEvent(event, reply, kPrintDocuments, false);
    case FOUR_CC("quit"): {
        const ULong option =
            event.saveOption == kSaveYes || event.saveOption == kSaveNo ? event.saveOption : kSaveAsk;
        // The option stays set while the windows close for the quit (UApp_Quit_With_Option).
        UApp_Quit_With_Option(option);
        // The quit goes on in any case; the sender is told that nothing is saved.
        return option == kSaveNo ? kEventNotHandled : 0;
    }
    case FOUR_CC("rapp"):
        if (!HasVisibleDocumentWindow()) DO_NEW_SCHEDULE(true, nullptr, 0, false);
        return 0;
    default:
        W_Bug("UApp_Process_HiLevEvent - UNHANDLED EVENT!!!");
        return kEventNotHandled;
    }
}

plat::OSStatus cVPlnApp::HandleOpenPrintAppleEvent(const plat::AppleEvent& event, plat::AEDesc* reply,
                                                   ULong eventID, bool dialog) {
    const bool printing = eventID == kPrintDocuments;
    std::vector<fs::path> files, outputs;
    std::vector<std::string> paths;
    if (!plat::AEFilesOf(event, &paths)) {
        if (printing) plat::AESetReplyStatus(reply, kPrintStatusFailed);
        return kNotAFile;
    }
    for (const std::string& f : paths) {
        files.push_back(f.empty() ? fs::path() : AbsolutePath(f));
        if (printing && !f.empty()) {
            fs::path output = files.back();
            output.replace_extension(".pdf");
            outputs.push_back(!event.output.empty() && paths.size() == 1 ? AbsolutePath(event.output)
                                                                         : output);
        } else {
            outputs.emplace_back();
        }
    }
    if (printing) {
        std::string refused;
        if (!event.output.empty() && paths.size() != 1) refused = "an output file is for one file only";
        for (size_t i = 0; i < outputs.size() && refused.empty(); ++i)
            for (const fs::path& file : files)
                if (!outputs[i].empty() && !file.empty() && SameFile(outputs[i], file)) {
                    refused = "the output " + outputs[i].string() + " is one of the files to print";
                    break;
                }
        if (!refused.empty()) {
            std::fprintf(stderr, "vantrel-schedule: %s; nothing printed\n", refused.c_str());
            std::fflush(stderr);
            plat::AESetReplyStatus(reply, kPrintStatusUsage);
            return 0;
        }
    }

    bool allPrinted = true;
    for (size_t i = 0; i < files.size(); ++i) {
        if (files[i].empty()) {
            if (printing) plat::AESetReplyStatus(reply, kPrintStatusFailed);
            return kNotAFile;
        }
        const ULong alerts = plat::AlertsRun();
        bool printed = false;
        std::string why;
        try {
            cVPlnDBFilePkg* package = dynamic_cast<cVPlnDBFilePkg*>(BUILD_VPlnDBFilePkg(true));
            if (!package || !package->FilePkg_FileInfo()) {
                DISP_Obj(package);
                if (printing) {
                    allPrinted = false;
                    TellPrintFailure(files[i], "no document could be made");
                }
                continue;
            }
            cStr path;
            path.Str_Cpy(files[i].string());
            auto info = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &path));
            package->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);

            if (const rEventImporter* importer = EventImporterOf(package->FilePkg_FileInfo())) {
                cVPlnDB* imported = ImportEventFile(package->FilePkg_FileInfo(), *importer);
                DISP_Obj(package);
                if (printing) {
                    why = imported ? "imported, not printed" : AlertTextSince(alerts);
                    if (why.empty()) why = "the file could not be imported";
                    CloseAfterPrint(imported);
                }
            } else {
                cVPlnDB* document = nullptr;
                const bool wasOpen =
                    cRFileMgr::sharedRecentFileManager()->RFileMgr_ActivateIfOpen(info.get());
                if (wasOpen) {
                    document = wDBMgr ? dynamic_cast<cVPlnDB*>(wDBMgr->CurrentDB()) : nullptr;
                    if (!document || document->DB_FilePkg() != package) DISP_Obj(package);
                } else if (OPEN_VPln_DB(&document, package, false, true, false)) {
                    SHOW_VPlnDB_SCHEDULE(document, false, nullptr);
                    if (IFilePkg* own = document->DB_FilePkg())
                        cRFileMgr::sharedRecentFileManager()->RFileMgr_AddNewFile(own->FilePkg_FileInfo());
                } else {
                    document = nullptr;
                }
                if (!document) {
                    why = AlertTextSince(alerts);
                    if (why.empty()) why = "the file could not be opened";
                } else if (printing) {
                    printed = PrintCurrentDocumentTo(outputs[i], dialog);
                    if (!printed) {
                        why = AlertTextSince(alerts);
                        if (why.empty()) why = "the document could not be printed";
                    }
                    if (!wasOpen) CloseAfterPrint(document);
                }
            }
        } catch (...) {
            Sys_Beep();
            W_Bug("Open_AppleEvent_Docs - THROW CAUGHT, and swallowed");
            printed = false;
            why = AlertTextSince(alerts);
            if (why.empty()) why = "the file could not be printed";
        }
        if (printing && !printed) {
            allPrinted = false;
            TellPrintFailure(files[i], why);
        }
    }
    if (printing) plat::AESetReplyStatus(reply, allPrinted ? kPrintStatusPrinted : kPrintStatusFailed);
    return 0;
}

void cVPlnApp::UApp_Execute_UserStartup() {
    if (mAppFlags & kStartupNewDocument)
        DO_NEW_SCHEDULE(true, nullptr, 0, false);
    else if (mAppFlags & kStartupMostRecent)
        cRFileMgr::sharedRecentFileManager()->RFileMgr_Open_Most_Recent();
    else if (mAppFlags & kStartupOpenPanel)
        DO_OPEN_SCHEDULE();
    else if (mAppFlags & kStartupWelcome)
        cGettingStarted::Show();
}
