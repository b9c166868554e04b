// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as a launcher or a shell starts it: --help and --version,
// arguments it ignores, and a start where no display can be opened.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/syscall.h>
#endif

namespace {

const QString Program = QStringLiteral(QUORVANE_BINARY);

#ifdef Q_OS_WIN
// A program reads its output with Windows' line ends as the C library writes
// them in text mode; read in text mode, they are "\n" again.
constexpr QIODevice::OpenMode ReadMode = QIODevice::ReadWrite | QIODevice::Text;
#else
constexpr QIODevice::OpenMode ReadMode = QIODevice::ReadWrite;
#endif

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

// A start that should end by itself: one that opens the windows instead
// fails in seconds, not at the test's timeout.
Run RunToEnd(const QStringList &arguments, const QProcessEnvironment &environment,
             const QString &program = Program)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments, ReadMode);
    Run run;
#ifdef Q_OS_WIN
    constexpr int limit = 20000; // a start under Wine takes seconds of its own
#else
    constexpr int limit = 5000;
#endif
    if (!process.waitForFinished(limit)) {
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

#ifdef Q_OS_WIN
// The program shows its window on the desktop, which it does as the last
// step of its start-up.
const QString IdlePlatform = QStringLiteral("QT_QPA_PLATFORM=windows");

struct ShownWindowSearch {
    DWORD pid;
    bool found = false;
};

BOOL CALLBACK FindShownWindow(HWND window, LPARAM search)
{
    auto *wanted = reinterpret_cast<ShownWindowSearch *>(search);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wanted->found = owner == wanted->pid && IsWindowVisible(window);
    return !wanted->found;
}

bool WaitsInEventLoop(qint64 pid)
{
    ShownWindowSearch search{static_cast<DWORD>(pid)};
    EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void End(QProcess &process)
{
    process.terminate(); // WM_CLOSE to its windows
    if (!process.waitForFinished())
        process.kill();
}
#else
const QString IdlePlatform = QStringLiteral("QT_QPA_PLATFORM=offscreen");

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

void End(QProcess &process)
{
    process.terminate();
    process.waitForFinished();
}
#endif

#ifndef Q_OS_WIN
// A display number with no X server behind it.
QString UnusedDisplay()
{
    int number = 999;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) ||
           QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
        ++number;
    return QStringLiteral(":%1").arg(number);
}
#endif

// The program copied into a folder of its own, with a qt.conf that gives it
// a plugin folder of the platform plugins named (Qt's own, linked): a
// machine with or without Debian's qt6-wayland, whatever this one has.
class ProgramWithPlatforms {
public:
    explicit ProgramWithPlatforms(const QStringList &platforms)
    {
        const QString platformsFolder = folder.filePath(QStringLiteral("plugins/platforms"));
        if (!folder.isValid() || !QDir().mkpath(platformsFolder) || !QFile::copy(Program, path())) {
            error = QStringLiteral("cannot copy the program into ") + folder.path();
            return;
        }
        const QString installed =
            QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/");
        for (const QString &platform : platforms) {
#ifdef Q_OS_WIN
            // Windows links no files; a copy serves.
            const QString file = QStringLiteral("q%1.dll").arg(platform);
            if (!QFile::copy(installed + file, platformsFolder + QLatin1Char('/') + file)) {
#else
            const QString file = platform == QLatin1String("wayland")
                                     ? QStringLiteral("libqwayland-generic.so")
                                     : QStringLiteral("libq%1.so").arg(platform);
            if (!QFile::link(installed + file, platformsFolder + QLatin1Char('/') + file)) {
#endif
                error = QStringLiteral("no platform plugin ") + installed + file;
                return;
            }
        }
        QFile conf(folder.filePath(QStringLiteral("qt.conf")));
        if (!conf.open(QIODevice::WriteOnly) ||
            conf.write("[Paths]\nPlugins=" + folder.filePath("plugins").toUtf8() + '\n') < 0)
            error = QStringLiteral("cannot write ") + conf.fileName();
    }

    QString path() const { return folder.filePath(QFileInfo(Program).fileName()); }

    QString error;

private:
    QTemporaryDir folder;
};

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
        // The program as it was started: Windows gives it with its own separators.
        QVERIFY2(run.out.startsWith("Usage: " + QDir::toNativeSeparators(Program).toLocal8Bit() +
                                    " [options]\n"),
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

    // What a shell or launcher may pass besides the options (a file, a field
    // code left unexpanded, anything after "--") changes nothing, and Qt's
    // own options are Qt's: the program starts and waits for the user.
    void shouldStartWithArgumentsItTakes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("a file") << QStringList{"/tmp/measurements.txt"};
        QTest::newRow("a field code") << QStringList{"%U"};
        QTest::newRow("options after --") << QStringList{"--", "--new-window", "-x"};
        QTest::newRow("-reverse") << QStringList{"-reverse"};
        QTest::newRow("-style fusion") << QStringList{"-style", "fusion"};
#ifndef Q_OS_WIN
        // Windows tells a program idle by its windows' input queue.
        QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"};
#endif
        QTest::newRow("-qwindowtitle") << QStringList{"-qwindowtitle", "Bridges"};
    }

    void shouldStartWithArgumentsItTakes()
    {
        QFETCH(QStringList, arguments);
        QProcess process;
        process.setProcessEnvironment(Environment({}, {IdlePlatform}));
        process.start(Program, arguments, ReadMode);
        QVERIFY(process.waitForStarted());
        const bool idle = QTest::qWaitFor(
            [&] {
                return process.state() != QProcess::Running ||
                       WaitsInEventLoop(process.processId());
            },
            30000);
        const bool running = process.state() == QProcess::Running;
        End(process);
        QVERIFY2(running, process.readAllStandardError().constData());
        QVERIFY(idle);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
    }

    // An option that is neither the program's nor Qt's, a typo above all,
    // ends the start with one line naming it, in the desktop's language.
    void shouldRefuseUnknownOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("line");
        const QString english =
            "quorvane: unknown option '%1'; 'quorvane --help' lists the options\n";
        QTest::newRow("--verison") << QStringList{"--verison"} << "en" << english.arg("--verison");
        QTest::newRow("-x among files")
            << QStringList{"file.txt", "-x", "other.txt"} << "en" << english.arg("-x");
        QTest::newRow("with a value")
            << QStringList{"--new-window=yes"} << "en" << english.arg("--new-window");
        QTest::newRow("a word with h and v")
            << QStringList{"-hv-word"} << "en" << english.arg("-hv-word");
        QTest::newRow("beside a Qt option")
            << QStringList{"-style", "fusion", "--verison"} << "en" << english.arg("--verison");
        QTest::newRow("German") << QStringList{"--verison"} << "de"
                                << "quorvane: unbekannte Option „--verison“; „quorvane --help“ "
                                   "zeigt die Optionen\n";
        QTest::newRow("French") << QStringList{"--verison"} << "fr"
                                << "quorvane\u00a0: option inconnue «\u00a0--verison\u00a0»\u00a0; «\u00a0quorvane --help\u00a0» "
                                   "affiche les options\n";
        QTest::newRow("Spanish") << QStringList{"--verison"} << "es"
                                 << "quorvane: opción desconocida «--verison»; «quorvane --help» "
                                    "muestra las opciones\n";
    }

    void shouldRefuseUnknownOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        QFETCH(QString, line);
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
#ifdef Q_OS_WIN
        // The user's display language, as Wine takes it.
        const QStringList chosen{"LANG=" + language};
#else
        const QStringList chosen{"LANGUAGE=" + language, "LANG=C.UTF-8"};
#endif
        const Run run = RunToEnd(
            arguments, Environment({"LC_ALL", "LC_MESSAGES"},
                                   QStringList{IdlePlatform, "XDG_RUNTIME_DIR=" + runtime.path()} +
                                       chosen));
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        // Qt's own warnings (Wine refusing a DPI awareness call, say) are Qt's.
        QStringList said = QString::fromUtf8(run.err).split(u'\n');
        said.removeIf([](const QString &l) { return l.startsWith(QLatin1String("qt.")); });
        QCOMPARE(said.join(u'\n'), line);
    }

    // Each line names the fix: the package to install where a plugin is
    // missing that Debian ships apart from Qt, the variable of the window
    // system asked for, or every variable where none was. `platforms`: the
    // platform plugins the program finds, empty for those installed here.
    void shouldReportMissingDisplay_data()
    {
        QTest::addColumn<QStringList>("set");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("platforms");
        QTest::addColumn<QString>("line");
        const QStringList none;
        const QStringList file{"file.txt"};
        QTest::newRow("no such plugin")
            << QStringList{"QT_QPA_PLATFORM=nonesuch"} << file << none
            << "quorvane: no window system plugin \"nonesuch\": set QT_QPA_PLATFORM to one of "
               "those installed: ";
#ifdef Q_OS_WIN
        // Windows has one window system, always there; only its plugin can
        // be missing, from the program's own folder.
        QTest::newRow("Windows without its plugin")
            << none << file << QStringList{"minimal", "offscreen"}
            << "quorvane: no window system plugin \"windows\": install Quorvane again, its "
               "folder lacks platforms\\qwindows.dll\n";
#else
        const QStringList withoutWayland{"minimal", "offscreen", "xcb"};
        const QStringList withWayland = withoutWayland + QStringList{"wayland"};
        const QString offscreen = ", or QT_QPA_PLATFORM=offscreen to run without one\n";
        const QString unused = UnusedDisplay();
        QTest::newRow("nothing set") << none << file << none
                                     << "quorvane: cannot open a display: set DISPLAY (X11) or "
                                        "WAYLAND_DISPLAY (Wayland)" +
                                            offscreen;
        QTest::newRow("no X server at DISPLAY, nothing asked for")
            << QStringList{"DISPLAY=" + unused} << file << none
            << "quorvane: cannot open the display (DISPLAY=" + unused +
                   "): set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running display "
                   "server" +
                   offscreen;
        QTest::newRow("no compositor at WAYLAND_DISPLAY, nothing asked for")
            << QStringList{"WAYLAND_DISPLAY=quorvane-none"} << file << none
            << "quorvane: cannot open the display (WAYLAND_DISPLAY=quorvane-none): set DISPLAY "
               "(X11) or WAYLAND_DISPLAY (Wayland) to a running display server" +
                   offscreen;
        QTest::newRow("X11 asked for")
            << QStringList{"QT_QPA_PLATFORM=xcb"} << file << none
            << "quorvane: cannot open an X11 display (QT_QPA_PLATFORM=xcb): set DISPLAY to a "
               "running X server" +
                   offscreen;
        QTest::newRow("X11 asked for by -platform")
            << none << QStringList{"-platform", "xcb"} << none
            << "quorvane: cannot open an X11 display (-platform xcb): set DISPLAY to a running X "
               "server" +
                   offscreen;
        QTest::newRow("no X server at DISPLAY")
            << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + unused} << file << none
            << "quorvane: cannot open the X11 display (QT_QPA_PLATFORM=xcb, DISPLAY=" + unused +
                   "): set DISPLAY to a running X server" + offscreen;
        QTest::newRow("X11 asked for in a Wayland session")
            << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + unused, "WAYLAND_DISPLAY=wayland-0"}
            << file << none
            << "quorvane: cannot open the X11 display (QT_QPA_PLATFORM=xcb, DISPLAY=" + unused +
                   "): set DISPLAY to a running X server" + offscreen;
        // A list of plugins is tried in turn: no one of them is the fix.
        QTest::newRow("a list of window systems")
            << QStringList{"QT_QPA_PLATFORM=wayland;xcb"} << file << none
            << "quorvane: cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)" +
                   offscreen;
        QTest::newRow("a Wayland plugin by its full name")
            << QStringList{"QT_QPA_PLATFORM=wayland-egl"} << file << none
            << "quorvane: cannot open a Wayland display (QT_QPA_PLATFORM=wayland-egl): set "
               "WAYLAND_DISPLAY to the socket of a running Wayland compositor" +
                   offscreen;
        QTest::newRow("Wayland session without its plugin")
            << QStringList{"WAYLAND_DISPLAY=wayland-0"} << file << withoutWayland
            << "quorvane: no window system plugin for the Wayland session "
               "(WAYLAND_DISPLAY=wayland-0): install the package qt6-wayland\n";
        QTest::newRow("Wayland session type without its plugin")
            << QStringList{"XDG_SESSION_TYPE=wayland"} << file << withoutWayland
            << "quorvane: no window system plugin for the Wayland session "
               "(XDG_SESSION_TYPE=wayland): install the package qt6-wayland\n";
        QTest::newRow("Wayland asked for without its plugin")
            << QStringList{"QT_QPA_PLATFORM=wayland", "DISPLAY=" + unused} << file << withoutWayland
            << "quorvane: no window system plugin \"wayland\": install the package qt6-wayland, "
               "or set QT_QPA_PLATFORM to one of those installed: minimal, offscreen, xcb\n";
        QTest::newRow("Wayland asked for, only DISPLAY set")
            << QStringList{"QT_QPA_PLATFORM=wayland", "DISPLAY=" + unused} << file << withWayland
            << "quorvane: cannot open a Wayland display (QT_QPA_PLATFORM=wayland): set "
               "WAYLAND_DISPLAY to the socket of a running Wayland compositor" +
                   offscreen;
        QTest::newRow("no compositor at WAYLAND_DISPLAY")
            << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=quorvane-none",
                           "DISPLAY=" + unused}
            << file << withWayland
            << "quorvane: cannot open the Wayland display (QT_QPA_PLATFORM=wayland, "
               "WAYLAND_DISPLAY=quorvane-none): set WAYLAND_DISPLAY to the socket of a running "
               "Wayland compositor" +
                   offscreen;
