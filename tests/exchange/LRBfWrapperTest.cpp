// New records through the wrapper: the buffers it makes, where they are loaded, that the records
// exist only once it commits, and a buffer that refuses or throws while entering.
#include "exchange/LRBfWrapper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/log/W_Bug.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cRsrcLRBf.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/buffer/cVPlnLRBf.h"
#include "document/cVPlnDB.h"
#include "exchange/ExchangeTestSupport.h"
#include "exchange/projectxml/FieldUtils.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace PU = ProjectXML::Utils;

namespace {

Long RecordsOf(cVPlnDB* doc, UInt file) { return doc->DB_File(file)->File_NumRecords(); }

// Row buffers whose entry fails: by refusing, or by throwing what the kind says; each notes the
// order in which it was asked.
class FailingLRBf : public cVPlnLRBf {
public:
    FailingLRBf(cVPlnDB* db, UInt file, int kind, std::vector<UInt>& order)
        : cVPlnLRBf(db, file, kScheduleEditor), mKind(kind), mOrder(order) {}
    bool enter() override {
        mOrder.push_back(LRBf_MasterFile());
        switch (mKind) {
        case 1:
            return false;
        case 2:
            throw std::runtime_error("no room for the record");
        case 3:
            throw "refused by the row";
        default:
            return cVPlnLRBf::enter();
        }
    }

private:
    int mKind;
    std::vector<UInt>& mOrder;
};

// A schedule view model over the document whose row buffers fail as told, per file.
class FailingRows : public cSchedSRpt {
public:
    explicit FailingRows(cVPlnDB* doc) { Rpt_Set_DB(nullptr, doc); }
    cSRptLRBf* SRpt_Build_LRBf(UInt file) override {
        ++mBuilt;
        return new FailingLRBf(VPlnDB(), file, file == kActivitiesFile ? mActivityKind : mBarKind, mOrder);
    }
    int mActivityKind = 0, mBarKind = 0;
    int mBuilt = 0;
    std::vector<UInt> mOrder;
};

}  // namespace

TEST(LRBfWrapper, MakesTheViewModelsBuffers) {
    exchangetest::NewDocument d;
    ASSERT_NE(d.schedule(), nullptr);
    ASSERT_NE(d.resources(), nullptr);
    LRBfWrapper task(d.schedule(), kActivitiesFile, kBarsFile);
    EXPECT_NE(dynamic_cast<cSchedLRBf*>(task.GetLRBf(kActivitiesFile)), nullptr);
    EXPECT_NE(dynamic_cast<cSchedLRBf*>(task.GetLRBf(kBarsFile)), nullptr);
    // File 0 is the first file given; a file not given has none.
    EXPECT_EQ(task.GetLRBf(0), task.GetLRBf(kActivitiesFile));
    EXPECT_EQ(task.GetLRBf(kResourcesFile), nullptr);
    // Loaded with a new record on the line after the last.
    const Long line = d.schedule()->SRpt_RecDisTbl_NumLines() + 1;
    for (UInt file : {kActivitiesFile, kBarsFile}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(task.GetLRBf(file)->LRBf_MasterRecID(), 0);
        EXPECT_EQ(task.GetLRBf(file)->getDisplayLineNum(), line);
        EXPECT_EQ(task.GetLRBf(file)->LRBf_Rpt(), d.schedule());
    }
    LRBfWrapper resource(d.resources(), kResourcesFile);
    EXPECT_NE(dynamic_cast<cRsrcLRBf*>(resource.GetLRBf(0)), nullptr);
    EXPECT_FALSE(task.hasFailed());
}

TEST(LRBfWrapper, RecordsExistOnceItIsGone) {
    exchangetest::NewDocument d;
    cVPlnDB* doc = d.doc();
    const Long activities = RecordsOf(doc, kActivitiesFile), bars = RecordsOf(doc, kBarsFile),
               resources = RecordsOf(doc, kResourcesFile);
    {
        LRBfWrapper task(d.schedule(), kActivitiesFile, kBarsFile);
        PU::FieldUtils::SetVRLFieldValue(kActivitiesFile, 2, task, "Design", nullptr);
        PU::FieldUtils::SetVRLFieldValue(kBarsFile, 250, task, "3", nullptr);
        EXPECT_EQ(RecordsOf(doc, kActivitiesFile), activities);
        EXPECT_EQ(RecordsOf(doc, kBarsFile), bars);
    }
    EXPECT_EQ(RecordsOf(doc, kActivitiesFile), activities + 1);
    EXPECT_EQ(RecordsOf(doc, kBarsFile), bars + 1);
    {
        LRBfWrapper person(d.resources(), kResourcesFile);
        PU::FieldUtils::SetVRLFieldValue(kResourcesFile, 2, person, "Ada", nullptr);
        EXPECT_TRUE(person.Commit());
        EXPECT_EQ(RecordsOf(doc, kResourcesFile), resources + 1);
        // Committed once: the buffers are gone and a second commit enters nothing.
        EXPECT_EQ(person.GetLRBf(kResourcesFile), nullptr);
        EXPECT_TRUE(person.Commit());
    }
    EXPECT_EQ(RecordsOf(doc, kResourcesFile), resources + 1);
}

