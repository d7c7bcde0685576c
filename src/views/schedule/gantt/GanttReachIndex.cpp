#include "views/schedule/gantt/GanttReachIndex.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/table/cVLT.h"
#include "database/db/rValue.h"
#include "document/cVPlnDB.h"
#include "document/items/rSchdlItem.h"
#include "engine/links/rLink.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {
constexpr UInt kGanttReach_ItemTableFld = 4;  // activities: the visible items, in drawing order
constexpr UInt kGanttReach_ItemActivityFld = 6;
constexpr UInt kGanttReach_ItemVOffsetFld = 3;
constexpr UInt kGanttReach_BarActivityFld = 27;
constexpr UInt kGanttReach_BarPredTblFld = 57;
constexpr UInt kGanttReach_BarSuccTblFld = 58;

struct GanttReach_Item {
    UInt file, id;
};

void GanttReach_Items(const cVPlnDB& db, UInt activity, std::vector<GanttReach_Item>* out) {
    out->clear();
    rValue v;
    db.DB_Get_Value(kActivitiesFile, kActivitiesFile, kGanttReach_ItemTableFld, activity, false, v);
    const char* b = v.bytes();
    if (!b) return;
    for (Long at = 0; at + 4 <= v.size; at += 4) {
        Int type = 0;
        UInt id = 0;
        std::memcpy(&type, b + at, 2);
        std::memcpy(&id, b + at + 2, 2);
        out->push_back({UInt(type), id});
    }
}
// The lines of a bar's link table, successors or predecessors, copied into a buffer the caller
// keeps: a build reads every link table of the document, and a table object of its own would
// reallocate its lines for each.
template <class Line>
void GanttReach_LinkLines(const cVPlnDB& db, UInt field, UInt bar, std::vector<Line>* out) {
    out->clear();
    rValue v;
    db.DB_Get_Value(kBarsFile, kBarsFile, field, bar, false, v);
    const char* b = v.bytes();
    const size_t n = b && v.size > 0 ? size_t(v.size) / sizeof(Line) : 0;
    out->resize(n);
    if (n > 0) std::memcpy(static_cast<void*>(out->data()), b, n * sizeof(Line));
}
}  // namespace

GanttReachIndex::Key GanttReachIndex::KeyOf(const cSchedSRE& view) const {
    Key k;
    cVPlnDB* db = view.utilDB();
    auto* report = dynamic_cast<cSchedSRpt*>(view.SRE_SRpt());
    if (!db || !report) return k;
    k.db = db;
    // Dates and durations move bars along their lines, not between lines.
    k.serial = db->VPlnDB_Layout_Serial();
    k.lines = report->SRpt_RecDisTbl_NumLines();
    k.totalHeight = report->SRpt_TotHthLines();
    k.links = report->SchedSRpt_ShowLinks();
    return k;
}

namespace {
// The display lines' bytes: record ids, two bytes a line.
std::pair<const char*, size_t> GanttReach_LineBytes(const cSchedSRE& view) {
    const cDynVLT* shown = view.SRE_SRpt() ? view.SRE_SRpt()->SRpt_RecDisTbl() : nullptr;
    if (!shown || !shown->mLinesHdl || shown->mNumLines <= 0) return {nullptr, 0};
    return {shown->mLinesHdl, size_t(shown->mNumLines) * size_t(shown->mSizeLine)};
}
}  // namespace

bool GanttReachIndex::SameOrder(const cSchedSRE& view) const {
    // A sort or an outline change moves records between lines without storing a value. Every
    // paint asks, at any size of document: the lines' bytes are compared with those the index
    // was built on, which is exact and reads each byte once.
    const auto [bytes, size] = GanttReach_LineBytes(view);
    return size == mOrder.size() && (size == 0 || std::memcmp(bytes, mOrder.data(), size) == 0);
}

void GanttReachIndex::Update(const cSchedSRE& view) {
    const Key k = KeyOf(view);
    if (mBuilt && k == mKey && SameOrder(view)) return;
    mKey = k;
    Build(view);
}

