// GUID texts: 36 characters, upper-case hexadecimal digits in groups of 8-4-4-4-12.
#pragma once

class cStr;

void CreateNewGUID(cStr& out);
// A new heap string that the caller deletes.
cStr* CreateNewGUID();
// The standard Base64 form (24 characters) of the GUID's 16 bytes in text order;
// out is emptied when guid is not a GUID text.
void encodeGUIDToBase64(const cStr& guid, cStr& out);
