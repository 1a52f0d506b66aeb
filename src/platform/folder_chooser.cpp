#include "platform/folder_chooser.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/child_process.h"

#ifdef VANTOR_HAVE_GIO
#include <gio/gio.h>
#endif

namespace vantor {

namespace {

std::string without_line_end(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

// A chooser program: 0 and the folder on its output, 1 cancelled; anything
// else, or not there at all, is no chooser.
chooser_answer ask_program(const std::vector<std::string>& argv) {
    const std::optional<child_result> r = run_child(argv);
    if (!r) return {};
    if (r->status == 1) return {chooser_answer::cancelled, ""};
    const std::string folder = without_line_end(r->output);
    if (r->status != 0 || folder.empty()) return {};
    return {chooser_answer::chosen, folder};
}

}  // namespace

chooser_answer ask_zenity(const std::string& title) {
    return ask_program({"zenity", "--file-selection", "--directory", "--title=" + title});
}

chooser_answer ask_kdialog(const std::string& title) {
    const char* home = std::getenv("HOME");
    return ask_program({"kdialog", "--title", title, "--getexistingdirectory", home ? home : "/"});
}

#ifdef VANTOR_HAVE_GIO

namespace {

constexpr const char* portal_name = "org.freedesktop.portal.Desktop";
constexpr const char* portal_path = "/org/freedesktop/portal/desktop";

// Without a session bus GIO would try to start one (dbus-launch): no bus, no portal.
bool session_bus_named() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

struct portal_reply {
    bool done = false;
    chooser_answer answer;
};

// The request's Response: 0 with the chosen URIs, 1 cancelled, 2 ended otherwise.
void on_response(GDBusConnection*, const char*, const char*, const char*, const char*, GVariant* parameters,
                 gpointer data) {
    auto* reply = static_cast<portal_reply*>(data);
    guint32 code = 2;
    GVariant* results = nullptr;
    g_variant_get(parameters, "(u@a{sv})", &code, &results);
    reply->done = true;
    if (code == 1) reply->answer = {chooser_answer::cancelled, ""};
    const char** uris = nullptr;
    if (code == 0 && g_variant_lookup(results, "uris", "^a&s", &uris) && uris && uris[0]) {
        if (char* path = g_filename_from_uri(uris[0], nullptr, nullptr)) {
            reply->answer = {chooser_answer::chosen, path};
            g_free(path);
        }
    }
    g_free(uris);
    if (results) g_variant_unref(results);
}

// The portal went away while its dialog was up: no answer will come.
void on_owner_changed(GDBusConnection*, const char*, const char*, const char*, const char*, GVariant* parameters,
                      gpointer data) {
    const char *name = nullptr, *old_owner = nullptr, *new_owner = nullptr;
    g_variant_get(parameters, "(&s&s&s)", &name, &old_owner, &new_owner);
    if (std::string_view(new_owner).empty()) static_cast<portal_reply*>(data)->done = true;
}

// The bus itself went away.
void on_closed(GDBusConnection*, gboolean, GError*, gpointer data) { static_cast<portal_reply*>(data)->done = true; }

// The path the portal gives the request of this token, known before the call so
// that the answer cannot come before we listen for it.
std::string request_path(GDBusConnection* bus, const std::string& token) {
    std::string sender = g_dbus_connection_get_unique_name(bus) + 1;  // without the ':'
    for (char& c : sender)
        if (c == '.') c = '_';
    return std::string(portal_path) + "/request/" + sender + "/" + token;
}

// One question to the portal. Its answers arrive in a main context of its own,
// made the thread's default before the bus is reached so that they all land there.
class portal_call {
public:
    portal_call() : context_(g_main_context_new()) {
        g_main_context_push_thread_default(context_);
        bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
        if (!bus_) return;
        // The program's own handlers stay: GIO would otherwise end it on a lost bus.
        g_dbus_connection_set_exit_on_close(bus_, FALSE);
        closed_handler_ = g_signal_connect(bus_, "closed", G_CALLBACK(on_closed), &reply_);
    }
    ~portal_call() {
        if (bus_) {
            for (guint id : subscriptions_) g_dbus_connection_signal_unsubscribe(bus_, id);
            g_signal_handler_disconnect(bus_, closed_handler_);
            g_object_unref(bus_);
        }
        g_main_context_pop_thread_default(context_);
        g_main_context_unref(context_);
    }
    portal_call(const portal_call&) = delete;
    portal_call& operator=(const portal_call&) = delete;

    void listen(const std::string& request) {
        subscriptions_.push_back(g_dbus_connection_signal_subscribe(
            bus_, portal_name, "org.freedesktop.portal.Request", "Response", request.c_str(), nullptr,
            G_DBUS_SIGNAL_FLAGS_NONE, on_response, &reply_, nullptr));
    }

    chooser_answer ask(const std::string& title) {
        if (!bus_) return {};
        const std::string token = "vantor_" + std::to_string(::getpid());
        // Listening before the call: the bus takes the match rule first, so no
        // answer is missed.
        const std::string request = request_path(bus_, token);
        listen(request);
        subscriptions_.push_back(g_dbus_connection_signal_subscribe(
            bus_, "org.freedesktop.DBus", "org.freedesktop.DBus", "NameOwnerChanged", "/org/freedesktop/DBus",
            portal_name, G_DBUS_SIGNAL_FLAGS_NONE, on_owner_changed, &reply_, nullptr));
        GVariantBuilder options;
        g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
        g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
        g_variant_builder_add(&options, "{sv}", "directory", g_variant_new_boolean(TRUE));
        g_variant_builder_add(&options, "{sv}", "modal", g_variant_new_boolean(TRUE));
        GError* error = nullptr;
        GVariant* handle = g_dbus_connection_call_sync(
            bus_, portal_name, portal_path, "org.freedesktop.portal.FileChooser", "OpenFile",
            g_variant_new("(ssa{sv})", "", title.c_str(), &options), G_VARIANT_TYPE("(o)"),
            G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
        if (!handle) {
            g_error_free(error);
            return {};
        }
        const char* path = nullptr;
        g_variant_get(handle, "(&o)", &path);
        // An older portal names the request its own way.
        if (request != path) listen(path);
        g_variant_unref(handle);
        while (!reply_.done) g_main_context_iteration(context_, TRUE);
        return reply_.answer;
    }

private:
    GMainContext* context_;
    GDBusConnection* bus_ = nullptr;
    std::vector<guint> subscriptions_;
    gulong closed_handler_ = 0;
    portal_reply reply_;
};

}  // namespace

chooser_answer ask_portal(const std::string& title) {
    if (!session_bus_named()) return {};
    return portal_call().ask(title);
}

#else

chooser_answer ask_portal(const std::string&) { return {}; }

#endif

chooser_answer choose_folder(const std::string& title) {
    for (auto ask : {ask_portal, ask_zenity, ask_kdialog})
        if (chooser_answer a = ask(title); a.what != chooser_answer::no_chooser) return a;
    return {};
}

}  // namespace vantor
