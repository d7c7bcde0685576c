// A view model with a font map of its own, for the document tests of fonts: font ids map to font
// numbers, each id with its count of uses. Two documents with two such models have font maps
// that differ. The model also records what the document asks of it about fonts and styles.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/report/cRpt.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"

class FontMapViewModel : public cRpt, public IDocumentViewModel {
public:
    void updateReport(cLRBf*) override {}
    void initializeReportAfterConstruction() override {}

    // Maps id to number with no uses yet.
    void addFont(Int id, Int number) {
        mNumbers[id] = number;
        mUses[id] += 0;
    }
    Int uses(Int id) const {
        const auto it = mUses.find(id);
        return it == mUses.end() ? 0 : it->second;
    }
    // The id of a number; 0 when the map has none.
    Int idOf(Int number) const {
        for (const auto& [id, n] : mNumbers)
            if (n == number) return id;
        return 0;
    }

    // Mode 1: id to number (an unknown id gives the default font, number 0). Mode 2: number to
    // the id that has it, a new id when none does, taking a use.
    Int convertFont(Int mode, Int font) override {
        if (mode == 1) {
            const auto it = mNumbers.find(font);
            return it == mNumbers.end() ? Int(0) : it->second;
        }
        Int id = idOf(font);
        if (id == 0) {
            id = mNextId++;
            mNumbers[id] = font;
        }
        ++mUses[id];
        return id;
    }
    void releaseFont(Int id) override {
        --mUses[id];
        mReleased.push_back(id);
    }
    void retainFont(Int id) override { ++mUses[id]; }

    IDocumentViewModel* frontFontMapViewModel() override { return mFront ? mFront : this; }
    void releaseCompositePictureFonts(const rValue& data) override {
        mCompositeReleases.emplace_back(data.bytes(), data.bytes() + (data.empty() ? 0 : data.size));
    }
    void releaseResourceDataFonts(cObj* data) override { mResourceDataReleases.push_back(data); }

    void dropBarStyle(UInt id) override { mDropped.push_back(id); }
    void overrideDefaultTextItemTInfo(Int font, Int sizeDelta) override {
        mCalls.push_back("overrideDefaultTextItemTInfo(" + std::to_string(font) + "," +
                         std::to_string(sizeDelta) + ")");
    }
    void textItemTInfoChanged(UInt item, Int font, Int size) override {
        mCalls.push_back("textItemTInfoChanged(" + std::to_string(item) + "," + std::to_string(font) + "," +
                         std::to_string(size) + ")");
    }
    void updateLegendForBarDelete(UInt picture, UInt style) override {
        mLegends.emplace_back(picture, style);
    }

    // The model that frontFontMapViewModel names; null names this one.
    IDocumentViewModel* mFront = nullptr;
    std::vector<Int> mReleased;
    std::vector<std::vector<char>> mCompositeReleases;
    std::vector<cObj*> mResourceDataReleases;
    std::vector<UInt> mDropped;
    std::vector<std::string> mCalls;
    std::vector<std::pair<UInt, UInt>> mLegends;

private:
    std::map<Int, Int> mNumbers;
    std::map<Int, Int> mUses;
    Int mNextId = 100;
};

// Attaches a font-map model as report 1 (schedule) and another as report 2 (resources) of a
// document without reports; the document owns them.
inline std::pair<FontMapViewModel*, FontMapViewModel*> AttachFontMaps(cVPlnDB* doc) {
    auto* s = new FontMapViewModel;
    auto* r = new FontMapViewModel;
    const cStr scheduleName("Schedule"), resourceName("Resources");
    cRpt::initializeNewReport(s, &scheduleName, doc, kActivitiesFile);
    cRpt::initializeNewReport(r, &resourceName, doc, kResourcesFile);
    doc->DB_Add_Rpt(s, 1);
    doc->DB_Add_Rpt(r, 2);
    doc->VPlnDB_Set_Key_Files_Flds_Rpts();
    return {s, r};
}
