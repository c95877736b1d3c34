/*
 * Drives an expat push parser over XML that arrives in pieces and forwards element starts, ends
 * and text to a Handler. Feed is called repeatedly, with `last` set on the final piece. The first
 * error, from expat, a handler or a limit, is kept and ends the parse, so every later Feed returns
 * false. The callbacks share depth and byte-position state, which bounds nesting and the length of
 * any single tag or run of text, and a DOCTYPE is refused on sight.
 */
#include "xml/XmlStream.h"

#include <new>

namespace StandIn {
namespace {

// Expat's words for the faults a damaged part shows most, in the system's.
std::string Why(XML_Error code) {
    switch (code) {
        case XML_ERROR_UNDEFINED_ENTITY:
            return "it refers to an entity that is not defined";
        case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:
            return "it holds more after its root element";
        case XML_ERROR_NO_ELEMENTS:
        case XML_ERROR_UNCLOSED_TOKEN:
        case XML_ERROR_UNCLOSED_CDATA_SECTION:
            return "it ends before its root element closes";
        default:
            return std::string("it is not well-formed XML (") + XML_ErrorString(code) + ")";
    }
}

// Whether the bytes begin with a whole, well-formed UTF-8 character (none
// overlong, no surrogate, nothing past U+10FFFF).
bool StartsWithUtf8(std::string_view bytes) {
    if (bytes.empty()) return true;
    const auto c = static_cast<unsigned char>(bytes[0]);
    if (c < 0x80) return true;
    size_t length = 0;
    unsigned char low = 0x80;  // bounds of the second byte
    unsigned char high = 0xBF;
    // C0 and C1 lead only overlong pairs and F5 upward lies past U+10FFFF, so the ranges leave
    // them out. E0 needs a second byte of at least A0 (E0 9F is overlong), ED at most 9F (ED A0
    // starts a surrogate), F0 at least 90 and F4 at most 8F.
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return false;
    }
    if (bytes.size() < length) return true;  // cut off by the context, not known bad
    const auto second = static_cast<unsigned char>(bytes[1]);
    if (second < low || second > high) return false;
    for (size_t k = 2; k < length; ++k)
        if ((static_cast<unsigned char>(bytes[k]) & 0xC0) != 0x80) return false;
    return true;
}

}  // namespace

// A null encoding lets expat take the encoding from the document itself.
XmlStream::XmlStream(Handler& handler) : m_parser(XML_ParserCreate(nullptr)), m_handler(handler) {
    if (!m_parser) throw std::bad_alloc();
    // The static callbacks reach this object through the user data.
    XML_SetUserData(m_parser, this);
    XML_SetElementHandler(m_parser, OnStart, OnEnd);
    XML_SetCharacterDataHandler(m_parser, OnText);
    XML_SetStartDoctypeDeclHandler(m_parser, OnDoctype);
    XML_SetProcessingInstructionHandler(m_parser, OnOther);
    XML_SetCommentHandler(m_parser, OnComment);
}

XmlStream::~XmlStream() { XML_ParserFree(m_parser); }

