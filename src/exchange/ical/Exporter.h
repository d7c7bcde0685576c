// Writes the bars of the schedule view as an iCalendar file: one VCALENDAR with one VEVENT and
// its reminder alarm for every bar of every activity the view shows, summary bars left out.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"
#include "core/date/rMoment.h"

class cFileInfo;
class cStr;
class cVPlnDB;
typedef struct icalcomponent_impl icalcomponent;

namespace ICal {

class Exporter {
public:
    // Writes the document to the file (asking for one when null). False when nothing was
    // written: no schedule view model, the advisory tip declined, the save dialog cancelled or
    // the file could not be written (an existing file is then left as it was). Takes over the
    // file information and releases it on every path.
    static bool Export(cVPlnDB& document, cFileInfo* file);

    Exporter(cVPlnDB* document, cFileInfo* file);
    virtual ~Exporter() = default;

    // Builds the calendar and replaces the target with it only once it is complete.
    bool go();
    // The calendar's text, as go writes it.
    std::string calendarText();

    void addEventComponents(icalcomponent* calendar);
    void addEventComponent(icalcomponent* calendar, UInt activity);
    void getFieldValue(UInt file, UInt field, UInt record, cStr& result);
    void GetDBMoment(UInt dateField, UInt timeField, UInt bar, rMoment& result);

private:
    void addBarEvent(icalcomponent* calendar, UInt activity, UInt bar, const std::string& name,
                     const std::string& text, const std::string& category);

    cVPlnDB* mDocument;
    cFileInfo* mFile;
};

namespace Utils {
// Removes blanks and tabs at both ends.
void CleanupSTLString(std::string& text);
// The program's line ends (CR, LF, CR LF) as the LF that iCalendar texts escape.
std::string LineEndsToLF(const std::string& text);
// LF and CR LF of an iCalendar text as the program's CR.
std::string LineEndsToCR(const std::string& text);
// One attendee of an attendees text: the address (may be empty) and the name (may be empty).
struct Attendee {
    std::string address;
    std::string name;
};
// The attendees text cut at its commas, each entry split into address and name; entries with
// neither are left out.
void SplitAttendees(const std::string& text, std::vector<Attendee>& out);
}  // namespace Utils

}  // namespace ICal
