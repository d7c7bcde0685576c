/*
 * Carries a print job from the dialog to the printer and converts page formats and settings to and
 * from GTK's. An accepted print dialog writes printer, page run, output path and key-file text
 * into the program's settings. A printer session later turns the same settings and format back
 * into GTK objects to open a job. A job runs Begin, then BeginPage and EndPage for its pages, then
 * End, which sends the document and waits for the outcome. The installer hooks the dialogs and the
 * printer port in once, so the PDF port has to be in place before it runs.
 */
#include "platform/gtk/GtkPrinting.h"

#include <gtk/gtkunixprint.h>

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/app/IPromptHost.h"
#include "core/log/W_Bug.h"
#include "graphics/quartz/QuartzDrawingContext.h"
#include "viewmodel/print/IPrintPort.h"
#include "viewmodel/print/cPDFPrintPort.h"
#include "viewmodel/print/cPrPageFormat.h"

namespace plat {

namespace {

// (801, 46): the job could not be printed.
constexpr Long kPrintAlerts = 801;
constexpr Long kPrintFailed = 46;

// Asked anew whenever a dialog opens, so the dialog attaches to the document window of that
// moment. Null until InstallGtkPrinting sets it.
GtkWindow* (*gPrintParent)() = nullptr;

GtkWindow* PrintParent() { return gPrintParent ? gPrintParent() : nullptr; }

// Portrait margins (left, top, right, bottom) as the sheet is turned, the way the page setup
// holds them.
void TurnedMargins(const cPrPageFormat& f, double out[4]) {
    // Both landscape codes, 2 and 4, shift the margins by one place. Portrait margins 10, 20, 30,
    // 40 (left, top, right, bottom) become 40, 10, 20, 30. GtkPrinting_PageFormat_From undoes
    // exactly this shift, so the two must change together.
    const bool landscape = f.mOrientation == 2 || f.mOrientation == 4;
    if (landscape) {
        out[0] = f.mMargins[3];
        out[1] = f.mMargins[0];
        out[2] = f.mMargins[1];
        out[3] = f.mMargins[2];
    } else {
        for (int i = 0; i < 4; ++i) out[i] = f.mMargins[i];
    }
}

// The program's orientation codes run from 1 to 4; 1 and unknown values become portrait. The
// overload below is the way back and must keep the same pairs.
GtkPageOrientation OrientationOf(Int o) {
    switch (o) {
    case 2:
        return GTK_PAGE_ORIENTATION_LANDSCAPE;
    case 3:
        return GTK_PAGE_ORIENTATION_REVERSE_PORTRAIT;
    case 4:
        return GTK_PAGE_ORIENTATION_REVERSE_LANDSCAPE;
    default:
        return GTK_PAGE_ORIENTATION_PORTRAIT;
    }
}

Int OrientationOf(GtkPageOrientation o) {
    switch (o) {
    case GTK_PAGE_ORIENTATION_LANDSCAPE:
        return 2;
    case GTK_PAGE_ORIENTATION_REVERSE_PORTRAIT:
        return 3;
    case GTK_PAGE_ORIENTATION_REVERSE_LANDSCAPE:
        return 4;
    default:
        return 1;
    }
}

// A known paper of that portrait size (within a point), so that the dialogs name it; else a
// custom size.
GtkPaperSize* PaperOf(const cPrPageFormat& f) {
    GtkPaperSize* found = nullptr;
    // FALSE leaves out the custom sizes the user defined in the page setup dialog. The list and
    // its elements belong to this function, so the match is copied before everything is freed.
    GList* sizes = gtk_paper_size_get_paper_sizes(FALSE);
    for (GList* l = sizes; l; l = l->next) {
        auto* p = static_cast<GtkPaperSize*>(l->data);
        // The first match wins. A format of 595 by 842 points finds A4, which GTK holds as about
        // 595.28 by 841.89, since both differences are under one point.
        if (!found && std::fabs(gtk_paper_size_get_width(p, GTK_UNIT_POINTS) - f.mWidth) < 1.0 &&
            std::fabs(gtk_paper_size_get_height(p, GTK_UNIT_POINTS) - f.mHeight) < 1.0)
            found = gtk_paper_size_copy(p);
    }
    g_list_free_full(sizes, reinterpret_cast<GDestroyNotify>(gtk_paper_size_free));
    if (found) return found;
    // The format's own paper name becomes the display name here, so it survives the trip back
    // through GtkPrinting_PageFormat_From. The caller frees the result on either path.
    return gtk_paper_size_new_custom("vantrel-custom", f.mPaper.c_str(), f.mWidth, f.mHeight,
                                     GTK_UNIT_POINTS);
}

std::string FilePathOfUri(const char* uri) {
    if (!uri) return {};
    // Gives null for a URI that is not a local file, which ends up as an empty path, the same as
    // having no URI.
    gchar* path = g_filename_from_uri(uri, nullptr, nullptr);
    std::string out = path ? path : "";
    g_free(path);
    return out;
}

// The printer of that name among the toolkit's, waiting for the list; null when there is none.
GtkPrinter* FindPrinter(const std::string& name) {
    struct Search {
        std::string name;
        GtkPrinter* found = nullptr;
    } search{name};
    // The last argument makes the call block until the enumeration ends, which is why the search
    // record can live on the stack. Returning TRUE from the callback stops at the first printer
    // with that name.
    gtk_enumerate_printers(
        +[](GtkPrinter* printer, gpointer data) -> gboolean {
            auto* s = static_cast<Search*>(data);
            if (s->name == gtk_printer_get_name(printer)) {
                // The extra reference keeps the printer alive after the enumeration; the caller
                // has to drop it.
                s->found = GTK_PRINTER(g_object_ref(printer));
                return TRUE;
            }
            return FALSE;
        },
        &search, nullptr, TRUE);
    return search.found;
}

// A job on a printer of the toolkit: pages drawn with cairo on the job's surface, sent when the
// document ends, waiting for the toolkit to take it.
class cGtkPrinterJob {
public:
    // A job destroyed before End is dropped without being sent.
    ~cGtkPrinterJob() { Release(); }

