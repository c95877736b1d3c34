#include "xml/HostXMLFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Utf8.h"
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

bool IsNameStart(int32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

bool IsNameCharacter(int32_t c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// An XML name: a name start character, then name characters. Past ASCII the
// ranges XML leaves out are rare enough not to tell apart.
bool IsXmlName(std::string_view name) {
    size_t at = 0;
    for (bool first = true; at < name.size(); first = false) {
        const int32_t c = NextCodePoint(name, at);
        if (c < 0 || !(first ? IsNameStart(c) : IsNameCharacter(c))) return false;
    }
    return !name.empty();
}

// Text XML 1.0 can hold: well-formed UTF-8 of characters it allows.
bool IsXmlText(std::string_view text) {
    for (size_t at = 0; at < text.size();)
        if (!IsXmlCharacter(NextCodePoint(text, at))) return false;
    return true;
}

// Every "&" of raw text or an attribute value starts one of the five
// predefined entities or a reference to a character XML allows: no DOCTYPE
// declares any other.
bool ReferencesAreDefined(std::string_view raw) {
    for (size_t amp = raw.find('&'); amp != std::string_view::npos; amp = raw.find('&', amp + 1)) {
        const size_t end = raw.find(';', amp);
        if (end == std::string_view::npos) return false;
        const std::string_view name = raw.substr(amp + 1, end - amp - 1);
        if (name == "lt" || name == "gt" || name == "amp" || name == "apos" || name == "quot") continue;
        if (name.size() < 2 || name[0] != '#') return false;
        const bool hex = name[1] == 'x';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty() || digits.size() > 8) return false;
        int64_t code = 0;
        for (const char d : digits) {
            const int value = d >= '0' && d <= '9'          ? d - '0'
                              : hex && d >= 'a' && d <= 'f' ? d - 'a' + 10
                              : hex && d >= 'A' && d <= 'F' ? d - 'A' + 10
                                                            : -1;
            if (value < 0) return false;
            code = code * (hex ? 16 : 10) + value;
        }
        if (code > 0x10FFFF || !IsXmlCharacter(static_cast<int32_t>(code))) return false;
    }
    return true;
}

bool IsWellFormedComment(std::string_view text) {
    return text.find("--") == std::string_view::npos && (text.empty() || text.back() != '-');
}

bool IsWellFormedNode(const pugi::xml_node node) {
    switch (node.type()) {
        case pugi::node_element: {
            if (!IsXmlName(node.name())) return false;
            std::vector<std::string_view> names;
            for (const pugi::xml_attribute attribute : node.attributes()) {
                const std::string_view value = attribute.value();
                if (!IsXmlName(attribute.name()) || value.find('<') != std::string_view::npos ||
                    !ReferencesAreDefined(value))
                    return false;
                names.emplace_back(attribute.name());
            }
            std::sort(names.begin(), names.end());
            return std::adjacent_find(names.begin(), names.end()) == names.end();
        }
        case pugi::node_pcdata: {
            const std::string_view text = node.value();
            return ReferencesAreDefined(text) && text.find("]]>") == std::string_view::npos;
        }
        case pugi::node_comment:
            return IsWellFormedComment(node.value());
        case pugi::node_pi: {
            std::string target = node.name();
            for (char& c : target) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return IsXmlName(node.name()) && target != "xml";
        }
        default:
            return node.type() == pugi::node_cdata;
    }
}

// What pugixml reads beyond XML: it takes a fragment of several top-level
// elements or text beside them, skips a DOCTYPE, leaves undeclared entities
// as they stand and takes "<" in attribute values, repeated attributes and
// "--" in comments. `raw` is the text parsed with references left as they
// stand; every node of it is checked, without recursion, since elements may
// nest as deep as the file is long.
bool IsWellFormedDocument(const pugi::xml_document& raw, std::string_view text) {
    size_t elements = 0;
    for (const pugi::xml_node node : raw.children()) {
        switch (node.type()) {
            case pugi::node_element:
                ++elements;
                break;
            case pugi::node_declaration:
                // Only as the very first thing of the file.
                if (node != raw.first_child() || text.substr(0, 5) != "<?xml") return false;
                break;
            case pugi::node_comment:
            case pugi::node_pi:
                break;
            default:  // text, CDATA or a DOCTYPE outside the root
                return false;
        }
    }
    if (elements != 1) return false;
    for (const pugi::xml_node top : raw.children())
        if ((top.type() == pugi::node_comment || top.type() == pugi::node_pi) && !IsWellFormedNode(top)) return false;
    const pugi::xml_node root = raw.document_element();
    for (pugi::xml_node node = root; node;) {
        if (!IsWellFormedNode(node)) return false;
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != root && !node.next_sibling()) node = node.parent();
        node = node == root ? pugi::xml_node() : node.next_sibling();
    }
    return true;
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
    out = !IsXmlName(name.str()) ? nullptr : m_file.NodeOf(m_node.append_child(name.c_str()));
    return out ? 0 : XMLFileInterface::kFailed;
}

// Names and values are refused, not mended, where XML 1.0 cannot hold them
// (bytes that are no UTF-8, control characters): what the file would say
// otherwise is not what the caller gave.
int32_t HostXMLNode::SetAttribute(const TXString& name, const TXString& value) {
    if (!IsXmlName(name.str()) || !IsXmlText(value.str())) return XMLFileInterface::kFailed;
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
    if (!IsXmlText(text.str())) return XMLFileInterface::kFailed;
    return m_node.text().set(text.c_str()) ? 0 : XMLFileInterface::kFailed;
}

XMLNodeInterface* HostXMLFile::NodeOf(pugi::xml_node node) {
    if (!node || node.type() != pugi::node_element) return nullptr;
    HostXMLNode*& made = m_nodeOf[node.internal_object()];
    if (!made) made = &m_nodes.emplace_back(*this, node);
    return made;
}

int32_t HostXMLFile::CreateNew(const TXString& rootName) {
    if (!IsXmlName(rootName.str())) return XMLFileInterface::kFailed;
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

    // Only well-formed XML 1.0 in UTF-8 is read. A file with a DOCTYPE is
    // refused with it: nothing is ever declared or expanded, so a file can
    // neither pull in other files nor blow up in memory. The file is parsed
    // first with its references as they stand, to check them, then for use.
    std::string_view text = bytes;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (!IsXmlText(text)) return kMalformed;
    constexpr unsigned kRawParse = (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_doctype |
                                   pugi::parse_declaration | pugi::parse_pi | pugi::parse_comments |
                                   pugi::parse_fragment;
    {
        pugi::xml_document raw;
        if (!raw.load_buffer(text.data(), text.size(), kRawParse, pugi::encoding_utf8) ||
            !IsWellFormedDocument(raw, text))
            return kMalformed;
    }
    auto document = std::make_unique<pugi::xml_document>();
    if (!document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return kMalformed;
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
