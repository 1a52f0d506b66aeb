// The desktop's window, drawn and fed by SDL2.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/console.h"
#include "platform/mouse_driver.h"
#include "platform/pointer_arrow.h"
#include "platform/poll_pacer.h"
#include "platform/program_end.h"
#include "platform/screenshot.h"
#include "platform/sdl/hand_tracker.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/speed_file.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "platform/window_scale.h"

namespace vantor {

namespace {

using clock = std::chrono::steady_clock;

// How often a resting poll looks for input: well inside one frame.
constexpr int idle_nap_ms = 8;
// How long the title holds a message (where a screenshot went, what a first run did).
constexpr auto message_title_time = std::chrono::seconds(4);
constexpr const char* window_title = "VANTOR";
constexpr const char* title_dash = " \xe2\x80\x94 ";  // an em dash
// The pointer's title changes at most this often.
constexpr auto title_step = std::chrono::milliseconds(250);

int button_bit(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 4;
        default: return 0;
    }
}

// What the hands do is taken in order, so that a key (F12) sees the screen as it
// is after every click before it.
bool is_input_event(Uint32 type) {
    return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
           type == SDL_KEYDOWN;
}

// Ctrl+C or a kill: the signal's number, set by the handler and read by the poll,
// which ends the run with 128 + it, as a shell reports an interrupted program.
volatile std::sig_atomic_t caught_signal = 0;

extern "C" void catch_signal(int number) { caught_signal = number; }

// Our handlers instead of SDL's, which would turn the signal into a quit event and
// the interruption into a normal end. A signal the caller ignores stays ignored
// (as for a program started in the background by a script).
class signal_catcher {
public:
    signal_catcher() {
        caught_signal = 0;
        for (int i = 0; i < count; ++i) {
            previous_[i] = std::signal(numbers[i], catch_signal);
            if (previous_[i] == SIG_IGN) std::signal(numbers[i], SIG_IGN);
        }
    }
    ~signal_catcher() {
        for (int i = 0; i < count; ++i)
            if (previous_[i] != SIG_ERR) std::signal(numbers[i], previous_[i]);
    }
    signal_catcher(const signal_catcher&) = delete;
    signal_catcher& operator=(const signal_catcher&) = delete;

    static int exit_status() { return caught_signal ? 128 + caught_signal : 0; }

private:
    static constexpr int count = 2;
    static constexpr int numbers[count] = {SIGINT, SIGTERM};
    using handler = void (*)(int);
    handler previous_[count] = {};
};

// The video drivers that show a window somewhere. SDL would fall back to ones
// that show nothing (offscreen, dummy), and probing Wayland without a Wayland
// session only prints a complaint.
std::string display_drivers() {
    std::string list;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
        if (name == "wayland" && !std::getenv("WAYLAND_DISPLAY")) continue;
        list += (list.empty() ? "" : ",") + name;
    }
    return list;
}

// A GL that draws on the processor (llvmpipe, as under Xvfb or in a virtual
// machine) costs several times what SDL's own software renderer does here.
bool gl_on_processor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using get_string = const unsigned char* (*)(unsigned);
    const auto get = reinterpret_cast<get_string>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned gl_renderer = 0x1F01;
    const unsigned char* name = get ? get(gl_renderer) : nullptr;
    if (!name) return false;
    const std::string_view n(reinterpret_cast<const char*>(name));
    for (const std::string_view soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (n.find(soft) != std::string_view::npos) return true;
    return false;
}

// A title in UTF-8. SDL hands it to Xlib, which converts it for _NET_WM_NAME by the
// C library's locale: in the "C" locale the program runs in, a title with any
// character past ASCII fails to convert, and the window keeps its old name. The
// locale is a UTF-8 one for the call only, so nothing else reads text differently.
void set_title(SDL_Window* window, const std::string& title) {
    const char* now = std::setlocale(LC_CTYPE, nullptr);
    const std::string before = now ? now : "C";
    const bool switched = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
    SDL_SetWindowTitle(window, title.c_str());
    if (switched) std::setlocale(LC_CTYPE, before.c_str());
}

class sdl_backend final : public backend, paced_backend {
public:
    explicit sdl_backend(window_options options) : options_(std::move(options)) {}
    ~sdl_backend() override {
        close_screen();
        if (video_) SDL_Quit();
        signals_.reset();
    }
    sdl_backend(const sdl_backend&) = delete;
    sdl_backend& operator=(const sdl_backend&) = delete;

