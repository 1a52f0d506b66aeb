// The desktop portal's FileChooser over D-Bus. Part of the window's module: libdbus
// and what it pulls in are loaded only when a window run asks for a folder.
#include "platform/portal/portal.h"

#include <dbus/dbus.h>
#include <unistd.h>

#include <cctype>
#include <optional>
#include <string_view>

namespace vantor {

namespace {

constexpr const char* portal_name = "org.freedesktop.portal.Desktop";
constexpr const char* portal_path = "/org/freedesktop/portal/desktop";
constexpr const char* request_interface = "org.freedesktop.portal.Request";

// The path the portal gives the request of this token, known before the call so
// that we listen for the answer before it can come.
std::string request_path(const char* unique_name, const std::string& token) {
    std::string sender = unique_name + 1;  // without the ':'
    for (char& c : sender)
        if (c == '.') c = '_';
    return std::string(portal_path) + "/request/" + sender + "/" + token;
}

void add_entry(DBusMessageIter& dict, const char* key, int type, const void* value) {
    const char signature[2] = {static_cast<char>(type), '\0'};
    DBusMessageIter entry, variant;
    dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, signature, &variant);
    dbus_message_iter_append_basic(&variant, type, value);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(&dict, &entry);
}

// A byte string with its terminating NUL, as the portal takes a path.
void add_path_entry(DBusMessageIter& dict, const char* key, const std::string& path) {
    DBusMessageIter entry, variant, bytes;
    dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "ay", &variant);
    dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "y", &bytes);
    const char* data = path.c_str();
    dbus_message_iter_append_fixed_array(&bytes, DBUS_TYPE_BYTE, &data, static_cast<int>(path.size() + 1));
    dbus_message_iter_close_container(&variant, &bytes);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(&dict, &entry);
}

// OpenFile(parent_window, title, options) with a directory asked for.
DBusMessage* open_file_call(const std::string& title, const std::string& token, const std::string& start) {
    DBusMessage* call = dbus_message_new_method_call(portal_name, portal_path, "org.freedesktop.portal.FileChooser",
                                                     "OpenFile");
    if (!call) return nullptr;
    const char* parent = "";
    const char* title_text = title.c_str();
    const char* token_text = token.c_str();
    const dbus_bool_t yes = TRUE;
    DBusMessageIter args, options;
    dbus_message_iter_init_append(call, &args);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &parent);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &title_text);
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &options);
    add_entry(options, "handle_token", DBUS_TYPE_STRING, &token_text);
    add_entry(options, "directory", DBUS_TYPE_BOOLEAN, &yes);
    add_entry(options, "modal", DBUS_TYPE_BOOLEAN, &yes);
    if (!start.empty()) add_path_entry(options, "current_folder", start);
    dbus_message_iter_close_container(&args, &options);
    return call;
}

// The first of the URIs in a Response's results, or empty.
std::string first_uri(DBusMessageIter& results) {
    if (dbus_message_iter_get_arg_type(&results) != DBUS_TYPE_ARRAY) return "";
    DBusMessageIter dict;
    for (dbus_message_iter_recurse(&results, &dict); dbus_message_iter_get_arg_type(&dict) == DBUS_TYPE_DICT_ENTRY;
         dbus_message_iter_next(&dict)) {
        DBusMessageIter entry, variant, uris;
        dbus_message_iter_recurse(&dict, &entry);
        if (dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_STRING) continue;
        const char* key = nullptr;
        dbus_message_iter_get_basic(&entry, &key);
        if (std::string_view(key) != "uris" || !dbus_message_iter_next(&entry)) continue;
        dbus_message_iter_recurse(&entry, &variant);
        if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_ARRAY) continue;
        dbus_message_iter_recurse(&variant, &uris);
        if (dbus_message_iter_get_arg_type(&uris) != DBUS_TYPE_STRING) continue;
        const char* uri = nullptr;
        dbus_message_iter_get_basic(&uris, &uri);
        return uri;
    }
    return "";
}

