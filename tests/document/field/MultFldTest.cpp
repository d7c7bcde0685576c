/*
 * Tests calculated text columns of a schedule, above all the one that shows a bar's id, and how
 * their values and settings survive a stream. The helpers write a field to bytes, read an object
 * back from them and turn a value into UTF-16 text. The bar id tests use field 17 of the bars file
 * as the source and field 28 as the text made from it. Bulk evaluation is checked against a
 * second, loose field that is filled one bar at a time, which serves as the reference for both
 * contents and storage.
 */
#include <gtest/gtest.h>

#include "../DocTestSupport.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cIB.h"
#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/field/cMultFld.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

template <class T>
std::vector<char> MultFldBytes(T& obj) {
    // The stream is held for the length of the call, and the bytes are collected while it is still
    // alive. EXPECT is used because an ASSERT cannot return from a function that has a result.
    auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    EXPECT_EQ(obj.Obj_ApndTo_RWBf(s.get()), 0);
    return Written(s.get());
}

template <class T>
RetainPointer<T> ReadBack(const std::vector<char>& bytes) {
    // The types are registered before the read, since the stream makes the object from its stored
    // type. An object of another type comes back as null from the cast, so callers check the
    // pointer first.
    RegisterDocumentObjTypes();
    auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(bytes, false));
    return RetainPointer<T>::Adopt(dynamic_cast<T*>(s->RWBf_Read_Obj()));
}

// Sizes of values are in bytes, so half of v.size is the count of UTF-16 units; a value without
// data gives the empty text.
std::u16string MultFldText(const rValue& v) {
    return v.data ? std::u16string(reinterpret_cast<const char16_t*>(v.bytes()), size_t(v.size / 2)) : u"";
}

TEST(MultFld, LinkTextFieldsKeepTheirValues) {
    PredecessorsListFld field;
    const std::u16string text = u"4, 9FS+1.00";
    // The text has 11 units and is stored as 22 bytes without a terminator. It goes to record 3
    // with nothing before it, so record 1 must read back empty.
    field.CalcFld_Store_Value_ValBlk(3, rValue(text.data(), 0, Long(text.size() * 2)));
    const std::vector<char> bytes = MultFldBytes(field);
    auto back = ReadBack<PredecessorsListFld>(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(MultFldText(back->Fld_Get_Value(3, false)), text);
    EXPECT_EQ(MultFldText(back->Fld_Get_Value(1, false)), u"");
    EXPECT_EQ(MultFldBytes(*back), bytes);
}

TEST(MultFld, BarIdTextSettingsRoundTrip) {
    cBarRowIDFld field;
    EXPECT_EQ(field.mSettings, rBarIDTextSettings());
    EXPECT_EQ(field.mSettings.prefix, u"Hid");
    // Both settings are moved off their defaults, so a reader that left the defaults in place
    // would fail the comparison.
    field.mSettings.text2 = u"x";
    field.mSettings.flag2 = false;
    auto back = ReadBack<cBarRowIDFld>(MultFldBytes(field));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->mSettings, field.mSettings);
}

// The version-9 bar-link field reads its settings only from version 2.
TEST(MultFld, OldBarLinkFieldReadsSettingsFromVersionTwo) {
    cBarRowIDFld source;
    source.mSettings.prefix = u"P";
    std::vector<char> bytes = MultFldBytes(source);
    auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    // Writing the settings alone gives their length. They end the field's image, so the two-byte
    // version sits at the image size less that length less 2.
    ASSERT_EQ(source.mSettings.Apnd(s.get()), 0);
    const size_t settings = Written(s.get()).size();
    const Int tag = cBarLinkCalcFld_deprecatedV9::kObjectType;
    // Bytes 4 and 5 hold the object type; changing them makes the reader build the old field from
    // the new field's bytes.
    std::memcpy(bytes.data() + 4, &tag, 2);
    for (Int version : {1, 2}) {
        SCOPED_TRACE(version);
        std::memcpy(bytes.data() + bytes.size() - settings - 2, &version, 2);
        auto back = ReadBack<cBarLinkCalcFld_deprecatedV9>(bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->mVersion9, version);
        // Both rounds carry the prefix "P" in their bytes, but with version 1 it is left unread
        // and the default "Hid" stays.
        EXPECT_EQ(back->mSettings.prefix, version == 2 ? u"P" : u"Hid");
        // The old field can be read but appends nothing when written, and still reports success.
        EXPECT_TRUE(MultFldBytes(*back).empty());
    }
}

