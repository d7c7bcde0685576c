/*
 * Converts a stored bar style record into an editable object and back. Assigning an rGraphBar
 * decodes the header flags, then the three component blocks, then the label cells, in that order,
 * because the flags decide which members the later steps fill. GetRecord runs the same mapping in
 * reverse and collects the label cells in the returned object. Between the two, callers reach a
 * part by component type and part code, and the accessors return false where that pair has no such
 * part. WrittenLists and ListForAnchor hold the two directions of one anchor numbering and have to
 * change together.
 */
#include "dialogs/format/cGraphBar.h"

#include <cstdlib>
#include <cstring>

#include "viewmodel/text/ItemDefaults.h"
#include "views/schedule/graphics/BarGraphics.h"

namespace {

using CT = cGraphBar::ComponentType;
using CP = cGraphBar::ComponentPart;

// Shapes 1 to 7 pass through and other values become kNoPoint. ShapeOut writes 0 for whatever is
// outside that range, so a stored 9 is read as no point and goes back as 0.
Long ShapeIn(Int stored) { return stored >= 1 && stored <= 7 ? Long(stored) : Long(cPointType::kNoPoint); }
Int ShapeOut(Long type) { return type >= 1 && type <= 7 ? Int(type) : Int(0); }

// The block's two offsets are left out on purpose. Callers copy them where they apply, since a
// milestone's offsets don't come from here.
void ReadPoint(const Char* block, cCommonComponentPart& part) {
    const rBarPoint p = BarPoint_From_Block(block);
    part.mFillSize = p.size;
    part.mFillPattern = p.fillPattern;
    part.mBorderSize = p.lineWidth;
    part.mBorderPattern = p.lineFlag;
    part.mFillColor = p.fillColor;
    part.mBorderColor = p.lineColor;
}

// The offsets are parameters because the horizontal one isn't a member of the common part, and
// because a milestone passes zeros instead of its own values.
void WritePoint(const cCommonComponentPart& part, Long hOffset, Long vOffset, Char* block) {
    rBarPoint p;
    p.size = Int(part.mFillSize);
    p.fillPattern = part.mFillPattern;
    p.lineWidth = Int(part.mBorderSize);
    p.lineFlag = part.mBorderPattern;
    p.hOffset = Int(hOffset);
    p.vOffset = Int(vOffset);
    p.fillColor = part.mFillColor;
    p.lineColor = part.mBorderColor;
    BarPoint_To_Block(p, block);
}

// A bar shares the fields of a point: its height lands in mFillSize and its frame flag in
// mBorderPattern. mVerticalOffset stays as it is, which lets a value set earlier from the header
// survive.
void ReadBody(const Char* block, cCommonComponentPart& part) {
    const rBar b = Bar_From_Block(block);
    part.mFillSize = b.height;
    part.mFillPattern = b.fillPattern;
    part.mBorderSize = b.lineWidth;
    part.mBorderPattern = b.frameFlag;
    part.mFillColor = b.fillColor;
    part.mBorderColor = b.lineColor;
}

// Inverse of ReadBody. The vertical offset isn't written here either; GetRecord puts it into the
// header.
void WriteBody(const cCommonComponentPart& part, Char* block) {
    rBar b;
    b.height = Int(part.mFillSize);
    b.fillPattern = part.mFillPattern;
    b.lineWidth = Int(part.mBorderSize);
    b.frameFlag = part.mBorderPattern;
    b.fillColor = part.mFillColor;
    b.lineColor = part.mBorderColor;
    Bar_To_Block(b, block);
}

// The offset counts from the start of data. Testing for a positive size before the cast matters,
// as a negative size would turn into a huge ULong. Null data or a size of zero or less clears the
// point's data.
void PointDataFrom(cPointType& point, const char* data, Long offset, Long size) {
    point.setPointData(data && size > 0 ? data + offset : nullptr, data && size > 0 ? ULong(size) : 0);
}

// Copies two bytes in the machine's own byte order. memcpy is used because the position in the
// byte array need not be aligned for an Int.
Int GetHeaderInt(const Char* h, int at) {
    Int v;
    std::memcpy(&v, h + at, 2);
    return v;
}

// Writes two bytes, so a value put at 14 also fills 15 and the next free position is 16.
void PutHeaderInt(Char* h, int at, Int v) { std::memcpy(h + at, &v, 2); }

// The low 8 bits of an offset kept in one signed byte.
Char LowByte(Long v) { return Char(uint8_t(v & 0xFF)); }
// Widens with the sign: byte 0xFE gives -2. Together with LowByte, offsets from -128 to 127 come
// back unchanged, while 300 keeps only its low bits and returns as 44.
Long SignedByte(Char c) { return Long(int8_t(c)); }

}  // namespace

