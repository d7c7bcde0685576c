/*
 * Gives a bar label its starting look, picks a display format to suit the field it shows and
 * orders labels by field name. A label holds just the ids of its field and looks the field up in a
 * document at each call, so a field that can't be found gives kind 0 or no name instead of an
 * error. InitLabelFieldDisplay chooses by the kind from GetLabelFieldType, and the comparator
 * splits the names it gets from GetLabel.
 */
#include "dialogs/format/cBarLabel.h"

#include <stdexcept>

#include "core/text/cStr.h"
#include "core/xml/XMLStringUtilities.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/text/TInfoUtils.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

// Field types and data types the label kinds are told by.
enum : Int {
    kTypeDate = 8,
    kTypeTime = 9,
    kTypeNumber = 10,
    kTypeDuration = 11,
    kTypeCalculated = 16,
    kTypePercentComplete = 1006,
    kTypeResourceNumber = 1007,
    kTypeResourceDuration = 1011,
};

cFld* FieldOf(cVPlnDB* document, Long file, Long field) {
    return document ? document->DB_Fld(file, field) : nullptr;
}

// A name whose part from its last space on is numeric splits into its base and that number.
void SplitName(const std::wstring& name, std::wstring& base, Long& number) {
    base = name;
    number = 0;
    const size_t space = name.rfind(L' ');
    if (space == std::wstring::npos) return;
    // The tail includes the space itself: "Text 10" gives the base "Text" and the tail " 10".
    const std::wstring tail = name.substr(space);
    if (!XML::StringUtilities::IsNumeric(tail)) return;
    base = name.substr(0, space);
    number = XML::StringUtilities::LongFromString(tail);
}

}  // namespace

cBarLabel::cBarLabel() {
    GET_DEFAULT_BarDataCell_TInfo(&mTextInfo);
    // Has to follow the call above, which fills in the whole default text info.
    mTextInfo.size = 8;
    GET_DFLT_ItemBorder(&mBorder);
    // A new label has no frame, no shadow and no fill.
    mBorder.backMargin = 0;
    mBorder.lineSize = 0;
    mBorder.shadowSize = 0;
    mBorder.backColor = cZOVColor(255, 255, 255, false);
    mBorder.backColor.SetNull(true);
}

// Skips the text and border defaults of the other constructor, as comparing needs nothing but the
// document.
cBarLabel::cBarLabel(cVPlnDB* document) : mDocument(document) {
    if (!document) throw std::invalid_argument("FieldSorter::FieldSorter:: db is null");
}

// The old format is cleared first, so it stays cleared for a null document and for kinds without a
// case below, such as percent complete.
void cBarLabel::InitLabelFieldDisplay(cVPlnDB* document) {
    mDisplayFormat.Clear();
    if (!document) return;
    // Without a view model of this type or without a font map the label keeps the font it has.
    if (auto* model = dynamic_cast<cVPlnSRpt*>(document->VPlnDB_SchedViewModel()))
        if (const cFontMap* map = model->SRpt_FontMap()) mTextInfo.font = map->FontMap_FontNum(0);
    switch (GetLabelFieldType(document)) {
    case kTypeDate:
        mDisplayFormat.Set_Word(0, 3);
        mDisplayFormat.Set_Word(1, 1);
        break;
    case kTypeTime:
        mDisplayFormat.Set_Word(0, 1);
        break;
    case kTypeNumber:
        // Two decimals. A number keeps them in word 4 but a duration in word 1, and the display
        // page of the label options reads the same words.
        mDisplayFormat.Set_Word(4, 2);
        break;
    case kTypeDuration:
        mDisplayFormat.Set_Word(1, 2);
        break;
    default:
        break;
    }
}

Int cBarLabel::GetLabelFieldType(cVPlnDB* document) const {
    const cFld* field = FieldOf(document, mFileID, mFieldID);
    if (!field) return 0;
    switch (field->FieldType()) {
    case kTypeDate:
    case kTypeTime:
    case kTypeNumber:
    case kTypeDuration:
    case kTypePercentComplete:
        return field->FieldType();
    // Resource numbers and durations are folded into the plain kinds, so callers need no cases for
    // them.
    case kTypeResourceNumber:
        return kTypeNumber;
    case kTypeResourceDuration:
        return kTypeDuration;
    case kTypeCalculated:
        // A calculated field goes by the type of its result; a type not listed here counts as a
        // number.
        switch (field->FieldDataType()) {
        case 1:
            return 2;
        case 7:
            return kTypeDate;
        case 8:
            return kTypeTime;
        default:
            return kTypeNumber;
        }
    default:
        return 0;
    }
}

bool cBarLabel::GetLabel(cVPlnDB* document, std::wstring& text) const {
    const cFld* field = FieldOf(document, mFileID, mFieldID);
    if (!field) return false;
    cStr name;
    field->Fld_Cpy_Name(&name);
    name.Str_Get(text);
    return true;
}

bool cBarLabel::operator()(const cBarLabel& a, const cBarLabel& b) const {
    std::wstring nameA, nameB;
    if (!a.GetLabel(mDocument, nameA) || !b.GetLabel(mDocument, nameB)) return false;
    std::wstring baseA, baseB;
    Long numberA = 0, numberB = 0;
    SplitName(nameA, baseA, numberA);
    SplitName(nameB, baseB, numberB);
    // Names with different bases never reach the number. "Text" alone has number 0 and so sorts
    // before "Text 1".
    if (baseA != baseB) return baseA < baseB;
    return numberA < numberB;
}
