/*
 * Checks that a password object keeps its kind and text when it is written, read back, copied or
 * passed through a memory block, and that the stored text differs from the plain one. The helpers
 * form a round trip: Make builds a password, Record gives its bare record, and ReadBack puts a
 * version record in front of those bytes and reads an object from them. StoredText looks into the
 * record without the password class. Records of version 1 are built by hand, in both byte orders,
 * because the class writes version 2.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "package/cPassWord.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

RetainPointer<cPassWord> Make(Int kind, const char* text) {
    auto pw = RetainPointer<cPassWord>::Adopt(new cPassWord);
    pw->PassWord_Set_Kind(kind);
    pw->PassWord_Set_Text(cStr(text));
    return pw;
}

std::string PassWordU8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// The stored text of a written record: after the 6-byte head, the ULong version and the Int kind.
std::string StoredText(const std::vector<char>& record) {
    auto s =
        RetainPointer<cRWBf>::Adopt(StreamOver(std::vector<char>(record.begin() + 12, record.end()), false));
    cStr text;
    EXPECT_EQ(text.Str_GetFrom_RWBf(s.get()), 0);
    return PassWordU8(text);
}

// The result is the bare object record, head first, with no version record before it. ReadBack
// supplies that part, and StoredText relies on its absence when it skips a fixed 12 bytes.
std::vector<char> Record(cPassWord* pw) {
    auto s = RetainPointer<cRWBf>::Adopt(NewMemStream());
    EXPECT_EQ(pw->Obj_ApndTo_RWBf(s.get()), 0);
    return Written(s.get());
}

// The reader learns the byte order from the version record at the start of the stream, machine
// type 0 for big-endian and 2 for little-endian, so that record has to come before the password's
// own.
RetainPointer<cPassWord> ReadBack(const std::vector<char>& record, bool bigEndian = false) {
    ImageBytes image(bigEndian);
    image.version(bigEndian ? 0 : 2).raw(record);
    auto s = RetainPointer<cRWBf>::Adopt(StreamOver(image.bytes(), true));
    return RetainPointer<cPassWord>::Adopt(static_cast<cPassWord*>(s->RWBf_Get_Obj(new cPassWord)));
}

}  // namespace

TEST(PassWord, NewObjectWritesAnEmptyStoredTextAndReadsBackAsVersionTwo) {
    auto pw = RetainPointer<cPassWord>::Adopt(new cPassWord);
    EXPECT_EQ(pw->PassWord_Version(), 0u);
    EXPECT_EQ(pw->PassWord_Kind(), 0);
    EXPECT_FALSE(pw->PassWord_Ignore());
    const std::vector<char> record = Record(pw.get());
    // An empty password is stored as empty text, not as a padded block of 64 digits.
    EXPECT_EQ(StoredText(record), "");
    RetainPointer<cPassWord> back = ReadBack(record);
    ASSERT_TRUE(back);
    // A new object reports version 0, but its record carries 2, so the number changes on the way
    // through the stream.
    EXPECT_EQ(back->PassWord_Version(), 2u);
    EXPECT_EQ(back->PassWord_Kind(), 0);
    EXPECT_TRUE(back->PassWord_Text().Str_Empty());
}

TEST(PassWord, KindsAndTextsRoundTripAndTheTextStaysPlain) {
    // The 32-character text fills the cipher's 32 bytes exactly and itself looks like hexadecimal,
    // so it must not be mistaken for a text that is already stored.
    struct Case {
        Int kind;
        const char* text;
    } cases[] = {
        {0, "a"}, {1, "Secret42"}, {2, "0123456789abcdef0123456789ABCDEF"}, {1, "~ !\"#$%&'()*+,-./"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RetainPointer<cPassWord> pw = Make(c.kind, c.text);
        const cStr plain(c.text);
        const std::vector<char> record = Record(pw.get());
        // Compared after the write on purpose: storing must leave the text in memory plain, or a
        // second save would encipher it twice.
        EXPECT_TRUE(pw->PassWord_Equal(&plain));
        EXPECT_NE(StoredText(record), c.text);
        RetainPointer<cPassWord> back = ReadBack(record);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->PassWord_Kind(), c.kind);
        EXPECT_EQ(PassWordU8(back->PassWord_Text()), c.text);
    }
}

// The cipher pads the UTF-8 text to 32 bytes: every password of 1 to 32 bytes is stored as 64
// upper-case hexadecimal digits, a 33-byte one as 128.
TEST(PassWord, StoredTextIsSixtyFourUpperCaseHexDigitsUpToThirtyTwoBytes) {
    // The letter k is one byte in UTF-8, so n is also the byte count. At 33 the padded length
    // becomes 64 bytes, which gives 128 digits.
    for (size_t n : {size_t(1), size_t(8), size_t(31), size_t(32), size_t(33)}) {
        SCOPED_TRACE(n);
        RetainPointer<cPassWord> pw = Make(1, std::string(n, 'k').c_str());
        const std::string stored = StoredText(Record(pw.get()));
        EXPECT_EQ(stored.size(), n <= 32 ? 64u : 128u);
        for (char ch : stored) EXPECT_TRUE(std::isdigit((unsigned char)ch) || (ch >= 'A' && ch <= 'F')) << ch;
    }
}

TEST(PassWord, EqualIsCaseSensitive) {
    RetainPointer<cPassWord> pw = Make(0, "Secret42");
    const cStr same("Secret42"), lower("secret42"), longer("Secret42 ");
    EXPECT_TRUE(pw->PassWord_Equal(&same));
    EXPECT_FALSE(pw->PassWord_Equal(&lower));
    EXPECT_FALSE(pw->PassWord_Equal(&longer));
    // A null text equals no password and must not be followed.
    EXPECT_FALSE(pw->PassWord_Equal(nullptr));
}

// Version 1 stored each character's low byte rotated left by three places.
TEST(PassWord, VersionOneRecordsOfEitherByteOrderReadBackAsThePlainText) {
    const std::u16string plain = u"Ab9~";
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        std::u16string rotated;
        // For 'A', 0x41 shifted left by three is 0x208, and shifted right by five it is 2.
        // Together they give 0x20A, and the mask leaves 0x0A.
        for (char16_t c : plain) rotated.push_back(char16_t(((c << 3) | (c >> 5)) & 0xFF));
        ImageBytes record(big);
        record.i32(1).i16(1);
        StoredStr(record, rotated);
        ImageBytes image(big);
        image.version(big ? 0 : 2).header(717).raw(record.bytes());
        auto s = RetainPointer<cRWBf>::Adopt(StreamOver(image.bytes(), true));
        auto back = RetainPointer<cPassWord>::Adopt(static_cast<cPassWord*>(s->RWBf_Get_Obj(new cPassWord)));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->PassWord_Version(), 1u);
        EXPECT_EQ(back->PassWord_Kind(), 1);
        EXPECT_EQ(PassWordU8(back->PassWord_Text()), "Ab9~");
    }
}

TEST(PassWord, EncodeAndUnencodeAreInverseForEightBitUnits) {
    // The escape ends at the exclamation mark, which is not a hexadecimal digit, so the text holds
    // the single unit 0x7F followed by '!'.
    RetainPointer<cPassWord> pw = Make(0, "Plan \x7F!");
    // Both calls change the object's own text in place, so they must be paired for the text to be
    // readable again.
    pw->PassWord_Encode();
    EXPECT_NE(PassWordU8(pw->PassWord_Text()), "Plan \x7F!");
    pw->PassWord_Unencode();
    EXPECT_EQ(PassWordU8(pw->PassWord_Text()), "Plan \x7F!");
    auto empty = RetainPointer<cPassWord>::Adopt(new cPassWord);
    empty->PassWord_Encode();
    EXPECT_TRUE(empty->PassWord_Text().Str_Empty());
}

TEST(PassWord, BlocksCarryTheRecordInTheFilesByteOrder) {
    RetainPointer<cPassWord> pw = Make(1, "Secret42");
    pw->PassWord_Set_Ignore(true);
    Long size = -1;
    char* block = pw->PassWord_ApndTo_Block(&size);
    ASSERT_NE(block, nullptr);
    // Head, version and kind take 6 + 4 + 2 = 12 bytes, so a larger size shows that the text
    // follows them.
    EXPECT_GT(size, 12);
    auto file = RetainPointer<cRWBf>::Adopt(NewMemStream());
    // The stream gives only the byte order here; the record's bytes come from the block.
    RetainPointer<cPassWord> back =
        RetainPointer<cPassWord>::Adopt(cPassWord::PassWord_GetFrom_Block(file.get(), block, size));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->PassWord_Version(), 2u);
    EXPECT_EQ(back->PassWord_Kind(), 1);
    EXPECT_EQ(PassWordU8(back->PassWord_Text()), "Secret42");
    // The ignore flag is not part of the record, so it is lost even though it was set before
    // writing.
    EXPECT_FALSE(back->PassWord_Ignore());
    // The block is still the caller's, and a block cut short gives no password.
    EXPECT_EQ(cPassWord::PassWord_GetFrom_Block(file.get(), block, size - 3), nullptr);
    DISP_HDL(block);

    // A big-endian writer's block, read with the byte order of its file.
    ImageBytes big(true);
    // The block has no version record of its own, so these bytes can be read correctly only with
    // the big-endian stream made below.
    big.header(717).i32(1).i16(2);
    std::u16string rotated;
    for (char16_t c : std::u16string(u"Zz")) rotated.push_back(char16_t(((c << 3) | (c >> 5)) & 0xFF));
    StoredStr(big, rotated);
    auto bigFile = RetainPointer<cRWBf>::Adopt(StreamOver(ImageBytes(true).version(0).bytes(), true));
    std::vector<char> bytes = big.bytes();
    back = RetainPointer<cPassWord>::Adopt(
        cPassWord::PassWord_GetFrom_Block(bigFile.get(), bytes.data(), Long(bytes.size())));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->PassWord_Kind(), 2);
    EXPECT_EQ(PassWordU8(back->PassWord_Text()), "Zz");
}

TEST(PassWord, DuplicateCopiesAllButTheIgnoreFlag) {
    RetainPointer<cPassWord> pw = Make(2, "Secret42");
    pw->PassWord_Set_Ignore(true);
    auto other = RetainPointer<cPassWord>::Adopt(new cPassWord);
    // The copy is written into the object passed in, and that same pointer comes back. It stays
    // owned by other, so the result is not adopted a second time.
    cPassWord* same = pw->PassWord_Duplicate(other.get());
    ASSERT_EQ(same, other.get());
    EXPECT_EQ(other->PassWord_Version(), 2u);
    EXPECT_EQ(other->PassWord_Kind(), 2);
    EXPECT_EQ(PassWordU8(other->PassWord_Text()), "Secret42");
    EXPECT_FALSE(other->PassWord_Ignore());
}
