#pragma once
// The field operations that record formats and records share: on a format
// they read and write the fields' defaults, on a record its values. Reading
// a field that does not exist gives 0, false, 0.0 or the empty text, and the
// host notes it as a misnamed field: where a field may be missing, ask
// HasField first.
#include <type_traits>

#include "rvfc/RVObject.h"
#include "rvfc/RVParam.h"

namespace RVFC::RVObjects {

class RVFieldListObj : public RVObject {
public:
    int32_t GetFieldCount() const;
    TXString GetFieldName(int32_t index) const;
    // 0 for no such field.
    int16_t GetFieldType(int32_t index) const;
    int16_t GetFieldType(const TXString& name) const;
    // The first field of that name (ASCII case ignored); -1 when none.
    int32_t GetFieldIndex(const TXString& name) const;
    bool HasField(const TXString& name) const { return GetFieldIndex(name) >= 0; }

    int32_t GetFieldInt(int32_t index) const;
    bool GetFieldBool(int32_t index) const;
    double GetFieldReal(int32_t index) const;
    TXString GetFieldText(int32_t index) const;
    int32_t GetFieldInt(const TXString& name) const;
    bool GetFieldBool(const TXString& name) const;
    double GetFieldReal(const TXString& name) const;
    TXString GetFieldText(const TXString& name) const;
    // For code that serves several formats, some without the field: the
    // field when the format has it, else 0, false, 0.0 or the empty text,
    // without a note.
    int32_t GetOptionalFieldInt(const TXString& name) const;
    bool GetOptionalFieldBool(const TXString& name) const;
    double GetOptionalFieldReal(const TXString& name) const;
    TXString GetOptionalFieldText(const TXString& name) const;

    // False when the field does not exist: the value is lost, so the caller
    // reads the result (RVFC::IgnoreWriteFailure where that does no harm).
    [[nodiscard]] bool SetFieldInt(int32_t index, int32_t value);
    [[nodiscard]] bool SetFieldBool(int32_t index, bool value);
    [[nodiscard]] bool SetFieldReal(int32_t index, double value);
    [[nodiscard]] bool SetFieldText(int32_t index, const TXString& value);
    [[nodiscard]] bool SetFieldInt(const TXString& name, int32_t value);
    [[nodiscard]] bool SetFieldBool(const TXString& name, bool value);
    [[nodiscard]] bool SetFieldReal(const TXString& name, double value);
    [[nodiscard]] bool SetFieldText(const TXString& name, const TXString& value);

    // A parameter of a parametric type, on an object's parameter record or
    // on the type's format of defaults (which a pane shows alike), read and
    // written as its descriptor's type.
    template <typename T>
    bool Has(const RVParam<T>& param) const {
        return HasField(param.name);
    }
    template <typename T>
    T Get(const RVParam<T>& param) const {
        const TXString name(param.name);
        if constexpr (std::is_same_v<T, int32_t>)
            return GetFieldInt(name);
        else if constexpr (std::is_same_v<T, bool>)
            return GetFieldBool(name);
        else if constexpr (std::is_same_v<T, double>)
            return GetFieldReal(name);
        else
            return GetFieldText(name);
    }
    template <typename T>
    T GetOptional(const RVParam<T>& param) const {
        const TXString name(param.name);
        if constexpr (std::is_same_v<T, int32_t>)
            return GetOptionalFieldInt(name);
        else if constexpr (std::is_same_v<T, bool>)
            return GetOptionalFieldBool(name);
        else if constexpr (std::is_same_v<T, double>)
            return GetOptionalFieldReal(name);
        else
            return GetOptionalFieldText(name);
    }
    template <typename T>
    [[nodiscard]] bool Set(const RVParam<T>& param, const std::type_identity_t<T>& value) {
        const TXString name(param.name);
        if constexpr (std::is_same_v<T, int32_t>)
            return SetFieldInt(name, value);
        else if constexpr (std::is_same_v<T, bool>)
            return SetFieldBool(name, value);
        else if constexpr (std::is_same_v<T, double>)
            return SetFieldReal(name, value);
        else
            return SetFieldText(name, value);
    }

protected:
    RVFieldListObj() = default;
    // The handle names a record or a record format, or nothing.
    explicit RVFieldListObj(RVHandle object);
};

}  // namespace RVFC::RVObjects
