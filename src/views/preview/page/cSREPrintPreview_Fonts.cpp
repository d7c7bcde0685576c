// The font menus of the page editor: the application's current text attributes follow the
// selected text boxes and legends (or the box being edited), and a change from the menus or
// the format bar goes into them.
#include <cstring>

#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/rTInfo.h"
#include "database/db/rValue.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/items/rSchdlItem.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/font/cFontMgr.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/legend/cCompPict.h"
#include "viewmodel/legend/cLegend.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/preview/page/PgEItems.h"
#include "views/preview/page/cPgItemTE.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/graphics/GraphItems.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// The composite picture of a picture item's data; null when it has none or is no legend.
ZOV::RetainPointer<cCompPict> PgEFonts_Composite(const cSREPrintPreview& pe, UInt item) {
    // Four things must hold before the data is decoded: the picture can be read, its kind is
    // composite, it has data, and the length is above zero. Otherwise the result is null, which
    // callers handle through their cast to cLegend.
    rGraphPict p;
    if (!pe.getGraphPict(item, true, false, p) || p.kind != kGraphPict_Composite || !p.data || p.length <= 0)
        return {};
    // The returned pointer owns the picture, so a legend found through it is valid only while that
    // pointer lives.
    return ZOV::RetainPointer<cCompPict>::Adopt(
        CompPict_FromID(p.data, p.offset, p.length, pe.utilDB(), NilI, nullptr));
}

}  // namespace

void cSREPrintPreview::VPlnPgE_VDate_Menus_For_Sel() {
    cFontMgr* fontMgr = UApp_FontMgr();
    if (!fontMgr) return;
    // The attributes are built up afresh on each call: cleared first, then set once for every
    // selected text box and twice for every legend. Clearing before the mode tests leaves them
    // empty when nothing is selected.
    fontMgr->FontMgr_Clear_TInfo();
    if (!mDocument || !mViewModel) return;
    if (mSelMode == kSelText) {
        // The look comes from the record the editor holds, not from the stored one, because a font
        // change during editing goes into the editor first and is stored in full only later.
        if (cPgItemTE* editor = VPlnPgE_ItemTE())
            fontMgr->FontMgr_Set_TInfo(TInfo_From_Block(editor->mItemRecord.textInfo), fontMap());
        return;
    }
    if (mSelMode != kSelItems) return;
    bool merged = false;
    for (Long i = 1; i <= VPlnPgE_Sel_Count(); ++i) {
        const rPgESelTL l = VPlnPgE_Sel_Line(i);
        if (l.mFile == Int(kTextBlocksFile)) {
            rTxtItem item{};
            if (!mDocument->VPlnDB_Get_TxtItem(l.mItem, &item)) continue;
            fontMgr->FontMgr_Set_TInfo(TInfo_From_Block(item.textInfo), fontMap());
            merged = true;
        } else if (l.mFile == Int(kPicturesFile)) {
            auto composite = PgEFonts_Composite(*this, l.mItem);
            // The cast gives null both for a missing composite and for one that is no legend, so
            // either case adds nothing to the menus.
            if (auto* legend = dynamic_cast<cLegend*>(composite.get())) {
                fontMgr->FontMgr_Set_TInfo(legend->titleAttributes(), fontMap());
                fontMgr->FontMgr_Set_TInfo(legend->lineAttributes(), fontMap());
                merged = true;
            }
        }
    }
    // One text box or legend is enough to skip the default: a picture together with a text box
    // shows the box's look, two pictures alone show the default.
    if (merged) return;
    // Only ordinary pictures: the menus show what a new text box would get.
    rTxtItem dflt{};
    mViewModel->VPlnSRpt_Get_DfltTxtItem(&dflt);
    fontMgr->FontMgr_Set_TInfo(TInfo_From_Block(dflt.textInfo), fontMap());
}

