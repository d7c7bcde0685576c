/*
 * Makes one RegisterObjType call for each listed class, from font maps and filters to reports and
 * exchange objects. The document layer's registration runs first, inside the same call. Where
 * several kinds share a stored tag, a single class is listed for them and the owner picks the
 * kind.
 */
#include "viewmodel/RegisterViewModelObjTypes.h"

#include "core/app/cUApp.h"
#include "document/RegisterDocumentObjTypes.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/exchange/cExport.h"
#include "viewmodel/exchange/cHTMLTablePrefItem.h"
#include "viewmodel/exchange/cImport.h"
#include "viewmodel/exchange/cSchedImport.h"
#include "viewmodel/filter/cFltrLinesTbl.h"
#include "viewmodel/filter/cRsrcFilter.h"
#include "viewmodel/filter/cSchedFilter.h"
#include "viewmodel/filter/cVPlnFilter.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/outline/cOutLnLvPrp.h"
#include "viewmodel/print/cCalViewHFoot.h"
#include "viewmodel/print/cHeadFoot.h"
#include "viewmodel/print/cPrintObj.h"
#include "viewmodel/scale/cScale.h"
#include "viewmodel/sort/cRsrcSort.h"
#include "viewmodel/sort/cSchedSort.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/status/cRstrMon.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/summary/cTimePerSumRow.h"
#include "viewmodel/summary/cTimePerSumSum.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/cActnCol.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"

void RegisterViewModelObjTypes() {
    RegisterDocumentObjTypes();
    RegisterObjType<cFontMap>();
    RegisterObjType<cOutLnLvPrp>();
    RegisterObjType<cOutLnLvPrpMgr>();
    RegisterObjType<cScale>();
    RegisterObjType<cColumnSummary>();
    RegisterObjType<cTimePeriodSummary>();
    RegisterObjType<cTimePerSumRow>();
    RegisterObjType<cTimePerSumSum>();
    RegisterObjType<cPrintObj>();
    // A cHeadFoot pointer may hold a derived kind, as the cast to cSchedHFoot in
    // InstallViewModelHosts.cpp shows, so base and derived classes each have an entry.
    RegisterObjType<cHeadFoot>();
    RegisterObjType<cVPlnSRptHFoot>();
    RegisterObjType<cSchedHFoot>();
    RegisterObjType<cCalViewHFoot>();
    RegisterObjType<cFltrLinesTbl>();
    RegisterObjType<cVPlnFilter>();
    RegisterObjType<cRsrcFilter>();
    RegisterObjType<cSchedFilter>();
    RegisterObjType<cVPlnSort>();
    RegisterObjType<cSchedSort>();
    RegisterObjType<cRsrcSort>();
    // Resource layouts carry the same tag; their tables make them by kind.
    RegisterObjType<cVPlnLayout>();
    RegisterObjType<cRstrMon>();
    // The schedule and resource kinds carry the same tag; their view models make them by kind.
    RegisterObjType<cVPlnActnCol>();
    // Unlike the columns above, schedule and resource reports are listed separately, with no entry
    // for cVPlnSRpt.
    RegisterObjType<cSchedSRpt>();
    RegisterObjType<cRsrcSRpt>();
    // A cCalViewProp record nests complete cPrintObj, cFontMap and cCalViewHFoot records; its
    // reader passes the stream an object of the expected class for each.
    RegisterObjType<cCalViewProp>();
    RegisterObjType<cHTMLTablePrefItem>();
    RegisterObjType<cSchedExport>();
    RegisterObjType<cRsrcExport>();
    RegisterObjType<cSchedImport>();
    RegisterObjType<cRsrcImport>();
}
