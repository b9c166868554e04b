// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include "console.h"
#include "languages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

namespace {

// The program's options; their texts in the language of the translators
// installed at the time.
struct Options {
    QCommandLineParser parser;
    QCommandLineOption help{
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Displays help on commandline options.")};
    QCommandLineOption version = [this] {
        parser.addOption(help);
        return parser.addVersionOption();
    }();

    explicit Options(const QStringList &arguments)
    {
        parser.setApplicationDescription(QCoreApplication::translate(
            "CommandLine", "Calculator for five measurement bridges: Wheatstone, Maxwell, Hay, "
                           "Schering and Wien."));
        // Qt's own options are single-dash words (-platform, -reverse); read as
        // clusters of letters, they could hold -h or -v.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        // A file name or an unknown option from a launcher changes nothing, so
        // the parse's errors are not reported.
        parser.parse(arguments);
    }
};

} // namespace

std::optional<int> AnswerCommandLine(int &argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    if (const Options asked(arguments);
        !asked.parser.isSet(asked.help) && !asked.parser.isSet(asked.version))
        return std::nullopt;

    // The usage line names the program as it was started; the texts are in
    // the desktop's language.
    const QCoreApplication application(argc, argv);
    InstallTranslations();
    const Options options(arguments);
    const QString text = options.parser.isSet(options.help)
                             ? options.parser.helpText()
                             : QCoreApplication::applicationName() + QLatin1Char(' ') +
                                   QCoreApplication::applicationVersion() + QLatin1Char('\n');
    ShowAnswer(text);
    return 0;
}
