/*
 * Supplies what the field tests share: moving object records between memory and streams, and fakes
 * for pictures and the drawing layer. Write and ReadInto are a pair, each using a stream for one
 * object and disposing of it before returning. The fake host draws nothing; its drawing calls
 * append text to mCalls, so tests can compare both their order and their arguments.
 */
#include "ObjFieldTestSupport.h"

#include <sstream>

#include "core/app/cUApp.h"
#include "core/stream/cExpRWBf.h"
#include "core/text/cStr.h"
#include "database/RegisterDatabaseObjTypes.h"

namespace objtest {

int cCountedLink::sLive = 0;

void RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterDatabaseObjTypes();
    RegisterObjType<cTestPicture>();
}

std::vector<char> Write(cObj* obj) {
    cExpRWBf* s = NewMemStream();
    EXPECT_EQ(obj->Obj_ApndTo_RWBf(s), 0);
    std::vector<char> out = Written(s);
    DISP_Obj(s);
    return out;
}

cObj* ReadInto(cObj* obj, const std::vector<char>& bytes, MachineType order) {
    cExpRWBf* s = StreamOver(bytes, false);
    // The order must be set before the first read, as it decides how multi-byte numbers are taken
    // from the bytes.
    s->SetMachineType(order);
    cObj* read = s->RWBf_Get_Obj(obj);
    DISP_Obj(s);
    return read;
}

std::u16string U16(const cStr& s) {
    std::u16string out;
    for (Long i = 0; i < s.Str_Length(); ++i) out.push_back(char16_t(s.Str_Chr_At_Pos(i)));
    return out;
}

cStr Text(const char16_t* s) { return cStr(s); }

Int cTestPicture::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (!err) err = stream->RWBf_Apnd_Long(mWidth);
    if (!err) err = stream->RWBf_Apnd_Long(mHeight);
    return err;
}

// Mirrors the write order: base part, width, height. The first error ends the chain, so a failed
// width leaves mHeight unread.
Int cTestPicture::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (!err) err = stream->RWBf_Get_Long(mWidth);
    if (!err) err = stream->RWBf_Get_Long(mHeight);
    return err;
}

cObj* cFakePictureHost::CopyScaledToFit(const cObj* picture, Long maxWidth, Long maxHeight, bool) {
    if (mCannotScale) return nullptr;
    auto* p = static_cast<const cTestPicture*>(picture);
    // Starting at 1.0 means a picture is never enlarged. The height test uses the already scaled
    // height: 100x400 into 50x50 gives 0.5, then 200 is still above 50, so the factor becomes
    // 0.125 and the result 12x50, fractions cut off.
    double f = 1.0;
    if (p->mWidth > maxWidth) f = double(maxWidth) / p->mWidth;
    if (p->mHeight * f > maxHeight) f = double(maxHeight) / p->mHeight;
    return new cTestPicture(Long(p->mWidth * f), Long(p->mHeight * f));
}

Rect cFakePictureHost::Destination(const cObj* picture, const Rect& r, ULong options) {
    auto* p = static_cast<const cTestPicture*>(picture);
    mCalls.push_back("destination " + std::to_string(options));
    // Centres the picture at its own size: 20 wide and 10 high in 10,10,50,110 gives top 25 and
    // left 50.
    const Int top = Int(r.top + (r.bottom - r.top - p->mHeight) / 2);
    const Int left = Int(r.left + (r.right - r.left - p->mWidth) / 2);
    return Rect{top, left, Int(top + p->mHeight), Int(left + p->mWidth)};
}

void cFakePictureHost::ClipToRect(ZOV::DrawingContext&, const Rect& r) {
    mCalls.push_back("clip " + RectText(r));
}

void cFakePictureHost::DrawPicture(ZOV::DrawingContext&, const cObj* picture, const Rect& r, ULong options) {
    auto* p = static_cast<const cTestPicture*>(picture);
    mCalls.push_back("draw " + std::to_string(p->mWidth) + "x" + std::to_string(p->mHeight) + " in " +
                     RectText(r) + " options " + std::to_string(options));
}

namespace {
alignas(16) char sOpaque[64];
}  // namespace

ZOV::DrawingContext& FakeContext() { return *reinterpret_cast<ZOV::DrawingContext*>(sOpaque); }
cUtil& FakeView() { return *reinterpret_cast<cUtil*>(sOpaque + 32); }

std::string RectText(const Rect& r) {
    std::ostringstream o;
    o << r.top << "," << r.left << "," << r.bottom << "," << r.right;
    return o.str();
}

// The caller receives the link's single reference and must hand it to a field or dispose of it.
cCountedLink* NewLink(const char16_t* name, const char16_t* address) {
    auto* link = new cCountedLink;
    cStr n(name), a(address);
    link->URLObj_Set_AddressStr(&a);
    link->URLObj_Set_DisplayNameStr(&n);
    return link;
}

}  // namespace objtest
