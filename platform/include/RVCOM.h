#pragma once
// The host's component model: reference-counted interfaces identified by
// RVGUID, registered by modules and obtained by identifier.
#include <atomic>
#include <cstdint>

#include "RVGUID.h"

class IRVUnknown {
public:
    virtual ~IRVUnknown() = default;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;
    // True for interfaces of which the host keeps one shared instance.
    virtual bool IsSingletonInstance() const { return false; }
};

// Marks an interface whose one instance the host shares between all callers
// for as long as anyone holds it.
class IRVSingletonUnknown : public IRVUnknown {
public:
    bool IsSingletonInstance() const final { return true; }
};

// Reference counting for an implementation class. The count only informs the
// host: an object is destroyed by the host's release request to its module,
// never by itself.
template <class Interface>
class RVCOMImpl : public Interface {
public:
    using Interface::Interface;
    uint32_t AddRef() override { return ++m_refCount; }
    uint32_t Release() override { return m_refCount == 0 ? 0 : --m_refCount; }
    uint32_t GetRefCount() const { return m_refCount; }

private:
    uint32_t m_refCount = 0;
};

// The same counting; the host releases such objects as soon as their count
// falls to zero, which is also what it does for RVCOMImpl on this platform.
template <class Interface>
class RVCOMImmediateImpl : public RVCOMImpl<Interface> {
public:
    using RVCOMImpl<Interface>::RVCOMImpl;
};

// The component-service table the host hands out through host function 499.
class IRVComponentServices {
public:
    virtual int32_t RegisterExtension(void* context, const RVGUID& id, const RVGUID& group, bool enabled) = 0;
    virtual int32_t RegisterInterface(void* context, const RVGUID& id, bool enabled) = 0;
    // Adds a reference to the returned interface; 0 on success.
    virtual int32_t QueryInterface(const RVGUID& id, IRVUnknown** out) = 0;
    virtual int32_t ReleaseInterface(IRVUnknown* object) = 0;
    virtual int32_t GetGroupMemberCount(const RVGUID& group) = 0;
    // Members in registration order; false past the end.
    virtual bool GetGroupMember(const RVGUID& group, int32_t index, RVGUID& out) = 0;

protected:
    ~IRVComponentServices() = default;
};
