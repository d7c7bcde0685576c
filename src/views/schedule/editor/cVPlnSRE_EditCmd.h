// The schedule-family editor as its undoable commands see it: the view that reverses and repeats
// edits, and its view model with the document's view-model operations and the column and line
// sizes the commands restore. Both only pass the commands' requests on to the editor and its
// report.
#pragma once

#include "document/commands/EditCmdView.h"
#include "views/schedule/editor/cVPlnSRE.h"

// Requests leave by two routes. Column, line and link requests go to the report, with the combined
// column number translated or fixed flags added where the report's call needs them. The requests
// of the document's view-model interface go through mModel with arguments and results unchanged.
// The adapter holds only references, so it must not outlive the editor or the report.
class cVPlnSRE::EditCmdModelAdapter : public IEditCmdViewModel {
public:
    // The report is bound twice, as itself and as the document's view-model interface.
    EditCmdModelAdapter(cVPlnSRE& editor, cVPlnSRpt& report);

    // Columns are the combined column numbers of the view's selection.
    Int SRpt_ColType(Long column) const override;
    // Takes the combined number as it is, where the two calls below first translate it to the
    // report's own column number.
    Int SRpt_ColWth(Long column) const override;
    // Gives 0 for a column that is not a grid column. If the report answers type 1 and own number
    // 2 for a combined column, the width read is that of report column 2.
    Int SRpt_Rpt_ColWth(Long column) const override;
    // Does nothing for a column that is not a grid column; the timeline's width is set by
    // SRpt_Set_Sched_ColWth, which needs no column number.
    void SRpt_Set_Rpt_ColWth(Long column, Int width) override;
    void SRpt_Set_Sched_ColWth(Int width) override;
    Int SRpt_LineHth(Long line) const override;
    void SRpt_Set_LineHth(Long line, Int height) override;
    // Returns the previous column as the report writes it. The value starts as the argument, so if
    // the report writes nothing the caller gets its own column back.
    Long SRpt_Freeze_RptColumn(Long column) override;
    // The report's three further flags are all passed as false; a command cannot choose them.
    void VPlnSRpt_VDate_Outline(Long from, Long to) override;
    void SRpt_VDate_SREs_For_TopDisLNum(Long line) override;
    void SRpt_VDate_All_SREs() override;
    // A bar link (part: the item's place on the line, item: the link's number) or a leader.
    bool SchedSRpt_Get_Item_Link(Long line, UInt part, UInt item, rLnkItemRec* out) override;

