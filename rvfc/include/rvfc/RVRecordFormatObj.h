#pragma once
// A record format (host type 47): ordered typed fields with their defaults.
#include "rvfc/RVFieldListObj.h"

namespace RVFC::RVObjects {

class RVRecordFormatObj : public RVFieldListObj {
public:
    RVRecordFormatObj() = default;
    // The handle names a record format, or nothing.
    explicit RVRecordFormatObj(RVHandle format);
    // The document's format of that name; null when no format has it.
    explicit RVRecordFormatObj(const TXString& name);
    // A new format without fields; null when the name is empty or taken.
    static RVRecordFormatObj Create(const TXString& name);
    // The same, kept when the undo step it is made in is undone.
    static RVRecordFormatObj CreateLasting(const TXString& name);

    TXString GetFormatName() const { return GetName(); }
    // The localised name of a parametric format; empty for a plain one.
    TXString GetDisplayName() const;
    bool IsParametricFormat() const;
    [[nodiscard]] bool SetParametricFormat(bool parametric);

    // Appends a field with its default; the index of the new field, -1 when
    // none was added.
    [[nodiscard]] int32_t AddIntField(const TXString& name, int32_t defaultValue, int16_t type = RVFieldType::kInteger);
    [[nodiscard]] int32_t AddBoolField(const TXString& name, bool defaultValue);
    [[nodiscard]] int32_t AddRealField(const TXString& name, double defaultValue, int16_t type = RVFieldType::kReal);
    [[nodiscard]] int32_t AddTextField(const TXString& name, const TXString& defaultValue,
                                       int16_t type = RVFieldType::kText);
    [[nodiscard]] bool DeleteField(int32_t index);
};

}  // namespace RVFC::RVObjects
