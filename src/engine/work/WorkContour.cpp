/*
 * Spreads a total of work over duration as a table of pieces, and keeps that table in step when
 * work, effort or shape changes. The setters of WorkContour store the new value first and then
 * call the shape, which reads it back through the contour and rewrites the table it is handed.
 * Flat and fixed shapes derive the whole table from work and effort, so each change simply lays it
 * again. The custom shape has no formula to return to: its pieces are the only record of the
 * distribution, so it stretches, cuts or splits them in place.
 */
#include "engine/work/WorkContour.h"

#include <algorithm>
#include <cmath>

#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsManager.h"

namespace {

// Holds both name sets: the long names at 1 to 9, equal to the contour type, and the short names
// at 21 to 29.
constexpr Long kWorkContourStringCollection = 681;

// One step of a fixed shape. The shares of each table add up to 1, so the laid pieces together
// carry exactly the contour's work.
struct Segment {
    // A fraction of the work, not of the time: the last back load step holds half the work but
    // takes only 0.3 of the duration.
    Double share;
    // Scales the contour's own effort; it is a divisor when the step's duration is worked out, so
    // it must not be 0.
    Double multiplier;
};

// Work shares and effort multipliers of the fixed shapes, in the order they are laid.
constexpr Segment kBackLoad[] = {{1.0 / 60, 0.1},  {0.024999999999999998, 0.15},
                                 {1.0 / 24, 0.25}, {1.0 / 6, 0.5},
                                 {0.25, 0.75},     {0.5, 1.0}};
// The back load steps in reverse order, which is why both shapes share the factor 0.6.
constexpr Segment kFrontLoad[] = {
    {0.5, 1.0},     {0.25, 0.75}, {1.0 / 6, 0.5}, {1.0 / 24, 0.25}, {0.024999999999999998, 0.15},
    {1.0 / 60, 0.1}};
// Eight steps last 0.2 and the middle one 0.4 of work / effort, 2.0 in all, hence the factor 0.5.
constexpr Segment kDoublePeak[] = {{0.05, 0.25}, {0.1, 0.5}, {0.2, 1.0}, {0.1, 0.5},  {0.1, 0.25},
                                   {0.1, 0.5},   {0.2, 1.0}, {0.1, 0.5}, {0.05, 0.25}};
constexpr Segment kEarlyPeak[] = {{0.05, 0.25}, {0.1, 0.5},   {0.4, 1.0},   {0.15, 0.75},
                                  {0.2, 0.5},   {0.05, 0.25}, {0.03, 0.15}, {0.02, 0.1}};
// Mirror image of the early peak; a change to one table normally belongs in the other too.
constexpr Segment kLatePeak[] = {{0.02, 0.1},  {0.03, 0.15}, {0.05, 0.25}, {0.2, 0.5},
                                 {0.15, 0.75}, {0.4, 1.0},   {0.1, 0.5},   {0.05, 0.25}};
// The steps last 4/28 of work / effort each, the middle one 16/28: 40/28 in all, and 28/40 is the
// factor 0.7.
constexpr Segment kTurtle[] = {{1.0 / 28, 0.25}, {2.0 / 28, 0.5}, {3.0 / 28, 0.75}, {16.0 / 28, 1.0},
                               {3.0 / 28, 0.75}, {2.0 / 28, 0.5}, {1.0 / 28, 0.25}};
constexpr Segment kBell[] = {{0.02, 0.1}, {0.04, 0.2}, {0.08, 0.4}, {0.16, 0.8}, {0.4, 1.0},
                             {0.16, 0.8}, {0.08, 0.4}, {0.04, 0.2}, {0.02, 0.1}};

// Lays the steps end to end from minute 0, each as long as its share of the work needs at the
// reduced effort. Back load with 600 minutes of work at effort 1.0 gives pieces of 100, 100, 100,
// 200, 200 and 300 minutes, so the work takes 1000 minutes. With work 0 all the pieces have length
// 0.
template <size_t N>
void BuildFixed(const WorkContour& contour, WorkRangeTable& table, const Segment (&segments)[N]) {
    table.clear();
    const Double W = contour.getWorkMinutes(), E = contour.getPercentEffort();
    // Effort 0 forces work 0: no shape to lay.
    if (E == 0.0) {
        table.emplace_back(0.0, 0.0, 1.0, NilL);
        return;
    }
    Double start = 0.0;
    for (const Segment& s : segments) {
        const Double duration = s.multiplier == 1.0 ? (W * s.share) / E : (W * s.share) / (E * s.multiplier);
        table.emplace_back(start, start + duration, E * s.multiplier, NilL);
        start += duration;
    }
}

}  // namespace

