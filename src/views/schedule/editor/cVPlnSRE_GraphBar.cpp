/*
 * Fills the record from which one bar is drawn: style, label source, x coordinates of the
 * scheduled and revised dates, vertical place and percent complete. Dates come from the document
 * and are turned into coordinates by the view for the given section. The result tells whether the
 * bar has a usable place on the time scale.
 */
#include "document/cVPlnDB.h"
#include "viewmodel/report/cSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {
// Bars file fields the bar record is built from.
constexpr UInt kVPlnSREGraphBar_VOffsetFld = 24;
}  // namespace

bool cVPlnSRE::VPlnSRE_Get_Bar_GraphBar(UInt bar, Int section, Int rowTop, bool styleFlag,
                                        rGraphBar* out) const {
    if (!out) return false;
    cVPlnDB* db = utilDB();
    const cSRpt* report = SRE_SRpt();
    // Without a schedule column there is no time scale, so both ends are marked as having no
    // position.
    if (!db || !report || report->SRpt_NumSchedCols() <= 0) {
        out->startX = NilI;
        out->finishX = NilI;
        return false;
    }
    UInt styleId = 0;
    db->getBarStyleID(bar, styleId);
    db->VPlnDB_Get_BarStyle(styleId, &out->style, styleFlag, false);
    out->recordId = bar;
    out->textSource = db;
    out->labelText = GET_VPlnDB_DATACELL_STR;

    rMoment start, finish, revStart, revFinish;
    db->VPlnDB_Get_Bar_Sched_Moms(bar, &start, &finish);
    db->VPlnDB_Get_Bar_Revised_Moms(bar, &revStart, &revFinish);
    const bool milestone = db->isMilestoneBarStyle(bar);
    bool startDiffers = true, finishDiffers = true;
    // With bit 1 set in the style, both differences stay true and the revised dates are shown even
    // when they equal the scheduled ones.
    if (!(BarStyle_Header(out->style).revisedFlags & 1)) {
        startDiffers = revStart != start;
        finishDiffers = revFinish != finish && !milestone;
    }
    out->flags = 0;
    if (startDiffers) out->flags |= kGraphBar_RevisedStartDiffers;
    if (finishDiffers) out->flags |= kGraphBar_RevisedFinishDiffers;
    if (startDiffers || finishDiffers) out->flags |= kGraphBar_RevisedShown;

    out->startX = SRE_xCoord_From_Moment(section, start);
    // A milestone is a single point, so its finish coordinates stay NilI.
    out->finishX = milestone ? NilI : SRE_xCoord_From_Moment(section, finish);
    out->revStartX = SRE_xCoord_From_Moment(section, revStart);
    out->revFinishX = milestone ? NilI : SRE_xCoord_From_Moment(section, revFinish);
    // A bar that was never moved in its row has no stored offset: it rests at the row top.
    const Int offset = db->DB_Get_Int(kBarsFile, kBarsFile, kVPlnSREGraphBar_VOffsetFld, bar);
    out->centreY = Int(rowTop + (offset == NilI ? 0 : offset));

    Double percent = NilD;
    db->getPercentComplete(bar, percent);
    // A zero or missing percent becomes 0 if the bar has an actual start and NilD if not, which
    // keeps started and unstarted bars apart.
    if (percent == NilD || percent == 0) {
        rMoment actual;
        db->getActualStartMoment(bar, actual);
        percent = actual.isEmpty() ? NilD : 0;
    }
    out->percent = percent;
    // One scheduled end strictly between NilI and MaxI is enough.
    return (out->startX > NilI && out->startX < MaxI) || (out->finishX > NilI && out->finishX < MaxI);
}
