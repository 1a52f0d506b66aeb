#include "app/run.h"

#include <exception>
#include <new>
#include <string>

#include "app/command_output.h"
#include "app/commands.h"
#include "app/root_command.h"
#include "platform/program_end.h"
#include "platform/window.h"

namespace vantor {

namespace {

// `vantor COMMAND ...` runs the command's row, which ends with a failed write to
// standard output said; anything else is the window's or a
// headless run's command line.
int dispatch(int argc, char** argv, std::ostream& err) {
    if (argc > 1)
        if (const command* c = command_named(argv[1])) return checked_stdout(c->run(argc - 1, argv + 1, err), err);
    return root_command(argc, argv, err);
}

}  // namespace

// Memory that runs out, or any other failure nothing below expects, is a fatal stop
// with a word on stderr, never an abort; the window closes on the way out.
int run_app(int argc, char** argv, std::ostream& err) {
    const char* why = nullptr;
    std::string what;
    try {
        return dispatch(argc, argv, err);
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
