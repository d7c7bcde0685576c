#include "viewmodel/vplan/cVPlnSRpt.h"

#include "document/cVPlnDB.h"

cVPlnSRpt::cVPlnSRpt() = default;

cVPlnSRpt::~cVPlnSRpt() = default;

cVPlnDB* cVPlnSRpt::VPlnDB() const { return dynamic_cast<cVPlnDB*>(Rpt_DB()); }

cVPlnSort* cVPlnSRpt::VPlnSRpt_New_Sort() { return nullptr; }

cVPlnFilter* cVPlnSRpt::VPlnSRpt_New_Filter() { return nullptr; }

cVPlnLayout* cVPlnSRpt::VPlnSRpt_New_Layout() { return nullptr; }

cVLT* cVPlnSRpt::VPlnSRpt_Build_User_FldPosTbl(bool, bool) { return nullptr; }

void cVPlnSRpt::VPlnSRpt_Sort(cVPlnSort*, bool, bool) {}

void cVPlnSRpt::VPlnSRpt_Sort_By_ID(Long, bool) {}

void cVPlnSRpt::VPlnSRpt_Search_Records(cVPlnFilter*, cSRE*, bool, bool) {}

void cVPlnSRpt::VPlnSRpt_Search_Records(Long, cSRE*, bool) {}

void cVPlnSRpt::hideBar(UInt, bool) {}