// ---- Points ----

cPointType::cPointType(const cPointType& other)
    : cCommonComponentPart(other), mHorizontalOffset(other.mHorizontalOffset), mPointType(other.mPointType) {
    // The new point gets its own buffer. setPointData first frees the old pointer, so mPointData
    // must already be null here; the initializer list doesn't set it.
    setPointData(other.mPointData, other.mPointDataSize);
}

// The buffer is duplicated rather than shared, because both points will delete their own in the
// destructor.
cPointType& cPointType::operator=(const cPointType& other) {
    if (this == &other) return *this;
    cCommonComponentPart::operator=(other);
    mHorizontalOffset = other.mHorizontalOffset;
    mPointType = other.mPointType;
    setPointData(other.mPointData, other.mPointDataSize);
    return *this;
}

// The point owns its data, so mPointData may only hold memory from new[] or null.
cPointType::~cPointType() { delete[] mPointData; }

// The copy is made before the old buffer is freed, so bytes may point into the current data. Null
// bytes or a zero size clear it, and the size is 0 whenever the pointer is null.
void cPointType::setPointData(const char* bytes, ULong size) {
    char* copy = nullptr;
    if (bytes && size > 0) {
        copy = new char[size];
        std::memcpy(copy, bytes, size);
    }
    delete[] mPointData;
    mPointData = copy;
    mPointDataSize = copy ? size : 0;
}

// ---- Components ----

void cCommonBarComponent::ClearPartLabels() {
    // The casts give the list one common element type. Labels have to be emptied before a record
    // is read, because its cells are appended to whatever the lists hold.
    for (cCommonComponentPart* p :
         {static_cast<cCommonComponentPart*>(&mBar), static_cast<cCommonComponentPart*>(&mMilestonePoint),
          static_cast<cCommonComponentPart*>(&mStartPoint), static_cast<cCommonComponentPart*>(&mEndPoint)}) {
        p->mLabels.clear();
        p->mResourceLabels.clear();
    }
}

// The record has one start slot, used for the milestone symbol when mIsMilestone is set and for
// the start point otherwise. The flag must therefore be right before this runs.
void cCommonBarComponent::ReadRecord(const rCOMPONENTPARTDef& r) {
    cPointType& start = mIsMilestone ? mMilestonePoint : mStartPoint;
    start.mPointType = ShapeIn(r.startShape);
    PointDataFrom(start, r.startData, r.startOffset, r.startSize);
    ReadPoint(r.startAppearance, start);
    // A milestone's offsets are left alone: for the revised and actual components the header has
    // already supplied the vertical one, and reading the block would overwrite it.
    if (!mIsMilestone) {
        const rBarPoint p = BarPoint_From_Block(r.startAppearance);
        mStartPoint.mHorizontalOffset = p.hOffset;
        mStartPoint.mVerticalOffset = p.vOffset;
    }
    ReadBody(r.bodyAppearance, mBar);
    ReadPoint(r.endAppearance, mEndPoint);
    const rBarPoint e = BarPoint_From_Block(r.endAppearance);
    mEndPoint.mHorizontalOffset = e.hOffset;
    mEndPoint.mVerticalOffset = e.vOffset;
    PointDataFrom(mEndPoint, r.endData, r.endOffset, r.endSize);
    mEndPoint.mPointType = ShapeIn(r.endShape);
}

