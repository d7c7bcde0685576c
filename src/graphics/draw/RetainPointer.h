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

    T* get() const { return mObject; }
    T* operator->() const { return mObject; }
    T& operator*() const { return *mObject; }
    explicit operator bool() const { return mObject != nullptr; }

private:
    T* mObject = nullptr;
};

}  // namespace ZOV
