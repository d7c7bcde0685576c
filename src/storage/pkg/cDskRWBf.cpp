/*
 * Moves the blocks of a record buffer to and from an open file through a second buffer, mIO, which
 * serves one direction at a time. Flushing a block copies it into mIO and writes only when that is
 * full, so DskRWBf_Write_Out has to be called at the end for the remainder. Loading a block drains
 * mIO and refills it from the file, while large values can bypass the block. In writing mIOLen
 * counts the bytes waiting; in reading it is the size of the fill and mIOPos the place reached.
 */
#include "storage/pkg/cDskRWBf.h"

#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "storage/file/FileErrors.h"
#include "storage/file/cFileInfo.h"
#include "storage/file/detail/FileRefNums.h"
#include "storage/file/detail/SafeWrite.h"
#include "storage/pkg/cFilePkg.h"

cDskRWBf::cDskRWBf() = default;
cDskRWBf::~cDskRWBf() = default;

Int cDskRWBf::DskRWBf_Write_Out() {
    if (!mIOWriting || mIOLen == 0) return 0;
    Int err = SaveHook_Get() ? SaveHook_Get()->SaveStep(eSaveStep::kWriteBlock) : Int(0);
    int fd = FileRefNums::Fd(mFileRef);
    if (!err && fd < 0) err = FileErr::kBadRefNum;
    if (!err) err = SafeWrite::WriteAll(fd, mIO.get(), mIOLen);
    // Emptied after a failure too, so a later call does not write the same bytes again.
    mIOLen = 0;
    if (err) mLastErr = err;
    return err;
}

Int cDskRWBf::RWBf_Flush_Blk() {
    if (!mIO) mIO.reset(new char[size_t(kIOBufferSize)]);
    mIOWriting = true;
    Long n = std::max<Long>(mLength, 0), done = 0;
    Int err = 0;
    while (done < n && !err) {
        // Takes what still fits: with 100 bytes of room and a block of 250, 100 complete the
        // buffer and go out, and the other 150 start the next fill.
        Long k = std::min(n - done, kIOBufferSize - mIOLen);
        std::memcpy(mIO.get() + mIOLen, mData + done, size_t(k));
        mIOLen += k;
        done += k;
        if (mIOLen == kIOBufferSize) err = DskRWBf_Write_Out();
    }
    mPos = 0;
    mLength = 0;
    mLastErr = err;
    return err;
}

// Answers 0 with mIOLen 0 at the end of the file, which callers must test for. Each fill asks for
// twice as much as the last, up to the buffer's size.
Int cDskRWBf::FillReadBuffer() {
    if (!mIO) mIO.reset(new char[size_t(kIOBufferSize)]);
    int fd = FileRefNums::Fd(mFileRef);
    if (fd < 0) return FileErr::kBadRefNum;
    // Has to precede the read: an offset taken from the descriptor afterwards would already
    // include r, which is then added again.
    LearnFileEnd(fd);
    const Long want = std::min(mFillSize, kIOBufferSize);
    mFillSize = std::min(2 * want, kIOBufferSize);
    for (;;) {
        ssize_t r = read(fd, mIO.get(), size_t(want));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return FileErr::FromErrno();
        mIOPos = 0;
        mIOLen = Long(r);
        mFileOffset += r;
        return 0;
    }
}

void cDskRWBf::LearnFileEnd(int fd) {
    if (mFileEnd >= 0) return;
    struct stat st;
    const off_t at = lseek(fd, 0, SEEK_CUR);
    if (fstat(fd, &st) == 0 && at >= 0) {
        mFileEnd = (long long)st.st_size;
        mFileOffset = (long long)at;
    }
}

