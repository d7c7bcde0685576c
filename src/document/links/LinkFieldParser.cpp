/*
 * Reads a typed list of links such as "4, 7:2+3d" into LinkInfo records, compares such lists and
 * writes them back as text. Tokenize splits the text at commas and gives each piece to ParsePiece,
 * which runs a LinkStringScanner over it. The scanner goes through a fixed chain of six parsers,
 * from the row id to the lag unit, and each hands out a token even when it found nothing.
 * CheckLags, IsDuplicates and Diff then work on the finished lists, and the last two sort the
 * lists they are given.
 */
#include "document/links/LinkFieldParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwctype>

#include "core/app/IPromptHost.h"
#include "core/text/cStr.h"
#include "document/links/LinkText.h"
#include "engine/IEngineDocument.h"
#include "engine/units/UnitsManager.h"

namespace {

// Collection 666: items 6 to 9 the type words of link types 1 to 4; items 20 to 22 the texts of
// the errors of typed text.
constexpr Long kLinkStrings = 666;
constexpr Long kFirstTypeWord = 6;
// One below the first error text, so that adding error 1 gives item 20.
constexpr Long kErrorTexts = 19;
constexpr Long kLargestId = 65535;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsAlpha(char16_t c) { return std::iswalpha(wint_t(c)) != 0; }

class RowIDParser;
class BarIDParser;
class LinkTypeParser;
class LagSignParser;
class LagParser;
class LagUnitsParser;

Long DigitRun(const std::u16string& text, Long pos) {
    Long end = pos;
    while (end < Long(text.size()) && IsDigit(text[size_t(end)])) ++end;
    return end - pos;
}

// Ends the chain and takes all that is left, so no text stays unread. Lower case lets "D" and "d"
// mean the same unit.
class LagUnitsParser : public LinkStringScanner::Parser {
public:
    Long parse(const std::u16string& text, Long pos, LinkStringScanner::Token& token) const override {
        token.kind = LinkStringScanner::kLagUnits;
        token.text.clear();
        for (Long i = pos; i < Long(text.size()); ++i)
            token.text.push_back(char16_t(std::towlower(wint_t(text[size_t(i)]))));
        return Long(text.size()) - pos;
    }
    const Parser* getNextParser() const override { return nullptr; }
};

// A lag must begin with a digit; after that, digits and points are taken in any order, and
// LagValue decides what they are worth.
class LagParser : public LinkStringScanner::Parser {
public:
    Long parse(const std::u16string& text, Long pos, LinkStringScanner::Token& token) const override {
        token.kind = LinkStringScanner::kLag;
        Long end = pos;
        if (end < Long(text.size()) && IsDigit(text[size_t(end)]))
            while (end < Long(text.size()) && (IsDigit(text[size_t(end)]) || text[size_t(end)] == u'.'))
                ++end;
        token.text = text.substr(size_t(pos), size_t(end - pos));
        return end - pos;
    }
    const Parser* getNextParser() const override;
};

// Without a sign the token is empty and nothing is consumed, so the lag that follows counts as
// positive.
class LagSignParser : public LinkStringScanner::Parser {
public:
    Long parse(const std::u16string& text, Long pos, LinkStringScanner::Token& token) const override {
        token.kind = LinkStringScanner::kLagSign;
        const bool sign = pos < Long(text.size()) && (text[size_t(pos)] == u'+' || text[size_t(pos)] == u'-');
        token.text = sign ? text.substr(size_t(pos), 1) : std::u16string();
        return sign ? 1 : 0;
    }
    const Parser* getNextParser() const override;
};

// Takes every letter up to the first other character, in upper case for the comparison with the
// type words. Letters straight after the ids are therefore a link type, never a lag unit.
class LinkTypeParser : public LinkStringScanner::Parser {
public:
    Long parse(const std::u16string& text, Long pos, LinkStringScanner::Token& token) const override {
        token.kind = LinkStringScanner::kLinkType;
        token.text.clear();
        Long end = pos;
        for (; end < Long(text.size()) && IsAlpha(text[size_t(end)]); ++end)
            token.text.push_back(char16_t(std::towupper(wint_t(text[size_t(end)]))));
        return end - pos;
    }
    const Parser* getNextParser() const override;
};

class BarIDParser : public LinkStringScanner::Parser {
public:
    Long parse(const std::u16string& text, Long pos, LinkStringScanner::Token& token) const override {
        token.kind = LinkStringScanner::kBarID;
        token.text.clear();
        if (pos >= Long(text.size()) || text[size_t(pos)] != u':') return 0;
        const Long n = DigitRun(text, pos + 1);
        token.text = text.substr(size_t(pos + 1), size_t(n));
        // The colon counts as read but is not in the token. For ":12" the token is "12" and 3
        // characters are consumed; for ":" alone the token is empty, which reads as bar id 0.
        return n + 1;
    }
    const Parser* getNextParser() const override;
};

// Text that does not begin with a digit gives an empty token and so row id 0, and Tokenize leaves
// such a piece out.
class RowIDParser : public LinkStringScanner::Parser {
public:
    Long parse(const std::u16string& text, Long pos, LinkStringScanner::Token& token) const override {
        token.kind = LinkStringScanner::kRowID;
        const Long n = DigitRun(text, pos);
        token.text = text.substr(size_t(pos), size_t(n));
        return n;
    }
    const Parser* getNextParser() const override;
};

// The parsers have no state, so one constant object of each serves all scanners. The getNextParser
// bodies follow here because each needs the object of the next class.
const RowIDParser kRowIDParser;
const BarIDParser kBarIDParser;
const LinkTypeParser kLinkTypeParser;
const LagSignParser kLagSignParser;
const LagParser kLagParser;
const LagUnitsParser kLagUnitsParser;

const LinkStringScanner::Parser* RowIDParser::getNextParser() const { return &kBarIDParser; }
const LinkStringScanner::Parser* BarIDParser::getNextParser() const { return &kLinkTypeParser; }
const LinkStringScanner::Parser* LinkTypeParser::getNextParser() const { return &kLagSignParser; }
const LinkStringScanner::Parser* LagSignParser::getNextParser() const { return &kLagParser; }
const LinkStringScanner::Parser* LagParser::getNextParser() const { return &kLagUnitsParser; }

std::u16string Units(const cStr& text) {
    std::u16string out;
    LinkText_Units(&text, out);
    return out;
}

// Type 1 is item 6 and type 4 is item 9.
std::u16string TypeWord(Long type) {
    return Units(cStr(kLinkStrings, kFirstTypeWord + type - 1, cStr::kXMLStrings));
}

// A run of digits as a number, saturating rather than wrapping so that a large one is seen as
// large; an empty run gives 0.
Long IdValue(const std::u16string& digits) {
    Long v = 0;
    for (char16_t c : digits) {
        v = v * 10 + Long(c - u'0');
        // Checked after each digit, so v never grows beyond 655359 before the function returns.
        // "70000" gives 65536, which ParsePiece refuses.
        if (v > kLargestId) return kLargestId + 1;
    }
    return v;
}

Double LagValue(const std::u16string& text) {
    std::string ascii(text.begin(), text.end());
    Double v = 0.0;
    // Reads a point as the decimal sign whatever the locale, and stops at the first character that
    // does not fit, so "1.2.3" gives 1.2. A number out of range gives 0.
    const auto r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v, std::chars_format::fixed);
    return r.ec == std::errc() ? v : 0.0;
}

