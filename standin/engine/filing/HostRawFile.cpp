#include "filing/HostRawFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "filing/HostFile.h"

namespace StandIn {
namespace {

const HostFile* AsHostFile(FileInterface* file) { return dynamic_cast<const HostFile*>(file); }

}  // namespace

HostRawFile::~HostRawFile() {
    // A write that was never closed does not replace its target.
    if (m_out) DiscardWrite();
}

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

    std::string aside = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(aside.data());
    if (fd < 0) return 1;
    // The replacement keeps the permissions of the file it replaces.
    struct stat existing {};
    ::fchmod(fd, ::stat(path.c_str(), &existing) == 0 ? existing.st_mode & 07777 : 0644);
    m_out = ::fdopen(fd, "wb");
    if (!m_out) {
        ::close(fd);
        std::filesystem::remove(aside, error);
        return 1;
    }
    m_target = path;
    m_aside = aside;
    m_writeFailed = false;
    return 0;
}

int32_t HostRawFile::ReadLine(TXString& out) {
    out.Clear();
    std::string line;
    if (!m_in.is_open() || !std::getline(m_in, line)) return 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out = TXString(std::move(line));
    return 0;
}

int32_t HostRawFile::WriteLine(const TXString& line) {
    if (!m_out) return 1;
    const std::string& text = line.str();
    if (std::fwrite(text.data(), 1, text.size(), m_out) != text.size() || std::fputc('\n', m_out) == EOF)
        m_writeFailed = true;
    return m_writeFailed ? 1 : 0;
}

int32_t HostRawFile::Close() {
    if (m_in.is_open()) {
        m_in.close();
        return 0;
    }
    if (!m_out) return 1;
    bool ok = !m_writeFailed && std::fflush(m_out) == 0 && ::fsync(::fileno(m_out)) == 0;
    ok = std::fclose(m_out) == 0 && ok;
    m_out = nullptr;
    std::error_code error;
    if (ok) std::filesystem::rename(m_aside, m_target, error);
    if (!ok || error) {
        std::filesystem::remove(m_aside, error);
        return 1;
    }
    return 0;
}

void HostRawFile::DiscardWrite() {
    std::fclose(m_out);
    m_out = nullptr;
    std::error_code error;
    std::filesystem::remove(m_aside, error);
}

}  // namespace StandIn
