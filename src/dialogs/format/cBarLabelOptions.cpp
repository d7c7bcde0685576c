/*
 * Lets the user change one bar label on a font, a borders and a display page. Show attaches one
 * helper to the window and one to each page, and the pages work on copies held by the window's
 * helper: mTextInfo, mBorder and the display format inside mLabel. HandleApplyButtonClick gathers
 * the first two into mLabel, notes the two apply-to-all boxes and sets mResult to 1. Show copies
 * the label and both flags to the caller only for that result, so a cancelled dialog leaves the
 * caller's arguments as they were.
 */
#include "dialogs/format/cBarLabelOptions.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/date/cDateTime.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cTab.h"
#include "ui/panel/cCommonBorder.h"
#include "ui/panel/cCommonTextAttributes.h"
#include "ui/panel/cCommonView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {

const char* const kLabelOptionsSource = "UI/Dialogs/uiBarLabelOptions";
cBarLabelOptions* sShownLabelOptions = nullptr;
enum : Int { kKindDate = 8, kKindTime = 9, kKindNumber = 10, kKindDuration = 11, kKindPercent = 1006 };
// The flag bytes of a number's display format.
enum : int { kThousandsAt = 0, kMoneyAt = 1, kPercentAt = 2, kNegativeAt = 3 };

// A box that was never found counts as unchecked, and so does any value other than kValueOn.
bool Checked(const cCheckBox* box) { return box && box->GetControlValue() == cStandardControl::kValueOn; }
Long TwoState(bool on) { return on ? cStandardControl::kValueOn : cStandardControl::kValueOff; }

}  // namespace

cBarLabelOptions* cBarLabelOptions::Shown() { return sShownLabelOptions; }

// A failure before the dialog has closed is logged and gives 0, with all three reference arguments
// unchanged.
Long cBarLabelOptions::Show(cBarLabel& label, bool& applyBorderToAll, bool& applyFontToAll,
                            cVPlnDB* document) {
    Long result = 0;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("Failed to Read dialog resource", kLabelOptionsSource, __LINE__);
        auto owned = std::make_unique<cBarLabelOptions>(window.get(), label, document);
        // The raw pointer is needed because owned is empty after the release below, while the
        // pages and the result still have to be reached.
        cBarLabelOptions* self = owned.get();
        window->AttachPaneHelper(owned.release());
        const struct {
            ULong id;
            const char* missing;
        } pages[] = {{kFontPage, "Failed to find view 1"},
                     {kBordersPage, "Failed to find view 2"},
                     {kDisplayPage, "Failed to find view 3"}};
        // The page helpers are in place before Create. A layout that lacks one of the three views
        // throws here, so the dialog never opens with a page missing.
        for (const auto& page : pages) {
            cPane* view = window->FindPaneByID(page.id);
            if (!view) throw cZOVException(page.missing, kLabelOptionsSource, __LINE__);
            if (page.id == kFontPage) view->AttachPaneHelper(self->mFontTab = new cFontTab(self));
            if (page.id == kBordersPage) view->AttachPaneHelper(self->mBordersTab = new cBordersTab(self));
            if (page.id == kDisplayPage) view->AttachPaneHelper(self->mDisplayTab = new cDisplayTab(self));
        }
        window->Create();
        sShownLabelOptions = self;
        window->Show();
        sShownLabelOptions = nullptr;
        // The result is read while the window still exists, as the window has held the helper
        // since it was attached.
        result = self->mResult;
        if (result == 1) {
            label = self->mLabel;
            applyBorderToAll = self->mApplyBorderToAll;
            applyFontToAll = self->mApplyFontToAll;
        }
    } catch (const std::exception& e) {
        W_Bug((std::string("cBarLabelOptions::Show - ") + e.what()).c_str());
    }
    // Needed for the exception path, which jumps over the same line after Show.
    sShownLabelOptions = nullptr;
    return result;
}

// The text info and the border are copied twice: inside mLabel, where they keep their old values
// until OK, and into the members the pages edit.
cBarLabelOptions::cBarLabelOptions(cDialogWindow* window, const cBarLabel& label, cVPlnDB* document)
    : mWindow(window), mLabel(label), mTextInfo(label.mTextInfo), mBorder(label.mBorder),
      mDocument(document) {
    if (!window)
        throw std::invalid_argument(
            "cBarLabelOptions::cBarLabelOptions: cDialogWindow *aDialogWindow param is NULL");
    if (!document)
        throw std::invalid_argument("cBarLabelOptions::cBarLabelOptions: cVPlnDB *aVPlnDB param isNULL");
    // The name serves as sample text in the font and border panels; a label without a valid field
    // leaves it as it was.
    mLabel.GetLabel(document, mFieldName);
}

