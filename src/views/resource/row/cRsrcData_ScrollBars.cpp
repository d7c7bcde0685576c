// The row's operations on the scroll bars of its scrolling data lines.
#include <cstdio>
#include <string>

#include "core/log/W_Bug.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/line/cRsrcDataScrl.h"
#include "views/resource/line/cRsrcScrlBar.h"
#include "views/resource/row/cRsrcData.h"

namespace {

// The separator band drawn between a heading band and the lines.
constexpr Int kBandSeparator = 3;

// A dynamic_cast of null gives null, so a missing view and a view that does not scroll look the
// same to the callers, which test just once.
cRsrcDataScrl* ScrollingLine(cRsrcDataView* view) { return dynamic_cast<cRsrcDataScrl*>(view); }

// The log line with the address of the line's scroll bar.
void LogBar(const char* text, const cRsrcDataScrl* line, Long rowLine = NilL) {
    char buffer[64];
    // NilL, the default, means the caller has no row line to report, and only the address is
    // written.
    if (rowLine == NilL)
        std::snprintf(buffer, sizeof buffer, "%p", static_cast<const void*>(line->RsrcDataScrl_SBar().get()));
    else
        std::snprintf(buffer, sizeof buffer, "%ld, %p", long(rowLine),
                      static_cast<const void*>(line->RsrcDataScrl_SBar().get()));
    W_Bug((std::string(text) + buffer).c_str());
}

}  // namespace

// The dataLine argument is a position among the shown lines, not a data-view id; ShownView maps it
// through the model. The rectangles are worked out afresh on each call, so the bar is checked
// against the current layout.
bool cRsrcData::RsrcData_VDate_DataScrl_SBar(const cRsrcSRE* sre, UInt rsrc, Long line, Long dataLine) {
    if (!sre) return false;
    cRsrcDataScrl* scrolling = ScrollingLine(ShownView(sre->RsrcSRpt(), dataLine));
    if (!scrolling) return false;
    return scrolling->RsrcDataScrl_VDate_SBar(
        sre, rsrc, RsrcData_TitleCell_DataLine_Rect(sre, line, dataLine),
        RsrcData_TitleCell_MaxViewRect(sre, line), RsrcData_ScheduleCell_DataLine_Rect(sre, line, dataLine));
}

// Decides for the row as a whole: once one data line with a bar is compacted or short of room,
// show stays false for the rest of the loop and is the result. Lines without a bar have no say, so
// a row with no bars returns show as it came in.
bool cRsrcData::RsrcData_ShowHide_DataScrl_SBar(const cRsrcSRE* sre, Long line, bool show) {
    W_Bug(show ? "RsrcData_ShowHide_DataScrl_SBar - OPERATION (SHOWING) line: "
               : "RsrcData_ShowHide_DataScrl_SBar - OPERATION (HIDING)  line: ",
          line);
    if (!sre) return show;
    cRsrcSRpt* model = sre->RsrcSRpt();
    const Long shown = model ? model->RsrcSRpt_NumDataLines() : 0;
    const rSREvView& v = sre->SRE_vView();
    for (Long k = 1; k <= shown; ++k) {
        cRsrcDataScrl* scrolling = ScrollingLine(ShownView(model, k));
        if (!scrolling || !scrolling->RsrcDataScrl_SBar()) continue;
        if (show && scrolling->RsrcDataView_Compacted()) show = false;
        const Rect title = RsrcData_TitleCell_DataLine_Rect(sre, line, k);
        if (show && line == v.lines.firstLine) {
            // The line scrolled up under the headings keeps its bar only while it has room below
            // them and the separator band under them.
            const Long above = v.topHdgs.shown ? Long(sre->SRE_TopHdgsRect().bottom) : Long(title.top);
            // For example, a title from 100 to 206 under headings ending at 150 has 206 - 150 - 3
            // = 53 left, so the bar stays if the minimum height is 53 or less. Without headings
            // the space is the line's full height.
            Long space = Long(title.bottom) - above;
            if (v.topHdgs.shown) space -= kBandSeparator;
            if (space < Long(scrolling->RsrcDataView_Min_Height())) show = false;
        }
        if (show && line == v.lines.lastLine) {
            // The bottom limit moves up by each band shown there. With the content ending at 600,
            // bottom headings of 20 and a time-period summary of 30, it is 600 - 23 - 33 = 544; a
            // minimum height of 40 then hides the bar once the title starts at 504 or lower down.
            Long limit = sre->SRE_ContRect().bottom;
            if (v.botHdgs.shown) limit -= Long(v.botHdgs.height) + kBandSeparator;
            if (v.timePerSum.shown) limit -= Long(v.timePerSum.height) + kBandSeparator;
            if (limit - Long(scrolling->RsrcDataView_Min_Height()) <= Long(title.top)) show = false;
        }
        // Showing only writes to the log; the bar already exists, as the check at the top of the
        // loop made sure.
        if (show) {
            LogBar("RsrcData_ShowHide_DataScrl_SBar -   SHOWING SBar address = ", scrolling);
        } else {
            LogBar("RsrcData_ShowHide_DataScrl_SBar -   HIDING  SBar address = ", scrolling);
            // Releases the bars of all shown lines, not just line k, including any that earlier
            // passes logged as showing.
            RsrcData_Disp_Line_SBar(sre, line);
        }
    }
    return show;
}

