/*
 * Collects new records in row buffers and enters them into the document together. Build takes each
 * buffer from the Kept store or has the view model make it, then loads them all with a new record;
 * the caller fills them through GetLRBf. Commit enters them in file order, and Discard drops them;
 * whichever comes first settles the wrapper, and the destructor commits if neither was called. A
 * buffer has one owner at a time, the wrapper or the store.
 */
#include "exchange/LRBfWrapper.h"

#include <algorithm>
#include <exception>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "database/buffer/cLRBf.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/buffer/cVPlnLRBf.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

LRBfWrapper::LRBfWrapper(cVPlnSRpt* viewModel, UInt file) { Build(viewModel, {file}); }

LRBfWrapper::LRBfWrapper(cVPlnSRpt* viewModel, UInt firstFile, UInt secondFile, Kept* kept) : mKept(kept) {
    Build(viewModel, {firstFile, secondFile});
}

LRBfWrapper::Kept::~Kept() {
    for (auto& [file, buffer] : mBuffers) DISP_Obj(buffer);
}

void LRBfWrapper::Build(cVPlnSRpt* viewModel, const std::vector<UInt>& files) {
    mFileOrder = files;
    if (!viewModel) return;
    // Buffers kept for another view model are not this one's.
    if (mKept && mKept->mViewModel != viewModel) {
        for (auto& [file, buffer] : mKept->mBuffers) DISP_Obj(buffer);
        mKept->mBuffers.clear();
        mKept->mViewModel = viewModel;
    }
    for (UInt file : files) {
        // A file given twice gets a single buffer.
        if (mBuffers.count(file)) continue;
        if (mKept) {
            auto kept = mKept->mBuffers.find(file);
            if (kept != mKept->mBuffers.end()) {
                cVPlnLRBf* buffer = kept->second;
                // Taken out of the store while in use, so a second wrapper on the same store makes
                // its own buffer instead of sharing this one.
                mKept->mBuffers.erase(kept);
                // What a made buffer does not know yet: the level of the line it was last loaded on.
                if (auto* schedule = dynamic_cast<cSchedLRBf*>(buffer)) schedule->setActivityLevel(0);
                mBuffers[file] = buffer;
                continue;
            }
        }
        cSRptLRBf* made = viewModel->SRpt_Build_LRBf(file);
        auto* buffer = dynamic_cast<cVPlnLRBf*>(made);
        if (!buffer) {
            // A buffer of another type is released at once, and GetLRBf then answers null for that
            // file.
            DISP_Obj(made);
            continue;
        }
        mBuffers[file] = buffer;
    }
    const Long line = viewModel->SRpt_RecDisTbl_NumLines() + 1;
    for (UInt file : files)
        if (cVPlnLRBf* buffer = GetLRBf(file)) viewModel->SRpt_Load_LRBf(buffer, line, 0);
}

// Commit may hand buffers back to the store, so a Kept must outlive the wrappers that use it.
LRBfWrapper::~LRBfWrapper() { Commit(); }

cVPlnLRBf* LRBfWrapper::GetLRBf(UInt file) const {
    if (file == 0) {
        if (mFileOrder.empty()) return nullptr;
        file = mFileOrder.front();
    }
    auto it = mBuffers.find(file);
    return it == mBuffers.end() ? nullptr : it->second;
}

void LRBfWrapper::Fail(const std::string& what) {
    W_Bug(("LRBfWrapper: " + what).c_str());
    // Later failures are logged too, but the first text stays.
    if (!mFailed) mFailure = what;
    mFailed = true;
}

bool LRBfWrapper::Commit() {
    if (mCommitted) return !mFailed;
    // Set before anything is entered, so that a later call, including the destructor's, only
    // reports the result.
    mCommitted = true;
    std::vector<UInt> order;
    for (UInt file : mFileOrder)
        if (mBuffers.count(file) && std::find(order.begin(), order.end(), file) == order.end())
            order.push_back(file);
    for (UInt file : order) {
        // Named only when something fails: an import commits once for every item it reads.
        auto where = [file] { return "entering the new record of file " + std::to_string(file); };
        // The destructor commits: nothing may leave it, and the importer asks for the failure.
        try {
            if (!mBuffers[file]->enter()) Fail(where() + " was refused");
        } catch (const std::exception& e) {
            Fail(where() + " threw: " + e.what());
        } catch (const char* text) {
            Fail(where() + " threw: " + (text ? text : ""));
        } catch (const std::string& text) {
            Fail(where() + " threw: " + text);
        } catch (ULong code) {
            Fail(where() + " threw code " + std::to_string(code));
        } catch (...) {
            Fail(where() + " threw");
        }
    }
    for (UInt file : order) {
        cVPlnLRBf* buffer = mBuffers[file];
        // One failure releases all buffers of this wrapper, including those that were entered.
        if (!mKept || mFailed) {
            DISP_Obj(buffer);
            continue;
        }
        cVPlnLRBf*& slot = mKept->mBuffers[file];
        // Another wrapper may have handed back a buffer for the same file in the meantime; it is
        // released so that the slot holds just one.
        DISP_Obj(slot);
        slot = buffer;
    }
    mBuffers.clear();
    return !mFailed;
}

void LRBfWrapper::Discard() {
    if (mCommitted) return;
    // Marks the wrapper as settled, which stops the destructor from entering anything; a later
    // Commit returns true, since nothing failed.
    mCommitted = true;
    for (auto& [file, buffer] : mBuffers) DISP_Obj(buffer);
    mBuffers.clear();
}
