/*
 * Rijndael block cipher with keys and blocks of 16, 24 or 32 bytes, run over a buffer in CBC, CFB
 * or independent blocks, with optional hex text. MakeKey must succeed first: it sets the sizes,
 * the round keys for both directions and the chain. Encrypt and Decrypt check their arguments and
 * go to ModeRun, which feeds single blocks to Transform. The chain lives in the object and carries
 * on from one call to the next, so a new message that starts from the initial chain needs MakeKey
 * again.
 */
#include "core/crypt/cCryptAES.h"

#include <cstring>
#include <vector>

namespace {

using Byte = unsigned char;

// Doubles a in the cipher's byte field: when the top bit is shifted out, 0x1B is folded back in,
// so 0x80 gives 0x1B.
Byte XTime(Byte a) { return Byte((a << 1) ^ ((a & 0x80) ? 0x1B : 0)); }

// Multiplies by adding, with exclusive or, the doublings of a that the bits of b select. For a =
// 0x57 and b = 3 that is 0x57 ^ 0xAE = 0xF9.
Byte Mul(Byte a, Byte b) {
    Byte r = 0;
    while (b) {
        if (b & 1) r ^= a;
        a = XTime(a);
        b >>= 1;
    }
    return r;
}

Byte Rotl8(Byte x, int s) { return Byte((x << s) | (x >> (8 - s))); }

// The Rijndael S-box and its inverse, built from the field inverse and the affine map.
struct SBoxes {
    Byte s[256];
    Byte si[256];
    SBoxes() {
        Byte p = 1, q = 1;
        // Each pass multiplies p by 3 and divides q by 3, so q stays the inverse of p; the first
        // pass gives p = 3, q = 0xF6. Powers of 3 reach all 255 non-zero bytes before p is 1
        // again.
        do {
            p = Byte(p ^ Byte(p << 1) ^ ((p & 0x80) ? 0x1B : 0));
            q ^= Byte(q << 1);
            q ^= Byte(q << 2);
            q ^= Byte(q << 4);
            if (q & 0x80) q ^= 0x09;
            s[p] = Byte(q ^ Rotl8(q, 1) ^ Rotl8(q, 2) ^ Rotl8(q, 3) ^ Rotl8(q, 4) ^ 0x63);
        } while (p != 1);
        // Zero has no inverse and the loop never reaches it, so its entry is set by hand.
        s[0] = 0x63;
        for (int i = 0; i < 256; ++i) si[s[i]] = Byte(i);
    }
};

const SBoxes& Boxes() {
    static const SBoxes boxes;
    return boxes;
}

// Row shifts of the Rijndael specification by block width in words.
void ShiftOffsets(int nb, int (&c)[4]) {
    // Row r is rotated by c[r] columns: 0, 1, 2, 3 for blocks of four or six words, 0, 1, 3, 4 for
    // eight.
    c[0] = 0;
    c[1] = 1;
    c[2] = nb == 8 ? 3 : 2;
    c[3] = nb == 8 ? 4 : 3;
}

ULong SubWord(ULong w) {
    const Byte* s = Boxes().s;
    return (ULong(s[(w >> 24) & 0xFF]) << 24) | (ULong(s[(w >> 16) & 0xFF]) << 16) |
           (ULong(s[(w >> 8) & 0xFF]) << 8) | ULong(s[w & 0xFF]);
}

void MixColumn(Byte* a, bool inverse) {
    // The old bytes are kept aside because each new byte depends on all four.
    Byte a0 = a[0], a1 = a[1], a2 = a[2], a3 = a[3];
    if (!inverse) {
        a[0] = Byte(Mul(a0, 2) ^ Mul(a1, 3) ^ a2 ^ a3);
        a[1] = Byte(a0 ^ Mul(a1, 2) ^ Mul(a2, 3) ^ a3);
        a[2] = Byte(a0 ^ a1 ^ Mul(a2, 2) ^ Mul(a3, 3));
        a[3] = Byte(Mul(a0, 3) ^ a1 ^ a2 ^ Mul(a3, 2));
    } else {
        a[0] = Byte(Mul(a0, 14) ^ Mul(a1, 11) ^ Mul(a2, 13) ^ Mul(a3, 9));
        a[1] = Byte(Mul(a0, 9) ^ Mul(a1, 14) ^ Mul(a2, 11) ^ Mul(a3, 13));
        a[2] = Byte(Mul(a0, 13) ^ Mul(a1, 9) ^ Mul(a2, 14) ^ Mul(a3, 11));
        a[3] = Byte(Mul(a0, 11) ^ Mul(a1, 13) ^ Mul(a2, 9) ^ Mul(a3, 14));
    }
}

// The word's high byte is row 0, the layout in which Transform applies round keys.
ULong InvMixWord(ULong w) {
    Byte col[4] = {Byte(w >> 24), Byte(w >> 16), Byte(w >> 8), Byte(w)};
    MixColumn(col, true);
    return (ULong(col[0]) << 24) | (ULong(col[1]) << 16) | (ULong(col[2]) << 8) | ULong(col[3]);
}

bool ValidSize(int n) { return n == 16 || n == 24 || n == 32; }

int HexValue(char c) {
    // Only upper-case letters count as digits, the form Convert_CharStr_To_HexStr writes.
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

cCryptAES::cCryptAES() = default;

cCryptAES::~cCryptAES() = default;

void cCryptAES::MakeKey(const char* key, const char* chain, int keyLength, int blockSize) {
    // Arguments that fail this test leave an earlier key and chain in force.
    if (!key || !ValidSize(keyLength) || !ValidSize(blockSize)) return;
    mKeyLength = keyLength;
    mBlockSize = blockSize;
    int larger = keyLength > blockSize ? keyLength : blockSize;
    // The larger of key and block decides: a 16-byte key with 24-byte blocks takes 12 rounds.
    mRounds = larger == 32 ? 14 : larger == 24 ? 12 : 10;
    std::memset(mChain0, 0, sizeof mChain0);
    if (chain) std::memcpy(mChain0, chain, size_t(blockSize));
    std::memcpy(mChain, mChain0, sizeof mChain);

    const int nk = keyLength / 4, nb = blockSize / 4;
    // One round key of nb words for each round and one for the start: 16-byte key and block give
    // 11 * 4 = 44 words.
    const int total = (mRounds + 1) * nb;
    std::vector<ULong> w(static_cast<size_t>(total));
    const Byte* k = reinterpret_cast<const Byte*>(key);
    for (int i = 0; i < nk && i < total; ++i)
        w[size_t(i)] = (ULong(k[4 * i]) << 24) | (ULong(k[4 * i + 1]) << 16) | (ULong(k[4 * i + 2]) << 8) |
                       ULong(k[4 * i + 3]);
    Byte rcon = 1;
    for (int i = nk; i < total; ++i) {
        ULong t = w[size_t(i - 1)];
        if (i % nk == 0) {
            // At each key-length boundary the previous word is rotated by a byte, substituted and
            // given a round constant, which doubles each time.
            t = SubWord((t << 8) | (t >> 24)) ^ (ULong(rcon) << 24);
            rcon = XTime(rcon);
        } else if (nk > 6 && i % nk == 4) {
            t = SubWord(t);
        }
        w[size_t(i)] = w[size_t(i - nk)] ^ t;
    }
    for (int i = 0; i < total; ++i) mKe[i / nb][i % nb] = w[size_t(i)];
    for (int r = 0; r <= mRounds; ++r)
        for (int j = 0; j < nb; ++j) {
            // Decryption keys run backwards, so mKd[0] is mKe[mRounds]. The middle ones go through
            // the inverse column mix because Transform mixes before it adds the key in both
            // directions; the first and last have no mix beside them.
            ULong v = mKe[mRounds - r][j];
            mKd[r][j] = (r == 0 || r == mRounds) ? v : InvMixWord(v);
        }
    mKeyReady = true;
}

// One block of nb words through the rounds: AddRoundKey, then the rounds of SubBytes,
// ShiftRows, MixColumns and AddRoundKey, the last without MixColumns. Deciphering runs
// the equivalent inverse cipher on the decryption round keys.
void cCryptAES::Transform(const char* in, char* out, bool encrypt, int nb) {
    const SBoxes& boxes = Boxes();
    const Byte* box = encrypt ? boxes.s : boxes.si;
    const auto& keys = encrypt ? mKe : mKd;
    int shift[4];
    ShiftOffsets(nb, shift);
    Byte st[4][kMaxBC];
    // The block is copied into the state by columns and written out only at the end, so in and out
    // may be the same buffer.
    for (int c = 0; c < nb; ++c)
        for (int r = 0; r < 4; ++r) st[r][c] = static_cast<Byte>(in[4 * c + r]);
    auto addKey = [&](int round) {
        for (int c = 0; c < nb; ++c)
            for (int r = 0; r < 4; ++r) st[r][c] ^= Byte(keys[round][c] >> (24 - 8 * r));
    };
    auto subShift = [&]() {
        Byte row[kMaxBC];
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < nb; ++c) {
                // Adding nb keeps the index from going negative when deciphering: column 0 with
                // shift 3 and nb 4 reads from (0 - 3 + 4) % 4 = 1.
                int from = encrypt ? (c + shift[r]) % nb : (c - shift[r] + nb) % nb;
                row[c] = box[st[r][from]];
            }
            for (int c = 0; c < nb; ++c) st[r][c] = row[c];
        }
    };
    auto mix = [&]() {
        for (int c = 0; c < nb; ++c) {
            Byte col[4] = {st[0][c], st[1][c], st[2][c], st[3][c]};
            MixColumn(col, !encrypt);
            for (int r = 0; r < 4; ++r) st[r][c] = col[r];
        }
    };
    addKey(0);
    for (int round = 1; round < mRounds; ++round) {
        subShift();
        mix();
        addKey(round);
    }
    subShift();
    addKey(mRounds);
    for (int c = 0; c < nb; ++c)
        for (int r = 0; r < 4; ++r) out[4 * c + r] = char(st[r][c]);
}

