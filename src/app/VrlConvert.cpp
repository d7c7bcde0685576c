// vantrel-vrl-convert IN.xml OUT.vrl: imports a Project XML file as the program's Open does and
// saves the document through its package, with no display. The build makes the shipped sample
// document with it, so the sample always has the format this program writes.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/Startup.h"
#include "core/app/IPromptHost.h"
#include "core/app/cUApp.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "exchange/projectxml/ImportXML.h"
#include "package/cVPlnDBFilePkg.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Panels.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/alerts/cShellPromptHost.h"
#include "storage/file/cFileInfo.h"

namespace {

constexpr const char* kUsage = "Usage: vantrel-vrl-convert IN.xml OUT.vrl\n"
                               "Imports a Project XML file and saves it as a schedule document.\n";

std::string Utf8(const std::u16string& text) {
    std::string out;
    cStr(text.c_str()).Str_Get_UTF8string(out);
    return out;
}

// Every alert the import or the save showed, on the standard error; true when there was one.
bool ReportAlerts(const plat::HeadlessBackend& backend, const char* path) {
    for (const plat::AlertRequest& alert : backend.Alerts()) {
        std::string line = Utf8(alert.message);
        if (!alert.informative.empty()) line += (line.empty() ? "" : ": ") + Utf8(alert.informative);
        std::fprintf(stderr, "vantrel-vrl-convert: %s: %s\n", path, line.c_str());
    }
    return !backend.Alerts().empty();
}

int Convert(const std::string& in, const std::string& out, plat::HeadlessBackend& backend) {
    cStr inPath(in.c_str());
    cVPlnDB* doc = ImportXML::Import(new cFileInfo(0, 0, &inPath), false);
    const bool alerted = ReportAlerts(backend, in.c_str());
    if (!doc && !alerted) std::fprintf(stderr, "vantrel-vrl-convert: %s: not imported\n", in.c_str());
    if (!doc || alerted) return 1;
    // The document's own package takes the new file, as a Save As to a schedule document does.
    auto* filePkg = dynamic_cast<cVPlnDBFilePkg*>(doc->DB_FilePkg());
    if (!filePkg) {
        std::fprintf(stderr, "vantrel-vrl-convert: %s: the document has no package\n", in.c_str());
        return 1;
    }
    cStr outPath(out.c_str());
    auto info = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &outPath));
    filePkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, true);
    filePkg->OFilePkg_Set_Object(doc);
    const Int err = wDBMgr->DBMgr_Save_DB(doc, false, false);
    if (ReportAlerts(backend, out.c_str())) return 1;
    if (err != 0) {
        std::fprintf(stderr, "vantrel-vrl-convert: %s: not saved (error %d)\n", out.c_str(), int(err));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || argv[1][0] == '-' || argv[2][0] == '-') {
        std::fputs(kUsage, argc == 2 && std::string(argv[1]) == "--help" ? stdout : stderr);
        return argc == 2 && std::string(argv[1]) == "--help" ? 0 : 2;
    }
    const std::string in = argv[1], out = argv[2];
    std::error_code ec;
    if (std::filesystem::equivalent(in, out, ec)) {
        std::fprintf(stderr, "vantrel-vrl-convert: %s: the output would replace the input\n", out.c_str());
        return 2;
    }
    plat::HeadlessBackend backend;
    // An alert nobody answers is reported after the step, not a reason to stop the run.
    backend.SetStarvedHandler([](const std::string&) {});
    plat::SetBackend(&backend);
    PromptHost_Set(&cShellPromptHost::Shared());
    cUApp app;
    int status = 1;
    if (!Vantrel_Startup(&app)) {
        std::fprintf(stderr, "vantrel-vrl-convert: the program's resources were not found\n");
    } else {
        status = Convert(in, out, backend);
        Vantrel_CloseAll();
    }
    Vantrel_Shutdown();
    PromptHost_Set(nullptr);
    plat::ResetEventLoop();
    plat::SetBackend(nullptr);
    return status;
}
