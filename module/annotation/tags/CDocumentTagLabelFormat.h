#pragma once
// The document's defaults for new tag labels of one kind of annotated object,
// kept as the field defaults of a hidden record format that the tag label
// objects share.
#include "RVGeometry.h"
#include "rvfc/RVParametricObj.h"

namespace Irrigation::Data {

class CDocumentTagLabelFormat {
public:
    static constexpr const char* kNamePrefix = "__RUZ_Document_TagLabel_Format";

    // Finds the format "__RUZ_Document_TagLabel_Format" + suffix, creating it
    // when the document has none.
    explicit CDocumentTagLabelFormat(const TXString& suffix);
    virtual ~CDocumentTagLabelFormat() = default;

    // False when the format lacks the field.
    bool SetIsForUpdate(bool isForUpdate) const;
    RVVector2D GetShoulderOffset() const;
    TXString GetSymbolName() const;
    // Copies the defaults into the tag label's parameters of the same names;
    // false when one of them did not take.
    [[nodiscard]] bool ApplyToParametric(RVFC::RVObjects::RVParametricObj& tagLabel) const;

    RVHandle GetFormat() const { return m_format; }
    const TXString& GetName() const { return m_name; }

private:
    RVHandle CreateFormat() const;

    RVHandle m_format = nullptr;
    TXString m_name;
};

}  // namespace Irrigation::Data