    // The document's requests, as the report answers them.
    void calculateSchedule() override { mModel.calculateSchedule(); }
    // These forwarders carry no checks and no state, so the preconditions are those of the
    // report's own methods. Because each is marked override, a signature changed in the interface
    // stops the build here instead of leaving a forwarder that is no longer called.
    void calculateSummaryBars(bool all) override { mModel.calculateSummaryBars(all); }
    void calculateCriticalPath() override { mModel.calculateCriticalPath(); }
    void calculateColumnSummaries() override { mModel.calculateColumnSummaries(); }
    void calculateGraphSummaries() override { mModel.calculateGraphSummaries(); }
    void clearModifiedValuesTable() override { mModel.clearModifiedValuesTable(); }
    void renumberRowIDField() override { mModel.renumberRowIDField(); }
    void renumberLineNumField() override { mModel.renumberLineNumField(); }
    void updateParentTreeAndWBS() override { mModel.updateParentTreeAndWBS(); }
    void updateLinkColumnCalculations() override { mModel.updateLinkColumnCalculations(); }
    void projectCalendarChanged(const cWrkCal* calendar) override { mModel.projectCalendarChanged(calendar); }
    void refreshLineHeights() override { mModel.refreshLineHeights(); }
    void refreshHeadingHeights() override { mModel.refreshHeadingHeights(); }
    void addDefaultColumn(UInt file, UInt field) override { mModel.addDefaultColumn(file, field); }
    void rebuildColumnTokenTables() override { mModel.rebuildColumnTokenTables(); }
    void validateGenericBarStyles() override { mModel.validateGenericBarStyles(); }
    void setHiddenBarCount(Long count) override { mModel.setHiddenBarCount(count); }
    void swapDefaultItems(cRWBf* stream) override { mModel.swapDefaultItems(stream); }
    Long masterRecordCount() const override { return mModel.masterRecordCount(); }
    UInt masterRecordActivity(Long line) const override { return mModel.masterRecordActivity(line); }
    UInt getCurrentBarStyleId() const override { return mModel.getCurrentBarStyleId(); }
    Int getCurrentBarStyleMilestoneType() const override { return mModel.getCurrentBarStyleMilestoneType(); }
    void setCurrentBarStyleId(UInt id) override { mModel.setCurrentBarStyleId(id); }
    void dropBarStyle(UInt id) override { mModel.dropBarStyle(id); }
    // The output pointer is untyped, so the compiler cannot check that the caller passes the
    // record the report fills in.
    bool getDefaultBarStyle(bool milestone, void* rBarStyleOut) const override {
        return mModel.getDefaultBarStyle(milestone, rBarStyleOut);
    }
    rMoment currentMoment() const override { return mModel.currentMoment(); }
    void weekStart(Int& mode, Int& day) const override { mModel.weekStart(mode, day); }
    void setPeriod(const rMoment& start, const rMoment& finish) override { mModel.setPeriod(start, finish); }
    bool hasWorkUnits() const override { return mModel.hasWorkUnits(); }
    Long getWorkUnits() const override { return mModel.getWorkUnits(); }
    void setWorkUnits(Long unitType) override { mModel.setWorkUnits(unitType); }
    // The pointer is handed on as received; the adapter neither keeps nor frees it.
    IDocumentFieldEditor* liveEditor(Long position) override { return mModel.liveEditor(position); }
    void updateCalculationValue(UInt record, UInt file, UInt field) override {
        mModel.updateCalculationValue(record, file, field);
    }
    void updateCalculationsForModifiedValue(UInt record, UInt file, UInt field) override {
        mModel.updateCalculationsForModifiedValue(record, file, field);
    }
    Long getLastRowID() const override { return mModel.getLastRowID(); }
    UInt getActivityID(Long row) const override { return mModel.getActivityID(row); }
    void setProjectMoments(const rMoment& start, const rMoment& finish) override {
        mModel.setProjectMoments(start, finish);
    }
    void addModifiedValue(UInt field, UInt record) override { mModel.addModifiedValue(field, record); }
    Long lineCount() const override { return mModel.lineCount(); }
    UInt lineRecord(Long line) const override { return mModel.lineRecord(line); }
    Long lineOfRecord(UInt record) const override { return mModel.lineOfRecord(record); }
    UInt masterFile() const override { return mModel.masterFile(); }
    void insertRecord(UInt record, Long line) override { mModel.insertRecord(record, line); }
    void insertRecordLine(UInt record, Long line) override { mModel.insertRecordLine(record, line); }
    // The buffer is passed on without being retained or released here, so its ownership is settled
    // between the report and the command.
    cLRBf* buildLineBuffer(UInt file) override { return mModel.buildLineBuffer(file); }
    // The adapter keeps no count of fonts, so balancing a retainFont with a releaseFont is up to
    // the command.
    void releaseFont(Int fontId) override { mModel.releaseFont(fontId); }
    void retainFont(Int fontId) override { mModel.retainFont(fontId); }
    // The result is whatever view model the report names, and not this adapter.
    IDocumentViewModel* frontFontMapViewModel() override { return mModel.frontFontMapViewModel(); }
    void releaseCompositePictureFonts(const rValue& pictureData) override {
        mModel.releaseCompositePictureFonts(pictureData);
    }
    void releaseResourceDataFonts(cObj* data) override { mModel.releaseResourceDataFonts(data); }
    Int convertFont(Int mode, Int font) override { return mModel.convertFont(mode, font); }
    void barStyleDeleted(UInt style) override { mModel.barStyleDeleted(style); }
    void updateLegendForBarDelete(UInt picture, UInt style) override {
        mModel.updateLegendForBarDelete(picture, style);
    }
    Double ratePerMinFromRatePerUnit(Double rate, Long unit, const UnitsManager& units) const override {
        return mModel.ratePerMinFromRatePerUnit(rate, unit, units);
    }
    Double ratePerUnitFromRatePerMin(Double rate, Long unit, const UnitsManager& units) const override {
        return mModel.ratePerUnitFromRatePerMin(rate, unit, units);
    }
    Int findActivityLevel(Long line) const override { return mModel.findActivityLevel(line); }
    Int newBarVerticalOffset(Long line, UInt file, UInt style) override {
        return mModel.newBarVerticalOffset(line, file, style);
    }
    void convertCompositePictureFonts(Int mode, cLRBf* row) override {
        mModel.convertCompositePictureFonts(mode, row);
    }
    void convertResourceDataFonts(Int mode, cObj* data) override {
        mModel.convertResourceDataFonts(mode, data);
    }
    void overrideDefaultTextItemTInfo(Int font, Int sizeDelta) override {
        mModel.overrideDefaultTextItemTInfo(font, sizeDelta);
    }
    void textItemTInfoChanged(UInt item, Int font, Int size) override {
        mModel.textItemTInfoChanged(item, font, size);
    }
    bool isShowSummaryBars() const override { return mModel.isShowSummaryBars(); }
    void barHiddenChanged(UInt bar, bool hidden) override { mModel.barHiddenChanged(bar, hidden); }
    void getColumnFields(std::vector<std::pair<UInt, UInt>>& fields) const override {
        mModel.getColumnFields(fields);
    }
    bool addLink(UInt predecessor, UInt successor, Int type, Long lag, Long lagCalendar) override {
        return mModel.addLink(predecessor, successor, type, lag, lagCalendar);
    }

