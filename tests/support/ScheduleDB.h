// The schedule-shaped database of the tests: a concrete database with the document hooks filled
// in, the files and fields of a schedule, value helpers and a comparison of two databases. The
// stored classes, string collections and number settings a new database reads are the test
// program's to install (the database tests do it for all their tests).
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

// Lays out files 1 to 7 as the schedule has them in db (new, without files). Activities (file 4):
// 2 name, 3 priority; three of them, "Design", "Build", "Test". Bars (file 1): 2 the bar's own
// text, 27 the link to the activity; six of them, bars 2n - 1 and 2n on activity n, and with
// barTexts bar n's text is "Bn".
void BuildScheduleDB(cTestDB* db, bool barTexts = false);
// A new database of the class DB (a cTestDB) laid out as BuildScheduleDB does.
template <class DB = cTestDB>
DB* NewScheduleDB(bool barTexts = false) {
    auto* db = new DB;
    cDB::initializeNewDB(*db, nullptr, nullptr);
    BuildScheduleDB(db, barTexts);
    return db;
}

// Every file, field, value, link, report id, currency symbol and update entry of b equals a's.
void ExpectSameDB(const cDB& a, const cDB& b);

// The bytes written by the object's writer into a native memory stream.
std::vector<char> WriteObj(cObj* obj, bool withVersion);
