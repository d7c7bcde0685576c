// The Activity page of the activity information form: the activity's name and the tab control of
// the Notes and Columns sub-pages. It keeps no copy: the name is read at setup and written at once.
#pragma once

#include "ui/pane/cPaneHelper.h"

class cActivityInfo;

class cActivityInfo_ActivityTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kNameGroupBox = 1005,
        kNameLabel = 1006,
        kNameEdit = 1007,
        kActivityTabControl = 1075,
        kNotesView = 1076,
        kColumnsView = 1077
    };

    explicit cActivityInfo_ActivityTab(cActivityInfo* owner) : mOwner(owner) {}

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleTabSetup(VADIZ::cTab* tab, ULong id) override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleCommonViewSetup(VADIZ::cCommonView*, ULong) override { return false; }
    bool HandleCommonViewModified(VADIZ::cCommonView*, ULong) override { return false; }

private:
    cActivityInfo* mOwner;
    VADIZ::cEditText* mNameEdit = nullptr;
    VADIZ::cGroupBox* mNameGroupBox = nullptr;
    VADIZ::cStaticText* mNameLabel = nullptr;
    VADIZ::cTab* mActivityTabControl = nullptr;
    VADIZ::cView* mColumnsView = nullptr;
    VADIZ::cView* mNotesView = nullptr;
};
