#pragma once
// The host's lock of objects in place, kept on each object of the open
// document (saved with it, undone with it).
#include "CurrentDocument.h"
#include "ObjectLockInterface.h"

namespace StandIn {

class HostObjectLock final : public RVCOMImpl<ObjectLockInterface> {
public:
    explicit HostObjectLock(CurrentDocument& current) : m_current(current) {}
    bool IsLocked(RVHandle object) override {
        const ObjectData* data = m_current.ResolveAs(object);
        return data && data->locked;
    }
    bool SetLocked(RVHandle object, bool locked) override {
        ObjectData* data = m_current.EditAs(object);
        if (!data) return false;
        data->locked = locked;
        return true;
    }

private:
    CurrentDocument& m_current;
};

}  // namespace StandIn
