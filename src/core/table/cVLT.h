// Tables of fixed-size lines kept in one heap block, lines numbered from 1, and the linear and
// binary searches over such blocks. cDynVLT treats all-zero lines as free slots; cIOT owns one
// object per line.
#pragma once

#include <cstring>

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "core/stream/cRWBf.h"

// Block searches over count lines of size bytes. Key types: 1 signed 16-bit, 2 unsigned 16-bit,
// 3 signed 32-bit, 4 double; the key is read at byte offset of each line. Found: pos = the line.
// Linear, not found: pos = count + 1. Binary, not found: pos = the insertion point.
// Null data: pos = 0, false.
bool LSEARCH_BLK(const char* data, Int size, Long count, const void* key, Int type, Int offset, Long start,
                 Long* pos);
bool BSEARCH_BLK(const char* data, Int size, Long count, const void* key, Int type, Int offset, Long* pos);
// Two keys: a line matches when both are equal; the binary form orders by key 1, then key 2.
bool LSEARCH2_BLK(const char* data, Int size, Long count, const void* key1, Int type1, Int offset1,
                  const void* key2, Int type2, Int offset2, Long start, Long* pos);
bool BSEARCH2_BLK(const char* data, Int size, Long count, const void* key1, Int type1, Int offset1,
                  const void* key2, Int type2, Int offset2, Long* pos);

class cVLT;
using tVLTLoopProc = bool (*)(Long line, char* linePtr, void* user);
using tVLTLoopRWBfProc = bool (*)(Long line, char* linePtr, void* user, cRWBf* stream);

// A table of lines of one fixed size. The fields are public: callers read the count and the
// line block directly.
class cVLT : public cObj {
public:
    explicit cVLT(Int size);
    // The registry's maker: the reader sets the line size. cDynVLT and cIOT records carry this
    // tag too and read as cVLT.
    static cObj* NewUnreadObject() { return new cVLT(0); }
    cVLT(const cVLT&) = delete;
    cVLT& operator=(const cVLT&) = delete;
    ~cVLT() override;

    static constexpr Int kObjectType = 10;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    // A direct copy of the lines into NewSameClassObject's table.
    cObj* Clone() const override;
    cObj* NewSameClassObject() const override;

    // Does nothing here; owners of what the lines point to release it.
    virtual void Disp_Lines();
    // Appends a zero line; for 1 <= i < new count, lines i.. move down one and line i keeps
    // a copy of its old contents until written.
    virtual void Ins_Line(Long i);
    // In range: copies a line's worth of bytes from data into line i.
    virtual void Put_LDataPtr(Long i, const void* data);
    virtual void Clr_LDataPtr(void* data);
    virtual void Clr_LData(Long i);

    // Null out of range.
    char* Line_Ptr(Long i) const;
    // No range test.
    char* L_Ptr(Long i) const { return mLinesHdl + (i - 1) * Long(mSizeLine); }
    // count = max(n, 0); new lines are zero.
    void Set_NumLines(Long n) { Set_NumLines(n, true, false); }
    // Without clearNew, new lines keep what the block's room beyond the lines held; with
    // keepRoom, a table that shrinks keeps its block. For an owner that wrote that room itself and
    // grows over it again (the room's bytes within the block's size survive resizing).
    void Set_NumLines(Long n, bool clearNew, bool keepRoom);
    void Inc_NumLines(Long d);
    // Gives back the block's room beyond the lines (what a table grown line by line keeps): the
    // lines stay as they are, and the room's bytes are gone.
    void VLT_Fit();
    // Moves n lines from from to to (overlap allowed); both must be in range.
    void Shift_Lines(Long from, Long to, Long n);
    void Del_Line(Long i);
    // Deletes min(a, b) .. max(a, b), clamped to the table.
    void Del_Lines(Long a, Long b);
    // i below 1 or beyond the count appends.
    void Ins_LDataPtr(Long i, const void* data);
    // Takes line from out and puts it back at to.
    void Move_LData(Long from, Long to);
    bool Get_LData(Long i, void* buf) const;
    bool GetDel_LData(Long i, void* buf);
    // Whether a line's worth of bytes at data are all zero.
    bool LDataPtr_Clr(const void* data) const;
    void Del_ClrLines();
    // Replaces every line by n bytes from data + offset; count = n / line size.
    void Set_LinesHdl_Data(const char* data, Long offset, Long n);
    // Treats the start of every line as an object pointer: releases each, then empties the table.
    void ClearLineContents_Hack();
    // Calls cb for lines 1..count until it returns true; returns whether it did.
    bool Loop(tVLTLoopProc cb, void* user);
    bool Loop(tVLTLoopRWBfProc cb, cRWBf* stream, void* user);
    // Converts every line read from another byte order by a record format of the stream's letters.
    void VLT_Swap_LineData(cRWBf* stream, const char* fmt, tSwapTypeCallback cb = nullptr);
    void VLT_W_Bug(const char* title, const char* titles) const;

