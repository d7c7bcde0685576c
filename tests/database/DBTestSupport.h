// Shared pieces of the database tests: a concrete database, a schedule-shaped schema and a
// comparison of two databases.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "database/db/cDB.h"

class cFld;

// A database with the document hooks filled in and recording what the base calls.
class cTestDB : public cDB {
public:
    Long getDurationUnits() override { return mDurationUnits; }
    void setDurationUnits(Long t) override { mDurationUnits = t; }
    Long getWorkUnits() override { return mWorkUnits; }
    void setWorkUnits(Long t) override { mWorkUnits = t; }
    cObj* NewSameClassObject() const override { return new cTestDB; }

    UInt DB_Row_Parent_File(UInt file) const override {
        return mScheduleRows && file >= 1 && file <= 3 ? 4 : 0;
    }
    bool isScheduleDocument() const override { return mSchedule; }
    Int DB_Put_Value(UInt file, UInt field, UInt record, const rValue& value) override {
        ++mPuts;
        return cDB::DB_Put_Value(file, field, record, value);
    }
    void DB_Pre_Delete_Record(UInt file, UInt record) override { mPreDeleted.emplace_back(file, record); }

    Long mDurationUnits = 4;
    Long mWorkUnits = 4;
    bool mScheduleRows = false;
    bool mSchedule = false;
    int mPuts = 0;
    std::vector<std::pair<UInt, UInt>> mPreDeleted;
};

// A new, initialised database without a file.
cTestDB* NewTestDB();
// Adds a field of the type under the id (0: a new one); the field, or null.
cFld* AddFld(cDB* db, UInt file, UInt id, Int type, const char* name);
// Makes (linkingFile, field) a link field pointing to linkedFile.
cFld* AddLink(cDB* db, UInt linkingFile, UInt field, UInt linkedFile, const char* name);
// Stores a text value.
Int PutText(cDB* db, UInt file, UInt field, UInt record, const char16_t* text);
std::u16string GetText(const cDB* db, UInt file, UInt field, UInt record);
// A new record of the file.
UInt NewRec(cDB* db, UInt file);

// Files 1 to 7 as the schedule has them; bars (file 1) field 27 links to activities (file 4):
// activity field 2 is the name, bar field 2 the bar's own text.
cTestDB* NewScheduleDB();

// Every file, field, value, link, report id, currency symbol and update entry of b equals a's.
void ExpectSameDB(const cDB& a, const cDB& b);

// The bytes written by the object's writer into a native memory stream.
std::vector<char> WriteObj(cObj* obj, bool withVersion);
