// A stand-in for the schedule and resource view models in the tests of filters, sorts and
// layouts: a report over a real schedule document that makes filters, sorts and layouts through
// factories the test sets, and logs the recalculation and view calls it receives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "document/cVPlnDB.h"
#include "viewmodel/vplan/IActnCol.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

class cStandInVPlnSRpt : public cVPlnSRpt {
public:
    cStandInVPlnSRpt() = default;

    void updateReport(cLRBf*) override {}
    cObj* NewSameClassObject() const override { return new cStandInVPlnSRpt; }

    Int VPlnSRpt_AllRecords_StrID() override { return mAllRecordsStrID; }
    cVPlnSort* VPlnSRpt_New_Sort() override { return mNewSort ? mNewSort() : cVPlnSRpt::VPlnSRpt_New_Sort(); }
    cVPlnFilter* VPlnSRpt_New_Filter() override { return mNewFilter ? mNewFilter() : nullptr; }
    cVPlnLayout* VPlnSRpt_New_Layout() override {
        return mNewLayout ? mNewLayout() : cVPlnSRpt::VPlnSRpt_New_Layout();
    }
    IActnCol* VPlnSRpt_ActnCol() override { return mActnCol; }
    // The schedule document's activity and bar fields, as the schedule view model offers them.
    cVLT* VPlnSRpt_Build_User_FldPosTbl(bool barsOnly, bool sorted) override;

    void VPlnSRpt_Sort_By_ID(Long sortId, bool keepShown) override;
    void VPlnSRpt_Search_Records(cVPlnFilter* filter, ISRE* editor, bool selectOnly, bool flag) override;
    void VPlnSRpt_Search_Records(Long filterId, ISRE* editor, bool selectOnly) override;
    void hideBar(UInt bar, bool hide) override;

    void calculateSummaryBars(bool all) override;
    void calculateColumnSummaries() override { Log("calculateColumnSummaries"); }
    void calculateGraphSummaries() override { Log("calculateGraphSummaries"); }

    // The calls so far, in order, as "name(args)"; then forgotten.
    std::vector<std::string> Take();
    void Log(const std::string& call) { mCalls.push_back(call); }

    std::function<cVPlnSort*()> mNewSort;
    std::function<cVPlnFilter*()> mNewFilter;
    std::function<cVPlnLayout*()> mNewLayout;
    Int mAllRecordsStrID = 5;
    IActnCol* mActnCol = nullptr;  // not owned
    std::vector<UInt> mHiddenBars;
    std::vector<std::string> mCalls;
};

// Action columns of types 1 to 5 (type n's column is 10 + n) with their display table; every
// call is logged into the view model's log.
class cStandInActnCol : public IActnCol {
public:
    explicit cStandInActnCol(cStandInVPlnSRpt* log) : mLog(log) {}

    Int ActnCol_Num_ActnTypes() override { return 6; }
    Int ActnCol_ColID_From_ActnType(Int type) override { return type >= 1 && type <= 5 ? 10 + type : 0; }
    bool ActnCol_Displaying_ColID(Int column) override { return ActnCol_ColDisNum_From_ColID(column) > 0; }
    void ActnCol_Add_Column_To_ColDisTbl(Int column, Int type) override;
    void ActnCol_Delete_Column_From_ColDisTbl(Long n) override;
    Long ActnCol_ColDisNum_From_ColID(Int column) override;
    void ActnCol_Clear_ColDisTbl() override;
    void ActnCol_Disp_ColDisTbl() override;
    Int ActnCol_VDate_ColWth() override;

    std::vector<Int> mShown;  // the displayed columns in order
    bool mHasTable = true;

private:
    cStandInVPlnSRpt* mLog;
};

// A stand-in view model over a new schedule document with the built-in schema, bound to its
// activities file (4).
struct VPlnFixture {
    VPlnFixture();
    ~VPlnFixture();
    ZOV::RetainPointer<cVPlnDB> doc;
    cStandInVPlnSRpt* report = nullptr;  // owned by the fixture
};
