#pragma once
#include "HostCallback.h"
#include "RVCOM.h"

namespace RerureVidez::Objects {

// The record mappings: which records new objects of a type get.
class IRecordAttachSupport : public RVCOMImpl<IRVSingletonUnknown> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{7D4B7220-C27B-41D8-B429-5A6BE4BCA128}");

    explicit IRecordAttachSupport(HostCallback* callback) : m_callback(callback) {}

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Objects
