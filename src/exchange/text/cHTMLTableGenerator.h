// Converts delimited text into an HTML 4.01 page holding one table: a row per line, a cell per
// item, with the page texts and table attributes of a cHTMLTablePrefItem.
#pragma once

#include <string>

#include "core/cTypes.h"

class cHTMLTablePrefItem;

class cHTMLTableGenerator {
public:
    static constexpr Int kObjectType = 536;

    // The page of the text, whose items are read with the exporter's delimiter kind and quoting.
    std::u16string HTMLTableGenerator_CreateTable(const std::u16string& text,
                                                  const cHTMLTablePrefItem& settings, Int delimiterKind,
                                                  bool quotes = true);
    // The cell text with the characters HTML gives a meaning written as references.
    static std::u16string HTMLTableGenerator_HTMLEncode(const std::u16string& in);

private:
    void HTMLTableGenerator_AddHeaders(const cHTMLTablePrefItem& settings);
    void HTMLTableGenerator_AddFooters(const cHTMLTablePrefItem& settings);
    void HTMLTableGenerator_TR_Open();
    void HTMLTableGenerator_TR_Close();
    void HTMLTableGenerator_Add_ColEntry(const std::u16string& cell, bool header,
                                         const cHTMLTablePrefItem& settings);
    Int HTMLTableGenerator_NextWord(std::u16string* item);
    Int HTMLTableGenerator_Get_NumCols();
    void HTMLTableGenerator_AppendStr(const std::u16string& text, bool newLine);
    void HTMLTableGenerator_AppendStr(const char* text, bool newLine);

    Long mPosition = 0;
    const std::u16string* mInput = nullptr;
    std::u16string mOutput;
    Int mDelimiter = 1;
    bool mQuotes = true;
};
