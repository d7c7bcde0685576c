#include "core/clip/GUID.h"

#include "core/text/cStr.h"

#include <sys/random.h>
#include <uuid/uuid.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

// Random bytes taken from the system a page at a time: asking for sixteen per GUID made a system
// call of every new bar and row.
bool NextRandomUUID(uuid_t id) {
    thread_local unsigned char pool[4096];
    thread_local size_t left = 0;
    if (left < sizeof(uuid_t)) {
        size_t got = 0;
        while (got < sizeof pool) {
            const ssize_t n = getrandom(pool + got, sizeof pool - got, 0);
            if (n <= 0) {
                if (n < 0 && errno == EINTR) continue;
                return false;
            }
            got += size_t(n);
        }
        left = sizeof pool;
    }
    std::memcpy(id, pool + sizeof pool - left, sizeof(uuid_t));
    // Used bytes are wiped: a copy of the pool never hands out a GUID again.
    std::memset(pool + sizeof pool - left, 0, sizeof(uuid_t));
    left -= sizeof(uuid_t);
    // Version 4 (random), variant 1, as uuid_generate makes them.
    id[6] = (id[6] & 0x0F) | 0x40;
    id[8] = (id[8] & 0x3F) | 0x80;
    return true;
}

}  // namespace

void CreateNewGUID(cStr& out) {
    uuid_t id;
    if (!NextRandomUUID(id)) uuid_generate(id);
    char text[37];
    uuid_unparse_upper(id, text);
    // Hex digits and hyphens are the same units in every encoding a text could be read in:
    // widened directly instead of through the converter, which costs a new bar or row more than
    // its random bytes.
    char16_t units[36];
    for (size_t i = 0; i < 36; ++i) units[i] = char16_t(static_cast<unsigned char>(text[i]));
    out.Str_nCpy(units, 36);
}

cStr* CreateNewGUID() {
    auto* s = new cStr;
    CreateNewGUID(*s);
    return s;
}

void encodeGUIDToBase64(const cStr& guid, cStr& out) {
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    guid.Str_Get(text);
    uuid_t bytes;
    if (text.size() != 36 || uuid_parse(text.c_str(), bytes) != 0) {
        out.Str_Cpy();
        return;
    }
    // uuid_parse keeps the bytes in the order of the text: five groups of three, then the last byte.
    std::string b64;
    for (int i = 0; i < 15; i += 3) {
        const unsigned v = (unsigned(bytes[i]) << 16) | (unsigned(bytes[i + 1]) << 8) | bytes[i + 2];
        b64 += kAlphabet[(v >> 18) & 63];
        b64 += kAlphabet[(v >> 12) & 63];
        b64 += kAlphabet[(v >> 6) & 63];
        b64 += kAlphabet[v & 63];
    }
    b64 += kAlphabet[bytes[15] >> 2];
    b64 += kAlphabet[(bytes[15] & 3) << 4];
    b64 += "==";
    out.Str_Cpy(b64.c_str());
}
