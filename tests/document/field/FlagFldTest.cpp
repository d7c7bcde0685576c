/*
 * Checks a yes/no field whose two-byte value is 1 for yes and 2 for no, in both directions between
 * value and text. The fixture puts its own table of dialog strings in place before a test and
 * restores the earlier one afterwards, so the words looked up are fixed.
 */
#include <gtest/gtest.h>

#include "core/obj/RetainPointer.h"
#include "core/text/cDialogStrings.h"
#include "document/field/cFlagFld.h"

namespace {

class FlagFldTest : public testing::Test {
protected:
    void SetUp() override {
        mPrev = DialogStringsHost_Get();
        VADIZ::cDialogStrings s;
        s.SetText(VADIZ::cDialogStrings::kStrings, 1, L"Yes");
        s.SetText(VADIZ::cDialogStrings::kStrings, 2, L"No");
        // The table is registered by address, so the words must be in it under 676 before a
        // lookup, and TearDown must put the old host back before mStrings is destroyed.
        mStrings.Add(676, s);
        DialogStringsHost_Set(&mStrings);
    }
    void TearDown() override { DialogStringsHost_Set(mPrev); }

    VADIZ::cMemDialogStrings mStrings;
    IDialogStringsHost* mPrev = nullptr;
};

std::string FlagFldUtf8(const cStr& s) {
    std::string out;
    s.Str_Get(out);
    return out;
}

TEST_F(FlagFldTest, WordsOfTheValues) {
    struct Case {
        Int value;
        const char* word;
    } cases[] = {{1, "Yes"}, {2, "No"}, {0, ""}, {3, ""}, {NilI, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Starts as "x" so that a value without a word, such as 0 or 3, is seen to clear the text.
        cStr out("x");
        cFlagFld::getValueTypeString(c.value, out);
        EXPECT_EQ(FlagFldUtf8(out), c.word);
    }
}

TEST_F(FlagFldTest, TextsToValues) {
    struct Case {
        // Besides "Yes", the digit "1" counts as yes; the other texts here, even "maybe" and the
        // empty one, become 2.
        const char* text;
        Int value;
    } cases[] = {{"Yes", 1}, {"1", 1}, {"No", 2}, {"2", 2}, {"maybe", 2}, {"", 2}};
    cFlagFld f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cFlagFld::getValueTypeEnum(cStr(c.text)), c.value);
        cStr text(c.text);
        rValue v;
        ASSERT_TRUE(f.Fld_Conv_Str_To_Value(&text, nullptr, &v));
        ASSERT_EQ(v.size, 2);
        Int stored;
        std::memcpy(&stored, v.bytes(), 2);
        EXPECT_EQ(stored, c.value);
    }
}

TEST_F(FlagFldTest, TypeAndValueTexts) {
    cFlagFld f;
    EXPECT_EQ(f.ObjectType(), 339);
    EXPECT_EQ(f.FieldType(), 1015);
    const Int yes = 1, no = 2;
    cStr out;
    f.Fld_Cpy_Value_To_Str(rValue(&yes, 0, 2), nullptr, &out);
    EXPECT_EQ(FlagFldUtf8(out), "Yes");
    f.Fld_Cpy_Value_To_Str(rValue(), nullptr, &out);
    EXPECT_EQ(FlagFldUtf8(out), "");
    EXPECT_TRUE(f.Fld_Equal_Values(1, rValue(&yes, 0, 2), rValue(&yes, 0, 2), false));
    EXPECT_FALSE(f.Fld_Equal_Values(1, rValue(&yes, 0, 2), rValue(&no, 0, 2), false));
    // An empty value is not the same as no, though two empty values are equal.
    EXPECT_FALSE(f.Fld_Equal_Values(1, rValue(), rValue(&no, 0, 2), false));
    EXPECT_TRUE(f.Fld_Equal_Values(1, rValue(), rValue(), false));
    auto same = ZOV::RetainPointer<cObj>::Adopt(f.NewSameClassObject());
    EXPECT_NE(dynamic_cast<cFlagFld*>(same.get()), nullptr);
}

}  // namespace
