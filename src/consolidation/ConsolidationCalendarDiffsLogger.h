// The log of a consolidation run's work calendars: the master's calendars, and where each
// sub-project's calendar of the same name differs from the master's. Written as UTF-8 text.
#pragma once

#include <map>
#include <string>

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "core/obj/RetainPointer.h"

class cVPlnDB;
class cWrkCal;
struct rWrkDay;

class ConsolidationCalendarDiffsLogger {
public:
    using Calendar = ZOV::RetainPointer<cWrkCal>;

    struct FileInfo {
        std::wstring key;
        rMoment projectStart;
        std::map<std::wstring, Calendar> baseCalendars;
        std::map<std::wstring, Calendar> resourceCalendars;
    };

    // The fixed texts of the log, from string collection 823.
    struct StringTable {
        StringTable();
        std::wstring tab = L"\t", space = L" ", separator, colon = L":", dash = L"-";
        std::wstring entry[27];
    };

    ConsolidationCalendarDiffsLogger();
    ~ConsolidationCalendarDiffsLogger();
    ConsolidationCalendarDiffsLogger(const ConsolidationCalendarDiffsLogger&) = delete;
    ConsolidationCalendarDiffsLogger& operator=(const ConsolidationCalendarDiffsLogger&) = delete;

    void addCalendars(const std::wstring& key, cVPlnDB* document, const rMoment& projectStart);
    void addBaseCalendar(const std::wstring& key, const std::wstring& name, const cWrkCal* calendar,
                         const rMoment& projectStart);
    void addResourceCalendar(const std::wstring& key, const std::wstring& name, const cWrkCal* calendar);
    void setMaster(const std::wstring& key, cVPlnDB* master);
    void setSeparateProjects(bool on) { mSeparateProjects = on; }
    void createLog();
    // Asks where to save the log; false when it was not written (cancelled or failed, and then
    // reported). An existing file is replaced only once the whole text is written.
    bool saveLog();
    // Writes the log to the path through a temporary file of the same folder; false on a failure,
    // which leaves an existing file as it was.
    bool writeLogFile(const std::string& path) const;
    // The name the save panel proposes: the master key without its folders, with the log's extension.
    std::wstring defaultFileName() const;

    bool differencesFound() const { return mDifferencesFound; }
    const std::wstring& logText() const { return mLog; }

    void logFileHeader();
    void logline(const std::wstring& text);
    void logCalendar(const cWrkCal* calendar);
    void logCalendarDay(const std::wstring& label, const rWrkDay& day);
    void logCalendarDiff(const cWrkCal* sub, const cWrkCal* master);
    static std::wstring formatNumber(Long n);
    static std::wstring formatDateTime(const rMoment& moment);

private:
    StringTable mTexts;
    std::map<std::wstring, FileInfo> mFiles;
    std::wstring mMasterKey;
    bool mDifferencesFound = false;
    bool mSeparateProjects = false;
    std::wstring mLog;
};
