/*
 * Runs spelling checks over texts and records, keeping two dictionaries, a session word list and
 * the user's word list in one SpellKit. The constructor opens them and reads the saved options and
 * words; the destructor writes them back. A check opens a kit block, asks the dialog host about
 * questionable words, applies the answers and passes the text to the callbacks after each step.
 * Words from "replace every time" and "ignore every time" go to the session list, while added
 * words go to the user list and so into the record. mStopped remembers whether the latest check
 * was broken off.
 */
#include "viewengine/spell/cSpellMgr.h"

#include <sys/stat.h>

#include <algorithm>

#include "core/app/IPromptHost.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/Toolbox.h"
#include "core/stream/cAppDRWBf.h"
#include "core/table/cIB.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "storage/appdata/StandardFolders.h"
#include "storage/file/cFileInfo.h"
#include "viewengine/spell/ISpellingDialogHost.h"
#include "viewengine/spell/SpellKit.h"
#include "viewengine/text/cTE.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

// The dictionary-missing alert is shown once per run of the program.
bool sMissingAlertShown = false;

// The editor's selection after a correction is shown: the whole text.
constexpr Int kMaxEditorSel = 32000;

// Words longer than this are cut when they are read from the record.
constexpr Long kMaxWordLength = 255;

// Dialog actions.
enum : Long { kReplace = 1, kReplaceAll = 2, kIgnoreAll = 4, kAdd = 6, kStop = 8 };

// The length is in UTF-16 units, the measure SpellKit uses for its positions; an empty string is
// returned without asking for its data.
std::u16string Units(const cStr& s) {
    std::u16string u(size_t(s.Str_Length()), u'\0');
    if (!u.empty()) s.Str_Get(u.data(), Long(u.size()), false);
    return u;
}

void SetUnits(cStr& s, const std::u16string& u) {
    // The length is given in bytes, two for each unit.
    s.Str_Cpy_Data(reinterpret_cast<const char*>(u.data()), 0, Long(u.size() * 2), cStr::kKindUTF16);
}

// Goes through cStr, so the conversion between UTF-16 and the platform's wide characters stays in
// one place; FromWide is the way back.
std::wstring Wide(const std::u16string& u) {
    cStr s;
    SetUnits(s, u);
    std::wstring w;
    s.Str_Get(w);
    return w;
}

std::u16string FromWide(const std::wstring& w) {
    cStr s;
    s.Str_Cpy(w);
    return Units(s);
}

bool IsFile(const std::string& path) {
    struct stat st;
    // Symbolic links are followed, so a link to a regular file counts, while a folder of that name
    // does not.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The ISpellCallbacks of the summaries behind the manager's own callbacks.
class cSummaryCallbacks : public cSpellMgr::SpellcheckProblemCallbacks {
public:
    // Accepts null, in which case both notifications are dropped and the check runs on without
    // them.
    explicit cSummaryCallbacks(ISpellCallbacks* c) : mCallbacks(c) {}
    void setupProblemFound(Long position, Long length) override {
        if (mCallbacks) mCallbacks->Spell_Problem(position, length);
    }
    void resolveProblemFound(const cStr& text) override {
        if (mCallbacks) mCallbacks->Spell_Replace(text);
    }

private:
    ISpellCallbacks* mCallbacks;
};

}  // namespace

// The two word lists must exist before the record is read, because reading adds the saved words to
// the user list. A dictionary that cannot be loaded does not stop the rest.
cSpellMgr::cSpellMgr() : mKit(std::make_unique<SpellKit>()) {
    SpellMgr_LoadDictionary(kMainLex, 1);
    SpellMgr_LoadDictionary(kSecondLex, 2);
    mLex[kSessionLex] = mKit->CreateLex();
    mLex[kUserLex] = mKit->CreateLex();
    SpellMgr_Read_Record();
}

cSpellMgr::~cSpellMgr() {
    if (!mKit) return;
    // Must come before the lexicons are closed, since the words to save are read from the open
    // user list.
    SpellMgr_Write_Record();
    for (Int& lex : mLex)
        if (lex >= 0) {
            mKit->CloseLex(lex);
            lex = -1;
        }
}

// Tests the manager's own index first, then whether the kit still has that lexicon open; a
// negative entry in mLex means it was not loaded.
bool cSpellMgr::SpellMgr_Lex_Open(Int lex) const {
    return mKit && lex >= 0 && lex < kNumLex && mLex[lex] >= 0 && mKit->LexIsOpen(mLex[lex]);
}

