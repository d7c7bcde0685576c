/*
 * Drives the bar validator the way an edited table row does: a test puts a typed value into a row
 * buffer, reports the number of the changed field, and checks the result code, the values derived
 * in the buffer and the prompts shown. A fake row and a fake schedule view stand in for the user
 * interface and record what the validator asks of them. Result 0 accepts the edit, and the other
 * codes tell the refusals apart. The quiet flag suppresses prompts: questions then go on as if
 * accepted, while failed checks still return their code.
 */
#include "engine/validate/BarValidator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/date/cDateTime.h"
#include "engine/CalendarFixture.h"
#include "engine/support/FakeEngineDocument.h"
#include "engine/validate/ActivityValidator.h"
#include "engine/validate/IEngineBarRow.h"
#include "support/ScriptedPrompts.h"

namespace {

// A row edit buffer over the fake document: a copy of one bar, stored on enterRow.
class FakeBarRow : public IEngineBarRow {
public:
    // Id 0 means a new bar: the buffer then keeps its default values, and the bar gets an id only
    // in enterRow.
    FakeBarRow(FakeEngineDocument& doc, UInt id) : mDoc(doc), mId(id) {
        if (id != 0) buffer = doc.bar(id);
    }

    FakeBar buffer;
    UInt file = 1;
    std::vector<rTypedLink> typedLinks, storedLinks;
    std::vector<rTypedResource> typedResources, storedResources;
    // Fields that count as edited by the user. The list starts empty, so isRowValueModified
    // answers false unless a test adds the field.
    std::vector<UInt> modified;
    Long entered = 0;

    IEngineDocument* getEngineDocument() const override { return &mDoc; }
    UInt getRowFile() const override { return file; }
    UInt getRowRecordID() const override { return mId; }
    bool isNewRowRecord() const override { return mId == 0; }
    Long getRowDisplayLine() const override { return 3; }
    bool enterRow() override {
        // The id is assigned before the copy is stored, so a second enterRow overwrites the same
        // bar instead of adding another.
        if (mId == 0) mId = UInt(mDoc.getHighestBarId() + 1);
        mDoc.bars[mId] = buffer;
        ++entered;
        return true;
    }
    // Replaces the whole buffer, so typed values that were not stored with enterRow are lost.
    void reloadRow(UInt record) override { buffer = mDoc.bars[record]; }
    bool isRowValueModified(UInt field) const override {
        for (UInt f : modified)
            if (f == field) return true;
        return false;
    }
    void updateRowCalculationValue(UInt) override {}

