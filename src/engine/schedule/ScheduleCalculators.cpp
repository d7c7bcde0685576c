/*
 * Works out the date bounds that constraints and links put on bars, the two ends a link's duration
 * is measured between, and the free float a link leaves. The Create functions pick an object by
 * type number; what differs between types is held as function pointers, flags or the number
 * itself. The objects keep nothing of a calculation, so one per type can serve a whole scheduling
 * pass. Moments go out through reference parameters, and an empty bound means there is none.
 * Late-finish bounds read the successor's late dates and ALAP bounds the predecessor's, so those
 * must be set beforehand.
 */
#include "engine/schedule/ScheduleCalculators.h"

#include "engine/IEngineDocument.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/schedule/ScheduleEngineUtils.h"
#include "engine/units/UnitsManager.h"

namespace U = ScheduleEngineUtils;

namespace {

// ---- Constraint types ----

rMoment Constraint(const ScheduleBar& bar) {
    rMoment c;
    bar.document->getConstraintMoment(bar.bar, c);
    return c;
}

Double Duration(const ScheduleBar& bar) {
    Double d = NilD;
    bar.document->getRevisedDuration(bar.bar, d);
    return d;
}

// C snapped forward, then the next moment the bar can start at.
void StartAt(const ScheduleBar& bar, rMoment& out) {
    out = Constraint(bar);
    U::SnapMomentForward(bar, out);
    U::NextMoment(bar, out);
}

// The start that makes a span of the bar's duration end at C.
void StartBefore(const ScheduleBar& bar, rMoment& out) {
    // With 8-hour days from Monday to Friday, a three-day bar and C at Friday's close, this gives
    // Wednesday's opening.
    U::CalculateStartDate(bar, Constraint(bar), Duration(bar), out);
    U::NextMoment(bar, out);
}

// C snapped back, then the previous moment the bar can end at.
void FinishAt(const ScheduleBar& bar, rMoment& out) {
    out = Constraint(bar);
    U::SnapMomentBackward(bar, out);
    U::PrevMoment(bar, out);
}

// The end of a span of the bar's duration from C.
void FinishAfter(const ScheduleBar& bar, rMoment& out) {
    // A latest start is turned into a finish bound through the duration, because the backward
    // sweep limits late finishes and derives late starts from them.
    U::CalculateFinishDate(bar, Constraint(bar), Duration(bar), out);
    U::PrevMoment(bar, out);
}

using Rule = void (*)(const ScheduleBar&, rMoment&);

// Pairs a start rule with a finish rule, either of which may be null for a side without a bound. A
// mandatory pair needs both: the pass then takes the start as the early start and the finish as
// the late finish in place of what the links give, unless actual dates come first.
class ConstraintCalculator : public ITimeConstraintsCalculator {
public:
    ConstraintCalculator(IEngineDocument* document, bool mandatory, Rule start, Rule finish)
        : ITimeConstraintsCalculator(document), mMandatory(mandatory), mStart(start), mFinish(finish) {}
    bool isMandatoryConstraint() const override { return mMandatory; }
    void getStartConstraint(const ScheduleBar& bar, rMoment& out) const override {
        // Cleared first, so that a moment the caller reuses does not keep an earlier bound when
        // there is no rule.
        out.clear();
        if (mStart) mStart(bar, out);
    }
    void getFinishConstraint(const ScheduleBar& bar, rMoment& out) const override {
        out.clear();
        if (mFinish) mFinish(bar, out);
    }

private:
    bool mMandatory;
    Rule mStart, mFinish;
};

// ---- Link types ----

void Next(const TaskInfo& bar, rMoment& m) { U::NextMoment(bar, m); }
void Prev(const TaskInfo& bar, rMoment& m) { U::PrevMoment(bar, m); }

// Most links have no lag: those are the moment itself, as the lag operations give it.
void AddLag(const TaskInfo::LinkInfo& l, const rMoment& from, rMoment& out) {
    if (l.lag == 0)
        out = from;
    else
        U::AddLagMinutes(l.lagCalendar, from, l.lag, out);
}
void SubLag(const TaskInfo::LinkInfo& l, const rMoment& from, rMoment& out) {
    if (l.lag == 0)
        out = from;
    else
        U::SubLagMinutes(l.lagCalendar, from, l.lag, out);
}
// The lagged moment snapped for the bar it is for, forward (backward): a lag that lands inside a
// shift of the bar's own calendar needs no snap.
void AddLagThenNext(const TaskInfo::LinkInfo& l, const TaskInfo& bar, const rMoment& from, rMoment& out) {
    if (l.lag == 0) {
        out = from;
        Next(bar, out);
        return;
    }
    // The shift the lag ended in belongs to this lay alone; the snap needs it together with the
    // lag calendar to tell whether the moment already suits the bar.
    rShift within;
    U::AddLagMinutes(l.lagCalendar, from, l.lag, out, within);
    U::NextMomentOfLaid(bar, l.lagCalendar, within, out);
}
void SubLagThenPrev(const TaskInfo::LinkInfo& l, const TaskInfo& bar, const rMoment& from, rMoment& out) {
    if (l.lag == 0) {
        out = from;
        Prev(bar, out);
        return;
    }
    rShift within;
    U::SubLagMinutes(l.lagCalendar, from, l.lag, out, within);
    U::PrevMomentOfLaid(bar, l.lagCalendar, within, out);
}
// The start of a span of the task's duration that ends at m.
rMoment StartOf(const TaskInfo& t, const rMoment& m) {
    // Takes the duration in minutes, not the one in the document's unit, which the
    // percent-complete rule below uses.
    rMoment out;
    U::CalculateStartDateMinutes(t, m, t.durationMinutes, out);
    return out;
}
rMoment FinishOf(const TaskInfo& t, const rMoment& m) {
    rMoment out;
    U::CalculateFinishDateMinutes(t, m, t.durationMinutes, out);
    return out;
}

// Serves links of type 0 or of an unknown type. The empty moment makes the pass skip the link when
// it combines bounds, so the link stays in the tables but moves no date.
class NoPrecedence : public IPrecedenceConstraintsCalculator {
public:
    void calculateEarlyStartMoment(const TaskInfo&, const TaskInfo&, const TaskInfo::LinkInfo&,
                                   rMoment& out) const override {
        out.clear();
    }
    void calculateALAPEarlyStartMoment(const TaskInfo&, const TaskInfo&, const TaskInfo::LinkInfo&,
                                       rMoment& out) const override {
        out.clear();
    }
    void calculateLateFinishMoment(const TaskInfo&, const TaskInfo&, const TaskInfo::LinkInfo&,
                                   rMoment& out) const override {
        out.clear();
    }
    void calculateEarlyStartFrom(const rMoment&, const rMoment&, const TaskInfo&, const TaskInfo::LinkInfo&,
                                 rMoment& out) const override {
        out.clear();
    }
    void calculateLateFinishFrom(const TaskInfo&, const rMoment&, const rMoment&, bool,
                                 const TaskInfo::LinkInfo&, rMoment& out) const override {
        out.clear();
    }
};

// The successor may start once the lag has passed after the predecessor's end (its start for
// SS); for FF and SF the bound falls on the successor's finish, so its start is that much earlier.
class LinkPrecedence : public IPrecedenceConstraintsCalculator {
public:
    LinkPrecedence(bool fromStart, bool toFinish) : mFromStart(fromStart), mToFinish(toFinish) {}