bool cSpellMgr::SpellMgr_Missing_Alert_Shown() { return sMissingAlertShown; }

std::string cSpellMgr::SpellMgr_Dictionary_Setting() {
    return StandardFolders::UserSetting(kDictionaryVariable, kDictionaryFileName);
}

// Refuses whatever could lead out of the folder the name is joined to. A null character is refused
// too, since it would cut the path short when passed to the system as a C string.
bool cSpellMgr::SpellMgr_Dictionary_Name_Valid(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}
void cSpellMgr::SpellMgr_Reset_Missing_Alert() { sMissingAlertShown = false; }

// A dictionary is a Hunspell pair <name>.aff and <name>.dic, looked for in the user's, the
// shared and the program's data folders, then in the system's dictionary folders.
void cSpellMgr::SpellMgr_LoadDictionary(Int lex, Int item) {
    std::string base;
    // The user's setting stands in for the main dictionary.
    if (item == 1) {
        base = SpellMgr_Dictionary_Setting();
        // An invalid setting is logged and cleared, so the name from the string collection below
        // takes over.
        if (!base.empty() && !SpellMgr_Dictionary_Name_Valid(base)) {
            W_Bug(("cSpellMgr - the dictionary setting is not a dictionary name, so it is not used: " + base)
                      .c_str());
            base.clear();
        }
    }
    if (base.empty()) {
        cStr name;
        name.Str_Get_From_XML_StringCollection(kDictionaryNames, item, cStr::kXMLStrings);
        name.Str_Get_UTF8string(base);
    }
    // The main dictionary's language splits the texts into words too.
    if (item == 1 && mKit && SpellMgr_Dictionary_Name_Valid(base)) mKit->SetWordLocale(base);
    // A name is a file name of one of the folders, never a path to elsewhere.
    if (!SpellMgr_Dictionary_Name_Valid(base)) {
        Sys_Beep();
        W_Bug("cSpellMgr::SpellMgr_LoadDictionary - No Dictionary Name can be foud");
        // No name means no such dictionary here: there is nothing to tell the user about.
        return;
    }
    // The order of this list is the order of preference: a dictionary in the user's folder hides
    // one of the same name in the system's.
    std::vector<std::string> folders;
    for (Int folder : {cFileInfo::FileInf_UserData_Local_AppData, cFileInfo::FileInf_UserData_Shared_AppData,
                       cFileInfo::FileInf_Application_Bin}) {
        cFileInfo* info = cFileInfo::wFileInfos[folder];
        if (!info) continue;
        cStr path;
        info->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
        std::string dir;
        path.Str_Get_UTF8string(dir);
        if (!dir.empty()) folders.push_back(dir);
    }
    for (const std::string& dir : SpellKit::SystemDictionaryFolders()) folders.push_back(dir);
    for (std::string dir : folders) {
        if (dir.back() != '/') dir += '/';
        const std::string aff = dir + base + ".aff", dic = dir + base + ".dic";
        // Both files must be in the same folder; a lone .aff or .dic is passed over and the search
        // goes on.
        if (!IsFile(aff) || !IsFile(dic)) continue;
        // The first complete pair ends the search, even when it cannot be opened. That case is
        // logged but does not bring up the alert for a missing dictionary.
        mLex[lex] = mKit->OpenLex(aff, dic);
        if (mLex[lex] < 0)
            W_Bug("cSpellMgr::SpellMgr_LoadDictionary - the dictionary cannot be opened", Long(item));
        return;
    }
    // The flag is shared by both dictionaries, so when both are missing the user sees one alert,
    // not two.
    if (!sMissingAlertShown) {
        sMissingAlertShown = true;
        W_Bug(cStr(kSpellAlerts, 1, cStr::kXMLStrings));
        PromptHost().SHOW_OK_ALERT(0, kSpellAlerts, 1);
    }
}

