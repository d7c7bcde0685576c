/*
 * Keeps the outline code format, stores it in a stream and turns an activity's position among its
 * siblings into the text for one level. Levels count from 1 and the vector from 0: lookups go
 * through Line, which falls back to a shared default, and edits go through EditLine, which gives
 * null outside the table. Writing and reading must keep the same field order, because Duplicate
 * copies through them too. getValue gives one level's part only, without prefix or separator.
 */
#include "document/outline/cWBSProp.h"

#include "core/number/cRomanNumerals.h"
#include "core/stream/cExpRWBf.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"

const cWBSProp::rWBSPropTblLn cWBSProp::DfltWBSPropTblLn{};

Int cWBSProp::ObjectType() const { return kObjectType; }

// Stored form after the object header:
//   UInt version (2), Bool reserved (false), Bool flag, Long line count n,
//   n × (UInt sequence, ULong length, string separator), string prefix.
Int cWBSProp::Obj_ApndTo_RWBf(cRWBf* stream) {
    if (!stream) return RWBf_Err_Param;
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_UInt(kVersion);
    if (err == 0) err = stream->RWBf_Apnd_Bool(Bool(0));
    if (err == 0) err = stream->RWBf_Apnd_Bool(Bool(mFlag ? 1 : 0));
    if (err == 0) err = stream->RWBf_Apnd_Long(Long(mLines.size()));
    // Once a write fails, err stops the loop and skips the prefix, so the first error is the one
    // returned.
    for (size_t i = 0; err == 0 && i < mLines.size(); ++i) {
        err = stream->RWBf_Apnd_UInt(mLines[i].sequence);
        if (err == 0) err = stream->RWBf_Apnd_ULong(mLines[i].length);
        if (err == 0) err = cStr().Str_Cpy(mLines[i].separator)->Str_ApndTo_RWBf(stream);
    }
    if (err == 0) err = cStr().Str_Cpy(mPrefix)->Str_ApndTo_RWBf(stream);
    return err;
}

Int cWBSProp::Obj_GetFrom_RWBf(cRWBf* stream) {
    if (!stream) return RWBf_Err_Param;
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    UInt version = 0;
    bool reserved = false;
    Long count = 0;
    if (err == 0) err = stream->RWBf_Get_UInt(version);
    if (err == 0) err = stream->RWBf_Get_Bool(reserved);
    if (err == 0) err = stream->RWBf_Get_Bool(mFlag);
    if (err == 0) err = stream->RWBf_Get_Long(count);
    if (err == 0 && count < 0) err = RWBf_Err_BadCount;
    // Each line takes at least 10 bytes: a count the stream cannot hold is damage, not a reason
    // to reserve memory for it.
    if (err == 0 && count > stream->RWBf_Bytes_Left() / 10) err = RWBf_Err_BadCount;
    for (Long i = 0; err == 0 && i < count; ++i) {
        rWBSPropTblLn line;
        err = stream->RWBf_Get_UInt(line.sequence);
        if (err == 0) err = stream->RWBf_Get_ULong(line.length);
        // Leaves before the push, so a line whose numbers could not be read never enters the
        // table; the lines read earlier stay.
        if (err) break;
        cStr separator;
        separator.Str_GetFrom_RWBf(stream);
        separator.Str_Get(line.separator);
        mLines.push_back(line);
    }
    if (err == 0) {
        cStr prefix;
        prefix.Str_GetFrom_RWBf(stream);
        prefix.Str_Get(mPrefix);
    }
    return err;
}

void cWBSProp::WBSPropTblLn(UInt level, rWBSPropTblLn& line) const { line = Line(level); }

void cWBSProp::Del_WBSPropTblLn(UInt /*level*/) {
    if (!mLines.empty()) mLines.pop_back();
}

void cWBSProp::getSeparator(UInt level, cStr* out) const {
    if (out) out->Str_Cpy(Line(level).separator);
}

void cWBSProp::Set_Sequence(UInt level, UInt sequence) {
    if (rWBSPropTblLn* l = EditLine(level)) l->sequence = sequence;
}

void cWBSProp::Set_Length(UInt level, ULong length) {
    if (rWBSPropTblLn* l = EditLine(level)) l->length = length;
}

void cWBSProp::Set_Seperator(UInt level, const std::wstring& separator) {
    if (rWBSPropTblLn* l = EditLine(level)) l->separator = separator;
}

void cWBSProp::getPrefix(cStr* out) const {
    if (out) out->Str_Cpy(mPrefix);
}

// Formats the number in the level's sequence, then cuts it to the level's length. A sequence
// outside the four kinds returns early and leaves out as the caller passed it.
void cWBSProp::getValue(UInt level, Long number, cStr* out) const {
    if (!out) return;
    const rWBSPropTblLn& line = Line(level);
    switch (line.sequence) {
    case kSeq_Numbers:
        out->Str_Cpy_Long(number);
        break;
    case kSeq_Capitals:
    case kSeq_Smalls:
        out->Str_Cpy(numberToLetter(number, line.sequence == kSeq_Capitals).c_str());
        break;
    case kSeq_Roman: {
        std::wstring roman;
        cRomanNumerals::NumberToRoman(number, roman);
        out->Str_Cpy(roman);
        break;
    }
    default:
        return;
    }
    // MaxL stands for no limit. Otherwise the tail goes and the leading characters stay: number
    // 123 with length 2 deletes index 2 to 2 and gives "12".
    if (line.length < ULong(MaxL) && out->Str_Length() > Long(line.length))
        out->Str_Delete(Long(line.length), out->Str_Length() - 1);
}

std::string cWBSProp::numberToLetter(Long number, bool capitals) {
    std::string text;
    const char first = capitals ? 'A' : 'a';
    // Builds the text from the last letter back. There is no zero digit, so remainder 0 is written
    // as Z and borrows one from the rest: 52 gives Z, then 52 / 26 - 1 = 1 gives A, so "AZ".
    while (number > 0) {
        const Long r = number % 26;
        text.insert(text.begin(), r == 0 ? char(first + 25) : char(first + r - 1));
        number = number / 26 - (r == 0 ? 1 : 0);
    }
    return text;
}

cWBSProp* cWBSProp::Duplicate() const {
    cExpRWBf stream;
    if (!INIT_NEW_RWBf(&stream, 512, true, MachineType_Native)) return nullptr;
    if (const_cast<cWBSProp*>(this)->Obj_ApndTo_RWBf(&stream) != 0 || stream.RWBf_Last_Err() != 0)
        return nullptr;
    stream.RWBf_Flush_Blk();
    stream.RWBf_Set_Position(0);
    stream.RWBf_Set_Last_Err(0);
    // Reading appends to the table, so it has to start from a new object with no lines; otherwise
    // the copy would not equal this record.
    return static_cast<cWBSProp*>(stream.RWBf_Get_Obj(new cWBSProp));
}