    bool has_mouse() override;
    void open_screen() override;
    void close_screen() override;
    void poll(pointer_model& pointer) override;
    void serve_while_busy() override;
    void pointer_moved(const pointer_model&) override { hand_.driver_moved(); }
    void speed_chosen(const pointer_model& pointer) override { kept_speed_.keep(pointer.speed_x()); }
    std::string take_dropped_folder() override { return std::exchange(dropped_folder_, std::string()); }
    void say(const std::string& message) override;

private:
    bool input_waiting() override { return !input_.empty(); }
    void rest(int ms, bool settled) override;
    bool take_input(pointer_model& pointer) override;
    void show(const pointer_model& pointer, bool frame_changed) override;
    void handle(const SDL_Event& e, pointer_model& pointer);
    bool apply_input(pointer_model& pointer);
    void key(const SDL_KeyboardEvent& k, pointer_model& pointer);
    void click_by_key(std::uint8_t button);
    void dropped(const SDL_DropEvent& d);
    void screenshot();
    void show_message();
    void title_back_when_due();
    void title_of_pointer(const pointer_model& pointer);
    void place_cursor(const pointer_model& pointer);
    void put_cursor_on(screen_point p);
    void update_view(const pointer_model& pointer);
    void upload_frame();
    bool can_warp() const;
    screen_point to_screen(int wx, int wy) const;
    screen_point to_window(screen_point p) const;
    int default_scale() const;
    bool create_hidden_window(Uint32 renderer_flags);
    bool create_window();
    void destroy_window();
    void create_arrow();

    window_options options_;
    bool tried_video_ = false, video_ = false;
    std::unique_ptr<signal_catcher> signals_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_texture_ = nullptr;
    SDL_Texture* arrow_texture_ = nullptr;
    bool warp_works_ = true;

    // The picture inside the window, in renderer pixels, and the size of a
    // window coordinate in them (more than 1 on high-DPI displays).
    picture_place picture_;
    double pixels_per_x_ = 1, pixels_per_y_ = 1;

    poll_pacer pacer_;
    hand_tracker hand_;
    kept_speed kept_speed_;
    std::deque<SDL_Event> input_;
    // After a warp, motion reported before the cursor arrived is stale.
    bool skipping_ = false;
    screen_point skip_until_{};
    bool cursor_hidden_ = false;

    // A drop names a file or a folder; the first of a batch is the one opened.
    std::string dropped_folder_;
    bool drop_batch_taken_ = false;
    std::optional<clock::time_point> title_back_at_;
    std::string title_ = window_title;
    // The pointer's line is in the title from the first input on.
    bool title_follows_ = false;
    clock::time_point next_title_at_{};
    // A message said before the window was there, shown when it opens.
    std::string message_;
};

bool sdl_backend::has_mouse() {
    if (!tried_video_) {
        tried_video_ = true;
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
        SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        signals_ = std::make_unique<signal_catcher>();
        // A driver named in SDL_VIDEODRIVER is the user's choice and is kept. Set but
        // empty, it names none: SDL would then try them all, down to the offscreen one
        // where no hand can reach the mouse. The override outranks the empty variable.
        const std::string drivers = display_drivers();
        const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        if (!chosen || !*chosen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
        video_ = !drivers.empty() && SDL_Init(SDL_INIT_VIDEO) == 0;
        // The mouse is there: it moves at the speed the last run left, as the DOS
        // driver's did.
        if (video_) {
            kept_speed_.load_into(mouse_pointer());
        } else {
            console_warn(std::string("vantor: no display for a window (") + SDL_GetError() +
                         "); try --render OUT.png or --headless --script FILE\n");
        }
    }
    return video_;
}

int sdl_backend::default_scale() const {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return largest_window_scale(usable.w, usable.h);
}

// Hidden until its renderer is chosen, so that a second try shows no window.
bool sdl_backend::create_hidden_window(Uint32 renderer_flags) {
    const int scale = options_.scale > 0 ? options_.scale : default_scale();
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               screen_width * scale, screen_height * scale, flags);
    if (!window_) return false;
    SDL_SetWindowMinimumSize(window_, screen_width, screen_height);
    renderer_ = SDL_CreateRenderer(window_, -1, renderer_flags);
    if (!renderer_ && renderer_flags == 0) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    return renderer_ != nullptr;
}

