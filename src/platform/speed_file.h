#pragma once
// The pointer speed kept between runs of the window. The DOS mouse driver kept the
// speed the program set after the program ended; ours ends with the program, so the
// window backend keeps it in a small file of the user's configuration directory:
// $XDG_CONFIG_HOME/vantor/mouse-speed, else $HOME/.config/vantor/mouse-speed. The
// file holds one number, 1 to 100, and a line end.
#include <optional>
#include <string>
#include <string_view>

namespace vantor {

class pointer_model;

constexpr int slowest_kept_speed = 1, fastest_kept_speed = 100;

// Where the speed is kept; empty when the environment names no configuration
// directory (a relative XDG_CONFIG_HOME does not count, as XDG has it).
std::string speed_file_path();

// The speed a file's bytes hold: one number from 1 to 100, blanks and a line end
// around it allowed; anything else holds none.
std::optional<int> parse_speed_file(std::string_view bytes);
std::string speed_file_text(int speed);

class kept_speed {
public:
    // The kept speed, or the driver's default 50 when the file is missing or bad.
    int load();
    // The pointer moves at the kept speed, as the DOS driver's did after the last run.
    void load_into(pointer_model& pointer);
    // Writes the speed when it is not the one on file. A failure says so on stderr
    // once a run and changes nothing else; a speed outside 1 to 100 is not kept.
    void keep(int speed);

private:
    std::optional<int> on_file_;
    bool warned_ = false;
};

}  // namespace vantor
