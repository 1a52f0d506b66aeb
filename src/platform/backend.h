#pragma once
// The one thing that differs between the window and the headless run: where the
// hand on the mouse comes from and where the frame goes.
#include <memory>
#include <string>

namespace vantor {

class pointer_model;

class backend {
public:
    virtual ~backend() = default;

    // Whether there is a mouse at all (the driver's reset answers this).
    virtual bool has_mouse() = 0;
    virtual void open_screen() = 0;
    virtual void close_screen() = 0;

    // Every mouse poll lands here: take what the hand did since the last poll into
    // the pointer, present the frame if it changed, and rest when nothing happens.
    virtual void poll(pointer_model& pointer) = 0;

    // Long work between two polls: answer the window, take no input into the pointer.
    virtual void serve_while_busy() {}

    // The driver moved the pointer by itself (function 4, or a confinement).
    virtual void pointer_moved(const pointer_model&) {}
    // The program set the pointer speed (function 1Ah).
    virtual void speed_set(const pointer_model&) {}
    // The player chose the pointer's speed: the window keeps it for the next run.
    virtual void speed_chosen(const pointer_model&) {}
    // A turn folder dropped on the window since the last ask, or empty; asking
    // takes it.
    virtual std::string take_dropped_folder() { return {}; }
    // A line for the player beside the screen (the window's title, for a while); the
    // caller has said it on stderr too.
    virtual void say(const std::string&) {}
};

// Installs b as the current backend; the previous one is destroyed.
void install_backend(std::unique_ptr<backend> b);
backend& current_backend();
bool backend_installed();

}  // namespace vantor
