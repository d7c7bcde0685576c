/*
 * Shows and edits one band of a resource usage graph, picked by a graph pop-up and a section
 * pop-up. Their choices are kept in mGraph and mSection, which the band's setup and click handlers
 * use to address the owner's cached attributes. Setup handlers read the owner and fill a control;
 * click handlers pass the control's value to an owner setter. The 100 % line depends on the graph
 * alone. The outline's colour, pattern, width and texts are enabled according to the band's
 * outline value.
 */
#include "dialogs/format/cFormatResourceRowGraphTab.h"

#include <string>
#include <vector>

#include "dialogs/format/cFormatResourceRow.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cLineSizePopUp.h"
#include "ui/control/cPatternPopUp.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cStaticText.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {

constexpr Long kRsrcRowGraph_GraphString = 1038000;
// The section entries' dialog strings in their order: under 100 %, over 100 % (or vacation),
// non-working time.
constexpr Long kRsrcRowGraph_SectionStrings[3] = {1040000, 1040002, 1040001};

// Accepts null so that callers can pass a control without testing it first.
void RsrcRowGraph_Enable(cPane* pane, bool enabled) {
    if (!pane) return;
    if (enabled)
        pane->Enable();
    else
        pane->Disable();
}

}  // namespace

// Two sections share entry 2, so this mapping loses which one was meant; SectionOfEntry needs the
// graph to undo it. Any section not named here falls to entry 1.
Long cFormatResourceRowGraphTab::EntryOfSection(Int section) {
    switch (section) {
    case cFormatResourceRow::kOver100:
    case cFormatResourceRow::kVacation:
        return 2;
    case cFormatResourceRow::kNonWorking:
        return 3;
    default:
        return 1;
    }
}

// Entry 2 is the only one that depends on the graph: it gives kVacation on kHours and kOver100
// otherwise. An entry outside 2 and 3 gives kUnder100.
Int cFormatResourceRowGraphTab::SectionOfEntry(Long entry, Int graph) {
    switch (entry) {
    case 2:
        return graph == cFormatResourceRow::kHours ? cFormatResourceRow::kVacation
                                                   : cFormatResourceRow::kOver100;
    case 3:
        return cFormatResourceRow::kNonWorking;
    default:
        return cFormatResourceRow::kUnder100;
    }
}

Long cFormatResourceRowGraphTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cFormatResourceRowGraphTab::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (!popup || (id != kGraphPopUp && id != kSectionPopUp)) return false;
    cDialogWindow* w = mOwner->Window();
    if (id == kGraphPopUp) {
        // Strings are added only while the count is wrong, so later setups keep the list and just
        // set the selection. Without a window the percentage text stays empty, but both entries
        // are still added and the count still matches.
        if (popup->GetStringCount() != 2) {
            std::wstring percentage;
            if (w) w->GetDialogString(percentage, kRsrcRowGraph_GraphString);
            popup->ClearStrings();
            popup->AddStrings({percentage, mOwner->GetAllocationString()});
        }
        popup->SetControlValue(mGraph);
    } else {
        if (popup->GetStringCount() != 3) {
            std::vector<std::wstring> texts;
            for (Long s : kRsrcRowGraph_SectionStrings) {
                std::wstring text;
                if (w) w->GetDialogString(text, s);
                texts.push_back(text);
            }
            popup->ClearStrings();
            popup->AddStrings(texts);
        }
        // The section's own number is not used as the control value, because the entries are
        // ordered differently and one of them stands for two sections.
        popup->SetControlValue(EntryOfSection(mSection));
    }
    return true;
}

bool cFormatResourceRowGraphTab::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (!popup || (id != kGraphPopUp && id != kSectionPopUp)) return false;
    const Long v = popup->GetControlValue();
    if (id == kGraphPopUp) {
        if (v == 1 || v == 2) {
            // The graph must be stored before the section is worked out, since the mapping reads
            // it. With kOver100 selected, a change to the kHours graph goes through entry 2 and
            // ends at kVacation; changing back returns kOver100. Sections on entries 1 and 3 stay
            // as they are.
            mGraph = Int(v);
            // The second entry means another section on each graph.
            mSection = SectionOfEntry(EntryOfSection(mSection), mGraph);
        }
    } else if (v >= 1 && v <= 3) {
        mSection = SectionOfEntry(v, mGraph);
    }
    ValidateHelperParent();
    return true;
}

bool cFormatResourceRowGraphTab::HandleColorPopUpSetup(cColorPopUp* popup, ULong id) {
    if (!popup) return false;
    // Taken before the id is checked, so mGraph and mSection must name an existing band for any id
    // that arrives here.
    const rGraphAttr& band = mOwner->GraphBand(mGraph, mSection);
    switch (id) {
    case kFillColor:
        popup->SetColor(mOwner->GetGraphColor(mGraph, mSection));
        return true;
    case kOutlineColor:
        popup->SetColor(mOwner->GetGraphOutColor(mGraph, mSection));
        // Any non-zero outline enables the control, including -1, so a band whose outline box is
        // in its third state can still have its outline colour changed.
        RsrcRowGraph_Enable(popup, band.mOutline != 0);
        return true;
    case k100LineColor:
        // The cache index is one above the graph number: graph 1 reads entry 2 and graph 2 reads
        // entry 3. The setter in the click handler takes the graph number itself.
        popup->SetColor(mOwner->Cache(mGraph + 1).m100LineColor);
        return true;
    default:
        return false;
    }
}

