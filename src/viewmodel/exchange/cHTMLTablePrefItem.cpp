#include "viewmodel/exchange/cHTMLTablePrefItem.h"

#include "core/stream/cRWBf.h"

// Record after the object header (writer's byte order): Int version (2); cStr records of the
// title, header, footer, author, e-mail address and date; Bool header row, rule below header,
// rule above footer, show date, show author, show e-mail; Int alignment, border, cell spacing,
// cell padding.
Int cHTMLTablePrefItem::Obj_ApndTo_RWBf(cRWBf* s) {
    Int err = cObj::Obj_ApndTo_RWBf(s);
    if (!err) err = s->RWBf_Apnd_Int(kClassVersion);
    for (const cStr* text : {&mTitle, &mHeader, &mFooter, &mAuthor, &mEmail, &mDate})
        if (!err) err = text->Str_ApndTo_RWBf(s);
    for (Bool flag : {mHeaderRow, mRuleBelowHeader, mRuleAboveFooter, mShowDate, mShowAuthor, mShowEmail})
        if (!err) err = s->RWBf_Apnd_Bool(flag);
    for (Int v : {mAlignment, mBorder, mCellSpacing, mCellPadding})
        if (!err) err = s->RWBf_Apnd_Int(v);
    return err;
}

Int cHTMLTablePrefItem::Obj_GetFrom_RWBf(cRWBf* s) {
    Int err = cObj::Obj_GetFrom_RWBf(s);
    Int version = 0;
    if (!err) err = s->RWBf_Get_Int(version);
    for (cStr* text : {&mTitle, &mHeader, &mFooter, &mAuthor, &mEmail, &mDate})
        if (!err) err = text->Str_GetFrom_RWBf(s);
    for (Bool* flag :
         {&mHeaderRow, &mRuleBelowHeader, &mRuleAboveFooter, &mShowDate, &mShowAuthor, &mShowEmail})
        if (!err) err = s->RWBf_Get_Bool(*flag);
    for (Int* v : {&mAlignment, &mBorder, &mCellSpacing, &mCellPadding})
        if (!err) err = s->RWBf_Get_Int(*v);
    return err;
}
