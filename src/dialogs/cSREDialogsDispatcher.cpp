#include "dialogs/cSREDialogsDispatcher.h"

#include <string>

#include "core/text/cStr.h"
#include "database/formula/cCalculationFld.h"
#include "database/formula/cDBFldCalc.h"
#include "dialogs/format/cFormatTimescale.h"
#include "dialogs/prefs/cAdvancedSelection.h"
#include "dialogs/view/cCalculationSetup.h"
#include "dialogs/view/cInsertColumn.h"
#include "dialogs/view/cNotes.h"
#include "dialogs/view/cURLProperties.h"
#include "document/cVPlnDB.h"
#include "views/schedule/editor/cVPlnSRE.h"

bool cSREDialogsDispatcher::ShowNotes(cVPlnSRE&, cVPlnDB* db, UInt file, UInt field, cStr* text) {
    if (!text) return false;
    std::wstring edited;
    text->Str_Get(edited);
    bool confirmed = false;
    cNotes::Show(db, long(file), long(field), edited, &confirmed);
    if (confirmed) text->Str_Cpy(edited);
    return confirmed;
}

bool cSREDialogsDispatcher::ShowCalculationSetup(cVPlnSRE& editor, cVPlnDB* db, UInt file, UInt field,
                                                 cFld* buffer) {
    auto* calculated = dynamic_cast<cCalculationFld*>(buffer);
    cDBFldCalc* calc = calculated ? calculated->CalculationFld_Calc() : nullptr;
    if (!db || !calc) return false;
    // The buffer's formula binds its field names in the document, on behalf of the field it
    // stands for.
    calc->DBFldCalc_Set_DB(db);
    calc->DBFldCalc_Set_FileID_FldID(file, field);
    return cCalculationSetup::Show(db, editor.VPlnSRpt(), long(file), long(field), calc);
}

bool cSREDialogsDispatcher::ShowURLProperties(cVPlnSRE&, cURLObj* url) {
    bool confirmed = false;
    cURLProperties::Show(url, &confirmed);
    return confirmed;
}

bool cSREDialogsDispatcher::ShowFormatTimescale(cVPlnSRE& editor) {
    // The dialog has no answer of its own: the scale lines tell what it did.
    cFormatTimescale::Show(&editor);
    return true;
}

bool cSREDialogsDispatcher::ShowAdvancedSelection(cVPlnSRE& editor) {
    return cAdvancedSelection::Show(&editor);
}

bool cSREDialogsDispatcher::ShowInsertColumn(cVPlnSRE& editor, Long line, Long column, bool flag) {
    // The dialog has no answer of its own: the view's columns tell what it did.
    cInsertColumn::Show(&editor, long(line), long(column), flag);
    return true;
}
