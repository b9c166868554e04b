// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

// Outside the anonymous namespace: the macro declares the resource function.
static void RegisterCatalogues()
{
    Q_INIT_RESOURCE(quorvane);
}

namespace {

// Where the build puts the compiled catalogues among the resources.
QString ProgramCatalogue(const QString &language)
{
    return QStringLiteral(":/i18n/quorvane_%1.qm").arg(language);
}

QTranslator &ProgramTranslator()
{
    static QTranslator translator;
    return translator;
}

QString &Installed()
{
    static QString language;
    return language;
}

QTranslator &QtTranslator()
{
    static QTranslator translator;
    return translator;
}

} // namespace

QStringList TranslatedLanguages()
{
    return {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")};
}

QString ChosenLanguage(const QStringList &uiLanguages)
{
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
        if (TranslatedLanguages().contains(code.toLower()))
            return code.toLower();
    }
    return {};
}

QString InstallTranslations(const QStringList &uiLanguages)
{
    QCoreApplication::removeTranslator(&ProgramTranslator());
    QCoreApplication::removeTranslator(&QtTranslator());
    Installed().clear();
    const QString language = ChosenLanguage(uiLanguages);
    if (language.isEmpty() || !ProgramTranslator().load(ProgramCatalogue(language)))
        return {};
    Installed() = language;
    QCoreApplication::installTranslator(&ProgramTranslator());
    // Qt's own texts (context menus, the command line's "Usage") where its
    // catalogue is installed; without it they stay English.
    if (QtTranslator().load(QStringLiteral("qtbase_") + language,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&QtTranslator());
    return language;
}

std::unique_ptr<QTranslator> LoadProgramCatalogue(const QStringList &uiLanguages)
{
    const QString language = ChosenLanguage(uiLanguages);
    if (language.isEmpty())
        return nullptr;
    RegisterCatalogues();
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(ProgramCatalogue(language)))
        return nullptr;
    return catalogue;
}

QLocale ResourceLocale()
{
    return Installed().isEmpty() ? QLocale(QLocale::English) : QLocale(Installed());
}
