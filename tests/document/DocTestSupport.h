// The document tests' shared pieces: a built schedule document, spy view models that record
// what the document asks of them, and (in the .cpp) the process set-up every document test
// needs: the stored classes, the shipped string collections, the number and date settings,
// the database manager and the document's scratch tables.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "database/report/cRpt.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"

// A new, initialised document with the built-in files and fields and no view models; not
// registered with the database manager.
ZOV::RetainPointer<cVPlnDB> NewScheduleDocument();

// A view model that records every call the document makes on it, by name, in call order
// (arguments in brackets where they matter). It streams as the report it stands for.
class SpyViewModel : public cRpt, public IDocumentViewModel {
public:
    // The tags of the schedule and the resource view model.
    static constexpr Int kScheduleTag = 301;
    static constexpr Int kResourceTag = 335;

    explicit SpyViewModel(Int tag = kScheduleTag) : mTag(tag) {}

    Int ObjectType() const override { return mTag; }
    cObj* NewSameClassObject() const override { return new SpyViewModel(mTag); }
    void updateReport(cLRBf*) override {}
    void initializeReportAfterConstruction() override {}

    void calculateSchedule() override { mCalls.push_back("calculateSchedule"); }
    void calculateSummaryBars(bool all) override {
        mCalls.push_back(std::string("calculateSummaryBars(") + (all ? "true" : "false") + ")");
    }
    void calculateCriticalPath() override { mCalls.push_back("calculateCriticalPath"); }
    void calculateColumnSummaries() override { mCalls.push_back("calculateColumnSummaries"); }
    void calculateGraphSummaries() override { mCalls.push_back("calculateGraphSummaries"); }
    void clearModifiedValuesTable() override { mCalls.push_back("clearModifiedValuesTable"); }
    void renumberRowIDField() override { mCalls.push_back("renumberRowIDField"); }
    void renumberLineNumField() override { mCalls.push_back("renumberLineNumField"); }
    void updateParentTreeAndWBS() override { mCalls.push_back("updateParentTreeAndWBS"); }
    void updateLinkColumnCalculations() override { mCalls.push_back("updateLinkColumnCalculations"); }
    void refreshLineHeights() override { mCalls.push_back("refreshLineHeights"); }
    void refreshHeadingHeights() override { mCalls.push_back("refreshHeadingHeights"); }
    void addDefaultColumn(UInt file, UInt field) override {
        mCalls.push_back("addDefaultColumn(" + std::to_string(file) + "," + std::to_string(field) + ")");
    }
    void rebuildColumnTokenTables() override { mCalls.push_back("rebuildColumnTokenTables"); }
    void validateGenericBarStyles() override { mCalls.push_back("validateGenericBarStyles"); }
    void setHiddenBarCount(Long count) override {
        mCalls.push_back("setHiddenBarCount(" + std::to_string(count) + ")");
    }
    void swapDefaultItems(cRWBf*) override { mCalls.push_back("swapDefaultItems"); }
    UInt getCurrentBarStyleId() const override { return mCurrentBarStyleId; }
    void setCurrentBarStyleId(UInt id) override {
        mCurrentBarStyleId = id;
        mCalls.push_back("setCurrentBarStyleId(" + std::to_string(id) + ")");
    }
    void dropBarStyle(UInt id) override { mCalls.push_back("dropBarStyle(" + std::to_string(id) + ")"); }
    void setPeriod(const rMoment&, const rMoment&) override { mCalls.push_back("setPeriod"); }
    bool hasWorkUnits() const override { return mHasWorkUnits; }
    Long getWorkUnits() const override { return mWorkUnits; }
    void setWorkUnits(Long unitType) override {
        mWorkUnits = unitType;
        mCalls.push_back("setWorkUnits(" + std::to_string(unitType) + ")");
    }
    void updateCalculationValue(UInt record, UInt file, UInt field) override {
        mCalls.push_back("updateCalculationValue(" + Triple(record, file, field) + ")");
    }
    void updateCalculationsForModifiedValue(UInt record, UInt file, UInt field) override {
        mCalls.push_back("updateCalculationsForModifiedValue(" + Triple(record, file, field) + ")");
    }
    void releaseFont(Int fontId) override { mCalls.push_back("releaseFont(" + std::to_string(fontId) + ")"); }
    void retainFont(Int fontId) override { mCalls.push_back("retainFont(" + std::to_string(fontId) + ")"); }
    rMoment currentMoment() const override { return mMoment; }

    std::vector<std::string> mCalls;
    // The dateline the document reads as its current moment.
    rMoment mMoment;
    UInt mCurrentBarStyleId = 0;
    bool mHasWorkUnits = false;
    Long mWorkUnits = 0;

private:
    static std::string Triple(UInt a, UInt b, UInt c) {
        return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c);
    }

    Int mTag;
};

// Attaches a schedule spy as report 1 and a resource spy as report 2 of a document that has no
// reports yet, and refreshes its cached handles. The document owns both.
std::pair<SpyViewModel*, SpyViewModel*> AttachSpyViewModels(cVPlnDB* doc);
