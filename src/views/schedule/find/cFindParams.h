// The find-and-replace settings: the texts and the choices of how and where a search looks.
// One instance, wFindParams, serves the whole program; the find dialog replaces it by its copy.
#pragma once

#include <cstdint>
#include <memory>

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class cStr;

class cFindParams : public cObj {
public:
    static constexpr Int kObjectType = 705;
    static constexpr UInt kClassVersion = 3;
    // Match modes; any other value compares as kMatchWhole.
    enum : int8_t { kMatchContains = 1, kMatchStarts = 2, kMatchEnds = 3, kMatchWhole = 4 };

    // The defaults of FindParams_INIT.
    cFindParams();
    ~cFindParams() override;
    cFindParams(const cFindParams&) = delete;
    cFindParams& operator=(const cFindParams&) = delete;

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cFindParams; }

    // New empty texts and every choice at its default.
    void FindParams_INIT();
    // A copy through a memory stream (the caller owns it); null when the stream cannot be made
    // or fails.
    cFindParams* FindParams_DUPLICATE() const;

    const cStr& FindParams_FindText() const { return *mFindText; }
    const cStr& FindParams_ReplaceText() const { return *mReplaceText; }
    void FindParams_Set_FindText(const cStr& text);
    void FindParams_Set_ReplaceText(const cStr& text);

    bool mMatchCase = false;
    // A match may not touch a word character (a to z, A to Z, a digit, the underscore).
    bool mWholeWords = false;
    bool mWrapAround = true;
    bool mSearchCells = true;
    bool mSearchTextBlocks = false;
    bool mCurrentColumnOnly = false;
    int8_t mMatchMode = kMatchContains;
    // Stored and read back; the search does not use it.
    bool mSpare = false;

private:
    std::unique_ptr<cStr> mFindText;
    std::unique_ptr<cStr> mReplaceText;
};

// The program's settings (owned here, replaced by the find dialog); made at start-up.
extern cFindParams* wFindParams;
