// The link text of the predecessors and successors columns, such as "4, 7:2SS+1.50, 9FF-2.00":
// per link the other bar's row id, ":" and its bar id when the row has several bars, the type
// word (string collection 666, items 6 to 9), a signed lag and a unit ("m", "h", "d", "w", "mo";
// none: the document's duration unit). Reading, writing and the list operations that editing
// the text needs; no state of its own.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"

class cStr;
class IEngineDocument;

class LinkFieldParser {
public:
    // Lag units besides the work units of the units manager.
    static constexpr Long kUnit_DocumentDuration = 16;
    static constexpr Long kUnit_Percent = 17;
    static constexpr Long s_defaultLinkType = 1;

    // Why typed text was refused (0: read).
    enum : Int {
        kErr_None = 0,
        // A row or bar number above 65535, which names no bar.
        kErr_IdTooLarge = 1,
        // A lag in percent, which the links cannot hold.
        kErr_PercentLag = 2,
        // A lag longer than 100 years either way, which the schedule does not take.
        kErr_LagTooLong = 3,
    };

    struct LinkInfo {
        UInt rowId = 0;
        UInt barId = 0;  // 0: not given
        Double lag = 0.0;
        Long linkType = s_defaultLinkType;
        Long lagUnit = kUnit_DocumentDuration;

        // All five fields equal; a lag that is not a number is never equal.
        bool operator==(const LinkInfo& o) const;
        bool operator!=(const LinkInfo& o) const { return !(*this == o); }
        // The lag in minutes (percent gives 0); the calendar is not used.
        Double getLagMinutes(IEngineDocument& document, Long calendarId) const;
    };
    using LinkInfoList = std::vector<LinkInfo>;

    // The word a link text gives the link type (1 to 4).
    static std::u16string LinkTypeWord(Long type);

    // Row id ascending, then bar id.
    struct LinkInfoSortFunctor {
        bool operator()(const LinkInfo& a, const LinkInfo& b) const;
    };

    // Empties list and fills it with the links of text in text order. Unreadable pieces are
    // dropped; a row or bar id above 65535 or a lag in percent refuses the whole text: the list
    // is left empty and the error is returned.
    static Int Tokenize(const cStr& text, LinkInfoList& list);
    static Int Tokenize(const std::u16string& text, LinkInfoList& list);
    // kErr_LagTooLong when a lag of the list, in minutes, is beyond the schedule's limit.
    static Int CheckLags(IEngineDocument& document, const LinkInfoList& list);
    // Sorts list; true when two links name the same row id and bar id.
    static bool IsDuplicates(LinkInfoList& list);
    // Sorts both lists; toSet gets every new link not in the old list with all fields equal,
    // toRemove every old link whose row and bar ids are not in the new list.
    static void Diff(LinkInfoList& newList, LinkInfoList& oldList, LinkInfoList& toSet,
                     LinkInfoList& toRemove);
    // Writes list as text, in list order; the empty text when writing fails.
    static void Stringenize(IEngineDocument& document, const LinkInfoList& list, cStr& text);
    // The text shown for a Tokenize or CheckLags error (collection 666); empty for kErr_None.
    static void ErrorText(Int err, cStr& text);
    // Tells the user why typed text was refused (the alert of ErrorText's text).
    static void AlertError(Int err);
};

// Splits one piece of link text into its tokens: row id, bar id, link type, lag sign, lag and
// lag unit, each read by its own parser in that order.
class LinkStringScanner {
public:
    enum TokenKind : Int { kRowID, kBarID, kLinkType, kLagSign, kLag, kLagUnits };
    struct Token {
        TokenKind kind = kRowID;
        std::u16string text;
    };

    class Parser {
    public:
        virtual ~Parser() = default;
        // Reads one token at pos of text; returns the number of units consumed.
        virtual Long parse(const std::u16string& text, Long pos, Token& token) const = 0;
        // The parser of the following token; null for the last.
        virtual const Parser* getNextParser() const = 0;
    };

    void init(const std::u16string& text);
    // Runs the current parser; false when every token has been read.
    bool getNextToken(Token& token);

private:
    std::u16string mText;
    Long mPos = 0;
    const Parser* mParser = nullptr;
};
