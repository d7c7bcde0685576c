// Stand-ins for the objects a report owns and writes as whole object records: each writes its
// record header and one marker word, so that the report's stream can be tested whatever the
// real classes come to hold. A report subclass makes them through its factories.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/stream/cRWBf.h"
#include "viewmodel/ViewModelTestSupport.h"
#include "viewmodel/print/cHeadFoot.h"
#include "viewmodel/print/cPrintObj.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/summary/cTimePeriodSummary.h"

template <class Base>
class cStandIn : public Base {
public:
    explicit cStandIn(Long marker = 0) : mMarker(marker) {}
    Int Obj_ApndTo_RWBf(cRWBf* s) override {
        Int err = cObj::Obj_ApndTo_RWBf(s);
        if (err == 0) err = s->RWBf_Apnd_Long(mMarker);
        return err;
    }
    Int Obj_GetFrom_RWBf(cRWBf* s) override { return s->RWBf_Get_Long(mMarker); }
    Long mMarker;
};

using cStandInTimePerSum = cStandIn<cTimePeriodSummary>;
using cStandInColSum = cStandIn<cColumnSummary>;
using cStandInPrintObj = cStandIn<cPrintObj>;
using cStandInHeadFoot = cStandIn<cHeadFoot>;

// The tests' report with stand-in owned objects and direct access to its stored members.
class cStreamSRpt : public cTestSRpt {
public:
    cTimePeriodSummary* SRpt_New_TimePerSum() override { return new cStandInTimePerSum; }
    cColumnSummary* SRpt_New_ColSum() override { return new cStandInColSum; }
    cHeadFoot* SRpt_New_HeaderFooter() override { return new cStandInHeadFoot; }
    cPrintObj* SRpt_New_PrintObj() override { return new cStandInPrintObj; }
    cObj* NewSameClassObject() const override { return new cStreamSRpt; }

    // Every stored member as (name, value), in stream order (ReportStreamTest.cpp).
    std::vector<std::pair<std::string, std::string>> StoredFields() const;
    // Sets every stored member to a value unlike its default.
    void Scramble();

    using cSRpt::mBotScales;
    using cSRpt::mColSum;
    using cSRpt::mGridline;
    using cSRpt::mGridlineEvery;
    using cSRpt::mGridlineFlags;
    using cSRpt::mHdgValueC;
    using cSRpt::mHeadFoot;
    using cSRpt::mMstrTotHthLines;
    using cSRpt::mNonWrkColor;
    using cSRpt::mPrintObj;
    using cSRpt::mRsrcUsageGraph;
    using cSRpt::mSavedFinishMom;
    using cSRpt::mShadeNonWrk;
    using cSRpt::mStartDayOfWeek;
    using cSRpt::mStoredPairs;
    using cSRpt::mStoredRect1;
    using cSRpt::mStoredRect2;
    using cSRpt::mTimePerSum;
    using cSRpt::mTopScales;
    using cSRpt::mUseAppStartDay;
    using cSRpt::mViewColorA;
    using cSRpt::mViewColorB;
    using cSRpt::mViewEnumI;
    using cSRpt::mViewFlagE;
    using cSRpt::mViewFlagJ;
    using cSRpt::mViewValueD;
    using cSRpt::mViewValueF;
    using cSRpt::mViewValueG;
    using cSRpt::mViewValueH;
    using cSRpt::mWeekMode;
    using cSRpt::mWrkTimeOnly;
    using cSRpt::PageOptions;
    using cSRpt::PageOptionsType;
};
