/*
 * Fills the controls of the dialog's four pages from the edited style held by the parent dialog
 * and writes the user's changes back there. A handler answers false for a control id that is not
 * its own. Setup handlers read the parent's mGraphBar, mCurrentType and mCurrentPart; click and
 * modified handlers store the new value, mark the page dirty when style data changed, and redraw
 * the preview. The pane pointers stay null until HandlePreSetup has bound them. The label pages
 * edit a copy of a part's label list, which takes effect when it is handed back through
 * SetLabelsList.
 */
#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "dialogs/format/cBarLabelOptions.h"
#include "dialogs/format/cFormatBarStyles.h"
#include "dialogs/format/cPointSetup.h"
#include "document/cVPlnDB.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/draw/TextLayoutManager.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cLineSizePopUp.h"
#include "ui/control/cPatternPopUp.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/pane/cRect.h"
#include "ui/pane/cView.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/graphics/BarGraphics.h"

using namespace VADIZ;
using CT = cGraphBar::ComponentType;
using CP = cGraphBar::ComponentPart;
using Tabs = cFormatBarStyles;

namespace {

const char* const kTabsSource = "UI/Dialogs/uiFormatBarStyles";
// The range used for byte-sized offsets is symmetric, -127 to 127, so -128 is not produced even
// though a signed byte could hold it.
constexpr Long kTabsByteLimit = 127;

[[noreturn]] void ThrowTabs(const std::string& message, Long line) {
    throw cZOVException(message.c_str(), kTabsSource, line);
}

// Gives false for a foreign id, so a chain of calls joined by || moves on to the next control and
// stops at the first match. On a match the pane must really be a T: a pane of another class, or a
// null one, throws here instead of leaving a null member to fail later.
template <class T>
bool Bind(cPane* pane, ULong id, ULong want, T*& member, const std::string& text) {
    if (id != want) return false;
    member = dynamic_cast<T*>(pane);
    if (!member) ThrowTabs(text + " control is NULL", __LINE__);
    return true;
}

// Parts drawn with a point symbol. The two leader ends count as points; the bar, the leader line
// and the whole bar do not, and for them the point controls are disabled.
bool IsPointPart(CP part) {
    return part == cGraphBar::kStartPoint || part == cGraphBar::kEndPoint ||
           part == cGraphBar::kMilestonePoint || part == cGraphBar::kLeaderStart ||
           part == cGraphBar::kLeaderEnd;
}

// Gives an empty text when there is no parent or no window yet, so a caller that sets a title from
// it has to test for empty.
std::wstring DialogString(cFormatBarStyles* parent, Long index) {
    std::wstring text;
    if (parent && parent->mWindow) parent->mWindow->GetDialogString(text, index);
    return text;
}

void SetEnabled(cPane* pane, bool on) {
    if (pane) on ? pane->Enable() : pane->Disable();
}

// The rows of the part pop-up: its first dialog string and its items' (component, part).
struct rPartRow {
    // The three flags together are the key of a row; RowFor compares them with the edited style.
    bool leaders, inBar, milestone;
    // The item texts are consecutive dialog strings, the one at index i being firstString + i. The
    // items below must therefore stay in the order of those strings.
    Long firstString;
    std::vector<std::pair<CT, CP>> items;
};

// One row for each of the eight combinations of the three flags. With leaders on, the revised
// start, bar and end give way to the leader start and leader line, and the leader end gets no item
// of its own. With the actual shown in the scheduled bar, a bar style offers the actual bar but
// not its two end points. The table is static, so references into it stay valid after the call.
const std::vector<rPartRow>& PartRows() {
    constexpr CT S = cGraphBar::kScheduled, R = cGraphBar::kRevised, A = cGraphBar::kActual;
    constexpr CP st = cGraphBar::kStartPoint, b = cGraphBar::kBar, e = cGraphBar::kEndPoint,
                 m = cGraphBar::kMilestonePoint, ll = cGraphBar::kLeaderLine, ls = cGraphBar::kLeaderStart;
    static const std::vector<rPartRow> rows = {
        {false,
         false,
         false,
         1200000,
         {{S, st}, {S, b}, {S, e}, {R, st}, {R, b}, {R, e}, {A, st}, {A, b}, {A, e}}},
        {false, false, true, 1800000, {{S, m}, {R, m}, {A, m}}},
        {false, true, false, 1100000, {{S, st}, {S, b}, {S, e}, {R, st}, {R, b}, {R, e}, {A, b}}},
        {false, true, true, 1700000, {{S, m}, {R, m}, {A, m}}},
        {true, false, false, 1400000, {{S, st}, {S, b}, {S, e}, {R, ls}, {R, ll}, {A, st}, {A, b}, {A, e}}},
        {true, false, true, 1600000, {{S, m}, {R, ls}, {R, ll}, {A, m}}},
        {true, true, false, 1300000, {{S, st}, {S, b}, {S, e}, {R, ls}, {R, ll}, {A, b}}},
        {true, true, true, 1500000, {{S, m}, {R, ls}, {R, ll}, {A, m}}},
    };
    return rows;
}

// Picks the row from the style as it stands now, so the meaning of a pop-up item number changes as
// soon as one of the three flags does. An item number must not be kept across such a change; keep
// the component and part instead.
const rPartRow& RowFor(const cGraphBar& g) {
    for (const rPartRow& row : PartRows())
        if (row.leaders == g.mRevised.mShowAsLeaders && row.inBar == g.mActual.mShowInScheduledBar &&
            row.milestone == g.IsMilestone())
            return row;
    return PartRows().front();
}

}  // namespace

// Turns the matching table row into plain numbers. The flag combinations in the table are unique,
// so the result holds one entry. For leaders on, in-bar off and a milestone it is string 1600000
// with four items: scheduled milestone, revised leader start, revised leader line, actual
// milestone.
std::vector<std::pair<Long, std::vector<std::pair<Long, Long>>>>
cFormatBarStyles_PartRows(bool leaders, bool inBar, bool milestone) {
    std::vector<std::pair<Long, std::vector<std::pair<Long, Long>>>> out;
    for (const rPartRow& row : PartRows())
        if (row.leaders == leaders && row.inBar == inBar && row.milestone == milestone) {
            std::vector<std::pair<Long, Long>> items;
            for (const auto& item : row.items) items.emplace_back(Long(item.first), Long(item.second));
            out.emplace_back(row.firstString, items);
        }
    return out;
}

// ---- Bars page ----

Tabs::cBarsTab::cBarsTab(cFormatBarStyles* parent) : mParent(parent) {
    // The page's handlers use mParent without testing it, so a null parent is refused at
    // construction.
    if (!parent)
        throw std::invalid_argument("cFormatBarStyles::cBarsTab::cBarsTab *aParentHelper param is NULL");
}

// Catches a control that never arrived. Bind throws for a pane of the wrong class, but it cannot
// notice an id that was not offered to HandlePreSetup at all. It makes sense only after the panes
// have been bound.
void Tabs::cBarsTab::ThrowIfNullControl() const {
    if (!mShowAllComponentsCheck || !mPartPopUp || !mFillGroup || !mFillSizeSpin || !mFillPatternPopUp ||
        !mFillColorPopUp || !mBorderGroup || !mLineSizePopUp || !mBorderPatternPopUp || !mBorderColorPopUp ||
        !mOffsetsGroup || !mHorzOffsetSpin || !mVertOffsetSpin || !mPointsGroup || !mPointPopUp ||
        !mEditPointButton || !mNewPointButton)
        ThrowTabs("cFormatBarStyles::cBarsTab::ThrowIfNullControl: A dialog control is NULL", __LINE__);
}

// True while the actual component is edited and is shown inside the scheduled bar. In that state
// the fill controls work on mProgressPattern and mProgressColor instead of the part's own fill,
// and the fill size and border are not editable.
bool Tabs::cBarsTab::InBarProgress() const {
    return mParent->mGraphBar.mActual.mShowInScheduledBar && mParent->mCurrentType == cGraphBar::kActual;
}

bool Tabs::cBarsTab::IsPointPart() const { return ::IsPointPart(mParent->mCurrentPart); }

