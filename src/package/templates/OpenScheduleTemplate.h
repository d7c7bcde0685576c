// Opening a template: the template file is read quietly into a new document, and
// OPEN_SCHEDULE_TEMPLATE decides what of its content the document keeps.
#pragma once

#include "core/cTypes.h"

class cFileInfo;
class cTemplateOptions;
class cVPlnDB;

// Keeps everything, resets the document, or clears the kinds of content the options dialog
// (asked for when ask is set) chose, then recalculates. False when the user cancelled the
// dialog: the document was then closed. Throws VADIZ::cZOVException for a missing document or
// view model, and whatever a clearing step throws.
bool OPEN_SCHEDULE_TEMPLATE(cVPlnDB* db, bool ask);
// The same with the options given instead of the dialog's.
bool OPEN_SCHEDULE_TEMPLATE(cVPlnDB* db, const cTemplateOptions& options);

// Reads the template file into a new document registered with the database manager (its
// password neither asked for nor kept) and opens it as a template. 0 with the document in
// *out; the package's error, or -1 when the options dialog was cancelled.
Int OPEN_TEMPLATE_FILE(cFileInfo* file, bool ask, cVPlnDB** out);
