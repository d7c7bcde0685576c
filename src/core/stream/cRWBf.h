// The binary object stream: a byte buffer with one read/write position, typed appends and
// reads, the 28-byte version record and the byte-order conversions of readers.
// Writers write native order; readers convert by the writer's machine type. Subclasses
// decide where the bytes live by overriding the four block operations.
#pragma once

#include <cstddef>
#include <cstring>

#include "core/cTypes.h"
#include "core/obj/cObj.h"

struct rMoment;
struct rTInfo;
class cZOVColor;

// Writer's machine: 0 big-endian Mac, 1 PC (points stored h, v), 2 native (points stored v, h).
using MachineType = Int;
inline constexpr MachineType MachineType_Mac = 0;
inline constexpr MachineType MachineType_PC = 1;
inline constexpr MachineType MachineType_Native = 2;

// Swap modes: bytes are reversed in modes 5 to 8; point halves exchanged in 3, 4, 5 and 7.
inline constexpr Long SwapMode_None = 2;
inline constexpr Long SwapMode_Points = 3;
inline constexpr Long SwapMode_Bytes = 6;

// Format number of the records written now.
inline constexpr Long RWBf_Cur_FormatNum = 139;

// Version record; stored form written by RWBf_Apnd_Version (see there).
struct rVer {
    Long size = 28;
    Long formatNum = RWBf_Cur_FormatNum;
    Char machType = MachineType_Native;
    Char reserved = 0;
    Long creationDay = 0;  // day number, 1 = 1 January 1980
    Int libVersions[7] = {12, 8, 0, 0, 0, 0, 16};
};
inline constexpr Long rVer_StoredSize = 28;

class cRWBf;
// Tells whether a new, not yet read object made for a stored record may stand where the
// caller reads it; a record of any other class is refused before its reader runs.
using tRWBfAcceptObj = bool (*)(const cObj* obj);
// Called by Swap_Type for each '!' letter: the stream, the record (or repeated element) start,
// the whole format, the position of the last digit of the count, and the ordinal at this level.
using tSwapTypeCallback = void (*)(cRWBf* stream, char* record, const char* fmt, const char* fmtPos,
                                   Int ordinal);

class cRWBf : public cObj {
public:
    cRWBf();
    ~cRWBf() override;
    // A stream owns its buffer: copies would free it twice.
    cRWBf(const cRWBf&) = delete;
    cRWBf& operator=(const cRWBf&) = delete;

    static constexpr Int kObjectType = 501;
    Int ObjectType() const override;

    // Block operations that subclasses replace.
    // Creates the first buffer (block-size bytes) when there is none.
    virtual void RWBf_Build_BfBlkHdl();
    // Called when a write has filled the buffer; the base drops what was written.
    virtual Int RWBf_Flush_Blk();
    // Resizes the buffer to n bytes; non-zero when memory cannot be had (the buffer is kept).
    virtual Int ResizeBufferBlockHandle(Long n);
    // Called when a read finds no unread byte. The base starts the data again from its first
    // byte once after writing (so what was written can be read back) and otherwise fails with
    // RWBf_Err_EOF: a read past the end never reads the data a second time.
    virtual Int RWBf_Load_Blk();
    // Whether all the data that can be read is in the buffer once loaded (false for streams
    // that load block by block); such streams refuse a read longer than what is left at once.
    virtual bool RWBf_Holds_All_Data() const { return true; }
    // Bytes that reads can still supply; readers check stored counts and sizes against it
    // before they allocate. Streams that load block by block answer MaxL unless they know better.
    virtual Long RWBf_Bytes_Left();
    // Called by a long read that has used up the loaded block: reads up to n of the bytes
    // after it straight into dst, without loading them block by block, and answers how many
    // it read (fewer at the end of the data or on an error, which it leaves in the last
    // error). The base has no such path and answers 0.
    virtual Long RWBf_Read_Past_Blk(char* dst, Long n);

    // Set-up. A null stream gives null.
    friend cRWBf* INIT_NEW_RWBf(cRWBf* s, Long blockSize, bool build, MachineType t);
    // Stores t as the version record's machine type and sets the swap mode from it.
    void SetMachineType(MachineType t);