// Finds the pop-up item, counted from 1, for the current component and part; 0 means the row has
// no such pair, as for the whole bar. A leader end is looked up as the leader start, because the
// table lists the start alone. In the bar row with leaders, both ends of the revised leader give
// item 4 and the leader line gives 5.
Long Tabs::cBarsTab::GetComponentPartPopupValue() const {
    const rPartRow& row = RowFor(mParent->mGraphBar);
    CP part =
        mParent->mCurrentPart == cGraphBar::kLeaderEnd ? cGraphBar::kLeaderStart : mParent->mCurrentPart;
    for (size_t i = 0; i < row.items.size(); ++i)
        if (row.items[i].first == mParent->mCurrentType && row.items[i].second == part) return Long(i + 1);
    return 0;
}

// The reverse lookup. Item 0 or one past the row's end leaves the current selection as it was. In
// the in-bar row of a bar style, item 7 selects the actual bar.
void Tabs::cBarsTab::SetComponentPartPopupValue(Long item) {
    const rPartRow& row = RowFor(mParent->mGraphBar);
    if (item < 1 || item > Long(row.items.size())) return;
    mParent->mCurrentType = row.items[size_t(item - 1)].first;
    mParent->mCurrentPart = row.items[size_t(item - 1)].second;
}

// Brings the two offset boxes in line with the style after it was changed by something other than
// the boxes, without setting up the rest of the page. The setup handler is called directly, so the
// enabled state is refreshed as well as the number. Boxes not bound yet are skipped.
void Tabs::cBarsTab::UpdateSpinBoxes() {
    for (cSpinBox* spin : {mVertOffsetSpin, mHorzOffsetSpin}) {
        if (!spin) continue;
        HandleSpinBoxSetup(spin, spin->GetPaneID());
        spin->Invalidate();
    }
}

bool Tabs::cBarsTab::HandlePreSetup(cPane* pane, ULong id) {
    const std::string c = "cFormatBarStyles::cBarsTab::HandlePreSetup: ";
    // The chain ends at the first Bind that accepts the id. If none does, the result is false and
    // the pane is left to someone else.
    return Bind(pane, id, kShowAllCheck, mShowAllComponentsCheck, c + "mShowAllComponentsCheck") ||
           Bind(pane, id, kPartPopUp, mPartPopUp, c + "mPartPopUp") ||
           Bind(pane, id, kFillGroup, mFillGroup, c + "mFillGroup") ||
           Bind(pane, id, kFillSizeSpin, mFillSizeSpin, c + "mFillSizeSpin") ||
           Bind(pane, id, kFillPatternPopUp, mFillPatternPopUp, c + "mFillPatternPopUp") ||
           Bind(pane, id, kFillColorPopUp, mFillColorPopUp, c + "mFillColorPopUp") ||
           Bind(pane, id, kBorderGroup, mBorderGroup, c + "mBorderGroup") ||
           Bind(pane, id, kLineSizePopUp, mLineSizePopUp, c + "mLineSizePopUp") ||
           Bind(pane, id, kBorderPatternPopUp, mBorderPatternPopUp, c + "mBorderPatternPopUp") ||
           Bind(pane, id, kBorderColorPopUp, mBorderColorPopUp, c + "mBorderColorPopUp") ||
           Bind(pane, id, kOffsetsGroup, mOffsetsGroup, c + "mOffsetsGroup") ||
           Bind(pane, id, kHorzOffsetSpin, mHorzOffsetSpin, c + "mHorzOffsetSpin") ||
           Bind(pane, id, kVertOffsetSpin, mVertOffsetSpin, c + "mVertOffsetSpin") ||
           Bind(pane, id, kPointsGroup, mPointsGroup, c + "mPointsGroup") ||
           Bind(pane, id, kPointPopUp, mPointPopUp, c + "mPointPopUp") ||
           Bind(pane, id, kEditPointButton, mEditPointButton, c + "mEditPointButton") ||
           Bind(pane, id, kNewPointButton, mNewPointButton, c + "mNewPointButton");
}

bool Tabs::cBarsTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id != kShowAllCheck) return false;
    box->SetControlValue(mShowAllComponents ? cStandardControl::kValueOn : cStandardControl::kValueOff);
    box->Enable();
    return true;
}

bool Tabs::cBarsTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id != kShowAllCheck) return false;
    // The choice lives in the page and not in the style, so the preview is redrawn but nothing is
    // marked dirty.
    mShowAllComponents = box->GetControlValue() == cStandardControl::kValueOn;
    mParent->RedrawPreview();
    return true;
}

bool Tabs::cBarsTab::HandlePopUpMenuSetup(cPopUpMenu* menu, ULong id) {
    if (id == kPartPopUp) {
        // The texts are rebuilt at every setup because the row depends on the style's current
        // forms. The old strings are cleared first, or the new ones would be added behind them.
        const rPartRow& row = RowFor(mParent->mGraphBar);
        menu->ClearStrings();
        std::vector<std::wstring> texts;
        for (size_t i = 0; i < row.items.size(); ++i)
            texts.push_back(DialogString(mParent, row.firstString + Long(i)));
        menu->AddStrings(texts);
        menu->SetControlValue(GetComponentPartPopupValue());
        return true;
    }
    if (id == kPointPopUp) {
        cVPlnDB* db = mParent->mDocument;
        menu->Validate();
        // A bar or leader line has no symbol, so the menu is disabled and shows no item.
        if (!IsPointPart()) {
            menu->Disable();
            menu->SetControlValue(0);
            return true;
        }
        // An actual milestone shown in the scheduled bar has no symbol to choose. The menu is
        // disabled and looks up point id 0 in place of the part's stored id, which stays untouched
        // in the style.
        const bool inBarMilestone = mParent->mCurrentType == cGraphBar::kActual &&
                                    mParent->mCurrentPart == cGraphBar::kMilestonePoint &&
                                    mParent->mGraphBar.mActual.mShowInScheduledBar;
        SetEnabled(menu, !inBarMilestone);
        const UInt pointId = inBarMilestone ? 0 : UInt(mParent->GetCurrentPointID());
        // The menu value is a position in the document's point table, not a point id. The click
        // handler converts back the other way, so the two lookups have to stay a pair.
        menu->SetControlValue(db ? db->VPlnDB_BarPointNum_From_BarPointDisTbl_BarPointID(pointId) : 0);
        return true;
    }
    return false;
}

bool Tabs::cBarsTab::HandlePopUpMenuClick(cPopUpMenu* menu, ULong id) {
    if (id == kPartPopUp) {
        // Choosing a part changes what is being edited and not the style, so the page is not
        // marked dirty. The page and the dialog are both set up again because their controls
        // depend on the current component and part.
        SetComponentPartPopupValue(menu->GetControlValue());
        ValidateHelperParent();
        mParent->ValidateHelperParent();
        mParent->RedrawPreview();
        return true;
    }
    if (id == kPointPopUp) {
        const UInt pointId =
            mParent->mDocument->VPlnDB_BarPointID_From_BarPointDisTbl_BarPointNum(menu->GetControlValue());
        // An id that is negative as an Int means the position has no point behind it. The click
        // still counts as handled, but the style keeps its symbol.
        if (Int(pointId) < 0) return true;
        mParent->SetCurrentPointID(Int(pointId));
        SetDirty();
        ValidateHelperParent();
        mParent->ValidateHelperParent();
        mParent->RedrawPreview();
        return true;
    }
    return false;
}

// The point menu holds no strings of its own: its length is the line count of the document's point
// table, and its rows are painted in HandlePopUpMenuCustomDraw. Without a document or table it has
// 0 items.
bool Tabs::cBarsTab::HandlePopUpMenuNumItems(cPopUpMenu*, ULong id, Long& count) {
    if (id != kPointPopUp) return false;
    const cVLT* table = mParent->mDocument ? mParent->mDocument->VPlnDB_BarPointDisTbl() : nullptr;
    count = table ? table->mNumLines : 0;
    return true;
}

bool Tabs::cBarsTab::HandlePopUpMenuMeasureItem(cPopUpMenu*, ULong id, cSize& size) {
    if (id != kPointPopUp) return false;
    // The height of 20 goes with the drawing offsets in HandlePopUpMenuCustomDraw; change them
    // together.
    size = cSize(76, 20);
    return true;
}

