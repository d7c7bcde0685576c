/*
 * Connects the resource rows to code that reaches them only through interfaces. One host makes
 * rows and row fields and recognises such a field by its dynamic type; the other casts the row
 * data it is handed and forwards requests about heights, scroll bars and text offsets to the row.
 * Neither holds state, so every answer comes from the arguments of the call.
 */
#include "views/resource/InstallResourceViewHosts.h"

#include "database/field/cFld.h"
#include "document/IResourceRowHost.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewmodel/graph/IResourceUsageHistogramHost.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/RegisterResourceViewObjTypes.h"
#include "views/resource/histogram/AssignmentManagerUtils.h"
#include "views/resource/row/cRsrcData.h"
#include "views/resource/row/cRsrcDataFld.h"

namespace {

class cResourceRowMaker : public IResourceRowHost {
public:
    // The new row is handed straight to the caller; no pointer to it is kept here.
    cRecData* newResourceRow() override { return new cRsrcData; }
    cFld* newResourceRowField() override { return new cRsrcDataFld; }
    bool isResourceRowField(const cFld* field) const override {
        return dynamic_cast<const cRsrcDataFld*>(field) != nullptr;
    }
};

// The rows' answers to the resource view model. Row data that is not a resource row (none is
// made while the views are installed) keeps one height, as without the views.
class cResourceRowHeights : public IRsrcDataHost {
public:
    Int dataLineHeight(cRsrcSRpt&, cRecData& data, Long id) override {
        cRsrcData* row = Row(data);
        // Missing rows and rows that answer NilI both give 0, so the marker is never passed on as
        // a height.
        const Int h = row ? row->RsrcData_DataLine_Height(id) : Int(0);
        return h == NilI ? Int(0) : h;
    }
    Int totalHeight(cRsrcSRpt& model, cRecData& data) override {
        cRsrcData* row = Row(data);
        return row ? row->RsrcData_Total_Height(&model) : data.RecData_LineHth();
    }
    void setAbsoluteHeight(cRsrcSRpt&, cRecData& data, Int height) override {
        // The row gets no report and record 0 here, unlike the call in
        // cRsrcSRE::VPlnSRE_Set_DataLine_Height, which names both.
        if (cRsrcData* row = Row(data))
            row->RsrcData_Set_Abs_Hth(height, nullptr, 0);
        else
            data.RecData_Set_LineHth(height, nullptr);
    }
    Int defaultHeight(cRsrcSRpt& model, cRecData& data) override {
        cRsrcData* row = Row(data);
        return row ? row->RsrcData_Dflt_Height(nullptr, &model) : data.RecData_LineHth();
    }
    void releaseDataLineScrollBar(cRsrcSRpt&, cRecData& data, Long dataLine) override {
        if (cRsrcData* row = Row(data)) row->RsrcData_Disp_DataLine_SBar(nullptr, dataLine);
    }
    void releaseLineScrollBars(cRsrcSRpt&, cRecData& data, Long line) override {
        if (cRsrcData* row = Row(data)) row->RsrcData_Disp_Line_SBar(nullptr, line);
    }
    void updateLineHeights(cRsrcSRpt& model, cRecData& data) override {
        if (cRsrcData* row = Row(data)) row->RsrcData_VDate_Line_Hth(&model);
    }
    void updateMinimumHeights(cRsrcSRpt& model, cRecData& data) override {
        if (cRsrcData* row = Row(data)) row->RsrcData_VDate_Line_Hth_For_MinHth(&model);
    }
    void setNameTextOffset(cRsrcSRpt& model, cRecData& data, const rTInfo& nameText) override {
        cRsrcData* row = Row(data);
        if (!row) return;
        // The layout is built from the model's font map and lives only for this call.
        ZOV::ATSUITextLayoutManager layout(model.SRpt_FontMap());
        row->RsrcData_Set_TEOffset(layout, nameText, &model, false, 0);
    }

private:
    // The cast goes through a pointer so that a mismatch gives null; a reference cast would throw
    // instead.
    static cRsrcData* Row(cRecData& data) { return dynamic_cast<cRsrcData*>(&data); }
};

// The hosts are installed by address, so they have to outlive their use; at file level they last
// until the program ends.
cResourceRowMaker gResourceRowMaker;
cResourceRowHeights gResourceRowHeights;

}  // namespace

void InstallResourceViewHosts() {
    RegisterResourceViewObjTypes();
    ResourceRowHost_Set(&gResourceRowMaker);
    RsrcDataHost_Set(&gResourceRowHeights);
    ResourceUsageHistogramHost_Set(&AssignmentManagerUtils::UsageHistogramHost());
}
