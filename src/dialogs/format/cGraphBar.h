// The bar style editor's model of one bar style: one object per drawable part (the start
// point, body and end point of the scheduled, revised and actual components, their milestone
// points, the revised component's leader line and markers) with its look, offsets and labels,
// converted from and to the stored style record. It also lays out and draws the editor's sample.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"
#include "dialogs/format/cBarLabel.h"
#include "views/schedule/graphics/GraphRecords.h"

class cVPlnDB;
namespace VADIZ {
class cDrawInfo;
}
namespace ZOV {
class DrawingContext;
}

class cCommonComponentPart {
public:
    Long mFillSize = 5;
    Long mBorderSize = 25;  // hundredths of a point; 25 the hairline
    Int mFillPattern = 1;
    Int mBorderPattern = 1;
    cZOVColor mFillColor = cZOVColor::white;
    cZOVColor mBorderColor = cZOVColor::black;
    Long mVerticalOffset = 0;
    std::vector<cBarLabel> mLabels;
    std::vector<cBarLabel> mResourceLabels;
};

class cPointType : public cCommonComponentPart {
public:
    enum PointType : Long { kNoPoint = 0 };

    cPointType() = default;
    cPointType(const cPointType& other);
    cPointType& operator=(const cPointType& other);
    ~cPointType();

    // Frees the old block and keeps a copy of size bytes (none for a null pointer).
    void setPointData(const char* bytes, ULong size);
    const char* PointData() const { return mPointData; }

    Long mHorizontalOffset = 0;
    Long mPointType = 4;
    char* mPointData = nullptr;
    ULong mPointDataSize = 0;
};

class cCommonBarComponent {
public:
    virtual ~cCommonBarComponent() = default;
    cCommonBarComponent& operator=(const rCOMPONENTPARTDef& record);
    operator rCOMPONENTPARTDef() const;

    bool mIsMilestone = false;
    cCommonComponentPart mBar;
    cPointType mMilestonePoint;
    cPointType mStartPoint;
    cPointType mEndPoint;

protected:
    void ReadRecord(const rCOMPONENTPARTDef& record);
    void ClearPartLabels();
};

class cRevisedComponent : public cCommonBarComponent {
public:
    cRevisedComponent& operator=(const rCOMPONENTPARTDef& record);

    bool mShowAsLeaders = false;
    bool mLeaderOption = false;
    cCommonComponentPart mLeaderLine;
    cPointType mLeaderStart;
    cPointType mLeaderEnd;  // its symbol and horizontal offset are mLeaderStart's
};

class cActualComponent : public cCommonBarComponent {
public:
    cActualComponent& operator=(const rCOMPONENTPARTDef& record);

    bool mShowInScheduledBar = false;
    cZOVColor mProgressColor = cZOVColor::red;
    Int mProgressPattern = 1;
};

// A style record with the data cells it points into: the record borrows the cells and the
// point data of the model it was made from.
struct cGraphBarRecord {
    rGraphBar bar;
    std::vector<char> cells;
    cGraphBarRecord() = default;
    cGraphBarRecord(const cGraphBarRecord& other) : bar(other.bar), cells(other.cells) { Repoint(); }
    cGraphBarRecord& operator=(const cGraphBarRecord& other) {
        bar = other.bar;
        cells = other.cells;
        Repoint();
        return *this;
    }
    void Repoint() { bar.style.dataDisp = cells.empty() ? nullptr : cells.data(); }
};

class cGraphBar {
public:
    enum ComponentType : Long { kScheduled = 1, kRevised = 2, kActual = 4 };
    enum ComponentPart : Long {
        kStartPoint = 1,
        kBar = 2,
        kEndPoint = 4,
        kMilestonePoint = 8,
        kLeaderLine = 16,
        kLeaderStart = 32,
        kLeaderEnd = 64,
        kWholeBar = 128,
    };
    // Labels of the labels' pages (1 the schedule view's, 2 the resource view's, 0 none).
    enum LabelMode : Int { kNoLabels = 0, kScheduleLabels = 1, kResourceLabels = 2 };
    // The data-cell block's size is a signed 16-bit count of bytes.
    static constexpr Long kMaxLabels = MaxI / kDataDispLineSize;
    // The point slots of mPointIds.
    enum PointSlot : int {
        kSlotSchedStart,
        kSlotSchedEnd,
        kSlotSchedMilestone,
        kSlotLeader,
        kSlotRevStart,
        kSlotRevEnd,
        kSlotRevMilestone,
        kSlotActStart,
        kSlotActEnd,
        kSlotActMilestone,
        kSlotCount
    };

