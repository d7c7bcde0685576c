/*
 * Builds the byte images that reader tests feed to streams, then opens or collects those streams
 * in memory.
 */
#include "support/ByteImage.h"

// The leading 28 is the record's own length: 4 + 4 + 1 + 1 + 4 bytes here, then seven 16-bit
// values for the other 14.
ImageBytes& ImageBytes::version(int machType, int formatNum) {
    i32(28).i32(formatNum).u8(machType).u8(0).i32(9419);
    for (int v : {12, 8, 0, 0, 0, 0, 16}) i16(v);
    return *this;
}

// The count is in bytes, not units: "AB" is stored as 1, 4 and then two 16-bit units.
ImageBytes& StoredStr(ImageBytes& image, const std::u16string& s) {
    image.i16(1).i32(static_cast<long long>(s.size() * 2));
    for (char16_t c : s) image.i16(c);
    return image;
}

cExpRWBf* StreamOver(const std::vector<char>& bytes, bool withVersion) {
    auto* s = new cExpRWBf;
    INIT_NEW_RWBf(s, 512, false, MachineType_Native);
    s->RWBf_Set_DataHdl(DATA_TO_HDL(bytes.data(), 0, Long(bytes.size())), Long(bytes.size()));
    if (withVersion) s->RWBf_Read_Version();
    return s;
}

cExpRWBf* NewMemStream() {
    auto* s = new cExpRWBf;
    INIT_NEW_RWBf(s, 512, true, MachineType_Native);
    return s;
}

std::vector<char> Written(cRWBf* s) {
    return std::vector<char>(s->RWBf_Data(), s->RWBf_Data() + s->RWBf_Length());
}
