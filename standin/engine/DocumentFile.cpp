#include "DocumentFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "ObjectJson.h"

namespace StandIn {

using json = nlohmann::ordered_json;

namespace {

constexpr const char* kFileKind = "Rerurevidez stand-in document";
constexpr int kFileVersion = 1;

// Every member of Document must be written and read below. This size changes
// when a member is added: extend ToJson and FromJson, then update it.
static_assert(sizeof(Document) == 192, "Document changed: save and read the new member in DocumentFile");

std::string SystemError(const std::string& what, const std::filesystem::path& path) {
    return what + " \"" + path.string() + "\": " + std::strerror(errno);
}

// Writes all bytes to a new file and makes them durable before it is renamed.
bool WriteFileDurably(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = SystemError("Cannot write", path);
        return false;
    }
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = SystemError("Cannot write", path);
            ::close(fd);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = SystemError("Cannot write", path);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = SystemError("Cannot write", path);
        return false;
    }
    return true;
}

void Check(bool condition, const std::string& what) {
    if (!condition) throw std::invalid_argument(what);
}

}  // namespace

json DocumentFile::ToJson(const Document& doc) {
    json objects = json::array();
    for (ObjectId id = 1; id < doc.m_slots.size(); ++id)
        if (doc.m_slots[id]) objects.push_back(ObjectToJson(id, *doc.m_slots[id]));
    json classes = json::array();
    for (const TXString& name : doc.m_classes) classes.push_back(name.str());
    return {{"kind", kFileKind},
            {"version", kFileVersion},
            {"document",
             {{"slotCount", doc.m_slots.size()},
              {"root", doc.m_root},
              {"activeLayer", doc.m_activeLayer},
              {"resourceList", doc.m_resourceList},
              {"nextInternalIndex", doc.m_nextInternalIndex},
              {"decimalSeparator", std::string(1, doc.m_decimalSeparator)},
              {"classes", classes}}},
            {"objects", objects}};
}

