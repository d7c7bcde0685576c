/*
 * Holds the four installed host pointers and routes header and footer requests through them, with
 * a fallback where no host is set. The pointers are shared by the whole program and not owned, so
 * a host must be removed by setting null before it is destroyed.
 */
#include "viewmodel/print/IHeadFootHosts.h"

#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "graphics/draw/DrawingContext.h"
#include "viewmodel/print/cPrMgr.h"
#include "viewmodel/text/rCellEInfo.h"

namespace {
IHeadFootPagesHost* sPagesHost = nullptr;
ICellTextHost* sCellTextHost = nullptr;
ISelectionEditHost* sSelectionHost = nullptr;
IHeadFootViewsHost* sViewsHost = nullptr;
}  // namespace

void HeadFootViewsHost_Set(IHeadFootViewsHost* host) { sViewsHost = host; }
IHeadFootViewsHost* HeadFootViewsHost_Get() { return sViewsHost; }

void HeadFootPagesHost_Set(IHeadFootPagesHost* host) { sPagesHost = host; }
IHeadFootPagesHost* HeadFootPagesHost_Get() { return sPagesHost; }
void CellTextHost_Set(ICellTextHost* host) { sCellTextHost = host; }
ICellTextHost* CellTextHost_Get() { return sCellTextHost; }
void SelectionEditHost_Set(ISelectionEditHost* host) { sSelectionHost = host; }
ISelectionEditHost* SelectionEditHost_Get() { return sSelectionHost; }

void HeadFoot_Host_Pages(const cSRpt* owner, Int* page, Long* count) {
    Int p = 0;
    Long n = 0;
    // When the host answers false, both numbers are replaced, so nothing it may have written to p
    // or n is mixed with the print job's. Without a print manager both are 0.
    if (!sPagesHost || !sPagesHost->HeadFoot_Pages(owner, &p, &n)) {
        p = wPrMgr ? wPrMgr->PrMgr_JobPage() : 0;
        n = wPrMgr ? wPrMgr->PrMgr_JobNumPages() : 0;
    }
    if (page) *page = p;
    if (count) *count = n;
}

void HeadFoot_Draw_Cell_Text(ZOV::DrawingContext& context, const rTInfo& attrs, const rCellEInfo& info,
                             Rect r, Rect clip, const cStr& text) {
    if (sCellTextHost) {
        sCellTextHost->TE_Draw_TE_Text(context, attrs, info, r, clip, false, text);
        return;
    }
    if (text.Str_Empty()) return;
    // Restores the context at the end of the scope, so the clip and font set below do not carry
    // over into later drawing.
    ZOV::TextLayoutManager::StateSaver saved(context);
    context.clipToRectangle(ZOV::Rectangle(clip));
    context.setFontInfo(attrs);
    // The line's height comes from the metrics, not from r: with r.top 100, margin 2 and line
    // height 12 it spans 102 to 114, and the clip cuts off what lies outside.
    const Int top = Int(r.top + info.margin);
    const ZOV::Rectangle line(r.left, top, r.right, float(top) + info.lineHeight);
    const ZOV::HorizontalAlignment h = attrs.hAlign == 0   ? ZOV::kAlignCenter
                                       : attrs.hAlign == 1 ? ZOV::kAlignRight
                                                           : ZOV::kAlignLeft;
    context.drawStringLineWithAlignment(text, line, h, ZOV::kAlignTop);
}

// True without a host lets the caller go on, as there is no edit to finish.
bool HeadFoot_End_Selection_Edit() { return sSelectionHost ? sSelectionHost->ENT_CUR_Util_SEL() : true; }

void HeadFoot_Undo_Selection_Edit() {
    if (sSelectionHost) sSelectionHost->UNDO_CUR_Util_SEL();
}
