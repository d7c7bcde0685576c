#include <cstring>
#include <string>
#include <vector>

#include "core/crypt/cCryptAES.h"
#include "core/text/cStr.h"

namespace {

// The value every document's password was enciphered with before the passphrase became a
// setting: changing it would lock those documents.
constexpr const char* kBuiltInPassphrase = "VantrelSchedule-Pass-Key";

constexpr int kKeySize = 32;
constexpr int kBlockSize = 32;

std::string& DefaultPassphrase() {
    static std::string value = kBuiltInPassphrase;
    return value;
}

// The 32 key bytes: the passphrase's first 32 characters padded with spaces, or the default
// passphrase as it is; each character one byte ('-' above 255), zero bytes after.
void MakeKey(const cStr* passphrase, char (&key)[kKeySize]) {
    std::fill(std::begin(key), std::end(key), 0);
    if (passphrase) {
        for (Long i = 0; i < kKeySize; ++i) {
            UInt c = i < passphrase->Str_Length() ? passphrase->Str_Chr_At_Pos(i) : UInt(' ');
            key[i] = char(c < 256 ? c : '-');
        }
        return;
    }
    const std::string& text = DefaultPassphrase();
    for (size_t i = 0; i < text.size() && i < size_t(kKeySize); ++i) key[i] = text[i];
}

// The round keys of the key used last are kept: every document read deciphers its password
// with the same key, and making them is most of deciphering a short text.
void Keyed(cCryptAES& cipher, const cStr* passphrase) {
    char key[kKeySize];
    MakeKey(passphrase, key);
    struct Last {
        bool made = false;
        char key[kKeySize] = {};
        cCryptAES cipher;
    };
    static thread_local Last last;
    if (!last.made || std::memcmp(last.key, key, sizeof key) != 0) {
        const char chain[kBlockSize] = {};
        last.cipher.MakeKey(key, chain, kKeySize, kBlockSize);
        std::memcpy(last.key, key, sizeof key);
        last.made = true;
    }
    cipher = last.cipher;
}

Long RoundUp(Long n) { return (n + kBlockSize - 1) / kBlockSize * kBlockSize; }

}  // namespace

void StrCipher_Set_DefaultPassphrase(const std::string& text) { DefaultPassphrase() = text; }

const std::string& StrCipher_DefaultPassphrase() { return DefaultPassphrase(); }

const char* StrCipher_BuiltInPassphrase() { return kBuiltInPassphrase; }

cStr* cStr::Str_EncryptAES(cStr* passphrase) {
    cCryptAES cipher;
    Keyed(cipher, passphrase);
    std::string utf8;
    Str_Get_UTF8string(utf8);
    Long n = RoundUp(Long(utf8.size()));
    std::vector<char> area(size_t(n) + 1, 0), out(size_t(2 * n) + 1, 0);
    std::copy(utf8.begin(), utf8.end(), area.begin());
    cipher.Encrypt(area.data(), out.data(), int(n), cCryptAES::kCFB, true);
    return Str_Cpy(out.data());
}

cStr* cStr::Str_DecryptAES(cStr* passphrase) {
    cCryptAES cipher;
    Keyed(cipher, passphrase);
    std::string hex;
    Str_Get_UTF8string(hex);
    Long p = RoundUp(Long(hex.size()));
    Long n = p / 2;
    std::vector<char> area(size_t(p) + 1, 0), out(size_t(n) + 1, 0);
    std::copy(hex.begin(), hex.end(), area.begin());
    cipher.Decrypt(area.data(), out.data(), int(n), cCryptAES::kCFB, true);
    return Str_Cpy(std::string(out.data()));
}
