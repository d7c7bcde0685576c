// A schedule document laid out with the record files and fields that the record, calendar and
// old-value services read, a spy view model, and value helpers for their tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/text/cDialogStrings.h"
#include "database/report/cRpt.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"

class cActData;

// A view model that records what the document asks of it.
class cSpyViewModel : public cRpt, public IDocumentViewModel {
public:
    static constexpr Int kObjectType = 9301;
    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cSpyViewModel; }
    void updateReport(cLRBf*) override {}
    void initializeReportAfterConstruction() override {}

    rMoment currentMoment() const override { return mMoment; }
    void weekStart(Int& mode, Int& day) const override {
        mode = mWeekMode;
        day = mWeekDay;
    }
    void setPeriod(const rMoment& start, const rMoment& finish) override {
        mPeriodStart = start;
        mPeriodFinish = finish;
        ++mPeriods;
    }
    bool hasWorkUnits() const override { return true; }
    Long getWorkUnits() const override { return mWorkUnits; }
    void setWorkUnits(Long unitType) override { mWorkUnits = unitType; }
    Long lineCount() const override { return Long(mLines.size()); }
    UInt lineRecord(Long line) const override {
        return line >= 1 && line <= lineCount() ? mLines[size_t(line - 1)] : 0;
    }
    UInt masterFile() const override { return mMasterFile; }
    void insertRecord(UInt record, Long line) override {
        if (line > lineCount()) mLines.resize(size_t(line), 0);
        mLines[size_t(line - 1)] = record;
    }
    void releaseFont(Int font) override { mReleased.push_back(font); }
    void retainFont(Int font) override { mRetained.push_back(font); }
    bool addLink(UInt pred, UInt succ, Int type, Long lag, Long lagCalendar) override {
        mLinks.push_back({pred, succ, type, lag, lagCalendar});
        return true;
    }

    struct Link {
        UInt pred, succ;
        Int type;
        Long lag, lagCalendar;
    };

    rMoment mMoment{NilL, NilI};
    Int mWeekMode = 0, mWeekDay = 1;
    rMoment mPeriodStart, mPeriodFinish;
    int mPeriods = 0;
    Long mWorkUnits = 2;
    UInt mMasterFile = kActivitiesFile;
    std::vector<UInt> mLines;
    std::vector<Int> mReleased, mRetained;
    std::vector<Link> mLinks;
};

// The test document: files 1 to 7 and the fields these services use, the built-in calendars, an
// old-value manager (recording off), no records. The words of a flag field and the calendar
// names are installed for the fixture's life.
class RecTestDoc : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds report 1 (and report 2 with both) as spy view models.
    cSpyViewModel* AddSchedViewModel();
    cSpyViewModel* AddRsrcViewModel();

    UInt NewRecord(UInt file);
    void PutText(UInt file, UInt field, UInt record, const std::u16string& text);
    std::u16string Text(UInt file, UInt field, UInt record) const;
    void PutDouble(UInt file, UInt field, UInt record, Double d);
    // Successor lines of bars field 58: successor, type, lag, lag-calendar code, duration.
    struct Succ {
        UInt successor;
        Int type;
        Long lag, lagCode, duration;
    };
    void PutSuccessors(UInt bar, const std::vector<Succ>& lines);
    // Visible-items lines of activities field 4: (type, id).
    void PutVisItems(UInt activity, const std::vector<std::pair<Int, UInt>>& items);
    std::vector<std::pair<Int, UInt>> VisItems(UInt activity) const;
    // Gives the activity a record data with the level (and children flag).
    cActData* PutActData(UInt activity, Int level, bool hasChildren = false);
    void PutChildren(UInt activity, const std::vector<UInt>& children);

    ZOV::RetainPointer<cVPlnDB> mDoc;
    VADIZ::cMemDialogStrings mStrings;
    IDialogStringsHost* mPrevStrings = nullptr;
};
