/*
 * Splits blocks of text into words with ICU and judges them against in-memory word lists first and
 * Hunspell dictionaries second. A caller opens lexicons and a block, then alternates CheckBlock
 * with ReplaceBlockWord, DelBlockWord or NextBlockWord until kResultEnd. The block's cursor and
 * word length carry the state between those calls: CheckBlock puts them on a word and the others
 * act on that word. Positions and lengths count UTF-16 units.
 */
#include "viewengine/spell/SpellKit.h"

#include <hunspell/hunspell.hxx>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <unordered_map>
#include <utility>

namespace {

// The map serves the lookups and the vector keeps the order of first adding, which the map loses.
// Both must hold the same words, so AddToLex and ClearLex change them together.
struct rWordList {
    struct Entry {
        Int action = SpellKit::kActionAccept;
        std::u16string other;
    };
    std::unordered_map<std::u16string, Entry> entries;
    std::vector<std::u16string> order;
};

// A Hunspell dictionary with the converter of its own encoding.
struct rDictionary {
    std::unique_ptr<Hunspell> speller;
    UConverter* converter = nullptr;
    // The converter is still null when OpenLex gives up before or while opening it.
    ~rDictionary() {
        if (converter) ucnv_close(converter);
    }

    // Empty when the word cannot be written in the dictionary's encoding.
    std::string Encode(const std::u16string& w) const {
        UErrorCode err = U_ZERO_ERROR;
        // Drops any state that an earlier, failed conversion left in the shared converter.
        ucnv_reset(converter);
        // Four bytes per unit plus four spare: a word of 5 units gets 24 bytes. An overflow would
        // count as a failure and give an empty string.
        std::string out(w.size() * 4 + 4, '\0');
        int32_t n =
            ucnv_fromUChars(converter, out.data(), int32_t(out.size()), w.data(), int32_t(w.size()), &err);
        if (U_FAILURE(err)) return std::string();
        out.resize(size_t(n));
        return out;
    }
    std::u16string Decode(const std::string& s) const {
        UErrorCode err = U_ZERO_ERROR;
        ucnv_reset(converter);
        // UTF-8 and single-byte encodings need at most one unit per byte, so 6 bytes get a buffer
        // of 8 units. A failed conversion gives an empty word, which Suggest leaves out.
        std::u16string out(s.size() + 2, u'\0');
        int32_t n =
            ucnv_toUChars(converter, out.data(), int32_t(out.size()), s.data(), int32_t(s.size()), &err);
        if (U_FAILURE(err)) return std::u16string();
        out.resize(size_t(n));
        return out;
    }
};

// An open lexicon has one of the two pointers set; a closed one has neither but keeps its place in
// the vector.
struct rLexicon {
    std::unique_ptr<rWordList> list;
    std::unique_ptr<rDictionary> dictionary;
};

// The cursor is the offset of the current word, and a word length of 0 means that no word is
// current.
struct rBlock {
    std::u16string text;
    Long capacity = 0;
    Long cursor = 0;
    Long wordLength = 0;
};

// A half-open range: the unit at end is no longer part of the word.
struct rWord {
    Long start, end;
};

bool HasLetter(const std::u16string& text, int32_t start, int32_t end) {
    for (int32_t i = start; i < end;) {
        UChar32 c;
        // U16_NEXT advances i itself, by two units for a surrogate pair, so letters outside the
        // basic plane are tested whole.
        U16_NEXT(text.data(), i, end, c);
        if (u_isalpha(c)) return true;
    }
    return false;
}

// The words of a text by the ICU word rules, with letters in them: the rules count "A4" as a
// number, but a number is a word only when it has no letter.
std::vector<rWord> Words(const std::u16string& text, const std::string& locale) {
    std::vector<rWord> words;
    if (text.empty()) return words;
    UErrorCode err = U_ZERO_ERROR;
    UBreakIterator* it = ubrk_open(UBRK_WORD, locale.c_str(), text.data(), int32_t(text.size()), &err);
    if (U_FAILURE(err)) return words;
    int32_t start = ubrk_first(it);
    for (int32_t end = ubrk_next(it); end != UBRK_DONE; start = end, end = ubrk_next(it)) {
        // The status describes the piece that ends at the current boundary. The range takes ICU's
        // number and letter classes, so "2024" passes it but fails HasLetter, while spaces,
        // punctuation, kana and ideographs fall outside.
        const int32_t status = ubrk_getRuleStatus(it);
        if (status >= UBRK_WORD_NUMBER && status < UBRK_WORD_LETTER_LIMIT && HasLetter(text, start, end))
            words.push_back({start, end});
    }
    ubrk_close(it);
    return words;
}

// Uses the root locale's rules, so comparisons do not depend on the language of the text. The
// buffer is twice the length because lower-casing can lengthen a word; on failure the word comes
// back unchanged.
std::u16string Lower(const std::u16string& w) {
    UErrorCode err = U_ZERO_ERROR;
    std::u16string out(w.size() * 2 + 2, u'\0');
    int32_t n = u_strToLower(out.data(), int32_t(out.size()), w.data(), int32_t(w.size()), "", &err);
    if (U_FAILURE(err)) return w;
    out.resize(size_t(n));
    return out;
}

// Code points of a word, for the case and digit tests.
template <class F>
void ForEachCodePoint(const std::u16string& w, F f) {
    for (int32_t i = 0; i < int32_t(w.size());) {
        UChar32 c;
        U16_NEXT(w.data(), i, int32_t(w.size()), c);
        f(c);
    }
}

bool HasDigit(const std::u16string& w) {
    bool digit = false;
    ForEachCodePoint(w, [&](UChar32 c) { digit = digit || u_isdigit(c); });
    return digit;
}

// At least two letters are needed: "NASA" passes, while "I" and "A4" have one letter each and do
// not. A single lower-case letter, as in "NASAs", also rules the word out.
bool IsCapitals(const std::u16string& w) {
    int letters = 0;
    bool lower = false;
    ForEachCodePoint(w, [&](UChar32 c) {
        if (u_isalpha(c)) ++letters;
        lower = lower || u_islower(c);
    });
    return letters > 1 && !lower;
}

// An upper-case letter after the first letter, beside lower-case ones.
bool IsMixedCase(const std::u16string& w) {
    // For "iPhone" the i clears first, so the P counts as a later capital; "Phone" has none, and
    // "NASA" has no lower-case letter. Clearing first at the end of a step keeps the first letter
    // from counting as a later one.
    bool first = true, upperLater = false, lower = false;
    ForEachCodePoint(w, [&](UChar32 c) {
        if (!first && u_isupper(c)) upperLater = true;
        if (u_islower(c)) lower = true;
        if (u_isalpha(c)) first = false;
    });
    return upperLater && lower;
}

bool IsSpace(char16_t c) { return u_isUWhiteSpace(c); }

// The run of non-space characters around [start, end) looks like a web or e-mail address.
bool InAddress(const std::u16string& text, Long start, Long end) {
    // ICU breaks an address into several words, so the test widens from the word to the
    // surrounding spaces and looks at the whole run.
    Long a = start, b = end;
    while (a > 0 && !IsSpace(text[size_t(a - 1)])) --a;
    while (b < Long(text.size()) && !IsSpace(text[size_t(b)])) ++b;
    const std::u16string run = Lower(text.substr(size_t(a), size_t(b - a)));
    return run.find(u"://") != std::u16string::npos || run.find(u'@') != std::u16string::npos ||
           run.rfind(u"www.", 0) == 0;
}

}  // namespace

