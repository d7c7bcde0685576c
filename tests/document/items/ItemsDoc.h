// The built schedule document of the document tests, with spy view models that record what the
// bar-style, item and link-table services ask of them.
#pragma once

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "database/report/cRpt.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"

class cSpyViewModel : public cRpt, public IDocumentViewModel {
public:
    void updateReport(cLRBf*) override {}
    void initializeReportAfterConstruction() override {}

    UInt getCurrentBarStyleId() const override { return mCurrentStyle; }
    void setCurrentBarStyleId(UInt id) override { mCurrentStyle = id; }
    void dropBarStyle(UInt id) override { mDropped.push_back(id); }
    void barStyleDeleted(UInt id) override { mDeleted.push_back(id); }
    void updateLegendForBarDelete(UInt picture, UInt style) override {
        mLegends.emplace_back(picture, style);
    }
    void releaseFont(Int font) override { mReleasedFonts.push_back(font); }
    // Font ids are numbers + 1000 in this model.
    Int convertFont(Int mode, Int font) override { return mode == 1 ? Int(font - 1000) : Int(font + 1000); }
    void updateCalculationValue(UInt record, UInt file, UInt field) override {
        mCalcValues.emplace_back(record, file, field);
    }
    void updateCalculationsForModifiedValue(UInt record, UInt file, UInt field) override {
        mModified.emplace_back(record, file, field);
    }

    UInt mCurrentStyle = 0;
    std::vector<UInt> mDropped, mDeleted;
    std::vector<std::pair<UInt, UInt>> mLegends;
    std::vector<Int> mReleasedFonts;
    std::vector<std::tuple<UInt, UInt, UInt>> mCalcValues, mModified;
};

class ItemsDocTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new document with the files and fields; with spies, reports 1 and 2 are spy view models.
    static cVPlnDB* NewDoc(bool withSpies, cSpyViewModel** sched = nullptr, cSpyViewModel** rsrc = nullptr);

    ZOV::RetainPointer<cVPlnDB> mDoc;
    cSpyViewModel* mSched = nullptr;
    cSpyViewModel* mRsrc = nullptr;
};
