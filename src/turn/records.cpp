#include "turn/records.h"

#include <cstdint>
#include <cstdio>
#include <ostream>

#include "data/cp437.h"

namespace vantor {

namespace {

std::string csv_text(const std::string& text) {
    std::string field = "\"";
    for (const char c : text) field += c == '"' ? std::string("\"\"") : std::string(1, c);
    return field + "\"";
}

void write_csv(std::ostream& out, const std::vector<const char*>& header, const std::vector<record>& records) {
    for (std::size_t i = 0; i < header.size(); ++i) out << (i ? "," : "") << header[i];
    out << '\n';
    for (const record& r : records) {
        for (std::size_t i = 0; i < r.size(); ++i) {
            if (i) out << ',';
            if (!r[i].absent) out << (r[i].text ? csv_text(r[i].value) : r[i].value);
        }
        out << '\n';
    }
}

void write_json(std::ostream& out, const std::vector<record>& records) {
    out << '[';
    for (std::size_t k = 0; k < records.size(); ++k) {
        out << (k ? ",\n " : "\n ") << '{';
        const record& r = records[k];
        for (std::size_t i = 0; i < r.size(); ++i) {
            out << (i ? ", " : "") << '"' << r[i].name << "\": ";
            if (r[i].absent) out << "null";
            else if (r[i].text) out << json_string(r[i].value);
            else out << r[i].value;
        }
        out << '}';
    }
    out << (records.empty() ? "]\n" : "\n]\n");
}

}  // namespace

record_field text_field(const char* name, std::string value) { return {name, true, false, std::move(value)}; }
record_field number_field(const char* name, long value) { return {name, false, false, std::to_string(value)}; }
record_field absent_field(const char* name, bool text) { return {name, text, true, {}}; }

void write_records(std::ostream& out, output_format format, const std::vector<const char*>& header,
                   const std::vector<record>& records) {
    if (format == output_format::csv) write_csv(out, header, records);
    else write_json(out, records);
}

std::string cp437_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x80) out += c;
        else append_utf8(out, cp437_unicode[b]);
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
