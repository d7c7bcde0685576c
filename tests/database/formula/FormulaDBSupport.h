// A database for the formula-field tests: one file "Tasks" and the document hooks that the
// database formula reads (current moment, first day of the week, project calendar, summary bars).
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FormulaTestSupport.h"
#include "core/date/rMoment.h"
#include "database/DBTestSupport.h"

class cCalculationFld;
class cVLT;
class cWrkCal;

namespace formulatest {

class cFormulaDB : public cTestDB {
public:
    cWrkCal* getProjectWorkCalendar(std::wstring) override { return mCal; }
    rMoment DB_Moment() override { return mMoment; }
    Int DB_WeekStart() override { return mWeekStart; }
    bool isSummaryBar(UInt record) const override { return mSummaryBars.count(record) != 0; }
    cObj* NewSameClassObject() const override { return new cFormulaDB; }

    cWrkCal* mCal = nullptr;
    rMoment mMoment{16000, 600};
    Int mWeekStart = 1;
    std::set<UInt> mSummaryBars;
};

// A new database with file 1 and `records` records.
cFormulaDB* NewFormulaDB(UInt records);
// A formula field named name in the file; its id.
UInt AddFormulaFld(cDB* db, UInt file, const char* name);
// The steps of the formula-setup dialog on the column: set the text, build the token table,
// find the type, clear the invalid mark, set the display format, rebuild the file's update
// tables and compute the column. The compile error, or 0.
Int SetFormula(cDB* db, UInt file, UInt field, const char* text);
cCalculationFld* FormulaFld(cDB* db, UInt file, UInt field);
// The value of a record as the column shows it.
std::string Shown(cDB* db, UInt file, UInt field, UInt record);
Double Number(cDB* db, UInt file, UInt field, UInt record);
std::vector<std::pair<UInt, UInt>> UpdateList(cDB* db, UInt file, UInt field);

}  // namespace formulatest