// Each look is unpacked, compared with the wanted attributes and written back only if it changed.
// The which argument goes unaltered to the font manager's comparison, so items that already match
// cause no store and no redraw.
void cSREPrintPreview::VPlnPgE_Set_TInfo(const rTInfo& attributes, Int which) {
    cFontMap* map = mViewModel ? mViewModel->SRpt_FontMap() : nullptr;
    if (!mDocument || !map) return;
    bool changed = false;
    if (mSelMode == kSelItems) {
        for (Long i = 1; i <= VPlnPgE_Sel_Count(); ++i) {
            const rPgESelTL l = VPlnPgE_Sel_Line(i);
            if (l.mFile == Int(kTextBlocksFile)) {
                rGraphTxt t;
                if (!getGraphText(l.mItem, true, false, t)) continue;
                rTInfo look = TInfo_From_Block(t.item.textInfo);
                if (!cFontMgr::FontMgr_Compare_and_Set_TInfo(attributes, &look, map, which)) continue;
                TInfo_To_Block(look, t.item.textInfo);
                // The box takes the height its text needs in the new look.
                if (t.editor) {
                    // The order matters: the layout must take the new look before the bottom is
                    // calculated, or the box would keep the height of the old font.
                    RESET_TxtItem_TE_TEInfo(asyncTextLayoutManager(), &t.item, t.editor, false);
                    Rect r = t.editor->TE_TERect();
                    r.bottom = t.editor->TE_Calc_TERect_Bottom();
                    t.item.header.position = SIZE_FROM_RECT_OFFSET(r, 0);
                }
                // The item is invalidated before and after the store, because its size can change.
                // If a box shrinks from 40 to 30 high, the first call covers the strip that it
                // gives up.
                VPlnPgE_Inval_Item(l.mFile, l.mItem);
                auto row = ZOV::RetainPointer<cSchedLRBf>::Adopt(VPlnPgE_Build_LRBf(l.mFile));
                if (!row) continue;
                // The stored record is loaded first, so that entering the row changes the look
                // field and keeps the others.
                row->load(l.mItem);
                row->setValue(kTextBlocksFile, kPgEItems_LookFld, rValue(&t.item, 0, Long(sizeof t.item)),
                              nullptr);
                row->enter();
                VPlnPgE_Inval_Item(l.mFile, l.mItem);
                changed = true;
            } else if (l.mFile == Int(kPicturesFile)) {
                auto composite = PgEFonts_Composite(*this, l.mItem);
                auto* legend = dynamic_cast<cLegend*>(composite.get());
                if (!legend) continue;
                // Title and lines are changed in two separate statements. Joined in one condition
                // with ||, a changed title would keep the lines from being set at all.
                const bool title = cFontMgr::FontMgr_Compare_and_Set_TInfo(
                    attributes, &legend->titleAttributes(), map, which);
                const bool lines = cFontMgr::FontMgr_Compare_and_Set_TInfo(
                    attributes, &legend->lineAttributes(), map, which);
                if (!title && !lines) continue;
                Long length = 0;
                char* data = legend->CompPict_Get_DataHdl(&length);
                if (!data) continue;
                VPlnPgE_Inval_Item(l.mFile, l.mItem);
                auto row = ZOV::RetainPointer<cSchedLRBf>::Adopt(VPlnPgE_Build_LRBf(l.mFile));
                if (row) {
                    row->load(l.mItem);
                    row->setValue(kPicturesFile, kPgEItems_DataFld, rValue(data, 0, length), nullptr);
                    row->enter();
                    changed = true;
                }
                // The legend's data block belongs to this method and is disposed of whether or not
                // a row could be built, so it must come after the row is entered.
                DISP_HDL(data);
                VPlnPgE_Inval_Item(l.mFile, l.mItem);
            }
        }
    } else if (mSelMode == kSelText) {
        cPgItemTE* editor = VPlnPgE_ItemTE();
        if (!editor) return;
        rTInfo look = TInfo_From_Block(editor->mItemRecord.textInfo);
        // An unchanged look leaves at once, without laying out the text again or marking the
        // document.
        if (!cFontMgr::FontMgr_Compare_and_Set_TInfo(attributes, &look, map, which)) return;
        TInfo_To_Block(look, editor->mItemRecord.textInfo);
        RESET_TxtItem_TE_TEInfo(asyncTextLayoutManager(), &editor->mItemRecord, editor, true);
        rTxtItem stored{};
        // A box that has no record yet has no positive item number, so there is no stored look to
        // update; its font stays in the editor's record.
        if (editor->mItemNum > 0 && mDocument->VPlnDB_Get_TxtItem(editor->mItemNum, &stored)) {
            // The font id the map now counts goes into the stored look at once; the rest follows
            // when the text is entered.
            std::memcpy(stored.textInfo, editor->mItemRecord.textInfo, 2);
            mDocument->DB_Put_Value(kTextBlocksFile, kPgEItems_LookFld, editor->mItemNum,
                                    rValue(&stored, 0, Long(sizeof stored)));
        }
        changed = true;
    }
    // The document is marked and the page image redrawn only when something was really changed.
    if (changed) {
        mDocument->DB_Flag_Mod(true, nullptr);
        PgE_Inval_PageImage();
    }
    // For selected items this runs even when nothing changed, so the menus return to what the
    // selection has rather than what was asked for.
    VPlnPgE_VDate_Menus_For_Sel();
}
