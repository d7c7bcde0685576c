// The tracking routines of the resize, insert and cell-text analysis types, and the height
// setters they end in. Resizes hand the drag to a tracking manager, which writes the new size
// and its undo command when the button is released.
#include <algorithm>

#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "core/undo/cCmnd.h"
#include "document/commands/SizeCmds.h"
#include "graphics/geometry/Geometry.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/grid/cSRE.h"
#include "viewengine/grid/cSRECellTE.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewengine/track/cSRELayoutTrackingManager.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/scale/cScale.h"
#include "viewmodel/scale/rScaleLine.h"

namespace {

constexpr Int kUndoSzCol = 21;

Int LineHeight(const cScale* scale, Long n) {
    const rScaleLine* l = scale ? scale->Scale_LinePtr(n) : nullptr;
    return l ? l->mHeight : Int(0);
}

rSelTL LineOf(const cVLT* t, Long i) {
    rSelTL l;
    t->Get_LData(i, &l);
    return l;
}

}  // namespace

void cSRE::SRE_Track_SzTRptHdg(Point p, const rSREA&) {
    setTrackingManager(new ZOV::cHeaderHeightTrackingManager(false, *this, p));
    trackingManager()->release();
}

void cSRE::SRE_Track_SzBRptHdg(Point p, const rSREA&) {
    setTrackingManager(new ZOV::cHeaderHeightTrackingManager(true, *this, p));
    trackingManager()->release();
}

void cSRE::SRE_Track_SzRptCol(Point p, Int clicks, const rSREA& a) {
    if (!mSRpt) return;
    if (clicks >= 2) {
        LOAD_UNDO(new cCmdSzCol(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection, kUndoSzCol,
                  Long(a.column));
        SRE_SzRptCol_Double_Click(p, a);
        return;
    }
    Long own = 0;
    if (mSRpt->SRpt_ColType(a.column, &own) != 1) return;
    rSelTL heading{};
    heading.a = UInt(a.column);
    ZOV::cTrackingManager* m = SRE_Item_Selected(1, nullptr, heading)
                                   ? static_cast<ZOV::cTrackingManager*>(
                                         new ZOV::cSelectedColumnsWidthTrackingManager(own, *this, p))
                                   : new ZOV::cSingleColumnWidthTrackingManager(own, *this, p);
    setTrackingManager(m);
    m->release();
}

void cSRE::SRE_Track_SzSchdlCol(Point p, const rSREA& a) {
    Int left = 0, right = 0;
    SRE_Column_LRRect(a.column, a.colSect, false, &left, &right);
    const double maximum = double(mViewRect.right - left);
    auto* m = new ZOV::cTimelineElementWidthTrackingManager(a.column, *this, maximum, p);
    setTrackingManager(m);
    m->release();
}

void cSRE::SRE_Track_SzTScaleLine(Point p, const rSREA& a) {
    auto* m = new ZOV::cScaleLineHeightTrackingManager(a.line, false, *this, p);
    setTrackingManager(m);
    m->release();
}

void cSRE::SRE_Track_SzBScaleLine(Point p, const rSREA& a) {
    auto* m = new ZOV::cScaleLineHeightTrackingManager(a.line, true, *this, p);
    setTrackingManager(m);
    m->release();
}

void cSRE::SRE_Track_InsTRptCol(Point, const rSREA& a) {
    if (!ENT_CUR_Util_SEL()) return;
    UNDO_CUR_Util_SEL();
    DISP_CurCmnd();
    SRE_Insert_New_RptColumn(a.column, a.value2, true);
}

void cSRE::SRE_Track_InsRptLine(Point, const rSREA& a) { SRE_Insert_New_RptLine(a.line, false); }

void cSRE::SRE_Track_CellTE(Point p, Int clicks, const rSREA& a) {
    Long textLine = a.value2;
    const bool context = c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick();
    if (textLine >= 2 && !(a.keyBits & kSREAKeyOption)) {
        UInt file = 0, field = 0;
        SRE_Get_Column_FileID_FldID(a.column, &file, &field);
        if (file == 1) {
            Long limit = SRE_Get_NumCellLines(a.line, a.column);
            rSelTL cell{};
            cell.line = a.line;
            cell.a = UInt(a.column);
            if (mSelType == 7 && SRE_Equal_Sel(7, cell, 0)) limit = std::max(limit, mEditTextLine);
            textLine = std::min(textLine, limit);
        }
    }
    rSelTL cell{};
    cell.line = a.line;
    cell.a = UInt(ULong(a.column) & 0xFFFF);
    cell.b = UInt(ULong(a.column) >> 16);
    if (!(mSelType == 7 && SRE_Equal_Sel(7, cell, textLine))) {
        if (!SRE_TE_Select_Cell(a.line, a.column, textLine, 0, context ? 32000 : 0)) return;
    }
    if (context) return;
    cTE* te = utilTE();
    if (te && SRE_Sel_OK_To_Edit(Int(a.line), a.column, textLine))
        te->TE_Mouse(ZOV::Point2D(float(p.h), float(p.v)), clicks);
}

// ---- Heights ----

Int cSRE::topScaleLineHeight(Long line) const {
    return mSRpt ? LineHeight(mSRpt->SRpt_Cur_Top_Scale(), line) : Int(0);
}

Int cSRE::bottomScaleLineHeight(Long line) const {
    return mSRpt ? LineHeight(mSRpt->SRpt_Cur_Bot_Scale(), line) : Int(0);
}

void cSRE::SRE_Set_Top_ScaleLineHth(Long line, Int h) {
    if (!mSRpt) return;
    rSelTL l{};
    l.line = line;
    if (!SRE_Item_Selected(3, nullptr, l)) {
        mSRpt->SRpt_Set_Top_ScaleLineHth(line, h, true);
        return;
    }
    for (Long i = 1; i <= mSelTbl->mNumLines; ++i)
        mSRpt->SRpt_Set_Top_ScaleLineHth(LineOf(mSelTbl, i).line, h, i == mSelTbl->mNumLines);
}

void cSRE::SRE_Set_Bot_ScaleLineHth(Long line, Int h) {
    if (!mSRpt) return;
    rSelTL l{};
    l.line = line;
    if (!SRE_Item_Selected(4, nullptr, l)) {
        mSRpt->SRpt_Set_Bot_ScaleLineHth(line, h, true);
        return;
    }
    for (Long i = 1; i <= mSelTbl->mNumLines; ++i)
        mSRpt->SRpt_Set_Bot_ScaleLineHth(LineOf(mSelTbl, i).line, h, i == mSelTbl->mNumLines);
}

void cSRE::SRE_Set_RptLine_LineHth(Long line, Int h) {
    if (!mSRpt) return;
    // Another record display table than the layout's own does not name the layout's lines.
    const bool own = mRecDisTbl == mSRpt->SRpt_RecDisTbl();
    Long lowest = 0;
    auto set = [&](Long l) {
        if (mSRpt->SRpt_LineHth(l) == h) return;
        mSRpt->SRpt_Set_LineHth(own ? l : 0, h, false);
        if (lowest == 0 || l < lowest) lowest = l;
    };
    rSelTL row{};
    row.line = line;
    if (SRE_Item_Selected(5, nullptr, row)) {
        for (Long i = 1; i <= mSelTbl->mNumLines; ++i) set(LineOf(mSelTbl, i).line);
    } else {
        set(line);
    }
    if (lowest != 0) mSRpt->SRpt_VDate_SREs_For_TopDisLNum(lowest);
}
