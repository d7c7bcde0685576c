/*
 * Exercises cStr by applying one operation at a time and checking the text, the result and, where
 * it matters, the storage left behind. Strings are built from UTF-16 literals and read back
 * through StrU, one character at a time, so the expectations do not depend on how the object keeps
 * its data. Several tests turn on whether a string owns its characters or only refers to outside
 * memory, and on nil, empty and out-of-range arguments. Comparisons are checked against a
 * collation rather than code points, and stored forms go through a memory stream or hand-built
 * byte images.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/mem/cHdl.h"
#include "core/number/cNumLib.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/text/cStr.h"
#include "support/ByteImage.h"

namespace {

// An empty string gives an empty result without a character being read, so this also works when
// the data pointer is null.
std::u16string StrU(const cStr& s) {
    std::u16string u;
    for (Long i = 0; i < s.Str_Length(); ++i) u.push_back(char16_t(s.Str_Chr_At_Pos(i)));
    return u;
}

cStr S(const char16_t* text) { return cStr(text); }

// Emptying has to drop the buffer as well as the length: the pointer must be null and the kind and
// ownership those of a new string.
void ExpectEmptyDefault(const cStr& s) {
    EXPECT_EQ(s.Str_Length(), 0);
    EXPECT_EQ(s.Str_ByteLength(), 0);
    EXPECT_EQ(s.Str_Kind(), cStr::kKindUTF16);
    EXPECT_TRUE(s.Str_Owned());
    EXPECT_EQ(s.Str_Get_DataPtr(), nullptr);
}

}  // namespace

TEST(Str, EmptyForms) {
    ExpectEmptyDefault(cStr());
    cStr a(u"abc");
    a.Str_Cpy();
    ExpectEmptyDefault(a);
    cStr b(u"abc");
    // Copying none of the two bytes must end in the default state, not in an owned buffer of
    // length zero.
    b.Str_Cpy_Data("xy", 0, 0, cStr::kKindUTF16);
    ExpectEmptyDefault(b);
    ExpectEmptyDefault(kNullStr);
}

TEST(Str, CopiesOwnTheirCharacters) {
    cStr a(u"hello");
    cStr b(a);
    // Changing a after the copy shows that b has its own buffer; a shared one would turn both into
    // "jello".
    a.Str_Set_Chr_At_Pos(0, 'j');
    EXPECT_EQ(StrU(a), u"jello");
    EXPECT_EQ(StrU(b), u"hello");
    EXPECT_NE(a.Str_Get_DataPtr(), b.Str_Get_DataPtr());
    // Self-assignment must not release the buffer before copying from it.
    b = b;
    EXPECT_EQ(StrU(b), u"hello");
    // Source and destination are the same object here, so the part must be taken before the old
    // text is dropped: three characters from position 1 of "hello" give "ell".
    b.Str_Cpy(&b, 1, 3);
    EXPECT_EQ(StrU(b), u"ell");
    cStr c;
    // NilL as the length means up to the end, so "jello" from position 2 gives "llo".
    c.Str_Cpy(&a, 2, NilL);
    EXPECT_EQ(StrU(c), u"llo");
    // A start equal to the length is valid and yields an empty string.
    c.Str_Cpy(&a, 5, 1);
    EXPECT_TRUE(c.Str_Empty());
}

TEST(Str, ViewsAreNotEdited) {
    char16_t data[] = {u'a', u'b', u'c'};
    cStr v;
    // Offset and length are in bytes: 2 skips the 'a', and 4 covers the two units 'b' and 'c'.
    v.Str_Reference_Data(cStr::kKindUTF16, reinterpret_cast<char*>(data), 2, 4);
    EXPECT_FALSE(v.Str_Owned());
    EXPECT_EQ(StrU(v), u"bc");
    // Edits on a view are silently ignored, because the characters belong to the array and not to
    // the string.
    v.Str_Insert_Char(0, 'x');
    v.Str_Delete(0, 0);
    v.Str_Set_Chr_At_Pos(0, 'z');
    EXPECT_EQ(StrU(v), u"bc");
    // A copy into a view switches it to its own storage. Writing through the old pointer instead
    // would alter the array, which the last check rules out.
    v.Str_Cpy(u"new");
    EXPECT_TRUE(v.Str_Owned());
    EXPECT_EQ(StrU(v), u"new");
    EXPECT_EQ(std::u16string(data, 3), u"abc");
}

TEST(Str, NumberTexts) {
    cStr s;
    // Zero as an unsigned number gives no text at all, and so do the nil values of the signed
    // types.
    EXPECT_TRUE(s.Str_Cpy_UInt(0)->Str_Empty());
    EXPECT_TRUE(s.Str_Cpy_Int(NilI)->Str_Empty());
    EXPECT_TRUE(s.Str_Cpy_Long(NilL)->Str_Empty());
    // The minimum is written as a subtraction because 2147483648 does not fit a 32-bit int before
    // the minus sign is applied.
    EXPECT_EQ(StrU(*s.Str_Cpy_Long(-2147483647 - 1)), u"-2147483648");
    EXPECT_EQ(StrU(*s.Str_Cpy_Bool(false)), u"false");
    s.Str_Cpy(u"n=");
    // The cast picks the overload that appends a number. The nil that follows adds nothing, so the
    // text goes from "n=" to "n=7" and then to "n=7-3".
    s.Str_Cat(Long(7));
    s.Str_Cat_Long(NilL);
    s.Str_Cat_Int(-3);
    EXPECT_EQ(StrU(s), u"n=7-3");

    // The rows cover a tie that goes to the even digit (2.5 gives "2"), the switch to an exponent
    // for large magnitudes, and the limits on decimals: 45 is cut to 30 and -4 counts as 0.
    struct Case {
        double d;
        Int decimals;
        const char16_t* text;
    } cases[] = {
        {2.5, 0, u"2"},
        {1234.5, 2, u"1234.50"},
        {2e15, 3, u"2.000E+15"},
        {-2e15, 0, u"-2E+15"},
        {1.0, 45, u"1.000000000000000000000000000000"},
        {0.125, -4, u"0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d);
        EXPECT_EQ(StrU(*s.Str_Cpy_Double(c.d, c.decimals, false, false)), c.text);
    }
}

TEST(Str, ReadingNumbers) {
    // An empty string reads as nil for the signed and floating types but as 0 for the unsigned
    // one.
    EXPECT_EQ(cStr().Str_Get_Long(), NilL);
    EXPECT_EQ(cStr().Str_Get_Int(), NilI);
    EXPECT_EQ(cStr().Str_Get_UInt(), 0);
    EXPECT_EQ(cStr().Str_Get_Double(), NilD);
    // Reading stops at the first character that is not part of the number, and values out of range
    // are held at the limits of Long. A few leading blanks are skipped, but the long run of them
    // in the last row makes the result 0.
    struct Case {
        const char16_t* text;
        Long n;
    } cases[] = {
        {u"12abc", 12},
        {u"abc", 0},
        {u"  \t-42", -42},
        {u"+8", 8},
        {u"99999999999", MaxL},
        {u"-99999999999", -MaxL - 1},
        {u"                              5", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << cStr(c.text).Str_Length());
        EXPECT_EQ(cStr(c.text).Str_Get_Long(), c.n);
    }
    // Int and UInt keep only the low 16 bits instead of stopping at a limit: 70000 becomes 4464
    // and 65537 becomes 1.
    EXPECT_EQ(cStr(u"70000").Str_Get_Int(), Int(70000 - 65536));
    EXPECT_EQ(cStr(u"65537").Str_Get_UInt(), 1);
    // The exponent is honoured and the trailing letter ignored: 3.25 times 100 is 325.
    EXPECT_DOUBLE_EQ(cStr(u" 3.25e2x").Str_Get_Double(), 325.0);
}

TEST(Str, ComparisonsIgnoreDiacriticsWidthAndComposition) {
    EXPECT_EQ(S(u"café").Str_Cmp(&kNullStr), 1);
    cStr cafe(u"cafe"), cafeAcute(u"caf\u00e9"), decomposed(u"cafe\u0301");
    EXPECT_EQ(cafeAcute.Str_Cmp(&cafe), 0);
    EXPECT_EQ(cafeAcute.Str_Cmp(&decomposed), 0);
    cStr abc(u"abc"), ABC(u"ABC"), wide(u"\uFF41\uFF42\uFF43");
    EXPECT_NE(abc.Str_Cmp(&ABC), 0);
    EXPECT_EQ(abc.Str_iCmp(&ABC), 0);
    EXPECT_EQ(abc.Str_Cmp(&wide), 0);
    EXPECT_EQ(abc.Str_iCmp("ABC"), 0);
    EXPECT_NE(abc.Str_Cmp("ABC"), 0);
    cStr dash(u"a-b"), ab(u"ab");
    EXPECT_NE(dash.Str_Cmp(&ab), 0);
    cStr a(u"a"), b(u"b");
    EXPECT_EQ(a.Str_Compare(&b, false), -1);
    EXPECT_EQ(b.Str_Compare(&a, true), 1);
    // Only the first two characters count, so "abc" and "ab" are equal here.
    EXPECT_EQ(abc.Str_nCmp(&ab, 2), 0);
    EXPECT_EQ(abc.Str_niCmp(u"ABX", 2), 0);
    // The limit of 3 brings in the last letters, and 'c' sorts before 'x'. With a limit of 2 the
    // same texts would match.
    EXPECT_EQ(abc.Str_niCmp("abx", 3), -1);
}

// Only composition, width, diacritics and (when asked) case are ignored; every other difference
// the collation knows counts.
TEST(Str, ComparisonIgnoresOnlyCompositionWidthDiacriticsAndCase) {
    struct Case {
        const char* name;
        const char16_t* a;
        const char16_t* b;
        // 1 means the pair must differ and 0 that it must be equal; the direction of the
        // difference is not checked against the table.
        Int withCase, ignoringCase;
    } cases[] = {
        {"hiragana and katakana", u"\u3042", u"\u30A2", 1, 1},
        {"hiragana and katakana words", u"\u3072\u3089\u304C\u306A", u"\u30D2\u30E9\u30AC\u30CA", 1, 1},
        {"sharp s and ss", u"Stra\u00DFe", u"Strasse", 1, 1},
        {"capital and small sharp s", u"\u1E9E", u"\u00DF", 1, 0},
        {"ligature and its letters", u"\uFB01", u"fi", 1, 1},
        {"half-width and full-width katakana", u"\uFF71", u"\u30A2", 0, 0},
        {"half-width voiced katakana and the composed one", u"\uFF76\uFF9E", u"\u30AC", 0, 0},
        {"full-width capital", u"\uFF21", u"a", 1, 0},
        {"diacritics and case", u"R\u00E9sum\u00E9", u"resume", 1, 0},
        {"decomposed diacritic", u"Ame\u0301lie", u"Am\u00E9lie", 0, 0},
        {"punctuation", u"a-b", u"ab", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cStr a(c.a), b(c.b);
        EXPECT_EQ(a.Str_Compare(&b, false) != 0, c.withCase != 0);
        EXPECT_EQ(a.Str_Compare(&b, true) != 0, c.ignoringCase != 0);
        // Swapping the operands must flip the sign, otherwise sorting with this comparison would
        // be inconsistent.
        EXPECT_EQ(a.Str_Compare(&b, false), -b.Str_Compare(&a, false));
    }
    // The order is the collation's, not that of the code points.
    cStr lower(u"apple"), upper(u"Banana"), accented(u"\u00E9clair"), plain(u"zebra");
    // By code point 'B' (0x42) would come before 'a' (0x61), and U+00E9 after 'z'. The collation
    // gives the opposite order in both cases.
    EXPECT_EQ(lower.Str_Compare(&upper, false), -1);
    EXPECT_EQ(accented.Str_Compare(&plain, true), -1);
}

// Names are looked up by key among many: two strings share a key exactly when Str_Cmp finds
// them equal.
TEST(Str, EqualityKeysAgreeWithTheComparison) {
    // The list mixes texts that compare equal, such as "cafe" with and without its accent, with
    // near misses such as "Name 1" and "Name1".
    const char16_t* texts[] = {u"",          u"\u0301", u"abc",        u"ABC",         u"\uFF41\uFF42\uFF43",
                               u"caf\u00e9", u"cafe",   u"cafe\u0301", u"Stra\u00DFe", u"Strasse",
                               u"\uFB01",    u"fi",     u"a-b",        u"ab",          u"\u3042",
                               u"\u30A2",    u"\uFF71", u"Name 1",     u"Name 10",     u"Name1"};
    // All 400 ordered pairs are tried, each text with itself included.
    for (const char16_t* a : texts)
        for (const char16_t* b : texts) {
            cStr x(a), y(b);
            std::string kx, ky;
            // Both keys must really have been made, since two strings left empty by a failure
            // would look like a match.
            ASSERT_TRUE(x.Str_Equality_Key(kx));
            ASSERT_TRUE(y.Str_Equality_Key(ky));
            EXPECT_EQ(kx == ky, x.Str_Cmp(&y) == 0) << x.Str_Length() << " against " << y.Str_Length();
        }
    // 8-bit text equals nothing, so it has no key.
    char bytes[] = {'x'};
    cStr narrow;
    narrow.Str_Reference_Data(cStr::kKind8Bit, bytes, 0, 1);
    std::string key;
    EXPECT_FALSE(narrow.Str_Equality_Key(key));
}

// Texts of printable ASCII compare equal only when they are the same characters, which the file
// layer relies on to compare names and paths without the collator.
TEST(Str, PrintableAsciiTextsAreEqualOnlyWhenTheSame) {
    std::vector<std::u16string> texts;
    // Each of the 95 printable characters stands alone once, so a mark that the collation skipped
    // would show up as equal to another.
    for (char16_t c = 0x20; c <= 0x7E; ++c) texts.push_back(std::u16string(1, c));
    // These differ from one another by one slash, space, mark or capital, the kind of difference
    // that must keep two paths apart.
    for (const char16_t* t : {u"foo", u"/foo", u"foo/", u"Foo", u"fo o", u"f-oo", u"f'oo", u"/a/b/doc.vrl",
                              u"/a/b/Doc.vrl", u"/a/b/doc.vrl ", u"/a/b//doc.vrl", u"doc.vrl", u"doc_vrl"})
        texts.push_back(t);
    for (const std::u16string& a : texts)
        for (const std::u16string& b : texts) {
            cStr x(a.c_str()), y(b.c_str());
            EXPECT_EQ(x.Str_Cmp(&y) == 0, a == b) << int(a[0]) << " against " << int(b[0]);
        }
}

TEST(Str, ComparisonEmptyAndNullCases) {
    cStr empty, x(u"x");
    // A null argument equals an empty string. Against a non-empty one the result is 2, which
    // stands apart from the ordering results -1, 0 and 1.
    EXPECT_EQ(empty.Str_nCmp(nullptr, 5), 0);
    EXPECT_EQ(x.Str_nCmp(nullptr, 5), 2);
    EXPECT_EQ(empty.Str_Cmp(&x), -1);
    EXPECT_EQ(x.Str_Cmp(&empty), 1);
    EXPECT_EQ(empty.Str_Cmp(&empty), 0);
    // The cast selects the cStr overload, since a bare nullptr would also fit the character
    // pointer ones.
    EXPECT_EQ(x.Str_niCmp(static_cast<const cStr*>(nullptr), 1), 2);
    EXPECT_EQ(x.Str_Compare(nullptr, false), 2);
    EXPECT_FALSE(cStr::Str_EqualStrings(&x, nullptr));
    cStr X(u"X");
    EXPECT_FALSE(cStr::Str_EqualStrings(&x, &X));
    cStr xx(u"x");
    EXPECT_TRUE(cStr::Str_EqualStrings(&x, &xx));
    char bytes[] = {'x'};
    cStr narrow;
    narrow.Str_Reference_Data(cStr::kKind8Bit, bytes, 0, 1);
    // The letter is the same, but 8-bit text is not comparable with UTF-16 and gives 2 as null
    // does.
    EXPECT_EQ(x.Str_Cmp(&narrow), 2);
}

TEST(Str, Searching) {
    cStr text(u"abcabc"), empty, bc(u"bc"), longer(u"abcabcd");
    // An empty pattern is found at position 0 here, whereas Str_iStr further down answers -1 for
    // it.
    EXPECT_EQ(text.Str_Str(&empty), 0);
    EXPECT_EQ(text.Str_Str(&longer), -1);
    EXPECT_EQ(text.Str_Str(&bc), 1);
    EXPECT_EQ(text.Str_FindStr(&bc), 1);
    // The match lies far inside a long text, with no other 'a' before it.
    std::u16string big(1000, u'x');
    big.replace(900, 3, u"abc");
    cStr bigStr(big.c_str());
    cStr pat(u"abc");
    EXPECT_EQ(bigStr.Str_Str(&pat), 900);
    EXPECT_EQ(text.Str_Chr('c'), 2);
    EXPECT_EQ(text.Str_rChr('c'), 5);
    EXPECT_EQ(text.Str_Chr('z'), -1);
    cStr tail(u"unchanged");
    // Without a match the output string keeps its old content; with one it receives the text from
    // the found character to the end.
    EXPECT_EQ(text.Str_rChr('z', &tail), -1);
    EXPECT_EQ(StrU(tail), u"unchanged");
    EXPECT_EQ(text.Str_rChr('b', &tail), 4);
    EXPECT_EQ(StrU(tail), u"bc");

    EXPECT_EQ(text.Str_iStr(&empty), -1);
    cStr resume(u"my resume"), pattern(u"R\u00e9sum\u00e9");
    // Case and accents are both ignored, so the accented capitalised pattern matches the plain
    // word after "my ".
    EXPECT_EQ(resume.Str_iStr(&pattern), 3);
    EXPECT_EQ(resume.Str_iStr(&pattern, &tail), 3);
    EXPECT_EQ(StrU(tail), u"resume");
    Long at = -1;
    const char16_t hay[] = u"xyab", needle[] = u"AB";
    // Lengths and the reported position are in bytes: the two-unit needle is 4 long, the hay 8,
    // and the match at unit 2 is reported as 4.
    EXPECT_TRUE(cStr::Str_Find_Chars(reinterpret_cast<const char*>(needle), 4,
                                     reinterpret_cast<const char*>(hay), 8, 1, true, &at));
    EXPECT_EQ(at, 4);
    EXPECT_FALSE(cStr::Str_Find_Chars(reinterpret_cast<const char*>(needle), 4,
                                      reinterpret_cast<const char*>(hay), 8, 2, true, &at));
}

TEST(Str, InsertDeleteAndMarks) {
    cStr s(u"abcdef");
    // A range that reaches past the end is cut to the text, and one that starts past the end
    // changes nothing.
    s.Str_Delete(2, 100);
    EXPECT_EQ(StrU(s), u"ab");
    s.Str_Delete(4, 2);
    EXPECT_EQ(StrU(s), u"ab");
    cStr x(u"x");
    // A position beyond the end appends.
    s.Str_Insert(&x, MaxL);
    s.Str_Insert(&x, 0);
    EXPECT_EQ(StrU(s), u"xabx");
    // The inserted string is the target itself, so its text must be taken before the buffer moves:
    // "xa", then "xabx", then "bx".
    s.Str_Insert(&s, 2);
    EXPECT_EQ(StrU(s), u"xaxabxbx");
    s.Str_Cpy(u"ab");
    s.Str_Bracket()->Str_Insert_EOL(1);
    EXPECT_EQ(StrU(s), u"[\rab]");

    // The flags choose the last mark instead of the first, removal of the mark, and a space before
    // the inserted text. A mark that stays ends up after the insertion.
    struct Case {
        bool last, remove, space;
        const char16_t* result;
    } cases[] = {
        {false, false, true, u"a x#b#c"},
        {false, true, true, u"a xb#c"},
        {true, true, false, u"a#bxc"},
        {false, false, false, u"ax#b#c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.last << c.remove << c.space);
        cStr t(u"a#b#c");
        t.Str_Insert_At_Mark(&x, '#', c.last, c.remove, c.space);
        EXPECT_EQ(StrU(t), c.result);
    }
    cStr none(u"ab");
    // With no mark in the text the string goes at the end, still preceded by the space.
    none.Str_Insert_At_Mark(&x, '#', false, true, true);
    EXPECT_EQ(StrU(none), u"ab x");
}

TEST(Str, TrimReplaceAndTruncate) {
    cStr s(u"a.b.c");
    // With both flags set the cut is at the last dot and drops it; with both clear it is at the
    // first dot and keeps it.
    EXPECT_TRUE(s.Str_Truncate('.', true, true));
    EXPECT_EQ(StrU(s), u"a.b");
    s.Str_Cpy(u"a.b.c");
    EXPECT_TRUE(s.Str_Truncate('.', false, false));
    EXPECT_EQ(StrU(s), u"a.");
    s.Str_Cpy(u"abc");
    // False reports that the character was not found, and the text stays as it was.
    EXPECT_FALSE(s.Str_Truncate('.', false, false));
    EXPECT_EQ(StrU(s), u"abc");

    s.Str_Cpy(u"   ");
    EXPECT_TRUE(s.Str_Trim_Char(' ')->Str_Empty());
    s.Str_Cpy(u"--a-b--");
    EXPECT_EQ(StrU(*s.Str_Trim_Char('-')), u"a-b");
    // Each run shrinks to one space, and the runs at the two ends are kept as one space too.
    s.Str_Cpy(u" a   b  ");
    EXPECT_EQ(StrU(*s.Str_Trim_Consecutive_Spaces()), u" a b ");
    s.Str_Cpy(u"\rx\r");
    EXPECT_EQ(StrU(*s.Str_Replace_Char_by_CharCode(13, 32)), u" x ");
    s.Str_Cpy(u"a,b;c d");
    // The 3 is the number of characters to replace that follow it, so the two must be changed
    // together.
    EXPECT_EQ(StrU(*s.Str_Replace_Chars('_', 3, ',', ';', ' ')), u"a_b_c_d");
    // Only a to z change. The accented letter stays, and '{' checks the upper bound because it
    // comes right after 'z'.
    s.Str_Cpy(u"abz\u00e9{");
    EXPECT_EQ(StrU(*s.Str_Change_To_Upper()), u"ABZ\u00e9{");
    // Each CR LF pair becomes a CR, while a lone LF and the reversed pair LF CR are left alone.
    s.Str_Cpy(u"a\r\nb\r\n\nc\n\r");
    EXPECT_EQ(StrU(*s.Str_Convert_CRLF_To_CR()), u"a\rb\r\nc\n\r");
}

TEST(Str, FileExtensions) {
    // The extension may come with or without its dot, only the last one in the name is replaced,
    // and an empty one removes the dot as well.
    struct Case {
        const char16_t* name;
        const char* ext;
        const char16_t* result;
    } cases[] = {
        {u"report.doc", "txt", u"report.txt"},
        {u"plan", ".ics", u"plan.ics"},
        {u"plan.x", "", u"plan"},
        {u"a.b.c", "d", u"a.b.d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ext);
        cStr s(c.name);
        EXPECT_EQ(StrU(*s.SetFileExtensionTo(c.ext)), c.result);
    }
    cStr s(u"plan.doc"), ext(u"caf\u00e9");
    EXPECT_EQ(StrU(*s.SetFileExtensionTo(ext)), u"plan.caf\u00e9");
}

TEST(Str, GettingCharacters) {
    cStr s(u"a\u00e9\u20ac");
    char bytes[8];
    s.Str_Get(bytes, 10, true);
    // U+00E9 fits in one byte, but U+20AC does not and is replaced by '-'.
    EXPECT_STREQ(bytes, "a\xe9-");
    // The filler 9 shows that a terminator is really written. The limit of 2 counts characters
    // only, so three units are filled, while the wchar_t form below includes the terminator in its
    // limit of 3.
    char16_t units[3] = {9, 9, 9};
    s.Str_Get(units, 2, true);
    EXPECT_EQ(std::u16string(units, 3), std::u16string(u"a\u00e9\0", 3));
    wchar_t wide[3];
    s.Str_Get(wide, 3, true);
    EXPECT_EQ(std::wstring(wide), L"a\u00e9");
    cStr part;
    s.Str_Get(&part, 1, 9);
    EXPECT_EQ(StrU(part), u"\u00e9\u20ac");
    // The last argument is an end position, not a count: an end before the start gives nothing,
    // and the 9 above was cut to the text.
    s.Str_Get(&part, 2, 1);
    EXPECT_TRUE(part.Str_Empty());
    // The cast only selects the character type. The returned block belongs to the caller, who
    // disposes of it below.
    char16_t* block = s.Str_Get_Hdl(static_cast<char16_t*>(nullptr));
    EXPECT_EQ(HDL_SIZE(reinterpret_cast<char*>(block)) >= 6, true);
    EXPECT_EQ(std::u16string(block, 3), u"a\u00e9\u20ac");
    DISP_HDL(reinterpret_cast<char*>(block));
    EXPECT_EQ(cStr::Str_Len(u"abcd"), 4);
    EXPECT_EQ(cStr().Str_Chr_At_Pos(0), 0);
    EXPECT_TRUE(cStr(u"x7").Str_Char_Pos_Is_Num(1));
}

TEST(Str, CharacterClassesAreThoseOfTheCLocale) {
    // Going past 0xFF catches a test that looks only at the low byte, where 0x130 would pass for
    // '0' (0x30).
    for (UInt c = 0; c < 0x300; ++c) {
        SCOPED_TRACE(c);
        bool digit = c >= '0' && c <= '9';
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        EXPECT_EQ(cStr::Str_Char_Is_Num(c), digit);
        EXPECT_EQ(cStr::Str_Char_Is_Alpha(c), letter);
        EXPECT_EQ(cStr::Str_Char_Is_AlphaNum(c), digit || letter);
        EXPECT_EQ(cStr::Str_Char_is_Word_Able(c), digit || letter || c == 39 || c == 45);
        EXPECT_EQ(cStr::Str_Char_Is_WhiteSpace(c), (c >= 9 && c <= 13) || c == 32);
    }
    // As a char this value may be negative, and it must still be refused.
    EXPECT_FALSE(cStr::Str_Char_Is_Num(char(0xB9)));
}

TEST(Str, StoredFormRoundTrip) {
    auto h = ZOV::RetainPointer<cRWBf>::Adopt(NewMemStream());
    // The last character takes two UTF-16 units, which must both survive the trip.
    cStr written(u"Plan \u00e9t\u00e9 \U0001F600");
    ASSERT_EQ(written.Str_ApndTo_RWBf(h.get()), 0);
    ASSERT_EQ(cStr().Str_ApndTo_RWBf(h.get()), 0);
    // Both targets start with text, so a read that left one untouched would be noticed. They are
    // read in the order of writing, the empty string from a record of its own.
    cStr back(u"old"), empty(u"old");
    ASSERT_EQ(back.Str_GetFrom_RWBf(h.get()), 0);
    ASSERT_EQ(empty.Str_GetFrom_RWBf(h.get()), 0);
    EXPECT_EQ(StrU(back), StrU(written));
    EXPECT_TRUE(empty.Str_Empty());
}

TEST(Str, StoredFormFromTheOtherByteOrder) {
    // Version 1, length 6, then "A\u00e9\u20ac" as a big-endian writer stored them.
    const unsigned char image[] = {0, 1, 0, 0, 0, 6, 0, 'A', 0, 0xE9, 0x20, 0xAC};
    auto h = ZOV::RetainPointer<cRWBf>::Adopt(NewMemStream());
    // The machine type has to be set before the read, since it decides the byte order of the
    // version, the length and the characters.
    h.get()->SetMachineType(MachineType_Mac);
    h.get()->RWBf_Set_DataHdl(DATA_TO_HDL(reinterpret_cast<const char*>(image), 0, sizeof image),
                              sizeof image);
    cStr s;
    ASSERT_EQ(s.Str_GetFrom_RWBf(h.get()), 0);
    EXPECT_EQ(StrU(s), u"A\u00e9\u20ac");
}

TEST(Str, FailedReadLeavesTheString) {
    // The block claims 8 bytes but only 2 follow.
    const unsigned char image[] = {1, 0, 8, 0, 0, 0, 'A', 0};
    auto h = ZOV::RetainPointer<cRWBf>::Adopt(NewMemStream());
    h.get()->RWBf_Set_DataHdl(DATA_TO_HDL(reinterpret_cast<const char*>(image), 0, sizeof image),
                              sizeof image);
    // The old text must survive the error, so the target may be replaced only once the whole block
    // has been read.
    cStr s(u"keep");
    EXPECT_NE(s.Str_GetFrom_RWBf(h.get()), 0);
    EXPECT_EQ(StrU(s), u"keep");
}

TEST(Str, NumberFormatTextComesFromTheNumberLibrary) {
    cStr expected, s;
    // The expected text is produced by the library itself, so the test does not fix which
    // separators it uses.
    cNumLib::NumLib_NumStr_From_Double(1234567.5, &expected, true, cNumLib::NumLib_NumDispFormat(2), nullptr,
                                       nullptr, false);
    EXPECT_EQ(StrU(*s.Str_Cpy_Double(1234567.5, 2, true, false)), StrU(expected));
    // The format asks for 30 decimals although the call below passes 45, the same cut as in
    // NumberTexts.
    cNumLib::rNumFormat currency = cNumLib::NumLib_NumDispFormat(30);
    currency.flags[cNumLib::kFlagCurrency] = true;
    cNumLib::NumLib_NumStr_From_Double(-3.25, &expected, true, currency, nullptr, nullptr, false);
    EXPECT_EQ(StrU(*s.Str_Cpy_Double(-3.25, 45, true, true)), StrU(expected));
}
