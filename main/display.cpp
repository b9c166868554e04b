// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display.h"

#include "app/languages.h"
#include "console.h"

#include <QByteArray>
#include <QList>
#ifdef Q_OS_WIN
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#endif
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <cstdlib>
#include <initializer_list>
#include <optional>

namespace {

// A message Qt gave while the application object was being constructed.
// Qt's own messages without a category carry none (not even "default"),
// and are passed on so.
struct HeldMessage {
    QtMsgType type;
    std::optional<QByteArray> category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

// The platform asked for, as Qt reads it: the -platform argument, else
// QT_QPA_PLATFORM; with how it was asked for, for the message.
struct Request {
    QString platform;
    QString how;
};
Request request;

Request RequestOf(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platform" || argument == "--platform") {
            const QString value = QString::fromLocal8Bit(argv[i + 1]);
            return {value, QStringLiteral("-platform ") + value};
        }
    }
    const QString value = qEnvironmentVariable("QT_QPA_PLATFORM");
    return {value, QStringLiteral("QT_QPA_PLATFORM=") + value};
}

// The program's catalogue in the desktop's language, loaded before the
// application object exists: the line below is written while Qt constructs
// it, when no translator can be installed yet.
std::unique_ptr<QTranslator> catalogue;

QString Translated(const char *text)
{
    const QString translation = catalogue ? catalogue->translate("Display", text) : QString();
    return translation.isEmpty() ? QString::fromUtf8(text) : translation;
}

// A window system, the platform plugins that reach it and what it needs,
// with the sentence for a display of it that cannot be opened: where its
// variable is not set, and where it names a display that does not answer.
struct WindowSystem {
    const char *plugin; // the plugin's name, or the start of its names
    const char *name;
    const char *variable;
    const char *package; // where Debian keeps its plugins apart from Qt's own
    const char *unset;   // %1: how it was asked for
    const char *unreachable; // %1: how it was asked for, %2: the variable's value
};

constexpr WindowSystem windowSystems[] = {
    {"xcb", "X11", "DISPLAY", nullptr,
     QT_TRANSLATE_NOOP("Display", "cannot open an X11 display (%1): set DISPLAY to a running X "
                                  "server, or QT_QPA_PLATFORM=offscreen to run without one"),
     QT_TRANSLATE_NOOP("Display", "cannot open the X11 display (%1, DISPLAY=%2): set DISPLAY to "
                                  "a running X server, or QT_QPA_PLATFORM=offscreen to run "
                                  "without one")},
    {"wayland", "Wayland", "WAYLAND_DISPLAY", "qt6-wayland",
     QT_TRANSLATE_NOOP("Display", "cannot open a Wayland display (%1): set WAYLAND_DISPLAY to "
                                  "the socket of a running Wayland compositor, or "
                                  "QT_QPA_PLATFORM=offscreen to run without one"),
     QT_TRANSLATE_NOOP("Display", "cannot open the Wayland display (%1, WAYLAND_DISPLAY=%2): set "
                                  "WAYLAND_DISPLAY to the socket of a running Wayland "
                                  "compositor, or QT_QPA_PLATFORM=offscreen to run without "
                                  "one")},
};

const WindowSystem *WindowSystemOf(const QString &plugin)
{
    for (const WindowSystem &system : windowSystems) {
        if (plugin.startsWith(QLatin1String(system.plugin)))
            return &system;
    }
    return nullptr;
}

// "NAME=value" for each of these variables that is set, joined by ", ".
QString SetVariables(std::initializer_list<const char *> variables)
{
    QStringList set;
    for (const char *variable : variables) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            set << QStringLiteral("%1=%2").arg(QLatin1String(variable), value);
    }
    return set.join(QLatin1String(", "));
}

// The one line for a platform plugin not found, with those that were.
QString MissingPluginLine(const QString &plugin, const QString &available)
{
    const QString program = QCoreApplication::applicationName() + QLatin1String(": ");
#ifdef Q_OS_WIN
    // The one plugin Windows needs comes with the program.
    if (plugin == QLatin1String("windows"))
        return program + Translated(QT_TRANSLATE_NOOP("Display",
                                                      "no window system plugin \"windows\": "
                                                      "install Quorvane again, its folder "
                                                      "lacks platforms\\qwindows.dll"));
#endif
    const WindowSystem *system = WindowSystemOf(plugin);
    if (system && system->package) {
        if (!request.platform.isEmpty())
            return program +
                   Translated(QT_TRANSLATE_NOOP("Display",
                                                "no window system plugin \"%1\": install the "
                                                "package %2, or set QT_QPA_PLATFORM to one of "
                                                "those installed: %3"))
                       .arg(plugin, QLatin1String(system->package), available);
        // Qt chose it for the session it found.
        QString session = SetVariables({system->variable, "XDG_SESSION_TYPE"});
        if (!session.isEmpty())
            session = QStringLiteral(" (%1)").arg(session);
        return program + Translated(QT_TRANSLATE_NOOP("Display",
                                                      "no window system plugin for the %1 "
                                                      "session%2: install the package %3"))
                             .arg(QLatin1String(system->name), session,
                                  QLatin1String(system->package));
    }
    return program + Translated(QT_TRANSLATE_NOOP("Display",
                                                  "no window system plugin \"%1\": set "
                                                  "QT_QPA_PLATFORM to one of those installed: "
                                                  "%2"))
                         .arg(plugin, available);
}

