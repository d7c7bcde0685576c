/*
 * Supplies the host through which hyperlink values reach the user interface, with a default object
 * when none is installed. With the defaults, launching an empty link stops at the unanswered
 * question.
 */
#include "database/hyperlink/IHyperlinkHost.h"

#include "core/platform/cLauncher.h"

namespace {
cDefaultHyperlinkHost sDefaultHost;
IHyperlinkHost* sHost = nullptr;
}  // namespace

void cDefaultHyperlinkHost::DocumentPaths(const cDB*, cStr* hyperlinkBase, cStr* filePath) {
    if (hyperlinkBase) hyperlinkBase->Str_Cpy();
    if (filePath) filePath->Str_Cpy();
}

Int cDefaultHyperlinkHost::QwikBox_SHOW(const cStr&, Int, Int) { return 0; }
void cDefaultHyperlinkHost::SHOW_OK_ALERT(Long, Long, Long) {}
bool cDefaultHyperlinkHost::ShowPropertiesDialog(cURLObj&) { return false; }
// This refusal makes launching a file end as canceled, while web and mail addresses skip the
// question.
bool cDefaultHyperlinkHost::ConfirmOpen(const cStr&) { return false; }
Int cDefaultHyperlinkHost::OpenURL(const cStr& target) { return cLauncher::OpenURL(target); }
std::vector<cStr> cDefaultHyperlinkHost::MountedVolumes() { return {}; }
void cDefaultHyperlinkHost::DrawText(ZOV::DrawingContext&, const rTInfo&, const Rect&, const Rect&,
                                     const cStr&) {}
// Ends the loop in URLObj_Track_Mouse at once, still inside the cell, so the link is launched.
bool cDefaultHyperlinkHost::MouseTracking(cUtil&, Point*) { return false; }
void cDefaultHyperlinkHost::InvalidateRect(cUtil&, const Rect&) {}

void HyperlinkHost_Set(IHyperlinkHost* host) { sHost = host; }
IHyperlinkHost* HyperlinkHost_Get() { return sHost; }
IHyperlinkHost& HyperlinkHost() { return sHost ? *sHost : sDefaultHost; }
