// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A Qt generic plugin for the command-line test: loaded while the
// application object is constructed (QT_QPA_GENERIC_PLUGINS=qtmessages:KIND),
// it gives one warning of the kind asked for, as Qt's own code gives them:
// "none" without a category, "default" in Qt's default category, and
// "named" in a category of its own.

#include <QGenericPlugin>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcTest, "quorvane.test")
}

class MessagesPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "qtmessages.json")

public:
    QObject *create(const QString &, const QString &kind) override
    {
        if (kind == QLatin1String("none"))
            QMessageLogger().warning("a message of the test plugin");
        else if (kind == QLatin1String("default"))
            qWarning("a message of the test plugin");
        else if (kind == QLatin1String("named"))
            qCWarning(lcTest, "a message of the test plugin");
        return new QObject(this);
    }
};

#include "qtmessages.moc"
