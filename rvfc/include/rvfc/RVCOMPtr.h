#pragma once
// Holds one reference to an interface obtained by identifier and releases it
// through the component services when it goes out of scope.
#include "rvfc/SDKLayer.h"

namespace RVFC {

template <class T>
class RVCOMPtr {
public:
    RVCOMPtr() = default;
    explicit RVCOMPtr(const RVGUID& id) {
        IRVComponentServices* services = GetComponentServices();
        IRVUnknown* object = nullptr;
        // The identifier names the interface, so the object is of that type.
        if (services && services->QueryInterface(id, &object) == 0 && object) m_object = static_cast<T*>(object);
    }
    RVCOMPtr(const RVCOMPtr&) = delete;
    RVCOMPtr& operator=(const RVCOMPtr&) = delete;
    ~RVCOMPtr() {
        if (m_object)
            if (IRVComponentServices* services = GetComponentServices()) services->ReleaseInterface(m_object);
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
};

}  // namespace RVFC
