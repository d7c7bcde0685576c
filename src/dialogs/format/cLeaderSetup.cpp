/*
 * Runs the dialog that edits the look and attachment point of the leaders selected in a schedule
 * view. Show merges the selection into one leader, mLeader, whose style is a private duplicate;
 * the setup handlers fill the controls from it, and the link panel works on that duplicate
 * directly. Apply collects the selection again and gives each leader it finds its own copy of the
 * style, while Cancel discards the duplicate without writing to the document. SetupLeader has to
 * run before the controls are set up, because the link panel's handler throws when there is no
 * style.
 */
#include "dialogs/format/cLeaderSetup.h"

#include <exception>
#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "document/cVPlnDB.h"
#include "document/items/cLeaderTbl.h"
#include "document/links/cLinkStyle.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cSeparator.h"
#include "ui/control/cStaticText.h"
#include "ui/pane/cView.h"
#include "ui/panel/cCommonLink.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/gantt/cSchedSRE.h"

using namespace VADIZ;

namespace {

constexpr const char* kLeaderSetup_Source = "UI/Dialogs/uiLeaderSetup";
// The two values the hidden mode check box can be given; Apply compares against the mixed one.
constexpr Long kLeaderSetup_Mixed = 4;
constexpr Long kLeaderSetup_Off = 8;
// The ordinary bar's entries: start, bar, end, revised start, bar and end, actual bar.
constexpr Int kLeaderSetup_BarPoints[7] = {1, 2, 3, 4, 5, 6, 8};

// Does not own the dialog; the destructor clears it, so it does not outlive the object.
cLeaderSetup* sLeaderSetup_Shown = nullptr;

// File, record and number let Apply find the line in its table again; leader is a snapshot taken
// when the selection was read. Users of the list do not free the snapshot's style.
struct LeaderSetup_Entry {
    UInt file = 0;
    UInt record = 0;
    Long number = 0;
    rLeaderTL leader;
};

// The leaders among the view's selected entries, in order; links between bars are left out.
std::vector<LeaderSetup_Entry> LeaderSetup_Leaders(cSchedSRE* view) {
    std::vector<LeaderSetup_Entry> out;
    auto* report = view ? dynamic_cast<cSchedSRpt*>(view->SRE_SRpt()) : nullptr;
    if (!report) return out;
    for (const rSelTL& l : SelTable_Lines(view->SRE_SelTbl())) {
        LeaderSetup_Entry e;
        if (!report->SchedSRpt_Get_Item_Link(l.line, Long(l.a), Long(l.b), &e.file, &e.record, &e.leader,
                                             nullptr))
            continue;
        // Leaders without a style are dropped here, which is why SetupLeader can duplicate the
        // first one's style without a check.
        if (e.file == kBarsFile || (e.file != kTextBlocksFile && e.file != kPicturesFile) || !e.leader.style)
            continue;
        e.number = Long(l.b);
        out.push_back(e);
    }
    return out;
}

}  // namespace

cLeaderSetup* cLeaderSetup::Shown() { return sLeaderSetup_Shown; }

bool cLeaderSetup::Show(cSchedSRE* view) {
    if (!view) return false;
    // Remembered so that a dialog opened while another is shown puts the outer one back at the
    // end.
    cLeaderSetup* outer = sLeaderSetup_Shown;
    bool ok = false;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kLeaderSetup_Source, __LINE__);
        auto dialog = std::make_unique<cLeaderSetup>(window.get(), view);
        dialog->SetupLeader();
        // With no usable leader selected the style is still null, and the dialog is given up
        // before its window is created.
        if (!dialog->mLeader.style)
            throw cZOVException("mLeader.LinkStyle is NULL", kLeaderSetup_Source, __LINE__);
        window->AttachPaneHelper(dialog.get());
        // The unique_ptr is released after attaching, so a throw while attaching still frees the
        // dialog. From here on it belongs to the window.
        cLeaderSetup* d = dialog.release();
        window->Create();
        sLeaderSetup_Shown = d;
        window->Show();
        ok = window->mLastButtonID == cDialogWindow::kOkButton;
    } catch (const std::exception& e) {
        W_Bug((std::string("cLeaderSetup::Show - ") + e.what()).c_str());
    }
    // The window was destroyed at the end of the try block, and the dialog's destructor may have
    // cleared the pointer, so the outer dialog is restored last.
    sLeaderSetup_Shown = outer;
    return ok;
}

cLeaderSetup::cLeaderSetup(cDialogWindow* window, cSchedSRE* view) : mWindow(window), mView(view) {
    if (!view) throw cZOVException("aView is NULL", kLeaderSetup_Source, __LINE__);
}

cLeaderSetup::~cLeaderSetup() {
    if (sLeaderSetup_Shown == this) sLeaderSetup_Shown = nullptr;
    DISP_Obj(mLeader.style);
    mLeader.style = nullptr;
}

