/*
 * Serves the views' requests for dialogs: each method narrows the general view, document or object
 * it is given to the type its dialog needs, answers false when that fails, and otherwise runs the
 * dialog. The meaning of true differs by method. Some pass on the dialog's own result, while
 * others return true once the dialog has run, whatever the user pressed, so a caller can't read
 * true as a confirmed change. The class keeps no state between calls; a dialog's effects land in
 * the view, the document or the argument passed in.
 */
#include "dialogs/cScheduleDialogsDispatcher.h"

#include "core/obj/RetainPointer.h"
#include "database/db/rValue.h"
#include "dialogs/format/cAlignmentGridSetup.h"
#include "dialogs/format/cAutoFitSetup.h"
#include "dialogs/format/cFormatBarStyles.h"
#include "dialogs/format/cFormatItem.h"
#include "dialogs/format/cFormatSchedule.h"
#include "dialogs/format/cLinkSetup.h"
#include "dialogs/format/cWBSFormat.h"
#include "dialogs/prefs/cBaseline.h"
#include "dialogs/prefs/cExportData.h"
#include "dialogs/prefs/cExportPicture.h"
#include "dialogs/prefs/cFindReplace.h"
#include "dialogs/prefs/cFormatLegend.h"
#include "dialogs/prefs/cGoToRow.h"
#include "dialogs/prefs/cHeaderFooter.h"
#include "dialogs/prefs/cImportData.h"
#include "dialogs/prefs/cInsertPicture.h"
#include "dialogs/prefs/cPageOptions.h"
#include "dialogs/prefs/cPreferencesDoc.h"
#include "dialogs/prefs/cProjectInformation.h"
#include "dialogs/prefs/cResourceInfo.h"
#include "dialogs/prefs/cShiftSchedule.h"
#include "dialogs/view/cColumnNameMap.h"
#include "dialogs/view/cFilterSetup.h"
#include "dialogs/view/cLayoutEdit.h"
#include "dialogs/view/cLayoutSetup.h"
#include "dialogs/view/cRangeSetup.h"
#include "dialogs/view/cShiftItems.h"
#include "dialogs/view/cSortSetup.h"
#include "document/cVPlnDB.h"
#include "exchange/ical/ciCalendarImportExport.h"
#include "graphics/exchange/IPictureExchangeHost.h"
#include "scripting/dialogs/cQwikStepsSetup.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/legend/cLegend.h"
#include "viewmodel/print/IPrintPort.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/preview/cPrintPreviewUtil.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {
// The data block of a composite picture in its pictures record.
constexpr UInt kScheduleDialogs_PictureDataFld = 5;
}  // namespace

// Answers for the dialog kinds this class can open. A kind added here needs its Show method
// overridden as well, or the base class's answer is what the enabled command reaches.
bool cScheduleDialogsDispatcher::Dialog_Built(eViewDialog dialog) const {
    switch (dialog) {
    // One case per built dialog.
    case eViewDialog::kFormatBarStyles:
    case eViewDialog::kQwikStepsSetup:
    case eViewDialog::kICalendarExport:
    case eViewDialog::kRangeSetup:
    case eViewDialog::kSortSetup:
    case eViewDialog::kFilterSetup:
    case eViewDialog::kLayoutSetup:
    case eViewDialog::kLayoutEdit:
    case eViewDialog::kColumnNameMap:
    case eViewDialog::kImportData:
    case eViewDialog::kExportData:
    case eViewDialog::kResourceInfo:
    case eViewDialog::kDocumentPreferences:
    case eViewDialog::kProjectInformation:
    case eViewDialog::kPageOptions:
    case eViewDialog::kHeaderFooter:
    case eViewDialog::kFindReplace:
    case eViewDialog::kGoToRow:
    case eViewDialog::kBaseline:
    case eViewDialog::kShiftSchedule:
    case eViewDialog::kExportPicture:
    case eViewDialog::kInsertPicture:
    case eViewDialog::kFormatSchedule:
    case eViewDialog::kFormatLegend:
    case eViewDialog::kShiftItems:
    case eViewDialog::kLinkSetup:
    case eViewDialog::kFormatItem:
    case eViewDialog::kAutoFitSetup:
    case eViewDialog::kAlignmentGridSetup:
    case eViewDialog::kWBSFormat:
        return true;
    // The page setup is the desktop's, where there is one.
    case eViewDialog::kPageSetup: {
        // The answer depends on the host installed at the time of the call, so it is asked afresh
        // each time; no host means no page setup.
        const IPrintDialogHost* host = PrintDialogHost_Get();
        return host && host->PrintDialog_Has_PageSetup();
    }
    default:
        return false;
    }
}