// A local file:// URI's path, its %XX escapes undone; empty for any other URI.
std::string path_of_uri(const std::string& uri) {
    constexpr std::string_view scheme = "file://";
    if (uri.compare(0, scheme.size(), scheme) != 0) return "";
    const std::size_t start = uri.find('/', scheme.size());  // past an authority such as localhost
    if (start == std::string::npos) return "";
    std::string path;
    for (std::size_t i = start; i < uri.size(); ++i) {
        if (uri[i] == '%' && i + 2 < uri.size() && std::isxdigit(static_cast<unsigned char>(uri[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(uri[i + 2]))) {
            path += static_cast<char>(std::stoi(uri.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            path += uri[i];
        }
    }
    return path;
}

// The request's Response: 0 with the chosen URIs, 1 cancelled, 2 ended otherwise.
chooser_answer answer_of(DBusMessage* response) {
    DBusMessageIter args;
    if (!dbus_message_iter_init(response, &args) || dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_UINT32)
        return {};
    dbus_uint32_t code = 2;
    dbus_message_iter_get_basic(&args, &code);
    if (code == 1) return {chooser_answer::cancelled, ""};
    if (code != 0 || !dbus_message_iter_next(&args)) return {};
    const std::string path = path_of_uri(first_uri(args));
    if (path.empty()) return {};
    return {chooser_answer::chosen, path};
}

// The portal went away while its dialog was up: no answer will come.
bool portal_left(DBusMessage* m) {
    if (!dbus_message_is_signal(m, DBUS_INTERFACE_DBUS, "NameOwnerChanged")) return false;
    const char *name = nullptr, *old_owner = nullptr, *new_owner = nullptr;
    return dbus_message_get_args(m, nullptr, DBUS_TYPE_STRING, &name, DBUS_TYPE_STRING, &old_owner,
                                 DBUS_TYPE_STRING, &new_owner, DBUS_TYPE_INVALID) &&
           std::string_view(name) == portal_name && std::string_view(new_owner).empty();
}

class portal_call {
public:
    portal_call() { bus_ = dbus_bus_get_private(DBUS_BUS_SESSION, nullptr); }
    ~portal_call() {
        if (!bus_) return;
        dbus_connection_close(bus_);
        dbus_connection_unref(bus_);
    }
    portal_call(const portal_call&) = delete;
    portal_call& operator=(const portal_call&) = delete;

    chooser_answer ask(const std::string& title, const std::string& start) {
        if (!bus_) return {};
        // The program's own handlers stay: libdbus would otherwise end it on a lost bus.
        dbus_connection_set_exit_on_disconnect(bus_, FALSE);
        const std::string token = "vantor_" + std::to_string(::getpid());
        std::string request = request_path(dbus_bus_get_unique_name(bus_), token);
        listen("type='signal',interface='" + std::string(request_interface) + "',member='Response',path='" +
               request + "'");
        listen("type='signal',interface='org.freedesktop.DBus',member='NameOwnerChanged',arg0='" +
               std::string(portal_name) + "'");
        DBusMessage* call = open_file_call(title, token, start);
        if (!call) return {};
        DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus_, call, DBUS_TIMEOUT_USE_DEFAULT, nullptr);
        dbus_message_unref(call);
        if (!reply) return {};  // no portal, or none that chooses files
        const char* handle = nullptr;
        if (dbus_message_get_args(reply, nullptr, DBUS_TYPE_OBJECT_PATH, &handle, DBUS_TYPE_INVALID) &&
            request != handle) {
            // An older portal names the request its own way.
            request = handle;
            listen("type='signal',interface='" + std::string(request_interface) + "',member='Response',path='" +
                   request + "'");
        }
        dbus_message_unref(reply);
        return wait_for_response(request);
    }

private:
    void listen(const std::string& rule) { dbus_bus_add_match(bus_, rule.c_str(), nullptr); }

    // What came in with the call's reply is looked at before waiting for more.
    chooser_answer wait_for_response(const std::string& request) {
        do {
            while (DBusMessage* m = dbus_connection_pop_message(bus_)) {
                std::optional<chooser_answer> answer;
                const char* path = dbus_message_get_path(m);
                if (dbus_message_is_signal(m, request_interface, "Response") && path && request == path)
                    answer = answer_of(m);
                else if (portal_left(m))
                    answer = chooser_answer{};
                dbus_message_unref(m);
                if (answer) return *answer;
            }
        } while (dbus_connection_read_write(bus_, -1));
        return {};  // the bus went away
    }

    DBusConnection* bus_ = nullptr;
};

}  // namespace

chooser_answer ask_portal_on_bus(const std::string& title, const std::string& start) {
    return portal_call().ask(title, start);
}

}  // namespace vantor
