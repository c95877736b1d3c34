#pragma once
// A parametric object (host type 86). Its parameters are the fields of the
// record it carries, whose format is named by the object's universal name.
// Names are matched without regard to ASCII case; names starting with "__"
// are hidden from the user but read and written like any other.
#include <type_traits>

#include "rvfc/RVGroupObj.h"
#include "rvfc/RVParam.h"
#include "rvfc/RVRecordObj.h"

namespace RVFC::RVObjects {

class RVParametricObj : public RVGroupObj {
public:
    RVParametricObj() = default;
    // The handle names a parametric object, or nothing.
    explicit RVParametricObj(RVHandle object);

    // The universal name: the name of the object's parametric format.
    TXString GetFormatName() const;
    const RVRecordObj& GetParamRecord() const { return m_record; }

    int32_t GetParamCount() const { return m_record.GetFieldCount(); }
    TXString GetParamName(int32_t index) const { return m_record.GetFieldName(index); }
    // The type code the object's table gives the parameter, for code that
    // tells a length from a plain real.
    template <typename T>
    int16_t GetParamType(const RVParam<T>& param) const {
        return m_record.GetFieldType(TXString(param.name));
    }
    // The name the object's type shows the user; empty for a parameter shown
    // to nobody.
    TXString GetParamDisplayName(int32_t index) const;
    // The choices the object's type lists for a pop-up parameter.
    std::vector<RVParameterChoice> GetParamChoices(const TXString& name) const;
    // The parameter's place in the record; -1 when the object lacks it.
    template <typename T>
    int32_t GetParamIndex(const RVParam<T>& param) const {
        return m_record.GetFieldIndex(TXString(param.name));
    }

    // A missing parameter reads as 0, false, 0.0 or the empty text, and the
    // host notes it as a misnamed one: ask Has first where it may be missing.
    template <typename T>
    T Get(const RVParam<T>& param) const {
        return m_record.Get(param);
    }
    // For code that serves several object types, some without the parameter:
    // the parameter when the object has it, else 0, false, 0.0 or the empty
    // text, without a note.
    template <typename T>
    T GetOptional(const RVParam<T>& param) const {
        return m_record.GetOptional(param);
    }
    template <typename T>
    bool Has(const RVParam<T>& param) const {
        return GetParamIndex(param) >= 0;
    }
    // False when the object has no such parameter. A text is written only
    // when it differs from the stored one.
    template <typename T>
    [[nodiscard]] bool Set(const RVParam<T>& param, const std::type_identity_t<T>& value) {
        if constexpr (std::is_same_v<T, TXString>)
            return SetChangedText(TXString(param.name), value);
        else
            return m_record.Set(param, value);
    }

    // By the parameter's place in the record, for code that walks every
    // parameter or reaches the ones after a known one (control points).
    int32_t GetParamInt(int32_t index) const { return m_record.GetFieldInt(index); }
    bool GetParamBool(int32_t index) const { return m_record.GetFieldBool(index); }
    double GetParamReal(int32_t index) const { return m_record.GetFieldReal(index); }
    TXString GetParamText(int32_t index) const { return m_record.GetFieldText(index); }
    [[nodiscard]] bool SetParamInt(int32_t index, int32_t value) { return m_record.SetFieldInt(index, value); }
    [[nodiscard]] bool SetParamBool(int32_t index, bool value) { return m_record.SetFieldBool(index, value); }
    [[nodiscard]] bool SetParamReal(int32_t index, double value) { return m_record.SetFieldReal(index, value); }
    [[nodiscard]] bool SetParamText(int32_t index, const TXString& value) {
        return m_record.SetFieldText(index, value);
    }

    // A path-based object's path object; null when it has none.
    RVHandle GetPathHandle() const;
    // Makes the path object (in the object's coordinates) its path; the old
    // one is deleted.
    bool SetPathObject(RVHandle path) const;
    // The group of the object's own profiles; null when it has none.
    RVHandle GetProfileGroup() const;

private:
    bool SetChangedText(const TXString& name, const TXString& value);

    RVRecordObj m_record;
};

}  // namespace RVFC::RVObjects
