// The desktop's page-setup and print dialogs and its printers, for the GTK backend: the dialogs
// run window-modal on the document window behind IPrintDialogHost, and a job for a chosen printer
// goes through a GtkPrintJob, each page drawn by the cairo drawing context on the job's surface.
// A job to a PDF file, and every job without a chosen printer, stays with the PDF port, which
// hands the others to the printers.
#pragma once

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <string>

class cPrPageFormat;
class cPrSettings;

namespace plat {

// Installs the dialogs and gives the PDF port the desktop's printers; parent gives the document window to be
// modal on (null: none). Once; later calls change nothing.
void InstallGtkPrinting(GtkWindow* (*parent)());

// The conversions the dialogs and the port use, between the program's page format and print
// settings and the toolkit's. The toolkit's settings ride in cPrSettings as key-file text.
GtkPageSetup* GtkPrinting_PageSetup_From(const cPrPageFormat& format);
void GtkPrinting_PageFormat_From(GtkPageSetup* setup, cPrPageFormat& format);
GtkPrintSettings* GtkPrinting_Settings_From(const cPrSettings& settings);
// The dialog's choices: printer, page range, and, for the file printer writing PDF, the path.
void GtkPrinting_Settings_Into(GtkPrintSettings* gtk, GtkPrinter* printer, cPrSettings& settings);

}  // namespace plat