    Long Begin(const cPrSettings& settings, const cPrPageFormat& format, const cFontMap* fontMap) {
        // Drops whatever an earlier job left, so one object can serve several documents in turn.
        // The failing paths below also leave no job behind.
        Release();
        GtkPrinter* printer = FindPrinter(settings.mPrinter);
        if (!printer) {
            W_Bug("GtkPrinterJob - no such printer");
            return kPrErr_NoPrinter;
        }
        GtkPrintSettings* gtk = GtkPrinting_Settings_From(settings);
        GtkPageSetup* setup = GtkPrinting_PageSetup_From(format);
        mJob = gtk_print_job_new(settings.mJobName.empty() ? "Vantrel" : settings.mJobName.c_str(), printer,
                                 gtk, setup);
        // The job holds its own references to the printer, settings and page setup, so the local
        // ones can go at once.
        g_object_unref(printer);
        g_object_unref(gtk);
        g_object_unref(setup);
        GError* error = nullptr;
        // The surface belongs to the job, so this class does not destroy it and must not use it
        // once the job is released.
        mSurface = gtk_print_job_get_surface(mJob, &error);
        if (!mSurface) {
            W_Bug(error ? error->message : "GtkPrinterJob - no surface");
            if (error) g_error_free(error);
            Release();
            return kPrErr_General;
        }
        double r[4];
        format.PageFormat_PaperRect(r);
        mPaper = ZOV::Rectangle(float(r[0]), float(r[1]), float(r[2]), float(r[3]));
        // The surface is the portrait sheet; a turned page is given its own size.
        const double w = r[2] - r[0], h = r[3] - r[1];
        // Cairo wants the size set before anything is drawn on the page, so this comes ahead of
        // the cairo context. Surfaces other than PDF and PostScript keep the size they have.
        if (cairo_surface_get_type(mSurface) == CAIRO_SURFACE_TYPE_PDF)
            cairo_pdf_surface_set_size(mSurface, w, h);
        if (cairo_surface_get_type(mSurface) == CAIRO_SURFACE_TYPE_PS)
            cairo_ps_surface_set_size(mSurface, w, h);
        mCairo = cairo_create(mSurface);
        mFontMap = fontMap;
        return 0;
    }

