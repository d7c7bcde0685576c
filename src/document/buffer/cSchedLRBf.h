// The row edit buffer of the schedule view: its master record is a bar, text block, picture or
// activity, its linked records the row's activity. Gives named access to their fields and
// completes a new record with its defaults before it is entered.
#pragma once

#include <string>

#include "document/buffer/cVPlnLRBf.h"
#include "engine/validate/IEngineBarRow.h"

class cActData;
class PredecessorsTable;
class SuccessorsTable;

class cSchedLRBf : public cVPlnLRBf, public IEngineBarRow {
public:
    cSchedLRBf(cVPlnDB* db, UInt masterFile);

    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    bool enter() override;
    // The calculated fields of a summary bar are the summary engine's.
    bool isSuspendCalculations() override;
    // Completes new records; a row flagged for deletion is left as it is.
    void validateRecord() override;
    void handleLoad(UInt record) override;

    // The master file is a chart item: a bar, text block or picture.
    bool isItemFile() const;
    bool isMilestoneBarStyle();
    // The cached outline level of the row's activity, looked up on the display line the first
    // time; never below 1.
    Int getActivityLevel();
    void setActivityLevel(Int level) { mActivityLevel = level; }

    void handleNewBarRecord();
    void handleNewTextBlockRecord();
    void handleNewPictureRecord();
    void handleNewActivityRecord();

    // Typed text refused before it reaches the row, the user told why: durations (bars fields
    // 5, 10, 15) beyond 100 years, and link text (49, 50) that LinkFieldParser refuses or with
    // a lag beyond 100 years.
    bool acceptText(UInt file, UInt field, const cStr* text) override;

    // Bars. A duration beyond 100 years is not set (false).
    Double getScheduledDuration() { return getDouble(1, 5); }
    bool setScheduledDuration(Double d) { return setBarDuration(5, d); }
    Double getRevisedDuration() { return getDouble(1, 10); }
    bool setRevisedDuration(Double d) { return setBarDuration(10, d); }
    Double getActualDuration() { return getDouble(1, 15); }
    bool setActualDuration(Double d) { return setBarDuration(15, d); }
    Double getPercentComplete() { return getDouble(1, 16); }
    void setPercentComplete(Double d) { setDouble(1, 16, d); }
    Double getWork() { return getDouble(1, 47); }
    void setWork(Double d) { setDouble(1, 47, d); }
    void getScheduledStartMoment(rMoment& m) { getMoment(1, 1, 2, m); }
    void setScheduledStartMoment(const rMoment& m) { setMoment(1, 1, 2, m); }
    void getScheduledFinishMoment(rMoment& m) { getMoment(1, 3, 4, m); }
    void setScheduledFinishMoment(const rMoment& m) { setMoment(1, 3, 4, m); }
    void getRevisedStartMoment(rMoment& m) { getMoment(1, 6, 7, m); }
    void setRevisedStartMoment(const rMoment& m) { setMoment(1, 6, 7, m); }
    void getRevisedFinishMoment(rMoment& m) { getMoment(1, 8, 9, m); }
    void setRevisedFinishMoment(const rMoment& m) { setMoment(1, 8, 9, m); }
    void getActualStartMoment(rMoment& m) { getMoment(1, 11, 12, m); }
    void setActualStartMoment(const rMoment& m) { setMoment(1, 11, 12, m); }
    void getActualFinishMoment(rMoment& m) { getMoment(1, 13, 14, m); }
    void setActualFinishMoment(const rMoment& m) { setMoment(1, 13, 14, m); }
    void getConstraintMoment(rMoment& m) { getMoment(1, 38, 39, m); }
    void setConstraintMoment(const rMoment& m) { setMoment(1, 38, 39, m); }
    // 1 to 8; 0 when empty.
    Int getConstraintType();
    void setConstraintType(Int type) { setInt(1, 37, type); }
    Int getBarVerticalOffset() { return getInt(1, 24); }
    void setBarVerticalOffset(Int offset) { setInt(1, 24, offset); }
    void setBarActivity(UInt activity);
    void setBarStyleID(UInt style) { setInt(1, 26, Int(style)); }
    void clearBarID() { setValue(1, 17, rValue(), nullptr); }
    // The whole bar-bit set; 0 is stored empty.
    void setBarBits(Int bits);
    bool isSummaryBar();
    void setSummaryBar(bool on);
    bool isMasterSummaryBar();
    void setMasterSummaryBar(bool on);
    bool isBarRevised();
    void markBarRevised(bool on);
    void setPredecessorsTable(const PredecessorsTable& table);
    void clearPredecessorsTable() { setValue(1, 57, rValue(), nullptr); }
    void setSuccessorsTable(const SuccessorsTable& table);
    void clearSuccessorsTable() { setValue(1, 58, rValue(), nullptr); }
    Long getWorkCalendarId() { return getLong(1, 59); }
    void setWorkCalendarId(Long id) { setLong(1, 59, id); }
    bool isFixedDuration() { return getInt(1, 61) == 1; }
    bool isIgnoreResourceCalendars() { return getInt(1, 64) == 1; }
    void setIgnoreResourceCalendars(bool on) { setInt(1, 64, on ? 1 : 2); }
    void getBarGUID(std::wstring& guid) { getString(1, 51, guid); }
    void setBarGUID(const std::wstring& guid) { setString(1, 51, guid); }
    void setNewBarGUID() { SetNewGUID(1, 51); }
    void setBarFileGUID(const std::wstring& guid) { setString(1, 52, guid); }
    void clearBarFileGUID() { setString(1, 52, std::wstring()); }

