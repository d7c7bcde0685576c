// The field services of the activity information form: reading and writing the current activity
// and bar, bar styles, hidden and fixed-duration state, and the action cells of the Columns pages.
#include <cstring>
#include <memory>

#include "core/app/IPromptHost.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "database/hyperlink/cURLObj.h"
#include "dialogs/view/cActivityInfo.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "document/styles/rBarStyle.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/exchange/cGraphicImportExport.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/legacy/cLegacyImage.h"
#include "ui/pane/cRect.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/status/cRstrMon.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/editor/ISREDialogsHost.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// The first two numbers are fields of the activities file, the next two fields of the bars file. A
// field number means nothing without its file, so each must be paired with the file constant it
// belongs to.
constexpr UInt kAIActNameFld = 2;
constexpr UInt kAIActNotesFld = 9;
constexpr UInt kAIBarStyleFld = 26;
constexpr UInt kAIBarActivityFld = 27;
// These are masks for the word that VPlnDB_BarBits returns, not values to compare with. A bar can
// carry both at once: bits of 20 hold 16 and 4, so the order in which a method tests them decides
// which rule such a bar follows.
constexpr Int kAISummaryBit = 4;
constexpr Int kAIMasterSummaryBit = 16;
constexpr Long kAICalendarStyleTip = 138;

std::wstring ActivityFieldsWide(const cStr& text) {
    std::wstring out;
    text.Str_Get(out);
    return out;
}

// The shared path from a stored value to display text for the form's getters. Record 0 stands for
// no current activity or bar and gives an empty text, as do a null database and a field that is
// not found, so the callers need no tests of their own.
std::wstring ActivityFieldText(cVPlnDB* db, UInt file, UInt field, UInt record) {
    cFld* f = db ? db->DB_Fld(file, field) : nullptr;
    if (!f || record == 0) return {};
    cStr text;
    f->Fld_Cpy_Value_To_Str(f->Fld_Get_Value(record, true), nullptr, &text);
    return ActivityFieldsWide(text);
}

// The notes editor gives and takes CR LF; the fields keep single CRs.
std::wstring NotesToCRLF(const std::wstring& in) {
    std::wstring out;
    for (wchar_t c : in) {
        out.push_back(c);
        if (c == L'\r') out.push_back(L'\n');
    }
    return out;
}

std::wstring NotesFromCRLF(const std::wstring& in) {
    std::wstring out;
    for (size_t i = 0; i < in.size(); ++i) {
        out.push_back(in[i]);
        // Only an LF directly after a CR is skipped, so "a\r\nb" becomes "a\rb" while an LF
        // standing alone is kept as text. The length test keeps a CR at the very end from reading
        // past the string.
        if (in[i] == L'\r' && i + 1 < in.size() && in[i + 1] == L'\n') ++i;
    }
    return out;
}

ZOV::Rectangle ActionCellRectangle(const VADIZ::cRect& r) {
    return ZOV::Rectangle(float(r.left), float(r.top), float(r.right), float(r.bottom));
}

}  // namespace

// ---- Reading ----

std::wstring cActivityInfo::GetActivityFieldValue(UInt column) const {
    return ActivityFieldText(mDB, kActivitiesFile, GetActivityField(column).fieldID, mActivityID);
}

// The value comes back as stored, without conversion to text, because a picture field holds an
// object pointer that DrawActivityAction has to take out itself. With no field or no current
// activity the result is an empty rValue.
rValue cActivityInfo::GetActivityFieldRawValue(UInt column) const {
    cFld* f = mDB ? mDB->DB_Fld(kActivitiesFile, GetActivityField(column).fieldID) : nullptr;
    return f && mActivityID != 0 ? f->Fld_Get_Value(mActivityID, true) : rValue{};
}

std::wstring cActivityInfo::GetBarFieldValue(UInt column) const {
    return ActivityFieldText(mDB, kBarsFile, GetBarField(column).fieldID, mBarID);
}

std::wstring cActivityInfo::GetActivityName() const {
    return ActivityFieldText(mDB, kActivitiesFile, kAIActNameFld, mActivityID);
}

std::wstring cActivityInfo::GetActivityNotes() const {
    return ActivityFieldText(mDB, kActivitiesFile, kAIActNotesFld, mActivityID);
}

bool cActivityInfo::IsMilestone() const {
    if (!mDB || mBarID == 0) return false;
    const UInt style = mDB->DB_Get_UInt(kBarsFile, kBarsFile, kAIBarStyleFld, mBarID);
    if (style == NilUI) return false;
    rBarStyle record;
    if (!mDB->VPlnDB_Get_BarStyle(style, &record, true, false)) return false;
    Int kind = 0;
    // The kind of a style is the Int at the start of the record's header. It is copied out by
    // bytes, so the header needs neither the type nor the alignment of an Int.
    std::memcpy(&kind, record.header, sizeof kind);
    return kind == kBarStyle_Milestone;
}

