#pragma once
// The folders of the user and of the installation that the desktop program uses:
// where its small files are kept, where pictures go, where its shipped data is.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vantor {

// $XDG_CONFIG_HOME/vantor, else $HOME/.config/vantor (a relative XDG_CONFIG_HOME
// does not count, as XDG has it); empty when the environment names neither.
std::string config_folder();

// Where pictures go when the turn folder will not take them: the desktop's
// pictures folder (xdg-user-dir PICTURES), else ~/Pictures, else $HOME; empty
// when there is no home either.
std::string pictures_folder();

// Where the program's own files lie: the folder above the executable's bin/ once
// installed, then the executable's own folder (the build tree); none when the
// executable cannot be found.
std::vector<std::string> program_roots();
// The shipped data, share/vantor beside the executable's bin/ (or beside the
// executable itself, in the build tree); empty when it is not there.
std::string data_folder();
// The folder the program is installed under (the one holding share/vantor);
// empty when the data is not found.
std::string install_prefix();

// At most `most` bytes of a small file; nullopt when it cannot be read.
std::optional<std::string> read_small_file(const std::string& path, std::size_t most);

// Whether path is inside folder (or is it), after links are followed.
bool is_inside(const std::string& path, const std::string& folder);
// Whether the process may create files in the folder.
bool can_write_into(const std::string& folder);

}  // namespace vantor
