#pragma once
// The program opens its turn files by bare name in the current directory, as the
// original did; a command works in its turn folder by changing into it for a scope.
// This is the one place that changes the working directory.
#include <filesystem>
#include <string>

namespace vantor {

class in_turn_folder {
public:
    // Changes into dir (an empty dir keeps the current directory); problem() says
    // why it could not, or why its list of files cannot be read. The directory it was in comes back at the end of the scope.
    explicit in_turn_folder(const std::string& dir);
    ~in_turn_folder();
    in_turn_folder(const in_turn_folder&) = delete;
    in_turn_folder& operator=(const in_turn_folder&) = delete;

    // Another folder for the rest of the scope (a turn dropped on the window);
    // false, with problem() saying why, when it cannot be entered.
    bool enter(const std::string& dir);
    bool entered() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }

private:
    std::filesystem::path back_;
    bool moved_ = false;
    std::string problem_;
};

}  // namespace vantor
