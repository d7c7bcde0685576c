#include "package/builtin/BuiltInContentHost.h"

#include "document/IBuiltInContentHost.h"
#include "document/cVPlnDB.h"
#include "package/builtin/BuiltInContent.h"

namespace {

class cBuiltInContent : public IBuiltInContentHost {
public:
    void buildBarPoints(cVPlnDB& db, bool pointListsOnly, bool addNoPointEntry, bool replace) override {
        VPlnDB_Build_App_BarPoints(db, pointListsOnly, addNoPointEntry, replace, nullptr);
    }
    void buildBarStyles(cVPlnDB& db, bool replace) override {
        VPlnDB_Build_App_BarStyles(db, replace, nullptr);
    }
    void buildBarPointsAndStyles(cVPlnDB& db, bool replace) override {
        rBuiltInPointIds points;
        // A new document's order list starts with the entry for no point; re-adding goes in
        // after it.
        VPlnDB_Build_App_BarPoints(db, false, !replace, replace, &points);
        VPlnDB_Build_App_BarStyles(db, replace, &points);
    }
    void buildRanges(cVPlnDB& db, bool addMaster, bool renameExisting, bool onlyMissing,
                     Int* added) override {
        VPlnDB_Build_Ranges(db, addMaster, renameExisting, onlyMissing, added);
    }
    void buildQwikSteps(cVPlnDB& db, bool renameExisting, bool onlyMissing, Int* added) override {
        VPlnDB_Build_QwikSteps(db, renameExisting, onlyMissing, added);
    }
    void buildOutlineLevels(cVPlnDB& db) override { VPlnDB_Build_OutLnLvPrpMgr(db); }
    void buildNameColumnLevels(cVPlnDB& db) override { VPlnDB_Build_AName_ColOLPrpMgr(db); }
    void buildSummaryGraphs(cVPlnDB& db, bool clear) override { VPlnDB_Build_SummaryGraphs(db, clear); }
};

}  // namespace

IBuiltInContentHost& BuiltInContentHost_Package() {
    static cBuiltInContent host;
    return host;
}
