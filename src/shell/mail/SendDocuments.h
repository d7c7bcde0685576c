// Sending a document by e-mail: the saved document itself (with its additional copy in a foreign
// format), or a PDF picture of a view. Each attachment is written into a new temporary folder
// and handed to the user's mail program, which sends nothing until the user does.
#pragma once

#include "core/cTypes.h"

class cUtil;
class cVPlnDB;

// Tip shown before a modified document is saved to be sent.
inline constexpr Long kSendSavesDocumentTip = 137;
// Alert of collection 801 when nothing could be handed to the mail program.
inline constexpr Long kSendFailedAlert = 90;

// True when the mail was handed to the mail program (also when that reported an error), false
// when nothing was sent: no document, the edit not ended, the tip declined, a document that has
// no file yet (Save As is started; the user sends again once it is saved), a failed save, or no
// copy written (alerted).
bool DO_SEND_FILE_AS_ATTACHMENT(cVPlnDB* document, bool alsoAdditional);
// Sends the view as a PDF picture named after the document; kind 0 lets the view decide.
void DO_SEND_VIEW_AS_PICTURE(cVPlnDB* document, cUtil* view, Int kind);
// The export area the picture of the view is made with: the kind given unless it is 0, else 1
// (the page body), and for a print preview 3 (the paper), or 2 when it is also an editor.
Int SendPictureKind(const cUtil* view, Int kind);
// Refused until there is an iCalendar exporter: the command stays disabled.
void DO_SEND_FILE_AS_ICALENDAR(cVPlnDB* document, cUtil* view);
