// Services on the text being edited that the text-editing and application commands share:
// the lines of the selection as addresses, opening them, and the text-attributes dialog.
#pragma once

#include "core/cTypes.h"

class IUndoWindow;
class cStr;
class cUtil;

// The next line of the current editor's selection, from *position on (a line ends at a carriage
// return, a line feed or both); *position moves past the line. With a null out text: whether
// the selection is not empty. False when there is no further line.
bool CurTE_Text_Valid_URL(cStr* out, Long* position);
// Opens every line of the selection as an address; false without an edited view, an editor and
// a front schedule view with a document.
bool CurTE_Text_Open_URL();
// The text-attributes dialog for the front view, once its pending edit is committed.
void SHOW_TEXT_ATTR();
// Whether a schedule or resource view or a print preview is in front for that dialog.
bool TEXT_ATTR_Has_Target();
// The document window of the view as undo knows it; null without one.
IUndoWindow* UndoWindowOf(cUtil* view);
