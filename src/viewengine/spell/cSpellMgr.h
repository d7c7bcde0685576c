// One spelling session: a spelling command (or a visit of the spelling options) checks texts
// with it one after another, asking the user about each questionable word; its options and the
// user's own words live in application-data record (8, 1, 2400).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/cTypes.h"
#include "viewmodel/print/IHeadFootHosts.h"
#include "viewmodel/summary/ISummaryEditor.h"

class SpellKit;
class cIB;
class cStr;
class cUtil;
class cVPlnDB;
class cVPlnSRpt;

class cSpellMgr : public ISpellMgr, public ISpellChecker {
public:
    // What a check reports about one text: where the word in question lies, and the text as
    // corrected so far.
    class SpellcheckProblemCallbacks {
    public:
        virtual ~SpellcheckProblemCallbacks() = default;
        virtual void setupProblemFound(Long /*position*/, Long /*length*/) {}
        virtual void resolveProblemFound(const cStr& text) = 0;
    };

    // The callbacks of a text stored in a record: corrections are entered into the record.
    class DBSpellcheckProblemCallbacks : public SpellcheckProblemCallbacks {
    public:
        DBSpellcheckProblemCallbacks(cVPlnDB& db, cVPlnSRpt& report, cUtil& view, UInt file, UInt field,
                                     UInt record)
            : mDB(db), mReport(report), mView(view), mFile(file), mField(field), mRecord(record) {}
        void resolveProblemFound(const cStr& text) override;

    protected:
        cVPlnDB& mDB;
        cVPlnSRpt& mReport;
        cUtil& mView;
        UInt mFile, mField, mRecord;
    };

    // Lexicons of the session.
    enum : Int { kMainLex = 0, kSecondLex = 1, kSessionLex = 2, kUserLex = 3, kNumLex = 4 };
    // The record of the options and the user's words.
    static constexpr Int kRecordFolder = 8, kRecordType = 1, kRecordID = 2400;
    // Collection 675 names the dictionaries (items 1 and 2); alerts of collection 683: 1 no
    // dictionary, 2 the check is finished.
    static constexpr Long kDictionaryNames = 675;
    static constexpr Long kSpellAlerts = 683;
    static constexpr Int kMaxSuggestions = 8;

    cSpellMgr();
    ~cSpellMgr() override;
    cSpellMgr(const cSpellMgr&) = delete;
    cSpellMgr& operator=(const cSpellMgr&) = delete;

    void SpellMgr_SetOptions(bool o1, bool o2, bool o3, bool o4, bool o5);
    void SpellMgr_GetOptions(bool& o1, bool& o2, bool& o3, bool& o4, bool& o5) const;
    // A new block store of the user's words (the caller releases it); null when that lexicon
    // is not open.
    cIB* SpellMgr_UserLexToIB() const;
    // The user's words become the non-empty strings of the store.
    void SpellMgr_IBToUserLex(cIB* store);

    // Checks text into result, asking the Spelling dialog about each questionable word; true
    // when the text changed or the user stopped.
    bool SpellMgr_Check(const cStr& text, cStr& result, SpellcheckProblemCallbacks* callbacks);
    // Checks the text of one record value; a field that is not text counts as checked (true).
    bool VRLSpell_Check_Rec(cVPlnDB& db, UInt file, UInt field, UInt record,
                            SpellcheckProblemCallbacks* callbacks);
    // At most eight suggestions for the word, best first.
    void SpellMgr_GetSuggestions(const std::wstring& word, std::vector<std::wstring>* out) const;
    // Tells the user that the check is done, unless the user stopped it.
    void finishSpellcheck() const;

    bool SpellMgr_Stopped() const override { return mStopped; }
    // The summaries' form: false when the user stopped.
    bool SpellMgr_Check(cStr& text, cStr& result, ISpellCallbacks* callbacks) override;
    // The headers' and footers' form.
    void SpellMgr_Check(const cStr& text, cStr& result) override;

    bool SpellMgr_Has_Session() const { return mKit != nullptr; }
    bool SpellMgr_Lex_Open(Int lex) const;
    Int SpellMgr_Stored_Version() const { return mVersion; }

    // Writes the options and the user's words now (the manager writes them again when it goes);
    // 0, or the error of the write.
    Int SpellMgr_Save() { return SpellMgr_Write_Record(); }

    // The main dictionary the user named instead of the program's (collection 675, item 1):
    // VANTREL_SPELLING_DICTIONARY, else the first line of the file spelling-dictionary in the
    // user's settings folder. A Hunspell base name ("en_GB", "de_DE"); empty when none is set.
    static constexpr const char* kDictionaryVariable = "VANTREL_SPELLING_DICTIONARY";
    static constexpr const char* kDictionaryFileName = "spelling-dictionary";
    static std::string SpellMgr_Dictionary_Setting();
    // A dictionary name is a bare file name: not empty, no "/", not "." or "..".
    static bool SpellMgr_Dictionary_Name_Valid(const std::string& name);
    // The locale whose word rules the check follows: the main dictionary's name.
    std::string SpellMgr_Word_Locale() const;

    // Whether the alert that no dictionary was found has been shown in this run.
    static bool SpellMgr_Missing_Alert_Shown();
    // Tests start each case as a new run.
    static void SpellMgr_Reset_Missing_Alert();

private:
    void SpellMgr_LoadDictionary(Int lex, Int item);
    void SpellMgr_Read_Record();
    Int SpellMgr_Write_Record();

    std::unique_ptr<SpellKit> mKit;
    Int mLex[kNumLex] = {-1, -1, -1, -1};
    bool mOptions[5] = {false, false, false, false, false};
    Int mVersion = 0;
    bool mStopped = false;
};
