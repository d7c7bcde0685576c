// The resource view model: report 2 of a schedule document. Its lines are the resources (file 7);
// under every resource row it shows the resource data lines (percent usage, hour usage,
// assignment bars) and it keeps the document's work units, converts rates and adds and deletes
// resources by name.
#pragma once

#include <string>

#include "viewmodel/layout/cRsrcLayout.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

class cRecData;
class cRsrcSRpt;
struct rTInfo;

// What the resource view model asks of a resource row's display data while the resource views
// that draw the data lines are not there: heights and the data lines' scroll bars. The view
// model's stand-in keeps one line height per row and no scroll bars.
class IRsrcDataHost {
public:
    virtual ~IRsrcDataHost() = default;
    virtual Int dataLineHeight(cRsrcSRpt& model, cRecData& data, Long dataLineId) = 0;
    virtual Int totalHeight(cRsrcSRpt& model, cRecData& data) = 0;
    virtual void setAbsoluteHeight(cRsrcSRpt& model, cRecData& data, Int height) = 0;
    virtual Int defaultHeight(cRsrcSRpt& model, cRecData& data) = 0;
    virtual void releaseDataLineScrollBar(cRsrcSRpt& model, cRecData& data, Long dataLine) = 0;
    virtual void releaseLineScrollBars(cRsrcSRpt& model, cRecData& data, Long line) = 0;
    virtual void updateLineHeights(cRsrcSRpt& model, cRecData& data) = 0;
    virtual void updateMinimumHeights(cRsrcSRpt& model, cRecData& data) = 0;
    virtual void setNameTextOffset(cRsrcSRpt& model, cRecData& data, const rTInfo& nameText) = 0;
};

// Installs the host (not owned); null goes back to the stand-in.
void RsrcDataHost_Set(IRsrcDataHost* host);
IRsrcDataHost& RsrcDataHost_Get();

class cRsrcSRpt : public cVPlnSRpt, public IRsrcLayoutModel {
public:
    static constexpr Int kObjectType = 335;
    static constexpr Int kRsrcClassVersion = 2;
    // Status text 813/9 for all resources; display data in resource field 9.
    static constexpr Int kAllRecordsStrID = 9;
    static constexpr UInt kRecDataFld = 9;
    static constexpr UInt kNameFld = 2;