Long cActivityInfo::DurUnitsStringIndex(Long units) {
    // The odd units run through 2001 to 2006 and the even ones through 2007 to 2012. Units 3 read
    // entry 2 and give 2002, units 4 read entry 3 and give 2008; a number outside 1 to 12 gives 0.
    static constexpr Long kStrings[12] = {2001, 2007, 2002, 2008, 2003, 2009,
                                          2004, 2010, 2005, 2011, 2006, 2012};
    return units >= 1 && units <= 12 ? kStrings[units - 1] : 0;
}

std::wstring cActivityInfo::GetDurUnitsString() const {
    return mDB ? DialogString(DurUnitsStringIndex(mDB->getDurationUnits())) : std::wstring();
}

// ---- Writing ----

Long cActivityInfo::BarLine() const {
    if (!mDB || mBarID == 0) return 0;
    const UInt activity = mDB->DB_Get_UInt(kBarsFile, kBarsFile, kAIBarActivityFld, mBarID);
    cSchedSRpt* report = GetSRpt();
    return report && activity != 0 && activity != NilUI ? report->SRpt_RecDisTbl_RecLNum(activity) : 0;
}

void cActivityInfo::SetActivityFieldValue(UInt column, const std::wstring& text) {
    EnterActivityStr(GetActivityField(column).fieldID, text);
}

void cActivityInfo::SetActivityName(const std::wstring& text) { EnterActivityStr(kAIActNameFld, text); }
void cActivityInfo::SetActivityNotes(const std::wstring& text) { EnterActivityStr(kAIActNotesFld, text); }

// Both the column setters and the name and notes setters end here. SetDirty is reached only when
// the view has accepted the value; a refused one still goes through ValidateHelperParent. Without
// a view, a report or a current activity nothing happens.
void cActivityInfo::EnterActivityStr(UInt field, const std::wstring& text) {
    cSchedSRpt* report = GetSRpt();
    if (!mSRE || !report || mActivityID == 0) return;
    const Long line = report->SRpt_RecDisTbl_RecLNum(mActivityID);
    cStr value;
    value.Str_Cpy(text);
    if (!mSRE->setActivityValue(mActivityID, Int(line), field, value)) {
        ValidateHelperParent();
        return;
    }
    SetDirty();
    ValidateHelperParent();
}

void cActivityInfo::SetBarFieldValue(UInt column, const std::wstring& text) {
    EnterBarStr(GetBarField(column).fieldID, text);
}

void cActivityInfo::EnterBarStr(UInt field, const std::wstring& text) {
    cSchedSRpt* report = GetSRpt();
    if (!mSRE || !report || mBarID == 0) return;
    cStr value;
    value.Str_Cpy(text);
    bool changed = false;
    // The report answers in two ways: the result tells whether the text was accepted, and changed
    // whether it altered the stored value. A refused text only validates the form, and an accepted
    // one that changes nothing returns before the costly recalculation.
    if (!report->setBarValue(mBarID, BarLine(), field, &value, &changed)) {
        ValidateHelperParent();
        return;
    }
    if (!changed) return;
    // The value went in through the report, so the recalculation is started here. The schedule
    // comes first because the summaries are drawn from the dates it sets. SetTaskWorkCalendar and
    // DeleteLink keep the same order.
    mSRE->calculateSchedule();
    mSRE->calculateSummaryBars(false);
    mSRE->calculateGraphSummaries();
    mSRE->calculateColumnSummaries();
    mSRE->calculateCriticalPath();
    InvalidateMainUtil();
    SetDirty();
    ValidateHelperParent();
}

// Unlike EnterBarStr this takes a typed value and hands it to the view instead of the report, with
// no recalculation of its own. The result tells the caller whether the value was stored; the form
// is marked dirty only if it was.
bool cActivityInfo::EnterBarValue(UInt field, const rValue& value) {
    if (!mSRE || mBarID == 0) return false;
    const bool stored = mSRE->setBarValue(mBarID, Int(BarLine()), field, value);
    if (stored) {
        SetDirty();
        ValidateHelperParent();
    }
    return stored;
}

