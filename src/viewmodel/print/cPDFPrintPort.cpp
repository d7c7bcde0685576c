/*
 * Collects the pages of a print job in a PDF drawing context and writes the file only when the
 * document ends, or passes the whole job on to another port's session. Session_Begin_Document
 * makes that choice and leaves at most one of mPrinter and mContext set; the page and end calls
 * look at which. The order is begin document, begin and end page in turn, then end document, and
 * in a PDF job a call out of turn gives kPrErr_NotInJob. Discard brings the session back to idle.
 */
#include "viewmodel/print/cPDFPrintPort.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "graphics/image/cPDFImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "viewmodel/print/cPrPageFormat.h"

namespace fs = std::filesystem;

namespace {

// The old QuickDraw print record, big-endian:
//   0  Int   record version
//   2  Int   device
//   4  Int   vertical resolution (dots per inch)
//   6  Int   horizontal resolution
//   8  Rect  page rectangle (top, left, bottom, right) in dots
//  16  Rect  paper rectangle
constexpr Long kOldRecordMin = 24;

// The bytes pass through uint8_t because plain char may be signed: a low byte of 0x80 or more
// would otherwise sign-extend and overwrite the high byte. For example, the bytes 0x02 0x64 give
// 612.
Int BigInt(const char* p) { return Int(UInt((UInt(uint8_t(p[0])) << 8) | uint8_t(p[1]))); }

Rect BigRect(const char* p) { return Rect{BigInt(p), BigInt(p + 2), BigInt(p + 4), BigInt(p + 6)}; }

// Makes a job name usable as a single file name. Path separators become dashes, so the name cannot
// lead into another folder; control characters are dropped, and bytes above 127 stay, which keeps
// UTF-8 text whole. Leading dots and spaces go last: " .a/b" becomes "a-b".
std::string FileNameOf(const std::string& job) {
    std::string name;
    for (char c : job) {
        if (c == '/' || c == '\\') c = '-';
        if (uint8_t(c) >= 32 && c != 127) name.push_back(c);
    }
    while (!name.empty() && (name.front() == '.' || name.front() == ' ')) name.erase(name.begin());
    return name.empty() ? std::string("Untitled") : name;
}

class cPDFPrintSession : public IPrintSession {
public:
    explicit cPDFPrintSession(cPDFPrintPort& port) : mPort(port) {}
    ~cPDFPrintSession() override { Discard(); }

    Long Session_Error() override { return mError; }

    // The job name, the printer and the printer's own settings stay: the print dialog offers
    // them again.
    Long Session_Default_PrintSettings(cPrSettings& out) override {
        const std::string job = out.mJobName, printer = out.mPrinter, toolkit = out.mToolkitSettings;
        // The reset also clears mOutputPath and the page range, so a file chosen for an earlier
        // job does not carry over.
        out = cPrSettings();
        out.mJobName = job;
        out.mPrinter = printer;
        out.mToolkitSettings = toolkit;
        return mError = 0;
    }
    Long Session_Default_PageFormat(cPrPageFormat& out) override {
        out = cPrPageFormat();
        return mError = 0;
    }
    Long Session_Validate_PrintSettings(cPrSettings& settings) override {
        return mError = settings.PrintSettings_Valid() ? 0 : kPrErr_Invalid;
    }
    Long Session_Validate_PageFormat(cPrPageFormat& format) override {
        return mError = format.PageFormat_Valid() ? 0 : kPrErr_Invalid;
    }

