/*
 * Checks the cipher on two levels. cCryptAES works on raw bytes and needs MakeKey to succeed
 * before it encrypts or decrypts; the cStr methods build on 32-byte blocks and turn text into
 * hexadecimal digits, and back, within the same string. Expected values are compared as digits
 * through ToHex and Ascii, and as UTF-16 units through U. The default passphrase is a global
 * setting, so the test that changes it also restores it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/crypt/cCryptAES.h"
#include "core/text/cStr.h"

namespace {

// Takes two digits for each byte; stoi throws if a pair does not start with a digit.
std::vector<unsigned char> FromHex(const std::string& hex) {
    std::vector<unsigned char> out(hex.size() / 2);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<unsigned char>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    return out;
}

std::string ToHex(const char* bytes, int n) {
    // Leaves room for two digits a byte and a closing zero, which the resize then cuts off.
    std::string out(size_t(2 * n) + 1, '\0');
    cCryptAES::Convert_CharStr_To_HexStr(reinterpret_cast<const unsigned char*>(bytes), out.data(), n);
    out.resize(size_t(2 * n));
    return out;
}

std::string Ascii(const cStr& s) {
    std::string out;
    s.Str_Get(out);
    return out;
}

// Copies unit by unit, so a character outside the 16-bit range stays a pair and compares equal to
// a u"" literal.
std::u16string U(const cStr& s) {
    std::u16string u;
    for (Long i = 0; i < s.Str_Length(); ++i) u.push_back(char16_t(s.Str_Chr_At_Pos(i)));
    return u;
}

// Works on a copy of the text. A null passphrase selects the default one.
cStr Enciphered(const char16_t* text, cStr* passphrase) {
    cStr s(text);
    s.Str_EncryptAES(passphrase);
    return s;
}

}  // namespace

TEST(CryptAES, FIPS197Vectors) {
    struct Case {
        const char* name;
        std::string key, cipher;
    } cases[] = {
        {"AES-128", "000102030405060708090a0b0c0d0e0f", "69C4E0D86A7B0430D8CDB78070B4C55A"},
        {"AES-192", "000102030405060708090a0b0c0d0e0f1011121314151617", "DDA97CA4864CDFE06EAF70A0EC0D7191"},
        {"AES-256", "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "8EA2B7CA516745BFEAFC49904B496089"},
        {"AES-128 appendix B", "2b7e151628aed2a6abf7158809cf4f3c", "3925841D02DC09FBDC118597196A0B32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> key = FromHex(c.key);
        // The row's name chooses the plain text: a name with "appendix" in it gets the first, the
        // others share the second.
        std::vector<unsigned char> plain = FromHex(std::string(c.name).find("appendix") != std::string::npos
                                                       ? "3243f6a8885a308d313198a2e0370734"
                                                       : "00112233445566778899aabbccddeeff");
        const char chain[16] = {};
        cCryptAES aes;
        aes.MakeKey(reinterpret_cast<const char*>(key.data()), chain, int(key.size()), 16);
        ASSERT_TRUE(aes.KeyReady());
        char out[16], back[16];
        aes.EncryptBlock(reinterpret_cast<const char*>(plain.data()), out);
        EXPECT_EQ(ToHex(out, 16), c.cipher);
        aes.DecryptBlock(out, back);
        EXPECT_EQ(std::vector<unsigned char>(back, back + 16), plain);

        // With the last argument true the cipher text is hexadecimal: 16 bytes make 32 digits, and
        // one place is for the closing zero. The length passed still counts bytes, in both
        // directions.
        char hex[33];
        aes.Encrypt(reinterpret_cast<const char*>(plain.data()), hex, 16, cCryptAES::kECB, true);
        EXPECT_EQ(std::string(hex), c.cipher);
        aes.Decrypt(hex, back, 16, cCryptAES::kECB, true);
        EXPECT_EQ(std::vector<unsigned char>(back, back + 16), plain);
    }
}

TEST(CryptAES, ModesRoundTripForEveryBlockSize) {
    for (int bs : {16, 24, 32}) {
        for (int mode : {cCryptAES::kECB, cCryptAES::kCBC, cCryptAES::kCFB}) {
            SCOPED_TRACE(testing::Message() << bs << " mode " << mode);
            std::string key = "0123456789abcdef0123456789ABCDEF";
            std::string chain(32, '\x5A');
            // Three blocks, so that the chaining modes also have to carry a block's result into
            // the next.
            std::vector<char> plain(size_t(bs) * 3);
            for (size_t i = 0; i < plain.size(); ++i) plain[i] = char(i * 7 + 1);
            cCryptAES enc, dec;
            // Just the first 24 of the 32 key bytes are used. Both objects need the same key,
            // chain block and block size, and with one for each direction nothing is carried over
            // from encrypting.
            enc.MakeKey(key.data(), chain.data(), 24, bs);
            dec.MakeKey(key.data(), chain.data(), 24, bs);
            std::vector<char> cipher(plain.size(), 0), back(plain.size(), 0);
            enc.Encrypt(plain.data(), cipher.data(), int(plain.size()), mode, false);
            EXPECT_NE(cipher, plain);
            dec.Decrypt(cipher.data(), back.data(), int(cipher.size()), mode, false);
            // CFB is compared whole at this size too, as it combines the data with the transform's
            // output instead of sending the data through the transform.
            if (bs == 32 && mode != cCryptAES::kCFB) {
                // The half-block transform writes only the first 16 bytes of each block.
                for (size_t b = 0; b < plain.size(); b += 32)
                    EXPECT_EQ(std::vector<char>(back.begin() + long(b), back.begin() + long(b) + 16),
                              std::vector<char>(plain.begin() + long(b), plain.begin() + long(b) + 16));
            } else {
                EXPECT_EQ(back, plain);
            }
        }
    }
}

TEST(CryptAES, RefusedKeysAndLengths) {
    cCryptAES aes;
    // A length of 20 bytes is refused, and so is a null key. MakeKey returns nothing to check
    // here, so KeyReady is how a caller finds out.
    aes.MakeKey("k", nullptr, 20, 16);
    EXPECT_FALSE(aes.KeyReady());
    aes.MakeKey(nullptr, nullptr, 16, 16);
    EXPECT_FALSE(aes.KeyReady());
    char out[4] = {'u', 'n', 't', 0};
    // Without a key the call returns with the output untouched.
    aes.Encrypt("abcd", out, 4, cCryptAES::kECB, false);
    EXPECT_STREQ(out, "unt");
    aes.MakeKey("0123456789abcdef", nullptr, 16, 16);
    ASSERT_TRUE(aes.KeyReady());
    char in[20] = "0123456789abcdefxyz";
    char dst[20] = {};
    // 17 is not a multiple of the block size, so nothing is written, not even the one whole block.
    aes.Encrypt(in, dst, 17, cCryptAES::kECB, false);
    EXPECT_EQ(dst[0], 0);
    unsigned char v = 99;
    cCryptAES::Hex2Char("7F", v);
    EXPECT_EQ(v, 0x7F);
    // Conversion stops at the first character that is not a digit or a capital A to F: "7f" gives
    // 7, and "g1" gives 0.
    cCryptAES::Hex2Char("7f", v);
    EXPECT_EQ(v, 7);
    cCryptAES::Hex2Char("g1", v);
    EXPECT_EQ(v, 0);
}

TEST(StrCipher, LengthsAndRoundTrips) {
    cStr pass(u"secret");
    EXPECT_TRUE(Enciphered(u"", &pass).Str_Empty());
    cStr empty;
    EXPECT_TRUE(empty.Str_DecryptAES(&pass)->Str_Empty());
    struct Case {
        const char16_t* text;
        // The text is taken as UTF-8, filled up to whole 32-byte blocks and written as two digits
        // a byte. One byte gives 64 digits, 32 bytes also give 64 because a full block gets no
        // extra one, and 33 bytes give 128.
        Long hexLength;
    } cases[] = {
        {u"a", 64},
        {u"abcdefghijklmnopqrstuvwxyz012345", 64},
        {u"abcdefghijklmnopqrstuvwxyz0123456", 128},
        {u"caf\u00e9 \u65e5\u672c \U0001F600", 64},
        {u"tab\tline\nbell\u0007", 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << cStr(c.text).Str_Length());
        cStr s = Enciphered(c.text, &pass);
        EXPECT_EQ(s.Str_Length(), c.hexLength);
        std::string hex = Ascii(s);
        EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos);
        s.Str_DecryptAES(&pass);
        EXPECT_EQ(U(s), std::u16string(c.text));
    }
}

TEST(StrCipher, HalfBlocksLeaveTheSecondHalfInClear) {
    cStr pass(u"k");
    std::u16string text = u"0123456789ABCDEFsecond-half-text";
    std::string hex = Ascii(Enciphered(text.c_str(), &pass));
    ASSERT_EQ(hex.size(), 64u);
    // Digits 32 to 63 stand for bytes 16 to 31 of the block, where "second-half-text" begins.
    EXPECT_EQ(hex.substr(32, 32), ToHex("second-half-text", 16));
    EXPECT_NE(hex.substr(0, 32), ToHex("0123456789ABCDEF", 16));
}

TEST(StrCipher, Passphrases) {
    std::u16string forty(40, u'p');
    // The change starts at position 35, past the 32 characters that count, so both passphrases
    // give the same result.
    forty.replace(35, 5, u"tail!");
    cStr p40(forty.c_str()), p32(forty.substr(0, 32).c_str());
    EXPECT_EQ(Ascii(Enciphered(u"hello", &p40)), Ascii(Enciphered(u"hello", &p32)));
    // A shorter passphrase is filled up with spaces, so adding them by hand changes nothing.
    cStr p3(u"abc"), padded(u"abc                             ");
    EXPECT_EQ(Ascii(Enciphered(u"hello", &p3)), Ascii(Enciphered(u"hello", &padded)));
    cStr other(u"abd");
    EXPECT_NE(Ascii(Enciphered(u"hello", &p3)), Ascii(Enciphered(u"hello", &other)));

    cStr s = Enciphered(u"hello", &p3);
    // Decrypting works in place, so it is done on a copy; s is needed again below.
    cStr wrong(s);
    wrong.Str_DecryptAES(&other);
    EXPECT_NE(U(wrong), u"hello");
    std::string lower = Ascii(s);
    // The digits are read as capitals only, so cipher text put into lower case no longer gives the
    // text back.
    for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    cStr lowered(lower.c_str());
    lowered.Str_DecryptAES(&p3);
    EXPECT_NE(U(lowered), u"hello");
    // 96 digits are 48 bytes, one and a half blocks; such a length gives an empty string.
    cStr ninetySix(std::u16string(96, u'A').c_str());
    EXPECT_TRUE(ninetySix.Str_DecryptAES(&p3)->Str_Empty());
}

TEST(StrCipher, DefaultPassphraseIsASetting) {
    // Kept for the restore below, since other encryptions without a passphrase depend on this
    // setting.
    const std::string saved = StrCipher_DefaultPassphrase();
    EXPECT_EQ(saved.size(), 24u);
    cStr a = Enciphered(u"pw", nullptr);
    cStr back(a);
    back.Str_DecryptAES(nullptr);
    EXPECT_EQ(U(back), u"pw");
    // The default is used as it is: no space padding, zero bytes after it.
    cStr asGiven(std::u16string(saved.begin(), saved.end()).c_str());
    // The same 24 characters passed in explicitly are followed by eight spaces instead of eight
    // zero bytes, so the keys differ.
    EXPECT_NE(Ascii(Enciphered(u"pw", &asGiven)), Ascii(a));
    StrCipher_Set_DefaultPassphrase("another passphrase value");
    // The setting is read at the time of the call, so a change works at once and restoring it
    // brings back the earlier cipher text.
    EXPECT_NE(Ascii(Enciphered(u"pw", nullptr)), Ascii(a));
    StrCipher_Set_DefaultPassphrase(saved);
    EXPECT_EQ(Ascii(Enciphered(u"pw", nullptr)), Ascii(a));
}

TEST(StrCipher, StoredCipherTextStaysTheSame) {
    // Documents carry cipher text made exactly this way; these values come from a separate
    // reference of the half-block transform and the 32-byte-block key schedule.
    cStr pass(u"Vantrel");
    // The second text is 47 bytes of UTF-8, so it fills two blocks, 128 digits. These values are
    // fixed: a mismatch means that existing documents would no longer be read, so they must not be
    // refreshed from the code's own output.
    struct Case {
        const char16_t* text;
        const char* hex;
    } cases[] = {
        {u"password", "0F8E5F136C8255D05449D3AAAF282EC5278B2A1A24E3A710EF8B8C5B9F70F99E"},
        {u"caf\u00e9 \u65e5\u672c and a longer text over two blocks!",
         "1C8E0FD05D68AE5068D6C2A5CFC8A7392061206C6F6E6765722074657874206F"
         "66E1F1BC86891EF2DBD60CDAA20D224300000000000000000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(Ascii(Enciphered(c.text, &pass)), c.hex);
        // Starts from the stored digits, not from the result above, so reading is checked on its
        // own.
        cStr back(c.hex);
        back.Str_DecryptAES(&pass);
        EXPECT_EQ(U(back), std::u16string(c.text));
    }
}
