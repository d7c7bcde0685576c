// The computed part of the document's properties: project dates and duration, counts, costs,
// the view and its selections and the assigned resources, as much as the privacy level allows.
#include <string>

#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "database/host/IFilePkg.h"
#include "document/IDocPropertiesHost.h"
#include "document/cVPlnDB.h"
#include "document/detail/RecordWalk.h"
#include "document/settings/cDocProperties.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/cWrkCal.h"

namespace {

// Held but not deleted here, so the host must outlive its use or be replaced by null. While it is
// null, VPlnDB_GetDocPropertyNameAndValue gives no properties.
IDocPropertiesHost* gDocPropertiesHost = nullptr;

constexpr Long kLabels = 4150;
constexpr Long kViewLabels = 824;
constexpr Long kSelectionLabels = 825;
constexpr Long kDateLabels = 826;
constexpr Long kBarFieldNames = 651;
constexpr Long kViewNames = 901;

constexpr Long kItemActivities = 2009;
constexpr Long kItemPrivacyLevel = 2010;
// Base for the names of the levels: the level is added to it, so levels 0 to 3 use items 2011 to
// 2014. A further level would run into 2015, the resource cost label.
constexpr Long kItemPrivacyLevelName = 2011;
constexpr Long kItemResourceCost = 2015;
constexpr Long kItemFixedCost = 2016;
constexpr Long kItemTotalCost = 2017;
constexpr Long kItemResourceDuration = 2018;
constexpr Long kItemDuration = 2019;
constexpr Long kItemResourcesAssigned = 21;

// The level of a document whose properties may tell nothing but that level.
constexpr Long kPrivacyNothing = 3;

// Bars fields summed into the totals, resources field of the name.
constexpr UInt kBarResourceWork = 22;
constexpr UInt kBarResourceCost = 23;
constexpr UInt kBarTotalCost = 45;
constexpr UInt kBarFixedCost = 46;
constexpr UInt kDocPropertiesRsrcName = 2;

// Document view codes kept by the document window.
constexpr Int kViewResource = 4;
constexpr Int kViewCalendar = 6;

std::wstring Wide(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

std::wstring Label(Long item) {
    cStr s;
    s.Str_Get_From_XML_StringCollection(kLabels, item, cStr::kXMLStrings);
    return Wide(s);
}

std::wstring Decimal2(Double v) {
    cStr s;
    s.Str_Cpy_Double(v, 2, false, false);
    return Wide(s);
}

// An empty moment gives 0, so 0 in the project start or finish stands for no date.
int64_t Seconds(const rMoment& m) {
    return m.isEmpty() ? 0 : cDateTime::DateTime_time_t_From_DayNum_MinNum(m.day, m.minute);
}

// A document without a file package counts as having no password.
bool HasPassword(const cVPlnDB& doc) {
    const IFilePkg* pkg = doc.DB_FilePkg();
    return pkg && pkg->FilePkg_HasPassword();
}

// Pairs a number understood by VPlnDB_GetDocPropertyNameAndValue with the type text stored beside
// its value. The type must suit what that method writes, such as seconds for a date.
struct Numbered {
    Long number;
    const wchar_t* type;
};

// Properties by number in the order they are added, after "Project Duration".
constexpr Numbered kNumbered[] = {
    {18, L"date"},   {21, L"date"},   {27, L"double"}, {17, L"date"},   {20, L"date"},
    {26, L"double"}, {16, L"date"},   {19, L"date"},   {28, L"double"}, {23, L"number"},
    {9, L"string"},  {13, L"string"}, {14, L"string"}, {15, L"string"}, {6, L"date"},
};

}  // namespace

void DocPropertiesHost_Set(IDocPropertiesHost* host) { gDocPropertiesHost = host; }
IDocPropertiesHost* DocPropertiesHost_Get() { return gDocPropertiesHost; }

// Rebuilds the computed properties from the least to the most telling, leaving at each step where
// the privacy level forbids more. Level 3 gives only the level itself, 2 adds durations, dates,
// view details and the activity count, 1 adds the totals, and 0 adds the resource names. A new
// property must therefore go above or below the right return.
void cVPlnDB::VPlnDB_SyncDocProperties() {
    cDocProperties* props = getDocProperties();
    if (!props) return;
    // What lies outside the password must not tell what the password guards.
    const bool guarded = HasPassword(*this);
    // A password overrides the chosen level and forces the strictest one.
    const Long level = guarded ? kPrivacyNothing : getPrivacyLevel();

    rMoment start, finish;
    getProjectStartMoment(kThisFileGUID, start);
    getProjectFinishMoment(kThisFileGUID, finish);
    cWrkCal* calendar = getProjectWorkCalendar(kThisFileGUID);
    // Starts as nil so that a missing calendar ends as a duration of 0 below.
    Double workMinutes = NilD;
    if (calendar) calendar->calculateUnits(start, finish, workMinutes, UnitsManager::kWorkMinutes);
    // The fields are set to zero rather than skipped, or values from an earlier run without a
    // password would remain.
    if (guarded) {
        props->mProjectStart = props->mProjectFinish = 0;
        props->mProjectDuration = 0;
    } else {
        props->mProjectStart = Seconds(start);
        props->mProjectFinish = Seconds(finish);
        // Work minutes become seconds: 480 minutes give 28800.
        props->mProjectDuration = IS_NilD(workMinutes) ? 0.0 : workMinutes * 60.0;
    }

    // Clearing comes before the returns below, so entries added under a looser level do not
    // outlive a change to a stricter one.
    props->DocProperties_ClearDataProperties();
    // Done before the first privacy return, so these three texts are blanked at every level.
    if (!getFillDescriptiveProperties()) {
        props->DocProperties_Set_Text(cDocProperties::kAuthor, L"");
        props->DocProperties_Set_Text(cDocProperties::kManager, L"");
        props->DocProperties_Set_Text(cDocProperties::kCompany, L"");
    }

    props->DocProperties_AddVRLDataProperty(L"Document Privacy Level", L"string",
                                            Label(kItemPrivacyLevelName + level), Label(kItemPrivacyLevel));
    if (level > 2) return;

    Double workDays = NilD;
    if (calendar) calendar->calculateUnits(start, finish, workDays, UnitsManager::kWorkDays);
    if (!IS_NilD(workDays))
        props->DocProperties_AddVRLDataProperty(L"Project Duration", L"double", Decimal2(workDays),
                                                Label(kItemDuration));

    // A number whose value is not available is left out, not stored as an empty property.
    for (const Numbered& n : kNumbered) {
        cStr key, value, label;
        if (VPlnDB_GetDocPropertyNameAndValue(n.number, key, value, label))
            props->DocProperties_AddVRLDataProperty(Wide(key), n.type, Wide(value), Wide(label));
    }

    const cFileObj* activities = DB_File(kActivitiesFile);
    props->DocProperties_AddVRLDataProperty(
        L"Number of Activities", L"number",
        std::to_wstring(activities ? Long(activities->File_NumRecords()) : Long(0)), Label(kItemActivities));
    if (level > 1) return;

    Double resourceCost = 0, resourceWork = 0, fixedCost = 0, totalCost = 0;
    // One walk over the bars feeds all four totals. Nil values are skipped, since adding the
    // marker would spoil the sum.
    ForEachRecordUnchanged(this, kBarsFile, [&](UInt bar) {
        const struct {
            UInt field;
            Double* sum;
        } sums[] = {{kBarResourceCost, &resourceCost},
                    {kBarResourceWork, &resourceWork},
                    {kBarFixedCost, &fixedCost},
                    {kBarTotalCost, &totalCost}};
        for (const auto& s : sums) {
            const Double v = DB_Get_Val_As_Dbl(kBarsFile, kBarsFile, s.field, bar);
            if (!IS_NilD(v)) *s.sum += v;
        }
    });
    props->DocProperties_AddVRLDataProperty(L"Total Resource Cost", L"cost", Decimal2(resourceCost),
                                            Label(kItemResourceCost));
    props->DocProperties_AddVRLDataProperty(L"Total Fixed Cost", L"cost", Decimal2(fixedCost),
                                            Label(kItemFixedCost));
    props->DocProperties_AddVRLDataProperty(L"Total Cost", L"cost", Decimal2(totalCost),
                                            Label(kItemTotalCost));
    // The bars' work is summed in the document's work units and converted once at the end. If
    // those are hours and a day counts as 8, a sum of 80 gives 10 days.
    const Double workInDays =
        getUnitsManager().changeUnits(resourceWork, getWorkUnits(), UnitsManager::kWorkDays);
    props->DocProperties_AddVRLDataProperty(L"Total Resource Duration", L"double",
                                            Decimal2(IS_NilD(workInDays) ? 0.0 : workInDays),
                                            Label(kItemResourceDuration));
    if (level > 0) return;

    std::wstring assigned;
    const cAssignDB* assignments = getAssignDB();
    if (assignments)
        ForEachRecordUnchanged(this, kResourcesFile, [&](UInt r) {
            // Only resources with at least one assigned task are listed.
            if (assignments->countTasksAssigned(Long(r)) < 1) return;
            cStr name;
            DB_Cpy_ValueStr(kResourcesFile, kResourcesFile, kDocPropertiesRsrcName, r, nullptr, &name);
            std::wstring text = Wide(name);
            // The list is split at ";": a name keeps its look with a full-width semicolon and stays
            // one item.
            for (wchar_t& c : text)
                if (c == L';') c = L'\uFF1B';
            // Each name is followed by a semicolon, the last one too: two resources give
            // "Crane;Pump;".
            assigned += text + L";";
        });
    if (!assigned.empty())
        props->DocProperties_AddVRLDataProperty(
            L"Resources Assigned", L"list", assigned,
            Wide(cStr(kBarFieldNames, kItemResourcesAssigned, cStr::kXMLStrings)));
}

// Fills in one property by number. Callers must go by the result, not by the strings: the key and
// label are set before the value is known, so they can be filled when it returns false, for
// instance for an empty date.
bool cVPlnDB::VPlnDB_GetDocPropertyNameAndValue(Long number, cStr& key, cStr& value, cStr& label) {
    key.Str_Cpy("");
    value.Str_Cpy("");
    label.Str_Cpy("");
    IDocPropertiesHost* host = DocPropertiesHost_Get();
    // This test comes before the switch, so without a host or header and footer even the dateline
    // date, which does not need the host, is refused.
    if (!host || !host->hasHeaderFooter(*this)) return false;

    auto name = [&](const char* k, const cStr& text) {
        key.Str_Cpy(k);
        label.Str_Cpy(&text);
    };
    // The value is the count of seconds as decimal text. An empty moment is refused here, so it
    // does not become "0".
    auto date = [&](const rMoment& m) {
        if (m.isEmpty()) return false;
        value.Str_Cpy(std::to_wstring(Seconds(m)));
        return true;
    };
    auto duration = [&](Double d) {
        if (IS_NilD(d)) return false;
        value.Str_Cpy_Double(d, 2, false, false);
        return true;
    };

    switch (number) {
    case 6:
        name("Dateline Date", cStr(kViewLabels, 21, cStr::kXMLStrings));
        return date(DB_Moment());
    // Same value as number 6, which already holds both day and minute; only the key and label
    // differ.
    case 7:
        name("Dateline Time", cStr(kViewLabels, 23, cStr::kXMLStrings));
        return date(DB_Moment());
    case 9: {
        name("Current View", cStr(kViewLabels, 19, cStr::kXMLStrings));
        const Int view = getViewType();
        // The resource view takes item 3, the calendar view item 2, and every other view code
        // falls to item 1.
        const Long item = view == kViewResource ? 3 : view == kViewCalendar ? 2 : 1;
        value.Str_Get_From_XML_StringCollection(kViewNames, item, cStr::kXMLTooltips);
        return true;
    }
    case 13:
        name("Current Layout", cStr(kSelectionLabels, 21, cStr::kXMLStrings));
        host->currentLayoutName(*this, value);
        return true;
    case 14:
        name("Last Filter Applied", cStr(kSelectionLabels, 23, cStr::kXMLStrings));
        host->lastFilterText(*this, value);
        return true;
    case 15:
        name("Last Sort Applied", cStr(kSelectionLabels, 25, cStr::kXMLStrings));
        host->lastSortText(*this, value);
        return true;
    case 16:
        name("Project Actual Start Date", cStr(kDateLabels, 35, cStr::kXMLStrings));
        // The last argument picks the set of dates: 0 planned, 1 revised, 2 actual. The finish
        // dates and durations below use the same codes.
        return date(host->projectStartDate(*this, 2));
    case 17:
        name("Project Revised Start Date", cStr(kDateLabels, 27, cStr::kXMLStrings));
        return date(host->projectStartDate(*this, 1));
    case 18:
        name("Project Planned Start Date", cStr(kDateLabels, 19, cStr::kXMLStrings));
        return date(host->projectStartDate(*this, 0));
    case 19:
        name("Project Actual Finish Date", cStr(kDateLabels, 37, cStr::kXMLStrings));
        return date(host->projectFinishDate(*this, 2));
    case 20:
        name("Project Revised Finish Date", cStr(kDateLabels, 29, cStr::kXMLStrings));
        return date(host->projectFinishDate(*this, 1));
    case 21:
        name("Project Planned Finish Date", cStr(kDateLabels, 21, cStr::kXMLStrings));
        return date(host->projectFinishDate(*this, 0));
    case 23: {
        name("Number Outline Levels", cStr(kDateLabels, 43, cStr::kXMLStrings));
        Long levels = 0;
        if (!host->maxActivityLevel(*this, levels)) return false;
        value.Str_Cpy_Long(levels);
        return true;
    }
    case 26:
        name("Project Revised Duration", cStr(kDateLabels, 31, cStr::kXMLStrings));
        return duration(host->projectDuration(*this, 1));
    case 27:
        name("Project Planned Duration", cStr(kDateLabels, 23, cStr::kXMLStrings));
        return duration(host->projectDuration(*this, 0));
    case 28:
        name("Project Actual Duration", cStr(kDateLabels, 39, cStr::kXMLStrings));
        return duration(host->projectDuration(*this, 2));
    default:
        return false;
    }
}
