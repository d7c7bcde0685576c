/*
 * Builds an HTML page around one table from delimited text. CreateTable resets the reading state,
 * measures the widest line in a first pass, then reads the text again and writes a row per line,
 * padded to that width. The pieces are appended to mOutput in page order, so the header part, the
 * rows and the footer part must run in that sequence. Both passes read through NextWord and share
 * mInput, mPosition, mDelimiter and mQuotes, which therefore have to be set before it is called.
 */
#include "exchange/text/cHTMLTableGenerator.h"

#include <string>

#include "core/log/W_Bug.h"
#include "exchange/text/TextItems.h"
#include "viewmodel/exchange/cHTMLTablePrefItem.h"

namespace {

std::u16string Ascii(const char* text) {
    std::u16string out;
    // The cast through unsigned char keeps bytes from 0x80 up from being sign-extended where char
    // is signed.
    for (; *text; ++text) out.push_back(char16_t(static_cast<unsigned char>(*text)));
    return out;
}

constexpr const char* kAsterisks = "**********************************************************";

}  // namespace

void cHTMLTableGenerator::HTMLTableGenerator_AppendStr(const std::u16string& text, bool newLine) {
    mOutput += text;
    // Lines of the page end in CR, like the records of the exported text.
    if (newLine) mOutput.push_back(u'\r');
}

void cHTMLTableGenerator::HTMLTableGenerator_AppendStr(const char* text, bool newLine) {
    HTMLTableGenerator_AppendStr(Ascii(text), newLine);
}

// The result is pure ASCII, because units from 0x80 up become decimal references: U+00E9 turns
// into &#233;. Each input character is replaced once, so the ampersands of the references are not
// encoded again. Text that is already encoded must not be passed in, or its ampersands would be.
std::u16string cHTMLTableGenerator::HTMLTableGenerator_HTMLEncode(const std::u16string& text) {
    std::u16string in;
    in.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        in.push_back(text[i]);
        // CR LF is reduced to CR first, so that it gives one line break and no stray LF.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    }
    std::u16string out;
    out.reserve(in.size() + in.size() / 2);
    for (char16_t c : in) {
        switch (c) {
        case u'\t':
            out += u"&nbsp;&nbsp;&nbsp;&nbsp;";
            break;
        case u'\r':
            out += u"<br>";
            break;
        case u' ':
            // Browsers collapse runs of ordinary spaces, so each is written as a non-breaking one.
            out += u"&nbsp;";
            break;
        case u'"':
            out += u"&quot;";
            break;
        case u'&':
            out += u"&amp;";
            break;
        case u'\'':
            out += u"&apos;";
            break;
        case u'<':
            out += u"&#60;";
            break;
        case u'>':
            out += u"&#62;";
            break;
        default:
            if (c >= 0x80) {
                out += u"&#";
                out += Ascii(std::to_string(unsigned(c)).c_str());
                out.push_back(u';');
            } else {
                out.push_back(c);
            }
            break;
        }
    }
    return out;
}

Int cHTMLTableGenerator::HTMLTableGenerator_NextWord(std::u16string* item) {
    return TextItems::Next(*mInput, &mPosition, mDelimiter, mQuotes, item);
}

// Returns the number of cells in the widest line. For two lines, the first holding a, b and a
// trailing delimiter and the second holding c, the counts are 3 less the empty last item, and 1,
// so the result is 2. An empty line counts as 0.
Int cHTMLTableGenerator::HTMLTableGenerator_Get_NumCols() {
    const Long saved = mPosition;
    mPosition = 0;
    Int most = 0, count = 0;
    std::u16string item;
    for (;;) {
        const Int status = HTMLTableGenerator_NextWord(&item);
        if (status == TextItems::kNothingLeft) break;
        ++count;
        if (status != TextItems::kDelimiter) {
            // A trailing delimiter leaves an empty last item that makes no column.
            const Int columns = item.empty() ? count - 1 : count;
            if (columns > most) most = columns;
            // The count starts again for the next line.
            count = 0;
            if (status == TextItems::kTextEnd) break;
        }
    }
    // The scan moved the shared position, so it is put back for the caller.
    mPosition = saved;
    return most;
}

void cHTMLTableGenerator::HTMLTableGenerator_TR_Open() { HTMLTableGenerator_AppendStr("\t<tr>", true); }

