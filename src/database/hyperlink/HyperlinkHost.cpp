/*
 * Holds the one installed hyperlink host and a built-in fallback whose answers let callers go on
 * without a shell. Opening an address is the only default that acts.
 */
#include "database/hyperlink/HyperlinkHost.h"

#include "core/platform/cLauncher.h"

namespace {
cHyperlinkHost sDefaultHost;
cHyperlinkHost* sHost = nullptr;
}  // namespace

// Both texts are cleared, so old contents are not taken for paths; either pointer may be null.
void cHyperlinkHost::DocumentPaths(const cDB*, cStr* hyperlinkBase, cStr* filePath) {
    if (hyperlinkBase) hyperlinkBase->Str_Cpy();
    if (filePath) filePath->Str_Cpy();
}

Int cHyperlinkHost::QwikBox_SHOW(const cStr&, Int, Int) { return 0; }
void cHyperlinkHost::SHOW_OK_ALERT(Long, Long, Long) {}
bool cHyperlinkHost::ShowPropertiesDialog(cURLObj&) { return false; }
bool cHyperlinkHost::ConfirmOpen(const cStr&) { return false; }
Int cHyperlinkHost::OpenURL(const cStr& target) { return cLauncher::OpenURL(target); }
std::vector<cStr> cHyperlinkHost::MountedVolumes() { return {}; }
void cHyperlinkHost::DrawText(ZOV::DrawingContext&, const rTInfo&, const Rect&, const Rect&, const cStr&) {}
bool cHyperlinkHost::MouseTracking(cUtil&, Point*) { return false; }
void cHyperlinkHost::InvalidateRect(cUtil&, const Rect&) {}

void HyperlinkHost_Set(cHyperlinkHost* host) { sHost = host; }
// Chosen at each call, so a host installed later takes effect for the next caller.
cHyperlinkHost* HyperlinkHost_Get() { return sHost ? sHost : &sDefaultHost; }
