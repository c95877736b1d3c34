#pragma once
// Outside XML read as a stream of events over expat, so that a reader can
// bound what it builds while it reads, whatever the size of the text. Only
// well-formed XML without a DOCTYPE is read: nothing is ever declared or
// expanded, and a reference to an entity other than the five predefined
// ones is an error, never text.
#include <expat.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace StandIn {

class XmlStream {
public:
    // What a reader makes of the events; a handler that returns false stops
    // the stream with the error it gives.
    class Handler {
    public:
        // `attributes` holds names and values in turn, ended by null.
        virtual bool Start(std::string_view name, const char** attributes, std::string& error) = 0;
        virtual bool End(std::string_view name, std::string& error) = 0;
        // Character data, in pieces as they come.
        virtual bool Text(std::string_view text, std::string& error) = 0;

    protected:
        ~Handler() = default;
    };

    // Elements may nest this deep; expat keeps every open one.
    static constexpr size_t kMaxDepth = 256;
    // Bytes expat may hold for one tag, comment or instruction while it
    // waits for its end.
    static constexpr size_t kMaxToken = 4u << 20;

    explicit XmlStream(Handler& handler);
    ~XmlStream();
    XmlStream(const XmlStream&) = delete;
    XmlStream& operator=(const XmlStream&) = delete;

    // Reads the next piece of the text; `last` for the end of it. False,
    // with Error() saying why and where, for text that is not well formed,
    // a DOCTYPE, or a stop by the handler. Throws std::bad_alloc when expat
    // runs out of memory.
    bool Feed(std::string_view piece, bool last);
    const std::string& Error() const { return m_error; }
    // The handler stopped the stream: its error names its own place.
    bool StoppedByHandler() const { return m_byHandler; }

private:
    static void OnStart(void* self, const XML_Char* name, const XML_Char** attributes);
    static void OnEnd(void* self, const XML_Char* name);
    static void OnText(void* self, const XML_Char* text, int length);
    static void OnDoctype(void* self, const XML_Char*, const XML_Char*, const XML_Char*, int);
    static void OnOther(void* self, const XML_Char*, const XML_Char*);
    static void OnComment(void* self, const XML_Char*);
    void Stop(std::string why, bool byHandler = false);
    void Mark();  // an event ended what expat held

    XML_Parser m_parser;
    Handler& m_handler;
    std::string m_error;
    bool m_byHandler = false;
    size_t m_depth = 0;
    size_t m_fed = 0;     // bytes given to expat
    size_t m_marked = 0;  // where the last event was
};

}  // namespace StandIn
