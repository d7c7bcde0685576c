/*
 * Tests the field that holds a resource's rate as three parts: a rate per minute, the amount as
 * typed and the unit it was typed for. Typed text gives amount and unit, and the unit's length in
 * minutes then gives the rate per minute, which is what equality and order go by. That length
 * comes from the document's settings or, where the document has one, from its resource view model.
 * A stored rate keeps the per-minute figure worked out when it was put, so later changes of the
 * working day show only on recalculation. The remaining tests cover the text and number forms and
 * the packed 18-byte form in streams.
 */
#include <gtest/gtest.h>

#include <string>

#include "../DocTestSupport.h"
#include "core/number/cNumLib.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "document/field/cRsrcRateFld.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/units/UnitsManager.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;
using Rate = cRsrcRateFld::rRsrcRateData;

std::string RsrcRateFldUtf8(const cStr& s) {
    std::string out;
    s.Str_Get(out);
    return out;
}

// Looks the unit's name up in the string table, so the tests do not depend on its wording.
std::string UnitName(Long item) { return RsrcRateFldUtf8(cStr(515, item, cStr::kXMLStrings)); }

bool EndsWith(const std::string& s, const std::string& tail) {
    // The length is compared first, because the unsigned subtraction would wrap for a text shorter
    // than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The caller supplies the buffer, which needs room for kValueSize bytes. Where two values are
// compared, each is packed into a buffer of its own.
rValue RsrcRateFldBytes(const Rate& r, char* buffer) {
    cRsrcRateFld::RsrcRateFld_Pack(r, buffer);
    return rValue(buffer, 0, cRsrcRateFld::kValueSize);
}

class RsrcRateFldTest : public testing::Test {
protected:
    void SetUp() override {
        mDoc = NewScheduleDocument();
        mField = dynamic_cast<cRsrcRateFld*>(mDoc->DB_Fld(kResourcesFile, cRsrcRateFld::kStandardRateFld));
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use mField
        // without a check.
        ASSERT_NE(mField, nullptr);
    }
    // The calendar is optional because a typed rate is refused for a resource that has none.
    UInt NewResource(bool withCalendar) {
        const UInt r = mDoc->DB_File(kResourcesFile)->File_New_RecID();
        if (withCalendar)
            mDoc->DB_Set_Long(kResourcesFile, 16, r, mDoc->getWorkCalendarDB()->getStandardCalendarId());
        return r;
    }
    // Stores the rate typed as text into the standard-rate field.
    void Store(UInt resource, const char* text) {
        cStr t(text);
        rValue v;
        // The conversion is not told which resource the rate is for; only the put below knows it.
        ASSERT_TRUE(mField->Fld_Conv_Str_To_Value(&t, nullptr, &v));
        ASSERT_EQ(mField->Fld_Put_Value(resource, v), 0);
    }
    // Unpacks the stored bytes as they are, with no recalculation, so an outdated rate per minute
    // stays visible.
    Rate Stored(UInt resource) {
        const rValue v = mField->Fld_Get_Value(resource, false);
        return cRsrcRateFld::RsrcRateFld_Unpack(v.bytes());
    }

    RetainPointer<cVPlnDB> mDoc;
    cRsrcRateFld* mField = nullptr;
};

// A resource view model whose rate conversions are its own: a unit is always 100 minutes.
class FlatRateModel : public SpyViewModel {
public:
    FlatRateModel() : SpyViewModel(kResourceTag) {}
    // Ignores both the unit and the units manager. A rate of 50 per work day gives 0.5 here, where
    // a day of 480 minutes would give about 0.104, so the result shows which conversion ran.
    Double ratePerMinFromRatePerUnit(Double rate, Long, const UnitsManager&) const override {
        return rate / 100;
    }
    Double ratePerUnitFromRatePerMin(Double rate, Long, const UnitsManager&) const override {
        return rate * 100;
    }
};

}  // namespace