TEST(MultFld, BarIdText) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
    Long id = 3;
    ASSERT_EQ(doc->DB_Put_Value(kBarsFile, 17, bar, rValue(&id, 0, 4)), 0);
    cBarRowIDFld field;
    // A field made by hand belongs to no file; this ties it to the bars file, where it finds the
    // id in field 17. Record 0 stands for no bar and gives an empty text.
    field.Fld_Set_File_FldID(doc->DB_File(kBarsFile), 28);
    EXPECT_EQ(MultFldText(field.CalcFld_Calculate_Value(bar, true, nullptr)), u"3");
    EXPECT_EQ(MultFldText(field.CalcFld_Calculate_Value(0, true, nullptr)), u"");
}

// The bar id text is written as digits straight into the value; it must be the text that
// MultFld_Calculate_Str makes, for one bar and for all the bars of a document at once (a bar
// whose record was freed among them).
TEST(MultFld, BarIdTextIsTheCalculatedText) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    cFileObj* bars = doc->DB_File(kBarsFile);
    // The cases cover a negative id, the largest four-byte value, the nil id, a stored 0 and a bar
    // for which no id was put at all.
    struct Case {
        bool stored;
        Long id;
    } cases[] = {{true, 1},           {true, 42},   {true, 65535}, {true, 2147483647}, {true, -7},
                 {true, -2147483647}, {true, NilL}, {false, 0},    {true, 100000},     {true, 0}};
    std::vector<UInt> records;
    for (const Case& c : cases) {
        const UInt bar = bars->File_New_RecID();
        if (c.stored) {
            ASSERT_EQ(doc->DB_Put_Value(kBarsFile, 17, bar, rValue(&c.id, 0, 4)), 0);
        }
        records.push_back(bar);
    }
    // Freed after the others were made, so the bulk run meets a record number that no longer holds
    // a bar; its text must read empty.
    const UInt freed = bars->File_New_RecID();
    bars->File_Free_Record(freed);
    auto* field = dynamic_cast<cBarRowIDFld*>(doc->DB_Fld(kBarsFile, 28));
    ASSERT_NE(field, nullptr);
    // Takes the text one character at a time from position 0, so that it can be compared with the
    // stored UTF-16 units.
    auto calculated = [&](UInt bar) {
        cStr text;
        field->MultFld_Calculate_Str(bar, text, nullptr);
        std::u16string units;
        for (Long k = 0; k < text.Str_Length(); ++k) units.push_back(char16_t(text.Str_Chr_At_Pos(k)));
        return units;
    };
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "case " << i << " id " << cases[i].id);
        EXPECT_EQ(MultFldText(field->CalcFld_Calculate_Value(records[i], true, nullptr)),
                  calculated(records[i]));
    }
    // The loop before this asks for one bar's text at a time; from here on the texts are read from
    // what the bulk run stored.
    field->CalcFld_Evaluate_All_Records();
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "case " << i << " id " << cases[i].id);
        EXPECT_EQ(MultFldText(field->Fld_Get_Value(records[i], false)), calculated(records[i]));
    }
    EXPECT_EQ(MultFldText(field->Fld_Get_Value(freed, false)), u"");
}

