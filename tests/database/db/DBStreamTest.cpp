/*
 * Tests how a database is written to and read from a byte stream: a round trip on this machine, a
 * hand-made big-endian image, cut and damaged bytes, layouts of earlier library versions, and
 * value stores that are fitted or not made yet. NewSampleDB builds one known database, BEImage
 * spells out the same content byte by byte, and ReadDB turns bytes back into a database or an
 * error. A stream starts with a version record, which has to be read first because the rest
 * depends on it. Databases from NewSampleDB and ReadDB belong to the test, which disposes them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/except/cZOVException.h"
#include "core/mem/cHdl.h"
#include "core/number/cNumLib.h"
#include "core/server/cObjPosSrv.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cIB.h"
#include "core/table/cVLT.h"
#include "database/DBTestSupport.h"
#include "database/FakeHosts.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/db/FitValueStores.h"
#include "database/default/cDBDflVal.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cDateFld.h"
#include "database/field/cFixedFld.h"
#include "database/field/cIntFld.h"
#include "database/field/cLinkFld.h"
#include "database/field/cVarFld.h"
#include "database/file/cFileObj.h"

namespace {
// The database that both the native writer and the hand-made big-endian image below hold.
cTestDB* NewSampleDB() {
    // BigEndianSample repeats this content by hand, so a change here needs the same change there,
    // or ReadsBigEndianImage fails.
    cTestDB* db = NewTestDB();
    cStr a("Activities"), b("Bars");
    db->DB_Add_New_File(0, &a, false, false);
    db->DB_Add_New_File(0, &b, false, false);
    cFld* name = AddFld(db, 1, 1, FldTyp_Txt, "Name");
    auto* list = new cFldChoicLMgr;
    cStr alpha("Alpha"), beta("Beta");
    list->FldChoicLMgr_Ins_Str(&alpha, 0);
    list->FldChoicLMgr_Ins_Str(&beta, 0);
    list->FldChoicLMgr_Set_Restrict(true);
    name->Fld_Set_ChoicLMgr(list);
    cFld* prio = AddFld(db, 1, 2, FldTyp_Int, "Priority");
    auto* dfl = new cDBDflVal;
    dfl->DflVal_Set_Type(cDBDflVal::kSerial, FldTyp_Int);
    dfl->DflVal_Set_Serial(3, 2);
    prio->Fld_Set_DBDflVal(dfl);
    AddFld(db, 1, 3, FldTyp_Dbl, "Cost");
    AddFld(db, 1, 4, FldTyp_Date, "Start");
    AddLink(db, 2, 1, 1, "Activity");
    AddFld(db, 2, 2, FldTyp_Time, "At");
    for (int i = 0; i < 3; ++i) NewRec(db, 1);
    // The highest id stays 3 while 2 goes on the free list; idsrv(3, {2}) in the image says the
    // same.
    db->DB_File(1)->File_Free_Record(2);
    PutText(db, 1, 1, 1, u"Ab");
    PutText(db, 1, 1, 3, u"Z\u00e9");
    db->DB_Set_Int(1, 2, 1, 5);
    db->DB_Set_Int(1, 2, 3, -3);
    db->DB_Set_Double(1, 3, 3, 12.5);
    db->DB_Set_Long(1, 4, 1, 9419);
    NewRec(db, 2);
    NewRec(db, 2);
    // Links hold record ids of file 1: bar 1 points to activity 1 and bar 2 to activity 3.
    db->DB_Set_Int(2, 1, 1, 1);
    db->DB_Set_Int(2, 1, 2, 3);
    db->DB_Set_Int(2, 2, 2, 600);
    cStr main("Main");
    db->DB_Add_New_Rpt(new cFakeRpt, &main, 1, 0);
    db->DB_CalcMgr()->DBCalcMgr_Add_ModUpdate(1, 2, 1, 3);
    cStr dollar("$"), none;
    db->DB_Set_CurrencySymbol(0, &dollar);
    db->DB_Set_CurrencySymbol(1, &none);
    return db;
}

// Writes the stored forms as a big-endian machine does.
class BEImage {
public:
    std::vector<char> b;

    void c(unsigned v) { b.push_back(char(v & 0xFF)); }
    // Cuts the value to 16 bits and writes the high byte first; c keeps only the low byte of what
    // it gets. So -3 becomes FF FD, and an unsigned id such as 65535 fits as well, as FF FF.
    void i(long v) {
        const auto u = uint16_t(v);
        c(u >> 8);
        c(u);
    }
    // The same for 32 bits: 9419 becomes 00 00 24 CB.
    void l(long long v) {
        const auto u = uint32_t(v);
        for (int s = 24; s >= 0; s -= 8) c(u >> s);
    }
    // Copies the bit pattern into an integer and shifts the bytes out from the top, so the result
    // does not depend on the byte order of the machine running the test: 12.5 gives 40 29 and six
    // zero bytes.
    void d(double v) {
        uint64_t u;
        std::memcpy(&u, &v, 8);
        for (int s = 56; s >= 0; s -= 8) c(unsigned(u >> s));
    }
    // The head of a stored object: a zero Long, then the number of its class.
    void hdr(int tag) {
        l(0);
        i(tag);
    }
    // The version record of a big-endian machine.
    void version() {
        l(28);
        l(139);
        c(0);
        c(0);
        l(9419);
        for (int v : {12, 8, 0, 0, 0, 0, 16}) i(v);
    }
    // The length is in bytes, not characters: "Beta" is written as 8 and then four 16-bit units.
    void str(const std::u16string& s) {
        i(1);
        l(long(s.size() * 2));
        for (char16_t ch : s) i(ch);
    }
    // A line table of 2-byte lines: line count, line size, total bytes, then the values. {5, NilI,
    // -3} gives 3, 2, 6 and three Ints.
    void vlt16(const std::vector<long>& v) {
        hdr(10);
        l(long(v.size()));
        i(2);
        l(long(v.size() * 2));
        for (long x : v) i(x);
    }
    void valsrv() {
        i(2);
        i(2);
        l(65535);
        c(0);
        i(2);
    }
    // The highest id handed out, followed by a table of the ids that are free again.
    void idsrv(long high, const std::vector<long>& free) {
        hdr(509);
        valsrv();
        l(high);
        vlt16(free);
    }
    // An object-and-position server holding objects 1..n in that order.
    void objpossrv(int n, const std::function<void(int)>& object) {
        hdr(508);
        valsrv();
        l(n);
        vlt16({});
        hdr(10);
        l(n);
        i(4);
        l(n * 4);
        for (int k = 0; k < n; ++k) l(1);
        for (int k = 1; k <= n; ++k) object(k);
        hdr(507);
        valsrv();
        l(n);
        std::vector<long> ids;
        for (int k = 1; k <= n; ++k) ids.push_back(k);
        vlt16(ids);
    }
    // flags: visible, custom, reserved, unique from the lowest bit up.
    void fld(int tag, const std::u16string& name, int id, bool choice, bool dflt, long long options = 0,
             int flags = 1) {
        // Writes only the part that fields share; the caller adds the values and whatever else the
        // field's type stores after them. Choice list and default each follow a presence Long and
        // are left out after a 0.
        hdr(tag);
        l(5);
        str(name);
        i(id);
        l(options);
        // One byte for each flag, the lowest first: flags 10 gives 0, 1, 0, 1, a custom and unique
        // field.
        for (int k = 0; k < 4; ++k) c((flags >> k) & 1);
        l(choice);
        if (choice) {
            hdr(517);
            i(4);
            i(3);
            l(0);
            hdr(561);
            l(2);
            l(2);
            str(u"Alpha");
            str(u"Beta");
            c(1);
            c(0);
        }
        l(dflt);
        if (dflt) {
            hdr(361);
            l(3);
            i(4);
            l(3);
            l(2);
            c(1);
            c(0);
        }
    }
};

// Spells out NewSampleDB in the order of the stream: version record, the files with their fields
// and record ids, the report, the managers behind their presence words, and the currency symbols.
std::vector<char> BigEndianSample() {
    BEImage e;
    e.version();
    e.hdr(100);
    e.objpossrv(2, [&](int file) {
        e.hdr(101);
        if (file == 1) {
            e.str(u"Activities");
            e.i(1);
            e.c(0);
            e.c(0);
            // One 4-byte line holding 2 and 1: field 1 of file 2, the link that points to this
            // file. The table of Bars is empty, since no field links to it.
            e.hdr(10);
            e.l(1);
            e.i(4);
            e.l(4);
            e.i(2);
            e.i(1);
            e.objpossrv(4, [&](int f) {
                switch (f) {
                case 1:
                    e.fld(104, u"Name", 1, true, false);
                    // Three texts need four byte offsets, 16 bytes together. Each text runs from
                    // one offset to the next: 0 to 4 is "Ab", 4 to 4 the empty text of the freed
                    // record 2, and 4 to 8 the text of record 3. The characters follow end to end,
                    // 8 bytes in all.
                    e.hdr(15);
                    e.l(3);
                    e.l(16);
                    for (long x : {0, 4, 4, 8}) e.l(x);
                    e.l(8);
                    for (char16_t ch : std::u16string(u"AbZ\u00e9")) e.i(ch);
                    e.l(1);
                    break;
                case 2:
                    e.fld(108, u"Priority", 2, false, true);
                    e.vlt16({5, NilI, -3});
                    break;
                case 3:
                    e.fld(112, u"Cost", 3, false, false);
                    e.hdr(10);
                    e.l(3);
                    e.i(8);
                    e.l(24);
                    e.d(NilD);
                    e.d(NilD);
                    e.d(12.5);
                    e.l(1);
                    e.i(1);
                    e.c(1);
                    for (int k = 0; k < 6; ++k) e.c(0);
                    e.i(2);
                    break;
                default:
                    e.fld(110, u"Start", 4, false, false);
                    // One line is enough although the ids go up to 3: only record 1 has a date,
                    // and empty values after the last filled one are not stored.
                    e.hdr(10);
                    e.l(1);
                    e.i(4);
                    e.l(4);
                    e.l(9419);
                    e.i(3);
                    e.i(1);
                    break;
                }
            });
            e.idsrv(3, {2});
        } else {
            e.str(u"Bars");
            e.i(2);
            e.c(0);
            e.c(0);
            e.hdr(10);
            e.l(0);
            e.i(4);
            e.l(0);
            e.objpossrv(2, [&](int f) {
                if (f == 1) {
                    e.fld(115, u"Activity", 1, false, false);
                    e.vlt16({1, 3});
                    e.i(1);
                    e.c(0);
                    e.c(0);
                } else {
                    e.fld(111, u"At", 2, false, false);
                    e.vlt16({NilI, 600});
                    // Taken from the running time settings and not written as a number, so the
                    // image follows them.
                    e.i(cDateTime::mTimeStl.clock);
                }
            });
            e.idsrv(2, {});
        }
    });
    e.objpossrv(1, [&](int) {
        e.hdr(9118);
        e.i(1);
        e.str(u"Main");
        e.i(1);
        e.i(1);
    });
    e.l(1);
    e.hdr(127);
    e.i(1);
    e.l(1);
    // The two tables hold what DBCalcMgr_Add_ModUpdate was given: file 1 and field 2 in an 8-byte
    // line, file 1 and field 3 in a 4-byte one.
    e.hdr(10);
    e.l(1);
    e.i(8);
    e.l(8);
    e.i(1);
    e.i(2);
    e.l(1);
    e.hdr(10);
    e.l(1);
    e.i(4);
    e.l(4);
    e.i(1);
    e.i(3);
    e.l(1);
    e.hdr(128);
    e.i(1);
    e.l(0);
    e.i(1);
    // The last presence word is zero, since the sample has no macro manager. The two currency
    // symbols follow, the second of them empty.
    e.l(0);
    e.str(u"$");
    e.str(u"");
    return e.b;
}

// Reads a database from bytes that begin with a version record; null when the read fails.
cTestDB* ReadDB(const std::vector<char>& bytes, Int* err = nullptr) {
    // Set up as native even for a big-endian image: RWBf_Read_Version has to learn the byte order
    // from the version record before the database is read.
    cRWBf* s = INIT_NEW_RWBf(new cExpRWBf, 512, false, MachineType_Native);
    char* data = NEW_HDL(Long(bytes.size()));
    if (!bytes.empty()) std::memcpy(data, bytes.data(), bytes.size());
    s->RWBf_Set_DataHdl(data, Long(bytes.size()));
    Int e = s->RWBf_Read_Version();
    cTestDB* db = nullptr;
    if (!e) {
        // An extra reference keeps the database reachable when its reader throws.
        auto* fresh = new cTestDB;
        fresh->retain();
        try {
            db = static_cast<cTestDB*>(s->RWBf_Get_Obj(fresh));
        } catch (...) {
            // Two references to give up here, the object's own and the extra one. The stream goes
            // too before the exception passes on.
            DISP_Obj(fresh);
            DISP_Obj(fresh);
            DISP_Obj(s);
            throw;
        }
        // Drops the extra reference; after a good read the one that is left passes to the caller.
        DISP_Obj(fresh);
    }
    // A read that gives no database must not look like a success, so -1 stands in when the stream
    // has no error of its own.
    if (!e && !db) e = s->RWBf_Last_Err() ? s->RWBf_Last_Err() : Int(-1);
    if (err) *err = e;
    DISP_Obj(s);
    return db;
}

// A macro manager whose whole content is one Long. cObj writes its part first, while reading
// starts after that part and takes only mSteps.
class cFakeMacroMgr : public cObj {
public:
    static constexpr Int kObjectType = 9300;
    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* s) override {
        Int err = cObj::Obj_ApndTo_RWBf(s);
        return err ? err : s->RWBf_Apnd_Long(mSteps);
    }
    Int Obj_GetFrom_RWBf(cRWBf* s) override { return s->RWBf_Get_Long(mSteps); }
    Long mSteps = 0;
};
}  // namespace

TEST(DBStream, NativeRoundTrip) {
    cTestDB* db = NewSampleDB();
    const std::vector<char> bytes = WriteObj(db, true);
    Int err = 0;
    cTestDB* back = ReadDB(bytes, &err);
    ASSERT_EQ(err, 0);
    ASSERT_NE(back, nullptr);
    ExpectSameDB(*db, *back);
    // Values, links and the file's record ids work after reading.
    EXPECT_EQ(GetText(back, 1, 1, 3), u"Z\u00e9");
    rValue v;
    // Read through the link: bar 2 points to activity 3, whose Priority is -3.
    back->DB_Get_Value(2, 1, 2, 2, true, v);
    EXPECT_EQ(Fld_Value_Int(v), -3);
    // Written again, the same bytes (the creation day of the version record aside).
    const std::vector<char> again = WriteObj(back, true);
    ASSERT_EQ(again.size(), bytes.size());
    for (size_t k = 0; k < bytes.size(); ++k) {
        if (k < 10 || k >= 14) {
            ASSERT_EQ(again[k], bytes[k]) << "byte " << k;
        }
    }
    // Shows that the free list came through: the freed 2 is given out again, where without the
    // list the next id would be 4.
    EXPECT_EQ(back->DB_File(1)->File_New_RecID(), 2);
    DISP_Obj(back);
    DISP_Obj(db);
}

TEST(DBStream, ReadsBigEndianImage) {
    cTestDB* db = NewSampleDB();
    Int err = 0;
    cTestDB* back = ReadDB(BigEndianSample(), &err);
    ASSERT_EQ(err, 0);
    ASSERT_NE(back, nullptr);
    ExpectSameDB(*db, *back);
    EXPECT_EQ(GetText(back, 1, 1, 1), u"Ab");
    EXPECT_EQ(back->DB_Get_Double(2, 1, 3, 2), 12.5);
    EXPECT_EQ(back->DB_Fld(1, 2)->Fld_DBDflVal()->DflVal_Step(), 2);
    DISP_Obj(back);
    DISP_Obj(db);
}

// A field's id, options and flags read the same from a big-endian writer's record and, written
// again, from this machine's, for values whose bytes all differ and flags in every combination.
TEST(DBStream, FieldHeadsReadInEitherByteOrder) {
    // Wrong byte order would show in the ids: 258 is stored as 01 02 and would come back as 513,
    // and 65280 as 255. Flags 15 sets the four of them together, flags 0 none.
    struct Case {
        int id;
        long long options;
        int flags;
    } cases[] = {{1, 0, 0},
                 {2, 1, 1},
                 {300, 0x12345678, 2},
                 {65535, -1, 4},
                 {258, -2147483647 - 1, 8},
                 {4660, 0x7F00FF01, 15},
                 {17, 0x00010000, 5},
                 {65280, 255, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "field " << c.id << " options " << c.options << " flags " << c.flags);
        BEImage e;
        e.version();
        e.fld(108, u"Priority", c.id, false, false, c.options, c.flags);
        e.vlt16({5, NilI, -3});
        // RWBf_Read_Obj makes the field itself from the class number in the head, so no object is
        // passed in as in ReadDB. The field outlives the stream and is the test's to dispose.
        auto read = [](const std::vector<char>& bytes) {
            cRWBf* s = INIT_NEW_RWBf(new cExpRWBf, 512, false, MachineType_Native);
            char* data = NEW_HDL(Long(bytes.size()));
            std::memcpy(data, bytes.data(), bytes.size());
            s->RWBf_Set_DataHdl(data, Long(bytes.size()));
            cFld* f = s->RWBf_Read_Version() == 0 ? static_cast<cFld*>(s->RWBf_Read_Obj()) : nullptr;
            DISP_Obj(s);
            return f;
        };
        cFld* fromBE = read(e.b);
        ASSERT_NE(fromBE, nullptr);
        cFld* native = read(WriteObj(fromBE, true));
        ASSERT_NE(native, nullptr);
        for (cFld* f : {fromBE, native}) {
            EXPECT_EQ(f->Fld_ID(), UInt(c.id));
            EXPECT_EQ(f->Fld_Options(), Long(c.options));
            EXPECT_EQ(f->Fld_Visible(), (c.flags & 1) != 0);
            EXPECT_EQ(f->Fld_Custom(), (c.flags & 2) != 0);
            EXPECT_EQ(f->Fld_Reserved(), (c.flags & 4) != 0);
            EXPECT_EQ(f->Fld_Unique(), (c.flags & 8) != 0);
            EXPECT_EQ(f->Fld_Name().Str_Cmp("Priority"), 0);
            EXPECT_EQ(f->Fld_ChoicLMgr(), nullptr);
        }
        DISP_Obj(native);
        DISP_Obj(fromBE);
    }
}

TEST(DBStream, HalfReadDatabaseFails) {
    cTestDB* db = NewSampleDB();
    const std::vector<char> bytes = WriteObj(db, true);
    // Starts at 28 so that the version record is whole and the cut falls in the database itself.
    // The last cut is one byte short of the full length.
    for (size_t cut = 28; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        Int err = 0;
        cTestDB* back = ReadDB(std::vector<char>(bytes.begin(), bytes.begin() + long(cut)), &err);
        EXPECT_EQ(back, nullptr);
        EXPECT_NE(err, 0);
        DISP_Obj(back);
    }
    DISP_Obj(db);
}

TEST(DBStream, DamagedCountsAndClassesFail) {
    cTestDB* db = NewSampleDB();
    std::vector<char> bytes = WriteObj(db, true);
    // Every stored Long made huge in turn: a count or size beyond the bytes left is refused.
    int refused = 0;
    // Steps of two bytes, because the Ints between the Longs put some of them at offsets that are
    // not multiples of four.
    for (size_t at = 28; at + 4 <= bytes.size(); at += 2) {
        std::vector<char> damaged = bytes;
        const Long huge = 0x7FFFFF00;
        std::memcpy(damaged.data() + at, &huge, 4);
        Int err = 0;
        cTestDB* back = ReadDB(damaged, &err);
        // Some places hold plain values, where a huge number can still be read, so a database is
        // an accepted answer too and only the refusals are counted.
        if (!back) ++refused;
        DISP_Obj(back);
    }
    EXPECT_GT(refused, 0);
    // A files list holding something that is no file.
    db->DB_Files()->ObjPosSrv_Add_Obj(new cVLT(2), 0, 0);
    Int err = 0;
    EXPECT_EQ(ReadDB(WriteObj(db, true), &err), nullptr);
    EXPECT_NE(err, 0);
    DISP_Obj(db);
}

TEST(DBStream, OlderLibraryVersionsAndManagers) {
    cTestDB* db = NewSampleDB();
    // Streams before 12 have an extra word, oneToMany, and a nonzero one makes the read throw. The
    // currency symbols are there in 11 and 12 but not in 10, where the reader falls back to
    // cNumLib::mCurSep.
    struct Case {
        Int lib;
        Long oneToMany;
        bool currency;
    } cases[] = {{12, 0, true}, {11, 0, true}, {10, 0, false}, {11, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lib << "/" << c.oneToMany);
        cRWBf* s = INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native);
        // Has to come before RWBf_Apnd_Version, which puts this version into the record that the
        // reader goes by.
        const_cast<rVer&>(s->RWBf_Ver()).libVersions[0] = c.lib;
        s->RWBf_Apnd_Version();
        // The database is written piece by piece, beginning with its head as in BEImage::hdr(100),
        // so that the layout can differ from the current writer's. The order of the pieces is what
        // the reader relies on.
        s->RWBf_Apnd_Long(0);
        s->RWBf_Apnd_Int(100);
        db->DB_Files()->Obj_ApndTo_RWBf(s);
        db->DB_Rpts()->Obj_ApndTo_RWBf(s);
        s->RWBf_Apnd_Long(0);
        s->RWBf_Apnd_Long(0);
        if (c.lib < 12) s->RWBf_Apnd_Long(c.oneToMany);
        s->RWBf_Apnd_Long(0);
        cStr euro(u"\u20ac"), x("x");
        if (c.currency) {
            euro.Str_ApndTo_RWBf(s);
            x.Str_ApndTo_RWBf(s);
        }
        std::vector<char> bytes(s->RWBf_Data(), s->RWBf_Data() + s->RWBf_Length());
        DISP_Obj(s);
        if (c.oneToMany) {
            // ReadDB gives up its half-read database before it passes the exception on, so there
            // is nothing to dispose here.
            EXPECT_THROW(ReadDB(bytes), VADIZ::cZOVException);
            continue;
        }
        Int err = 0;
        cTestDB* back = ReadDB(bytes, &err);
        ASSERT_EQ(err, 0);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->DB_CalcMgr(), nullptr);
        EXPECT_EQ(back->DB_AppDynCalcMgr(), nullptr);
        EXPECT_EQ(back->DB_MacroMgr(), nullptr);
        const cStr& expected = c.currency ? euro : cNumLib::mCurSep[0];
        EXPECT_EQ(back->DB_CurrencySymbol(0).Str_Cmp(&expected), 0);
        if (c.lib == 12) {
            // Without managers the writer leaves three zero presence words before the symbols.
            std::vector<char> again = WriteObj(back, true);
            EXPECT_EQ(again, bytes);
        }
        DISP_Obj(back);
    }
    DISP_Obj(db);
}

TEST(DBStream, MacroManagerThroughItsMaker) {
    RegisterObjType<cFakeMacroMgr>();
    struct Maker : IMacroMgrHost {
        cObj* DB_New_MacroMgr(cDB*) override { return new cFakeMacroMgr; }
    } maker;
    // Set before a database is made, since the database gets its macro manager from the maker. The
    // one that ReadDB makes starts with mSteps 0, so the 42 found there can only come from the
    // bytes.
    MacroMgrHost_Set(&maker);
    cTestDB* db = NewSampleDB();
    ASSERT_NE(db->DB_MacroMgr(), nullptr);
    static_cast<cFakeMacroMgr*>(db->DB_MacroMgr())->mSteps = 42;
    const std::vector<char> bytes = WriteObj(db, true);
    cTestDB* back = ReadDB(bytes);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->DB_MacroMgr(), nullptr);
    EXPECT_EQ(static_cast<cFakeMacroMgr*>(back->DB_MacroMgr())->mSteps, 42);
    DISP_Obj(back);
    // Without a maker there is nothing to read the stored manager into.
    MacroMgrHost_Set(nullptr);
    Int err = 0;
    EXPECT_EQ(ReadDB(bytes, &err), nullptr);
    EXPECT_NE(err, 0);
    DISP_Obj(db);
}

// Lists stored with a damaged highest id or holding objects of another class: the owners'
// users cast what they find there, so the whole database is refused.
TEST(DBStream, DamagedFileFieldAndReportListsAreRefused) {
    // The damage is done to a good database in memory, which is then written as it stands.
    // BadCount is expected where the stored highest id does not fit the objects: a report put
    // straight into mObjTbl at mHighID + 1 leaves mHighID as it was. BadClass is expected for an
    // object of another kind that was added in the regular way.
    struct Case {
        const char* name;
        std::function<void(cTestDB*)> damage;
        Int err;
    } cases[] = {
        {"field list stored with highest 0", [](cTestDB* db) { db->DB_File(1)->File_Flds()->mHighID = 0; },
         RWBf_Err_BadCount},
        {"file list stored with highest 0", [](cTestDB* db) { db->DB_Files()->mHighID = 0; },
         RWBf_Err_BadCount},
        {"report list with a report above highest",
         [](cTestDB* db) { db->DB_Rpts()->mObjTbl->Put_Obj(db->DB_Rpts()->mHighID + 1, new cFakeRpt); },
         RWBf_Err_BadCount},
        {"field list holding an object server",
         [](cTestDB* db) {
             db->DB_File(1)->File_Flds()->ObjPosSrv_Add_Obj(INIT_NEW_IDSrv(new cObjSrv, 2, 10, false), 0, 0);
         },
         RWBf_Err_BadClass},
        {"file list holding a line table",
         [](cTestDB* db) { db->DB_Files()->ObjPosSrv_Add_Obj(new cVLT(2), 0, 0); }, RWBf_Err_BadClass},
        {"report list holding a line table",
         [](cTestDB* db) { db->DB_Rpts()->ObjPosSrv_Add_Obj(new cVLT(2), 0, 0); }, RWBf_Err_BadClass},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cTestDB* db = NewSampleDB();
        c.damage(db);
        const std::vector<char> bytes = WriteObj(db, true);
        Int err = 0;
        cTestDB* back = ReadDB(bytes, &err);
        EXPECT_EQ(back, nullptr);
        EXPECT_EQ(err, c.err);
        DISP_Obj(back);
        DISP_Obj(db);
    }
}

// Fixed-size fields filled record by record, as an import fills them (empty values among them,
// and at the ends, so that the lines' runs of empty values reach into the tables' room), then
// fitted: the same values and written bytes as unfitted ones, also after writes past the end over
// the room that the fit gave back, empty values at the end and records added; and the tables hold
// no more than unfitted ones.
TEST(DBStream, FittedLineTablesKeepTheirValuesAndBytes) {
    constexpr UInt kCost = 30, kStart = 31, kLink = 27;
    auto fill = [](cTestDB* db) {
        AddFld(db, 1, kCost, FldTyp_Dbl, "Cost");
        AddFld(db, 1, kStart, FldTyp_Date, "Start");
        for (UInt r = 1; r <= 700; ++r) {
            // Later lines use r as the record id, so NewRec has to hand out 1 to 700 in order.
            const UInt bar = NewRec(db, 1);
            // Every fourth Cost stays empty, and one Start in five is filled: records 1, 6, 11 and
            // so on up to 696.
            if (r % 4 != 0) db->DB_Set_Double(1, kCost, bar, 0.5 * r);
            if (r % 5 == 1) db->DB_Set_Long(1, kStart, bar, Long(70000 + r));
            db->DB_Set_Int(1, kLink, bar, Int(1 + r % 3));
        }
        // Empty values written at the end shorten the tables and leave runs in their room.
        for (UInt r = 700; r > 690; --r) db->DB_Set_Double(1, kCost, r, NilD);
        // Record 696 held the last Start, so the last filled one is now 691; the last filled Cost
        // is 690.
        db->DB_Set_Long(1, kStart, 696, NilL);
    };
    auto table = [](cTestDB* db, UInt field) {
        return static_cast<cFixedFld*>(db->DB_File(1)->File_Fld(field))->FixedFld_ValTbl();
    };
    cTestDB* fitted = NewScheduleDB();
    cTestDB* kept = NewScheduleDB();
    fill(fitted);
    fill(kept);
    DB_Fit_Value_Stores(fitted);
    for (UInt field : {kCost, kStart, kLink}) {
        SCOPED_TRACE(field);
        const cVLT* f = table(fitted, field);
        // A fitted table has no spare room: the handle is exactly as long as its lines.
        EXPECT_EQ(HDL_SIZE(f->mLinesHdl), f->mNumLines * f->mSizeLine);
        EXPECT_LE(HDL_SIZE(f->mLinesHdl), HDL_SIZE(table(kept, field)->mLinesHdl));
    }
    // An ASSERT inside a lambda leaves only the lambda, so the test goes on after a mismatch; the
    // trace tells which call it came from.
    auto same = [&](const char* when) {
        SCOPED_TRACE(when);
        ExpectSameDB(*kept, *fitted);
        // Runs past the last record, which is 700 at first and 712 after the edits, so reads
        // beyond the tables are compared too.
        for (UInt r = 1; r <= 720; ++r) {
            ASSERT_EQ(kept->DB_Get_Double(1, 1, kCost, r), fitted->DB_Get_Double(1, 1, kCost, r)) << r;
            ASSERT_EQ(kept->DB_Get_Long(1, 1, kStart, r), fitted->DB_Get_Long(1, 1, kStart, r)) << r;
        }
        const std::vector<char> a = WriteObj(kept, true), b = WriteObj(fitted, true);
        ASSERT_EQ(a.size(), b.size());
        // The creation day of the version record aside.
        for (size_t k = 0; k < a.size(); ++k)
            if (k < 10 || k >= 14) {
                ASSERT_EQ(a[k], b[k]) << "byte " << k;
            }
    };
    same("fitted");
    for (cTestDB* db : {fitted, kept}) {
        // Past the end, over the lines the runs knew as empty.
        db->DB_Set_Double(1, kCost, 698, 7.25);
        db->DB_Set_Long(1, kStart, 699, 71234);
        db->DB_Set_Double(1, kCost, 698, NilD);
        db->DB_Set_Double(1, kCost, 700, 1.5);
        for (int i = 0; i < 12; ++i) {
            const UInt bar = NewRec(db, 1);
            db->DB_Set_Double(1, kCost, bar, 2.0 * i);
        }
        // Record 3 never had a Start, since 3 % 5 is not 1, so this writes empty over empty.
        db->DB_Set_Long(1, kStart, 3, NilL);
    }
    same("edited");
    DISP_Obj(fitted);
    DISP_Obj(kept);
}

// A database filled record by record, as an import fills it, and fitted: the same values and the
// same written bytes as one not fitted, before and after later edits, and its text stores hold
// no more than one unfitted.
TEST(DBStream, FittedValueStoresKeepTheirValuesAndBytes) {
    auto fill = [](cTestDB* db) {
        // Each record first gets its text twice over and then a shorter one, or none where r
        // divides by 3, which leaves unused room in the store. Record 1 goes from "bbbb" to "bb",
        // record 3 from eight letters to none.
        for (UInt r = 1; r <= 400; ++r) {
            const UInt bar = NewRec(db, 1);
            std::u16string text(size_t(1 + r % 9), char16_t(u'a' + r % 26));
            PutText(db, 1, 2, bar, (text + text).c_str());
            PutText(db, 1, 2, bar, r % 3 ? text.c_str() : u"");
        }
    };
    auto store = [](cTestDB* db) {
        return static_cast<cVarFld*>(db->DB_File(1)->File_Fld(2))->VarFld_ValBlks();
    };
    cTestDB* fitted = NewScheduleDB();
    cTestDB* kept = NewScheduleDB();
    fill(fitted);
    fill(kept);
    DB_Fit_Value_Stores(fitted);
    EXPECT_LT(store(fitted)->IB_Held_Bytes(), store(kept)->IB_Held_Bytes());
    auto same = [&](const char* when) {
        SCOPED_TRACE(when);
        ExpectSameDB(*kept, *fitted);
        const std::vector<char> a = WriteObj(kept, true), b = WriteObj(fitted, true);
        ASSERT_EQ(a.size(), b.size());
        // The creation day of the version record aside.
        for (size_t k = 0; k < a.size(); ++k)
            if (k < 10 || k >= 14) {
                ASSERT_EQ(a[k], b[k]) << "byte " << k;
            }
    };
    same("fitted");
    for (cTestDB* db : {fitted, kept}) {
        // Covers a text that outgrows its place (record 5 held six letters), a text for a new
        // record, and an empty one for record 9, which is empty already.
        PutText(db, 1, 2, 5, u"a longer text than before");
        PutText(db, 1, 2, NewRec(db, 1), u"new");
        PutText(db, 1, 2, 9, u"");
    }
    same("edited");
    DISP_Obj(fitted);
    DISP_Obj(kept);
}

// A field read without values keeps no store until it needs one: its reads answer empty, a
// value, a duplicate, a save and a close work on it as on a field that has its store, and the
// bytes written are those of the database it was read from.
TEST(DBStream, FieldsReadWithoutValuesMakeTheirStoreWhenNeeded) {
    struct Case {
        Int type;
        const char16_t* text;
    };
    // In the last case even the first value written is an empty text, and the two databases must
    // still write the same bytes.
    const Case cases[] = {{FldTyp_Txt, u"Alpha"}, {FldTyp_Note, u"a note\nof two lines"}, {FldTyp_Txt, u""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        cTestDB* db = NewSampleDB();
        // Field 5 of file 1 is given values further down, while field 3 of file 2 never is, so its
        // store must still be missing at the end.
        ASSERT_NE(AddFld(db, 1, 5, c.type, "Unused"), nullptr);
        ASSERT_NE(AddFld(db, 2, 3, c.type, "Unused too"), nullptr);
        const std::vector<char> bytes = WriteObj(db, true);
        cTestDB* back = ReadDB(bytes);
        ASSERT_NE(back, nullptr);
        auto* unused = static_cast<cVarFld*>(back->DB_File(1)->File_Fld(5));
        EXPECT_EQ(unused->VarFld_ValBlks(), nullptr);
        EXPECT_TRUE(unused->Fld_Empty());
        EXPECT_EQ(GetText(back, 1, 5, 1), u"");
        EXPECT_TRUE(unused->Fld_Get_Value(3, false).empty());
        ExpectSameDB(*db, *back);
        auto sameBytes = [](const std::vector<char>& a, const std::vector<char>& b) {
            ASSERT_EQ(a.size(), b.size());
            // The creation day of the version record aside.
            for (size_t k = 0; k < a.size(); ++k)
                if (k < 10 || k >= 14) {
                    ASSERT_EQ(a[k], b[k]) << "byte " << k;
                }
        };
        sameBytes(bytes, WriteObj(back, true));
        // A duplicate of the field, values kept, is as empty.
        auto* copy = static_cast<cFld*>(unused->NewSameClassObject());
        ASSERT_EQ(unused->Fld_Duplicate(copy, true), copy);
        EXPECT_TRUE(copy->Fld_Empty());
        EXPECT_TRUE(copy->Fld_Get_Value(1, false).empty());
        DISP_Obj(copy);
        // The first value makes the store; both databases then write the same bytes.
        for (cTestDB* d : {db, back}) {
            // Record 3 is written before record 1, so the new store has to cope with a first value
            // that is not in the first record.
            EXPECT_EQ(PutText(d, 1, 5, 3, c.text), 0);
            EXPECT_EQ(PutText(d, 1, 5, 1, u""), 0);
        }
        EXPECT_EQ(GetText(back, 1, 5, 3), c.text);
        EXPECT_EQ(GetText(back, 1, 5, 1), u"");
        ExpectSameDB(*db, *back);
        sameBytes(WriteObj(db, true), WriteObj(back, true));
        // The other field is closed with the database, its store never made.
        EXPECT_EQ(static_cast<cVarFld*>(back->DB_File(2)->File_Fld(3))->VarFld_ValBlks(), nullptr);
        DISP_Obj(back);
        DISP_Obj(db);
    }
}

// The same for fields of fixed-size values: read without values they keep no table until the
// first value, and write, duplicate and close as fields that have one.
TEST(DBStream, FixedFieldsReadWithoutValuesMakeTheirTableWhenNeeded) {
    struct Case {
        Int type;
        std::function<void(cTestDB*, UInt)> put;
    };
    const Case cases[] = {
        {FldTyp_Int, [](cTestDB* d, UInt r) { d->DB_Set_Int(1, 5, r, 7); }},
        {FldTyp_Dbl, [](cTestDB* d, UInt r) { d->DB_Set_Double(1, 5, r, 2.25); }},
        {FldTyp_Date, [](cTestDB* d, UInt r) { d->DB_Set_Long(1, 5, r, 9420); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        cTestDB* db = NewSampleDB();
        ASSERT_NE(AddFld(db, 1, 5, c.type, "Unused"), nullptr);
        ASSERT_NE(AddFld(db, 2, 3, c.type, "Unused too"), nullptr);
        const std::vector<char> bytes = WriteObj(db, true);
        cTestDB* back = ReadDB(bytes);
        ASSERT_NE(back, nullptr);
        auto* unused = static_cast<cFixedFld*>(back->DB_File(1)->File_Fld(5));
        EXPECT_EQ(unused->FixedFld_ValTbl(), nullptr);
        EXPECT_TRUE(unused->Fld_Empty());
        // With true, an empty value comes back as no value at all. With false it comes back in its
        // stored form, which must have the same size and bytes as the answer of the matching field
        // in db.
        EXPECT_TRUE(unused->Fld_Get_Value(3, true).empty());
        const rValue nil = unused->Fld_Get_Value(3, false);
        const rValue stored = static_cast<cFixedFld*>(db->DB_File(1)->File_Fld(5))->Fld_Get_Value(3, false);
        ASSERT_EQ(nil.size, stored.size);
        if (nil.size > 0) {
            EXPECT_EQ(std::memcmp(nil.bytes(), stored.bytes(), size_t(nil.size)), 0);
        }
        ExpectSameDB(*db, *back);
        auto sameBytes = [](const std::vector<char>& a, const std::vector<char>& b) {
            ASSERT_EQ(a.size(), b.size());
            // The creation day of the version record aside.
            for (size_t k = 0; k < a.size(); ++k)
                if (k < 10 || k >= 14) {
                    ASSERT_EQ(a[k], b[k]) << "byte " << k;
                }
        };
        sameBytes(bytes, WriteObj(back, true));
        // Writing the database has not made the table either.
        EXPECT_EQ(unused->FixedFld_ValTbl(), nullptr);
        auto* copy = static_cast<cFld*>(unused->NewSameClassObject());
        ASSERT_EQ(unused->Fld_Duplicate(copy, true), copy);
        EXPECT_TRUE(copy->Fld_Empty());
        DISP_Obj(copy);
        for (cTestDB* d : {db, back}) c.put(d, 3);
        // The value made the table inside the same field object, so the pointer taken before is
        // still the one to ask.
        ASSERT_NE(unused->FixedFld_ValTbl(), nullptr);
        EXPECT_FALSE(unused->Fld_Empty());
        ExpectSameDB(*db, *back);
        sameBytes(WriteObj(db, true), WriteObj(back, true));
        // No value went into this field, so two writes and two comparisons of the database have
        // left it without a table.
        EXPECT_EQ(static_cast<cFixedFld*>(back->DB_File(2)->File_Fld(3))->FixedFld_ValTbl(), nullptr);
        DISP_Obj(back);
        DISP_Obj(db);
    }
}
