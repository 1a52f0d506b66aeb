/*
 * Builds JSON by appending to one string, while a stack with one flag per open bracket decides
 * where commas go; each value and key passes through before_value first.
 */
#include "turn/json_writer.h"

#include "turn/records.h"

namespace vantor {

void json_writer::before_value() {
    // A value after a key takes no comma, as the key has already written it: {"a":1,"b":2.
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (!filled_.empty()) {
        if (filled_.back()) out_ += ',';
        filled_.back() = true;
    }
}

json_writer& json_writer::open(char bracket) {
    before_value();
    out_ += bracket;
    filled_.push_back(false);
    return *this;
}

json_writer& json_writer::close(char bracket) {
    out_ += bracket;
    // The enclosing entry was marked filled when this bracket opened, so the next sibling gets its
    // comma.
    if (!filled_.empty()) filled_.pop_back();
    return *this;
}

json_writer& json_writer::key(std::string_view name) {
    before_value();
    out_ += json_string(name);
    out_ += ':';
    after_key_ = true;
    return *this;
}

json_writer& json_writer::number(long value) {
    before_value();
    out_ += std::to_string(value);
    return *this;
}

json_writer& json_writer::text(std::string_view cp437) {
    before_value();
    out_ += json_string(cp437);
    return *this;
}

json_writer& json_writer::utf8_text(std::string_view utf8) {
    before_value();
    append_json_utf8_string(out_, utf8);
    return *this;
}

json_writer& json_writer::null() {
    before_value();
    out_ += "null";
    return *this;
}

}  // namespace vantor