    // Version record.
    Int RWBf_Apnd_Version();
    void RWBf_Reset_Version();
    Int RWBf_Read_Version();
    void RWBf_Set_Ver_From_RWBf(const cRWBf* other);
    void RWBf_Dump_Version();
    const rVer& RWBf_Ver() const { return mVer; }
    Long RWBf_FormatNum() const { return mVer.formatNum; }
    // Library version 1 to 7 of the version record; 0 outside that range.
    Int RWBf_LibVersion(Int index) const;

    // Conversion state.
    Long RWBf_SwapMode() const { return mSwap; }
    bool HasToSwapBytes() const { return mSwap >= 5 && mSwap <= 8; }
    bool HasToSwapPlatforms() const { return mSwap == 3 || mSwap == 4 || mSwap == 5 || mSwap == 7; }

    // Blocks.
    Int RWBf_Appnd_Blk(const char* data, Long offset, Long n);
    Int RWBf_Appnd_Sz_Blk(const char* data, Long offset, Long n);
    Int RWBf_Get_Blk(char* dst, Long offset, Long n);
    // A new heap block of n bytes read from the stream; null when n < 1 or the read fails.
    char* RWBf_Get_Hdl(Long n);
    // Reads a Long length and a new heap block of that many bytes; null with error 0 for a
    // length below 1; null with an error when the length exceeds the bytes the stream can hold.
    char* RWBf_Get_Sz_Hdl(Long* n);
    // Reads a Long length and that many bytes into dst; fails without copying when the length
    // exceeds dstSize.
    Int RWBf_Get_String(char* dst, Long dstSize);
    // Bytes that the loaded block holds are passed over in place, without copying them anywhere
    // (every object record read passes its header so).
    Int SkipBytes(ULong n) {
        if (n > 0 && mPos < mLength && n <= ULong(mLength - mPos)) {
            mRewindOnLoad = false;
            mPos += Long(n);
            mLastErr = 0;
            return 0;
        }
        return SkipBytesBeyond(n);
    }
    // The next n (at least 1) bytes when the loaded block holds them all, read past as
    // RWBf_Get_Blk reads them; null, with nothing read, otherwise. Valid until the next read.
    const char* RWBf_Take_Loaded(Long n) {
        if (n < 1 || mPos >= mLength || n > mLength - mPos) return nullptr;
        mRewindOnLoad = false;
        const char* p = mData + mPos;
        mPos += n;
        mLastErr = 0;
        return p;
    }
    // Takes ownership of data (a heap block) as the buffer, n bytes long, ready to read.
    void RWBf_Set_DataHdl(char* data, Long n);

    // Typed appends and reads of fixed sizes: Bool and Char 1 byte, Int, UInt and EnumType 2,
    // Long, ULong and DataRef 4, Double 8, Point 4, Rect 8, Moment 6, colour 9, text
    // attributes 19. Appends copy native order; reads convert by the swap mode.
    // The reads of one value are inline: a document's schema is read a few bytes at a time.
    Int RWBf_Apnd_Bool(Bool v);
    Int RWBf_Apnd_Bool(const Bool* v);
    Int RWBf_Get_Bool(Bool& v) { return RWBf_Get_Char(v); }
    Int RWBf_Get_Bool(Bool* v) {
        Bool b = 0;
        Int err = RWBf_Get_Char(b);
        if (err == 0 && v) *v = b;
        return err;
    }
    Int RWBf_Get_Bool(bool& v) {
        Bool b = 0;
        Int err = RWBf_Get_Char(b);
        if (err == 0) v = b != 0;
        return err;
    }
    Int RWBf_Apnd_Char(Char v);
    Int RWBf_Get_Char(Char& v) { return GetValue(v); }
    Int RWBf_Apnd_Int(Int v);
    Int RWBf_Get_Int(Int& v) { return GetValue(v); }
    Int RWBf_Apnd_UInt(UInt v);
    Int RWBf_Get_UInt(UInt& v) { return GetValue(v); }
    Int RWBf_Apnd_Long(Long v);
    Int RWBf_Get_Long(Long& v) { return GetValue(v); }
    Int RWBf_Apnd_ULong(ULong v);
    Int RWBf_Get_ULong(ULong& v) { return GetValue(v); }
    Int RWBf_Apnd_Double(Double v);
    Int RWBf_Get_Double(Double& v) { return GetValue(v); }
    // Presence word: 1 for a non-null pointer, 0 for null; readers test it for non-zero.
    Int RWBf_Apnd_DataRef(const void* p);
    Int RWBf_Get_DataRef(Long& ref) { return RWBf_Get_Long(ref); }
    Int RWBf_Apnd_Point(const Point& p);
    Int RWBf_Get_Point(Point& p);
    Int RWBf_Apnd_Rect(const Rect& r);
    Int RWBf_Get_Rect(Rect& r);
    Int RWBf_Apnd_Moment(const rMoment& m);
    Int RWBf_Get_Moment(rMoment& m);
    Int RWBf_Apnd_EnumType(Int v);
    // The value, or NilI when the read fails.
    Int RWBf_Get_EnumType();
    Int RWBf_Apnd_Color(const cZOVColor& c);
    Int RWBf_Get_Color(cZOVColor& c);
    // Applies the save-time font change (ChangeTInfo_OnSave) to t itself before writing it.
    Int RWBf_Apnd_TInfo(rTInfo& t);
    Int RWBf_Get_TInfo(rTInfo& t);