// Replaces the appearance and drops the labels of the four common parts. The labels have to be
// added afterwards.
cCommonBarComponent& cCommonBarComponent::operator=(const rCOMPONENTPARTDef& r) {
    ClearPartLabels();
    ReadRecord(r);
    return *this;
}

// The point data is not copied: startData and endData refer to this component's own buffers. They
// hold only while the component lives and its point data isn't replaced. The offsets are 0 because
// the pointers already address the first byte.
cCommonBarComponent::operator rCOMPONENTPARTDef() const {
    rCOMPONENTPARTDef r;
    const cPointType& start = mIsMilestone ? mMilestonePoint : mStartPoint;
    r.startShape = ShapeOut(start.mPointType);
    r.startData = start.mPointData;
    r.startOffset = 0;
    r.startSize = Long(start.mPointDataSize);
    WritePoint(start, mIsMilestone ? 0 : mStartPoint.mHorizontalOffset,
               mIsMilestone ? 0 : mStartPoint.mVerticalOffset, r.startAppearance);
    WriteBody(mBar, r.bodyAppearance);
    WritePoint(mEndPoint, mEndPoint.mHorizontalOffset, mEndPoint.mVerticalOffset, r.endAppearance);
    r.endData = mEndPoint.mPointData;
    r.endOffset = 0;
    r.endSize = Long(mEndPoint.mPointDataSize);
    r.endShape = ShapeOut(mEndPoint.mPointType);
    return r;
}

// With leaders on, the body block describes the leader line and the end block describes
// mLeaderStart. The start block is ignored, and the ordinary parts and mLeaderEnd keep their
// earlier appearance.
cRevisedComponent& cRevisedComponent::operator=(const rCOMPONENTPARTDef& r) {
    for (cCommonComponentPart* p :
         {static_cast<cCommonComponentPart*>(&mLeaderLine), static_cast<cCommonComponentPart*>(&mLeaderStart),
          static_cast<cCommonComponentPart*>(&mLeaderEnd)}) {
        p->mLabels.clear();
        p->mResourceLabels.clear();
    }
    // mShowAsLeaders is read, not set, here, so the caller has to decode it from the header before
    // assigning the block.
    if (!mShowAsLeaders) {
        cCommonBarComponent::operator=(r);
        return *this;
    }
    ClearPartLabels();
    ReadBody(r.bodyAppearance, mLeaderLine);
    ReadPoint(r.endAppearance, mLeaderStart);
    const rBarPoint e = BarPoint_From_Block(r.endAppearance);
    mLeaderStart.mHorizontalOffset = e.hOffset;
    mLeaderStart.mVerticalOffset = e.vOffset;
    mLeaderStart.mPointType = ShapeIn(r.endShape);
    PointDataFrom(mLeaderStart, r.endData, r.endOffset, r.endSize);
    return *this;
}

// When progress is drawn inside the scheduled bar, only the body's fill color and pattern are
// taken. The actual component's own bar and points keep the values they had.
cActualComponent& cActualComponent::operator=(const rCOMPONENTPARTDef& r) {
    if (!mShowInScheduledBar) {
        cCommonBarComponent::operator=(r);
        return *this;
    }
    ClearPartLabels();
    const rBar b = Bar_From_Block(r.bodyAppearance);
    mProgressColor = b.fillColor;
    mProgressPattern = b.fillPattern;
    return *this;
}

// ---- The style ----

cGraphBar::cGraphBar() {
    // Defaults go through the same record assignment as stored styles, so a new object is filled
    // by the same decoding.
    rGraphBar record;
    GET_DEFAULT_BarStyle(&record.style);
    *this = record;
}

