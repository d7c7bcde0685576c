// A launcher of the schedule views' dialogs for the tests: each dialog asked for is recorded as
// "name arguments" and answered as cancelled; the baseline chooser leaves a scripted id. It is
// the installed launcher for the object's lifetime.
#pragma once

#include <string>
#include <vector>

#include "views/schedule/LoggedScheduleDialogs.h"

// Replaces the installed dialog launcher while it lives and turns each dialog request into one
// string in calls, in call order. Every Show method passes through Log, whose false result tells
// the caller that the dialog was cancelled; ShowBaseline alone can return true, depending on
// baselineId. Tests set baselineId beforehand and read the recorded members afterwards. Because
// the constructor remembers the former launcher and the destructor puts it back, nested recorders
// must be destroyed in reverse order of construction.
class cRecordingScheduleDialogs : public cLoggedScheduleDialogs {
public:
    cRecordingScheduleDialogs() : mPrevious(ScheduleDialogs_Get()) { ScheduleDialogs_Set(this); }
    ~cRecordingScheduleDialogs() override { ScheduleDialogs_Set(mPrevious); }
    cRecordingScheduleDialogs(const cRecordingScheduleDialogs&) = delete;
    cRecordingScheduleDialogs& operator=(const cRecordingScheduleDialogs&) = delete;

    // The recorder stands in for built dialogs, so that their commands run.
    bool Dialog_Built(eViewDialog) const override { return true; }

    std::vector<std::string> calls;
    // Scripted answer of ShowBaseline: NilL means cancelled, any other value is handed out as the
    // chosen id.
    Long baselineId = NilL;
    // This and the next two members hold the arguments of the latest ShowResourceInfo call only;
    // each call overwrites them.
    Long resource = -1;
    std::vector<Long> resources;
    // Borrowed from the caller, so it is usable only while that view model lives.
    cVPlnSRpt* resourceViewModel = nullptr;

    bool ShowFormatItem(cUtil&, Int page) override { return Log("formatItem " + std::to_string(page)); }
    // The page is left out of the record, unlike in ShowFormatItem.
    bool ShowFormatLegend(cUtil&, Int) override { return Log("formatLegend"); }
    // Records whether a style table was passed, not its contents: a null table with page 2 gives
    // "linkSetup none 2".
    bool ShowLinkSetup(cUtil&, cLinkStyleTbl* styles, Int page) override {
        return Log(std::string("linkSetup ") + (styles ? "styles " : "none ") + std::to_string(page));
    }
    bool ShowFormatSchedule(cUtil&, Int page) override {
        return Log("formatSchedule " + std::to_string(page));
    }
    bool ShowLayoutEdit(cUtil&, Int mode) override { return Log("layoutEdit " + std::to_string(mode)); }
    bool ShowInsertPicture(cUtil&) override { return Log("insertPicture"); }
    bool ShowAutoFitSetup(cUtil&) override { return Log("autoFit"); }
    bool ShowAlignmentGridSetup(cUtil&, Int page) override {
        return Log("alignmentGrid " + std::to_string(page));
    }
    bool ShowShiftItems(cUtil&) override { return Log("shiftItems"); }
    bool ShowShiftSchedule(cUtil&) override { return Log("shiftSchedule"); }
    bool ShowWBSFormat(cUtil&) override { return Log("wbs"); }
    bool ShowBaseline(cUtil&, bool clear, Long* id) override {
        // The incoming id is recorded before the next line overwrites it, so id must not be null.
        // Saving with *id at NilL gives "saveBaseline nil"; if baselineId is 7, the caller then
        // gets 7 and true.
        Log(std::string(clear ? "clearBaseline " : "saveBaseline ") + (*id == NilL ? "nil" : "set"));
        *id = baselineId;
        return baselineId != NilL;
    }
    bool ShowResourceInfo(cUtil&, cVPlnSRpt* viewModel, Long r, const std::vector<Long>& list,
                          Int mode) override {
        resourceViewModel = viewModel;
        resource = r;
        resources = list;
        return Log("resourceInfo " + std::to_string(mode));
    }
    bool ShowPageOptions(cUtil&) override { return Log("page options"); }
    bool ShowImportData(Int mode) override { return Log("import " + std::to_string(mode)); }
    // Mode 1 gives "export 1", or "export 1 html" with the flag set.
    bool ShowExportData(Int mode, bool html) override {
        return Log("export " + std::to_string(mode) + (html ? " html" : ""));
    }
    bool ShowFindReplace(cUtil&) override { return Log("find"); }
    bool ShowGoToRow(cUtil&) override { return Log("go to row"); }
    bool ShowLayoutSetup(cUtil&) override { return Log("layouts"); }
    bool ShowFilterSetup(cUtil&) override { return Log("filters"); }
    bool ShowSortSetup(cUtil&) override { return Log("sorts"); }
    bool ShowColumnNameMap(cUtil&) override { return Log("column map"); }
    bool ShowHeaderFooter(cUtil&, cObj* headFoot) override {
        // Without a header/footer object the whole entry is just "none".
        return Log(headFoot ? "header footer" : "none");
    }
    bool ShowRangeSetup(cUtil&) override { return Log("ranges"); }
    bool ShowQwikStepsSetup() override { return Log("macros"); }
    bool ShowProjectInformation(cUtil&, const std::wstring& guid) override {
        // Narrows character by character, which keeps the text intact only for plain ASCII such as
        // a GUID's digits and hyphens.
        return Log("projectInformation " + std::string(guid.begin(), guid.end()));
    }
    bool ShowICalendarExport(cUtil&, Int mode) override { return Log("iCalendar " + std::to_string(mode)); }
    bool ShowExportPicture(bool whole, bool headers, bool selection) override {
        // The flags become three digits in parameter order: whole and selection without headers
        // gives "exportPicture 101".
        return Log(std::string("exportPicture ") + (whole ? "1" : "0") + (headers ? "1" : "0") +
                   (selection ? "1" : "0"));
    }
    bool ShowDocumentPreferences(cVPlnDB*, Int kind) override {
        return Log("documentPreferences " + std::to_string(kind));
    }

private:
    // Returning false lets each Show method record and report a cancelled dialog in one statement.
    bool Log(const std::string& s) {
        calls.push_back(s);
        return false;
    }
    // Not owned; it must outlive this recorder, whose destructor reinstalls it.
    IScheduleDialogs* mPrevious;
};
