/*
 * Gathers the text attributes shared by the selected elements and carries format changes the other
 * way. A selection is collected by FontMgr_Clear_TInfo followed by one FontMgr_Set_TInfo per
 * element. Changes leave through FontMgr_SendTInfo to the front view, and
 * FontMgr_Compare_and_Set_TInfo merges a change into a single element. One retained manager, set
 * up by INIT_FontMgr, serves the application.
 */
#include "viewengine/font/cFontMgr.h"

#include "core/obj/RetainPointer.h"
#include "viewengine/font/cFontTbl.h"
#include "viewengine/text/TextAttributes.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/fonts/cFontMap.h"

namespace {

ZOV::RetainPointer<cFontMgr>& AppFontMgr() {
    static ZOV::RetainPointer<cFontMgr> manager;
    return manager;
}

// Null flags are compared too, so a null colour and a real one differ even if == finds them equal.
bool SameColor(const cZOVColor& a, const cZOVColor& b) { return a == b && a.IsNull() == b.IsNull(); }

// Replaces a field by a set change value; true when the field changed.
template <class T>
bool Take(T& field, T value, T nil) {
    if (value == nil || field == value) return false;
    field = value;
    return true;
}

}  // namespace

cFontMgr::cFontMgr() : mTInfo(NIL_TInfo()) {}

Int cFontMgr::ObjectType() const { return kObjectType; }

void cFontMgr::FontMgr_Clear_TInfo() {
    mTInfo = NIL_TInfo();
    mHasValue = false;
}

void cFontMgr::FontMgr_Set_TInfo(const rTInfo& t, const cFontMap* map) {
    rTInfo added = t;
    // The id is turned into a font number so that elements using different maps can be compared.
    if (map && added.font != NilI) added.font = map->FontMap_FontNum(added.font);
    if (!mHasValue) {
        mTInfo = added;
        mHasValue = true;
        return;
    }
    COMPARE_SET_TInfo_AMBIGUOUS(mTInfo, added);
}

rTInfo cFontMgr::FontMgr_Nil_TInfo() { return NIL_TInfo(); }

bool cFontMgr::FontMgr_Compare_and_Set_TInfo(const rTInfo& change, rTInfo* target, cFontMap* map,
                                             Int styleMode) {
    if (!target) return false;
    bool changed = false;
    if (change.size == -1) {
        // Growing stops at 254 and shrinking at 1: 253 becomes 254, and 254 stays. A nil size is
        // not stepped up, as it holds no real value.
        if (target->size != NilI && target->size <= 253) {
            target->size = Int(target->size + 1);
            changed = true;
        }
    } else if (change.size == -2) {
        if (target->size >= 2) {
            target->size = Int(target->size - 1);
            changed = true;
        }
    } else {
        changed |= Take(target->size, change.size, NilI);
    }

    if (change.style != kNilStyle) {
        Char style = target->style;
        // With style 3 and a change of 6, replace gives 6, and gives 2, or gives 7. An unlisted
        // mode keeps the style, so Take reports no change.
        switch (styleMode) {
        case kStyleReplace:
            style = change.style;
            break;
        case kStyleAnd:
            style = Char(style & change.style);
            break;
        case kStyleOr:
            style = Char(style | change.style);
            break;
        default:
            break;
        }
        changed |= Take(target->style, style, kNilStyle);
    }

    changed |= Take(target->hAlign, change.hAlign, NilI);
    changed |= Take(target->vAlign, change.vAlign, kNilVAlign);
    changed |= Take(target->lineSpacing, change.lineSpacing, NilI);
    if (!change.color.IsNull() && !SameColor(target->color, change.color)) {
        target->color = change.color;
        changed = true;
    }

    if (change.font != NilI) {
        const Int id = map ? map->FontMap_New_TFont_ID(change.font) : change.font;
        // A full map has no id to give: the element keeps its font.
        if (id != NilI && id != target->font) {
            // The use counts move together with the id: the old one loses a use and the new one
            // gains one. Without a map the target holds the font number itself.
            if (map) {
                map->FontMap_Dec_ID(target->font);
                map->FontMap_Inc_ID(id, change.font);
            }
            target->font = id;
            changed = true;
        }
    }
    return changed;
}

void cFontMgr::FontMgr_SendTInfo(const rTInfo& change, Int styleMode) {
    // Remembered even when no front view takes the change.
    if (!change.color.IsNull()) mLastColor = change.color;
    cUtil* front = cUtil::frontUtil(false);
    if (!front) return;
    // Schedule and resource views, and their print previews.
    switch (front->utilityType()) {
    case 5:
    case 6:
    case 7:
        front->Util_Set_TInfo(change, styleMode);
        front->Util_VDate_FontMgr_Settings();
        break;
    default:
        break;
    }
}

cFontMgr* UApp_FontMgr() { return AppFontMgr().get(); }

void UApp_Set_FontMgr(cFontMgr* manager) { AppFontMgr() = ZOV::RetainPointer<cFontMgr>(manager); }

void INIT_FontMgr() {
    cFontTbl::FontTbl_Build();
    rChangeTInfo& change = cFontTbl::mChangeTInfo_OnSave();
    change.on = false;
    change.font = NilI;
    change.sizeDelta = NilI;
    // Adopt takes over the new object's first reference, whereas UApp_Set_FontMgr retains the
    // manager it is given.
    AppFontMgr() = ZOV::RetainPointer<cFontMgr>::Adopt(new cFontMgr);
}
