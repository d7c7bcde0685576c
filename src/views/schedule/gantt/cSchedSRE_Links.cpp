#include "core/log/W_Bug.h"
#include "document/cVPlnDB.h"
#include "document/links/cLinkStyle.h"
#include "document/links/cLinkStyleTbl.h"
#include "engine/critpath/cCritPathTbl.h"
#include "engine/links/rLink.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {
constexpr UInt kSchedSRELinks_ActivityFld = 27;
constexpr UInt kSchedSRELinks_VOffsetFld = 24;

Int SchedSRELinks_BodySize(const rCOMPONENTPARTDef& part) {
    const rBar body = Part_Body(part);
    return Int(body.height + body.lineWidth / 100);
}
}  // namespace

Int Get_Link_RadOff(cVPlnDB* db, Int revisedMode, UInt styleId, Int kind) {
    if (styleId < 1 || !db) return 11 / 2;
    if (kind <= 0 || kind > 9) return 0;
    rBarStyle style;
    db->VPlnDB_Get_BarStyle(styleId, &style, false, false);
    const rCOMPONENTPARTDef& sched = style.parts[0];
    const rCOMPONENTPARTDef& revised = style.parts[1];
    Int size = 0;
    switch (kind) {
    case 1:
        size = Part_StartPoint(sched).size;
        break;
    case 3:
        size = Part_FinishPoint(sched).size;
        break;
    case 2:
        size = SchedSRELinks_BodySize(sched);
        W_Bug("aBarPointSz = ", size);
        break;
    case 4:
    case 7:
        size = revisedMode == 1 ? Part_StartPoint(revised).size : Part_FinishPoint(revised).size;
        break;
    case 5:
        size = SchedSRELinks_BodySize(revised);
        break;
    case 8:
        size = SchedSRELinks_BodySize(style.parts[2]);
        break;
    default:  // 6 and 9
        size = Part_FinishPoint(revised).size;
        break;
    }
    return Int(size / 2);
}

bool cSchedSRE::SchedSRE_Get_Bar_LineNum_RTop32(UInt bar, Long* line, Long* top) const {
    cVPlnDB* db = utilDB();
    cSRpt* report = SRE_SRpt();
    if (!db || !report) return false;
    const Int activity = db->DB_Get_Int(kBarsFile, kBarsFile, kSchedSRELinks_ActivityFld, bar);
    if (activity <= 0) return false;
    const Long n = report->SRpt_RecDisTbl_RecLNum(UInt(activity));
    if (n < 1) return false;
    Long t = 0, b = 0;
    SRE_Line_32_TBRect(n, &t, &b);
    if (line) *line = n;
    if (top) *top = t;
    return true;
}

bool cSchedSRE::SchedSRE_Get_Bar_Link_Coords(Int kind, UInt bar, Int section, Int* h, Int* v,
                                             bool wantPullBack, Int* pullBack) const {
    cVPlnDB* db = utilDB();
    if (!db || !h || !v) return false;
    UInt styleId = 0;
    db->getBarStyleID(bar, styleId);
    rBarStyle style;
    Int revisedMode = 2, revisedOffset = 0;
    Char revisedFlags = 0;
    if (styleId >= 1) {
        db->VPlnDB_Get_BarStyle(styleId, &style, false, false);
        const rBarStyleHeader head = BarStyle_Header(style);
        revisedMode = head.revisedMode;
        revisedOffset = head.revisedOffset;
        revisedFlags = head.revisedFlags;
    }
    rMoment sched, revised;
    if (kind == 1) {
        db->getScheduledStartMoment(bar, sched);
        db->getRevisedStartMoment(bar, revised);
    } else if (kind == 3) {
        db->getScheduledFinishMoment(bar, sched);
        db->getRevisedFinishMoment(bar, revised);
    }
    const Int stored = db->DB_Get_Int(kBarsFile, kBarsFile, kSchedSRELinks_VOffsetFld, bar);
    Int y = stored == NilI ? Int(0) : stored;
    rMoment moment = sched;
    // A bar that has no revised dates yet has nothing to move the link to.
    if (!revised.isEmpty() && ((revisedFlags & 1) || revised != sched)) {
        moment = revised;
        kind = Int(kind + 3);
        if (styleId >= 1) y = Int(y - revisedOffset);
    }
    if (pullBack) *pullBack = wantPullBack ? Get_Link_RadOff(db, revisedMode, styleId, kind) : Int(0);
    Int x = SRE_xCoord_From_Moment(section, moment);
    if (styleId >= 1 && kind >= 1 && kind <= 6 && x > NilI && x < MaxI) {
        const rCOMPONENTPARTDef& part = style.parts[kind <= 3 ? 0 : 1];
        const bool startOffsets = kind == 1 || (kind == 4 && revisedMode != 2);
        const bool finishOffsets = kind == 3 || kind == 6 || (kind == 4 && revisedMode == 2);
        if (startOffsets || finishOffsets) {
            const rBarPoint point = startOffsets ? Part_StartPoint(part) : Part_FinishPoint(part);
            x = Int(x + point.hOffset);
            y = Int(y - point.vOffset);
        }
    }
    *h = x;
    *v = y;
    return x > NilI && x < MaxI;
}

bool cSchedSRE::SchedSRE_Get_Bar_GraphLink(UInt bar, Long rowTop, Long n, rGraphLink* link) const {
    cVPlnDB* db = utilDB();
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!db || !report || !link) return false;
    SuccessorsTable successors;
    db->getSuccessorsTable(bar, successors);
    if (n < 1 || n > successors.mNumLines) return false;
    const rSuccLinkTL line = successors.Line(n);

    cLinkStyleTbl* styles = report->SchedSRpt_LinkStyles();
    if (!styles) return false;
    Long styleNumber = 2;
    if (const cCritPathTbl* paths = db->getCritPathTbl();
        paths && paths->CritPathTbl_Leg_On_CritPath(bar, line.bar)) {
        const Long k = paths->CritPathTbl_CritPathNum_From_Vertex(bar);
        // Paths past the end of the table take the last critical-path style.
        styleNumber = 2 + k <= styles->LinkStyleTbl_NumStyles() ? 2 + k : 3;
    }
    link->style = styles->LinkStyleTbl_LinkStyle(styleNumber);
    if (!link->style) return false;

    Long succTop = 0;
    if (!SchedSRE_Get_Bar_LineNum_RTop32(line.bar, nullptr, &succTop)) return false;
    Int fromKind = 1, toKind = 3;
    switch (line.link.type) {
    case kLink_FinishToStart:
        fromKind = 3, toKind = 1;
        break;
    case kLink_StartToStart:
        fromKind = 1, toKind = 1;
        break;
    case kLink_FinishToFinish:
        fromKind = 3, toKind = 3;
        break;
    default:
        break;
    }
    Int sh = 0, sv = 0, eh = 0, ev = 0, endPullBack = 0;
    if (!SchedSRE_Get_Bar_Link_Coords(fromKind, bar, kSectMain, &sh, &sv, false, nullptr)) return false;
    if (!SchedSRE_Get_Bar_Link_Coords(toKind, line.bar, kSectMain, &eh, &ev,
                                      link->style->mArrowHead.length > 0, &endPullBack))
        return false;
    link->start = rLongPoint{rowTop + sv, sh};
    link->end = rLongPoint{succTop + ev, eh};
    link->startArrowSize = 0;
    link->endArrowSize = endPullBack;
    link->pointCount = 0;
    return true;
}
