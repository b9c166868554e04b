// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as a launcher or a shell starts it: --help and --version,
// arguments it ignores, and a start where no display can be opened.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <sys/syscall.h>

namespace {

const QString Program = QStringLiteral(QUORVANE_BINARY);

// The environment of a start: the test's own with `unset` removed and `set`
// added.
QProcessEnvironment Environment(const QStringList &unset, const QStringList &set)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : unset)
        environment.remove(name);
    for (const QString &pair : set)
        environment.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return environment;
}

// Every way of reaching a display removed: what a start from a text
// console, a cron job or a service sees.
const QStringList DisplayVariables{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                   "XDG_SESSION_TYPE"};

struct Run {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QByteArray out;
    QByteArray err;
};

Run RunToEnd(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(Program, arguments);
    Run run;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.exitStatus = process.exitStatus();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Whether the process's main thread waits in poll(): the event loop's idle
// state, which it reaches only once the start-up is over.
bool WaitsInEventLoop(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/task/%1/syscall").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const int call = file.readAll().split(' ').constFirst().toInt();
#ifdef SYS_poll
    if (call == SYS_poll)
        return true;
#endif
    return call == SYS_ppoll;
}

// A display number with no X server behind it.
QString UnusedDisplay()
{
    int number = 999;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) ||
           QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
        ++number;
    return QStringLiteral(":%1").arg(number);
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void shouldPrintHelp_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("unset");
        QTest::newRow("--help") << "--help" << QStringList{};
        QTest::newRow("-h") << "-h" << QStringList{};
        QTest::newRow("--help without a display") << "--help" << DisplayVariables;
    }

    void shouldPrintHelp()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, unset);
        const Run run = RunToEnd({option}, Environment(unset, {}));
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith("Usage: " + Program.toLocal8Bit() + " [options]\n"),
                 run.out.constData());
        QVERIFY(run.out.contains("Wheatstone, Maxwell, Hay, Schering and Wien"));
        QVERIFY(run.out.contains("-h, --help"));
        QVERIFY(run.out.contains("-v, --version"));
        QCOMPARE(run.err, QByteArray());
    }

    void shouldPrintVersion_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("unset");
        QTest::newRow("--version") << QStringList{"--version"} << QStringList{};
        QTest::newRow("-v") << QStringList{"-v"} << QStringList{};
        QTest::newRow("among ignored arguments")
            << QStringList{"file.txt", "--unknown", "--version", "-x"} << QStringList{};
        QTest::newRow("without a display") << QStringList{"--version"} << DisplayVariables;
    }

    void shouldPrintVersion()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, unset);
        const Run run = RunToEnd(arguments, Environment(unset, {}));
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray("quorvane " QUORVANE_VERSION "\n"));
        QCOMPARE(run.err, QByteArray());
    }

    // What a launcher may pass (a file, a field code left unexpanded, an
    // option of another program, a word that holds the letters h and v)
    // changes nothing: the program starts and waits for the user.
    void shouldIgnoreOtherArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("a file") << QStringList{"/tmp/measurements.txt"};
        QTest::newRow("a field code") << QStringList{"%U"};
        QTest::newRow("unknown options") << QStringList{"--new-window", "-x", "--"};
        QTest::newRow("a word with h and v") << QStringList{"-hv-word"};
    }

    void shouldIgnoreOtherArguments()
    {
        QFETCH(QStringList, arguments);
        QProcess process;
        process.setProcessEnvironment(Environment({}, {"QT_QPA_PLATFORM=offscreen"}));
        process.start(Program, arguments);
        QVERIFY(process.waitForStarted());
        const bool idle = QTest::qWaitFor(
            [&] {
                return process.state() != QProcess::Running ||
                       WaitsInEventLoop(process.processId());
            },
            30000);
        const bool running = process.state() == QProcess::Running;
        process.terminate();
        process.waitForFinished();
        QVERIFY2(running, process.readAllStandardError().constData());
        QVERIFY(idle);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
    }

    void shouldReportMissingDisplay_data()
    {
        QTest::addColumn<QStringList>("set");
        QTest::addColumn<QString>("line");
        const QString noDisplay = "quorvane: cannot open a display: set DISPLAY (X11) or "
                                  "WAYLAND_DISPLAY (Wayland), or QT_QPA_PLATFORM=offscreen to run "
                                  "without one\n";
        QTest::newRow("nothing set") << QStringList{} << noDisplay;
        QTest::newRow("X11 asked for") << QStringList{"QT_QPA_PLATFORM=xcb"} << noDisplay;
        const QString unused = UnusedDisplay();
        QTest::newRow("no X server at DISPLAY")
            << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + unused}
            << "quorvane: cannot open the display (DISPLAY=" + unused +
                   "): set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running display "
                   "server, or QT_QPA_PLATFORM=offscreen to run without one\n";
        QTest::newRow("no such plugin")
            << QStringList{"QT_QPA_PLATFORM=nonesuch"}
            << "quorvane: no window system plugin \"nonesuch\": set QT_QPA_PLATFORM to one of "
               "those installed: ";
    }

    void shouldReportMissingDisplay()
    {
        QFETCH(QStringList, set);
        QFETCH(QString, line);
        const Run run = RunToEnd({"file.txt"}, Environment(DisplayVariables, set));
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith(line.toUtf8()), run.err.constData());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.endsWith('\n'));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