TEST(RsrcRateFld, TextsToRatesPerUnit) {
    struct Case {
        const char* text;
        // False only for an amount that cannot be read. An unknown or missing unit is no failure
        // and falls back to work hours, which is also what "12/Day" gets, as case matters. An
        // empty amount is accepted as the nil rate and still takes its unit, as in "/day".
        bool ok;
        Double rate;
        Int unit;
    } cases[] = {
        {"12/day", true, 12, UnitsManager::kWorkDays},
        {"12/Day", true, 12, UnitsManager::kWorkHours},
        {"12", true, 12, UnitsManager::kWorkHours},
        {"12 /  week ", true, 12, UnitsManager::kWorkWeeks},
        {"3.5/m", true, 3.5, UnitsManager::kWorkMonths},
        {"1/quarter", true, 1, UnitsManager::kWorkQuarters},
        {"1/yr", true, 1, UnitsManager::kWorkYears},
        {"7/x", true, 7, UnitsManager::kWorkHours},
        {"7/", true, 7, UnitsManager::kWorkHours},
        {"", true, NilD, UnitsManager::kWorkHours},
        {"/day", true, NilD, UnitsManager::kWorkDays},
        {"abc/day", false, 0, 0},
        {"12x", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        cStr text(c.text);
        // Starting values that no case yields, so that a refused text is seen to leave both
        // results alone.
        Double rate = -1;
        Int unit = -1;
        EXPECT_EQ(cRsrcRateFld::RsrcRateFld_RatePerUnit_From_Str(&text, &rate, &unit, nullptr), c.ok);
        if (!c.ok) {
            EXPECT_EQ(rate, -1);
            EXPECT_EQ(unit, -1);
            continue;
        }
        EXPECT_DOUBLE_EQ(rate, c.rate);
        EXPECT_EQ(unit, c.unit);
    }
}

TEST(RsrcRateFld, CurrencySymbolsAreIgnoredInTypedRates) {
    cStr lead, trail;
    // The symbols are taken from the library and put around the number, so the test holds for
    // whatever currency is set.
    cNumLib::NumLib_CurrencySymbols(false, &lead, &trail);
    cStr text(&lead);
    text.Str_Cat("25");
    text.Str_Cat(&trail);
    text.Str_Cat("/w");
    Double rate = 0;
    Int unit = 0;
    ASSERT_TRUE(cRsrcRateFld::RsrcRateFld_RatePerUnit_From_Str(&text, &rate, &unit, nullptr));
    EXPECT_DOUBLE_EQ(rate, 25);
    EXPECT_EQ(unit, UnitsManager::kWorkWeeks);
}

// Rates and durations share the units manager's lengths, elapsed units included.
TEST_F(RsrcRateFldTest, RatePerMinuteUsesTheDocumentsUnitLengths) {
    // In the valid rows the rate equals the unit's length in minutes, so the result is 1.0. A work
    // day has 480 minutes, a work week 5 such days, a work month 22, a work quarter 65 and a work
    // year 260; a quarter is therefore not three months. Elapsed units count days of 1440 minutes,
    // with 30 to a month, 91 to a quarter and 365 to a year. Work minutes are not accepted as a
    // rate unit and give nil, as does a nil rate.
    struct Case {
        Double rate;
        Long unit;
        Double perMin;
    } cases[] = {
        {480, UnitsManager::kWorkDays, 1.0},
        {60, UnitsManager::kElapsedHours, 1.0},
        {60, UnitsManager::kWorkHours, 1.0},
        {1440, UnitsManager::kElapsedDays, 1.0},
        {2400, UnitsManager::kWorkWeeks, 1.0},
        {10080, UnitsManager::kElapsedWeeks, 1.0},
        {43200, UnitsManager::kElapsedMonths, 1.0},
        {10560, UnitsManager::kWorkMonths, 1.0},
        {131040, UnitsManager::kElapsedQuarters, 1.0},
        {31200, UnitsManager::kWorkQuarters, 1.0},
        {525600, UnitsManager::kElapsedYears, 1.0},
        {124800, UnitsManager::kWorkYears, 1.0},
        {5, 0, NilD},
        {5, UnitsManager::kNotAUnit, NilD},
        {5, UnitsManager::kWorkMinutes, NilD},
        {NilD, UnitsManager::kWorkDays, NilD},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " per unit " << c.unit);
        const Double perMin = cRsrcRateFld::RsrcRateFld_RatePerMin(c.rate, c.unit, mDoc.get());
        EXPECT_DOUBLE_EQ(perMin, c.perMin);
        // Nil rows are not converted back, since the original amount cannot be regained from a nil
        // rate.
        if (!IS_NilD(c.perMin)) {
            EXPECT_DOUBLE_EQ(cRsrcRateFld::RsrcRateFld_RatePerUnit(perMin, c.unit, mDoc.get()), c.rate);
        }
    }
    // 7.5 hours make a day of 450 minutes, so 450 per day is again 1.0 per minute.
    mDoc->setHoursPerDay(7.5);
    EXPECT_DOUBLE_EQ(cRsrcRateFld::RsrcRateFld_RatePerMin(450, UnitsManager::kWorkDays, mDoc.get()), 1.0);
    // Without a document, the lengths of a new document.
    EXPECT_DOUBLE_EQ(cRsrcRateFld::RsrcRateFld_RatePerMin(480, UnitsManager::kWorkDays, nullptr), 1.0);
}

