/*
 * Exercises the way from a type tag to a new object, and the services an application object offers
 * its callers. Tags go in through the free UApp_Obj_From_ObjType, which hands them to the
 * application in wUApp when there is one, or straight through ObjFromRegistry. The registrations
 * are shared by the tests, so a test that disturbs a class's maker registers it again. An object
 * comes back with one reference, which the caller must release.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "core/RegisterCoreObjTypes.h"
#include "core/app/IAppResources.h"
#include "core/app/cUApp.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/obj/TestObjects.h"

namespace {

// An application that makes its own object for one tag.
struct SpecialApp : cUApp {
    // Answers 7777 itself without touching the stream, so a null stream will do; the other tags go
    // on to the base class.
    cObj* UApp_Obj_From_ObjType(cRWBf* s, Int tag) override {
        if (tag == 7777) return new cPairObj(1, 1);
        return cUApp::UApp_Obj_From_ObjType(s, tag);
    }
};

}  // namespace

TEST(UApp, FactoryLooksTagsUp) {
    RegisterObjType<cPairObj>();
    RegisterRetiredObjType(7001);
    struct Case {
        const char* name;
        Int tag;
        bool made;
        // Type 0 means a plain cObj, which an unknown tag still yields; a retired tag yields null,
        // and then this field is not looked at.
        Int type;
    } cases[] = {
        {"registered", cPairObj::kObjectType, true, cPairObj::kObjectType},
        {"unknown", 31000, true, 0},
        {"retired", 7001, false, 0},
    };
    for (bool withApp : {false, true}) {
        std::unique_ptr<cUApp> app;
        if (withApp) app = std::make_unique<cUApp>();
        // Building a cUApp puts it in wUApp. In the pass without one both sides are null, so a
        // single comparison serves both passes.
        EXPECT_EQ(wUApp, app.get());
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << c.name << (withApp ? " with" : " without") << " an application");
            cObj* o = UApp_Obj_From_ObjType(nullptr, c.tag);
            EXPECT_EQ(o != nullptr, c.made);
            if (o) {
                EXPECT_EQ(o->ObjectType(), c.type);
                EXPECT_EQ(o->retainCount(), 1);
                o->release();
            }
        }
    }
    // The application died with the loop body, and its destructor must have taken it out of wUApp.
    EXPECT_EQ(wUApp, nullptr);
}

TEST(UApp, SubclassFactoryAndRegistrationClash) {
    SpecialApp app;
    cObj* o = UApp_Obj_From_ObjType(nullptr, 7777);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->ObjectType(), cPairObj::kObjectType);
    o->release();

    cBugCapture log;
    RegisterObjType<cPairObj>();
    EXPECT_FALSE(log.contains("MAJOR ERROR"));
    // Registering the same class twice is quiet, but another maker for its tag is logged as a
    // clash.
    RegisterObjType(cPairObj::kObjectType, [](cRWBf*, Int) -> cObj* { return new cObj; });
    EXPECT_TRUE(log.contains("*** MAJOR ERROR ***"));
    RegisterObjType<cPairObj>();
}

// Look-ups read a copy of the registrations taken after the last change: a tag registered,
// retired or given another maker after look-ups is made as it now stands by the next, also
// while other threads keep looking tags up; for tags as small as the program's classes' and
// for others.
TEST(UApp, LookUpsFollowLaterRegistrations) {
    for (Int tag : {Int(990), Int(7101), Int(-5)}) {
        SCOPED_TRACE(tag);
        // Turns a look-up into a number: -1 for null, 0 for a plain object, otherwise the type.
        // The type is read before the release, which may delete the object.
        auto kind = [tag]() -> Int {
            cObj* o = ObjFromRegistry(nullptr, tag);
            if (!o) return -1;
            const Int t = o->ObjectType();
            o->release();
            return t;
        };
        std::atomic<bool> stop{false};
        std::vector<std::thread> readers;
        for (int k = 0; k < 3; ++k)
            readers.emplace_back([&] {
                while (!stop.load()) {
                    cObj* o = ObjFromRegistry(nullptr, cPairObj::kObjectType);
                    if (o) o->release();
                }
            });
        EXPECT_EQ(kind(), 0);  // unknown: a plain object
        RegisterObjType(tag, [](cRWBf*, Int) -> cObj* { return new cPairObj(1, 2); });
        EXPECT_EQ(kind(), cPairObj::kObjectType);
        {
            cBugCapture log;
            // Retiring a tag that has a maker is logged and still takes effect: the next look-up
            // gives null, while the tag goes on counting as registered.
            RegisterRetiredObjType(tag);
            EXPECT_TRUE(log.contains("*** MAJOR ERROR ***"));
        }
        EXPECT_EQ(kind(), -1);
        EXPECT_TRUE(IsObjTypeRegistered(tag));
        // Must come before the joins, as the readers loop until they see it.
        stop = true;
        for (auto& t : readers) t.join();
    }
}

TEST(UApp, CoreTypesAreRegistered) {
    RegisterCoreObjTypes();
    for (Int tag : {501, 502, 503, 504, 505}) {
        SCOPED_TRACE(tag);
        EXPECT_TRUE(IsObjTypeRegistered(tag));
        cObj* o = ObjFromRegistry(nullptr, tag);
        ASSERT_NE(o, nullptr);
        // Tells a registered class from the plain object of type 0 that an unknown tag would give.
        EXPECT_EQ(o->ObjectType(), tag);
        o->release();
    }
}

TEST(UApp, ResourcesThroughTheInstalledSource) {
    cUApp app;
    EXPECT_FALSE(app.UApp_FindResource(1, 2));
    EXPECT_EQ(app.UApp_GetResource(1, 2), nullptr);
    // The application takes ownership below; this raw pointer stays usable for counting handles as
    // long as app holds the source.
    auto* res = new cMemAppResources;
    res->AddResource(1, 2, "abc", 3);
    app.UApp_Set_Resources(std::unique_ptr<IAppResources>(res));
    EXPECT_TRUE(app.UApp_FindResource(1, 2));
    EXPECT_FALSE(app.UApp_FindResource(1, 3));
    char* h = app.UApp_GetResource(1, 2);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(app.UApp_SizeResource(h), 3);
    EXPECT_EQ(std::string(h, 3), "abc");
    EXPECT_EQ(res->OutstandingHandles(), 1);
    app.UApp_FreeResource(h);
    EXPECT_EQ(res->OutstandingHandles(), 0);
}

TEST(UApp, CountryCodeAndScrapTypes) {
    EXPECT_EQ(cUApp::getCountryCode(), 1);
    cUApp::setCountryCode(40);
    EXPECT_EQ(cUApp::getCountryCode(), 40);
    // The code is static and outlives the test, so it goes back to 1.
    cUApp::setCountryCode(1);
    cUApp app;
    EXPECT_EQ(app.UApp_GetScrapType(2), 0u);
    app.UApp_Set_ScrapType(2, FOUR_CC("VPrw"));
    EXPECT_EQ(app.UApp_GetScrapType(2), FOUR_CC("VPrw"));
}
