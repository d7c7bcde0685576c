// The font change that a save may ask for, applied to the records that hold text attributes as
// raw bytes (text blocks and bar labels), which the text-attributes writer does not see.
#include <cstring>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/stream/rTInfo.h"
#include "database/buffer/cLRBf.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/detail/RecordWalk.h"
#include "document/items/rSchdlItem.h"
#include "document/styles/rBarStyle.h"

namespace {

// Text blocks: the item record is field 4, its text attributes start with the font and size.
constexpr UInt kTxtItemFld = 4;
// Bar styles: a data-display line's text attributes sit at 16.
constexpr Long kDataDispTInfoAt = 16;

// Changes the font and size at p (two 16-bit values); false when nothing changed.
bool ChangeFontAndSize(char* p, const rChangeTInfo& change) {
    Int font, size;
    std::memcpy(&font, p, 2);
    std::memcpy(&size, p + 2, 2);
    const Int oldFont = font, oldSize = size;
    if (change.font != NilI) font = change.font;
    if (change.sizeDelta != NilI && size + change.sizeDelta >= 2) size = Int(size + change.sizeDelta);
    std::memcpy(p, &font, 2);
    std::memcpy(p + 2, &size, 2);
    return font != oldFont || size != oldSize;
}

}  // namespace

void cVPlnDB::VPlnDB_Override_All_TxtItem_Tinfo() {
    const rChangeTInfo& change = ChangeTInfo_OnSave();
    if (!change.on || !DB_File(kTextBlocksFile)) return;
    IDocumentViewModel* vm = VPlnDB_SchedViewModel();
    if (vm) vm->overrideDefaultTextItemTInfo(change.font, change.sizeDelta);
    cLRBf* made = vm ? vm->buildLineBuffer(kTextBlocksFile) : nullptr;
    auto buffer = ZOV::RetainPointer<cLRBf>::Adopt(made ? made : new cLRBf(this, kTextBlocksFile));
    ForEachRecord(this, kTextBlocksFile, [&](UInt id) {
        buffer->load(id);
        rValue v;
        buffer->getValue(kTextBlocksFile, kTxtItemFld, false, v);
        if (v.size < Long(sizeof(rTxtItem))) return;
        rTxtItem item;
        std::memcpy(&item, v.bytes(), sizeof item);
        char* tinfo = reinterpret_cast<char*>(item.textInfo);
        if (!ChangeFontAndSize(tinfo, change)) return;
        buffer->setValue(kTextBlocksFile, kTxtItemFld, rValue(&item, 0, Long(sizeof item)), nullptr);
        buffer->enter();
        if (vm) {
            Int font, size;
            std::memcpy(&font, tinfo, 2);
            std::memcpy(&size, tinfo + 2, 2);
            vm->textItemTInfoChanged(id, font, size);
        }
    });
}

void cVPlnDB::VPlnDB_Override_All_BarLabels_Tinfo() {
    const rChangeTInfo& change = ChangeTInfo_OnSave();
    const cVLT* order = mBarStyleOrdTbl.get();
    if (!change.on || !order || !DB_File(kBarStylesFile)) return;
    for (Long i = 1; i <= order->mNumLines; ++i) {
        UInt id;
        std::memcpy(&id, order->L_Ptr(i), 2);
        if (id == 0 || DB_File_Record_Free(kBarStylesFile, id, nullptr)) continue;
        rBarStyle style;
        VPlnDB_Get_BarStyle(id, &style, false, false);
        // The style's lines point into the record: the change works on a copy.
        std::vector<char> lines;
        if (style.dataDisp && style.dataDispSize > 0)
            lines.assign(style.dataDisp + style.dataDispOffset,
                         style.dataDisp + style.dataDispOffset + style.dataDispSize);
        bool changed = false;
        for (size_t at = 0; at + kDataDispLineSize <= lines.size(); at += kDataDispLineSize)
            changed = ChangeFontAndSize(lines.data() + at + kDataDispTInfoAt, change) || changed;
        if (!changed) continue;
        style.dataDisp = lines.data();
        style.dataDispOffset = 0;
        // The point fields as stored: an empty one (negative) is left as it is.
        Int points[6];
        for (int k = 0; k < 3; ++k) {
            points[2 * k] = DB_Get_Int(kBarStylesFile, kBarStylesFile, UInt(5 * k + 1), id);
            points[2 * k + 1] = DB_Get_Int(kBarStylesFile, kBarStylesFile, UInt(5 * k + 5), id);
        }
        VPlnDB_Enter_BarStyle(&style, points, id, false);
    }
}
