// A JSON text written piece by piece: the page's answers, and the design the build writes for it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace zumo::json {

class Writer
{
public:
    Writer &beginObject() { return open('{'); }
    Writer &endObject() { return close('}'); }
    Writer &beginArray() { return open('['); }
    Writer &endArray() { return close(']'); }

    Writer &key(std::string_view name)
    {
        value(name);
        m_out += ':';
        m_afterKey = true;
        return *this;
    }

    // Text is UTF-8 and passes as it is, but for what JSON must escape: a name from the address
    // may hold quotes, backslashes and control characters.
    Writer &value(std::string_view text)
    {
        separate();
        m_out += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                m_out += '\\';
                m_out += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[7];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                m_out += escaped;
            } else {
                m_out += c;
            }
        }
        m_out += '"';
        return *this;
    }
    Writer &value(const char *text) { return value(std::string_view(text)); }
    Writer &value(const std::string &text) { return value(std::string_view(text)); }
    Writer &value(bool b) { return raw(b ? "true" : "false"); }
    Writer &value(int n) { return raw(std::to_string(n)); }
    Writer &null() { return raw("null"); }

    // A value already written as JSON.
    Writer &raw(std::string_view json)
    {
        separate();
        m_out += json;
        return *this;
    }

    std::string take() { return std::move(m_out); }

private:
    Writer &open(char c)
    {
        separate();
        m_out += c;
        m_first = true;
        return *this;
    }
    Writer &close(char c)
    {
        m_out += c;
        m_first = false;
        return *this;
    }
    void separate()
    {
        if (!m_first && !m_afterKey)
            m_out += ',';
        m_first = false;
        m_afterKey = false;
    }

    std::string m_out;
    bool m_first = true;
    bool m_afterKey = false;
};

// 0xRRGGBB as CSS writes it.
inline std::string cssColour(std::uint32_t rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

} // namespace zumo::json
