// Carrying a pasted row's stored values into the row that is entered in the document.
#pragma once

class cLRBf;
class cVPlnDB;

// The stored values of the row's master record into another row of the same file: links
// (which name records of the copying document) and computed fields stay the target's.
void ItemScrap_Copy_Master_Values(cVPlnDB* db, cLRBf* from, cLRBf* to);