    // Rebuilds a page format from the dot rectangles of the old record. With 72 dots per inch, a
    // paper of (-31, -30, 761, 582) and a page of (0, 0, 730, 552) give a 612 by 792 sheet with
    // margins 30, 31, 30, 31.
    Long Session_Convert_OldPrintRecord(const char* record, Long n, cPrSettings& settings,
                                        cPrPageFormat& format) override {
        if (!record || n < kOldRecordMin) return mError = kPrErr_Invalid;
        Int vRes = BigInt(record + 4), hRes = BigInt(record + 6);
        // A missing or negative resolution counts as 72, one dot per point, which also keeps the
        // divisions below from dividing by zero.
        if (vRes <= 0) vRes = 72;
        if (hRes <= 0) hRes = 72;
        const Rect page = BigRect(record + 8), paper = BigRect(record + 16);
        const Double h = 72.0 / hRes, v = 72.0 / vRes;
        const Double w = (paper.right - paper.left) * h, ht = (paper.bottom - paper.top) * v;
        const Double m[4] = {(page.left - paper.left) * h, (page.top - paper.top) * v,
                             (paper.right - page.right) * h, (paper.bottom - page.bottom) * v};
        // Built in a local object, so a refused record leaves both the caller's format and
        // settings untouched.
        cPrPageFormat f;
        f.mPaper = "Custom";
        if (w > ht) {
            // Stored as the portrait sheet turned to landscape.
            f.mOrientation = cPrPageFormat::kLandscape;
            f.mWidth = ht;
            f.mHeight = w;
            // The inverse of the margin turn that PageFormat_PaperRect applies to a landscape
            // sheet; the two mappings must change together.
            f.mMargins[3] = m[0];
            f.mMargins[0] = m[1];
            f.mMargins[1] = m[2];
            f.mMargins[2] = m[3];
        } else {
            f.mWidth = w;
            f.mHeight = ht;
            for (int i = 0; i < 4; ++i) f.mMargins[i] = m[i];
        }
        // This also refuses empty or inverted paper rectangles, and a page reaching outside its
        // paper, which shows up as a negative margin.
        if (!f.PageFormat_Valid()) return mError = kPrErr_Invalid;
        format = f;
        Session_Default_PrintSettings(settings);
        return mError = 0;
    }

    Long Session_Begin_Document(const cPrSettings& settings, const cPrPageFormat& format,
                                const cFontMap* fontMap) override {
        // Beginning a document drops whatever job this session still had, including a printer's
        // session.
        Discard();
        if (!format.PageFormat_Valid() || !settings.PrintSettings_Valid()) return mError = kPrErr_Invalid;
        // A chosen file wins over a chosen printer, and without a printer port the job falls
        // through to the PDF file.
        if (!settings.mPrinter.empty() && settings.mOutputPath.empty())
            if (IPrintPort* printers = mPort.PDFPort_PrinterPort()) {
                Long err = 0;
                mPrinter = printers->PrintPort_Create_Session(&err);
                if (!mPrinter) return mError = err ? err : kPrErr_NoPrinter;
                return mError = mPrinter->Session_Begin_Document(settings, format, fontMap);
            }
        // The path is settled here, before any page is drawn, so a job with nowhere to go fails at
        // once.
        mPath = mPort.PDFPort_Output_Path(settings);
        if (mPath.empty()) return mError = kPrErr_Output;
        Double r[4];
        format.PageFormat_PaperRect(r);
        // The origin is the corner of the printable area: default Letter gives -18, -18, 594, 774,
        // so drawing at 0, 0 lands inside the margins.
        mPaper = ZOV::Rectangle(float(r[0]), float(r[1]), float(r[2]), float(r[3]));
        mContext = std::make_unique<ZOV::PDFDrawingContext>(mPaper, fontMap);
        mPages = 0;
        return mError = 0;
    }

    ZOV::DrawingContext* Session_Begin_Page(Long* err) override {
        if (mPrinter) {
            ZOV::DrawingContext* context = mPrinter->Session_Begin_Page(err);
            mError = mPrinter->Session_Error();
            return context;
        }
        Long e = 0;
        // Pages do not nest: the open page must end before the next begins.
        if (!mContext || mPageOpen) {
            e = kPrErr_NotInJob;
        } else if (mPages == 0) {
            if (!mContext->beginDrawing(mPaper)) e = kPrErr_General;
        } else {
            mContext->openNewPage(&mPaper);
        }
        mError = e;
        if (err) *err = e;
        if (e) return nullptr;
        // Counted only after success, so a failed first page leaves mPages at 0 and the next
        // attempt calls beginDrawing again.
        ++mPages;
        mPageOpen = true;
        // Each page starts from the same drawing state.
        mContext->saveState();
        // The session keeps ownership; the pointer is good until the document ends or is
        // discarded.
        return mContext.get();
    }

