// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up time and peak memory of the program against a bare main window
// with one label of text.
//
//   bench_startup app           the program's own start-up (the calls its
//                               main() makes, up to showing the main
//                               window); quits once the main window's first
//                               frame has been exposed and painted.
//   bench_startup bare          the reference: a bare QMainWindow of the main
//                               window's size (899x741 design pixels scaled
//                               by logical DPI / 120) with one label of text,
//                               since every Qt program that shows text pays
//                               for the font database, font loading and
//                               shaping.
//   bench_startup empty         the bare window without the label: what
//                               drawing no text at all costs; for reference
//                               only.
//   bench_startup profile       the program's start-up again, timed step by
//                               step (command line and application object,
//                               style, icon, font list, the rest of
//                               PrepareApplication, the main window, first
//                               frame, then the first bridge window made)
//                               with the resident memory after each step;
//                               it repeats main()'s steps itself, so it
//                               follows that function by hand.
//   bench_startup compare [N]   runs N alternated child processes of `app`
//                               and `bare` (after 3 warm-up runs of each) and
//                               prints the medians of start-up time and peak
//                               memory, their ratios and the targets:
//                               start-up <= 1.15x, peak memory <= 1.10x.
//                               With `empty` after N, the window without
//                               text runs alongside for reference.
//
// A child prints one line of key=value pairs: frame_ms (first frame since
// the parent spawned it, when started by `compare`), main_ms (since main()
// was entered), proc_ms (since the process started according to
// /proc/self/stat, 10 ms resolution), expose_ms (since main(), when the
// expose event arrived), hwm_kb (VmHWM).  The children end with _Exit right
// after printing, so neither run pays for tearing its windows down.
//
// The platform: QT_QPA_PLATFORM if it is set, else the X server in DISPLAY
// (Xvfb, say) if that is set, else offscreen.

#include "app/application.h"
#include "bridges/bridges.h"
#include "bridges/bridgetable.h"
#include "commandline.h"
#include "display.h"
#include "look/programicon.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point mainEntry; // set first thing in main()

constexpr const char *SpawnVariable = "QUORVANE_BENCH_SPAWN_NS";
constexpr double TimeTarget = 1.15;
constexpr double MemoryTarget = 1.10;
constexpr int WarmUpRuns = 3;

double MsSince(Clock::time_point start, Clock::time_point end = Clock::now())
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

long long SteadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

// Milliseconds since the kernel started this process (field 22 of
// /proc/self/stat, in clock ticks since boot), or -1.
double MsSinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')'); // the command name may hold spaces
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // Field 3 (state) is the first after the name; starttime is field 22.
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks))
        return -1;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double ticksPerSecond = static_cast<double>(sysconf(_SC_CLK_TCK));
    const double nowMs =
        static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs - static_cast<double>(startTicks) * 1e3 / ticksPerSecond;
}

// A line of /proc/self/status in kB (VmRSS, VmHWM), or -1.
long StatusKb(const char *key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(key);
    while (std::getline(status, line)) {
        if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':')
            return std::strtol(line.c_str() + n + 1, nullptr, 10);
    }
    return -1;
}

// Milliseconds since the parent spawned this process, or -1 when it was not
// started by `compare`.
double MsSinceSpawn()
{
    const char *spawned = std::getenv(SpawnVariable);
    if (!spawned)
        return -1;
    return static_cast<double>(SteadyNs() - std::atoll(spawned)) / 1e6;
}

void ChoosePlatform()
{
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// Waits for the first exposure of one window, lets it be painted, then quits.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget *window) : window(window) {}

    Clock::time_point exposed;
    Clock::time_point painted;
    double sinceSpawn = -1;
    double sinceStart = -1;
    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!seen && event->type() == QEvent::Expose && watched == window->windowHandle() &&
            window->windowHandle()->isExposed()) {
            seen = true;
            exposed = Clock::now();
            // The expose event paints and flushes the backing store before
            // this zero timer runs.
            QTimer::singleShot(0, qApp, [this] {
                painted = Clock::now();
                sinceSpawn = MsSinceSpawn();
                sinceStart = MsSinceProcessStart();
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *window;
};

void EndChild(const char *mode, const FirstFrame &frame)
{
    if (!frame.seen) {
        std::printf("mode=%s error=no-frame\n", mode);
        std::fflush(nullptr);
        std::_Exit(2);
    }
    std::printf("mode=%s frame_ms=%.3f main_ms=%.3f proc_ms=%.1f expose_ms=%.3f hwm_kb=%ld\n", mode,
                frame.sinceSpawn, MsSince(mainEntry, frame.painted), frame.sinceStart,
                MsSince(mainEntry, frame.exposed), StatusKb("VmHWM"));
    std::fflush(nullptr);
    std::_Exit(0);
}

void ArmFirstFrame(FirstFrame &frame)
{
    qApp->installEventFilter(&frame);
    // A window that never shows must not hang the driver.
    QTimer::singleShot(20000, qApp, [] { QApplication::quit(); });
}

// The calls the program's main() makes before it prepares the application.
std::unique_ptr<QApplication> StartAsTheProgram(int &argc, char **argv)
{
    SetApplicationIdentity();
    // Qt sees the program name only, so the command line is never answered.
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv))
        std::_Exit(*answered);
    QApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    return ConnectToDisplay(argc, argv);
}

