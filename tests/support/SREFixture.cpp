/*
 * Builds a small schedule document, a report with a chosen column and timeline layout, and an
 * editor over both. Each stage needs the one before: the schema precedes the report, and columns,
 * timeline and records are in place before the editor is constructed.
 */
#include "support/SREFixture.h"

#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "document/schema/DocumentSchemaBuilder.h"
#include "support/ScheduleDB.h"

// Lines count from 1; a stored 0, or a line beyond the table, falls back to the default height.
Int cSREFixtureRpt::SRpt_LineHth(Long line) {
    if (line >= 1 && line <= Long(mHeights.size()) && mHeights[size_t(line - 1)] > 0)
        return mHeights[size_t(line - 1)];
    return mDfltHeight;
}

void cSREFixtureRpt::SRpt_Set_LineHth(Long line, Int height, bool refresh) {
    if (line < 1) return;
    // Lines skipped over by the growth get 0 and so keep the default height.
    if (Long(mHeights.size()) < line) mHeights.resize(size_t(line), 0);
    const Long old = SRpt_LineHth(line);
    mHeights[size_t(line - 1)] = height;
    // The total moves by the difference of effective heights: a line going from the default 18 to
    // 30 adds 12, and setting it to 0 later takes 12 off. Lines past the displayed count only
    // store their height.
    if (line <= SRpt_RecDisTbl_NumLines()) mTotHthLines += SRpt_LineHth(line) - old;
    SRpt_Inval_LineTops();
    if (refresh) SRpt_VDate_All_SREs(1, 1);
}

void cSREFixtureRpt::SetTimeline(Int pos, Int unit, Long n, Int width, rMoment start) {
    mSchedColPos = pos;
    mSchedUnits = unit;
    for (Int& w : mSchedColWth) w = width;
    mStartMom = start;
    mFinishMom.clear();
    mNumSchedCols = n;
    SRpt_VDate();
}

// The month comes first in the call: 1, 5 is 5 January.
rMoment SREFixture_Start() { return rMoment(cDateTime::DateTime_DayNum_From_Date(1, 5, 2026), 0); }

SREFixture::SREFixture(IUtilViewHost& host, const SREFixtureOptions& o)
    : doc(ZOV::RetainPointer<cVPlnDB>::Adopt(new cVPlnDB)), report(new cSREFixtureRpt) {
    cDB::initializeNewDB(*doc, nullptr, nullptr);
    // EXPECT rather than ASSERT, because ASSERT returns from the function and a constructor does
    // not allow that.
    EXPECT_EQ(DocumentSchema_Build(doc.get()), 0);
    doc->VPlnDB_Set_Key_Files_Flds_Rpts();
    report->mDfltHeight = o.lineHeight;
    const cStr name("Schedule");
    cRpt::initializeNewReport(report, &name, doc.get(), 4);
    // Activity fields 2, 3, 5, ... in turn, one per width.
    UInt field = 2;
    for (Int w : o.widths) {
        report->SRpt_Add_Dflt_Col(4, field, MaxI);
        report->SRpt_Set_Rpt_ColWth(report->SRpt_NumRptColumns(), w, false, false);
        field = UInt(field == 2 ? 3 : field + 1);
    }
    report->SetLockedCols(o.lockedLeft, o.lockedRight);
    // With timelinePos at 0 and two locked-left columns the timeline starts at combined column 3.
    if (o.dayColumns > 0)
        report->SetTimeline(o.timelinePos > 0 ? o.timelinePos : Int(o.lockedLeft + 1), 2, o.dayColumns,
                            o.dayWidth, SREFixture_Start());
    else
        report->HideTimeline();
    for (Long i = 1; i <= o.records; ++i) {
        const UInt rec = NewRec(doc.get(), 4);
        records.push_back(rec);
        report->SRpt_Add_Record(rec, i, false, false, false);
    }
    editor = new cTestSRE(host, host.useableRect(), doc.get(), report);
}

// The document goes last because its retaining pointer is a member, destroyed after this body has
// run.
SREFixture::~SREFixture() {
    DISP_Obj(editor);
    DISP_Obj(report);
}
