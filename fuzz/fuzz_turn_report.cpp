// The turn report from the bytes: the input's parts, split at each "\n~~\n", are the
// reported turn's empire.txt, planet.txt and report.txt, then an older turn's, whose
// changes are added when it is given. Whatever the bytes, the page is UTF-8 with no
// control character but the line end, holds one style sheet and one script (its own),
// and outside them every '<' opens one of its own elements: no text of a file is markup.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_turns.h"
#include "report/turn_report.h"
#include "turn/diff.h"

namespace {

bool valid_utf8_text(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x20 && b != '\n') return false;
        const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n;
    }
    return true;
}

std::size_t count(std::string_view s, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = s.find(what); at != std::string_view::npos; at = s.find(what, at + 1)) ++n;
    return n;
}

// The page's own elements, as its '<' opens them: a name of its own, then '>' or its
// attributes, each a name and a quoted value or a name alone. A '<' that a file's text
// brought in unescaped would not read so (its quotes and '<' are escaped when they are).
bool own_element(std::string_view rest) {
    static const std::string_view names[] = {
        "!DOCTYPE", "html", "head", "meta", "title", "style", "body", "a", "header", "h1", "h2", "h3",
        "p", "nav", "ul", "li", "div", "label", "input", "output", "main", "section", "img", "table",
        "caption", "thead", "tbody", "tr", "th", "td", "strong", "span", "pre", "script", "details", "summary",
        "fieldset", "legend",
    };
    if (!rest.empty() && rest[0] == '/') rest.remove_prefix(1);
    std::size_t n = 0;
    while (n < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[n])) || rest[n] == '!')) ++n;
    bool known = false;
    for (const std::string_view name : names) known = known || rest.substr(0, n) == name;
    if (!known) return false;
    for (std::size_t i = n;;) {
        if (i >= rest.size()) return false;
        if (rest[i] == '>') return true;
        if (rest[i] != ' ') return false;
        std::size_t j = ++i;
        while (j < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[j])) || rest[j] == '-')) ++j;
        if (j == i) return false;
        if (j < rest.size() && rest[j] == '=') {
            if (j + 1 >= rest.size() || rest[j + 1] != '"') return false;
            const std::size_t close = rest.find('"', j + 2);
            if (close == std::string_view::npos) return false;
            i = close + 1;
        } else {
            i = j;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = parts_of(std::string(reinterpret_cast<const char*>(data), size));
    const vantor::turn_model turn = turn_of(parts, 0);
    const bool with_older = parts.size() > 3;
    const vantor::turn_diff changes = with_older ? vantor::diff_turns(turn_of(parts, 3), turn) : vantor::turn_diff{};
    const std::string html =
        vantor::turn_report_html({turn, "PNG", "fuzz", with_older ? &changes : nullptr, "older"});
    check(valid_utf8_text(html));
    check(count(html, "<script>") == 1 && count(html, "</script>") == 1);
    check(count(html, "<style>") == 1 && count(html, "</style>") == 1);
    std::string_view markup = html;
    const std::size_t style = markup.find("<style>"), style_end = markup.find("</style>");
    const std::size_t script = markup.find("<script>"), script_end = markup.find("</script>");
    check(style < style_end && style_end < script && script < script_end);
    check(count(html, "<img") == 1);  // the map's
    const std::string outside = std::string(markup.substr(0, style + 7)) +
                                std::string(markup.substr(style_end, script + 8 - style_end)) +
                                std::string(markup.substr(script_end));
    for (std::size_t at = outside.find('<'); at != std::string::npos; at = outside.find('<', at + 1))
        check(own_element(std::string_view(outside).substr(at + 1)));
    return 0;
}