bool Tabs::cBarsTab::HandlePopUpMenuCustomDraw(cPopUpMenu* menu, ULong id, cPopUpMenuItem& item) {
    if (id != kPointPopUp) return false;
    if (!menu->IsEnabled()) return true;
    cVPlnDB* db = mParent->mDocument;
    if (!db) return true;
    // A positive item is a row of the open list. With any other value the part's current symbol is
    // drawn, found through its position in the point table. Both cases then turn the position into
    // a point id in the same way.
    const Long position =
        item.mItem > 0
            ? item.mItem
            : db->VPlnDB_BarPointNum_From_BarPointDisTbl_BarPointID(UInt(mParent->GetCurrentPointID()));
    const UInt pointId = db->VPlnDB_BarPointID_From_BarPointDisTbl_BarPointNum(position);
    // Shape starts at 0, so a lookup that leaves it unset ends in the text branch below and not in
    // a drawing call with no data.
    Int shape = 0;
    char* data = nullptr;
    Long offset = 0, size = 0;
    db->VPlnDB_Get_BarPoint(pointId, nullptr, nullptr, true, &shape, &data, &offset, &size);
    ZOV::DrawingContext& dc = item.mContext;
    ZOV::TextLayoutManager::StateSaver saver(dc);
    const cRect& r = item.mRect;
    if (shape == 0) {
        cStr text;
        text.Str_Cpy(DialogString(mParent, 1007008));
        rTInfo plain;
        plain.color = cZOVColor::black;
        dc.setRawFontInfo(plain);
        dc.setColor(ZOV::cColor::black);
        dc.drawStringLine(text,
                          ZOV::Rectangle(float(r.left + 4), float(r.top), float(r.right), float(r.bottom)));
        return true;
    }
    rBarPoint point;
    // The sample takes default attributes first and then a fixed size and fill, so the rows look
    // alike whatever fill or size the edited part has. With size 11 the half is 5 in whole pixels,
    // which puts the centre 25 from the left and 10 from the top, the middle of a 20-pixel row.
    GET_DEFAULT_BarPoint(&point);
    point.size = 11;
    point.fillPattern = 1;
    DRAW_BARPOINT(dc, Int(r.left + 20 + point.size / 2), Int(r.top + 5 + point.size / 2), shape, data, offset,
                  size, &point);
    return true;
}

bool Tabs::cBarsTab::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    cGraphBar& g = mParent->mGraphBar;
    const CT type = mParent->mCurrentType;
    const CP part = mParent->mCurrentPart;
    if (id == kFillSizeSpin) {
        Long size = 0;
        // The in-bar progress has no size of its own here: the box is disabled and shows 0, and
        // HandleSpinBoxModified ignores a change in the same state.
        if (InBarProgress()) {
            spin->Disable();
            spin->SetInteger(0);
        } else {
            spin->Enable();
            g.GetFillSize(type, part, size);
            spin->SetInteger(size);
        }
        return true;
    }
    if (id == kHorzOffsetSpin) {
        Long value = 0;
        // Point symbols and leader ends can move sideways. The bar, the milestone and the leader
        // line cannot, so for them the box is disabled and shows the initial 0.
        if (part == cGraphBar::kStartPoint || part == cGraphBar::kEndPoint ||
            part == cGraphBar::kLeaderStart || part == cGraphBar::kLeaderEnd) {
            spin->Enable();
            g.GetPointHorizontalOffset(type, part, value);
        } else if (part == cGraphBar::kBar || part == cGraphBar::kMilestonePoint ||
                   part == cGraphBar::kLeaderLine) {
            spin->Disable();
        }
        spin->SetInteger(value);
        return true;
    }
    if (id == kVertOffsetSpin) {
        Long value = 0;
        // The bar and milestone of the scheduled component have no editable vertical offset and
        // show 0. The same parts of the revised and actual components do, as do the points and
        // leader parts.
        const bool body = part == cGraphBar::kBar || part == cGraphBar::kMilestonePoint;
        if (body && type == cGraphBar::kScheduled) {
            spin->Disable();
        } else if (body || part == cGraphBar::kStartPoint || part == cGraphBar::kEndPoint ||
                   part == cGraphBar::kLeaderLine || part == cGraphBar::kLeaderStart ||
                   part == cGraphBar::kLeaderEnd) {
            spin->Enable();
            g.GetVerticalOffset(type, part, value);
        }
        spin->SetInteger(value);
        return true;
    }
    return false;
}

bool Tabs::cBarsTab::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    cGraphBar& g = mParent->mGraphBar;
    const CT type = mParent->mCurrentType;
    const CP part = mParent->mCurrentPart;
    if (id == kFillSizeSpin) {
        if (InBarProgress()) return true;
        g.SetFillSize(type, part, spin->GetInteger());
    } else if (id == kHorzOffsetSpin) {
        g.SetPointHorizontalOffset(type, part, spin->GetInteger());
    } else if (id == kVertOffsetSpin) {
        // The bodies and milestones of the revised and actual components and the leader line
        // keep their offsets in one signed byte.
        const bool byte =
            type != cGraphBar::kScheduled &&
            (part == cGraphBar::kBar || part == cGraphBar::kMilestonePoint || part == cGraphBar::kLeaderLine);
        // A value out of range is put back into the box first and the box is read again below, so
        // what is stored is what the user sees. Typing 200 for the revised bar shows and stores
        // 127; -300 gives -127. Scheduled parts and end points skip this clamp.
        if (byte) {
            const Long typed = spin->GetInteger();
            if (typed > kTabsByteLimit || typed < -kTabsByteLimit)
                spin->SetInteger(std::clamp(typed, -kTabsByteLimit, kTabsByteLimit));
        }
        g.SetVerticalOffset(type, part, spin->GetInteger());
    } else {
        return false;
    }
    SetDirty();
    mParent->RedrawPreview();
    return true;
}

bool Tabs::cBarsTab::HandlePatternPopUpSetup(cPatternPopUp* popup, ULong id) {
    cGraphBar& g = mParent->mGraphBar;
    // The starting pattern 1 and the default colour are what the menu shows if the style gives no
    // value for this component and part.
    Int pattern = 1;
    cZOVColor colour;
    if (id == kFillPatternPopUp) {
        if (InBarProgress()) {
            // For the in-bar progress both values come from the progress fields, the same ones the
            // two click handlers write. Setup and click must agree on this choice, or the menu
            // would show one fill and change another.
            pattern = g.mActual.mProgressPattern;
            colour = g.mActual.mProgressColor;
        } else {
            g.GetFillPattern(mParent->mCurrentType, mParent->mCurrentPart, pattern);
            g.GetFillColor(mParent->mCurrentType, mParent->mCurrentPart, colour);
        }
    } else if (id == kBorderPatternPopUp) {
        g.GetBorderPattern(mParent->mCurrentType, mParent->mCurrentPart, pattern);
        g.GetBorderColor(mParent->mCurrentType, mParent->mCurrentPart, colour);
    } else {
        return false;
    }
    // The pattern samples are shown in the part's colour, so the colour is handed over along with
    // the pattern.
    popup->SetColor(colour);
    popup->SetPatID(pattern);
    return true;
}

bool Tabs::cBarsTab::HandlePatternPopUpClick(cPatternPopUp* popup, ULong id) {
    cGraphBar& g = mParent->mGraphBar;
    if (id == kFillPatternPopUp) {
        if (InBarProgress())
            g.mActual.mProgressPattern = popup->GetPatID();
        else
            g.SetFillPattern(mParent->mCurrentType, mParent->mCurrentPart, popup->GetPatID());
    } else if (id == kBorderPatternPopUp) {
        g.SetBorderPattern(mParent->mCurrentType, mParent->mCurrentPart, popup->GetPatID());
    } else {
        return false;
    }
    SetDirty();
    mParent->RedrawPreview();
    return true;
}