// The flag is held once per component because each one consults its own copy when converting.
// Setting just one would make the components disagree on what the start slot means.
void cGraphBar::SetMilestone(bool milestone) {
    mScheduled.mIsMilestone = milestone;
    mRevised.mIsMilestone = milestone;
    mActual.mIsMilestone = milestone;
}

cCommonBarComponent* cGraphBar::Component(ComponentType type) {
    switch (type) {
    case kScheduled:
        return &mScheduled;
    case kRevised:
        return &mRevised;
    case kActual:
        return &mActual;
    }
    return nullptr;
}

// The cast only reuses the lookup above, which changes nothing, and the result is const again.
const cCommonBarComponent* cGraphBar::Component(ComponentType type) const {
    return const_cast<cGraphBar*>(this)->Component(type);
}

// Leader parts exist only on the revised component. Asking for them on another type gives null, as
// does an unknown type or part.
cCommonComponentPart* cGraphBar::Part(ComponentType type, ComponentPart part) {
    cCommonBarComponent* c = Component(type);
    if (!c) return nullptr;
    switch (part) {
    case kStartPoint:
        return &c->mStartPoint;
    case kBar:
        return &c->mBar;
    case kEndPoint:
        return &c->mEndPoint;
    case kMilestonePoint:
        return &c->mMilestonePoint;
    case kLeaderLine:
        return type == kRevised ? &mRevised.mLeaderLine : nullptr;
    case kLeaderStart:
        return type == kRevised ? &mRevised.mLeaderStart : nullptr;
    case kLeaderEnd:
        return type == kRevised ? &mRevised.mLeaderEnd : nullptr;
    default:
        return nullptr;
    }
}

// Bars and leader lines are turned away first because they aren't cPointType and the cast below
// would be invalid. Both leader ends resolve to mLeaderStart, so shape, horizontal offset and
// point data are shared between them. Part, by contrast, keeps colors, sizes, vertical offset and
// labels separate for kLeaderEnd.
cPointType* cGraphBar::PointPart(ComponentType type, ComponentPart part) {
    if (part == kBar || part == kLeaderLine) return nullptr;
    if (type == kRevised && (part == kLeaderStart || part == kLeaderEnd)) return &mRevised.mLeaderStart;
    return static_cast<cPointType*>(Part(type, part));
}

// Relies on the slot constants running start, end, milestone in sequence for each component: the
// actual end point is kSlotActStart + 1. Both leader ends share one slot, matching PointPart, and
// bars have none, giving -1.
int cGraphBar::PointSlotOf(ComponentType type, ComponentPart part) {
    const int base = type == kScheduled ? kSlotSchedStart
                     : type == kRevised ? kSlotRevStart
                     : type == kActual  ? kSlotActStart
                                        : -1;
    if (base < 0) return -1;
    if (type == kRevised && (part == kLeaderStart || part == kLeaderEnd)) return kSlotLeader;
    switch (part) {
    case kStartPoint:
        return base;
    case kEndPoint:
        return base + 1;
    case kMilestonePoint:
        return base + 2;
    default:
        return -1;
    }
}

// Generates a getter and setter pair for one member of the common part. The getter leaves value
// untouched when it returns false.
#define VB_ACCESSOR(Name, Member, T)                                                                         \
    bool cGraphBar::Get##Name(ComponentType type, ComponentPart part, T& value) {                            \
        cCommonComponentPart* p = Part(type, part);                                                          \
        if (!p) return false;                                                                                \
        value = p->Member;                                                                                   \
        return true;                                                                                         \
    }                                                                                                        \
    bool cGraphBar::Set##Name(ComponentType type, ComponentPart part, VB_PARAM_##T value) {                  \
        cCommonComponentPart* p = Part(type, part);                                                          \
        if (!p) return false;                                                                                \
        p->Member = value;                                                                                   \
        return true;                                                                                         \
    }
