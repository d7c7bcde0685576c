// The program's own scripting events (class 'VRL7', 'VAAA' to 'VAAP'): show a document's view,
// apply a named layout, sort, filter or date range, run a QwikStep, open the view's format
// dialog, page setup, page options or print preview, export the view or its page as a picture,
// show all rows, revert to the saved file, assign a resource to a bar and auto-fit the schedule.
// Each works on the document it names ('KDOC', else the current one), whose window comes to the
// front first.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "platform/core/AppleEvents.h"
#include "scripting/object/cScptASS.h"
#include "scripting/object/cScptDOC.h"
#include "scripting/object/cScptRSR.h"

class cDocumentWindow;
class cStr;
class cVPlnSRE;

// The views of the events; script codes 'ASCH', 'ARSV', 'ACAV'.
enum eScptViewType : Int { kScptViewSchedule = 1, kScptViewResource = 2, kScptViewCalendar = 3 };
// The picture format numbers of the export settings; script codes 'DJPG', 'DGIF', 'DBMP', 'DTIF',
// anything else the default.
enum eScptFormatType : Int {
    kScptFormatDefault = 1,
    kScptFormatJPEG = 2,
    kScptFormatGIF = 3,
    kScptFormatBMP = 4,
    kScptFormatTIFF = 5
};

class cScptEVT {
public:
    cScptEVT() = delete;

    static constexpr ULong kEventClass = FOUR_CC("VRL7");
    static constexpr ULong kDocParam = FOUR_CC("KDOC"), kViewParam = FOUR_CC("KVW "),
                           kFileParam = FOUR_CC("KFIL"), kFormatParam = FOUR_CC("KFOR"),
                           kResourceParam = FOUR_CC("KRSR");

    // Runs the operation of the event's id; an id outside 'VAAA' … 'VAAP' and a failing
    // operation answer -10000 (with the operation's message in the reply when it gave one).
    static plat::OSStatus Main_Handler(const plat::AppleEvent* event, plat::AEDesc* reply, void* refcon);

    // Each answers 0 or its error; message errors are in the reply.
    static Int Show(const plat::AppleEvent* event, plat::AEDesc* reply);
    static Int ApplyLayout(const plat::AppleEvent* event, plat::AEDesc* reply);
    static Int ExecuteQwikStep(const plat::AppleEvent* event, plat::AEDesc* reply);
    static Int ApplySort(const plat::AppleEvent* event, plat::AEDesc* reply);
    static Int ApplyFilter(const plat::AppleEvent* event, plat::AEDesc* reply);
    static Int ApplyRange(const plat::AppleEvent* event, plat::AEDesc* reply);
    static Int Format(const plat::AppleEvent* event, plat::AEDesc* reply);
    static Int ShowPageSetup(const plat::AppleEvent* event, plat::AEDesc* reply);
    static Int ShowPageOptions(const plat::AppleEvent* event, plat::AEDesc* reply);
    static Int ShowPagePreview(const plat::AppleEvent* event, plat::AEDesc* reply);
    static Int ExportGraphic(const plat::AppleEvent* event, plat::AEDesc* reply);
    static Int ExportPageGraphic(const plat::AppleEvent* event, plat::AEDesc* reply);
    static Int RestoreAllRows(const plat::AppleEvent* event, plat::AEDesc* reply);
    static Int RevertToSaved(const plat::AppleEvent* event, plat::AEDesc* reply);
    static Int AddAssignment(const plat::AppleEvent* event, plat::AEDesc* reply);
    static Int AutoFit(const plat::AppleEvent* event, plat::AEDesc* reply);

    // The document of the parameter (an object specifier; a reference is followed); absent: the
    // current document, -10000 without one; anything else message 45.
    static Int Doc_from_AE(const plat::AppleEvent* event, ULong key, rScptDOC* doc, plat::AEDesc* reply);
    // The view of the parameter; absent or unknown: the document's current view.
    static void View_from_AE(const plat::AppleEvent* event, ULong key, eScptViewType* view,
                             const rScptDOC* doc);
    // Brings the document's window to the front showing the view; false without a window.
    static bool ScptEVT_Show(const rScptDOC* doc, eScptViewType view);
    // The text parameter; absent: message 46.
    static Int Str_from_AE(const plat::AppleEvent* event, ULong key, cStr* text, plat::AEDesc* reply);
    // The file parameter, an absolute path; absent, no file or a relative path: message 44.
    static Int FSSpec_from_AE(const plat::AppleEvent* event, ULong key, std::string* path,
                              plat::AEDesc* reply);
    static void Format_from_AE(const plat::AppleEvent* event, ULong key, eScptFormatType* format);
    // The resource of the parameter: absent message 58, not a resource 57.
    static Int Rsr_from_AE(const plat::AppleEvent* event, ULong key, rScptRSR* rsr, plat::AEDesc* reply);
    // The assignment of the parameter: absent message 2, not an assignment 1.
    static Int Ass_from_AE(const plat::AppleEvent* event, ULong key, rScptASS* ass, plat::AEDesc* reply);

    // The document's front window; null without one.
    static cDocumentWindow* Window(const rScptDOC* doc);
    // The schedule or resource editor the document's window displays; null for any other view.
    static cVPlnSRE* Front_Editor(const rScptDOC* doc);
};
