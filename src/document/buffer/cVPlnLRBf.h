// The row edit buffer of the schedule document's views: a view-model row buffer that knows
// which editor it serves (1 schedule rows, 2 print-preview page items, 3 resource rows) and passes changed
// values on to the records assigned to the changed one.
#pragma once

#include "database/buffer/cLRBf.h"

class cVPlnDB;

class cVPlnLRBf : public cSRptLRBf {
public:
    enum : Int { kScheduleEditor = 1, kPageEditor = 2, kResourceEditor = 3 };

    cVPlnLRBf(cVPlnDB* db, UInt masterFile, Int editorType);

    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // A changed bar value refreshes what depends on it in the bar's resources, a changed
    // resource value what depends on it in the resource's bars.
    void handleNonFileCalculations(UInt file, UInt field, UInt record) override;

    Int getEditorType() const { return mEditorType; }
    void setEditorType(Int type) { mEditorType = type; }
    // Null when the buffer's database is not a schedule document.
    cVPlnDB* getDB() const;

    void getDuration(UInt file, UInt field, Double& out) { out = getDouble(file, field); }
    // A duration beyond 100 years (in the document's duration unit) is not set (false).
    bool setDuration(UInt file, UInt field, Double value);

private:
    Int mEditorType;
};
