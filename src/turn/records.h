#pragma once
// Machine outputs of the turn model: a table is a list of records, each a row of
// named fields, written as CSV (a header line, then a line a record; text fields in
// double quotes with a quote doubled, numbers bare, an absent value empty) or as
// JSON (an array of objects; an absent value null). The turn files' bytes are code
// page 437; JSON carries them as UTF-8, CSV as UTF-8 too unless the raw bytes are
// asked for.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

struct record_field {
    const char* name;
    bool text;           // a string; otherwise a number
    bool absent = false;  // empty in CSV, null in JSON
    std::string value;   // the text, or the number's decimal digits
    bool utf8 = false;   // text of our own (the notes), not code page 437
};
using record = std::vector<record_field>;

record_field text_field(const char* name, std::string value);
record_field utf8_text_field(const char* name, std::string value);
record_field number_field(const char* name, long value);
record_field absent_field(const char* name, bool text = false);

enum class output_format { csv, json };

// How CSV and text carry the turn files' text: as UTF-8, or as their own bytes.
enum class text_encoding { utf8, cp437 };

// Records written as they come, so a long table is never held whole: the header (CSV)
// or the opening bracket (JSON) at once, each record as it is added, the end at finish.
class record_writer {
public:
    record_writer(std::ostream& out, output_format format, const std::vector<const char*>& header,
                  text_encoding encoding = text_encoding::utf8);
    void add(const record& r);
    void finish();

private:
    std::ostream& out_;
    output_format format_;
    text_encoding encoding_;
    bool first_ = true;
};

// The header names are given apart, so that an empty table still has its header.
void write_records(std::ostream& out, output_format format, const std::vector<const char*>& header,
                   const std::vector<record>& records, text_encoding encoding = text_encoding::utf8);

// Code page 437 bytes as UTF-8, each as the report shows it: the glyph the screen font
// draws for it (a picture for the codes below 0x20 and 0x7F, a blank for 0), the line
// end kept.
std::string cp437_to_utf8(std::string_view bytes);
// The text in the encoding asked for.
std::string encoded(std::string_view cp437, text_encoding encoding);

// A JSON string literal of code page 437 text: quoted, escaped, UTF-8.
std::string json_string(std::string_view cp437);
// The same of text that is UTF-8 already.
std::string json_utf8_string(std::string_view utf8);
// Appended to out: in the page's build a string built a byte at a time in a string of
// its own costs a call out to JavaScript's exception handling for every byte.
void append_json_utf8_string(std::string& out, std::string_view utf8);

}  // namespace vantor