#endif
    }

    void shouldReportMissingDisplay()
    {
        QFETCH(QStringList, set);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, platforms);
        QFETCH(QString, line);
        if ((platforms.contains("wayland") || set.join(' ').contains("wayland-egl")) &&
            !QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           "/platforms/libqwayland-generic.so"))
            QSKIP("needs Qt's Wayland platform plugin (Debian: qt6-wayland)");
        std::optional<ProgramWithPlatforms> copy;
        if (!platforms.isEmpty()) {
            copy.emplace(platforms);
            QVERIFY2(copy->error.isEmpty(), qPrintable(copy->error));
        }
        // A runtime folder of its own: no compositor's socket is found there.
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        const Run run =
            RunToEnd(arguments,
                     Environment(DisplayVariables + QStringList{"QT_PLUGIN_PATH"},
                                 set + QStringList{"XDG_RUNTIME_DIR=" + runtime.path()}),
                     copy ? copy->path() : Program);
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        if (line.endsWith('\n'))
            QCOMPARE(QString::fromUtf8(run.err), line);
        else
            QVERIFY2(run.err.startsWith(line.toUtf8()), run.err.constData());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.endsWith('\n'));
    }

    // What Qt says while the program connects to the display reaches
    // standard error as Qt's own handler writes it: the category in front
    // where there is one, nothing in front where there is none.
    void shouldPassOnQtMessages_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("line");
        QTest::newRow("without a category")
            << "none" << QString() << "a message of the test plugin";
        QTest::newRow("in the default category")
            << "default" << QString() << "a message of the test plugin";
        QTest::newRow("in a category")
            << "named" << QString() << "quorvane.test: a message of the test plugin";
        // A pattern that shows the category tells the three apart.
        const QString pattern = "[%{category}] %{message}";
        QTest::newRow("without a category, shown")
            << "none" << pattern << "[] a message of the test plugin";
        QTest::newRow("in the default category, shown")
            << "default" << pattern << "[default] a message of the test plugin";
        QTest::newRow("in a category, shown")
            << "named" << pattern << "[quorvane.test] a message of the test plugin";
    }

    void shouldPassOnQtMessages()
    {
        QFETCH(QString, kind);
        QFETCH(QString, pattern);
        QFETCH(QString, line);
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QStringList set{IdlePlatform, "QT_PLUGIN_PATH=" QUORVANE_TEST_PLUGINS,
                        "QT_QPA_GENERIC_PLUGINS=qtmessages:" + kind,
                        "XDG_RUNTIME_DIR=" + runtime.path()};
        if (!pattern.isEmpty())
            set << "QT_MESSAGE_PATTERN=" + pattern;
        QProcess process;
        process.setProcessEnvironment(Environment({"QT_MESSAGE_PATTERN", "QT_LOGGING_RULES"}, set));
        process.start(Program, QStringList{}, ReadMode);
        QVERIFY(process.waitForStarted());
        const bool idle = QTest::qWaitFor(
            [&] {
                return process.state() != QProcess::Running ||
                       WaitsInEventLoop(process.processId());
            },
            30000);
        const bool running = process.state() == QProcess::Running;
        End(process);
        const QStringList lines =
            QString::fromLocal8Bit(process.readAllStandardError()).split('\n');
        QVERIFY2(running, qPrintable(lines.join('\n')));
        QVERIFY(idle);
        const QStringList said = lines.filter("a message of the test plugin");
        QCOMPARE(said, QStringList{line});
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
