#include "window_system.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace desktop {
namespace {

std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one look the same to callers; a string_view must not be built
    // from null.
    return value ? value : "";
}

// Whether one of Qt's platform plugins answers to the name, looked up where Qt looks.
bool pluginInstalled(std::string_view name) {
    QStringList folders = QCoreApplication::libraryPaths();
    for (QString& folder : folders)
        folder += QStringLiteral("/platforms");
    // This variable names the plugin folder itself, so it is added after the loop that appends
    // "/platforms", and is searched first.
    if (const std::string_view own = variable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.empty())
        folders.prepend(QString::fromLocal8Bit(own.data(), qsizetype(own.size())));
    const QString wanted = QString::fromUtf8(name.data(), qsizetype(name.size()));
    for (const QString& folder : folders) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            // The metadata is read without loading the plugin. A file that is no plugin gives
            // empty objects all the way down, and so no keys.
            const QJsonArray keys = QPluginLoader(file.filePath())
                                        .metaData()
                                        .value("MetaData")
                                        .toObject()
                                        .value("Keys")
                                        .toArray();
            for (const auto& key : keys)
                if (key.toString().compare(wanted, Qt::CaseInsensitive) == 0)
                    return true;
        }
    }
    return false;
}

std::string quoted(std::string_view text) {
    std::string shown(1, '"');
    return shown.append(text).append(1, '"');
}

// The X server named by DISPLAY, reached as the xcb plugin reaches it. The connection is held
// until the program ends: an X server whose last client goes away resets itself, and on a bare
// server (a kiosk's, with the game its one client) Qt's own connection, made while it resets,
// fails.
std::string whyNoXDisplay() {
    const std::string_view display = variable("DISPLAY");
    if (display.empty())
        return "DISPLAY is not set";
    static const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, nullptr), xcb_disconnect);
    const bool reached = xcb_connection_has_error(connection.get()) == 0;
    return reached ? std::string()
                   : "the X display " + quoted(display) + " named by DISPLAY cannot be reached";
}

// A platform named in QT_QPA_PLATFORM, without its options ("xcb:option=value").
std::string whyNot(std::string_view platform) {
    // Only xcb is tried against its server; for another platform an installed plugin is enough.
    if (!pluginInstalled(platform))
        return "the platform plugin " + quoted(platform) +
               " named by QT_QPA_PLATFORM is not installed";
    return platform == "xcb" ? whyNoXDisplay() : std::string();
}

// The platforms Qt is told to try in turn, in "name[:options];name..." form.
std::vector<std::string_view> namedPlatforms(std::string_view list) {
    std::vector<std::string_view> names;
    while (!list.empty()) {
        // Both limits deal with the last entry, which has no semicolon after it: `end` stays
        // inside the list, and the removal does not run past it. "wayland;xcb:a=b" gives "wayland"
        // and "xcb", while empty entries are dropped.
        const std::size_t end = std::min(list.find(';'), list.size());
        const std::string_view entry = list.substr(0, end);
        if (const std::string_view name = entry.substr(0, entry.find(':')); !name.empty())
            names.push_back(name);
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return names;
}

using Reply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;

// The window a window's property names, if the window exists and the property names one.
std::optional<xcb_window_t> namedWindow(xcb_connection_t* connection, xcb_window_t window,
                                        xcb_atom_t property) {
    const Reply reply(xcb_get_property_reply(
                          connection,
                          xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1),
                          nullptr),
                      std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) < int(sizeof(xcb_window_t)))
        return std::nullopt;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

} // namespace

// A window manager that follows the desktop's conventions names a check window of its own on
// the root window's _NET_SUPPORTING_WM_CHECK, and names it again on the check window itself. A
// manager that has stopped leaves the root's property behind, naming a window that is gone (or,
// its number given again, one of another program's).
bool windowManagerRuns() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return true;
    int number = 0;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, &number), xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return true;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (; screens.rem && number > 0; --number)
        xcb_screen_next(&screens);
    constexpr std::string_view Name = "_NET_SUPPORTING_WM_CHECK";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection.get(),
                              xcb_intern_atom(connection.get(), 1, Name.size(), Name.data()),
                              nullptr),
        std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE || !screens.rem)
        return false;
    const std::optional<xcb_window_t> check =
        namedWindow(connection.get(), screens.data->root, atom->atom);
    return check && namedWindow(connection.get(), *check, atom->atom) == check;
}

std::string whyNoWindow() {
    if (const std::string_view named = variable("QT_QPA_PLATFORM"); !named.empty()) {
        std::string why;
        for (const std::string_view platform : namedPlatforms(named)) {
            const std::string reason = whyNot(platform);
            // One usable platform settles it, whatever was wrong with those before it; the reasons
            // are reported together only when each one fails.
            if (reason.empty())
                return {};
            why += (why.empty() ? "" : "; ") + reason;
        }
        return why;
    }
    // Left to itself Qt opens its windows through Wayland when it is told of a Wayland display
    // and has the plugin for it, else through X.
    const bool wayland = !variable("WAYLAND_DISPLAY").empty();
    if (wayland && pluginInstalled("wayland"))
        return {};
    if (!wayland && variable("DISPLAY").empty())
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    const std::string why = whyNoXDisplay();
    // Past this point X has failed, and a Wayland display is named but has no plugin, so the
    // message gives both reasons.
    if (why.empty() || !wayland)
        return why;
    return why + ", and WAYLAND_DISPLAY needs Qt's wayland platform plugin (package qt6-wayland), "
                 "which is not installed";
}

} // namespace desktop
