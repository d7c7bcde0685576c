// The runs of a master's consolidation table: adding and removing sub-project files, opening a
// sub-project read-only and quietly, locating a moved one, and merging all files or one with a
// progress meter, the calendar-difference log and a full recalculation. The consolidation host.
#pragma once

#include <string>

#include "document/consolidation/ConsolidationManager.h"
#include "document/consolidation/IConsolidationHost.h"

class cVPlnDB;
class IConsolidationNotifier;
class ConsolidationCalendarDiffsLogger;

// Shows the calendar-difference dialog for a run's log; "close" when none is installed.
class IConsolidationCalendarDiffsDialog {
public:
    virtual ~IConsolidationCalendarDiffsDialog() = default;
    virtual void Show(ConsolidationCalendarDiffsLogger& logger) = 0;
};

class ConsolidationRun : public IConsolidationHost {
public:
    void addFile(ConsolidationManager& table, const std::wstring& path, const std::wstring& name) override;
    void removeFile(ConsolidationManager& table, const std::wstring& fileGUID) override;
    void getUpdate(ConsolidationManager& table, const std::wstring& fileGUID) override;
    void getUpdates(ConsolidationManager& table) override;

    // The progress of the next runs goes there instead of the status-bar meter (null: the meter).
    void setNotifier(IConsolidationNotifier* notifier) { mNotifier = notifier; }
    void setCalendarDiffsDialog(IConsolidationCalendarDiffsDialog* dialog) { mDialog = dialog; }
    // The calendar-difference log of the last run that wrote one.
    const std::wstring& lastLog() const { return mLastLog; }

    // The sub-project of the entry, read-only; null when it was refused or not found (the user
    // was told). The entry's path changes when the user located the file.
    static void openDB(ConsolidationManager& table, ConsolidationManager::FileInfo& entry, cVPlnDB*& out);
    static bool locateFile(ConsolidationManager& table, ConsolidationManager::FileInfo& entry);
    // Ends every change of a master: rows renumbered, outline checked, then every calculation.
    static void recalculate(cVPlnDB* master);
    // The full path of the master's file, or the title of a document never saved.
    static std::wstring masterLogName(cVPlnDB* master);

private:
    // The current document when the table is its own; null (logged) otherwise.
    static cVPlnDB* masterOf(ConsolidationManager& table, const char* operation);
    void showDiffs(ConsolidationCalendarDiffsLogger& logger);

    IConsolidationNotifier* mNotifier = nullptr;
    IConsolidationCalendarDiffsDialog* mDialog = nullptr;
    std::wstring mLastLog;
};

// The run the program installed (not owned); null before start-up.
void ConsolidationRun_Set(ConsolidationRun* run);
ConsolidationRun* ConsolidationRun_Get();
