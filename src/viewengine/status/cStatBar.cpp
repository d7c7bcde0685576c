/*
 * Paints a status bar as a row of sections that hold either texts about the displayed view or a
 * label with a progress meter. VDateBar rebuilds the sections for the bar's mode and invalidates
 * it; drawing later fits the stored widths to the bar and paints what was built. The current bar,
 * the meter and the last pointer moment are static, so all bars share them. A meter is therefore
 * painted only by the bar that is its owner, and ClearMeter and the destructor check ownership
 * before detaching it.
 */
#include "viewengine/status/cStatBar.h"

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/platform/Toolbox.h"
#include "core/stream/rTInfo.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/text/FontFamilies.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/status/cStatMeter.h"
#include "viewengine/view/cEditorUtil.h"

// Null while no bar is current; VDate then does nothing.
cStatBar* cStatBar::mCurrent = nullptr;
cStatMeter* cStatBar::mMeter = nullptr;
rMoment cStatBar::mCurrentMoment;

namespace {

// String collections of the bar's texts.
constexpr Long kStatusTexts = 813;
constexpr Long kViewNames = 901;
constexpr Long kToolNames = 902;
// This and the next four constants are item numbers within kStatusTexts.
constexpr Long kPageText = 1;
constexpr Long kPageOfText = 2;
constexpr Long kZoomText = 3;
constexpr Long kZoomFitText = 4;
constexpr Long kLayoutText = 18;

// The small system font of the section texts.
constexpr Int kSmallSystemFontSize = 11;

// Values compared with utilityType(); they decide which sections a view gets.
enum : Int {
    kStatusBarType = 1,
    kScheduleViewType = 5,
    kSchedulePreviewType = 6,
    kResourceViewType = 7,
    kCalendarViewType = 8,
    kCalendarPreviewType = 9,
};

bool IsPreview(Int type) { return type == kSchedulePreviewType || type == kCalendarPreviewType; }
bool IsGridView(Int type) { return type == kScheduleViewType || type == kResourceViewType; }

Int RectWidth(const Rect& r) { return Int(r.right - r.left); }

// The text cut at its end, with an ellipsis, to fit width.
cStr TruncatedToWidth(const ZOV::DrawingContext& context, const cStr& text, float width) {
    if (context.stringLineWidth(text, 0, ULong(text.Str_Length())) <= width) return text;
    cStr cut;
    // The first try keeps all but the last character, the last try (n = 0) is the ellipsis alone.
    // Each pass copies afresh from text, so ellipses don't pile up. When not even the ellipsis
    // fits, the result is empty.
    for (Long n = text.Str_Length() - 1; n >= 0; --n) {
        cut.Str_Cpy(&text, 0, n);
        cut.Str_Cat(u"\u2026");
        if (context.stringLineWidth(cut, 0, ULong(cut.Str_Length())) <= width) return cut;
    }
    return cStr();
}

}  // namespace

cStatBar::cStatBar(IUtilViewHost& host) : cUtil(host, Rect{0, 0, 0, 0}) {}

cStatBar::~cStatBar() {
    if (mMeter && mMeter->GetOwner() == this) {
        // The meter outlives the bar it was shown in: it goes on with no owner.
        cStatMeter* meter = mMeter;
        // The shared pointer is cleared before SetOwner is called, so bar code reached from that
        // call no longer finds the meter.
        mMeter = nullptr;
        meter->SetOwner(nullptr);
    }
    // Without this, VDate and SetCurrent would call into a destroyed bar.
    if (mCurrent == this) mCurrent = nullptr;
}

// The old bar is told first, so two bars are not marked active at once. Passing the bar that is
// already current turns it off and on again, which rebuilds its sections; null leaves no bar
// current.
void cStatBar::SetCurrent(cStatBar* bar) {
    if (mCurrent) mCurrent->OnActivate(false);
    mCurrent = bar;
    if (bar) bar->OnActivate(true);
}

void cStatBar::VDate() {
    if (mCurrent) mCurrent->VDateBar();
}

void cStatBar::SetCursorMoment(rMoment moment) {
    // An unchanged moment ends here, which spares a rebuild for each pointer movement that stays
    // within the same moment.
    if (cDateTime::DateTime_Equal_Moment(moment, mCurrentMoment)) return;
    mCurrentMoment = moment;
    VDate();
}

