// What the importers need of the program around them: a new schedule document, showing it, the
// preference that fits its columns, the front editors, a progress meter, the open panel and the
// clock of the rates in effect. Without one installed (ImportHost_Set), the headless
// default builds a plain new document, shows nothing, skips the editors, asks for a file
// through the program's file dialogs and reads the system clock. Alerts go through the prompt host.
#pragma once

#include "core/cTypes.h"
#include "core/date/rMoment.h"

class cFileInfo;
class cStr;
class cVPlnDB;

class IImportHost {
public:
    virtual ~IImportHost() = default;
    // A new schedule document made from the user's default document of the kind named by the
    // text when there is one; registered with the document manager and current. Null: none.
    virtual cVPlnDB* newSchedule(const cStr& defaultName, Int kind);
    // Shows the document in a window of its own.
    virtual void showSchedule(cVPlnDB* /*doc*/) {}
    virtual bool fitColumnsAfterImport() const { return false; }
    // Fits the front editors of a freshly imported document and stores their shown period as
    // the master range; false when there are none (headless), and then nothing was done.
    virtual bool fitFrontEditors(cVPlnDB* /*doc*/, bool /*fitColumns*/) { return false; }
    // The progress meter of a long import: label (collection, item) and maximum.
    virtual void meterOpen(Long /*collection*/, Long /*item*/, Long /*maximum*/) {}
    virtual void meterSet(Long /*value*/) {}
    virtual void meterClose() {}
    // The open panel for a file of the kind (the program's file dialogs); null when the user
    // cancelled or there is no panel.
    virtual cFileInfo* chooseFile(Int kind);
    // Now, for the rates in effect.
    virtual rMoment now() const;
};

// Installs the host (not owned); null goes back to the headless default.
void ImportHost_Set(IImportHost* host);
// The installed host; null while the headless default answers.
IImportHost* ImportHost_Get();
IImportHost& ImportHost();
