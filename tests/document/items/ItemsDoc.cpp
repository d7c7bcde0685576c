#include "document/items/ItemsDoc.h"

#include "core/text/cStr.h"
#include "database/RegisterDatabaseObjTypes.h"
#include "database/field/cFld.h"
#include "document/RegisterDocumentObjTypes.h"
#include "support/ScheduleDB.h"

namespace {

void Fields(cDB* db, UInt file, std::initializer_list<std::pair<UInt, Int>> fields) {
    for (auto [id, type] : fields) AddFld(db, file, id, type, "f");
}

}  // namespace

void ItemsDocTest::SetUp() {
    RegisterDatabaseObjTypes();
    RegisterDocumentObjTypes();
    VADIZ::cDialogStrings names;
    const wchar_t* types[] = {L"Finish to Start", L"Start to Start", L"Finish to Finish", L"Start to Finish"};
    for (Long i = 1; i <= 4; ++i) names.SetText(VADIZ::cDialogStrings::kStrings, i, types[i - 1]);
    mStrings.Add(666, names);
    mSavedStrings = DialogStringsHost_Get();
    DialogStringsHost_Set(&mStrings);
    mDoc = ZOV::RetainPointer<cVPlnDB>::Adopt(NewDoc(true, &mSched, &mRsrc));
}

void ItemsDocTest::TearDown() {
    mDoc.reset();
    DialogStringsHost_Set(mSavedStrings);
}

cVPlnDB* ItemsDocTest::NewDoc(bool withSpies, cItemsSpyViewModel** sched, cItemsSpyViewModel** rsrc) {
    auto* db = new cVPlnDB;
    cDB::initializeNewDB(*db, nullptr, nullptr);
    // A document whose own set-up does not build the database part yet.
    if (!db->DB_Files()) db->cDB::initializeDBAfterConstruction();
    for (const char* n :
         {"Bars", "Text blocks", "Pictures", "Activities", "Bar styles", "Bar points", "Resources"}) {
        cStr s(n);
        db->DB_Add_New_File(0, &s, false, false);
    }
    Fields(db, kBarsFile, {{26, FldTyp_Int}, {57, FldTyp_Table}, {58, FldTyp_Table}});
    for (UInt file : {kTextBlocksFile, kPicturesFile})
        Fields(db, file, {{1, FldTyp_LInt}, {2, FldTyp_Int}, {4, FldTyp_Var}, {5, FldTyp_Var}});
    for (UInt k = 0; k < 3; ++k)
        Fields(db, kBarStylesFile,
               {{UInt(5 * k + 1), FldTyp_Int},
                {UInt(5 * k + 2), FldTyp_Var},
                {UInt(5 * k + 3), FldTyp_Var},
                {UInt(5 * k + 4), FldTyp_Var},
                {UInt(5 * k + 5), FldTyp_Int}});
    Fields(db, kBarStylesFile, {{16, FldTyp_Var}, {17, FldTyp_Var}, {18, FldTyp_Txt}, {19, FldTyp_Txt}});
    Fields(db, kBarPointsFile,
           {{1, FldTyp_Int}, {2, FldTyp_Var}, {3, FldTyp_Var}, {4, FldTyp_Txt}, {5, FldTyp_Txt}});
    if (withSpies) {
        auto* s = new cItemsSpyViewModel;
        auto* r = new cItemsSpyViewModel;
        db->DB_Add_Rpt(s, 0);
        db->DB_Add_Rpt(r, 0);
        if (sched) *sched = s;
        if (rsrc) *rsrc = r;
    }
    return db;
}
