// The go to row dialog (layout 1050): a row number, at most the rows the view shows; OK selects
// that row and scrolls it into view.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cVPlnSRE;

namespace VADIZ {
class cSpinBox;
class cStaticText;
}  // namespace VADIZ

class cGoToRow : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 1050;
    enum : ULong { kRowSpinBox = 1003, kCaption = 1004 };

    // Nothing is shown without a view, or when the view's cell edit cannot be committed.
    static void Show(cVPlnSRE* view);
    static cGoToRow* Shown();

    explicit cGoToRow(cVPlnSRE* view);
    ~cGoToRow() override;

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxClick(VADIZ::cSpinBox* spin, ULong id) override;

    Long Row() const { return mRow; }
    // The spin box's maximum: the rows of the view's records, at least 1.
    Long RowCount() const;

private:
    cVPlnSRE* mView = nullptr;
    Long mRow = 1;
    VADIZ::cSpinBox* mSpinBox = nullptr;
    VADIZ::cStaticText* mCaption = nullptr;
};
