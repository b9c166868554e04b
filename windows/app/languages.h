// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The language of the program's texts: the desktop's first language the
// program speaks, or English.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

// The languages the program's texts are translated into, by ISO 639 code
// with the territory where the catalogue is one country's (pt_BR, zh_CN).
QStringList TranslatedLanguages();

// The translation to use for the desktop's languages in order of preference
// (as QLocale::uiLanguages() gives them): the code of the first one that is
// translated, or nothing where English (or C) comes first or none is.
QString ChosenLanguage(const QStringList &uiLanguages);

// Installs the program's catalogue and Qt's own for the chosen language on
// the application object, in place of those installed before; nothing for
// English. Returns the language's code, or nothing.
QString InstallTranslations(const QStringList &uiLanguages = QLocale::system().uiLanguages());

// The program's catalogue for the desktop's language, not installed: for
// the texts written before the application object exists. Nothing for
// English.
std::unique_ptr<QTranslator> LoadProgramCatalogue(
    const QStringList &uiLanguages = QLocale::system().uiLanguages());
