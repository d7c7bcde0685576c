// Holds one reference to a shared object: copying retains, overwriting or destroying releases.
#pragma once

#include <utility>

#include "core/obj/cObj.h"

namespace ZOV {

template <class T>
class RetainPointer {
public:
    RetainPointer() = default;
    // Takes a reference of its own; the caller keeps the one it has.
    RetainPointer(T* object) : mObject(object) { RETAIN_Obj(mObject); }
    RetainPointer(const RetainPointer& other) : mObject(other.mObject) { RETAIN_Obj(mObject); }
    RetainPointer(RetainPointer&& other) noexcept : mObject(std::exchange(other.mObject, nullptr)) {}
    ~RetainPointer() { DISP_Obj(mObject); }

    // Takes over the caller's reference without retaining (a new object's count of 1).
    static RetainPointer Adopt(T* object) {
        RetainPointer p;
        p.mObject = object;
        return p;
    }

    RetainPointer& operator=(const RetainPointer& other) {
        reset(other.mObject);
        return *this;
    }
    RetainPointer& operator=(RetainPointer&& other) noexcept {
        if (this != &other) {
            DISP_Obj(mObject);
            mObject = std::exchange(other.mObject, nullptr);
        }
        return *this;
    }
    RetainPointer& operator=(T* object) {
        reset(object);
        return *this;
    }

    void reset(T* object = nullptr) {
        RETAIN_Obj(object);
        DISP_Obj(mObject);
        mObject = object;
    }
    // Replaces the held object with one whose reference the caller hands over.
    void adopt(T* object) {
        if (object == mObject) {
            // The caller's reference and ours are the same object: keep one of them.
            DISP_Obj(object);
            return;
        }
        DISP_Obj(mObject);
        mObject = object;
    }
    // Gives up the reference without releasing it; the caller now owns it.
    T* release() { return std::exchange(mObject, nullptr); }

    T* get() const { return mObject; }
    T* operator->() const { return mObject; }
    T& operator*() const { return *mObject; }
    explicit operator bool() const { return mObject != nullptr; }

private:
    T* mObject = nullptr;
};

}  // namespace ZOV