void cStatBar::VDateBar() {
    if (mMode == kModeMeter)
        OnCreateMeterSections();
    else
        OnCreateSections();
    invalidate();
}

// A different meter is cleared away first, then this bar switches to meter mode. The owner isn't
// set here: OnDrawOwnerSection leaves the meter unpainted unless its owner is this bar.
void cStatBar::ShowMeter(cStatMeter* meter) {
    if (!meter) return;
    if (mMeter && mMeter != meter) ClearMeter();
    mMeter = meter;
    mMode = kModeMeter;
    VDateBar();
}

// A meter owned by this bar is detached, and one without an owner is just forgotten. One owned by
// another bar stays in mMeter, since that bar still shows it. In each case this bar returns to its
// texts.
void cStatBar::ClearMeter() {
    if (mMeter && mMeter->GetOwner() == this) {
        cStatMeter* meter = mMeter;
        mMeter = nullptr;
        meter->SetOwner(nullptr);
    } else if (!mMeter || !mMeter->GetOwner()) {
        mMeter = nullptr;
    }
    mMode = kModeText;
    VDateBar();
}

// Every section is reset to its defaults, so sizes, texts and styles have to be set after this
// call. A negative count gives no sections.
void cStatBar::SetNumSections(Int n) { mSections.assign(size_t(n > 0 ? n : 0), rSection()); }

// Sections are numbered from 1, as in the two setters below; a number out of range is logged and
// otherwise ignored.
void cStatBar::SetSectionText(Int section, const cStr* text) {
    if (section < 1 || section > NumSections()) {
        W_Bug("cStatBar::SetSectionText: Called it for a section that doesn't exist! Section#:", section);
        return;
    }
    mSections[size_t(section - 1)].text.Str_Cpy(text);
}

void cStatBar::SetSectionSize(Int section, Int width) {
    if (section < 1 || section > NumSections()) {
        W_Bug("cStatBar::SetSectionSize: Called it for a section that doesn't exist! Section#:", section);
        return;
    }
    mSections[size_t(section - 1)].width = width;
}

void cStatBar::SetSectionStyle(Int section, eStyle style) {
    if (section < 1 || section > NumSections()) {
        W_Bug("cStatBar::SetSectionStyle: Called it for a section that doesn't exist! Section#:", section);
        return;
    }
    mSections[size_t(section - 1)].style = style;
}

// Only activation changes the current bar. A deactivated bar stays current until SetCurrent names
// another or it is destroyed.
void cStatBar::Util_Activate(bool active) {
    if (active) SetCurrent(this);
    cUtil::Util_Activate(active);
}

void cStatBar::OnActivate(bool active) {
    mBarActive = active;
    // Losing activity only stores the flag, so the grey colours appear with the next redraw.
    if (active) VDateBar();
}

// Null when there is no command chain or window, or when the displayed view is itself a status
// bar; OnCreateSections then treats the type as 0.
const cUtil* cStatBar::DisplayedView() const {
    ICommandChainHost* chain = CommandChainHost_Get();
    CommandHandler* window = containingWindow();
    if (!chain || !window) return nullptr;
    const cUtil* view = dynamic_cast<const cUtil*>(chain->DisplayedMainUtil(window));
    return view && view->utilityType() != kStatusBarType ? view : nullptr;
}

void cStatBar::OnCreateSections() {
    const cUtil* view = DisplayedView();
    const Int type = view ? view->utilityType() : 0;
    cStr text;
    if (IsPreview(type)) {
        SetNumSections(2);
        SetSectionSize(1, 200);
        SetSectionSize(2, 200);
        BuildPageNumberStr(view, &text);
        SetSectionText(1, &text);
        BuildZoomStr(view, &text);
        SetSectionText(2, &text);
        return;
    }
    if (IsGridView(type) || type == kCalendarViewType) {
        SetNumSections(4);
        const Int widths[] = {265, 100, 135, 135};
        // The widths add up to 635. On a bar 800 wide GetSectionRects gives the spare 165 to the
        // first section, which becomes 430.
        for (Int i = 0; i < 4; ++i) SetSectionSize(Int(i + 1), widths[i]);
        BuildStatusStr(view, &text);
        SetSectionText(1, &text);
        BuildCurViewStr(view, &text);
        SetSectionText(2, &text);
        BuildCurToolStr(view, &text);
        SetSectionText(3, &text);
        BuildCursorMonitorStr(view, &text);
        SetSectionText(4, &text);
        return;
    }
    // Other views, or none, get one section without text; GetSectionRects stretches it over the
    // whole bar.
    SetNumSections(1);
}

