// The void exchange file, read from any bytes through the host's XML reader
// and merged by the import's rules: the owners into a fresh document's store,
// each read void's comments into the first one's. What was read is written
// out again and must read back as well-formed XML.
#include <cstdint>
#include <cstdlib>

#include "Filing.h"
#include "FuzzHost.h"
#include "XMLFileInterface.h"
#include "rvfc/RVCOMPtr.h"
#include "voids/VoidExchange.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHost& host = FuzzHost::Get();
    // Each input merges into a document of its own.
    host.engine().NewDocument();
    const InputFile input(host.user(), "Exchange/voids.xml", data, size);
    {
        RVFC::RVCOMPtr<FileInterface> file(FileInterface::kID);
        RVFC::RVCOMPtr<XMLFileInterface> xml(XMLFileInterface::kID);
        if (!file || !xml || file->SetByFullPath(TXString(input.path().string())) != 0) std::abort();
        XMLNodeInterface* root = nullptr;
        if (xml->ReadFromFile(file.get()) == 0 && xml->GetRootElement(root) == 0) {
            TXString refused;
            const Norvaskel::VoidExchangeContent content = Norvaskel::ReadVoidExchange(*root, refused);
            (void)Norvaskel::ImportVoidContent(content);
            // Whatever was read writes out as a file the strict reader takes.
            RVFC::RVCOMPtr<XMLFileInterface> out(XMLFileInterface::kID);
            XMLNodeInterface* outRoot = nullptr;
            if (!out || out->CreateNew("Norvaskel") != 0 || out->GetRootElement(outRoot) != 0) std::abort();
            // What was read is within the bounds, so all of it is written.
            if (!Norvaskel::WriteVoidExchange(content, *outRoot).IsEmpty()) std::abort();
            if (out->WriteToFile(file.get(), 0) != 0 || out->ReadFromFile(file.get()) != 0) std::abort();
            if (!content.voids.empty()) {
                std::vector<Norvaskel::VoidCommentRecord> stored = content.voids.front().comments;
                Norvaskel::VoidImportSummary summary;
                for (const Norvaskel::VoidExchangeVoid& read : content.voids)
                    Norvaskel::MergeVoidComments(stored, read.comments, "fuzz", summary);
                (void)Norvaskel::NewestVoidStatus(stored);
            }
        }
    }
    host.Settle();
    return 0;
}
