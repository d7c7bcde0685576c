/*
 * Stores one fixed-size attribute line per cell of a record and keeps the table short by dropping
 * empty lines at its end. Each change loads the record's table, alters it and puts it back.
 * Converting fonts rewrites just the first two bytes of each line, when a record is deleted or
 * brought back.
 */
#include "document/field/cAColTInfo.h"

#include <cstring>

#include "document/IDocumentViewModel.h"

namespace {

// All bytes are zero except the leading font, set to VoidI so that the line tests as empty.
struct rEmptyTInfo {
    char bytes[cAColTInfo::kLineSize] = {};
    rEmptyTInfo() {
        const Int font = VoidI;
        std::memcpy(bytes, &font, 2);
    }
};
const rEmptyTInfo kEmptyTInfo;

// Copies the bytes because a char pointer need not be aligned for a 16-bit read.
Int FontOf(const char* line) {
    Int font;
    std::memcpy(&font, line, 2);
    return font;
}

}  // namespace

cObj* cAColTInfo::NewSameClassObject() const { return new cAColTInfo; }
Int cAColTInfo::FieldType() const { return kFieldType; }

bool cAColTInfo::AColTInfo_Empty_TInfoPtr(const char* line) { return !line || FontOf(line) <= VoidI; }

const char* cAColTInfo::AColTInfo_Empty_TInfo() { return kEmptyTInfo.bytes; }

void cAColTInfo::TableFld_Put_LDataPtr(UInt record, Long position, const char* data, cVLT* table,
                                       bool clear) {
    if (record == 0 || position < 1) return;
    TableFld_Build_Tbl();
    cVLT* t = table ? table : mTemplate.get();
    TableFld_Load_Tbl(record, t);
    const Long n = t->mNumLines;
    if (AColTInfo_Empty_TInfoPtr(data)) {
        if (position > n) return;
        if (position == n) {
            // Clearing cell 5 of 5 while 3 and 4 are empty leaves two lines.
            Long last = n - 1;
            while (last >= 1 && AColTInfo_Empty_TInfoPtr(t->L_Ptr(last))) --last;
            t->Set_NumLines(last);
            TableFld_Put_Tbl(record, t, true);
            return;
        }
        // A cell cleared in the middle keeps an empty line, since removing it would shift the
        // cells after it.
        data = kEmptyTInfo.bytes;
    }
    if (position > n) {
        t->Set_NumLines(position);
        for (Long i = n + 1; i < position; ++i) std::memcpy(t->L_Ptr(i), kEmptyTInfo.bytes, kLineSize);
    }
    std::memmove(t->L_Ptr(position), data, kLineSize);
    TableFld_Put_Tbl(record, t, clear);
}

void cAColTInfo::AColTInfo_Convert_Fonts(UInt record, IDocumentViewModel* fontMap, bool forDelete) {
    if (record == 0 || !fontMap) return;
    cVLT lines(kLineSize);
    TableFld_Load_Tbl(record, &lines);
    if (lines.mNumLines == 0) return;
    for (Long i = 1; i <= lines.mNumLines; ++i) {
        char* line = lines.L_Ptr(i);
        // Empty lines hold no font, so they are neither converted nor released.
        if (AColTInfo_Empty_TInfoPtr(line)) continue;
        const Int font = FontOf(line);
        Int converted;
        if (forDelete) {
            // The id is converted while its use is still held, as releasing it first could leave
            // nothing to look up.
            converted = fontMap->convertFont(1, font);
            fontMap->releaseFont(font);
        } else {
            converted = fontMap->convertFont(2, font);
        }
        std::memcpy(line, &converted, 2);
    }
    TableFld_Put_Tbl(record, &lines, false);
}

void cAColTInfo::AColTInfo_VDate_TInfo_For_Delete(UInt record, IDocumentViewModel* fontMap) {
    AColTInfo_Convert_Fonts(record, fontMap, true);
}

void cAColTInfo::AColTInfo_VDate_TInfo_For_OldVal(UInt record, IDocumentViewModel* fontMap) {
    AColTInfo_Convert_Fonts(record, fontMap, false);
}
