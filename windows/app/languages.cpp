// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "languages.h"

#include "look/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Where the build puts the compiled catalogues among the resources, one for
// each catalogue it lists.
QString ProgramCatalogue(const QString &language)
{
    return QStringLiteral(":/i18n/quorvane_%1.qm").arg(language);
}

QTranslator &ProgramTranslator()
{
    static QTranslator translator;
    return translator;
}

QTranslator &QtTranslator()
{
    static QTranslator translator;
    return translator;
}

} // namespace

QStringList TranslatedLanguages()
{
    // The catalogues compiled in, by the name ProgramCatalogue gives them.
    // (Compared by hand: a name filter compiles a regular expression.)
    QStringList languages;
    const QString prefix = QStringLiteral("quorvane_");
    const QString suffix = QStringLiteral(".qm");
    for (const QString &file : QDir(QStringLiteral(":/i18n")).entryList(QDir::Files, QDir::Name)) {
        if (file.startsWith(prefix) && file.endsWith(suffix))
            languages << file.sliced(prefix.size(), file.size() - prefix.size() - suffix.size());
    }
    return languages;
}

QString ChosenLanguage(const QStringList &uiLanguages)
{
    const QStringList translated = TranslatedLanguages();
    for (const QString &name : uiLanguages) {
        // "de-AT", "de_AT.UTF-8" and "de" are all German.  (No regular
        // expression: compiling one costs more memory at start-up than the
        // rest of the preparation.)
        qsizetype end = 0;
        while (end < name.size() && !QStringLiteral("-_.@").contains(name.at(end)))
            ++end;
        const QString code = name.first(end);
        // The texts are written in English; the C locale is English too.
        if (code == QLatin1String("C") || code == QLatin1String("POSIX") ||
            QLocale::codeToLanguage(code) == QLocale::English)
            return {};
        if (translated.contains(code.toLower()))
            return code.toLower();
    }
    return {};
}

QString InstallTranslations(const QStringList &uiLanguages)
{
    QCoreApplication::removeTranslator(&ProgramTranslator());
    QCoreApplication::removeTranslator(&QtTranslator());
    SetPictureLanguage(QLocale(QLocale::English));
    const QString language = ChosenLanguage(uiLanguages);
    if (language.isEmpty() || !ProgramTranslator().load(ProgramCatalogue(language)))
        return {};
    // The pictures' lettering follows the texts, whatever the regional settings.
    SetPictureLanguage(QLocale(language));
    QCoreApplication::installTranslator(&ProgramTranslator());
    // Qt's own texts (context menus, the command line's "Usage") where its
    // catalogue is installed; without it they stay English.
    if (QtTranslator().load(QStringLiteral("qtbase_") + language,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&QtTranslator());
    return language;
}
