#pragma once
// The host's XML documents over pugixml. Reading takes the whole file or
// nothing: a missing, unreadable, oversized or malformed file leaves the
// document as it was. Only well-formed XML 1.0 in UTF-8 is read: a file with
// a DOCTYPE, an undeclared entity, a character XML forbids, bytes that are no
// UTF-8 or text outside its one root element is malformed (pugixml alone
// would take each). Nothing is declared or expanded, so a file cannot pull
// in other files or blow up in memory. Names and texts given to write are
// refused where XML cannot hold them, so every file written is well formed.
// Writing replaces the file atomically.
#include <deque>
#include <memory>
#include <pugixml.hpp>
#include <unordered_map>

#include "XMLFileInterface.h"

namespace StandIn {

class HostXMLFile;

class HostXMLNode final : public XMLNodeInterface {
public:
    HostXMLNode(HostXMLFile& file, pugi::xml_node node) : m_file(file), m_node(node) {}

    int32_t FindChildElement(const TXString& name, XMLNodeInterface*& out) override;
    XMLNodeInterface* GetNextSiblingElement() override;
    int32_t GetName(TXString& out) override;
    int32_t GetAttribute(const TXString& name, TXString& out) override;
    int32_t AddChildElement(const TXString& name, XMLNodeInterface*& out) override;
    int32_t SetAttribute(const TXString& name, const TXString& value) override;
    int32_t GetText(TXString& out) override;
    int32_t SetText(const TXString& text) override;
    int32_t GetFirstChildElement(XMLNodeInterface*& out) override;

private:
    HostXMLFile& m_file;
    pugi::xml_node m_node;
};

class HostXMLFile final : public RVCOMImpl<XMLFileInterface> {
public:
    // Larger files are refused as malformed.
    static constexpr size_t kMaxFileSize = 16u << 20;

    int32_t CreateNew(const TXString& rootName) override;
    int32_t ReadFromFile(FileInterface* file) override;
    int32_t WriteToFile(FileInterface* file, int32_t flag) override;
    int32_t GetRootElement(XMLNodeInterface*& out) override;

    // The node object standing for `node`, made on first use; null for none.
    XMLNodeInterface* NodeOf(pugi::xml_node node);

private:
    // Replacing the document makes every node handed out before stand for
    // nothing, so they are kept until the file object goes.
    std::unique_ptr<pugi::xml_document> m_document = std::make_unique<pugi::xml_document>();
    std::deque<std::unique_ptr<pugi::xml_document>> m_replaced;
    std::deque<HostXMLNode> m_nodes;
    std::unordered_map<pugi::xml_node_struct*, HostXMLNode*> m_nodeOf;
};

}  // namespace StandIn