    // The model of the default style of the drawing layer.
    cGraphBar();

    // Reads the style part of the record; the style id, point ids and preview scale stay.
    cGraphBar& operator=(const rGraphBar& record);
    // A record made from the model (label cells in the record's own block).
    cGraphBarRecord GetRecord() const;

    bool IsMilestone() const { return mScheduled.mIsMilestone; }
    void SetMilestone(bool milestone);

    cCommonBarComponent* Component(ComponentType type);
    const cCommonBarComponent* Component(ComponentType type) const;
    // The part a pair names (any part that has a look), or null.
    cCommonComponentPart* Part(ComponentType type, ComponentPart part);
    // The point part a pair names, kLeaderEnd giving mLeaderStart, or null.
    cPointType* PointPart(ComponentType type, ComponentPart part);
    // The slot of a point part, or -1.
    static int PointSlotOf(ComponentType type, ComponentPart part);

    bool GetFillColor(ComponentType type, ComponentPart part, cZOVColor& value);
    bool SetFillColor(ComponentType type, ComponentPart part, const cZOVColor& value);
    bool GetBorderColor(ComponentType type, ComponentPart part, cZOVColor& value);
    bool SetBorderColor(ComponentType type, ComponentPart part, const cZOVColor& value);
    bool GetFillPattern(ComponentType type, ComponentPart part, Int& value);
    bool SetFillPattern(ComponentType type, ComponentPart part, Int value);
    bool GetBorderPattern(ComponentType type, ComponentPart part, Int& value);
    bool SetBorderPattern(ComponentType type, ComponentPart part, Int value);
    bool GetFillSize(ComponentType type, ComponentPart part, Long& value);
    bool SetFillSize(ComponentType type, ComponentPart part, Long value);
    bool GetBorderSize(ComponentType type, ComponentPart part, Long& value);
    bool SetBorderSize(ComponentType type, ComponentPart part, Long value);
    bool GetVerticalOffset(ComponentType type, ComponentPart part, Long& value);
    bool SetVerticalOffset(ComponentType type, ComponentPart part, Long value);
    bool GetPointHorizontalOffset(ComponentType type, ComponentPart part, Long& value);
    bool SetPointHorizontalOffset(ComponentType type, ComponentPart part, Long value);
    bool SetPointType(ComponentType type, ComponentPart part, Long value);
    bool setPointData(ComponentType type, ComponentPart part, const char* bytes, ULong size);
    bool GetLabelsList(ComponentType type, ComponentPart part, std::vector<cBarLabel>& list);
    bool SetLabelsList(ComponentType type, ComponentPart part, const std::vector<cBarLabel>& list);
    bool GetResourceLabelsList(ComponentType type, ComponentPart part, std::vector<cBarLabel>& list);
    bool SetResourceLabelsList(ComponentType type, ComponentPart part, const std::vector<cBarLabel>& list);
    // The labels the record keeps (of the parts the style's kind and forms draw).
    Long LabelCount() const;

    // The sample in a preview of the rectangle: the record fitted into it (mPreviewScale set),
    // laid out for the type; with a context the alignment guides are drawn. count receives the
    // style's label count, which the record carries as 0 until the caller puts it back.
    cGraphBarRecord GetrGraphBar(ComponentType type, const Rect& rect, cVPlnDB* document,
                                 ZOV::DrawingContext* context, Int& count);
    void Draw(ComponentType type, VADIZ::cDrawInfo& info, cVPlnDB* document, LabelMode mode, bool guides,
              bool enabled);
    void DrawPartFocus(ComponentType type, ComponentPart part, VADIZ::cDrawInfo& info, cVPlnDB* document,
                       bool);
    // The rectangle the focus frame goes around; false for a pair that draws none.
    bool PartFocusRect(ComponentType type, ComponentPart part, const Rect& preview, cVPlnDB* document,
                       Rect& r);
    // The shrink factor of the last fit (1 unshrunk).
    Long ShrinkFactor() const;

    cCommonBarComponent mScheduled;
    cRevisedComponent mRevised;
    cActualComponent mActual;
    Int mAlignHorzOffset = 0;
    Int mAlignVertOffset = 0;
    UInt mAlignFlags = 0;
    std::vector<cBarLabel> mLabels;
    std::vector<cBarLabel> mResourceLabels;
    bool mDuplicateResourceLabels = false;
    bool mHeaderFlag21 = false;
    bool mHeaderFlag22 = false;
    float mPreviewScale = 1.0f;
    UInt mStyleId = 0;
    UInt mPointIds[kSlotCount] = {};
};