TEST_F(RsrcRateFldTest, ConversionsGoThroughTheResourceViewModel) {
    auto* schedule = new SpyViewModel(SpyViewModel::kScheduleTag);
    auto* resource = new FlatRateModel;
    const cStr s("Schedule"), r("Resources");
    // Each model is bound to the document and to its file before it is added; the add returns the
    // position it was given.
    cRpt::initializeNewReport(schedule, &s, mDoc.get(), kActivitiesFile);
    cRpt::initializeNewReport(resource, &r, mDoc.get(), kResourcesFile);
    ASSERT_EQ(mDoc->DB_Add_Rpt(schedule, 1), 1u);
    ASSERT_EQ(mDoc->DB_Add_Rpt(resource, 2), 2u);
    // Comes after both adds, so that the document can take up the new reports as those of its key
    // files.
    mDoc->VPlnDB_Set_Key_Files_Flds_Rpts();

    EXPECT_DOUBLE_EQ(cRsrcRateFld::RsrcRateFld_RatePerMin(50, UnitsManager::kWorkDays, mDoc.get()), 0.5);
    EXPECT_DOUBLE_EQ(cRsrcRateFld::RsrcRateFld_RatePerUnit(0.5, UnitsManager::kWorkDays, mDoc.get()), 50);
    const UInt res = NewResource(true);
    Store(res, "50/day");
    // Storing a typed rate uses the model as well: 50 / 100 is 0.5.
    EXPECT_DOUBLE_EQ(Stored(res).ratePerMinute, 0.5);
}