bool Tabs::cBarsTab::HandleColorPopUpSetup(cColorPopUp* popup, ULong id) {
    cGraphBar& g = mParent->mGraphBar;
    cZOVColor colour;
    if (id == kFillColorPopUp) {
        if (InBarProgress())
            colour = g.mActual.mProgressColor;
        else
            g.GetFillColor(mParent->mCurrentType, mParent->mCurrentPart, colour);
    } else if (id == kBorderColorPopUp) {
        g.GetBorderColor(mParent->mCurrentType, mParent->mCurrentPart, colour);
    } else {
        return false;
    }
    popup->SetColor(colour);
    return true;
}

bool Tabs::cBarsTab::HandleColorPopUpClick(cColorPopUp* popup, ULong id) {
    cGraphBar& g = mParent->mGraphBar;
    const cZOVColor colour = popup->GetColor();
    if (id == kFillColorPopUp) {
        if (InBarProgress())
            g.mActual.mProgressColor = colour;
        else
            g.SetFillColor(mParent->mCurrentType, mParent->mCurrentPart, colour);
        // The pattern menu took its colour during setup and the page is not set up again after a
        // colour click, so the new colour is passed on here. Without it the samples would keep the
        // former colour until the next setup.
        if (mFillPatternPopUp) mFillPatternPopUp->SetColor(colour);
    } else if (id == kBorderColorPopUp) {
        // The border colour is shared by two neighbours, the border pattern menu and the line size
        // menu, so both are told.
        g.SetBorderColor(mParent->mCurrentType, mParent->mCurrentPart, colour);
        if (mBorderPatternPopUp) mBorderPatternPopUp->SetColor(colour);
        if (mLineSizePopUp) mLineSizePopUp->SetColor(colour);
    } else {
        return false;
    }
    SetDirty();
    mParent->RedrawPreview();
    return true;
}

bool Tabs::cBarsTab::HandleLineSizePopUpSetup(cLineSizePopUp* popup, ULong id) {
    if (id != kLineSizePopUp) return false;
    cGraphBar& g = mParent->mGraphBar;
    // The size shown if the style gives none for this component and part.
    Long size = 25;
    cZOVColor colour;
    g.GetBorderSize(mParent->mCurrentType, mParent->mCurrentPart, size);
    g.GetBorderColor(mParent->mCurrentType, mParent->mCurrentPart, colour);
    popup->SetColor(colour);
    popup->SetLineSize(size);
    return true;
}

bool Tabs::cBarsTab::HandleLineSizePopUpClick(cLineSizePopUp* popup, ULong id) {
    if (id != kLineSizePopUp) return false;
    Long size = popup->GetLineSize();
    // The hairline is kept as a quarter point.
    if (size == cLineSizePopUp::kHairline) size = cLineSizePopUp::kHairline25;
    // Setup reads the size back unchanged, so a style saved as a hairline comes back as the
    // quarter-point choice.
    mParent->mGraphBar.SetBorderSize(mParent->mCurrentType, mParent->mCurrentPart, size);
    SetDirty();
    mParent->RedrawPreview();
    return true;
}

bool Tabs::cBarsTab::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    const bool point = IsPointPart();
    // A point part with id 0 has no symbol, which leaves nothing to outline or to move. The border
    // and offsets groups below are disabled for it.
    const bool noSymbol = point && mParent->GetCurrentPointID() == 0;
    const CP part = mParent->mCurrentPart;
    if (id == kFillGroup) {
        SetEnabled(box, !point || !noSymbol || mParent->mGraphBar.mActual.mShowInScheduledBar);
        // The title follows the part: one string for a bar, another for the remaining parts. The
        // in-bar progress replaces either with 1008. An empty string from DialogString leaves the
        // title already on the box.
        Long title = part == cGraphBar::kBar ? 10080001 : 10080002;
        if (InBarProgress()) title = 1008;
        const std::wstring text = DialogString(mParent, title);
        if (!text.empty()) box->SetDescriptor(text);
        return true;
    }
    if (id == kBorderGroup) {
        SetEnabled(box, !noSymbol && !InBarProgress());
        return true;
    }
    if (id == kOffsetsGroup) {
        // The scheduled bar and milestone are left out, matching the spin boxes, which are
        // disabled for those two parts. For the other components the group goes off when there is
        // no symbol or when the in-bar progress is edited.
        if (mParent->mCurrentType == cGraphBar::kScheduled)
            SetEnabled(box, part != cGraphBar::kBar && part != cGraphBar::kMilestonePoint && !noSymbol);
        else
            SetEnabled(box, !noSymbol && !InBarProgress());
        return true;
    }
    if (id == kPointsGroup) {
        SetEnabled(box, point);
        return true;
    }
    return false;
}

bool Tabs::cBarsTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    const CP part = mParent->mCurrentPart;
    const bool scheduled = mParent->mCurrentType == cGraphBar::kScheduled;
    if (id == kHorzOffsetLabel) {
        SetEnabled(text, !(part == cGraphBar::kBar || part == cGraphBar::kLeaderLine ||
                           (scheduled && part == cGraphBar::kMilestonePoint)));
        return true;
    }
    if (id == kVertOffsetLabel) {
        // The same condition as the vertical spin box in HandleSpinBoxSetup, so the label and its
        // box go grey together.
        SetEnabled(text, !(scheduled && (part == cGraphBar::kBar || part == cGraphBar::kMilestonePoint)));
        return true;
    }
    return false;
}

bool Tabs::cBarsTab::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (id == kNewPointButton) {
        SetEnabled(button, IsPointPart());
        return true;
    }
    if (id == kEditPointButton) {
        // Shape stays 0 when the part is not a point or there is no document, and the button is
        // then disabled. Point kinds other than 1 and 2 cannot be edited either.
        Int shape = 0;
        if (IsPointPart() && mParent->mDocument)
            mParent->mDocument->VPlnDB_Get_BarPoint(UInt(mParent->GetCurrentPointID()), nullptr, nullptr,
                                                    false, &shape, nullptr, nullptr, nullptr);
        SetEnabled(button, IsPointPart() && (shape == 1 || shape == 2));
        return true;
    }
    return false;
}

// Reads the point editor's answer: 0 means nothing happened, low 16 bits all set means there is no
// new point to use, and any other value is the id of the new point, which becomes the symbol of
// the current part. The point menu is validated before the id is set because the document's table,
// which supplies its rows, has changed.
void Tabs::cBarsTab::NewPoint(UInt answer) {
    if (answer == 0) return;
    mParent->VDPointIDPolyHandles(true);
    if ((answer & 0xFFFF) == 0xFFFF) return;
    SetDirty();
    if (mPointPopUp) mPointPopUp->Validate();
    mParent->SetCurrentPointID(Int(answer));
    mParent->CacheCurBar();
    ValidateHelperParent();
    mParent->RedrawPreview();
    mParent->RedrawStyleList();
}

void Tabs::cBarsTab::EditedPoint(UInt answer) {
    if ((answer & 0xFFFF) == 0xFFFF) {
        // The symbol is gone from the document: every part of every working copy that showed it
        // shows none, the edited style's other parts included.
        const UInt deleted = UInt(mParent->GetCurrentPointID());
        mParent->SetCurrentPointID(0);
        mParent->ForgetPointID(deleted);
    }
    // Runs for an edited symbol as well as a removed one. The symbol belongs to the document, so
    // styles other than the edited one may show it; that is why the style list is redrawn along
    // with the preview.
    mParent->VDPointIDPolyHandles(true);
    ValidateHelperParent();
    mParent->RedrawPreview();
    mParent->RedrawStyleList();
}

bool Tabs::cBarsTab::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id == kNewPointButton) {
        NewPoint(cPointSetup::Show(mParent->mDocument, 0));
        return true;
    }
    if (id == kEditPointButton) {
        EditedPoint(cPointSetup::Show(mParent->mDocument, Int(mParent->GetCurrentPointID())));
        return true;
    }
    return false;
}

// ---- Label pages ----

