// RecordMapping.xml, read from any bytes into the record attach support.
#include <cstdint>
#include <cstdlib>

#include "FuzzHost.h"
#include "entry/interfaces/IRecordAttachSupport.h"
#include "rvfc/RVCOMPtr.h"

using RerureVidez::Objects::IRecordAttachSupport;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHost& host = FuzzHost::Get();
    const InputFile input(host.user(), "Norvaskel/RecordMapping.xml", data, size);
    {
        RVFC::RVCOMPtr<IRecordAttachSupport> support(IRecordAttachSupport::kID);
        if (!support) std::abort();
        // The support is the module's one; it reads the file when asked.
        Norvaskel::LoadRecordMappings(*support.get());
        (void)support->GetMappings();
    }
    host.Settle();
    return 0;
}