TEST_F(RsrcRateFldTest, TypedRateOfAResource) {
    const UInt res = NewResource(true);
    cStr text("12/day");
    Rate rd;
    ASSERT_TRUE(cRsrcRateFld::RsrcRateFld_Conv_Str_To_RsrcRateData(&text, res, mDoc.get(), &rd));
    EXPECT_DOUBLE_EQ(rd.ratePerUnit, 12);
    EXPECT_EQ(rd.unit, UnitsManager::kWorkDays);
    // 12 per day over 480 minutes is 0.025 per minute.
    EXPECT_DOUBLE_EQ(rd.ratePerMinute, 12.0 / 480);

    cStr empty("");
    // Empty text is a success that means no rate, unlike "twelve" below, which is refused.
    ASSERT_TRUE(cRsrcRateFld::RsrcRateFld_Conv_Str_To_RsrcRateData(&empty, res, mDoc.get(), &rd));
    EXPECT_TRUE(IS_NilD(rd.ratePerMinute));

    cStr bad("twelve");
    // Cleared because the call before left a nil rate; the zero checked after the refusal then
    // proves that nothing was written.
    rd = Rate{};
    EXPECT_FALSE(cRsrcRateFld::RsrcRateFld_Conv_Str_To_RsrcRateData(&bad, res, mDoc.get(), &rd));
    EXPECT_EQ(rd.ratePerMinute, 0);
    // A resource without a work calendar takes no rate.
    const UInt noCal = NewResource(false);
    // The same "12/day" was accepted for the first resource, so the missing calendar alone makes
    // the difference.
    EXPECT_FALSE(cRsrcRateFld::RsrcRateFld_Conv_Str_To_RsrcRateData(&text, noCal, mDoc.get(), &rd));
    EXPECT_EQ(rd.ratePerMinute, 0);
}

TEST_F(RsrcRateFldTest, StoredRateKeepsItsRatePerMinuteUntilStoredAgain) {
    const UInt res = NewResource(true);
    Store(res, "480/day");
    EXPECT_DOUBLE_EQ(Stored(res).ratePerMinute, 1.0);
    EXPECT_DOUBLE_EQ(Stored(res).ratePerUnit, 480);
    EXPECT_EQ(Stored(res).unit, UnitsManager::kWorkDays);

    // The day now has 600 minutes, so 480 per day becomes 480 / 600 = 0.8. Reading through the
    // document recalculates this, while the stored bytes still say 1.0 until the rate is put
    // again.
    mDoc->setHoursPerDay(10);
    const Rate now =
        cRsrcRateFld::RsrcRateFld_RsrcRateData_From_Fld(cRsrcRateFld::kStandardRateFld, res, mDoc.get());
    EXPECT_DOUBLE_EQ(now.ratePerMinute, 0.8);
    EXPECT_DOUBLE_EQ(Stored(res).ratePerMinute, 1.0);
    Store(res, "480/day");
    EXPECT_DOUBLE_EQ(Stored(res).ratePerMinute, 0.8);

    // An empty stored value reads as no rate.
    const Rate none =
        cRsrcRateFld::RsrcRateFld_RsrcRateData_From_Fld(cRsrcRateFld::kOvertimeRateFld, res, mDoc.get());
    EXPECT_TRUE(IS_NilD(none.ratePerMinute));
    // Only the rate per minute is nil; amount and unit are plain zeros, so emptiness has to be
    // judged by the first.
    EXPECT_EQ(none.ratePerUnit, 0);
    EXPECT_EQ(none.unit, 0);
    Store(res, "");
    // Storing empty text removes the earlier rate and does not leave a rate of zero.
    EXPECT_TRUE(mField->Fld_Value_Empty(mField->Fld_Get_Value(res, false)));
}

