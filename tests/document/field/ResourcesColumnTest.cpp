/*
 * Checks the resources column of a bar, from its text form to the document behind it. The parser
 * turns text such as "Bob[50% Bell]" into a list of name, contour and effort and writes it back in
 * one fixed form. The fixture supplies a schedule with one bar, to which tests assign resources,
 * and the column shows those assignments through the same text form. Because commas and brackets
 * have a meaning in that text, names that contain them are refused where resources are named. The
 * last tests read the column's values from streams, one of them in the other byte order.
 */
#include <gtest/gtest.h>

#include "../DocTestSupport.h"
#include "core/stream/cExpRWBf.h"
#include "core/text/cStr.h"
#include "core/text/cStrLst.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/file/cFileObj.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/buffer/cRsrcLRBf.h"
#include "document/field/ResourceNameFieldParser.h"
#include "document/field/cBarRsrcListFld.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "support/ByteImage.h"
#include "support/ScriptedPrompts.h"

namespace {

using ZOV::RetainPointer;
using ResourcesColumnInfo = ResourceNameFieldParser::ResourceInfo;
using List = ResourceNameFieldParser::ResourceInfoList;

// Used for lists only; the stream tests below call another Written, which takes a stream and gives
// its bytes.
std::wstring Written(const List& list) {
    std::wstring text;
    ResourceNameFieldParser::Stringenize(list, text);
    return text;
}

// Contour 1 and effort 1.0 are the defaults and are left out when written. So "Bob[50%bell]"
// becomes contour 8 with 0.5 and is written "Bob[50% Bell]", while "Bob[x%]" falls back to the
// defaults and is written "Bob". An entry without a name is dropped, and 0% is kept as a real
// effort.
TEST(ResourceNameFieldParser, ReadsAndWritesTheColumnText) {
    struct Case {
        const wchar_t* text;
        List expected;
        const wchar_t* written;
    } cases[] = {
        {L"Anna, Bob[50%]", {{L"Anna", 1, 1.0}, {L"Bob", 1, 0.5}}, L"Anna, Bob[50%]"},
        {L"Bob[50% Bell]", {{L"Bob", 8, 0.5}}, L"Bob[50% Bell]"},
        {L"Bob[50%bell]", {{L"Bob", 8, 0.5}}, L"Bob[50% Bell]"},
        {L"Bob[Bell]", {{L"Bob", 8, 1.0}}, L"Bob[Bell]"},
        {L"Bob[back]", {{L"Bob", 2, 1.0}}, L"Bob[Back Loaded]"},
        {L"Bob[0%]", {{L"Bob", 1, 0.0}}, L"Bob[0%]"},
        {L"Bob[x%]", {{L"Bob", 1, 1.0}}, L"Bob"},
        {L"[50%], Cy", {{L"Cy", 1, 1.0}}, L"Cy"},
        {L"Bob[", {{L"Bob", 1, 1.0}}, L"Bob"},
        {L" Ann Lee ,, Bo [ 25 % ]", {{L"Ann Lee", 1, 1.0}, {L"Bo", 1, 0.25}}, L"Ann Lee, Bo[25%]"},
        {L"", {}, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "text \"" << std::string(c.text, c.text + wcslen(c.text)) << "\"");
        List list;
        ResourceNameFieldParser::Tokenize(std::wstring(c.text), list);
        EXPECT_EQ(list, c.expected);
        EXPECT_EQ(Written(list), c.written);
    }
}

TEST(ResourceNameFieldParser, PercentsRoundToWholeNumbersAndTiesToEven) {
    EXPECT_EQ(Written({{L"Bob", 1, 0.333}}), L"Bob[33%]");
    List back;
    ResourceNameFieldParser::Tokenize(std::wstring(L"Bob[33%]"), back);
    ASSERT_EQ(back.size(), 1u);
    // Writing loses what is beyond a whole percent: 0.333 is written as 33% and reads back as
    // 0.33.
    EXPECT_DOUBLE_EQ(back[0].percentEffort, 0.33);
    // 12.5 lies between 12 and 13 and goes to the even 12; 13.5 goes to 14.
    EXPECT_EQ(Written({{L"Bob", 1, 0.125}}), L"Bob[12%]");
    EXPECT_EQ(Written({{L"Bob", 1, 0.135}}), L"Bob[14%]");
}

TEST(ResourceNameFieldParser, DiffReportsOldNamesThatAreGone) {
    List now = {{L"Cy", 1, 1.0}, {L"Anna", 1, 0.5}};
    List old = {{L"Bob", 1, 1.0}, {L"Anna", 1, 1.0}, {L"Dee", 8, 1.0}};
    List removed;
    ResourceNameFieldParser::Diff(now, old, removed);
    // Names alone decide. Anna's effort changed from 1.0 to 0.5, yet she is not reported, and the
    // removed entries keep their old contour and effort.
    EXPECT_EQ(removed, (List{{L"Bob", 1, 1.0}, {L"Dee", 8, 1.0}}));
    // The call reorders the list passed as now, which had Cy in front, so callers cannot count on
    // their own order afterwards.
    EXPECT_EQ(now.front().name, L"Anna");
}

// The result 0 means no such contour. The lookup does not fold case, so a caller has to pass lower
// case; the short and the long name of a contour give the same number.
TEST(ResourceNameFieldParser, ContourNamesAreFoundInLowerCaseOnly) {
    EXPECT_EQ(getWorkContourType(L"bell"), 8);
    EXPECT_EQ(getWorkContourType(L"front"), 3);
    EXPECT_EQ(getWorkContourType(L"front loaded"), 3);
    EXPECT_EQ(getWorkContourType(L"Bell"), 0);
    EXPECT_EQ(getWorkContourType(L"50"), 0);
}

class ResourcesColumnTest : public testing::Test {
protected:
    void SetUp() override {
        mDoc = NewScheduleDocument();
        mBar = mDoc->DB_File(kBarsFile)->File_New_RecID();
    }
    UInt NewResource(const std::wstring& name) {
        const UInt r = mDoc->DB_File(kResourcesFile)->File_New_RecID();
        // The name is set through the document, which is where unusable names are refused.
        EXPECT_EQ(mDoc->setResourceName(r, name), 0);
        return r;
    }
    cAssignDB* Store() { return mDoc->getAssignDB(); }
    RetainPointer<cVPlnDB> mDoc;
    UInt mBar = 0;
};

TEST_F(ResourcesColumnTest, ShowsTheAssignmentsOfABarInNameOrder) {
    const UInt bob = NewResource(L"Bob");
    const UInt anna = NewResource(L"Anna");
    // Bob is both created and assigned first, so only sorting by name can put Anna in front.
    ASSERT_NE(Store()->addAssignment(bob, mBar, 480, 0.5), nullptr);
    ASSERT_NE(Store()->addAssignment(anna, mBar, 480, 1.0), nullptr);
    RetainPointer<cBarRsrcListFld> column = RetainPointer<cBarRsrcListFld>::Adopt(new cBarRsrcListFld);
    cBarRsrcListFld* field = column.get();
    field->Fld_Set_File_FldID(mDoc->DB_File(kBarsFile), 21);
    cStr text;
    field->BarRsrcListFld_Get_Value(mBar, text);
    std::wstring s;
    text.Str_Get(s);
    EXPECT_EQ(s, L"Anna, Bob[50%]");

    // The choice list offers the other resources only and leaves typing free.
    const UInt cy = NewResource(L"Cy");
    (void)cy;
    field->Fld_Build_ChoicLst(mBar, nullptr);
    const cFldChoicLMgr* list = field->Fld_ChoicLMgr();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->FldChoicLMgr_Restrict());
    // Anna and Bob are already on the bar, which leaves Cy alone in the list, at position 1.
    ASSERT_EQ(list->FldChoicLMgr_Choices()->StrLst_Count(), 1);
    cStr first;
    list->FldChoicLMgr_Get_Str(&first, 1);
    EXPECT_EQ(first.Str_Cmp("Cy"), 0);
}