    // Text blocks and pictures.
    void getTextBlockGUID(std::wstring& guid) { getString(2, 7, guid); }
    void setTextBlockGUID(const std::wstring& guid) { setString(2, 7, guid); }
    void setNewTextBlockGUID() { SetNewGUID(2, 7); }
    void setTextBlockFileGUID(const std::wstring& guid) { setString(2, 8, guid); }
    void clearTextBlockFileGUID() { setString(2, 8, std::wstring()); }
    void getPictureGUID(std::wstring& guid) { getString(3, 7, guid); }
    void setPictureGUID(const std::wstring& guid) { setString(3, 7, guid); }
    void setNewPictureGUID() { SetNewGUID(3, 7); }
    void setPictureFileGUID(const std::wstring& guid) { setString(3, 8, guid); }
    void clearPictureFileGUID() { setString(3, 8, std::wstring()); }

    // Activities.
    // The row's copy of the activity's display data (not retained); null when it is not one.
    cActData* getActivityRecordData();
    void setActivityName(const std::wstring& name) { setString(4, 2, name); }
    void clearVisibleItemsTable() { setValue(4, 4, rValue(), nullptr); }
    void clearCompactActivitiesTable() { setValue(4, 5, rValue(), nullptr); }
    // 0 when empty.
    Long getRowID();
    void getActivityGUID(std::wstring& guid) { getString(4, 13, guid); }
    void setActivityGUID(const std::wstring& guid) { setString(4, 13, guid); }
    void setNewActivityGUID() { SetNewGUID(4, 13); }
    void setActivityFileGUID(const std::wstring& guid) { setString(4, 12, guid); }
    void clearActivityFileGUID() { setString(4, 12, std::wstring()); }
    void getWBS(std::wstring& wbs) { getString(4, 16, wbs); }
    void setSubprojectRowID(Long id) { setLong(4, 18, id); }
    void setSubprojectWBS(const std::wstring& wbs) { setString(4, 19, wbs); }

    // IEngineBarRow: the row as the value validators see it (cSchedLRBf_Row.cpp).
    IEngineDocument* getEngineDocument() const override;
    UInt getRowFile() const override { return LRBf_MasterFile(); }
    UInt getRowRecordID() const override;
    bool isNewRowRecord() const override { return IsNewRecord(LRBf_MasterFile()); }
    Long getRowDisplayLine() const override { return getDisplayLineNum(); }
    bool enterRow() override { return enter(); }
    void reloadRow(UInt record) override { load(record); }
    bool isRowValueModified(UInt field) const override { return isValueModified(LRBf_MasterFile(), field); }
    void updateRowCalculationValue(UInt field) override { updateCalculationValue(LRBf_MasterFile(), field); }
    void getRowMoment(UInt dateField, UInt timeField, rMoment& m) override {
        getMoment(1, dateField, timeField, m);
    }
    void setRowMoment(UInt dateField, UInt timeField, const rMoment& m) override {
        setMoment(1, dateField, timeField, m);
    }
    Double getRowDouble(UInt field) override { return getDouble(1, field); }
    void setRowDouble(UInt field, Double v) override;
    Int getRowConstraintType() override { return getConstraintType(); }
    void setRowConstraintType(Int type) override { setConstraintType(type); }
    void setRowBarStyleID(UInt style) override { setBarStyleID(style); }
    bool isRowMilestoneBarStyle() override { return isMilestoneBarStyle(); }
    bool isRowBarRevised() override { return isBarRevised(); }
    bool isRowSummaryBar() override { return isSummaryBar(); }
    bool isRowFixedDuration() override { return isFixedDuration(); }
    Long getRowTaskCalendarId() override { return getWorkCalendarId(); }
    void setRowTaskCalendarId(Long id) override { setWorkCalendarId(id); }
    bool isRowIgnoreResourceCalendars() override { return isIgnoreResourceCalendars(); }
    void setRowIgnoreResourceCalendars(bool on) override { setIgnoreResourceCalendars(on); }
    bool readRowLinks(UInt field, std::vector<rTypedLink>& typed, std::vector<rTypedLink>& stored) override;
    Double getLinkLagMinutes(const rTypedLink& link, Long calendarId) override;
    bool readRowResources(std::vector<rTypedResource>& typed, std::vector<rTypedResource>& stored) override;

protected:
    // Whether the file's buffer holds a record that the database does not have yet.
    bool IsNewRecord(UInt file) const;
    void SetNewGUID(UInt file, UInt field);

private:
    bool setBarDuration(UInt field, Double d);
    bool BarBit(Int bit);
    void SetBarBit(Int bit, bool on);

    Int mActivityLevel = 0;
};
