/*
 * Works out where links between bars, and pointers from text blocks and pictures, begin and end on
 * the Gantt. A date gives an end its horizontal place through SRE_xCoord_From_Moment; the stored
 * vertical offset is relative to the row, so the two GraphLink builders add the row's top to it.
 * Bar ends are named by a kind: 1 to 3 for the start, middle and finish of the scheduled bar, 4 to
 * 6 for the revised bar, and 7 to 9 for the progress position. NilI and MaxI mark a horizontal
 * place that is off the timeline. Bar styles needed on the way can be held in a small memo, which
 * SchedSRE_Keep_Link_BarStyles switches and empties.
 */
#include <algorithm>
#include <cmath>

#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "document/items/rSchdlItem.h"
#include "document/links/cLinkStyle.h"
#include "document/links/cLinkStyleTbl.h"
#include "engine/critpath/cCritPathTbl.h"
#include "engine/links/rLink.h"
#include "engine/schedule/ScheduleEngineUtils.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/GanttReachIndex.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {
constexpr UInt kSchedSRELinks_ActivityFld = 27;
constexpr UInt kSchedSRELinks_VOffsetFld = 24;
// Text-block and picture fields: anchor date and time, vertical offset, the stored look, activity.
constexpr UInt kSchedSRELinks_ItemDateFld = 1;
constexpr UInt kSchedSRELinks_ItemTimeFld = 2;
constexpr UInt kSchedSRELinks_ItemVOffsetFld = 3;
constexpr UInt kSchedSRELinks_ItemActivityFld = 6;

// Both bounds are excluded because NilI and MaxI are themselves the marks for a date with no place
// on the line.
bool SchedSRELinks_OnLine(Long x) { return x > NilI && x < MaxI; }
// An offset that was never set is stored as NilI and has to become 0 here, or the sum with the row
// top would throw the bar far off its row.
Int SchedSRELinks_BarVOffset(cVPlnDB* db, UInt bar) {
    const Int stored = db->DB_Get_Int(kBarsFile, kBarsFile, kSchedSRELinks_VOffsetFld, bar);
    return stored == NilI ? Int(0) : stored;
}

// Line width is divided by 100 before it joins the height, so a height of 8 with a lineWidth of
// 250 gives 10; the cast drops any fraction.
Int SchedSRELinks_BodySize(const rCOMPONENTPARTDef& part) {
    const rBar body = Part_Body(part);
    return Int(body.height + body.lineWidth / 100);
}
}  // namespace

namespace {
Int SchedSRELinks_RadOff(const rBarStyle& style, Int revisedMode, Int kind);
}  // namespace

// Reads the style from the document on each call, for callers that have no view;
// SchedSRE_Link_RadOff is the twin that goes through the memo, so the guards of the two must stay
// alike. The style test comes first: without a style the result is 5 (11 / 2 in whole numbers)
// even for a kind outside 1 to 9, while a styled bar gives 0 for such a kind.
Int Get_Link_RadOff(cVPlnDB* db, Int revisedMode, UInt styleId, Int kind) {
    if (styleId < 1 || !db) return 11 / 2;
    if (kind <= 0 || kind > 9) return 0;
    rBarStyle style;
    db->VPlnDB_Get_BarStyle(styleId, &style, false, false);
    return SchedSRELinks_RadOff(style, revisedMode, kind);
}

namespace {
// Picks the size of whatever is drawn at the given end, then halves it to get the distance from
// its centre to its edge. Start and finish kinds use the size of a point symbol; the middle kinds
// 2, 5 and 8 use the thickness of the bar's body, from parts 0, 1 and 2 in turn. Callers have
// already limited kind to 1 to 9, which is why the default can stand for 6 and 9.
Int SchedSRELinks_RadOff(const rBarStyle& style, Int revisedMode, Int kind) {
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
        // With revisedMode 1 the revised part's start point is measured; with other modes its
        // finish point stands for this end too.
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
    // Whole-number halving: a symbol of size 9 gives 4.
    return Int(size / 2);
}
}  // namespace