    // A resource row's data line (its place among the shown data lines), through the editor.
    Int RsrcSRpt_DataLine_Height(Long line, Long dataLine) const override {
        // The data line is counted within the row given by line, so both numbers are needed to
        // find one height.
        return mEditor.VPlnSRE_DataLine_Height(line, dataLine);
    }
    void RsrcSRpt_Set_DataLine_Height(Long line, Long dataLine, Int height) override {
        mEditor.VPlnSRE_Set_DataLine_Height(line, dataLine, height);
    }

private:
    // Needed only for the two data-line height calls; the other requests are answered by the
    // report.
    cVPlnSRE& mEditor;
    // Also cast to cSchedSRpt when a link is looked up; a report of another kind makes that lookup
    // return false.
    cVPlnSRpt& mReport;
    // The same object as mReport, seen through the document's interface.
    IDocumentViewModel& mModel;
};

// Lets a command work on the editor without knowing its class. Replays of deleting items, pasting
// and setting percent complete tell the editor not to record, because the running command already
// stands for the edit and a second one would be registered in the middle of an undo or redo.
// Requests that need a cSchedSRE test the editor's type first and do nothing on another kind of
// view.
class cVPlnSRE::EditCmdAdapter : public IEditCmdView {
public:
    // The view-model adapter is created here and at no later point, and only if the editor already
    // has a report. An adapter built earlier than the report stays without a view model.
    explicit EditCmdAdapter(cVPlnSRE& editor);

