// Runs Vexora's benchmark and the floor side by side, interleaved so that a busy
// machine slows both alike, and prints one markdown table of the results.
//
//   bench_driver <bin folder> <data folder> <platform label> [runs] [rounds] [samples]
//
// The platform itself comes from the environment (QT_QPA_PLATFORM, DISPLAY).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct Run {
    double seconds = 0;
    std::string output;
};

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

[[noreturn]] void fail(const std::string &what) {
    std::fprintf(stderr, "bench_driver: %s\n", what.c_str());
    std::exit(1);
}

// Runs a program to its end, exec to exit, collecting what it prints when asked.
// Its error output goes to the log so that Qt's warnings do not garble the table.
Run run(const std::vector<std::string> &args, bool capture) {
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);

    int pipeFds[2] = {-1, -1};
    if (capture && pipe(pipeFds) != 0)
        fail("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (capture) {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    const char *log = std::getenv("VEXORA_BENCH_LOG");
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log ? log : "/dev/null",
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);

    Run result;
    pid_t pid = 0;
    const double start = now();
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        fail("cannot start " + args[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (capture) {
        close(pipeFds[1]);
        char buffer[4096];
        ssize_t got = 0;
        while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0)
            result.output.append(buffer, std::size_t(got));
        close(pipeFds[0]);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    result.seconds = now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string command;
        for (const std::string &a : args)
            command += a + ' ';
        fail("failed: " + command + (log ? std::string("(see ") + log + ")" : ""));
    }
    return result;
}

