// Makes the rest of a bar agree with one value typed, dragged or imported into its row edit
// buffer before the buffer is stored: derived dates and durations, constraints for manually
// placed dates, actual values, milestones that get length, typed links and resources, and the
// deletion of a bar whose start or duration is cleared. The answer says whether to store.
#pragma once

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "engine/validate/IBarEditHost.h"

class IEngineBarRow;
class IEngineDocument;

class BarValidator {
public:
    enum Result : Int {
        kAccepted = 0,
        kDuplicateLinks = 1,
        kLinkRefused = 2,
        kSelfLink = 3,
        kInvalidLink = 4,
        kRevisedTipDeclined = 5,
        kDeleteTipDeclined = 6,
        kMilestoneCancelled = 7,
        // A typed duration or lag beyond 100 years (in minutes, either way): refused, also
        // when quiet; the validator has told the user (677/21, 666/22) unless quiet.
        kDurationTooLong = 8,
    };

    // Without a host the edits that need a schedule view do nothing.
    explicit BarValidator(IBarEditHost* host = nullptr) : mHost(host ? host : &mNoHost) {}
    void setHost(IBarEditHost* host) { mHost = host ? host : &mNoHost; }

    // Quiet callers (macros, importers) get every tip and alert answered "go on" unshown; a
    // refused link is still refused.
    Int handleModifiedValue(UInt field, UInt record, IEngineBarRow* row, bool quiet);

    // Completes an empty day (today) or minute (the day's start or end) and, with snap, moves
    // the moment into the bar's working time; the flags tell what now differs.
    void validateMoment(rMoment& m, bool& dayChanged, bool& minuteChanged, bool finishSide, bool snap);
    Int deleteRecord();

private:
    Int handleScheduledStartMomentEntered(UInt field);
    Int handleScheduledFinishMomentEntered(UInt field);
    Int handleScheduledDurationEntered();
    Int handleRevisedStartMomentEntered(UInt field);
    Int handleRevisedFinishMomentEntered(UInt field);
    Int handleRevisedDurationEntered();
    void handleActualStartMomentEntered(UInt field);
    void handleActualFinishMomentEntered(UInt field);
    Int handleActualDurationEntered();
    void handlePercentCompleteEntered();
    void handleResourceNameEntered();
    void handleConstraintTypeEntered();
    void handleConstraintMomentEntered(UInt field);
    Int handleWorkEntered(UInt field);
    Int handleLinksEntered(UInt field);
    void handleIgnoreResourceCalendarsEntered();

    IEngineDocument& doc() const;
    UInt bar() const;
    void applyNewBarStyle();
    Int checkMilestone(Double x);
    // Whether a duration in the document's duration unit is beyond 100 years.
    bool tooLong(Double d);
    // A duration from two moments that may be stored: not empty, not negative, not too long.
    bool usable(Double u) { return u != NilD && u >= 0.0 && !tooLong(u); }
    Int refuseTooLong(Long collection, Long item);
    bool tip(Long id);
    bool isCleared(UInt field, const rMoment& m) const;
    // validateMoment, then the moment written back into the pair when it changed.
    void validateAndWrite(rMoment& m, UInt dateField, bool finishSide, bool snap);
    void storeAndCalculate();
    void fitMark();
    void markLinkedBarsRevised() { mHost->markLinkedBarsRevised(bar()); }
    rMoment moment(UInt dateField);
    void setMoment(UInt dateField, const rMoment& m);
    Double value(UInt field);
    void setValue(UInt field, Double v);

    rMoment finishFrom(const rMoment& start, Double d);
    rMoment startFrom(const rMoment& finish, Double d);
    Double unitsBetween(const rMoment& start, const rMoment& finish);
    // The same on the bar's own calendar, without its resources.
    rMoment calendarFinishFrom(const rMoment& start, Double d);
    rMoment calendarStartFrom(const rMoment& finish, Double d);
    Double calendarUnitsBetween(const rMoment& start, const rMoment& finish);

    IEngineBarRow* mRow = nullptr;
    UInt mRecord = 0;
    bool mQuiet = false;
    IBarEditHost mNoHost;
    IBarEditHost* mHost;
};
