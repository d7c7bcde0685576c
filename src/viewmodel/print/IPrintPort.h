// The printing service under the print manager: a port opens print sessions, which give the
// default page format and print settings, validate them, convert old print records and run the
// page loop of a job, handing out one drawing context per page. The PDF port is installed at
// start-up; the platform layer may put a printer behind the same interface. The page-setup and
// print dialogs are the user interface's, behind IPrintDialogHost.
#pragma once

#include <memory>

#include "core/cTypes.h"

class cFontMap;
class cPrPageFormat;
class cPrSettings;
namespace ZOV {
class DrawingContext;
}

// Errors of printing; 0 is success.
inline constexpr Long kPrErr_General = -30870;
// No print port, or no session open.
inline constexpr Long kPrErr_NoPrinter = -30879;
// Settings or a format that the port cannot use.
inline constexpr Long kPrErr_Invalid = -30877;
// No user interface to run a printing dialog.
inline constexpr Long kPrErr_NoDialog = -30878;
// A page or document call out of order.
inline constexpr Long kPrErr_NotInJob = -30872;
// The printed output could not be written.
inline constexpr Long kPrErr_Output = -30871;

class IPrintSession {
public:
    virtual ~IPrintSession() = default;
    // The error the session holds from its last operation, 0 when none.
    virtual Long Session_Error() = 0;
    virtual Long Session_Default_PrintSettings(cPrSettings& out) = 0;
    virtual Long Session_Default_PageFormat(cPrPageFormat& out) = 0;
    // 0 when the port can print with them.
    virtual Long Session_Validate_PrintSettings(cPrSettings& settings) = 0;
    virtual Long Session_Validate_PageFormat(cPrPageFormat& format) = 0;
    // Settings and format from an old QuickDraw print record (big-endian, as the old record was).
    virtual Long Session_Convert_OldPrintRecord(const char* record, Long n, cPrSettings& settings,
                                                cPrPageFormat& format) = 0;
    // Starts a job with its settings and format; pages draw with the font map given.
    virtual Long Session_Begin_Document(const cPrSettings& settings, const cPrPageFormat& format,
                                        const cFontMap* fontMap) = 0;
    // Begins a page of the job's paper; its drawing context, owned by the session and valid until
    // the page ends, has the coordinates of the format's paper rectangle. Null, with the error in
    // *err, when no page could be begun.
    virtual ZOV::DrawingContext* Session_Begin_Page(Long* err) = 0;
    virtual Long Session_End_Page() = 0;
    // Ends the job; its output is complete only when this answers 0.
    virtual Long Session_End_Document() = 0;
};

class IPrintPort {
public:
    virtual ~IPrintPort() = default;
    // A new session, or null with the error in *err.
    virtual std::unique_ptr<IPrintSession> PrintPort_Create_Session(Long* err) = 0;
};

class IPrintDialogHost {
public:
    virtual ~IPrintDialogHost() = default;
    // Each runs its dialog on the objects, which it changes only when the user accepts; false
    // when the user cancels or the dialog fails (then with the error in *err).
    virtual bool PrintDialog_PageSetup(cPrPageFormat& format, Long* err) = 0;
    virtual bool PrintDialog_Print(cPrSettings& settings, cPrPageFormat& format, Long* err) = 0;
    // Told when the job of an accepted print dialog has ended, with the settings it ran with:
    // printed, or not with the print manager's error (0 when the view stopped it).
    virtual void PrintDialog_Job_Ended(const cPrSettings& /*settings*/, bool /*printed*/, Long /*err*/) {}
    // Whether it has a page-setup dialog to offer.
    virtual bool PrintDialog_Has_PageSetup() const { return true; }
};

// Not owned; null removes the host.
void PrintPortHost_Set(IPrintPort* port);
IPrintPort* PrintPortHost_Get();
void PrintDialogHost_Set(IPrintDialogHost* host);
IPrintDialogHost* PrintDialogHost_Get();
