/*
 * Converts the font values held in the text attributes of schedule and resource rows. Validation
 * runs the base class's check first, then picks a conversion by the buffer's master file. Each
 * conversion takes a copy of the field's bytes, or the row's object, passes the fonts through the
 * schedule view model and leaves the result in the row buffer. Without that view model, or without
 * a buffer for the file, the row stays as it is.
 */
#include "document/buffer/cSchedScrapLRBf.h"

#include <cstring>
#include <vector>

#include "database/buffer/cRBf.h"
#include "database/field/cFld.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/items/rSchdlItem.h"

namespace {

constexpr UInt kItemData = 4;
constexpr UInt kActTInfo = 3;
constexpr UInt kSchedScrapLRBfRsrcRecData = 9;
constexpr UInt kRsrcTInfo = 11;
// Text-attribute lines: 24 bytes, the font id first. The font of a text item is its text
// attributes' first value, after the 60-byte item header; a picture's kind sits at the same place.
constexpr size_t kTInfoLine = 24;
constexpr size_t kItemTInfoAt = 60;

// Gives a copy, so edits reach the row only through a later setValue. An empty value gives an
// empty vector, which the callers' size tests then turn away.
std::vector<char> Bytes(cLRBf* row, UInt file, UInt field) {
    rValue v;
    row->getValue(file, field, true, v);
    return v.empty() ? std::vector<char>() : std::vector<char>(v.bytes(), v.bytes() + v.size);
}

// The caller must make sure that at + 2 lies within the vector. The copy avoids a read from an
// unaligned address.
Int ShortAt(const std::vector<char>& b, size_t at) {
    Int v;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}

// The empty line is all zero but for its font id, VoidI.
bool EmptyTInfo(const char* line) {
    Int font;
    std::memcpy(&font, line, 2);
    if (font != VoidI) return false;
    for (size_t k = 2; k < kTInfoLine; ++k)
        if (line[k] != 0) return false;
    return true;
}

IDocumentViewModel* FontModel(cVPlnLRBf* row) {
    cVPlnDB* db = row->getDB();
    return db ? db->VPlnDB_SchedViewModel() : nullptr;
}

// Converts every non-empty line of a text-attribute table field of the row.
void ConvertTInfoLines(cVPlnLRBf* row, IDocumentViewModel* vm, UInt file, UInt field, Int mode) {
    std::vector<char> b = Bytes(row, file, field);
    bool changed = false;
    // Only whole lines are visited: 60 bytes give lines at 0 and 24, and the last 12 bytes stay
    // untouched.
    for (size_t at = 0; at + kTInfoLine <= b.size(); at += kTInfoLine) {
        // A line with font VoidI but some other byte set does not count as empty, and its font is
        // converted too.
        if (EmptyTInfo(b.data() + at)) continue;
        const Int font = vm->convertFont(mode, ShortAt(b, at));
        std::memcpy(b.data() + at, &font, 2);
        changed = true;
    }
    if (changed) row->setValue(file, field, rValue(b.data(), 0, Long(b.size())), nullptr);
}

}  // namespace

void cSchedScrapLRBf::validateRecord() {
    cSchedLRBf::validateRecord();
    switch (LRBf_MasterFile()) {
    case kTextBlocksFile:
        VRLScrapLRBf_VDate_TxtBlk_TInfo(2);
        break;
    case kPicturesFile:
        VRLScrapLRBf_VDate_ActPicts_TInfo(2);
        break;
    case kActivitiesFile:
        VRLScrapLRBf_VDate_Record_TInfo(2);
        break;
    default:
        break;
    }
}

void cSchedScrapLRBf::VRLScrapLRBf_VDate_TxtBlk_TInfo(Int mode) {
    IDocumentViewModel* vm = FontModel(this);
    if (!vm || !LRBf_RBf(kTextBlocksFile)) return;
    std::vector<char> item = Bytes(this, kTextBlocksFile, kItemData);
    // The font takes bytes 60 and 61, so an item shorter than 62 bytes has none to convert.
    if (item.size() < kItemTInfoAt + 2) return;
    const Int font = vm->convertFont(mode, ShortAt(item, kItemTInfoAt));
    std::memcpy(item.data() + kItemTInfoAt, &font, 2);
    setValue(kTextBlocksFile, kItemData, rValue(item.data(), 0, Long(item.size())), nullptr);
}

void cSchedScrapLRBf::VRLScrapLRBf_VDate_ActPicts_TInfo(Int mode) {
    IDocumentViewModel* vm = FontModel(this);
    if (!vm || !LRBf_RBf(kPicturesFile)) return;
    const std::vector<char> item = Bytes(this, kPicturesFile, kItemData);
    // The kind is read from the offset that holds the font in a text item, so the master file must
    // be settled before these two bytes are interpreted.
    if (item.size() < kItemTInfoAt + 2 || UInt(ShortAt(item, kItemTInfoAt)) != kPict_Composite) return;
    vm->convertCompositePictureFonts(mode, this);
}

void cSchedScrapLRBf::VRLScrapLRBf_VDate_Record_TInfo(Int mode) {
    IDocumentViewModel* vm = FontModel(this);
    if (vm && LRBf_RBf(kActivitiesFile)) ConvertTInfoLines(this, vm, kActivitiesFile, kActTInfo, mode);
}

void cRsrcScrapLRBf::validateRecord() {
    cRsrcLRBf::validateRecord();
    if (LRBf_MasterFile() == kResourcesFile) VRLScrapLRBf_VDate_Record_TInfo(2);
}

void cRsrcScrapLRBf::VRLScrapLRBf_VDate_Record_TInfo(Int mode) {
    IDocumentViewModel* vm = FontModel(this);
    cRBf* b = LRBf_RBf(kResourcesFile);
    if (!vm || !b) return;
    ConvertTInfoLines(this, vm, kResourcesFile, kRsrcTInfo, mode);
    cVPlnDB* db = getDB();
    cFld* dataField = db ? db->DB_Fld(kResourcesFile, kSchedScrapLRBfRsrcRecData) : nullptr;
    // getObj is reached only for a field that stores objects; otherwise the conversion ends with
    // the attribute lines done.
    if (!dataField || !dataField->Fld_Stores_Objects()) return;
    cObj* data = nullptr;
    getObj(kResourcesFile, kSchedScrapLRBfRsrcRecData, data);
    if (!data) return;
    // The row's own copy changes in place: it is entered as changed.
    vm->convertResourceDataFonts(mode, data);
    // No setValue runs for the object, so without this flag the buffer would not learn of the
    // change.
    b->RBf_Flag_Value_Mod(kSchedScrapLRBfRsrcRecData);
}
