// The spelling kit under the spelling manager: one session of Hunspell dictionaries and word
// lists of its own, checking blocks of text word by word and offering suggestions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/cTypes.h"

class SpellKit {
public:
    // Options, each with one meaning (the labels of the spelling options layout follow them):
    //    2  words in mixed case ("iPhone", "McKay") are not questioned
    //    4  words with digits ("A4", "Q3") are not questioned
    //    8  words in capitals only ("NASA") are not questioned
    //  256  a word repeated right after itself is reported as doubled (result bit 128)
    // 8192  web and e-mail addresses (a run with "://", "@" or starting "www.") are not checked
    // A new session reports doubled words and has the other options off.
    static constexpr ULong kOptIgnoreMixedCase = 2;
    static constexpr ULong kOptIgnoreDigits = 4;
    static constexpr ULong kOptIgnoreCapitals = 8;
    static constexpr ULong kOptReportDoubled = 256;
    static constexpr ULong kOptIgnoreAddresses = 8192;

    // Result bits of CheckBlock.
    static constexpr Int kResultQuestionable = 1;
    static constexpr Int kResultAutoChange = 2;
    static constexpr Int kResultEnd = 64;
    static constexpr Int kResultDoubled = 128;

    // Actions of word-list entries: the character 'A' changes the word into its other word by
    // itself, 'i' accepts it.
    static constexpr Int kActionAutoChange = 65;
    static constexpr Int kActionAccept = 105;

    SpellKit();
    ~SpellKit();
    SpellKit(const SpellKit&) = delete;
    SpellKit& operator=(const SpellKit&) = delete;

    void SetOption(ULong option, bool on);
    bool GetOption(ULong option) const;

    // Lexicons are numbered from 0 in the order they are made; -1 when none can be made.
    // A dictionary from a Hunspell pair of files.
    Int OpenLex(const std::string& affPath, const std::string& dicPath);
    // An empty word list in memory; word lists are asked before the dictionaries.
    Int CreateLex();
    // 0, or -1 for a lexicon that is not open.
    Int CloseLex(Int lex);
    bool LexIsOpen(Int lex) const;
    // Word lists only: an empty word is refused (-1); a word already listed takes the new action.
    Int AddToLex(Int lex, const std::u16string& word, Int action, const std::u16string& other);
    Int ClearLex(Int lex);
    // The words of a word list in the order they were first added.
    std::vector<std::u16string> LexWords(Int lex) const;

    // A block of text checked from its start; its text may grow to capacity units. -1 when the
    // text is already longer.
    Int OpenBlock(const std::u16string& text, Long capacity);
    // From the cursor on, stops at the first word that needs attention: the result bits, the
    // word and the kit's other word (the first suggestion, or the automatic change). At the
    // end, kResultEnd with the cursor at the end of the text. -1 for an unknown block.
    Int CheckBlock(Int block, std::u16string* word, std::u16string* other);
    // The text's length, its capacity, the cursor and the length of the word at the cursor.
    Int GetBlockInfo(Int block, Long* length, Long* capacity, Long* cursor, Long* wordLength) const;
    // Replaces the word at the cursor, which stays at its start; -1 past the capacity.
    Int ReplaceBlockWord(Int block, const std::u16string& word);
    // Deletes the word at the cursor with the spaces before it.
    Int DelBlockWord(Int block);
    // Moves the cursor past the word at the cursor.
    Int NextBlockWord(Int block);
    Int GetBlock(Int block, std::u16string* text) const;
    Int CloseBlock(Int block);

    // The locale whose word rules split the texts ("en_US" unless set; empty sets it back).
    void SetWordLocale(const std::string& locale);
    const std::string& WordLocale() const;

    // At most max suggestions from the open dictionaries, best first.
    std::vector<std::u16string> Suggest(const std::u16string& word, Int max) const;

    // The folders where the system keeps Hunspell dictionaries: "hunspell" in each folder of
    // $XDG_DATA_DIRS (by default /usr/local/share and /usr/share).
    static std::vector<std::string> SystemDictionaryFolders();

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};
