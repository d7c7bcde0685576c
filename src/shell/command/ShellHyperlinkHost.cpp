/*
 * Answers the questions that hyperlink values ask of the program by forwarding them to the
 * document, the message boxes, the desktop launcher and the views. The object holds no state of
 * its own; each answer is worked out from the arguments, so one shared instance serves every
 * document.
 */
#include "shell/command/ShellHyperlinkHost.h"

#include <string>

#include "core/log/W_Bug.h"
#include "core/platform/cLauncher.h"
#include "database/host/IFilePkg.h"
#include "document/cVPlnDB.h"
#include "document/settings/cDocProperties.h"
#include "graphics/draw/DrawingContext.h"
#include "shell/alerts/cQwikBox.h"
#include "viewengine/text/cTE.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/editor/IViewEngineHosts.h"

namespace {

constexpr Long kLinkStrings = 524;
constexpr Long kConfirmOpenText = 18;

}  // namespace

cShellHyperlinkHost& cShellHyperlinkHost::Shared() {
    // Allocated once and never deleted, so the reference stays usable even while other statics are
    // destroyed at exit.
    static cShellHyperlinkHost* host = new cShellHyperlinkHost;
    return *host;
}

void cShellHyperlinkHost::DocumentPaths(const cDB* document, cStr* hyperlinkBase, cStr* filePath) {
    // Both results are emptied before any early return, so a caller never reads an old path when
    // the document is not a schedule or has no file. Either pointer may be null when that result
    // is not wanted.
    if (hyperlinkBase) hyperlinkBase->Str_Cpy();
    if (filePath) filePath->Str_Cpy();
    const auto* schedule = dynamic_cast<const cVPlnDB*>(document);
    if (!schedule) return;
    if (hyperlinkBase)
        if (const cDocProperties* properties = schedule->getDocProperties())
            hyperlinkBase->Str_Cpy(properties->DocProperties_Text(cDocProperties::kHyperlinkBase));
    const IFilePkg* package = schedule->DB_FilePkg();
    // The path is given only when the package says it has a file and also supplies its file
    // information.
    if (filePath && package && package->mHasFile && package->FilePkg_FileInfo())
        filePath->Str_Cpy_FilePath(package->FilePkg_FileInfo());
}

Int cShellHyperlinkHost::QwikBox_SHOW(const cStr& text, Int buttonSet, Int icon) {
    return cQwikBox::QwikBox_SHOW(text, buttonSet, icon) ? 1 : 0;
}

void cShellHyperlinkHost::SHOW_OK_ALERT(Long listId, Long collection, Long index) {
    ::SHOW_OK_ALERT(listId, collection, index);
}

bool cShellHyperlinkHost::ShowPropertiesDialog(cURLObj&) {
    W_Bug("cShellHyperlinkHost::ShowPropertiesDialog - the hyperlink dialog is not built yet");
    return false;
}

bool cShellHyperlinkHost::ConfirmOpen(const cStr& target) {
    const cStr question(kLinkStrings, kConfirmOpenText, cStr::kXMLStrings);
    return cQwikBox::QwikBox_SHOW_Variable(question, target, cQwikBox::kYesNo, cQwikBox::kCaution);
}

Int cShellHyperlinkHost::OpenURL(const cStr& target) { return cLauncher::OpenURL(target); }

std::vector<cStr> cShellHyperlinkHost::MountedVolumes() { return {}; }

void cShellHyperlinkHost::DrawText(ZOV::DrawingContext& context, const rTInfo& text, const Rect& textRect,
                                   const Rect& clip, const cStr& string) {
    // Placed as the cell editor places one line of the same attributes.
    const rCellEInfo metrics = CALC_EInfo(context, text);
    // The inset and baseline come from the metrics, while the clip rectangle is passed on
    // separately from the text rectangle.
    cTE::TE_Draw_Text(context, text, metrics.hInset, metrics.baseline, textRect, clip, &string);
}

bool cShellHyperlinkHost::MouseTracking(cUtil& view, Point* where) {
    // A null point answers false without asking the view.
    return where && view.legacyMouseTracking(where);
}

void cShellHyperlinkHost::InvalidateRect(cUtil& view, const Rect& r) { view.invalidateRect(r); }
