#include "viewmodel/vplan/cVPlnSRpt.h"

#include "document/cVPlnDB.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/sort/cVPlnSort.h"

cVPlnSRpt::cVPlnSRpt() { VPlnSRpt_Build_SortLayoutParts(); }

cVPlnSRpt::~cVPlnSRpt() { VPlnSRpt_Disp_SortLayoutParts(); }

cVPlnDB* cVPlnSRpt::VPlnDB() const { return dynamic_cast<cVPlnDB*>(Rpt_DB()); }

cVPlnSort* cVPlnSRpt::VPlnSRpt_New_Sort() { return new cVPlnSort(this); }

cVPlnFilter* cVPlnSRpt::VPlnSRpt_New_Filter() { return nullptr; }

cVPlnLayout* cVPlnSRpt::VPlnSRpt_New_Layout() { return new cVPlnLayout; }

cVLT* cVPlnSRpt::VPlnSRpt_Build_User_FldPosTbl(bool, bool) { return nullptr; }

void cVPlnSRpt::VPlnSRpt_Search_Records(cVPlnFilter*, cSRE*, bool, bool) {}

void cVPlnSRpt::VPlnSRpt_Search_Records(Long, cSRE*, bool) {}

void cVPlnSRpt::hideBar(UInt, bool) {}
