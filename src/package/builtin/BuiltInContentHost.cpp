#include "package/builtin/BuiltInContentHost.h"

#include "document/IBuiltInContentHost.h"
#include "document/cVPlnDB.h"
#include "package/builtin/BuiltInContent.h"
#include "package/builtin/BuiltInViews.h"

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
    void buildScheduleViewModel(cVPlnDB& db) override { VPlnDB_Build_SchedRpt(db); }
    void buildResourceViewModel(cVPlnDB& db) override { VPlnDB_Build_RsrcRpt(db); }
    void buildLayouts(cVPlnDB& db, Long report, bool buildColumns, bool prefixOld, Int* count) override {
        if (report == 1) VPlnDB_Build_Layouts_Sched(db, buildColumns, prefixOld, count);
        if (report == 2) VPlnDB_Build_Layouts_Rsrc(db, buildColumns, prefixOld, count);
    }
    void buildFilters(cVPlnDB& db, Long report, bool prefixOld, bool merge, Int* count) override {
        if (report == 1) VPlnDB_Build_Filters_Sched(db, prefixOld, merge, count);
        if (report == 2) VPlnDB_Build_Filters_Rsrc(db, prefixOld, merge, count);
    }
    void buildSorts(cVPlnDB& db, Long report, bool prefixOld, bool merge, Int* count) override {
        if (report == 1) VPlnDB_Build_Sorts_Sched(db, prefixOld, merge, count);
        if (report == 2) VPlnDB_Build_Sorts_Rsrc(db, prefixOld, merge, count);
    }
};

}  // namespace

IBuiltInContentHost& BuiltInContentHost_Package() {
    static cBuiltInContent host;
    return host;
}