    ZOV::DrawingContext* BeginPage(Long* err) {
        // Refuses when no job is open or when the previous page has not been ended; pages do not
        // nest.
        if (!mCairo || mContext) {
            if (err) *err = kPrErr_NotInJob;
            return nullptr;
        }
        // Paired with the restore in EndPage. Without the pair the shift below would add up from
        // page to page, because showing a page does not reset cairo's matrix. With a paper
        // rectangle starting at -18, -36 the origin moves 18 right and 36 down.
        cairo_save(mCairo);
        // The page's coordinates have the printable area's corner at 0, 0.
        cairo_translate(mCairo, -mPaper.minX(), -mPaper.minY());
        mContext = std::make_unique<ZOV::QuartzDrawingContext>(reinterpret_cast<ZOV::OSContextRef>(mCairo),
                                                               mPaper, mFontMap, nullptr);
        if (err) *err = 0;
        // The job keeps ownership; the pointer is good until EndPage, End or Release.
        return mContext.get();
    }

    Long EndPage() {
        if (!mContext) return kPrErr_NotInJob;
        // The drawing context goes first, while the cairo state it was created in is still in
        // force.
        mContext.reset();
        cairo_restore(mCairo);
        cairo_show_page(mCairo);
        // Cairo errors stick to the context, so a failure on one page is reported for the pages
        // after it too.
        return cairo_status(mCairo) == CAIRO_STATUS_SUCCESS ? 0 : kPrErr_General;
    }

    Long End() {
        if (!mJob) return kPrErr_NotInJob;
        if (mContext) EndPage();
        cairo_destroy(mCairo);
        // Cleared so that Release does not destroy the context a second time.
        mCairo = nullptr;
        // Finishing writes out what cairo still holds; the document must be complete before it is
        // sent.
        cairo_surface_finish(mSurface);
        struct Sent {
            bool done = false;
            bool failed = false;
        } sent;
        // The callback writes into the stack record above, so the function must not return before
        // done is set. The wait runs the default main context, which means other events and
        // handlers can run before End returns.
        gtk_print_job_send(
            mJob,
            +[](GtkPrintJob*, gpointer data, const GError* error) {
                auto* s = static_cast<Sent*>(data);
                if (error) {
                    W_Bug(error->message);
                    s->failed = true;
                }
                s->done = true;
            },
            &sent, nullptr);
        while (!sent.done) g_main_context_iteration(nullptr, TRUE);
        Release();
        return sent.failed ? kPrErr_Output : 0;
    }

    bool Running() const { return mJob != nullptr; }

private:
    // Order matters: the drawing context uses the cairo context, which uses the surface, which the
    // job owns. Null members are skipped, so repeated calls do no harm.
    void Release() {
        mContext.reset();
        if (mCairo) cairo_destroy(mCairo);
        mCairo = nullptr;
        mSurface = nullptr;
        if (mJob) g_object_unref(mJob);
        mJob = nullptr;
    }

