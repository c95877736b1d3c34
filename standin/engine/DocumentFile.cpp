#include "DocumentFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "BoundedJson.h"
#include "ObjectJson.h"
#include "filing/AtomicFile.h"

namespace StandIn {

using json = nlohmann::ordered_json;

namespace {

constexpr const char* kFileKind = "Rerurevidez stand-in document";
constexpr int kFileVersion = 1;

// Every member of Document must be written and read below. This size changes
// when a member is added: extend ToJson and FromJson, then update it. The
// change count, the objects' change marks and their list by last change, the
// position hints and the change watch are the session's, not the document's:
// they are not saved; the class index is made again from the class list.
static_assert(sizeof(Document) == 544, "Document changed: save and read the new member in DocumentFile");

// An object id may exceed the number of objects (slots of deleted objects
// stay empty), but only so far: each slot costs memory when opened.
constexpr size_t kSlotAllowance = size_t(1) << 20;
constexpr size_t kSlotsPerObject = 64;
// Internal indices and field ids count up as objects and fields are made;
// the bounds leave room for as many again.
constexpr int32_t kInternalIndexLimit = int32_t(1) << 30;
constexpr uint32_t kFieldIdLimit = uint32_t(1) << 30;

std::string SystemError(const std::string& what, const std::filesystem::path& path) {
    return what + " \"" + path.string() + "\": " + std::strerror(errno);
}

void Check(bool condition, const std::string& what) {
    if (!condition) throw std::invalid_argument(what);
}

std::string Damaged(const std::string& why) { return "the file is damaged or incomplete (" + why + ")"; }

void CheckKind(const json& j) {
    Check(j.is_object() && j.value("kind", "") == kFileKind, "not a document file");
    Check(IntegerFromJson<int>(j.at("version")) == kFileVersion, "unknown file version");
}

// Each object is made where it stays: an object is large, and moving it as
// the list grows would cost as much as reading it.
std::pair<ObjectId, std::unique_ptr<ObjectData>> ReadObject(const json& o) {
    auto data = std::make_unique<ObjectData>();
    const ObjectId id = ObjectFromJson(o, *data);
    return {id, std::move(data)};
}

// No symbol definition may draw itself, directly or through the definitions
// its instances show: a definition leads to the definitions shown by the
// instances it holds and to the definitions it holds; that graph must have no
// cycle. Each object is visited a bounded number of times.
void CheckDefinitionsDrawOthersOnly(const Document& doc) {
    const size_t slotCount = doc.SlotCount();
    auto isDefinition = [&doc](ObjectId id) { return doc.Get(id)->type == RVObjectType::kSymbolDefinition; };
    // The nearest definition above each object (0 for none); parents first.
    std::vector<ObjectId> above(slotCount, 0);
    std::vector<uint8_t> known(slotCount, 0);
    for (ObjectId id = 1; id < slotCount; ++id) {
        std::vector<ObjectId> chain;
        for (ObjectId at = id; doc.Alive(at) && !known[at]; at = doc.Get(at)->parent) chain.push_back(at);
        if (chain.empty()) continue;
        const ObjectId top = doc.Get(chain.back())->parent;
        ObjectId holder = !top ? 0 : isDefinition(top) ? top : above[top];
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            above[*it] = holder;
            known[*it] = 1;
            if (isDefinition(*it)) holder = *it;
        }
    }
    std::vector<std::vector<ObjectId>> leadsTo(slotCount);
    for (ObjectId id = 1; id < slotCount; ++id) {
        const ObjectData* data = doc.Get(id);
        if (!data) continue;
        ObjectId drawn = 0;
        if (data->type == RVObjectType::kSymbolDefinition) {
            drawn = id;
        } else if (const SymbolData* symbol = data->As<SymbolData>(); symbol && doc.Alive(symbol->definition)) {
            Check(isDefinition(symbol->definition), "symbol showing an object that is no symbol definition");
            drawn = symbol->definition;
        }
        if (drawn && above[id]) leadsTo[above[id]].push_back(drawn);
    }
    std::vector<uint8_t> state(slotCount, 0);  // 1: on the current path, 2: done
    for (ObjectId start = 1; start < slotCount; ++start) {
        if (state[start] || leadsTo[start].empty()) continue;
        std::vector<std::pair<ObjectId, size_t>> path{{start, 0}};
        state[start] = 1;
        while (!path.empty()) {
            auto& [at, next] = path.back();
            if (next == leadsTo[at].size()) {
                state[at] = 2;
                path.pop_back();
                continue;
            }
            const ObjectId to = leadsTo[at][next++];
            Check(state[to] != 1, "symbol definition drawing itself");
            if (state[to] == 0) {
                state[to] = 1;
                path.emplace_back(to, 0);
            }
        }
    }
}

}  // namespace