    void getRowMoment(UInt dateField, UInt, rMoment& m) override {
        // The moment is emptied first, so a field without a moment reads as empty and not as
        // whatever the caller passed in. The second field number is ignored, because day and
        // minute sit together in one rMoment that is found by its date field.
        m = rMoment{};
        if (rMoment* p = moment(dateField)) m = *p;
    }
    void setRowMoment(UInt dateField, UInt, const rMoment& m) override {
        if (rMoment* p = moment(dateField)) *p = m;
    }
    Double getRowDouble(UInt field) override {
        Double* p = number(field);
        return p ? *p : NilD;
    }
    void setRowDouble(UInt field, Double v) override {
        if (Double* p = number(field)) *p = v;
    }
    Int getRowConstraintType() override { return Int(buffer.constraintType); }
    void setRowConstraintType(Int type) override { buffer.constraintType = UInt(type); }
    void setRowBarStyleID(UInt style) override {
        buffer.styleId = style;
        // The milestone flag follows the style, so giving a bar a style outside milestoneStyles
        // also ends its being a milestone. The validator's later questions to the row then see the
        // new state.
        buffer.milestoneStyle = mDoc.milestoneStyles.count(style) != 0;
    }
    bool isRowMilestoneBarStyle() override { return buffer.milestoneStyle; }
    bool isRowBarRevised() override { return buffer.bits & 32; }
    bool isRowSummaryBar() override { return buffer.bits & 4; }
    bool isRowFixedDuration() override { return buffer.fixedDuration; }
    Long getRowTaskCalendarId() override { return buffer.taskCalendar; }
    void setRowTaskCalendarId(Long id) override { buffer.taskCalendar = id; }
    bool isRowIgnoreResourceCalendars() override { return buffer.ignoreResourceCalendars; }
    void setRowIgnoreResourceCalendars(bool on) override { buffer.ignoreResourceCalendars = on; }
    // The field number is ignored, so predecessors (49) and successors (50) read the same two
    // lists. A test has to fill them for the field it is about to run.
    bool readRowLinks(UInt, std::vector<rTypedLink>& typed, std::vector<rTypedLink>& stored) override {
        typed = typedLinks;
        stored = storedLinks;
        return true;
    }
    // Lags typed in minutes.
    Double getLinkLagMinutes(const rTypedLink& link, Long) override { return link.lag; }
    bool readRowResources(std::vector<rTypedResource>& typed, std::vector<rTypedResource>& stored) override {
        typed = typedResources;
        stored = storedResources;
        return true;
    }

private:
    // Maps the number of a date field to the buffer. Time fields such as 2 or 39 have no entry of
    // their own, since their minute is part of the moment under the date field.
    rMoment* moment(UInt dateField) {
        switch (dateField) {
        case 1:
            return &buffer.scheduledStart;
        case 3:
            return &buffer.scheduledFinish;
        case 6:
            return &buffer.revisedStart;
        case 8:
            return &buffer.revisedFinish;
        case 11:
            return &buffer.actualStart;
        case 13:
            return &buffer.actualFinish;
        case 38:
            return &buffer.constraint;
        default:
            return nullptr;
        }
    }
    // Fields without a number here give null, which getRowDouble turns into NilD and setRowDouble
    // ignores.
    Double* number(UInt field) {
        switch (field) {
        case 5:
            return &buffer.scheduledDuration;
        case 10:
            return &buffer.revisedDuration;
        case 15:
            return &buffer.actualDuration;
        case 16:
            return &buffer.percentComplete;
        case 47:
            return &buffer.work;
        default:
            return nullptr;
        }
    }

    FakeEngineDocument& mDoc;
    UInt mId;
};

// The schedule view: bars found by row id (row id = bar id here), links kept as pairs.
class FakeEditHost : public IBarEditHost {
public:
    explicit FakeEditHost(FakeEngineDocument& doc) : mDoc(doc) {}

    // Each pair is predecessor first, then successor. The tests compare the vector as a whole, so
    // the order in which links are added matters too.
    std::vector<std::pair<UInt, UInt>> links;
    std::vector<UInt> deleted;
    // These two lists refuse at different stages: invalidPredecessors makes the check before
    // linking fail, refusedPredecessors makes addLink itself fail after that check has passed.
    std::vector<UInt> invalidPredecessors;
    std::vector<UInt> refusedPredecessors;
    Long passes = 0;
    Long revisedMarks = 0;
    std::vector<std::pair<UInt, UInt>> unassigned;

