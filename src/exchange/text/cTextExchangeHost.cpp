/*
 * Connects the export and import requests of the user interface to cTextExport and cTextImport.
 * Both runs need the concrete schedule editor behind the ISRE interface.
 */
#include "exchange/text/cTextExchangeHost.h"

#include "core/log/W_Bug.h"
#include "exchange/text/cTextExport.h"
#include "exchange/text/cTextImport.h"
#include "views/schedule/editor/cVPlnSRE.h"

cTextExchangeHost& cTextExchangeHost::Shared() {
    static cTextExchangeHost host;
    return host;
}

bool cTextExchangeHost::TextExchange_Export(cExport& settings, ISRE& editor, bool html) {
    auto* sre = dynamic_cast<cVPlnSRE*>(&editor);
    // An editor of another class, or one without a report model, is answered with false before a
    // run starts.
    if (!sre || !sre->VPlnSRpt()) return false;
    cTextExport run(settings);
    if (html) return run.Export_Html(sre);
    return run.Export_Do_Export(sre);
}

bool cTextExchangeHost::TextExchange_Import(cImport& settings, ISRE& editor) {
    auto* sre = dynamic_cast<cVPlnSRE*>(&editor);
    // The import checks the model's columns first, and a refusal there means that nothing is
    // imported.
    if (!sre || !cTextImport::Import_VDate_DisCols(settings, sre->VPlnSRpt())) return false;
    return cTextImport(settings).Import_Do_Import(sre);
}

bool cTextExchangeHost::SHOW_EXPORT(cExport**, bool) {
    W_Bug("cTextExchangeHost::SHOW_EXPORT - the export data dialog is not available: cancelled");
    return false;
}

bool cTextExchangeHost::SHOW_IMPORT(cImport**) {
    W_Bug("cTextExchangeHost::SHOW_IMPORT - the import data dialog is not available: cancelled");
    return false;
}

Long cTextExchangeHost::TextExchange_ImportMonitor() { return 2; }