double quantile(std::vector<double> values, double q) {
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    // Nearest rank: the smallest value with at least q of the samples at or below it.
    const auto rank = std::size_t(std::ceil(q * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}
double median(const std::vector<double> &values) {
    if (values.size() % 2 == 1 || values.empty())
        return quantile(values, 0.5);
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return (sorted[sorted.size() / 2 - 1] + sorted[sorted.size() / 2]) / 2;
}

// "key value" lines; "sample <kind> <wall ns> <cpu ns>" lines go into sample_<kind>
// and cpu_<kind>.
void parse(const std::string &output, std::map<std::string, std::vector<double>> &values) {
    std::istringstream lines(output);
    std::string key;
    while (lines >> key) {
        if (key == "sample") {
            std::string kind;
            double wall = 0, cpu = 0;
            lines >> kind >> wall >> cpu;
            values["sample_" + kind].push_back(wall);
            values["cpu_" + kind].push_back(cpu);
        } else {
            double value = 0;
            lines >> value;
            values[key].push_back(value);
        }
    }
}

std::string format(const char *pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

struct Row {
    std::string measure, ours, floor, compared, target;
    bool met = true;
    bool judged = true;
};

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: bench_driver <bin folder> <data folder> <platform label> [runs] "
                     "[rounds] [samples]\n");
        return 2;
    }
    const std::string bin = argv[1];
    const std::string data = argv[2];
    const std::string platform = argv[3];
    const int runs = argc > 4 ? std::atoi(argv[4]) : 30;
    const int rounds = argc > 5 ? std::atoi(argv[5]) : 5;
    const std::string samples = argc > 6 ? argv[6] : "100";
    const std::string ours = bin + "/bench_vexora";
    const std::string floor = bin + "/bench_floor";
    std::vector<Row> rows;

    // Start-up: whole processes, alternating which goes first in each pair.
    for (int i = 0; i < 3; ++i) { // warm the page cache and the font cache
        run({ours, "startup"}, false);
        run({floor, "startup"}, false);
    }
    std::vector<double> ourStart, floorStart, ratios;
    for (int i = 0; i < runs; ++i) {
        double o = 0, f = 0;
        if (i % 2 == 0) {
            o = run({ours, "startup"}, false).seconds;
            f = run({floor, "startup"}, false).seconds;
        } else {
            f = run({floor, "startup"}, false).seconds;
            o = run({ours, "startup"}, false).seconds;
        }
        ourStart.push_back(o);
        floorStart.push_back(f);
        ratios.push_back(o / f);
    }
    const double startRatio = median(ratios);
    rows.push_back({"Start-up to first paint (median of " + std::to_string(runs) + " pairs)",
                    format("%.1f ms", median(ourStart) * 1e3),
                    format("%.1f ms", median(floorStart) * 1e3), format("%.3fx", startRatio),
                    "<= 1.10x", startRatio <= 1.10});

    // Next: rounds of one process each, alternating, all samples pooled.
    std::map<std::string, std::vector<double>> clicks;
    for (int r = 0; r < rounds; ++r) {
        const std::vector<std::string> a{ours, "clicks", data, samples};
        const std::vector<std::string> b{floor, "clicks", data, samples};
        parse(run(r % 2 == 0 ? a : b, true).output, clicks);
        parse(run(r % 2 == 0 ? b : a, true).output, clicks);
    }
    const struct {
        const char *name, *ours, *floor;
    } nexts[] = {{"Learn 1 Next", "learn1", "large"},
                 {"Learn 2 Next", "learn2", "small4"},
                 {"Self Test Next", "selftest", "large"}};
    for (const auto &next : nexts) {
        const std::vector<double> &o = clicks[std::string("sample_") + next.ours];
        const std::vector<double> &f = clicks[std::string("sample_") + next.floor];
        const double om = median(o) * 1e-6, fm = median(f) * 1e-6;
        const double o95 = quantile(o, 0.95) * 1e-6, f95 = quantile(f, 0.95) * 1e-6;
        // The CPU-time ratio, beside the wall-clock one, shows how much of a gap is the
        // machine's load rather than the work.
        const double cpuRatio = median(clicks[std::string("cpu_") + next.ours]) /
                                median(clicks[std::string("cpu_") + next.floor]);
        rows.push_back({std::string(next.name) + ", median", format("%.3f ms", om),
                        format("%.3f ms", fm),
                        format("%.2fx", om / fm) + format(" (CPU %.2fx)", cpuRatio),
                        "< 2 ms and <= 1.5x", om < 2.0 && om / fm <= 1.5});
        rows.push_back({std::string(next.name) + ", 95th percentile", format("%.3f ms", o95),
                        format("%.3f ms", f95), format("%.2fx", o95 / f95), "", true, false});
    }

    // Memory: three alternating runs each; the peak barely moves between runs.
    std::map<std::string, std::vector<double>> ourMemory, floorMemory;
    for (int r = 0; r < 3; ++r) {
        parse(run({ours, "memory", data}, true).output, ourMemory);
        parse(run({floor, "memory", data}, true).output, floorMemory);
    }
    const auto memoryRow = [&](const std::string &measure, const char *key) {
        const double o = median(ourMemory[key]) / 1024, f = median(floorMemory[key]) / 1024;
        rows.push_back({measure, format("%.1f MiB", o), format("%.1f MiB", f),
                        format("%+.1f MiB", o - f), "<= +5 MiB", o - f <= 5.0});
    };
    memoryRow("Peak RSS, frame and welcome window", "rss_welcome_kib");
    memoryRow("Peak RSS, every window opened once (floor: its loop run)", "rss_all_kib");

    // Idle: one run each, 5 s with nothing happening.
    std::map<std::string, std::vector<double>> ourIdle, floorIdle;
    parse(run({ours, "idle", data}, true).output, ourIdle);
    parse(run({floor, "idle", data}, true).output, floorIdle);
    // Nothing of ours runs when idle: the only wake-up is the bench's own timer that
    // ends the wait, and the CPU time is what that one wake-up costs.
    const auto idleRows = [&](const std::string &state, const std::string &key) {
        const double ow = median(ourIdle[key + "_wakeups"]),
                     fw = median(floorIdle[key + "_wakeups"]);
        const double o = median(ourIdle[key + "_us"]) / 1e3,
                     f = median(floorIdle[key + "_us"]) / 1e3;
        rows.push_back({"Wake-ups in 5 s idle, " + state, format("%.0f", ow), format("%.0f", fw),
                        format("%+.0f", ow - fw), "1 (the bench's own timer)", ow <= 1});
        rows.push_back({"CPU in 5 s idle, " + state, format("%.2f ms", o), format("%.2f ms", f),
                        format("%+.2f ms", o - f), "that one wake-up (< 1 ms)", o < 1.0});
    };
    idleRows("frame and welcome window", "idle_welcome");
    idleRows("every window open", "idle_all");

    std::printf("Platform: %s\n\n", platform.c_str());
    std::printf("| Measure | Vexora | Floor | Vexora vs floor | Target | Met |\n");
    std::printf("|---|---:|---:|---:|---|---|\n");
    for (const Row &row : rows)
        std::printf("| %s | %s | %s | %s | %s | %s |\n", row.measure.c_str(), row.ours.c_str(),
                    row.floor.c_str(), row.compared.c_str(), row.target.c_str(),
                    row.judged ? (row.met ? "yes" : "**no**") : "");
    return 0;
}