TEST_F(RsrcRateFldTest, TextOfARate) {
    // Two neighbouring units share one name, so the text does not tell an elapsed unit from a work
    // unit. Units outside 1 to 12 take the name of units 3 and 4.
    struct Case {
        Int unit;
        Long item;
    } cases[] = {{1, 91}, {2, 91}, {3, 92},  {4, 92},  {5, 93},  {6, 93}, {7, 94},
                 {8, 94}, {9, 95}, {10, 95}, {11, 96}, {12, 96}, {0, 92}, {13, 92}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        char buffer[cRsrcRateFld::kValueSize];
        cStr out;
        mField->Fld_Cpy_Value_To_Str(RsrcRateFldBytes({0.5, 12.5, c.unit}, buffer), nullptr, &out);
        const std::string text = RsrcRateFldUtf8(out);
        // Searched for inside the text and not compared as a whole, because a currency symbol may
        // stand beside the number.
        EXPECT_NE(text.find("12.50"), std::string::npos) << text;
        EXPECT_TRUE(EndsWith(text, "/" + UnitName(c.item))) << text;
    }
    char buffer[cRsrcRateFld::kValueSize];
    cStr out("x");
    // A nil rate per minute gives an empty text even though an amount of 12 and a unit are
    // present.
    mField->Fld_Cpy_Value_To_Str(RsrcRateFldBytes({NilD, 12, 4}, buffer), nullptr, &out);
    EXPECT_EQ(RsrcRateFldUtf8(out), "");

    // Through the resource field's default display; nothing for a field that does not exist.
    cStr shown;
    cRsrcRateFld::RsrcRateFld_Cpy_RsrcRateData_To_Str({1.0, 480, 4}, cRsrcRateFld::kStandardRateFld, &shown,
                                                      mDoc.get());
    EXPECT_TRUE(EndsWith(RsrcRateFldUtf8(shown), "/" + UnitName(92)));
    cStr untouched("keep");
    // There is no field 999 to take the display from, so the text passed in must stay as it was.
    cRsrcRateFld::RsrcRateFld_Cpy_RsrcRateData_To_Str({1.0, 480, 4}, 999, &untouched, mDoc.get());
    EXPECT_EQ(RsrcRateFldUtf8(untouched), "keep");
}

TEST_F(RsrcRateFldTest, EqualAndCompareByRatePerMinute) {
    char a[18], b[18];
    // b's rate per minute is recomputed from its amount: 480 per work day is 1.0 per minute.
    EXPECT_TRUE(mField->Fld_Equal_Values(1, RsrcRateFldBytes({1.0, 60, 2}, a),
                                         RsrcRateFldBytes({0, 480, 4}, b), false));
    // With 0 as the first argument b is not recalculated, so its packed rate of 0 is compared with
    // 1.0 and differs.
    EXPECT_FALSE(mField->Fld_Equal_Values(0, RsrcRateFldBytes({1.0, 60, 2}, a),
                                          RsrcRateFldBytes({0, 480, 4}, b), false));
    EXPECT_FALSE(mField->Fld_Equal_Values(1, RsrcRateFldBytes({1.0, 60, 2}, a),
                                          RsrcRateFldBytes({0, 240, 4}, b), false));
    // A rate against an empty value is unequal, while two empty values are equal.
    EXPECT_FALSE(mField->Fld_Equal_Values(1, RsrcRateFldBytes({1.0, 60, 2}, a), rValue(), false));
    EXPECT_TRUE(mField->Fld_Equal_Values(1, rValue(), rValue(), false));

    EXPECT_EQ(
        mField->Fld_Compare_Values(1, RsrcRateFldBytes({1.0, 60, 2}, a), RsrcRateFldBytes({0, 480, 4}, b)),
        0);
    // 960 per day is 2.0 per minute, so the left side is smaller; the 240 below gives 0.5 and
    // makes it larger.
    EXPECT_EQ(
        mField->Fld_Compare_Values(1, RsrcRateFldBytes({1.0, 60, 2}, a), RsrcRateFldBytes({0, 960, 4}, b)),
        -1);
    EXPECT_EQ(
        mField->Fld_Compare_Values(1, RsrcRateFldBytes({1.0, 60, 2}, a), RsrcRateFldBytes({0, 240, 4}, b)),
        1);
    // An empty right side gives 2, apart from the -1, 0 and 1 of two real rates, so a caller
    // cannot expect only those three.
    EXPECT_EQ(mField->Fld_Compare_Values(1, RsrcRateFldBytes({1.0, 60, 2}, a), rValue()), 2);

    // This form compares the given rates per minute as they stand; amounts of 60 and 480 with
    // different units are equal as long as those agree.
    EXPECT_TRUE(cRsrcRateFld::RsrcRateFld_Equal_RsrcRateData({1.0, 60, 2}, {1.0, 480, 4}));
    EXPECT_FALSE(cRsrcRateFld::RsrcRateFld_Equal_RsrcRateData({1.0, 60, 2}, {0.5, 60, 2}));
}