bool sdl_backend::create_window() {
    if (!create_hidden_window(0)) return false;
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && gl_on_processor(renderer_)) {
        // A window made for GL keeps that make; the software renderer gets a new one.
        destroy_window();
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!create_hidden_window(SDL_RENDERER_SOFTWARE)) return false;
    }
    frame_texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                       screen_width, screen_height);
    if (!frame_texture_) return false;
    SDL_SetTextureScaleMode(frame_texture_, SDL_ScaleModeNearest);
    create_arrow();
    SDL_ShowWindow(window_);
    return true;
}

void sdl_backend::create_arrow() {
    std::uint32_t pixels[arrow::height][arrow::width];
    for (int y = 0; y < arrow::height; ++y)
        for (int x = 0; x < arrow::width; ++x) pixels[y][x] = arrow::argb(x, y);
    arrow_texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       arrow::width, arrow::height);
    if (!arrow_texture_) return;
    SDL_UpdateTexture(arrow_texture_, nullptr, pixels, sizeof pixels[0]);
    SDL_SetTextureBlendMode(arrow_texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(arrow_texture_, SDL_ScaleModeNearest);
}

void sdl_backend::open_screen() {
    if (window_ || !has_mouse()) return;
    if (!create_window()) {
        console_warn(std::string("vantor: cannot open the window: ") + SDL_GetError() + "\n");
        close_screen();
        end_program(1);
    }
    // The program reads no keys; text input would only wake an input method.
    SDL_StopTextInput();
    const char* driver = SDL_GetCurrentVideoDriver();
    warp_works_ = !(driver && std::strcmp(driver, "wayland") == 0);
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0)
        pacer_.set_frame_time(std::chrono::microseconds(1000000 / mode.refresh_rate));
    update_view(mouse_pointer());
    pacer_.show_now(mouse_pointer(), *this);
    show_message();
}

void sdl_backend::destroy_window() {
    if (arrow_texture_) SDL_DestroyTexture(arrow_texture_);
    if (frame_texture_) SDL_DestroyTexture(frame_texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    arrow_texture_ = frame_texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
}

void sdl_backend::close_screen() {
    destroy_window();
    input_.clear();
    hand_ = hand_tracker{};
    cursor_hidden_ = false;
    pacer_.reset();
    title_ = window_title;
    title_follows_ = false;
}

void sdl_backend::poll(pointer_model& pointer) {
    // Ends through the program's own unwinding: the window closes, nothing is written.
    if (const int status = signal_catcher::exit_status()) end_program(status);
    if (!window_) return;
    pacer_.poll(pointer, *this);
    title_back_when_due();
    title_of_pointer(pointer);
}

// The window's own events are answered and the hand's kept for the next poll.
void sdl_backend::serve_while_busy() {
    if (const int status = signal_catcher::exit_status()) end_program(status);
    if (!window_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (is_input_event(e.type)) input_.push_back(e);
        else handle(e, mouse_pointer());
    }
    pacer_.show_if_due(mouse_pointer(), *this);
}

// Sleeps until something happens, but no longer than ms. In short naps rather than
// SDL_WaitEventTimeout: SDL 2.26 ends such a wait early by
// sending an X event to the window over a second connection, which can reach the X
// server after the window is gone at the end of a run, and Xlib then ends the
// process with status 1.
void sdl_backend::rest(int ms, bool) {
    const auto until = clock::now() + std::chrono::milliseconds(ms);
    while (clock::now() < until) {
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || caught_signal) return;
        SDL_Delay(idle_nap_ms);
    }
}

// What the hand did, in order; then the system cursor goes where the pointer is.
bool sdl_backend::take_input(pointer_model& pointer) {
    // Stale motion is what was queued when the cursor was put somewhere: once a
    // later batch is through, nothing stale is left.
    const bool skipped_before = skipping_;
    bool active = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (is_input_event(e.type)) {
            input_.push_back(e);
        } else {
            handle(e, pointer);
            active = true;
        }
    }
    active = apply_input(pointer) || active;
    if (input_.empty() && skipped_before) skipping_ = false;
    place_cursor(pointer);
    return active;
}

