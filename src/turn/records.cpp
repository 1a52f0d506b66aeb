/*
 * Writes rows of named fields as CSV or JSON, turning code page 437 text into UTF-8 on the way
 * where asked. A record_writer puts out the opening when it is built, then takes one add for each
 * record and a last finish, without which JSON stays unclosed; write_records runs that order over
 * a ready list. A field's utf8 flag makes its text skip the conversion, which would garble text
 * that is UTF-8 already.
 */
#include "turn/records.h"

#include <cstdint>
#include <cstdio>
#include <ostream>

#include "data/cp437.h"

namespace vantor {

namespace {

// The quotes around the field let commas and line ends stand in it as they are; a "b" becomes "a
// ""b""".
std::string csv_text(const std::string& text) {
    std::string field = "\"";
    for (const char c : text) field += c == '"' ? std::string("\"\"") : std::string(1, c);
    return field + "\"";
}

}  // namespace

record_field text_field(const char* name, std::string value) { return {name, true, false, std::move(value)}; }
record_field utf8_text_field(const char* name, std::string value) {
    return {name, true, false, std::move(value), true};
}
record_field number_field(const char* name, long value) { return {name, false, false, std::to_string(value)}; }
record_field absent_field(const char* name, bool text) { return {name, text, true, {}}; }

// CSV takes its column names from header alone and JSON from the fields alone, so each record's
// fields must follow the header's order and number for the CSV columns to line up.
record_writer::record_writer(std::ostream& out, output_format format, const std::vector<const char*>& header,
                             text_encoding encoding)
    : out_(out), format_(format), encoding_(encoding) {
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
            // The comma goes out before the test for an absent value, so an empty cell still holds
            // its column.
            if (i) out_ << ',';
            if (r[i].absent) continue;
            if (!r[i].text) out_ << r[i].value;
            else out_ << csv_text(r[i].utf8 ? r[i].value : encoded(r[i].value, encoding_));
        }
        out_ << '\n';
    } else {
        out_ << (first_ ? "\n " : ",\n ") << '{';
        for (std::size_t i = 0; i < r.size(); ++i) {
            out_ << (i ? ", " : "") << '"' << r[i].name << "\": ";
            if (r[i].absent) out_ << "null";
            else if (r[i].text) out_ << (r[i].utf8 ? json_utf8_string(r[i].value) : json_string(r[i].value));
            else out_ << r[i].value;
        }
        out_ << '}';
    }
    first_ = false;
}

void record_writer::finish() {
    // With no record added, this closes the array as "[]". CSV needs no end.
    if (format_ == output_format::json) out_ << (first_ ? "]\n" : "\n]\n");
}

void write_records(std::ostream& out, output_format format, const std::vector<const char*>& header,
                   const std::vector<record>& records, text_encoding encoding) {
    record_writer w(out, format, header, encoding);
    for (const record& r : records) w.add(r);
    w.finish();
}

std::string cp437_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c);
        // Tab and carriage return go through the table like the other control codes; the line feed
        // alone is kept.
        if ((b >= 0x20 && b < 0x7F) || c == '\n') out += c;
        else append_utf8(out, cp437_unicode[b]);
    }
    return out;
}

std::string encoded(std::string_view cp437, text_encoding encoding) {
    return encoding == text_encoding::utf8 ? cp437_to_utf8(cp437) : std::string(cp437);
}

std::string json_string(std::string_view cp437) { return json_utf8_string(cp437_to_utf8(cp437)); }

void append_json_utf8_string(std::string& out, std::string_view utf8) {
    out += '"';
    for (std::size_t i = 0; i < utf8.size();) {
        // A run of bytes that need no escape goes over in one copy.
        std::size_t run = i;
        // Bytes from 0x80 up stay in the run, so characters of several bytes are copied whole.
        while (run < utf8.size() && utf8[run] != '"' && utf8[run] != '\\' &&
               static_cast<unsigned char>(utf8[run]) >= 0x20 && utf8[run] != 0x7F)
            ++run;
        out.append(utf8, i, run - i);
        if (run == utf8.size()) break;
        const char c = utf8[run];
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned char>(c));
                out += esc;
            }
        }
        i = run + 1;
    }
    out += '"';
}

std::string json_utf8_string(std::string_view utf8) {
    std::string out;
    append_json_utf8_string(out, utf8);
    return out;
}

}  // namespace vantor
