// Shared pieces of the object-field, hyperlink and record-buffer tests: stream helpers, a
// big-endian image builder, a stand-in picture with its drawing-layer host, and links that count
// how many of them are alive.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "core/stream/cRWBf.h"
#include "database/hyperlink/cURLObj.h"
#include "database/objfield/IPictureHost.h"
#include "database/objfield/cURLFld.h"
#include "support/ByteImage.h"

class cStr;
class cDB;

namespace objtest {

// Registers the stored classes these tests read (once).
void RegisterAll();

// The bytes of the object's record, written natively.
std::vector<char> Write(cObj* obj);
// Reads one object record (header included) into obj from bytes written in the machine order
// given; obj, or null when it could not be read (obj is then released).
cObj* ReadInto(cObj* obj, const std::vector<char>& bytes, MachineType order = MachineType_Native);

// Builds a record image in big-endian order.
class BigEndian {
public:
    BigEndian& Int16(Int v) { return Put(mImage.i16(v)); }
    BigEndian& UInt16(UInt v) { return Put(mImage.i16(v)); }
    BigEndian& Long32(Long v) { return Put(mImage.i32(v)); }
    BigEndian& Bool8(bool v) { return Put(mImage.u8(v ? 1 : 0)); }
    BigEndian& Dbl(Double d) { return Put(mImage.f64(d)); }
    BigEndian& Header(Int type) { return Put(mImage.header(type)); }
    // The stored form of a string: UInt 1, Long byte length, big-endian UTF-16 units.
    BigEndian& Str(const std::u16string& s) { return Put(StoredStr(mImage, s)); }
    BigEndian& Bytes(const std::vector<char>& b) { return Put(mImage.raw(b)); }
    const std::vector<char>& bytes() const { return mImage.bytes(); }

private:
    BigEndian& Put(ImageBytes&) { return *this; }
    ImageBytes mImage{true};
};

std::u16string U16(const cStr& s);
cStr Text(const char16_t* s);

// A stored picture stand-in: a size and nothing else. Stored as Long width, Long height.
class cTestPicture : public cObj {
public:
    cTestPicture(Long w = 0, Long h = 0) : mWidth(w), mHeight(h) {}
    static constexpr Int kObjectType = 546;
    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cTestPicture; }

    Long mWidth, mHeight;
};

// The drawing layer's part for pictures, recording the drawing calls it gets.
class cFakePictureHost : public ZOV::IPictureHost {
public:
    cObj* NewPicture() override { return new cTestPicture; }
    bool IsPicture(const cObj* object) override {
        return dynamic_cast<const cTestPicture*>(object) != nullptr;
    }
    cObj* CopyScaledToFit(const cObj* picture, Long maxWidth, Long maxHeight, bool keepProportions) override;
    Rect Destination(const cObj* picture, const Rect& r, ULong options) override;
    void SaveTextState(ZOV::DrawingContext&) override { mCalls.push_back("save"); }
    void RestoreTextState(ZOV::DrawingContext&) override { mCalls.push_back("restore"); }
    void ClipToRect(ZOV::DrawingContext&, const Rect& r) override;
    void DrawPicture(ZOV::DrawingContext&, const cObj* picture, const Rect& r, ULong options) override;

    std::vector<std::string> mCalls;
    bool mCannotScale = false;
};

// Installs a fake picture host for the life of the object.
struct PictureHostScope {
    PictureHostScope() { ZOV::PictureHost_Set(&host); }
    ~PictureHostScope() { ZOV::PictureHost_Set(nullptr); }
    cFakePictureHost host;
};

// A drawing context that the fake hosts never look into.
ZOV::DrawingContext& FakeContext();
// A view that the fake hosts never look into.
cUtil& FakeView();

std::string RectText(const Rect& r);

// A link that counts the live links of its kind.
class cCountedLink : public cURLObj {
public:
    cCountedLink() { ++sLive; }
    ~cCountedLink() override { --sLive; }
    cObj* NewSameClassObject() const override { return new cCountedLink; }
    static int sLive;
};

class cCountedURLFld : public cURLFld {
public:
    cObj* ObjFld_New_Obj() override { return new cCountedLink; }
    cObj* NewSameClassObject() const override { return new cCountedURLFld; }
};

// A new link with display name and address.
cCountedLink* NewLink(const char16_t* name, const char16_t* address);

}  // namespace objtest
