// Shared pieces of the record and row buffer tests: a schedule-shaped database that records its
// writes (and can fail one field's) and a report that counts the rows it is told about.
#pragma once

#include <vector>

#include "database/DBTestSupport.h"
#include "database/report/cRpt.h"

class cOldValMgr;

namespace buftest {

// The schedule's files and fields used here.
inline constexpr UInt kBars = 1, kBarText = 2, kBarAct = 27;
inline constexpr UInt kActs = 4, kName = 2, kPriority = 3;

class cRecDB : public cTestDB {
public:
    struct Put {
        UInt file, field, record;
        std::vector<char> bytes;
    };
    Int DB_Put_Value(UInt file, UInt field, UInt record, const rValue& value) override;
    void DB_Flag_Mod(bool modified, cDocumentWindow* window) override {
        ++mFlagged;
        cTestDB::DB_Flag_Mod(modified, window);
    }
    rValue DB_Get_Old_Val(UInt file, UInt field, UInt record) override;
    bool DB_Get_OldVal_Val(UInt file, UInt field, UInt record, rValue* out) override;
    cObj* NewSameClassObject() const override { return new cRecDB; }

    // The puts of one file, in order.
    std::vector<Put> PutsOf(UInt file) const;

    std::vector<Put> mLog;
    UInt mFailFile = 0, mFailField = 0;
    int mFlagged = 0;
    // Answers of the old-value slots, when set.
    cOldValMgr* mOldVals = nullptr;
};

// The schedule database with bar texts (see BuildScheduleDB), its log of puts empty.
cRecDB* NewRecScheduleDB();

// Counts the rows it is told about and keeps the records each entry touched in files 1 and 4.
class cCountRpt : public cRpt {
public:
    void updateReport(cLRBf* row) override;
    void initializeReportAfterConstruction() override {}
    int mUpdates = 0;
    std::vector<UInt> mTouched[5];
};

std::u16string Str(const rValue& v);

// A fresh schedule-shaped database per test; no counted link may outlive the test.
class BufferFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    cRecDB* mDB = nullptr;
};

}  // namespace buftest
