// The resource view's action columns: each data line of a row has its own expand/collapse button,
// placed, drawn and answered from the row of the line.
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/actions/cRsrcActnColView.h"

namespace {

// Gives each data line of a resource row its own expand/collapse button in the action column. The
// base column asks how many data lines a row has, where each one lies and whether it is collapsed,
// and the answers come from the row and the resource report. Nothing is cached here, so each
// answer follows the current state. A click goes back through the editor, which changes both the
// flag and the row height.
class cRsrcSREActnColView : public cRsrcActnColView {
public:
    explicit cRsrcSREActnColView(cRsrcSRE& editor) : cRsrcActnColView(editor), mView(editor) {}

    Long RsrcActnCol_Num_DataLines(Long line) const override {
        const cRsrcSRpt* report = mView.RsrcSRpt();
        return report && mView.RsrcSRE_RsrcData(line) ? report->RsrcSRpt_NumDataLines() : 0;
    }
    bool RsrcActnCol_DataLine_TBRect(Long line, Long dataLine, Int* top, Int* bottom) const override {
        cRsrcData* row = mView.RsrcSRE_RsrcData(line);
        if (!row) return false;
        const Rect r = row->RsrcData_ScheduleCell_DataLine_Rect(&mView, line, dataLine);
        // An empty rectangle counts as no data line, and top and bottom then stay untouched.
        if (r.bottom <= r.top) return false;
        if (top) *top = r.top;
        if (bottom) *bottom = r.bottom;
        return true;
    }
    bool RsrcActnCol_DataLine_Collapsed(Long line, Long dataLine) const override {
        cRsrcData* row = mView.RsrcSRE_RsrcData(line);
        const cRsrcSRpt* report = mView.RsrcSRpt();
        // The row keeps compaction by data ID, while the column counts display positions, so the
        // position is translated first.
        return row && report &&
               row->RsrcData_RsrcDataLine_Compacted(report->RsrcSRpt_DataLineDisTbl_DataID(dataLine));
    }
    void RsrcActnCol_Flag_DataLine_Compacted(Long line, Long dataLine, bool collapsed) override {
        mView.RsrcSRE_Flag_RsrcDataLine_Compacted(line, dataLine, collapsed);
    }
    bool RsrcActnCol_Sel_DataLine(const rSelTL& l, Long* line, Long* dataLine) const override {
        if (line) *line = l.line;
        if (dataLine) *dataLine = cRsrcSRE::RsrcSRE_SelTL_DataLine(l);
        return true;
    }
    void RsrcActnCol_Draw_DataLine_Buttons(ZOV::DrawingContext& dc, Rect cell, Long line) const override {
        if (cRsrcData* row = mView.RsrcSRE_RsrcData(line))
            row->RsrcData_Draw_ActnType_ExpComp(dc, &mView, line, cell);
    }

private:
    cRsrcSRE& mView;
};

}  // namespace

cActnColView* cRsrcSRE::VPlnSRE_New_ActnColView() const {
    return new cRsrcSREActnColView(const_cast<cRsrcSRE&>(*this));
}

void cRsrcSRE::RsrcSRE_Flag_RsrcDataLine_Compacted(Long line, Long dataLine, bool compact) {
    cRsrcSRpt* report = RsrcSRpt();
    cRsrcData* row = RsrcSRE_RsrcData(line);
    if (!report || !row) return;
    const Long id = report->RsrcSRpt_DataLineDisTbl_DataID(dataLine);
    if (id == NilL) return;
    // Read before the flag changes, because delta is relative to the old height: a row of 60 with
    // a delta of -24 becomes 36.
    const Int height = SRE_LineHth(line);
    Long delta = 0;
    row->RsrcData_Flag_RsrcDataLine_Compacted(id, compact, &delta);
    row->RsrcData_Set_Abs_Hth(Int(height + delta), report, RsrcSRE_RecID(line));
    // Comes last, so that the editors are validated from this line with the new height already
    // set.
    report->SRpt_VDate_SREs_For_TopDisLNum(line);
}
