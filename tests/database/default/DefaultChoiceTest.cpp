/*
 * Checks the two helpers that prefill or restrict a field's input: default values (fixed, current
 * date or time, serial number) and lists of choices. For both, the tests cover the text produced,
 * which fields or inputs are accepted, and the stored form, written to a buffer and read back.
 * Choice lists are also taken through the clipboard and turned into controls by a recording
 * builder that stands in for the real one. That builder is installed globally and has to be
 * removed before it goes out of scope.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/app/cUApp.h"
#include "core/clip/Scrap.h"
#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/stream/cExpRWBf.h"
#include "core/text/cStrLst.h"
#include "database/DBTestSupport.h"
#include "database/default/cDBDflVal.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cDateFld.h"
#include "database/field/cDblFld.h"
#include "database/field/cIntFld.h"
#include "database/field/cTxtFld.h"
#include "database/host/IChoicLstBuilderHost.h"

namespace {
// Copies the text into a standard string, so that whole texts can be compared and printed on
// failure. Character positions count from 0.
std::u16string Units(const cStr& s) {
    std::u16string u;
    for (Long i = 0; i < s.Str_Length(); ++i) u.push_back(char16_t(s.Str_Chr_At_Pos(i)));
    return u;
}

// Inserting at position 0 appends, so the list keeps the order given. The caller disposes of the
// result.
cFldChoicLMgr* ListOf(std::initializer_list<const char*> texts, Int kind = cFldChoicLMgr::kDropDown) {
    auto* l = new cFldChoicLMgr;
    l->FldChoicLMgr_Set_Kind(kind);
    for (const char* t : texts) {
        cStr s(t);
        l->FldChoicLMgr_Ins_Str(&s, 0);
    }
    return l;
}

// Choices are numbered from 1, unlike the characters in a text.
std::vector<std::u16string> Texts(cFldChoicLMgr* l) {
    std::vector<std::u16string> out;
    for (Int i = 1; i <= l->FldChoicLMgr_NumChoices(false); ++i) {
        cStr s;
        l->FldChoicLMgr_Get_Str(&s, i);
        out.push_back(Units(s));
    }
    return out;
}

// Notes the arguments of the last request instead of building a control. A count of -2 means it
// was not asked yet, -1 that it was asked without texts.
class cRecordingBuilder : public IChoicLstBuilderHost {
public:
    cChoicLst* ChoicLstBuilder_Make(Int kind, cTE* editor, bool restrict, bool second,
                                    const cStrLst* texts) override {
        mKind = kind;
        mEditor = editor;
        mRestrict = restrict;
        mSecond = second;
        mCount = texts ? texts->StrLst_Count() : -1;
        // The address serves just as a recognisable result; it is no real list and must not be
        // used as one.
        return reinterpret_cast<cChoicLst*>(this);
    }
    Int mKind = 0;
    cTE* mEditor = nullptr;
    bool mRestrict = false, mSecond = false;
    Long mCount = -2;
};
}  // namespace

TEST(DefaultValue, SerialStaticAndCurrent) {
    cDBDflVal d;
    cStr out;
    d.DflVal_Set_Type(cDBDflVal::kSerial, FldTyp_Dbl);
    EXPECT_EQ(d.DflVal_Get_Default_Str(&out)->Str_Cmp("1"), 0);
    // Reading the default does not use up a number; committing does. The series starts at 1 with
    // step 1, and later, from 1 with step 10, one commit gives 11.
    d.DflVal_CommitValue();
    EXPECT_EQ(d.DflVal_Get_Default_Str(&out)->Str_Cmp("2"), 0);
    d.DflVal_Set_Type(cDBDflVal::kSerial, FldTyp_Dbl);
    d.DflVal_Set_Serial(1, 10);
    d.DflVal_CommitValue();
    EXPECT_EQ(d.DflVal_Get_Default_Str(&out)->Str_Cmp("11"), 0);

    d.DflVal_Set_Type(cDBDflVal::kStatic, FldTyp_Txt);
    cStr text("fixed");
    d.DflVal_Set_Static_Str(&text);
    EXPECT_EQ(d.DflVal_Get_Default_Str(&out)->Str_Cmp("fixed"), 0);

    d.DflVal_Set_Type(cDBDflVal::kCurrent, FldTyp_Txt);
    // A text field can hold both parts, so the current value becomes date and time together,
    // joined by one space.
    EXPECT_EQ(d.DflVal_Selector(), cDBDflVal::kDateTime);
    cStr date, time;
    cDateTime::DateTime_Current_DateStr(&date, 3, 1);
    d.DflVal_Get_Default_Str(&out);
    const std::u16string all = Units(out), datePart = Units(date);
    // This must stop the test when it fails, since the checks below read the characters just after
    // the date.
    ASSERT_GT(all.size(), datePart.size() + 1);
    EXPECT_EQ(all.substr(0, datePart.size()), datePart);
    EXPECT_EQ(all[datePart.size()], u' ');
    EXPECT_NE(all[datePart.size() + 1], u' ');
}

// Text and note fields take any kind of default. A current value suits a date or time field just
// when it is that same part, and a serial number suits the floating-point field but not the
// integer one.
TEST(DefaultValue, FitnessForFieldTypes) {
    cTxtFld text;
    cNoteFld note;
    cDateFld date;
    cTimeFld time;
    cDblFld dbl;
    cIntFld integer;
    struct Case {
        // The second number is the field type the default is set up for; it decides whether a
        // current value means date, time or both.
        Int kind, selectorFieldType;
        bool text, date, time, dbl, integer;
    } cases[] = {
        {cDBDflVal::kStatic, 0, true, true, true, true, false},
        {cDBDflVal::kCurrent, FldTyp_Date, true, true, false, false, false},
        {cDBDflVal::kCurrent, FldTyp_Time, true, false, true, false, false},
        {cDBDflVal::kCurrent, FldTyp_Txt, true, false, false, false, false},
        {cDBDflVal::kSerial, 0, true, false, false, true, false},
        {cDBDflVal::kNone, 0, true, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.selectorFieldType);
        cDBDflVal d;
        d.DflVal_Set_Type(c.kind, c.selectorFieldType);
        EXPECT_EQ(d.DflVal_Valid_For_Fld(&text), c.text);
        EXPECT_EQ(d.DflVal_Valid_For_Fld(&note), c.text);
        EXPECT_EQ(d.DflVal_Valid_For_Fld(&date), c.date);
        EXPECT_EQ(d.DflVal_Valid_For_Fld(&time), c.time);
        EXPECT_EQ(d.DflVal_Valid_For_Fld(&dbl), c.dbl);
        EXPECT_EQ(d.DflVal_Valid_For_Fld(&integer), c.integer);
    }
}

TEST(DefaultValue, StoredFormsAndDuplicates) {
    struct Case {
        Int kind;
    } cases[] = {{cDBDflVal::kNone}, {cDBDflVal::kStatic}, {cDBDflVal::kCurrent}, {cDBDflVal::kSerial}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto* d = new cDBDflVal;
        d->DflVal_Set_Type(c.kind, FldTyp_Time);
        cStr text("x");
        d->DflVal_Set_Static_Str(&text);
        // Both flags are set to known values, one false and one true, so that swapping them in the
        // stored form would be noticed.
        d->DflVal_Set_CanModify(false);
        d->DflVal_Set_Flag2(true);
        // A negative start and a step other than 1 show that both numbers survive the copy with
        // their signs.
        if (c.kind == cDBDflVal::kSerial) d->DflVal_Set_Serial(-5, 3);
        auto* copy = d->DBDflVal_Duplicate(new cDBDflVal);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->DflVal_Kind(), c.kind);
        EXPECT_EQ(copy->DflVal_Selector(), d->DflVal_Selector());
        EXPECT_EQ(copy->DflVal_Next(), d->DflVal_Next());
        EXPECT_EQ(copy->DflVal_Step(), d->DflVal_Step());
        EXPECT_FALSE(copy->DflVal_CanModify());
        EXPECT_TRUE(copy->DflVal_Flag2());
        cStr a, b;
        EXPECT_EQ(d->DflVal_Get_Default_Str(&a)->Str_Cmp(copy->DflVal_Get_Default_Str(&b)), 0);
        DISP_Obj(copy);
        DISP_Obj(d);
    }
    // An unknown kind cannot be read past.
    cRWBf* s = INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native);
    // The record is written by hand, item by item in the order the reader takes them. With a kind
    // it does not know, the reader has to give null and not a partly filled object.
    s->RWBf_Apnd_Long(0);
    s->RWBf_Apnd_Int(361);
    s->RWBf_Apnd_ULong(3);
    s->RWBf_Apnd_Int(9);
    s->RWBf_Apnd_Bool(Bool(1));
    s->RWBf_Apnd_Bool(Bool(0));
    EXPECT_EQ(s->RWBf_Get_Obj(new cDBDflVal), nullptr);
    DISP_Obj(s);
}

TEST(ChoiceList, TextsAcceptanceAndControls) {
    cFldChoicLMgr* l = ListOf({"a", "", "", "b"});
    // The two empty texts do not count as choices, so "b" is number 2.
    EXPECT_EQ(l->FldChoicLMgr_NumChoices(true), 2);
    EXPECT_EQ(Texts(l), (std::vector<std::u16string>{u"a", u"b"}));
    cStr a("a"), upper("A"), c("c");
    EXPECT_TRUE(l->FldChoicLMgr_FindStr(&a));
    // The comparison respects case: "A" is not accepted for "a".
    EXPECT_FALSE(l->FldChoicLMgr_FindStr(&upper));
    EXPECT_FALSE(l->FldChoicLMgr_FindStr(&c));
    // Choice 1 is overwritten and choice 2 removed, which leaves "c" alone and explains the
    // builder's count of 1 below.
    l->FldChoicLMgr_Set_Str(&c, 1);
    l->FldChoicLMgr_Del_Str(2);
    EXPECT_EQ(Texts(l), (std::vector<std::u16string>{u"c"}));

    // No builder is installed yet, so there is nothing to make a control with and the result is
    // null.
    EXPECT_EQ(l->FldChoicLMgr_Build_ChoicLst(nullptr), nullptr);
    cRecordingBuilder builder;
    ChoicLstBuilderHost_Set(&builder);
    l->FldChoicLMgr_Set_Restrict(true);
    // A made-up address is enough because the editor is passed through to the builder and not
    // used.
    auto* editor = reinterpret_cast<cTE*>(0x10);
    EXPECT_EQ(l->FldChoicLMgr_Build_ChoicLst(editor), reinterpret_cast<cChoicLst*>(&builder));
    EXPECT_EQ(builder.mKind, cFldChoicLMgr::kDropDown);
    EXPECT_EQ(builder.mEditor, editor);
    EXPECT_TRUE(builder.mRestrict);
    EXPECT_FALSE(builder.mSecond);
    EXPECT_EQ(builder.mCount, 1);
    l->FldChoicLMgr_Set_Kind(cFldChoicLMgr::kPopUp);
    {
        cBugCapture capture;
        EXPECT_EQ(l->FldChoicLMgr_Build_ChoicLst(editor), nullptr);
        // A pop-up list accepts no text, even the "c" that it contains, and both calls log that
        // the kind is deprecated.
        EXPECT_FALSE(l->FldChoicLMgr_FindStr(&c));
        EXPECT_TRUE(capture.contains(
            "cFldChoicLMgr:FldChoicLMgr_Build_ChoicLst: Popup choice lists are deprecated."));
        EXPECT_TRUE(
            capture.contains("cFldChoicLMgr::FldChoicLMgr_FindStr: Using deprecated ChLstTyp_PopUp value"));
    }
    l->FldChoicLMgr_Set_Kind(2);
    EXPECT_EQ(l->FldChoicLMgr_Build_ChoicLst(editor), nullptr);
    // The builder is a local object, so the global pointer to it must not outlive this test.
    ChoicLstBuilderHost_Set(nullptr);
    DISP_Obj(l);

    // The list has no texts at all. A date picker accepts what reads as a date and a time picker
    // what reads as a time, so "abc" fails in both.
    cFldChoicLMgr* dates = ListOf({}, cFldChoicLMgr::kDatePicker);
    cStr today;
    cDateTime::DateTime_Current_DateStr(&today, 3, 1);
    cStr letters("abc");
    EXPECT_TRUE(dates->FldChoicLMgr_FindStr(&today));
    EXPECT_FALSE(dates->FldChoicLMgr_FindStr(&letters));
    dates->FldChoicLMgr_Set_Kind(cFldChoicLMgr::kTimePicker);
    cStr time("10:15");
    EXPECT_TRUE(dates->FldChoicLMgr_FindStr(&time));
    EXPECT_FALSE(dates->FldChoicLMgr_FindStr(&letters));
    DISP_Obj(dates);
}

TEST(ChoiceList, Clipboard) {
    cUApp app;
    app.UApp_Set_ScrapType(2, FOUR_CC("utxt"));
    app.UApp_Set_ScrapType(1, FOUR_CC("TEXT"));
    // Clears whatever was on the clipboard before, so that the text read back can come from this
    // list alone.
    EMPTY_SCRAP();
    cFldChoicLMgr* l = ListOf({"a", "", "b"});
    l->FldChoicLMgr_ApndTo_Scrap();
    cStr got;
    ASSERT_TRUE(got.Str_Get_Scrap());
    // Each choice is followed by a carriage return, including the last one, and the empty text
    // leaves no line.
    EXPECT_EQ(Units(got), u"a\rb\r");
    EMPTY_SCRAP();
    cStr paste(u"b\rc");
    paste.Str_Put_Scrap();
    // Pasting adds to the list: "b" is already there and is not repeated, "c" goes to the end. The
    // last line needs no carriage return.
    l->FldChoicLMgr_GetFrom_Scrap();
    EXPECT_EQ(Texts(l), (std::vector<std::u16string>{u"a", u"b", u"c"}));
    EMPTY_SCRAP();
    DISP_Obj(l);
}

TEST(ChoiceList, StoredFormsOfEachVersion) {
    cFldChoicLMgr* l = ListOf({"x", "y"}, cFldChoicLMgr::kTimePicker);
    l->FldChoicLMgr_Set_Restrict(true);
    // Both flags are switched on so that a copy that dropped them would differ.
    l->FldChoicLMgr_Set_Flag2(true);
    auto* copy = l->FldChoicLMgr_Duplicate(new cFldChoicLMgr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->FldChoicLMgr_Version(), 4);
    EXPECT_EQ(copy->FldChoicLMgr_Kind(), cFldChoicLMgr::kTimePicker);
    EXPECT_TRUE(copy->FldChoicLMgr_Restrict());
    EXPECT_TRUE(copy->FldChoicLMgr_Flag2());
    EXPECT_EQ(Texts(copy), Texts(l));
    DISP_Obj(copy);

    // Version 2 has no flags; a stored kind 1 or 4 reads as a drop-down list.
    struct Case {
        Int version, kind;
        bool restrict, second;
        Int readKind;
    } cases[] = {{2, 1, false, false, 3}, {3, 4, true, false, 3}, {4, 5, true, true, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        cRWBf* s = INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native);
        s->RWBf_Apnd_Long(0);
        s->RWBf_Apnd_Int(517);
        s->RWBf_Apnd_Int(c.version);
        s->RWBf_Apnd_Int(c.kind);
        s->RWBf_Apnd_Long(0);
        cStrLst texts;
        texts.Obj_ApndTo_RWBf(s);
        // The flags are written just for the versions that have them, so a reader that expected
        // them in version 2 would run past the end of the data.
        if (c.version >= 3) s->RWBf_Apnd_Bool(Bool(1));
        if (c.version >= 4) s->RWBf_Apnd_Bool(Bool(1));
        auto* read = static_cast<cFldChoicLMgr*>(s->RWBf_Get_Obj(new cFldChoicLMgr));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->FldChoicLMgr_Kind(), c.readKind);
        EXPECT_EQ(read->FldChoicLMgr_Restrict(), c.restrict);
        EXPECT_EQ(read->FldChoicLMgr_Flag2(), c.second);
        DISP_Obj(read);
        DISP_Obj(s);
    }
    DISP_Obj(l);
}

// A list read over a manager that holds texts has only the stored ones; a list of the manager's
// that something else holds keeps its texts.
TEST(ChoiceList, ReadingOverAManagerReplacesItsTexts) {
    cFldChoicLMgr* stored = ListOf({"a", "b", "c"});
    // The two rounds differ in whether something besides the manager holds its old list of texts.
    for (bool held : {false, true}) {
        SCOPED_TRACE(held);
        cRWBf* s = INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native);
        ASSERT_EQ(stored->Obj_ApndTo_RWBf(s), 0);
        // It starts with more texts than are stored and with another kind, so leftovers of either
        // would show after reading.
        cFldChoicLMgr* over = ListOf({"old 1", "old 2", "old 3", "old 4"}, cFldChoicLMgr::kDatePicker);
        const cStrLst* before = over->FldChoicLMgr_Choices();
        // The extra reference keeps the old list alive after the manager lets go of it. It is
        // given back by the matching DISP_Obj below.
        if (held) RETAIN_Obj(before);
        ASSERT_EQ(s->RWBf_Get_Obj(over), over);
        EXPECT_EQ(Texts(over), Texts(stored));
        EXPECT_EQ(over->FldChoicLMgr_Kind(), cFldChoicLMgr::kDropDown);
        if (held) {
            // While held elsewhere, the old list must be replaced by another object and not
            // refilled, or its other holder would see its four texts change.
            EXPECT_NE(over->FldChoicLMgr_Choices(), before);
            EXPECT_EQ(before->StrLst_Count(), 4);
            DISP_Obj(before);
        }
        DISP_Obj(over);
        DISP_Obj(s);
    }
    DISP_Obj(stored);
}