// Application-data record (8, 1, 2400), an object stream in the writer's byte order:
//   Char  machine type of the writer (written 2, native)
//   Int   version (written 1)
//   Bool  written true, not read
//   Bool  option 1, option 2, option 3
//   Bool  option 5 (version 1 on; true before)
//   Bool  option 4 (version 1 on; true before)
//   Long  word count n
//   n strings in their stored form (UInt 1, Long byte count, UTF-16 units): the user's words
void cSpellMgr::SpellMgr_Read_Record() {
    auto s = ZOV::RetainPointer<cAppDRWBf>::Adopt(
        AppDRWBf_Init_New(new cAppDRWBf, kRecordFolder, kRecordType, kRecordID));
    // A missing or empty record leaves the options and the user list as they are.
    if (!s || s->RWBf_Load_Blk() != 0 || s->RWBf_Length() <= 0) return;
    Char machine = 0;
    if (s->RWBf_Get_Char(machine) != 0) return;
    if (machine != MachineType_Mac && machine != MachineType_PC && machine != MachineType_Native) return;
    // Has to be set before the first value of more than one byte is read, since it decides the
    // byte order.
    s->SetMachineType(MachineType(machine));
    Int version = 0;
    Bool flag = 0;
    // The last two start as true, the values that hold for a record older than version 1, which
    // does not contain them.
    bool o[5] = {false, false, false, true, true};
    if (s->RWBf_Get_Int(version) != 0 || s->RWBf_Get_Bool(flag) != 0 || s->RWBf_Get_Bool(o[0]) != 0 ||
        s->RWBf_Get_Bool(o[1]) != 0 || s->RWBf_Get_Bool(o[2]) != 0)
        return;
    // Option 5 comes before option 4 in the record, so index 4 is read before index 3;
    // SpellMgr_Write_Record uses the same order.
    if (version >= 1 && (s->RWBf_Get_Bool(o[4]) != 0 || s->RWBf_Get_Bool(o[3]) != 0)) return;
    mVersion = version;
    // Applied only after all flags have been read, so a record that breaks off among them changes
    // no option. One that breaks off later still keeps its options.
    SpellMgr_SetOptions(o[0], o[1], o[2], o[3], o[4]);
    Long count = 0;
    if (s->RWBf_Get_Long(count) != 0 || count < 0) return;
    // Each word takes at least six bytes: a count beyond that is damage, not words.
    count = std::min<Long>(count, s->RWBf_Bytes_Left() / 6);
    for (Long i = 0; i < count; ++i) {
        cStr word;
        // The words read before a damaged one are kept.
        if (word.Str_GetFrom_RWBf(s.get()) != 0) break;
        std::u16string u = Units(word);
        if (Long(u.size()) > kMaxWordLength) u.resize(size_t(kMaxWordLength));
        if (!u.empty()) mKit->AddToLex(mLex[kUserLex], u, SpellKit::kActionAccept, u);
    }
}

// Without an open user list nothing is written and 0 is returned, so the stored record is not
// replaced by an empty one.
Int cSpellMgr::SpellMgr_Write_Record() {
    if (!SpellMgr_Lex_Open(kUserLex)) return 0;
    auto s = ZOV::RetainPointer<cAppDRWBf>::Adopt(
        AppDRWBf_Init_New(new cAppDRWBf, kRecordFolder, kRecordType, kRecordID));
    if (!s) return -1;
    s->RWBf_Build_BfBlkHdl();
    const std::vector<std::u16string> words = mKit->LexWords(mLex[kUserLex]);
    // The first error is carried through the rest: later appends are skipped and the record is not
    // built.
    Int err = s->RWBf_Apnd_Char(Char(MachineType_Native));
    if (!err) err = s->RWBf_Apnd_Int(1);
    if (!err) err = s->RWBf_Apnd_Bool(Bool(1));
    // Option 5 goes before option 4, as the reader expects.
    for (bool o : {mOptions[0], mOptions[1], mOptions[2], mOptions[4], mOptions[3]})
        if (!err) err = s->RWBf_Apnd_Bool(Bool(o));
    if (!err) err = s->RWBf_Apnd_Long(Long(words.size()));
    for (const std::u16string& w : words) {
        if (err) break;
        cStr word;
        SetUnits(word, w);
        err = word.Str_ApndTo_RWBf(s.get());
    }
    if (!err && !s->AppDRWBf_Build_Data()) err = -1;
    if (err) W_Bug("cSpellMgr - the spelling record cannot be written", Long(err));
    return err;
}

void cSpellMgr::SpellMgr_SetOptions(bool o1, bool o2, bool o3, bool o4, bool o5) {
    // The manager keeps its own copy, which SpellMgr_GetOptions and the record use, so the options
    // survive without a kit.
    mOptions[0] = o1;
    mOptions[1] = o2;
    mOptions[2] = o3;
    mOptions[3] = o4;
    mOptions[4] = o5;
    if (!mKit) return;
    mKit->SetOption(SpellKit::kOptIgnoreMixedCase, o1);
    mKit->SetOption(SpellKit::kOptIgnoreDigits, o2);
    mKit->SetOption(SpellKit::kOptIgnoreCapitals, o3);
    mKit->SetOption(SpellKit::kOptIgnoreAddresses, o5);
    // The sense is turned round: option 4 on means that repeated words are left alone, while the
    // kit's option means that they are reported.
    mKit->SetOption(SpellKit::kOptReportDoubled, !o4);
}

