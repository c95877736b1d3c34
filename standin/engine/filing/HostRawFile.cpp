#include "filing/HostRawFile.h"

#include <string>

#include "filing/HostFile.h"

namespace StandIn {
namespace {

const HostFile* AsHostFile(FileInterface* file) { return dynamic_cast<const HostFile*>(file); }

}  // namespace

int32_t HostRawFile::OpenForReading(FileInterface* file, int32_t mode) {
    const HostFile* source = AsHostFile(file);
    if (IsOpen() || mode != 0 || !source || source->Path().empty()) return 1;
    std::error_code error;
    if (!std::filesystem::is_regular_file(source->Path(), error)) return 1;
    m_in.open(source->Path(), std::ios::binary);
    return m_in.is_open() ? 0 : 1;
}

int32_t HostRawFile::OpenForWriting(FileInterface* file) {
    const HostFile* target = AsHostFile(file);
    if (IsOpen() || !target || target->Path().empty()) return 1;
    const std::filesystem::path& path = target->Path();
    std::error_code error;
    if (!std::filesystem::is_directory(path.parent_path(), error) || std::filesystem::is_directory(path, error))
        return 1;

    return m_out.Open(path) ? 0 : 1;
}

int32_t HostRawFile::ReadLine(TXString& out) {
    out.Clear();
    std::string line;
    if (!m_in.is_open() || !std::getline(m_in, line)) return 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out = TXString(std::move(line));
    return 0;
}

int32_t HostRawFile::WriteLine(const TXString& line) { return m_out.Write(line.str()) && m_out.Write("\n") ? 0 : 1; }

int32_t HostRawFile::Close() {
    if (m_in.is_open()) {
        m_in.close();
        return 0;
    }
    return m_out.Commit() ? 0 : 1;
}

}  // namespace StandIn
