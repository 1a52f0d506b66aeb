// Which turn folder a window run opens (the folder given, the one it is in, the
// desktop's chooser, the last one opened, the demo), what a new turn folder gets
// for colours, and where screenshots go.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "app/turn_folder.h"
#include "data/colors.h"
#include "platform/child_process.h"
#include "platform/folder_chooser.h"
#include "platform/screenshot.h"
#include "platform/user_dirs.h"
#include "program/vantor.h"
#include "support/fixture.h"
#include "support/scoped_env.h"
#include "support/test_support.h"
#include "turn/turn.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;

// The tests compare this with the title the fake choosers were given, so it must match, letter for
// letter, the one pick_window_turn passes on.
const std::string chooser_title = "VANTOR: open a turn folder";

// Built from the test binary's own location, because the messages checked below print this path in
// full: the folder share/vantor beside VANTOR_BINARY.
std::string shipped_data() { return (fs::path(VANTOR_BINARY).parent_path() / "share" / "vantor").string(); }

// A user of their own: home, configuration, and a PATH that holds only the
// programs a test puts there; no session bus.
class DesktopUser : public vantor_test {
protected:
    // The folders are declared before the guards that take their paths. Members are built in this
    // order and destroyed in reverse, so the folders exist before the guards use them and outlast
    // them.
    temp_dir home, config, bin, runtime, here;
    scoped_env home_env{"HOME", home.path()};
    scoped_env config_env{"XDG_CONFIG_HOME", config.path()};
    scoped_env path_env{"PATH", bin.path()};
    scoped_env bus_env{"DBUS_SESSION_BUS_ADDRESS", std::nullopt};
    scoped_env runtime_env{"XDG_RUNTIME_DIR", runtime.path()};
    in_directory in_here{here.path()};

    void TearDown() override {
        // The colours in memory are not a member of this fixture, so what one test sets through
        // open_turn_folder would otherwise still be there for the next test in the same process.
        use_colors_in_memory("");
        vantor_test::TearDown();
    }

    // A program on PATH: a shell script that writes its arguments to NAME.args,
    // prints output and exits with status.
    void fake_program(const std::string& name, const std::string& output, int status) const {
        // Each run overwrites NAME.args, one argument a line, so the file tells of the last call
        // only. The output stands between single quotes and must hold none itself; printf adds no
        // line end, so callers that want one put it in. The interpreter is named by its full path,
        // so the narrowed PATH does not matter to it.
        const std::string script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                   bin.file(name + ".args") + "'\nprintf '%s' '" + output + "'\nexit " +
                                   std::to_string(status) + "\n";
        bin.write(name, script);
        // A newly written file has no execute permission, and without it the script could not be
        // run as a program.
        fs::permissions(bin.file(name), fs::perms::owner_all);
    }
    // Writes the text as it is, with no line end added, so that tests can also keep malformed
    // contents; a good entry has to bring its own "\n".
    void keep_last(const std::string& text) const {
        fs::create_directories(config.file("vantor"));
        config.write("vantor/last-turn", text);
    }
    // Gives "" when the program never ran, which is how tests show that nobody was asked. A run
    // without arguments would look the same.
    std::string asked(const std::string& name) const { return read_file(bin.file(name + ".args")); }
};

// ---- What a turn folder is -------------------------------------------------------------

TEST_F(DesktopUser, ATurnFolderHoldsAListingInAnyCase) {
    struct folder_case {
        const char* file;
        bool turn;
    };
    const folder_case cases[] = {{"empire.txt", true}, {"PLANET.TXT", true}, {"Report.Txt", true},
                                 {"colors.cfg", false}, {"empire.txt.bak", false}, {"notes.doc", false}};
    for (const folder_case& c : cases) {
        // A new folder for each case, so that a listing from an earlier case cannot make a later
        // one count as a turn.
        temp_dir d;
        d.write(c.file, "x");
        EXPECT_EQ(is_turn_folder(d.path()), c.turn) << c.file;
    }
    temp_dir with_a_folder;
    // The name alone is not enough: a directory called empire.txt is no listing.
    fs::create_directory(with_a_folder.file("empire.txt"));
    EXPECT_FALSE(is_turn_folder(with_a_folder.path())) << "a folder named empire.txt";
    EXPECT_FALSE(is_turn_folder(here.file("no-such-folder")));
}