    // Searches: kind 1 linear from start, kind 2 binary on lines sorted by the key.
    bool LSearch(const void* key, Int type, Int offset, Long start, Long* pos) const;
    bool BSearch(const void* key, Int type, Int offset, Long* pos) const;
    // Any other kind gives false and leaves pos.
    bool Search(Int kind, const void* key, Int type, Int offset, Long start, Long* pos) const;
    bool Search_GetLData(Int kind, const void* key, Int type, Int offset, Long start, Long* pos,
                         void* buf) const;
    bool Search_DelLine(Int kind, const void* key, Int type, Int offset, Long start, Long* pos);
    // Found and replace: overwrites the line; otherwise inserts data at the search position.
    bool Search_PutLDataPtr(Int kind, const void* key, Int type, Int offset, Long start, bool replace,
                            Long* pos, const void* data);

    bool LSearch2(const void* key1, Int type1, Int offset1, const void* key2, Int type2, Int offset2,
                  Long start, Long* pos) const;
    bool BSearch2(const void* key1, Int type1, Int offset1, const void* key2, Int type2, Int offset2,
                  Long* pos) const;
    bool Search2(Int kind, const void* key1, Int type1, Int offset1, const void* key2, Int type2, Int offset2,
                 Long start, Long* pos) const;
    bool Search2_GetLData(Int kind, const void* key1, Int type1, Int offset1, const void* key2, Int type2,
                          Int offset2, Long start, Long* pos, void* buf) const;
    bool Search2_DelLine(Int kind, const void* key1, Int type1, Int offset1, const void* key2, Int type2,
                         Int offset2, Long start, Long* pos);
    bool Search2_PutLDataPtr(Int kind, const void* key1, Int type1, Int offset1, const void* key2, Int type2,
                             Int offset2, Long start, bool replace, Long* pos, const void* data);

    Long mNumLines = 0;
    Int mSizeLine = 0;
    // count x size bytes, line 1 first, in a heap block that may be larger (growth room that
    // nothing reads); never null, and EMPTY_HDL while the table has had no lines. A handle put
    // here in place of the table's own must be a heap block (NEW_HDL or EMPTY_HDL) of at least
    // count x size bytes.
    char* mLinesHdl = nullptr;

protected:
    // The end of the searching puts: overwrites the found line or inserts at the search position.
    bool VLT_Put_Found(bool found, bool replace, Long p, Long* pos, const void* data);
    // Reads the stored table form into this table (shared by cIOT's reader).
    Int VLT_Read_Lines(cRWBf* stream);
};

// A line table in which all-zero lines are free slots; it never ends with free slots after a
// write or clear of its last line.
class cDynVLT : public cVLT {
public:
    explicit cDynVLT(Int size);

    cObj* NewSameClassObject() const override;
    // Inserts only when 1 <= i <= count.
    void Ins_Line(Long i) override;
    // i = 0 means count + 1; beyond the count the table grows unless data is all zero.
    void Put_LDataPtr(Long i, const void* data) override;
    void Clr_LData(Long i) override;

    // Removes the trailing all-zero lines.
    void Compact();
    // The first all-zero line; count + 1 when there is none.
    Long DynVLT_First_Clear_Line() const;
};

// A table of objects, one per line; it owns one reference of every object it holds.
// Its clone is a cDynVLT holding the same pointers, not retained.
class cIOT : public cDynVLT {
public:
    cIOT();
    ~cIOT() override;

    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    // Releases every object held and empties the table.
    void Disp_Lines() override;
    void ClearLineContents();

    // Releases what line i held, then stores obj there taking over the caller's reference;
    // i = 0 appends, beyond the end extends, a null obj clears the line.
    void Put_Obj(Long i, cObj* obj);
    // The object at i, not retained; null out of range. Also stored in *obj when obj is not null.
    // In the header: every field and file look-up of the database comes here.
    cObj* Get_Obj(Long i, cObj** obj = nullptr) const {
        cObj* o = nullptr;
        if (i >= 1 && i <= mNumLines) std::memcpy(&o, L_Ptr(i), sizeof o);
        if (obj) *obj = o;
        return o;
    }

    // The first line from `from` to `last` that holds an object; last + 1 when none does. Walks
    // over a sparse table (a file's field positions run to its highest field id, most of them
    // empty) test several empty lines at a time.
    Long IOT_Next_Obj(Long from, Long last) const {
        // Held lines often follow one another (a file's first fields): the next one is tested here.
        if (from >= 1 && from <= last && Get_Obj(from)) return from;
        return IOT_Scan_Obj(from, last);
    }

    // IOT_Next_Obj's walk past lines that hold none.
    Long IOT_Scan_Obj(Long from, Long last) const;

    // With a check set, the reader refuses a stored object of a class that it does not accept.
    void IOT_Set_Accept(bool (*accept)(const cObj* obj)) { mAccept = accept; }

private:
    bool (*mAccept)(const cObj* obj) = nullptr;
};
