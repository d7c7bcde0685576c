// The current text attributes of the application: what the selection's elements have in common
// (for the Format menu and the text-attributes panel), and the route of format changes to the
// front view.
#pragma once

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"
#include "core/obj/cObj.h"
#include "core/stream/rTInfo.h"

class cFontMap;

class cFontMgr : public cObj {
public:
    static constexpr Int kObjectType = 530;

    cFontMgr();
    Int ObjectType() const override;

    // Nil attributes and no value: a selection is about to be collected.
    void FontMgr_Clear_TInfo();
    // Adds one selected element's attributes (font as an id of the map, when one is given);
    // every field that differs from those added before becomes mixed.
    void FontMgr_Set_TInfo(const rTInfo& t, const cFontMap* map);
    const rTInfo& tInfo() const { return mTInfo; }
    bool FontMgr_Has_Value() const { return mHasValue; }
    static rTInfo FontMgr_Nil_TInfo();
    const cZOVColor& lastColorApplied() const { return mLastColor; }
    // Merges a change (font as a font number; size -1 one point bigger, -2 one point smaller)
    // into one element's attributes, keeping the map's use counts; true when the target changed.
    static bool FontMgr_Compare_and_Set_TInfo(const rTInfo& change, rTInfo* target, cFontMap* map,
                                              Int styleMode);
    // Sends a format change to the front schedule or resource view or print preview.
    virtual void FontMgr_SendTInfo(const rTInfo& change, Int styleMode);

private:
    rTInfo mTInfo;
    bool mHasValue = false;
    cZOVColor mLastColor = cZOVColor::black;
};

// The application's manager, made by INIT_FontMgr; null before.
cFontMgr* UApp_FontMgr();
// Puts another manager (retained) in its place; null removes it.
void UApp_Set_FontMgr(cFontMgr* manager);

// Builds the installed-fonts table, makes the application's current-attributes manager and
// makes the save-time font change inactive; called once while the application starts.
void INIT_FontMgr();
