#pragma once
// Document objects: names, containers, identities.
#include "TXString.h"
#include "sdk/SDKTypes.h"

class SDKObjects {
public:
    // Names form one namespace across object kinds and compare without case.
    virtual RVHandle FindObjectByName(const TXString& name) = 0;
    virtual int16_t GetObjectTypeCode(RVHandle object) = 0;
    virtual TXString GetObjectName(RVHandle object) = 0;
    // False when the name is taken by another object or the object is unknown;
    // an empty name removes the object's name.
    virtual bool SetObjectName(RVHandle object, const TXString& name) = 0;

    virtual RVHandle GetDocumentRoot() = 0;
    virtual RVHandle GetParentObject(RVHandle object) = 0;
    virtual RVHandle GetFirstMemberObject(RVHandle container) = 0;
    virtual RVHandle GetNextObject(RVHandle object) = 0;
    virtual RVHandle GetPreviousObject(RVHandle object) = 0;
    virtual RVHandle GetActiveLayer() = 0;
    // A new empty group in the container new objects go to (the active layer).
    virtual RVHandle CreateEmptyGroup() = 0;
    // Appends the object to the container's members, taking it out of its
    // previous container.
    virtual bool AddObjectToContainer(RVHandle object, RVHandle container) = 0;
    // flag 1: a user-visible, undoable deletion; 0: a scratch object.
    virtual bool DeleteObject(RVHandle object, int16_t flag) = 0;

    // The object's document-wide 32-bit index; 0 for no object.
    virtual int32_t GetObjectInternalIndex(RVHandle object) = 0;
    virtual RVHandle GetObjectByInternalIndex(int32_t index) = 0;

    // The first object attached to this one (records, ...); GetNextObject
    // walks on through the attached objects.
    virtual RVHandle GetFirstAuxObject(RVHandle object) = 0;
    // A document-wide list of the root (57: the resources, record formats
    // among them), a container walked with GetFirstMemberObject and
    // GetNextObject; null for an unknown list.
    virtual RVHandle GetDocumentList(RVHandle root, int16_t kind) = 0;
    // Asks the host to rebuild the object from its data; false for no object.
    virtual bool RegenerateObject(RVHandle object) = 0;

protected:
    ~SDKObjects() = default;
};