    void calculateEarlyStartMoment(const TaskInfo& p, const TaskInfo& s, const TaskInfo::LinkInfo& l,
                                   rMoment& out) const override {
        calculateEarlyStartFrom(p.earlyStart, p.earlyFinish, s, l, out);
    }
    void calculateALAPEarlyStartMoment(const TaskInfo& p, const TaskInfo& s, const TaskInfo::LinkInfo& l,
                                       rMoment& out) const override {
        // An ALAP predecessor will sit at its late dates, so its successor has to follow those.
        // The backward sweep must have set them by now.
        calculateEarlyStartFrom(p.lateStart, p.lateFinish, s, l, out);
    }
    void calculateEarlyStartFrom(const rMoment& ps, const rMoment& pf, const TaskInfo& s,
                                 const TaskInfo::LinkInfo& l, rMoment& out) const override {
        early(mFromStart ? ps : pf, s, l, out);
    }
    void calculateLateFinishMoment(const TaskInfo& p, const TaskInfo& s, const TaskInfo::LinkInfo& l,
                                   rMoment& out) const override {
        // Work already done on the successor lets the predecessor end later than the successor's
        // late start would allow. A nil, zero or negative percentage takes the ordinary path
        // below.
        if (!mFromStart && !mToFinish && !IS_NilD(s.percentComplete) && s.percentComplete > 0.0) {
            // FS: bounded by the moment the successor reaches its percent complete.
            out.clear();
            rMoment x;
            U::CalculateDateAtPercentCompleteFromFinish(s, s.lateFinish, s.duration, s.percentComplete, x);
            SubLag(l, x, out);
            Prev(p, out);
            return;
        }
        calculateLateFinishFrom(p, s.lateStart, s.lateFinish, s.hasActualStart, l, out);
    }
    void calculateLateFinishFrom(const TaskInfo& p, const rMoment& sLateStart, const rMoment& sLateFinish,
                                 bool sHasActualStart, const TaskInfo::LinkInfo& l,
                                 rMoment& out) const override {
        // Has to come before the early return below, which reports no bound by leaving this empty.
        out.clear();
        rMoment x;
        if (!mFromStart && !mToFinish) {
            x = sLateStart;
        } else if (mFromStart && !mToFinish) {
            // A successor that has started no longer limits when the predecessor starts. The
            // engine's position-based shortcut makes the same exception for type 2, and the two
            // must agree.
            if (sHasActualStart) return;
            // The link limits the predecessor's start, so its duration is added to get a finish.
            // On one shared calendar, a late start at work minute 1000, a duration of 480 and a
            // lag of 60 give 1000 + 480 - 60 = 1420.
            x = FinishOf(p, sLateStart);
        } else if (!mFromStart) {
            x = sLateFinish;
        } else {
            x = FinishOf(p, sLateFinish);
        }
        // The snap is for the predecessor, since the bound falls on its finish even when it came
        // from the successor's start.
        SubLagThenPrev(l, p, x, out);
    }

private:
    void early(const rMoment& from, const TaskInfo& s, const TaskInfo::LinkInfo& l, rMoment& out) const {
        // The duration comes off before the lag is laid, and the order matters when the successor
        // and the lag use different calendars. On one calendar, FF from work minute 2400 with a
        // duration of 960 and a lag of 120 gives 2400 - 960 + 120 = 1560.
        const rMoment m = mToFinish ? StartOf(s, from) : from;
        AddLagThenNext(l, s, m, out);
    }