bool XmlStream::Feed(std::string_view piece, bool last) {
    // An earlier error, whether from expat, a handler or a limit, ends the stream for good.
    if (!m_error.empty()) return false;
    // Expat takes an int length: long text goes in slices.
    constexpr size_t kSlice = 1u << 20;
    // For example, 2.5 MiB with `last` set goes in as 1 MiB, 1 MiB and 0.5 MiB, and only the third
    // is marked final. An empty last piece still runs once, so the parse is closed.
    do {
        const std::string_view slice = piece.substr(0, kSlice);
        piece.remove_prefix(slice.size());
        m_fed += slice.size();
        const bool end = last && piece.empty();
        // After Stop, expat reports an abort here; m_error is already set, so the handler's reason
        // is kept.
        if (XML_Parse(m_parser, slice.data(), static_cast<int>(slice.size()), end ? 1 : 0) != XML_STATUS_OK) {
            const XML_Error code = XML_GetErrorCode(m_parser);
            if (code == XML_ERROR_NO_MEMORY) throw std::bad_alloc();
            if (m_error.empty() && (code == XML_ERROR_INVALID_TOKEN || code == XML_ERROR_PARTIAL_CHAR)) {
                // Where expat stopped: a byte that starts no UTF-8 character
                // is told as such, not as a broken tag.
                int offset = 0, size = 0;
                const char* context = XML_GetInputContext(m_parser, &offset, &size);
                if (context && offset >= 0 && offset < size &&
                    !StartsWithUtf8(
                        std::string_view(context + offset, static_cast<size_t>(size - offset)).substr(0, 4)))
                    m_error = "its text is not UTF-8";
            }
            if (m_error.empty()) m_error = Why(code);
            // Errors from a handler are returned as given, and all others gain the line where
            // expat stopped.
            if (!m_byHandler) m_error = "line " + std::to_string(XML_GetCurrentLineNumber(m_parser)) + ": " + m_error;
            return false;
        }
        // m_fed - m_marked counts the bytes fed since the start of the last reported event. Expat
        // reports nothing until a token is whole, so one huge tag or text keeps the gap growing
        // until it passes kMaxToken. The check runs only after each slice.
        if (m_fed - m_marked > kMaxToken) {
            m_error = "a tag or text of it is longer than " + std::to_string(kMaxToken >> 20) + " MiB";
            return false;
        }
    } while (!piece.empty());
    return true;
}

void XmlStream::Stop(std::string why, bool byHandler) {
    if (m_error.empty()) {
        m_error = std::move(why);
        m_byHandler = byHandler;
    }
    // Stopping without resuming makes the running XML_Parse call return an error.
    XML_StopParser(m_parser, XML_FALSE);
}

void XmlStream::Mark() {
    // This is the byte offset, in all input so far, where the current event begins.
    const XML_Index at = XML_GetCurrentByteIndex(m_parser);
    if (at >= 0) m_marked = static_cast<size_t>(at);
}

void XmlStream::OnStart(void* self, const XML_Char* name, const XML_Char** attributes) {
    auto& stream = *static_cast<XmlStream*>(self);
    if (!stream.m_error.empty()) return;  // expat may still report what it holds
    stream.Mark();
    // The depth rises before the check, so kMaxDepth levels are allowed and the next one fails.
    if (++stream.m_depth > kMaxDepth) return stream.Stop("its elements nest deeper than " + std::to_string(kMaxDepth));
    std::string error;
    if (!stream.m_handler.Start(name, attributes, error)) stream.Stop(std::move(error), true);
}

void XmlStream::OnEnd(void* self, const XML_Char* name) {
    auto& stream = *static_cast<XmlStream*>(self);
    if (!stream.m_error.empty()) return;
    stream.Mark();
    --stream.m_depth;
    std::string error;
    if (!stream.m_handler.End(name, error)) stream.Stop(std::move(error), true);
}

void XmlStream::OnText(void* self, const XML_Char* text, int length) {
    auto& stream = *static_cast<XmlStream*>(self);
    if (!stream.m_error.empty()) return;
    stream.Mark();
    std::string error;
    if (!stream.m_handler.Text(std::string_view(text, static_cast<size_t>(length)), error))
        stream.Stop(std::move(error), true);
}

void XmlStream::OnDoctype(void* self, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    // This stops at the start of the DOCTYPE, before any declaration is read, so no entity is ever
    // defined or expanded.
    static_cast<XmlStream*>(self)->Stop("it has a DOCTYPE");
}

// Instructions and comments only mark their position, so their bytes restart the token count and
// are not forwarded.
void XmlStream::OnOther(void* self, const XML_Char*, const XML_Char*) { static_cast<XmlStream*>(self)->Mark(); }

void XmlStream::OnComment(void* self, const XML_Char*) { static_cast<XmlStream*>(self)->Mark(); }

}  // namespace StandIn
