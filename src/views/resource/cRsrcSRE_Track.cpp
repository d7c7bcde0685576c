#include "views/resource/cRsrcSRE_Track.h"

#include "core/table/cVLT.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/editor/SelTable.h"

namespace ZOV {

namespace {

Long RsrcSRETrack_DataID(cRsrcSRE& view, Long dataLine) {
    const cRsrcSRpt* report = view.RsrcSRpt();
    return report ? report->RsrcSRpt_DataLineDisTbl_DataID(dataLine) : NilL;
}

// The data line of a row takes the height; the row's height follows its lines.
void RsrcSRETrack_Set(cRsrcSRE& view, cRsrcData& row, Long line, Long id, Int h) {
    cRsrcSRpt* report = view.RsrcSRpt();
    if (!report || id == NilL) return;
    row.RsrcData_Set_DataLine_Height(id, h);
    row.RsrcData_Set_Abs_Hth(Int(row.RsrcData_Total_Height(report)), report, view.RsrcSRE_RecID(line));
}

}  // namespace

cResourceDataLineHeightTrackingManager::cResourceDataLineHeightTrackingManager(cRsrcData& row, Long line,
                                                                               Long dataLine, cRsrcSRE& view,
                                                                               Point start)
    : cUnidimensionalTrackingManager(start, row.RsrcData_DataLine_Height(RsrcSRETrack_DataID(view, dataLine)),
                                     row.RsrcData_Min_DataLine_Height(RsrcSRETrack_DataID(view, dataLine)),
                                     kMaximumHeight, downwardsDelta()),
      mRow(row), mLine(line), mDataID(RsrcSRETrack_DataID(view, dataLine)), mView(view) {}

double cResourceDataLineHeightTrackingManager::currentValue() const {
    return mRow.RsrcData_DataLine_Height(mDataID);
}

void cResourceDataLineHeightTrackingManager::setCurrentValue(double v) {
    cRsrcSRpt* report = mView.RsrcSRpt();
    if (!report) return;
    const Int h = Int(v);
    const Int type = mView.SRE_Sel_Type();
    const std::vector<rSelTL> selection = SelTable_Lines(mView.SRE_SelTbl());
    bool covered = false;
    for (const rSelTL& l : selection) {
        if (type == cRsrcSRE::kSel_DataTitles || type == cRsrcSRE::kSel_DataSummaries)
            covered = covered || (l.line == mLine && report->RsrcSRpt_DataLineDisTbl_DataID(
                                                         cRsrcSRE::RsrcSRE_SelTL_DataLine(l)) == mDataID);
        else if (type == 5)
            covered = covered || l.line == mLine;
    }
    Long top = mLine;
    if (!covered) {
        RsrcSRETrack_Set(mView, mRow, mLine, mDataID, h);
    } else {
        for (const rSelTL& l : selection) {
            cRsrcData* row = mView.RsrcSRE_RsrcData(l.line);
            if (!row) continue;
            const Long id = type == 5
                                ? mDataID
                                : report->RsrcSRpt_DataLineDisTbl_DataID(cRsrcSRE::RsrcSRE_SelTL_DataLine(l));
            RsrcSRETrack_Set(mView, *row, l.line, id, h);
            top = std::min(top, l.line);
        }
    }
    report->SRpt_VDate_SREs_For_TopDisLNum(top);
}

void cResourceDataLineHeightTrackingManager::updateUI() { mView.host().invalidate(); }

}  // namespace ZOV
