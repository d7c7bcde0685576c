// What a print job asks of the view whose pages it prints: its page breaks, page count, font
// map, window title and the drawing of each page. The schedule, resource and calendar views
// implement it.
#pragma once

#include "core/cTypes.h"

class cFontMap;
class cStr;
namespace ZOV {
class DrawingContext;
}

class IPrJobView {
public:
    virtual ~IPrJobView() = default;
    // Prepares the page breaks; the job flags (bit 0: pages in reverse order) and the progress
    // meter's steps per page and label (collection, index). False when the pages cannot be laid out.
    virtual bool Util_PrJob_VDate(Long* flags, Int* meterSteps, Int* meterCollection, Int* meterIndex) = 0;
    virtual Long Util_PrJob_NumPages() = 0;
    virtual const cFontMap* fontMap() const = 0;
    // Draws one page (1-based); jobState starts at 0 for the job. False stops the job.
    virtual bool Util_PrJob_Draw_Page(ZOV::DrawingContext& context, Int page, Long* jobState, bool last) = 0;
    // The title of the view's window, the job's name; false when the view has no window.
    virtual bool Util_PrJob_WindowTitle(cStr& out) = 0;
};

// The progress meter of a print job, which the view engine shows in the status bar.
class IPrintMeterHost {
public:
    virtual ~IPrintMeterHost() = default;
    // A meter labelled by the string-collection entry, up to maximum.
    virtual void PrintMeter_Begin(Int collection, Int index, Long maximum) = 0;
    virtual void PrintMeter_Set(Long value) = 0;
    virtual void PrintMeter_End() = 0;
};

// Not owned; null removes the host, and print jobs then show no meter.
void PrintMeterHost_Set(IPrintMeterHost* host);
IPrintMeterHost* PrintMeterHost_Get();
