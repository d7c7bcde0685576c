// The text-exchange seam as the exchange library serves it: the runs of an export and an import.
// It has no dialogs: they answer "cancelled" with a log line, and the monitor lets the import go
// on without asking, until the dialogs library installs its own host over this one.
#pragma once

#include "viewmodel/exchange/ITextExchangeHost.h"

class cTextExchangeHost : public ITextExchangeHost {
public:
    static cTextExchangeHost& Shared();

    bool TextExchange_Export(cExport& settings, ISRE& editor, bool html) override;
    bool TextExchange_Import(cImport& settings, ISRE& editor) override;
    bool SHOW_EXPORT(cExport** settings, bool html) override;
    bool SHOW_IMPORT(cImport** settings) override;
    Long TextExchange_ImportMonitor() override;
};
