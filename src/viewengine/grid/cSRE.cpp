// The editor's construction and release, its record access and line record buffer, and showing,
// sizing, activation, drawing and the mouse entry of the view base.
#include "viewengine/grid/cSRE.h"
#include "viewengine/grid/cSRESummaryEditor.h"

#include <cstring>

#include "core/color/cZOVColor.h"
#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "database/buffer/cLRBf.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "graphics/helpers/GrLib.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/grid/cSREExportView.h"
#include "viewengine/scroll/cSRESBar.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/summary/cTimePeriodSummary.h"

namespace {
// The selection types whose text editor is open in a cell or an item.
bool OpenEditorSelType(Int type) { return type == 7 || type == 12 || type == 15 || type == 19; }
}  // namespace

cSRE::cSRE(IUtilViewHost& host, Rect bounds, cVPlnDB* document, cSRpt* viewModel)
    : cEditorUtil(host, bounds), mDB(document), mSRpt(viewModel) {
    // Scrolling starts at the first column after the left-locked ones: with 2 locked columns the
    // origin is 3, and without a view model it is 1.
    mColOrigin = Long(mSRpt ? mSRpt->SRpt_NumLLckCols() : 0) + 1;
    // The argument is the entry size in bytes: 2 for one Int top, 4 for a left and right Int pair,
    // 8 for a selection entry of two Longs.
    mLinesTbl = new cVLT(2);
    mColsTbl = new cVLT(4);
    mSelTbl = new cVLT(8);
    if (mSRpt) {
        // This table belongs to the view model, so the destructor leaves it alone.
        mRecDisTbl = mSRpt->SRpt_RecDisTbl();
        // Filler lines count as lines here though they have no record: 25 records give 35 lines,
        // and a missing table still gives 10.
        mNumLines = (mRecDisTbl ? mRecDisTbl->mNumLines : 0) + kNumFillerLines;
        mNumColumns = mSRpt->SRpt_NumDisColumns();
        mSummaryEditor = new cSRESummaryEditor(*this);
        // Registration comes last, once the tables and the summary editor that the view model can
        // reach through this editor exist.
        mSRpt->SRpt_Add_SRE(this);
    }
}

ZOV::IExportableView* cSRE::Util_Exportable() {
    const Int type = utilityType();
    if (type != ZOV::kUtilScheduleEditor && type != ZOV::kUtilResourceEditor) return nullptr;
    // The exporter is made on the first request and kept, so later calls return the same object;
    // the editor owns it and callers must not delete it.
    if (!mExportView) mExportView = std::make_unique<cSREExportView>(*this);
    return mExportView.get();
}

cSRE::~cSRE() {
    // Unregistering comes first, so that the view model no longer lists this editor while its
    // parts are released.
    if (mSRpt) mSRpt->SRpt_Remove_SRE(this);
    delete mSummaryEditor;
    mSummaryEditor = nullptr;
    DISP_Obj(mRangeSel.items);
    DISP_Obj(mVSBar);
    DISP_Obj(mHSBar);
    DISP_Obj(mLinesTbl);
    DISP_Obj(mColsTbl);
    DISP_Obj(mSelTbl);
    SRE_Disp_PgBreak_Tbls();
    for (cVLT*& t : mvGridlineTbl) {
        DISP_Obj(t);
        t = nullptr;
    }
    DISP_Obj(mGrayNonWrkTbl);
    DISP_Obj(mLRBf);
    DISP_Obj(mUsageSBar);
}

ISummaryEditor* cSRE::SRE_SummaryEditor() { return mSummaryEditor; }

IUndoWindow* cSRE::SRE_UndoWindow() const {
    CommandHandler* window = containingWindow();
    ICommandChainHost* host = CommandChainHost_Get();
    return window && host ? host->undoWindow(window) : nullptr;
}

