/*
 * Steps a cursor through the host's object chain in either direction, skipping every object the
 * host does not report as selected. Once the cursor is null it stays null, and each later call
 * returns null.
 */
#include "rvfc/RVObjectIterator.h"

#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {

RVHandle RVObjectIterator::Next() {
    HostSDK* sdk = gSDK;
    do m_current = m_current ? sdk->GetNextObject(m_current) : nullptr;
    while (m_current && !sdk->IsObjectSelected(m_current));
    return m_current;
}

RVHandle RVObjectIterator::Previous() {
    HostSDK* sdk = gSDK;
    do m_current = m_current ? sdk->GetPreviousObject(m_current) : nullptr;
    while (m_current && !sdk->IsObjectSelected(m_current));
    return m_current;
}

}  // namespace RVFC::RVObjects