void cHTMLTableGenerator::HTMLTableGenerator_TR_Close() { HTMLTableGenerator_AppendStr("\t</tr>", true); }

void cHTMLTableGenerator::HTMLTableGenerator_Add_ColEntry(const std::u16string& cell, bool header,
                                                          const cHTMLTablePrefItem& settings) {
    HTMLTableGenerator_AppendStr(header ? "\t\t<th" : "\t\t<td", false);
    // Values other than 0 and 1 align left, which includes the -1 that the exporter's default
    // preferences carry.
    switch (settings.mAlignment) {
    case 0:
        HTMLTableGenerator_AppendStr(" align='center'>", false);
        break;
    case 1:
        HTMLTableGenerator_AppendStr(" align='right'>", false);
        break;
    default:
        HTMLTableGenerator_AppendStr(" align='left'>", false);
        break;
    }
    const std::u16string encoded = HTMLTableGenerator_HTMLEncode(cell);
    // An empty cell gets a non-breaking space, since some browsers draw no border around a cell
    // without content.
    HTMLTableGenerator_AppendStr(encoded.empty() ? u"&nbsp;" : encoded, false);
    HTMLTableGenerator_AppendStr(header ? "</th>" : "</td>", true);
}

// Opens html, body and table and leaves them open; AddFooters closes them. The declared charset
// agrees with the UTF-8 bytes in which the exporter saves a page.
void cHTMLTableGenerator::HTMLTableGenerator_AddHeaders(const cHTMLTablePrefItem& s) {
    auto line = [this](const char* text) { HTMLTableGenerator_AppendStr(text, true); };
    line("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
         "\"http://www.w3.org/TR/html4/loose.dtd\">");
    line("<html>");
    line("");
    line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
    line("");
    line("");
    line("<!-- Made with Vantrel Schedule -->");
    line("<!-- Web site: not given -->");
    line("<!-- E-mail: not given -->");
    line("<!-- Telephone and fax: not given -->");
    line("");
    line("");
    line("<!-- This will show up in the browsers title bar> -->");
    line("");
    line("<title>");
    HTMLTableGenerator_AppendStr(HTMLTableGenerator_HTMLEncode(TextItems::Units(s.mTitle)), true);
    line("</title>");
    line("");
    line("<!-- The body of the document begins here -->");
    line("");
    line("<body>");
    line("");
    // An empty header text leaves out the whole heading block, so no empty h2 appears.
    if (!s.mHeader.Str_Empty()) {
        line("<!-- This puts a nice big header on our document -->");
        line("<!-- If you want to change the size of the header you can make the -->");
        line("<!-- 2 on the h2 thing any value from 1 to 5 -->");
        line("");
        line("<h2>");
        HTMLTableGenerator_AppendStr(HTMLTableGenerator_HTMLEncode(TextItems::Units(s.mHeader)), true);
        line("</h2>");
        line("");
    }
    if (s.mRuleBelowHeader) {
        line("<hr> <!this puts a horz line on the screen>");
        line("");
    }
    // The rows of stars mark where the table begins and ends for somebody who copies it out of the
    // page source.
    const std::string stars = std::string("<!-- ") + kAsterisks + " -->";
    line(stars.c_str());
    line("<!-- To copy the table into another document start copying here -->");
    line(stars.c_str());
    const std::string table = "<table border='" + std::to_string(s.mBorder) + "' cellspacing='" +
                              std::to_string(s.mCellSpacing) + "' cellpadding='" +
                              std::to_string(s.mCellPadding) + "'>";
    line(table.c_str());
}