// The setter pastes its type name onto VB_PARAM_ to pick how the value is passed: colors by const
// reference, numbers by value. A new type needs its own line here before it is used in
// VB_ACCESSOR.
#define VB_PARAM_cZOVColor const cZOVColor&
#define VB_PARAM_Int Int
#define VB_PARAM_Long Long
VB_ACCESSOR(FillColor, mFillColor, cZOVColor)
VB_ACCESSOR(BorderColor, mBorderColor, cZOVColor)
VB_ACCESSOR(FillPattern, mFillPattern, Int)
VB_ACCESSOR(BorderPattern, mBorderPattern, Int)
VB_ACCESSOR(FillSize, mFillSize, Long)
VB_ACCESSOR(BorderSize, mBorderSize, Long)
VB_ACCESSOR(VerticalOffset, mVerticalOffset, Long)
#undef VB_ACCESSOR

bool cGraphBar::GetPointHorizontalOffset(ComponentType type, ComponentPart part, Long& value) {
    cPointType* p = PointPart(type, part);
    if (!p) return false;
    value = p->mHorizontalOffset;
    return true;
}

bool cGraphBar::SetPointHorizontalOffset(ComponentType type, ComponentPart part, Long value) {
    cPointType* p = PointPart(type, part);
    if (!p) return false;
    p->mHorizontalOffset = value;
    return true;
}

// A shape outside 1 to 7 is stored as kNoPoint and still counts as success; false only means that
// the part isn't a point.
bool cGraphBar::SetPointType(ComponentType type, ComponentPart part, Long value) {
    cPointType* p = PointPart(type, part);
    if (!p) return false;
    p->mPointType = value >= 1 && value <= 7 ? value : cPointType::kNoPoint;
    return true;
}

// The bytes are copied, so the caller keeps its buffer. Null or a zero size removes the data and
// still returns true.
bool cGraphBar::setPointData(ComponentType type, ComponentPart part, const char* bytes, ULong size) {
    cPointType* p = PointPart(type, part);
    if (!p) return false;
    p->setPointData(bytes, size);
    return true;
}

// Replaces the caller's list with a copy, so editing it has no effect until it is handed back
// through SetLabelsList.
bool cGraphBar::GetLabelsList(ComponentType type, ComponentPart part, std::vector<cBarLabel>& list) {
    cCommonComponentPart* p = Part(type, part);
    if (!p) return false;
    list = p->mLabels;
    return true;
}

bool cGraphBar::SetLabelsList(ComponentType type, ComponentPart part, const std::vector<cBarLabel>& list) {
    cCommonComponentPart* p = Part(type, part);
    if (!p) return false;
    p->mLabels = list;
    return true;
}

bool cGraphBar::GetResourceLabelsList(ComponentType type, ComponentPart part, std::vector<cBarLabel>& list) {
    cCommonComponentPart* p = Part(type, part);
    if (!p) return false;
    list = p->mResourceLabels;
    return true;
}

bool cGraphBar::SetResourceLabelsList(ComponentType type, ComponentPart part,
                                      const std::vector<cBarLabel>& list) {
    cCommonComponentPart* p = Part(type, part);
    if (!p) return false;
    p->mResourceLabels = list;
    return true;
}