int RunApp(int &argc, char **argv)
{
    // The calls the program's main() makes, up to showing the main window.
    const std::unique_ptr<QApplication> application = StartAsTheProgram(argc, argv);
    PrepareApplication();
    TfBridges mainWindow;
    FirstFrame frame(&mainWindow);
    ArmFirstFrame(frame);
    mainWindow.show();
    QApplication::exec();
    EndChild("app", frame);
    return 0;
}

// The bare window; with `withText` (the reference), one line of text on it
// as well; without, it shows what merely drawing text (font database, font
// loading, shaping) costs on this system.
int RunBare(int &argc, char **argv, bool withText)
{
    QApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication application(argc, argv);
    QMainWindow window;
    const double factor = window.screen()->logicalDotsPerInch() / 120.0;
    window.resize(static_cast<int>(std::lround(899 * factor)),
                  static_cast<int>(std::lround(741 * factor)));
    window.move(static_cast<int>(std::lround(156 * factor)),
                static_cast<int>(std::lround(73 * factor)));
    window.setWindowTitle(QStringLiteral("Quorvane"));
    if (withText) {
        auto *label =
            new QLabel(QStringLiteral("Electronic circuits: Measurement bridges."), &window);
        label->setGeometry(static_cast<int>(std::lround(238 * factor)),
                           static_cast<int>(std::lround(10 * factor)),
                           static_cast<int>(std::lround(422 * factor)),
                           static_cast<int>(std::lround(29 * factor)));
    }
    FirstFrame frame(&window);
    ArmFirstFrame(frame);
    window.show();
    QApplication::exec();
    EndChild(withText ? "bare" : "empty", frame);
    return 0;
}

// ---------------------------------------------------------------------------
// profile: the same start-up, timed step by step.  Some steps of
// PrepareApplication are first done on their own (platform style, icon, font
// list) so that their first-time cost shows; PrepareApplication then finds
// the style and the font list made already.

class Steps {
public:
    void Mark(const char *name)
    {
        const Clock::time_point now = Clock::now();
        rows.push_back({name, MsSince(last, now), MsSince(mainEntry, now), StatusKb("VmRSS")});
        last = Clock::now(); // the /proc read is not charged to the next step
    }
    void Print() const
    {
        std::printf("%-44s %9s %9s %9s %9s\n", "step", "ms", "total ms", "RSS kB", "+kB");
        long previous = rows.empty() ? 0 : rows.front().rssKb;
        for (const Row &row : rows) {
            std::printf("%-44s %9.2f %9.2f %9ld %+9ld\n", row.name.c_str(), row.ms, row.total,
                        row.rssKb, row.rssKb - previous);
            previous = row.rssKb;
        }
        std::printf("peak RSS (VmHWM) %ld kB\n", StatusKb("VmHWM"));
    }

private:
    struct Row {
        std::string name;
        double ms;
        double total;
        long rssKb;
    };
    std::vector<Row> rows;
    Clock::time_point last = mainEntry;
};