std::unique_ptr<Document> DocumentFile::FromJson(const json& j, std::string& error) {
    auto doc = std::make_unique<Document>();
    try {
        Check(j.is_object() && j.value("kind", "") == kFileKind, "not a document file");
        Check(j.at("version").get<int>() == kFileVersion, "unknown file version");
        const json& d = j.at("document");
        const auto slotCount = d.at("slotCount").get<size_t>();
        Check(slotCount >= 1 && slotCount <= (size_t(1) << 31), "bad object count");
        doc->m_slots.assign(slotCount, std::nullopt);
        doc->m_names.clear();
        doc->m_internalIndices.clear();
        doc->m_nextInternalIndex = 1;

        std::unordered_set<int32_t> indices;
        for (const json& o : j.at("objects")) {
            ObjectData data;
            const ObjectId id = ObjectFromJson(o, data);
            Check(id >= 1 && id < slotCount && !doc->m_slots[id], "bad or repeated object id");
            Check(data.internalIndex > 0 && indices.insert(data.internalIndex).second,
                  "bad or repeated internal index");
            Check(data.name.IsEmpty() || !doc->FindByName(data.name), "repeated object name");
            doc->m_slots[id] = std::move(data);
            doc->Index(id);
        }
        doc->m_root = d.at("root").get<ObjectId>();
        doc->m_activeLayer = d.at("activeLayer").get<ObjectId>();
        doc->m_resourceList = d.at("resourceList").get<ObjectId>();
        doc->m_nextInternalIndex = std::max(doc->m_nextInternalIndex, d.at("nextInternalIndex").get<int32_t>());
        // Files written before documents had their own number format use ".".
        const std::string separator = d.value("decimalSeparator", std::string("."));
        Check(separator.size() == 1 && doc->SetDecimalSeparator(separator[0]), "bad decimal separator");
        if (d.contains("classes")) {
            doc->m_classes.clear();
            for (const json& name : d.at("classes")) {
                const TXString text = name.get<std::string>();
                Check(!text.IsEmpty() && doc->FindClass(text) < 0, "empty or repeated class name");
                doc->m_classes.push_back(text);
            }
            Check(!doc->m_classes.empty() && doc->m_classes.front() == TXString("None"), "class None missing");
        }
        Check(doc->Alive(doc->m_root) && doc->Alive(doc->m_resourceList), "document root or resource list missing");
        Check(!doc->m_activeLayer || doc->Alive(doc->m_activeLayer), "active layer missing");

        // Every link must name a live object that links back.
        for (ObjectId id = 1; id < slotCount; ++id) {
            const ObjectData* data = doc->Get(id);
            if (!data) continue;
            Check(!data->parent || doc->Alive(data->parent), "object inside a missing container");
            Check(data->classId >= 0 && data->classId < doc->ClassCount(), "object in a missing class");
            for (ObjectId m : data->members) Check(doc->Alive(m) && doc->Get(m)->parent == id, "broken member list");
            for (ObjectId a : data->aux) Check(doc->Alive(a) && doc->Get(a)->parent == id, "broken attached list");
            if (const ParametricData* holder = data->As<ParametricData>()) {
                // A group deleted since is no more followed; a live one is a group.
                for (ObjectId group : {holder->pathGroup, holder->profileGroup}) {
                    const ObjectData* held = doc->Get(group);
                    Check(!held || held->type == RVObjectType::kGroup, "path or profile group of another kind");
                }
            }
            if (data->parent) {
                const ObjectData* parent = doc->Get(data->parent);
                const bool listed = std::count(parent->members.begin(), parent->members.end(), id) +
                                        std::count(parent->aux.begin(), parent->aux.end(), id) ==
                                    1;
                Check(listed, "object not listed by its container");
            }
        }
        // No object may contain itself, however deep.
        std::vector<uint8_t> state(slotCount, 0);  // 1: on the current walk, 2: leads to the top
        for (ObjectId id = 1; id < slotCount; ++id) {
            std::vector<ObjectId> walk;
            ObjectId up = id;
            while (up && doc->Alive(up) && state[up] == 0) {
                state[up] = 1;
                walk.push_back(up);
                up = doc->Get(up)->parent;
            }
            Check(!up || state[up] != 1, "object inside itself");
            for (ObjectId w : walk) state[w] = 2;
        }
    } catch (const std::exception& e) {
        error = std::string("the file is damaged or incomplete (") + e.what() + ")";
        return nullptr;
    }
    return doc;
}

bool DocumentFile::Save(const Document& doc, const std::filesystem::path& path, std::string& error) {
    const std::string bytes = ToJson(doc).dump(1) + "\n";
    std::filesystem::path aside = path;
    aside += ".saving";
    std::error_code ignored;
    if (std::filesystem::is_regular_file(aside, ignored)) std::filesystem::remove(aside, ignored);  // left by a crash
    if (!WriteFileDurably(aside, bytes, error)) {
        if (std::filesystem::is_regular_file(aside, ignored)) std::filesystem::remove(aside, ignored);
        return false;
    }
    if (::rename(aside.c_str(), path.c_str()) != 0) {
        error = SystemError("Cannot save", path);
        std::filesystem::remove(aside, ignored);
        return false;
    }
    return true;
}

std::unique_ptr<Document> DocumentFile::Open(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = SystemError("Cannot open", path);
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = SystemError("Cannot read", path);
        return nullptr;
    }
    const json parsed = json::parse(text.str(), nullptr, false);
    std::string detail;
    std::unique_ptr<Document> doc;
    if (parsed.is_discarded())
        detail = "the file is damaged or incomplete (not readable as a document)";
    else
        doc = FromJson(parsed, detail);
    if (!doc) error = "Cannot open \"" + path.string() + "\": " + detail;
    return doc;
}

}  // namespace StandIn
