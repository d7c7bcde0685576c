// The tracking managers that change the layout of a grid view as the pointer moves: column
// widths, heading and scale-line heights, line heights and page margins. Those that size columns
// or lines collect an undo command and register it only when something really changed.
#pragma once

#include <vector>

#include "viewengine/track/cTrackingManager.h"

class cCmnd;
class cSRE;

namespace ZOV {

class cSRELayoutTrackingManager : public cUnidimensionalTrackingManager {
public:
    cSRELayoutTrackingManager(cSRE& view, Point start, double initial, double limit1, double limit2,
                              const DeltaFunction& delta);
    ~cSRELayoutTrackingManager() override;
    void finishTracking() override;
    virtual bool shouldLoadUndoCommand();
    cSRE& view() const { return mView; }

protected:
    // Built with the view's window and the label (805, index); owned until registered.
    void buildUndoCommand(cCmnd* command, Int index, Long argument);
    void buildUndoCommand(cCmnd* command, Int index, Long argument, Long second);

    cSRE& mView;
    cCmnd* mUndo = nullptr;
};

// Widths of report columns, from 10 pixels to the given maximum.
class cColumnWidthTrackingManager : public cSRELayoutTrackingManager {
public:
    // column: the report column's position.
    cColumnWidthTrackingManager(Long column, cSRE& view, double initial, double maximum, Point start);
    void updateUI() override;
    Long column() const { return mColumn; }

protected:
    Long mColumn;
};

class cSingleColumnWidthTrackingManager : public cColumnWidthTrackingManager {
public:
    static constexpr Int kObjectType = 755;
    Int ObjectType() const override { return kObjectType; }
    cSingleColumnWidthTrackingManager(Long column, cSRE& view, Point start);
    double currentValue() const override;
    void setCurrentValue(double v) override;
};

// Every selected report column takes the width of the one dragged.
class cSelectedColumnsWidthTrackingManager : public cColumnWidthTrackingManager {
public:
    static constexpr Int kObjectType = 754;
    Int ObjectType() const override { return kObjectType; }
    cSelectedColumnsWidthTrackingManager(Long column, cSRE& view, Point start);
    double currentValue() const override;
    void setCurrentValue(double v) override;
    bool shouldLoadUndoCommand() override;

private:
    // The widths of the selected columns when the drag began.
    std::vector<Int> mSavedWidths;
};

class cTimelineElementWidthTrackingManager : public cColumnWidthTrackingManager {
public:
    static constexpr Int kObjectType = 756;
    Int ObjectType() const override { return kObjectType; }
    // column: the combined column of the timeline column.
    cTimelineElementWidthTrackingManager(Long column, cSRE& view, double maximum, Point start);
    double currentValue() const override;
    void setCurrentValue(double v) override;
};

// What an action-column drag needs of the view's action columns (the schedule view's): the
// width of a shown action column and its setting by column id.
class IActionColumnWidths {
public:
    virtual ~IActionColumnWidths() = default;
    virtual UInt ActnCol_ColID(Long displayNumber) const = 0;
    virtual Int ActnCol_Wth(Long displayNumber) const = 0;
    virtual void ActnCol_Set_ColID_Wth(UInt id, Int width, bool refresh, bool redraw) = 0;
};

// An action column's width, from 10 to 200 pixels.
class cActionColumnWidthTrackingManager : public cColumnWidthTrackingManager {
public:
    static constexpr Int kObjectType = 749;
    Int ObjectType() const override { return kObjectType; }
    static constexpr double kMaxWidth = 200;
    cActionColumnWidthTrackingManager(Long displayNumber, IActionColumnWidths& columns, cSRE& view,
                                      Point start);
    double currentValue() const override;
    void setCurrentValue(double v) override;
    // The column undo command restores report columns: an action column's width is not one.
    bool shouldLoadUndoCommand() override { return false; }

private:
    IActionColumnWidths& mColumns;
};

// The top headings' height, or the bottom headings' (dragged upward to grow).
class cHeaderHeightTrackingManager : public cSRELayoutTrackingManager {
public:
    static constexpr Int kObjectType = 752;
    Int ObjectType() const override { return kObjectType; }
    cHeaderHeightTrackingManager(bool bottom, cSRE& view, Point start);
    double currentValue() const override;
    void setCurrentValue(double v) override;

private:
    bool mBottom;
};

// One line of the top or bottom time scale.
class cScaleLineHeightTrackingManager : public cSRELayoutTrackingManager {
public:
    static constexpr Int kObjectType = 753;
    Int ObjectType() const override { return kObjectType; }
    cScaleLineHeightTrackingManager(Long line, bool bottom, cSRE& view, Point start);
    double currentValue() const override;
    void setCurrentValue(double v) override;

private:
    Long mLine;
    bool mBottom;
};

// A display line's height, from the given minimum to 2000.
class cReportLineHeightTrackingManager : public cSRELayoutTrackingManager {
public:
    static constexpr Int kObjectType = 759;
    Int ObjectType() const override { return kObjectType; }
    cReportLineHeightTrackingManager(Long line, cSRE& view, Int minimum, Point start);
    double currentValue() const override;
    void setCurrentValue(double v) override;
    void updateUI() override;
    bool shouldLoadUndoCommand() override;

private:
    Long mLine;
    std::vector<Int> mSavedHeights;
};

// A time-period summary row's display height, from 10 to 2000 pixels (dragged upward to grow);
// every selected summary row takes the height of the one dragged.
class cTimePeriodSummaryHeightTrackingManager : public cSRELayoutTrackingManager {
public:
    static constexpr Int kObjectType = 757;
    Int ObjectType() const override { return kObjectType; }
    cTimePeriodSummaryHeightTrackingManager(Long line, cSRE& view, Point start);
    double currentValue() const override;
    void setCurrentValue(double v) override;

private:
    Long mLine;
};

// What a page-margin drag needs of a print preview: where the paper is in the view, the page it
// maps to, and the margin rectangles in page units.
class IMarginTrackingTarget {
public:
    virtual ~IMarginTrackingTarget() = default;
    virtual Rect paperRectInView() const = 0;
    virtual Rect pageRect() const = 0;
    // Set 5 is the second margin rectangle, any other the first.
    virtual Rect margins(Int set) const = 0;
    virtual void PgE_PageR_Mod(Int set, Int side, const Rect& margins) = 0;
    // How far a margin may go outwards, in page units: a print preview's printable area; the
    // whole page unless the target says otherwise.
    virtual Rect marginBounds() const { return pageRect(); }
};

// A page margin; sides 1 top, 2 left, 3 bottom, 4 right. Points are mapped from the view to
// page units, but the 3-pixel start tolerance stays in view pixels.
class cMarginTrackingManager : public cUnidimensionalTrackingManager {
public:
    static constexpr Int kObjectType = 758;
    Int ObjectType() const override { return kObjectType; }
    // No margin comes closer than this to the opposite one, in page units.
    static constexpr Int kMinPageSpan = 200;
    cMarginTrackingManager(IMarginTrackingTarget& preview, Int set, Int side, Point start);
    void updateTracking(Point p) override;
    double currentValue() const override;
    void setCurrentValue(double v) override;

private:
    Point toPage(Point p) const;
    IMarginTrackingTarget& mPreview;
    Int mSet;
    Int mSide;
    Point mPageStart;
};

}  // namespace ZOV
