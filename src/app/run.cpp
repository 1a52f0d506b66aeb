#include "app/run.h"

#include <exception>
#include <new>
#include <string>

#include "app/command_line.h"
#include "platform/program_end.h"
#include "platform/window.h"

namespace vantor {

// Memory that runs out, or any other failure nothing below expects, is a fatal stop
// with a word on stderr, never an abort; the window closes on the way out.
int run_app(int argc, char** argv, std::ostream& err) {
    const char* why = nullptr;
    std::string what;
    try {
        return run_command_line(argc, argv, err);
    } catch (const program_end& end) {
        install_backend(nullptr);
        return end.status;
    } catch (const std::bad_alloc&) {
        why = "out of memory";
    } catch (const std::exception& e) {
        why = "stopped by a failure";
        what = e.what();
    } catch (...) {
        why = "stopped by a failure";
    }
    install_backend(nullptr);
    err << "vantor: " << why << (what.empty() ? "" : ": ") << what << "\n";
    return 1;
}

}  // namespace vantor
