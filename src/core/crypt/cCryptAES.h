// Rijndael block cipher with 16-, 24- and 32-byte keys and blocks, in electronic-codebook,
// cipher-block-chaining and cipher-feedback modes. The 32-byte block transform enciphers
// only the first half of the block: stored passwords depend on exactly that.
#pragma once

#include <string>

#include "core/cTypes.h"

class cCryptAES {
public:
    enum Mode { kECB = 0, kCBC = 1, kCFB = 2 };

    cCryptAES();
    virtual ~cCryptAES();

    // keyLength and blockSize each 16, 24 or 32; otherwise the object stays without a key.
    void MakeKey(const char* key, const char* chain, int keyLength, int blockSize);
    bool KeyReady() const { return mKeyReady; }

    void EncryptBlock(const char* in, char* out);
    void DecryptBlock(const char* in, char* out);
    // The transform of 32-byte blocks: the 14 AES rounds on the first 16 bytes, with the
    // first four words of each round key; the other 16 output bytes are not written.
    void DefEncryptBlock(const char* in, char* out);
    void DefDecryptBlock(const char* in, char* out);

    // n must be a multiple of the block size. With hex, out receives 2n upper-case
    // hexadecimal characters and a NUL (2n + 1 bytes); for Decrypt, in holds 2n of them
    // and is decoded in place first.
    void Encrypt(const char* in, char* out, int n, int mode, bool hex);
    void Decrypt(char* in, char* out, int n, int mode, bool hex);

    static void Convert_CharStr_To_HexStr(const unsigned char* bytes, char* out, int n);
    static void Convert_HexStr_To_CharStr(const char* hex, unsigned char* out, int n);
    // Digits and upper-case 'A' to 'F' only; any other character ends the pair.
    static void Hex2Char(const char* pair, unsigned char& value);

private:
    static constexpr int kMaxRounds = 14;
    static constexpr int kMaxBC = 8;

    void Transform(const char* in, char* out, bool encrypt, int words);
    void ModeRun(const char* in, char* out, int n, int mode, bool encrypt);

    bool mKeyReady = false;
    ULong mKe[kMaxRounds + 1][kMaxBC] = {};
    ULong mKd[kMaxRounds + 1][kMaxBC] = {};
    int mKeyLength = 0;
    int mBlockSize = 0;
    int mRounds = 0;
    unsigned char mChain0[32] = {};
    unsigned char mChain[32] = {};
};

// The passphrase used when the caller gives none: a setting whose value must equal the one
// that the documents to be read were enciphered with (the package library installs it at
// start-up); the built-in value until then.
void StrCipher_Set_DefaultPassphrase(const std::string& text);
const std::string& StrCipher_DefaultPassphrase();
const char* StrCipher_BuiltInPassphrase();
