// The dateline panel (element "dateline", layout 10043): thirteen datelines of a view, each
// shown or not with its colour, pattern and size; dateline 0 follows an interval (mode 1) or a
// moment of its own (mode 2), datelines 3 to 12 stand on a date and time the user sets.
#pragma once

#include "core/color/cZOVColor.h"
#include "core/date/rMoment.h"
#include "ui/panel/cCommonView.h"

namespace VADIZ {

class cCheckBox;
class cClock;
class cColorPopUp;
class cControlGroup;
class cGroupBox;
class cLineSizePopUp;
class cPatternPopUp;
class cPopUpMenu;
class cSpinBox;
class cStaticText;

// Describes the panel as a resource, while the values being edited live in the helper that
// CreateHelper makes.
class cCommonDateline : public cCommonView {
public:
    static constexpr Long kResourceID = 10043;
    static IXMLResource* CreateInstance() { return new cCommonDateline; }
    cPaneHelper* CreateHelper() override;
    Long ResourceID() const override { return kResourceID; }
    std::string GetXMLClass() const override { return "dateline"; }
    void ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const override;

    // Decides whether dateline 0 offers its mode, interval and moment controls; the other
    // datelines do not depend on it.
    bool mFileMoment = true;
};

// Edits one dateline at a time through shared controls. mCurrentDateline selects the record, and
// the setup and click handlers reach it through Current().
class cCommonDatelineHelper : public cCommonViewHelper {
public:
    enum DatelineMode : Long { kMode1 = 1, kMode2 = 2 };
    // Valid indices run from 0 to 12; the public methods that take n ignore any other for the
    // record.
    static constexpr int kDatelines = 13;
    // HandlePreSetup accepts 11059 to 11083 and kModeGroup, so a control with an id elsewhere
    // needs a test of its own there.
    enum : ULong {
        kChoice = 11081,
        kShown = 11060,
        kColor = 11063,
        kPattern = 11065,
        kSize = 11062,
        kSizeNumber = 11083,
        kModeGroup = 10103,
        // The two radio ids also serve as the values of the mode group, so changing them changes
        // what its handlers compare.
        kMode1Radio = 11072,
        kMode2Radio = 11075,
        kInterval = 11073,
        kIntervalLabel = 11074,
        kDate = 11077,
        kTime = 11079,
        kMomentGroup = 11067,
        kDateLabel = 11076,
        kTimeLabel = 11078,
        kCustomLabel = 11082,
    };

    // The defaults are meaningful: a moment of {0, 0} counts as not placed for datelines 3 to 12,
    // and an interval of 0 is displayed as the default interval.
    struct Dateline {
        bool shown = false;
        cZOVColor colour = cZOVColor::black;
        Int pattern = 0;
        Int size = 0;
        rMoment moment{0, 0};
        Int interval = 0;
    };

    explicit cCommonDatelineHelper(bool fileMoment = true);

    Long GetHelpIndex() override { return cCommonDateline::kResourceID; }

    // Also replaces the panel's mode and base, whichever dateline n names. When filling all
    // datelines in turn, the last call's mode and base remain.
    void UpdateValues(bool shown, cZOVColor colour, Long pattern, Long size, rMoment moment, Long interval,
                      DatelineMode mode, rMoment base, int n);
    void UpdateValues(bool shown, cZOVColor colour, Long pattern, Long size, rMoment moment, Long interval,
                      int n);
    void RetrieveValues(bool& shown, cZOVColor& colour, Long& pattern, Long& size, rMoment& moment,
                        Long& interval, DatelineMode& mode, int n) const;
    void RetrieveValues(bool& shown, cZOVColor& colour, Long& pattern, Long& size, rMoment& moment,
                        Long& interval, int n) const;
    // These three setters act as edits: a real change is stored, the parent validated and the
    // modified message sent, in that order.
    void SetShowDateline(bool shown, int n);
    void SetDatelineColor(cZOVColor colour, int n);
    void SetDatelineMode(DatelineMode mode);

    bool HandlePreSetup(cPane* pane, ULong id) override;
    bool HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) override;
    bool HandleCheckBoxSetup(cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(cCheckBox* box, ULong id) override;
    bool HandleColorPopUpSetup(cColorPopUp* popup, ULong id) override;
    bool HandleColorPopUpClick(cColorPopUp* popup, ULong id) override;
    bool HandlePatternPopUpSetup(cPatternPopUp* popup, ULong id) override;
    bool HandlePatternPopUpClick(cPatternPopUp* popup, ULong id) override;
    bool HandleLineSizePopUpSetup(cLineSizePopUp* popup, ULong id) override;
    bool HandleLineSizePopUpClick(cLineSizePopUp* popup, ULong id) override;
    bool HandleSpinBoxSetup(cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(cSpinBox* spin, ULong id) override;
    bool HandleControlGroupSetup(cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(cControlGroup* group, ULong id) override;
    bool HandleClockSetup(cClock* clock, ULong id) override;
    bool HandleClockClick(cClock* clock, ULong id) override;
    bool HandleGroupBoxSetup(cGroupBox* box, ULong id) override;
    bool HandleStaticTextSetup(cStaticText* text, ULong id) override;

    Dateline mDatelines[kDatelines];
    // Zero-based, one less than the menu's item. It starts at dateline 0 and moves with the choice
    // menu.
    Long mCurrentDateline = 0;
    DatelineMode mMode = kMode1;
    // Starts at the moment the helper is made and is replaced by the longer UpdateValues.
    rMoment mBase;
    // Copied from the view at construction; it has no default here because the constructor sets
    // it.
    bool mFileMoment;

private:
    // An index outside the array falls back to dateline 0, so the reference is always to a real
    // record. It is not const because handlers write through it.
    Dateline& Current() {
        return mDatelines[mCurrentDateline >= 0 && mCurrentDateline < kDatelines ? mCurrentDateline : 0];
    }
    // Whether the date and time of the current dateline are shown, and enabled.
    bool MomentShown() const;
    bool MomentEnabled() const;
    void Show(cPane* pane, bool shown, bool enabled) const;
};

}  // namespace VADIZ
