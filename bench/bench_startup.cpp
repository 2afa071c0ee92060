// Start-up: `wordgame --headless --frames 1` from exec to exit, beside `/bin/true` started the
// same way in the same run (the cost of any process at all). Many runs of each, taken in turns
// so a busy moment hurts both alike; the ratio is given of the fastest runs and of the medians.
// A warm-up round first, so neither is measured with a cold page cache.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string BesideThisExecutable(const std::string& name) {
    char exe[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    const std::string path = n > 0 ? std::string(exe, static_cast<size_t>(n)) : std::string("./x");
    return path.substr(0, path.find_last_of('/') + 1) + name;
}

// Seconds from spawn to exit; negative when it could not run or failed.
double RunOnce(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", 0, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", 0, 0);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_StartUp(benchmark::State& state) {
    const std::string game = BesideThisExecutable("wordgame");
    char dir[] = "/tmp/wg-bench-startup-XXXXXX";
    if (!mkdtemp(dir)) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::vector<std::string> gameArgs = {game, "--headless", "--frames", "1", "--data-dir", dir};
    const std::vector<std::string> trueArgs = {"/bin/true"};
    constexpr int WARM_UP = 5, RUNS = 200;
    std::vector<double> game_s, true_s;
    bool clean = true;
    for (auto _ : state) {
        for (int i = 0; i < WARM_UP + RUNS && clean; ++i) {
            // Which goes first alternates, so neither always follows the other's exit.
            const bool trueFirst = i % 2 == 0;
            const double a = RunOnce(trueFirst ? trueArgs : gameArgs);
            const double b = RunOnce(trueFirst ? gameArgs : trueArgs);
            const double t = trueFirst ? a : b, g = trueFirst ? b : a;
            clean = t >= 0 && g >= 0;
            if (i < WARM_UP) continue;
            true_s.push_back(t);
            game_s.push_back(g);
        }
    }
    std::system(std::string("rm -rf ").append(dir).c_str());
    if (!clean) {
        state.SkipWithError("wordgame --headless --frames 1 did not run cleanly");
        return;
    }
    std::sort(game_s.begin(), game_s.end());
    std::sort(true_s.begin(), true_s.end());
    const double gameMin = game_s.front(), trueMin = true_s.front();
    const double gameMedian = game_s[game_s.size() / 2], trueMedian = true_s[true_s.size() / 2];
    state.counters["wordgame_ms"] = gameMin * 1e3;
    state.counters["bin_true_ms"] = trueMin * 1e3;
    state.counters["x_bin_true"] = gameMin / trueMin;
    state.counters["wordgame_median_ms"] = gameMedian * 1e3;
    state.counters["bin_true_median_ms"] = trueMedian * 1e3;
    state.counters["x_bin_true_median"] = gameMedian / trueMedian;
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
