// The text editor of a grid cell: a cTE that grows or shrinks its line while the user types, and
// remembers the cell a drag left it into.
#pragma once

#include "viewengine/text/cTE.h"

class cSRE;

class cSRECellTE : public cTE {
public:
    cSRECellTE(cSRE& editor, ZOV::TextLayoutManager& layout, const rTInfo& attrs, const rEInfo& metrics,
               Rect rect, Rect maximum, const cStr* text, Int selStart, Int selEnd);
    void TE_ShrinkExpand_TERect() override;

    // The line and combined column a drag left the editor into (0 none).
    Long mOutLine = 0;
    Long mOutColumn = 0;

private:
    cSRE& mEditor;
};
