// Bounded reading of the schedule family's private clipboard formats. Any program can write
// these formats, so a count read from a scrap is checked against the bytes left and a sane
// maximum before anything is allocated or read, and an object is read only under the tag its
// place in the scrap calls for.
#pragma once

#include "core/cTypes.h"

class cObj;
class cRWBf;

// The most lines of any table a scrap carries: ids are 16-bit.
inline constexpr Long kScrapBounds_MaxCount = 65535;
// The fewest bytes an object record takes: its 6-byte head.
inline constexpr Long kScrapBounds_ObjHeadBytes = 6;

// Whether count entries of at least minBytes bytes each can still follow (0 <= count <= max);
// a refused count marks the stream with RWBf_Err_BadCount.
bool ScrapBounds_Count_Fits(cRWBf* stream, Long count, Long minBytes, Long max = kScrapBounds_MaxCount);
// The tag of the next object record without moving the stream; NilI when there is none.
Int ScrapBounds_Peek_ObjType(cRWBf* stream);
// Reads the next object record into obj when its tag is tag; obj is released on any failure
// (null then). A record that reads without error but leaves the stream in error fails too.
cObj* ScrapBounds_Get_Obj(cRWBf* stream, Int tag, cObj* obj);
