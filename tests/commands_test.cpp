// The table of commands: the old spellings of the commands, and the one reference
// for options (the man page) against what --help lists.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "app/commands.h"
#include "app/export_command.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

// Compares descriptions of the command line that have to agree: each command with its older option
// spelling, the man page with --help, and the shell completion and JSON schema with the tables in
// the code. The first comparison runs both spellings and looks at everything they leave behind;
// the others pull words out of text with regular expressions. The lists of commands and tables
// come from commands() and export_tables(), so a new entry is tested without a change here and
// fails until the data files know it.
std::string sample(const std::string& name) { return "'" + source_path(name) + "'"; }

// What a run leaves that a script sees: its status, both streams, the file it wrote.
struct seen {
    int status;
    std::string out, err, file;
};

seen run_in(const temp_dir& tmp, const std::string& args, const std::string& file) {
    const binary_run r = run_binary(args, tmp.path());
    // An empty file name means that the command writes none; both sides then get an empty string
    // and compare equal.
    return {r.status, r.out, r.err, file.empty() ? "" : read_file(tmp.file(file))};
}

TEST(Commands, OldSpellingsGiveTheSameBytesAndStatus) {
    struct row {
        std::string command, old_spelling, file_a, file_b;
    };
    std::vector<row> rows;
    for (const char* turn : {"examples/demo", "examples/large", "tests/fixtures/fleets_box", "tests/fixtures/soak-only-cr"}) {
        const std::string dir = sample(turn);
        for (const std::string& table : export_tables()) {
            rows.push_back({"export " + table + " " + dir, "--export " + table + " " + dir, "", ""});
            rows.push_back({"export " + table + " --dir " + dir + " --format json",
                            "--dir " + dir + " --export " + table + " --format json", "", ""});
        }
        // The two runs share one folder, so the pictures need different names: with a single name
        // the first picture could pass for the second. Since stderr is compared too, a message for
        // such a row must not contain the picture's name.
        rows.push_back({"render a.png " + dir, dir + " --render b.png", "a.png", "b.png"});
        rows.push_back({"render a.png --dir " + dir, "--render b.png --dir " + dir, "a.png", "b.png"});
        rows.push_back({"check-colors " + dir, "--check-colors " + dir, "", ""});
    }
    // Rows without a directory use the working directory, which is the new temporary folder of
    // that row.
    rows.push_back({"export fleets", "--export fleets", "", ""});  // the current directory, empty
    rows.push_back({"render a.png", "--render b.png", "a.png", "b.png"});
    rows.push_back({"export fleets /no/such/turn", "--export fleets /no/such/turn", "", ""});
    rows.push_back({"render a.png /no/such/turn", "--render b.png /no/such/turn", "a.png", "b.png"});
    rows.push_back({"check-colors /no/such/turn", "--check-colors /no/such/turn", "", ""});
    rows.push_back({"check-colors " + sample("data/color-sets/deuteranopia"),
                    "--check-colors " + sample("data/color-sets/deuteranopia"), "", ""});
    for (const row& r : rows) {
        temp_dir tmp;
        const seen now = run_in(tmp, r.command, r.file_a);
        const seen before = run_in(tmp, r.old_spelling, r.file_b);
        EXPECT_EQ(now.status, before.status) << r.command;
        EXPECT_EQ(now.out, before.out) << r.command;
        EXPECT_EQ(now.err, before.err) << r.command;
        EXPECT_EQ(now.file, before.file) << r.command;
    }
}

TEST(Commands, TheDirectoryIsGivenOnce) {
    // Both places name the same folder, so the refusal is for giving it twice and not for a
    // conflict between two folders.
    const std::string dir = sample("examples/demo");
    for (const std::string& args : {"export fleets " + dir + " --dir " + dir, "render a.png " + dir + " --dir " + dir}) {
        temp_dir tmp;
        const binary_run r = run_binary(args, tmp.path());
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find(": give the turn directory once: DIR or --dir DIR\n"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "") << args;
        EXPECT_FALSE(std::filesystem::exists(tmp.file("a.png")));
    }
}

std::set<std::string> matches(const std::string& text, const std::string& pattern) {
    std::set<std::string> found;
    // The iterators keep a pointer to the regex, so it must be a named object that outlives the
    // loop. Each pattern passed in needs a first group, as only that is collected; the set drops
    // repeats.
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1].str());
    return found;
}