namespace {

// The numbers fill rIds by position: group, pop-up, hidden list, show, hide, hide all, shown list,
// horizontal and vertical spin, options. Here 1039 is the hide button and 1041 the shown list.
// Swapping two would bind controls to the wrong members or throw in Bind.
constexpr Tabs::cLabelsTab::rIds kScheduleIds{1033, 1035, 1037, 1038, 1039, 1040, 1041, 1044, 1046, 1047};
constexpr Tabs::cLabelsTab::rIds kResourceIds{1076, 1078, 1080, 1081, 1082, 1083, 1084, 1087, 1089, 1090};
// First of ten consecutive strings, one for each item of a bar style's label pop-up; the milestone
// set below has three. Item n, counted from 1, takes the string at the base plus n - 1.
constexpr Long kBarLabelStrings = 1078000;
constexpr Long kMilestoneLabelStrings = 1079000;

}  // namespace

// Collects the fields that can serve as labels from the document's schedule view model. The parent
// must already hold its document, its edited style and its current part, because the document is
// used at once and the closing ValidateHideList reads the part's labels. That call reaches
// cLabelsTab's own GetLabelsList even if a derived page overrides it, since the derived object
// does not exist yet.
Tabs::cLabelsTab::cLabelsTab(cFormatBarStyles* parent, bool resource, const rIds& ids, const char* className)
    : mParent(parent), mResource(resource), mIds(ids), mClassName(className) {
    const std::string c = className;
    if (!parent)
        throw std::invalid_argument(c + "::" + c.substr(c.rfind(':') + 1) + " *aParentHelper param is NULL");
    cVPlnDB* db = parent->mDocument;
    auto* model = db ? dynamic_cast<cVPlnSRpt*>(db->VPlnDB_SchedViewModel()) : nullptr;
    if (!model)
        ThrowTabs(c + "::" + c.substr(c.rfind(':') + 1) + ": cSchedSRpt *schedsreport is NULL and i need it!",
                  __LINE__);
    cVLT* table = model->VPlnSRpt_Build_User_FldPosTbl(false, false);
    if (!table)
        ThrowTabs(c + "::" + c.substr(c.rfind(':') + 1) +
                      ": cVLTTbl *fieldstable inited from a cVPlnSRpt is NULL",
                  __LINE__);
    // Table rows count from 1 and hold a file id and a field id. A row that cannot be read, or
    // whose field the database does not know, is passed over, so the list may be shorter than the
    // table.
    for (Long i = 1; i <= table->mNumLines; ++i) {
        UInt pair[2] = {};
        if (!table->Get_LData(i, pair) || !db->DB_Fld(pair[0], pair[1])) continue;
        cBarLabel label;
        label.mFileID = pair[0];
        label.mFieldID = pair[1];
        label.InitLabelFieldDisplay(db);
        mFieldList.push_back(label);
    }
    // The labels hold copies of the two ids and do not point into the table, so it can go as soon
    // as the loop ends.
    DISP_Obj(table);
    // A cBarLabel built on the database serves as the comparison. The sort is stable, so fields
    // that compare equal keep their table order, and the hidden list takes over this order.
    std::stable_sort(mFieldList.begin(), mFieldList.end(), cBarLabel(db));
    ValidateHideList();
}

Tabs::cLabelsScheduleTab::cLabelsScheduleTab(cFormatBarStyles* parent)
    : cLabelsTab(parent, false, kScheduleIds, "cFormatBarStyles::cLabelsScheduleTab") {}

Tabs::cLabelsResourceTab::cLabelsResourceTab(cFormatBarStyles* parent)
    : cLabelsTab(parent, true, kResourceIds, "cFormatBarStyles::cLabelsResourceTab") {}

// Hands out a copy of the current part's labels in this page's family; changes to it do nothing
// until SetLabelsList is called with the same component and part selected. The whole bar's labels
// sit in the style itself and not in a component, so the current type plays no role for them.
// Callers treat false as having no list to work on.
bool Tabs::cLabelsTab::GetLabelsList(std::vector<cBarLabel>& list) {
    cGraphBar& g = mParent->mGraphBar;
    if (mParent->mCurrentPart == cGraphBar::kWholeBar) {
        list = mResource ? g.mResourceLabels : g.mLabels;
        return true;
    }
    return mResource ? g.GetResourceLabelsList(mParent->mCurrentType, mParent->mCurrentPart, list)
                     : g.GetLabelsList(mParent->mCurrentType, mParent->mCurrentPart, list);
}

bool Tabs::cLabelsTab::SetLabelsList(const std::vector<cBarLabel>& list) {
    cGraphBar& g = mParent->mGraphBar;
    if (mParent->mCurrentPart == cGraphBar::kWholeBar) {
        (mResource ? g.mResourceLabels : g.mLabels) = list;
        return true;
    }
    return mResource ? g.SetResourceLabelsList(mParent->mCurrentType, mParent->mCurrentPart, list)
                     : g.SetLabelsList(mParent->mCurrentType, mParent->mCurrentPart, list);
}

// The hidden list is the full field list minus the labels now shown, in the full list's order:
// with fields A, B, C and B shown it holds A and C. If the part's labels cannot be read, the
// previous hidden list is kept.
void Tabs::cLabelsTab::ValidateHideList() {
    std::vector<cBarLabel> current;
    if (!GetLabelsList(current)) return;
    mHideList.clear();
    for (const cBarLabel& field : mFieldList)
        if (std::find(current.begin(), current.end(), field) == current.end()) mHideList.push_back(field);
}

namespace {

// Visits the label lists that the style's present form uses. A milestone has three: scheduled,
// actual and revised, the last taken from the leader start when leaders are on. A bar has ten: the
// whole bar, three for each of the scheduled and actual components, and three for the revised one
// or its leaders. Lists of the form not in use keep their contents. These are references into the
// style, so apply changes it directly.
template <class Apply>
void ForEachUsedList(cGraphBar& g, bool resource, Apply apply) {
    auto list = [resource](cCommonComponentPart& p) -> std::vector<cBarLabel>& {
        return resource ? p.mResourceLabels : p.mLabels;
    };
    cRevisedComponent& r = g.mRevised;
    if (g.IsMilestone()) {
        apply(list(g.mScheduled.mMilestonePoint));
        apply(list(g.mActual.mMilestonePoint));
        // The cast gives both choices the common base type, so the expression names the part in
        // the style itself and its list can be changed in place.
        apply(
            list(r.mShowAsLeaders ? static_cast<cCommonComponentPart&>(r.mLeaderStart) : r.mMilestonePoint));
        return;
    }
    apply(resource ? g.mResourceLabels : g.mLabels);
    for (cCommonBarComponent* c :
         {static_cast<cCommonBarComponent*>(&g.mScheduled), static_cast<cCommonBarComponent*>(&g.mActual)}) {
        apply(list(c->mStartPoint));
        apply(list(c->mBar));
        apply(list(c->mEndPoint));
    }
    if (r.mShowAsLeaders) {
        apply(list(r.mLeaderStart));
        apply(list(r.mLeaderEnd));
        apply(list(r.mLeaderLine));
    } else {
        apply(list(r.mStartPoint));
        apply(list(r.mBar));
        apply(list(r.mEndPoint));
    }
}

}  // namespace

// Replaces the complete text record of each label, including the horizontal alignment that
// ShowLabel picked by part.
void Tabs::cLabelsTab::ApplyToAllLabels(const rTInfo& attributes) {
    ForEachUsedList(mParent->mGraphBar, mResource, [&](std::vector<cBarLabel>& labels) {
        for (cBarLabel& label : labels) label.mTextInfo = attributes;
    });
}

void Tabs::cLabelsTab::ApplyToAllLabels(const rItemBorder& border) {
    ForEachUsedList(mParent->mGraphBar, mResource, [&](std::vector<cBarLabel>& labels) {
        for (cBarLabel& label : labels) label.mBorder = border;
    });
}

