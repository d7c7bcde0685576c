/*
 * Forwards metric, status bar and undo requests from the view model to hosts that the view engine
 * installs, so the view model calls upward without depending on it. Each request looks up its host
 * at the moment of the call and otherwise takes its own default.
 */
#include "viewmodel/editor/IViewEngineHosts.h"

#include <cmath>

#include "core/stream/rTInfo.h"
#include "core/undo/cCmnd.h"
#include "graphics/draw/TextLayoutManager.h"

namespace {
// Plain pointers that are never deleted here: a host must stay alive while installed, or be
// replaced by null first.
IEditMetricsHost* sEditMetricsHost = nullptr;
IStatusBarHost* sStatusBarHost = nullptr;
IAppUndoHost* sAppUndoHost = nullptr;
}  // namespace

void EditMetricsHost_Set(IEditMetricsHost* host) { sEditMetricsHost = host; }
IEditMetricsHost* EditMetricsHost_Get() { return sEditMetricsHost; }
void StatusBarHost_Set(IStatusBarHost* host) { sStatusBarHost = host; }
IStatusBarHost* StatusBarHost_Get() { return sStatusBarHost; }
void AppUndoHost_Set(IAppUndoHost* host) { sAppUndoHost = host; }
IAppUndoHost* AppUndoHost_Get() { return sAppUndoHost; }

rCellEInfo CALC_EInfo(ZOV::TextLayoutManager& layout, const rTInfo& attrs) {
    if (sEditMetricsHost) return sEditMetricsHost->CALC_EInfo(layout, attrs);
    rCellEInfo info;
    // Declared before the font is set, so that it saves the caller's state and not the measuring
    // font.
    ZOV::TextLayoutManager::StateSaver saved(layout);
    layout.setFontInfo(attrs);
    float ascent = 0, descent = 0;
    layout.heightForCurrentFont(&ascent, &descent);
    // Each part is rounded up by itself to keep the baseline on a whole unit: 11.2 and 2.5 give 12
    // + 3 = 15, not 14.
    info.ascent = Int(std::ceil(ascent));
    info.descent = Int(std::ceil(descent));
    info.lineHeight = Int(info.ascent + info.descent);
    // Without a margin a line's baseline lies the ascent below its top.
    info.baseline = info.ascent;
    return info;
}

Int Calc_EInfo_LineHth(const rCellEInfo* info, Int lines) {
    if (!info) return 0;
    if (sEditMetricsHost) return sEditMetricsHost->Calc_EInfo_LineHth(*info, lines);
    // Three lines of height 15 with margin 2 give 45 + 4 + 1 = 50.
    return Int(Long(lines) * info->lineHeight + 2 * info->margin + 1);
}

void StatBar_VDate() {
    if (sStatusBarHost) sStatusBarHost->StatBar_VDate();
}

void UApp_Disp_Undo() {
    if (sAppUndoHost)
        sAppUndoHost->UApp_Disp_Undo();
    else
        DISP_CurCmnd();
}
