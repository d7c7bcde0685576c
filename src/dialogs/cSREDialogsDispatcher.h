// The launcher behind the editor's dialogs (notes, formula, hyperlink properties, timescale
// format, selection by kind, insert column), each forwarded to its controller.
#pragma once

#include "views/schedule/editor/ISREDialogsHost.h"

class cSREDialogsDispatcher : public ISREDialogsHost {
public:
    bool Dialog_Built(eViewDialog dialog) const override {
        return dialog == eViewDialog::kInsertColumn || dialog == eViewDialog::kFormatTimescale ||
               dialog == eViewDialog::kAdvancedSelection || dialog == eViewDialog::kURLProperties;
    }
    // True when OK closed the notes editor, with the text it gave back.
    bool ShowNotes(cVPlnSRE&, cVPlnDB*, UInt file, UInt field, cStr* text) override;
    bool ShowCalculationSetup(cVPlnSRE&, cVPlnDB*, UInt file, UInt field, cFld* buffer) override;
    // True when OK closed the dialog, whether or not the link changed.
    bool ShowURLProperties(cVPlnSRE&, cURLObj* url) override;
    bool ShowFormatTimescale(cVPlnSRE&) override;
    bool ShowAdvancedSelection(cVPlnSRE&) override;
    bool ShowInsertColumn(cVPlnSRE&, Long line, Long column, bool flag) override;
};