// Only a result of exactly 1 counts as true; any other number the dialog returns becomes false.
bool cScheduleDialogsDispatcher::ShowFormatBarStyles(Int mode) { return cFormatBarStyles::Show(mode) == 1; }
// The set-up of the front document's QwikSteps; it runs the chosen one itself.
bool cScheduleDialogsDispatcher::ShowQwikStepsSetup() {
    cQwikStepsSetup::Show();
    return true;
}

bool cScheduleDialogsDispatcher::ShowICalendarExport(cUtil& view, Int mode) {
    cVPlnDB* document = view.utilDB();
    // The null test comes first, so the dialog is never opened without a document; any nonzero
    // result then counts as true.
    return document && ciCalendarImportExport::Show(document, mode) != 0;
}

// The list of the view's document's ranges; its buttons change the ranges whatever the answer.
bool cScheduleDialogsDispatcher::ShowRangeSetup(cUtil& view) {
    cVPlnDB* document = view.utilDB();
    // The range manager hangs off the document, so a view without a document and a document
    // without a manager both end in the same false.
    cZOVRangeMgr* ranges = document ? document->getRangeMgr() : nullptr;
    if (!ranges) return false;
    cRangeSetup::Show(ranges, nullptr, document);
    return true;
}

bool cScheduleDialogsDispatcher::ShowSortSetup(cUtil& view) {
    auto* editor = dynamic_cast<cVPlnSRE*>(&view);
    if (!editor) return false;
    cSortSetup::Show(editor);
    return true;
}

bool cScheduleDialogsDispatcher::ShowFilterSetup(cUtil& view) {
    auto* editor = dynamic_cast<cVPlnSRE*>(&view);
    // The filter table is reached through the editor's view model, so each link is tested before
    // the next is followed; a missing one answers false before the dialog opens.
    if (!editor || !editor->VPlnSRpt() || !editor->VPlnSRpt()->VPlnSRpt_FilterTbl()) return false;
    cFilterSetup::Show(editor);
    return true;
}

bool cScheduleDialogsDispatcher::ShowLayoutSetup(cUtil& view) {
    auto* editor = dynamic_cast<cVPlnSRE*>(&view);
    if (!editor) return false;
    cLayoutSetup::Show(editor);
    return true;
}

// Mode 1 opens the columns page, 2 the summary-graph (or resource-row) page.
bool cScheduleDialogsDispatcher::ShowLayoutEdit(cUtil& view, Int mode) {
    auto* editor = dynamic_cast<cVPlnSRE*>(&view);
    // Any mode other than 2 falls back to page 1, so 0 or 7 opens the columns page. True needs
    // both an editor and a dialog result of exactly 1.
    return editor && cLayoutEdit::ShowForEdit(editor, mode == 2 ? 2 : 1) == 1;
}

bool cScheduleDialogsDispatcher::ShowColumnNameMap(cUtil& view) {
    auto* editor = dynamic_cast<cVPlnSRE*>(&view);
    if (!editor) return false;
    cColumnNameMap::Show(editor);
    return true;
}

// The views' commands: the front view's own settings, visible windows only.
bool cScheduleDialogsDispatcher::ShowImportData(Int) {
    // The mode is ignored: the null first argument names no particular view.
    cImportData::Show(nullptr, true);
    return true;
}

bool cScheduleDialogsDispatcher::ShowExportData(Int, bool html) {
    cExportData::Show(nullptr, true, html);
    return true;
}

bool cScheduleDialogsDispatcher::ShowResourceInfo(cUtil& view, cVPlnSRpt* resourceViewModel, Long resource,
                                                  const std::vector<Long>& resources, Int mode) {
    // The form works on the resource view model, so that is the required argument here; a null or
    // another kind of model answers false, whatever the view is.
    auto* report = dynamic_cast<cRsrcSRpt*>(resourceViewModel);
    if (!report) return false;
    // The resource view passes itself; from another view the form has no editor to follow.
    auto* editor = dynamic_cast<cRsrcSRE*>(&view);
    // MaxUI stands for no particular record. Negative numbers and those above the UInt range
    // become MaxUI too, which keeps the narrowing cast from wrapping them into a valid-looking
    // record: 12 stays 12, while -5 gives MaxUI.
    UInt record = resource == Long(MaxUI) || resource < 0 || resource > Long(MaxUI) ? MaxUI : UInt(resource);
    cResourceInfo::Show(editor, report, record, false, nullptr, cResourceInfo::DialogMode(mode), resources);
    return true;
}