TEST(LRBfWrapper, EntersInTheOrderOfItsFiles) {
    exchangetest::NewDocument d;
    auto rows = ZOV::RetainPointer<FailingRows>::Adopt(new FailingRows(d.doc()));
    { LRBfWrapper task(rows.get(), kActivitiesFile, kBarsFile); }
    EXPECT_EQ(rows->mOrder, (std::vector<UInt>{kActivitiesFile, kBarsFile}));
    rows->mOrder.clear();
    { LRBfWrapper task(rows.get(), kBarsFile, kActivitiesFile); }
    EXPECT_EQ(rows->mOrder, (std::vector<UInt>{kBarsFile, kActivitiesFile}));
}

// Entering runs in the destructor: what fails is logged and kept, never thrown out of it, and
// the other buffer is still entered.
TEST(LRBfWrapper, AFailedEntryIsKeptForTheCaller) {
    exchangetest::NewDocument d;
    struct Case {
        int activityKind, barKind;
        const char* failure;
    } cases[] = {
        {1, 0, "entering the new record of file 4 was refused"},
        {2, 0, "entering the new record of file 4 threw: no room for the record"},
        {0, 3, "entering the new record of file 1 threw: refused by the row"},
        {2, 1, "entering the new record of file 4 threw: no room for the record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        auto rows = ZOV::RetainPointer<FailingRows>::Adopt(new FailingRows(d.doc()));
        rows->mActivityKind = c.activityKind;
        rows->mBarKind = c.barKind;
        cBugCapture log;
        LRBfWrapper task(rows.get(), kActivitiesFile, kBarsFile);
        EXPECT_FALSE(task.Commit());
        EXPECT_TRUE(task.hasFailed());
        EXPECT_EQ(task.failure(), c.failure);
        EXPECT_TRUE(log.contains(c.failure));
        EXPECT_EQ(rows->mOrder, (std::vector<UInt>{kActivitiesFile, kBarsFile}));
    }
    // Through the destructor alone nothing escapes either.
    auto rows = ZOV::RetainPointer<FailingRows>::Adopt(new FailingRows(d.doc()));
    rows->mActivityKind = 2;
    cBugCapture log;
    EXPECT_NO_THROW({ LRBfWrapper task(rows.get(), kActivitiesFile, kBarsFile); });
    EXPECT_TRUE(log.contains("no room for the record"));
}

// Kept buffers: the next wrapper of the same view model takes them, loaded with its own new
// record; a failed entry, a discard or another view model makes new ones.
TEST(LRBfWrapper, KeptBuffersServeTheNextItem) {
    exchangetest::NewDocument d;
    cVPlnDB* doc = d.doc();
    auto rows = ZOV::RetainPointer<FailingRows>::Adopt(new FailingRows(doc));
    const Long activities = RecordsOf(doc, kActivitiesFile);
    LRBfWrapper::Kept kept;
    cVPlnLRBf *activity = nullptr, *bar = nullptr;
    {
        LRBfWrapper task(rows.get(), kActivitiesFile, kBarsFile, &kept);
        activity = task.GetLRBf(kActivitiesFile);
        bar = task.GetLRBf(kBarsFile);
        PU::FieldUtils::SetVRLFieldValue(kActivitiesFile, 2, task, "Design", nullptr);
        EXPECT_TRUE(task.Commit());
    }
    EXPECT_EQ(rows->mBuilt, 2);
    {
        LRBfWrapper task(rows.get(), kActivitiesFile, kBarsFile, &kept);
        EXPECT_EQ(rows->mBuilt, 2);
        EXPECT_EQ(task.GetLRBf(kActivitiesFile), activity);
        EXPECT_EQ(task.GetLRBf(kBarsFile), bar);
        // Loaded as a made one is: a new record on the line after the last, nothing modified.
        for (UInt file : {kActivitiesFile, kBarsFile}) {
            SCOPED_TRACE(file);
            EXPECT_EQ(task.GetLRBf(file)->LRBf_MasterRecID(), 0);
            EXPECT_EQ(task.GetLRBf(file)->getDisplayLineNum(), rows->SRpt_RecDisTbl_NumLines() + 1);
            EXPECT_FALSE(task.GetLRBf(file)->isModified());
        }
        PU::FieldUtils::SetVRLFieldValue(kActivitiesFile, 2, task, "Build", nullptr);
        EXPECT_TRUE(task.Commit());
    }
    EXPECT_EQ(RecordsOf(doc, kActivitiesFile), activities + 2);
    // A discarded item's buffers are not kept.
    {
        LRBfWrapper task(rows.get(), kActivitiesFile, kBarsFile, &kept);
        EXPECT_EQ(rows->mBuilt, 2);
        task.Discard();
    }
    rows->mBarKind = 1;
    {
        LRBfWrapper task(rows.get(), kActivitiesFile, kBarsFile, &kept);
        EXPECT_EQ(rows->mBuilt, 4);
        cBugCapture log;
        EXPECT_FALSE(task.Commit());
    }
    // Nor those of an item whose entry failed.
    rows->mBarKind = 0;
    {
        LRBfWrapper task(rows.get(), kActivitiesFile, kBarsFile, &kept);
        EXPECT_EQ(rows->mBuilt, 6);
    }
    // Another view model's wrapper makes its own.
    auto other = ZOV::RetainPointer<FailingRows>::Adopt(new FailingRows(doc));
    {
        LRBfWrapper task(other.get(), kActivitiesFile, kBarsFile, &kept);
        EXPECT_EQ(other->mBuilt, 2);
        EXPECT_EQ(task.GetLRBf(kActivitiesFile)->LRBf_Rpt(), other.get());
    }
    EXPECT_EQ(rows->mBuilt, 6);
}
