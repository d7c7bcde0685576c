// The advanced selection dialog (layout 2560): which kinds of graphic items a select-all of a
// schedule or resource view selects. A selection holds item kinds (bars, text blocks, pictures,
// legends) or connection kinds (links, pointers), never both; a view that holds one kind only
// selects it without the dialog.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cVPlnSRE;

namespace VADIZ {
class cCheckBox;
class cDialogWindow;
}  // namespace VADIZ

class cAdvancedSelection : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2560;
    enum : ULong {
        kBarsBox = 1004,
        kLinksBox = 1005,
        kTextBlocksBox = 1006,
        kPicturesBox = 1007,
        kLegendsBox = 1008,
        kPointersBox = 1009,
        kObjectsBox = 1010,
    };
    // The kinds in the order of the members: bars, links, text blocks, pictures, legends,
    // pointers, embedded objects.
    enum Kind { kBars, kLinks, kTextBlocks, kPictures, kLegends, kPointers, kObjects, kKinds };

    // True when a selection was made.
    static bool Show(cVPlnSRE* view);
    static cAdvancedSelection* Shown();

    // The kinds the view holds; they also give the first choice.
    cAdvancedSelection(bool bars, bool textBlocks, bool pictures, bool legends, bool objects, bool links,
                       bool pointers);
    ~cAdvancedSelection() override;

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleApplyButtonClick() override;

    bool Chosen(Kind k) const { return mChosen[k]; }
    bool Accepted() const { return mAccepted; }
    VADIZ::cDialogWindow* Window() const;

private:
    static Kind KindOf(ULong id);
    static bool IsConnection(Kind k) { return k == kLinks || k == kPointers; }
    bool OtherGroupChosen(Kind k) const;

    bool mAccepted = false;
    bool mChosen[kKinds] = {};
    bool mAvailable[kKinds] = {};
    VADIZ::cCheckBox* mBoxes[kKinds] = {};
};