void cActivityInfo::SetBarStyle(Int style) {
    cSchedSRpt* report = GetSRpt();
    if (!mDB || !mSRE || !report || mBarID == 0) return;
    const Int bits = mDB->VPlnDB_BarBits(mBarID);
    // A summary bar takes its style from its activity's data, so the style is set there first. It
    // is then read back and written to the bar's own field, which keeps the two equal even if the
    // data holds something other than the number passed in.
    if (bits & kAISummaryBit) {
        if (auto* data = dynamic_cast<cActData*>(report->VPlnSRpt_RecData(BarLine()))) {
            data->SetSumBarStyle(UInt(style));
            const UInt id = data->SumBarStyle();
            mDB->DB_Put_Value(kBarsFile, kAIBarStyleFld, mBarID, rValue(&id, 0, sizeof id));
        }
        mSRE->SRE_Inval_Lines();
        if (mResourceEditor) mResourceEditor->SRE_Inval_Lines();
    } else {
        // The schedule's command below is given only the bar and no style, so the chosen style has
        // to be the document's current one before that call. The calendar's command receives the
        // style as an argument.
        mDB->setCurrentBarStyleId(UInt(style));
        if (auto* calendar = dynamic_cast<cCalendarView*>(mMainUtil)) {
            // The calendar asks first, as its own bar-style command does; Cancel keeps the bar's style.
            const cCalViewProp* props = calendar->CalViewUtil_ActiveProps();
            if (props && props->mBarStyleMode == 2 &&
                calendar->CalViewUtil_SelectionType() == cCalendarView::kSelBars &&
                !PromptHost().QwikTips_Show(kAICalendarStyleTip)) {
                ValidateHelperParent();
                return;
            }
            calendar->VPlnCalViewUtil_VDate_Selected_BarStls(Long(mBarID), UInt(style));
        } else {
            mSRE->VPlnSRE_VDate_Selected_BarStls(mBarID);
        }
    }
    InvalidateMainUtil();
    SetDirty();
    ValidateHelperParent();
}

void cActivityInfo::SetHidden(bool hidden) {
    cSchedSRpt* report = GetSRpt();
    if (!mDB || !mSRE || !report || mBarID == 0) return;
    const Int bits = mDB->VPlnDB_BarBits(mBarID);
    // The master bit is tested before the summary bit, so a bar with bits 20 is handled as a
    // master summary. For that one, option 1 hides and 2 shows, and the summary bars are
    // recalculated. Any other summary bar is left as it is.
    if (bits & kAIMasterSummaryBit) {
        if (auto* data = dynamic_cast<cActData*>(report->VPlnSRpt_RecData(BarLine())))
            data->ActData_Set_MasterSumOption(hidden ? 1 : 2);
        report->addSummaryBarUpdate(mBarID);
        report->calculateSummaryBars(false);
    } else if (bits & kAISummaryBit) {
        return;
    } else {
        report->hideBar(mBarID, hidden);
        // Hiding a bar can leave the report in need of a restore. The view is told the state
        // either way, so an earlier flag is also cleared, while the monitor is notified only when
        // a restore is needed.
        const bool restore = report->SRpt_Needs_Restored();
        mSRE->SRE_Flag_Master_Info_Loaded(restore);
        if (restore)
            if (cRstrMon* monitor = report->VPlnSRpt_RstrMon()) monitor->RstrMon_Flag_Filtered(2, nullptr);
    }
    report->calculateGraphSummaries();
    report->calculateColumnSummaries();
    InvalidateMainUtil();
}

// The calendar decides which hours count as working time, so a new one can move the bar's dates.
// The whole schedule is therefore recalculated before the window is repainted.
void cActivityInfo::SetTaskWorkCalendar(Long id) {
    cSchedSRpt* report = GetSRpt();
    if (!mDB || !report || mBarID == 0) return;
    mDB->setTaskWorkCalendarId(mBarID, id);
    report->calculateSchedule();
    report->calculateSummaryBars(true);
    report->calculateGraphSummaries();
    report->calculateColumnSummaries();
    report->calculateCriticalPath();
    InvalidateMainUtil();
}

// ---- Action cells ----