// Holds up to four styles in the order they were first asked for. Nothing is evicted: a fifth
// style is read from the document on each request. Entries at or past count are leftovers and must
// not be searched.
struct cSchedSRE::StyleMemo {
    static constexpr Int kSize = 4;
    struct Entry {
        UInt id = 0;
        rBarStyle style;
    };
    Entry entries[kSize];
    Int count = 0;
};

// Emptying the memo on both switching on and switching off is what keeps a style from one run out
// of the next, where the document may have changed. The storage itself stays allocated. A
// reference obtained from the memo earlier must not be used after this call, since its entry may
// be filled again with another style.
void cSchedSRE::SchedSRE_Keep_Link_BarStyles(bool keep) const {
    mStyleMemoActive = keep;
    if (mStyleMemo) mStyleMemo->count = 0;
}

// The reference returned points either into the memo or at the caller's scratch, so scratch must
// live as long as the result is used. The entries sit in a fixed array, so adding one does not
// move those already handed out. Callers check that there is a document and that styleId is at
// least 1 before calling.
const rBarStyle& cSchedSRE::SchedSRE_Link_BarStyle(UInt styleId, rBarStyle* scratch) const {
    // While a pointer analysis runs the document cannot change: each style is read once.
    if (mStyleMemoActive) {
        if (!mStyleMemo) mStyleMemo = std::make_shared<StyleMemo>();
        StyleMemo& memo = *mStyleMemo;
        for (Int i = 0; i < memo.count; ++i)
            if (memo.entries[i].id == styleId) return memo.entries[i].style;
        if (memo.count < StyleMemo::kSize) {
            StyleMemo::Entry& e = memo.entries[memo.count++];
            e.id = styleId;
            utilDB()->VPlnDB_Get_BarStyle(styleId, &e.style, false, false);
            return e.style;
        }
    }
    // Reached when the memo is off and also when its four entries are taken by other styles.
    utilDB()->VPlnDB_Get_BarStyle(styleId, scratch, false, false);
    return *scratch;
}

// Uses the same guards and the same size rule as Get_Link_RadOff, but takes the style through the
// memo, which spares repeated reads while many links are rebuilt.
Int cSchedSRE::SchedSRE_Link_RadOff(Int revisedMode, UInt styleId, Int kind) const {
    if (styleId < 1 || !utilDB()) return 11 / 2;
    if (kind <= 0 || kind > 9) return 0;
    rBarStyle scratch;
    return SchedSRELinks_RadOff(SchedSRE_Link_BarStyle(styleId, &scratch), revisedMode, kind);
}

// Goes from the bar to its activity, from the activity to its line in the report, and from the
// line to its top. It fails for a bar without an activity and for an activity that has no line
// here; line and top are then left untouched.
bool cSchedSRE::SchedSRE_Get_Bar_LineNum_RTop32(UInt bar, Long* line, Long* top) const {
    cVPlnDB* db = utilDB();
    cSRpt* report = SRE_SRpt();
    if (!db || !report) return false;
    // Activity ids run to 65,535: read unsigned.
    const UInt activity = db->DB_Get_UInt(kBarsFile, kBarsFile, kSchedSRELinks_ActivityFld, bar);
    if (activity == 0 || activity == NilUI) return false;
    const Long n = SchedSRE_Activity_Line(activity);
    if (n < 1) return false;
    Long t = 0, b = 0;
    SRE_Line_32_TBRect(n, &t, &b);
    if (line) *line = n;
    if (top) *top = t;
    return true;
}

