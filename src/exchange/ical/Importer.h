// Reads an iCalendar file: every VEVENT and VTODO of every VCALENDAR becomes one activity with
// one bar, held by a date constraint, in a new or the given schedule document.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "core/date/rMoment.h"

class LRBfWrapper;
class cFileInfo;
class cStr;
class cVPlnDB;
typedef struct icalcomponent_impl icalcomponent;

namespace ICal {

class Importer {
public:
    // Imports the file (asking for one when null) into the document (a new one when null); the
    // document imported into, or null when the file dialog was cancelled or no document could
    // be made. Releases the file.
    static cVPlnDB* Import(cVPlnDB* document, cFileInfo* file);

    Importer(cVPlnDB* document, cFileInfo* file);
    virtual ~Importer() = default;

    bool go();
    // Imports the text of an iCalendar file; what go does after reading the file.
    bool goText(const std::string& text);
    void processVCalendarComponent(icalcomponent* calendar);
    void processEventOrToDoComponent(icalcomponent* component);
    void enterDate(LRBfWrapper& wrapper, UInt file, UInt dateField, UInt timeField, rMoment moment);
    void enterString(LRBfWrapper& wrapper, UInt file, UInt field, const cStr& text);
    void enterDouble(LRBfWrapper& wrapper, UInt file, UInt field, double value);

    // Files larger than this are not read.
    static constexpr long kMaxFileBytes = 64L * 1024 * 1024;

private:
    cVPlnDB* mDocument;
    cFileInfo* mFile;
    Int mTimeFormat = 2;
    Int mDateOutputType = 0;
};

}  // namespace ICal
