#pragma once
// The host's XML documents. Every query of XMLFileInterface makes a new,
// empty document, which the host deletes when its last reference is released.
// Element nodes belong to their document: a node handed out stays valid as
// long as its document object lives and is never released by the caller.
#include <cstdint>

#include "Filing.h"
#include "RVCOM.h"
#include "TXString.h"

class XMLNodeInterface {
public:
    // 0 when the node has a child element of that name; `out` is then its
    // first, else null.
    virtual int32_t FindChildElement(const TXString& name, XMLNodeInterface*& out) = 0;
    // The next sibling element in document order; null at the end.
    virtual XMLNodeInterface* GetNextSiblingElement() = 0;
    virtual int32_t GetName(TXString& out) = 0;
    // 0 when the attribute is present; `out` is emptied otherwise.
    virtual int32_t GetAttribute(const TXString& name, TXString& out) = 0;
    // Appends a child element; 0 with `out` set on success.
    virtual int32_t AddChildElement(const TXString& name, XMLNodeInterface*& out) = 0;
    // Adds the attribute or replaces its value; 0 on success.
    virtual int32_t SetAttribute(const TXString& name, const TXString& value) = 0;
    // The element's own text (its first text or character data child); 0
    // when it has one, `out` emptied otherwise.
    virtual int32_t GetText(TXString& out) = 0;
    // Replaces the element's own text; 0 on success.
    virtual int32_t SetText(const TXString& text) = 0;
    // 0 when the node has a child element, whatever its name; `out` is then
    // the first, else null.
    virtual int32_t GetFirstChildElement(XMLNodeInterface*& out) = 0;

protected:
    ~XMLNodeInterface() = default;
};

class XMLFileInterface : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{7274D087-3799-11DB-9C35-00508D5E9851}");

    // Result codes besides 0.
    static constexpr int32_t kFailed = 1;      // no file, no such node, nothing to write
    static constexpr int32_t kMalformed = 2;   // the file is not well-formed XML, or too large to read
    static constexpr int32_t kUnreadable = 3;  // the file is missing or cannot be read
    static constexpr int32_t kUnwritable = 4;  // the file could not be written; it keeps what it held

    // Replaces the document by a new one holding only a root element of that
    // name.
    virtual int32_t CreateNew(const TXString& rootName) = 0;
    // Replaces the document by the file's. A file that cannot be read whole
    // leaves the document as it was.
    virtual int32_t ReadFromFile(FileInterface* file) = 0;
    // Writes the document, indented, to the file; flag 0 writes UTF-8. The
    // file is replaced whole or not at all.
    virtual int32_t WriteToFile(FileInterface* file, int32_t flag) = 0;
    // 0 with `out` set when the document has a root element.
    virtual int32_t GetRootElement(XMLNodeInterface*& out) = 0;
};