void cSRE::SRE_Disp_PgBreak_Tbls() {
    DISP_Obj(mvPgBreakTbl);
    DISP_Obj(mhPgBreakTbl);
    // Null marks the tables as not built, and keeps a later call, such as the destructor's, from
    // releasing them twice.
    mvPgBreakTbl = nullptr;
    mhPgBreakTbl = nullptr;
}

IResourceUsageGraphScrollBar* cSRE::SRE_RsrcGraph_SBar() const { return mUsageSBar; }

void cSRE::SRE_Flag_Master_Info_Loaded(bool loaded) {
    W_Bug("cSRE - SRE_Flag_Master_Info_Loaded: ", loaded ? 1 : 0);
}

// ---- Record access ----

UInt cSRE::SRE_RecDisTbl_RecID(Long line) const {
    if (!mRecDisTbl || line < 1 || line > mRecDisTbl->mNumLines) return NilUI;
    UInt id = 0;
    std::memcpy(&id, mRecDisTbl->L_Ptr(line), sizeof id);
    return id;
}

Long cSRE::SRE_SRpt_DisLNum(Long line) const {
    // A line number means something to the view model only while the editor shows the view model's
    // own record table; with another table the answer is 0.
    return mSRpt && mRecDisTbl == mSRpt->SRpt_RecDisTbl() ? line : 0;
}

void cSRE::SRE_Load_LRBf(cSRptLRBf* buffer, Long line, UInt /*file*/) {
    if (!buffer || !mSRpt) return;
    const Long shown = SRE_SRpt_DisLNum(line);
    // A shown line of 0 goes with NilUI, so a record of a foreign table is never passed on. The
    // file argument plays no part in the load.
    mSRpt->SRpt_Load_LRBf(buffer, shown, shown ? SRE_RecDisTbl_RecID(line) : NilUI);
}

void cSRE::SRE_Load_LRBf(Long line, UInt file) {
    SRE_Load_LRBf(mLRBf, line, file);
    mLoadedLine = line;
}

void cSRE::SRE_Load_LRBf_For_Cell(Long line, Long column, Long cellLine) {
    UInt file = 0, record = 0;
    SRE_Get_Record_From_Cell(line, column, cellLine, &file, &record);
    // This must precede both loads below, because they fill mLRBf, which getLRBf prepares for the
    // cell's file.
    getLRBf(file);
    // A cell of another file than the view model's shows a record of its own (a bar of the
    // line's activity), not the line's record.
    if (mSRpt && mLRBf && file != mSRpt->Rpt_FileID()) {
        mSRpt->SRpt_Load_LRBf(mLRBf, SRE_SRpt_DisLNum(line), record);
        mLoadedLine = line;
        return;
    }
    SRE_Load_LRBf(line, file);
}

// A missing buffer counts as success, as there is nothing to enter; otherwise a result of 0 means
// success.
bool cSRE::SRE_Enter_LRBf(cSRptLRBf* buffer) { return !buffer || buffer->LRBf_Enter_Records() == 0; }

bool cSRE::SRE_Enter_LRBf() { return SRE_Enter_LRBf(mLRBf); }

void cSRE::SRE_Get_Column_FileID_FldID(Long column, UInt* file, UInt* field) const {
    UInt f = 0, d = 0;
    Long index = 0;
    // Only a report column (type 1) has a file and field. For a timeline column both results are
    // 0, which callers test for.
    if (mSRpt && mSRpt->SRpt_ColType(column, &index) == 1) mSRpt->SRpt_ColDis_FileID_FldID(index, &f, &d);
    if (file) *file = f;
    if (field) *field = d;
}