void cSpellMgr::SpellMgr_GetOptions(bool& o1, bool& o2, bool& o3, bool& o4, bool& o5) const {
    o1 = mOptions[0];
    o2 = mOptions[1];
    o3 = mOptions[2];
    o4 = mOptions[3];
    o5 = mOptions[4];
}

// The caller takes over the new store. Null means that the user list is not open; an open list
// without words gives an empty store.
cIB* cSpellMgr::SpellMgr_UserLexToIB() const {
    if (!SpellMgr_Lex_Open(kUserLex)) return nullptr;
    cIB* store = new cIB;
    for (const std::u16string& w : mKit->LexWords(mLex[kUserLex])) {
        cStr word;
        SetUnits(word, w);
        store->IB_Put_Str(0, &word);
    }
    return store;
}

void cSpellMgr::SpellMgr_IBToUserLex(cIB* store) {
    if (!SpellMgr_Lex_Open(kUserLex)) return;
    // The store replaces the whole list. It is cleared before the null test, so a null store
    // leaves the user with no words.
    mKit->ClearLex(mLex[kUserLex]);
    if (!store) return;
    // Blocks are counted from 1. Empty strings are skipped, and a word that occurs twice is listed
    // once.
    for (Long i = 1; i <= store->IB_Num_Blks(); ++i) {
        cStr word;
        if (!store->IB_Cpy_Str(i, &word) || word.Str_Empty()) continue;
        const std::u16string u = Units(word);
        mKit->AddToLex(mLex[kUserLex], u, SpellKit::kActionAccept, u);
    }
}

bool cSpellMgr::SpellMgr_Check(const cStr& text, cStr& result, SpellcheckProblemCallbacks* callbacks) {
    // Reset first, so that the answer to an earlier check does not carry over into this one.
    mStopped = false;
    const std::u16string original = Units(text);
    // Copied before anything can fail, so result holds the unchanged text when there is no kit or
    // no block.
    result.Str_Cpy(&text);
    if (!mKit) return false;
    // Room for replacements to lengthen the text: 30 units get 130, and 200 units get 400. The two
    // rules meet at 100 units.
    const Long capacity = std::max<Long>(Long(original.size()) * 2, Long(original.size()) + 100);
    const Int block = mKit->OpenBlock(original, capacity);
    if (block < 0) return false;
    bool changed = false;
    std::u16string current;
    // Passes on the whole text as it stands, not just the changed word.
    auto report = [&] {
        if (!callbacks) return;
        mKit->GetBlock(block, &current);
        cStr now;
        SetUnits(now, current);
        callbacks->resolveProblemFound(now);
    };
    for (;;) {
        std::u16string word, other;
        const Int bits = mKit->CheckBlock(block, &word, &other);
        // A negative result is an error and ends the check in the same way as the end of the text.
        if (bits < 0 || (bits & SpellKit::kResultEnd)) break;
        Long cursor = 0, length = 0;
        mKit->GetBlockInfo(block, nullptr, nullptr, &cursor, &length);
        // The position refers to the text as corrected so far, which is what the last report
        // passed on.
        if (callbacks) callbacks->setupProblemFound(cursor, length);
        if (bits & SpellKit::kResultQuestionable) {
            // Without a suggestion the word itself is offered, so the replacement is not empty
            // when the dialog opens.
            std::wstring asked = Wide(word), replacement = Wide(other.empty() ? word : other);
            ISpellingDialogHost* dialog = SpellingDialogHost_Get();
            const Long action = dialog ? dialog->Spelling_Show(this, asked, replacement) : 3;
            const std::u16string edited = FromWide(asked), replaceBy = FromWide(replacement);
            bool replaced = false;
            switch (action) {
            case kReplace:
            case kReplaceAll:
                // A replacement that is the word itself changes nothing: asking again would
                // never end.
                if (replaceBy != word && mKit->ReplaceBlockWord(block, replaceBy) == 0) {
                    replaced = changed = true;
                }
                // The entry is made under the word as the user left it in the dialog and applies
                // from then on in this session. At this place the text is changed by
                // ReplaceBlockWord above, and the entry is made even when that did not fit.
                if (action == kReplaceAll && replaceBy != word)
                    mKit->AddToLex(mLex[kSessionLex], edited.empty() ? word : edited,
                                   SpellKit::kActionAutoChange, replaceBy);
                break;
            case kIgnoreAll:
                mKit->AddToLex(mLex[kSessionLex], edited.empty() ? word : edited, SpellKit::kActionAccept,
                               word);
                break;
            case kAdd:
                // The user list is saved with the record, so this word is accepted in later
                // sessions too.
                mKit->AddToLex(mLex[kUserLex], edited.empty() ? word : edited, SpellKit::kActionAccept, word);
                break;
            case kStop:
                mStopped = true;
                // A stopped check reports true even if no word was replaced; mStopped tells the
                // two apart.
                changed = true;
                break;
            default:
                break;
            }
            // Called after ignoring and stopping as well, so each setupProblemFound for a
            // questionable word is followed by a resolveProblemFound.
            report();
            if (mStopped) break;
            // The replacement is checked in its turn.
            if (replaced) continue;
            mKit->NextBlockWord(block);
            continue;
        }
        if (bits & SpellKit::kResultAutoChange) {
            // The user chose this change before: it is not questioned again, which also keeps
            // two changes into each other from going round for ever.
            if (mKit->ReplaceBlockWord(block, other) == 0) {
                changed = true;
                report();
            }
            // Steps past the new word, or past the old one when the replacement did not fit.
            mKit->NextBlockWord(block);
            continue;
        }
        if (bits & SpellKit::kResultDoubled) {
            // The second of the two words is removed without asking. "the the the" takes two
            // rounds, because the next check compares the remaining repeat with the first word
            // again.
            mKit->DelBlockWord(block);
            changed = true;
            report();
            continue;
        }
        mKit->NextBlockWord(block);
    }
    mKit->GetBlock(block, &current);
    SetUnits(result, current);
    mKit->CloseBlock(block);
    return changed || mStopped;
}