// Continues after the current block without looking at mData, so the block must be used up first.
// A result below n means the end of the file or an error, the latter left in mLastErr.
Long cDskRWBf::RWBf_Read_Past_Blk(char* dst, Long n) {
    if (mIOWriting || mEOF || !dst || n < 1) return 0;
    Long got = std::min(n, std::max<Long>(mIOLen - mIOPos, 0));
    if (got > 0) std::memcpy(dst, mIO.get() + mIOPos, size_t(got));
    mIOPos += got;
    if (got == n) return got;
    const int fd = FileRefNums::Fd(mFileRef);
    if (fd < 0) {
        mLastErr = FileErr::kBadRefNum;
        return got;
    }
    if (n - got < kDirectReadSize) {
        mFillSize = kIOBufferSize;
        while (got < n) {
            if (const Int err = FillReadBuffer()) {
                mLastErr = err;
                return got;
            }
            // The end of the file: the block loads that follow report it.
            if (mIOLen == 0) return got;
            const Long k = std::min(n - got, mIOLen);
            std::memcpy(dst + got, mIO.get(), size_t(k));
            mIOPos = k;
            got += k;
        }
        return got;
    }
    LearnFileEnd(fd);
    if (!mIO) mIO.reset(new char[size_t(kIOBufferSize)]);
    // The rest straight into dst and, in the same call, the buffer's first fill after it: a
    // document's big values each cost one call, not one for the value and one for what follows.
    const Long rest = n - got;
    Long count = 0;
    Int err = FileErr::kNoErr;
    bool filled = false;
    for (;;) {
        // After a short read the first part shrinks to what dst still lacks, so bytes reach mIO
        // only once dst is full.
        iovec parts[2] = {{dst + got + count, size_t(rest - count)},
                          {mIO.get(), size_t(kFillAfterDirectRead)}};
        const ssize_t r = readv(fd, parts, 2);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            err = FileErr::FromErrno();
            break;
        }
        mFileOffset += r;
        if (r <= rest - count) {
            count += Long(r);
            // A short read goes on for the rest; none at all is the end of the file.
            if (r == 0 || count == rest) break;
            continue;
        }
        mIOPos = 0;
        // With rest 1000, a read of 600 leaves 400 to get; if the next gives 900, 400 complete dst
        // and mIOLen becomes 500.
        mIOLen = Long(r) - (rest - count);
        count = rest;
        filled = true;
        break;
    }
    got += count;
    // The fills that follow grow from where a fill after a direct read leaves them.
    mFillSize = filled ? std::min(2 * kFillAfterDirectRead, kIOBufferSize) : kFillAfterDirectRead;
    // The end of the file: the block loads that follow report it.
    if (err != FileErr::kNoErr && err != FileErr::kEOF) mLastErr = err;
    return got;
}

// Adds the unread bytes of the block, of mIO and of the file past mFileOffset: 50 + 100 + (1000 -
// 600) gives 550. MaxL stands for an unknown size.
Long cDskRWBf::RWBf_Bytes_Left() {
    if (mFileEnd < 0 || mIOWriting) return MaxL;
    const long long left = (long long)std::max<Long>(mLength - mPos, 0) + std::max<Long>(mIOLen - mIOPos, 0) +
                           std::max(mFileEnd - mFileOffset, 0LL);
    return left > (long long)MaxL ? MaxL : Long(left);
}

Int cDskRWBf::RWBf_Load_Blk() {
    // A block loaded and not yet read from stays.
    if (mLength > 0 && mPos == 0) return 0;
    if (mEOF) {
        mLastErr = FileErr::kEOF;
        return mLastErr;
    }
    if (!mData) RWBf_Build_BfBlkHdl();
    if (!mData) return mLastErr;
    Long want = mCapacity, got = 0;
    while (got < want) {
        if (mIOPos >= mIOLen) {
            Int err = FillReadBuffer();
            if (err) {
                mLastErr = err;
                return err;
            }
            if (mIOLen == 0) break;
        }
        Long k = std::min(want - got, mIOLen - mIOPos);
        std::memcpy(mData + got, mIO.get() + mIOPos, size_t(k));
        mIOPos += k;
        got += k;
    }
    // A short block still succeeds, and only the next call reports the end: with a capacity of
    // 100, a file of 250 loads as 100, 100 and 50, then gives kEOF.
    if (got < want) mEOF = true;
    mLength = got;
    mPos = 0;
    mLastErr = 0;
    return 0;
}
