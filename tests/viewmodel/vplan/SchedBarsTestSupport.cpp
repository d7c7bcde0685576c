/*
 * Builds the activities, bars and links that schedule tests start from. The constructor first sets
 * durations to work days and the project start to Monday 8:00. Rows then makes activities, gives
 * each a bar through Bar, and finally shows and numbers them. RawLink joins two existing bars by
 * writing both ends of the link.
 */
#include "viewmodel/vplan/SchedBarsTestSupport.h"

#include <gtest/gtest.h>

#include "database/file/cFileObj.h"
#include "engine/links/rLink.h"
#include "engine/units/UnitsManager.h"

SchedBars::SchedBars() {
    doc->setDurationUnits(UnitsManager::kWorkDays);
    doc->setProjectStartMoment(kThisFileGUID, rMoment(kMonday, 480));
}

UInt SchedBars::Bar(UInt activity, Long startDay, Double days) {
    const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
    doc->DB_Set_Int(kBarsFile, 27, bar, Int(activity));
    doc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), bar, 0);
    const rMoment start(startDay, 480);
    rMoment finish = start;
    if (days > 0) {
        // Whole working days of the standard week from a weekday.
        Long day = startDay;
        // The start day counts as the first day, so one day ends at 17:00 on the day it began.
        // Three days from a Friday skip the weekend and end on Tuesday.
        for (int left = int(days) - 1; left > 0; --left) {
            ++day;
            while ((day - kMonday) % 7 >= 5) ++day;
        }
        finish = rMoment(day, 1020);
    }
    for (auto set : {&cVPlnDB::setRevisedStartMoment, &cVPlnDB::setScheduledStartMoment})
        (doc.get()->*set)(bar, start);
    for (auto set : {&cVPlnDB::setRevisedFinishMoment, &cVPlnDB::setScheduledFinishMoment})
        (doc.get()->*set)(bar, finish);
    doc->setRevisedDuration(bar, days);
    doc->setScheduledDuration(bar, days);
    return bar;
}

std::vector<UInt> SchedBars::Rows(int n) {
    std::vector<UInt> bars;
    for (int i = 0; i < n; ++i) {
        const UInt act = Activity(u"A" + std::u16string(1, char16_t(u'a' + i % 26)), 1);
        activities.push_back(act);
        // The remainder by 5 keeps the starts on weekdays: the sixth bar begins on Monday again.
        bars.push_back(Bar(act, kMonday + i % 5, 1));
    }
    vm->Show(activities);
    vm->renumberRowIDField();
    return bars;
}

void SchedBars::RawLink(UInt from, UInt to, Long lagCalendar) {
    SuccessorsTable succ;
    doc->getSuccessorsTable(from, succ);
    rSuccLinkTL s{};
    s.bar = to;
    s.link.type = kLink_FinishToStart;
    s.link.lagCalendar = lagCalendar;
    succ.Append(s);
    ASSERT_EQ(doc->setSuccessorsTable(from, succ), 0);
    PredecessorsTable pred;
    doc->getPredecessorsTable(to, pred);
    rPredLinkTL p{};
    p.file = kBarsFile;
    p.id = from;
    // Both ends carry the same link data, so the two tables agree on type and lag.
    p.link = s.link;
    pred.Append(p);
    ASSERT_EQ(doc->setPredecessorsTable(to, pred), 0);
}

rMoment SchedBars::RevisedStart(UInt bar) const {
    rMoment m;
    doc->getRevisedStartMoment(bar, m);
    return m;
}

rMoment SchedBars::RevisedFinish(UInt bar) const {
    rMoment m;
    doc->getRevisedFinishMoment(bar, m);
    return m;
}
