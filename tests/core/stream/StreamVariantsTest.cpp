/*
 * Exercises the streams that get their bytes from elsewhere: application resources, an application
 * data store and the clipboard, along with the trimming of the growing stream. The fixtures put
 * in-memory sources behind the application or the global store host, so a test can count the
 * handles and blocks still out. A stream over such a source borrows a block when it loads and
 * gives it back on release or when it must grow. Foreign records begin with a machine type byte or
 * are big-endian by rule, and the stream has to know which before it reads anything wider than a
 * byte.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/app/IAppResources.h"
#include "core/app/cUApp.h"
#include "core/appdata/IAppDataStore.h"
#include "core/clip/Scrap.h"
#include "core/clip/UScrap.h"
#include "core/log/W_Bug.h"
#include "core/obj/TestObjects.h"
#include "core/stream/cAppDRWBf.h"
#include "core/stream/cResRWBf.h"
#include "core/stream/cScrapRWBf.h"

using Bytes = std::vector<unsigned char>;

namespace {

// A test application with an in-memory resource source.
struct AppWithResources : testing::Test {
    cUApp app;
    // The application takes ownership in the constructor. This plain pointer is kept for adding
    // resources and counting handles, and is good only as long as the application keeps this
    // source.
    cMemAppResources* res = new cMemAppResources;
    AppWithResources() {
        app.UApp_Set_Resources(std::unique_ptr<IAppResources>(res));
        RegisterObjType<cPairObj>();
    }
    void add(Int type, Int id, const Bytes& b) {
        res->AddResource(type, id, reinterpret_cast<const char*>(b.data()), Long(b.size()));
    }
};

// Counts the look-ups made through it.
struct CountingResources : cMemAppResources {
    int finds = 0;
    // Counts first and then answers like the base class, so failed look-ups count as well.
    bool FindResource(Int type, Int id) override {
        ++finds;
        return cMemAppResources::FindResource(type, id);
    }
};

// A cPairObj record (5, -6) as a big-endian writer stores it.
const Bytes kPairBE = {0, 0, 0, 0, 0x23, 0x29, 0, 5, 0xFF, 0xFF, 0xFF, 0xFA};
// The same record from a little-endian writer.
const Bytes kPairLE = {0, 0, 0, 0, 0x29, 0x23, 5, 0, 0xFA, 0xFF, 0xFF, 0xFF};

}  // namespace

TEST(ExpRWBf, ExplicitFlushTrimsAndTheNextAppendGrows) {
    auto* s = new cExpRWBf;
    INIT_NEW_RWBf(s, 512, true, MachineType_Native);
    EXPECT_EQ(s->ObjectType(), 503);
    const char ten[10] = {};
    s->RWBf_Appnd_Blk(ten, 0, 10);
    EXPECT_EQ(s->RWBf_Capacity(), 512);
    EXPECT_EQ(s->RWBf_Flush_Blk(), 0);
    // An explicit flush cuts the block down to the 10 bytes in use. The next append finds no room
    // and adds a full block of 512 to that, which gives 522.
    EXPECT_EQ(s->RWBf_Capacity(), 10);
    s->RWBf_Apnd_Char(1);
    EXPECT_EQ(s->RWBf_Capacity(), 522);
    EXPECT_EQ(s->RWBf_Length(), 11);
    s->release();
}

TEST_F(AppWithResources, ResObjReadsBigEndianRecords) {
    add(128, 1, kPairBE);
    add(128, 2, kPairLE);
    // The object is handed over with the call and comes back filled.
    cObj* o = RES_Obj(new cPairObj, 128, 1);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(static_cast<cPairObj*>(o)->a, 5);
    EXPECT_EQ(static_cast<cPairObj*>(o)->b, -6);
    o->release();

    // A new object of the record's class.
    o = RES_Obj(RES_NewObj, 128, 1);
    ASSERT_NE(o, nullptr);
    ASSERT_EQ(o->ObjectType(), cPairObj::kObjectType);
    EXPECT_EQ(static_cast<cPairObj*>(o)->b, -6);
    o->release();

    // Little-endian data is reversed all the same: resources are big-endian.
    o = RES_Obj(new cPairObj, 128, 2);
    ASSERT_NE(o, nullptr);
    // The bytes 5, 0 are taken as high byte first, 0x0500 or 1280. The tag is reversed as well and
    // no longer names this class, but the given object's reader is used regardless.
    EXPECT_EQ(static_cast<cPairObj*>(o)->a, 0x0500);
    o->release();
    EXPECT_EQ(res->OutstandingHandles(), 0);
}

TEST_F(AppWithResources, ResObjFailuresReleaseTheObject) {
    // These 8 bytes hold the head and the first field; the 4 bytes of the second are absent.
    add(128, 3, {0, 0, 0, 0, 0x23, 0x29, 0, 5});  // record cut short
    struct Case {
        const char* name;
        Int id;
    } cases[] = {{"missing resource", 99}, {"short record", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cPairObj::destroyed = 0;
        EXPECT_EQ(RES_Obj(new cPairObj, 128, c.id), nullptr);
        EXPECT_EQ(cPairObj::destroyed, 1);
        EXPECT_EQ(RES_Obj(RES_NewObj, 128, c.id), nullptr);
    }
    EXPECT_EQ(res->OutstandingHandles(), 0);

    auto* counting = new CountingResources;
    app.UApp_Set_Resources(std::unique_ptr<IAppResources>(counting));
    EXPECT_EQ(RES_Obj(nullptr, 128, 1), nullptr);
    // A null object is turned away before the resource is even looked up.
    EXPECT_EQ(counting->finds, 0);
}

TEST_F(AppWithResources, ResourceStreamLoadsOnceAndStopsAtItsEnd) {
    add(5, 6, {0, 1, 0, 2});
    auto* s = new cResRWBf(5, 6);
    // Set up with false and size 0, the stream gets no block of its own; the first read fetches
    // the resource.
    INIT_NEW_RWBf(s, 0, false, MachineType_Mac);
    Int a = 0, b = 0;
    ASSERT_EQ(s->RWBf_Get_Int(a), 0);
    ASSERT_EQ(s->RWBf_Get_Int(b), 0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_NE(s->RWBf_Get_Int(a), 0);
    EXPECT_EQ(a, 1);
    // One handle after three reads shows that the resource was loaded once and is held until the
    // release.
    EXPECT_EQ(res->OutstandingHandles(), 1);
    s->release();
    EXPECT_EQ(res->OutstandingHandles(), 0);

    auto* missing = new cResRWBf(5, 7);
    // A failed load returns -1 and also leaves it as the last error.
    EXPECT_EQ(missing->RWBf_Load_Blk(), -1);
    EXPECT_EQ(missing->RWBf_Last_Err(), -1);
    missing->release();
}

namespace {

struct AppDataFixture : testing::Test {
    cMemAppDataStore store;
    AppDataFixture() { AppDataStoreHost_Set(&store); }
    // The host is a global pointer to a member of this fixture, so it is cleared before the store
    // goes away.
    ~AppDataFixture() override { AppDataStoreHost_Set(nullptr); }

    cAppDRWBf* open(Int a, Int b, Int c) { return AppDRWBf_Init_New(new cAppDRWBf, a, b, c); }
    void put(Int a, Int b, Int c, const Bytes& bytes) {
        store.WriteAppData(a, b, c, reinterpret_cast<const char*>(bytes.data()), 0, Long(bytes.size()));
    }
};

}  // namespace

TEST_F(AppDataFixture, WriteThenReadARecord) {
    cAppDRWBf* w = open(8, 4, 1020);
    EXPECT_EQ(w->ObjectType(), 504);
    EXPECT_EQ(w->RWBf_Data(), nullptr);
    // Opening a record creates no block. One must be built before the first append, whereas a
    // stream meant for reading loads its block instead.
    w->RWBf_Build_BfBlkHdl();
    EXPECT_EQ(w->RWBf_Capacity(), 512);
    // The machine type goes first, as a single byte, so a reader can get it in either byte order
    // and set the conversion for the rest.
    w->RWBf_Apnd_Char(MachineType_Native);
    w->RWBf_Apnd_Int(1);
    w->RWBf_Apnd_Rect(Rect{1, 2, 3, 4});
    ASSERT_TRUE(w->AppDRWBf_Build_Data());
    // Built for writing: its load answers 0 and nothing more can be read.
    EXPECT_EQ(w->RWBf_Load_Blk(), 0);
    Char c = 0;
    EXPECT_NE(w->RWBf_Get_Char(c), 0);
    w->release();
    // 1 byte for the machine type, 2 for the version and 8 for the rectangle.
    EXPECT_EQ(store.Record(8, 4, 1020).size(), 11u);

    cAppDRWBf* r = open(8, 4, 1020);
    ASSERT_EQ(r->RWBf_Load_Blk(), 0);
    Char mt = 9;
    Int version = 0;
    Rect rect{};
    ASSERT_EQ(r->RWBf_Get_Char(mt), 0);
    // This has to come before the version is read, since the Int and the rectangle are converted
    // by it.
    r->SetMachineType(mt);
    ASSERT_EQ(r->RWBf_Get_Int(version), 0);
    ASSERT_EQ(r->RWBf_Get_Rect(rect), 0);
    EXPECT_EQ(version, 1);
    EXPECT_EQ(rect.right, 4);
    EXPECT_NE(r->RWBf_Get_Char(c), 0);
    // The loaded block still belongs to the store and is given back when the stream is released.
    EXPECT_EQ(store.OutstandingBlocks(), 1);
    r->release();
    EXPECT_EQ(store.OutstandingBlocks(), 0);
}

TEST_F(AppDataFixture, RecordsOfOtherMachines) {
    put(8, 4, 1, {1, 1, 0, 2, 0, 1, 0, 4, 0, 3, 0});  // PC: rectangle left, top, right, bottom
    put(8, 4, 2, {0, 0, 1, 0, 1, 0, 2, 0, 3, 0, 4});  // big-endian
    struct Case {
        Int id;
        const char* name;
    } cases[] = {{1, "PC"}, {2, "big-endian"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cAppDRWBf* r = open(8, 4, c.id);
        ASSERT_EQ(r->RWBf_Load_Blk(), 0);
        Char mt = 9;
        ASSERT_EQ(r->RWBf_Get_Char(mt), 0);
        // Both records give the same rectangle only because of this call: it exchanges the
        // coordinates of the first and reverses the bytes of the second.
        r->SetMachineType(mt);
        Int version = 0;
        Rect rect{};
        ASSERT_EQ(r->RWBf_Get_Int(version), 0);
        ASSERT_EQ(r->RWBf_Get_Rect(rect), 0);
        EXPECT_EQ(version, 1);
        EXPECT_EQ(rect.top, 1);
        EXPECT_EQ(rect.left, 2);
        EXPECT_EQ(rect.bottom, 3);
        EXPECT_EQ(rect.right, 4);
        r->release();
    }
    EXPECT_EQ(store.OutstandingBlocks(), 0);
}

TEST_F(AppDataFixture, MissingRecordsAndMissingStore) {
    cAppDRWBf* r = open(8, 1, 2755);
    EXPECT_EQ(r->RWBf_Load_Blk(), -1);
    EXPECT_EQ(r->RWBf_Last_Err(), -1);
    Char c;
    EXPECT_NE(r->RWBf_Get_Char(c), 0);
    r->release();

    AppDataStoreHost_Set(nullptr);
    cAppDRWBf* w = open(8, 1, 2755);
    w->RWBf_Build_BfBlkHdl();
    w->RWBf_Apnd_Char(2);
    // Appending works without a store, as it only touches the stream's own block; the missing
    // store shows when the record is to be saved.
    EXPECT_FALSE(w->AppDRWBf_Build_Data());
    w->release();
    Long size = 5;
    EXPECT_EQ(FileInfo_Read_AppData(nullptr, 8, 1, 2755, &size), nullptr);
    // The size is set to 0 on failure too, so the 5 from before does not survive.
    EXPECT_EQ(size, 0);
    EXPECT_EQ(AppDRWBf_Init_New(nullptr, 1, 2, 3), nullptr);
}

TEST_F(AppDataFixture, AppendingToALoadedRecordCopiesTheStoreBlock) {
    put(2, 4, 9, {1, 2, 3});
    cAppDRWBf* s = open(2, 4, 9);
    ASSERT_EQ(s->RWBf_Load_Blk(), 0);
    std::vector<char> more(600, 'x');
    ASSERT_EQ(s->RWBf_Appnd_Blk(more.data(), 0, 600), 0);
    // The store's block cannot grow, so the stream changes to a block of its own and returns the
    // borrowed one at once, not at release.
    EXPECT_EQ(store.OutstandingBlocks(), 0);
    // Appending after a load starts at the first byte: the length is 600 and not 603, so the 3
    // loaded bytes are overwritten.
    EXPECT_EQ(s->RWBf_Length(), 600);
    s->release();
}

TEST(ScrapRWBf, PutThenLoadThroughTheClipboard) {
    cUApp app;
    // The stream calls below name the clipboard type by number. The number has to be tied to a
    // type code, and the code declared, before anything is put there.
    app.UApp_Set_ScrapType(3, FOUR_CC("VPob"));
    UScrap::DeclareType(FOUR_CC("VPob"), {"org.vantrel.schedule.objects"});
    RegisterObjType<cPairObj>();
    EMPTY_SCRAP();

    auto* w = new cScrapRWBf;
    INIT_NEW_RWBf(w, 512, true, MachineType_Native);
    EXPECT_EQ(w->ObjectType(), 502);
    w->RWBf_Reset_Version();
    w->RWBf_Apnd_Version();
    cPairObj p(7, 8);
    p.Obj_ApndTo_RWBf(w);
    EXPECT_TRUE(w->ScrapRWBf_Put_Scrap(3));
    w->release();

    auto* r = new cScrapRWBf;
    INIT_NEW_RWBf(r, 512, false, MachineType_Native);
    // Loading returns the number of bytes found: 28 for the version record and 12 for the pair.
    EXPECT_EQ(r->ScrapRWBf_Load_Scrap(3), 28 + 12);
    ASSERT_EQ(r->RWBf_Read_Version(), 0);
    cObj* o = r->RWBf_Read_Obj();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(static_cast<cPairObj*>(o)->b, 8);
    o->release();
    // Nothing was put under number 4, and the answer is 0 bytes.
    EXPECT_EQ(r->ScrapRWBf_Load_Scrap(4), 0);
    r->release();
    // The clipboard outlives the test, so it is left empty.
    EMPTY_SCRAP();
}
