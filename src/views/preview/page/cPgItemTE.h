// The text editor of a page editor's text box being edited: it keeps the box's item record, its
// rectangle in the page frame and its record number (0 for a box not entered yet), and grows
// the box downwards while its text needs more lines.
#pragma once

#include "views/schedule/editor/cItemTE.h"

class cSREPrintPreview;

class cPgItemTE : public cItemTE {
public:
    cPgItemTE(cSREPrintPreview& preview, const rTInfo& attrs, const rEInfo& metrics, Rect editor, Rect clip,
              const cStr* text, Int selStart, Int selEnd);
    ~cPgItemTE() override;

    // The rectangle grows to the bottom the text needs (never shrinks here); the item rectangle
    // follows in the page frame and the selection is redrawn.
    void TE_ShrinkExpand_TERect() override;
    // The item record with the editor's rectangle mapped from the sheet onto the page frame.
    bool ItemTE_Get_GraphTxt(rGraphTxt* out) override;
    // The record is in the page frame: the view redraws the editor's own rectangle.
    void invalidateEditor() override;

    cSREPrintPreview& mPreview;
    Rect mFrameRect{0, 0, 0, 0};
    UInt mItemNum = 0;
};