// ---- flat

WORK_CONTOUR FlatWorkContour::getWorkContourType() const { return kFlatContour; }

// One piece holds everything, so no old value is needed: the hooks below ignore what changed and
// lay it again.
void FlatWorkContour::buildContourTable(const WorkContour& c, WorkRangeTable& table) {
    table.clear();
    table.emplace_back(0.0, WorkUtils::CalculateDuration(c.getWorkMinutes(), c.getPercentEffort()),
                       c.getPercentEffort(), NilL);
}

void FlatWorkContour::percentEffortChanged(const WorkContour& c, Double, WorkRangeTable& t) {
    buildContourTable(c, t);
}

void FlatWorkContour::percentEffortChanged(const WorkContour& c, Double, Double, Double, WorkRangeTable& t) {
    buildContourTable(c, t);
}

void FlatWorkContour::workChanged(const WorkContour& c, Double, WorkRangeTable& t) {
    buildContourTable(c, t);
}

Double FlatWorkContour::calculateWorkMinutesForDurationMinutes(const WorkContour& c, Double d) const {
    return WorkUtils::CalculateWork(d, c.getPercentEffort());
}

// ---- the fixed shapes

#define VANTREL_FIXED_CONTOUR(Name, Type, Segments, Factor)                                                  \
    WORK_CONTOUR Name::getWorkContourType() const { return Type; }                                           \
    void Name::buildContourTable(const WorkContour& c, WorkRangeTable& t) { BuildFixed(c, t, Segments); }    \
    void Name::percentEffortChanged(const WorkContour& c, Double, WorkRangeTable& t) {                       \
        buildContourTable(c, t);                                                                             \
    }                                                                                                        \
    void Name::percentEffortChanged(const WorkContour& c, Double, Double, Double, WorkRangeTable& t) {       \
        buildContourTable(c, t);                                                                             \
    }                                                                                                        \
    void Name::workChanged(const WorkContour& c, Double, WorkRangeTable& t) { buildContourTable(c, t); }     \
    Double Name::calculateWorkMinutesForDurationMinutes(const WorkContour& c, Double d) const {              \
        return WorkUtils::CalculateWork(d, c.getPercentEffort()) * (Factor);                                 \
    }

// The last argument is the shape's average multiplier, 1 / sum(share / multiplier), and turns a
// duration back into work without walking the table. For back load the sum is 5/3, so 1000 minutes
// at effort 1.0 give 600 of work. It must be recomputed whenever a step table changes.
VANTREL_FIXED_CONTOUR(BackLoadWorkContour, kBackLoadContour, kBackLoad, 0.6)
VANTREL_FIXED_CONTOUR(FrontLoadWorkContour, kFrontLoadContour, kFrontLoad, 0.6)
VANTREL_FIXED_CONTOUR(DoublePeakWorkContour, kDoublePeakContour, kDoublePeak, 0.5)
VANTREL_FIXED_CONTOUR(EarlyPeakWorkContour, kEarlyPeakContour, kEarlyPeak, 0.5)
VANTREL_FIXED_CONTOUR(LateWorkContour, kLatePeakContour, kLatePeak, 0.5)
VANTREL_FIXED_CONTOUR(TurtleWorkContour, kTurtleContour, kTurtle, 0.7)
VANTREL_FIXED_CONTOUR(BellWorkContour, kBellContour, kBell, 0.5)

#undef VANTREL_FIXED_CONTOUR

// ---- custom

WORK_CONTOUR CustomWorkContour::getWorkContourType() const { return kCustomContour; }

// A contour turned custom keeps the pieces of its former shape.
void CustomWorkContour::buildContourTable(const WorkContour&, WorkRangeTable&) {}