int RunProfile(int &argc, char **argv)
{
    Steps steps;
    steps.Mark("main() entered");
    const std::unique_ptr<QApplication> application = StartAsTheProgram(argc, argv);
    steps.Mark("command line, QApplication constructed");
    qApp->style();
    steps.Mark("style");
    const QIcon icon = ProgramIcon();
    steps.Mark("program icon");
    const QStringList families = QFontDatabase::families();
    steps.Mark("font database (families)");
    PrepareApplication();
    steps.Mark("PrepareApplication (rest)");

    // The main window; the bridge windows come when first opened, and one
    // of them is timed after the first frame.
    TfBridges mainWindow;
    steps.Mark("TfBridges (main window)");

    FirstFrame frame(fBridges);
    ArmFirstFrame(frame);
    fBridges->show();
    steps.Mark("fBridges->show()");
    QApplication::exec();
    steps.Mark("first frame painted (event loop)");
    const Bridge &first = *std::find_if(Bridges().begin(), Bridges().end(),
                                        [](const Bridge &bridge) { return bridge.makeWindow; });
    mainWindow.Window(first);
    steps.Mark((std::string(first.window) + ", made at its first opening").c_str());

    // With everything loaded: what decoding and resampling one picture costs
    // on its own (QImage bypasses the pixmap cache).
    const double factor = fBridges->screen()->logicalDotsPerInch() / 120.0;
    const QSize target(static_cast<int>(std::lround(600 * factor)),
                       static_cast<int>(std::lround(460 * factor)));
    double decodeMs = 0;
    double scaleMs = 0;
    double convertMs = 0;
    for (const Bridge &bridge : Bridges()) {
        Clock::time_point t = Clock::now();
        const QImage image(QString::fromLatin1(bridge.picture));
        decodeMs += MsSince(t);
        t = Clock::now();
        const QPixmap pixmap = QPixmap::fromImage(image);
        convertMs += MsSince(t);
        t = Clock::now();
        const QPixmap scaled =
            pixmap.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaleMs += MsSince(t);
    }
    steps.Print();
    std::printf("\nlogical DPI %.1f, scale factor %.3f, pictures 600x460 -> %dx%d\n",
                fBridges->screen()->logicalDotsPerInch(), factor, target.width(), target.height());
    std::printf("warm, %zu pictures: JPEG decode %.2f ms, QImage->QPixmap %.2f ms, smooth "
                "resample %.2f ms\n",
                Bridges().size(), decodeMs, convertMs, scaleMs);
    std::printf("font families %lld, application font \"%s\"\n",
                static_cast<long long>(families.size()), qPrintable(QApplication::font().family()));
    std::fflush(nullptr);
    std::_Exit(0);
}

// ---------------------------------------------------------------------------
// compare: the driver.

struct Sample {
    double frameMs = -1;  // spawn to first frame, as the child measured it
    double mainMs = -1;   // main() to first frame
    double wallMs = -1;   // spawn to exit, measured here
    double cpuMs = -1;    // user + system time of the child
    double maxRssKb = -1; // ru_maxrss of the child, kB
    bool ok = false;
};

std::map<std::string, std::string> ParseLine(const std::string &line)
{
    std::map<std::string, std::string> values;
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
        const std::size_t eq = word.find('=');
        if (eq != std::string::npos)
            values[word.substr(0, eq)] = word.substr(eq + 1);
    }
    return values;
}