// ---- The last turn folder --------------------------------------------------------------

TEST_F(DesktopUser, TheLastTurnFolderIsKeptAsItsPathAndALineEnd) {
    temp_dir turn;
    remember_turn_folder(turn.path());
    EXPECT_EQ(read_file(config.file("vantor/last-turn")), turn.path() + "\n");
    EXPECT_EQ(last_turn_folder(), turn.path());
}

TEST_F(DesktopUser, ABadLastTurnFileKeepsNoFolder) {
    temp_dir turn;
    // In order: an empty file, a path without its line end, a relative path, two lines, a folder
    // that does not exist, and a path far too long. The second differs from a good entry only by
    // the missing "\n", so a file cut short is not taken for a path.
    const std::string bad[] = {"", turn.path(), "relative/folder\n", turn.path() + "\n" + turn.path() + "\n",
                               here.file("gone") + "\n", std::string(9000, '/') + "\n"};
    for (const std::string& text : bad) {
        keep_last(text);
        EXPECT_EQ(last_turn_folder(), "") << text.substr(0, 40);
    }
}

// ---- Which folder a window run opens ---------------------------------------------------

TEST_F(DesktopUser, AFolderOrAFileGivenIsOpenedWithoutAsking) {
    // This answer would show up as the folder if the chooser were asked, and zenity.args would no
    // longer be empty.
    fake_program("zenity", "/elsewhere", 0);
    temp_dir turn;
    turn.copy_from("tests/fixtures/minimal");
    std::ostringstream err;
    EXPECT_EQ(pick_window_turn(turn.path(), false, err).folder, turn.path());
    // A file given stands for the folder that holds it.
    EXPECT_EQ(pick_window_turn(turn.file("empire.txt"), false, err).folder, turn.path());
    EXPECT_EQ(asked("zenity"), "");
    EXPECT_EQ(err.str(), "");
}

TEST_F(DesktopUser, ATurnHereIsOpenedWithoutAsking) {
    fake_program("zenity", "/elsewhere", 0);
    here.copy_from("tests/fixtures/minimal");
    std::ostringstream err;
    const window_turn t = pick_window_turn("", false, err);
    EXPECT_FALSE(t.cancelled);
    // An empty folder is a real answer here, so callers must look at cancelled to tell it from a
    // chooser that was closed.
    EXPECT_EQ(t.folder, "");  // the current folder
    EXPECT_EQ(asked("zenity"), "");
}