// The first change of the buttons ends the batch; what follows waits while the
// new state holds.
bool sdl_backend::apply_input(pointer_model& pointer) {
    bool any = false;
    while (!input_.empty()) {
        const SDL_Event e = input_.front();
        if (e.type != SDL_MOUSEMOTION) title_follows_ = true;
        if (e.type == SDL_KEYDOWN) {
            input_.pop_front();
            any = true;
            key(e.key, pointer);
            continue;
        }
        if (e.type == SDL_MOUSEMOTION) {
            input_.pop_front();
            any = true;
            if (skipping_) {
                skipping_ = !(e.motion.x == skip_until_.x && e.motion.y == skip_until_.y);
                continue;
            }
            const screen_point before{pointer.x(), pointer.y()};
            hand_.hand_at(to_screen(e.motion.x, e.motion.y), can_warp(), pointer);
            if (pointer.x() != before.x || pointer.y() != before.y) title_follows_ = true;
            continue;
        }
        if (!pacer_.may_change_buttons()) break;
        input_.pop_front();
        const int bit = button_bit(e.button.button);
        const int buttons = e.type == SDL_MOUSEBUTTONDOWN ? pointer.buttons() | bit : pointer.buttons() & ~bit;
        if (buttons != pointer.buttons()) {
            pointer.set_buttons(buttons);
            pacer_.buttons_changed();
            return true;
        }
    }
    return any;
}

void sdl_backend::handle(const SDL_Event& e, pointer_model& pointer) {
    switch (e.type) {
        case SDL_QUIT: end_program(0);
        case SDL_DROPBEGIN: drop_batch_taken_ = false; return;
        case SDL_DROPFILE: dropped(e.drop); return;
        case SDL_DROPTEXT: SDL_free(e.drop.file); return;
        case SDL_DROPCOMPLETE: drop_batch_taken_ = false; return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: end_program(0);
                case SDL_WINDOWEVENT_LEAVE:
                case SDL_WINDOWEVENT_FOCUS_LOST: hand_.let_go(); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_DISPLAY_CHANGED: update_view(pointer); break;
                default: break;
            }
            pacer_.show_again();
            return;
        default: return;
    }
}

// Alt+Enter and F12 are the window's own. The arrows, Space and Enter are the
// keyboard's hand on the mouse driver: a move as the driver strides it, a click as
// the mouse's buttons go down and up, so every click rule holds as for the mouse.
void sdl_backend::key(const SDL_KeyboardEvent& k, pointer_model& pointer) {
    const SDL_Keycode code = k.keysym.sym;
    const bool alt = k.keysym.mod & KMOD_ALT, shift = k.keysym.mod & KMOD_SHIFT, ctrl = k.keysym.mod & KMOD_CTRL;
    const struct {
        SDL_Keycode code;
        int dx, dy;
    } arrows[] = {{SDLK_LEFT, -1, 0}, {SDLK_RIGHT, 1, 0}, {SDLK_UP, 0, -1}, {SDLK_DOWN, 0, 1}};
    for (const auto& a : arrows)
        if (code == a.code) {
            if (!alt && !(shift && ctrl))
                pointer.move_by_key(a.dx, a.dy, stride_for_keys(shift, ctrl));
            return;
        }
    if (k.repeat) return;  // a held key is one press, as a held button
    const bool enter = code == SDLK_RETURN || code == SDLK_KP_ENTER;
    if (enter && alt) {
        const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (code == SDLK_F12) {
        screenshot();
    } else if ((enter || code == SDLK_SPACE) && !alt && !ctrl) {
        click_by_key(shift ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT);
    }
}

// The button's press and release, next in line, taken as the mouse's are.
void sdl_backend::click_by_key(std::uint8_t button) {
    SDL_Event down{}, up{};
    down.type = SDL_MOUSEBUTTONDOWN;
    up.type = SDL_MOUSEBUTTONUP;
    down.button.button = up.button.button = button;
    input_.push_front(up);
    input_.push_front(down);
}

// A folder, or a file of one: the folder is the one to open. The last drop wins
// over one the main loop has not taken yet.
void sdl_backend::dropped(const SDL_DropEvent& d) {
    if (!d.file) return;
    const std::filesystem::path path(d.file);
    SDL_free(d.file);
    if (drop_batch_taken_) return;
    drop_batch_taken_ = true;
    std::error_code ec;
    dropped_folder_ = std::filesystem::is_directory(path, ec) ? path.string() : path.parent_path().string();
}

void sdl_backend::screenshot() {
    std::error_code ec;
    const std::string path = take_screenshot(std::filesystem::current_path(ec).string());
    if (path.empty()) return;
    say("screenshot written to " + path);
}

void sdl_backend::say(const std::string& message) {
    message_ = message;
    if (window_) show_message();
}

void sdl_backend::show_message() {
    if (message_.empty()) return;
    set_title(window_, window_title + (title_dash + std::exchange(message_, std::string())));
    title_back_at_ = clock::now() + message_title_time;
}

void sdl_backend::title_back_when_due() {
    if (!title_back_at_ || clock::now() < *title_back_at_) return;
    set_title(window_, title_);
    title_back_at_.reset();
}

// What is under the pointer in the title, from the first key press or motion on
// (a keyboard player's first key may move nothing); looked at every title_step, so
// the title also follows what changes under a still pointer.
void sdl_backend::title_of_pointer(const pointer_model& pointer) {
    if (!options_.describe_pointer || !title_follows_) return;
    const auto now = clock::now();
    if (now < next_title_at_) return;
    next_title_at_ = now + title_step;
    const std::string line = options_.describe_pointer(pointer.x(), pointer.y());
    const std::string title = line.empty() ? window_title : window_title + (title_dash + line);
    if (title == title_) return;
    title_ = title;
    if (!title_back_at_) set_title(window_, title_);  // the screenshot's message stays its time
}

bool sdl_backend::can_warp() const {
    return warp_works_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS);
}