// For an ordinary bar, entry 7 gives point 8 and an entry outside 1 to 7 gives 0, meaning no
// point. A milestone has two entries: 2 gives point 4, and any other value gives 1.
Int cLeaderSetup::AttachPoint_From_Entry(Long entry, bool milestone) {
    if (milestone) return entry == 2 ? 4 : 1;
    return entry >= 1 && entry <= 7 ? kLeaderSetup_BarPoints[entry - 1] : 0;
}

// Searches the forward mapping, so the two directions cannot drift apart: point 8 gives entry 7,
// or 2 for point 4 on a milestone. A point that no entry offers, such as 7, gives 0.
Long cLeaderSetup::Entry_From_AttachPoint(Int point, bool milestone) {
    for (Long entry = 1; entry <= (milestone ? 2 : 7); ++entry)
        if (AttachPoint_From_Entry(entry, milestone) == point) return entry;
    return 0;
}

// Can be called again: the earlier duplicate is freed first. One leader attached to a milestone
// bar is enough to set mMilestone for the whole selection.
void cLeaderSetup::SetupLeader() {
    DISP_Obj(mLeader.style);
    mLeader = rLeaderTL{};
    mMilestone = false;
    cVPlnDB* db = mView->utilDB();
    bool first = true;
    for (const LeaderSetup_Entry& e : LeaderSetup_Leaders(mView)) {
        if (e.leader.kind == kTargetBar && db && e.leader.toItem.target != 0 &&
            db->isMilestoneBarStyle(e.leader.toItem.target))
            mMilestone = true;
        if (first) {
            mLeader = e.leader;
            // The duplicate replaces the borrowed pointer, so edits and the later disposal do not
            // reach the document's own style.
            mLeader.style = e.leader.style->LinkStyle_Duplicate();
            first = false;
        } else {
            SetGrpLeaderForMultSelections(mLeader, e.leader);
        }
    }
}

// Folds the next leader into the merged one; equal values stay and differing ones turn into a
// mixed marker. A marker lasts: with widths 2, 3 and 2, the second leader sets NilI, and the third
// differs from NilI, so it stays.
void cLeaderSetup::SetGrpLeaderForMultSelections(rLeaderTL& merged, const rLeaderTL& next) {
    if (merged.kind != next.kind) merged.kind = NilI;
    if (merged.toItem.value != next.toItem.value) merged.toItem.value = UInt(NilI);
    if (merged.toItem.side != next.toItem.side) merged.toItem.side = NilI;
    cLinkStyle* a = merged.style;
    const cLinkStyle* b = next.style;
    if (!a || !b) return;
    // Shape, flag and colours get ordinary values when they differ, so afterwards a mix cannot be
    // told from a real 1, false or black.
    if (a->mShape != b->mShape) a->mShape = 1;
    if (a->mFlag != b->mFlag) a->mFlag = false;
    // The list deduces a single member pointer type, so a field of another type needs its own
    // comparison.
    for (auto field : {&cLinkStyle::mLinePattern, &cLinkStyle::mLineWidth, &cLinkStyle::mFillPattern,
                       &cLinkStyle::mArrowKind})
        if (a->*field != b->*field) a->*field = NilI;
    if (a->mLineColor != b->mLineColor) a->mLineColor = cZOVColor::black;
    if (a->mFillColor != b->mFillColor) a->mFillColor = cZOVColor::black;
    // The head's angle stands for the head: a differing length marks it mixed too.
    if (a->mArrowHead.halfAngle != b->mArrowHead.halfAngle || a->mArrowHead.length != b->mArrowHead.length)
        a->mArrowHead.halfAngle = NilD;
    if (a->mArrowHead.length != b->mArrowHead.length) a->mArrowHead.length = NilI;
}

bool cLeaderSetup::HandleViewSetup(cView* view, ULong id) {
    if (id != kContentView) return false;
    mContentView = view;
    return true;
}

bool cLeaderSetup::HandleCommonViewSetup(cCommonView* view, ULong id) {
    if (id != kLinkPanel) return false;
    mLinkView = dynamic_cast<cCommonLink*>(view);
    mLinkHelper = dynamic_cast<cCommonLinkHelper*>(view->GetPaneHelper());
    if (!mLinkView || !mLinkHelper)
        throw cZOVException("cLeaderSetup::HandleCommonViewSetup mCommonLinkHelper control is NULL",
                            kLeaderSetup_Source, __LINE__);
    if (!mLeader.style) throw cZOVException("mLeader.LinkStyle is NULL", kLeaderSetup_Source, __LINE__);
    // The helper gets the same pointer, not a copy, so what the panel changes through it is
    // already in mLeader.style when Apply runs. The dialog remains the owner.
    mLinkHelper->mLinkStyle = mLeader.style;
    mLinkHelper->mArrowType = 1;
    return true;
}