    // Object records. Records read inside the reader of another nest at most
    // RWBf_Max_Obj_Depth deep; a deeper one fails with RWBf_Err_TooDeep.
    static constexpr Int RWBf_Max_Obj_Depth = 64;
    // Reads a record and makes its object through the application's factory; null on failure.
    // With accept, an object that it refuses fails with RWBf_Err_BadClass before it is read.
    cObj* RWBf_Read_Obj(tRWBfAcceptObj accept = nullptr);
    // Reads a record into obj (its header unread); on failure releases obj and gives null.
    cObj* RWBf_Get_Obj(cObj* obj);
    // The same, for a record that must carry obj's own tag: another tag fails with
    // RWBf_Err_BadClass before anything of the record is read into obj.
    cObj* RWBf_Get_Obj_Of_Own_Type(cObj* obj);

    // In-place conversions by the swap mode; none in mode 2.
    void Swap_Int(Int* v);
    void Swap_UInt16(UInt* v);
    void Swap_Long(Long* v);
    void Swap_Long(ULong* v);
    void Swap_Double(Double* v);
    void Swap_Point(Point* p);
    void Swap_Rect(Rect* r);
    void Swap_Moment(rMoment* m);
    void Swap_TInfo(rTInfo* t);
    // Converts a raw record by a format of the letters c i u l C d p P r A T sN !N [N ...];
    // stops at the first character equal to end. Returns the pointer past the converted data.
    char* Swap_Type(char* data, const char* fmt, char end = 0, tSwapTypeCallback callback = nullptr);
    // Whether Swap_Type with this format changes nothing on this stream: neither bytes nor
    // platforms are swapped and no '!' letter would call a callback.
    bool Swap_Type_Changes_Nothing(const char* fmt, bool callback) const;
    // Converts a stored polygon (a heap block) into a new Mac-form polygon block; null when the
    // block is too short for its own count.
    char* Swap_Poly(char* poly);

    // State.
    Int RWBf_Last_Err() const { return mLastErr; }
    void RWBf_Set_Last_Err(Int err) { mLastErr = err; }
    Long RWBf_Block_Size() const { return mBlkSize; }
    char* RWBf_Data() const { return mData; }
    Long RWBf_Capacity() const { return mCapacity; }
    Long RWBf_Position() const { return mPos; }
    void RWBf_Set_Position(Long pos);
    Long RWBf_Length() const { return mLength; }
    bool RWBf_PassWord() const { return mPassWord != 0; }
    void RWBf_Set_PassWord(bool on) { mPassWord = on; }
    bool RWBf_Quiet() const { return mQuiet != 0; }
    void RWBf_Set_Quiet(bool on) { mQuiet = on; }

protected:
    // Gives the buffer back (used when a new buffer is handed in); subclasses whose buffer
    // belongs elsewhere replace it and call their own from their destructor.
    virtual void RWBf_Free_Data();
    // Replaces a buffer that belongs elsewhere (a resource, an application-data record) by a
    // block of n bytes owned by the stream, keeping the bytes that fit; used instead of resizing it.
    Int RWBf_Own_Copy(Long n);