bool cFormatResourceRowGraphTab::HandleColorPopUpClick(cColorPopUp* popup, ULong id) {
    if (!popup) return false;
    const cZOVColor c = popup->GetColor();
    switch (id) {
    case kFillColor:
        mOwner->SetGraphColor(mGraph, mSection, c);
        return true;
    case kOutlineColor:
        mOwner->SetGraphOutColor(mGraph, mSection, c);
        return true;
    case k100LineColor:
        mOwner->Set100LineColor(mGraph, c);
        return true;
    default:
        return false;
    }
}

bool cFormatResourceRowGraphTab::HandlePatternPopUpSetup(cPatternPopUp* popup, ULong id) {
    if (!popup || (id != kFillPattern && id != kOutlinePattern)) return false;
    const rGraphAttr& band = mOwner->GraphBand(mGraph, mSection);
    const bool fill = id == kFillPattern;
    const Int pattern = fill ? band.mPattern : band.mOutPattern;
    const cZOVColor colour = fill ? band.mColor : band.mOutColor;
    // A null colour cannot be drawn as a pattern sample, so black stands in for display only; the
    // band itself is not changed.
    popup->SetColor(colour.IsNull() ? cZOVColor::black : colour);
    // NilI means there is no single pattern to show. The pop-up then gets ID -1 and its inner menu
    // is set to 0, so no entry appears chosen.
    if (pattern == NilI) {
        popup->SetPatID(-1);
        if (cPopUpMenu* part = popup->GetPart()) part->SetControlValue(0);
    } else {
        popup->SetPatID(pattern);
    }
    if (!fill) RsrcRowGraph_Enable(popup, band.mOutline != 0);
    return true;
}

bool cFormatResourceRowGraphTab::HandlePatternPopUpClick(cPatternPopUp* popup, ULong id) {
    if (!popup || (id != kFillPattern && id != kOutlinePattern)) return false;
    const Int pattern = popup->GetPatID();
    // Setup uses -1 for a band without a pattern to show. Returning here keeps that marker from
    // being stored as a real pattern, while the click still counts as handled.
    if (pattern < 0) return true;
    if (id == kFillPattern)
        mOwner->SetGraphPattern(mGraph, mSection, pattern);
    else
        mOwner->SetGraphOutPattern(mGraph, mSection, pattern);
    return true;
}

bool cFormatResourceRowGraphTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (!box || id != kOutlineBox) return false;
    const Int outline = mOwner->GraphBand(mGraph, mSection).mOutline;
    // The outline is reduced to three values before display: -1 stays -1, 0 stays 0, and any other
    // number becomes 1, so a stored 3 shows as checked.
    cFormatResourceRow::ShowTriState(*box, outline == -1 ? Int(-1) : outline != 0 ? Int(1) : Int(0));
    return true;
}

bool cFormatResourceRowGraphTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (!box || id != kOutlineBox) return false;
    const Int value = cFormatResourceRow::TriStateOf(*box);
    // The third state is no choice the user can apply, so it leaves the band's outline untouched.
    if (value != -1) mOwner->SetGraphOutline(mGraph, mSection, value);
    return true;
}

bool cFormatResourceRowGraphTab::HandleLineSizePopUpSetup(cLineSizePopUp* popup, ULong id) {
    if (!popup || (id != kOutlineWidth && id != k100LineWidth)) return false;
    if (id == kOutlineWidth) {
        const rGraphAttr& band = mOwner->GraphBand(mGraph, mSection);
        // As with the pattern, black replaces a null colour only in the line samples.
        popup->SetColor(band.mOutColor.IsNull() ? cZOVColor::black : band.mOutColor);
        cFormatResourceRow::ShowLineSize(*popup, band.mOutWidth);
        RsrcRowGraph_Enable(popup, band.mOutline != 0);
    } else {
        const rRsrcDataViewAttr& a = mOwner->Cache(mGraph + 1);
        popup->SetColor(a.m100LineColor.IsNull() ? cZOVColor::black : a.m100LineColor);
        cFormatResourceRow::ShowLineSize(*popup, a.m100LineWidth);
    }
    return true;
}

bool cFormatResourceRowGraphTab::HandleLineSizePopUpClick(cLineSizePopUp* popup, ULong id) {
    if (!popup || (id != kOutlineWidth && id != k100LineWidth)) return false;
    const Int width = cFormatResourceRow::LineSizeStored(popup->GetLineSize());
    // NilI says that the pop-up holds no definite width; the stored width is then kept.
    if (width == NilI) return true;
    if (id == kOutlineWidth)
        mOwner->SetGraphOutWidth(mGraph, mSection, width);
    else
        mOwner->Set100LineWidth(mGraph, width);
    return true;
}

bool cFormatResourceRowGraphTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    // These three texts follow the same outline test as the outline controls, so they are enabled
    // and disabled together with them.
    if (!text || (id != 1045 && id != 1046 && id != 1049)) return false;
    RsrcRowGraph_Enable(text, mOwner->GraphBand(mGraph, mSection).mOutline != 0);
    return true;
}
