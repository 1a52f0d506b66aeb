/*
 * Undoes what a test may have changed in global state, one subsystem after another.
 */
#include "support/fixture.h"

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/mouse_driver.h"
#include "platform/surface.h"
#include "ui/mouse.h"

namespace vantor::test {

void reset_global_state() {
    fail_allocation(0);
    reset_surface();
    regs = REGS{};
    pointer_model& pointer = mouse_pointer();
    pointer.reset();
    pointer.set_speed(pointer_model::default_speed, pointer_model::default_speed, pointer_model::default_speed);
    pointer.set_buttons(0);
    install_backend(nullptr);
    // Tests may point the console at a local stream, so the pointer is dropped between tests.
    set_console_stream(nullptr);
    set_warning_stream(nullptr);
}

}  // namespace vantor::test
