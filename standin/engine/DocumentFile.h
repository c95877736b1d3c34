#pragma once
// The document file: every object and every document-level member as JSON.
// Saving writes the file aside and renames it over the old one, so a failed
// save leaves the previous file as it was. Opening checks the whole file
// before anything uses it; a damaged or truncated file gives an error and no
// document.
//
// The file holds all of ObjectData for every object and every member of
// Document. Opening checks syntax, ids, links both ways, the absence of cycles
// and unique names and indices before it replaces the open document, whose
// undo history goes with it. Reopened objects keep slots, internal indices and
// names; their handles are new. rvhost new, open and save create, inspect and
// copy documents through it.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Document.h"

namespace StandIn {

class DocumentFile {
public:
    static nlohmann::ordered_json ToJson(const Document& doc);
    // A new document (with a new serial, so no earlier handle names its
    // objects) holding what the JSON describes; null with `error` set when the
    // JSON is not a complete, consistent document.
    static std::unique_ptr<Document> FromJson(const nlohmann::ordered_json& json, std::string& error);

    static bool Save(const Document& doc, const std::filesystem::path& path, std::string& error);
    static std::unique_ptr<Document> Open(const std::filesystem::path& path, std::string& error);

private:
    using ReadObjects = std::vector<std::pair<ObjectId, std::unique_ptr<ObjectData>>>;

    // ToJson without the objects, which saving writes one at a time.
    static nlohmann::ordered_json HeadToJson(const Document& doc);
    // The document `head` describes, holding `objects`, read from its
    // "objects" apart.
    static std::unique_ptr<Document> FromHead(const nlohmann::ordered_json& head, ReadObjects&& objects,
                                              std::string& error);
};

}  // namespace StandIn