// Numbers the items 1 to 3 for a milestone, by component. For a bar it is the position (start 1,
// middle 2, end 3) plus 0, 3 or 6 for scheduled, revised or actual, and 10 for the whole bar: the
// revised leader line gives 2 + 3 = 5, the actual end point 3 + 6 = 9. A part without an item
// gives 0.
Long Tabs::cLabelsTab::GetComponentPartPopupValue() const {
    const CT type = mParent->mCurrentType;
    const CP part = mParent->mCurrentPart;
    if (mParent->mGraphBar.IsMilestone())
        return type == cGraphBar::kScheduled ? 1
               : type == cGraphBar::kRevised ? 2
               : type == cGraphBar::kActual  ? 3
                                             : 0;
    if (part == cGraphBar::kWholeBar) return 10;
    Long position = 0;
    if (part == cGraphBar::kStartPoint || part == cGraphBar::kLeaderStart) position = 1;
    if (part == cGraphBar::kBar || part == cGraphBar::kLeaderLine) position = 2;
    if (part == cGraphBar::kEndPoint || part == cGraphBar::kLeaderEnd) position = 3;
    if (position == 0) return 0;
    return position + (type == cGraphBar::kRevised ? 3 : type == cGraphBar::kActual ? 6 : 0);
}

void Tabs::cLabelsTab::SetComponentPartPopupValue(Long value) {
    cGraphBar& g = mParent->mGraphBar;
    const bool leaders = g.mRevised.mShowAsLeaders;
    if (g.IsMilestone()) {
        if (value == 1)
            mParent->mCurrentType = cGraphBar::kScheduled;
        else if (value == 2)
            mParent->mCurrentType = cGraphBar::kRevised;
        else if (value == 3)
            mParent->mCurrentType = cGraphBar::kActual;
        else
            return;
        // With leaders on, the revised milestone keeps its labels at the leader start, the same
        // list that ForEachUsedList visits.
        mParent->mCurrentPart = value == 2 && leaders ? cGraphBar::kLeaderStart : cGraphBar::kMilestonePoint;
        return;
    }
    // The whole bar belongs to no component. The type is set to actual so that it has a definite
    // value; the label lists ignore it for this part.
    if (value == 10) {
        mParent->mCurrentType = cGraphBar::kActual;
        mParent->mCurrentPart = cGraphBar::kWholeBar;
        return;
    }
    if (value < 1 || value > 9) return;
    const CT types[3] = {cGraphBar::kScheduled, cGraphBar::kRevised, cGraphBar::kActual};
    const CP plain[3] = {cGraphBar::kStartPoint, cGraphBar::kBar, cGraphBar::kEndPoint};
    const CP leader[3] = {cGraphBar::kLeaderStart, cGraphBar::kLeaderLine, cGraphBar::kLeaderEnd};
    // Undoes the numbering of GetComponentPartPopupValue: the quotient of value - 1 by 3 is the
    // component and the remainder the position. Value 6 gives 5 / 3 = 1 and 5 % 3 = 2, the revised
    // end point, or the leader end when leaders are on.
    const CT type = types[(value - 1) / 3];
    mParent->mCurrentType = type;
    mParent->mCurrentPart =
        type == cGraphBar::kRevised && leaders ? leader[(value - 1) % 3] : plain[(value - 1) % 3];
}

Long Tabs::cLabelsTab::SelectedShownRow() const {
    if (!mShowListView) return 0;
    cListViewItem item;
    return mShowListView->GetSelectedItem(item) ? item.mRow : 0;
}

void Tabs::cLabelsTab::SelectShownRow(Long row) {
    if (mShowListView) mShowListView->SetItemSelection(row, 1, true, true);
}

// Calls the setup handler directly, so the boxes pick up the selected label's offsets and go to 0
// and disabled when no row is selected.
void Tabs::cLabelsTab::UpdateSpinBoxes() {
    for (cSpinBox* spin : {mHorzOffsetSpin, mVertOffsetSpin}) {
        if (!spin) continue;
        HandleSpinBoxSetup(spin, spin->GetPaneID());
        spin->Invalidate();
    }
}

bool Tabs::cLabelsTab::HandlePreSetup(cPane* pane, ULong id) {
    // Both label pages share this code, so the class name goes into the message to tell which page
    // lacks the control.
    const std::string c = std::string(mClassName) + "::HandlePreSetup: ";
    return Bind(pane, id, mIds.editGroup, mEditLabelsView, c + "mEditLabelsView") ||
           Bind(pane, id, mIds.popUp, mShowLabelOnPopUp, c + "mShowLabelOnPopUp") ||
           Bind(pane, id, mIds.hiddenList, mHideListView, c + "mHideListView") ||
           Bind(pane, id, mIds.show, mShowButton, c + "mShowButton") ||
           Bind(pane, id, mIds.hide, mHideButton, c + "mHideButton") ||
           Bind(pane, id, mIds.hideAll, mHideAllButton, c + "mHideAllButton") ||
           Bind(pane, id, mIds.shownList, mShowListView, c + "mShowListView") ||
           Bind(pane, id, mIds.horzSpin, mHorzOffsetSpin, c + "mHorzOffsetSpin") ||
           Bind(pane, id, mIds.vertSpin, mVertOffsetSpin, c + "mVertOffsetSpin") ||
           Bind(pane, id, mIds.options, mLabelOptionsButton, c + "mLabelOptionsButton");
}

// Claims the id without doing anything. On the resource page the group is enabled or disabled by
// the setup of the duplicate check box.
bool Tabs::cLabelsTab::HandleViewSetup(cView*, ULong id) { return id == mIds.editGroup; }

bool Tabs::cLabelsTab::HandlePopUpMenuSetup(cPopUpMenu* menu, ULong id) {
    if (id != mIds.popUp) return false;
    menu->Enable();
    menu->ClearStrings();
    const bool milestone = mParent->mGraphBar.IsMilestone();
    const Long first = milestone ? kMilestoneLabelStrings : kBarLabelStrings;
    std::vector<std::wstring> texts;
    // The count must match the values that Get- and SetComponentPartPopupValue use: 3 for a
    // milestone, 10 for a bar.
    for (Long i = 0; i < (milestone ? 3 : 10); ++i) texts.push_back(DialogString(mParent, first + i));
    menu->AddStrings(texts);
    menu->SetControlValue(GetComponentPartPopupValue());
    return true;
}

bool Tabs::cLabelsTab::HandlePopUpMenuClick(cPopUpMenu* menu, ULong id) {
    if (id != mIds.popUp) return false;
    SetComponentPartPopupValue(menu->GetControlValue());
    // Both lists are emptied before the page is set up again, so no row of the former part stays
    // on screen. HandleListViewSetup then finds a different count and sizes them for the new part.
    if (mHideListView) mHideListView->SetNumberRows(0, true);
    if (mShowListView) mShowListView->SetNumberRows(0, true);
    ValidateHelperParent();
    mParent->RedrawPreview();
    return true;
}

bool Tabs::cLabelsTab::HandleListViewSetup(cListView* list, ULong id) {
    if (id == mIds.shownList) {
        std::vector<cBarLabel> labels;
        if (!GetLabelsList(labels)) return true;
        // The list is resized when its count differs, but the rows are refreshed either way,
        // because the same number of rows may now stand for other labels. An empty list skips the
        // refresh, whose range would otherwise run from 1 to 0.
        if (list->GetRowCount() != Long(labels.size())) list->SetNumberRows(Long(labels.size()), true);
        if (!labels.empty()) list->UpdateRows(1, Long(labels.size()));
        return true;
    }
    if (id == mIds.hiddenList) {
        // Worked out again just before the rows are counted, so that row n on screen is entry n -
        // 1 of mHideList. ShowLabel relies on this match.
        ValidateHideList();
        if (list->GetRowCount() != Long(mHideList.size())) list->SetNumberRows(Long(mHideList.size()), true);
        if (!mHideList.empty()) list->UpdateRows(1, Long(mHideList.size()));
        return true;
    }
    return false;
}

bool Tabs::cLabelsTab::HandleListViewItemGet(cListView*, ULong id, cListViewItem& item) {
    if (id != mIds.shownList && id != mIds.hiddenList) return false;
    item.mText.clear();
    if (item.mColumn != 1) return true;
    // The shown labels are fetched from the style for the cell asked for, so the text cannot lag
    // behind an edit. A row outside the list, which can occur between a change and the next setup,
    // gets an empty text.
    std::vector<cBarLabel> labels;
    if (id == mIds.shownList)
        GetLabelsList(labels);
    else
        labels = mHideList;
    if (item.mRow >= 1 && item.mRow <= Long(labels.size()))
        labels[size_t(item.mRow - 1)].GetLabel(mParent->mDocument, item.mText);
    return true;
}