bool cBarLabelOptions::HandlePreSetup(cPane* pane, ULong id) {
    if (id != kTab) return false;
    mTab = dynamic_cast<cTab*>(pane);
    // A null pane and a pane of another type both end up here, since the cast gives null for
    // either.
    if (!mTab)
        throw cZOVException("cBarLabelOptions::HandlePreSetup: mTab control is NULL", kLabelOptionsSource,
                            __LINE__);
    return true;
}

bool cBarLabelOptions::HandleApplyButtonClick() {
    // Takes the border from the panel once more, so that a change the panel has not reported is
    // included. Without the panel or its helper, mBorder keeps the value last stored.
    if (mBordersTab && mBordersTab->mCommonBorder)
        if (auto* helper = dynamic_cast<cCommonBorderHelper*>(mBordersTab->mCommonBorder->GetPaneHelper()))
            mBorder = helper->mItemBorder;
    mLabel.mBorder = mBorder;
    mApplyBorderToAll = mBordersTab && Checked(mBordersTab->mApplyToAllCheck);
    mLabel.mTextInfo = mTextInfo;
    mApplyFontToAll = mFontTab && Checked(mFontTab->mApplyToAllCheck);
    mResult = 1;
    return true;
}

// ---- Font page ----

bool cBarLabelOptions::cFontTab::HandlePreSetup(cPane* pane, ULong id) {
    if (id == kFontPanel) {
        mCommonFont = dynamic_cast<cCommonView*>(pane);
        return true;
    }
    if (id == kFontToAllCheck) {
        // A control of another type gives a null pointer instead of an exception, and OK then
        // reads the box as unchecked.
        mApplyToAllCheck = dynamic_cast<cCheckBox*>(pane);
        return true;
    }
    return false;
}

bool cBarLabelOptions::cFontTab::HandleCommonViewSetup(cCommonView* view, ULong id) {
    if (id != kFontPanel) return false;
    if (auto* helper = dynamic_cast<cCommonTextAttributesHelper*>(view->GetPaneHelper())) {
        // mTextInfo already carries earlier edits, so a repeated setup shows the current font and
        // not the one the dialog opened with.
        helper->mSampleText = mParent->mFieldName;
        helper->Set_TInfo(mParent->mTextInfo);
    }
    return true;
}

bool cBarLabelOptions::cFontTab::HandleCommonViewModified(cCommonView* view, ULong id) {
    if (id != kFontPanel) return false;
    if (auto* helper = dynamic_cast<cCommonTextAttributesHelper*>(view->GetPaneHelper()))
        mParent->mTextInfo = helper->mTInfo;
    // Comes after mTextInfo is updated, because the borders page copies it into its own sample
    // when it is set up again.
    if (mParent->mWindow) mParent->mWindow->BroadcastPaneMessage(kMsgSetup, nullptr);
    return true;
}

// ---- Borders page ----

bool cBarLabelOptions::cBordersTab::HandlePreSetup(cPane* pane, ULong id) {
    if (id == kBorderPanel) {
        mCommonBorder = dynamic_cast<cCommonView*>(pane);
        return true;
    }
    if (id == kBorderToAllCheck) {
        mApplyToAllCheck = dynamic_cast<cCheckBox*>(pane);
        return true;
    }
    return false;
}

bool cBarLabelOptions::cBordersTab::HandleCommonViewSetup(cCommonView* view, ULong id) {
    if (id != kBorderPanel) return false;
    if (auto* helper = dynamic_cast<cCommonBorderHelper*>(view->GetPaneHelper())) {
        // The border and the sample text are loaded once, since the font page asks for a new setup
        // after each font change and loading again could overwrite a border being edited. The text
        // info below is refreshed on each setup so that the sample follows the font.
        if (!mLoaded) {
            mLoaded = true;
            helper->mItemBorder = mParent->mBorder;
            helper->mSampleText = mParent->mFieldName;
        }
        helper->mTInfo = mParent->mTextInfo;
    }
    return true;
}