struct SpellKit::Impl {
    // As a manager with every option false sets them, so that a first session without a
    // record checks as the later ones do.
    std::map<ULong, bool> options = {{kOptIgnoreMixedCase, false},
                                     {kOptIgnoreDigits, false},
                                     {kOptIgnoreCapitals, false},
                                     {kOptReportDoubled, true},
                                     {kOptIgnoreAddresses, false}};
    // Places are not removed on closing, so a lexicon's number stays valid for the life of the
    // session.
    std::vector<rLexicon> lexicons;
    std::string locale = "en_US";
    std::map<Int, rBlock> blocks;
    // Block numbers only go up, so the number of a closed block is not given out again.
    Int nextBlock = 1;

    bool Option(ULong o) const {
        auto it = options.find(o);
        return it != options.end() && it->second;
    }
    // Null for a number out of range, a closed lexicon and a dictionary alike; AddToLex and
    // ClearLex turn that into -1.
    rWordList* List(Int lex) {
        return lex >= 0 && lex < Int(lexicons.size()) ? lexicons[size_t(lex)].list.get() : nullptr;
    }
    const rWordList* List(Int lex) const { return const_cast<Impl*>(this)->List(lex); }

    // The word lists' verdict: kActionAccept, kActionAutoChange (with other) or 0 when no list
    // has the word. A capitalised word is also accepted by its lower-case entry; changes apply
    // to the word as listed only, so that they never lose the capitals of a word.
    Int ListAction(const std::u16string& w, std::u16string* other) const {
        const std::u16string lower = Lower(w);
        // The word as written is looked up in all lists before its lower-case form is tried in
        // any, so an exact entry in a later list wins over a lower-case one in an earlier list.
        for (const std::u16string* form : {&w, &lower})
            for (const rLexicon& l : lexicons) {
                if (!l.list) continue;
                auto it = l.list->entries.find(*form);
                if (it == l.list->entries.end()) continue;
                // With "teh" listed as changing to "the", the word "Teh" passes over that entry
                // and goes on to the dictionaries.
                if (form == &lower && it->second.action != SpellKit::kActionAccept) continue;
                if (other) *other = it->second.other;
                return it->second.action;
            }
        return 0;
    }