double ToMs(const timeval &t)
{
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

Sample RunChild(const std::string &self, const char *mode)
{
    Sample sample;
    int fds[2];
    if (pipe(fds) != 0)
        return sample;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    if (!std::getenv("QUORVANE_BENCH_CHILD_STDERR"))
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::string selfCopy = self;
    std::string modeCopy = mode;
    char *argv[] = {selfCopy.data(), modeCopy.data(), nullptr};
    const Clock::time_point start = Clock::now();
    setenv(SpawnVariable, std::to_string(SteadyNs()).c_str(), 1);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (error != 0) {
        close(fds[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", self.c_str(), std::strerror(error));
        return sample;
    }
    std::string output;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            output.append(buffer, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            break;
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    sample.wallMs = MsSince(start);
    sample.cpuMs = ToMs(usage.ru_utime) + ToMs(usage.ru_stime);
    sample.maxRssKb = static_cast<double>(usage.ru_maxrss);
    const auto values = ParseLine(output);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && values.count("frame_ms")) {
        sample.frameMs = std::atof(values.at("frame_ms").c_str());
        sample.mainMs = std::atof(values.at("main_ms").c_str());
        sample.ok = true;
    } else {
        std::fprintf(stderr, "%s run failed (status %d): %s\n", mode, status, output.c_str());
    }
    return sample;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double Quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(std::lround(q * static_cast<double>(v.size() - 1)))];
}

std::vector<double> Column(const std::vector<Sample> &samples, double Sample::*field)
{
    std::vector<double> v;
    for (const Sample &s : samples)
        v.push_back(s.*field);
    return v;
}

int Compare(int runs, const std::vector<std::string> &modes)
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) {
        std::fprintf(stderr, "cannot find this executable\n");
        return 1;
    }
    const std::string self(path, static_cast<std::size_t>(n));
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const char *display = std::getenv("DISPLAY");
    const std::string where = platform
                                  ? std::string(platform)
                                  : "xcb (DISPLAY=" + std::string(display ? display : "") + ")";
    std::printf("platform: %s, %d alternated runs of each after %d warm-up runs\n", where.c_str(),
                runs, WarmUpRuns);
    std::fflush(stdout);

    for (int i = 0; i < WarmUpRuns; ++i) {
        for (const std::string &mode : modes)
            RunChild(self, mode.c_str());
    }
    std::map<std::string, std::vector<Sample>> samples;
    for (int i = 0; i < runs; ++i) {
        // Alternate the order so that no mode always follows another.
        for (std::size_t k = 0; k < modes.size(); ++k) {
            const std::string &mode = modes[i % 2 == 0 ? k : modes.size() - 1 - k];
            const Sample sample = RunChild(self, mode.c_str());
            if (sample.ok)
                samples[mode].push_back(sample);
        }
    }
    for (const std::string &mode : modes) {
        if (samples[mode].empty()) {
            std::printf("no successful %s runs\n", mode.c_str());
            return 1;
        }
    }

    struct Metric {
        const char *name;
        double Sample::*field;
        const char *unit;
    };
    const Metric metrics[] = {
        {"start-up: spawn -> first frame", &Sample::frameMs, "ms"},
        {"main() -> first frame", &Sample::mainMs, "ms"},
        {"spawn -> exit (wall)", &Sample::wallMs, "ms"},
        {"CPU time (user + sys)", &Sample::cpuMs, "ms"},
        {"peak RSS (ru_maxrss)", &Sample::maxRssKb, "kB"},
    };
    std::printf("\nmedians; [p10..p90]; ratio = app / bare\n%-31s", "");
    for (const std::string &mode : modes)
        std::printf(" %12s", mode.c_str());
    std::printf(" %8s", "ratio");
    if (modes.size() > 2)
        std::printf(" %10s", "empty/bare");
    std::printf("\n");
    std::map<std::string, double> ratios;
    for (const Metric &m : metrics) {
        std::map<std::string, std::vector<double>> columns;
        for (const std::string &mode : modes)
            columns[mode] = Column(samples[mode], m.field);
        std::printf("%-31s", m.name);
        for (const std::string &mode : modes)
            std::printf(" %9.1f %-2s", Median(columns[mode]), m.unit);
        const double bare = Median(columns["bare"]);
        const double ratio = Median(columns["app"]) / bare;
        ratios[m.name] = ratio;
        std::printf(" %7.3fx", ratio);
        if (modes.size() > 2)
            std::printf(" %9.3fx", Median(columns["empty"]) / bare);
        std::printf("   [");
        for (std::size_t k = 0; k < modes.size(); ++k)
            std::printf("%s%.1f..%.1f", k ? ", " : "", Quantile(columns[modes[k]], 0.1),
                        Quantile(columns[modes[k]], 0.9));
        std::printf("]\n");
    }
    const double timeRatio = ratios[metrics[0].name];
    const double memoryRatio = ratios[metrics[4].name];
    std::printf("\nstart-up time ratio %.3fx (target <= %.2fx): %s\n", timeRatio, TimeTarget,
                timeRatio <= TimeTarget ? "holds" : "MISSED");
    std::printf("peak memory ratio  %.3fx (target <= %.2fx): %s\n", memoryRatio, MemoryTarget,
                memoryRatio <= MemoryTarget ? "holds" : "MISSED");
    std::printf("(successful runs:");
    for (const std::string &mode : modes)
        std::printf(" %s %zu", mode.c_str(), samples[mode].size());
    std::printf(")\n");
    return 0;
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: bench_startup app | bare | empty | profile | compare [N [empty]]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    mainEntry = Clock::now();
    if (argc < 2)
        return Usage();
    const std::string mode = argv[1];
    ChoosePlatform();
    if (mode == "compare") {
        const int runs = argc > 2 ? std::atoi(argv[2]) : 30;
        std::vector<std::string> modes = {"app", "bare"};
        if (argc > 3 && std::string(argv[3]) == "empty")
            modes.push_back("empty");
        return Compare(runs > 0 ? runs : 30, modes);
    }
    // Qt sees the program name only.
    int qtArgc = 1;
    if (mode == "app")
        return RunApp(qtArgc, argv);
    if (mode == "bare" || mode == "empty")
        return RunBare(qtArgc, argv, mode == "bare");
    if (mode == "profile")
        return RunProfile(qtArgc, argv);
    return Usage();
}
