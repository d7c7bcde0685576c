#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include <cwchar>

#include "ConsolidationFixture.h"
#include "consolidation/ConsolidationCalendarDiffsLogger.h"
#include "consolidation/ConsolidationRun.h"
#include "consolidation/ConsolidationText.h"
#include "core/text/cStr.h"
#include "core/xml/XMLStringUtilities.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/calendar/rWrkDay.h"

using namespace consoltest;

namespace {

std::wstring T823(Long item) {
    cStr s;
    s.Str_Get_From_XML_StringCollection(823, item, cStr::kXMLStrings);
    std::wstring w;
    s.Str_Get(w);
    return w;
}

std::wstring W(const std::string& s) {
    cStr c;
    c.Str_Cpy(s);
    std::wstring w;
    c.Str_Get(w);
    return w;
}

cWrkCal* ProjectCalendar(cVPlnDB* doc) {
    WorkCalendarDB* cals = doc->getWorkCalendarDB();
    return cals->getWorkCalendar(cals->getProjectCalendarId());
}

// Sets weekday 2 of the document's project calendar to the shifts (minutes from midnight).
void SetMonday(cVPlnDB* doc, std::vector<std::pair<Int, Int>> shifts) {
    rWrkDay day;
    for (size_t k = 0; k < shifts.size(); ++k) day.setShift(Int(k), shifts[k].first, shifts[k].second);
    ProjectCalendar(doc)->setStandardDay(2, day);
}

size_t Count(const std::wstring& text, const std::wstring& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::wstring::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class RecordingDialog : public IConsolidationCalendarDiffsDialog {
public:
    int shown = 0;
    std::wstring log;
    void Show(ConsolidationCalendarDiffsLogger& logger) override {
        ++shown;
        log = logger.logText();
    }
};

class ConsolidationLogTest : public testing::Test {
protected:
    void SetUp() override {
        mMaster = MakeDoc({{"Own", 1, 1}});
        MakeCurrentMaster(mMaster, mDir / "Master.vrl");
        ConsolidationRun_Get()->setNotifier(&mNotifier);
        ConsolidationRun_Get()->setCalendarDiffsDialog(&mDialog);
    }
    void TearDown() override {
        ConsolidationRun_Get()->setNotifier(nullptr);
        ConsolidationRun_Get()->setCalendarDiffsDialog(nullptr);
        wDBMgr->DBMgr_Close_DB(mMaster);
    }
    std::wstring AddSub(cVPlnDB* sub, const std::string& name) {
        const std::string path = mDir / (name + ".vrl");
        EXPECT_EQ(Save(sub, path), 0);
        wDBMgr->DBMgr_Close_DB(sub);
        wDBMgr->DBMgr_Set_CurDB(mMaster);
        ConsolidationManager& table = *mMaster->getConsolidationManager();
        table.addFile(W(path), W(name));
        std::wstring guid;
        table.getFileGUID(table.getFileCount(), guid);
        return guid;
    }

    testsupport::TempDir mDir{"vantrel-consolidation-log"};
    ScriptedPrompts mPrompts;
    RecordingNotifier mNotifier;
    RecordingDialog mDialog;
    cVPlnDB* mMaster = nullptr;
};

}  // namespace

// One sub-project: the master ends with its calendars, so every calendar of its section is the
// same as the master's; the header counts one sub-project; the dialog is not shown.
TEST_F(ConsolidationLogTest, OneSubProjectShowsNoDifference) {
    AddSub(MakeDoc({{"A", 1, 1}}), "Sub");
    mMaster->getConsolidationManager()->getUpdates();
    const std::wstring& log = ConsolidationRun_Get()->lastLog();
    EXPECT_EQ(mDialog.shown, 0);
    EXPECT_NE(log.find(T823(8) + L" 1\n"), std::wstring::npos) << "one sub-project counted";
    EXPECT_NE(log.find(T823(10) + L" 1\n" + W(mDir / "Sub.vrl") + L"\n"), std::wstring::npos);
    const size_t subSection = log.find(T823(10) + L" 1");
    const std::wstring section = log.substr(subSection);
    const size_t calendars = mMaster->getWorkCalendarDB()->getWorkCalendars().size();
    EXPECT_EQ(Count(section, L"\t" + T823(16) + L" " + T823(26) + L"\n"), calendars);
    EXPECT_EQ(Count(section, L"\t" + T823(24) + L" " + T823(26) + L"\n"), calendars);
    EXPECT_NE(section.find(L"\t" + T823(3) + L" " + T823(26)), std::wstring::npos);
}

// Two sub-projects whose project calendars differ on weekday 2: the master ends with the second
// version, the first file's section lists that weekday alone with its two shifts, and the dialog
// is shown. With separate projects no project-start line appears.
TEST_F(ConsolidationLogTest, ACalendarThatDiffersIsListedWeekdayByWeekday) {
    cVPlnDB* first = MakeDoc({{"A", 1, 1}});
    SetMonday(first, {{480, 720}, {780, 1020}});
    AddSub(first, "First");
    cVPlnDB* second = MakeDoc({{"B", 1, 1}});
    SetMonday(second, {{540, 1020}});
    AddSub(second, "Second");
    mMaster->getConsolidationManager()->setSeperateProjects(true);
    mMaster->getConsolidationManager()->getUpdates();

    EXPECT_EQ(mDialog.shown, 1);
    const rWrkDay& monday = ProjectCalendar(mMaster)->getStandardDay(2, false);
    EXPECT_EQ(monday.shifts[0].start, 540);
    EXPECT_EQ(monday.getShiftCount(), 1);
    const std::wstring& log = mDialog.log;
    const size_t firstAt = log.find(W(mDir / "First.vrl") + L"\n");
    const size_t secondAt = log.find(W(mDir / "Second.vrl") + L"\n");
    ASSERT_NE(firstAt, std::wstring::npos);
    ASSERT_LT(firstAt, secondAt) << "sub-projects in path order";
    const std::wstring firstSection = log.substr(firstAt, secondAt - firstAt);
    const std::wstring weekHeading = L"\n\n\t" + T823(16) + L"\n\t\t" + T823(18) + L": ";
    const size_t at = firstSection.find(weekHeading);
    ASSERT_NE(at, std::wstring::npos) << std::string(firstSection.begin(), firstSection.end());
    const std::wstring line = firstSection.substr(
        at + weekHeading.size(), firstSection.find(L'\n', at + weekHeading.size()) - at - weekHeading.size());
    EXPECT_NE(line.find(T823(12)), std::wstring::npos) << "two shifts joined";
    EXPECT_EQ(Count(firstSection, L"\t\t" + T823(19)), 0u) << "only the weekday that differs";
    EXPECT_NE(firstSection.find(L"\t" + T823(24) + L" " + T823(26)), std::wstring::npos);
    // The second file's calendar is the master's now.
    EXPECT_EQ(Count(log.substr(secondAt), weekHeading), 0u);
    EXPECT_EQ(Count(log, L"\t" + T823(3)), 0u) << "separate projects: no project start";
}

// Days: no working shift is entry 13, a default day entry 14, shifts joined by 11 and 12.
TEST(ConsolidationCalendarDiffsLogger, DayTexts) {
    ConsolidationCalendarDiffsLogger logger;
    rWrkDay none;
    rWrkDay dflt;
    dflt.setDefault();
    rWrkDay two;
    two.setShift(0, 480, 720);
    two.setShift(1, 780, 1020);
    logger.logCalendarDay(L"X:", none);
    logger.logCalendarDay(L"Y:", dflt);
    logger.logCalendarDay(L"Z:", two);
    const std::wstring& t = logger.logText();
    EXPECT_NE(t.find(L"\t\tX: " + T823(13) + L"\n"), std::wstring::npos);
    EXPECT_NE(t.find(L"\t\tY: " + T823(14) + L"\n"), std::wstring::npos);
    const size_t z = t.find(L"\t\tZ: ");
    ASSERT_NE(z, std::wstring::npos);
    const std::wstring zl = t.substr(z);
    EXPECT_EQ(Count(zl, T823(11)), 2u);
    EXPECT_EQ(Count(zl, T823(12)), 1u);
    EXPECT_EQ(ConsolidationCalendarDiffsLogger::formatNumber(12), L"12");
}

// The name the save panel proposes.
TEST_F(ConsolidationLogTest, TheDefaultFileNameIsTheMastersWithTheLogsExtension) {
    struct Case {
        const wchar_t* key;
        const wchar_t* want;
    } cases[] = {
        {L"/home/pat/Plans/Master.vrl", L"Master.txt"},
        {L"Untitled 1", L"Untitled 1.txt"},
        {L"/Master", L"/Master.txt"},
        {L"Disk:Plans:Master.vrl", L"Master.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.key, c.key + wcslen(c.key)));
        ConsolidationCalendarDiffsLogger logger;
        logger.setMaster(c.key, mMaster);
        EXPECT_EQ(logger.defaultFileName(), c.want);
    }
}

// Saving goes through a temporary file of the same folder: the log replaces a file only once it
// is written whole; a folder that can't be written leaves the file there as it was, and is
// reported. A cancelled panel writes nothing.
TEST_F(ConsolidationLogTest, SavingTheLogReplacesAFileOnlyWhenWrittenWhole) {
    ConsolidationCalendarDiffsLogger logger;
    logger.setMaster(L"Master", mMaster);
    logger.createLog();
    ScriptedFileDialog panel;
    EXPECT_FALSE(logger.saveLog());
    EXPECT_EQ(panel.puts, 1);

    const std::string target = mDir / "Log.txt";
    std::ofstream(target) << "old";
    panel.answers = {target};
    ASSERT_TRUE(logger.saveLog());
    std::string written;
    {
        std::ifstream in(target, std::ios::binary);
        written.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string want;
    XML::StringUtilities::WStringToUTF8(logger.logText(), want);
    EXPECT_EQ(written, want);

    // A name outside ASCII is the file written.
    const std::string wide = mDir / "Journal \u00e9t\u00e9 \u2713.txt";
    panel.answers = {wide};
    ASSERT_TRUE(logger.saveLog());
    std::ifstream inWide(wide, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(inWide), {}), want);

    // A folder that does not exist, and a place the finished file can't be renamed to (a folder
    // of that name): nothing is replaced, no temporary file is left, the user is told.
    const std::string blocked = mDir / "Blocked.txt";
    std::filesystem::create_directory(blocked);
    std::ofstream(blocked + "/inside") << "kept";
    // The file information names a folder with a closing "/".
    struct Case {
        const char* name;
        std::string path, shown;
    } cases[] = {
        {"no folder", mDir / "missing/Log.txt", mDir / "missing/Log.txt"},
        {"rename refused", blocked, blocked + "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel.answers = {c.path};
        mPrompts.shown.clear();
        EXPECT_FALSE(logger.saveLog());
        EXPECT_EQ(mPrompts.shown, std::vector<std::string>{Box(consolidation::kAlertLogNotSaved, c.shown)});
    }
    std::ifstream in(blocked + "/inside");
    std::string left((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(left, "kept");
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(mDir.path()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Blocked.txt", "Journal \u00e9t\u00e9 \u2713.txt", "Log.txt",
                                               "Master.vrl"}));
}