Long GanttReachIndex::CheckedLineOf(const cSchedSRE& view, UInt activity) {
    if (activity == 0) return 0;
    if (mBuilt && KeyOf(view) == mKey) {
        const Long line = LineOfActivity(activity);
        const cSRpt* report = view.SRE_SRpt();
        if (line == 0 || (report && report->SRpt_RecDisTbl_RecID(line) == activity)) return line;
    }
    Update(view);
    return LineOfActivity(activity);
}

void GanttReachIndex::Build(const cSchedSRE& view) {
    mBuilt = true;
    ++mRebuilds;
    const auto [bytes, size] = GanttReach_LineBytes(view);
    mOrder.assign(bytes, bytes + size);
    mSpans.clear();
    mBlockHi.clear();
    mBlockLo.clear();
    mBlockHiSoFar.clear();
    mLineOf.clear();
    cVPlnDB* db = view.utilDB();
    auto* report = dynamic_cast<cSchedSRpt*>(view.SRE_SRpt());
    mNumLines = report ? report->SRpt_RecDisTbl_NumLines() : 0;
    if (!db || !report) return;
    for (Long line = 1; line <= mNumLines; ++line) {
        const UInt a = report->SRpt_RecDisTbl_RecID(line);
        if (a == 0 || a == NilUI) continue;
        if (a >= mLineOf.size()) mLineOf.resize(size_t(a) + 1, 0);
        mLineOf[a] = line;
    }
    const bool links = report->SchedSRpt_ShowLinks();
    auto barLine = [&](UInt bar) -> Long {
        // Activity ids run to 65,535: read unsigned.
        const UInt a = db->DB_Get_UInt(kBarsFile, kBarsFile, kGanttReach_BarActivityFld, bar);
        return a != NilUI ? LineOfActivity(a) : 0;
    };
    auto itemLine = [&](UInt file, UInt id) -> Long {
        const UInt a = db->DB_Get_UInt(file, file, kGanttReach_ItemActivityFld, id);
        return a != NilUI ? LineOfActivity(a) : 0;
    };
    Long lo = 0, hi = 0;
    auto reach = [&](Long l) {
        if (l < 1) return;
        lo = std::min(lo, l);
        hi = std::max(hi, l);
    };
    std::vector<rSuccLinkTL> succ;
    std::vector<rPredLinkTL> pred;
    // The first and last line of a bar with successors and of its successors, taken once: a bar's
    // links are reached from its own line and from the line of each of its successors.
    struct BarReach {
        Long lo = 0, hi = 0;
        bool taken = false;
    };
    std::vector<BarReach> barReach;
    auto reachSuccessors = [&](UInt bar) {
        if (bar >= barReach.size()) barReach.resize(size_t(bar) + 1);
        if (!barReach[bar].taken) {
            BarReach r;
            r.taken = true;
            auto take = [&](Long l) {
                if (l < 1) return;
                r.lo = r.hi == 0 ? l : std::min(r.lo, l);
                r.hi = std::max(r.hi, l);
            };
            GanttReach_LinkLines(*db, kGanttReach_BarSuccTblFld, bar, &succ);
            if (!succ.empty()) take(barLine(bar));
            for (const rSuccLinkTL& l : succ) take(barLine(l.bar));
            barReach[bar] = r;
        }
        if (barReach[bar].hi >= 1) {
            reach(barReach[bar].lo);
            reach(barReach[bar].hi);
        }
    };
    auto reachLeaders = [&](UInt file, UInt id) {
        const cVLT* t = db->VPlnDB_BlkLinkTbl(file, id);
        if (!t || t->mNumLines == 0) return;
        reach(itemLine(file, id));
        for (Long i = 1; i <= t->mNumLines; ++i) {
            rLeaderTL l;
            std::memcpy(&l, t->L_Ptr(i), sizeof l);
            if (l.kind == kLeader_ToItem && l.itemType == kLeaderTarget_Bar)
                reach(barLine(l.toItem.target));
            else if (l.kind == kLeader_ToMoment)
                reach(LineOfActivity(l.row));
        }
    };
    std::vector<GanttReach_Item> items;
    for (Long line = 1; line <= mNumLines; ++line) {
        const UInt a = report->SRpt_RecDisTbl_RecID(line);
        if (a == 0 || a == NilUI) continue;
        GanttReach_Items(*db, a, &items);
        lo = hi = line;
        for (const GanttReach_Item& it : items) {
            if (it.file == kBarsFile) {
                if (!links || db->VPlnDB_Bar_Hidden(it.id)) continue;
                reachSuccessors(it.id);
                GanttReach_LinkLines(*db, kGanttReach_BarPredTblFld, it.id, &pred);
                for (const rPredLinkTL& p : pred) {
                    if (p.file == kBarsFile)
                        reachSuccessors(p.id);
                    else
                        reachLeaders(p.file, p.id);
                }
                continue;
            }
            if (it.file != kTextBlocksFile && it.file != kPicturesFile) continue;
            reachLeaders(it.file, it.id);
            rSchdlItem h;
            if (!db->getItemHeader(it.file, it.id, h)) continue;
            if ((h.placement & 0xFF) != 0) {
                // Placed by a stored rectangle rather than on its line: it may be anywhere.
                reach(1);
                reach(mNumLines);
                continue;
            }
            if (h.placement & 0x100) continue;  // confined to its row
            const Int vOffset = db->DB_Get_Int(it.file, it.file, kGanttReach_ItemVOffsetFld, it.id);
            const Long top = report->SRpt_DisLNum_Top(line) + (vOffset == NilI ? 0 : vOffset);
            const Long shadow = std::max<Long>(0, SchdlItem_Border(h).shadowSize);
            const Long bottom = top + h.position.v + 1 + shadow;
            reach(std::max<Long>(1, report->SRpt_DisLNum_From_yCoord(std::max<Long>(0, top))));
            reach(std::min<Long>(mNumLines, report->SRpt_DisLNum_From_yCoord(std::max<Long>(0, bottom))));
        }
        // Strokes and arrowheads may cross a row edge by a few pixels.
        lo = std::max<Long>(1, lo - 1);
        hi = std::min<Long>(mNumLines, hi + 1);
        if (lo < line - 1 || hi > line + 1) mSpans.push_back({line, lo, hi});
    }
    std::sort(mSpans.begin(), mSpans.end(), [](const Span& x, const Span& y) { return x.lo < y.lo; });
    for (size_t b = 0; b < mSpans.size(); b += kBlock) {
        Long m = 0;
        for (size_t i = b; i < std::min(mSpans.size(), b + kBlock); ++i) m = std::max(m, mSpans[i].hi);
        mBlockHi.push_back(m);
        mBlockLo.push_back(mSpans[b].lo);
        mBlockHiSoFar.push_back(mBlockHiSoFar.empty() ? m : std::max(mBlockHiSoFar.back(), m));
    }
}

void GanttReachIndex::LinesReaching(Long first, Long last, std::vector<Long>* out) const {
    if (!out) return;
    out->clear();
    if (mNumLines < 1) return;
    const Long a = std::max<Long>(1, first - 1), z = std::min<Long>(mNumLines, last + 1);
    for (Long l = a; l <= z; ++l) out->push_back(l);
    const size_t n = mSpans.size();
    // The blocks before from, and all their spans, end above the first line.
    const size_t from =
        size_t(std::lower_bound(mBlockHiSoFar.begin(), mBlockHiSoFar.end(), first) - mBlockHiSoFar.begin());
    for (size_t k = from; k < mBlockLo.size() && mBlockLo[k] <= last; ++k) {
        if (mBlockHi[k] < first) continue;
        const size_t b = k * kBlock;
        for (size_t i = b; i < std::min(n, b + kBlock) && mSpans[i].lo <= last; ++i)
            if (mSpans[i].hi >= first && (mSpans[i].line < a || mSpans[i].line > z))
                out->push_back(mSpans[i].line);
    }
    std::sort(out->begin(), out->end());
    out->erase(std::unique(out->begin(), out->end()), out->end());
}