    cRsrcSRpt();
    ~cRsrcSRpt() override;

    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cRsrcSRpt; }
    void initializeReportAfterConstruction() override;

    // The part of cVPlnSRpt, then: Int class version (2), the data-line table as a cVLT record of
    // 32-bit lines, Bool show bars, Bool show allocation, Int work units.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    Int RsrcSRpt_Version() const { return mRsrcClassVersion; }

    // ---- Overrides of the view model ----
    cVPlnSort* VPlnSRpt_New_Sort() override;
    cVPlnFilter* VPlnSRpt_New_Filter() override;
    cVPlnLayout* VPlnSRpt_New_Layout() override;
    cActnCol* VPlnSRpt_New_ActnCol() override;
    cActnCol* VPlnSRpt_Build_New_ActnCol() override;
    cImport* VPlnSRpt_New_Import() override;
    cExport* VPlnSRpt_New_Export() override;
    Int VPlnSRpt_AllRecords_StrID() override { return kAllRecordsStrID; }
    UInt VPlnSRpt_RecData_FldID() override { return kRecDataFld; }
    UInt VPlnSRpt_Column_FldTInfo() override;
    cVLT* VPlnSRpt_Build_User_FldPosTbl(bool barsOnly, bool sorted) override;
    bool VPlnSRpt_Line_Has_Data(Long line) override;

    void updateReport(cLRBf* row) override;
    cSRptLRBf* SRpt_Build_LRBf(UInt file) override;
    cLRBf* buildLineBuffer(UInt file) override;
    // The display column of the resource name.
    Long SRpt_Main_DisColNum() override;
    rCellEInfo SRpt_EInfo(ZOV::TextLayoutManager& layout, const rTInfo& attrs, cFld* fld) override;
    // The default height of the document's default resource data.
    Int SRpt_HthDfltLine() override;
    void SRpt_Set_HthDfltLine(Int height, bool apply, bool refresh) override;
    bool SRpt_TimePerSum_Visible() override { return false; }
    // The shown period from the day before the earliest bar of the schedule's lines to the day
    // after the latest.
    void showAllBarsRange() override;

    // Hides, or keeps only, the editor's selected whole rows whose resources have display data.
    void VPlnSRpt_Hide_Records(ISRE* editor);
    void VPlnSRpt_ShowOnly_Records(ISRE* editor);

    // ---- Data lines ----
    void RsrcSRpt_Build_DataLineDisTbl();
    cVLT* RsrcSRpt_DataLineDisTbl() override;
    Long RsrcSRpt_NumDataLines() const;
    // NilL out of range.
    Long RsrcSRpt_DataLineDisTbl_DataID(Long n) const;
    bool RsrcSRpt_Showing_RsrcDataID(Long id) const;
    // Position, or 0.
    Long RsrcSRpt_RsrcDataLNum_From_ID(Long id) const;
    // Keeps the shown ids ascending; nothing when the id shows already.
    void RsrcSRpt_Show_RsrcDataLine(Long id);
    // n from 1 to the number shown.
    void RsrcSRpt_Hide_RsrcDataLine(Long n);
    void RsrcSRpt_VDate_RsrcDataLine(bool redraw) override;
    void RsrcSRpt_VDate_RsrcData_Line_Hth();
    void RsrcSRpt_VDate_RsrcData_Line_MinHth();
    void RsrcSRpt_VDate_RName_For_Mod_Font(const rTInfo& nameText);
    void RsrcSRpt_Hide_DataLine_SBars() override;

    bool RsrcSRpt_ShowBars() const override { return mShowBars; }
    void RsrcSRpt_Set_ShowBars(bool on) override { mShowBars = on; }
    bool RsrcSRpt_ShowAlloc() const override { return mShowAlloc; }
    void RsrcSRpt_Set_ShowAlloc(bool on) override { mShowAlloc = on; }
    void RsrcSRpt_Toggle_ShowBars() { mShowBars = !mShowBars; }
    void RsrcSRpt_Toggle_ShowAlloc() { mShowAlloc = !mShowAlloc; }

    // The document's work units (a work duration unit), which the document reads and sets here.
    bool hasWorkUnits() const override { return true; }
    Long getWorkUnits() const override { return mWorkUnits; }
    void setWorkUnits(Long units) override { mWorkUnits = Int(units); }

    // ---- Rates: units 1 to 12 of the units manager; NilD for any other unit ----
    static Double RsrcSRpt_RatePerMin_From_RatePerUnit(Double rate, Int unit, cVPlnDB* document);
    static Double RsrcSRpt_RatePerUnit_From_RatePerMin(Double rate, Int unit, cVPlnDB* document);
    // The per-minute rates of the resource's four rate fields (NilUI: every resource shown)
    // from their rates per unit, then the assignment costs.
    void RsrcSRpt_Recalc_RsrcRates(UInt resource);

    // ---- Resources ----
    // 0 when none has that name.
    UInt getResourceID(const std::wstring& name);
    // The existing resource of that name, else a new one after the last line.
    UInt addResource(const std::wstring& name);
    void deleteResource(UInt resource, Long line);
    // Removes the assignment when there is one; always true.
    bool unassignResource(UInt bar, UInt resource);

private:
    // The display data of the line's resource; null for a line without one.
    cRecData* LineData(Long line);
    cRecData* DefaultData() const;
    bool FirstEditorIsResourceEditor() const;
    // The editor's selected lines of whole rows, ascending; false when not of whole rows or the
    // pending edit cannot be finished.
    bool SelectedRows(ISRE* editor, std::vector<Long>& lines);
    void HideLine(Long line);
    void AfterRowsHidden(ISRE* editor, Long first);
    bool ShownDiffersFromMaster();
    // Every resource row's absolute height grows by delta, and lines without a resource too.
    void AdjustHeights(Int delta);
    void UpdateEditorsAndDefaultHeight(Long from);
    void VPlnSRpt_Update_RecTbls(cLRBf* buffer);

    Int mRsrcClassVersion = kRsrcClassVersion;
    cVLT* mDataLineDisTbl = nullptr;
    bool mShowBars = true;
    bool mShowAlloc = true;
    Int mWorkUnits = 2;
};