TEST_F(ResourcesColumnTest, NamesThatTheColumnCannotReadBackAreRefused) {
    // Collects the prompts in place of a user, so it has to exist before the first refusal.
    ScriptedPrompts prompts;
    const UInt r = NewResource(L"Anna");
    for (const wchar_t* bad : {L"Smith, Anna", L"Bob[2]", L"x]"}) {
        SCOPED_TRACE(testing::Message() << "name " << std::string(bad, bad + wcslen(bad)));
        // Emptied in each round, so that the check below proves exactly one prompt per refused
        // name.
        prompts.shown.clear();
        EXPECT_EQ(mDoc->setResourceName(r, bad), cVPlnDB::kErr_BadResourceName);
        EXPECT_EQ(prompts.shown, (std::vector<std::string>{"ok 677/20"}));
        std::wstring name;
        mDoc->getResourceName(r, name);
        EXPECT_EQ(name, L"Anna");
    }

    // Typed into the resource row, the name is refused before it reaches the row.
    cRsrcLRBf row(mDoc.get());
    row.load(r);
    const cStr typed("Bob [lead]");
    // The typed text is refused by the row itself, and the name it held stays; a plain space, as
    // in "Anna Lee", is accepted.
    EXPECT_FALSE(row.setValue(kResourcesFile, 2, nullptr, &typed, nullptr));
    EXPECT_FALSE(row.setResourceName(L"a,b"));
    std::wstring name;
    row.getResourceName(name);
    EXPECT_EQ(name, L"Anna");
    EXPECT_TRUE(row.setResourceName(L"Anna Lee"));
}

