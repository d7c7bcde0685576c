/*
 * Tests the fields whose values are picked from a list or typed under rules: percent complete,
 * flag, constraint type, bar id and the two calendar fields. Conversions run both ways, from text
 * to a stored rValue and from stored bytes to shown text, and choice lists are compared as plain
 * strings through Choices. Two templates, ExpectRoundTrip and ExpectSwapped, put field classes
 * through a stream and through the byte swap. Tests that depend on records or calendars make a
 * schedule document; the others use a field on its own.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/number/cNumLib.h"
#include "core/stream/cExpRWBf.h"
#include "database/default/cDBDflVal.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/file/cFileObj.h"
#include "document/DocTestSupport.h"
#include "document/field/ConstraintTypeFld.h"
#include "document/field/TaskCalendarField.h"
#include "document/field/cFlagFld.h"
#include "document/field/cPerComplFld.h"
#include "document/field/cUniqueIDFld.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "support/ByteImage.h"

namespace {

std::string ChoiceFieldsUtf8(const cStr& s) {
    std::string out;
    s.Str_Get(out);
    return out;
}

std::vector<std::string> Choices(const cFldChoicLMgr* list) {
    std::vector<std::string> out;
    if (!list) return out;
    // Choices are numbered from 1. The cast is there because counting them is not a const call,
    // and a field without a list has already returned an empty result.
    for (Int n = 1; n <= Int(const_cast<cFldChoicLMgr*>(list)->FldChoicLMgr_NumChoices(false)); ++n) {
        cStr s;
        list->FldChoicLMgr_Get_Str(&s, n);
        out.push_back(ChoiceFieldsUtf8(s));
    }
    return out;
}

TEST(PerComplFld, TypedNumbersOutsideZeroToHundredAreRefused) {
    cPerComplFld f;
    // Refused text leaves the value empty, while empty text is accepted and stored as 0. The ends
    // count as inside: 0 and 100 pass, -1 and 100.5 do not.
    struct Case {
        const char* text;
        bool ok;
        Double stored;
    } cases[] = {
        {"37.5", true, 37.5}, {"0", true, 0},   {"100", true, 100},  {"", true, 0},
        {"150", false, 0},    {"-1", false, 0}, {"100.5", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const cStr text(c.text);
        rValue v;
        EXPECT_EQ(f.Fld_Conv_Str_To_Value(&text, nullptr, &v), c.ok);
        if (!c.ok) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size, 8);
        Double d;
        std::memcpy(&d, v.bytes(), 8);
        EXPECT_EQ(d, c.stored);
    }
    // The sign is a static shared by the whole program, so it is put back below. Only EXPECT
    // checks may stand before that point: a failed ASSERT would return early and leave the change
    // in place.
    const cStr keepSign(cNumLib::mPercentSign);
    cNumLib::mPercentSign.Str_Cpy("%");
    const Double d = 37.0;
    cStr shown;
    f.Fld_Cpy_Value_To_Str(rValue(&d, 0, 8), nullptr, &shown);
    EXPECT_EQ(ChoiceFieldsUtf8(shown), "37%");
    cNumLib::mPercentSign = keepSign;
    char swap[8];
    EXPECT_STREQ(f.Fld_Disp_SwapStr(swap), "!8i");
    rEInfo info;
    f.Fld_Vdate_EInfo(&info);
    EXPECT_EQ(info.entryKind, 3);
    EXPECT_EQ(info.maxChars, 10);
}

TEST(PerComplFld, ADocumentRefusesAnOutOfRangeTextAndKeepsTheValue) {
    auto doc = NewScheduleDocument();
    const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
    const cStr good("40"), bad("150");
    EXPECT_EQ(doc->DB_Put_ValueStr(kBarsFile, 16, bar, nullptr, &good), 0);
    // A non-zero result means refused. The read after it shows that 40 was neither replaced by 150
    // nor raised to 100.
    EXPECT_NE(doc->DB_Put_ValueStr(kBarsFile, 16, bar, nullptr, &bad), 0);
    Double v = 0;
    doc->getPercentComplete(bar, v);
    EXPECT_EQ(v, 40.0);
}

TEST(FlagFld, OffersNoThenYesFromARestrictedList) {
    cFlagFld f;
    ASSERT_NE(f.Fld_ChoicLMgr(), nullptr);
    EXPECT_TRUE(f.Fld_ChoicLMgr()->FldChoicLMgr_Restrict());
    EXPECT_EQ(f.Fld_ChoicLMgr()->FldChoicLMgr_Kind(), cFldChoicLMgr::kDropDown);
    EXPECT_EQ(Choices(f.Fld_ChoicLMgr()), (std::vector<std::string>{"No", "Yes"}));
    EXPECT_EQ(f.Fld_Dflt_Alignment(), 1);
}

TEST(ConstraintTypeFld, WordsAndTypes) {
    ConstraintTypeFld f;
    const std::vector<std::string> all = Choices(f.Fld_ChoicLMgr());
    ASSERT_EQ(all.size(), 8u);
    // Types 1 to 8 follow the order of the choice list, so type n is choice n. The word, the type
    // found from it and the text shown for the stored number all have to agree.
    for (Int type = 1; type <= 8; ++type) {
        SCOPED_TRACE(type);
        cStr word;
        ConstraintTypeFld::getConstraintString(type, word);
        EXPECT_EQ(ChoiceFieldsUtf8(word), all[size_t(type - 1)]);
        EXPECT_EQ(ConstraintTypeFld::getConstraintEnum(word), type);
        cStr shown;
        f.Fld_Cpy_Value_To_Str(rValue(&type, 0, 2), nullptr, &shown);
        EXPECT_EQ(ChoiceFieldsUtf8(shown), ChoiceFieldsUtf8(word));
    }
    cStr none;
    ConstraintTypeFld::getConstraintString(9, none);
    EXPECT_TRUE(none.Str_Empty());
    const cStr unknown("Whenever");
    rValue v;
    // An unknown word is not an error: it is stored as type 0, outside the 1 to 8 in use. Starting
    // from -1 shows that the 0 came from the value's bytes.
    ASSERT_TRUE(f.Fld_Conv_Str_To_Value(&unknown, nullptr, &v));
    ASSERT_EQ(v.size, 2);
    Int stored = -1;
    std::memcpy(&stored, v.bytes(), 2);
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(f.FieldDataType(), DTyp_Text);
}

TEST(ConstraintTypeFld, TheMasterSummaryBarOffersTwoTypes) {
    auto doc = NewScheduleDocument();
    const UInt master = doc->DB_File(kBarsFile)->File_New_RecID();
    const UInt other = doc->DB_File(kBarsFile)->File_New_RecID();
    doc->VPlnDB_Set_BarBit(master, kBarBit_MasterSummary, true);
    auto* f = dynamic_cast<ConstraintTypeFld*>(doc->DB_Fld(kBarsFile, 37));
    ASSERT_NE(f, nullptr);
    // The bit on the bar decides, so one field gives two lists: the master bar gets just types 1
    // and 3. Asking for the other bar afterwards must still give all 8, so the short list cannot
    // stick.
    const std::vector<std::string> two = Choices(f->ConstraintTypeFld_ChoicLMgr(master));
    ASSERT_EQ(two.size(), 2u);
    cStr asap, snet;
    ConstraintTypeFld::getConstraintString(1, asap);
    ConstraintTypeFld::getConstraintString(3, snet);
    EXPECT_EQ(two, (std::vector<std::string>{ChoiceFieldsUtf8(asap), ChoiceFieldsUtf8(snet)}));
    EXPECT_EQ(Choices(f->ConstraintTypeFld_ChoicLMgr(other)).size(), 8u);
}

TEST(UniqueIDFld, NewRecordsCountFromOne) {
    cUniqueIDFld f;
    ASSERT_NE(f.Fld_DBDflVal(), nullptr);
    EXPECT_EQ(f.Fld_DBDflVal()->DflVal_Kind(), cDBDflVal::kSerial);
    // Next 1 with step 1 makes the serial run 1, 2, 3.
    EXPECT_EQ(f.Fld_DBDflVal()->DflVal_Next(), 1);
    EXPECT_EQ(f.Fld_DBDflVal()->DflVal_Step(), 1);
}

TEST(CalendarFields, NamesIdsAndChoices) {
    auto doc = NewScheduleDocument();
    WorkCalendarDB& cals = *doc->getWorkCalendarDB();
    auto* task = dynamic_cast<TaskCalendarField*>(doc->DB_Fld(kBarsFile, 59));
    auto* base = dynamic_cast<ResourceBaseCalendarField*>(doc->DB_Fld(kResourcesFile, 17));
    ASSERT_NE(task, nullptr);
    ASSERT_NE(base, nullptr);
    const cStr projectWord(679, 1, cStr::kXMLStrings);
    const Long night = cals.getNightShiftCalendarId();
    const std::string nightName = ChoiceFieldsUtf8(cals.getWorkCalendar(night)->getCalendarName());

    cStr shown;
    task->Fld_Cpy_Value_To_Str(rValue(&night, 0, 4), nullptr, &shown);
    EXPECT_EQ(ChoiceFieldsUtf8(shown), nightName);
    // No calendar has id 999. The task field then shows the project word, as it does for an empty
    // value, while the resource field shows nothing.
    const Long gone = 999;
    task->Fld_Cpy_Value_To_Str(rValue(&gone, 0, 4), nullptr, &shown);
    EXPECT_EQ(ChoiceFieldsUtf8(shown), ChoiceFieldsUtf8(projectWord));
    task->Fld_Cpy_Value_To_Str(rValue(), nullptr, &shown);
    EXPECT_EQ(ChoiceFieldsUtf8(shown), ChoiceFieldsUtf8(projectWord));
    base->Fld_Cpy_Value_To_Str(rValue(&gone, 0, 4), nullptr, &shown);
    EXPECT_TRUE(shown.Str_Empty());

    rValue v;
    const cStr name(cals.getWorkCalendar(night)->getCalendarName());
    ASSERT_TRUE(task->Fld_Conv_Str_To_Value(&name, nullptr, &v));
    ASSERT_EQ(v.size, 4);
    Long id = 0;
    std::memcpy(&id, v.bytes(), 4);
    EXPECT_EQ(id, night);
    // The project word is valid input but is kept as no value at all, which matches how an empty
    // value is shown.
    ASSERT_TRUE(task->Fld_Conv_Str_To_Value(&projectWord, nullptr, &v));
    EXPECT_TRUE(v.empty());

    // The lists have to be filled from the document's calendars before they are read. Only base
    // calendars are offered, in the order that getWorkCalendars gives them, and the task field
    // puts the project word ahead of them.
    ASSERT_TRUE(task->CalendarField_Fill_List());
    ASSERT_TRUE(base->CalendarField_Fill_List());
    std::vector<std::string> names;
    for (const auto& [calId, cal] : cals.getWorkCalendars())
        if (cal->getCalendarType() == cWrkCal::kBaseCalendarType)
            names.push_back(ChoiceFieldsUtf8(cal->getCalendarName()));
    EXPECT_EQ(Choices(base->Fld_ChoicLMgr()), names);
    names.insert(names.begin(), ChoiceFieldsUtf8(projectWord));
    EXPECT_EQ(Choices(task->Fld_ChoicLMgr()), names);
}

// Every class reads back what it wrote, with its values.
template <class T>
void ExpectRoundTrip(const rValue& value) {
    auto f = ZOV::RetainPointer<T>::Adopt(new T);
    const cStr name("F");
    cFld::initializeNewField(f.get(), &name, true, false);
    // Record 2 is used and record 1 is left without a value, so the value must also come back at
    // the right record.
    ASSERT_EQ(f->Fld_Put_Value(2, value), 0);
    auto s = ZOV::RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(f->Obj_ApndTo_RWBf(s.get()), 0);
    auto in = ZOV::RetainPointer<cExpRWBf>::Adopt(StreamOver(Written(s.get()), false));
    cObj* read = in->RWBf_Get_Obj(new T);
    ASSERT_NE(read, nullptr);
    auto back = ZOV::RetainPointer<T>::Adopt(static_cast<T*>(read));
    EXPECT_EQ(back->ObjectType(), T::kObjectType);
    const rValue got = back->Fld_Get_Value(2, true);
    // Sizes are compared first because memcmp reads that many bytes from both values.
    ASSERT_EQ(got.size, value.size);
    EXPECT_EQ(std::memcmp(got.bytes(), value.bytes(), size_t(value.size)), 0);
    EXPECT_EQ(back->Fld_ChoicLMgr() != nullptr, f->Fld_ChoicLMgr() != nullptr);
}

TEST(ChoiceFields, RoundTripThroughAStream) {
    const Double percent = 55.0;
    const Int yes = 1, type = 4;
    const Long id = 3;
    {
        // The braces end each trace with its call, so a failure names just the field at hand.
        SCOPED_TRACE("percent complete");
        ExpectRoundTrip<cPerComplFld>(rValue(&percent, 0, 8));
    }
    {
        SCOPED_TRACE("flag");
        ExpectRoundTrip<cFlagFld>(rValue(&yes, 0, 2));
    }
    {
        SCOPED_TRACE("constraint type");
        ExpectRoundTrip<ConstraintTypeFld>(rValue(&type, 0, 2));
    }
    {
        SCOPED_TRACE("bar id");
        ExpectRoundTrip<cUniqueIDFld>(rValue(&id, 0, 4));
    }
    {
        SCOPED_TRACE("task calendar");
        ExpectRoundTrip<TaskCalendarField>(rValue(&id, 0, 4));
    }
    {
        SCOPED_TRACE("resource base calendar");
        ExpectRoundTrip<ResourceBaseCalendarField>(rValue(&id, 0, 4));
    }
}

// Values written on a big-endian machine come out native after the swap step.
template <class T>
void ExpectSwapped(const ImageBytes& big, const ImageBytes& native) {
    T f;
    f.Fld_Build_Val();
    // Into the value table as it was read: a put would check the foreign bytes as a value.
    ASSERT_EQ(f.Fld_Put_Value(1, rValue(native.bytes().data(), 0, Long(native.bytes().size()))), 0);
    // Overwrites the bytes in place, so record 1 must already have a line of the right size, which
    // the put above made.
    f.FixedFld_ValTbl()->Put_LDataPtr(1, big.bytes().data());
    // The stream holds nothing but a version stamp. It is there to tell FixedLFld_Swap_Vals that
    // the byte order differs.
    auto s = ZOV::RetainPointer<cExpRWBf>::Adopt(StreamOver(ImageBytes(true).version(0).bytes(), true));
    ASSERT_TRUE(s->HasToSwapBytes());
    f.FixedLFld_Swap_Vals(s.get());
    const rValue got = f.Fld_Get_Value(1, false);
    EXPECT_EQ(std::vector<char>(got.bytes(), got.bytes() + got.size), native.bytes());
}

TEST(ChoiceFields, ValuesOfTheOtherByteOrder) {
    {
        SCOPED_TRACE("constraint type");
        // Big-endian 7 is the bytes 00 07, which a little-endian machine would read as 1792
        // without the swap.
        ExpectSwapped<ConstraintTypeFld>(ImageBytes(true).i16(7), ImageBytes(false).i16(7));
    }
    {
        SCOPED_TRACE("bar id");
        // 70000 is 0x00011170, too large for 16 bits, so a swap that handled just two of the four
        // bytes would show.
        ExpectSwapped<cUniqueIDFld>(ImageBytes(true).i32(70000), ImageBytes(false).i32(70000));
    }
    {
        SCOPED_TRACE("task calendar");
        ExpectSwapped<TaskCalendarField>(ImageBytes(true).i32(70001), ImageBytes(false).i32(70001));
    }
    {
        SCOPED_TRACE("resource base calendar");
        ExpectSwapped<ResourceBaseCalendarField>(ImageBytes(true).i32(5), ImageBytes(false).i32(5));
    }
    {
        SCOPED_TRACE("percent complete");
        ExpectSwapped<cPerComplFld>(ImageBytes(true).f64(37.5), ImageBytes(false).f64(37.5));
    }
}

}  // namespace
