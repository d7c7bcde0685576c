/*
 * Imports run the Java converter on the chosen file and feed the XML it makes to ImportXML;
 * exports let ProjectXML::Exporter write the XML first, convert that, and copy the resulting bytes
 * to the target last. Both keep a ProjectMPPConversionFolder on the stack, so whatever reads the
 * temporary files has to finish inside its scope. The converter's result code is looked at before
 * its output: the code tells whether Java ran, ProjectMPPHasOutput whether it produced anything.
 * The free functions at the end add file choice, the checks that may stop an export, the origin
 * number and the release of file references around these two routines.
 */
#include "exchange/mpx/ProjectMPP.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/log/W_Bug.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "exchange/IImportHost.h"
#include "exchange/mpx/IMPXHost.h"
#include "exchange/mpx/JavaVMRun.h"
#include "exchange/mpx/MPXSettings.h"
#include "exchange/projectxml/Exporter.h"
#include "exchange/projectxml/ImportXML.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

// Alerts are raised as a pair: this number and one of the four below, chosen by the step that
// failed.
constexpr Long kProjectMPPAlerts = 801;
constexpr Long kProjectMPPNoOutput = 173;
constexpr Long kProjectMPPNoJava = 175;
constexpr Long kProjectMPPNoMachine = 176;
constexpr Long kProjectMPPWriteFailed = 194;
constexpr ULong kProjectMPPCreator = FOUR_CC("VRLA");
constexpr ULong kProjectMPPType = FOUR_CC("MPX ");
// Given to setSourceFormat after a foreign import. MPP and MPT files both get 1, so the number
// cannot tell these two apart.
constexpr Int kProjectMPPOriginProject = 1;
constexpr Int kProjectMPPOriginMPX = 3;
constexpr Int kProjectMPPOriginXER = 6;

std::string ProjectMPPUTF8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

cFileInfo* ProjectMPPFileInfo(const std::string& path) {
    cStr p;
    p.Str_Cpy(path);
    return new cFileInfo(0, 0, &p);
}

// The part after the last slash, or the whole text when there is none: "/home/a/plan.mpx" gives
// "plan.mpx".
std::string ProjectMPPLeaf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A conversion's own folder, made with mkdtemp (mode 0700) in the cache folder, and the
// temporary Project XML file in it, made new (O_EXCL, mode 0600): no other instance, stale file
// or link planted at a fixed name takes part in the conversion. The folder goes with all that
// the conversion left in it.
class ProjectMPPConversionFolder {
public:
    // Each failure leaves mFile empty, which ok() reports. mFolder is set as soon as the folder
    // exists, so the destructor also removes a folder whose file could not be made.
    ProjectMPPConversionFolder() {
        const std::string cache = ConversionCacheFolder();
        if (cache.empty()) {
            W_Bug("ProjectMPP: no cache folder for the conversion");
            return;
        }
        std::string pattern = cache + "/conversion-XXXXXX";
        // mkdtemp replaces the six X in place, so it needs a writable buffer that ends with a null
        // byte.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!::mkdtemp(name.data())) {
            W_Bug(("ProjectMPP: cannot make a conversion folder in " + cache).c_str());
            return;
        }
        mFolder = name.data();
        const std::string file = Path(ProjectMPP::tempFilename);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            W_Bug(("ProjectMPP: cannot make " + file).c_str());
            return;
        }
        ::close(fd);
        // Set last, so ok() is true only once the file exists. It is still empty here; the
        // converter or the XML export fills it later by its path.
        mFile = file;
    }
    ~ProjectMPPConversionFolder() {
        // Without this, a folder that was never made would be logged below as left behind.
        if (mFolder.empty()) return;
        if (DIR* dir = ::opendir(mFolder.c_str())) {
            // Names are gathered first and unlinked after closedir, so the directory does not
            // change while readdir walks it.
            std::vector<std::string> names;
            while (dirent* entry = ::readdir(dir)) {
                const std::string leaf = entry->d_name;
                if (leaf != "." && leaf != "..") names.push_back(leaf);
            }
            ::closedir(dir);
            // Entries are unlinked, never followed: a link goes, not what it names.
            for (const std::string& leaf : names) ::unlink(Path(leaf).c_str());
        }
        // unlink does not remove a subdirectory; if one was left inside, rmdir fails and the
        // folder stays, with its path in the log.
        if (::rmdir(mFolder.c_str()) != 0) W_Bug(("ProjectMPP: conversion folder left: " + mFolder).c_str());
    }
    // Two copies would share one folder, and the first to be destroyed would delete it under the
    // other.
    ProjectMPPConversionFolder(const ProjectMPPConversionFolder&) = delete;
    ProjectMPPConversionFolder& operator=(const ProjectMPPConversionFolder&) = delete;

    bool ok() const { return !mFile.empty(); }
    const std::string& file() const { return mFile; }
    std::string Path(const std::string& leaf) const { return mFolder + "/" + leaf; }