// Finds the link end for kind 1 (start) or 3 (finish), moving it to the revised bar when that
// applies; other kinds leave both moments empty. The v returned is relative to the top of the
// bar's row. Both h and v are written even when the result is false because x is off the line.
bool cSchedSRE::SchedSRE_Get_Bar_Link_Coords(Int kind, UInt bar, Int section, Int* h, Int* v,
                                             bool wantPullBack, Int* pullBack) const {
    cVPlnDB* db = utilDB();
    if (!db || !h || !v) return false;
    UInt styleId = 0;
    db->getBarStyleID(bar, styleId);
    rBarStyle scratch;
    // Without a style, the default-built scratch merely gives the reference something to bind to;
    // the offsets below are skipped for styleId 0.
    const rBarStyle& style = styleId >= 1 ? SchedSRE_Link_BarStyle(styleId, &scratch) : scratch;
    Int revisedMode = 2, revisedOffset = 0;
    Char revisedFlags = 0;
    if (styleId >= 1) {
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
        // Turns 1 into 4 and 3 into 6. This has to come before the pull-back and the part choice
        // below, which both go by the shifted kind.
        kind = Int(kind + 3);
        if (styleId >= 1) y = Int(y - revisedOffset);
    }
    if (pullBack) *pullBack = wantPullBack ? SchedSRE_Link_RadOff(revisedMode, styleId, kind) : Int(0);
    Int x = SRE_xCoord_From_Moment(section, moment);
    // Point offsets are added to real coordinates alone: NilI plus an offset of 3 would exceed
    // NilI and pass the final test as a valid place.
    if (styleId >= 1 && kind >= 1 && kind <= 6 && x > NilI && x < MaxI) {
        const rCOMPONENTPARTDef& part = style.parts[kind <= 3 ? 0 : 1];
        // When revisedMode is 2, a revised start is placed by the finish point of the revised
        // part, so kind 4 moves from the first test to the second.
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

// Translates a link type into the bar ends it joins: finish-to-start gives 3 and 1, so the line
// leaves the predecessor's finish and reaches the successor's start. A type not listed is drawn
// from start to finish, 1 and 3.
void cSchedSRE::SchedSRE_Link_End_Kinds(Int type, Int* fromKind, Int* toKind) {
    Int from = 1, to = 3;
    switch (type) {
    case kLink_FinishToStart:
        from = 3, to = 1;
        break;
    case kLink_StartToStart:
        from = 1, to = 1;
        break;
    case kLink_FinishToFinish:
        from = 3, to = 3;
        break;
    default:
        break;
    }
    if (fromKind) *fromKind = from;
    if (toKind) *toKind = to;
}

// Builds the n-th successor link of a bar, counting from 1. The caller supplies the top of the
// predecessor's row; the successor's is looked up here, so a successor whose activity has no line
// in the report makes the link fail. On failure link may already hold a style and must not be
// drawn.
bool cSchedSRE::SchedSRE_Get_Bar_GraphLink(UInt bar, Long rowTop, Long n, rGraphLink* link) const {
    cVPlnDB* db = utilDB();
    // The view is made over a schedule view model only.
    auto* report = static_cast<cSchedSRpt*>(SRE_SRpt());
    if (!db || !report || !link) return false;
    // The stored lines are read in place: a pointer move builds many links.
    Long count = 0;
    const rSuccLinkTL* lines = db->getSuccessorLines(bar, count);
    if (!lines || n < 1 || n > count) return false;
    const rSuccLinkTL line = lines[n - 1];

    cLinkStyleTbl* styles = report->SchedSRpt_LinkStyles();
    if (!styles) return false;
    // Style 2 serves links off the critical paths. A link on path number k asks for style 2 + k,
    // so path 1 is drawn with style 3.
    Long styleNumber = 2;
    if (const cCritPathTbl* paths = db->getCritPathTbl();
        paths && paths->CritPathTbl_Leg_On_CritPath(bar, line.bar)) {
        const Long k = paths->CritPathTbl_CritPathNum_From_Vertex(bar);
        // Paths past the end of the table take the last critical-path style.
        styleNumber = 2 + k <= styles->LinkStyleTbl_NumStyles() ? 2 + k : 3;
        // A table without critical-path styles draws such links as the others.
        if (styleNumber > styles->LinkStyleTbl_NumStyles()) styleNumber = 2;
    }
    link->style = styles->LinkStyleTbl_LinkStyle(styleNumber);
    if (!link->style) return false;

    Long succTop = 0;
    if (!SchedSRE_Get_Bar_LineNum_RTop32(line.bar, nullptr, &succTop)) return false;
    Int fromKind = 1, toKind = 3;
    SchedSRE_Link_End_Kinds(line.link.type, &fromKind, &toKind);
    Int sh = 0, sv = 0, eh = 0, ev = 0, endPullBack = 0;
    if (!SchedSRE_Get_Bar_Link_Coords(fromKind, bar, kSectMain, &sh, &sv, false, nullptr)) return false;
    // The pull-back is requested for the successor's end alone, and just when the style has an
    // arrow head with some length; otherwise it stays 0.
    if (!SchedSRE_Get_Bar_Link_Coords(toKind, line.bar, kSectMain, &eh, &ev,
                                      link->style->mArrowHead.length > 0, &endPullBack))
        return false;
    // rLongPoint takes the vertical value first. The row top is a Long, and the offset within the
    // row is added to it here, so links in long reports keep their full position.
    link->start = rLongPoint{rowTop + sv, sh};
    link->end = rLongPoint{succTop + ev, eh};
    link->startArrowSize = 0;
    link->endArrowSize = endPullBack;
    link->pointCount = 0;
    return true;
}

// Locates exactly the end that kind names and, unlike SchedSRE_Get_Bar_Link_Coords, does not move
// a scheduled end to the revised bar. It also serves the middles and the progress position, which
// pointers can aim at. Kinds outside 1 to 9 fail with h, v and pullBack untouched.
bool cSchedSRE::SchedSRE_Get_Bar_Link_Coords_Actual(Int kind, UInt bar, Int section, Int* h, Int* v,
                                                    bool wantPullBack, Int* pullBack) const {
    cVPlnDB* db = utilDB();
    if (!db || !h || !v) return false;
    UInt styleId = 0;
    db->getBarStyleID(bar, styleId);
    rBarStyle scratch;
    const rBarStyle& style = styleId >= 1 ? SchedSRE_Link_BarStyle(styleId, &scratch) : scratch;
    Int revisedMode = 2, revisedOffset = 0;
    if (styleId >= 1) {
        const rBarStyleHeader head = BarStyle_Header(style);
        revisedMode = head.revisedMode;
        revisedOffset = head.revisedOffset;
    }
    rMoment start, finish, revStart, revFinish;
    db->getScheduledStartMoment(bar, start);
    db->getScheduledFinishMoment(bar, finish);
    db->getRevisedStartMoment(bar, revStart);
    db->getRevisedFinishMoment(bar, revFinish);
    auto x = [&](const rMoment& m) { return Long(SRE_xCoord_From_Moment(section, m)); };
    Long at = NilI;
    switch (kind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6: {
        // The start, middle or finish of the scheduled (1-3) or revised (4-6) bar.
        const rMoment& from = kind >= 4 ? revStart : start;
        const rMoment& to = kind >= 4 ? revFinish : finish;
        // Reduces both groups to the same three places: kinds 1 and 4 give 0 (start), 2 and 5 give
        // 1 (middle), 3 and 6 give 2 (finish). The middle is taken between coordinates, not dates:
        // ends at 100 and 160 give 130.
        const Int point = (kind - 1) % 3;
        at = point == 0 ? x(from) : point == 2 ? x(to) : (x(from) + x(to)) / 2;
        break;
    }
    case 7:
    case 8:
    case 9: {
        Double percent = 0;
        db->getPercentComplete(bar, percent);
        // With no progress recorded, or no revised start to measure from, the position is that of
        // the revised start.
        if (percent == 0 || percent == NilD || revStart.isEmpty()) {
            at = x(revStart);
        } else {
            Double units = 0;
            const Long unit = db->getDurationUnits();
            ScheduleEngineUtils::CalculateUnits(db, Long(bar), revStart, revFinish, units, unit);
            rMoment progress;
            // The duration is rounded to whole units before the percentage is taken, not after:
            // 9.6 units become 10, and 25 percent places the mark 2.5 units after the revised
            // start.
            ScheduleEngineUtils::CalculateFinishDate(db, Long(bar), revStart,
                                                     std::rint(units) * percent / 100, progress);
            at = x(progress.isEmpty() ? revStart : progress);
        }
        break;
    }
    default:
        return false;
    }
    if (pullBack) *pullBack = 0;
    Long y = SchedSRELinks_BarVOffset(db, bar);
    if (wantPullBack && pullBack) *pullBack = SchedSRE_Link_RadOff(revisedMode, styleId, kind);
    // A revised bar that equals the scheduled one is drawn in its place.
    if (kind >= 4 && styleId >= 1 && !(revStart == start && revFinish == finish)) y -= revisedOffset;
    if (styleId >= 1 && SchedSRELinks_OnLine(at)) {
        // Progress kinds 7 to 9 borrow the points of the revised part, as kinds 4 to 6 do. The
        // middle kinds 2, 5 and 8 match neither side below and so get no point offset.
        const rCOMPONENTPARTDef& part = style.parts[kind <= 3 ? 0 : 1];
        const bool startSide = kind == 1 || kind == 4 || kind == 7;
        const bool finishSide = kind == 3 || kind == 6 || kind == 9;
        if (startSide || finishSide) {
            // Kind 1 is exempt from the revisedMode test because the mode concerns the revised
            // bar: with mode 2, kinds 4 and 7 use the finish point while kind 1 keeps its start
            // point.
            const bool useFinish = finishSide || (kind != 1 && revisedMode == 2);
            const rBarPoint point = useFinish ? Part_FinishPoint(part) : Part_StartPoint(part);
            at += point.hOffset;
            y -= point.vOffset;
        }
    }
    *h = Int(std::clamp<Long>(at, NilI, MaxI));
    *v = Int(y);
    return SchedSRELinks_OnLine(at);
}

// The result speaks for the start alone; a caller that needs the finish has to test finishH
// itself. v receives the start's offset first and the finish's second, and these can differ
// because each end has its own point offset.
bool cSchedSRE::SchedSRE_Get_Bar_Link_Location(UInt bar, Int section, Int* startH, Int* finishH,
                                               Int v[2]) const {
    Int sv = 0, fv = 0, sh = NilI, fh = NilI;
    const bool ok = SchedSRE_Get_Bar_Link_Coords(1, bar, section, &sh, &sv, false, nullptr);
    SchedSRE_Get_Bar_Link_Coords(3, bar, section, &fh, &fv, false, nullptr);
    if (startH) *startH = sh;
    if (finishH) *finishH = fh;
    if (v) v[0] = sv, v[1] = fv;
    return ok;
}

// Gives the plain scheduled position: revised dates and the style's point offsets play no part,
// and both ends must be on the line for success.
bool cSchedSRE::SchedSRE_Get_Bar_Sched_Loc(UInt bar, Int section, Int* startH, Int* finishH, Int* v) const {
    cVPlnDB* db = utilDB();
    if (!db) return false;
    rMoment start, finish;
    db->getScheduledStartMoment(bar, start);
    db->getScheduledFinishMoment(bar, finish);
    const Int sh = SRE_xCoord_From_Moment(section, start), fh = SRE_xCoord_From_Moment(section, finish);
    if (startH) *startH = sh;
    if (finishH) *finishH = fh;
    if (v) *v = SchedSRELinks_BarVOffset(db, bar);
    return SchedSRELinks_OnLine(sh) && SchedSRELinks_OnLine(fh);
}

// Handles text blocks and pictures, whose anchor fields have the same numbers in both files. The
// offset in v is relative to the row top, and both outputs are written even if the anchor is off
// the line.
bool cSchedSRE::SchedSRE_Get_Item_Loc(UInt file, UInt id, Int section, Int* h, Int* v) const {
    cVPlnDB* db = utilDB();
    if (!db || (file != kTextBlocksFile && file != kPicturesFile)) return false;
    W_Bug("_Get_Item_Loc");
    const rMoment m(db->DB_Get_Long(file, file, kSchedSRELinks_ItemDateFld, id),
                    db->DB_Get_Int(file, file, kSchedSRELinks_ItemTimeFld, id));
    const Int x = SRE_xCoord_From_Moment(section, m);
    const Int offset = db->DB_Get_Int(file, file, kSchedSRELinks_ItemVOffsetFld, id);
    if (h) *h = x;
    if (v) *v = offset == NilI ? Int(0) : offset;
    return SchedSRELinks_OnLine(x);
}

// Returns true in every case, so the line number is the real answer: 0 or less means the activity
// has no row here, and top is then 0.
bool cSchedSRE::SchedSRE_Get_Leader_LineNum_ActRTop(UInt activity, Long* line, Long* top) const {
    cSRpt* report = SRE_SRpt();
    const Long n = report && activity != 0 && activity != NilUI ? SchedSRE_Activity_Line(activity) : 0;
    Long t = 0;
    if (n >= 1) SRE_Line_32_TBRect(n, &t, nullptr);
    if (line) *line = n;
    if (top) *top = t;
    return true;
}

// Turns the line number from SchedSRE_Get_Leader_LineNum_ActRTop into a proper success flag. Once
// the file type is accepted, line and top are written even on failure.
bool cSchedSRE::SchedSRE_Get_Item_LineNum_RTop32(UInt file, UInt id, Long* line, Long* top) const {
    cVPlnDB* db = utilDB();
    if (!db || (file != kTextBlocksFile && file != kPicturesFile)) return false;
    const UInt activity = db->DB_Get_UInt(file, file, kSchedSRELinks_ItemActivityFld, id);
    Long n = 0, t = 0;
    SchedSRE_Get_Leader_LineNum_ActRTop(activity, &n, &t);
    if (line) *line = n;
    if (top) *top = t;
    return n >= 1;
}

// Pass NilL as rowTop to have the item's row looked up; a caller that already knows the top saves
// that search. An item whose anchor is off the line has no box.
bool cSchedSRE::SchedSRE_Get_Item_Box(UInt file, UInt id, Int section, Long rowTop, rLongPoint* topLeft,
                                      rLongPoint* bottomRight) const {
    cVPlnDB* db = utilDB();
    if (!db || !SRE_SRpt() || SRE_SRpt()->SRpt_NumSchedCols() <= 0) return false;
    rSchdlItem header{};
    if (id == 0 || !db->getItemHeader(file, id, header)) return false;
    if (rowTop == NilL && !SchedSRE_Get_Item_LineNum_RTop32(file, id, nullptr, &rowTop)) return false;
    Int h = NilI, v = 0;
    if (!SchedSRE_Get_Item_Loc(file, id, section, &h, &v)) return false;
    // The first two values of the look are the item's height and width.
    const Long top = rowTop + v;
    if (topLeft) *topLeft = rLongPoint{top, h};
    // The far edges lie one past the stored size: an item 20 high with its top at 100 ends at 121.
    if (bottomRight) *bottomRight = rLongPoint{top + header.position.v + 1, Long(h) + header.position.h + 1};
    return true;
}

// Chooses the point on the item's box from which the pointer leaves, given where it ends, so the
// end must be known first. In the general case each axis is settled by itself: the nearer edge if
// the end lies outside the box, the middle if it lies within. For a box from 100 to 160 across and
// 20 to 40 down, an end at 200 across and 25 down gives a start at 160, 30.
void cSchedSRE::SchedSRE_Leader_GetStartCordsFromEndCord(UInt file, UInt id, Long rowTop,
                                                         const rLeaderTL& leader, Long eh, Long ev,
                                                         Long* startH, Long* startV, Int section) const {
    rLongPoint tl, br;
    if (!SchedSRE_Get_Item_Box(file, id, section, rowTop, &tl, &br)) {
        // With no box, all four edges collapse to NilI, and every branch below then yields NilI
        // for both parts of the start.
        tl = br = rLongPoint{NilI, NilI};
    }
    const Long left = tl.h, top = tl.v, right = br.h, bottom = br.v;
    const Int routing = leader.style ? Int(leader.style->mShape) : 1;
    Long sh = 0, sv = 0;
    bool done = false;
    // Shape 3 leaves from the centre of the top or bottom edge; an end level with the box falls
    // through to the general rule.
    if (routing == 3) {
        if (ev <= top) {
            sh = (left + right) / 2, sv = top, done = true;
        } else if (ev >= bottom) {
            sh = (left + right) / 2, sv = bottom, done = true;
        }
    } else if (routing == 2 && !(left < eh && eh < right)) {
        sh = right < eh ? right : left;
        sv = (top + bottom) / 2;
        done = true;
    }
    if (!done) {
        sh = eh < left ? left : eh > right ? right : (left + right) / 2;
        sv = ev < top ? top : ev > bottom ? bottom : (top + bottom) / 2;
    }
    if (startH) *startH = sh;
    if (startV) *startV = sv;
}

// Builds the n-th pointer of a text block or picture, counting from 1. The end is settled first,
// from a date in a row or from a bar, since the start depends on it. A missing leader style fails
// before the style is read further down.
bool cSchedSRE::SchedSRE_Get_Item_GraphLink(UInt file, UInt id, Long n, Long rowTop, rGraphLink* link) const {
    cVPlnDB* db = utilDB();
    if (!db || !link) return false;
    const cVLT* table = db->VPlnDB_BlkLinkTbl(file, id);
    if (!table) return false;
    // rowTop is a copy, so the value found replaces NilL for the rest of this method and the row
    // is not searched for again when the start is computed.
    if (rowTop == NilL && !SchedSRE_Get_Item_LineNum_RTop32(file, id, nullptr, &rowTop)) return false;
    rLeaderTL leader;
    if (n < 1 || n > table->mNumLines || !db->VPlnDB_Get_Item_Leader(file, id, n, &leader)) return false;
    link->style = leader.style;
    if (!link->style) return false;
    Long eh = 0, ev = 0;
    Int endPullBack = 0;
    if (leader.kind == kLeader_ToMoment) {
        eh = SRE_xCoord_From_Moment(kSectMain, leader.moment());
        Long line = 0, top = 0;
        SchedSRE_Get_Leader_LineNum_ActRTop(leader.row, &line, &top);
        // The line has to be tested because the lookup above reports success even when the
        // activity has no row. A pointer to a date keeps a pull-back of 0.
        if (line < 1) return false;
        ev = top + leader.toMoment.value;
    } else if (leader.kind == kLeader_ToItem) {
        Int h = 0, v = 0;
        const UInt bar = leader.toItem.target;
        // The value stored with the target is itself the end kind, 1 to 9, so a pointer can aim at
        // a middle or at the progress position. Pull-back is requested for arrow kinds above 1.
        if (!SchedSRE_Get_Bar_Link_Coords_Actual(Int(leader.toItem.value), bar, kSectMain, &h, &v,
                                                 leader.style->mArrowKind > 1, &endPullBack))
            return false;
        Long top = 0;
        if (!SchedSRE_Get_Bar_LineNum_RTop32(bar, nullptr, &top)) return false;
        eh = h;
        ev = top + v;
    } else {
        return false;
    }
    Long sh = 0, sv = 0;
    SchedSRE_Leader_GetStartCordsFromEndCord(file, id, rowTop, leader, eh, ev, &sh, &sv, kSectMain);
    link->start = rLongPoint{sv, sh};
    link->end = rLongPoint{ev, eh};
    link->startArrowSize = 0;
    link->endArrowSize = endPullBack;
    link->pointCount = 0;
    return true;
}

// Adjusts the tracked point while an item is dragged. Bit 0 of snapFlags snaps it across to the
// timeline grid and bit 1 snaps it down to the row grid; scrolling comes last so that it works
// with the snapped point.
Int Hk_SRE_Trk_Item(const Point& mouse, Rect rect, Point* pt, Int constraints, Int* h, Int* v, char* data) {
    const auto* d = reinterpret_cast<const rItemTrkHookData*>(data);
    if (!d || !d->view || !pt) return 0;
    if (d->snapFlags & 1) pt->h = d->view->SRE_Get_Sched_xGrid_Coord(cSRE::kSectMain, pt->h, d->timelineGrid);
    if (d->snapFlags & 2) pt->v = d->view->SRE_Get_yGrid_Coord(pt->v, NilL, d->alignGrid, nullptr, 0, 0, 0);
    // The scroll hook takes the view itself as its data, not this hook's record.
    if (d->autoScroll) Hk_SRE_Trk_Scrl(mouse, rect, pt, constraints, h, v, reinterpret_cast<char*>(d->view));
    return 0;
}
