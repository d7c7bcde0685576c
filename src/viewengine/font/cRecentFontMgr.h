// The fonts the user chose last, read once from the application data, shown at the top of the
// font pop-ups above a separator. Never written back.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class cVLT;

class cRecentFontMgr : public cObj {
public:
    static constexpr Int kObjectType = 532;
    // Application-data record of the list.
    static constexpr Int kFolder = 8, kType = 1, kId = 1040;

    // Reads the stored list when there is one.
    cRecentFontMgr();
    ~cRecentFontMgr() override;
    Int ObjectType() const override;

    Int RecentFontMgr_Count() const;
    Int RecentFontMgr_MaxCount() const { return mMaxCount; }
    // Items 1..n the stored font numbers, n + 1 the separator (-1), any other item 0.
    Int RecentFontMgr_FontNum(Int item) const;
    // Reads the record: Char machine type, Int (unused), Int maximum count, Long n, n x Int font.
    void RecentFontMgr_Read_Fonts();

private:
    cVLT* mFonts;
    Int mMaxCount = 4;
};
