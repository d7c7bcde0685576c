/*
 * Supplies failed reads with the stream's own error or DB_Err_BadRecord; a refusal also records
 * the latter.
 */
#include "database/db/detail/DBStream.h"

#include "core/stream/cRWBf.h"

Int DB_Read_Err(const cRWBf* stream) {
    Int err = stream ? stream->RWBf_Last_Err() : 0;
    return err ? err : DB_Err_BadRecord;
}

Int DB_Refuse(cRWBf* stream) {
    if (stream) stream->RWBf_Set_Last_Err(DB_Err_BadRecord);
    return DB_Err_BadRecord;
}
