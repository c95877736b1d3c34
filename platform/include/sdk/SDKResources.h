#pragma once
// Texts from string tables in the host's and the modules' resource folders.
#include "TXString.h"

class SDKResources {
public:
    // Text of `key` in the string file at `path` (relative to the resources,
    // first component "Rerurevidez" for the host's own or a module's resource
    // folder name). Kind 2 is a plain string table. False when the file or the
    // key is missing; `out` is then emptied.
    virtual bool GetResourceString(TXString& out, const TXString& path, const TXString& key, int16_t kind) = 0;

protected:
    ~SDKResources() = default;
};