// The man page's options, written there as \-\-name (or \-o).
std::set<std::string> man_page_options(const std::string& man) {
    // Turns the escaped hyphens of the man page into plain ones, so \-\-dir becomes --dir.
    std::string plain = std::regex_replace(man, std::regex(R"(\\-)"), "-");
    // The character before an option must not be a small letter, a digit or a hyphen, so
    // check-colors does not yield -colors. A capital is allowed, and an option right after the
    // font escape \fB is still found.
    return matches(plain, R"((?:^|[^a-z0-9-])(--?[a-z][a-z-]*[a-z]|-[a-z])\b)");
}

std::set<std::string> help_options(const std::string& help) {
    // In help text an option follows white space, a comma or an opening bracket, as in [--dir
    // DIR].
    return matches(help, R"((?:^|[\s,\[])(--?[a-z][a-z-]*[a-z]|-[a-z])\b)");
}

TEST(Commands, TheManPageNamesEveryOptionOfHelpAndNoOther) {
    const std::string man = read_file(source_path("data/vantor.6.in"));
    ASSERT_FALSE(man.empty());
    const std::set<std::string> documented = man_page_options(man);
    std::set<std::string> offered;
    // The empty name stands for the program's own --help, before that of each command.
    std::vector<std::string> names = {""};
    for (const command& c : commands()) names.push_back(c.name);
    for (const std::string& name : names) {
        const binary_run r = run_binary(name + " --help");
        ASSERT_EQ(r.status, 0) << name;
        for (const std::string& option : help_options(r.out)) {
            EXPECT_TRUE(documented.count(option)) << "vantor " << name << " --help offers " << option;
            offered.insert(option);
        }
        if (!name.empty()) {
            // The man page escapes hyphens in command names as well, so check-colors is looked up
            // as check\-colors.
            const std::string in_man = std::regex_replace(name, std::regex("-"), R"(\-)");
            EXPECT_NE(man.find(".B vantor " + in_man), std::string::npos) << name;
        }
    }
    // In this direction only long options are checked; a short one has to be in the man page if
    // help lists it, but not the other way round.
    for (const std::string& option : documented)
        if (option.rfind("--", 0) == 0) EXPECT_TRUE(offered.count(option)) << "the man page names " << option;
}

// A line of the completion: `local NAME="word word ..."`.
std::vector<std::string> completion_words(const std::string& script, const std::string& name) {
    std::smatch m;
    // The name goes into the pattern unescaped, so it must be a plain word. If the line is absent,
    // the empty list returned differs from the expected names and the test fails.
    if (!std::regex_search(script, m, std::regex("local " + name + "=\"([^\"]*)\""))) return {};
    std::vector<std::string> words;
    // A named copy, because the iterators below point into this string.
    const std::string list = m[1].str();
    const std::regex word("[^ ]+");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), word); it != std::sregex_iterator(); ++it)
        words.push_back(it->str());
    return words;
}

TEST(Commands, TheCompletionAndTheSchemaKnowEveryCommandAndTable) {
    const std::string completion = read_file(source_path("data/vantor.bash-completion"));
    std::vector<std::string> names;
    for (const command& c : commands()) names.push_back(c.name);
    // Vectors are compared, so the order of the words counts as well as their presence.
    EXPECT_EQ(completion_words(completion, "commands"), names);
    EXPECT_EQ(completion_words(completion, "tables"), export_tables());
    const std::string schema = read_file(source_path("data/vantor.schema.json"));
    for (const std::string& table : export_tables()) {
        // The definition of a row is named for one row of the table.
        const std::string row = table.substr(0, table.size() - 1);
        // The last letter is cut off, so fleets becomes fleet; a table whose name forms its plural
        // otherwise would not fit. The schema must both refer to the definition and contain it,
        // and the search is for plain text, so the spacing in "fleet": { matters.
        EXPECT_NE(schema.find("\"#/$defs/" + row + "\""), std::string::npos) << table;
        EXPECT_NE(schema.find("\"" + row + "\": {"), std::string::npos) << table;
    }
}

}  // namespace
}  // namespace vantor::test
