/*
 * Splits texts with Str_Get_Next_Str and checks both the fields and the code returned with each
 * one. The table test runs whole texts through Split, which calls the tokenizer with one running
 * position until a code says that the text is finished. The second test looks at single calls:
 * where the position ends up and whose memory the field points to.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/text/cStr.h"

namespace {

std::u16string StrTokenizerU(const cStr& s) {
    std::u16string u;
    for (Long i = 0; i < s.Str_Length(); ++i) u.push_back(char16_t(s.Str_Chr_At_Pos(i)));
    return u;
}

using Fields = std::vector<std::pair<std::u16string, Int>>;

// Every field with its result, up to and including the first 4 or 6.
Fields Split(const char16_t* text, Int kind, bool braces, bool quotes, bool keepFields, bool keepLines) {
    cStr s(text), field;
    Fields out;
    Long pos = 0;
    // The guard keeps a position that does not advance from looping without end; the overlong list
    // then fails the comparison.
    for (int guard = 0; guard < 50; ++guard) {
        // The position is carried from call to call and is the only state between them; the field
        // is copied out at once because the next call overwrites it.
        Int r = s.Str_Get_Next_Str(&pos, s.Str_Length(), kind, braces, quotes, keepFields, keepLines, &field);
        out.push_back({StrTokenizerU(field), r});
        if (r == 4 || r == 6) break;
    }
    return out;
}

}  // namespace

TEST(StrTokenizer, Cases) {
    struct Case {
        const char* name;
        const char16_t* text;
        // Going by the rows, 1 splits at tabs, 2 at commas, 6 at semicolons, 3 at anything but
        // letters and digits, 4 where letters and digits meet, and 5 into words that may hold an
        // apostrophe or hyphen. Kind 9 splits at neither commas nor tabs.
        Int kind;
        // Quotes protect separators only when they open a field, and the outer pair is left out.
        // Doubled quotes inside stay doubled, because the field is a view of the text and cannot
        // be rewritten.
        bool braces, quotes, keepFields, keepLines;
        // The codes tell what ended the field: 1 a separator, 2 an LF, 3 a CR or CR LF, 4 the end
        // of the text, 5 a class change or the end of a word. A separator at the very end adds no
        // empty field: "a,b," gives b with 4.
        Fields fields;
    } cases[] = {
        {"commas", u"a,b,c", 2, false, false, false, false, {{u"a", 1}, {u"b", 1}, {u"c", 4}}},
        {"empty field kept", u"a,,b", 2, false, false, true, false, {{u"a", 1}, {u"", 1}, {u"b", 4}}},
        {"empty field skipped", u"a,,b", 2, false, false, false, false, {{u"a", 1}, {u"b", 4}}},
        {"trailing separator", u"a,b,", 2, false, false, true, false, {{u"a", 1}, {u"b", 4}}},
        {"leading separators skipped", u",,a", 2, false, false, false, false, {{u"a", 4}}},
        {"CR LF is one line end", u"x\r\ny", 1, false, false, false, false, {{u"x", 3}, {u"y", 4}}},
        {"LF LF is one line end", u"x\n\ny", 1, false, false, false, true, {{u"x", 2}, {u"y", 4}}},
        {"empty line kept", u"x\r\ry", 1, false, false, false, true, {{u"x", 3}, {u"", 3}, {u"y", 4}}},
        {"empty line skipped", u"x\r\ry", 1, false, false, false, false, {{u"x", 3}, {u"y", 4}}},
        {"quoted comma", u"\"a,b\",c", 2, false, true, false, false, {{u"a,b", 1}, {u"c", 4}}},
        {"quotes not honoured",
         u"\"a,b\",c",
         2,
         false,
         false,
         false,
         false,
         {{u"\"a", 1}, {u"b\"", 1}, {u"c", 4}}},
        {"doubled quotes stay", u"\"a\"\"b\",", 2, false, true, false, false, {{u"a\"\"b", 4}}},
        {"unclosed quote runs to the end", u"\"abc", 2, false, true, false, false, {{u"abc", 4}}},
        {"quoted line end", u"\"a\rb\"\rc", 2, false, true, false, false, {{u"a\rb", 3}, {u"c", 4}}},
        {"quote inside a field", u"a\"b,c", 2, false, true, false, false, {{u"a\"b", 1}, {u"c", 4}}},
        {"brace group skipped",
         u"{note}value;next",
         6,
         true,
         false,
         false,
         false,
         {{u"value", 1}, {u"next", 4}}},
        {"brace group holds separators", u"{a;b}c", 6, true, false, false, false, {{u"c", 4}}},
        {"letter and digit runs",
         u"abc123def",
         4,
         false,
         false,
         false,
         false,
         {{u"abc", 5}, {u"123", 5}, {u"def", 4}}},
        {"words",
         u"  it's well-known!",
         5,
         false,
         false,
         false,
         false,
         {{u"it's", 5}, {u"well-known", 5}, {u"", 4}}},
        {"not letter or digit", u"ab cd", 3, false, false, false, false, {{u"ab", 1}, {u"cd", 4}}},
        {"brace ends a field", u"ab{c}d", 3, true, false, false, false, {{u"ab", 1}, {u"d", 4}}},
        {"only line ends", u"a,b\tc", 9, false, false, false, false, {{u"a,b\tc", 4}}},
        {"tabs", u"a\tb", 1, false, false, false, false, {{u"a", 1}, {u"b", 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Split(c.text, c.kind, c.braces, c.quotes, c.keepFields, c.keepLines), c.fields);
    }
}

TEST(StrTokenizer, FieldIsAViewAndPositionAdvances) {
    cStr s(u"ab,cd"), field(u"old");
    Long pos = 0;
    // The end of 255 lies beyond the five characters and is cut to the length.
    EXPECT_EQ(s.Str_Get_Next_Str(&pos, 255, 2, false, false, false, false, &field), 1);
    // The position is past the comma, at the 'c' where the next field begins.
    EXPECT_EQ(pos, 3);
    EXPECT_FALSE(field.Str_Owned());
    // The field shares the characters of s, so it is usable only while s lives and keeps its
    // buffer.
    EXPECT_EQ(field.Str_Get_DataPtr(), s.Str_Get_DataPtr());
    EXPECT_EQ(s.Str_Get_Next_Str(&pos, 255, 2, false, false, false, false, &field), 4);
    EXPECT_EQ(pos, 5);
    // A call at the end returns 6, leaves the position alone and empties the field, which tells it
    // apart from a last field returned with 4.
    EXPECT_EQ(s.Str_Get_Next_Str(&pos, 255, 2, false, false, false, false, &field), 6);
    EXPECT_EQ(pos, 5);
    EXPECT_TRUE(field.Str_Empty());

    // Kind 3 leaves the position on a '{' that ended a field.
    cStr t(u"ab{");
    pos = 0;
    EXPECT_EQ(t.Str_Get_Next_Str(&pos, 255, 3, false, false, false, false, &field), 1);
    // Stepping over the brace would give 3, and the next call could no longer see that a group
    // begins.
    EXPECT_EQ(pos, 2);
    // A class change leaves the position on the character that ended the field.
    cStr r(u"ab12");
    pos = 0;
    EXPECT_EQ(r.Str_Get_Next_Str(&pos, 255, 4, false, false, false, false, &field), 5);
    // The '1' at position 2 belongs to the next field and would be lost if it were skipped like a
    // separator.
    EXPECT_EQ(pos, 2);
}