namespace {

// The file's layout: one space per level. The host keeps its text UTF-8;
// should a byte that is not have come in all the same, it is written as
// U+FFFD rather than failing every save from then on.
std::string Dumped(const json& value) { return value.dump(1, ' ', false, json::error_handler_t::replace); }

// Appends a value's dump as it stands `indent` levels down in a larger dump:
// every line after its first indented so much more. A dump breaks lines only
// between values; a line break in a text is written as an escape.
void AppendIndented(std::string& out, std::string_view dumped, size_t indent) {
    size_t start = 0;
    for (size_t end = dumped.find('\n'); end != std::string_view::npos; end = dumped.find('\n', start)) {
        out.append(dumped, start, end + 1 - start);
        out.append(indent, ' ');
        start = end + 1;
    }
    out.append(dumped, start);
}

json ColorsToJson(const RVRGBColor& a, const RVRGBColor& b) {
    return json::array({a.red, a.green, a.blue, b.red, b.green, b.blue});
}

void ColorsFromJson(const json& colors, RVRGBColor& a, RVRGBColor& b) {
    Check(colors.is_array() && colors.size() == 6, "bad class colours");
    uint16_t* channels[] = {&a.red, &a.green, &a.blue, &b.red, &b.green, &b.blue};
    for (size_t i = 0; i < 6; ++i) *channels[i] = IntegerFromJson<uint16_t>(colors[i]);
}

}  // namespace

json DocumentFile::ToJson(const Document& doc) {
    json file = HeadToJson(doc);
    json& objects = file["objects"] = json::array();
    for (ObjectId id = 1; id < doc.m_slots.size(); ++id)
        if (doc.m_slots[id]) objects.push_back(ObjectToJson(id, *doc.m_slots[id]));
    return file;
}

json DocumentFile::HeadToJson(const Document& doc) {
    json classes = json::array();
    for (const TXString& name : doc.m_classes) classes.push_back(name.str());
    json arrows = json::array();
    json styles = json::array();
    for (const auto& [id, attributes] : doc.m_classAttributes) {
        const RVLineMarker& arrow = attributes.arrow;
        if (!(arrow == RVLineMarker{}))
            arrows.push_back({{"class", id}, {"style", arrow.style}, {"size", arrow.size}, {"shown", arrow.shown}});
        RVClassAttributes look = attributes;
        look.arrow = {};
        if (look == RVClassAttributes{}) continue;
        styles.push_back({{"class", id},
                          {"fill", look.fillPattern},
                          {"fillColors", ColorsToJson(look.fillForeground, look.fillBackground)},
                          {"pen", look.penPattern},
                          {"penColors", ColorsToJson(look.penForeground, look.penBackground)},
                          {"weight", look.lineWeight}});
    }
    json descriptions = json::array();
    for (const auto& [id, text] : doc.m_classDescriptions)
        descriptions.push_back({{"class", id}, {"description", text.str()}});
    json file = {{"kind", kFileKind},
                 {"version", kFileVersion},
                 {"document",
                  {{"slotCount", doc.m_slots.size()},
                   {"root", doc.m_root},
                   {"activeLayer", doc.m_activeLayer},
                   {"resourceList", doc.m_resourceList},
                   {"nextInternalIndex", doc.m_nextInternalIndex},
                   {"decimalSeparator", std::string(1, doc.m_decimalSeparator)},
                   {"imperialUnits", doc.m_imperialUnits},
                   {"lengthDecimals", doc.m_lengthDecimals},
                   {"userOrigin", {doc.m_userOrigin.x, doc.m_userOrigin.y}},
                   {"classes", classes},
                   {"classArrows", arrows}}}};
    // Written only when there is something to say, so documents without
    // class looks keep the form they had.
    if (!styles.empty()) file["document"]["classStyles"] = styles;
    if (!descriptions.empty()) file["document"]["classDescriptions"] = descriptions;
    if (!doc.m_ifcMappings.Empty()) file["document"]["ifcMappings"] = IfcTypeMappingsToJson(doc.m_ifcMappings);
    return file;
}

