// The page settings of an HTML table export: the page's texts, which of its lines show, and the
// table's alignment, border and spacing. Kept with a delimited-text export.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"

class cHTMLTablePrefItem : public cObj {
public:
    static constexpr Int kObjectType = 537;
    static constexpr Int kClassVersion = 2;

    // Empty texts, every flag and number 0; the exchange library sets the page defaults
    // (HTMLTablePrefItem_Init) and reads the application's stored settings.
    cHTMLTablePrefItem() = default;

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cHTMLTablePrefItem; }

    cStr mTitle;
    cStr mHeader;
    cStr mFooter;
    cStr mAuthor;
    cStr mEmail;
    cStr mDate;
    Bool mHeaderRow = 0;
    Bool mRuleBelowHeader = 0;
    Bool mRuleAboveFooter = 0;
    Bool mShowDate = 0;
    Bool mShowAuthor = 0;
    Bool mShowEmail = 0;
    // -1 left, 0 centre, 1 right.
    Int mAlignment = 0;
    Int mBorder = 0;
    Int mCellSpacing = 0;
    Int mCellPadding = 0;
};