namespace {

// The label lists a record keeps, in the order they are written, each with its anchor code.
struct rLabelList {
    // Points into the cGraphBar it was built from, so it must not outlive that object.
    const std::vector<cBarLabel>* labels;
    Int anchor;
};

// Each part contributes its own labels and then its resource labels, whose code is 10 higher: the
// scheduled bar writes 2 and 12. The order here becomes the order of cells in the record.
std::vector<rLabelList> WrittenLists(const cGraphBar& g) {
    std::vector<rLabelList> out;
    auto both = [&out](const cCommonComponentPart& p, Int code) {
        out.push_back({&p.mLabels, code});
        out.push_back({&p.mResourceLabels, Int(code + 10)});
    };
    const cRevisedComponent& r = g.mRevised;
    // A milestone writes only its three symbols. Labels still held by bars, end points or the
    // whole style are left out of the record.
    if (g.IsMilestone()) {
        both(g.mScheduled.mMilestonePoint, 1);
        both(g.mActual.mMilestonePoint, 7);
        both(r.mShowAsLeaders ? static_cast<const cCommonComponentPart&>(r.mLeaderStart) : r.mMilestonePoint,
             4);
        return out;
    }
    // The whole style's own lists follow the same plus 10 rule, with 10 and 20.
    out.push_back({&g.mLabels, 10});
    out.push_back({&g.mResourceLabels, 20});
    both(g.mScheduled.mStartPoint, 1);
    both(g.mScheduled.mBar, 2);
    both(g.mScheduled.mEndPoint, 3);
    both(g.mActual.mStartPoint, 7);
    both(g.mActual.mBar, 8);
    both(g.mActual.mEndPoint, 9);
    // Leader lists go out as 4, 6, 5, while the ordinary parts use 4, 5, 6. Reading depends on the
    // code of each cell, not on this order.
    if (r.mShowAsLeaders) {
        both(r.mLeaderStart, 4);
        both(r.mLeaderEnd, 6);
        both(r.mLeaderLine, 5);
    } else {
        both(r.mStartPoint, 4);
        both(r.mBar, 5);
        both(r.mEndPoint, 6);
    }
    return out;
}

// The list a cell of an anchor code goes to, or null when the style drops it.
std::vector<cBarLabel>* ListForAnchor(cGraphBar& g, Int code) {
    // Codes above 10 select resource labels of the part numbered code minus 10: 13 is the
    // scheduled end point's resource list. Code 10 itself is not above 10, so it means the whole
    // style's plain labels, and 20 its resource labels.
    if (code < 1 || code > 20) return nullptr;
    const bool resource = code > 10;
    const Int n = resource ? Int(code - 10) : code;
    cCommonComponentPart* part = nullptr;
    cRevisedComponent& r = g.mRevised;
    // For a milestone only 1, 4 and 7, and their resource forms 11, 14 and 17, find a list. The
    // caller drops cells with other codes.
    if (g.IsMilestone()) {
        if (n == 1) part = &g.mScheduled.mMilestonePoint;
        if (n == 4)
            part =
                r.mShowAsLeaders ? static_cast<cCommonComponentPart*>(&r.mLeaderStart) : &r.mMilestonePoint;
        if (n == 7) part = &g.mActual.mMilestonePoint;
    } else {
        switch (n) {
        case 1:
            part = &g.mScheduled.mStartPoint;
            break;
        case 2:
            part = &g.mScheduled.mBar;
            break;
        case 3:
            part = &g.mScheduled.mEndPoint;
            break;
        case 4:
            part = r.mShowAsLeaders ? static_cast<cCommonComponentPart*>(&r.mLeaderStart) : &r.mStartPoint;
            break;
        case 5:
            part = r.mShowAsLeaders ? &r.mLeaderLine : &r.mBar;
            break;
        case 6:
            part = r.mShowAsLeaders ? static_cast<cCommonComponentPart*>(&r.mLeaderEnd) : &r.mEndPoint;
            break;
        case 7:
            part = &g.mActual.mStartPoint;
            break;
        case 8:
            part = &g.mActual.mBar;
            break;
        case 9:
            part = &g.mActual.mEndPoint;
            break;
        case 10:
            return resource ? &g.mResourceLabels : &g.mLabels;
        }
    }
    if (!part) return nullptr;
    return resource ? &part->mResourceLabels : &part->mLabels;
}

// The anchor isn't kept in the label; the list it is put in carries that meaning. The format copy
// takes its length from the destination, so both arrays must be the same size.
cBarLabel LabelFromCell(const rBarDataCell& cell) {
    cBarLabel label;
    label.mVerticalOffset = SignedByte(cell.vOffset);
    label.mHorizontalOffset = SignedByte(cell.hOffset);
    std::memcpy(label.mDisplayFormat.bytes, cell.displayFormat, sizeof label.mDisplayFormat.bytes);
    label.mTextInfo = TInfo_From_Block(cell.textInfo);
    label.mBorder = ItemBorder_From_Block(cell.border);
    label.mFileID = cell.file;
    label.mFieldID = cell.field;
    return label;
}

// The anchor comes from the list being written, so moving a label to another list is enough to
// change its code.
rBarDataCell CellFromLabel(const cBarLabel& label, Int anchor) {
    rBarDataCell cell;
    cell.anchor = Char(anchor);
    cell.vOffset = LowByte(label.mVerticalOffset);
    cell.hOffset = LowByte(label.mHorizontalOffset);
    std::memcpy(cell.displayFormat, label.mDisplayFormat.bytes, sizeof cell.displayFormat);
    TInfo_To_Bytes(label.mTextInfo, cell.textInfo);
    ItemBorder_To_Bytes(label.mBorder, cell.border);
    cell.file = UInt(label.mFileID);
    cell.field = UInt(label.mFieldID);
    return cell;
}

}  // namespace