std::unique_ptr<Document> DocumentFile::FromJson(const json& j, std::string& error) {
    ReadObjects objects;
    try {
        CheckKind(j);
        for (const json& o : j.at("objects")) objects.push_back(ReadObject(o));
    } catch (const std::exception& e) {
        error = Damaged(e.what());
        return nullptr;
    }
    return FromHead(j, std::move(objects), error);
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): older than the check; the next to split into steps.
std::unique_ptr<Document> DocumentFile::FromHead(const json& j, ReadObjects&& objects, std::string& error) {
    auto doc = std::make_unique<Document>();
    try {
        CheckKind(j);
        const json& d = j.at("document");
        // Every number is bounded by what the file holds before anything is
        // sized by it: slots by the objects listed, indices so that new
        // objects still get valid ones.
        Check(j.at("objects").is_array(), "objects not a list");
        ObjectId highest = 0;
        for (const auto& [id, data] : objects) highest = std::max(highest, id);
        Check(highest <= kSlotAllowance + kSlotsPerObject * objects.size(),
              "object id " + std::to_string(highest) + " beyond what the file holds");
        Check(IntegerFromJson<size_t>(d.at("slotCount")) > highest, "object id beyond the slot count");
        // The slots of objects deleted after the last one held nothing worth keeping.
        const size_t slotCount = size_t(highest) + 1;
        doc->m_slots.clear();
        doc->m_slots.resize(slotCount);
        doc->m_names.clear();
        doc->m_internalIndices.clear();
        doc->m_nextInternalIndex = 1;

        for (auto& [id, data] : objects) {
            Check(id >= 1 && !doc->m_slots[id], "bad or repeated object id");
            Check(data->internalIndex > 0 && data->internalIndex < kInternalIndexLimit,
                  "internal index " + std::to_string(data->internalIndex) + " out of range");
            Check(!doc->FindByInternalIndex(data->internalIndex), "repeated internal index");
            Check(data->name.IsEmpty() || !doc->FindByName(data->name), "repeated object name");
            if (const RecordFormatData* format = data->As<RecordFormatData>())
                Check(format->nextFieldId < kFieldIdLimit, "field id out of range");
            doc->m_slots[id] = std::move(data);
            doc->Index(id);
        }
        doc->m_root = IntegerFromJson<ObjectId>(d.at("root"));
        doc->m_activeLayer = IntegerFromJson<ObjectId>(d.at("activeLayer"));
        doc->m_resourceList = IntegerFromJson<ObjectId>(d.at("resourceList"));
        // The next index follows the highest one given; the file's may be
        // higher (indices of deleted objects are not given again).
        const auto nextIndex = IntegerFromJson<int32_t>(d.at("nextInternalIndex"));
        Check(nextIndex <= kInternalIndexLimit, "next internal index " + std::to_string(nextIndex) + " out of range");
        doc->m_nextInternalIndex = std::max(doc->m_nextInternalIndex, nextIndex);
        // Files written before documents had their own number format use ".".
        const std::string separator = d.value("decimalSeparator", std::string("."));
        Check(separator.size() == 1 && doc->SetDecimalSeparator(separator[0]), "bad decimal separator");
        doc->m_imperialUnits = d.value("imperialUnits", false);
        Check(doc->SetLengthDecimals(d.value("lengthDecimals", 2)), "length decimals out of range");
        if (d.contains("userOrigin")) {
            const json& origin = d.at("userOrigin");
            Check(origin.is_array() && origin.size() == 2 && origin[0].is_number() && origin[1].is_number(),
                  "bad user origin");
            doc->m_userOrigin = {origin[0].get<double>(), origin[1].get<double>()};
        }
        if (d.contains("classes")) {
            doc->m_classes.clear();
            doc->m_classIds.clear();
            doc->m_classIds.reserve(d.at("classes").size());
            for (const json& name : d.at("classes")) {
                TXString text = name.get<std::string>();
                Check(!text.IsEmpty() && doc->FindClass(text) < 0, "empty or repeated class name");
                doc->AppendClass(std::move(text));
            }
            Check(!doc->m_classes.empty() && doc->m_classes.front() == TXString("None"), "class None missing");
        }
        if (d.contains("classArrows"))
            for (const json& a : d.at("classArrows"))
                Check(doc->SetClassArrow(IntegerFromJson<int32_t>(a.at("class")),
                                         {IntegerFromJson<int16_t>(a.at("style")), a.at("size").get<double>(),
                                          a.at("shown").get<bool>()}),
                      "arrow of a missing class");
        if (d.contains("classStyles"))
            for (const json& c : d.at("classStyles")) {
                const int32_t id = IntegerFromJson<int32_t>(c.at("class"));
                RVClassAttributes attributes = doc->ClassAttributes(id);
                attributes.fillPattern = IntegerFromJson<int16_t>(c.at("fill"));
                attributes.penPattern = IntegerFromJson<int16_t>(c.at("pen"));
                attributes.lineWeight = IntegerFromJson<int16_t>(c.at("weight"));
                ColorsFromJson(c.at("fillColors"), attributes.fillForeground, attributes.fillBackground);
                ColorsFromJson(c.at("penColors"), attributes.penForeground, attributes.penBackground);
                Check(doc->SetClassAttributes(id, attributes), "style of a missing class");
            }
        if (d.contains("classDescriptions"))
            for (const json& c : d.at("classDescriptions"))
                Check(doc->SetClassDescription(IntegerFromJson<int32_t>(c.at("class")),
                                               c.at("description").get<std::string>()),
                      "description of a missing class");
        if (d.contains("ifcMappings")) doc->m_ifcMappings = IfcTypeMappingsFromJson(d.at("ifcMappings"));
        Check(doc->Alive(doc->m_root) && doc->Alive(doc->m_resourceList), "document root or resource list missing");
        // Both tops stand alone: deleting an object must never take one away.
        Check(doc->m_root != doc->m_resourceList, "root and resource list are one object");
        Check(!doc->Get(doc->m_root)->parent && !doc->Get(doc->m_resourceList)->parent,
              "root or resource list inside another object");
        const ObjectData* active = doc->Get(doc->m_activeLayer);
        Check(!doc->m_activeLayer || (active && active->type == RVObjectType::kLayer),
              "active layer missing or no layer");

        // How often each object is listed by the container it names, counted
        // in one walk: searching the container's list for each of its members
        // would cost the square of its size.
        std::vector<uint32_t> listings(slotCount, 0);
        for (ObjectId id = 1; id < slotCount; ++id)
            if (const ObjectData* data = doc->Get(id))
                for (const auto* list : {&data->members, &data->aux})
                    for (ObjectId listed : *list)
                        if (doc->Alive(listed) && doc->Get(listed)->parent == id) ++listings[listed];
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
                for (ObjectId group : {holder->pathGroup, holder->profileGroup, holder->attachedGroup,
                                       holder->storedGroup, holder->holeGroup}) {
                    const ObjectData* held = doc->Get(group);
                    Check(!held || held->type == RVObjectType::kGroup,
                          "path, profile, attached, stored or hole group of another kind");
                }
                // A replica's master, and a master's replicas, are parametric objects when alive.
                for (ObjectId linked : holder->replicas) {
                    const ObjectData* held = doc->Get(linked);
                    Check(!held || held->As<ParametricData>(), "replica of another kind");
                }
                const ObjectData* master = doc->Get(holder->master);
                Check(!master || master->As<ParametricData>(), "master of another kind");
            }
            Check(!data->parent || listings[id] == 1, "object not listed by its container");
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
        CheckDefinitionsDrawOthersOnly(*doc);
    } catch (const std::exception& e) {
        error = Damaged(e.what());
        return nullptr;
    }
    return doc;
}

