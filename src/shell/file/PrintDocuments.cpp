/*
 * Turns a print request into a PDF file in the user's documents folder, with no dialog in between.
 * PrintDialog_Print picks a free path and stores it in the settings' mOutputPath; when the job is
 * over, PrintDialog_Job_Ended reads the same field to tell the user where the file went.
 * FreePDFPath cleans the document name and numbers it until no entry of that name exists. The
 * single host object is shared, and printing reaches it only while it is installed.
 */
#include "shell/file/PrintDocuments.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "shell/alerts/cQwikBox.h"
#include "storage/appdata/StandardFolders.h"
#include "viewmodel/print/cPrPageFormat.h"

namespace fs = std::filesystem;

namespace {

constexpr Long kAlerts = 801;
// (801, 253) tells where the job was printed, (801, 254) that its file could not be written; the
// file's path goes in at the mark.
constexpr Long kPrintedAlert = 253;
constexpr Long kNotPrintedAlert = 254;
// The document extension, (817, 7).
constexpr Long kProductStrings = 817;
constexpr Long kExtensionIndex = 7;

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

// A file name of the document's name: no folder separators, no control characters, no leading
// dots (a hidden file) or spaces.
std::string FileNameOf(const std::string& name) {
    // Bytes are tested as unsigned, so the bytes of UTF-8 letters, 128 and up, are kept. "Q1/Q2"
    // becomes "Q1-Q2", and a name of dots and spaces alone comes back empty.
    std::string out;
    for (char c : name) {
        if (c == '/') c = '-';
        if (uint8_t(c) >= 32 && c != 127) out.push_back(c);
    }
    while (!out.empty() && (out.front() == '.' || out.front() == ' ')) out.erase(out.begin());
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

bool EndsWithNoCase(const std::string& text, const std::string& end) {
    // An empty ending never matches, so when the extension string is empty FreePDFPath cuts
    // nothing off.
    if (end.empty() || text.size() < end.size()) return false;
    for (size_t i = 0; i < end.size(); ++i)
        if (std::tolower(uint8_t(text[text.size() - end.size() + i])) != std::tolower(uint8_t(end[i])))
            return false;
    return true;
}

}  // namespace

cShellPrintDialogHost& cShellPrintDialogHost::Shared() {
    // Allocated once and never deleted, so the installed pointer stays good during static
    // destruction at exit.
    static cShellPrintDialogHost* host = new cShellPrintDialogHost;
    return *host;
}

bool cShellPrintDialogHost::PrintDialog_PageSetup(cPrPageFormat&, Long* err) {
    if (err) *err = kPrErr_NoDialog;
    return false;
}

bool cShellPrintDialogHost::PrintDialog_Print(cPrSettings& settings, cPrPageFormat&, Long* err) {
    if (err) *err = 0;
    const std::string folder = PrintFolder();
    const std::string path = FreePDFPath(folder, settings.mJobName);
    // An empty path covers both failures, no folder and no free name. mOutputPath is left alone
    // then, and the path built for the alert is only for display.
    if (path.empty()) {
        W_Bug("PrintDialog_Print - no folder to print into, or no free name there");
        const std::string wanted =
            (fs::path(folder.empty() ? "~" : folder) / (settings.mJobName + ".pdf")).string();
        SHOW_STR_OK_ALERT(0, kAlerts, kNotPrintedAlert, wanted.c_str());
        return false;
    }
    settings.mOutputPath = path;
    return true;
}

void cShellPrintDialogHost::PrintDialog_Job_Ended(const cPrSettings& settings, bool printed, Long err) {
    // Without an output path PrintDialog_Print chose no file, so there is none to report on.
    if (settings.mOutputPath.empty()) return;
    // A job the view stopped wrote nothing and has nothing to say.
    if (!printed && err == 0) return;
    SHOW_STR_OK_ALERT(0, kAlerts, printed ? kPrintedAlert : kNotPrintedAlert, settings.mOutputPath.c_str());
}

std::string cShellPrintDialogHost::PrintFolder() {
    // Read as xdg-user-dir reads it (user-dirs.dirs, else the home folder), without a process.
    const std::string folder = StandardFolders::UserDir("DOCUMENTS");
    return IsFolder(folder) ? folder : std::string();
}

std::string cShellPrintDialogHost::FreePDFPath(const std::string& folder, const std::string& documentName) {
    if (!IsFolder(folder)) return {};
    std::string base = documentName;
    std::string extension;
    cStr(kProductStrings, kExtensionIndex, cStr::kXMLStrings).Str_Get_UTF8string(extension);
    // The document extension goes before the name is cleaned; a name with nothing left becomes
    // "Untitled".
    if (EndsWithNoCase(base, extension)) base.erase(base.size() - extension.size());
    base = FileNameOf(base);
    if (base.empty()) base = "Untitled";
    std::error_code ec;
    // With "Plan.pdf" and "Plan 2.pdf" present, n reaches 3 and gives "Plan 3.pdf". The search
    // ends after 999.
    for (int n = 1; n < 1000; ++n) {
        const fs::path p =
            fs::path(folder) / (n == 1 ? base + ".pdf" : base + " " + std::to_string(n) + ".pdf");
        // symlink_status does not follow links, so a link whose target is gone still counts as a
        // taken name.
        if (!fs::exists(fs::symlink_status(p, ec))) return p.string();
    }
    return {};
}

void InstallPrintDialogHost() { PrintDialogHost_Set(&cShellPrintDialogHost::Shared()); }

void UninstallPrintDialogHost() {
    if (PrintDialogHost_Get() == &cShellPrintDialogHost::Shared()) PrintDialogHost_Set(nullptr);
}