TEST(BarRsrcListFld, KeepsItsValuesThroughTheStream) {
    cBarRsrcListFld field;
    const std::u16string text = u"Anna, Bob[50%]";
    field.CalcFld_Store_Value_ValBlk(2, rValue(text.data(), 0, Long(text.size() * 2)));
    auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(field.Obj_ApndTo_RWBf(s.get()), 0);
    RegisterDocumentObjTypes();
    auto in = RetainPointer<cExpRWBf>::Adopt(StreamOver(Written(s.get()), false));
    auto back = RetainPointer<cBarRsrcListFld>::Adopt(dynamic_cast<cBarRsrcListFld*>(in->RWBf_Read_Obj()));
    ASSERT_TRUE(back);
    rValue v;
    ASSERT_TRUE(back->CalcFld_Get_Value_ValBlk(2, false, &v));
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(v.bytes()), size_t(v.size / 2)), text);
    // Record 1 was never given a value, so the lookup reports false where record 2 gives its text.
    EXPECT_FALSE(back->CalcFld_Get_Value_ValBlk(1, false, &v));
}

TEST(BarRsrcListFld, ReadsValuesOfTheOtherByteOrder) {
    ImageBytes image(true);
    image.version(0).i32(2);
    StoredStr(image, u"");
    // The empty string before it takes record 1, which makes this the text of record 2.
    StoredStr(image, u"Bob[50%]");
    auto in = RetainPointer<cExpRWBf>::Adopt(StreamOver(image.bytes(), true));
    ASSERT_TRUE(in->HasToSwapBytes());
    cBarRsrcListFld field;
    // Reads only the block of values into an existing field, so no object type is needed in the
    // image.
    ASSERT_EQ(field.CalcFld_ValBlk_GetFrom_RWBf(in.get()), 0);
    rValue v;
    ASSERT_TRUE(field.CalcFld_Get_Value_ValBlk(2, false, &v));
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(v.bytes()), size_t(v.size / 2)), u"Bob[50%]");
}

}  // namespace
