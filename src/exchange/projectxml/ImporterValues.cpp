/*
 * Stores numbers and moments into a row buffer, either as raw bytes wrapped in an rValue or, for
 * number text, as an entry in the user's decimal form. The byte widths written here matter to
 * readers: GetLong accepts back only a value of the 4 bytes that PutLong writes.
 */
#include "exchange/projectxml/ImporterValues.h"

#include <cstring>
#include <string>

#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "database/db/rValue.h"

namespace ProjectXML::ImportValues {

void PutDouble(cLRBf* buffer, UInt file, UInt field, Double value) {
    if (buffer) buffer->setValue(file, field, rValue(&value, 0, 8), nullptr);
}

void PutLong(cLRBf* buffer, UInt file, UInt field, Long value) {
    if (buffer) buffer->setValue(file, field, rValue(&value, 0, 4), nullptr);
}

void PutShort(cLRBf* buffer, UInt file, UInt field, Int value) {
    if (buffer) buffer->setValue(file, field, rValue(&value, 0, 2), nullptr);
}

void PutMoment(cLRBf* buffer, UInt file, UInt dateField, UInt timeField, const rMoment& m) {
    // An empty moment writes neither field, so whatever the buffer held there stays; otherwise day
    // and minute are set together.
    if (!buffer || m.isEmpty()) return;
    const Long day = m.day;
    const Int minute = m.minute;
    buffer->setValue(file, dateField, rValue(&day, 0, 4), nullptr);
    buffer->setValue(file, timeField, rValue(&minute, 0, 2), nullptr);
}

void LocalizeNumberText(std::string& text) {
    std::string point;
    cNumLib::mDecPt.Str_Get_UTF8string(point);
    if (point.empty() || point == ".") return;
    const auto at = text.find('.');
    // With a decimal point of "," the text "25.000000" becomes "25,000000". Replacing by string
    // allows a point of several UTF-8 bytes.
    if (at != std::string::npos) text.replace(at, 1, point);
}

void PutNumberText(cLRBf* buffer, UInt file, UInt field, Double value, Int decimals) {
    if (!buffer) return;
    cStr plain;
    plain.Str_Cpy_Double(value, decimals, false, false);
    std::string text;
    plain.Str_Get_UTF8string(text);
    LocalizeNumberText(text);
    cStr entry;
    entry.Str_Cpy(text);
    buffer->setValue(file, field, nullptr, &entry, nullptr);
}

Long GetLong(cLRBf* buffer, UInt file, UInt field) {
    if (!buffer) return NilL;
    rValue v;
    buffer->getValue(file, field, true, v);
    // The size check has to precede the copy, which takes 4 bytes unconditionally.
    if (v.empty() || v.size != 4) return NilL;
    Long out = 0;
    std::memcpy(&out, v.bytes(), 4);
    return out;
}

}  // namespace ProjectXML::ImportValues
