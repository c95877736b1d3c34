#pragma once
// The host's lock of objects in place, kept on each object of the open
// document (saved with it, undone with it).
#include "Engine.h"
#include "ObjectLockInterface.h"

namespace StandIn {

class HostObjectLock final : public RVCOMImpl<ObjectLockInterface> {
public:
    explicit HostObjectLock(Engine& engine) : m_engine(engine) {}
    bool IsLocked(RVHandle object) override {
        const ObjectData* data = m_engine.GetDocument().Get(m_engine.Resolve(object));
        return data && data->locked;
    }
    bool SetLocked(RVHandle object, bool locked) override {
        ObjectData* data = m_engine.GetDocument().Edit(m_engine.Resolve(object));
        if (!data) return false;
        data->locked = locked;
        return true;
    }

private:
    Engine& m_engine;
};

}  // namespace StandIn