void cCryptAES::EncryptBlock(const char* in, char* out) {
    if (!mKeyReady) return;
    if (mBlockSize == 32)
        DefEncryptBlock(in, out);
    else
        Transform(in, out, true, mBlockSize / 4);
}

void cCryptAES::DecryptBlock(const char* in, char* out) {
    if (!mKeyReady) return;
    if (mBlockSize == 32)
        DefDecryptBlock(in, out);
    else
        Transform(in, out, false, mBlockSize / 4);
}

// Works on 16 bytes, four words, whatever block size the key was made with.
void cCryptAES::DefEncryptBlock(const char* in, char* out) {
    if (mKeyReady) Transform(in, out, true, 4);
}

void cCryptAES::DefDecryptBlock(const char* in, char* out) {
    if (mKeyReady) Transform(in, out, false, 4);
}

void cCryptAES::ModeRun(const char* in, char* out, int n, int mode, bool encrypt) {
    const int bs = mBlockSize;
    std::vector<char> saved(static_cast<size_t>(bs)), mixed(static_cast<size_t>(bs));
    for (int i = 0; i < n; i += bs) {
        const char* src = in + i;
        char* dst = out + i;
        // The input block is kept because in and out may be the same buffer, while the chain or
        // the exclusive or still needs it after dst is written.
        std::memcpy(saved.data(), src, size_t(bs));
        if (mode == kCBC) {
            if (encrypt) {
                for (int j = 0; j < bs; ++j) mixed[size_t(j)] = char(saved[size_t(j)] ^ char(mChain[j]));
                EncryptBlock(mixed.data(), dst);
                std::memcpy(mChain, dst, size_t(bs));
            } else {
                DecryptBlock(saved.data(), dst);
                for (int j = 0; j < bs; ++j) dst[j] = char(dst[j] ^ char(mChain[j]));
                // The next block chains on the ciphertext just read, not on the plain text
                // produced.
                std::memcpy(mChain, saved.data(), size_t(bs));
            }
        } else if (mode == kCFB) {
            // The transform writes into the output block; with 32-byte blocks its second
            // half keeps what the output held, which the exclusive or then combines.
            EncryptBlock(reinterpret_cast<const char*>(mChain), dst);
            for (int j = 0; j < bs; ++j) dst[j] = char(dst[j] ^ saved[size_t(j)]);
            // Both directions run the cipher forwards here; the chain takes the ciphertext, which
            // is dst when encrypting and the saved input when decrypting.
            std::memcpy(mChain, encrypt ? dst : saved.data(), size_t(bs));
        } else {
            // Any other mode value lands here: each block stands alone and the chain is left
            // untouched.
            if (encrypt)
                EncryptBlock(saved.data(), dst);
            else
                DecryptBlock(saved.data(), dst);
        }
    }
}

