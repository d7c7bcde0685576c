// The row's operations on the scroll bars of its scrolling data lines.
#include "views/resource/line/cRsrcDataScrl.h"
#include "views/resource/row/cRsrcData.h"

bool cRsrcData::RsrcData_VDate_DataScrl_SBar(const cRsrcSRE*, UInt, Long, Long) { return false; }
void cRsrcData::RsrcData_ShowHide_DataScrl_SBar(const cRsrcSRE*, Long, bool) {}
void cRsrcData::RsrcData_ActivateDeactivate_DataScrl_SBar(cRsrcSRE*, Long, bool) {}
void cRsrcData::RsrcData_Disp_Line_SBar(const cRsrcSRE*, Long) {}
void cRsrcData::RsrcData_Disp_DataLine_SBar(const cRsrcSRE*, Long) {}
void cRsrcData::RsrcData_Delete_DataScrl_SBar(cRsrcSRE*, Long) {}
