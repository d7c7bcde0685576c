#include <gtest/gtest.h>

#include <cstring>
#include <tuple>
#include <vector>

#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/DocTestSupport.h"
#include "document/FontMapViewModel.h"
#include "document/data/cRecData.h"
#include "document/field/cRecDataFld.h"
#include "document/items/rSchdlItem.h"

namespace {

using ZOV::RetainPointer;

// Text-info lines (24 bytes, the font id first); an empty line carries VoidI.
std::vector<char> TInfoLines(const std::vector<Int>& fonts) {
    std::vector<char> b(fonts.size() * 24, 0);
    for (size_t i = 0; i < fonts.size(); ++i) std::memcpy(b.data() + i * 24, &fonts[i], 2);
    return b;
}

// A document whose schedule view model names another model, the front editor's, for fonts.
class RecordFonts : public testing::Test {
protected:
    void SetUp() override {
        mDoc = NewScheduleDocument();
        std::tie(mSched, mRsrc) = AttachFontMaps(mDoc.get());
        mSched->mFront = &mFront;
    }
    UInt NewRecord(UInt file) { return mDoc->DB_File(file)->File_New_RecID(); }
    void Put(UInt file, UInt field, UInt record, const std::vector<char>& b) {
        ASSERT_EQ(mDoc->DB_Put_Value(file, field, record, rValue(b.data(), 0, Long(b.size()))), 0);
    }
    UInt Picture(UInt kind, const std::vector<char>& data) {
        const UInt p = NewRecord(kPicturesFile);
        rPictItem item{};
        item.kind = kind;
        mDoc->DB_Put_Value(kPicturesFile, 4, p, rValue(&item, 0, sizeof item));
        Put(kPicturesFile, 5, p, data);
        return p;
    }

    RetainPointer<cVPlnDB> mDoc;
    FontMapViewModel* mSched = nullptr;
    FontMapViewModel* mRsrc = nullptr;
    FontMapViewModel mFront;
};

TEST_F(RecordFonts, DeletedRecordsReleaseTheirFontsInTheFrontFontMap) {
    const UInt activity = NewRecord(kActivitiesFile);
    Put(kActivitiesFile, 3, activity, TInfoLines({5, VoidI, 6}));
    mDoc->DB_Delete_Record(kActivitiesFile, activity, nullptr, nullptr);
    EXPECT_EQ(mFront.mReleased, (std::vector<Int>{5, 6}));
    EXPECT_TRUE(mSched->mReleased.empty());
    EXPECT_TRUE(mDoc->DB_File_Record_Free(kActivitiesFile, activity, nullptr));

    // Without a front editor or preview the schedule view model's map gives them up.
    mSched->mFront = nullptr;
    mFront.mReleased.clear();
    const UInt other = NewRecord(kActivitiesFile);
    Put(kActivitiesFile, 3, other, TInfoLines({8}));
    mDoc->DB_Delete_Record(kActivitiesFile, other, nullptr, nullptr);
    EXPECT_EQ(mSched->mReleased, std::vector<Int>{8});
    EXPECT_TRUE(mFront.mReleased.empty());
}

TEST_F(RecordFonts, CompositePicturesReleaseTheirFontsOtherPicturesNone) {
    const std::vector<char> legend = {'l', 'e', 'g'};
    const UInt composite = Picture(kPict_Composite, legend);
    const UInt platform = Picture(kPict_Platform, {'p'});
    mDoc->DB_Delete_Record(kPicturesFile, platform, nullptr, nullptr);
    EXPECT_TRUE(mFront.mCompositeReleases.empty());
    mDoc->DB_Delete_Record(kPicturesFile, composite, nullptr, nullptr);
    EXPECT_EQ(mFront.mCompositeReleases, std::vector<std::vector<char>>{legend});
    EXPECT_TRUE(mSched->mCompositeReleases.empty());
    // A record already deleted has nothing left to release.
    mDoc->DB_Delete_Record(kPicturesFile, composite, nullptr, nullptr);
    EXPECT_EQ(mFront.mCompositeReleases.size(), 1u);
}

// A deletion that takes linked records with it (an activity's pictures) releases theirs too.
TEST_F(RecordFonts, LinkedRecordsTakenByADeletionReleaseTheirFonts) {
    const UInt activity = NewRecord(kActivitiesFile);
    Put(kActivitiesFile, 3, activity, TInfoLines({5}));
    const std::vector<char> legend = {'l', 'e', 'g'};
    const UInt composite = Picture(kPict_Composite, legend);
    ASSERT_EQ(mDoc->DB_Put_Value(kPicturesFile, 6, composite, rValue(&activity, 0, 2)), 0);
    mDoc->DB_Delete_Record(kActivitiesFile, activity, nullptr, nullptr);
    EXPECT_TRUE(mDoc->DB_File_Record_Free(kPicturesFile, composite, nullptr));
    EXPECT_EQ(mFront.mReleased, std::vector<Int>{5});
    EXPECT_EQ(mFront.mCompositeReleases, std::vector<std::vector<char>>{legend});
}

TEST_F(RecordFonts, ResourcesReleaseTextInfoAndTheirDisplayDataInTheResourceModel) {
    // Until the resource view's row-data field exists the schema's field 9 holds bytes: a
    // resource then has no display data to release.
    const UInt plain = NewRecord(kResourcesFile);
    Put(kResourcesFile, 11, plain, TInfoLines({3}));
    Put(kResourcesFile, 9, plain, {1, 2, 3, 4, 5, 6, 7, 8});
    mDoc->DB_Delete_Record(kResourcesFile, plain, nullptr, nullptr);
    EXPECT_EQ(mFront.mReleased, std::vector<Int>{3});
    EXPECT_TRUE(mRsrc->mResourceDataReleases.empty());

    // With a row-data field, the resource view model releases the fonts of the display data.
    mDoc->DB_Disp_Fld(kResourcesFile, 9, false, 0);
    const cStr name("Display data");
    ASSERT_NE(mDoc->DB_Add_New_Fld(kResourcesFile, 9, new cRecDataFld, &name, false, false), nullptr);
    mFront.mReleased.clear();
    const UInt rsrc = NewRecord(kResourcesFile);
    Put(kResourcesFile, 11, rsrc, TInfoLines({4}));
    cObj* obj = mDoc->VPlnDB_Clone_Dflt_RecData(kResourcesFile, 9);
    ASSERT_NE(obj, nullptr);
    ASSERT_EQ(mDoc->DB_Put_Value(kResourcesFile, 9, rsrc, ObjRef_Value(&obj)), 0);
    mDoc->DB_Delete_Record(kResourcesFile, rsrc, nullptr, nullptr);
    EXPECT_EQ(mFront.mReleased, std::vector<Int>{4});
    EXPECT_EQ(mRsrc->mResourceDataReleases, std::vector<cObj*>{obj});
    EXPECT_TRUE(mFront.mResourceDataReleases.empty());
}

}  // namespace