private:
    std::string mFolder;
    std::string mFile;
};

// A conversion's output: a regular file that opens and holds at least one byte, written by a
// step that ran to its end.
bool ProjectMPPHasOutput(const std::string& path) {
    // This asks about the last conversion, not about path, so the check belongs directly after the
    // InvokeConvertClass call that was to write path.
    if (!JavaVMRun::LastConversionCompleted()) return false;
    struct stat st;
    // The import's temporary file was created empty beforehand, so its existence proves nothing
    // and the size has to be above zero. lstat looks at a link itself, which then fails S_ISREG.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// The address of string (503, 23), opened after the alert of a missing Java runtime; only a
// web address over https is handed on.
void ProjectMPPOpenJavaAddress() {
    const std::string address = ProjectMPPUTF8(cStr(503, 23, cStr::kXMLStrings));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // it is case-sensitive.
    if (address.rfind("https://", 0) != 0) {
        W_Bug(("ProjectMPP: not an https address, not opened: " + address).c_str());
        return;
    }
    MPXHost().openWebAddress(address);
}

// Shared by both imports, which convert in the same way; mpp only adds the log line with the error
// code and the web address for a missing Java. Apart from the null check there is a single exit,
// where the caller's reference is released.
cVPlnDB* ProjectMPPImport(cFileInfo* file, bool silent, bool mpp) {
    if (!file) return nullptr;
    cStr input;
    file->FileInfo_FullPathName(&input, cFileInfo::kPathStylePOSIX);
    W_Bug((std::string("***Creating temp file: ") + ProjectMPP::tempFilename).c_str());
    cVPlnDB* result = nullptr;
    {
        // The inner block bounds the folder's life: ImportXML has to be done with the temporary
        // file before the block closes, because the destructor deletes it.
        ProjectMPPConversionFolder folder;
        // Starts as "ran", so when the folder could not be made the Java alerts are skipped and
        // the last branch reports a conversion without output.
        Long code = JavaVMRun::kResultRan;
        if (folder.ok()) {
            cStr temporary;
            temporary.Str_Cpy(folder.file());
            code = JavaVMRun::InvokeConvertClass(&input, &temporary);
        }
        if (code != JavaVMRun::kResultRan) {
            if (mpp) W_Bug("JavaVM Failed with errorcode: ", code);
            // A refused version counts as missing Java, so both codes show alert 175 and every
            // other failure code shows 176.
            const bool noJava = code == JavaVMRun::kResultNoJava || code == JavaVMRun::kResultVersionRefused;
            if (!silent)
                PromptHost().SHOW_OK_ALERT(0, kProjectMPPAlerts,
                                           noJava ? kProjectMPPNoJava : kProjectMPPNoMachine);
            if (mpp && !silent && noJava) ProjectMPPOpenJavaAddress();
        } else if (folder.ok() && ProjectMPPHasOutput(folder.file())) {
            W_Bug("***convert via xml path");
            result = ImportXML::Import(ProjectMPPFileInfo(folder.file()), true);
        } else {
            W_Bug("JavaClass failed to convert input MPP file (output file missing)");
            if (!silent) PromptHost().SHOW_OK_ALERT(0, kProjectMPPAlerts, kProjectMPPNoOutput);
        }
    }
    DISP_Obj(file);
    return result;
}

// An empty file still gives true with empty text, because the failed insertion marks the string
// stream and not the file stream. The caller therefore tests the content for emptiness itself.
bool ProjectMPPReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return bool(in) || in.eof();
}

