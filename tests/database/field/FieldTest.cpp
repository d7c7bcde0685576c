/*
 * Exercises the database field classes through their public calls: values are stored, emptied,
 * converted to and from text and numbers, duplicated, and written to a stream and read back.
 * Fields made by NewFld belong to the test and end with DISP_Obj, while fields added to a test
 * database go with that database. The table helpers drive a field with pseudo-random writes and
 * compare its lines after each step with a simple model or with a second field. The stream tests
 * write an object, sometimes alter its bytes or version, and check what the reader takes, refuses
 * or leaves unread.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cIB.h"
#include "core/table/cVLT.h"
#include "database/DBTestSupport.h"
#include "database/default/cDBDflVal.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cCalcFld.h"
#include "database/field/cDateFld.h"
#include "database/field/cDblFld.h"
#include "database/field/cIntFld.h"
#include "database/field/cLinkFld.h"
#include "database/field/cTableFld.h"
#include "database/field/cTxtFld.h"
#include "database/file/cFileObj.h"

namespace {
// The new field belongs to the caller, which releases it with DISP_Obj or hands it on. Its name F
// turns up again in expected texts, such as the description and the duration names.
template <class T>
T* NewFld() {
    auto* f = new T;
    cStr name("F");
    cFld::initializeNewField(f, &name, true, false);
    return f;
}

Long L(const rValue& v) { return Fld_Value_Long(v); }

// Reads a record written by the field's writer back into a new field of the class, with the
// stream's library version 1 set to lib.
template <class T>
T* ReadBack(cFld* written, Int lib = 12, Int* err = nullptr) {
    cRWBf* s = INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native);
    // The version is set before the field is written, so writer and reader work with the same one.
    // The reference is const, hence the cast.
    const_cast<rVer&>(s->RWBf_Ver()).libVersions[0] = lib;
    written->Obj_ApndTo_RWBf(s);
    auto* f = static_cast<T*>(s->RWBf_Get_Obj(new T));
    // The error has to be fetched while the stream still exists; the next line releases it. A
    // refused read gives null, which callers check before they use the result.
    if (err) *err = s->RWBf_Last_Err();
    DISP_Obj(s);
    return f;
}
}  // namespace

TEST(FixedFld, StoringAndReadingValues) {
    auto* f = NewFld<cLIntFld>();
    Long v = 77;
    EXPECT_EQ(f->Fld_Put_Value(10, rValue(&v, 0, 4)), 0);
    ASSERT_EQ(f->FixedFld_ValTbl()->mNumLines, 10);
    for (UInt r = 1; r < 10; ++r) EXPECT_EQ(L(f->Fld_Get_Value(r, false)), NilL);
    // With true as second argument a nil line comes back as an empty rValue; with false, as in the
    // loop above, its nil bytes are returned.
    EXPECT_TRUE(f->Fld_Get_Value(3, true).empty());
    f->Fld_Put_Value(5, rValue(&v, 0, 4));
    f->Fld_Put_Value(5, rValue());
    EXPECT_EQ(f->FixedFld_ValTbl()->mNumLines, 10);
    EXPECT_EQ(L(f->Fld_Get_Value(5, false)), NilL);
    // Records are counted from 1, so a write to record 0 must change nothing.
    f->Fld_Put_Value(0, rValue(&v, 0, 4));
    EXPECT_EQ(f->FixedFld_ValTbl()->mNumLines, 10);
    f->Fld_Put_Value(10, rValue());
    EXPECT_EQ(f->FixedFld_ValTbl()->mNumLines, 0);
    EXPECT_TRUE(f->Fld_Empty());
    // A value of another size than one line is refused, not read past its end.
    Int small = 3;
    EXPECT_EQ(f->Fld_Put_Value(2, rValue(&small, 0, 2)), -1);
    EXPECT_TRUE(f->Fld_Empty());
    DISP_Obj(f);

    auto* d = NewFld<cDblFld>();
    Double x = 1.5;
    for (UInt r = 1; r <= 10; ++r) d->Fld_Put_Value(r, rValue(&x, 0, 8));
    // Record 12 lies past the ten lines. The read must not run off the table: it gives eight bytes
    // of nil with false, and an empty value with true.
    rValue past = d->Fld_Get_Value(12, false);
    ASSERT_EQ(past.size, 8);
    EXPECT_EQ(Fld_Value_Double(past), NilD);
    EXPECT_TRUE(d->Fld_Get_Value(12, true).empty());
    Double tiny = 5e-32;
    // The empty test for doubles is not a plain byte comparison with nil: a number as small as
    // 5e-32 counts as empty too.
    EXPECT_TRUE(d->Fld_Value_Empty(rValue(&tiny, 0, 8)));
    DISP_Obj(d);
}

// Writes at and past the end in any order leave the lines a plain table would hold: an empty
// value at the end drops it with every empty line before it, a value past the end fills the lines
// between with the empty value. Checked against such a table after every write, across read-backs
// and for field classes whose empty value is not all zero bytes.
template <class T, class V>
void CheckWritesAtTheEnd(V value, uint32_t seed) {
    // The field is compared with a vector of flags, one per line, that applies the same rules in
    // the simplest way. Both start empty, and seed fixes the whole sequence, so a failure at a
    // given step can be repeated.
    T* f = NewFld<T>();
    std::vector<bool> model;  // line n - 1 holds a value
    // The nil bytes are copied out because f is released and replaced during the run, and a
    // pointer taken from the first field should not be relied on after that.
    const std::vector<char> nil(f->Fld_Nil_Val_Ptr(), f->Fld_Nil_Val_Ptr() + sizeof(V));
    uint32_t x = seed;
    // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same everywhere.
    // Seed 1 first gives 1015568748, which is 12 modulo 16 and so picks the branch near the end.
    auto next = [&x] { return x = x * 1664525u + 1013904223u; };
    for (int step = 0; step < 6000; ++step) {
        const Long n = Long(model.size());
        // Past the end, empty at the end, near the end, a value at the end.
        const uint32_t roll = next() % 16;
        // The preset is the last line, or record 1 when the table is empty. Rolls 14 and 15 keep
        // it and overwrite that line with a value; rolls 4 to 7 empty it.
        UInt record = UInt(std::max<Long>(1, n));
        bool empty = false;
        if (roll < 4) {
            // Gives records n + 1 to n + 40, so a write leaves a gap of 0 to 39 lines that have to
            // become nil.
            record = UInt(n + 1 + next() % 40);
        } else if (roll < 8) {
            empty = true;
        } else if (roll < 14) {
            // Covers n - 22 to n + 1, raised to 1 where needed. The sum is done in signed Long so
            // that it can go below zero: n = 5 and a draw of 10 give -4, hence record 1.
            record = UInt(std::max<Long>(1, n + 1 - Long(next() % 24)));
            empty = next() % 2 == 0;
        }
        f->Fld_Put_Value(record, empty ? rValue() : rValue(&value, 0, Long(sizeof(V))));
        if (empty) {
            if (Long(record) == n) {
                model.pop_back();
                while (!model.empty() && !model.back()) model.pop_back();
            } else if (Long(record) < n) {
                model[record - 1] = false;
            }
        } else {
            // Lines added between the old end and the record are marked false, which makes the
            // comparison below expect nil bytes there.
            if (Long(record) > n) model.resize(record, false);
            model[record - 1] = true;
        }
        // True at steps 0, 997, 1994 and so on up to 5982. The run goes on with the copy that was
        // read, so later writes also show whether its table was restored in a state that can still
        // grow and shrink.
        if (step % 997 == 0) {
            T* copy = ReadBack<T>(f);
            ASSERT_NE(copy, nullptr);
            DISP_Obj(f);
            f = copy;
        }
        // The table is fetched anew at each step, since f may just have been replaced. A field
        // without a table counts as one with no lines.
        const cVLT* t = f->FixedFld_ValTbl();
        ASSERT_EQ(t ? t->mNumLines : 0, Long(model.size())) << "step " << step;
        for (Long i = 1; i <= Long(model.size()); ++i) {
            // Lines are numbered from 1 but the model from 0. Whole lines are compared byte by
            // byte, so a nil value written only in part would be noticed.
            const bool same =
                std::memcmp(t->L_Ptr(i), model[size_t(i - 1)] ? static_cast<const void*>(&value) : nil.data(),
                            sizeof(V)) == 0;
            ASSERT_TRUE(same) << "line " << i << " at step " << step;
        }
    }
    DISP_Obj(f);
}

TEST(FixedFld, WritesAtTheEndKeepThePlainLines) {
    CheckWritesAtTheEnd<cLIntFld>(Long(77), 1);
    CheckWritesAtTheEnd<cDblFld>(Double(2.5), 2);
    CheckWritesAtTheEnd<cIntFld>(Int(-3), 3);
}

// A value written just past the last line by FixedFld_Put_Next_Line leaves the table as
// Fld_Put_Value leaves it, and every later write finds it so: two fields take the same writes at
// and past the end, one only through Fld_Put_Value, the other through FixedFld_Put_Next_Line
// where it takes them.
template <class T, class V>
void CheckNextLineWrites(V value, uint32_t seed) {
    // Both fields start empty and get the same record and value at each step, so their tables must
    // stay equal in line count and in every byte.
    T* plain = NewFld<T>();
    T* next = NewFld<T>();
    uint32_t x = seed;
    auto random = [&x] { return x = x * 1664525u + 1013904223u; };
    int taken = 0;
    for (int step = 0; step < 4000; ++step) {
        const cVLT* t = plain->FixedFld_ValTbl();
        const Long n = t ? t->mNumLines : 0;
        const uint32_t roll = random() % 16;
        // The preset, kept for rolls 9 to 15, is a value for the line just past the end, the one
        // place where FixedFld_Put_Next_Line may take it.
        UInt record = UInt(n + 1);
        bool empty = false;
        if (roll < 3) {
            // Records n + 2 to n + 31 skip at least one line, so the next-line call has to refuse
            // them and Fld_Put_Value does the work.
            record = UInt(n + 2 + random() % 30);
        } else if (roll < 6) {
            record = UInt(std::max<Long>(1, n));
            empty = true;
        } else if (roll < 9) {
            record = UInt(std::max<Long>(1, n + 1 - Long(random() % 20)));
            empty = random() % 2 == 0;
        }
        const rValue v = empty ? rValue() : rValue(&value, 0, Long(sizeof(V)));
        plain->Fld_Put_Value(record, v);
        // Empty values do not reach the next-line call, as the test before it ends the expression.
        // When the call refuses, the same write goes through Fld_Put_Value below, so a refusal
        // must have left the table unchanged.
        const bool byNext =
            !empty && next->FixedFld_Put_Next_Line(record, reinterpret_cast<const char*>(&value));
        if (byNext) {
            ++taken;
            // n was read before the write to plain, so n + 1 is the line just past the old end for
            // both fields.
            ASSERT_EQ(Long(record), n + 1) << "step " << step;
        } else {
            next->Fld_Put_Value(record, v);
        }
        const cVLT* a = plain->FixedFld_ValTbl();
        const cVLT* b = next->FixedFld_ValTbl();
        ASSERT_EQ(a ? a->mNumLines : 0, b ? b->mNumLines : 0) << "step " << step;
        if (a && a->mNumLines > 0) {
            ASSERT_EQ(std::memcmp(a->L_Ptr(1), b->L_Ptr(1), size_t(a->mNumLines) * sizeof(V)), 0)
                << "step " << step;
        }
    }
    // Guards the test itself: if the next-line call refused everything, both fields would take the
    // same path and every comparison above would hold without proving anything.
    EXPECT_GT(taken, 1000);
    // The Nil value is never taken.
    const cVLT* t = next->FixedFld_ValTbl();
    // The record is the right one here, so the refusal comes from the value alone. Taking it would
    // leave a nil line at the end of the table, which Fld_Put_Value does not do.
    EXPECT_FALSE(next->FixedFld_Put_Next_Line(UInt(t->mNumLines + 1), next->Fld_Nil_Val_Ptr()));
    DISP_Obj(plain);
    DISP_Obj(next);
}

TEST(FixedFld, WritesOfTheNextLineAreThoseOfPutValue) {
    CheckNextLineWrites<cLIntFld>(Long(77), 4);
    CheckNextLineWrites<cDblFld>(Double(2.5), 5);
    CheckNextLineWrites<cIntFld>(Int(-3), 6);
}

// A value differs from the empty one by any of its bytes, and a value written over a line is the
// one read before the write, also when it is taken from the table's own lines.
template <class T>
void CheckLineBytes() {
    T* f = NewFld<T>();
    const Long size = f->Fld_Nil_Val_Size();
    const std::vector<char> nil(f->Fld_Nil_Val_Ptr(), f->Fld_Nil_Val_Ptr() + size);
    EXPECT_TRUE(f->Fld_Value_Empty(rValue(nil.data(), 0, size)));
    // One bit is changed in one byte at a time, so an empty test that skipped some bytes of the
    // line would be caught at that byte.
    for (Long k = 0; k < size; ++k) {
        std::vector<char> v = nil;
        v[size_t(k)] = char(v[size_t(k)] ^ 0x10);
        EXPECT_FALSE(f->Fld_Value_Empty(rValue(v.data(), 0, size))) << "byte " << k;
    }
    std::vector<char> a(static_cast<size_t>(size)), b(static_cast<size_t>(size));
    for (Long k = 0; k < size; ++k) {
        // The two patterns differ at every byte position, 0x21 + k against 0x51 + k, so a line
        // copied only in part matches neither.
        a[size_t(k)] = char(0x21 + k);
        b[size_t(k)] = char(0x51 + k);
    }
    f->Fld_Put_Value(1, rValue(a.data(), 0, size));
    f->Fld_Put_Value(2, rValue(b.data(), 0, size));
    f->Fld_Put_Value(3, rValue(a.data(), 0, size));
    const cVLT* t = f->FixedFld_ValTbl();
    f->Fld_Put_Value(2, rValue(t->L_Ptr(2), 0, size));
    f->Fld_Put_Value(1, rValue(t->L_Ptr(2), 0, size));
    ASSERT_EQ(t->mNumLines, 3);
    EXPECT_EQ(std::memcmp(t->L_Ptr(1), b.data(), size_t(size)), 0);
    EXPECT_EQ(std::memcmp(t->L_Ptr(2), b.data(), size_t(size)), 0);
    EXPECT_EQ(std::memcmp(t->L_Ptr(3), a.data(), size_t(size)), 0);
    DISP_Obj(f);
}

// cDblFld is not among these classes: its empty test accepts small numbers such as 5e-32, so the
// rule that any changed byte makes a value non-empty does not hold for it.
TEST(FixedFld, LineBytesOfEverySize) {
    CheckLineBytes<cIntFld>();
    CheckLineBytes<cLIntFld>();
    CheckLineBytes<cDateFld>();
    CheckLineBytes<cTimeFld>();
    CheckLineBytes<cLinkFld>();
}

TEST(FixedFld, IntegerConversions) {
    auto* f = NewFld<cIntFld>();
    // The expected values are those of adding 0.5 and dropping the fraction: 2.5 gives 3, while
    // -2.7 becomes -2.2 and then -2. By the same sum -32768.0 becomes -32767.5 and then -32767,
    // which the text cases below expect as NilI too, whereas -32768.6 still gives -32768. A result
    // outside 16 bits, as from 40000.0, is empty.
    struct DCase {
        Double d;
        Int v;  // NilI: empty
    } dcases[] = {{2.5, 3},        {-2.5, -2},         {-2.7, -2},       {1e-32, NilI},
                  {40000.0, NilI}, {-32768.6, -32768}, {-32768.0, NilI}, {32767.4, 32767}};
    for (const auto& c : dcases) {
        SCOPED_TRACE(c.d);
        rValue v = f->Fld_Conv_Dbl_To_Val(c.d);
        // An empty result and a stored nil are both mapped to NilI, so one expected column serves
        // for either.
        EXPECT_EQ(v.empty() ? NilI : Fld_Value_Int(v), c.v);
    }
    // ok and v are separate because an empty value has two meanings: empty text is accepted and
    // gives no value, while abc is refused and gives none. Blanks around the number and a leading
    // plus are allowed; trailing letters, a lone sign and numbers beyond 16 bits are not.
    struct SCase {
        const char* text;
        bool ok;
        Int v;
    } scases[] = {{"12", true, 12},   {" -7 ", true, -7},     {"+3", true, 3},
                  {"", true, NilI},   {"abc", false, NilI},   {"12a", false, NilI},
                  {"-", false, NilI}, {"40000", false, NilI}, {"-32767", true, NilI}};
    for (const auto& c : scases) {
        SCOPED_TRACE(c.text);
        cStr t(c.text);
        rValue v;
        EXPECT_EQ(f->Fld_Conv_Str_To_Value(&t, nullptr, &v), c.ok);
        EXPECT_EQ(v.empty() ? NilI : Fld_Value_Int(v), c.v);
    }
    Int three = 3;
    cStr out;
    EXPECT_EQ(f->Fld_Cpy_Value_To_Str(rValue(&three, 0, 2), nullptr, &out)->Str_Cmp("3"), 0);
    EXPECT_EQ(f->Fld_Cpy_Value_To_Str(rValue(), nullptr, &out)->Str_Cmp(""), 0);
    EXPECT_EQ(f->Fld_Conv_Val_To_Dbl(rValue(&three, 0, 2)), 3.0);
    rEInfo e;
    f->Fld_Vdate_EInfo(&e);
    EXPECT_EQ(e.entryKind, 2);
    EXPECT_EQ(e.maxChars, 6);
    EXPECT_EQ(f->Fld_Dflt_Alignment(), 1);
    EXPECT_EQ(f->Fld_KeyType(), 1);
    DISP_Obj(f);

    auto* l = NewFld<cLIntFld>();
    EXPECT_TRUE(l->Fld_Conv_Dbl_To_Val(NilD).empty());
    // Unlike the 16-bit field, which gives no value for 1e-32, the 32-bit field turns a tiny
    // number into 0. Only NilD and numbers out of range, such as 3e9 against a limit of
    // 2147483647, come out empty here.
    EXPECT_EQ(Fld_Value_Long(l->Fld_Conv_Dbl_To_Val(5e-32)), 0);
    EXPECT_TRUE(l->Fld_Conv_Dbl_To_Val(3e9).empty());
    EXPECT_EQ(Fld_Value_Long(l->Fld_Conv_Dbl_To_Val(-2.7)), -2);
    DISP_Obj(l);
}

TEST(FixedFld, DatesTimesAndNumbers) {
    auto* date = NewFld<cDateFld>();
    EXPECT_EQ(date->Fld_Dflt_FldDisp().Word(0), 3);
    EXPECT_EQ(date->Fld_Dflt_FldDisp().Word(1), 1);
    cStr text;
    Long day = 9419;
    // The day goes to text and back, so the check does not depend on how the date is written, only
    // on both directions agreeing.
    date->Fld_Cpy_Value_To_Str(rValue(&day, 0, 4), nullptr, &text);
    rValue v;
    EXPECT_TRUE(date->Fld_Conv_Str_To_Value(&text, nullptr, &v));
    EXPECT_EQ(Fld_Value_Long(v), day);
    cStr junk("not a date");
    EXPECT_FALSE(date->Fld_Conv_Str_To_Value(&junk, nullptr, &v));
    // v still held the day from the conversion before, so a refused text must clear it and not
    // leave the old value.
    EXPECT_TRUE(v.empty());
    char swap[8];
    EXPECT_STREQ(date->Fld_Disp_SwapStr(swap), "ii");
    EXPECT_EQ(date->Fld_Dflt_Alignment(), 0);
    DISP_Obj(date);

    auto* time = NewFld<cTimeFld>();
    rFldDisp twelve;
    // The default display is changed before the text is read, to show that the text 14:30 is still
    // understood. The value is in minutes: 14 * 60 + 30 = 870.
    twelve.Set_Word(0, 1);
    time->Fld_Set_Dflt_FldDisp(twelve);
    cStr t24("14:30");
    EXPECT_TRUE(time->Fld_Conv_Str_To_Value(&t24, nullptr, &v));
    EXPECT_EQ(Fld_Value_Int(v), 14 * 60 + 30);
    cStr bad("xx");
    EXPECT_FALSE(time->Fld_Conv_Str_To_Value(&bad, nullptr, &v));
    EXPECT_TRUE(v.empty());
    EXPECT_STREQ(time->Fld_Disp_SwapStr(swap), "i");
    DISP_Obj(time);

    auto* dbl = NewFld<cDblFld>();
    EXPECT_EQ(dbl->Fld_Dflt_FldDisp().Word(4), 2);
    cStr num("1,234.5");
    EXPECT_TRUE(dbl->Fld_Conv_Str_To_Value(&num, nullptr, &v));
    EXPECT_EQ(Fld_Value_Double(v), 1234.5);
    cStr word("12x");
    EXPECT_FALSE(dbl->Fld_Conv_Str_To_Value(&word, nullptr, &v));
    EXPECT_TRUE(v.empty());
    Double x = 1234.5;
    dbl->Fld_Cpy_Value_To_Str(rValue(&x, 0, 8), nullptr, &text);
    // The default display groups thousands and shows two decimals. Reading accepts the same comma,
    // as 1,234.5 above gave 1234.5.
    EXPECT_EQ(text.Str_Cmp("1,234.50"), 0);
    EXPECT_TRUE(dbl->Fld_Conv_Dbl_To_Val(1e-32).empty());
    EXPECT_STREQ(dbl->Fld_Disp_SwapStr(swap), "!8i");
    char plain[256];
    // Without a display this conversion rounds to a whole number, so 1234.4 loses its decimals,
    // unlike the value text above.
    dbl->Fld_Conv_Dbl_To_Str(1234.4, nullptr, plain);
    EXPECT_STREQ(plain, "1,234");
    DISP_Obj(dbl);

    auto* dur = NewFld<cDurFld>();
    rFldDisp f = dur->Fld_Dflt_FldDisp();
    // The default display names no unit, so the display name is the bare field name until word 0
    // is set.
    EXPECT_EQ(f.Word(0), NilI);
    EXPECT_EQ(dur->Fld_Cpy_Dis_Name(&f, &text)->Str_Cmp("F"), 0);
    // Unit names are 78 + the unit: 3 elapsed days, 4 (working) days.
    f.Set_Word(0, 3);
    EXPECT_EQ(dur->Fld_Cpy_Dis_Name(&f, &text)->Str_Cmp("F (elapsed days)"), 0);
    f.Set_Word(0, 4);
    EXPECT_EQ(dur->Fld_Cpy_Dis_Name(&f, &text)->Str_Cmp("F (days)"), 0);
    // Word 1 sets the number of decimals: with 1, the value 2.26 is rounded to 2.3.
    f.Set_Word(1, 1);
    Double days = 2.26;
    EXPECT_EQ(dur->Fld_Cpy_Value_To_Str(rValue(&days, 0, 8), &f, &text)->Str_Cmp("2.3"), 0);
    EXPECT_STREQ(dur->Fld_Disp_SwapStr(swap), "iii");
    DISP_Obj(dur);
}

TEST(FixedFld, DurationOfClassVersionFourHasNoFlag) {
    auto* dur = NewFld<cDurFld>();
    // The flag is set before writing, so a false one after reading shows that the reader left it
    // at its default and did not take it from the stream.
    dur->DurFld_Set_Flag(true);
    cRWBf* s = INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native);
    dur->Obj_ApndTo_RWBf(s);
    // Class version at byte 6 becomes 4; the flag (the last byte) goes; a marker follows.
    ULong four = 4;
    // The bytes are copied in the machine's own order, which matches the stream's
    // MachineType_Native. Another machine type could need them swapped.
    std::memcpy(s->RWBf_Data() + 6, &four, 4);
    s->RWBf_Set_Position(s->RWBf_Length() - 1);
    s->RWBf_Apnd_Char(0xAB);
    auto* back = static_cast<cDurFld*>(s->RWBf_Get_Obj(new cDurFld));
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->DurFld_Flag());
    EXPECT_EQ(back->Fld_Version(), 4u);
    Char next = 0;
    // The marker stands where the flag was. A reader that still fetched a flag for version 4 would
    // have consumed it, and this read would not return 0xAB.
    EXPECT_EQ(s->RWBf_Get_Char(next), 0);
    EXPECT_EQ(next, 0xAB);
    DISP_Obj(back);
    DISP_Obj(s);
    DISP_Obj(dur);
}

TEST(TextFld, ConversionsAndNotes) {
    auto* f = NewFld<cTxtFld>();
    cStr twelve("12");
    rValue v;
    EXPECT_TRUE(f->Fld_Conv_Str_To_Value(&twelve, nullptr, &v));
    // Text is kept in two-byte characters, so the two digits take 4 bytes.
    EXPECT_EQ(v.size, 4);
    // Text is not parsed as a number: even 12 gives 0.0, and only a missing value gives NilD.
    EXPECT_EQ(f->Fld_Conv_Val_To_Dbl(v), 0.0);
    EXPECT_EQ(f->Fld_Conv_Val_To_Dbl(rValue()), NilD);
    cStr empty;
    EXPECT_TRUE(f->Fld_Conv_Str_To_Value(&empty, nullptr, &v));
    EXPECT_TRUE(v.empty());
    v = f->Fld_Conv_Dbl_To_Val(1234.6);
    cStr out;
    EXPECT_EQ(f->Fld_Cpy_Value_To_Str(v, nullptr, &out)->Str_Cmp("1,235"), 0);
    EXPECT_TRUE(f->Fld_Conv_Dbl_To_Val(NilD).empty());
    EXPECT_EQ(f->Fld_KeyType(), 5);
    EXPECT_EQ(f->Fld_Type_Str(&out)->Str_Cmp("Text"), 0);
    EXPECT_EQ(f->Fld_Description_Str(&out, true, false)->Str_Cmp("Field of type Text, [F]"), 0);
    DISP_Obj(f);
    auto* n = NewFld<cNoteFld>();
    rEInfo e;
    n->Fld_Vdate_EInfo(&e);
    EXPECT_EQ(e.lineBreaks, 2);
    EXPECT_EQ(e.afterLineBreaks, 1);
    // No text for the type in the collection: the class name.
    auto* i = NewFld<cIntFld>();
    EXPECT_EQ(i->Fld_Type_Str(&out)->Str_Cmp("cFld"), 0);
    DISP_Obj(i);
    DISP_Obj(n);
}

TEST(TableFld, RecordTables) {
    auto* f = NewFld<cTableFld>();
    cDynVLT t(4);
    for (Long i = 1; i <= 3; ++i) {
        Long v = i * 10;
        // Position 0 adds at the end, so the lines are 10, 20, 30 in that order; the check of the
        // third line below relies on it.
        t.Ins_LDataPtr(0, &v);
    }
    // With true the lines are moved into the field and t is left empty. The record then holds 3
    // lines of 4 bytes, 12 in all.
    f->TableFld_Put_Tbl(2, &t, true);
    EXPECT_EQ(t.mNumLines, 0);
    EXPECT_EQ(f->Fld_Get_Value(2, false).size, 12);
    // The template has 2-byte lines; a table of 4-byte lines is read through one of its own.
    cDynVLT wide(4);
    f->TableFld_Load_Tbl(2, &wide);
    ASSERT_EQ(wide.mNumLines, 3);
    Long third;
    std::memcpy(&third, wide.L_Ptr(3), 4);
    EXPECT_EQ(third, 30);
    rVLT r;
    EXPECT_TRUE(f->TableFld_Get_Tbl(2, &r));
    // The same 12 bytes seen through the field's own 2-byte lines make 6 lines. Line counts
    // therefore depend on the line size of the table used for reading.
    EXPECT_EQ(r.numLines, 6);
    // t was emptied by the move above, so storing it removes the table of record 2. The failed
    // read must also reset r, which still described six lines.
    f->TableFld_Put_Tbl(2, &t, false);
    EXPECT_FALSE(f->TableFld_Get_Tbl(2, &r));
    EXPECT_EQ(r.numLines, 0);
    UInt one = 1, two = 2;
    // Record 4 has no table yet. Each write goes to the line just past its current end, which
    // creates or extends the table.
    f->TableFld_Put_LDataPtr(4, 1, reinterpret_cast<const char*>(&one), nullptr, false);
    f->TableFld_Put_LDataPtr(4, 2, reinterpret_cast<const char*>(&two), nullptr, false);
    EXPECT_TRUE(f->TableFld_Get_Tbl(4, &r));
    EXPECT_EQ(r.numLines, 2);
    ASSERT_NE(f->TableFld_Tbl_L_Ptr(4, 2), nullptr);
    EXPECT_EQ(*reinterpret_cast<const UInt*>(f->TableFld_Tbl_L_Ptr(4, 2)), 2);
    EXPECT_EQ(f->TableFld_Tbl_L_Ptr(4, 3), nullptr);
    EXPECT_EQ(f->TableFld_Tbl_L_Ptr(4, 0), nullptr);
    for (UInt k = 3; k <= 5; ++k)
        f->TableFld_Put_LDataPtr(4, k, reinterpret_cast<const char*>(&one), nullptr, false);
    cStr out;
    // As text or as a number, a table value stands for its count of lines: two from above and
    // three from the loop give 5. A missing table gives empty text, not 0.
    EXPECT_EQ(f->Fld_Cpy_Value_To_Str(f->Fld_Get_Value(4, false), nullptr, &out)->Str_Cmp("5"), 0);
    EXPECT_EQ(f->Fld_Cpy_Value_To_Str(rValue(), nullptr, &out)->Str_Cmp(""), 0);
    EXPECT_EQ(f->Fld_Conv_Val_To_Dbl(f->Fld_Get_Value(4, false)), 5.0);
    DISP_Obj(f);
}

TEST(LinkFld, TypeNameTextAndUnlink) {
    cTestDB* db = NewScheduleDB();
    auto* link = static_cast<cLinkFld*>(db->DB_Fld(1, 27));
    cStr out;
    EXPECT_EQ(link->Fld_Type_Str(&out)->Str_Cmp("Link (4)"), 0);
    UInt zero = 0, seven = 7;
    // Links hold record numbers, which start at 1, so 0 means no link and is shown as empty text.
    EXPECT_TRUE(link->Fld_Value_Empty(rValue(&zero, 0, 2)));
    EXPECT_EQ(link->Fld_Cpy_Value_To_Str(rValue(&seven, 0, 2), nullptr, &out)->Str_Cmp("7"), 0);
    EXPECT_EQ(link->Fld_Cpy_Value_To_Str(rValue(&zero, 0, 2), nullptr, &out)->Str_Cmp(""), 0);
    // 70000 does not fit the field's two-byte value, whose highest number is 65535, and must be
    // refused rather than cut to its low 16 bits.
    cStr big("70000");
    rValue v;
    EXPECT_FALSE(link->Fld_Conv_Str_To_Value(&big, nullptr, &v));
    // Unlinking has to undo both sides: the linked file and the stored values of this field, and
    // the entry kept in file 4's table of reverse links.
    link->LinkFld_Unlink();
    EXPECT_EQ(link->LinkFld_LinkedFileID(), 0);
    EXPECT_TRUE(link->Fld_Empty());
    EXPECT_EQ(db->DB_File(4)->File_RevLnkTbl()->mNumLines, 0);
    DISP_Obj(db);
}

// Computed values that every record shares are kept once; a record given another value, and
// records added, read their own values, and a new evaluation of all shares them again.
TEST(CalcFld, EqualValuesOfAllRecordsAreKeptOnce) {
    cTestDB* db = NewScheduleDB();
    auto* calc = static_cast<cCalcFld*>(cFld::initializeNewField(new cCalcFld, nullptr, false, false));
    // The field now belongs to file 1 under number 40, so the test releases just the database at
    // the end.
    db->DB_File(1)->File_Add_Fld(calc, 0, 40);
    for (int i = 0; i < 40; ++i) NewRec(db, 1);
    const Long records = Long(db->DB_File(1)->File_Highest_RecID());
    calc->CalcFld_Evaluate_All_Records();
    ASSERT_NE(calc->CalcFld_ValBlks(), nullptr);
    const std::u16string all = GetText(db, 1, 40, 1);
    EXPECT_EQ(all, u"Calculated");
    // Calculated has ten characters of two bytes, so 20 bytes are held for all records together
    // and not 20 for each.
    EXPECT_EQ(calc->CalcFld_ValBlks()->IB_Held_Bytes(), Long(2 * all.size()));
    // Passing 0 for other means that no record differs, since record numbers start at 1.
    auto expect = [&](UInt other, const std::u16string& text) {
        for (Long r = 1; r <= Long(db->DB_File(1)->File_Highest_RecID()); ++r)
            ASSERT_EQ(GetText(db, 1, 40, UInt(r)), UInt(r) == other ? text : all) << r;
    };
    const std::u16string other = u"Other value";
    // Giving one record its own text ends the sharing. Every other record must still read the
    // common value, not the new one.
    calc->Fld_Put_Value(3, rValue(other.data(), 0, Long(2 * other.size())));
    expect(3, other);
    const UInt added = NewRec(db, 1);
    calc->Fld_Put_Value(added, rValue(all.data(), 0, Long(2 * all.size())));
    // The new record lies beyond those covered by the evaluation, so its value has to come from
    // its own write and not from the shared copy.
    EXPECT_GT(Long(added), records);
    expect(3, other);
    calc->CalcFld_Evaluate_All_Records();
    expect(0, all);
    EXPECT_EQ(calc->CalcFld_ValBlks()->IB_Held_Bytes(), Long(2 * all.size()));
    DISP_Obj(db);
}

TEST(CalcFld, StoreAndReverseLinks) {
    cTestDB* db = NewScheduleDB();
    auto* calc = static_cast<cCalcFld*>(cFld::initializeNewField(new cCalcFld, nullptr, false, false));
    db->DB_File(1)->File_Add_Fld(calc, 0, 40);
    EXPECT_TRUE(calc->Fld_Is_Calculation());
    // True means that the record's value still has to be calculated. Record 0 is no record, so the
    // answer there is false.
    EXPECT_FALSE(calc->Fld_Val_Calced(0));
    EXPECT_TRUE(calc->Fld_Val_Calced(3));
    Long v = 5;
    calc->Fld_Put_Value(3, rValue(&v, 0, 4));
    EXPECT_FALSE(calc->Fld_Val_Calced(3));
    // Removing the only stored value also removes the block store itself, and the record counts as
    // uncalculated again.
    calc->Fld_Put_Value(3, rValue());
    EXPECT_EQ(calc->CalcFld_ValBlks(), nullptr);
    EXPECT_TRUE(calc->Fld_Val_Calced(3));
    calc->CalcFld_Evaluate_All_Records();
    cStr out;
    db->DB_Cpy_ValueStr(1, 1, 40, 6, nullptr, &out);
    EXPECT_EQ(GetText(db, 1, 40, 6), u"Calculated");
    EXPECT_FALSE(calc->Fld_Val_Calced(6));
    // A freed record is passed over when all records are evaluated, so record 6 has no stored
    // value after the field's values are dropped and calculated anew.
    db->DB_File(1)->File_Free_Record(6);
    calc->Fld_Disp_Val();
    calc->CalcFld_Evaluate_All_Records();
    EXPECT_TRUE(calc->Fld_Val_Calced(6));

    auto* rev = static_cast<cRevLinkFld_deprecatedV9*>(
        cFld::initializeNewField(new cRevLinkFld_deprecatedV9, nullptr, false, false));
    db->DB_File(4)->File_Add_Fld(rev, 0, 40);
    rev->RevLinkFld_Set_Link(1, 27);
    db->DB_Set_Int(1, 27, 4, 1);
    rValue r = rev->CalcFld_Calculate_Value(1, true, nullptr);
    EXPECT_EQ(rev->Fld_Cpy_Value_To_Str(r, nullptr, &out)->Str_Cmp("3"), 0);
    EXPECT_EQ(rev->Fld_Cpy_Value_To_Str(rev->CalcFld_Calculate_Value(2, true, nullptr), nullptr, &out)
                  ->Str_Cmp("1"),
              0);
    // A record without a result gives empty text, not a zero.
    EXPECT_EQ(
        rev->Fld_Cpy_Value_To_Str(rev->CalcFld_Calculate_Value(9, true, nullptr), nullptr, &out)->Str_Cmp(""),
        0);
    // Its values are never stored; writing it is logged and it stays readable.
    rev->CalcFld_Evaluate_All_Records();
    EXPECT_TRUE(rev->Fld_Get_Value(1, false).empty());
    // The capture has to exist before ReadBack is called, because the message is logged while the
    // field is being written.
    cBugCapture capture;
    auto* back = ReadBack<cRevLinkFld_deprecatedV9>(rev);
    EXPECT_TRUE(
        capture.contains("cRevLinkFld_deprecatedV9::Obj_ApndTo_RWBf: Tried to write deprecated field."));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->RevLinkFld_LinkingFile(), 1);
    EXPECT_EQ(back->RevLinkFld_LinkField(), 27);
    DISP_Obj(back);
    DISP_Obj(db);
}

// A fixed default text is converted where the default keeps it; the value must be the one a
// copy of the text converts to, for every class of field and every kind of text.
TEST(FldBase, AFixedDefaultGivesTheValueOfItsTextsCopy) {
    struct Case {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers, and the cast to
        // cFld* lets one table hold makers for different classes.
        cFld* (*make)();
        Int type;
        const char* text;
    } const kCases[] = {
        {"text", [] { return static_cast<cFld*>(NewFld<cTxtFld>()); }, FldTyp_Txt, "Default text"},
        {"accented text", [] { return static_cast<cFld*>(NewFld<cTxtFld>()); }, FldTyp_Txt,
         "R\xC3\xA9sum\xC3\xA9"},
        {"spaced text", [] { return static_cast<cFld*>(NewFld<cTxtFld>()); }, FldTyp_Txt, "  x  "},
        {"number", [] { return static_cast<cFld*>(NewFld<cDblFld>()); }, FldTyp_Dbl, "12.25"},
        {"no number", [] { return static_cast<cFld*>(NewFld<cDblFld>()); }, FldTyp_Dbl, "abc"},
        {"long", [] { return static_cast<cFld*>(NewFld<cLIntFld>()); }, FldTyp_LInt, "-42"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        cFld* f = c.make();
        auto* dfl = new cDBDflVal;
        dfl->DflVal_Set_Type(cDBDflVal::kStatic, c.type);
        cStr text(c.text);
        dfl->DflVal_Set_Static_Str(&text);
        f->Fld_Set_DBDflVal(dfl);
        rValue fixed;
        const bool gotFixed = f->Fld_Get_Default_Value(&fixed);
        // The bytes are copied at once because an rValue refers to storage held elsewhere, which
        // the second conversion on the same field might reuse.
        const std::vector<char> fixedBytes =
            fixed.empty() ? std::vector<char>()
                          : std::vector<char>(fixed.bytes(), fixed.bytes() + fixed.size);
        cStr copy;
        copy.Str_Cpy(&text);
        rValue converted;
        const bool gotCopy = f->Fld_Conv_Str_To_Value(&copy, nullptr, &converted);
        const std::vector<char> copyBytes =
            converted.empty() ? std::vector<char>()
                              : std::vector<char>(converted.bytes(), converted.bytes() + converted.size);
        // Success is compared as well as the bytes, so that for text that is no number, such as
        // abc, both ways must report the same outcome.
        EXPECT_EQ(gotFixed, gotCopy);
        EXPECT_EQ(fixedBytes, copyBytes);
        DISP_Obj(f);
    }
}

// A default name referred to in place reads as a copied one; a duplicate and a later name given
// by copy take their own, and the text referred to is left as it was.
TEST(FldBase, ADefaultNameReferredToReadsAsACopy) {
    // Static, because the fields keep referring to this text and it must outlive each of them.
    static const cStr kLasting("Lasting name");
    struct Case {
        const char* name;
        void (*after)(cFld*);
        const char* expected;
    } cases[] = {
        {"referred", [](cFld*) {}, "Lasting name"},
        {"then copied over",
         [](cFld* f) {
             // This text ends with the lambda, so the name can only be read later if
             // Fld_Set_Default_Name made its own copy.
             cStr other("Other");
             f->Fld_Set_Default_Name(&other);
         },
         "Other"},
        {"then emptied", [](cFld* f) { f->Fld_Set_Default_Name(nullptr); }, ""},
        {"referred twice", [](cFld* f) { f->Fld_Refer_Default_Name(kLasting); }, "Lasting name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* f = NewFld<cTxtFld>();
        f->Fld_Refer_Default_Name(kLasting);
        c.after(f);
        cStr out;
        EXPECT_EQ(f->Fld_Cpy_Default_Name(&out)->Str_Cmp(c.expected), 0);
        auto* copy = static_cast<cTxtFld*>(f->Fld_Duplicate(new cTxtFld, false));
        ASSERT_NE(copy, nullptr);
        // The original is released before the duplicate's name is read, so the duplicate must not
        // depend on it.
        DISP_Obj(f);
        EXPECT_EQ(copy->Fld_Cpy_Default_Name(&out)->Str_Cmp(c.expected), 0);
        DISP_Obj(copy);
        EXPECT_EQ(kLasting.Str_Cmp("Lasting name"), 0);
    }
}

TEST(FldBase, DuplicateDefaultsAndOldLibraryVersions) {
    auto* f = NewFld<cDblFld>();
    f->Fld_Set_Options(0x10);
    f->Fld_Set_Unique(true);
    auto* list = new cFldChoicLMgr;
    cStr a("1.5");
    list->FldChoicLMgr_Ins_Str(&a, 0);
    f->Fld_Set_ChoicLMgr(list);
    auto* dfl = new cDBDflVal;
    dfl->DflVal_Set_Type(cDBDflVal::kSerial, FldTyp_Dbl);
    f->Fld_Set_DBDflVal(dfl);
    Double x = 2.0;
    f->Fld_Put_Value(1, rValue(&x, 0, 8));
    cStr dn("Default name");
    f->Fld_Set_Default_Name(&dn);

    rValue v;
    EXPECT_TRUE(f->Fld_Get_Default_Value(&v));
    EXPECT_EQ(Fld_Value_Double(v), 1.0);
    // Reading the serial default does not use it up; committing does. The counter moves from 1 to
    // 2, and the duplicate and the stream checks below expect 2.
    f->Fld_Commit_Default_Value();
    EXPECT_TRUE(f->Fld_Get_Default_Value(&v));
    EXPECT_EQ(Fld_Value_Double(v), 2.0);
    EXPECT_TRUE(f->Fld_Default_Value_CanModify());

    // With false the duplicate takes over the settings but not the values. Its choice list must be
    // a separate object, as each field is released on its own.
    auto* copy = static_cast<cDblFld*>(f->Fld_Duplicate(new cDblFld, false));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Fld_Name().Str_Cmp("F"), 0);
    EXPECT_EQ(copy->Fld_Options(), 0x10);
    EXPECT_TRUE(copy->Fld_Unique());
    ASSERT_NE(copy->Fld_ChoicLMgr(), nullptr);
    EXPECT_NE(copy->Fld_ChoicLMgr(), list);
    ASSERT_NE(copy->Fld_DBDflVal(), nullptr);
    EXPECT_EQ(copy->Fld_DBDflVal()->DflVal_Next(), 2);
    EXPECT_TRUE(copy->Fld_Empty());
    cStr out;
    EXPECT_EQ(copy->Fld_Cpy_Default_Name(&out)->Str_Cmp("Default name"), 0);
    DISP_Obj(copy);

    // Library version 6: the base part ends after the flags; 8: after the choice list.
    for (Int lib : {6, 8}) {
        SCOPED_TRACE(lib);
        cRWBf* s = INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native);
        f->Obj_ApndTo_RWBf(s);
        // Here the field is written first and the version lowered afterwards. The stream holds the
        // full layout while the reader expects the older, shorter one, so the place where it stops
        // can be checked.
        const_cast<rVer&>(s->RWBf_Ver()).libVersions[0] = lib;
        // Skips what precedes the class version, which starts at byte 6, as the base reader begins
        // with that version.
        ASSERT_EQ(s->SkipBytes(6), 0);
        auto* target = new cDblFld;
        // The qualified call runs the base class reader alone, so neither the double field's own
        // part nor its values are consumed.
        ASSERT_EQ(target->cFld::Obj_GetFrom_RWBf(s), 0);
        EXPECT_EQ(target->Fld_ChoicLMgr() != nullptr, lib == 8);
        EXPECT_EQ(target->Fld_DBDflVal(), nullptr);
        Long present = 0;
        ASSERT_EQ(s->RWBf_Get_DataRef(present), 0);
        // The next item must be a reference to an object that is present: the choice list for
        // version 6, the default value for version 8. A reader that stopped too early or too late
        // would not find it there.
        EXPECT_NE(present, 0);
        if (lib == 8) {
            auto* d = static_cast<cDBDflVal*>(s->RWBf_Get_Obj(new cDBDflVal));
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->DflVal_Next(), 2);
            DISP_Obj(d);
        }
        DISP_Obj(target);
        DISP_Obj(s);
    }
    DISP_Obj(f);

    auto* plain = NewFld<cIntFld>();
    auto* d2 = new cDBDflVal;
    d2->DflVal_Set_Type(cDBDflVal::kSerial, FldTyp_Int);
    plain->Fld_Set_DBDflVal(d2);
    plain->Fld_VDate_Default_Values();
    // Validation removes a serial default from a 16-bit field. The default belongs to the field,
    // so the test does not release d2 itself.
    EXPECT_EQ(plain->Fld_DBDflVal(), nullptr);
    DISP_Obj(plain);
}

TEST(FldStream, DamagedValueStoresAreRefused) {
    // A 16-bit field whose stored table has 4-byte lines.
    auto* wide = NewFld<cLIntFld>();
    Long v = 1;
    wide->Fld_Put_Value(1, rValue(&v, 0, 4));
    cRWBf* s = INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native);
    wide->Obj_ApndTo_RWBf(s);
    // Read as a 16-bit field, whose values are 2 bytes each.
    EXPECT_EQ(s->RWBf_Get_Obj(new cIntFld), nullptr);
    EXPECT_NE(s->RWBf_Last_Err(), 0);
    DISP_Obj(s);
    DISP_Obj(wide);

    // A text block of odd length.
    auto* var = NewFld<cVarFld>();
    const char three[3] = {'a', 'b', 'c'};
    // cVarFld accepts a value of any byte length, which makes it a way to write a store that a
    // text field, with its two-byte characters, cannot hold.
    var->Fld_Put_Value(1, rValue(three, 0, 3));
    s = INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native);
    var->Obj_ApndTo_RWBf(s);
    s->RWBf_Apnd_ULong(1);
    EXPECT_EQ(s->RWBf_Get_Obj(new cTxtFld), nullptr);
    DISP_Obj(s);
    DISP_Obj(var);
}

// A text field's read store is refused when any block has an odd length, whether its blocks are
// all of one length, of several lengths end to end, or have empty ones among them; a store of
// even blocks reads with its values.
TEST(FldStream, TextStoresWithAnOddBlockAnywhereAreRefused) {
    // The odd block is placed first, between and last so that checking one end is not enough. Nor
    // is checking the sum: in the last case 0, 3 and 3 add up to an even 6.
    struct Case {
        const char* name;
        std::vector<Long> lengths;  // 0: an empty block
        bool refused;
    } cases[] = {
        {"one length, even", {4, 4, 4, 4}, false},          {"one length, odd", {3, 3, 3}, true},
        {"several even lengths", {2, 6, 0, 4, 2}, false},   {"an odd one first", {3, 4, 4}, true},
        {"an odd one between", {2, 4, 5, 0, 2}, true},      {"an odd one last", {2, 0, 4, 1}, true},
        {"even after an empty first", {0, 2, 2, 2}, false}, {"odd after an empty first", {0, 3, 3}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* var = NewFld<cVarFld>();
        for (size_t k = 0; k < c.lengths.size(); ++k) {
            const std::string bytes(size_t(c.lengths[k]), char('a' + k));
            // Empty blocks are not written. A later record's write leaves them as gaps, so 0, 2,
            // 2, 2 starts with record 2 and record 1 stays empty.
            if (!bytes.empty()) var->Fld_Put_Value(UInt(k + 1), rValue(bytes.data(), 0, Long(bytes.size())));
        }
        cRWBf* s = INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native);
        var->Obj_ApndTo_RWBf(s);
        // The even cases are read successfully with this same trailing number, so it is not what
        // causes a refusal in the odd ones.
        s->RWBf_Apnd_ULong(1);
        auto* got = static_cast<cTxtFld*>(s->RWBf_Get_Obj(new cTxtFld));
        EXPECT_EQ(got == nullptr, c.refused);
        if (got) {
            for (size_t k = 0; k < c.lengths.size(); ++k)
                EXPECT_EQ(got->Fld_Get_Value(UInt(k + 1), false).size, c.lengths[k]) << "record " << k + 1;
            DISP_Obj(got);
        }
        DISP_Obj(s);
        DISP_Obj(var);
    }
}