// The one line for the failure, from what Qt said about it.
QString FailureLine(const QString &fatal)
{
    const QString program = QCoreApplication::applicationName() + QLatin1String(": ");
    static const QRegularExpression missingPlugin(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression availablePlugins(
        QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"));
    const QString available = availablePlugins.match(fatal).captured(1);
    for (const HeldMessage &message : heldMessages) {
        const QRegularExpressionMatch match = missingPlugin.match(message.text);
        if (!match.hasMatch())
            continue;
        return MissingPluginLine(match.captured(1), available);
    }
#ifdef Q_OS_WIN
    const QString how =
        request.platform.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(request.how);
    return program + Translated(QT_TRANSLATE_NOOP("Display",
                                                  "cannot open the Windows desktop%1: start the "
                                                  "program in a user's desktop session, or set "
                                                  "QT_QPA_PLATFORM=offscreen to run without one"))
                         .arg(how);
#else
    // One window system asked for: only its own variable can help.
    if (!request.platform.contains(QLatin1Char(';'))) {
        if (const WindowSystem *system = WindowSystemOf(request.platform.section(QLatin1Char(':'), 0, 0))) {
            const QString value = qEnvironmentVariable(system->variable);
            return program + (value.isEmpty()
                                  ? Translated(system->unset).arg(request.how)
                                  : Translated(system->unreachable).arg(request.how, value));
        }
    }
    const QString where = SetVariables({"DISPLAY", "WAYLAND_DISPLAY"});
    if (where.isEmpty())
        return program + Translated(QT_TRANSLATE_NOOP(
                             "Display", "cannot open a display: set DISPLAY (X11) or "
                                        "WAYLAND_DISPLAY (Wayland), or QT_QPA_PLATFORM=offscreen "
                                        "to run without one"));
    return program + Translated(QT_TRANSLATE_NOOP(
                         "Display", "cannot open the display (%1): set DISPLAY (X11) or "
                                    "WAYLAND_DISPLAY (Wayland) to a running display server, or "
                                    "QT_QPA_PLATFORM=offscreen to run without one"))
                         .arg(where);
#endif
}

void Pass(const HeldMessage &message)
{
    const QMessageLogContext context(nullptr, 0, nullptr,
                                     message.category ? message.category->constData() : nullptr);
    previousHandler(message.type, context, message.text);
}

void HoldMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Qt ends the construction with this fatal error when no platform
    // plugin could be started, whatever the reason.
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        ShowFailure(FailureLine(text));
        std::_Exit(1);
    }
    std::optional<QByteArray> category;
    if (context.category)
        category = QByteArray(context.category);
    heldMessages.append({type, category, text});
    if (type == QtFatalMsg) {
        // Any other fatal error stays Qt's, with what led up to it.
        qInstallMessageHandler(previousHandler);
        for (const HeldMessage &message : std::as_const(heldMessages))
            Pass(message);
    }
}

#ifdef Q_OS_WIN
// The platform plugins Qt would find, by the names they answer to: those in
// the platforms folder of each library path, as Qt looks them up.
QStringList PlatformPlugins(int &argc, char **argv)
{
    const QCoreApplication probe(argc, argv);
    QStringList folders = QCoreApplication::libraryPaths();
    for (QString &folder : folders)
        folder += QLatin1String("/platforms");
    folders.prepend(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
    QStringList keys;
    for (const QString &folder : std::as_const(folders)) {
        if (folder.isEmpty())
            continue;
        for (const QFileInfo &file :
             QDir(folder).entryInfoList({QStringLiteral("*.dll")}, QDir::Files)) {
            const QJsonArray names = QPluginLoader(file.filePath())
                                         .metaData()
                                         .value(QLatin1String("MetaData"))
                                         .toObject()
                                         .value(QLatin1String("Keys"))
                                         .toArray();
            for (const QJsonValue &name : names)
                keys.append(name.toString().toLower());
        }
    }
    keys.removeDuplicates();
    keys.sort();
    return keys;
}
#endif

} // namespace

std::unique_ptr<QApplication> ConnectToDisplay(int &argc, char **argv)
{
    request = RequestOf(argc, argv);
    catalogue = LoadProgramCatalogue();
#ifdef Q_OS_WIN
    // Where no plugin answers to the platform asked for, Qt on Windows
    // shows a message box of its own and waits for it before it reports
    // the failure; the program looks first, and says it where its starter
    // reads it.
    const QString platform = request.platform.isEmpty() ? QStringLiteral("windows")
                                                        : request.platform.section(u':', 0, 0);
    if (!platform.contains(u';')) {
        const QStringList plugins = PlatformPlugins(argc, argv);
        if (!plugins.contains(platform.toLower())) {
            ShowFailure(MissingPluginLine(platform, plugins.join(QLatin1String(", "))));
            std::_Exit(1);
        }
    }
#endif
    previousHandler = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : std::as_const(heldMessages))
        Pass(message);
    heldMessages.clear();
    catalogue.reset();
    return application;
}