Long cSRE::SRE_Get_NumCellLines(Long line, Long column) {
    UInt file = 0, field = 0;
    SRE_Get_Column_FileID_FldID(column, &file, &field);
    // Only a column of another file lists linked records. A timeline column or one of the layout's
    // own file answers 0, which here means no separate cell lines.
    if (!mSRpt || file == 0 || file == mSRpt->Rpt_FileID()) return 0;
    if (SRE_RecDisTbl_RecID(line) == NilUI) return 0;
    Long index = 0;
    mSRpt->SRpt_ColType(column, &index);
    W_Bug("About to build RevLink for SRE_Get_NumCellLines()");
    cVLT* links = new cVLT(2);
    // The link table is built just to be counted and then dropped, so each call costs a full
    // build.
    const Long n = mSRpt->SRpt_Build_DisCol_RevLinkTbl(line, index, links);
    DISP_Obj(links);
    return n > 0 ? n : 0;
}

void cSRE::SRE_Get_Record_From_Cell(Long line, Long column, Long cellLine, UInt* file, UInt* record) {
    if (!mSRpt) return;
    Long index = 0;
    // On this exit the outputs stay untouched, so callers set them beforehand, as
    // SRE_Load_LRBf_For_Cell does with zeros.
    if (mSRpt->SRpt_ColType(column, &index) != 1) return;
    UInt f = 0, d = 0;
    mSRpt->SRpt_ColDis_FileID_FldID(index, &f, &d);
    if (f != 0 && d != 0 && f != mSRpt->Rpt_FileID()) {
        cVLT* links = new cVLT(2);
        mSRpt->SRpt_Build_DisCol_RevLinkTbl(line, index, links);
        UInt id = 0;
        if (cellLine >= 1 && cellLine <= links->mNumLines)
            std::memcpy(&id, links->L_Ptr(cellLine), sizeof id);
        DISP_Obj(links);
        if (file) *file = f;
        if (record) *record = id;
        return;
    }
    if (file) *file = mSRpt->Rpt_FileID();
    if (record) *record = SRE_RecDisTbl_RecID(line);
}

bool cSRE::ImageCellSelected() const {
    if ((mSelType != 6 && mSelType != 7) || !mSelTbl || mSelTbl->mNumLines != 1 || !mSRpt) return false;
    // A cell entry holds the line and then the combined column.
    Long column = 0;
    std::memcpy(&column, mSelTbl->L_Ptr(1) + 4, sizeof column);
    Long index = 0;
    if (mSRpt->SRpt_ColType(column, &index) != 1) return false;
    const cFld* fld = mSRpt->SRpt_ColDis_Fld(index);
    return fld && fld->FieldDataType() == DTyp_Image;
}

// ---- Showing, sizing and activation ----

void cSRE::Util_PreShow() {
    // The bars are built first because the validation that follows is asked to include them.
    SRE_Build_SBars();
    SRE_VDate(false, true);
}

void cSRE::Util_Size_Contents() {
    SRE_Size_SBars();
    SRE_VDate(false, true);
}

void cSRE::Util_ShowHide_Items(bool show) {
    SRE_Size_SBars();
    if (mVSBar) mVSBar->SBar_FlagVis(show);
    if (mHSBar) mHSBar->SBar_FlagVis(show);
    if (mUsageSBar) mUsageSBar->SBar_FlagVis(show);
}

void cSRE::Util_Activate_Contents(bool active) {
    if (mVSBar) mVSBar->SBar_Activate(active);
    if (mHSBar) mHSBar->SBar_Activate(active);
    cEditorUtil::Util_Activate_Contents(active);
    if (active) SRE_VDate_Menus_For_Sel();
}

// The keyboard script is left to the desktop's input method, which follows the focused text.
void cSRE::Util_Act_Selection(bool activate) {
    if (!isShown() || mSelType == 0) return;
    // An image cell can have type 7, an open-editor type, yet is excluded here, so selecting a
    // picture neither activates the text editor nor claims CurEditUtil.
    const bool withEditor = (OpenEditorSelType(mSelType) && !ImageCellSelected()) || mSelType == 10;
    if (withEditor && utilTE()) utilTE()->TE_Activate(activate);
    if (activate) {
        if (withEditor) CurEditUtil = this;
    } else if (CurEditUtil == this) {
        // Only this view's own claim is cleared; if another view has become CurEditUtil meanwhile,
        // its claim survives.
        CurEditUtil = nullptr;
    }
}

