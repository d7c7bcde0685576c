/*
 * Opens the column format dialog on the given page when the view is a cVPlnSRE; any other view is
 * logged and opens nothing.
 */
#include "dialogs/cColumnFormatDispatcher.h"

#include "core/log/W_Bug.h"
#include "dialogs/view/cColumnFormat.h"
#include "views/schedule/editor/cVPlnSRE.h"

void cColumnFormatDispatcher::ShowColumnFormat(cUtil& view, Int page, Int) {
    auto* editor = dynamic_cast<cVPlnSRE*>(&view);
    if (!editor) {
        W_Bug("format column: the view is no column editor, page", page);
        return;
    }
    cColumnFormat::Show(editor, page, false);
}
