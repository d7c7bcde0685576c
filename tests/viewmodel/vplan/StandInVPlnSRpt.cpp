/*
 * Turns calls into text lines in one log, which Take hands over and empties. The action columns
 * write to the log of the report they were given, so a test sees the order of calls across both
 * objects. They also keep a real list of shown columns, so later lookups and widths follow from
 * earlier adds and deletes.
 */
#include "viewmodel/vplan/StandInVPlnSRpt.h"

#include "viewmodel/ViewModelTestSupport.h"

cVLT* cStandInVPlnSRpt::VPlnSRpt_Build_User_FldPosTbl(bool barsOnly, bool sorted) {
    cVPlnDB* db = VPlnDB();
    return db ? db->VPlnDB_Build_User_FldPosTbl(barsOnly, sorted) : nullptr;
}

void cStandInVPlnSRpt::VPlnSRpt_Sort_By_ID(Long sortId, bool keepShown) {
    Log("VPlnSRpt_Sort_By_ID(" + std::to_string(sortId) + "," + (keepShown ? "1" : "0") + ")");
}

void cStandInVPlnSRpt::VPlnSRpt_Search_Records(cVPlnFilter*, ISRE*, bool selectOnly, bool flag) {
    Log(std::string("VPlnSRpt_Search_Records(filter,") + (selectOnly ? "1" : "0") + "," + (flag ? "1" : "0") +
        ")");
}

void cStandInVPlnSRpt::VPlnSRpt_Search_Records(Long filterId, ISRE*, bool selectOnly) {
    Log("VPlnSRpt_Search_Records(" + std::to_string(filterId) + "," + (selectOnly ? "1" : "0") + ")");
}

void cStandInVPlnSRpt::hideBar(UInt bar, bool hide) {
    Log("hideBar(" + std::to_string(bar) + "," + (hide ? "1" : "0") + ")");
    // Showing a bar again is logged but takes nothing off this list, and a bar hidden twice is in
    // it twice.
    if (hide) mHiddenBars.push_back(bar);
}

void cStandInVPlnSRpt::calculateSummaryBars(bool all) {
    Log(std::string("calculateSummaryBars(") + (all ? "1" : "0") + ")");
}

std::vector<std::string> cStandInVPlnSRpt::Take() {
    std::vector<std::string> out;
    out.swap(mCalls);
    return out;
}

void cStandInActnCol::ActnCol_Add_Column_To_ColDisTbl(Int column, Int type) {
    mLog->Log("ActnCol_Add(" + std::to_string(column) + "," + std::to_string(type) + ")");
    mHasTable = true;
    mShown.push_back(column);
}

void cStandInActnCol::ActnCol_Delete_Column_From_ColDisTbl(Long n) {
    mLog->Log("ActnCol_Delete(" + std::to_string(n) + ")");
    // Positions count from 1: with columns 11 and 13 shown, n = 2 removes 13. A position outside
    // the list is logged and changes nothing.
    if (n >= 1 && n <= Long(mShown.size())) mShown.erase(mShown.begin() + (n - 1));
}

Long cStandInActnCol::ActnCol_ColDisNum_From_ColID(Int column) {
    for (size_t k = 0; k < mShown.size(); ++k)
        if (mShown[k] == column) return Long(k + 1);
    return 0;
}

void cStandInActnCol::ActnCol_Clear_ColDisTbl() {
    mLog->Log("ActnCol_Clear");
    mShown.clear();
}

// Unlike a clear, this also marks the table as gone until the next add.
void cStandInActnCol::ActnCol_Disp_ColDisTbl() {
    mLog->Log("ActnCol_Disp");
    mShown.clear();
    mHasTable = false;
}

Int cStandInActnCol::ActnCol_VDate_ColWth() {
    mLog->Log("ActnCol_VDate_ColWth");
    return Int(16 * mShown.size());
}

VPlnFixture::VPlnFixture() : doc(NewScheduleDocument()), report(new cStandInVPlnSRpt) {
    const cStr name("Schedule");
    cRpt::initializeNewReport(report, &name, doc.get(), 4);
}

// The body runs before the members are destroyed, so the report goes while the fixture still holds
// its document.
VPlnFixture::~VPlnFixture() { DISP_Obj(report); }