cGraphBar& cGraphBar::operator=(const rGraphBar& record) {
    const Char* h = record.style.header;
    mLabels.clear();
    mResourceLabels.clear();
    // The three mode flags must be set before the component blocks are assigned, since those
    // assignments branch on them.
    SetMilestone(GetHeaderInt(h, 0) == 1);
    mActual.mShowInScheduledBar = h[4] == 2;
    mRevised.mShowAsLeaders = h[2] == 2;
    mRevised.mLeaderOption = (h[6] & 1) != 0;
    // One header byte serves whichever revised part is in use: leader line, milestone symbol or
    // bar. The component assignments below don't overwrite that part's vertical offset, so it can
    // be set first.
    const Long revisedOffset = SignedByte(h[3]);
    if (mRevised.mShowAsLeaders)
        mRevised.mLeaderLine.mVerticalOffset = revisedOffset;
    else if (IsMilestone())
        mRevised.mMilestonePoint.mVerticalOffset = revisedOffset;
    else
        mRevised.mBar.mVerticalOffset = revisedOffset;
    (IsMilestone() ? mActual.mMilestonePoint.mVerticalOffset : mActual.mBar.mVerticalOffset) =
        SignedByte(h[5]);
    mDuplicateResourceLabels = (h[20] & 1) != 0;
    mHeaderFlag21 = (h[21] & 1) != 0;
    mHeaderFlag22 = (h[22] & 1) != 0;
    // The blocks are stored as scheduled, revised, actual. These assignments clear the part
    // labels, so they have to come before the cell loop or the labels just read would be lost.
    mScheduled = record.style.parts[0];
    mActual = record.style.parts[2];
    mRevised = record.style.parts[1];
    mAlignFlags = UInt(GetHeaderInt(h, 18));
    mAlignHorzOffset = GetHeaderInt(h, 14);
    mAlignVertOffset = GetHeaderInt(h, 16);
    // Cells are numbered from 1. Reading stops at the first missing cell, even if the count
    // promised more.
    const Int count = DataDisp_Count(record.style);
    for (Int i = 1; i <= count; ++i) {
        const rBarDataCell* cell = DataDisp_Cell(record.style, i);
        if (!cell) break;
        if (std::vector<cBarLabel>* list = ListForAnchor(*this, Int(uint8_t(cell->anchor))))
            list->push_back(LabelFromCell(*cell));
    }
    return *this;
}

