// A stand-in for the XDG desktop portal's FileChooser on a test's own session bus:
// it answers every OpenFile with the folder given, or as a cancelled dialog, and
// writes down what it was asked.
//   fake_portal ANSWER LOG     ANSWER: a folder's path, or "cancel"
// Once it owns the portal's name it writes "ready" to LOG; for each call, one line
// "OpenFile title=TITLE directory=true|false", then " current_folder=PATH" when given.
#include <gio/gio.h>

#include <cstdio>
#include <string>

namespace {

const char* introspection = R"(<node>
  <interface name="org.freedesktop.portal.FileChooser">
    <method name="OpenFile">
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="s" name="title" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
  </interface>
</node>)";

std::string answer, log_path;
GDBusNodeInfo* info = nullptr;

void note(const std::string& line) {
    if (FILE* f = std::fopen(log_path.c_str(), "a")) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

// The request's path, as the portal names it: the caller's unique name without
// the colon, dots as underscores, and the caller's token.
std::string request_path(const char* sender, const char* token) {
    std::string s = sender + 1;
    for (char& c : s)
        if (c == '.') c = '_';
    return std::string("/org/freedesktop/portal/desktop/request/") + s + "/" + token;
}

void on_call(GDBusConnection* bus, const char* sender, const char*, const char*, const char* method,
             GVariant* parameters, GDBusMethodInvocation* invocation, gpointer) {
    const char *parent = nullptr, *title = nullptr;
    GVariant* options = nullptr;
    g_variant_get(parameters, "(&s&s@a{sv})", &parent, &title, &options);
    const char* token = "t";
    g_variant_lookup(options, "handle_token", "&s", &token);
    gboolean directory = FALSE;
    g_variant_lookup(options, "directory", "b", &directory);
    const char* folder = nullptr;
    g_variant_lookup(options, "current_folder", "^&ay", &folder);
    note(std::string(method) + " title=" + title + " directory=" + (directory ? "true" : "false") +
         (folder ? std::string(" current_folder=") + folder : ""));
    const std::string handle = request_path(sender, token);
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", handle.c_str()));

    GVariantBuilder results;
    g_variant_builder_init(&results, G_VARIANT_TYPE_VARDICT);
    guint32 code = 1;
    if (answer != "cancel") {
        code = 0;
        char* uri = g_filename_to_uri(answer.c_str(), nullptr, nullptr);
        const char* uris[] = {uri, nullptr};
        g_variant_builder_add(&results, "{sv}", "uris", g_variant_new_strv(uris, 1));
        g_free(uri);
    }
    g_dbus_connection_emit_signal(bus, sender, handle.c_str(), "org.freedesktop.portal.Request", "Response",
                                  g_variant_new("(ua{sv})", code, &results), nullptr);
    g_variant_unref(options);
}

const GDBusInterfaceVTable vtable = {on_call, nullptr, nullptr, {}};

void on_bus(GDBusConnection* bus, const char*, gpointer) {
    g_dbus_connection_register_object(bus, "/org/freedesktop/portal/desktop", info->interfaces[0], &vtable,
                                      nullptr, nullptr, nullptr);
}

void on_name(GDBusConnection*, const char*, gpointer) { note("ready"); }

void on_name_lost(GDBusConnection*, const char*, gpointer loop) { g_main_loop_quit(static_cast<GMainLoop*>(loop)); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fake_portal ANSWER LOG\n");
        return 2;
    }
    answer = argv[1];
    log_path = argv[2];
    info = g_dbus_node_info_new_for_xml(introspection, nullptr);
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    g_bus_own_name(G_BUS_TYPE_SESSION, "org.freedesktop.portal.Desktop", G_BUS_NAME_OWNER_FLAGS_NONE, on_bus,
                   on_name, on_name_lost, loop, nullptr);
    g_main_loop_run(loop);
    return 0;
}
