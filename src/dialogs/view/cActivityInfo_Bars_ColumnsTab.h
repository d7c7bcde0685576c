// The Bar columns sub-page of the activity form's Bars page: the bar fields that have a column
// in the view, one kind of field at a time, each with the current bar's value and, for text and
// hyperlink fields, its editor. Every cell is asked from the form when the list draws it.
#pragma once

#include "dialogs/view/ListViewColumnSorter.h"
#include "ui/pane/cPaneHelper.h"

class cActivityInfo;

class cActivityInfo_Bars_ColumnsTab : public VADIZ::cPaneHelper {
public:
    explicit cActivityInfo_Bars_ColumnsTab(cActivityInfo* owner) : mOwner(owner) {}

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewCustomDrawCell(VADIZ::cListView* list, ULong id,
                                      VADIZ::cCustomListViewItem& cell) override;
    bool HandleListViewItemClick(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemOkToClick(VADIZ::cListView* list, ULong id, VADIZ::cOkToClick& ok) override;
    bool HandleListViewItemOkToSelect(VADIZ::cListView* list, ULong id, VADIZ::cOkToSelect& ok) override;
    bool HandleListViewRowMove(VADIZ::cListView* list, ULong id, VADIZ::cDragDropNotify& move) override;
    bool HandleListViewItemGetFastSelectColumn(VADIZ::cListView* list, ULong id, Long& column) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;

    // Whether a cell of a field's row may be clicked: column 1 always; no cell of a field the
    // bar may not change; else the value of every kind but a formula's, and the action of text,
    // hyperlink, flag and image fields.
    static bool OkToClick(Long kind, Int notModifiable, Long column);

    // The form's field kinds and choice kinds that this page tells apart.
    enum : Long { kKindText = 1, kKindCalculation = 2, kKindURL = 4, kKindFlag = 8, kKindImage = 9 };
    enum : Long { kChoiceStrings = 2, kChoiceDates = 3, kChoiceTimes = 4 };
    enum : ULong { kFieldsList = 1040, kFieldsCaption = 1071, kFieldGroupPopUp = 1072 };

private:
    bool Editable() const;
    UInt ColumnOf(const VADIZ::cListViewItem& item) const;
    Long Group() const;

    cActivityInfo* mOwner;
    VADIZ::cListView* mFieldsList = nullptr;
    VADIZ::cPopUpMenu* mFieldGroupPopUp = nullptr;
    VADIZ::cStaticText* mFieldsCaption = nullptr;
    ListViewColumnSorter mColumnSorter;
};