// Its OK writes into the document and answers nothing back: the caller only opens it.
bool cScheduleDialogsDispatcher::ShowDocumentPreferences(cVPlnDB* document, Int hoverKind) {
    if (!document) return false;
    // Zero and negative kinds are passed as 0; casting -1 directly would give the largest unsigned
    // value instead.
    cPreferencesDoc::Show(document, hoverKind > 0 ? unsigned(hoverKind) : 0u);
    return true;
}

bool cScheduleDialogsDispatcher::ShowProjectInformation(cUtil& view, const std::wstring& guid) {
    cVPlnDB* document = view.utilDB();
    if (!document) return false;
    cProjectInformation::Show(document, guid);
    return true;
}

bool cScheduleDialogsDispatcher::ShowPageOptions(cUtil& view) {
    // Unlike the neighbouring methods, this one has no early return: a view that is no cVPlnSRE
    // reaches the dialog as a null pointer, and the dialog's answer is returned as it is.
    return cPageOptions::Show(dynamic_cast<cVPlnSRE*>(&view));
}

// The schedule view's and the calendar view's header and footer.
bool cScheduleDialogsDispatcher::ShowHeaderFooter(cUtil& view, cObj* headerFooter) {
    auto* headFoot = dynamic_cast<cHeadFoot*>(headerFooter);
    // The dialog takes the object by reference, so the null test has to come before the
    // dereference; a null argument or one of another type answers false.
    return headFoot && cHeaderFooter::Show(*headFoot, view);
}

// None of these answers more than that the view could open it: the dialogs act themselves.
bool cScheduleDialogsDispatcher::ShowFindReplace(cUtil& view) {
    auto* editor = dynamic_cast<cVPlnSRE*>(&view);
    if (!editor) return false;
    cFindReplace::Show(editor);
    return true;
}

bool cScheduleDialogsDispatcher::ShowGoToRow(cUtil& view) {
    auto* editor = dynamic_cast<cVPlnSRE*>(&view);
    if (!editor) return false;
    cGoToRow::Show(editor);
    return true;
}

bool cScheduleDialogsDispatcher::ShowBaseline(cUtil&, bool clear, Long* id) {
    // NilL means no baseline. A caller that passes no id starts the dialog from NilL, and still
    // learns from the return value whether a number was chosen.
    long chosen = id ? long(*id) : long(NilL);
    cBaseline::Show(chosen, clear);
    // The result is written back before the test below, so the caller's id receives NilL as well
    // when nothing was chosen.
    if (id) *id = Long(chosen);
    return chosen != long(NilL);
}

bool cScheduleDialogsDispatcher::ShowShiftSchedule(cUtil& view) {
    auto* editor = dynamic_cast<cSchedSRE*>(&view);
    if (!editor) return false;
    cShiftSchedule::Show(editor);
    return true;
}

// Each press of its Shift button shifts; the dialog answers nothing more.
bool cScheduleDialogsDispatcher::ShowShiftItems(cUtil& view) {
    auto* editor = dynamic_cast<cSchedSRE*>(&view);
    if (!editor) return false;
    cShiftItems::Show(editor);
    return true;
}

bool cScheduleDialogsDispatcher::ShowExportPicture(bool useFrontView, bool performOnOK, bool keepPartChoice) {
    // The three null arguments leave the views and the settings unnamed; the flags are passed
    // through unchanged and the answer is always true.
    cExportPicture::Show(nullptr, nullptr, nullptr, useFrontView, performOnOK, keepPartChoice);
    return true;
}

bool cScheduleDialogsDispatcher::ShowInsertPicture(cUtil& view) {
    ZOV::IExportableView* editor = view.Util_Exportable();
    ZOV::IExportableView* preview = nullptr;
    // For a print preview the view's exportable side is the preview itself, so it moves to that
    // pointer and the editor is looked up from the edit view behind it. That edit view may be
    // absent, leaving only the preview. For any other view, preview stays null.
    if (auto* page = dynamic_cast<cPrintPreviewUtil*>(&view)) {
        preview = editor;
        cUtil* shown = page->associatedEditView();
        editor = shown ? shown->Util_Exportable() : nullptr;
    }
    // One of the two is enough to open the dialog; only a view offering neither is refused.
    if (!editor && !preview) return false;
    cInsertPicture::Show(editor, preview);
    return true;
}

// Page 1 display, 2 range, 3 dateline, 4 gridlines; the schedule view only.
bool cScheduleDialogsDispatcher::ShowFormatSchedule(cUtil& view, Int page) {
    auto* editor = dynamic_cast<cSchedSRE*>(&view);
    if (!editor) return false;
    // Pages outside 1 to 4 are replaced by 1 before the cast, so the dialog only gets a listed
    // page: 3 stays 3, while 0 and 5 both open the display page.
    cFormatSchedule::Show(editor, cFormatSchedule::DialogMode(page >= 1 && page <= 4 ? page : 1));
    return true;
}