// Steps before an export that the user or the current view may stop.
bool ProjectMPPMayExport(cVPlnDB* document, bool silent) {
    // The cast gives null when there is no schedule view model or it is of another type; the
    // question is then skipped.
    auto* schedule = dynamic_cast<cSRpt*>(document->VPlnDB_SchedViewModel());
    if (schedule && schedule->SRpt_Needs_Restored() && !silent && !PromptHost().QwikTips_Show(145))
        return false;
    // An open edit is committed first so that the document holds it when it is written. If that is
    // refused, the export stops with the selection untouched.
    if (!MPXHost().commitCurrentEdit()) return false;
    MPXHost().clearCurrentSelection();
    return true;
}

}  // namespace

namespace ProjectMPP {

cVPlnDB* Importer::Import(cFileInfo* file, bool silent) { return ProjectMPPImport(file, silent, true); }

cVPlnDB* Importer::Import_MPX_XER(cFileInfo* file, bool silent) {
    return ProjectMPPImport(file, silent, false);
}

bool Exporter::ExportMPX(cVPlnDB* document, cFileInfo* target) {
    if (!document || !target) return false;
    cStr targetPath;
    target->FileInfo_FullPathName(&targetPath, cFileInfo::kPathStylePOSIX);
    const std::string output = ProjectMPPUTF8(targetPath);
    ProjectMPPConversionFolder folder;
    if (!folder.ok() || output.empty()) {
        PromptHost().SHOW_OK_ALERT(0, kProjectMPPAlerts, kProjectMPPWriteFailed);
        return false;
    }
    if (!ProjectXML::Exporter::Export(document, ProjectMPPFileInfo(folder.file()), false)) return false;
    // The converter writes beside the Project XML, under the target's name (its writer is
    // chosen by the name); the target is replaced only by a complete result.
    const std::string converted = folder.Path(ProjectMPPLeaf(output));
    cStr temporary, convertedPath;
    temporary.Str_Cpy(folder.file());
    convertedPath.Str_Cpy(converted);
    const Long code = JavaVMRun::InvokeConvertClass(&temporary, &convertedPath);
    if (code != JavaVMRun::kResultRan) {
        // Said as the imports say it: a save that ends without a word would look done.
        const bool noJava = code == JavaVMRun::kResultNoJava || code == JavaVMRun::kResultVersionRefused;
        PromptHost().SHOW_OK_ALERT(0, kProjectMPPAlerts, noJava ? kProjectMPPNoJava : kProjectMPPNoMachine);
        return false;
    }
    // The result is read whole into memory before the target is touched, so a missing, unreadable
    // or empty result ends here and the old target remains.
    std::string content;
    if (!ProjectMPPHasOutput(converted) || !ProjectMPPReadFile(converted, content) || content.empty()) {
        W_Bug("JavaClass failed to convert to the MPX file (output file missing)");
        PromptHost().SHOW_OK_ALERT(0, kProjectMPPAlerts, kProjectMPPNoOutput);
        return false;
    }
    if (!ProjectXML::Exporter::WriteFileSafely(output, content)) {
        PromptHost().SHOW_OK_ALERT(0, kProjectMPPAlerts, kProjectMPPWriteFailed);
        return false;
    }
    return true;
}

cStr ExportProposedName(const cStr& displayName) {
    std::string name = ProjectMPPUTF8(displayName);
    const std::string extension = ProjectMPPUTF8(cStr(817, 7, cStr::kXMLStrings));
    // The search starts at position 1, so a name that merely begins with the extension is not cut.
    // The cut itself is made at the last dot: if the extension were ".abc", "Plan.v2.abc" would
    // become "Plan.v2".
    if (!extension.empty() && name.find(extension, 1) != std::string::npos) {
        const auto dot = name.rfind('.');
        if (dot != std::string::npos) name.erase(dot);
    }
    name += ProjectMPPUTF8(cStr(817, 9, cStr::kXMLStrings));
    cStr out;
    out.Str_Cpy(name);
    return out;
}

}  // namespace ProjectMPP