    // With no dictionary open nothing can be judged, so nothing is questioned.
    bool Correct(const std::u16string& w) const {
        bool any = false;
        for (const rLexicon& l : lexicons) {
            if (!l.dictionary) continue;
            any = true;
            const std::string encoded = l.dictionary->Encode(w);
            // One dictionary that knows the word is enough. A word that its encoding cannot
            // express counts as unknown to that dictionary, and the next one is asked.
            if (!encoded.empty() && l.dictionary->speller->spell(encoded)) return true;
        }
        return !any;
    }

    // Suggestions keep Hunspell's order within a dictionary and the lexicons' order between them;
    // a word offered twice is kept once, at its first place.
    std::vector<std::u16string> Suggest(const std::u16string& w, Int max) const {
        std::vector<std::u16string> out;
        for (const rLexicon& l : lexicons) {
            if (!l.dictionary) continue;
            const std::string encoded = l.dictionary->Encode(w);
            if (encoded.empty()) continue;
            for (const std::string& s : l.dictionary->speller->suggest(encoded)) {
                if (Int(out.size()) >= max) return out;
                std::u16string d = l.dictionary->Decode(s);
                if (!d.empty() && std::find(out.begin(), out.end(), d) == out.end()) out.push_back(d);
            }
        }
        return out;
    }
};

SpellKit::SpellKit() : mImpl(std::make_unique<Impl>()) {}
SpellKit::~SpellKit() = default;

void SpellKit::SetOption(ULong option, bool on) { mImpl->options[option] = on; }
bool SpellKit::GetOption(ULong option) const { return mImpl->Option(option); }