void cStatBar::OnCreateMeterSections() {
    SetNumSections(2);
    SetSectionSize(1, 100);
    cStr label;
    if (mMeter) mMeter->GetLabel(&label);
    SetSectionText(1, &label);
    // This style sends the section to OnDrawOwnerSection, which paints the meter instead of a
    // text.
    SetSectionStyle(2, kOwnerSection);
    const Int barWidth = RectWidth(destinationRect());
    Int width = 300;
    // Below 600 the meter takes half of what is left after 20: a bar of 500 gives 240, and one
    // narrower than 20 gives 0 rather than a negative width.
    if (barWidth < 600) width = Int(barWidth - 20 < 0 ? 0 : (barWidth - 20) / 2);
    SetSectionSize(2, width);
}

void cStatBar::BuildStatusStr(const cUtil* view, cStr* out) const {
    out->Str_Cpy("");
    const auto* editor = dynamic_cast<const cEditorUtil*>(view);
    // The calendar view also has this section, but it stays empty there because only grid views
    // pass.
    if (!editor || !IsGridView(view->utilityType())) return;
    cStr name;
    editor->statusLayoutName(&name);
    if (!name.Str_Empty()) {
        out->Str_Cat(kStatusTexts, kLayoutText, cStr::kXMLStrings);
        out->Str_Cat(" ");
        out->Str_Cat(&name);
    }
    cStr filter;
    editor->statusFilterText(&filter);
    if (!filter.Str_Empty()) {
        out->Str_Cat(" | ");
        out->Str_Cat(&filter);
    }
}

void cStatBar::BuildCurViewStr(const cUtil* view, cStr* out) const {
    out->Str_Cpy("");
    if (!view) return;
    // The items don't follow the order of the type values: type 5 takes item 1, type 8 item 2 and
    // type 7 item 3.
    Long n = 0;
    switch (view->utilityType()) {
    case kCalendarViewType:
        n = 2;
        break;
    case kScheduleViewType:
        n = 1;
        break;
    case kResourceViewType:
        n = 3;
        break;
    default:
        break;
    }
    out->Str_Get_From_XML_StringCollection(kViewNames, n, cStr::kXMLTooltips);
}

void cStatBar::BuildCurToolStr(const cUtil* view, cStr* out) const {
    out->Str_Cpy("");
    if (!view) return;
    Long t = view->currentTool();
    // In the calendar view only tools 1, 2, 4 and 5 keep their own name; tool 3, for example, is
    // shown with item 0.
    if (view->utilityType() == kCalendarViewType && t != 1 && t != 2 && t != 4 && t != 5) t = 0;
    out->Str_Get_From_XML_StringCollection(kToolNames, t, cStr::kXMLTooltips);
}

void cStatBar::BuildCursorMonitorStr(const cUtil* view, cStr* out) const {
    out->Str_Cpy("");
    const auto* editor = dynamic_cast<const cEditorUtil*>(view);
    if (!editor) return;
    // For an active editor the moment is read anew from the mouse position and stored in the
    // shared static, so a later SetCursorMoment with the same moment does nothing. Otherwise the
    // last stored moment is shown.
    if (editor->isActive()) {
        Point global{0, 0};
        GET_MOUSE_GLOBAL(&global);
        const Point local = editor->host().globalPointToLocal(global);
        mCurrentMoment = editor->momentForPoint(ZOV::Point2D(local));
    }
    bool hide = false, showDate = true, showTime = false;
    editor->pointerDateOptions(&hide, &showDate, &showTime);
    if (cDateTime::DateTime_Empty_Moment(mCurrentMoment) || hide) return;
    if (showDate) cDateTime::DateTime_DateStr_From_DayNum(mCurrentMoment.day, out, 3, 1);
    if (showTime) {
        // The comma is added only after a date, so a time shown alone starts the text.
        if (!out->Str_Empty()) out->Str_Cat(", ");
        cStr time;
        cDateTime::DateTime_TimeStr_From_MinNum(mCurrentMoment.minute, &time, 0);
        out->Str_Cat(&time);
    }
}

