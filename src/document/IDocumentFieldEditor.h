// A live editor of a view model as the document's scripting calls use it to write a field the
// way a user's edit does: through the editor's row edit buffer. The view editors implement it.
#pragma once

#include "core/cTypes.h"

class cLRBf;

class IDocumentFieldEditor {
public:
    virtual ~IDocumentFieldEditor() = default;

    // Ends any cell editing and clears the selection.
    virtual void endEditingAndClearSelection() = 0;
    // Makes a new row edit buffer for the master file.
    virtual void rebuildRowBuffer(UInt file) = 0;
    // Whether the editor shows its view model's current layout.
    virtual bool showsCurrentLayout() const = 0;
    // Loads the record into the row edit buffer for the display line (0: no line).
    virtual void loadRowBuffer(UInt record, Long line) = 0;
    // The row edit buffer; null before one is built.
    virtual cLRBf* rowBuffer() = 0;
    // The value of (file, field) changed in the row edit buffer: the editor's checks and their
    // consequences, as after a user's edit of the cell; false when it refuses the value.
    virtual bool acceptChangedValue(UInt /*file*/, UInt /*field*/) { return true; }
    // Writes the row edit buffer back into the document (the recalculations of a user's edit
    // follow), then forgets it.
    virtual void enterRowBuffer() = 0;
    virtual void dispRowBuffer() = 0;
    // Marks the editor's lines for redrawing.
    virtual void invalLines() = 0;
};
