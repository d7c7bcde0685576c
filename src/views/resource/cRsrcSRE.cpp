#include "views/resource/cRsrcSRE.h"

#include "database/buffer/cLRBf.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewmodel/vplan/cRsrcSRpt.h"

cRsrcSRE::cRsrcSRE(IUtilViewHost& host, cVPlnDB* db, cRsrcSRpt* report) : cVPlnSRE(host, db, report) {}

cRsrcSRE::~cRsrcSRE() = default;

cSRptLRBf* cRsrcSRE::getLRBf(UInt file) {
    if (!mLRBf || mLRBf->LRBf_MasterFile() != file) {
        cSRptLRBf* fresh = SRE_SRpt() ? SRE_SRpt()->SRpt_Build_LRBf(file) : nullptr;
        DISP_Obj(mLRBf);
        mLRBf = fresh;
        mLoadedLine = 0;
    }
    return mLRBf;
}

cRsrcSRpt* cRsrcSRE::RsrcSRpt() const { return dynamic_cast<cRsrcSRpt*>(VPlnSRpt()); }

cRsrcSRE* cRsrcSRE::frontResourceView(bool displayedOnly) {
    ICommandChainHost* host = CommandChainHost_Get();
    CommandHandler* window = host ? host->FrontDocumentWindow() : nullptr;
    if (!window) return nullptr;
    CommandHandler* view = displayedOnly ? host->DisplayedMainUtil(window) : nullptr;
    return dynamic_cast<cRsrcSRE*>(view);
}

void cRsrcSRE::VPlnSRE_VDate_FontMgr_Settings() {}
bool cRsrcSRE::VPlnSRE_Can_Find_Bar_From_Selection() const { return false; }
void cRsrcSRE::VPlnSRE_Show_Bar_From_Selection() {}
bool cRsrcSRE::VPlnSRE_Find_Bar_From_Selection(const rMoment&, Long&, rMoment&, rMoment&) { return false; }
void cRsrcSRE::VPlnSRE_Show_Record_Format(Int) {}
void cRsrcSRE::SRE_Draw_Schedule_Line_Contents(ZOV::DrawingContext&, Int, Long, const Rect&) const {}
