#include "document/buffer/cVPlnLRBf.h"

#include <vector>

#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"

cVPlnLRBf::cVPlnLRBf(cVPlnDB* db, UInt masterFile, Int editorType)
    : cSRptLRBf(db, masterFile), mEditorType(editorType) {}

cVPlnDB* cVPlnLRBf::getDB() const { return dynamic_cast<cVPlnDB*>(cLRBf::getDB()); }

bool cVPlnLRBf::setDuration(UInt file, UInt field, Double value) {
    cVPlnDB* db = getDB();
    if (db && db->VPlnDB_Is_Duration_Too_Long(value)) return false;
    setDouble(file, field, value);
    return true;
}

void cVPlnLRBf::handleNonFileCalculations(UInt file, UInt field, UInt record) {
    if (record == 0 || (file != kBarsFile && file != kResourcesFile)) return;
    // Every value a row enters asks: the document is told from the row's database only for a
    // field whose update list names another file's field.
    cDB* base = cLRBf::getDB();
    cDBCalcMgr* manager = base ? base->DB_AppDynCalcMgr() : nullptr;
    const cVLT* table = manager ? manager->DBCalcMgr_FileFld_UpdateTbl(file, field) : nullptr;
    if (!table) return;
    bool otherFile = false;
    for (Long i = 1; !otherFile && i <= table->mNumLines; ++i) otherFile = VLT_UInt(table, i, 0) != file;
    if (!otherFile) return;
    cVPlnDB* db = getDB();
    cAssignDB* store = db ? db->getAssignDB() : nullptr;
    if (!store) return;
    // The updates may rebuild the table: its lines are copied first.
    std::vector<rFldOrdTL> lines;
    for (Long i = 1; i <= table->mNumLines; ++i)
        lines.push_back({VLT_UInt(table, i, 0), VLT_UInt(table, i, 2)});
    for (const rFldOrdTL& line : lines) {
        if (line.file == file) continue;
        store->updateCalculationValue(Int(file), Long(record), Int(line.file), Int(line.field));
        store->updateCalculationsForModifiedValue(Int(file), Long(record), Int(line.file), Int(line.field));
    }
}

// Stored form: the report row buffer's, then Int editor type.
Int cVPlnLRBf::Obj_ApndTo_RWBf(cRWBf* stream) {
    const Int err = cSRptLRBf::Obj_ApndTo_RWBf(stream);
    return err ? err : stream->RWBf_Apnd_Int(mEditorType);
}

Int cVPlnLRBf::Obj_GetFrom_RWBf(cRWBf* stream) {
    const Int err = cSRptLRBf::Obj_GetFrom_RWBf(stream);
    return err ? err : stream->RWBf_Get_Int(mEditorType);
}
