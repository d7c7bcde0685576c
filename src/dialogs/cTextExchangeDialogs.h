// The text-exchange seam with its dialogs: the runs are the exchange library's, SHOW_EXPORT and
// SHOW_IMPORT open the export and import data dialogs, and the import monitor is asked.
#pragma once

#include "exchange/text/cTextExchangeHost.h"

class cTextExchangeDialogs : public cTextExchangeHost {
public:
    bool SHOW_EXPORT(cExport** settings, bool html) override;
    bool SHOW_IMPORT(cImport** settings) override;
    Long TextExchange_ImportMonitor() override;
};