cVPlnDB* IMPORT_MPX(cFileInfo* file, bool, bool silent) {
    if (!file) {
        file = ImportHost().chooseFile(ProjectMPP::kMPXFileKind);
        if (!file) return nullptr;
    }
    return ProjectMPP::Importer::Import_MPX_XER(file, silent);
}

void EXPORT_MPX(cVPlnDB* document, cFilePkg* package, bool silent) {
    if (!document) document = MPXHost().frontScheduleDocument();
    if (!document || !ProjectMPPMayExport(document, silent)) return;
    cFileInfo* file = nullptr;
    if (!package) {
        cStr display;
        document->DB_Get_Display_FileName(&display, true);
        const cStr proposed = ProjectMPP::ExportProposedName(display);
        file = cFilePkg::FilePkg_SFPUT_FileInfo(ProjectMPP::kMPXFileKind, kProjectMPPCreator, kProjectMPPType,
                                                &proposed);
    } else {
        package->FilePkg_Set_FileInfo_Type(ProjectMPP::kMPXFileKind, kProjectMPPCreator, kProjectMPPType);
        // A duplicate is taken because the end of this function releases file, while the package
        // goes on using its own object.
        if (cFileInfo* info = package->FilePkg_FileInfo()) file = info->FileInfo_Duplicate();
    }
    if (!file) return;
    ProjectMPP::Exporter::ExportMPX(document, file);
    DISP_Obj(file);
}

// ExportMPX leaves the reference alone, so it is released here on every path, including an export
// that was stopped or had no document.
bool EXPORT_MPX_To_File(cVPlnDB* document, cFileInfo* file, bool silent) {
    bool ok = false;
    if (document && file && ProjectMPPMayExport(document, silent))
        ok = ProjectMPP::Exporter::ExportMPX(document, file);
    if (file) DISP_Obj(file);
    return ok;
}

Int MPXForeignFileKind(const cStr& name) {
    std::string text = ProjectMPPUTF8(name);
    const auto dot = text.rfind('.');
    // A slash after the last dot means that the dot belongs to a folder name: "/plans.v2/draft"
    // has no extension and gives 0.
    if (dot == std::string::npos || text.find('/', dot) != std::string::npos) return 0;
    std::string extension = text.substr(dot + 1);
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // of non-ASCII UTF-8 text can be where char is signed.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (extension == "mpx") return ProjectMPP::kMPXFileKind;
    if (extension == "mpp" || extension == "mpt" || extension == "xer") return ProjectMPP::kMPPFileKind;
    return 0;
}

cVPlnDB* ImportMPXForeignFile(cFileInfo* file, Int kind, bool silent) {
    if (!file) return nullptr;
    cVPlnDB* result = nullptr;
    if (kind == ProjectMPP::kMPXFileKind) {
        result = IMPORT_MPX(file, false, silent);
        if (result) result->setSourceFormat(kProjectMPPOriginMPX);
        return result;
    }
    if (kind != ProjectMPP::kMPPFileKind) {
        // An unknown kind uses up the reference too, so the caller never has to release file after
        // this call.
        DISP_Obj(file);
        return nullptr;
    }
    // The path has to be read before Import releases file. It is needed because MPP, MPT and XER
    // share one kind, and only the extension tells which origin number to set.
    cStr path;
    file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
    std::string text = ProjectMPPUTF8(path);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // The length test comes first because size() - 4 would wrap around for a shorter text and make
    // compare throw.
    const bool xer = text.size() >= 4 && text.compare(text.size() - 4, 4, ".xer") == 0;
    result = ProjectMPP::Importer::Import(file, silent);
    if (result) result->setSourceFormat(xer ? kProjectMPPOriginXER : kProjectMPPOriginProject);
    return result;
}
