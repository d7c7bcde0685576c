// Placeholders until the item scrap is built (its owner deletes this file).
#include "views/schedule/gantt/cSchedSRE.h"

// Gives the schedule view's item clipboard methods and AddResourceRecords bodies with no effect.
// The paste methods and the record writer report false and the record reader returns null, so a
// paste that reaches them goes on as not handled.
void cSchedSRE::SchedSRE_Copy_Sel_Items() {}
bool cSchedSRE::SchedSRE_Paste_VPTI_Scrap(bool, IPasteboard*) { return false; }
bool cSchedSRE::SchedSRE_Paste_PICT_Scrap(bool, IPasteboard*) { return false; }
void cSchedSRE::SchedSRE_Write_Resources_Block(cScrapRWBf*, const std::set<Long>&) {}
// Unlike the other bool methods here it answers true, so a caller that tests it carries on.
bool cSchedSRE::SchedSRE_Pre_Paste_Sel_Items(cScrapRWBf*) { return true; }
bool cSchedSRE::SchedSRE_Write_Scrap_Record(cScrapRWBf*, UInt, UInt) { return false; }
void cSchedSRE::SchedSRE_Write_Bar_Scrap_Data(cScrapRWBf*, UInt) {}
cSRptLRBf* cSchedSRE::SchedSRE_Read_Scrap_Record(cScrapRWBf*) { return nullptr; }
void cSchedSRE::SchedSRE_Prepare_Pasted_Bar(cSRptLRBf*) {}
bool cSchedSRE::SchedSRE_Read_Bar_Scrap_Data(cScrapRWBf*, UInt) { return false; }
void AddResourceRecords(cVPlnDB*, Long, std::set<Long>&) {}
