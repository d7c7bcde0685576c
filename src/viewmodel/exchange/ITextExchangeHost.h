// The seam of delimited-text and HTML exchange for the libraries below it (the QwikStep steps):
// running an export or an import of a view with stored settings, the settings dialogs
// (SHOW_EXPORT, SHOW_IMPORT) and the import monitor. The exchange library installs the runs;
// the dialogs library installs the whole, its dialogs added. Without it a step fails with a log
// line.
#pragma once

#include "core/cTypes.h"

class cExport;
class cImport;
class ISRE;

class ITextExchangeHost {
public:
    virtual ~ITextExchangeHost() = default;
    // The text (html false) or HTML export of the editor's view; true when it ran.
    virtual bool TextExchange_Export(cExport& settings, ISRE& editor, bool html) = 0;
    // The import into the editor's view; true when the text was loaded and imported.
    virtual bool TextExchange_Import(cImport& settings, ISRE& editor) = 0;
    // The export data dialog on the settings (*settings null: the front view's own); true when
    // confirmed.
    virtual bool SHOW_EXPORT(cExport** settings, bool html) = 0;
    // The import data dialog on the settings (*settings null: the front view's own); true when
    // confirmed.
    virtual bool SHOW_IMPORT(cImport** settings) = 0;
    // The import monitor's answer after a record: 1 go on, 2 go on without asking again, 3 delete
    // the record and go on, 4 stop.
    virtual Long TextExchange_ImportMonitor() = 0;
};

void TextExchangeHost_Set(ITextExchangeHost* host);
ITextExchangeHost* TextExchangeHost_Get();