// An empty or unknown unit means the document's duration unit, which is looked up only when the
// lag is turned into minutes.
Long UnitValue(const std::u16string& unit) {
    if (unit == u"m") return UnitsManager::kWorkMinutes;
    if (unit == u"h") return UnitsManager::kWorkHours;
    if (unit == u"d") return UnitsManager::kWorkDays;
    if (unit == u"w") return UnitsManager::kWorkWeeks;
    if (unit == u"mo") return UnitsManager::kWorkMonths;
    if (unit == u"%") return LinkFieldParser::kUnit_Percent;
    return LinkFieldParser::kUnit_DocumentDuration;
}

// Reads one piece (blanks already removed) into info; an error refuses the whole text.
Int ParsePiece(const std::u16string& piece, LinkFieldParser::LinkInfo& info) {
    LinkStringScanner scanner;
    scanner.init(piece);
    LinkStringScanner::Token token;
    bool negative = false;
    while (scanner.getNextToken(token)) {
        switch (token.kind) {
        case LinkStringScanner::kRowID:
        case LinkStringScanner::kBarID: {
            const Long id = IdValue(token.text);
            if (id > kLargestId) return LinkFieldParser::kErr_IdTooLarge;
            (token.kind == LinkStringScanner::kRowID ? info.rowId : info.barId) = UInt(id);
            break;
        }
        case LinkStringScanner::kLinkType:
            // This token comes for every piece, so a link without a type word, or with an unknown
            // one, gets the default type.
            info.linkType = LinkFieldParser::s_defaultLinkType;
            for (Long type : {1, 3, 2, 4})
                if (!token.text.empty() && token.text == TypeWord(type)) info.linkType = type;
            break;
        case LinkStringScanner::kLagSign:
            negative = token.text == u"-";
            break;
        case LinkStringScanner::kLag:
            info.lag = token.text.empty() ? 0.0 : LagValue(token.text);
            break;
        case LinkStringScanner::kLagUnits:
            info.lagUnit = UnitValue(token.text);
            break;
        }
    }
    // The sign is read before the number, so it can be applied only when all tokens are in.
    if (negative) info.lag = -info.lag;
    // A percent lag is refused only for a piece that names a row; one with row id 0 is dropped by
    // Tokenize anyway.
    if (info.rowId != 0 && info.lagUnit == LinkFieldParser::kUnit_Percent)
        return LinkFieldParser::kErr_PercentLag;
    return LinkFieldParser::kErr_None;
}