bool cSpellMgr::SpellMgr_Check(cStr& text, cStr& result, ISpellCallbacks* callbacks) {
    cSummaryCallbacks forward(callbacks);
    SpellMgr_Check(static_cast<const cStr&>(text), result, &forward);
    // Unlike the overload it calls, this one returns whether the check ran to its end; whether the
    // text changed shows only in result.
    return !mStopped;
}

void cSpellMgr::SpellMgr_Check(const cStr& text, cStr& result) {
    SpellMgr_Check(text, result, static_cast<SpellcheckProblemCallbacks*>(nullptr));
}

bool cSpellMgr::VRLSpell_Check_Rec(cVPlnDB& db, UInt file, UInt field, UInt record,
                                   SpellcheckProblemCallbacks* callbacks) {
    cFld* f = db.DB_Fld(file, field);
    if (!f || f->FieldDataType() != 1) return true;
    cStr text, result;
    db.DB_Cpy_ValueStr(file, file, field, record, nullptr, &text);
    // The corrected text in result is dropped here, so corrections reach the record only through
    // the callbacks.
    return SpellMgr_Check(text, result, callbacks);
}

void cSpellMgr::SpellMgr_GetSuggestions(const std::wstring& word, std::vector<std::wstring>* out) const {
    if (!out) return;
    // Cleared before the kit is tested, so old suggestions do not remain when there is nothing to
    // ask.
    out->clear();
    if (!mKit) return;
    for (const std::u16string& s : mKit->Suggest(FromWide(word), kMaxSuggestions)) out->push_back(Wide(s));
}

void cSpellMgr::finishSpellcheck() const {
    // The closing message is left out when the user broke off the latest check.
    if (!mStopped) PromptHost().SHOW_OK_ALERT(0, kSpellAlerts, 2);
}

void cSpellMgr::DBSpellcheckProblemCallbacks::resolveProblemFound(const cStr& text) {
    // The user sees the correction where the text is being edited, and the record keeps it.
    if (cTE* editor = mView.utilTE()) editor->TE_Set_TE_String(&text, 0, kMaxEditorSel);
    cSchedLRBf row(&mDB, mFile);
    // Bound to the report, the entered record updates the view's lines.
    row.LRBf_Set_Rpt(&mReport);
    row.load(mRecord);
    row.setDisplayLineNum(NilL);
    bool changed = false;
    // The row is entered only if setValue succeeds. This runs for each report, so a record with
    // three corrected words goes through here at least three times, each time with the full text.
    if (row.setValue(mFile, mField, nullptr, &text, &changed)) row.enter();
}

// Empty without a kit; otherwise the name of the main dictionary if it was valid, or the kit's
// default.
std::string cSpellMgr::SpellMgr_Word_Locale() const { return mKit ? mKit->WordLocale() : std::string(); }
