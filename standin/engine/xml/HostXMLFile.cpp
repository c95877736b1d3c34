#include "xml/HostXMLFile.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "filing/AtomicWrite.h"
#include "filing/HostFile.h"

namespace StandIn {
namespace {

const std::filesystem::path* PathOf(FileInterface* file) {
    const auto* hostFile = dynamic_cast<const HostFile*>(file);
    return hostFile && !hostFile->Path().empty() ? &hostFile->Path() : nullptr;
}

pugi::xml_node NextElement(pugi::xml_node node) {
    for (node = node.next_sibling(); node && node.type() != pugi::node_element; node = node.next_sibling()) {
    }
    return node;
}

// pugixml takes a fragment of several top-level elements; a document has one.
size_t ElementCount(const pugi::xml_document& document) {
    size_t count = 0;
    for (const pugi::xml_node node : document.children())
        if (node.type() == pugi::node_element) ++count;
    return count;
}

}  // namespace

int32_t HostXMLNode::FindChildElement(const TXString& name, XMLNodeInterface*& out) {
    out = m_file.NodeOf(m_node.child(name.c_str()));
    return out ? 0 : XMLFileInterface::kFailed;
}

int32_t HostXMLNode::GetFirstChildElement(XMLNodeInterface*& out) {
    pugi::xml_node child = m_node.first_child();
    if (child && child.type() != pugi::node_element) child = NextElement(child);
    out = m_file.NodeOf(child);
    return out ? 0 : XMLFileInterface::kFailed;
}

XMLNodeInterface* HostXMLNode::GetNextSiblingElement() { return m_file.NodeOf(NextElement(m_node)); }

int32_t HostXMLNode::GetName(TXString& out) {
    out = m_node.name();
    return 0;
}

int32_t HostXMLNode::GetAttribute(const TXString& name, TXString& out) {
    const pugi::xml_attribute attribute = m_node.attribute(name.c_str());
    out = attribute ? attribute.value() : "";
    return attribute ? 0 : XMLFileInterface::kFailed;
}

int32_t HostXMLNode::AddChildElement(const TXString& name, XMLNodeInterface*& out) {
    out = name.IsEmpty() ? nullptr : m_file.NodeOf(m_node.append_child(name.c_str()));
    return out ? 0 : XMLFileInterface::kFailed;
}

int32_t HostXMLNode::SetAttribute(const TXString& name, const TXString& value) {
    if (name.IsEmpty()) return XMLFileInterface::kFailed;
    pugi::xml_attribute attribute = m_node.attribute(name.c_str());
    if (!attribute) attribute = m_node.append_attribute(name.c_str());
    return attribute && attribute.set_value(value.c_str()) ? 0 : XMLFileInterface::kFailed;
}

int32_t HostXMLNode::GetText(TXString& out) {
    const pugi::xml_text text = m_node.text();
    out = text ? text.get() : "";
    return text ? 0 : XMLFileInterface::kFailed;
}

int32_t HostXMLNode::SetText(const TXString& text) {
    return m_node.text().set(text.c_str()) ? 0 : XMLFileInterface::kFailed;
}

XMLNodeInterface* HostXMLFile::NodeOf(pugi::xml_node node) {
    if (!node || node.type() != pugi::node_element) return nullptr;
    HostXMLNode*& made = m_nodeOf[node.internal_object()];
    if (!made) made = &m_nodes.emplace_back(*this, node);
    return made;
}

int32_t HostXMLFile::CreateNew(const TXString& rootName) {
    if (rootName.IsEmpty()) return XMLFileInterface::kFailed;
    auto document = std::make_unique<pugi::xml_document>();
    if (!document->append_child(rootName.c_str())) return XMLFileInterface::kFailed;
    m_replaced.push_back(std::move(m_document));
    m_document = std::move(document);
    return 0;
}

int32_t HostXMLFile::ReadFromFile(FileInterface* file) {
    const std::filesystem::path* path = PathOf(file);
    if (!path) return XMLFileInterface::kFailed;
    std::error_code error;
    if (!std::filesystem::is_regular_file(*path, error)) return kUnreadable;
    const auto size = std::filesystem::file_size(*path, error);
    if (error) return kUnreadable;
    if (size > kMaxFileSize) return kMalformed;
    std::ifstream in(*path, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (!in.good() && !in.eof()) return kUnreadable;

    auto document = std::make_unique<pugi::xml_document>();
    // No DOCTYPE handling: declarations are skipped and entities other than
    // the five predefined ones stay unexpanded.
    const pugi::xml_parse_result parsed =
        document->load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed || ElementCount(*document) != 1) return kMalformed;
    m_replaced.push_back(std::move(m_document));
    m_document = std::move(document);
    return 0;
}

int32_t HostXMLFile::WriteToFile(FileInterface* file, int32_t flag) {
    const std::filesystem::path* path = PathOf(file);
    if (!path || flag != 0 || !m_document->document_element()) return XMLFileInterface::kFailed;
    std::ostringstream text;
    m_document->save(text, "    ", pugi::format_default, pugi::encoding_utf8);
    std::string error;
    return WriteFileAtomically(*path, text.str(), error) ? 0 : kUnwritable;
}

int32_t HostXMLFile::GetRootElement(XMLNodeInterface*& out) {
    out = NodeOf(m_document->document_element());
    return out ? 0 : XMLFileInterface::kFailed;
}

}  // namespace StandIn