bool SameBar(const LinkFieldParser::LinkInfo& a, const LinkFieldParser::LinkInfo& b) {
    return a.rowId == b.rowId && a.barId == b.barId;
}

void AppendNumber(std::u16string& out, Long n) {
    for (char c : std::to_string(n)) out.push_back(char16_t(c));
}

}  // namespace

// ---- LinkStringScanner ----

void LinkStringScanner::init(const std::u16string& text) {
    mText = text;
    mPos = 0;
    mParser = &kRowIDParser;
}

// Gives six tokens for any text, empty ones included, and then false. A parser returns how many
// characters it consumed, which can be more than the token holds, and never reads past the end, so
// mPos stays within the text.
bool LinkStringScanner::getNextToken(Token& token) {
    if (!mParser) return false;
    mPos += mParser->parse(mText, mPos, token);
    mParser = mParser->getNextParser();
    return true;
}

// ---- LinkInfo ----

bool LinkFieldParser::LinkInfo::operator==(const LinkInfo& o) const {
    return rowId == o.rowId && barId == o.barId && lag == o.lag && linkType == o.linkType &&
           lagUnit == o.lagUnit;
}

// A percent lag has no length of its own here and gives 0, so CheckLags does not refuse it.
Double LinkFieldParser::LinkInfo::getLagMinutes(IEngineDocument& document, Long) const {
    if (lagUnit == kUnit_Percent) return 0.0;
    const Long unit = lagUnit == kUnit_DocumentDuration ? document.getDurationUnits() : lagUnit;
    return UnitsManager(&document).getMinutesFromUnits(lag, unit);
}

std::u16string LinkFieldParser::LinkTypeWord(Long type) { return TypeWord(type); }

// Type and lag are left out on purpose of the order: two links to the same bar must count as
// equivalent for IsDuplicates and Diff to find them.
bool LinkFieldParser::LinkInfoSortFunctor::operator()(const LinkInfo& a, const LinkInfo& b) const {
    return a.rowId != b.rowId ? a.rowId < b.rowId : a.barId < b.barId;
}

// ---- LinkFieldParser ----

Int LinkFieldParser::Tokenize(const cStr& text, LinkInfoList& list) { return Tokenize(Units(text), list); }

// Each comma-separated piece gives at most one link, and empty pieces, as after a last comma, are
// skipped. One bad piece refuses the whole text and empties the list, so a caller never gets half
// of what was typed.
Int LinkFieldParser::Tokenize(const std::u16string& text, LinkInfoList& list) {
    list.clear();
    try {
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find(u',', start);
            if (end == std::u16string::npos) end = text.size();
            std::u16string piece;
            // Blanks inside a piece go too, so "7 + 3 d" reads like "7+3d".
            for (size_t i = start; i < end; ++i)
                if (text[i] != u' ') piece.push_back(text[i]);
            // When no comma is left, end is the text's length and start moves one beyond it, which
            // ends the loop.
            start = end + 1;
            if (piece.empty()) continue;
            LinkInfo info;
            if (const Int err = ParsePiece(piece, info); err != kErr_None) {
                list.clear();
                return err;
            }
            if (info.rowId != 0) list.push_back(info);
        }
    } catch (...) {
        list.clear();
    }
    return kErr_None;
}