void CustomWorkContour::percentEffortChanged(const WorkContour& c, Double oldEffort, WorkRangeTable& table) {
    // From effort 0 there is no factor to scale by; the pieces stay.
    if (oldEffort == 0.0) return;
    // Work per piece stays the same while effort and length move in opposite directions. Going
    // from 1.0 to 0.5 makes f 0.5: [0, 60] at 1.0 becomes [0, 120] at 0.5, and a following [60,
    // 120] becomes [120, 240]. The new effort is not 0 here, because WorkContour handles that case
    // without calling the shape.
    const Double f = c.getPercentEffort() / oldEffort;
    Double previous = 0.0;
    for (WorkRange& r : table) {
        // Each start is taken from the finish already rescaled before it, so the pieces stay
        // joined and the first begins at 0.
        r.setStartDurationMinute(previous);
        r.setFinishDurationMinute(r.getFinishDurationMinute() / f);
        r.setPercentEffort(r.getPercentEffort() * f);
        previous = r.getFinishDurationMinute();
    }
}

// Lays effort e over the span [s, f] and keeps whatever lies outside it. With one piece [0, 480]
// at 1.0, setting [120, 240] to 0.5 leaves [0, 120] at 1.0, [120, 240] at 0.5 and [240, 480] at
// 1.0. The table must be in time order, as the tests on its first and last piece and the single
// pass rely on that.
void CustomWorkContour::percentEffortChanged(const WorkContour&, Double s, Double f, Double e,
                                             WorkRangeTable& table) {
    if (table.empty()) {
        table.emplace_back(0.0, f, e, NilL);
        return;
    }
    // The span ends before the first piece. Effort 0 there changes nothing; otherwise a gap piece
    // joins the new piece to the old start.
    if (f <= table.front().getStartDurationMinute()) {
        if (e == 0.0) return;
        const Double firstStart = table.front().getStartDurationMinute();
        table.insert(table.begin(), {WorkRange(s, f, e, NilL), WorkRange(f, firstStart, 0.0, NilL)});
        return;
    }
    // The span starts at or after the end. With a table ending at 480, work on [600, 720] is added
    // behind a gap piece [480, 600] at 0.
    if (table.back().getFinishDurationMinute() <= s) {
        if (e == 0.0) return;
        const Double lastFinish = table.back().getFinishDurationMinute();
        table.emplace_back(lastFinish, s, 0.0, NilL);
        table.emplace_back(s, f, e, NilL);
        return;
    }
    WorkRangeTable out;
    // A piece that encloses the span is split into two remainders around the new piece, the
    // largest possible growth.
    out.reserve(table.size() + 2);
    bool placed = false;
    for (const WorkRange& r : table) {
        if (r.getFinishDurationMinute() <= s) {
            out.push_back(r);
            continue;
        }
        // First piece behind the span: if no piece overlapped it, the span fell into a hole and
        // must go in before this one to keep the order.
        if (r.getStartDurationMinute() >= f) {
            if (!placed) {
                out.emplace_back(s, f, e, NilL);
                placed = true;
            }
            out.push_back(r);
            continue;
        }
        // r overlaps [s, f].
        if (!placed) {
            // Only the first overlapping piece can reach back before s, so its left remainder is
            // written together with the new piece.
            if (r.getStartDurationMinute() < s)
                out.emplace_back(r.getStartDurationMinute(), s, r.getPercentEffort(), NilL);
            out.emplace_back(s, f, e, NilL);
            placed = true;
        }
        // Tested for each overlapping piece, since the one that reaches past f may be the same one
        // that began before s or a later one.
        if (r.getFinishDurationMinute() > f)
            out.emplace_back(f, r.getFinishDurationMinute(), r.getPercentEffort(), NilL);
    }
    if (!placed) out.emplace_back(s, f, e, NilL);
    while (!out.empty() && out.back().getPercentEffort() == 0.0) out.pop_back();
    // Clearing the last working span trims the whole table; one zero piece up to f remains so that
    // the table is not empty.
    if (out.empty()) out.emplace_back(0.0, f, 0.0, NilL);
    table.swap(out);
}