void cSRE::drawContentInContext(ZOV::DrawingContext& context) const {
    SRE_Draw(context);
    // The separators beside the locked sections are drawn on screen only; other destinations get
    // just what SRE_Draw produces.
    if (!context.hasScreenDestination()) return;
    const bool left = mhView.sect[kSectLockedLeft].shown, right = mhView.sect[kSectLockedRight].shown;
    if (!left && !right) return;
    const Rect dest = destinationRect();
    context.saveState();
    context.clipToRectangle(ZOV::Rectangle(dest));
    context.setLegacyColor(kDefaultLineColor, 1.0f);
    context.setLineWidth(1.0f);
    const float top = dest.top, bottom = float(mInnerRect.bottom - 2);
    if (left) {
        // The half pixel centres the 1-unit stroke on a pixel: a section ending at 120 gives x =
        // 119.5, covering 119 to 120, the section's last pixel.
        const float x = float(mColSectRect[kSectLockedLeft].right - 1) + 0.5f;
        context.strokeLine(ZOV::Point2D(x, top), ZOV::Point2D(x, bottom));
    }
    if (right) {
        // Here the line takes the section's first pixel: a left edge of 400 gives 400.5, covering
        // 400 to 401.
        const float x = float(mColSectRect[kSectLockedRight].left) + 0.5f;
        context.strokeLine(ZOV::Point2D(x, top), ZOV::Point2D(x, bottom));
    }
    context.restoreState();
}

// The summaries answer first; the hit analysis of the grid takes the rest.
bool cSRE::Util_Cursor_Contents(Point p) {
    if (!mSRpt) return false;
    cTimePeriodSummary* tps = mSRpt->SRpt_TimePerSum();
    if (tps && mSRpt->SRpt_TimePerSum_Visible() && tps->TimePerSum_Cursor(p)) return true;
    cColumnSummary* cs = mSRpt->SRpt_ColSum();
    if (cs && mSRpt->SRpt_ColSum_Showable() && cs->ColSum_Cursor(p)) return true;
    rSREA a;
    Int cursor = 0;
    const bool found = SRE_Analyze_Point(p, 2, &a, &cursor);
    // The cursor is set even when nothing was hit, in which case it is 0 unless the analysis
    // changed it; tool tips need a hit.
    SET_CURSOR(cursor);
    if (found) SRE_Process_ToolTips(p, &a);
    return true;
}

bool cSRE::Util_Mouse_Contents(Point p, Int clicks) {
    // This is cleared before any return, so even a press that a summary takes resets it.
    mTabRetCol = 0;
    if (mSRpt) {
        cTimePeriodSummary* tps = mSRpt->SRpt_TimePerSum();
        // The summaries are asked in the same order as in Util_Cursor_Contents, so that hover and
        // press agree on who answers for a point.
        if (tps && mSRpt->SRpt_TimePerSum_Visible() && tps->TimePerSum_Mouse(p, UInt(clicks))) return true;
        cColumnSummary* cs = mSRpt->SRpt_ColSum();
        if (cs && mSRpt->SRpt_ColSum_Showable() && cs->ColSum_Mouse(p, UInt(clicks))) return true;
    }
    rSREA a;
    Int cursor = 0;
    if (SRE_Analyze_Point(p, 2, &a, &cursor)) {
        SET_CURSOR(cursor);
        SRE_Mouse(p, clicks, a);
        return true;
    }
    // A press that hits nothing drops the current selection, but only if ENT_CUR_Util_SEL accepts
    // it first; on refusal the selection stays. Either way the press is reported as not handled.
    if (ENT_CUR_Util_SEL()) UNDO_CUR_Util_SEL();
    return false;
}

bool cSRE::Util_Context_Click(Point) {
    W_Bug("cSRE - Util_Context_Click");
    return true;
}