// The line argument serves only the log; the bars are found through the model's shown data lines.
// Without a model the count is 0 and nothing happens.
void cRsrcData::RsrcData_ActivateDeactivate_DataScrl_SBar(cRsrcSRE* sre, Long line, bool activate) {
    cRsrcSRpt* model = sre ? sre->RsrcSRpt() : nullptr;
    const Long shown = model ? model->RsrcSRpt_NumDataLines() : 0;
    for (Long k = 1; k <= shown; ++k) {
        cRsrcDataScrl* scrolling = ScrollingLine(ShownView(model, k));
        if (!scrolling || !scrolling->RsrcDataScrl_SBar()) continue;
        LogBar(activate ? "RsrcData_ActivateDeactivate_DataScrl_SBar -   ACTIVATING line, sBar: "
                        : "RsrcData_ActivateDeactivate_DataScrl_SBar - DEACTIVATING line, sBar: ",
               scrolling, line);
        scrolling->RsrcDataScrl_SBar()->SBar_Activate(activate);
    }
}

// The row line goes unused because the bars hang on this row's own data views.
void cRsrcData::RsrcData_Disp_Line_SBar(const cRsrcSRE* sre, Long) {
    cRsrcSRpt* model = sre ? sre->RsrcSRpt() : nullptr;
    if (!model) return;
    for (Long k = 1; k <= model->RsrcSRpt_NumDataLines(); ++k) RsrcData_Disp_DataLine_SBar(sre, k);
}

void cRsrcData::RsrcData_Disp_DataLine_SBar(const cRsrcSRE* sre, Long dataLine) {
    // Data lines count from 1, so zero and negative values are turned away before the lookup.
    if (!sre || dataLine <= 0) return;
    if (cRsrcDataScrl* scrolling = ScrollingLine(ShownView(sre->RsrcSRpt(), dataLine)))
        scrolling->RsrcDataScrl_Disp_SBar();
}

// Releases the same bars as RsrcData_Disp_Line_SBar, but passes over lines without one and logs
// each address first, while the bar is still there to be read.
void cRsrcData::RsrcData_Delete_DataScrl_SBar(cRsrcSRE* sre, Long) {
    cRsrcSRpt* model = sre ? sre->RsrcSRpt() : nullptr;
    const Long shown = model ? model->RsrcSRpt_NumDataLines() : 0;
    for (Long k = 1; k <= shown; ++k) {
        cRsrcDataScrl* scrolling = ScrollingLine(ShownView(model, k));
        if (!scrolling || !scrolling->RsrcDataScrl_SBar()) continue;
        LogBar("RsrcData_Delete_DataScrl_SBar - DELETING SBar address = ", scrolling);
        scrolling->RsrcDataScrl_Disp_SBar();
    }
}