    // Set together with the surface and the cairo context by a successful Begin; non-null means a
    // job is open.
    GtkPrintJob* mJob = nullptr;
    cairo_surface_t* mSurface = nullptr;
    cairo_t* mCairo = nullptr;
    std::unique_ptr<ZOV::QuartzDrawingContext> mContext;
    ZOV::Rectangle mPaper;
    // Borrowed from the caller of Begin, so the font map must outlive the pages drawn with it.
    const cFontMap* mFontMap = nullptr;
};

// A session of the desktop's printers: only jobs, which the PDF port hands over when their
// settings name a printer.
class cGtkPrinterSession : public IPrintSession {
public:
    // The calls below store their result in mError, so this reports the outcome of the latest one.
    Long Session_Error() override { return mError; }
    // The default and validate calls report success and leave their arguments as they came.
    Long Session_Default_PrintSettings(cPrSettings&) override { return mError = 0; }
    Long Session_Default_PageFormat(cPrPageFormat&) override { return mError = 0; }
    Long Session_Validate_PrintSettings(cPrSettings&) override { return mError = 0; }
    Long Session_Validate_PageFormat(cPrPageFormat&) override { return mError = 0; }
    Long Session_Convert_OldPrintRecord(const char*, Long, cPrSettings&, cPrPageFormat&) override {
        return mError = kPrErr_Invalid;
    }
    Long Session_Begin_Document(const cPrSettings& settings, const cPrPageFormat& format,
                                const cFontMap* fontMap) override {
        return mError = mPrinterJob.Begin(settings, format, fontMap);
    }
    ZOV::DrawingContext* Session_Begin_Page(Long* err) override {
        // A local takes the result because the caller may pass a null err, while mError must be
        // set either way.
        Long e = 0;
        ZOV::DrawingContext* context = mPrinterJob.BeginPage(&e);
        mError = e;
        if (err) *err = e;
        return context;
    }
    Long Session_End_Page() override { return mError = mPrinterJob.EndPage(); }
    Long Session_End_Document() override { return mError = mPrinterJob.End(); }

private:
    cGtkPrinterJob mPrinterJob;
    Long mError = 0;
};

class cGtkPrinterPort : public IPrintPort {
public:
    std::unique_ptr<IPrintSession> PrintPort_Create_Session(Long* err) override {
        if (err) *err = 0;
        return std::make_unique<cGtkPrinterSession>();
    }
};

class cGtkPrintDialogs : public IPrintDialogHost {
public:
    bool PrintDialog_PageSetup(cPrPageFormat& format, Long* err) override {
        if (err) *err = 0;
        GtkWidget* dialog = gtk_page_setup_unix_dialog_new(nullptr, PrintParent());
        gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
        GtkPageSetup* setup = GtkPrinting_PageSetup_From(format);
        gtk_page_setup_unix_dialog_set_page_setup(GTK_PAGE_SETUP_UNIX_DIALOG(dialog), setup);
        g_object_unref(setup);
        // The settings last accepted in the print dialog, if there are any.
        if (mSettings)
            gtk_page_setup_unix_dialog_set_print_settings(GTK_PAGE_SETUP_UNIX_DIALOG(dialog), mSettings);
        const bool ok = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK;
        // The chosen setup is read before the dialog is destroyed. Cancelling leaves the caller's
        // format as it was.
        if (ok)
            GtkPrinting_PageFormat_From(
                gtk_page_setup_unix_dialog_get_page_setup(GTK_PAGE_SETUP_UNIX_DIALOG(dialog)), format);
        gtk_widget_destroy(dialog);
        return ok;
    }

    bool PrintDialog_Print(cPrSettings& settings, cPrPageFormat& format, Long* err) override {
        if (err) *err = 0;
        GtkWidget* dialog = gtk_print_unix_dialog_new(nullptr, PrintParent());
        gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
        auto* printDialog = GTK_PRINT_UNIX_DIALOG(dialog);
        // The program previews its pages itself; the dialog offers pages, copies and printers.
        gtk_print_unix_dialog_set_manual_capabilities(
            printDialog, GtkPrintCapabilities(GTK_PRINT_CAPABILITY_PAGE_SET | GTK_PRINT_CAPABILITY_COPIES |
                                              GTK_PRINT_CAPABILITY_COLLATE | GTK_PRINT_CAPABILITY_REVERSE));
        // With -1 the dialog does not offer the current page as a choice.
        gtk_print_unix_dialog_set_current_page(printDialog, -1);
        gtk_print_unix_dialog_set_support_selection(printDialog, FALSE);
        GtkPrintSettings* gtk = GtkPrinting_Settings_From(settings);
        // A file name already held in the saved toolkit settings wins over the job name.
        if (!settings.mJobName.empty() && !gtk_print_settings_get(gtk, GTK_PRINT_SETTINGS_OUTPUT_BASENAME))
            gtk_print_settings_set(gtk, GTK_PRINT_SETTINGS_OUTPUT_BASENAME, settings.mJobName.c_str());
        gtk_print_unix_dialog_set_settings(printDialog, gtk);
        g_object_unref(gtk);
        GtkPageSetup* setup = GtkPrinting_PageSetup_From(format);
        gtk_print_unix_dialog_set_page_setup(printDialog, setup);
        g_object_unref(setup);
        const bool ok = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK;
        if (ok) {
            // Returns a reference of our own, which mSettings takes over after the previous one is
            // dropped. The selected printer is merely borrowed, so its name is copied out before
            // the dialog goes.
            GtkPrintSettings* chosen = gtk_print_unix_dialog_get_settings(printDialog);
            GtkPrinting_Settings_Into(chosen, gtk_print_unix_dialog_get_selected_printer(printDialog),
                                      settings);
            if (mSettings) g_object_unref(mSettings);
            mSettings = chosen;
            GtkPrinting_PageFormat_From(gtk_print_unix_dialog_get_page_setup(printDialog), format);
        }
        gtk_widget_destroy(dialog);
        return ok;
    }