bool DocumentFile::Save(const Document& doc, const std::filesystem::path& path, std::string& error) {
    // The text is the dump of ToJson, written one object at a time as the
    // whole tree's dump places it, so that neither the tree nor the text of
    // a large drawing is ever held whole.
    AtomicFile file;
    try {
        if (!file.Open(path)) {
            error = file.Error();
            return false;
        }
        std::string head = Dumped(HeadToJson(doc));
        head.resize(head.size() - 2);  // the closing "\n}", written after the objects
        bool written = file.Write(head) && file.Write(",\n \"objects\": [");
        bool first = true;
        std::string text;
        for (ObjectId id = 1; written && id < doc.m_slots.size(); ++id) {
            if (!doc.m_slots[id]) continue;
            text = first ? "\n  " : ",\n  ";
            AppendIndented(text, Dumped(ObjectToJson(id, *doc.m_slots[id])), 2);
            written = file.Write(text);
            first = false;
        }
        written = written && file.Write(first ? "]\n}\n" : "\n ]\n}\n");
        if (written && file.Commit()) return true;
        error = file.Error();
    } catch (const std::exception& e) {
        error = "Cannot save \"" + path.string() + "\": " + e.what();
    }
    return false;
}

std::unique_ptr<Document> DocumentFile::Open(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = SystemError("Cannot open", path);
        return nullptr;
    }
    // The objects are read one at a time as the text goes by: neither the
    // text nor the tree of a large drawing is ever held whole.
    json head;
    ReadObjects objects;
    const JsonElementTaker take = [&head, &objects](json&& o, std::string& why) {
        try {
            // The kind comes first in every saved file: another file is
            // refused before its objects are read.
            if (objects.empty() && (head.contains("kind") || head.contains("version"))) CheckKind(head);
            objects.push_back(ReadObject(o));
            return true;
        } catch (const std::exception& e) {
            why = e.what();
            return false;
        }
    };
    std::string detail;
    std::unique_ptr<Document> doc;
    if (ParseBoundedJson(in, head, detail, "objects", take))
        doc = FromHead(head, std::move(objects), detail);
    else if (in.bad()) {
        error = SystemError("Cannot read", path);
        return nullptr;
    } else
        detail = Damaged(detail);
    if (!doc) error = "Cannot open \"" + path.string() + "\": " + detail;
    return doc;
}

}  // namespace StandIn
