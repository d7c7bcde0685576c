// What the composite pictures on the pages of a print preview ask of it: its text layout, the
// redrawing, adding, entering and sizing of picture items, the deleting of the selection.
#pragma once

#include <memory>

class cSREPrintPreview;
class ICompPictView;

// The page editor's answers; it keeps nothing but the page editor.
std::unique_ptr<ICompPictView> PgE_Make_CompPictView(cSREPrintPreview& preview);
