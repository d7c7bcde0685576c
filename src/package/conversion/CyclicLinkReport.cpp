/*
 * Clears a list of bar links from the schedule and tells the user which ones went.
 * Version9_Cyclic_Link_Report fills the caller's string with one line per link,
 * Version9_Show_Cyclic_Link_Report shows that text, and saveMessageToTextFile stores it when the
 * user asks for a file. The string is the only data handed from step to step, so it has to be
 * built before it is shown.
 */
#include "package/conversion/CyclicLinkReport.h"

#include <fstream>

#include "core/app/IPromptHost.h"
#include "core/log/W_Bug.h"
#include "core/platform/cLauncher.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "storage/pkg/IFileDialogHost.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {
// Collection 665: 4 "Successor", 6 "Predecessor"; 801/197 the message; 817: 8 the text-file
// extension, 18 the proposed file name.
constexpr Long kLinkWords = 665;
constexpr Long kConversionAlerts = 801;
constexpr Long kFileNames = 817;
}  // namespace

void Version9_Cyclic_Link_Report(cVPlnDB& doc, cVPlnSRpt* schedule,
                                 const std::vector<std::pair<UInt, UInt>>& links, cStr& report) {
    report = cStr("\n\n");
    for (const auto& [pred, succ] : links) {
        if (schedule) schedule->clearLink(pred, succ);
        UInt predAct = 0, succAct = 0;
        doc.getBarActivityID(pred, predAct);
        doc.getBarActivityID(succ, succAct);
        const Long predRow = predAct ? doc.getRowID(predAct) : 0;
        const Long succRow = succAct ? doc.getRowID(succAct) : 0;
        // Row id 0 means that the bar has no activity or that its activity has no row id yet; such
        // a link is already cleared above and is only left out of the list.
        if (predRow == 0 || succRow == 0) continue;
        report.Str_Cat(kLinkWords, 6, cStr::kXMLStrings);
        report.Str_Cat(": ");
        report.Str_Cat(predRow);
        report.Str_Cat("    ");
        report.Str_Cat(kLinkWords, 4, cStr::kXMLStrings);
        report.Str_Cat(": ");
        report.Str_Cat(succRow);
        report.Str_Cat("\n");
    }
    report.Str_Cat("\n");
}

void Version9_Show_Cyclic_Link_Report(const cStr& report) {
    const cStr message(kConversionAlerts, 197, cStr::kXMLStrings);
    if (PromptHost().QwikBox_SHOW_Variable(message, report, 1, 1) != 1) return;
    cStr name(kFileNames, 18, cStr::kXMLStrings);
    cStr extension(kFileNames, 8, cStr::kXMLStrings);
    name.SetFileExtensionTo(extension);
    saveMessageToTextFile(name, report);
}

bool saveMessageToTextFile(const cStr& name, const cStr& text) {
    IFileDialogHost* dialogs = FileDialogHost_Get();
    if (!dialogs) return false;
    rFileDialogOptions options;
    options.kind = 0;
    options.proposedName = name;
    std::string path;
    if (!dialogs->FileDialog_PutFile(options, path) || path.empty()) return false;
    std::string utf8;
    text.Str_Get_UTF8string(utf8);
    {
        // Binary mode keeps the UTF-8 bytes and line ends as they are. The inner block ends the
        // stream's life, so the file is closed before the opener is started on it.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out) {
            W_Bug("The cyclic-link report could not be written");
            return false;
        }
        out.write(utf8.data(), std::streamsize(utf8.size()));
        if (!out) return false;
    }
    // The path goes to the opener as one argument: no shell sees it.
    cLauncher::Launch("xdg-open", {path});
    return true;
}
