#pragma once
// Reference documents: a second document the host makes current for a while,
// so that the document calls in between act on it rather than on the user's.
#include "Filing.h"

class SDKReferenceDocuments {
public:
    // Sets the user's document aside and makes the document in `file` current,
    // or a new empty one for no file. A read-only document is not written back
    // when it closes. False, with nothing changed, while a reference document
    // is already current or when the file cannot be read.
    virtual bool OpenReferenceDocument(FileInterface* file, bool readOnly) = 0;
    // Writes the current reference document to `file` (unless it was opened
    // read-only or no file is given), then makes the user's document current
    // again. False when no reference document is current or the write failed;
    // the user's document comes back in either case.
    virtual bool CloseReferenceDocument(FileInterface* file) = 0;
    // Reads the library documents anew, so that resource lists show what was
    // written to them since they were last read.
    virtual void RefreshDocumentResources() = 0;

protected:
    ~SDKReferenceDocuments() = default;
};