    // The two flags spell the link type: FS is false and false, SS true and false, FF false and
    // true, SF true and true.
    bool mFromStart, mToFinish;
};

class LinkDuration : public ILinkDurationCalculator {
public:
    LinkDuration(IEngineDocument* document, Int type) : ILinkDurationCalculator(document), mType(type) {}
    bool ends(const rMoment& ps, const rMoment& pf, const rMoment& ss, const rMoment& sf, rMoment& a,
              rMoment& b) const override {
        switch (mType) {
        case 1:
            a = pf, b = ss;
            return true;
        case 2:
            a = ps, b = ss;
            return true;
        case 3:
            a = pf, b = sf;
            return true;
        case 4:
            a = ps, b = sf;
            return true;
        default:
            // The ends are left untouched here, so callers must test the result before reading
            // them.
            return false;
        }
    }

private:
    Int mType;
};

class LinkFloat : public IFloatCalculator {
public:
    LinkFloat(IEngineDocument* document, Int type) : IFloatCalculator(document), mType(type) {}
    void calculateFreeFloat(const TaskInfo& p, const TaskInfo& s, const TaskInfo::LinkInfo& l,
                            Double& out) const override {
        rMoment from, to;
        if (!freeFloatEnds(p, s.earlyStart, s.earlyFinish, l, from, to)) {
            // A link without ends gives a float of zero, not a nil value as the link duration
            // does.
            out = 0.0;
            return;
        }
        U::CalculateFloatDuration(p, from, to, out, mDocument->getDurationUnits());
    }
    bool freeFloatEnds(const TaskInfo& p, const rMoment& sEarlyStart, const rMoment& sEarlyFinish,
                       const TaskInfo::LinkInfo& l, rMoment& from, rMoment& to) const override {
        switch (mType) {
        case 1:
            // FS moves the predecessor's finish forward by the lag, while the other types move the
            // successor's date back. The early pass keeps this same lagged finish for the free
            // float, so the direction must stay the same in both. With a finish at minute 480, a
            // lag of 60 and a successor start at 600, the float is 600 - 540 = 60.
            AddLag(l, p.earlyFinish, from);
            to = sEarlyStart;
            return true;
        case 2:
            from = p.earlyStart;
            SubLag(l, sEarlyStart, to);
            return true;
        case 3:
            from = p.earlyFinish;
            SubLag(l, sEarlyFinish, to);
            return true;
        case 4:
            from = p.earlyStart;
            SubLag(l, sEarlyFinish, to);
            return true;
        default:
            return false;
        }
    }

private:
    Int mType;
};

}  // namespace