void cStatBar::BuildPageNumberStr(const cUtil* view, cStr* out) const {
    out->Str_Cpy("");
    const auto* editor = dynamic_cast<const cEditorUtil*>(view);
    const auto* preview = dynamic_cast<const IStatusPreview*>(view);
    if (!editor && !preview) return;
    out->Str_Cat(kStatusTexts, kPageText, cStr::kXMLStrings);
    out->Str_Cat(" ");
    // A view that is both an editor and a preview is asked as an editor, here and for the count
    // below.
    out->Str_Cat_Long(editor ? Long(const_cast<cEditorUtil*>(editor)->Util_PrJob_CurrentPage())
                             : Long(preview->statusPageNumber()));
    out->Str_Cat(" ");
    out->Str_Cat(kStatusTexts, kPageOfText, cStr::kXMLStrings);
    out->Str_Cat(" ");
    out->Str_Cat_Long(editor ? Long(editor->pageCount()) : Long(preview->statusPageCount()));
}

void cStatBar::BuildZoomStr(const cUtil* view, cStr* out) const {
    out->Str_Cpy("");
    const auto* editor = dynamic_cast<const cEditorUtil*>(view);
    const auto* preview = dynamic_cast<const IStatusPreview*>(view);
    if (!editor && !preview) return;
    bool fit = false;
    const Double magnification =
        editor ? editor->previewMagnification(&fit) : preview->statusMagnification(&fit);
    out->Str_Cat(kStatusTexts, kZoomText, cStr::kXMLStrings);
    out->Str_Cat(" ");
    if (fit) {
        out->Str_Cat(kStatusTexts, kZoomFitText, cStr::kXMLStrings);
        out->Str_Cat(" (");
    }
    cStr number;
    // The magnification is a factor: 1.25 is formatted as 125. When the view is fitted, the number
    // stands in parentheses after the fit text.
    cNumLib::NumLib_NumStr_From_Double(magnification * 100.0, &number, true, cNumLib::NumLib_NumDispFormat(2),
                                       nullptr, nullptr, true);
    out->Str_Cat(&number);
    if (fit) out->Str_Cat(")");
}

// Turns the wanted widths into adjoining rectangles that fill the bar. Spare room goes to the
// first section; a shortage is taken from the others first.
std::vector<Rect> cStatBar::GetSectionRects() const {
    const Rect dest = destinationRect();
    const Long total = RectWidth(dest);
    std::vector<Long> widths;
    Long sum = 0;
    for (const rSection& s : mSections) {
        widths.push_back(s.width);
        sum += s.width;
    }
    std::vector<Rect> rects;
    if (widths.empty()) return rects;
    if (sum < total) {
        widths[0] += total - sum;
    } else if (sum > total) {
        Long excess = sum - total;
        // Sections give up width from the second one rightwards. With 265, 100, 135, 135 on a bar
        // of 500 the excess is 135: the second gives 100, the third 35, leaving 265, 0, 100, 135.
        for (size_t i = 1; i < widths.size() && excess > 0; ++i) {
            if (widths[i] == 0) continue;
            const Long give = widths[i] < excess ? widths[i] : excess;
            widths[i] -= give;
            excess -= give;
        }
        // Reached with the other sections all at 0. On a bar of 200 the same widths still leave an
        // excess of 65, so the first section shrinks to 200.
        if (excess > 0) widths[0] = total;
    }
    Long left = dest.left;
    for (Long w : widths) {
        Rect r;
        r.left = Int(left);
        r.top = dest.top;
        r.right = Int(left + w);
        r.bottom = dest.bottom;
        rects.push_back(r);
        left += w;
    }
    // The last section runs 2 past the bar's edge, which offsets the 2 that DrawSection takes off
    // the right. The early return for no sections keeps back() valid.
    rects.back().right = Int(rects.back().right + 2);
    return rects;
}

void cStatBar::drawContentInContext(ZOV::DrawingContext& context) const { OnDraw(context); }

void cStatBar::OnDraw(ZOV::DrawingContext& context) const {
    const std::vector<Rect> rects = GetSectionRects();
    // Sections squeezed to less than 4 wide, including those reduced to 0, are skipped.
    for (size_t i = 0; i < rects.size(); ++i)
        if (RectWidth(rects[i]) >= 4) OnDrawSection(context, Long(i + 1), rects[i]);
}

