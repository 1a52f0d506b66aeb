#pragma once
// JSON text built value by value, compact (no blanks): objects and arrays nest and
// the commas come by themselves. Text is code page 437 and goes out as UTF-8.
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

class json_writer {
public:
    json_writer& begin_object() { return open('{'); }
    json_writer& end_object() { return close('}'); }
    json_writer& begin_array() { return open('['); }
    json_writer& end_array() { return close(']'); }
    // The name of the next member of the object open.
    json_writer& key(std::string_view name);
    json_writer& number(long value);
    json_writer& text(std::string_view cp437);
    json_writer& utf8_text(std::string_view utf8);  // text of our own (the notes, HTML)
    json_writer& null();

    const std::string& str() const { return out_; }

private:
    void before_value();
    json_writer& open(char bracket);
    json_writer& close(char bracket);

    std::string out_;
    // One entry per object or array open: whether it holds a value yet.
    std::vector<bool> filled_;
    bool after_key_ = false;
};

}  // namespace vantor
