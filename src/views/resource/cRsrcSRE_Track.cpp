/*
 * Carries out the drag of a data line's lower boundary, for one row or for the whole selection.
 * The constructor hands the starting height and limits to the base class, builds the undo command
 * and notes the selected heights, all before anything changes. During the drag setCurrentValue
 * writes the height into the rows and has the views refreshed from the topmost line affected. At
 * the end the noted heights help decide whether the undo command is worth loading.
 */
#include "views/resource/cRsrcSRE_Track.h"

#include <algorithm>

#include "core/table/cVLT.h"
#include "document/commands/SizeCmds.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/editor/SelTable.h"

namespace ZOV {

namespace {

// The undo name of a data line's height (805, 52).
constexpr Int kUndoSzDataLine = 52;

// NilL stands for no report, and RsrcSRETrack_Set then changes nothing.
Long RsrcSRETrack_DataID(cRsrcSRE& view, Long dataLine) {
    const cRsrcSRpt* report = view.RsrcSRpt();
    return report ? report->RsrcSRpt_DataLineDisTbl_DataID(dataLine) : NilL;
}

// The data line of a row takes the height; the row's height follows its lines.
void RsrcSRETrack_Set(cRsrcSRE& view, cRsrcData& row, Long line, Long id, Int h) {
    cRsrcSRpt* report = view.RsrcSRpt();
    if (!report || id == NilL) return;
    // The data line comes first, because the total taken on the next line is read from the row's
    // lines; the other way round the row would keep its old height.
    row.RsrcData_Set_DataLine_Height(id, h);
    row.RsrcData_Set_Abs_Hth(Int(row.RsrcData_Total_Height(report)), report, view.RsrcSRE_RecID(line));
}

}  // namespace

// The base class is built before mDataID exists, so its arguments look the ID up again instead of
// using the member.
cResourceDataLineHeightTrackingManager::cResourceDataLineHeightTrackingManager(cRsrcData& row, Long line,
                                                                               Long dataLine, cRsrcSRE& view,
                                                                               Point start)
    : cSRELayoutTrackingManager(view, start,
                                row.RsrcData_DataLine_Height(RsrcSRETrack_DataID(view, dataLine)),
                                row.RsrcData_Min_DataLine_Height(RsrcSRETrack_DataID(view, dataLine)),
                                kMaximumHeight, downwardsDelta()),
      mRow(row), mLine(line), mDataID(RsrcSRETrack_DataID(view, dataLine)), mRsrcView(view) {
    buildUndoCommand(new cCmdSzSubLine(view.SRE_EditCmdView()), kUndoSzDataLine, line, dataLine);
    const Int type = view.SRE_Sel_Type();
    if (type != 5 && type != cRsrcSRE::kSel_DataTitles && type != cRsrcSRE::kSel_DataSummaries) return;
    // In a row selection the dragged data line is measured in each row; in a title or summary
    // selection each entry names its own data line.
    for (const rSelTL& l : SelTable_Lines(view.SRE_SelTbl()))
        mSavedHeights.push_back(
            view.VPlnSRE_DataLine_Height(l.line, type == 5 ? dataLine : cRsrcSRE::RsrcSRE_SelTL_DataLine(l)));
}

double cResourceDataLineHeightTrackingManager::currentValue() const {
    return mRow.RsrcData_DataLine_Height(mDataID);
}

void cResourceDataLineHeightTrackingManager::setCurrentValue(double v) {
    cRsrcSRpt* report = mRsrcView.RsrcSRpt();
    if (!report) return;
    // Fractions are cut off: 24.9 becomes 24.
    const Int h = Int(v);
    const Int type = mRsrcView.SRE_Sel_Type();
    const std::vector<rSelTL> selection = SelTable_Lines(mRsrcView.SRE_SelTbl());
    // Tells whether the dragged line is part of the selection. With rows 2 and 4 selected, a drag
    // in row 4 sizes the data line in both, while a drag in row 7 sizes row 7 alone.
    bool covered = false;
    for (const rSelTL& l : selection) {
        if (type == cRsrcSRE::kSel_DataTitles || type == cRsrcSRE::kSel_DataSummaries)
            covered = covered || (l.line == mLine && report->RsrcSRpt_DataLineDisTbl_DataID(
                                                         cRsrcSRE::RsrcSRE_SelTL_DataLine(l)) == mDataID);
        else if (type == 5)
            covered = covered || l.line == mLine;
    }
    // Ends as the smallest line sized, 2 in the example of rows 2 and 4, because a new height
    // shifts everything below it.
    Long top = mLine;
    if (!covered) {
        RsrcSRETrack_Set(mRsrcView, mRow, mLine, mDataID, h);
    } else {
        for (const rSelTL& l : selection) {
            cRsrcData* row = mRsrcView.RsrcSRE_RsrcData(l.line);
            if (!row) continue;
            const Long id = type == 5
                                ? mDataID
                                : report->RsrcSRpt_DataLineDisTbl_DataID(cRsrcSRE::RsrcSRE_SelTL_DataLine(l));
            RsrcSRETrack_Set(mRsrcView, *row, l.line, id, h);
            top = std::min(top, l.line);
        }
    }
    report->SRpt_VDate_SREs_For_TopDisLNum(top);
}

void cResourceDataLineHeightTrackingManager::updateUI() { mRsrcView.host().invalidate(); }

bool cResourceDataLineHeightTrackingManager::shouldLoadUndoCommand() {
    if (cSRELayoutTrackingManager::shouldLoadUndoCommand()) return true;
    // The tracked line is the last one saved; any other that had another height was changed.
    const double now = currentValue();
    // The size test also has to come first because end() - 1 is not valid on an empty vector,
    // which is what other selection types leave.
    return mSavedHeights.size() > 1 && std::any_of(mSavedHeights.begin(), mSavedHeights.end() - 1,
                                                   [now](Int h) { return double(h) != now; });
}

}  // namespace ZOV