// Finds the selected picture's record, rebuilds the picture object from its stored data and lets
// the dialog edit it if it proves to be a legend. Every failed step returns false before the
// dialog opens.
bool cScheduleDialogsDispatcher::ShowFormatLegend(cUtil& view, Int mode) {
    // The one legend selected in a schedule editor or in its print preview.
    cVPlnDB* document = view.utilDB();
    // Record 0 means no picture is selected, and it survives when the view is neither type or its
    // selection is of another kind.
    UInt record = 0;
    if (auto* preview = dynamic_cast<cSREPrintPreview*>(&view)) {
        if (preview->VPlnPgE_Get_Selected_Item_Type() == 3) record = preview->VPlnPgE_Sel_Line(1).mItem;
    } else if (auto* editor = dynamic_cast<cVPlnSRE*>(&view)) {
        if (editor->VPlnSRE_Get_Selected_Item_Type() == 5)
            record = UInt(SelTable_Line(editor->SRE_SelTbl(), 1).b);
    }
    if (!document || record == 0) return false;
    rValue stored;
    document->DB_Get_Value(kPicturesFile, kPicturesFile, kScheduleDialogs_PictureDataFld, record, false,
                           stored);
    if (stored.empty()) return false;
    // Adopt takes over the reference that comes with the new object, so it is released on each
    // return below. The plain pointer taken from it next is only borrowed and must not outlive
    // this holder.
    auto legend = ZOV::RetainPointer<cCompPict>::Adopt(
        CompPict_FromID(stored.bytes(), 0, Long(stored.size), document, NilI, nullptr));
    auto* asLegend = dynamic_cast<cLegend*>(legend.get());
    if (!asLegend) return false;
    // The item's record, without the view's own answer that opens no dialog.
    asLegend->cCompPict::CompPict_Format(record, mode);
    const bool ok =
        cFormatLegend::Show(asLegend, view, mode == 2 ? cFormatLegend::kFont : cFormatLegend::kDisplay);
    if (!ok) asLegend->CompPict_VDate_For_Inited();
    return ok;
}

bool cScheduleDialogsDispatcher::ShowLinkSetup(cUtil& view, cLinkStyleTbl* styles, Int page) {
    auto* editor = dynamic_cast<cSchedSRE*>(&view);
    // The dialog opens only with both a schedule view and a style table; the page is passed on
    // unchecked.
    return editor && styles && cLinkSetup::Show(styles, editor, page);
}

// The page is the first tab shown (1 Display, 2 Border, 3 Font).
bool cScheduleDialogsDispatcher::ShowFormatItem(cUtil& view, Int page) {
    // A page outside 1 to 3 opens the first tab: 2 stays 2, while 0 and 4 become 1.
    const Int tab = page >= 1 && page <= 3 ? page : 1;
    // The dialog gets exactly one view, either the preview or the editor, with null in the other
    // place.
    if (auto* preview = dynamic_cast<cSREPrintPreview*>(&view))
        return cFormatItem::Show(tab, nullptr, preview);
    auto* editor = dynamic_cast<cSchedSRE*>(&view);
    return editor && cFormatItem::Show(tab, editor, nullptr);
}

bool cScheduleDialogsDispatcher::ShowAutoFitSetup(cUtil& view) {
    auto* editor = dynamic_cast<cSchedSRE*>(&view);
    // The dialog's own answer is returned, so false can mean either a wrong view or the dialog's
    // refusal.
    return editor && cAutoFitSetup::Show(editor);
}

bool cScheduleDialogsDispatcher::ShowAlignmentGridSetup(cUtil& view, Int page) {
    auto* editor = dynamic_cast<cVPlnSRE*>(&view);
    // Either sign is enough for the resource kind: the page number or the view's own type. A
    // resource view therefore gets it even when the page says otherwise. The whole || test is the
    // condition, as it binds tighter than the ?: operator.
    const Int kind = page == cAlignmentGridSetup::kResourceView || dynamic_cast<cRsrcSRE*>(&view)
                         ? cAlignmentGridSetup::kResourceView
                         : cAlignmentGridSetup::kScheduleView;
    return editor && cAlignmentGridSetup::Show(editor, kind);
}

bool cScheduleDialogsDispatcher::ShowWBSFormat(cUtil& view) {
    auto* editor = dynamic_cast<cSchedSRE*>(&view);
    // Needs a schedule view; with one, the result is the dialog's own.
    return editor && cWBSFormat::Show(editor);
}