void ITimeConstraintsCalculator::getStartConstraint(const ScheduleBar&, rMoment& out) const { out.clear(); }
void ITimeConstraintsCalculator::getFinishConstraint(const ScheduleBar&, rMoment& out) const { out.clear(); }

// Reads the bar into a ScheduleBar and goes on to the virtual overload. The override in a derived
// class hides this form, so it is called through the base type, which is what Create returns.
void ITimeConstraintsCalculator::getStartConstraint(UInt bar, rMoment& out) const {
    getStartConstraint(ScheduleBar::Of(mDocument, bar), out);
}
void ITimeConstraintsCalculator::getFinishConstraint(UInt bar, rMoment& out) const {
    getFinishConstraint(ScheduleBar::Of(mDocument, bar), out);
}

std::unique_ptr<ITimeConstraintsCalculator> ITimeConstraintsCalculator::Create(IEngineDocument* document,
                                                                               UInt type) {
    // Only the type is looked at here: the scheduling pass turns types 3 to 8 without a constraint
    // moment into type 1 before it picks a calculator. Types 3 and 4 limit the start alone, 5 and
    // 6 the finish alone.
    switch (type) {
    case 3:
        return std::make_unique<ConstraintCalculator>(document, false, StartAt, nullptr);
    case 4:
        return std::make_unique<ConstraintCalculator>(document, false, StartBefore, nullptr);
    case 5:
        return std::make_unique<ConstraintCalculator>(document, false, nullptr, FinishAfter);
    case 6:
        return std::make_unique<ConstraintCalculator>(document, false, nullptr, FinishAt);
    case 7:
        return std::make_unique<ConstraintCalculator>(document, true, StartAt, FinishAfter);
    case 8:
        return std::make_unique<ConstraintCalculator>(document, true, StartBefore, FinishAt);
    default:
        // ALAP lands here too, having no bound of its own; the pass handles it through a flag on
        // the task.
        return std::make_unique<ConstraintCalculator>(document, false, nullptr, nullptr);
    }
}

std::unique_ptr<IPrecedenceConstraintsCalculator> IPrecedenceConstraintsCalculator::Create(Int type) {
    switch (type) {
    case 1:
        return std::make_unique<LinkPrecedence>(false, false);
    case 2:
        return std::make_unique<LinkPrecedence>(true, false);
    case 3:
        return std::make_unique<LinkPrecedence>(false, true);
    case 4:
        return std::make_unique<LinkPrecedence>(true, true);
    default:
        return std::make_unique<NoPrecedence>();
    }
}

void ILinkDurationCalculator::calculate(UInt predecessor, UInt successor, Long lagCalendarId,
                                        Double& out) const {
    // Set before the ends are chosen, so a link without ends returns nil.
    out = NilD;
    rMoment ps, pf, ss, sf, a, b;
    // These are the dates stored in the document, not those of a pass still running, so results
    // must be entered before a duration can reflect them.
    mDocument->getRevisedStartMoment(predecessor, ps);
    mDocument->getRevisedFinishMoment(predecessor, pf);
    mDocument->getRevisedStartMoment(successor, ss);
    mDocument->getRevisedFinishMoment(successor, sf);
    if (!ends(ps, pf, ss, sf, a, b)) return;
    mDocument->getWorkCalendarFromId(lagCalendarId)->calculateUnits(a, b, out, mDocument->getDurationUnits());
}

std::unique_ptr<ILinkDurationCalculator> ILinkDurationCalculator::Create(IEngineDocument* document,
                                                                         Int type) {
    // An unknown type is accepted as it is and treated like type 0 when the ends are asked for.
    return std::make_unique<LinkDuration>(document, type);
}

std::unique_ptr<IFloatCalculator> IFloatCalculator::Create(IEngineDocument* document, Int type) {
    return std::make_unique<LinkFloat>(document, type);
}
