#pragma once
// A resource list the host shows in its resource browser: the resources of one
// type in the active document and in the library documents of added folders.
// The browser makes the resource the user picks the current one.
#include <cstdint>

#include "RVCOM.h"
#include "TXString.h"

class IResourceContent : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{FB62237A-C7F5-4B41-9E01-E3860D997657}");
    // The import mode that brings a resource in as it is, without asking.
    static constexpr int32_t kImportAsItIs = 3;

    virtual void SetResourceType(int16_t type) = 0;
    // A library folder: the host folder selector (user flag 1) and a folder
    // below it.
    virtual void AddFolder(int32_t folderSpecifier, const TXString& subfolder) = 0;
    // The current resource's name; empty when there is none.
    virtual void GetSelectedName(TXString& out) = 0;
    virtual bool HasSelection() = 0;
    // Makes the listed resource of that name the current one; a name that no
    // listed resource has leaves none current.
    virtual void SelectByName(const TXString& name) = 0;
    // Brings the current resource into the active document; the resource
    // there, or 0 when it could not be brought.
    virtual intptr_t ImportSelected(int32_t mode, int32_t options) = 0;
};
