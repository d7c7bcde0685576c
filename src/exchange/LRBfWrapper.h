// Makes new records of one or two record files of a view model: one new-record row buffer per
// file, filled while the wrapper lives and entered into the document, in the order the files
// were given, when it commits or is destroyed. Importers make one per item (a task with its bar,
// a resource, an event, a person).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/cTypes.h"

class cVPlnLRBf;
class cVPlnSRpt;

class LRBfWrapper {
public:
    // The buffers of the wrappers given it, kept from one item to the next: a wrapper takes the
    // kept buffer of its view model and file, loaded with its new record as a made one is, and
    // hands it back once it entered; a pass of many items then makes each buffer once. A buffer
    // whose entry failed, or that was discarded, is released as without it. Releases the kept
    // buffers when it goes; it must not outlive the view model.
    class Kept {
    public:
        Kept() = default;
        ~Kept();
        Kept(const Kept&) = delete;
        Kept& operator=(const Kept&) = delete;

    private:
        friend class LRBfWrapper;
        cVPlnSRpt* mViewModel = nullptr;
        std::map<UInt, cVPlnLRBf*> mBuffers;
    };

    // A schedule view model makes schedule row buffers, a resource view model resource ones; each
    // is loaded with a new record on the line after the view model's last line.
    LRBfWrapper(cVPlnSRpt* viewModel, UInt file);
    // Both buffers are made, then both loaded; the first file is entered first (importers pass
    // 4 and 1: the activity, then its bar). With kept, its buffers are taken and handed back.
    LRBfWrapper(cVPlnSRpt* viewModel, UInt firstFile, UInt secondFile, Kept* kept = nullptr);
    // Commits when that has not been done; never throws.
    ~LRBfWrapper();
    LRBfWrapper(const LRBfWrapper&) = delete;
    LRBfWrapper& operator=(const LRBfWrapper&) = delete;

    // The buffer of the file; file 0 is the first file given. Null for a file not given, and
    // for every file once committed.
    cVPlnLRBf* GetLRBf(UInt file) const;

    // Enters every buffer in the order of their files, then releases them; the first call only.
    // A buffer that refuses to enter, or throws, is written to the debug log and kept as the
    // failure, and the others are still entered. False when any failed.
    bool Commit();
    // Releases the buffers without entering them (nothing is added); the first call only.
    void Discard();
    bool hasFailed() const { return mFailed; }
    // What failed first; empty while nothing did.
    const std::string& failure() const { return mFailure; }

private:
    void Build(cVPlnSRpt* viewModel, const std::vector<UInt>& files);
    void Fail(const std::string& what);

    // Owned: one reference each, released (or handed back to mKept) by Commit.
    std::map<UInt, cVPlnLRBf*> mBuffers;
    Kept* mKept = nullptr;
    std::vector<UInt> mFileOrder;
    bool mCommitted = false;
    bool mFailed = false;
    std::string mFailure;
};