// Must come after the last row, because it starts by closing the table. Author, e-mail address and
// date each need both their switch and a text that is not empty.
void cHTMLTableGenerator::HTMLTableGenerator_AddFooters(const cHTMLTablePrefItem& s) {
    auto line = [this](const char* text) { HTMLTableGenerator_AppendStr(text, true); };
    line("</table>");
    const std::string stars = std::string("<!-- ") + kAsterisks + ">";
    line(stars.c_str());
    line("<!-- To copy the table into another document stop copying here>");
    line(stars.c_str());
    line("<br>");
    line("");
    if (s.mRuleAboveFooter) {
        line("<hr> <!this puts a horz line on the screen>");
        line("");
    }
    if (!s.mFooter.Str_Empty()) {
        line("<!-- This puts a nice big footer on our document>");
        line("<!-- If you want to change the size of the footer you can make the>");
        line("<!-- 2 on the h2 thing any value from 1 to 5>");
        line("<h2>");
        HTMLTableGenerator_AppendStr(HTMLTableGenerator_HTMLEncode(TextItems::Units(s.mFooter)), true);
        line("</h2>");
        line("");
    }
    if (s.mShowAuthor && !s.mAuthor.Str_Empty()) {
        HTMLTableGenerator_AppendStr("Created by: ", false);
        HTMLTableGenerator_AppendStr(HTMLTableGenerator_HTMLEncode(TextItems::Units(s.mAuthor)), true);
        line("<br>");
        line("");
    }
    // The address and the date are encoded like every other text: the address stands inside an
    // attribute, where a quote would end it.
    if (s.mShowEmail && !s.mEmail.Str_Empty()) {
        const std::u16string email = HTMLTableGenerator_HTMLEncode(TextItems::Units(s.mEmail));
        HTMLTableGenerator_AppendStr("Email address: <a href = \"mailto:", false);
        HTMLTableGenerator_AppendStr(email, false);
        HTMLTableGenerator_AppendStr("\">", false);
        HTMLTableGenerator_AppendStr(email, false);
        HTMLTableGenerator_AppendStr("</a>", true);
        line("<br>");
        line("");
    }
    if (s.mShowDate && !s.mDate.Str_Empty()) {
        HTMLTableGenerator_AppendStr("Date: ", false);
        HTMLTableGenerator_AppendStr(HTMLTableGenerator_HTMLEncode(TextItems::Units(s.mDate)), false);
        HTMLTableGenerator_AppendStr("<br>", true);
        line("");
    }
    line("</body>");
    line("</html>");
}

std::u16string cHTMLTableGenerator::HTMLTableGenerator_CreateTable(const std::u16string& text,
                                                                   const cHTMLTablePrefItem& settings,
                                                                   Int delimiterKind, bool quotes) {
    mOutput.clear();
    mPosition = 0;
    mDelimiter = delimiterKind;
    mQuotes = quotes;
    // Without text the page still gets its header and footer around an empty table. The row loop
    // is skipped because its first read would find nothing and be logged as an error.
    if (text.empty()) {
        HTMLTableGenerator_AddHeaders(settings);
        HTMLTableGenerator_AddFooters(settings);
        return mOutput;
    }
    // Borrowed from the caller for this run only; it is cleared again after the rows.
    mInput = &text;
    const Int columns = HTMLTableGenerator_Get_NumCols();
    HTMLTableGenerator_AddHeaders(settings);
    Long row = 0;
    std::u16string item;
    for (;;) {
        HTMLTableGenerator_TR_Open();
        // Only the first row can hold th cells, and its padding cells follow suit.
        const bool header = row == 0 && settings.mHeaderRow;
        Int column = 0, cells = 0, status = 0;
        do {
            status = HTMLTableGenerator_NextWord(&item);
            ++column;
            if (status == TextItems::kNothingLeft) break;
            // An empty item beyond the measured width comes from a trailing delimiter and gets no
            // cell. The continue still evaluates the loop condition, so the row ends on the status
            // just read.
            if (item.empty() && column > columns) continue;
            HTMLTableGenerator_Add_ColEntry(item, header, settings);
            ++cells;
        } while (status == TextItems::kDelimiter);
        // Since the text is not empty and Next reports kTextEnd with its last character, a regular
        // run leaves the inner loop with one of these three statuses. The test keeps another
        // status from looping forever.
        if (status != TextItems::kLineFeed && status != TextItems::kReturn && status != TextItems::kTextEnd) {
            W_Bug("cHTMLTableGenerator::HTMLTableGenerator_CreateTable - not any of them", Long(status));
            break;
        }
        ++row;
        // Short lines are filled up to the common width: with two columns, a line holding only c
        // gets one more cell with a non-breaking space.
        for (; cells < columns; ++cells) HTMLTableGenerator_Add_ColEntry(std::u16string(), header, settings);
        HTMLTableGenerator_TR_Close();
        if (status == TextItems::kTextEnd) break;
    }
    HTMLTableGenerator_AddFooters(settings);
    mInput = nullptr;
    return mOutput;
}
