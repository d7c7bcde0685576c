#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

#include "PrivateHome.h"
#include "app/Startup.h"
#include "core/app/cUApp.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "database/db/cDB.h"
#include "document/field/cMultFld.h"
#include "engine/calendar/WorkCalendarDB.h"

namespace {

using ZOV::RetainPointer;

std::vector<char> Written(cObj* obj) {
    auto s = RetainPointer<cRWBf>::Adopt(INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native));
    EXPECT_EQ(obj->Obj_ApndTo_RWBf(s.get()), 0);
    return std::vector<char>(s->RWBf_Data(), s->RWBf_Data() + s->RWBf_Length());
}

RetainPointer<cObj> ReadBack(const std::vector<char>& bytes) {
    auto s = RetainPointer<cRWBf>::Adopt(INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native));
    EXPECT_EQ(s->RWBf_Appnd_Blk(bytes.data(), 0, Long(bytes.size())), 0);
    return RetainPointer<cObj>::Adopt(s->RWBf_Read_Obj());
}

// The registry as the program's start-up fills it, in a private home.
class RegistryTest : public testing::Test {
protected:
    void SetUp() override {
        mHome = apptest::EnterPrivateHome("vantrel-registry");
        ASSERT_TRUE(Vantrel_Startup(&mApp));
    }
    void TearDown() override {
        Vantrel_Shutdown();
        std::filesystem::remove_all(mHome);
    }

    cUApp mApp;
    std::filesystem::path mHome;
};

// Each tag makes an object of that tag, which is read back from its record as the same class and
// writes the same bytes again.
TEST_F(RegistryTest, EveryTagMakesItsClassAndRoundTrips) {
    const std::vector<Int> tags = RegisteredObjTypes();
    ASSERT_FALSE(tags.empty());
    for (Int tag : tags) {
        SCOPED_TRACE(testing::Message() << "tag " << tag);
        auto obj = RetainPointer<cObj>::Adopt(UApp_Obj_From_ObjType(nullptr, tag));
        ASSERT_NE(obj.get(), nullptr);
        EXPECT_EQ(obj->ObjectType(), tag);
        // The calendar store writes its fields without the object header; its owner reads it
        // in place, so it cannot come back through the factory.
        if (tag == WorkCalendarDB::kObjectType) continue;
        // The calculated text fields of version-9 documents are only read; they write nothing.
        if (tag == cBarLinkCalcFld_deprecatedV9::kObjectType ||
            tag == cWBSCalcFld_deprecatedV9::kObjectType ||
            tag == cParentTreeCalcFld_deprecatedV9::kObjectType) {
            EXPECT_TRUE(Written(obj.get()).empty());
            continue;
        }
        // A database is written only once it has been set up as a new one.
        if (auto* db = dynamic_cast<cDB*>(obj.get())) cDB::initializeNewDB(*db, nullptr, nullptr);

        const std::vector<char> first = Written(obj.get());
        RetainPointer<cObj> back = ReadBack(first);
        ASSERT_NE(back.get(), nullptr);
        EXPECT_EQ(back->ObjectType(), tag);
        EXPECT_EQ(Written(back.get()), first);
    }
}

// The object made for reading a record from a stream, which some classes make without what
// their reader replaces, is of the tag's own class too.
TEST_F(RegistryTest, EveryTagMakesItsClassToBeRead) {
    auto stream = RetainPointer<cRWBf>::Adopt(INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native));
    for (Int tag : RegisteredObjTypes()) {
        SCOPED_TRACE(testing::Message() << "tag " << tag);
        auto obj = RetainPointer<cObj>::Adopt(UApp_Obj_From_ObjType(stream.get(), tag));
        ASSERT_NE(obj.get(), nullptr);
        EXPECT_EQ(obj->ObjectType(), tag);
        auto whole = RetainPointer<cObj>::Adopt(UApp_Obj_From_ObjType(nullptr, tag));
        ASSERT_NE(whole.get(), nullptr);
        const cObj& toRead = *obj;
        const cObj& made = *whole;
        EXPECT_EQ(typeid(toRead), typeid(made));
    }
}

}  // namespace
