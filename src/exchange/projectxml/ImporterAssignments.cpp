/*
 * Turns the file's assignments into records that join a bar to a resource, with work, units, rates
 * and a work contour. One walk takes the elements in file order while the document's updates are
 * held and three memos spare repeated reading of rate texts, resource types and work texts. UIDs
 * are looked up in the maps the task and resource passes filled, so both must have run. The bar's
 * start then picks the rates, and a resource that is not a material goes on to its contour, which
 * is either a fixed type or built from the time-phased periods.
 */
#include <cmath>
#include <string>

#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLObject.h"
#include "document/cVPlnDB.h"
#include "engine/IEngineDocument.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/assign/rRsrcRateData.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/work/WorkContour.h"
#include "exchange/projectxml/Importer.h"
#include "exchange/projectxml/Utils.h"

namespace ProjectXML {

using namespace ImportText;

namespace {

// Project WorkContour to the document's contour type; 0 keeps it, 9 is built from the periods.
Long AssignmentContourTypeOf(Long contour) {
    // The position is the file's value: 0 gives 1 and 5 gives 6, but 6 gives 8 and 7 gives 7, so
    // this is not a plain shift by one and the order must stay.
    static const Long kTypes[] = {1, 2, 3, 4, 5, 6, 8, 7, 9};
    return contour >= 0 && contour <= 8 ? kTypes[contour] : 0;
}

// Holds the document's assignment-driven updates for all of the file's assignments (each added,
// then given its rates and cost), so that each bar and resource is brought up to date once, when
// its assignments are complete.
class HeldAssignUpdates {
public:
    explicit HeldAssignUpdates(cVPlnDB* db) : mDB(db) { mDB->VPlnDB_Hold_Assign_Updates(); }
    // Releasing in the destructor means that a throw from an assignment still ends the hold; a
    // copy would end it twice, so copying is barred.
    ~HeldAssignUpdates() { mDB->VPlnDB_Release_Assign_Updates(); }
    HeldAssignUpdates(const HeldAssignUpdates&) = delete;
    HeldAssignUpdates& operator=(const HeldAssignUpdates&) = delete;

private:
    cVPlnDB* mDB;
};

}  // namespace

void Importer::ProcessAssignments(XML::CXMLObject* project) {
    if (!project) throw std::string("Importer::ProcessAssignments: Project node is NULL");
    XML::CXMLObject* assignments = Child(project, "Assignments");
    if (!assignments) return;
    // A resource has many assignments: its totals are brought up to date once, after the last.
    HeldAssignUpdates held(m_db);
    // The memos answer for the resources as they stand during this walk, so they are emptied
    // before it, after it and on a throw; a leftover entry could answer for an earlier state.
    const auto forget = [this] {
        m_rateOfText.clear();
        m_materialOf.clear();
        m_workOfText.clear();
    };
    forget();
    try {
        for (XML::CXMLObject* assignment : assignments->GetObjects()) ProcessAssignment(assignment);
    } catch (...) {
        forget();
        throw;
    }
    forget();
}

bool Importer::RateOfText(cAssignment* assignment, const cStr& text, rRsrcRateData& rate) {
    IEngineDocument* doc = assignment->getDocument();
    if (!doc) return false;
    std::u16string units;
    for (Long k = 0; k < text.Str_Length(); ++k) units.push_back(char16_t(text.Str_Chr_At_Pos(k)));
    // The resource id belongs to the key because the document reads a text for a given resource. A
    // text that cannot be read is kept too, with ok false, and is not tried again.
    const auto key = std::make_pair(assignment->getResourceID(), std::move(units));
    auto found = m_rateOfText.find(key);
    if (found == m_rateOfText.end()) {
        ReadRate read;
        read.ok = doc->rateDataFromText(text, assignment->getResourceID(), read.rate);
        found = m_rateOfText.emplace(key, read).first;
    }
    // Overwrites the caller's rate even when the reading failed, so the result must be checked
    // before the rate is used.
    rate = found->second.rate;
    return found->second.ok;
}

Long Importer::ReadResourceUID(XML::CXMLObject* element) {
    std::string text;
    // A missing element throws and so fails the import, while a UID that is present but unknown
    // only makes ProcessAssignment skip the element.
    if (!Text(element, "ResourceUID", text))
        throw std::string("Importer::ReadResourceUID: couldn't read ResourceUID node");
    return LongOf(text);
}

Long Importer::ReadTaskUID(XML::CXMLObject* element) {
    std::string text;
    if (!Text(element, "TaskUID", text))
        throw std::string("Importer::ReadTaskUID: couldn't read TaskUID node");
    return LongOf(text);
}

void Importer::ProcessAssignment(XML::CXMLObject* element) {
    if (!element || element->GetXMLTag() != "Assignment")
        throw std::string("Importer::ProcessAssignment: could not find Assignment node");
    const Long resourceUID = ReadResourceUID(element);
    if (resourceUID == -65535) return;
    const Long taskUID = ReadTaskUID(element);
    auto bar = m_barByTask.find(taskUID);
    auto resource = m_resourceByUID.find(resourceUID);
    // A UID without a record, or with record id 0, drops the assignment without a message.
    if (bar == m_barByTask.end() || !bar->second || resource == m_resourceByUID.end() || !resource->second)
        return;
    // A resource's type, and a work text's length, the same for each of its many assignments.
    auto known = m_materialOf.find(resource->second);
    if (known == m_materialOf.end())
        known = m_materialOf.emplace(resource->second, IsResourceMaterialType(resource->second)).first;
    const bool material = known->second;
    std::string text;
    // Missing Units count as 1, but an element without Work makes no assignment at all.
    const Double units = Text(element, "Units", text) ? DoubleOf(text) : 1.0;
    if (!Text(element, "Work", text)) return;
    auto read = m_workOfText.find(text);
    if (read == m_workOfText.end()) read = m_workOfText.emplace(text, Utils::ParseDuration(text)).first;
    // The memo holds seconds and the assignment takes minutes: 28800 becomes 480.
    const Double work = read->second / 60.0;
    cAssignDB* table = m_db->getAssignDB();
    if (!table) return;
    cAssignment* assignment =
        table->addAssignment(Long(resource->second), Long(bar->second), work, material ? 0.0 : units);
    if (!assignment) return;
    rMoment start, finish;
    m_db->VPlnDB_Get_Bar_Revised_Moms(bar->second, &start, &finish);
    cStr costPerUse, standard, overtime;
    // The bar's revised start alone decides which dated rate range applies, even when a later
    // range begins while the bar runs.
    GetRatesForDateTime(start, resourceUID, costPerUse, standard, overtime);
    if (material) {
        rRsrcRateData read;
        if (RateOfText(assignment, standard, read)) assignment->setStandardRate(read);
        // A material's rate is a price per unit of the material, as entered (not per minute).
        rRsrcRateData rateData;
        // Read back from the assignment, so that a text that gave no rate leaves the one already
        // held to count; no rate at all counts as 0. With 3 units at 12.5 the cost is 37.5.
        assignment->getStandardRate(rateData);
        const Double rate = rateData.ratePerUnit == NilD ? 0.0 : rateData.ratePerUnit;
        cStr none;
        EnterSpotRates(assignment, costPerUse, none, none);
        assignment->setFixedCost(units * rate);
        return;
    }
    EnterSpotRates(assignment, costPerUse, standard, overtime);
    // Without this element, or with a value outside the table, the contour the new assignment came
    // with stays.
    if (!Text(element, "WorkContour", text)) return;
    const Long type = AssignmentContourTypeOf(LongOf(text));
    if (type == 9)
        CalculateSpotAllocations(element, assignment, assignment->getCalendar());
    else if (type)
        assignment->setWorkContourType(type);
}

void Importer::EnterSpotRates(cAssignment* assignment, cStr& costPerUse, cStr& standard, cStr& overtime) {
    std::string text;
    // An empty text leaves the assignment's own value in place, here and for the two rates below.
    costPerUse.Str_Get_UTF8string(text);
    if (!text.empty()) assignment->setFixedCost(DoubleOf(text));
    // As AssignmentUtils::SetStandardRate and SetOvertimeRate, each text read once.
    rRsrcRateData rate;
    if (!standard.Str_Empty() && RateOfText(assignment, standard, rate)) assignment->setStandardRate(rate);
    if (!overtime.Str_Empty() && RateOfText(assignment, overtime, rate)) assignment->setOvertimeRate(rate);
}

void Importer::CalculateSpotAllocations(XML::CXMLObject* element, cAssignment* assignment,
                                        const cWrkCal* calendar) {
    // The assignment's calendar; the project calendar when it has none.
    if (!calendar) calendar = m_db->getProjectWorkCalendar(kThisFileGUID);
    WorkContour contour;
    // The end of the last period taken, in working minutes from the contour's start. Periods are
    // laid end to end in file order, so time between them leaves no gap.
    Double position = 0;
    for (XML::CXMLObject* child : element->GetObjects()) {
        if (child->GetXMLTag() != "TimephasedData") continue;
        TimephasedData data;
        ReadTimephasedData(child, data);
        // Remaining and actual work; a period without Type is not counted.
        if (data.type != 1 && data.type != 2) continue;
        rMoment start(DayOf(data.startDate), MinuteOf(data.startTime));
        rMoment finish(DayOf(data.finishDate), MinuteOf(data.finishTime));
        if (start.isEmpty() || finish.isEmpty()) continue;
        // A period that ends where it starts has no time, even at midnight.
        if (start == finish) continue;
        // An end at midnight is written as minute 1440 of the day before: day 100 minute 780 to
        // day 101 minute 0 ends at day 100 minute 1440. Equal ends must be gone by now, or a
        // period without time at midnight would turn into a full day.
        if (start.minute == 0 && finish.minute == 0) {
            finish = rMoment(start.day, 1440);
        } else {
            if (start.minute == 0) start = rMoment(start.day - 1, 1440);
            if (finish.minute == 0) finish = rMoment(finish.day - 1, 1440);
        }
        // Stays NilD when there is no calendar, which drops the period below. When no period is
        // taken, an empty contour is still set.
        Double minutes = NilD;
        if (calendar) calendar->calculateUnits(start, finish, minutes, 15);
        if (!std::isfinite(minutes) || minutes == NilD) continue;
        // Ends are cut to whole minutes, and a period that does not move the end is dropped, which
        // also keeps the divisor from being 0. From position 480, 240 minutes with a value of 7200
        // seconds give the stretch 480 to 720 an effort of 120 / 240 = 0.5.
        const Double end = std::trunc(position + minutes);
        if (end == position) continue;
        contour.setPercentEffort(position, end, (data.value / 60.0) / (end - position));
        position = end;
    }
    assignment->setWorkContour(contour);
}

void Importer::ReadTimephasedData(XML::CXMLObject* element, TimephasedData& data) {
    std::string text;
    // A missing Type leaves 0, which the caller skips, but a missing Start or Finish throws
    // whatever the type.
    if (Text(element, "Type", text)) data.type = LongOf(text);
    data.UID = ReadUID(element);
    data.unit = Text(element, "Unit", text) ? LongOf(text) : 0;
    if (!Text(element, "Start", text))
        throw std::string("Importer::ReadTimephasedData: failed to read start date");
    Utils::ParseDateTime(text, data.startDate, data.startTime);
    if (!Text(element, "Finish", text))
        throw std::string("Importer::ReadTimephasedData: failed to read finish date");
    Utils::ParseDateTime(text, data.finishDate, data.finishTime);
    // In seconds. A period without Value carries no work but still takes up its length in the
    // contour.
    data.value = Text(element, "Value", text) ? Utils::ParseDuration(text) : 0;
}

}  // namespace ProjectXML
