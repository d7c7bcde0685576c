/*
 * Builds a fresh schedule document for each test and hands it over as a raw pointer, which SetUp
 * adopts and TearDown drops.
 */
#include "document/items/ItemsDoc.h"

#include "core/text/cStr.h"
#include "document/DocTestSupport.h"

void ItemsDocTest::SetUp() { mDoc = ZOV::RetainPointer<cVPlnDB>::Adopt(NewDoc(true, &mSched, &mRsrc)); }

void ItemsDocTest::TearDown() { mDoc.reset(); }

cVPlnDB* ItemsDocTest::NewDoc(bool withSpies, cSpyViewModel** sched, cSpyViewModel** rsrc) {
    cVPlnDB* db = NewScheduleDocument().release();
    if (withSpies) {
        auto* s = new cSpyViewModel;
        auto* r = new cSpyViewModel;
        const cStr scheduleName("Schedule"), resourceName("Resources");
        cRpt::initializeNewReport(s, &scheduleName, db, kActivitiesFile);
        cRpt::initializeNewReport(r, &resourceName, db, kResourcesFile);
        db->DB_Add_Rpt(s, 1);
        db->DB_Add_Rpt(r, 2);
        // Runs after both reports are added, so the spies are already in place when the key files
        // and fields are set.
        db->VPlnDB_Set_Key_Files_Flds_Rpts();
        if (sched) *sched = s;
        if (rsrc) *rsrc = r;
    }
    return db;
}
