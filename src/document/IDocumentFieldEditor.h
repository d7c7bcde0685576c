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
    // Writes the row edit buffer back into the document, then forgets it.
    virtual void enterRowBuffer() = 0;
    // Writes it back after the field of the file took a new value, with what the view does after
    // a typed change of that field (its rules and recalculations); false when the view refuses
    // the change, which is not written then.
    virtual bool enterChangedField(UInt /*file*/, UInt /*field*/) {
        enterRowBuffer();
        return true;
    }
    virtual void dispRowBuffer() = 0;
    // Marks the editor's lines for redrawing.
    virtual void invalLines() = 0;
};
