// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "languages.h"

#include "look/resourcelocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QResource>
#include <QTranslator>

#include <algorithm>

// Outside the anonymous namespace: the macro declares the resource function.
static void RegisterCatalogues()
{
    Q_INIT_RESOURCE(quorvane);
}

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
    // The catalogues compiled in, by the name ProgramCatalogue gives them,
    // read from the resource folder itself: QDir would load its file
    // engines, and a name filter compile a regular expression, at start-up.
    struct Folder : QResource {
        using QResource::children;
        using QResource::QResource;
    };
    RegisterCatalogues();
    QStringList files = Folder(QStringLiteral(":/i18n")).children();
    files.sort();
    QStringList languages;
    const QString prefix = QStringLiteral("quorvane_");
    const QString suffix = QStringLiteral(".qm");
    for (const QString &file : files) {
        if (file.startsWith(prefix) && file.endsWith(suffix))
            languages << file.sliced(prefix.size(), file.size() - prefix.size() - suffix.size());
    }
    return languages;
}

QString ChosenLanguage(const QStringList &uiLanguages)
{
    const QStringList translated = TranslatedLanguages();
    for (const QString &name : uiLanguages) {
        // "de-AT", "de_AT.UTF-8" and "de" are all German; "zh-Hant-TW" is
        // Chinese in Traditional script.  (No regular expression: compiling
        // one costs more memory at start-up than the rest of the preparation.)
        QStringList parts;
        qsizetype start = 0;
        for (qsizetype end = 0; end <= name.size(); ++end) {
            if (end == name.size() || QStringLiteral("-_.@").contains(name.at(end))) {
                parts.append(name.sliced(start, end - start).toLower());
                start = end + 1;
            }
            if (end < name.size() && (name.at(end) == u'.' || name.at(end) == u'@'))
                break; // the encoding and the modifier choose no language
        }
        const QString code = parts.value(0);
        // The texts are written in English; the C locale is English too.
        if (code == QLatin1String("c") || code == QLatin1String("posix") ||
            QLocale::codeToLanguage(code) == QLocale::English)
            return {};
        // Every Portuguese gets the Brazilian texts; Chinese the Simplified
        // ones, unless it is written in Traditional characters (Taiwan, Hong
        // Kong, Macao).
        if (code == QLatin1String("pt"))
            return QStringLiteral("pt_BR");
        if (code == QLatin1String("zh")) {
            const QStringList traditional = {QStringLiteral("hant"), QStringLiteral("tw"),
                                             QStringLiteral("hk"), QStringLiteral("mo")};
            if (std::any_of(parts.cbegin() + 1, parts.cend(),
                            [&](const QString &part) { return traditional.contains(part); }))
                continue;
            return QStringLiteral("zh_CN");
        }
        if (translated.contains(code))
            return code;
    }
    return {};
}

QString InstallTranslations(const QStringList &uiLanguages)
{
    QCoreApplication::removeTranslator(&ProgramTranslator());
    QCoreApplication::removeTranslator(&QtTranslator());
    SetResourceLocale(QLocale(QLocale::English));
    const QString language = ChosenLanguage(uiLanguages);
    if (language.isEmpty() || !ProgramTranslator().load(ProgramCatalogue(language)))
        return {};
    SetResourceLocale(QLocale(language));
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