    void deleteBar(UInt bar, Long) override { deleted.push_back(bar); }
    void markLinkedBarsRevised(UInt) override { ++revisedMarks; }
    // An unknown row gives 0, the same number that marks a bar without a record.
    UInt getBarRecordID(UInt rowId, UInt) override { return mDoc.bars.count(rowId) ? rowId : 0; }
    bool rowExists(UInt rowId) override { return mDoc.bars.count(rowId) != 0; }
    bool isValidLink(UInt p, UInt) override {
        for (UInt x : invalidPredecessors)
            if (x == p) return false;
        return true;
    }
    bool addLink(UInt p, UInt s, Int, Long, Long) override {
        for (UInt x : refusedPredecessors)
            if (x == p) return false;
        links.emplace_back(p, s);
        return true;
    }
    void clearLink(UInt p, UInt s) override {
        for (auto it = links.begin(); it != links.end(); ++it)
            if (*it == std::make_pair(p, s)) {
                links.erase(it);
                // Erasing invalidates the iterator, so the loop has to end here. One call removes
                // one pair, even if the same link was added twice.
                return;
            }
    }
    // Only counts the call. No dates move, so every date a test finds in the buffer came from the
    // test or the validator.
    void calculateSchedule() override { ++passes; }
    UInt getResourceID(const std::wstring& name) override {
        for (auto& [id, r] : mDoc.resources)
            if (r.name == name) return id;
        return 0;
    }
    void unassignResource(UInt resource, UInt bar) override { unassigned.emplace_back(resource, bar); }

private:
    FakeEngineDocument& mDoc;
};

// Gives each test a document whose project starts on Monday at 8:00 and a bar 1 that runs from
// then to Tuesday 17:00, which is 2 days, with constraint type 1. Bars 2 to 4 exist as partners
// for links. The member order matters: the host needs the document and the validator needs the
// host, and members are built in the order they are declared. The cases looped over inside one
// test share all of this, so they reset the recorded calls themselves.
class BarValidatorTest : public ::testing::Test {
protected:
    BarValidatorTest() {
        doc.projects[std::wstring()].start = At(kMonday, 8);
        FakeBar& b = doc.bar(1);
        b.styleId = 1;
        b.scheduledStart = b.revisedStart = At(kMonday, 8);
        b.scheduledFinish = b.revisedFinish = At(kTuesday, 17);
        b.scheduledDuration = b.revisedDuration = 2;
        b.constraintType = 1;
        for (UInt id : {2u, 3u, 4u}) doc.bar(id).styleId = 1;
    }
    Int run(UInt field, FakeBarRow& row, bool quiet = false) {
        // The record number is read from the row, so a new row passes 0.
        return validator.handleModifiedValue(field, row.getRowRecordID(), &row, quiet);
    }

