/*
 * Turns a scrap kind into a data type through wUApp and hands the work to UScrap, which resolves
 * the pasteboard. Exceptions from that layer end here: each catch block calls logCaught and gives
 * false, so the result alone does not tell missing data from a failed pasteboard.
 */
#include "core/clip/Scrap.h"

#include "core/app/cUApp.h"
#include "core/clip/UScrap.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"

#include <cstring>
#include <string>

namespace {

ULong scrapType(Int kind) { return wUApp ? wUApp->UApp_GetScrapType(kind) : 0; }

// Pasteboard failures arrive as a ULong status; anything else is of unknown type.
void logCaught(const char* op) {
    if (!BUG_Inited()) return;
    try {
        // Rethrows the exception being handled to sort it by type, so logCaught may run only
        // inside a catch block; elsewhere this throw would end the program.
        throw;
    } catch (ULong status) {
        W_BUG_OSType((std::string(op) + " - ***EXCEPTION*** CAUGHT (and not rethrown), Error = ").c_str(),
                     status);
    } catch (...) {
        W_Bug((std::string(op) + " - ***EXCEPTION*** CAUGHT (and not rethrown) (type unknown)").c_str());
    }
}

}  // namespace

bool OPEN_SCRAP(IPasteboard*) { return true; }

bool CLOSE_SCRAP(IPasteboard*) { return true; }

bool FIND_SCRAP(Int kind, IPasteboard* pasteboard) {
    try {
        return UScrap::HasData(scrapType(kind), pasteboard);
    } catch (...) {
        logCaught("FIND_SCRAP");
        return false;
    }
}

bool PUT_SCRAP(Int kind, const void* data, Long size, IPasteboard* pasteboard) {
    try {
        // clearFirst is false, so several kinds can lie side by side on the pasteboard;
        // EMPTY_SCRAP has to come first when the old flavours must go.
        UScrap::SetData(scrapType(kind), data, size, false, pasteboard);
        return true;
    } catch (...) {
        logCaught("PUT_SCRAP");
        return false;
    }
}

bool GET_SCRAP(Int kind, char** hdl, Long* size, IPasteboard* pasteboard) {
    if (!hdl || !size) return false;
    try {
        auto data = UScrap::GetData(scrapType(kind), pasteboard);
        if (!data) return false;
        // Checked before the cast, since a larger count does not fit in a Long.
        if (data->size() > size_t(MaxL)) return false;
        const Long n = Long(data->size());
        char* block = *hdl ? REALLOC_HDL(*hdl, n) : NEW_HDL(n);
        if (!block) return false;
        if (n > 0) std::memcpy(block, data->data(), size_t(n));
        *hdl = block;
        *size = n;
        return true;
    } catch (...) {
        logCaught("GET_SCRAP");
        return false;
    }
}

bool EMPTY_SCRAP(IPasteboard* pasteboard) {
    try {
        UScrap::ClearData(pasteboard);
        return true;
    } catch (...) {
        logCaught("EMPTY_SCRAP");
        return false;
    }
}
