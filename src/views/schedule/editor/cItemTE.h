// The in-place text editors of timeline items: a cTE that knows the item it edits, so that it
// redraws the item's whole rectangle, and the one of the schedule-family views' text blocks, which
// grows its block downwards while the text needs more lines.
#pragma once

#include "core/date/rMoment.h"
#include "document/items/rSchdlItem.h"
#include "viewengine/text/cTE.h"

class cVPlnSRE;
struct rGraphTxt;

class cItemTE : public cTE {
public:
    cItemTE(cUtil& view, const rTInfo& attrs, const rEInfo& metrics, Rect editor, Rect clip, const cStr* text,
            Int selStart, Int selEnd);
    ~cItemTE() override;

    // Redraws the rectangle of the item's drawing record; the plain editor's redraw when there
    // is no record.
    void invalidateEditor() override;
    // The drawing record of the edited item; false (nothing filled) in this class.
    virtual bool ItemTE_Get_GraphTxt(rGraphTxt* out);

    // The edited item's look, copied in by the maker.
    rTxtItem mItemRecord{};
};

class cSREItemTE : public cItemTE {
public:
    cSREItemTE(cVPlnSRE& view, const rTInfo& attrs, const rEInfo& metrics, Rect editor, Rect clip,
               const cStr* text, Int selStart, Int selEnd);
    ~cSREItemTE() override;

    // Grows the block to the bottom its text needs; it never shrinks while the editor is open.
    void TE_ShrinkExpand_TERect() override;
    // The item's look at the editor's rectangle, with no editor of its own.
    bool ItemTE_Get_GraphTxt(rGraphTxt* out) override;

    // Set by the maker after construction.
    cVPlnSRE* mOwnerSRE = nullptr;  // not owned
    Long mLine = 0;
    Int mSection = 0;
    Int mItemNum = 0;
    rMoment mMoment{0, 0};
    Int mYOffset = 0;
};