    FakeEngineDocument doc;
    FakeEditHost host{doc};
    BarValidator validator{&host};
    ScriptedPrompts prompts;
};

TEST_F(BarValidatorTest, OtherFilesAndNoRowAreAccepted) {
    FakeBarRow row(doc, 1);
    row.file = 4;
    // An empty start would normally bring up the question about deleting the bar. With another
    // file number the validator accepts it and shows nothing.
    row.buffer.scheduledStart = rMoment{};
    EXPECT_EQ(run(1, row), 0);
    EXPECT_EQ(validator.handleModifiedValue(1, 1, nullptr, false), 0);
    EXPECT_TRUE(prompts.shown.empty());
    ActivityValidator activities;
    EXPECT_EQ(activities.handleModifiedValue(2, 5, &row), 0);
}

TEST_F(BarValidatorTest, ClearingTheStartAsksBeforeDeleting) {
    struct Case {
        const char* name;
        UInt field;
        bool quiet;
        bool answer;
        Int result;
        bool deleted;
        size_t tips;
    } cases[] = {
        {"date cleared, accepted", 1, false, true, 0, true, 1},
        {"date cleared, declined", 1, false, false, 6, false, 1},
        {"time cleared, declined", 2, false, false, 6, false, 1},
        {"quiet deletes unasked", 1, true, false, 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.deleted.clear();
        prompts.shown.clear();
        // The quiet case scripts a refusal too, and the bar is still deleted, which shows that the
        // answer was never asked for.
        prompts.tipAnswers = {c.answer};
        FakeBarRow row(doc, 1);
        // Emptying either half of the moment counts as clearing the start, whichever of the two
        // fields was edited.
        if (c.field == 1)
            row.buffer.scheduledStart.day = NilL;
        else
            row.buffer.scheduledStart.minute = NilI;
        EXPECT_EQ(run(c.field, row, c.quiet), c.result);
        EXPECT_EQ(host.deleted.size(), c.deleted ? 1u : 0u);
        EXPECT_EQ(prompts.shown.size(), c.tips);
        if (c.tips) {
            EXPECT_EQ(prompts.shown[0], "tip 134");
        }
        prompts.tipAnswers.clear();
    }
}

TEST_F(BarValidatorTest, ScheduledStartOfAnUnrevisedBarBecomesSNETAtTheSnappedMoment) {
    struct Case {
        const char* name;
        rMoment typed;
        rMoment snapped;
    } cases[] = {
        {"before the working day", At(kTuesday, 6), At(kTuesday, 8)},
        {"in the lunch break", At(kTuesday, 12, 30), At(kTuesday, 13)},
        {"on a Saturday", At(kMonday + 5, 10), At(kNextMonday, 8)},
        {"in working time", At(kTuesday, 9), At(kTuesday, 9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBarRow row(doc, 1);
        row.buffer.scheduledStart = c.typed;
        EXPECT_EQ(run(1, row), 0);
        // The edit turns type 1 into type 3 and moves both the constraint and the start to working
        // time. Tuesday 12:30, for instance, falls into the lunch break and becomes 13:00 in both
        // places.
        EXPECT_EQ(row.buffer.constraintType, 3u);
        EXPECT_EQ(row.buffer.constraint, c.snapped);
        EXPECT_EQ(row.buffer.scheduledStart, c.snapped);
    }
}

TEST_F(BarValidatorTest, ScheduledFinishMakesFNETAndSetsBothDurations) {
    FakeBarRow row(doc, 1);
    row.buffer.scheduledFinish = At(kMonday + 2, 17);
    EXPECT_EQ(run(3, row), 0);
    EXPECT_EQ(row.buffer.constraintType, 4u);
    EXPECT_EQ(row.buffer.constraint, At(kMonday + 2, 17));
    // Monday 8:00 to Wednesday 17:00 covers three working days, so both durations grow from 2 to
    // 3.
    EXPECT_DOUBLE_EQ(row.buffer.scheduledDuration, 3.0);
    EXPECT_DOUBLE_EQ(row.buffer.revisedDuration, 3.0);
}

TEST_F(BarValidatorTest, ScheduledDatesOfARevisedBarAskTip151) {
    struct Case {
        bool answer;
        Int result;
    } cases[] = {{false, 5}, {true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        prompts.tipAnswers = {c.answer};
        prompts.shown.clear();
        FakeBarRow row(doc, 1);
        // Bit 32 is what isRowBarRevised reads, and it leads to the question in place of a new
        // constraint.
        row.buffer.bits = 32;
        row.buffer.scheduledStart = At(kTuesday, 8);
        EXPECT_EQ(run(1, row), c.result);
        EXPECT_EQ(prompts.shown, std::vector<std::string>{"tip 151"});
        if (c.result == 0) {
            // The bar keeps its 2 days: moved to Tuesday 8:00, it finishes on Wednesday at 17:00.
            // The constraint type stays 1, unlike for a bar that is not revised.
            EXPECT_EQ(row.buffer.scheduledFinish, At(kMonday + 2, 17));
            EXPECT_EQ(row.buffer.constraintType, 1u);
        }
    }
}

TEST_F(BarValidatorTest, EmptyPartsOfATypedMoment) {
    const Long today = cDateTime::DateTime_Cur_Moment().day;
    rMoment m{NilL, 600};
    bool dayChanged = false, minuteChanged = false;
    validator.validateMoment(m, dayChanged, minuteChanged, false, false);
    // Only the missing day is filled in, with the current date. Minute 600, which is 10:00, stays,
    // and the two flags report just the part that changed.
    EXPECT_EQ(m, rMoment(today, 600));
    EXPECT_TRUE(dayChanged);
    EXPECT_FALSE(minuteChanged);

    // A constraint moment on the finish side without a minute ends its day.
    FakeBarRow row(doc, 1);
    row.buffer.constraintType = 4;
    row.buffer.constraint = rMoment{kFriday, NilI};
    EXPECT_EQ(run(39, row), 0);
    // Minute 1440 is the end of the day, written as 24:00 of the same day and not as minute 0 of
    // the next one.
    EXPECT_EQ(row.buffer.constraint, rMoment(kFriday, 1440));
    // A start-side type below SNET becomes SNET.
    row.buffer.constraintType = 1;
    row.buffer.constraint = rMoment{kFriday, NilI};
    EXPECT_EQ(run(38, row), 0);
    // Type 1 has no moment of its own, so typing one needs a type that uses it. The missing minute
    // becomes 0, the start of the day.
    EXPECT_EQ(row.buffer.constraintType, 3u);
    EXPECT_EQ(row.buffer.constraint, rMoment(kFriday, 0));
}

TEST_F(BarValidatorTest, AMilestoneThatGetsLengthAsksFirst) {
    doc.milestoneStyles = {5};
    // The style an accepted bar changes to. It is not among the milestone styles, so the bar stops
    // being a milestone when it gets its length.
    doc.currentBarStyle = 2;
    struct Case {
        const char* name;
        bool cancel;
        bool quiet;
        Int result;
        UInt style;
        size_t alerts;
    } cases[] = {
        {"cancelled", true, false, 7, 5, 1},
        {"accepted", false, false, 0, 2, 1},
        {"quiet goes on unasked", true, true, 0, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.shown.clear();
        prompts.cancelAnswers = {c.cancel};
        FakeBarRow row(doc, 1);
        row.buffer.styleId = 5;
        row.buffer.milestoneStyle = true;
        row.buffer.revisedDuration = 3;
        EXPECT_EQ(run(10, row, c.quiet), c.result);
        EXPECT_EQ(row.buffer.styleId, c.style);
        EXPECT_EQ(prompts.shown.size(), c.alerts);
        if (c.alerts) {
            EXPECT_EQ(prompts.shown[0], "cancel 801/108");
        }
        prompts.cancelAnswers.clear();
    }
}

TEST_F(BarValidatorTest, PercentComplete) {
    struct Case {
        Double percent;
        rMoment actualStart, actualFinish;
        Double actualDuration;
    } cases[] = {
        {100, At(kMonday, 8), At(kTuesday, 17), 2},
        {0, rMoment{}, rMoment{}, NilD},
        {40, At(kMonday, 8), rMoment{}, NilD},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        FakeBarRow row(doc, 1);
        // The actual dates start out on Friday, so each case has to overwrite or clear them. At
        // 100 both come from the planned dates and the duration is 2, at 0 all three are emptied,
        // and at 40 only the start is filled.
        row.buffer.actualStart = At(kFriday, 8);
        row.buffer.actualFinish = At(kFriday, 17);
        row.buffer.percentComplete = c.percent;
        EXPECT_EQ(run(16, row), 0);
        EXPECT_EQ(row.buffer.actualStart, c.actualStart);
        EXPECT_EQ(row.buffer.actualFinish, c.actualFinish);
        // The empty durations are compared with ==, which works only because NilD is equal to
        // itself, as a NaN would not be.
        EXPECT_EQ(row.buffer.actualDuration, c.actualDuration);
    }
}

TEST_F(BarValidatorTest, PercentOfANewBarStoresAndSchedulesFirst) {
    FakeBarRow row(doc, 0);
    row.buffer.revisedStart = At(kMonday, 8);
    row.buffer.percentComplete = 40;
    EXPECT_EQ(run(16, row), 0);
    EXPECT_EQ(host.passes, 1);
    EXPECT_EQ(row.entered, 1);
    // The bar is stored with 0 percent and one schedule pass runs before the percentage counts.
    // The typed 40 must be back in the buffer afterwards, although the stored bar does not have it
    // yet.
    EXPECT_EQ(doc.bars[row.getRowRecordID()].percentComplete, 0.0);
    EXPECT_EQ(row.buffer.percentComplete, 40.0);
}

TEST_F(BarValidatorTest, ConstraintTypeTakesItsMoment) {
    struct Case {
        const char* name;
        UInt type;
        bool milestone;
        bool noRevised;
        rMoment moment;
        UInt storedType;
    } cases[] = {
        {"empty type becomes ASAP", 0, false, false, rMoment{}, 1},
        {"SNET at the revised start", 3, false, false, At(kMonday, 8), 3},
        {"FNLT at the revised finish", 6, false, false, At(kTuesday, 17), 6},
        {"SNET without dates: the project start", 3, false, true, At(kMonday, 8), 3},
        {"FNET without dates: one unit after the project start", 4, false, true, At(kMonday, 17), 4},
        {"FNET of a milestone without dates: the project start", 4, true, true, At(kMonday, 8), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBarRow row(doc, 1);
        row.buffer.constraintType = c.type;
        row.buffer.milestoneStyle = c.milestone;
        if (c.noRevised) {
            // Only the revised dates are cleared. The scheduled finish is still Tuesday 17:00, so
            // the expected Monday 17:00 shows that the project start is used and not the scheduled
            // dates.
            row.buffer.revisedStart = row.buffer.revisedFinish = rMoment{};
            row.buffer.revisedDuration = NilD;
        }
        EXPECT_EQ(run(37, row), 0);
        EXPECT_EQ(row.buffer.constraintType, c.storedType);
        EXPECT_EQ(row.buffer.constraint, c.moment);
    }
}

TEST_F(BarValidatorTest, TaskCalendarAndIgnoreResourceCalendars) {
    FakeBarRow row(doc, 1);
    row.buffer.taskCalendar = 2;
    EXPECT_EQ(run(59, row), 0);
    // The two fields are tied together: choosing a task calendar switches the flag on, and
    // switching the flag off takes the calendar away again.
    EXPECT_TRUE(row.buffer.ignoreResourceCalendars);
    row.buffer.ignoreResourceCalendars = false;
    EXPECT_EQ(run(64, row), 0);
    EXPECT_EQ(row.buffer.taskCalendar, NilL);
}

// Builds a link that names only its row. Lag and link type keep their defaults.
rTypedLink Link(UInt row) {
    rTypedLink l;
    l.rowId = row;
    return l;
}

TEST_F(BarValidatorTest, TypedLinksAreCheckedBeforeAnyIsApplied) {
    struct Case {
        const char* name;
        std::vector<UInt> typed;
        std::vector<UInt> invalid, refused;
        bool quiet;
        Int result;
        std::vector<std::pair<UInt, UInt>> links;
    } cases[] = {
        {"new and removed links", {2, 3}, {}, {}, false, 0, {{2, 1}, {3, 1}}},
        {"a bar named twice", {2, 2}, {}, {}, false, 1, {{4, 1}}},
        {"a bar named twice, quiet", {2, 2}, {}, {}, true, 1, {{4, 1}}},
        {"the bar itself", {2, 1}, {}, {}, false, 3, {{4, 1}}},
        {"the bar itself, quiet", {2, 1}, {}, {}, true, 3, {{4, 1}}},
        {"a link the view does not allow", {2, 3}, {3}, {}, true, 4, {{4, 1}}},
        {"a link the view refuses", {2, 3}, {}, {3}, false, 2, {{4, 1}}},
        {"an unknown row is skipped", {9, 2}, {}, {}, false, 0, {{2, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The view and the row must agree on the old link: the row reports it as stored, and the
        // view is where it gets removed.
        host.links = {{4, 1}};
        host.invalidPredecessors = c.invalid;
        host.refusedPredecessors = c.refused;
        FakeBarRow row(doc, 1);
        for (UInt r : c.typed) row.typedLinks.push_back(Link(r));
        row.storedLinks = {Link(4)};
        EXPECT_EQ(run(49, row, c.quiet), c.result);
        EXPECT_EQ(host.links, c.links);
        EXPECT_TRUE(prompts.shown.empty());
    }
}

TEST_F(BarValidatorTest, TypedSuccessors) {
    FakeBarRow row(doc, 1);
    row.typedLinks = {Link(2)};
    EXPECT_EQ(run(50, row), 0);
    EXPECT_EQ(host.links, (std::vector<std::pair<UInt, UInt>>{{1, 2}}));
    // A successor whose row does not exist refuses the text.
    row.typedLinks = {Link(2), Link(9)};
    row.storedLinks = {Link(2)};
    // Unlike among the predecessors, where an unknown row is skipped, row 9 makes the whole text
    // fail here with code 2.
    EXPECT_EQ(run(50, row), 2);
    // Summary bars are not linked from their text.
    row.buffer.bits = 4;
    // The bar is linked to itself, which the predecessor field refuses with code 3. For a summary
    // bar the text is accepted without that check having an effect.
    row.typedLinks = {Link(1)};
    EXPECT_EQ(run(50, row), 0);
}

TEST_F(BarValidatorTest, RemovingTheLastResourceTurnsWorkIntoDuration) {
    doc.resource(1).name = L"Ann";
    struct Case {
        const char* name;
        bool fixedDuration;
        Double revisedDuration, work;
    } cases[] = {
        {"not fixed duration: 16 hours of work last 2 days", false, 2, 16},
        {"fixed duration: 2 days give 16 hours of work", true, 2, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.unassigned.clear();
        FakeBarRow row(doc, 1);
        row.buffer.fixedDuration = c.fixedDuration;
        // The value to be derived starts out wrong, so it has to be recalculated. Without fixed
        // duration, 16 hours / 8 per day replace the 7 days with 2; with it, 2 days * 8 hours
        // replace the 4 hours of work with 16.
        row.buffer.work = c.fixedDuration ? 4.0 : 16.0;
        row.buffer.revisedDuration = c.fixedDuration ? 2.0 : 7.0;
        // The resource is in the stored list while the typed list is empty, and that difference is
        // what makes it a removal.
        row.storedResources = {rTypedResource{L"Ann", 0, 1.0}};
        EXPECT_EQ(run(21, row), 0);
        EXPECT_EQ(host.unassigned, (std::vector<std::pair<UInt, UInt>>{{1, 1}}));
        EXPECT_DOUBLE_EQ(row.buffer.revisedDuration, c.revisedDuration);
        EXPECT_DOUBLE_EQ(row.buffer.work, c.work);
    }
}

TEST_F(BarValidatorTest, ActualFinishCompletesTheBar) {
    FakeBarRow row(doc, 1);
    row.buffer.actualFinish = rMoment{NilL, NilI};
    row.buffer.actualFinish = At(kTuesday, 17);
    EXPECT_EQ(run(13, row), 0);
    // No actual start was typed, so it is taken from the planned one. Monday 8:00 to Tuesday 17:00
    // then gives the 2 days.
    EXPECT_EQ(row.buffer.actualStart, At(kMonday, 8));
    EXPECT_DOUBLE_EQ(row.buffer.actualDuration, 2.0);
    EXPECT_EQ(row.buffer.percentComplete, 100.0);
}

TEST_F(BarValidatorTest, ActualDurationSetsTheActualDates) {
    FakeBarRow row(doc, 1);
    row.buffer.actualDuration = 3;
    EXPECT_EQ(run(15, row), 0);
    EXPECT_EQ(row.buffer.revisedDuration, 3.0);
    EXPECT_EQ(row.buffer.actualStart, At(kMonday, 8));
    // Three working days from Monday 8:00 end on Wednesday at 17:00. The typed duration also
    // becomes the revised one, and the linked bars are marked once.
    EXPECT_EQ(row.buffer.actualFinish, At(kMonday + 2, 17));
    EXPECT_EQ(row.buffer.percentComplete, 100.0);
    EXPECT_EQ(host.revisedMarks, 1);
}

// 100 years of minutes either way is the longest duration or lag; the document's days have 8
// hours, so 109,500 days is the longest duration.
TEST_F(BarValidatorTest, DurationsAndLagsBeyondOneHundredYearsAreRefused) {
    struct Case {
        const char* name;
        UInt field;
        Double value;
        bool quiet;
        Int result;
        std::vector<std::string> shown;
    } cases[] = {
        {"scheduled at the limit", 5, 109500, false, 0, {}},
        {"scheduled beyond", 5, 109500.01, false, 8, {"ok 677/21"}},
        {"revised lead beyond, quiet", 10, -109501, true, 8, {}},
        {"revised lead at the limit", 10, -109500, false, 0, {}},
        {"actual beyond", 15, 200000, false, 8, {"ok 677/21"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.shown.clear();
        host.revisedMarks = 0;
        FakeBarRow row(doc, 1);
        *(c.field == 5    ? &row.buffer.scheduledDuration
          : c.field == 10 ? &row.buffer.revisedDuration
                          : &row.buffer.actualDuration) = c.value;
        EXPECT_EQ(run(c.field, row, c.quiet), c.result);
        EXPECT_EQ(prompts.shown, c.shown);
        if (c.result != 0) {
            // Nothing else of the bar was derived from the refused value, nor stored.
            EXPECT_DOUBLE_EQ(row.buffer.revisedDuration, c.field == 10 ? c.value : 2.0);
            EXPECT_EQ(row.buffer.actualStart, rMoment{});
            EXPECT_EQ(doc.bars[1].revisedDuration, 2.0);
            EXPECT_EQ(host.revisedMarks, 0);
        }
    }

    struct LagCase {
        const char* name;
        Double lagMinutes;
        bool quiet;
        Int result;
        std::vector<std::string> shown;
    } lags[] = {
        {"a lag of 100 years", 52560000, false, 0, {}},
        {"a lead of 100 years", -52560000, false, 0, {}},
        {"a lead beyond", -52560001, false, 8, {"ok 666/22"}},
        {"a lag beyond, quiet", 5300000.0 * 2400, true, 8, {}},
    };
    for (const auto& c : lags) {
        SCOPED_TRACE(c.name);
        prompts.shown.clear();
        host.links = {{4, 1}};
        FakeBarRow row(doc, 1);
        rTypedLink typed = Link(2);
        typed.lag = c.lagMinutes;
        row.typedLinks = {typed};
        row.storedLinks = {Link(4)};
        EXPECT_EQ(run(49, row, c.quiet), c.result);
        EXPECT_EQ(prompts.shown, c.shown);
        // An accepted lag replaces the old link from 4 with the one from 2. A refused one changes
        // nothing in the view.
        EXPECT_EQ(host.links, c.result == 0 ? (std::vector<std::pair<UInt, UInt>>{{2, 1}})
                                            : (std::vector<std::pair<UInt, UInt>>{{4, 1}}));
    }
}

// A finish typed 450 years after the start would make a duration beyond the limit (some
// 117,000 working days): the durations stay as they were, like one that would be negative.
TEST_F(BarValidatorTest, AFinishTooFarAfterTheStartLeavesTheDurations) {
    FakeBarRow row(doc, 1);
    row.buffer.scheduledFinish = At(kMonday + 450 * 365, 17);
    EXPECT_EQ(run(3, row), 0);
    EXPECT_DOUBLE_EQ(row.buffer.scheduledDuration, 2.0);
    EXPECT_DOUBLE_EQ(row.buffer.revisedDuration, 2.0);
    // The finish itself is accepted and still sets its constraint type. Only the durations derived
    // from it are held back.
    EXPECT_EQ(row.buffer.constraintType, 4u);
}

}  // namespace
