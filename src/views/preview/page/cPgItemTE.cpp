#include "views/preview/page/cPgItemTE.h"

#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/graphics/GraphRecords.h"

cPgItemTE::cPgItemTE(cSREPrintPreview& preview, const rTInfo& attrs, const rEInfo& metrics, Rect editor,
                     Rect clip, const cStr* text, Int selStart, Int selEnd)
    : cItemTE(preview, attrs, metrics, editor, clip, text, selStart, selEnd), mPreview(preview) {}

cPgItemTE::~cPgItemTE() = default;

void cPgItemTE::TE_ShrinkExpand_TERect() {}

bool cPgItemTE::ItemTE_Get_GraphTxt(rGraphTxt*) { return false; }

void cPgItemTE::invalidateEditor() { cTE::invalidateEditor(); }