// Apart from Tokenize because the minutes of a lag depend on the document's units. The first lag
// over the limit decides.
Int LinkFieldParser::CheckLags(IEngineDocument& document, const LinkInfoList& list) {
    for (const LinkInfo& link : list)
        if (UnitsManager::IsBeyondDurationLimitMinutes(link.getLagMinutes(document, 0)))
            return kErr_LagTooLong;
    return kErr_None;
}

// Sorting brings links to the same bar next to each other, so comparing neighbours is enough. The
// caller's order is lost. "5" and "5:1" are not duplicates, since the first has bar id 0.
bool LinkFieldParser::IsDuplicates(LinkInfoList& list) {
    if (list.size() < 2) return false;
    std::stable_sort(list.begin(), list.end(), LinkInfoSortFunctor());
    for (size_t i = 1; i < list.size(); ++i)
        if (SameBar(list[i - 1], list[i])) return true;
    return false;
}

// Walks both sorted lists side by side. With old links to rows 3 and 5 and new ones to 5, with
// another lag, and 8, row 3 goes to toRemove and rows 5 and 8 go to toSet. A link that is the same
// in both lists goes to neither.
void LinkFieldParser::Diff(LinkInfoList& newList, LinkInfoList& oldList, LinkInfoList& toSet,
                           LinkInfoList& toRemove) {
    toSet.clear();
    toRemove.clear();
    const LinkInfoSortFunctor less;
    std::stable_sort(newList.begin(), newList.end(), less);
    std::stable_sort(oldList.begin(), oldList.end(), less);
    size_t n = 0, o = 0;
    while (n < newList.size() || o < oldList.size()) {
        // The tests for a finished list come before the comparisons, so that neither index is used
        // past its end.
        if (o == oldList.size() || (n < newList.size() && less(newList[n], oldList[o]))) {
            toSet.push_back(newList[n++]);
        } else if (n == newList.size() || less(oldList[o], newList[n])) {
            toRemove.push_back(oldList[o++]);
        } else {
            // The same bar in both: the new version when anything differs.
            if (newList[n] != oldList[o]) toSet.push_back(newList[n]);
            ++n;
            ++o;
        }
    }
}

void LinkFieldParser::Stringenize(IEngineDocument& document, const LinkInfoList& list, cStr& text) {
    std::u16string out;
    try {
        for (size_t k = 0; k < list.size(); ++k) {
            const LinkInfo& link = list[k];
            if (k > 0) out += u", ";
            AppendNumber(out, link.rowId);
            const UInt activity = document.getRowActivityID(link.rowId);
            // A row without an activity shows its number alone, with no bar, type or lag.
            if (activity == 0) continue;
            Long count = 0, bars = 0;
            const rRowItemTL* items = document.getActivityItemLines(activity, count);
            for (Long i = 0; items && i < count; ++i)
                if (items[i].file == 1 && !document.isSummaryBar(items[i].id)) ++bars;
            // The bar id is written only when the row has at least two bars that are not summary
            // bars; with one bar, the row number says enough.
            if (bars >= 2) {
                out += u':';
                AppendNumber(out, link.barId);
            }
            // Type 1 is written only together with a lag. A lag of 2.5 on row 12 gives "12", the
            // word of type 1 and "+2.50", while without a lag just "12" remains.
            if (link.linkType >= 2 && link.linkType <= 4)
                out += TypeWord(link.linkType);
            else if (link.lag != 0.0)
                out += TypeWord(1);
            if (link.lag != 0.0) {
                if (link.lag > 0.0) out += u'+';
                char buf[64];
                // A negative number brings its own minus sign, so only the plus is added by hand.
                // No unit follows, and Tokenize reads such a lag in the document's duration unit.
                const auto r = std::to_chars(buf, buf + sizeof buf, link.lag, std::chars_format::fixed, 2);
                out.append(buf, r.ptr);
            }
        }
    } catch (...) {
        out.clear();
    }
    text.Str_nCpy(out.data(), Long(out.size()));
}

void LinkFieldParser::ErrorText(Int err, cStr& text) {
    if (err == kErr_None)
        text.Str_Cpy("");
    else
        text = cStr(kLinkStrings, kErrorTexts + err, cStr::kXMLStrings);
}

void LinkFieldParser::AlertError(Int err) {
    if (err != kErr_None) PromptHost().SHOW_OK_ALERT(0, kLinkStrings, kErrorTexts + err);
}