void sdl_backend::place_cursor(const pointer_model& pointer) {
    if (const auto to = hand_.warp_to(pointer); to && can_warp()) put_cursor_on(*to);
    const bool hide = hand_.hides_cursor();
    if (hide != cursor_hidden_) {
        SDL_ShowCursor(hide ? SDL_DISABLE : SDL_ENABLE);
        cursor_hidden_ = hide;
    }
}

void sdl_backend::put_cursor_on(screen_point p) {
    const screen_point w = to_window(p);
    SDL_WarpMouseInWindow(window_, w.x, w.y);
    skipping_ = true;
    skip_until_ = w;
    hand_.warped(p);
}

void sdl_backend::update_view(const pointer_model& pointer) {
    int out_w = 0, out_h = 0, win_w = 0, win_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    SDL_GetWindowSize(window_, &win_w, &win_h);
    picture_ = letterbox(out_w, out_h);
    pixels_per_x_ = win_w > 0 ? double(out_w) / win_w : 1.0;
    pixels_per_y_ = win_h > 0 ? double(out_h) / win_h : 1.0;
    // The picture moved under the hand; the cursor moves with it.
    if (hand_.follows() && can_warp())
        put_cursor_on({pointer.x(), pointer.y()});
    else
        hand_.let_go();
}

screen_point sdl_backend::to_screen(int wx, int wy) const {
    const double px = (wx + 0.5) * pixels_per_x_ - picture_.x;
    const double py = (wy + 0.5) * pixels_per_y_ - picture_.y;
    return {static_cast<int>(std::floor(px / picture_.scale)), static_cast<int>(std::floor(py / picture_.scale))};
}

// The middle of the screen pixel, so it maps back to the same pixel.
screen_point sdl_backend::to_window(screen_point p) const {
    const double px = picture_.x + (p.x + 0.5) * picture_.scale;
    const double py = picture_.y + (p.y + 0.5) * picture_.scale;
    return {static_cast<int>(std::floor(px / pixels_per_x_)), static_cast<int>(std::floor(py / pixels_per_y_))};
}

void sdl_backend::show(const pointer_model& pointer, bool frame_changed) {
    if (frame_changed) upload_frame();
    const int scale = picture_.scale;
    const SDL_Rect picture{picture_.x, picture_.y, picture_.width, picture_.height};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, frame_texture_, nullptr, &picture);
    if (pointer.visible() && arrow_texture_) {
        const SDL_Rect at{picture.x + pointer.x() * scale, picture.y + pointer.y() * scale,
                          arrow::width * scale, arrow::height * scale};
        SDL_RenderSetClipRect(renderer_, &picture);
        SDL_RenderCopy(renderer_, arrow_texture_, nullptr, &at);
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

void sdl_backend::upload_frame() {
    std::uint32_t colour[16];
    for (int i = 0; i < 16; ++i) colour[i] = 0xFF000000u | palette_rgb[i];
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(frame_texture_, nullptr, &pixels, &pitch) != 0) return;
    const frame& f = screen();
    for (int y = 0; y < screen_height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
        for (int x = 0; x < screen_width; ++x) row[x] = colour[f.pixel[y][x] & 15];
    }
    SDL_UnlockTexture(frame_texture_);
}

}  // namespace

std::unique_ptr<backend> make_sdl_backend(const window_options& options) {
    return std::make_unique<sdl_backend>(options);
}

}  // namespace vantor