// Reading a document works out every bar's id text at once. The field then holds exactly what
// storing each bar's calculated text in turn leaves in a field of its own: the same blocks, and
// no store at all when no bar has an id; bars beyond the ids' value table and freed bars among
// them included, and again when the field already holds texts.
TEST(MultFld, AllBarIdTextsAreWhatEachBarsTextStoredInTurnGives) {
    struct Case {
        const char* name;
        int bars;
        std::vector<std::pair<int, Long>> ids;  // bar index (from 0), id
        std::vector<int> freed;
    } cases[] = {
        {"no bar has an id", 6, {}, {}},
        {"only nil ids", 4, {{1, NilL}, {3, NilL}}, {}},
        {"ids here and there, bars beyond the table", 9, {{0, 5}, {2, -1}, {3, NilL}, {4, 0}}, {1}},
        {"only the last bar", 5, {{4, 77}}, {2}},
        {"every bar", 4, {{0, 1}, {1, 22}, {2, 333}, {3, 2147483647}}, {}},
        {"the last bars freed", 6, {{0, 8}, {5, 9}}, {4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RetainPointer<cVPlnDB> doc = NewScheduleDocument();
        cFileObj* bars = doc->DB_File(kBarsFile);
        std::vector<UInt> records;
        for (int i = 0; i < c.bars; ++i) records.push_back(bars->File_New_RecID());
        for (const auto& [at, id] : c.ids)
            ASSERT_EQ(doc->DB_Put_Value(kBarsFile, 17, records[size_t(at)], rValue(&id, 0, 4)), 0);
        // Bars are freed after the ids are put, so a freed bar may have had one: in the last case
        // bar 5 gets the id 9 and is then freed.
        for (int at : c.freed) bars->File_Free_Record(records[size_t(at)]);
        auto* field = dynamic_cast<cBarRowIDFld*>(doc->DB_Fld(kBarsFile, 28));
        ASSERT_NE(field, nullptr);
        // The run must start without a store, or the case with no ids could not show that none is
        // made.
        ASSERT_EQ(field->CalcFld_ValBlks(), nullptr);

        // The reference field. Freed records are skipped here, so the bulk run must leave the same
        // gaps for them.
        cBarRowIDFld each;
        each.Fld_Set_File_FldID(bars, 28);
        for (UInt bar : records)
            if (!bars->File_Record_Free(bar, nullptr))
                each.Fld_Put_Value(bar, each.CalcFld_Calculate_Value(bar, true, nullptr));

        auto same = [&](const char* when) {
            SCOPED_TRACE(when);
            const cIB* got = field->CalcFld_ValBlks();
            const cIB* want = each.CalcFld_ValBlks();
            // Either both fields have a store or neither has; with neither there is nothing more
            // to compare.
            ASSERT_EQ(got == nullptr, want == nullptr);
            if (!want) return;
            ASSERT_EQ(got->IB_Num_Blks(), want->IB_Num_Blks());
            // Blocks are numbered from 1. Count, length and content must agree, so an extra empty
            // block at the end would also be noticed.
            for (Long i = 1; i <= want->IB_Num_Blks(); ++i) {
                SCOPED_TRACE(testing::Message() << "block " << i);
                char *a = nullptr, *b = nullptr;
                Long la = 0, lb = 0;
                got->IB_Get_Blk(i, false, nullptr, &a, &la);
                want->IB_Get_Blk(i, false, nullptr, &b, &lb);
                ASSERT_EQ(la, lb);
                EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(a), size_t(la / 2)),
                          std::u16string(reinterpret_cast<const char16_t*>(b), size_t(lb / 2)));
            }
        };
        field->CalcFld_Evaluate_All_Records();
        same("a field without texts");
        // A second run has to replace the texts already held and not add to them.
        field->CalcFld_Evaluate_All_Records();
        same("a field that holds them");
    }
}

