// The object stream of a file package: blocks of a fixed size read from and written to an open
// file. The blocks pass through a larger buffer over the descriptor, so a big document is not
// one system call per block.
#pragma once

#include <memory>

#include "core/stream/cRWBf.h"

class cDskRWBf : public cRWBf {
public:
    cDskRWBf();
    ~cDskRWBf() override;

    static constexpr Long kIOBufferSize = 65536;
    // A long read whose rest past the read buffer is at least this long takes it straight from
    // the file; a shorter rest is read into the buffer with what follows it.
    static constexpr Long kDirectReadSize = 16384;
    // What the buffer is filled with first after a read straight from the file, doubling at each
    // fill after it up to the whole buffer: a big value often follows a few bytes of its header,
    // and what the buffer holds of it is copied twice.
    static constexpr Long kFillAfterDirectRead = 4096;

    void DskRWBf_Set_FileRef(Int ref) { mFileRef = ref; }
    Int DskRWBf_FileRef() const { return mFileRef; }
    bool DskRWBf_EOF() const { return mEOF; }

    // Hands the filled part of the block on towards the file.
    Int RWBf_Flush_Blk() override;
    // Loads the next block (the first short one at the end of the file is accepted; a load
    // after it fails with the end-of-file error).
    Int RWBf_Load_Blk() override;
    bool RWBf_Holds_All_Data() const override { return false; }
    // What the file still holds past the read position, once the first block was loaded (the
    // file's size is taken then); MaxL before that and while writing.
    Long RWBf_Bytes_Left() override;
    // What the read buffer still holds, then the rest read from the file straight into dst.
    Long RWBf_Read_Past_Blk(char* dst, Long n) override;
    // Writes what the buffer over the descriptor still holds; 0 or the first error.
    Int DskRWBf_Write_Out();

private:
    Int FillReadBuffer();
    // Takes the file's size and the descriptor's offset the first time.
    void LearnFileEnd(int fd);

    Int mFileRef = 0;
    bool mEOF = false;
    // Allocated when first used and never cleared: only what a read or a write filled is used.
    std::unique_ptr<char[]> mIO;
    Long mIOPos = 0;
    Long mIOLen = 0;
    Long mFillSize = kIOBufferSize;
    bool mIOWriting = false;
    // Size of the file and the descriptor's offset after the last read; -1 until known.
    long long mFileEnd = -1;
    long long mFileOffset = 0;
};
