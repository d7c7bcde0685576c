/*
 * Stores a task's baselines in its bar's row buffer. Baseline 0 fills the bar's own date fields, a
 * duration and a flag bit, while baselines 1 to 10 go to numbered blocks of fields. Nothing is
 * written to the file here: the values wait in the buffers the task pass hands in, and EnterDate
 * serves any pair of start and finish fields.
 */
#include <string>

#include "core/xml/CXMLObject.h"
#include "document/buffer/cVPlnLRBf.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/cWrkCal.h"
#include "exchange/LRBfWrapper.h"
#include "exchange/projectxml/Importer.h"
#include "exchange/projectxml/ImporterValues.h"
#include "exchange/projectxml/Utils.h"

namespace ProjectXML {

using namespace ImportText;

namespace {

constexpr UInt kBaselineBarBits = 25;
constexpr UInt kBaselineSchedDuration = 5;

bool BaselineStartsAfter(const rMoment& a, const rMoment& b) {
    return a.day > b.day || (a.day == b.day && a.minute > b.minute);
}

}  // namespace

void Importer::ReadBaseLines(XML::CXMLObject* task, Long uid, LRBfWrapper& buffers) {
    if (!task) throw std::string("Importer::ReadBaseLines: task node is NULL");
    for (XML::CXMLObject* child : task->GetObjects())
        if (child->GetXMLTag() == "Baseline") ReadBaseLine(child, uid, buffers);
}

void Importer::ReadBaseLine(XML::CXMLObject* baseline, Long uid, LRBfWrapper& buffers) {
    std::string text;
    if (!Text(baseline, "Number", text)) throw std::string("Importer::ReadBaseLine: number node is NULL");
    const Long n = LongOf(text);
    cVPlnLRBf* bar = buffers.GetLRBf(kBarsFile);
    if (n == 0) {
        // Set before the dates are looked at, so a baseline 0 without usable dates still counts as
        // one.
        m_taskInfo[uid].hasBaseline = true;
        EnterDate("Start", 1, 2, "Finish", 3, 4, baseline, buffers, true);
        rMoment start = Text(baseline, "Start", text) ? MomentOf(text) : rMoment();
        rMoment finish = Text(baseline, "Finish", text) ? MomentOf(text) : rMoment();
        // EnterDate fills in a missing side for the stored dates, but the duration and the flag
        // need both dates from the file.
        if (start.isEmpty() || finish.isEmpty()) return;
        // The same repair as in EnterDate, made again on these copies so that the duration matches
        // the stored dates: 08:00 to 17:00 of the finish day.
        if (BaselineStartsAfter(start, finish)) {
            start = rMoment(finish.day, 480);
            finish = rMoment(finish.day, 1020);
        }
        if (cWrkCal* calendar = GetWorkCalendar(buffers)) {
            Double duration = NilD;
            calendar->calculateUnits(start, finish, duration, m_db->getDurationUnits());
            if (duration != NilD) ImportValues::PutDouble(bar, kBarsFile, kBaselineSchedDuration, duration);
        }
        rValue bits;
        Int current = 0;
        if (bar) {
            // The field holds other flags too, so its current 16 bits are read first and the new
            // one is added; an empty value or one of another size counts as 0.
            bar->getValue(kBarsFile, kBaselineBarBits, true, bits);
            if (!bits.empty() && bits.size == 2)
                current = Int(*reinterpret_cast<const int16_t*>(bits.bytes()));
        }
        ImportValues::PutShort(bar, kBarsFile, kBaselineBarBits, current | kBarBit_Revised);
        return;
    }
    // Project writes baselines 1 to 10; others have no fields here.
    if (n < 1 || n > 10) return;
    // The number is the offset into each block: baseline 3 has its start date in field 1312 and
    // its start time in 1372. Dates are stored as they read here, without repair.
    const UInt k = UInt(n);
    if (Text(baseline, "Start", text)) {
        const rMoment m = MomentOf(text);
        if (!m.isEmpty()) ImportValues::PutMoment(bar, kBarsFile, 1309 + k, 1369 + k, m);
    }
    if (Text(baseline, "Finish", text)) {
        const rMoment m = MomentOf(text);
        if (!m.isEmpty()) ImportValues::PutMoment(bar, kBarsFile, 1429 + k, 1489 + k, m);
    }
    // The file's cost is in hundredths: 12345 becomes 123.45.
    if (Text(baseline, "Cost", text))
        ImportValues::PutNumberText(bar, kBarsFile, 1609 + k, DoubleOf(text) * 0.01, 2);
    // Work and duration of the numbered baselines both in hours.
    if (Text(baseline, "Work", text))
        ImportValues::PutDouble(bar, kBarsFile, 1669 + k, Utils::ParseDuration(text) / 3600.0);
    if (Text(baseline, "Duration", text))
        ImportValues::PutDouble(bar, kBarsFile, 1549 + k, Utils::ParseDuration(text) / 3600.0);
}

void Importer::EnterDate(const char* startTag, UInt sDate, UInt sTime, const char* finishTag, UInt fDate,
                         UInt fTime, XML::CXMLObject* element, LRBfWrapper& buffers, bool repair) {
    std::string text;
    rMoment start = Text(element, startTag, text) ? MomentOf(text) : rMoment();
    rMoment finish = Text(element, finishTag, text) ? MomentOf(text) : rMoment();
    if (start.isEmpty() && finish.isEmpty()) return;
    if (repair) {
        // A single date serves as both ends. Without repair, the side that is missing is left as
        // the buffer has it.
        if (start.isEmpty()) start = finish;
        if (finish.isEmpty()) finish = start;
        if (BaselineStartsAfter(start, finish)) {
            start = rMoment(finish.day, 480);
            finish = rMoment(finish.day, 1020);
        }
    }
    cVPlnLRBf* bar = buffers.GetLRBf(kBarsFile);
    if (!start.isEmpty()) ImportValues::PutMoment(bar, kBarsFile, sDate, sTime, start);
    if (!finish.isEmpty()) ImportValues::PutMoment(bar, kBarsFile, fDate, fTime, finish);
}

}  // namespace ProjectXML
