/*
 * Keeps texts in numbered tables that are created on first use, and fetches whole sets of them by
 * id through one installed host pointer. The in-memory host hands out a fresh copy per request, so
 * a caller's changes do not reach what it stores.
 */
#include "core/text/cDialogStrings.h"

namespace {
IDialogStringsHost* gDialogStringsHost = nullptr;
}

void DialogStringsHost_Set(IDialogStringsHost* host) { gDialogStringsHost = host; }

IDialogStringsHost* DialogStringsHost_Get() { return gDialogStringsHost; }

namespace VADIZ {

void cDialogStrings::SetText(Table table, Long index, const std::wstring& text) {
    if (table < 0 || table >= kTableCount) return;
    if (!mTables[table]) mTables[table].emplace();
    (*mTables[table])[index] = text;
}

std::wstring cDialogStrings::Get(Table table, Long index) const {
    if (table < 0 || table >= kTableCount || !mTables[table]) return std::wstring();
    return (*mTables[table])[index];
}

Long cDialogStrings::Count(Table table) const {
    if (table < 0 || table >= kTableCount || !mTables[table]) return 0;
    return Long(mTables[table]->size());
}

// A table missing from other is skipped, so it is neither cleared nor created here; texts whose
// numbers other lacks stay as they were.
void cDialogStrings::Merge(const cDialogStrings& other) {
    for (int t = 0; t < kTableCount; ++t) {
        if (!other.mTables[t]) continue;
        if (!mTables[t]) mTables[t].emplace();
        for (const auto& [n, text] : *other.mTables[t]) (*mTables[t])[n] = text;
    }
}

void cDialogStrings::AddTable(Table table) {
    if (table >= 0 && table < kTableCount && !mTables[table]) mTables[table].emplace();
}

cDialogStrings* cDialogStrings::ReadDialogStrings(Long id) {
    return gDialogStringsHost ? gDialogStringsHost->ReadDialogStrings(id) : nullptr;
}

Long cMemDialogStrings::ReadCount(Long id) const {
    auto it = mReads.find(id);
    return it == mReads.end() ? 0 : it->second;
}

cDialogStrings* cMemDialogStrings::ReadDialogStrings(Long id) {
    // Counted before the lookup, so asking for an id that is not stored counts too.
    ++mReads[id];
    auto it = mResources.find(id);
    return it == mResources.end() ? nullptr : new cDialogStrings(it->second);
}

}  // namespace VADIZ
