/*
 * Checks how cStr converts text between UTF-16 units, Mac Roman and other 8-bit encodings, UTF-8,
 * Pascal strings and file data. Each test feeds literal bytes or units in and compares the result
 * unit by unit through StrConvertU, or byte by byte through Hex. The shared converters, the key
 * script, the application encoding and the file access host are state outside any one string, so a
 * test that changes the script, the encoding or the host puts it back before it ends.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/text/IStrFileAccessHost.h"
#include "core/text/cStr.h"

namespace {

// Copies unit by unit, so a surrogate pair shows up as two entries, and a string held as 8-bit can
// be compared in the same way as one held as UTF-16.
std::u16string StrConvertU(const cStr& s) {
    std::u16string u;
    for (Long i = 0; i < s.Str_Length(); ++i) u.push_back(char16_t(s.Str_Chr_At_Pos(i)));
    return u;
}

std::string Hex(const std::string& bytes) {
    static const char d[] = "0123456789ABCDEF";
    std::string h;
    // The bytes must be taken as unsigned: where char is signed, 0xE2 would be negative and index
    // outside the digit table. As unsigned it gives d[14] and d[2], "E2".
    for (unsigned char c : bytes) {
        h.push_back(d[c >> 4]);
        h.push_back(d[c & 15]);
    }
    return h;
}

}  // namespace

TEST(StrConvert, MultiToWide) {
    char16_t out[16];
    // A length of zero gives 0, with no terminator counted, while other results here include the
    // terminator.
    EXPECT_EQ(cStr::Str_Multi_To_Wide("abc", 0, out, 16, 0), 0);
    // Filling the buffer first shows that the zero at out[3] is written by the next call and is
    // not left over from before.
    std::fill(std::begin(out), std::end(out), u'#');
    EXPECT_EQ(cStr::Str_Multi_To_Wide("abc", 3, out, 16, 0), 4);
    EXPECT_EQ(std::u16string(out, 4), std::u16string(u"abc\0", 4));
    // A length of -1 means the text runs up to its terminating zero: two characters plus the
    // terminator make 3.
    EXPECT_EQ(cStr::Str_Multi_To_Wide("xy", -1, out, 16, 0), 3);
    // Mac Roman 0x8E is e acute, 0xDB the euro sign.
    EXPECT_EQ(cStr::Str_Multi_To_Wide("\x8E\xDB", 2, out, 16, 0), 3);
    EXPECT_EQ(std::u16string(out, 2), u"\u00e9\u20ac");
    EXPECT_EQ(cStr::Str_Multi_To_Wide("\xC3\xA9", 2, out, 16, 65001), 2);
    EXPECT_EQ(out[0], u'\u00e9');
    // Bytes that are no UTF-8 fall back to Mac Roman.
    EXPECT_EQ(cStr::Str_Multi_To_Wide("\x8E", 1, out, 16, 65001), 2);
    EXPECT_EQ(out[0], u'\u00e9');
}

TEST(StrConvert, WideToMultiAndEightBitForms) {
    char out[8];
    const char16_t text[] = u"\u00e9\u4e00a";
    // Three units give three bytes and a terminator. U+4E00 has no Mac Roman byte and becomes a
    // question mark.
    EXPECT_EQ(cStr::Str_Wide_To_Multi(text, 3, out, 8), 4);
    EXPECT_STREQ(out, "\x8E?a");
    // The buffer size includes the terminator, so a size of 2 leaves room for one character and
    // the text is cut there.
    EXPECT_EQ(cStr::Str_Wide_To_Multi(text, 3, out, 2), 2);
    EXPECT_STREQ(out, "\x8E");
    EXPECT_EQ(cStr::Str_Wide_To_Multi(text, 0, out, 8), 0);

    cStr euro(u"a\u20ac");
    std::string narrow;
    // The plain narrow form puts a hyphen in place of the euro sign; Str_Get_Multi below keeps it
    // as the Mac Roman byte 0xDB.
    euro.Str_Get(narrow);
    EXPECT_EQ(narrow, "a-");
    std::string utf8;
    euro.Str_Get_UTF8string(utf8);
    EXPECT_EQ(Hex(utf8), "61E282AC");
    char multi[8] = {};
    euro.Str_Get_Multi(multi, 8);
    EXPECT_STREQ(multi, "a\xDB");
    cStr s("caf\x8E");
    EXPECT_EQ(StrConvertU(s), u"caf\u00e9");
}

TEST(StrConvert, CharactersBeyondTheBasicPlaneUseSurrogatePairs) {
    cStr s;
    s.Str_Cpy(std::wstring(L"a\U0001F600"));
    // U+1F600 less 0x10000 is 0xF600. Its upper ten bits, 0x3D, give 0xD83D and its lower ten,
    // 0x200, give 0xDE00.
    EXPECT_EQ(StrConvertU(s), u"a\xD83D\xDE00");
    std::wstring back;
    s.Str_Get(back);
    EXPECT_EQ(back, L"a\U0001F600");
    // Three places hold the letter, the emoji and the terminator only where wchar_t has 32 bits;
    // with 16-bit units the pair would need a fourth.
    wchar_t w[3];
    s.Str_Get(w, 3, true);
    EXPECT_EQ(std::wstring(w), L"a\U0001F600");
    // A std::string is read as UTF-8, unlike the char pointer given to the constructor in the test
    // above, which is read as Mac Roman.
    s.Str_Cpy(std::string("\xF0\x9F\x98\x80"));
    EXPECT_EQ(StrConvertU(s), u"\xD83D\xDE00");
    std::string utf8;
    s.Str_Get_UTF8string(utf8);
    EXPECT_EQ(Hex(utf8), "F09F9880");
    cStr cat(u"x");
    cat.Str_Cat(L"\U00010348");
    EXPECT_EQ(StrConvertU(cat), u"x\xD800\xDF48");
    // A lone surrogate has no UTF-8 form.
    cStr lone(u"a\xD800"
              u"b");
    lone.Str_Get_UTF8string(utf8);
    EXPECT_EQ(Hex(utf8), "61EFBFBD62");
}

TEST(StrConvert, InvalidUTF8BecomesReplacementCharacters) {
    // A sequence cut short gives one U+FFFD for its valid start, and the letter after it is kept:
    // E2 82 41 becomes U+FFFD and A. Where the second byte can't follow the lead, each byte is
    // replaced by itself, so E0 80 AF gives three. Some literals are split because a hex escape
    // would otherwise take the next letter as another digit.
    struct Case {
        const char* name;
        const char* bytes;
        std::u16string text;
    } cases[] = {
        {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"lone surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"truncated then letter",
         "\xE2\x82"
         "A",
         u"\uFFFDA"},
        {"lead then letter",
         "\xC3"
         "A",
         u"\uFFFDA"},
        {"stray continuation",
         "a\x80"
         "b",
         u"a\uFFFDb"},
        {"above StrConvertU+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"truncated at end", "\xF0\x9F\x98", u"\uFFFD"},
        {"valid", "\xC3\xA9\xE2\x82\xAC", u"\u00e9\u20ac"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cStr s;
        s.Str_Cpy(std::string(c.bytes));
        EXPECT_EQ(StrConvertU(s), c.text);
    }
}

TEST(StrConvert, ControlCharactersSurviveUTF8) {
    cStr s(u"a\u0007b\u0001");
    std::string utf8;
    s.Str_Get_UTF8string(utf8);
    // The literal is split so that the escape ends at 07; unsplit, the b would be read as a hex
    // digit.
    EXPECT_EQ(utf8, std::string("a\x07"
                                "b\x01"));
}

TEST(StrConvert, TextFileData) {
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        bool utf8;
        std::u16string text;
    } cases[] = {
        {"UTF-16 other order", {0xFE, 0xFF, 0x00, 0x41}, false, u"A"},
        {"UTF-16 this order", {0xFF, 0xFE, 0x41, 0x00}, false, u"A"},
        {"UTF-8 mark skipped", {0xEF, 0xBB, 0xBF, 0x41}, false, u"A"},
        {"UTF-8 mark kept", {0xEF, 0xBB, 0xBF, 0x41}, true, u"\uFEFFA"},
        {"UTF-8 without mark", {0xC3, 0xA9}, true, u"\u00e9"},
        {"8-bit", {0x8E, 0x41}, false, u"\u00e9A"},
        {"single byte", {0x41}, false, u"A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The call needs writable bytes, since it may swap them in place, so each case works on a
        // copy.
        std::vector<unsigned char> data = c.bytes;
        cStr s;
        s.Str_Reference_TextFile_Data(reinterpret_cast<char*>(data.data()), 0, Long(data.size()), true,
                                      c.utf8);
        EXPECT_EQ(StrConvertU(s), c.text);
        EXPECT_EQ(s.Str_Kind(), cStr::kKindUTF16);
        EXPECT_TRUE(s.Str_Owned());
    }
    unsigned char one[] = {'Q'};
    cStr view;
    // With the fourth argument false, 8-bit data is neither converted nor owned: the string refers
    // to the caller's array, which must outlive it.
    view.Str_Reference_TextFile_Data(reinterpret_cast<char*>(one), 0, 1, false, false);
    EXPECT_EQ(view.Str_Kind(), cStr::kKind8Bit);
    EXPECT_FALSE(view.Str_Owned());
    EXPECT_EQ(StrConvertU(view), u"Q");
    unsigned char swapped[] = {0xFE, 0xFF, 0x00, 0x42, 0x20, 0xAC};
    view.Str_Reference_TextFile_Data(reinterpret_cast<char*>(swapped), 0, 6, false, false);
    EXPECT_EQ(StrConvertU(view), u"B\u20ac");
    // The swap to this machine's order is done in the caller's own buffer: the bytes 00 42 have
    // become 42 00.
    EXPECT_EQ(swapped[2], 0x42);
}

TEST(StrConvert, PascalBOMAndOtherForms) {
    cStr s(u"ab");
    s.Str_Prepend_BOM();
    EXPECT_EQ(StrConvertU(s), u"\uFEFFab");
    cStr e;
    e.Str_Prepend_BOM();
    EXPECT_EQ(StrConvertU(e), u"\uFEFF");

    std::u16string many(300, u'x');
    cStr longText(many.c_str());
    char pascal[256];
    longText.Str_Get_Pascal(pascal, 255);
    // The size given includes the length byte, so 255 leaves 254 characters, the last at index
    // 254.
    EXPECT_EQ(static_cast<unsigned char>(pascal[0]), 254);
    EXPECT_EQ(pascal[254], 'x');
    cStr p;
    EXPECT_TRUE(p.Str_Cpy_Pascal(nullptr)->Str_Empty());
    const unsigned char ps[] = {3, 'a', 0x8E, 'c'};
    EXPECT_EQ(StrConvertU(*p.Str_Cpy_Pascal(ps)), u"a\u00e9c");

    std::string big(2000, 'y');
    cStr multi;
    multi.Str_Cpy_Multi(big.c_str(), Long(big.size()));
    EXPECT_EQ(multi.Str_Length(), 2000);
    // The offset comes before the length: skip two bytes, then take two.
    multi.Str_Cpy_Multi_Data("..ab", 2, 2);
    EXPECT_EQ(StrConvertU(multi), u"ab");

    // Characters outside ASCII are escaped byte by byte from their UTF-8 form, so U+00E9 becomes
    // %C3%A9. Delimiters such as / ? & # stay as they are, and a percent sign followed by <
    // becomes %25.
    struct Case {
        const char16_t* in;
        const char16_t* out;
    } cases[] = {
        {u"a b", u"a%20b"},
        {u"caf\u00e9", u"caf%C3%A9"},
        {u"/p?q=1&r=[2]#f", u"/p?q=1&r=[2]#f"},
        {u"50%<>\"", u"50%25%3C%3E%22"},
    };
    for (const auto& c : cases) {
        cStr t(c.in);
        EXPECT_EQ(StrConvertU(*t.Canonicalize()), c.out);
    }
}

TEST(StrConvert, SharedConvertersAreMadeAndRemade) {
    cStr::Str_Set_CurScriptCode();
    EXPECT_EQ(cStr::Str_Set_UnicodeToTextRunInfo(), 0);
    EXPECT_EQ(cStr::Str_Set_TextToUnicodeInfo(), 0);
    UConverter* a = cStr::Str_Get_TextToUnicodeInfo();
    EXPECT_NE(a, nullptr);
    EXPECT_EQ(cStr::Str_Get_TextToUnicodeInfo(), a);
    cStr::Str_Dispose_TextToUnicodeInfo();
    cStr::Str_Dispose_UnicodeToTextRunInfo();
    // Asking after disposal makes a converter again. Only non-null is checked, as a new converter
    // may be given the old address.
    EXPECT_NE(cStr::Str_Get_TextToUnicodeInfo(), nullptr);
    EXPECT_NE(cStr::Str_Get_UnicodeToTextRunInfo(), nullptr);
}

TEST(StrConvert, JapaneseScriptAndApplicationEncoding) {
    cStr::Str_Set_KeyScript(1);
    cStr kana("\x82\xA0");
    // The script is shared by all strings, so it is set back before the check; kana was already
    // converted when it was constructed.
    cStr::Str_Set_KeyScript(0);
    EXPECT_EQ(StrConvertU(kana), u"\u3042");

    cStr::Str_Set_AppTextEncoding("ISO-8859-1");
    // 0xE9 tells the encodings apart: it is e acute in ISO-8859-1 but E grave in Mac Roman.
    cStr latin("\xE9");
    cStr::Str_Set_AppTextEncoding(nullptr);
    EXPECT_EQ(StrConvertU(latin), u"\u00e9");
    EXPECT_STREQ(cStr::Str_Get_AppTextEncoding(), "macos-0_2-10.2");
}

namespace {

// Serves file contents from memory and ignores which file is asked for. An unreadable file is a
// null handle, with the size left untouched.
class FakeFiles : public IStrFileAccessHost {
public:
    std::string contents;
    bool readable = true;
    char* FileToHdl(cFileInfo*, Long* size) override {
        if (!readable) return nullptr;
        *size = Long(contents.size());
        return DATA_TO_HDL(contents.data(), 0, *size);
    }
    void FullPathName(cFileInfo*, cStr* out) override { out->Str_Cpy(u"/tmp/plan.vrl"); }
};

}  // namespace

TEST(StrConvert, FileContentsAndPath) {
    FakeFiles files;
    StrFileAccessHost_Set(&files);
    // The fake never looks at the file, so any non-null address will do; it must not be
    // dereferenced as a cFileInfo.
    cFileInfo* someFile = reinterpret_cast<cFileInfo*>(&files);
    files.contents = "caf\xC3\xA9";
    cBugCapture log;
    cStr s;
    s.Str_Cpy_FileContents(someFile, true);
    EXPECT_EQ(StrConvertU(s), u"caf\u00e9");
    EXPECT_TRUE(log.contains("Str_Cpy_FileContents - Text File String (converted from UTF8): "));
    files.contents = "caf\x8E";
    EXPECT_EQ(StrConvertU(*s.Str_Cpy_FileContents(someFile, false)), u"caf\u00e9");
    files.readable = false;
    // A failed read empties the string and does not leave the text of the previous read in it.
    EXPECT_TRUE(s.Str_Cpy_FileContents(someFile, false)->Str_Empty());
    EXPECT_TRUE(s.Str_Cpy_FileContents(nullptr, false)->Str_Empty());
    EXPECT_EQ(StrConvertU(*s.Str_Cpy_FilePath(someFile)), u"/tmp/plan.vrl");
    EXPECT_TRUE(log.contains("Str_Cpy_FilePath - Full file's path: </tmp/plan.vrl>"));
    EXPECT_TRUE(s.Str_Cpy_FilePath(nullptr)->Str_Empty());
    // The host is a plain pointer to a local object, so it must be cleared before files goes out
    // of scope.
    StrFileAccessHost_Set(nullptr);
}
