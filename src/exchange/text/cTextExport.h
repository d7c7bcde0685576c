// Runs a delimited-text or HTML export on its stored settings (cExport, cSchedExport,
// cRsrcExport): builds the text of the rows and columns a view shows and writes it to a file
// or the clipboard.
#pragma once

#include <string>

#include "core/cTypes.h"

class cColumnSummary;
class cExport;
class cHTMLTablePrefItem;
class cIB;
class cStr;
class cVPlnDB;
class cVPlnSRE;
class cVPlnSRpt;
class ISRE;
struct rFldDisp;

// The outline name memory: block k holds the name of the latest activity at outline level k.
// Stores the name at the level, after deleting every deeper block.
void Put_Last_ActName(cIB* memory, Int level, const cStr* name);

class cTextExport {
public:
    explicit cTextExport(cExport& settings) : mSettings(settings) {}

    // Builds the text of the editor's view and writes it; true (a cancelled or failed write is
    // told by Export_Write, which this does not report, as callers expect).
    bool Export_Do_Export(cVPlnSRE* sre);
    // The same on a view model without an editor.
    bool Export_Do_Export(ISRE* sre, cVPlnSRpt* model);
    // Builds the text, converts it into an HTML page and writes the page; the result of writing.
    bool Export_Html(cVPlnSRE* sre);
    bool Export_Html(ISRE* sre, cVPlnSRpt* model);

    // Builds the settings' text (mText) from their view model.
    void Export_Data();
    // The text of the view as Export_Data builds it, nothing written.
    std::u16string Export_Build(ISRE* sre, cVPlnSRpt* model);
    // By destination: 1 and 3 a file, 2 the clipboard (then true); any other false.
    bool Export_Write();
    bool Export_Write_To_Disk();
    void Export_Write_To_Scrap();

    // The HTML page settings: the stored application record (8, 1, 1750), else the defaults.
    static cHTMLTablePrefItem* HTMLTablePrefItem_Read_FromAppData();
    static void HTMLTablePrefItem_Init(cHTMLTablePrefItem& prefs);

    // The panel lists and file names of a save: text or a web page.
    static constexpr Int kTextPanel = 3;
    static constexpr Int kHTMLPanel = 4;

private:
    void Begin(ISRE* sre, cVPlnSRpt* model);
    bool Export_Append_Header();
    void Export_Appnd_Str(const std::u16string& cell);
    void Export_Appnd_Delim(Int kind);
    void Export_Appnd_DB_Value(UInt file, UInt field, UInt record, const rFldDisp* display);
    void Export_FldNames(Int depth);
    void Export_ColSums(cColumnSummary* summary, Int depth);
    void SchedExport_Data();
    void RsrcExport_Data();
    void SchedExport_Set_Last_Activity_Name(cIB* memory, UInt activity, Int level);
    void SchedExport_Appnd_Activity_Name(cIB* memory, Int level);

    cExport& mSettings;
    cVPlnDB* mDB = nullptr;
    std::u16string mOut;
    // The page is written as UTF-8, without a mark.
    bool mHtml = false;
};