bool cBarLabelOptions::cBordersTab::HandleCommonViewModified(cCommonView* view, ULong id) {
    if (id != kBorderPanel) return false;
    // Keeps the parent's border in step with the panel while the dialog is open.
    if (auto* helper = dynamic_cast<cCommonBorderHelper*>(view->GetPaneHelper()))
        mParent->mBorder = helper->mItemBorder;
    return true;
}

// ---- Display page ----

Int cBarLabelOptions::cDisplayTab::Kind() const {
    // Resource numbers arrive as 10 and resource durations as 11, so this page treats them like
    // plain ones.
    return mParent->mLabel.GetLabelFieldType(mParent->mDocument);
}

// Checks just that each control has the type its handlers expect, and throws if not. No pointer is
// kept, as the handlers are passed the control they work on.
bool cBarLabelOptions::cDisplayTab::HandlePreSetup(cPane* pane, ULong id) {
    const struct {
        ULong id;
        const char* member;
    } controls[] = {{kDecimalsSpin, "mDecimalPlacesSpin"},
                    {kMoneyCheck, "mMoneyCheck"},
                    {kPercentCheck, "mPercentCheck"},
                    {kNegativeCheck, "mNegativeCheck"},
                    {kThousandsCheck, "mThousandsCheck"},
                    {kDatePopUp, "mDatePopUp"},
                    {kTimePopUp, "mTimePopUp"}};
    for (const auto& c : controls)
        if (c.id == id) {
            // The decimals control must be a spin box, the date and time controls pop-ups, and the
            // remaining four check boxes.
            const bool right = c.id == kDecimalsSpin ? dynamic_cast<cSpinBox*>(pane) != nullptr
                               : c.id == kDatePopUp || c.id == kTimePopUp
                                   ? dynamic_cast<cPopUpMenu*>(pane) != nullptr
                                   : dynamic_cast<cCheckBox*>(pane) != nullptr;
            if (!right)
                throw cZOVException((std::string("cFormatBarStyles::cFontTab::HandlePreSetup: ") + c.member +
                                     " control is NULL")
                                        .c_str(),
                                    kLabelOptionsSource, __LINE__);
            return true;
        }
    return false;
}

bool cBarLabelOptions::cDisplayTab::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (id != kDecimalsSpin) return false;
    const Int kind = Kind();
    const rFldDisp& f = mParent->mLabel.mDisplayFormat;
    // The decimals sit in word 4 for a number or a percentage and in word 1 for a duration. Other
    // kinds have none, so the box shows a disabled 0.
    if (kind == kKindNumber || kind == kKindPercent) {
        spin->Enable();
        spin->SetInteger(f.Word(4));
    } else if (kind == kKindDuration) {
        spin->Enable();
        spin->SetInteger(f.Word(1));
    } else {
        spin->Disable();
        spin->SetInteger(0);
    }
    return true;
}

bool cBarLabelOptions::cDisplayTab::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id != kDecimalsSpin) return false;
    const Int kind = Kind();
    rFldDisp& f = mParent->mLabel.mDisplayFormat;
    // Other kinds must not be written here: for a date, word 1 is the form of the date and not a
    // count of decimals.
    if (kind == kKindNumber || kind == kKindPercent) f.Set_Word(4, Int(spin->GetInteger()));
    if (kind == kKindDuration) f.Set_Word(1, Int(spin->GetInteger()));
    return true;
}

namespace {
// Maps a check box to its byte in the display format; -1 tells the two handlers below that the
// control is not one of the four.
int FlagAt(ULong id) {
    switch (id) {
    case cBarLabelOptions::kMoneyCheck:
        return kMoneyAt;
    case cBarLabelOptions::kPercentCheck:
        return kPercentAt;
    case cBarLabelOptions::kNegativeCheck:
        return kNegativeAt;
    case cBarLabelOptions::kThousandsCheck:
        return kThousandsAt;
    default:
        return -1;
    }
}
}  // namespace

