// The resource view's layout: a layout with the resource data lines shown under each resource
// row and the view's show-bars and show-allocation settings.
#pragma once

#include "viewmodel/layout/cVPlnLayout.h"

// What a resource layout sets on the resource view model, which implements it beside its
// cVPlnSRpt base.
class IRsrcLayoutModel {
public:
    virtual ~IRsrcLayoutModel() = default;
    // The data lines shown under each resource (32-bit ids in order); made empty when missing.
    virtual cVLT* RsrcSRpt_DataLineDisTbl() = 0;
    // Hides the data-line scroll bars of the front resource view.
    virtual void RsrcSRpt_Hide_DataLine_SBars() = 0;
    virtual bool RsrcSRpt_ShowBars() const = 0;
    virtual void RsrcSRpt_Set_ShowBars(bool on) = 0;
    virtual bool RsrcSRpt_ShowAlloc() const = 0;
    virtual void RsrcSRpt_Set_ShowAlloc(bool on) = 0;
    // Recomputes the resource rows' heights for the data lines shown.
    virtual void RsrcSRpt_VDate_RsrcDataLine(bool redraw) = 0;
};

class cRsrcLayout : public cVPlnLayout {
public:
    static constexpr Int kClassVersion = 1;

    cRsrcLayout();
    ~cRsrcLayout() override;

    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cRsrcLayout; }

    void VPlnLayout_Build_Dflt() override;
    void VPlnLayout_Build_Working(cVPlnSRpt* viewModel) override;
    cVPlnLayout* VPlnLayout_Build_NewObj() const override { return new cRsrcLayout; }
    void VPlnLayout_Apply(cVPlnSRpt* viewModel, bool resetOrigins, bool redraw) override;
    bool VPlnLayout_Equal_SRpt(cVPlnSRpt* viewModel) override;
    void VPlnLayout_Dump() override;

    // Makes the data-view table when missing.
    void RsrcLayout_Build_DataViewTbl();
    bool RsrcLayout_Showing_RsrcDataID(Long id) const;
    cVLT* RsrcLayout_DataViewTbl() const { return mDataViewTbl; }
    void RsrcLayout_Add_DataView(Long id);
    bool RsrcLayout_ShowBars() const { return mShowBars; }
    void RsrcLayout_Set_ShowBars(bool on) { mShowBars = on; }
    bool RsrcLayout_ShowAlloc() const { return mShowAlloc; }
    void RsrcLayout_Set_ShowAlloc(bool on) { mShowAlloc = on; }

private:
    cVLT* mDataViewTbl;
    bool mShowBars = true;
    bool mShowAlloc = true;
};