// Builds the record from the current state without changing the object.
cGraphBarRecord cGraphBar::GetRecord() const {
    cGraphBarRecord out;
    rBarStyle& s = out.bar.style;
    s.parts[0] = mScheduled;
    s.parts[2] = mActual;
    // The conversion wrote mActual.mBar into the body, so only the fill color and pattern are
    // replaced by the progress values. The bar's height and border stay as written.
    if (mActual.mShowInScheduledBar) {
        rBar body = Bar_From_Block(s.parts[2].bodyAppearance);
        body.fillColor = mActual.mProgressColor;
        body.fillPattern = mActual.mProgressPattern;
        Bar_To_Block(body, s.parts[2].bodyAppearance);
    }
    s.parts[1] = mRevised;
    // The conversion just above filled the block from the ordinary parts. The body and end are now
    // overwritten with the leader line and mLeaderStart, the places the revised component reads
    // them from; the start block remains and is ignored on reading.
    if (mRevised.mShowAsLeaders) {
        rCOMPONENTPARTDef& r = s.parts[1];
        WriteBody(mRevised.mLeaderLine, r.bodyAppearance);
        const cPointType& m = mRevised.mLeaderStart;
        r.endShape = ShapeOut(m.mPointType);
        r.endData = m.mPointData;
        r.endOffset = 0;
        r.endSize = Long(m.mPointDataSize);
        WritePoint(m, m.mHorizontalOffset, m.mVerticalOffset, r.endAppearance);
    }
    Char* h = s.header;
    PutHeaderInt(h, 0, IsMilestone() ? 1 : 0);
    h[2] = mRevised.mShowAsLeaders ? 2 : 1;
    // Must choose the same part as the reading code, leaders before milestone, or the offset would
    // return on a different part.
    const Long revisedOffset = mRevised.mShowAsLeaders ? mRevised.mLeaderLine.mVerticalOffset
                               : IsMilestone()         ? mRevised.mMilestonePoint.mVerticalOffset
                                                       : mRevised.mBar.mVerticalOffset;
    h[3] = LowByte(revisedOffset);
    h[4] = mActual.mShowInScheduledBar ? 2 : 1;
    h[5] = LowByte(IsMilestone() ? mActual.mMilestonePoint.mVerticalOffset : mActual.mBar.mVerticalOffset);
    h[6] = mRevised.mLeaderOption ? 1 : 0;
    PutHeaderInt(h, 14, mAlignHorzOffset);
    PutHeaderInt(h, 16, mAlignVertOffset);
    PutHeaderInt(h, 18, Int(mAlignFlags));
    h[20] = mDuplicateResourceLabels ? 1 : 0;
    h[21] = mHeaderFlag21 ? 1 : 0;
    h[22] = mHeaderFlag22 ? 1 : 0;
    for (const rLabelList& list : WrittenLists(*this))
        for (const cBarLabel& label : *list.labels) {
            // Cells are appended as raw bytes, kDataDispLineSize apiece, so that constant has to
            // match the layout of rBarDataCell.
            const rBarDataCell cell = CellFromLabel(label, list.anchor);
            const char* bytes = reinterpret_cast<const char*>(&cell);
            out.cells.insert(out.cells.end(), bytes, bytes + kDataDispLineSize);
        }
    // Count and size both follow from the bytes collected, so they can't disagree: three labels
    // give a count of 3 and a size of 3 * kDataDispLineSize.
    const Long count = Long(out.cells.size()) / kDataDispLineSize;
    s.numDataDisp = Int(count);
    s.dataDispOffset = 0;
    s.dataDispSize = Int(count * kDataDispLineSize);
    // Comes after the loop because inserting can move the vector's storage, which would leave an
    // earlier pointer into it dangling.
    out.Repoint();
    return out;
}

// Counts only labels that GetRecord would write. A milestone with two labels on its scheduled
// symbol and three on its scheduled bar gives 2.
Long cGraphBar::LabelCount() const {
    Long n = 0;
    for (const rLabelList& list : WrittenLists(*this)) n += Long(list.labels->size());
    return n;
}