bool Tabs::cLabelsTab::HandleListViewItemClick(cListView*, ULong id, cListViewItem& item) {
    if (id != mIds.shownList && id != mIds.hiddenList) return false;
    // The offset boxes and the options button depend on the selected shown row, so these three are
    // sent their setup message directly.
    if (id == mIds.shownList && item.mColumn == 1)
        for (ULong pane : {mIds.vertSpin, mIds.horzSpin, mIds.options})
            if (cPane* p = mHelperParent ? mHelperParent->FindPaneByID(pane) : nullptr)
                p->SendPaneMessage(p, kMsgSetup, pane, nullptr);
    ValidateHelperParent();
    mParent->RedrawPreview();
    return true;
}

// A double click moves the label to the other list. In columns other than the first the event is
// claimed for both lists but changes nothing.
bool Tabs::cLabelsTab::HandleListViewDoubleClick(cListView*, ULong id, cListViewItem& item) {
    if (item.mColumn != 1) return id == mIds.shownList || id == mIds.hiddenList;
    if (id == mIds.hiddenList) {
        ShowLabel();
        return true;
    }
    if (id == mIds.shownList) {
        HideLabel();
        return true;
    }
    return false;
}

bool Tabs::cLabelsTab::HandleListViewRowMove(cListView*, ULong id, cDragDropNotify& move) {
    if (id != mIds.shownList && id != mIds.hiddenList) return false;
    if (move.mReserved1 == move.mReserved2) return true;
    cListView* source = id == mIds.hiddenList ? mHideListView : mShowListView;
    // ShowLabel and HideLabel work on the selected row, so the dragged row has to be selected
    // first. Without this the drag would move whichever label was selected before. The id names
    // the list the row came from, so a drag out of the hidden list shows the label.
    if (source) source->SetItemSelection(move.mFromRow, 1, true, false);
    id == mIds.hiddenList ? ShowLabel() : HideLabel();
    return true;
}

bool Tabs::cLabelsTab::HandlePushButtonSetup(cPushButton* button, ULong id) {
    std::vector<cBarLabel> labels;
    const bool readable = GetLabelsList(labels);
    const bool shownSelected = SelectedShownRow() > 0;
    if (id == mIds.show) {
        cListViewItem item;
        SetEnabled(button, !mHideList.empty() && mHideListView && mHideListView->GetSelectedItem(item));
        return true;
    }
    if (id == mIds.hide) {
        // If the part's labels cannot be read, this button and the next keep the state they have.
        if (readable) SetEnabled(button, !labels.empty() && shownSelected);
        return true;
    }
    if (id == mIds.hideAll) {
        if (readable) SetEnabled(button, !labels.empty());
        return true;
    }
    if (id == mIds.options) {
        SetEnabled(button, shownSelected && readable && !labels.empty());
        return true;
    }
    return false;
}

void Tabs::cLabelsTab::ShowLabel() {
    std::vector<cBarLabel> labels;
    if (!GetLabelsList(labels) || !mHideListView) return;
    cListViewItem item;
    // Both bounds are tested because the selection comes from the control, while the label is
    // taken from mHideList by row - 1.
    if (!mHideListView->GetSelectedItem(item) || item.mRow < 1 || item.mRow > Long(mHideList.size())) return;
    // The data-cell block's byte size is a signed 16-bit count.
    if (mParent->mGraphBar.LabelCount() >= cGraphBar::kMaxLabels) {
        Bug_Beep("cLabelsTab::ShowLabel - a bar style holds no more labels");
        return;
    }
    // The chosen field is copied and its alignment set by part: 1 at a start point or leader
    // start, -1 at an end point or leader end, and 0 for the remaining parts.
    cBarLabel label = mHideList[size_t(item.mRow - 1)];
    const CP part = mParent->mCurrentPart;
    label.mTextInfo.hAlign = part == cGraphBar::kStartPoint || part == cGraphBar::kLeaderStart ? 1
                             : part == cGraphBar::kEndPoint || part == cGraphBar::kLeaderEnd   ? -1
                                                                                               : 0;
    labels.push_back(label);
    SetLabelsList(labels);
    // The page is set up first so that the shown list has the new row. That row is then selected,
    // and the second setup lets the offset boxes and buttons follow the selection. With three
    // labels before, the new one is row 4.
    ValidateHelperParent();
    mParent->RedrawPreview();
    SelectShownRow(Long(labels.size()));
    ValidateHelperParent();
    SetDirty();
}

void Tabs::cLabelsTab::HideLabel() {
    std::vector<cBarLabel> labels;
    const Long row = SelectedShownRow();
    // The row is checked against the labels as they are now, since the control may still show a
    // count from before the last change. Row n is removed at index n - 1, and the next setup puts
    // the field back in the hidden list.
    if (row < 1 || !GetLabelsList(labels) || row > Long(labels.size())) return;
    labels.erase(labels.begin() + (row - 1));
    SetLabelsList(labels);
    ValidateHelperParent();
    mParent->RedrawPreview();
    SetDirty();
}

// Empties the current part's list in this page's family. Labels of other parts and of the other
// family remain.
void Tabs::cLabelsTab::HideAllLabels() {
    std::vector<cBarLabel> labels;
    if (!GetLabelsList(labels)) return;
    labels.clear();
    SetLabelsList(labels);
    mParent->ValidateHelperParent();
    mParent->RedrawPreview();
    SetDirty();
}

void Tabs::cLabelsTab::LabelOptions() {
    std::vector<cBarLabel> labels;
    const Long row = SelectedShownRow();
    if (row < 1 || !GetLabelsList(labels) || labels.empty() || row > Long(labels.size())) return;
    // Refers into the local copy, so whatever the options dialog changes reaches the style through
    // SetLabelsList after answer 1. With another answer the copy is dropped and the style's labels
    // stay as they were.
    cBarLabel& label = labels[size_t(row - 1)];
    // A label without a background colour borrows the colour value of the view's default text item
    // and is then marked null again. It still counts as having no background, but carries a
    // sensible colour value into the options dialog.
    if (label.mBorder.backColor.IsNull() && mParent->mView)
        if (cVPlnSRpt* model = mParent->mView->VPlnSRpt()) {
            Char item[88] = {};
            model->VPlnSRpt_Get_DfltTxtItem(item);
            label.mBorder.backColor = ItemBorder_From_Block(item).backColor;
            label.mBorder.backColor.SetNull(true);
        }
    bool borderToAll = false, fontToAll = false;
    if (cBarLabelOptions::Show(label, borderToAll, fontToAll, mParent->mDocument) == 1) {
        // Font and border are copied out and the edited list stored before the apply-to-all steps.
        // Those change the style's lists in place; storing the local copy after them would
        // overwrite the current part's list and undo their effect on its other labels.
        const rTInfo font = label.mTextInfo;
        const rItemBorder border = label.mBorder;
        SetLabelsList(labels);
        if (fontToAll) ApplyToAllLabels(font);
        if (borderToAll) ApplyToAllLabels(border);
    }
    ValidateHelperParent();
    mParent->RedrawPreview();
    SetDirty();
}

bool Tabs::cLabelsTab::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id == mIds.show)
        ShowLabel();
    else if (id == mIds.hide)
        HideLabel();
    else if (id == mIds.hideAll)
        HideAllLabels();
    else if (id == mIds.options)
        LabelOptions();
    else
        return false;
    return true;
}

bool Tabs::cLabelsTab::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (id != mIds.horzSpin && id != mIds.vertSpin) return false;
    std::vector<cBarLabel> labels;
    if (!GetLabelsList(labels)) return true;
    spin->SetMin(double(-kTabsByteLimit));
    spin->SetMax(double(kTabsByteLimit));
    // The box is disabled and zeroed first, then enabled if a valid shown row is selected. A lost
    // selection therefore cannot leave the offset of another label on display.
    spin->Disable();
    spin->SetInteger(0);
    const Long row = SelectedShownRow();
    if (!labels.empty() && row >= 1 && row <= Long(labels.size())) {
        spin->Enable();
        const cBarLabel& label = labels[size_t(row - 1)];
        spin->SetInteger(id == mIds.horzSpin ? label.mHorizontalOffset : label.mVerticalOffset);
    }
    return true;
}