// The lexicon is added only after its converter is ready, so a failed open uses up no number, and
// the half-built dictionary is released on return.
Int SpellKit::OpenLex(const std::string& affPath, const std::string& dicPath) {
    auto d = std::make_unique<rDictionary>();
    d->speller = std::make_unique<Hunspell>(affPath.c_str(), dicPath.c_str());
    std::string encoding = d->speller->get_dict_encoding();
    if (encoding.empty()) encoding = "ISO-8859-1";
    UErrorCode err = U_ZERO_ERROR;
    d->converter = ucnv_open(encoding.c_str(), &err);
    if (U_FAILURE(err) || !d->converter) return -1;
    // ICU would otherwise write a substitute character for one the encoding lacks, and Hunspell
    // would judge a different word. With the stop callback the conversion fails, which Encode
    // reports as an empty string.
    ucnv_setFromUCallBack(d->converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
    if (U_FAILURE(err)) return -1;
    rLexicon l;
    l.dictionary = std::move(d);
    mImpl->lexicons.push_back(std::move(l));
    return Int(mImpl->lexicons.size() - 1);
}

Int SpellKit::CreateLex() {
    rLexicon l;
    l.list = std::make_unique<rWordList>();
    mImpl->lexicons.push_back(std::move(l));
    return Int(mImpl->lexicons.size() - 1);
}

bool SpellKit::LexIsOpen(Int lex) const {
    if (lex < 0 || lex >= Int(mImpl->lexicons.size())) return false;
    const rLexicon& l = mImpl->lexicons[size_t(lex)];
    return l.list || l.dictionary;
}

Int SpellKit::CloseLex(Int lex) {
    if (!LexIsOpen(lex)) return -1;
    // The place is emptied, not erased, so later lexicons keep their numbers. After closing 1 out
    // of 0 to 3, the next one made is 4.
    mImpl->lexicons[size_t(lex)] = rLexicon();
    return 0;
}

Int SpellKit::AddToLex(Int lex, const std::u16string& word, Int action, const std::u16string& other) {
    rWordList* list = mImpl->List(lex);
    if (!list || word.empty()) return -1;
    // An existing entry is kept and only its action and other word are overwritten; its place in
    // the order does not change.
    auto [it, added] = list->entries.try_emplace(word);
    it->second.action = action;
    it->second.other = other;
    if (added) list->order.push_back(word);
    return 0;
}

Int SpellKit::ClearLex(Int lex) {
    rWordList* list = mImpl->List(lex);
    if (!list) return -1;
    list->entries.clear();
    list->order.clear();
    return 0;
}

void SpellKit::SetWordLocale(const std::string& locale) { mImpl->locale = locale.empty() ? "en_US" : locale; }

const std::string& SpellKit::WordLocale() const { return mImpl->locale; }

std::vector<std::u16string> SpellKit::LexWords(Int lex) const {
    const rWordList* list = mImpl->List(lex);
    return list ? list->order : std::vector<std::u16string>();
}

Int SpellKit::OpenBlock(const std::u16string& text, Long capacity) {
    // A text exactly as long as the capacity is accepted, but a replacement may then not be longer
    // than the word it replaces.
    if (Long(text.size()) > capacity) return -1;
    const Int id = mImpl->nextBlock++;
    mImpl->blocks[id] = rBlock{text, capacity, 0, 0};
    return id;
}

// The tests run in a fixed order: addresses, doubled words, word lists, the options for digits and
// case, then the dictionaries. A repeated word is therefore reported even when a list accepts it,
// and an automatic change applies even to a word that the options would pass over.
Int SpellKit::CheckBlock(Int block, std::u16string* word, std::u16string* other) {
    auto found = mImpl->blocks.find(block);
    if (found == mImpl->blocks.end()) return -1;
    rBlock& b = found->second;
    if (word) word->clear();
    if (other) other->clear();
    // Split afresh on each call, because replacing or deleting a word shifts the offsets after it.
    const std::vector<rWord> words = Words(b.text, mImpl->locale);
    for (size_t i = 0; i < words.size(); ++i) {
        const rWord& w = words[i];
        // Words before the cursor are passed over but stay in the vector, so the first word
        // checked can still be compared with its predecessor.
        if (w.start < b.cursor) continue;
        const std::u16string text = b.text.substr(size_t(w.start), size_t(w.end - w.start));
        // Set before the tests, so that any return below leaves the cursor on the reported word
        // for the calls that edit it.
        b.cursor = w.start;
        b.wordLength = w.end - w.start;
        if (word) *word = text;
        if (mImpl->Option(kOptIgnoreAddresses) && InAddress(b.text, w.start, w.end)) continue;
        if (mImpl->Option(kOptReportDoubled) && i > 0) {
            const rWord& p = words[i - 1];
            bool spaced = p.end < w.start;
            // Nothing but white space may lie between the two: "The the" is doubled, since case is
            // ignored, but "the, the" is not.
            for (Long k = p.end; spaced && k < w.start; ++k) spaced = IsSpace(b.text[size_t(k)]);
            if (spaced && Lower(b.text.substr(size_t(p.start), size_t(p.end - p.start))) == Lower(text))
                return kResultDoubled;
        }
        std::u16string change;
        const Int action = mImpl->ListAction(text, &change);
        if (action == kActionAutoChange) {
            if (other) *other = change;
            return kResultAutoChange;
        }
        if (action == kActionAccept) continue;
        if (mImpl->Option(kOptIgnoreDigits) && HasDigit(text)) continue;
        if (mImpl->Option(kOptIgnoreCapitals) && IsCapitals(text)) continue;
        if (mImpl->Option(kOptIgnoreMixedCase) && IsMixedCase(text)) continue;
        if (mImpl->Correct(text)) continue;
        if (other) {
            std::vector<std::u16string> s = mImpl->Suggest(text, 1);
            if (!s.empty()) *other = s.front();
        }
        return kResultQuestionable;
    }
    // Reached when no word needs attention; a word length of 0 tells the caller that none is
    // current.
    b.cursor = Long(b.text.size());
    b.wordLength = 0;
    if (word) word->clear();
    return kResultEnd;
}

Int SpellKit::GetBlockInfo(Int block, Long* length, Long* capacity, Long* cursor, Long* wordLength) const {
    auto found = mImpl->blocks.find(block);
    if (found == mImpl->blocks.end()) return -1;
    const rBlock& b = found->second;
    if (length) *length = Long(b.text.size());
    if (capacity) *capacity = b.capacity;
    if (cursor) *cursor = b.cursor;
    if (wordLength) *wordLength = b.wordLength;
    return 0;
}

Int SpellKit::ReplaceBlockWord(Int block, const std::u16string& word) {
    auto found = mImpl->blocks.find(block);
    if (found == mImpl->blocks.end()) return -1;
    rBlock& b = found->second;
    // Counts the text as it would be afterwards: 10 units, less a word of 3, plus a new one of 8,
    // make 15, which must fit the capacity.
    if (Long(b.text.size()) - b.wordLength + Long(word.size()) > b.capacity) return -1;
    b.text.replace(size_t(b.cursor), size_t(b.wordLength), word);
    // The cursor does not move, so the next CheckBlock judges the replacement unless NextBlockWord
    // is called first.
    b.wordLength = Long(word.size());
    return 0;
}

// In "the the cat" with the cursor at 4, start goes back to 3 and four units are erased, leaving
// "the cat" with the cursor at 3, on the space before "cat".
Int SpellKit::DelBlockWord(Int block) {
    auto found = mImpl->blocks.find(block);
    if (found == mImpl->blocks.end()) return -1;
    rBlock& b = found->second;
    Long start = b.cursor;
    while (start > 0 && IsSpace(b.text[size_t(start - 1)])) --start;
    b.text.erase(size_t(start), size_t(b.cursor + b.wordLength - start));
    b.cursor = start;
    b.wordLength = 0;
    return 0;
}

Int SpellKit::NextBlockWord(Int block) {
    auto found = mImpl->blocks.find(block);
    if (found == mImpl->blocks.end()) return -1;
    rBlock& b = found->second;
    // Moves at least one unit, so a caller's loop advances even when no word is current.
    b.cursor += std::max<Long>(b.wordLength, 1);
    b.wordLength = 0;
    return 0;
}

Int SpellKit::GetBlock(Int block, std::u16string* text) const {
    auto found = mImpl->blocks.find(block);
    if (found == mImpl->blocks.end()) return -1;
    if (text) *text = found->second.text;
    return 0;
}

Int SpellKit::CloseBlock(Int block) { return mImpl->blocks.erase(block) ? 0 : -1; }

std::vector<std::u16string> SpellKit::Suggest(const std::u16string& word, Int max) const {
    return mImpl->Suggest(word, max);
}

std::vector<std::string> SpellKit::SystemDictionaryFolders() {
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    // An empty variable counts as unset.
    std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
    std::vector<std::string> out;
    // After the last piece, end is the length of the list and at becomes one more, which ends the
    // loop.
    for (size_t at = 0; at <= list.size();) {
        size_t end = list.find(':', at);
        if (end == std::string::npos) end = list.size();
        std::string dir = list.substr(at, end - at);
        at = end + 1;
        // Relative entries are not folders of the system.
        if (dir.empty() || dir[0] != '/') continue;
        while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
        out.push_back(dir + "/hunspell");
    }
    return out;
}
