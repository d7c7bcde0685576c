// The launcher behind the editor's dialogs (notes, formula, hyperlink properties, timescale
// format, selection by kind, insert column). The formula editor, the timescale format, the
// selection by kind and the insert column dialog are served; each of the others logs, answers
// cancelled and keeps its commands greyed, so a notes or hyperlink action cell changes nothing.
#pragma once

#include "views/schedule/editor/ISREDialogsHost.h"

class cSREDialogsDispatcher : public ISREDialogsHost {
public:
    bool Dialog_Built(eViewDialog dialog) const override {
        return dialog == eViewDialog::kInsertColumn || dialog == eViewDialog::kFormatTimescale ||
               dialog == eViewDialog::kAdvancedSelection;
    }
    bool ShowNotes(cVPlnSRE&, cVPlnDB*, UInt file, UInt field, cStr* text) override;
    bool ShowCalculationSetup(cVPlnSRE&, cVPlnDB*, UInt file, UInt field, cFld* buffer) override;
    bool ShowURLProperties(cVPlnSRE&, cURLObj* url) override;
    bool ShowFormatTimescale(cVPlnSRE&) override;
    bool ShowAdvancedSelection(cVPlnSRE&) override;
    bool ShowInsertColumn(cVPlnSRE&, Long line, Long column, bool flag) override;
};
