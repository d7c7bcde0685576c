#include "package/conversion/CustomFieldIDCounter.h"

#include "database/field/cFld.h"

namespace {

// Index of the kind of a field type, -1 for a type that has no custom range.
int CustomFieldKind(Int fieldType) {
    switch (fieldType) {
    case FldTyp_Calculation:
        return 0;
    case FldTyp_Dbl:
        return 1;
    case FldTyp_Txt:
    case FldTyp_Note:
        return 2;
    case FldTyp_URL:
        return 3;
    default:
        return -1;
    }
}

// Map index of a file, -1 for the files whose fields keep their ids.
int CustomFieldMapIndex(UInt fileId) { return fileId == 4 ? 0 : fileId == 1 ? 1 : fileId == 7 ? 2 : -1; }

}  // namespace

CustomFieldIDCounter::CustomFieldIDCounter()
    : mRanges{{{1730, 1829}, {250, 299}, {450, 549}, {700, 709}},
              {{780, 879}, {250, 299}, {450, 499}, {650, 659}}} {}

CustomFieldIDCounter::rRange* CustomFieldIDCounter::Range(Int fieldType, UInt fileId) {
    const int kind = CustomFieldKind(fieldType);
    if (kind < 0) return nullptr;
    if (fileId == 1 || fileId == 4) return &mRanges[0][kind];
    if (fileId == 7) return &mRanges[1][kind];
    return nullptr;
}

UInt CustomFieldIDCounter::getNextFieldID(Int fieldType, UInt fileId, UInt oldId) {
    const int map = CustomFieldMapIndex(fileId);
    if (map < 0) return 0;
    UInt result = 0;
    if (rRange* r = Range(fieldType, fileId); r && r->next <= r->last) result = r->next++;
    mMaps[map][oldId] = result;
    return result;
}

UInt CustomFieldIDCounter::getNewFieldID(UInt fileId, UInt oldId) {
    if (fileId == 4 && (oldId == 7 || oldId == 8)) return oldId + 9;
    if (fileId == 1 && (oldId == 19 || oldId == 20)) return oldId + 30;
    const int map = CustomFieldMapIndex(fileId);
    if (map < 0) return 0;
    return mMaps[map][oldId];  // an id never renumbered is recorded as 0
}

UInt CustomFieldIDCounter::nextID(Int fieldType, UInt fileId) const {
    const int kind = CustomFieldKind(fieldType);
    if (kind < 0 || (fileId != 1 && fileId != 4 && fileId != 7)) return 0;
    return mRanges[fileId == 7 ? 1 : 0][kind].next;
}