void cCryptAES::Encrypt(const char* in, char* out, int n, int mode, bool hex) {
    // There is no padding: n has to be a positive multiple of the block size, otherwise out stays
    // as it was.
    if (!mKeyReady || !in || !out || n <= 0 || n % mBlockSize != 0) return;
    if (!hex) {
        ModeRun(in, out, n, mode, true);
        return;
    }
    // Starts with out's own bytes, so a hex run matches a plain run where ModeRun uses what the
    // output held. n counts bytes; out must have room for 2 * n + 1 characters.
    std::vector<char> bytes(out, out + n);
    ModeRun(in, bytes.data(), n, mode, true);
    Convert_CharStr_To_HexStr(reinterpret_cast<const unsigned char*>(bytes.data()), out, n);
}

void cCryptAES::Decrypt(char* in, char* out, int n, int mode, bool hex) {
    if (!mKeyReady || !in || !out || n <= 0 || n % mBlockSize != 0) return;
    // With hex, in holds 2 * n characters and is decoded over itself, so the caller's text is
    // overwritten. That works because byte i is written only after the pair at 2 * i has been
    // read.
    if (hex) Convert_HexStr_To_CharStr(in, reinterpret_cast<unsigned char*>(in), n);
    ModeRun(in, out, n, mode, false);
}

void cCryptAES::Convert_CharStr_To_HexStr(const unsigned char* bytes, char* out, int n) {
    static const char digits[] = "0123456789ABCDEF";
    for (int i = 0; i < n; ++i) {
        // High half first: 0xAF becomes "AF". out must not be the bytes buffer, as the text would
        // overrun bytes not yet read.
        out[2 * i] = digits[bytes[i] >> 4];
        out[2 * i + 1] = digits[bytes[i] & 15];
    }
    out[2 * (n > 0 ? n : 0)] = 0;
}

void cCryptAES::Convert_HexStr_To_CharStr(const char* hex, unsigned char* out, int n) {
    for (int i = 0; i < n; ++i) {
        char pair[2] = {hex[2 * i], hex[2 * i + 1]};
        Hex2Char(pair, out[i]);
    }
}

void cCryptAES::Hex2Char(const char* pair, unsigned char& value) {
    value = 0;
    for (int i = 0; i < 2; ++i) {
        int d = HexValue(pair[i]);
        // Stops at the first character that is no digit and keeps what it has: "A3" gives 163,
        // "7G" gives 7, "G7" gives 0.
        if (d < 0) return;
        value = static_cast<unsigned char>(value * 16 + d);
    }
}
