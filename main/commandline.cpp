// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include "app/languages.h"
#include "console.h"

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
        parser.setApplicationDescription(
            QCoreApplication::translate("CommandLine",
                                        "Calculator for five measurement bridges: Wheatstone, "
                                        "Maxwell, Hay, Schering and Wien.") +
            QStringLiteral("\n") +
            QCoreApplication::translate("CommandLine",
                                        "Qt's own options (-platform, -style, -reverse, ...) "
                                        "are taken as well; any other option is refused."));
        // Qt's own options are single-dash words (-platform, -reverse); read as
        // clusters of letters, they could hold -h or -v.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        // Until the application object has taken Qt's own options, an option
        // unknown here may be one of them: the parse's errors wait.
        parser.parse(arguments);
    }
};

// The unknown option as it was typed, with its dashes and without a value.
QString AsTyped(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments.sliced(1)) {
        if (argument == QLatin1String("--"))
            break;
        QString typed = argument.section(QLatin1Char('='), 0, 0);
        qsizetype dashes = 0;
        while (dashes < typed.size() && typed.at(dashes) == QLatin1Char('-'))
            ++dashes;
        if (dashes > 0 && typed.sliced(dashes) == name)
            return typed;
    }
    return QStringLiteral("--") + name;
}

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

std::optional<int> RefuseUnknownOptions()
{
    const QStringList arguments = QCoreApplication::arguments();
    const Options options(arguments);
    const QStringList unknown = options.parser.unknownOptionNames();
    if (unknown.isEmpty())
        return std::nullopt;
    const QString line =
        QCoreApplication::translate("CommandLine",
                                    "%1: unknown option '%2'; '%1 --help' lists the options")
            .arg(QCoreApplication::applicationName(), AsTyped(arguments, unknown.first()));
    ShowFailure(line);
    return 2;
}
