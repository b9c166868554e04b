// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

// A message Qt gave while the application object was being constructed.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

// The one line for the failure, from what Qt said about it.
QString FailureLine(const QString &fatal)
{
    const QString program = QCoreApplication::applicationName() + QLatin1String(": ");
    static const QRegularExpression missingPlugin(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    for (const HeldMessage &message : heldMessages) {
        const QRegularExpressionMatch match = missingPlugin.match(message.text);
        if (!match.hasMatch())
            continue;
        static const QRegularExpression available(
            QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"));
        return program + QStringLiteral("no window system plugin \"%1\": set QT_QPA_PLATFORM to "
                                        "one of those installed: %2")
                             .arg(match.captured(1), available.match(fatal).captured(1));
    }
    QString where;
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            where += QStringLiteral(" %1=%2").arg(QLatin1String(variable), value);
    }
    if (where.isEmpty())
        return program + QStringLiteral("cannot open a display: set DISPLAY (X11) or "
                                        "WAYLAND_DISPLAY (Wayland), or QT_QPA_PLATFORM=offscreen "
                                        "to run without one");
    return program + QStringLiteral("cannot open the display (%1): set DISPLAY (X11) or "
                                    "WAYLAND_DISPLAY (Wayland) to a running display server, or "
                                    "QT_QPA_PLATFORM=offscreen to run without one")
                         .arg(where.mid(1));
}

void Pass(const HeldMessage &message)
{
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    previousHandler(message.type, context, message.text);
}

void HoldMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Qt ends the construction with this fatal error when no platform
    // plugin could be started, whatever the reason.
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        std::fprintf(stderr, "%s\n", FailureLine(text).toLocal8Bit().constData());
        std::fflush(nullptr);
        std::_Exit(1);
    }
    heldMessages.append({type, QByteArray(context.category), text});
    if (type == QtFatalMsg) {
        // Any other fatal error stays Qt's, with what led up to it.
        qInstallMessageHandler(previousHandler);
        for (const HeldMessage &message : std::as_const(heldMessages))
            Pass(message);
    }
}

} // namespace

std::unique_ptr<QApplication> ConnectToDisplay(int &argc, char **argv)
{
    previousHandler = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : std::as_const(heldMessages))
        Pass(message);
    heldMessages.clear();
    return application;
}
