// The resource view format dialog on a new document: its work unit, the week-start decision
// behind the week recalculation, the current-date line it leaves alone, and Cancel.
#include <gtest/gtest.h>

#include <string>

#include "ViewDialogsFixture.h"
#include "core/stream/cExpRWBf.h"
#include "core/stream/cRWBf.h"
#include "dialogs/format/cFormatResource.h"
#include "viewmodel/dateline/rDateLine.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/resource/cRsrcSRE.h"

using namespace viewdialogs;

namespace {

class FormatResourceTest : public ViewDialogsTest {
protected:
    cVPlnSRpt* Model() { return ResourceEditor()->VPlnSRpt(); }
    std::string DocumentStream() {
        cExpRWBf stream;
        if (!INIT_NEW_RWBf(&stream, 4096, true, MachineType_Native)) return "no stream";
        doc->Obj_ApndTo_RWBf(&stream);
        Model()->Obj_ApndTo_RWBf(&stream);
        stream.RWBf_Flush_Blk();
        return std::string(stream.RWBf_Data(), size_t(stream.RWBf_Length()));
    }
    void Run(cFormatResource::DialogMode mode, std::function<void(cFormatResource&)> step, ULong button) {
        bool ran = false;
        Then([&] {
            cFormatResource* d = cFormatResource::Shown();
            ASSERT_NE(d, nullptr) << "the dialog is open";
            step(*d);
            ran = true;
            Press(d->Window(), button);
        });
        cFormatResource::Show(ResourceEditor(), mode);
        mBackend.ClearScript();
        EXPECT_TRUE(ran);
        EXPECT_EQ(cFormatResource::Shown(), nullptr) << "the dialog closed";
    }
};

TEST_F(FormatResourceTest, WorkUnitChangesOnlyWithItsSize) {
    struct Case {
        const char* name;
        Long stored, newKind, want;
    } cases[] = {
        {"an elapsed unit left alone", 3, 0, 3},
        {"a working unit left alone", 2, 0, 2},
        {"a new size as its working unit", 3, 5, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc->setWorkUnits(c.stored);
        Run(
            cFormatResource::kDisplay,
            [&](cFormatResource& d) {
                EXPECT_EQ(d.mWorkKind, (c.stored + 1) / 2);
                if (c.newKind) d.mWorkKind = c.newKind;
            },
            kOk);
        EXPECT_EQ(doc->getWorkUnits(), c.want);
        EXPECT_TRUE(doc->DB_Mod());
        doc->DB_Flag_Mod(false, nullptr);
    }
}

// Only a week start that moves recalculates what depends on the week.
TEST_F(FormatResourceTest, OnlyAMovedWeekStartCountsAsAChange) {
    Model()->SRpt_Set_UseAppStartDay(false);
    Model()->SRpt_Set_WeekMode_Day(1, 2);
    struct Case {
        const char* name;
        Long mode, day;
        bool changes;
    } cases[] = {
        {"as it was", 1, 2, false},
        {"another day", 1, 5, true},
        {"weeks end on the day", 2, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model()->SRpt_Set_WeekMode_Day(1, 2);
        bool changed = !c.changes;
        Run(
            cFormatResource::kDisplay,
            [&](cFormatResource& d) {
                d.mWeekStartMode = c.mode;
                d.mWeekStartDay = c.day;
                changed = d.WeekChanges();
            },
            kOk);
        EXPECT_EQ(changed, c.changes);
        EXPECT_EQ(Model()->SRpt_WeekMode(), c.mode);
        EXPECT_EQ(Model()->SRpt_StartDayOfWeek(), c.day);
    }
}

TEST_F(FormatResourceTest, TheCurrentDateLineKeepsItsMomentAndInterval) {
    rDateLine& now = Model()->SRpt_DateLine(0);
    now.moment = rMoment(15000, 600);
    now.interval = 30;
    Run(
        cFormatResource::kDateline,
        [](cFormatResource& d) {
            d.mDatelines[0].moment = rMoment(16000, 0);
            d.mDatelines[0].interval = 90;
            d.mDatelines[0].shown = true;
            d.mDatelines[5].moment = rMoment(16001, 120);
            d.mDatelines[5].interval = 45;
        },
        kOk);
    EXPECT_EQ(Model()->SRpt_DateLine(0).moment.day, 15000);
    EXPECT_EQ(Model()->SRpt_DateLine(0).interval, 30);
    EXPECT_TRUE(Model()->SRpt_DateLine(0).shown);
    EXPECT_EQ(Model()->SRpt_DateLine(5).moment.day, 16001);
    EXPECT_EQ(Model()->SRpt_DateLine(5).interval, NilI) << "other datelines stand on their moment";
}

// A duration-based period keeps its duration and gets the finish it reaches.
TEST_F(FormatResourceTest, ADurationBasedPeriodStoresItsFinishToo) {
    Run(
        cFormatResource::kRange,
        [](cFormatResource& d) {
            d.mTimelineUnit = 2;
            d.mPeriodStart = rMoment(16000, 0);
            d.mDurationBased = true;
            d.mPeriodDuration = 10;
        },
        kOk);
    EXPECT_FALSE(Model()->SRpt_FinishMom().isEmpty());
    EXPECT_EQ(Model()->SRpt_FinishMom().day, 16009) << "ten days from the start end with the tenth";
}

TEST_F(FormatResourceTest, CancelChangesNothing) {
    ResourceEditor();
    doc->DB_Flag_Mod(false, nullptr);
    const std::string before = DocumentStream();
    Run(
        cFormatResource::kGridlines,
        [](cFormatResource& d) {
            d.mTimelineUnit = 5;
            d.mWorkKind = 6;
            d.mGridlineMode = 2;
            d.mWeekStartDay = 7;
        },
        kCancel);
    EXPECT_EQ(DocumentStream(), before);
    EXPECT_FALSE(doc->DB_Mod());
}

}  // namespace
