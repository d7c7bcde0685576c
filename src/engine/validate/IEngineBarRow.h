// The row being edited, as the value validators see it: the typed values of one bar (or other
// row record) held in an edit buffer until the buffer is stored. The document's row buffers
// implement it; every read and write here acts on the buffer, not on the stored record.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"
#include "core/date/rMoment.h"

class IEngineDocument;

// One link of a typed predecessors or successors text: the other bar's row id, its bar id
// (0 when not given), the link type and the lag as typed.
struct rTypedLink {
    UInt rowId = 0;
    UInt barId = 0;
    Long linkType = 1;
    Double lag = 0.0;
    Long lagUnit = 0;
};

// One entry of a typed resources text: a resource name, a work contour type and a percent
// effort (a factor, 1.0 is 100 %).
struct rTypedResource {
    std::wstring name;
    Int contourType = 0;
    Double percentEffort = 1.0;
};

class IEngineBarRow {
public:
    virtual ~IEngineBarRow() = default;

    virtual IEngineDocument* getEngineDocument() const = 0;
    // The record file of the buffer's master record (1 for a bar).
    virtual UInt getRowFile() const = 0;
    // The master record's id; 0 while it has not been stored.
    virtual UInt getRowRecordID() const = 0;
    // Whether the master record is not in the database yet.
    virtual bool isNewRowRecord() const = 0;
    // The display line the row sits on.
    virtual Long getRowDisplayLine() const = 0;
    // Stores the buffer; false when the record was refused.
    virtual bool enterRow() = 0;
    // Loads the stored record again into the buffer.
    virtual void reloadRow(UInt record) = 0;
    // Whether a field of the master record was changed in this buffer.
    virtual bool isRowValueModified(UInt field) const = 0;
    // Brings the buffer's calculated value of a master field up to date.
    virtual void updateRowCalculationValue(UInt field) = 0;

    virtual void getRowMoment(UInt dateField, UInt timeField, rMoment& m) = 0;
    virtual void setRowMoment(UInt dateField, UInt timeField, const rMoment& m) = 0;
    // Durations and percent in the document's units; NilD when empty.
    virtual Double getRowDouble(UInt field) = 0;
    virtual void setRowDouble(UInt field, Double v) = 0;
    // Constraint type 1 to 8, 0 when empty.
    virtual Int getRowConstraintType() = 0;
    virtual void setRowConstraintType(Int type) = 0;
    virtual void setRowBarStyleID(UInt style) = 0;
    virtual bool isRowMilestoneBarStyle() = 0;
    virtual bool isRowBarRevised() = 0;
    virtual bool isRowSummaryBar() = 0;
    virtual bool isRowFixedDuration() = 0;
    // NilL when the bar has no task calendar.
    virtual Long getRowTaskCalendarId() = 0;
    virtual void setRowTaskCalendarId(Long id) = 0;
    virtual bool isRowIgnoreResourceCalendars() = 0;
    virtual void setRowIgnoreResourceCalendars(bool on) = 0;

    // The typed and the stored link text of field 49 or 50, read into link lists; false when
    // either text cannot be read (the lists are then empty).
    virtual bool readRowLinks(UInt field, std::vector<rTypedLink>& typed,
                              std::vector<rTypedLink>& stored) = 0;
    // The lag of a typed link in minutes, counted on a calendar.
    virtual Double getLinkLagMinutes(const rTypedLink& link, Long calendarId) = 0;
    // The typed and the stored resources text of field 21, read into lists.
    virtual bool readRowResources(std::vector<rTypedResource>& typed,
                                  std::vector<rTypedResource>& stored) = 0;
};
