// The in-place text editor open in a view, as far as the view base uses it: clicks, keys,
// the selected text, its wrap mode and its drawing. The editor itself fills these in.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class cStr;
namespace ZOV {
class DrawingContext;
class Point2D;
}  // namespace ZOV

class cTE : public cObj {
public:
    // Passes a click with its click count; true when the editor took it.
    virtual bool TE_Mouse(const ZOV::Point2D& where, Int clicks);
    virtual void TE_Char(UInt c);
    virtual bool TE_KeyDown(UInt key);
    // An arrow or other cursor key; true when the editor took it.
    virtual bool TE_Curs_Key(UInt key);
    // Non-zero when the editor keeps the key for itself (it moves the caret).
    virtual Int TE_Dir_From_Key(UInt key);
    // 0 one line, otherwise the text wraps.
    virtual Int TE_WrapMode() const;
    virtual void TE_Cpy_Sel_Str(cStr* out) const;
    virtual void invalidateEditor();
    virtual void drawInContext(ZOV::DrawingContext& context) const;
};

// The editor that is editing, or null.
extern cTE* CurTE;

// The current editor's claim on a key: 0 when there is no editor or it leaves the key alone.
Int CUR_TE_DIR_FROM_KEY(UInt key);
