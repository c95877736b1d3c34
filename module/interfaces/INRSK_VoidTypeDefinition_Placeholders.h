/*
 * A component with its own fixed GUID that stores the host callback given at construction and
 * declares no operations of its own.
 */
#pragma once
#include "HostCallback.h"
#include "voids/INRSK_VoidTypeDefinition.h"

namespace RerureVidez::Extension {

// Placeholders as sources of voids.
class INRSK_VoidTypeDefinition_Placeholders : public RVCOMImpl<INRSK_VoidTypeDefinition> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{5D5A5A4F-73D2-4F37-A113-0EF7DE665176}");
    explicit INRSK_VoidTypeDefinition_Placeholders(HostCallback* callback) : m_callback(callback) {}

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Extension
