#pragma once
// The host's services around the extensions that define object types.
#include "IExtension.h"

class HostExtensionServices : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{2257EB99-E08E-480C-88A7-D66B5E2FB386}");

    // The extension that defines the parametric object type of that universal
    // name; null when no module defines it. The host keeps it alive.
    virtual IExtensionParametric* GetParametricExtension(const TXString& universalName) = 0;
};