bool cBarLabelOptions::cDisplayTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    const int at = FlagAt(id);
    if (at < 0) return false;
    const Int kind = Kind();
    bool enabled = false;
    // What is enabled follows the kind: a number has all four boxes, percent complete has percent
    // and thousands, a duration has thousands alone, and other kinds have none.
    if (id == kMoneyCheck || id == kNegativeCheck) enabled = kind == kKindNumber;
    if (id == kPercentCheck) enabled = kind == kKindNumber || kind == kKindPercent;
    if (id == kThousandsCheck) enabled = kind == kKindNumber || kind == kKindDuration || kind == kKindPercent;
    enabled ? box->Enable() : box->Disable();
    box->SetControlValue(TwoState(mParent->mLabel.mDisplayFormat.bytes[at] != 0));
    if (id == kMoneyCheck && mParent->mDocument) {
        // The money box is captioned with the document's currency symbol, entry 0 first and entry
        // 1 if that is empty. If both are empty it keeps the caption it has.
        cStr symbol = mParent->mDocument->DB_CurrencySymbol(0);
        if (symbol.Str_Length() == 0) symbol = mParent->mDocument->DB_CurrencySymbol(1);
        std::wstring text;
        symbol.Str_Get(text);
        if (!text.empty()) box->SetDescriptor(text);
    }
    return true;
}

bool cBarLabelOptions::cDisplayTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    const int at = FlagAt(id);
    if (at < 0) return false;
    // The change goes straight into the working label, so OK has nothing to collect from this
    // page.
    mParent->mLabel.mDisplayFormat.bytes[at] = Checked(box) ? 1 : 0;
    return true;
}

bool cBarLabelOptions::cDisplayTab::HandlePopUpMenuSetup(cPopUpMenu* menu, ULong id) {
    rFldDisp& f = mParent->mLabel.mDisplayFormat;
    if (id == kDatePopUp) {
        menu->ClearStrings();
        // The codes belong to the entries just removed, so they are cleared together with them.
        for (Long& code : mDateCodes) code = 0;
        if (Kind() != kKindDate) {
            menu->SetControlValue(0);
            menu->Disable();
            return true;
        }
        std::vector<std::wstring> texts;
        // Offers today's date in 5 forms by 3 types, at most 15 entries. Two styles that give the
        // same text today share one entry, which keeps the code of the first one found.
        for (Int form = 1; form <= 5; ++form)
            for (Int type = 1; type <= 3; ++type) {
                cStr text;
                cDateTime::DateTime_Current_DateStr(&text, type, form);
                std::wstring w;
                text.Str_Get(w);
                if (std::find(texts.begin(), texts.end(), w) != texts.end()) continue;
                texts.push_back(w);
                // The text is already in the list, so its size is the entry's number counted from
                // 1, and mDateCodes needs slots up to 15. Type 2 in form 4 is stored as 24, which
                // the click handler splits into 24 / 10 = 2 and 24 % 10 = 4.
                mDateCodes[texts.size()] = type * 10 + form;
            }
        menu->AddStrings(texts);
        cStr own;
        // The label's own style is matched by its text and not by its code, so a style left out as
        // a duplicate still selects the entry that looks the same. Without a match the value stays
        // 0.
        cDateTime::DateTime_Current_DateStr(&own, f.Word(0), f.Word(1));
        std::wstring w;
        own.Str_Get(w);
        Long chosen = 0;
        for (size_t i = 0; i < texts.size() && chosen == 0; ++i)
            if (texts[i] == w) chosen = Long(i + 1);
        menu->SetControlValue(chosen);
        menu->Enable();
        return true;
    }
    if (id == kTimePopUp) {
        Kind() == kKindTime ? menu->Enable() : menu->Disable();
        // Any word 0 other than 2 shows as the first entry, but nothing is stored until the user
        // picks one.
        menu->SetControlValue(f.Word(0) == 2 ? 2 : 1);
        return true;
    }
    return false;
}

bool cBarLabelOptions::cDisplayTab::HandlePopUpMenuClick(cPopUpMenu* menu, ULong id) {
    rFldDisp& f = mParent->mLabel.mDisplayFormat;
    const Long item = menu->GetControlValue();
    if (id == kDatePopUp) {
        // An item outside 1 to 15, or one without a code, gives 0 here, and the two lines below
        // then store 3 in both words.
        const Long code = item >= 1 && item <= 15 ? mDateCodes[item] : 0;
        f.Set_Word(0, Int(code > 0 ? code / 10 : 3));
        f.Set_Word(1, Int(code > 0 ? code % 10 : 3));
        return true;
    }
    if (id == kTimePopUp) {
        // Another item number leaves the stored time style as it is.
        if (item == 1 || item == 2) f.Set_Word(0, Int(item));
        return true;
    }
    return false;
}
