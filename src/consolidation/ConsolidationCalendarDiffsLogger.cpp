/*
 * Builds a plain text log that compares the work calendars of several schedule files with those of
 * one master file. Calendars are first copied into mFiles, grouped by file key; createLog then
 * writes the master's calendars in full and, for the other files, the days that differ, all into
 * the string mLog. saveLog puts that string on disk, so it has to follow createLog, and createLog
 * has to follow the calls that add calendars, name the master and choose separate projects. mTexts
 * supplies the wording by number, and mFiles, a sorted map, sets the order of the file sections.
 */
#include "consolidation/ConsolidationCalendarDiffsLogger.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "consolidation/ConsolidationEngine.h"
#include "consolidation/ConsolidationText.h"
#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "core/xml/XMLStringUtilities.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/WorkCalendarDiffInfo.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/calendar/rWrkDay.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"

namespace {

constexpr Long kLogTexts = 823;
constexpr Long kProductTexts = 817;
constexpr Long kLogExtension = 8;
constexpr Int kDateType = 3;
constexpr Int kDateForm = 7;
constexpr Int kCurrentTimeStyle = -1;
constexpr Int kTextFileKind = 3;

std::wstring LoggerWide(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

std::wstring LogDateText(Long day) {
    cStr s;
    cDateTime::DateTime_DateStr_From_DayNum(day, &s, kDateType, kDateForm);
    return LoggerWide(s);
}

std::wstring LogTimeText(Int minute) {
    cStr s;
    cDateTime::DateTime_TimeStr_From_MinNum(minute, &s, kCurrentTimeStyle);
    return LoggerWide(s);
}

// A write may take only part of the bytes, so the loop goes on from where it stopped: of 10000
// bytes with 4096 taken, the next call offers 5904. An interrupted call is tried again; a result
// of 0 counts as a failure, which keeps the loop from spinning.
bool LogWriteAllBytes(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

}  // namespace

// The parentheses matter: braces would make a two-character string of the codes 80 and '-' instead
// of a line of 80 dashes. Each text is stored under its own number in the collection, 1 to 26, so
// entry[0] stays empty.
ConsolidationCalendarDiffsLogger::StringTable::StringTable() : separator(80, L'-') {
    for (Long i = 1; i <= 26; ++i) {
        cStr s;
        s.Str_Get_From_XML_StringCollection(kLogTexts, i, cStr::kXMLStrings);
        entry[i] = LoggerWide(s);
    }
}

ConsolidationCalendarDiffsLogger::ConsolidationCalendarDiffsLogger() = default;
ConsolidationCalendarDiffsLogger::~ConsolidationCalendarDiffsLogger() = default;

// Sorts a document's calendars into the base or the resource map of its key. A null document, or
// one without calendars, leaves mFiles untouched, so unless it is the master it is neither counted
// in the header nor given a section.
void ConsolidationCalendarDiffsLogger::addCalendars(const std::wstring& key, cVPlnDB* document,
                                                    const rMoment& projectStart) {
    WorkCalendarDB* calendars = document ? document->getWorkCalendarDB() : nullptr;
    if (!calendars) return;
    for (const auto& [id, cal] : calendars->getWorkCalendars()) {
        if (!cal) continue;
        const std::wstring name = LoggerWide(cal->getCalendarName());
        if (cal->isBaseCalendar())
            addBaseCalendar(key, name, cal.get(), projectStart);
        else
            addResourceCalendar(key, name, cal.get());
    }
}

void ConsolidationCalendarDiffsLogger::addBaseCalendar(const std::wstring& key, const std::wstring& name,
                                                       const cWrkCal* calendar, const rMoment& projectStart) {
    FileInfo& file = mFiles[key];
    file.key = key;
    // The map holds a duplicate rather than the document's own calendar. A second calendar of the
    // same name under the same key replaces the first.
    auto copy = Calendar::Adopt(new cWrkCal);
    calendar->WrkCal_Duplicate(copy.get());
    file.baseCalendars[name] = copy;
    file.projectStart = projectStart;
}

void ConsolidationCalendarDiffsLogger::addResourceCalendar(const std::wstring& key, const std::wstring& name,
                                                           const cWrkCal* calendar) {
    FileInfo& file = mFiles[key];
    file.key = key;
    auto copy = Calendar::Adopt(new cWrkCal);
    calendar->WrkCal_Duplicate(copy.get());
    file.resourceCalendars[name] = copy;
}

// The master must not be null. mMasterKey has to equal the key used in mFiles, because createLog
// finds the master's section by it and passes over that key when it walks the other files.
void ConsolidationCalendarDiffsLogger::setMaster(const std::wstring& key, cVPlnDB* master) {
    rMoment start;
    master->getProjectStartMoment(kThisFileGUID, start);
    mMasterKey = key;
    addCalendars(key, master, start);
    // A master without calendars still has its section.
    mFiles[key].key = key;
}

void ConsolidationCalendarDiffsLogger::logline(const std::wstring& text) {
    mLog += text;
    mLog += L'\n';
}

std::wstring ConsolidationCalendarDiffsLogger::formatNumber(Long n) {
    cStr s;
    s.Str_Cpy_Double(Double(n), 0, false, false);
    return LoggerWide(s);
}

std::wstring ConsolidationCalendarDiffsLogger::formatDateTime(const rMoment& moment) {
    if (moment.isEmpty()) return {};
    return LogDateText(moment.day) + L" " + LogTimeText(moment.minute);
}

void ConsolidationCalendarDiffsLogger::logFileHeader() {
    const rMoment now = cDateTime::DateTime_Cur_Moment();
    logline(mTexts.entry[7] + mTexts.space + formatDateTime(now));
    logline(L"");
    // The master is no sub-project: three keys with the master among them give 2. Without a master
    // entry all keys count.
    const Long subs = Long(mFiles.size()) - (mFiles.count(mMasterKey) ? 1 : 0);
    logline(mTexts.entry[8] + mTexts.space + formatNumber(subs));
    logline(L"");
    logline(mTexts.separator);
}

void ConsolidationCalendarDiffsLogger::logCalendarDay(const std::wstring& label, const rWrkDay& day) {
    std::wstring line = mTexts.tab + mTexts.tab + label + mTexts.space;
    if (day.isDefault()) {
        line += mTexts.entry[14];
    } else {
        bool any = false;
        // An unused slot is skipped and does not end the loop, so a gap between used shifts loses
        // nothing. Two used shifts give start, entry 11, finish, entry 12, start, entry 11,
        // finish; a day that is not default and has no shift gets entry 13.
        for (Int k = 0; k < rWrkDay::kMaxShifts; ++k) {
            const rShift& shift = day.shifts[k];
            if (shift.start == NilI) continue;
            if (any) line += mTexts.entry[12];
            line += LogTimeText(shift.start) + mTexts.entry[11] + LogTimeText(shift.finish);
            any = true;
        }
        if (!any) line += mTexts.entry[13];
    }
    logline(line);
}

void ConsolidationCalendarDiffsLogger::logCalendar(const cWrkCal* calendar) {
    if (!calendar) return;
    logline(mTexts.tab + mTexts.entry[16]);
    // The day names sit right behind the heading in entry 16: day 1 takes entry 17 and day 7 entry
    // 23. Renumbering the collection would break this sum here and in logCalendarDiff.
    for (Int d = 1; d <= 7; ++d)
        logCalendarDay(mTexts.entry[16 + d] + mTexts.colon, calendar->getStandardDay(d, false));
    logline(L"");
    const cWrkCal::ExceptionTable* exceptions = calendar->getExceptionDayTable();
    if (exceptions && !exceptions->empty()) {
        logline(mTexts.tab + mTexts.entry[24]);
        for (const rUnTypWrkDay& day : *exceptions)
            logCalendarDay(LogDateText(day.dayNumber) + mTexts.colon, day.day);
    } else {
        logline(mTexts.tab + mTexts.entry[24] + mTexts.space + mTexts.entry[25]);
    }
}

// Writes the sub-project's version of each differing day; the master's version already stands in
// the master's section. With no master calendar of that name nothing is written, and only the name
// line from createLog remains.
void ConsolidationCalendarDiffsLogger::logCalendarDiff(const cWrkCal* sub, const cWrkCal* master) {
    if (!sub || !master) return;
    WorkCalendarDiffInfo info;
    cWrkCal::Diff(sub, master, info, false);
    if (info.isDifferent()) mDifferencesFound = true;
    if (!info.getTypicalDaysDifferent().empty()) {
        logline(L"");
        logline(mTexts.tab + mTexts.entry[16]);
        for (Int d : info.getTypicalDaysDifferent())
            logCalendarDay(mTexts.entry[16 + d] + mTexts.colon, sub->getStandardDay(d, false));
    } else {
        logline(mTexts.tab + mTexts.entry[16] + mTexts.space + mTexts.entry[26]);
    }
    if (!info.getExceptionsDifferent().empty()) {
        logline(L"");
        logline(mTexts.tab + mTexts.entry[24]);
        for (Long day : info.getExceptionsDifferent())
            logCalendarDay(LogDateText(day) + mTexts.colon, sub->getDayFromDayNum(day, true));
    } else {
        logline(mTexts.tab + mTexts.entry[24] + mTexts.space + mTexts.entry[26]);
    }
}

void ConsolidationCalendarDiffsLogger::createLog() {
    mDifferencesFound = false;
    logFileHeader();
    // Indexing creates an empty entry when the key is absent, so the reference always has a
    // target. It stays valid through the loop below, as nothing there inserts or erases.
    FileInfo& master = mFiles[mMasterKey];
    logline(mTexts.entry[1]);
    logline(mMasterKey);
    logline(L"");
    if (!mSeparateProjects) {
        logline(mTexts.tab + mTexts.entry[3] + mTexts.space + formatDateTime(master.projectStart));
        logline(L"");
    }
    if (!master.baseCalendars.empty()) {
        logline(mTexts.entry[2]);
        logline(L"");
        for (const auto& [name, cal] : master.baseCalendars) {
            logline(mTexts.dash + name);
            logCalendar(cal.get());
            logline(L"");
        }
    }
    if (!master.resourceCalendars.empty()) {
        logline(mTexts.entry[9]);
        logline(L"");
        for (const auto& [name, cal] : master.resourceCalendars) {
            std::wstring line = mTexts.dash + name;
            // A resource calendar whose name is in the shared table gets the text stored there in
            // brackets: name A with the value B is logged as "-A (B)".
            auto from = newMasterResourcesTable().find(name);
            if (from != newMasterResourcesTable().end()) line += mTexts.space + L"(" + from->second + L")";
            logline(line);
            logCalendar(cal.get());
            logline(L"");
        }
    }
    Long n = 0;
    for (const auto& [key, file] : mFiles) {
        if (key == mMasterKey) continue;
        ++n;
        logline(mTexts.separator);
        logline(mTexts.entry[10] + mTexts.space + formatNumber(n));
        logline(key);
        logline(L"");
        if (!mSeparateProjects) {
            const bool same = cDateTime::DateTime_Compare_Moment(file.projectStart, master.projectStart) == 0;
            logline(mTexts.tab + mTexts.entry[3] + mTexts.space +
                    (same ? mTexts.entry[26] : formatDateTime(file.projectStart)));
            logline(L"");
        }
        // Calendars are matched by name within their own kind, so a base calendar is not compared
        // with a resource calendar of the same name. An empty map leaves out its heading too.
        auto section = [&](const std::map<std::wstring, Calendar>& calendars,
                           const std::map<std::wstring, Calendar>& masters, const std::wstring& heading) {
            if (calendars.empty()) return;
            logline(heading);
            logline(L"");
            for (const auto& [name, cal] : calendars) {
                logline(mTexts.dash + name);
                auto m = masters.find(name);
                logCalendarDiff(cal.get(), m == masters.end() ? nullptr : m->second.get());
                logline(L"");
            }
        };
        section(file.baseCalendars, master.baseCalendars, mTexts.entry[2]);
        section(file.resourceCalendars, master.resourceCalendars, mTexts.entry[9]);
    }
}

std::wstring ConsolidationCalendarDiffsLogger::defaultFileName() const {
    // Master keys may be paths parted by slashes or by colons, and the colon is tried only when no
    // usable slash is found. "/plans/Site.x" is cut to "Site.x" and "Disk:plans:Site" to "Site",
    // before the extension is set.
    std::wstring name = mMasterKey;
    size_t cut = name.rfind(L'/');
    if (cut != std::wstring::npos && cut != 0) {
        name.erase(0, cut + 1);
    } else {
        cut = name.rfind(L':');
        if (cut != std::wstring::npos && cut != 0) name.erase(0, cut + 1);
    }
    cStr s;
    s.Str_Cpy(name);
    cStr extension;
    extension.Str_Get_From_XML_StringCollection(kProductTexts, kLogExtension, cStr::kXMLStrings);
    s.SetFileExtensionTo(extension);
    return LoggerWide(s);
}

bool ConsolidationCalendarDiffsLogger::writeLogFile(const std::string& path) const {
    std::string bytes;
    XML::StringUtilities::WStringToUTF8(mLog, bytes);
    // The temporary file must lie in the target's folder, since a rename replaces a file in one
    // step only within one file system. "log.txt" gives ".", "/log.txt" gives "/" and "/a/log.txt"
    // gives "/a".
    const size_t slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
    std::string temp = folder + "/.consolidation-log-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        W_Bug_Str("ConsolidationCalendarDiffsLogger::saveLog: no temporary file in", folder.c_str());
        return false;
    }
    // mkstemp creates the file readable by its owner alone, hence the change of mode. The text is
    // forced to disk before the rename gives it the final name, and the descriptor is closed even
    // after a failure; an error on closing counts as well, since some write errors show up only
    // then.
    bool ok = LogWriteAllBytes(fd, bytes) && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        ::unlink(temp.c_str());
        W_Bug_Str("ConsolidationCalendarDiffsLogger::saveLog: the log could not be written to", path.c_str());
    }
    return ok;
}

bool ConsolidationCalendarDiffsLogger::saveLog() {
    cStr name;
    name.Str_Cpy(defaultFileName());
    ZOV::RetainPointer<cFileInfo> chosen = ZOV::RetainPointer<cFileInfo>::Adopt(
        cFilePkg::FilePkg_SFPUT_FileInfo(kTextFileKind, FOUR_CC("VRLA"), FOUR_CC("TEXT"), &name));
    // A cancelled panel ends here without an alert; only a failed write below shows one.
    if (!chosen) return false;
    cStr full;
    chosen->FileInfo_FullPathName(&full, 0);
    if (writeLogFile(full.Str_Get_Path())) return true;
    consolidation::ShowAlert(consolidation::kAlertLogNotSaved, LoggerWide(full));
    return false;
}