void cStatBar::OnDrawSection(ZOV::DrawingContext& context, Long section, Rect r) const {
    const rSection& s = mSections[size_t(section - 1)];
    if (s.style == kOwnerSection)
        OnDrawOwnerSection(context, section, r);
    else
        DrawSection(context, s.text, s.style, r);
}

void cStatBar::OnDrawOwnerSection(ZOV::DrawingContext& context, Long section, Rect r) const {
    // mMeter is shared, so the owner check keeps a bar from painting a meter that belongs to
    // another. Without a control the maximum is 0 and DrawMeter paints an empty track.
    if (section == 2 && mMode == kModeMeter && mMeter && mMeter->GetOwner() == this)
        DrawMeter(context, mMeter->GetCurValue(), mMeter->Control() ? mMeter->Control()->maximum : 0, r);
}

void cStatBar::DrawSection(ZOV::DrawingContext& context, const cStr& text, eStyle style, Rect r) const {
    // The frame comes before the test for empty text, so a framed section without text still shows
    // its frame.
    if (style == kFramedText) FRAME_ETCHED_RECT(context, r);
    if (text.Str_Empty()) return;
    Rect box = r;
    // Together the insets turn a section of 0, 0, 100, 20 (left, top, right, bottom) into a text
    // box of 3, 3, 98, 17.
    box.bottom = Int(box.bottom - 2);
    box.left = Int(box.left + 3);
    box.top = Int(box.top + 3);
    box.right = Int(box.right - 2);
    box.bottom = Int(box.bottom - 1);
    if (box.right <= box.left || box.bottom <= box.top) return;
    ZOV::TextLayoutManager::StateSaver saver(context);
    rTInfo font;
    font.font = ZOV::kSystemFontNumber;
    font.size = kSmallSystemFontSize;
    font.color = mBarActive ? cZOVColor::black : cZOVColor::darkGray;
    context.setRawFontInfo(font);
    const ZOV::Rectangle area(box);
    context.clipToRectangle(area);
    const cStr shown = TruncatedToWidth(context, text, area.size().width());
    context.drawStringLineWithAlignment(shown, area, ZOV::kAlignLeft, ZOV::kAlignMiddle);
}

void cStatBar::DrawMeter(ZOV::DrawingContext& context, Long current, Long maximum, Rect r) const {
    r.bottom = Int(r.bottom - 2);
    FRAME_ETCHED_RECT(context, r);
    Rect bar = r;
    // A section of 0, 0, 300, 20 (left, top, right, bottom) gives a bar of 3, 4, 283, 19.
    bar.left = Int(bar.left + 1 + 2);
    bar.top = Int(bar.top + 1 + 3);
    bar.right = Int(bar.right - 1 - 16);
    bar.bottom = Int(bar.bottom - 1 + 2);
    // The control receives its rectangle before the size test, so it is told even when the bar is
    // too small to paint.
    if (mMeter) mMeter->PlaceControl(bar);
    if (bar.right <= bar.left || bar.bottom <= bar.top) return;
    ZOV::TextLayoutManager::StateSaver saver(context);
    const ZOV::Rectangle track(bar);
    context.setLegacyColor(cZOVColor(55705, 55705, 55705, true), 1.0f);
    context.fillRectangle(track);
    // A maximum of 0 must not reach the division below. The value is capped at the maximum, so the
    // fill can't run past the track: 30 of 120 on a track 280 wide fills 70.
    if (maximum > 0 && current > 0) {
        const Long value = current < maximum ? current : maximum;
        const float width = track.size().width() * float(value) / float(maximum);
        context.setLegacyColor(
            mBarActive ? cZOVColor(13107, 29491, 55705, true) : cZOVColor(36044, 36044, 36044, true), 1.0f);
        context.fillRectangle(ZOV::Rectangle(track.minX(), track.minY(), track.minX() + width, track.maxY()));
    }
    context.setLegacyColor(cZOVColor(29491, 29491, 29491, true), 1.0f);
    context.setLineWidth(1.0f);
    context.strokeRectangle(
        ZOV::Rectangle(track.minX() + 0.5f, track.minY() + 0.5f, track.maxX() - 0.5f, track.maxY() - 0.5f));
}