TEST_F(RsrcRateFldTest, NumberFormIsPerTheDurationUnit) {
    mDoc->setDurationUnits(UnitsManager::kWorkDays);
    char a[18];
    // 60 per hour is 1.0 per minute, and a work day of 480 minutes makes that 480. The rate per
    // minute of 0 in the bytes plays no part.
    EXPECT_DOUBLE_EQ(mField->Fld_Conv_Val_To_Dbl(RsrcRateFldBytes({0, 60, UnitsManager::kWorkHours}, a)),
                     480);
    EXPECT_TRUE(IS_NilD(mField->Fld_Conv_Val_To_Dbl(rValue())));
    const rValue v = mField->Fld_Conv_Dbl_To_Val(240);
    ASSERT_EQ(v.size, cRsrcRateFld::kValueSize);
    const Rate r = cRsrcRateFld::RsrcRateFld_Unpack(v.bytes());
    // The way back fills in only the amount and the document's unit. The rate per minute is still
    // 0 here and must not be taken for a result.
    EXPECT_EQ(r.ratePerMinute, 0);
    EXPECT_EQ(r.ratePerUnit, 240);
    EXPECT_EQ(r.unit, UnitsManager::kWorkDays);

    // A field outside a document has no duration unit.
    cRsrcRateFld loose;
    // Both directions need the unit, so without a document one gives an empty value and the other
    // nil.
    EXPECT_TRUE(loose.Fld_Conv_Dbl_To_Val(5).empty());
    EXPECT_TRUE(IS_NilD(loose.Fld_Conv_Val_To_Dbl(RsrcRateFldBytes({0, 60, 2}, a))));
}

TEST(RsrcRateFld, FieldCodesAndEditing) {
    cRsrcRateFld f;
    EXPECT_EQ(f.ObjectType(), 334);
    EXPECT_EQ(f.FieldType(), 1009);
    EXPECT_EQ(f.FieldDataType(), DTyp_Double);
    const cNumLib::rNumFormat n = FldDisp_To_NumFormat(f.Fld_Dflt_FldDisp());
    EXPECT_TRUE(n.flags[cNumLib::kFlagCurrency]);
    EXPECT_FALSE(n.flags[cNumLib::kFlagThouSep]);
    EXPECT_EQ(n.decimals, 2);
    rEInfo info;
    // A value other than the expected 0, so that the check below shows the call resets it.
    info.entryKind = 9;
    f.Fld_Vdate_EInfo(&info);
    EXPECT_EQ(info.entryKind, 0);
    EXPECT_EQ(info.maxChars, 30);
    char swap[8];
    EXPECT_STREQ(f.Fld_Disp_SwapStr(swap), "!8i");
    // The nil value: NilD per minute, the rest zero; it reads as empty.
    const Rate nil = cRsrcRateFld::RsrcRateFld_Unpack(f.Fld_Nil_Val_Ptr());
    EXPECT_TRUE(IS_NilD(nil.ratePerMinute));
    EXPECT_EQ(nil.ratePerUnit, 0);
    EXPECT_EQ(nil.unit, 0);
    // The nil bytes are 18 long and not of size zero, yet count as empty because their rate per
    // minute is nil.
    EXPECT_TRUE(f.Fld_Value_Empty(rValue(f.Fld_Nil_Val_Ptr(), 0, 18)));
}

