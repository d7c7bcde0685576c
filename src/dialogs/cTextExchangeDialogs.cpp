/*
 * Opens the export and import data dialogs on the front schedule view, and the import monitor.
 * Both data dialogs open only after ENT_CUR_Util_SEL agrees.
 */
#include "dialogs/cTextExchangeDialogs.h"

#include "dialogs/prefs/cExportData.h"
#include "dialogs/prefs/cImportData.h"
#include "dialogs/prefs/cImportMonitor.h"
#include "viewengine/view/cUtil.h"
#include "views/schedule/editor/cVPlnSRE.h"

bool cTextExchangeDialogs::SHOW_EXPORT(cExport** settings, bool html) {
    if (!ENT_CUR_Util_SEL()) return false;
    UNDO_CUR_Util_SEL();
    return cExportData::ShowFor(settings ? *settings : nullptr, cVPlnSRE::frontSRE(false), html);
}

// The view is looked up first, so without one ENT_CUR_Util_SEL is not called at all.
bool cTextExchangeDialogs::SHOW_IMPORT(cImport** settings) {
    cVPlnSRE* view = cVPlnSRE::frontSRE(false);
    if (!view || !ENT_CUR_Util_SEL()) return false;
    UNDO_CUR_Util_SEL();
    return cImportData::ShowFor(settings ? *settings : nullptr, view);
}

Long cTextExchangeDialogs::TextExchange_ImportMonitor() { return cImportMonitor::Show(); }
