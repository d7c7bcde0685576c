// Merges one sub-project document into its master and removes a sub-project's items again.
// Master copies are found by their own GUID and the sub-project's file GUID (resources by name);
// record ids differ between the documents, so ids inside items go through translation tables.
#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "document/consolidation/ConsolidationManager.h"

class cVPlnDB;
class cSchedSRpt;
class IConsolidationNotifier;

// The resources that merges added to the master, by name, with the name of the file each came
// from: emptied by each run, read by its calendar-difference log.
std::map<std::wstring, std::wstring>& newMasterResourcesTable();

namespace consolidation {
// Copies one field's value of a record into the master's record (object values cloned); whether
// the master's value changed.
bool CopyConsolidatedValue(cVPlnDB* master, UInt masterRecord, cVPlnDB* sub, UInt subRecord, UInt file,
                           UInt field);
}  // namespace consolidation

class ConsolidationEngine {
public:
    ConsolidationEngine() = default;
    virtual ~ConsolidationEngine() = default;
    ConsolidationEngine(const ConsolidationEngine&) = delete;
    ConsolidationEngine& operator=(const ConsolidationEngine&) = delete;

    // The file entry is read first and written back at the end; a failure inside the merge is
    // reported (debug log and an alert naming the file) and leaves entry fields 4, 6 and 7 as
    // they were. False when the merge did not complete.
    bool getUpdates(cVPlnDB* master, cVPlnDB* sub, IConsolidationNotifier& notifier,
                    ConsolidationManager::FileInfo& info);
    // Removes the file's activities with their items, its summary activity and its bar styles.
    // A failure is reported as in getUpdates; false then.
    bool unconsolidate(cVPlnDB* master, const std::wstring& fileGUID);

    static void findSummaryActivityID(cVPlnDB* document, const std::wstring& fileGUID, Long& id);
    static Long addSummaryActivity(cVPlnDB* master, const std::wstring& name, const std::wstring& fileGUID);
    static void expandAndRestore(cSchedSRpt* viewModel);

    void preConsolidate(cVPlnDB* sub, cVPlnDB* master);
    void consolidateCalendars(cVPlnDB* sub, cVPlnDB* master);

    void consolidateBarStylePoints(cVPlnDB* sub, cVPlnDB* master, const std::wstring& fileGUID);
    void preConsolidateBarStyles(cVPlnDB* master, const std::wstring& fileGUID);
    void consolidateBarStyles(cVPlnDB* sub, cVPlnDB* master, const std::wstring& fileGUID);
    void postConsolidateBarStyles(cVPlnDB* master, const std::wstring& fileGUID);

    void preConsolidateActivities(cVPlnDB* master, const std::wstring& fileGUID);
    void consolidateActivities(cVPlnDB* sub, cVPlnDB* master, const std::wstring& fileGUID);
    void postConsolidateActivities(cVPlnDB* master, const std::wstring& fileGUID);

    void preConsolidateBars(cVPlnDB* master, const std::wstring& fileGUID);
    void consolidateBars(cVPlnDB* sub, cVPlnDB* master, const std::wstring& fileGUID);
    void postConsolidateBars(cVPlnDB* master, const std::wstring& fileGUID);

    void consolidateResources(cVPlnDB* sub, cVPlnDB* master, const std::wstring& fileGUID);

    void preConsolidateTextBlocks(cVPlnDB* master, const std::wstring& fileGUID);
    void consolidateTextBlocks(cVPlnDB* sub, cVPlnDB* master, const std::wstring& fileGUID);
    void postConsolidateTextBlocks(cVPlnDB* master, const std::wstring& fileGUID);
    void preConsolidatePictures(cVPlnDB* master, const std::wstring& fileGUID);
    void consolidatePictures(cVPlnDB* sub, cVPlnDB* master, const std::wstring& fileGUID);
    void postConsolidatePictures(cVPlnDB* master, const std::wstring& fileGUID);
    // A legend picture lists the master's copies of the bar styles it showed in its sub-project
    // (0 for a style without one); any other picture is left as it is.
    void translateLegendBarIDs(cVPlnDB* master, UInt picture);
    void consolidateLinks(cVPlnDB* sub, cVPlnDB* master);
    void consolidateAssignments(cVPlnDB* sub, cVPlnDB* master);

    // 0 for an id the table does not hold.
    static Long translate(const std::map<Long, Long>& table, Long id);

    const std::map<Long, Long>& activityTranslation() const { return mActivities; }
    const std::map<Long, Long>& barTranslation() const { return mBars; }
    const std::map<Long, Long>& resourceTranslation() const { return mResources; }
    const std::map<Long, Long>& calendarTranslation() const { return mCalendars; }

protected:
    // Each phase of a merge or a removal starts here; a failure raised in a phase is reported
    // with the phase's name.
    virtual void enterPhase(const char* /*phase*/) {}

private:
    // The candidates of one item kind: the master records of this file (true until matched),
    // and their index by GUID so that each sub-project item is matched with one lookup.
    void collectCandidates(cVPlnDB* master, UInt file, UInt guidField, UInt fileGUIDField,
                           const std::wstring& fileGUID);
    UInt findCandidate(const std::u16string& guid) const;
    void mergeActivity(cVPlnDB* master, UInt masterActivity, cVPlnDB* sub, UInt subActivity);
    void mergeBar(cVPlnDB* master, UInt masterBar, cVPlnDB* sub, UInt subBar);
    // Text blocks (file 2) and pictures (file 3) follow one rule.
    void consolidateItems(cVPlnDB* sub, cVPlnDB* master, UInt file, const std::wstring& fileGUID);
    void postConsolidateItems(cVPlnDB* master, UInt file);
    void consolidateMasterSummaryBar(cVPlnDB* sub, UInt subBar, cVPlnDB* master, const std::wstring& fileGUID,
                                     const std::unordered_map<UInt, UInt>& subBarActivities);
    UInt consolidateActivity(cVPlnDB* sub, UInt subActivity, Long subRow, cVPlnDB* master,
                             const std::wstring& fileGUID, UInt previousMaster);
    UInt consolidateBar(cVPlnDB* sub, UInt subBar, cVPlnDB* master, const std::wstring& fileGUID,
                        const std::unordered_map<UInt, UInt>& subBarActivities,
                        const std::unordered_map<UInt, UInt>& masterBarActivities);

    std::map<Long, Long> mBars;
    std::map<Long, Long> mActivities;
    std::map<Long, Long> mResources;
    std::map<Long, Long> mPoints;
    std::map<Long, Long> mStyles;
    std::map<Long, Long> mCalendars;
    std::map<UInt, bool> mCandidates;
    std::unordered_map<std::u16string, UInt> mCandidateByGUID;
    std::map<UInt, bool> mChangedActivities;

    std::wstring mFileGUID;
    std::wstring mFilePath;
    std::wstring mFileName;
    Long mSummaryActivityId = 0;
    Long mProjectCalendarId = 0;
    rMoment mProjectStart;
    rMoment mProjectFinish;
};
