// For the life of the object, every dialog seam of the views that has no launcher installed
// gets one that counts its dialogs as built and opens nothing, so that a test of which
// selection enables a command sees the commands whose dialogs are not built yet enabled, as
// they will be. The seams installed before are put back at the end.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "support/RecordingScheduleDialogs.h"
#include "viewengine/command/CommandHandler.h"
#include "viewmodel/summary/ITimePerSumFormatHost.h"
#include "views/calendar/command/ICalendarDialogs.h"
#include "views/resource/command/IResourceViewDialogs.h"
#include "views/schedule/editor/ISREDialogsHost.h"
#include "views/schedule/gantt/IColumnFormatHost.h"
#include "views/schedule/gantt/IScheduleFormsHost.h"
#include "views/schedule/gantt/IScheduleLinkFormsHost.h"

class cBuiltDialogs : ISREDialogsHost,
                      IScheduleFormsHost,
                      IColumnFormatHost,
                      IScheduleLinkFormsHost,
                      ITimePerSumFormatHost,
                      ICalendarDialogs,
                      IResourceViewDialogs {
public:
    cBuiltDialogs()
        : mSRE(SREDialogsHost_Get()), mForms(ScheduleFormsHost_Get()), mColumns(ColumnFormatHost_Get()),
          mLinks(ScheduleLinkFormsHost_Get()), mSummary(TimePerSumFormatHost_Get()),
          mCalendar(CalendarDialogs_Get()), mResource(ResourceViewDialogs_Get()) {
        // A launcher of the test's own keeps its answers; the stand-in of the dialogs not built
        // yet gives way to the recorder, which has them all.
        const IScheduleDialogs* installed = ScheduleDialogs_Get();
        if (!installed || !installed->Dialog_Built(eViewDialog::kFindReplace))
            mSchedule = std::make_unique<cRecordingScheduleDialogs>();
        if (!mSRE) SREDialogsHost_Set(this);
        if (!mForms) ScheduleFormsHost_Set(this);
        if (!mColumns) ColumnFormatHost_Set(this);
        if (!mLinks) ScheduleLinkFormsHost_Set(this);
        if (!mSummary) TimePerSumFormatHost_Set(this);
        if (!mCalendar) CalendarDialogs_Set(this);
        if (!mResource) ResourceViewDialogs_Set(this);
    }
    ~cBuiltDialogs() override {
        SREDialogsHost_Set(mSRE);
        ScheduleFormsHost_Set(mForms);
        ColumnFormatHost_Set(mColumns);
        ScheduleLinkFormsHost_Set(mLinks);
        TimePerSumFormatHost_Set(mSummary);
        CalendarDialogs_Set(mCalendar);
        ResourceViewDialogs_Set(mResource);
    }
    cBuiltDialogs(const cBuiltDialogs&) = delete;
    cBuiltDialogs& operator=(const cBuiltDialogs&) = delete;

    // The schedule launcher standing in, when one was needed: what it was asked to open.
    cRecordingScheduleDialogs* Schedule() const { return mSchedule.get(); }

private:
    bool Dialog_Built(eViewDialog) const override { return true; }
    bool ShowActivityInfo(cUtil&, UInt, UInt, UInt, UInt) override { return false; }
    void ShowFormatRow(cUtil&, Int) override {}
    void ShowColumnFormat(cUtil&, Int, Int) override {}
    bool ShowLinkInfo(cUtil&, UInt, UInt, Int) override { return false; }
    bool ShowLeaderSetup(cUtil&, UInt, UInt, Long) override { return false; }
    void showTimePerSumFormat(cTimePeriodSummary&) override {}
    bool ShowFormatCalendar(cCalendarView&, Int, Int) override { return false; }
    bool ShowCalendarPageOptions(cCalendarView&, cZOVRangeMgr*) override { return false; }
    bool ShowFormatResource(cRsrcSRE&, Int) override { return false; }

    ISREDialogsHost* mSRE;
    IScheduleFormsHost* mForms;
    IColumnFormatHost* mColumns;
    IScheduleLinkFormsHost* mLinks;
    ITimePerSumFormatHost* mSummary;
    ICalendarDialogs* mCalendar;
    IResourceViewDialogs* mResource;
    std::unique_ptr<cRecordingScheduleDialogs> mSchedule;
};

// A command id from its four characters.
inline ULong BuiltDialogs_Id(const std::string& id) {
    ULong value = 0;
    for (size_t i = 0; i < 4 && i < id.size(); ++i) value = (value << 8) | static_cast<unsigned char>(id[i]);
    return value;
}

// The commands of the vocabulary that the handler shows enabled once every dialog is built and
// disabled while none is (the commands waiting for their dialogs), by their four characters;
// with the selection the handler has now. A command that only the stand-ins enable comes back
// with a '!' in front.
inline std::set<std::string> BuiltDialogs_Waiting(const CommandHandler& handler) {
    std::set<std::string> waiting;
    for (size_t n = 0; n < CommandNames_Count(); ++n) {
        const rCommandName& command = CommandNames_Table()[n];
        if (!command.selector) continue;
        std::string id(4, ' ');
        for (int i = 0; i < 4; ++i) id[size_t(i)] = char((command.id >> (24 - 8 * i)) & 0xFF);
        bool checked = false, without = false, with = false;
        handler.updateCommand(command.id, checked, without, nullptr);
        {
            cBuiltDialogs built;
            handler.updateCommand(command.id, checked, with, nullptr);
        }
        if (with && !without) waiting.insert(id);
        if (without && !with) waiting.insert("!" + id);
    }
    return waiting;
}