TEST(RsrcRateFld, RateDataStreamForm) {
    auto s = RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(cRsrcRateFld::RsrcRateFld_Apnd_RsrcRateData_To_RWBf(s.get(), {0.25, 120, 4}), 0);
    const std::vector<char> bytes = Written(s.get());
    // Two eight-byte numbers and a two-byte unit with no padding between them, so the struct
    // cannot be copied to the stream as a whole.
    EXPECT_EQ(bytes.size(), 18u);
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "big" : "little");
        ImageBytes img(big);
        // The images differ in version number as well as in byte order; the values read must be
        // the same.
        img.version(big ? 0 : 2).f64(0.25).f64(120).i16(4);
        auto in = RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes()));
        Rate r;
        ASSERT_EQ(cRsrcRateFld::RsrcRateFld_Get_RsrcRateData_From_RWBf(in.get(), &r), 0);
        EXPECT_EQ(r.ratePerMinute, 0.25);
        EXPECT_EQ(r.ratePerUnit, 120);
        EXPECT_EQ(r.unit, 4);
        // A short stream gives its error and leaves the data alone.
        Rate untouched{7, 7, 7};
        // The one rate in the stream was used up by the read before. The result is filled only
        // after a complete read, so the sevens stay.
        EXPECT_NE(cRsrcRateFld::RsrcRateFld_Get_RsrcRateData_From_RWBf(in.get(), &untouched), 0);
        EXPECT_EQ(untouched.ratePerMinute, 7);
    }
}

namespace {

// A rate field's stored image: the field part (name "Rate", id 5), two rate lines, class
// version 1, a number display format of currency and 3 decimals.
std::vector<char> RateFieldImage(bool big) {
    ImageBytes b(big);
    b.version(big ? 0 : 2).header(cRsrcRateFld::kObjectType).i32(5);
    StoredStr(b, u"Rate");
    b.i16(5).i32(0).u8(1).u8(0).u8(0).u8(0).i32(0).i32(0);
    // Two lines of 18 bytes make the 36 bytes of values that follow.
    b.header(10).i32(2).i16(18).i32(36);
    b.f64(0.5).f64(240).i16(4);
    // The second line is the nil value: nil per minute, with zeros for the rest.
    b.f64(NilD).f64(0).i16(0);
    // The class version comes first and the display format after it, with its decimals as the last
    // number.
    b.i16(1).i16(1).u8(0).u8(1).u8(0).u8(0).u8(0).u8(0).u8(0).i16(3);
    return b.bytes();
}

}  // namespace

TEST(RsrcRateFld, StoredFieldReadsInBothByteOrders) {
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "big" : "little");
        auto in = RetainPointer<cRWBf>::Adopt(StreamOver(RateFieldImage(big)));
        // The read fills the object passed in, which is why a static cast is enough here.
        auto f = RetainPointer<cRsrcRateFld>::Adopt(
            static_cast<cRsrcRateFld*>(in->RWBf_Get_Obj(new cRsrcRateFld)));
        ASSERT_TRUE(f);
        EXPECT_EQ(RsrcRateFldUtf8(f->Fld_Name()), "Rate");
        const Rate r = cRsrcRateFld::RsrcRateFld_Unpack(f->Fld_Get_Value(1, false).bytes());
        EXPECT_EQ(r.ratePerMinute, 0.5);
        EXPECT_EQ(r.ratePerUnit, 240);
        EXPECT_EQ(r.unit, 4);
        // Record 2 has its 18 bytes in the image, but they are the nil value and so read as empty.
        EXPECT_TRUE(f->Fld_Get_Value(2, true).empty());
        const cNumLib::rNumFormat n = FldDisp_To_NumFormat(f->Fld_Dflt_FldDisp());
        EXPECT_TRUE(n.flags[cNumLib::kFlagCurrency]);
        // A new field shows 2 decimals, so 3 can only have come from the image.
        EXPECT_EQ(n.decimals, 3);

        // Written back natively it is the little-endian image.
        auto out = RetainPointer<cRWBf>::Adopt(NewMemStream());
        ASSERT_EQ(f->Obj_ApndTo_RWBf(out.get()), 0);
        const std::vector<char> little = RateFieldImage(false);
        // The first 28 bytes of the image are left out because writing the field alone does not
        // produce them. Both rounds must end in the same little-endian bytes, whichever order was
        // read.
        EXPECT_EQ(Written(out.get()), std::vector<char>(little.begin() + 28, little.end()));
    }
}