    Int mLastErr = 0;
    Long mBlkSize = 0;
    char* mData = nullptr;
    Long mCapacity = 0;
    Long mPos = 0;
    Long mLength = 0;
    Bool mPassWord = 0;
    Bool mQuiet = 0;
    rVer mVer;
    Long mSwap = SwapMode_None;
    // Set by writes and by RWBf_Set_DataHdl: the next load rewinds to the first byte.
    bool mRewindOnLoad = false;

private:
    // SkipBytes past what the loaded block holds (or of no bytes).
    Int SkipBytesBeyond(ULong n);
    // One value of 1, 2, 4 or 8 bytes converted by the swap mode; v is left as it was when the
    // read fails. Bytes that the loaded block holds are taken as RWBf_Get_Blk's short way takes
    // them; any other read goes through RWBf_Get_Blk.
    template <class T>
    Int GetValue(T& v) {
        T x;
        if (mPos < mLength && Long(sizeof(T)) <= mLength - mPos) {
            mRewindOnLoad = false;
            std::memcpy(&x, mData + mPos, sizeof(T));
            mPos += Long(sizeof(T));
            mLastErr = 0;
        } else if (Int err = RWBf_Get_Blk(reinterpret_cast<char*>(&x), 0, Long(sizeof(T)))) {
            return err;
        }
        if constexpr (sizeof(T) > 1)
            if (HasToSwapBytes()) ReverseBytes(&x);
        v = x;
        return 0;
    }
    template <class T>
    static void ReverseBytes(T* x) {
        unsigned char b[sizeof(T)];
        std::memcpy(b, x, sizeof(T));
        for (size_t i = 0; i < sizeof(T) / 2; ++i) {
            const unsigned char t = b[i];
            b[i] = b[sizeof(T) - 1 - i];
            b[sizeof(T) - 1 - i] = t;
        }
        std::memcpy(x, b, sizeof(T));
    }

    // Runs obj's reader one nesting level down; releases obj and gives null on failure.
    cObj* RWBf_Read_Nested(cObj* obj);

    // Object readers running now, one inside the other.
    Int mObjDepth = 0;
};

// Values taken one after the other from bytes that RWBf_Take_Loaded handed out, each converted
// as the typed read of its size converts it: for a reader of many small records of fixed size,
// which then checks what the stream holds once a record instead of once a value.
class cRWBfLoaded {
public:
    cRWBfLoaded(const char* bytes, const cRWBf& stream) : mAt(bytes), mSwapped(stream.HasToSwapBytes()) {}
    template <class T>
    T Get() {
        unsigned char b[sizeof(T)];
        std::memcpy(b, mAt, sizeof(T));
        mAt += sizeof(T);
        if (sizeof(T) > 1 && mSwapped)
            for (size_t i = 0; i < sizeof(T) / 2; ++i) {
                const unsigned char t = b[i];
                b[i] = b[sizeof(T) - 1 - i];
                b[sizeof(T) - 1 - i] = t;
            }
        T x;
        std::memcpy(&x, b, sizeof(T));
        return x;
    }
    // As RWBf_Get_Bool(bool&) gives it.
    bool GetBool() { return Get<Char>() != 0; }

private:
    const char* mAt;
    bool mSwapped;
};

cRWBf* INIT_NEW_RWBf(cRWBf* s, Long blockSize, bool build, MachineType t);

// Error of an append whose buffer cannot be had or grown.
inline constexpr Int RWBf_Err_NoRoom = -108;
// Error of a block operation handed a null data pointer.
inline constexpr Int RWBf_Err_Param = -50;
// Error of a read that runs past the data a stream can supply.
inline constexpr Int RWBf_Err_EOF = -39;
// Error of a stored count or length that cannot fit in the bytes left.
inline constexpr Int RWBf_Err_BadCount = -40;
// Error of object records nested deeper than cRWBf::RWBf_Max_Obj_Depth.
inline constexpr Int RWBf_Err_TooDeep = -44;
// Error of an object record of a class that the reader does not accept where it stands.
inline constexpr Int RWBf_Err_BadClass = -45;