// The edit itself is already in the shared style, so marking the dialog dirty is enough.
bool cLeaderSetup::HandleCommonViewModified(cCommonView*, ULong id) {
    if (id != kLinkPanel) return false;
    SetDirty();
    return true;
}

bool cLeaderSetup::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id != kAttachPopUp) return false;
    // The entries are replaced on the first setup, before the value is set, because the value is
    // an index into them. Their order must match AttachPoint_From_Entry: milestone first, revised
    // milestone second.
    if (!mAttachPopUp && mMilestone) {
        popup->ClearStrings();
        std::wstring milestone, revised;
        if (mWindow) {
            mWindow->GetDialogString(milestone, kMilestoneString);
            mWindow->GetDialogString(revised, kRevisedMilestoneString);
        }
        popup->AddStrings({milestone, revised});
    }
    mAttachPopUp = popup;
    const bool bar = mLeader.kind == kTargetBar;
    // A selection of mixed kinds has NilI as its kind, so it lands in the disabled case here, and
    // Apply then leaves the attachment alone.
    popup->SetControlValue(bar ? Entry_From_AttachPoint(Int(mLeader.toItem.value), mMilestone) : 0);
    if (bar)
        popup->Enable();
    else
        popup->Disable();
    return true;
}

bool cLeaderSetup::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (id != kAttachPopUp) return false;
    // A result of 0 means the entry names no point, and the previous one is kept.
    if (const Int point = AttachPoint_From_Entry(popup->GetControlValue(), mMilestone))
        mLeader.toItem.value = UInt(point);
    SetDirty();
    return true;
}

bool cLeaderSetup::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id != kModeCheckBox) return false;
    if (!mModeCheckBox) {
        // The box stays hidden and just carries to Apply whether the selected leaders' modes
        // differed at first setup.
        box->Hide();
        // Mixed modes stay each leader's own.
        box->SetControlValue(mLeader.toItem.side == NilI ? kLeaderSetup_Mixed : kLeaderSetup_Off);
    }
    mModeCheckBox = box;
    return true;
}

bool cLeaderSetup::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id != kLabel) return false;
    mLabel = text;
    return true;
}

bool cLeaderSetup::HandleSeperatorSetup(cSeparator* separator, ULong id) {
    if (id != kSeparator) return false;
    mSeparator = separator;
    return true;
}

// Works on the selection as it is now, not on the list read when the dialog opened.
bool cLeaderSetup::HandleApplyButtonClick() {
    cVPlnDB* db = mView->utilDB();
    if (!db || !mLeader.style) return true;
    const bool attach = mAttachPopUp && mAttachPopUp->IsEnabled();
    const Long entry = mAttachPopUp ? mAttachPopUp->GetControlValue() : 0;
    const bool setMode = !mModeCheckBox || mModeCheckBox->GetControlValue() != kLeaderSetup_Mixed;
    for (const LeaderSetup_Entry& e : LeaderSetup_Leaders(mView)) {
        auto* leaders = dynamic_cast<cLeaderTbl*>(db->VPlnDB_BlkLinkTbl(e.file, e.record));
        // Line numbers start at 1, and the table may have changed since the selection was made, so
        // the number is checked against its current length.
        rLeaderTL* line =
            leaders && e.number >= 1 && e.number <= leaders->mNumLines ? leaders->Leader(e.number) : nullptr;
        if (!line) continue;
        // Each leader owns its style: it gets a copy of the edited one, and the one it held goes.
        cLinkStyle* copy = mLeader.style->LinkStyle_Duplicate();
        // The copy is made before the old style is freed, so a failed copy leaves the leader with
        // the style it had.
        if (!copy) continue;
        DISP_Obj(line->style);
        line->style = copy;
        if (attach) {
            // Entry 0 means no common point was chosen, so each leader keeps its own; entry 7 on
            // an ordinary bar writes point 8.
            if (line->kind == kTargetBar && entry != 0)
                line->toItem.value = UInt(AttachPoint_From_Entry(entry, mMilestone));
            if (setMode) line->toItem.side = kAttachModeSet;
        }
    }
    if (cSRpt* report = mView->SRE_SRpt()) report->SRpt_VDate_All_SREs(0, 1);
    db->DB_Flag_Mod(true, nullptr);
    return true;
}

bool cLeaderSetup::HandleCancelButtonClick() {
    DISP_Obj(mLeader.style);
    mLeader.style = nullptr;
    // The helper shares the style just freed, so its pointer is cleared as well. With
    // mLeader.style null, a later Apply returns without changing anything.
    if (mLinkHelper) mLinkHelper->mLinkStyle = nullptr;
    return true;
}