    void PrintDialog_Job_Ended(const cPrSettings&, bool printed, Long err) override {
        // A job the view stopped printed nothing and has nothing to say.
        if (!printed && err != 0) PromptHost().SHOW_OK_ALERT(0, kPrintAlerts, kPrintFailed);
    }

private:
    GtkPrintSettings* mSettings = nullptr;
};

}  // namespace

// The caller owns the returned setup. Margins are given as the sheet is turned, so they must match
// the orientation set just before them.
GtkPageSetup* GtkPrinting_PageSetup_From(const cPrPageFormat& format) {
    GtkPageSetup* setup = gtk_page_setup_new();
    GtkPaperSize* paper = PaperOf(format);
    gtk_page_setup_set_paper_size(setup, paper);
    gtk_paper_size_free(paper);
    gtk_page_setup_set_orientation(setup, OrientationOf(format.mOrientation));
    double m[4];
    TurnedMargins(format, m);
    gtk_page_setup_set_left_margin(setup, m[0], GTK_UNIT_POINTS);
    gtk_page_setup_set_top_margin(setup, m[1], GTK_UNIT_POINTS);
    gtk_page_setup_set_right_margin(setup, m[2], GTK_UNIT_POINTS);
    gtk_page_setup_set_bottom_margin(setup, m[3], GTK_UNIT_POINTS);
    return setup;
}

void GtkPrinting_PageFormat_From(GtkPageSetup* setup, cPrPageFormat& format) {
    if (!setup) return;
    // Filled apart from the caller's format, which is replaced at the end if the result is valid
    // and otherwise stays untouched.
    cPrPageFormat f;
    GtkPaperSize* paper = gtk_page_setup_get_paper_size(setup);
    f.mPaper = gtk_paper_size_get_display_name(paper);
    f.mWidth = gtk_paper_size_get_width(paper, GTK_UNIT_POINTS);
    f.mHeight = gtk_paper_size_get_height(paper, GTK_UNIT_POINTS);
    f.mOrientation = OrientationOf(gtk_page_setup_get_orientation(setup));
    const double l = gtk_page_setup_get_left_margin(setup, GTK_UNIT_POINTS);
    const double t = gtk_page_setup_get_top_margin(setup, GTK_UNIT_POINTS);
    const double r = gtk_page_setup_get_right_margin(setup, GTK_UNIT_POINTS);
    const double b = gtk_page_setup_get_bottom_margin(setup, GTK_UNIT_POINTS);
    if (f.mOrientation == 2 || f.mOrientation == 4) {
        // Back to the portrait sheet's margins.
        f.mMargins[3] = l;
        // The inverse of TurnedMargins: turned margins 40, 10, 20, 30 go back to 10, 20, 30, 40.
        f.mMargins[0] = t;
        f.mMargins[1] = r;
        f.mMargins[2] = b;
    } else {
        f.mMargins[0] = l;
        f.mMargins[1] = t;
        f.mMargins[2] = r;
        f.mMargins[3] = b;
    }
    if (f.PageFormat_Valid()) format = f;
}

// Starts from the key-file text of an earlier dialog, or from empty settings if the text is
// missing or does not load. The caller owns the result. First and last page are not written here;
// a page range comes back through the text alone.
GtkPrintSettings* GtkPrinting_Settings_From(const cPrSettings& settings) {
    GtkPrintSettings* gtk = nullptr;
    if (!settings.mToolkitSettings.empty()) {
        GKeyFile* file = g_key_file_new();
        if (g_key_file_load_from_data(file, settings.mToolkitSettings.data(),
                                      settings.mToolkitSettings.size(), G_KEY_FILE_NONE, nullptr))
            gtk = gtk_print_settings_new_from_key_file(file, nullptr, nullptr);
        g_key_file_free(file);
    }
    if (!gtk) gtk = gtk_print_settings_new();
    // Set after loading, so mPrinter overrides the printer named in the text.
    if (!settings.mPrinter.empty()) gtk_print_settings_set_printer(gtk, settings.mPrinter.c_str());
    return gtk;
}

void GtkPrinting_Settings_Into(GtkPrintSettings* gtk, GtkPrinter* printer, cPrSettings& settings) {
    if (!gtk) return;
    // Starts from all pages, so a run from an earlier dialog does not linger when no range is
    // chosen.
    settings.mFirstPage = 1;
    settings.mLastPage = cPrSettings::kAllPages;
    if (gtk_print_settings_get_print_pages(gtk) == GTK_PRINT_PAGES_RANGES) {
        gint n = 0;
        GtkPageRange* ranges = gtk_print_settings_get_page_ranges(gtk, &n);
        // The job prints one run of pages: from the first range's start to the last range's end.
        if (ranges && n > 0) {
            // GTK counts pages from 0 and the program from 1. Entering 2-4 and 9 gives the ranges
            // 1..3 and 8..8, so first is 1, last is 8, and pages 2 to 9 print, those between the
            // ranges included.
            gint first = ranges[0].start, last = ranges[0].end;
            for (gint i = 1; i < n; ++i) {
                first = std::min(first, ranges[i].start);
                last = std::max(last, ranges[i].end);
            }
            settings.mFirstPage = Long(first) + 1;
            settings.mLastPage = Long(last) + 1;
        }
        g_free(ranges);
    }
    // Cleared first, so choosing a real printer drops the path of an earlier file job.
    settings.mOutputPath.clear();
    settings.mPrinter = printer ? gtk_printer_get_name(printer) : "";
    const char* format = gtk_print_settings_get(gtk, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT);
    const std::string path = FilePathOfUri(gtk_print_settings_get(gtk, GTK_PRINT_SETTINGS_OUTPUT_URI));
    // The file printer writing PDF is the program's own PDF output.
    if (printer && gtk_printer_is_virtual(printer) && !path.empty() &&
        (!format || std::string(format) == "pdf")) {
        // A missing format counts as PDF. Another format leaves this path empty, and mPrinter
        // still names the file printer.
        settings.mOutputPath = path;
    }
    // Saves the dialog's whole state, including options the program has no field for, so
    // GtkPrinting_Settings_From can restore it later.
    GKeyFile* file = g_key_file_new();
    gtk_print_settings_to_key_file(gtk, file, nullptr);
    gsize length = 0;
    gchar* text = g_key_file_to_data(file, &length, nullptr);
    settings.mToolkitSettings = text ? std::string(text, length) : std::string();
    g_free(text);
    g_key_file_free(file);
}

void InstallGtkPrinting(GtkWindow* (*parent)()) {
    static bool installed = false;
    if (installed) return;
    installed = true;
    gPrintParent = parent;
    // Static because the host is handed a bare pointer that must stay good after this function
    // returns; the same holds for the printer port below.
    static cGtkPrintDialogs dialogs;
    PrintDialogHost_Set(&dialogs);
    static cGtkPrinterPort printers;
    // If the current port is null or not the PDF port, the printers stay unattached while the
    // dialogs still work. A later call does not try again, because the installed flag is already
    // set.
    if (auto* pdf = dynamic_cast<cPDFPrintPort*>(PrintPortHost_Get()))
        pdf->PDFPort_Set_PrinterPort(&printers);
}

}  // namespace plat