// Less work is taken off the end of the table, more work is added there; the pieces before that
// point keep their place and effort.
void CustomWorkContour::workChanged(const WorkContour& c, Double oldWork, WorkRangeTable& table) {
    const Double W = c.getWorkMinutes();
    if (W <= oldWork) {
        Double sum = 0.0;
        // Index where the current run of workless pieces began, or the table size when the
        // previous piece carried work. It lets a cut also remove gaps that would be left hanging
        // at the end.
        size_t zeroRun = table.size();
        for (size_t i = 0; i < table.size(); ++i) {
            WorkRange& r = table[i];
            const Double work = r.calculateWorkMinutes();
            if (work == 0.0) {
                if (zeroRun == table.size()) zeroRun = i;
                continue;
            }
            sum += work;
            // This piece passes the new total, so the excess comes off its finish. With [0, 60] at
            // 1.0, a gap to 120 and [120, 180] at 1.0, work 90 shortens the last piece to [120,
            // 150]. Work 60 empties it, and the gap before it goes as well, leaving [0, 60].
            if (sum > W) {
                r.setFinishDurationMinute(r.getFinishDurationMinute() -
                                          WorkUtils::CalculateDuration(sum - W, r.getPercentEffort()));
                size_t cut = i + 1;
                if (!(r.getFinishDurationMinute() > r.getStartDurationMinute()))
                    cut = zeroRun < i ? zeroRun : i;
                table.erase(table.begin() + long(cut), table.end());
                break;
            }
            zeroRun = table.size();
        }
        // Work 0 removes every piece; an empty piece at effort 1.0 takes their place, and later
        // growth can extend it.
        if (table.empty()) table.emplace_back(0.0, 0.0, 1.0, NilL);
        return;
    }
    const Double delta = W - oldWork;
    // A stored custom contour without pieces gets one for its new work.
    if (table.empty()) {
        table.emplace_back(0.0, delta, 1.0, NilL);
        return;
    }
    WorkRange& last = table.back();
    if (last.getPercentEffort() != 0.0) {
        // The last piece grows at its own effort: 30 more minutes of work at 0.5 add 60 minutes of
        // duration.
        last.setFinishDurationMinute(last.getFinishDurationMinute() + delta / last.getPercentEffort());
    } else {
        // The finish is copied because emplace_back may move the table's storage and leave the
        // reference last invalid.
        const Double finish = last.getFinishDurationMinute();
        table.emplace_back(finish, finish + delta, 1.0, NilL);
    }
}

// Here d counts busy minutes only, so gaps must not use it up. Returns d itself, as if at effort
// 1.0, when the table carries no work.
Double CustomWorkContour::calculateWorkMinutesForDurationMinutes(const WorkContour& c, Double d) const {
    const WorkRangeTable& table = c.getWorkContourTable();
    if (table.empty()) return d;
    Double total = 0.0, busy = 0.0, skipped = 0.0;
    const WorkRange* last = nullptr;
    for (const WorkRange& r : table) {
        if (r.getPercentEffort() > 0.0) last = &r;
        const Double lo = std::max(r.getStartDurationMinute(), 0.0);
        // Each gap minute passed moves the limit back. For d = 90 with [0, 60] at 1.0, a gap to 90
        // and [90, 180] at 1.0, the limit goes from 90 to 120, so the last piece adds 30 and the
        // result is 90.
        const Double hi = std::min(r.getFinishDurationMinute(), skipped + d);
        const Double length = hi > lo ? hi - lo : 0.0;
        const Double work = r.calculateWorkMinutes(length);
        total += work;
        if (work <= 0.0)
            skipped += length;
        else
            busy += length;
        if (busy >= d) return total;
    }
    if (total == 0.0) return d;
    // Past the end of the table the work goes on at the effort of the last working piece.
    if (last && busy < d) total += (d - busy) * last->getPercentEffort();
    return total;
}

// ---- factory and contour

std::unique_ptr<IWorkContour> ContourFactory::Create(Long type) {
    switch (type) {
    case kBackLoadContour:
        return std::make_unique<BackLoadWorkContour>();
    case kFrontLoadContour:
        return std::make_unique<FrontLoadWorkContour>();
    case kDoublePeakContour:
        return std::make_unique<DoublePeakWorkContour>();
    case kEarlyPeakContour:
        return std::make_unique<EarlyPeakWorkContour>();
    case kLatePeakContour:
        return std::make_unique<LateWorkContour>();
    case kTurtleContour:
        return std::make_unique<TurtleWorkContour>();
    case kBellContour:
        return std::make_unique<BellWorkContour>();
    case kCustomContour:
        return std::make_unique<CustomWorkContour>();
    // Also catches unknown type numbers read from a stream, so the contour has a shape to call in
    // every case.
    default:
        return std::make_unique<FlatWorkContour>();
    }
}

