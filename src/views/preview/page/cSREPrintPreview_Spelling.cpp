// Spelling of the page editor's text boxes: every text box of the three page-option kinds is
// checked, front to back; a word in question opens the box for editing at actual size, centred
// in the view, with the word selected.
#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "document/items/rSchdlItem.h"
#include "viewengine/spell/cSpellMgr.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/preview/page/PgEItems.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/graphics/GraphRecords.h"
#include "views/schedule/print/PageItems.h"

namespace {

constexpr Int kPgESpelling_Kinds = 3;

class PgESpellcheckProblemCallbacks : public cSpellMgr::DBSpellcheckProblemCallbacks {
public:
    PgESpellcheckProblemCallbacks(cVPlnDB& db, cVPlnSRpt& report, cSREPrintPreview& preview, UInt record)
        : DBSpellcheckProblemCallbacks(db, report, preview, kTextBlocksFile, kPgEItems_DataFld, record),
          mPreview(preview) {}

    void setupProblemFound(Long start, Long length) override {
        rGraphTxt t;
        if (!mPreview.getGraphText(mRecord, false, false, t)) return;
        const Rect paper = mPreview.paperRect();
        const float w = float(paper.right - paper.left), h = float(paper.bottom - paper.top);
        const float rx = w > 0 ? (float(t.rect.left + t.rect.right) / 2 - paper.left) / w : 0.5f;
        const float ry = h > 0 ? (float(t.rect.top + t.rect.bottom) / 2 - paper.top) / h : 0.5f;
        mPreview.setCurrentMagnification(1.0f);
        mPreview.centerViewPaperRectangleAtRatios({rx, ry});
        mPreview.PgE_Inval_Paper();
        const Rect inView = mPreview.VPlnPgE_Map_Item_To_Dest(t.rect);
        mPreview.VPlnPgE_TE_Select_Item_TxtBlk(inView, t.rect, mRecord, &t.item, Int(start),
                                               Int(start + length));
    }

private:
    cSREPrintPreview& mPreview;
};

}  // namespace

bool cSREPrintPreview::checkTextBoxSpelling(cSpellMgr& manager) {
    if (!Util_Ent_Sel()) return false;
    Util_Undo_Sel();
    if (!mDocument || !mViewModel) return true;
    for (Int kind = 0; kind < kPgESpelling_Kinds; ++kind) {
        const cVLT* table = mViewModel->VPlnSRpt_PgItmsVisTbl(kind);
        for (Long i = table ? table->mNumLines : 0; i >= 1; --i) {
            Int file = 0;
            UInt record = 0;
            PgEItems_Table_Line(table, i, &file, &record);
            if (file != Int(kTextBlocksFile)) continue;
            // A stamp stores a placeholder that is never shown: nothing of it is the user's.
            rTxtItem item{};
            if (!mDocument->VPlnDB_Get_TxtItem(record, &item) || PgItem_StampKind(item) != kPgStamp_None)
                continue;
            PgESpellcheckProblemCallbacks callbacks(*mDocument, *mViewModel, *this, record);
            manager.VRLSpell_Check_Rec(*mDocument, kTextBlocksFile, kPgEItems_DataFld, record, &callbacks);
            if (manager.SpellMgr_Stopped()) return false;
            // The check may have changed the tables.
            table = mViewModel->VPlnSRpt_PgItmsVisTbl(kind);
            if (!table) break;
            if (i > table->mNumLines) i = table->mNumLines + 1;
        }
    }
    return true;
}