TEST_F(DesktopUser, ZenityAsksForADirectory) {
    temp_dir turn;
    fake_program("zenity", turn.path() + "\n", 0);
    std::ostringstream err;
    const window_turn t = pick_window_turn("", false, err);
    // The line end that the chooser prints after the path is not part of the folder.
    EXPECT_EQ(t.folder, turn.path());
    EXPECT_FALSE(t.cancelled || t.demo);
    // No --filename is passed, since no last turn folder has been kept for this user.
    EXPECT_EQ(asked("zenity"), "--file-selection\n--directory\n--title=" + chooser_title + "\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(DesktopUser, ChooseAsksEvenInATurnFolder) {
    here.copy_from("tests/fixtures/minimal");
    temp_dir turn;
    fake_program("zenity", turn.path() + "\n", 0);
    std::ostringstream err;
    // The second argument forces the question: with false, the turn in the current folder would be
    // opened as it is.
    EXPECT_EQ(pick_window_turn("", true, err).folder, turn.path());
}

TEST_F(DesktopUser, CancellingTheChooserOpensNothing) {
    fake_program("zenity", "", 1);
    // With a folder kept, a cancel wrongly treated as a missing chooser would go on to the
    // fallbacks, which print a line; the empty err below rules that out.
    keep_last(here.path() + "\n");
    std::ostringstream err;
    const window_turn t = pick_window_turn("", false, err);
    EXPECT_TRUE(t.cancelled);
    EXPECT_EQ(err.str(), "");
}

TEST_F(DesktopUser, KdialogAsksWhenThereIsNoZenity) {
    temp_dir turn;
    fake_program("kdialog", turn.path() + "\n", 0);
    std::ostringstream err;
    EXPECT_EQ(pick_window_turn("", false, err).folder, turn.path());
    // With no last folder kept, kdialog is started in the home folder.
    EXPECT_EQ(asked("kdialog"), "--title\n" + chooser_title + "\n--getexistingdirectory\n" + home.path() + "\n");
}

// zenity opens a folder named with its final slash; kdialog takes the folder itself.
TEST_F(DesktopUser, TheChoosersOpenInTheLastTurnFolder) {
    // Both folders are empty: the last one need only exist to be the chooser's starting place, and
    // the chosen one is returned without a listing in it.
    temp_dir last, turn;
    keep_last(last.path() + "\n");
    fake_program("zenity", turn.path() + "\n", 0);
    std::ostringstream err;
    EXPECT_EQ(pick_window_turn("", false, err).folder, turn.path());
    EXPECT_EQ(asked("zenity"), "--file-selection\n--directory\n--title=" + chooser_title + "\n--filename=" +
                                   last.path() + "/\n");
    // With zenity gone from PATH, the second run goes on to kdialog.
    fs::remove(bin.file("zenity"));
    fake_program("kdialog", turn.path() + "\n", 0);
    EXPECT_EQ(pick_window_turn("", false, err).folder, turn.path());
    EXPECT_EQ(asked("kdialog"), "--title\n" + chooser_title + "\n--getexistingdirectory\n" + last.path() + "\n");
}

TEST_F(DesktopUser, AChooserThatFailsIsNoChooser) {
    fake_program("zenity", "", 255);  // no display, or a broken install
    std::ostringstream err;
    // Status 255 without output means no chooser, whereas status 1 without output is a cancel that
    // ends the search. Each way of asking is called directly here, so that one cannot hide
    // another's result.
    EXPECT_EQ(ask_zenity(chooser_title).what, chooser_answer::no_chooser);
    EXPECT_EQ(ask_kdialog(chooser_title).what, chooser_answer::no_chooser);  // not on PATH
    EXPECT_EQ(ask_portal(chooser_title).what, chooser_answer::no_chooser);   // no bus
}

TEST_F(DesktopUser, WithoutAChooserTheLastTurnFolderOpens) {
    temp_dir last;
    // The last folder must still hold a turn to be opened without a chooser; an empty one leads to
    // the demo, as the next test shows.
    last.copy_from("tests/fixtures/minimal");
    keep_last(last.path() + "\n");
    std::ostringstream err;
    const window_turn t = pick_window_turn("", false, err);
    EXPECT_EQ(t.folder, last.path());
    EXPECT_FALSE(t.demo);
    EXPECT_EQ(err.str(), "vantor: no folder chooser here (the desktop portal, zenity or kdialog); opening the "
                         "last turn folder, " + last.path() + "\n");
}

TEST_F(DesktopUser, WithoutAChooserOrALastTurnTheDemoOpensWithOneLine) {
    temp_dir not_a_turn;  // kept, but no longer holding a turn
    keep_last(not_a_turn.path() + "\n");
    std::ostringstream err;
    const window_turn t = pick_window_turn("", false, err);
    EXPECT_EQ(t.folder, shipped_data() + "/examples/demo");
    EXPECT_TRUE(t.demo);
    EXPECT_EQ(err.str(), "vantor: no turn folder here and no folder chooser: this is the demo turn; open your "
                         "own with 'vantor FOLDER', or drop its folder on the window\n");
}

// ---- A new turn folder's colours -------------------------------------------------------

TEST_F(DesktopUser, ANewTurnFolderGetsTheLastFoldersColours) {
    temp_dir last;
    last.copy_from("tests/fixtures/minimal");
    last.write("Colors.CFG", "3 4\r\n");
    // The fixture brings its own colors.cfg; without it, the table under the other spelling is the
    // only one to be found.
    fs::remove(last.file("colors.cfg"));
    for (const char* name : {"empire.txt", "planet.txt", "report.txt"})
        fs::copy_file(source_path(std::string("tests/fixtures/minimal/") + name), here.file(name));
    std::ostringstream err;
    // The first argument is the folder to take colours from; the folder being opened is the
    // current one, here.
    open_turn_folder(last.path(), false, err);
    // The table is copied byte for byte, "\r\n" included, but under the lower-case name whatever
    // the source was called.
    EXPECT_EQ(here.read("colors.cfg"), "3 4\r\n");
    EXPECT_EQ(err.str(), "vantor: this turn folder had no colors.cfg; it now has the colours of " +
                             last.file("Colors.CFG") + "\n");
    EXPECT_EQ(last_turn_folder(), here.path());
}

TEST_F(DesktopUser, WithoutALastFolderANewTurnFolderGetsTheDefaultTable) {
    here.write("empire.txt", "");
    std::ostringstream err;
    open_turn_folder("", false, err);
    // The contents are compared with the source tree while the message names the shipped copy, so
    // the two must hold the same bytes.
    EXPECT_EQ(here.read("colors.cfg"), read_file(source_path("data/colors.cfg")));
    EXPECT_EQ(err.str(), "vantor: this turn folder had no colors.cfg; it now has the colours of " + shipped_data() +
                             "/colors.cfg\n");
}

TEST_F(DesktopUser, ATurnFolderWithColoursKeepsThem) {
    here.write("empire.txt", "");
    here.write("COLORS.CFG", "9 9\r\n");
    std::ostringstream err;
    open_turn_folder("", false, err);
    EXPECT_EQ(here.read("COLORS.CFG"), "9 9\r\n");
    // On a file system that tells case apart, this catches a second table written beside the one
    // already there.
    EXPECT_FALSE(fs::exists(here.file("colors.cfg")));
    EXPECT_EQ(err.str(), "");
}

TEST_F(DesktopUser, TheDemoIsNotKeptAsTheLastTurn) {
    temp_dir earlier;
    keep_last(earlier.path() + "\n");
    // open_turn_folder works on the current folder, so the test has to enter the demo first.
    in_directory demo(shipped_data() + "/examples/demo");
    std::ostringstream err;
    open_turn_folder("", true, err);
    EXPECT_EQ(last_turn_folder(), earlier.path());
    EXPECT_EQ(err.str(), "");
}

TEST_F(DesktopUser, AFolderThatTakesNoColorsCfgRunsOnTheColoursInMemory) {
    here.copy_from("tests/fixtures/minimal");
    // Read before the file is removed, since the run at the end needs a complete table, not a stub
    // like "3 4".
    const std::string colours = here.read("colors.cfg");
    fs::remove(here.file("colors.cfg"));
    // The name leads nowhere that can be written.
    fs::create_symlink(here.file("no-such-folder/colors.cfg"), here.file("colors.cfg"));
    temp_dir last;
    last.write("colors.cfg", colours);
    std::ostringstream err;
    // The copy fails at the dangling link, and the table is then held in memory; the scripted run
    // below depends on this call having come first.
    open_turn_folder(last.path(), false, err);
    EXPECT_EQ(err.str(), "vantor: this turn folder has no colors.cfg and cannot be given one (" +
                             here.file("colors.cfg") + ": No such file or directory); this run uses the colours of " +
                             last.file("colors.cfg") + " without saving them there\n");
    // The run starts with them: the welcome box over the map, no fatal stop.
    const run_result r = run_scripted("move 0 0\nhold 5\n", vantor_main);
    EXPECT_EQ(r.status, 0) << r.console;
    EXPECT_TRUE(r.script_ran_out);
    EXPECT_EQ(r.console.find("error reading colors.cfg"), std::string::npos) << r.console;
}

// ---- Where screenshots go --------------------------------------------------------------

TEST_F(DesktopUser, ScreenshotsGoToTheTurnFolderUnlessItIsTheInstallations) {
    temp_dir turn;
    EXPECT_EQ(screenshot_folder(turn.path()), turn.path());
    // Made before the next two checks, because without it the pictures folder would be the home
    // folder itself.
    fs::create_directory(home.file("Pictures"));
    EXPECT_EQ(screenshot_folder(shipped_data() + "/examples/demo"), home.file("Pictures"));
    EXPECT_EQ(screenshot_folder(here.file("no-such-folder")), home.file("Pictures"));
}

TEST_F(DesktopUser, ThePicturesFolderIsTheDesktopsElsePicturesElseHome) {
    // PATH holds no xdg-user-dir yet, so the desktop's setting cannot be asked for and the
    // fallbacks are seen alone: first home, then Pictures once it exists.
    EXPECT_EQ(pictures_folder(), home.path());
    fs::create_directory(home.file("Pictures"));
    EXPECT_EQ(pictures_folder(), home.file("Pictures"));
    if (!fs::exists("/usr/bin/xdg-user-dir")) GTEST_SKIP() << "xdg-user-dir is not installed";
    scoped_env with_usr_bin("PATH", bin.path() + ":/usr/bin:/bin");
    // Pictures exists as well by now, so getting Bilder shows that the desktop's setting comes
    // before the fallback.
    fs::create_directory(home.file("Bilder"));
    config.write("user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(pictures_folder(), home.file("Bilder"));
}

TEST(InsideAFolder, ComparesWholeNames) {
    struct inside_case {
        const char *path, *folder;
        bool inside;
    };
    // A folder is inside itself, with or without a final slash. "/usrlocal/turn" begins with the
    // letters of "/usr" but is another name, and "/usr/../home/turn" is resolved to "/home/turn"
    // before comparing.
    const inside_case cases[] = {{"/usr/share/vantor/examples/demo", "/usr", true},
                                 {"/usr", "/usr", true},
                                 {"/usr/", "/usr", true},
                                 {"/usrlocal/turn", "/usr", false},
                                 {"/home/player/turn", "/usr", false},
                                 {"/usr/../home/turn", "/usr", false},
                                 {"", "/usr", false}};
    for (const inside_case& c : cases) EXPECT_EQ(is_inside(c.path, c.folder), c.inside) << c.path;
}

// ---- Another program for an answer -----------------------------------------------------

TEST(ChildProcess, ItsStatusAndOutputOrNothingWhenNotThere) {
    // A status other than 0 still gives a result with its output; nothing is returned only when
    // the program cannot be started.
    const std::optional<child_result> r = run_child({"/bin/sh", "-c", "echo chosen; exit 3"});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 3);
    EXPECT_EQ(r->output, "chosen\n");
    EXPECT_FALSE(run_child({"vantor-no-such-program"}));
    // read meets the end of the input at once and leaves line empty. A child that shared the
    // test's own input could take text from it or wait on a terminal.
    const std::optional<child_result> quiet = run_child({"/bin/sh", "-c", "read line; echo \"[$line]\""});
    ASSERT_TRUE(quiet);
    EXPECT_EQ(quiet->output, "[]\n");  // its standard input is empty
}

}  // namespace
}  // namespace vantor::test