// An id field without a table (as one read without values) gives every bar the empty id's text.
TEST(MultFld, BarIdTextsOfAnIdFieldWithoutTable) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    cFileObj* bars = doc->DB_File(kBarsFile);
    std::vector<UInt> records;
    for (int i = 0; i < 5; ++i) records.push_back(bars->File_New_RecID());
    bars->File_Free_Record(records[2]);
    // Takes the table away from the id field before either side is calculated, so both work from
    // the same missing ids.
    doc->DB_Fld(kBarsFile, 17)->Fld_Disp_Val();
    auto* field = dynamic_cast<cBarRowIDFld*>(doc->DB_Fld(kBarsFile, 28));
    ASSERT_NE(field, nullptr);
    cBarRowIDFld each;
    each.Fld_Set_File_FldID(bars, 28);
    for (UInt bar : records)
        if (!bars->File_Record_Free(bar, nullptr))
            each.Fld_Put_Value(bar, each.CalcFld_Calculate_Value(bar, true, nullptr));
    field->CalcFld_Evaluate_All_Records();
    for (UInt bar : records) {
        SCOPED_TRACE(bar);
        EXPECT_EQ(MultFldText(field->Fld_Get_Value(bar, false)), MultFldText(each.Fld_Get_Value(bar, false)));
    }
    // Equal texts are not enough: a store full of empty texts would read the same as no store.
    EXPECT_EQ(field->CalcFld_ValBlks() == nullptr, each.CalcFld_ValBlks() == nullptr);
}

}  // namespace

// The bar id texts worked out for all the bars are held fitted (and one text for all when every
// bar has the same id); a bar's text written afterwards, and a bar added, read as in a field whose
// texts were stored bar by bar.
TEST(MultFld, AllBarIdTextsHeldFittedEditAsStoredOnes) {
    for (const bool sameId : {true, false}) {
        SCOPED_TRACE(sameId ? "one id" : "ids of their own");
        RetainPointer<cVPlnDB> doc = NewScheduleDocument();
        cFileObj* bars = doc->DB_File(kBarsFile);
        std::vector<UInt> records;
        for (int i = 0; i < 300; ++i) {
            records.push_back(bars->File_New_RecID());
            // Either 7 for all 300 bars, or the ids 1000 to 1299.
            const Long id = sameId ? 7 : 1000 + i;
            ASSERT_EQ(doc->DB_Put_Value(kBarsFile, 17, records.back(), rValue(&id, 0, 4)), 0);
        }
        auto* field = dynamic_cast<cBarRowIDFld*>(doc->DB_Fld(kBarsFile, 28));
        ASSERT_NE(field, nullptr);
        field->CalcFld_Evaluate_All_Records();
        cBarRowIDFld each;
        each.Fld_Set_File_FldID(bars, 28);
        for (UInt bar : records) each.Fld_Put_Value(bar, each.CalcFld_Calculate_Value(bar, true, nullptr));
        ASSERT_NE(field->CalcFld_ValBlks(), nullptr);
        // The bulk result must take less memory than the one stored bar by bar; the edits below
        // then check that the tighter form can still be written to.
        EXPECT_LT(field->CalcFld_ValBlks()->IB_Held_Bytes(), each.CalcFld_ValBlks()->IB_Held_Bytes());
        const std::u16string text = u"X-42";
        for (cBarRowIDFld* f : {static_cast<cBarRowIDFld*>(field), &each}) {
            // Changes a bar in the middle, whose new text has another length than the old one.
            // With one id for all, the other bars must keep "7".
            f->Fld_Put_Value(records[10], rValue(text.data(), 0, Long(2 * text.size())));
            // Writes one record past the last bar, so the store has to grow. The size of 2 bytes
            // takes only the "X".
            f->Fld_Put_Value(UInt(records.back() + 1), rValue(text.data(), 0, 2));
        }
        for (UInt bar = 1; bar <= UInt(records.back() + 1); ++bar)
            ASSERT_EQ(MultFldText(field->Fld_Get_Value(bar, false)),
                      MultFldText(each.Fld_Get_Value(bar, false)))
                << bar;
    }
}
