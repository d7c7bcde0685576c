/*
 * Turns the callbacks of a consolidation run into labels and positions of one wait meter. start
 * creates the meter, begin rewinds it for each file, the phase callbacks move it on through step,
 * and finish destroys it. Callbacks that arrive while there is no meter change nothing. The phases
 * with empty bodies have no position of their own, so the meter keeps the label and value of the
 * phase before.
 */
#include "consolidation/StatMeterConsolidationNotifier.h"

#include "core/text/cStr.h"
#include "viewengine/status/WaitMeter.h"

namespace {
std::wstring ConsolidatingLabel(const std::wstring& name, const wchar_t* what) {
    return L"Consolidating " + name + what;
}
}  // namespace

StatMeterConsolidationNotifier::StatMeterConsolidationNotifier() = default;
// Defined here because unique_ptr needs the complete WaitMeter to delete it, and the header only
// declares that class.
StatMeterConsolidationNotifier::~StatMeterConsolidationNotifier() = default;

// A null label keeps the text shown and a negative value keeps the position, so a caller can
// change either one alone.
void StatMeterConsolidationNotifier::step(const std::wstring* label, Long value) {
    if (!mMeter) return;
    if (label) {
        cStr text;
        text.Str_Cpy(*label);
        mMeter->SetLabel(&text);
    }
    if (value >= 0) mMeter->Set(value);
}

void StatMeterConsolidationNotifier::start(Long fileCount) {
    mFileCount = fileCount;
    cStr none;
    // The maximum of 100 only holds until begin sets the one for the file.
    mMeter = std::make_unique<WaitMeter>(&none, 100);
}

// With three files, indexes 1 and 2 get a maximum of 8, the value of the assignments phase, and
// index 3 gets 9, the value updatingCalculations sets.
void StatMeterConsolidationNotifier::begin(Long index, const std::wstring& name) {
    if (!mMeter) return;
    // The last file keeps a step for the recalculation after it.
    mMeter->SetMax(index == mFileCount ? 9 : 8);
    const std::wstring label = ConsolidatingLabel(name, L"...");
    step(&label, 0);
}

void StatMeterConsolidationNotifier::preConsolidate(const std::wstring&) { step(nullptr, 1); }
void StatMeterConsolidationNotifier::consolidatingProjectStartDate(const std::wstring&) {}
void StatMeterConsolidationNotifier::consolidatingBarStylePoints(const std::wstring& name) {
    const std::wstring label = ConsolidatingLabel(name, L" Bar Styles");
    step(&label, 2);
}
void StatMeterConsolidationNotifier::consolidatingBarStyles(const std::wstring&) {}
void StatMeterConsolidationNotifier::consolidatingActivities(const std::wstring& name) {
    const std::wstring label = ConsolidatingLabel(name, L" Activities");
    step(&label, 3);
}
void StatMeterConsolidationNotifier::consolidatingBars(const std::wstring& name) {
    const std::wstring label = ConsolidatingLabel(name, L" Bars");
    step(&label, 4);
}
void StatMeterConsolidationNotifier::consolidatingResources(const std::wstring& name) {
    const std::wstring label = ConsolidatingLabel(name, L" Resources");
    step(&label, 5);
}
void StatMeterConsolidationNotifier::consolidatingTextboxes(const std::wstring& name) {
    const std::wstring label = ConsolidatingLabel(name, L" Text, Picture and Legend Items");
    step(&label, 6);
}
void StatMeterConsolidationNotifier::consolidatingPictures(const std::wstring&) {}
void StatMeterConsolidationNotifier::consolidatingLinks(const std::wstring& name) {
    const std::wstring label = ConsolidatingLabel(name, L" Links");
    step(&label, 7);
}
void StatMeterConsolidationNotifier::consolidatingAssignments(const std::wstring& name) {
    const std::wstring label = ConsolidatingLabel(name, L" Assignments");
    step(&label, 8);
}
void StatMeterConsolidationNotifier::postConsolidate(const std::wstring&) {}

void StatMeterConsolidationNotifier::end(const std::wstring&) {
    if (!mMeter) return;
    const std::wstring none;
    // Blanks the label but leaves the bar at the file's last position; the next begin sets it back
    // to 0.
    step(&none, -1);
}

void StatMeterConsolidationNotifier::updatingCalculations() {
    const std::wstring label = L"Updating Calculations";
    step(&label, 9);
}

void StatMeterConsolidationNotifier::finish() {
    // 10 lies beyond every maximum: the bar stays where it was.
    const std::wstring label = L"Consolidation Complete";
    step(&label, 10);
    // The meter goes only after the last label is set, since step does nothing without one.
    mMeter.reset();
}