bool Tabs::cLabelsTab::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id != mIds.horzSpin && id != mIds.vertSpin) return false;
    std::vector<cBarLabel> labels;
    const Long row = SelectedShownRow();
    // Without a selected label there is nothing to store; the event is claimed and the style is
    // left unchanged.
    if (!GetLabelsList(labels) || row < 1 || row > Long(labels.size())) return true;
    // A label's offsets are one signed byte each in the stored style.
    const Long value = std::clamp<Long>(spin->GetInteger(), -kTabsByteLimit, kTabsByteLimit);
    // The box is corrected when the clamp changed the number, so it shows the stored value: 130
    // becomes 127.
    if (value != spin->GetInteger()) spin->SetInteger(value);
    (id == mIds.horzSpin ? labels[size_t(row - 1)].mHorizontalOffset
                         : labels[size_t(row - 1)].mVerticalOffset) = value;
    SetLabelsList(labels);
    SetDirty();
    mParent->RedrawPreview();
    return true;
}

bool Tabs::cLabelsResourceTab::HandlePreSetup(cPane* pane, ULong id) {
    // The page's own check box is tried first; other ids go on to the controls shared by both
    // label pages.
    if (Bind(pane, id, kDuplicateCheck, mDupResouceLabelsCheck,
             "cFormatBarStyles::cLabelsResourceTab::HandlePreSetup: mDupResouceLabelsCheck"))
        return true;
    return cLabelsTab::HandlePreSetup(pane, id);
}

bool Tabs::cLabelsResourceTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id != kDuplicateCheck) return false;
    const bool on = mParent->mGraphBar.mDuplicateResourceLabels;
    box->SetControlValue(on ? cStandardControl::kValueOn : cStandardControl::kValueOff);
    // While duplication is on, the resource labels cannot be edited on this page. Their lists stay
    // in the style and are there again once the box is cleared.
    SetEnabled(mEditLabelsView, !on);
    return true;
}

bool Tabs::cLabelsResourceTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id != kDuplicateCheck) return false;
    mParent->mGraphBar.mDuplicateResourceLabels = box->GetControlValue() == cStandardControl::kValueOn;
    SetDirty();
    // The page is set up again so that the edit group follows the new state of the check box.
    ValidateHelperParent();
    mParent->RedrawPreview();
    return true;
}

// ---- Alignment page ----

Tabs::cAlignmentTab::cAlignmentTab(cFormatBarStyles* parent) : mParent(parent) {
    if (!parent)
        throw std::invalid_argument(
            "cFormatBarStyles::cAlignmentTab::cAlignmentTab *aParentHelper param is NULL");
}

void Tabs::cAlignmentTab::ThrowIfNullControl() const {
    if (!mSnapStartPointCheck || !mSnapEndPointCheck || !mSnapPercentCompleteCheck || !mSnapToCenterCheck ||
        !mHorzOffsetSpin || !mVertOffsetSpin)
        ThrowTabs("cFormatBarStyles::cAlignmentTab::ThrowIfNullControl: A dialog control is NULL", __LINE__);
}

void Tabs::cAlignmentTab::UpdateSpinBoxes() {
    for (cSpinBox* spin : {mHorzOffsetSpin, mVertOffsetSpin}) {
        if (!spin) continue;
        HandleSpinBoxSetup(spin, spin->GetPaneID());
        spin->Invalidate();
    }
}

bool Tabs::cAlignmentTab::HandlePreSetup(cPane* pane, ULong id) {
    const std::string c = "cFormatBarStyles::cAlignmentTab::HandlePreSetup: ";
    return Bind(pane, id, kSnapStartCheck, mSnapStartPointCheck, c + "mSnapStartPointCheck") ||
           Bind(pane, id, kSnapEndCheck, mSnapEndPointCheck, c + "mSnapEndPointCheck") ||
           Bind(pane, id, kSnapPercentCheck, mSnapPercentCompleteCheck, c + "mSnapPercentCompleteCheck") ||
           Bind(pane, id, kSnapCentreCheck, mSnapToCenterCheck, c + "mSnapToCenterCheck") ||
           Bind(pane, id, kHorzOffsetSpin, mHorzOffsetSpin, c + "mHorzOffsetSpin") ||
           Bind(pane, id, kVertOffsetSpin, mVertOffsetSpin, c + "mVertOffsetSpin");
}

namespace {
// Maps a check box to its bit in mAlignFlags. The result 0 doubles as the sign that the id is not
// a snap box, so a new snap option needs a bit that is not zero.
UInt SnapBit(ULong id) {
    switch (id) {
    case Tabs::cAlignmentTab::kSnapStartCheck:
        return kBarAlign_Start;
    case Tabs::cAlignmentTab::kSnapEndCheck:
        return kBarAlign_Finish;
    case Tabs::cAlignmentTab::kSnapPercentCheck:
        return Tabs::cAlignmentTab::kSnapPercent;
    case Tabs::cAlignmentTab::kSnapCentreCheck:
        return kBarAlign_Vert;
    default:
        return 0;
    }
}
}  // namespace

bool Tabs::cAlignmentTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    const UInt bit = SnapBit(id);
    if (!bit) return false;
    const cGraphBar& g = mParent->mGraphBar;
    // A milestone shows the end and percent boxes as off and disabled even if their bits are set.
    // The bits themselves are not cleared here, so mAlignFlags may hold more than the page shows.
    const bool milestoneOff = g.IsMilestone() && (id == kSnapEndCheck || id == kSnapPercentCheck);
    box->SetControlValue(!milestoneOff && (g.mAlignFlags & bit) ? cStandardControl::kValueOn
                                                                : cStandardControl::kValueOff);
    if (id == kSnapEndCheck || id == kSnapPercentCheck) SetEnabled(box, !g.IsMilestone());
    return true;
}

bool Tabs::cAlignmentTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    const UInt bit = SnapBit(id);
    if (!bit) return false;
    cGraphBar& g = mParent->mGraphBar;
    if (box->GetControlValue() == cStandardControl::kValueOn)
        g.mAlignFlags = UInt(g.mAlignFlags | bit);
    else
        g.mAlignFlags = UInt(g.mAlignFlags & ~bit);
    SetDirty();
    // The snap bits decide whether the offset boxes are usable, so the page is set up again after
    // a click.
    ValidateHelperParent();
    mParent->RedrawPreview();
    return true;
}

bool Tabs::cAlignmentTab::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    const cGraphBar& g = mParent->mGraphBar;
    if (id == kHorzOffsetSpin) {
        // The sideways offset needs a horizontal snap. For a bar the start, end or percent bit
        // will do; for a milestone the start bit alone counts, since the other two boxes are
        // disabled there.
        const bool on = g.IsMilestone()
                            ? (g.mAlignFlags & kBarAlign_Start) != 0
                            : (g.mAlignFlags & (kBarAlign_Start | kBarAlign_Finish | kSnapPercent)) != 0;
        SetEnabled(spin, on);
        // While the box is disabled its number is not refreshed from the style. The vertical box
        // below shows its stored value in either state.
        if (on) spin->SetInteger(g.mAlignHorzOffset);
        return true;
    }
    if (id == kVertOffsetSpin) {
        SetEnabled(spin, (g.mAlignFlags & kBarAlign_Vert) != 0);
        spin->SetInteger(g.mAlignVertOffset);
        return true;
    }
    return false;
}

bool Tabs::cAlignmentTab::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    cGraphBar& g = mParent->mGraphBar;
    if (id == kHorzOffsetSpin)
        g.mAlignHorzOffset = Int(spin->GetInteger());
    else if (id == kVertOffsetSpin)
        g.mAlignVertOffset = Int(spin->GetInteger());
    else
        return false;
    // Reached for the two offset boxes; other ids have already returned false, so a foreign
    // control cannot mark the page dirty.
    SetDirty();
    ValidateHelperParent();
    mParent->RedrawPreview();
    return true;
}