void cActivityInfo::DrawActivityAction(ZOV::DrawingContext& context, UInt column,
                                       const VADIZ::cRect& cell) const {
    const ActivityField entry = GetActivityField(column);
    const ZOV::Rectangle r = ActionCellRectangle(cell);
    switch (entry.kind) {
    case 1:
    case 8:
        context.drawImageFromBundleResources(cStr("Info_Notes.png"), r);
        return;
    case 4:
        context.drawImageFromBundleResources(cStr("Info_Link.png"), r);
        return;
    case 9: {
        const rValue value = GetActivityFieldRawValue(column);
        if (value.empty()) {
            context.drawImageFromBundleResources(cStr("Info_Picture.png"), r);
            return;
        }
        // A picture value is the bytes of an object pointer. The size is checked before copying,
        // and a value of another size leaves the pointer null. The cast of a null pointer or of
        // another kind of object gives null too, and the broken picture is drawn.
        cObj* object = nullptr;
        if (value.size == Long(sizeof object)) std::memcpy(&object, value.bytes(), sizeof object);
        if (auto* image = dynamic_cast<ZOV::cLegacyImage*>(object)) {
            context.drawImage(*image, r, 5);
            return;
        }
        // This Rect takes top and left before bottom and right, while the rectangle built by
        // ActionCellRectangle starts with left and top. The sides must not be copied across in the
        // same order.
        const Rect box{Int(cell.top), Int(cell.left), Int(cell.bottom), Int(cell.right)};
        DRAW_BROKEN_PICTURE(context, box);
        return;
    }
    default:
        return;
    }
}

void cActivityInfo::DoActivityAction(UInt column) {
    const ActivityField entry = GetActivityField(column);
    cSchedSRpt* report = GetSRpt();
    if (!mSRE || !report) return;
    const Long line = report->SRpt_RecDisTbl_RecLNum(mActivityID);
    switch (entry.kind) {
    case 1:
    case 8: {
        ISREDialogsHost* dialogs = SREDialogsHost_Get();
        cStr text;
        text.Str_Cpy(NotesToCRLF(GetActivityFieldValue(column)));
        // A cancelled editor enters nothing.
        if (dialogs && dialogs->ShowNotes(*mSRE, mDB, kActivitiesFile, entry.fieldID, &text))
            EnterActivityStr(entry.fieldID, NotesFromCRLF(ActivityFieldsWide(text)));
        break;
    }
    case 4: {
        // A field without a link gets a new object for the dialog to fill. Whether found or
        // created, the object is released once at the end, after the view has had the chance to
        // store it, so no path may return between here and the release.
        cURLObj* url = report->getURLObject(mActivityID, kActivitiesFile, entry.fieldID);
        if (!url) url = new cURLObj();
        ISREDialogsHost* dialogs = SREDialogsHost_Get();
        if (dialogs && dialogs->ShowURLProperties(*mSRE, url))
            mSRE->setActivityValue(mActivityID, Int(line), entry.fieldID, url);
        url->release();
        break;
    }
    case 9:
        // A null image, when nothing was imported, leaves the field unchanged. Otherwise the
        // reference obtained here is given up after the value has been entered.
        if (ZOV::cLegacyImage* image = ZOV::cGraphicImportExport::ImportFileIntoImageObject(nullptr, true)) {
            mSRE->setActivityValue(mActivityID, Int(line), entry.fieldID, image);
            image->release();
        }
        break;
    default:
        break;
    }
    SetDirty();
    ValidateHelperParent();
}

void cActivityInfo::DrawBarAction(ZOV::DrawingContext& context, UInt column, const VADIZ::cRect& cell) const {
    const BarField entry = GetBarField(column);
    if (entry.kind == 1)
        context.drawImageFromBundleResources(cStr("Info_Notes.png"), ActionCellRectangle(cell));
    else if (entry.kind == 4)
        context.drawImageFromBundleResources(cStr("Info_Link.png"), ActionCellRectangle(cell));
}

// The bar's counterpart of DoActivityAction, for kinds 4 and 1 only. Notes return through
// EnterBarStr and so recalculate when the text has changed; a link goes directly to the view
// together with the bar's line.
void cActivityInfo::DoBarAction(UInt column) {
    const BarField entry = GetBarField(column);
    if (!mSRE || mBarID == 0) return;
    if (entry.kind == 4) {
        cSchedSRpt* report = GetSRpt();
        cURLObj* url = report ? report->getURLObject(mBarID, kBarsFile, entry.fieldID) : nullptr;
        if (!url) url = new cURLObj();
        ISREDialogsHost* dialogs = SREDialogsHost_Get();
        if (dialogs && dialogs->ShowURLProperties(*mSRE, url))
            mSRE->setBarValue(mBarID, Int(BarLine()), entry.fieldID, url);
        url->release();
    } else if (entry.kind == 1) {
        ISREDialogsHost* dialogs = SREDialogsHost_Get();
        cStr text;
        text.Str_Cpy(NotesToCRLF(GetBarFieldValue(column)));
        if (dialogs && dialogs->ShowNotes(*mSRE, mDB, kBarsFile, entry.fieldID, &text))
            EnterBarStr(entry.fieldID, NotesFromCRLF(ActivityFieldsWide(text)));
    }
    SetDirty();
    ValidateHelperParent();
}
