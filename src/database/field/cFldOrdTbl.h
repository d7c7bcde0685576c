// The columns that a report can show for a file: 6-byte lines of file id, field id and data
// type (or field type), filled by the database. A copy is a plain line table without the file id.
#pragma once

#include "core/table/cVLT.h"

class cFldOrdTbl : public cVLT {
public:
    explicit cFldOrdTbl(UInt fileId) : cVLT(6), mFileID(fileId) {}

    UInt FldOrdTbl_FileID() const { return mFileID; }

private:
    UInt mFileID;
};
