#include "turn/records.h"

#include <cstdint>
#include <cstdio>
#include <ostream>

namespace vantor {

namespace {

// Unicode of the bytes 0x80-0xFF of code page 437.
constexpr std::uint16_t upper_half[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

void append_utf8(std::string& out, std::uint32_t u) {
    if (u < 0x80) {
        out += char(u);
    } else if (u < 0x800) {
        out += char(0xC0 | (u >> 6));
        out += char(0x80 | (u & 0x3F));
    } else {
        out += char(0xE0 | (u >> 12));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    }
}

std::string csv_text(const std::string& text) {
    std::string field = "\"";
    for (const char c : text) field += c == '"' ? std::string("\"\"") : std::string(1, c);
    return field + "\"";
}

}  // namespace

record_field text_field(const char* name, std::string value) { return {name, true, false, std::move(value)}; }
record_field number_field(const char* name, long value) { return {name, false, false, std::to_string(value)}; }
record_field absent_field(const char* name, bool text) { return {name, text, true, {}}; }

record_writer::record_writer(std::ostream& out, output_format format, const std::vector<const char*>& header)
    : out_(out), format_(format) {
    if (format_ == output_format::json) {
        out_ << '[';
        return;
    }
    for (std::size_t i = 0; i < header.size(); ++i) out_ << (i ? "," : "") << header[i];
    out_ << '\n';
}

void record_writer::add(const record& r) {
    if (format_ == output_format::csv) {
        for (std::size_t i = 0; i < r.size(); ++i) {
            if (i) out_ << ',';
            if (!r[i].absent) out_ << (r[i].text ? csv_text(r[i].value) : r[i].value);
        }
        out_ << '\n';
    } else {
        out_ << (first_ ? "\n " : ",\n ") << '{';
        for (std::size_t i = 0; i < r.size(); ++i) {
            out_ << (i ? ", " : "") << '"' << r[i].name << "\": ";
            if (r[i].absent) out_ << "null";
            else if (r[i].text) out_ << json_string(r[i].value);
            else out_ << r[i].value;
        }
        out_ << '}';
    }
    first_ = false;
}

void record_writer::finish() {
    if (format_ == output_format::json) out_ << (first_ ? "]\n" : "\n]\n");
}

void write_records(std::ostream& out, output_format format, const std::vector<const char*>& header,
                   const std::vector<record>& records) {
    record_writer w(out, format, header);
    for (const record& r : records) w.add(r);
    w.finish();
}

std::string cp437_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x80) out += c;
        else append_utf8(out, upper_half[b - 0x80]);
    }
    return out;
}

std::string json_string(std::string_view cp437) {
    std::string out = "\"";
    for (const char c : cp437_to_utf8(cp437)) {
        const unsigned char b = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (b < 0x20 || b == 0x7F) {
                    char esc[8];
                    std::snprintf(esc, sizeof esc, "\\u%04x", b);
                    out += esc;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

}  // namespace vantor
