#include "document/cVPlnDB.h"

Int cVPlnDB::DB_Put_Value(UInt file, UInt field, UInt record, const rValue& value) {
    return cDB::DB_Put_Value(file, field, record, value);
}
void cVPlnDB::DB_Delete_Record(UInt file, UInt record, cIOT* touched, cIOT* deleted) {
    cDB::DB_Delete_Record(file, record, touched, deleted);
}
rValue cVPlnDB::DB_Get_Old_Val(UInt file, UInt field, UInt record) {
    return cDB::DB_Get_Old_Val(file, field, record);
}
bool cVPlnDB::DB_Get_OldVal_Val(UInt file, UInt field, UInt record, rValue* out) {
    return cDB::DB_Get_OldVal_Val(file, field, record, out);
}
bool cVPlnDB::isSummaryBar(UInt) const { return false; }