    cVPlnDB* EditView_Document() const override;
    // Null when the editor had no report at construction, so callers must test it. The adapter
    // keeps ownership of the result.
    IEditCmdViewModel* EditView_ViewModel() const override;
    // This and UNDO_CUR_Util_SEL call the global functions of the same names. Their bodies need
    // the leading :: because the bare name would find the member and call itself without end.
    bool ENT_CUR_Util_SEL() override;
    void UNDO_CUR_Util_SEL() override;
    Int SRE_SelType() const override;
    // The editor's own table and not a copy. It can be null; the overlay drawing tests for that
    // too.
    const cVLT* SRE_SelTbl() const override;
    // Passes true for both of the editor's flags, so a command cannot use this call to pass either
    // as false.
    void SRE_Flag_Item_Sel(Int type, const rSelTL& locator) override;
    void SRE_Sel_Item(Int type, const rSelTL& locator) override;
    void Util_Undo_Sel() override;
    void invalidate() override;
    void invalidateSelections() override;
    void SRE_Inval_Lines() override;
    void SRE_VDate_Menus_For_Sel() override;
    // The row buffer belongs to the editor; the command gets the pointer, not a copy.
    cLRBf* getLRBf() const override;
    void SRE_Load_LRBf(Long line, UInt file) override;
    void SRE_Enter_LRBf() override;
    void SRE_Disp_LRBf() override;
    // ---- replays of rowclip ----
    void VPlnSRE_Delete_Selected_Records(bool record, bool ask) override;
    // The argument is not consulted: the editor is given false in every case.
    void VPlnSRE_Delete_Selected_Items(bool record) override;
    void VPlnSRE_Paste_VPTR_Scrap(bool record) override;
    // ---- end of replays of rowclip ----
    void VPlnSRE_Set_Bar_PercentComplete(UInt bar, Double percent) override;
    void SRE_Insert_New_RptLine(Long line, bool flag) override;
    // Gives the editor NilI for all three of its arguments, so a command cannot narrow the fit.
    void SRE_Best_Fit() override;

    // ---- replays of bar and item dragging ----
    // ---- end of replays of bar and item dragging ----

    // ---- replays of moving rows and items ----
    void VPlnSRE_Move_Bar_Item_Tbls(cVLT* bars, cVLT* items, const Int move[4]) override;
    void VPlnSRE_Reset_Bar_Dates(bool revised, bool actual) override;
    // ---- end of replays of moving rows and items ----

    // ---- replays of aligning, shifting and linking ----
    void SchedSRE_Apply_Shift(const rMoment& offset, Int direction) override;
    // Overloaded by argument count. One argument reaches any editor; three arguments act only on a
    // cSchedSRE, where operation 1 with undoable false takes the separate replay path for
    // unlinking.
    void SchedSRE_Do_Sel_Link_Op(bool link) override;
    // ---- end of replays of aligning, shifting and linking ----

    // ---- replays of itemops ----
    void SchedSRE_Do_Sel_Link_Op(Int operation, Int linkType, bool undoable) override;
    // ---- end of replays of itemops ----

    // ---- replays of press tracking of bars and links ----
    void SchedSRE_Move_BarLink(UInt source, UInt oldTarget, UInt newTarget, Int type, Long lag,
                               Long lagCalendar) override;
    // Here the record flag does reach the editor, unlike in the replays of deleting items and
    // pasting above.
    void SchedSRE_Delete_Selected_LnkItems(bool record) override;
    // ---- end of replays of press tracking of bars and links ----

    // ---- replays of press tracking of text blocks and pictures ----
    void SchedSRE_Size_Item(UInt kind, UInt id, const rItemSize& size) override;
    // The counterpart of SchedSRE_Size_Item: it reads by kind and id the size that the other call
    // restores.
    bool SchedSRE_Get_Item_Size(UInt kind, UInt id, rItemSize* size) override;
    bool VPlnSRE_Get_Item_LineNum_ActRTop(UInt kind, UInt id, Long* line, Int* top) override;
    // ---- end of replays of press tracking of text blocks and pictures ----

    // ---- replays of clipitems ----
    bool SchedSRE_Paste_VPTI_Scrap() override;
    // On a view that is not a cSchedSRE nothing happens and the caller is not told, whereas
    // SchedSRE_Paste_VPTI_Scrap returns false there.
    void SchedSRE_Paste_PICT_Scrap() override;
    void SchedSRE_Copy_Sel_Items() override;
    // ---- end of replays of clipitems ----

private:
    // Held by reference, so the editor must outlive this adapter.
    cVPlnSRE& mEditor;
    // Owned here and null without a report. The model adapter is defined above this class because
    // unique_ptr needs the complete type to destroy it.
    std::unique_ptr<EditCmdModelAdapter> mModel;
};
