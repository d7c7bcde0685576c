#include "core/clip/GUID.h"

#include "core/text/cStr.h"

#include <uuid/uuid.h>

#include <string>

void CreateNewGUID(cStr& out) {
    uuid_t id;
    uuid_generate(id);
    char text[37];
    uuid_unparse_upper(id, text);
    out.Str_Cpy(text);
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
