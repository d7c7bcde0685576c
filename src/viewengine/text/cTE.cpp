#include "viewengine/text/cTE.h"

#include "core/text/cStr.h"

cTE* CurTE = nullptr;

bool cTE::TE_Mouse(const ZOV::Point2D&, Int) { return false; }
void cTE::TE_Char(UInt) {}
bool cTE::TE_KeyDown(UInt) { return false; }
bool cTE::TE_Curs_Key(UInt) { return false; }
Int cTE::TE_Dir_From_Key(UInt) { return 0; }
Int cTE::TE_WrapMode() const { return 0; }
void cTE::TE_Cpy_Sel_Str(cStr* out) const {
    if (out) out->Str_Cpy("");
}
void cTE::invalidateEditor() {}
void cTE::drawInContext(ZOV::DrawingContext&) const {}

Int CUR_TE_DIR_FROM_KEY(UInt key) { return CurTE ? CurTE->TE_Dir_From_Key(key) : 0; }
