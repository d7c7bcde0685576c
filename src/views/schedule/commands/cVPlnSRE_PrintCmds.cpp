// The file and printing commands of the schedule-family editor: page options, page setup,
// print preview, printing, import and export.
#include <memory>

#include "core/app/IPromptHost.h"
#include "core/log/W_Bug.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "viewengine/view/cUtilPrJobView.h"
#include "viewmodel/print/cPrMgr.h"
#include "viewmodel/print/cPrintObj.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/ISREPrintPreviewMaker.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

void VPlnSRE_PrintCmds_Unchecked(bool& checked, bool& enabled) {
    checked = false;
    enabled = true;
}

// Opens the printer session; on failure, when asked, tells the user why: 801/63 when the
// printer is busy (-30872, -43), 801/46 otherwise.
bool VPln_OPEN_PRINTER(bool alert) {
    INIT_PrMgr();
    if (OPEN_PRINTER()) return true;
    if (alert) {
        const Long err = PRINTER_ERR();
        PromptHost().SHOW_OK_ALERT(0, 801, (err == -30872 || err == -43) ? 63 : 46);
    }
    return false;
}

// The job of the editor on screen. Laying out the pages and each page lays the editor out for
// that page; it takes its window's layout again straight after, so that the window, repainted
// while the job's alerts are up or after it, and its clicks and keys meet what it showed
// before rather than the last page. The window is not always activated afterwards.
class cVPlnSRE_ScreenJob : public cUtilPrJobView {
public:
    explicit cVPlnSRE_ScreenJob(cVPlnSRE& editor) : cUtilPrJobView(editor), mEditor(editor) {}
    bool Util_PrJob_VDate(Long* flags, Int* steps, Int* collection, Int* index) override {
        const bool laidOut = cUtilPrJobView::Util_PrJob_VDate(flags, steps, collection, index);
        mEditor.SRE_VDate(false, false);
        return laidOut;
    }
    bool Util_PrJob_Draw_Page(ZOV::DrawingContext& dc, Int page, Long* state, bool last) override {
        const bool drawn = cUtilPrJobView::Util_PrJob_Draw_Page(dc, page, state, last);
        mEditor.SRE_VDate(false, false);
        return drawn;
    }

private:
    cVPlnSRE& mEditor;
};

}  // namespace

void cVPlnSRE::pageOptions(void*) {
    if (!ENT_CUR_Util_SEL()) return;
    UNDO_CUR_Util_SEL();
    if (!VPln_OPEN_PRINTER(true)) return;
    cVPlnSRpt* report = VPlnSRpt();
    if (!report || !report->SRpt_Init_PrintObj()) return;
    ScheduleDialogs().ShowPageOptions(*this);
}
void cVPlnSRE::pageOptions(bool& checked, bool& enabled, void*) const {
    VPlnSRE_PrintCmds_Unchecked(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kPageOptions, enabled);
}

void cVPlnSRE::printSetup(void*) {
    if (!ENT_CUR_Util_SEL()) return;
    cVPlnSRpt* report = VPlnSRpt();
    if (!report || !report->SRpt_Init_PrintObj() || !report->SRpt_PrintObj()) return;
    report->SRpt_PrintObj()->PrintObj_Show_PgSetup();
}
void cVPlnSRE::printSetup(bool& checked, bool& enabled, void*) const {
    VPlnSRE_PrintCmds_Unchecked(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kPageSetup, enabled);
}

void cVPlnSRE::printPreview(void*) {
    if (!nextCommandHandler()) return;
    if (!ENT_CUR_Util_SEL() || !VPln_OPEN_PRINTER(true)) return;
    cVPlnSRpt* report = VPlnSRpt();
    Rect paper{}, page{}, inner{};
    if (!report || !report->SRpt_Get_Paper_Page_Rects(&paper, &page, &inner)) {
        W_Bug("cVPlnSRE::printPreview: Couldn't obtain rects for print preview.");
        return;
    }
    if (page.bottom <= page.top || page.right <= page.left) {
        W_Bug("cVPlnSRE::printPreview: Empty page rectangle.");
        return;
    }
    ISREPrintPreviewMaker* maker = SREPrintPreviewMaker_Get();
    std::unique_ptr<ISREPrintPreview> preview(maker ? maker->MakeSREPrintPreview(*this, paper, page, inner)
                                                    : nullptr);
    if (!preview || !preview->PgE_Build_PgBreaks()) {
        W_Bug("cVPlnSRE::printPreview: Couldn't paginate.");
        return;
    }
    preview->PgE_Set_Tool(kArrowTool);
    // The document window shows the page editor and owns it from here on.
    executeWithNextCommandHandler(&CommandHandler::printPreview, preview.release());
}
void cVPlnSRE::printPreview(bool& checked, bool& enabled, void*) const {
    VPlnSRE_PrintCmds_Unchecked(checked, enabled);
}

// The argument, when given: a flag asking for the print dialog, then a print object to use.
void cVPlnSRE::printView(void* argument) {
    const auto* arg = static_cast<const rPrintViewArg*>(argument);
    const bool showDialog = arg ? arg->showDialog : true;
    cPrintObj* given = arg ? arg->printObj : nullptr;
    if (!ENT_CUR_Util_SEL() || !VPln_OPEN_PRINTER(true)) return;
    cVPlnSRpt* report = VPlnSRpt();
    if (!report) return;
    cVPlnSRE_ScreenJob job(*this);
    if (!given && !showDialog) {
        // A copy prints, so that the job leaves the view model's settings as they were.
        if (!report->SRpt_Init_PrintObj() || !report->SRpt_PrintObj()) return;
        cPrintObj* copy = report->SRpt_PrintObj()->PrintObj_Duplicate();
        if (!copy) return;
        copy->PrintObj_Do_PrJob(&job);
        DISP_Obj(copy);
    } else {
        cPrintObj* used = given;
        if (!used) {
            if (!report->SRpt_Init_PrintObj() || !report->SRpt_PrintObj()) return;
            used = report->SRpt_PrintObj();
        }
        if (!showDialog) {
            used->PrintObj_Do_PrJob(&job);
        } else if (!used->PrintObj_Show_PrJob(&job, true)) {
            return;
        }
    }
    // A dialog or alert may have covered the view.
    if (showDialog) invalidate();
}
void cVPlnSRE::printView(bool& checked, bool& enabled, void*) const {
    VPlnSRE_PrintCmds_Unchecked(checked, enabled);
}

void cVPlnSRE::importData(void*) { ScheduleDialogs().ShowImportData(1); }
void cVPlnSRE::importData(bool& checked, bool& enabled, void*) const {
    VPlnSRE_PrintCmds_Unchecked(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kImportData, enabled);
}
void cVPlnSRE::exportData(void*) { ScheduleDialogs().ShowExportData(1, false); }
void cVPlnSRE::exportData(bool& checked, bool& enabled, void*) const {
    VPlnSRE_PrintCmds_Unchecked(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kExportData, enabled);
}
void cVPlnSRE::exportHTML(void*) { ScheduleDialogs().ShowExportData(1, true); }
void cVPlnSRE::exportHTML(bool& checked, bool& enabled, void*) const {
    VPlnSRE_PrintCmds_Unchecked(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kExportData, enabled);
}