WorkContour::WorkContour() : mShape(ContourFactory::Create(kFlatContour)) { setWorkMinutes(0.0); }

// The table is copied, not laid again, because custom pieces could not be rebuilt from work and
// effort.
WorkContour::WorkContour(const WorkContour& other)
    : mTable(other.mTable), mWorkMinutes(other.mWorkMinutes), mPercentEffort(other.mPercentEffort),
      mShape(ContourFactory::Create(other.getWorkContourType())) {}

WorkContour& WorkContour::operator=(const WorkContour& other) {
    if (this == &other) return *this;
    mTable = other.mTable;
    mWorkMinutes = other.mWorkMinutes;
    mPercentEffort = other.mPercentEffort;
    mShape = ContourFactory::Create(other.getWorkContourType());
    return *this;
}

WorkContour::~WorkContour() = default;

// Work cannot exist at effort 0, so positive work first brings the effort back to 1.0. The old
// work is passed on because the custom shape needs the difference.
void WorkContour::setWorkMinutes(Double work) {
    const Double old = mWorkMinutes;
    mWorkMinutes = work;
    if (work > 0.0 && mPercentEffort == 0.0) {
        mPercentEffort = 1.0;
        mShape->percentEffortChanged(*this, 0.0, mTable);
    }
    mShape->workChanged(*this, old, mTable);
}

void WorkContour::setPercentEffort(Double effort) {
    if (effort == mPercentEffort) return;
    const Double old = mPercentEffort;
    mPercentEffort = effort;
    // Handled without the shape, whose formulas divide by the effort. The empty piece left here is
    // what the custom shape extends when work returns.
    if (effort == 0.0) {
        mWorkMinutes = 0.0;
        mTable.assign(1, WorkRange(0.0, 0.0, 1.0, NilL));
        return;
    }
    mShape->percentEffortChanged(*this, old, mTable);
}

// The type must change first, since the fixed shapes answer this call by laying their whole table
// again. The work difference must be measured before the pieces are altered: 120 minutes going
// from 1.0 to 0.5 give 60 - 120 = -60.
void WorkContour::setPercentEffort(Double start, Double finish, Double effort) {
    setWorkContourType(kCustomContour);
    const Double delta = (finish - start) * effort - calculateWorkMinutes(start, finish);
    if (delta == 0.0) return;
    mWorkMinutes += delta;
    mShape->percentEffortChanged(*this, start, finish, effort, mTable);
}

void WorkContour::setWorkContourType(Long type) {
    // Choosing the current type again leaves the table alone. Changing from custom to another
    // shape discards the custom pieces.
    if (mShape->getWorkContourType() == type) return;
    mShape = ContourFactory::Create(type);
    mShape->buildContourTable(*this, mTable);
}

Double WorkContour::getDurationMinutes() const {
    Double sum = 0.0;
    for (const WorkRange& r : mTable)
        if (r.getPercentEffort() > 0.0) sum += r.getDurationMinutes();
    return sum;
}

// Relies on the pieces being in time order: it skips those that end by a and stops at the first
// one that reaches b.
Double WorkContour::calculateWorkMinutes(Double a, Double b) const {
    Double sum = 0.0;
    for (const WorkRange& r : mTable) {
        if (!(r.getFinishDurationMinute() > a)) continue;
        sum += r.calculateWorkMinutes(a, b);
        if (r.getFinishDurationMinute() >= b) break;
    }
    return sum;
}

Double WorkContour::calculateWorkMinutesAbovePercentEffort(Double p) const {
    Double sum = 0.0;
    // For p of 0 or more the test also keeps the divisor above 0. A piece of 60 minutes at 1.5
    // carries 90 of work; with p = 1.0 a third of it, 30, counts.
    for (const WorkRange& r : mTable)
        if (r.getPercentEffort() > p) sum += (1.0 - p / r.getPercentEffort()) * r.calculateWorkMinutes();
    return sum;
}