    Long Session_End_Page() override {
        if (mPrinter) return mError = mPrinter->Session_End_Page();
        if (!mContext || !mPageOpen) return mError = kPrErr_NotInJob;
        mContext->restoreState();
        mPageOpen = false;
        return mError = 0;
    }

    Long Session_End_Document() override {
        if (mPrinter) {
            const Long e = mPrinter->Session_End_Document();
            // The printer's session is released even when ending failed, so its error is fetched
            // first.
            mPrinter.reset();
            return mError = e;
        }
        if (!mContext) return mError = kPrErr_NotInJob;
        if (mPageOpen) Session_End_Page();
        Long e = 0;
        // A document without pages ends with no error and writes no file.
        if (mPages > 0) {
            if (!mContext->finishDrawing()) {
                e = kPrErr_General;
            } else {
                auto image = ZOV::RetainPointer<ZOV::cImage>::Adopt(mContext->copyDrawnImage());
                auto* pdf = dynamic_cast<ZOV::cPDFImage*>(image.get());
                e = pdf && Write(pdf->pdfData()) ? 0 : kPrErr_Output;
            }
        }
        Discard();
        return mError = e;
    }

private:
    // Written beside the file and renamed into place, so a failed job leaves no partial file.
    bool Write(const std::vector<unsigned char>& data) {
        const std::string temp = mPath + ".part";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            if (!out) {
                W_Bug("PDF print port: cannot write the output file");
                return false;
            }
            out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
            // Flushing before the check brings out errors, such as a full disk, that buffered
            // writes have not yet reported.
            out.flush();
            if (!out) {
                out.close();
                std::error_code ec;
                fs::remove(temp, ec);
                W_Bug("PDF print port: cannot write the output file");
                return false;
            }
        }
        std::error_code ec;
        // The stream's block has closed the file by now, and the temporary name lies in the same
        // folder, so the rename need not cross file systems.
        fs::rename(temp, mPath, ec);
        if (ec) {
            fs::remove(temp, ec);
            W_Bug("PDF print port: cannot write the output file");
            return false;
        }
        mPort.PDFPort_Set_Last_Output(mPath);
        return true;
    }

    // Leaves mError alone, so callers can still report how the job went. An open page gets its
    // restoreState first, to match the saveState of Session_Begin_Page.
    void Discard() {
        mPrinter.reset();
        if (mContext && mPageOpen) mContext->restoreState();
        mContext.reset();
        mPageOpen = false;
        mPages = 0;
    }

    // A plain reference: the port must outlive the sessions it creates.
    cPDFPrintPort& mPort;
    Long mError = 0;
    std::unique_ptr<ZOV::PDFDrawingContext> mContext;
    // The printer's session of a job for a printer.
    std::unique_ptr<IPrintSession> mPrinter;
    ZOV::Rectangle mPaper;
    std::string mPath;
    Long mPages = 0;
    bool mPageOpen = false;
};

}  // namespace

std::unique_ptr<IPrintSession> cPDFPrintPort::PrintPort_Create_Session(Long* err) {
    if (err) *err = 0;
    return std::make_unique<cPDFPrintSession>(*this);
}

// Only looks for a free name and reserves nothing. For the job "Report" it tries "Report.pdf",
// "Report 2.pdf" and so on up to "Report 999.pdf"; an empty result means no name was free or the
// folder does not exist, which Session_Begin_Document reports as kPrErr_Output.
std::string cPDFPrintPort::PDFPort_Output_Path(const cPrSettings& settings) const {
    if (!settings.mOutputPath.empty()) return settings.mOutputPath;
    fs::path folder = mFolder;
    if (folder.empty()) {
        const char* home = std::getenv("HOME");
        folder = home && *home ? fs::path(home) : fs::current_path();
    }
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return std::string();
    const std::string base = FileNameOf(settings.mJobName);
    for (int n = 1; n < 1000; ++n) {
        const fs::path p = folder / (n == 1 ? base + ".pdf" : base + " " + std::to_string(n) + ".pdf");
        if (!fs::exists(p, ec)) return p.string();
    }
    return std::string();
}