Double WorkContour::calculateWorkMinutesForDurationMinutes(Double duration) const {
    return mShape->calculateWorkMinutesForDurationMinutes(*this, duration);
}

// Stored form, writer's byte order: Int version 2, Double work minutes, Double percent
// effort, Int contour type, Long number of pieces n, then n pieces (WorkRange, 30 bytes each).
Int WorkContour::write(cRWBf* stream) const {
    Int err = stream->RWBf_Apnd_Int(kVersion);
    if (!err) err = stream->RWBf_Apnd_Double(mWorkMinutes);
    if (!err) err = stream->RWBf_Apnd_Double(mPercentEffort);
    if (!err) err = stream->RWBf_Apnd_Int(Int(getWorkContourType()));
    if (!err) err = stream->RWBf_Apnd_Long(Long(mTable.size()));
    for (const WorkRange& r : mTable) {
        if (err) break;
        err = r.write(stream);
    }
    return err;
}

// An empty table passes. Holes between pieces are allowed, overlaps are not. The isfinite tests
// are needed because a NaN would slip through the later comparisons.
bool WorkContour::isLayable(const WorkRangeTable& table) {
    const Double limit = Double(cWrkCal::kMaxDurationMinutes);
    const auto fits = [limit](Double m) { return std::isfinite(m) && std::fabs(m) <= limit; };
    for (size_t i = 0; i < table.size(); ++i) {
        const WorkRange& r = table[i];
        const Double s = r.getStartDurationMinute(), f = r.getFinishDurationMinute();
        const Double e = r.getPercentEffort();
        if (!fits(s) || !fits(f) || !(s <= f) || !std::isfinite(e) || e < 0.0) return false;
        if (i > 0 && s < table[i - 1].getFinishDurationMinute()) return false;
    }
    return true;
}

// Reads straight into the members, so after an error the work and effort may already be the stored
// ones while the table is empty or incomplete.
Int WorkContour::read(cRWBf* stream) {
    Int version = 0, type = 0;
    Long n = 0;
    Int err = stream->RWBf_Get_Int(version);
    if (!err) err = stream->RWBf_Get_Double(mWorkMinutes);
    if (!err) err = stream->RWBf_Get_Double(mPercentEffort);
    if (!err) err = stream->RWBf_Get_Int(type);
    if (err) return err;
    mShape = ContourFactory::Create(type);
    mTable.clear();
    if ((err = stream->RWBf_Get_Long(n))) return err;
    // Must equal the number of bytes WorkRange::write appends, or valid counts would be refused.
    constexpr Long kStoredRangeBytes = 30;
    // Checks the count against the bytes that remain before reserving memory for it: 100 bytes
    // left allow at most 3 pieces.
    if (n < 0 || n > stream->RWBf_Bytes_Left() / kStoredRangeBytes) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    mTable.reserve(size_t(n));
    for (Long i = 0; i < n; ++i) {
        WorkRange r;
        if ((err = r.read(stream))) return err;
        mTable.push_back(r);
    }
    // A damaged table would send the calendar's layout walking far beyond any date.
    if (!isLayable(mTable)) {
        mTable.clear();
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    // Version 1 tables need adjusting: custom ones lose their pieces at [0, 0], while the other
    // shapes ignore the stored pieces and are laid again from work and effort.
    if (version == 1) {
        if (getWorkContourType() == kCustomContour) {
            std::erase_if(mTable, [](const WorkRange& r) {
                return r.getStartDurationMinute() == 0.0 && r.getFinishDurationMinute() == 0.0;
            });
            if (mTable.empty()) mTable.emplace_back(0.0, 0.0, 1.0, NilL);
        } else {
            setWorkMinutes(mWorkMinutes);
        }
    }
    return 0;
}

void WorkContour::getWorkContourString(Long type, cStr& name) {
    if (type < kFlatContour || type > kCustomContour)
        name.Str_Cpy("");
    else
        name.Str_Get_From_XML_StringCollection(kWorkContourStringCollection, type, cStr::kXMLStrings);
}

void WorkContour::getWorkContourShortString(Long type, cStr& name) {
    if (type < kFlatContour || type > kCustomContour)
        name.Str_Cpy("");
    else
        name.Str_Get_From_XML_StringCollection(kWorkContourStringCollection, 20 + type, cStr::kXMLStrings);
}
