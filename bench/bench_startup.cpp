// Start-up: `wordgame --headless --frames 1` from exec to exit, beside `/bin/true` started the
// same way in the same run (the cost of any process at all). The best of many runs of each,
// taken in turns, so a busy machine hurts both alike.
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
    double bestGame = 1e9, bestTrue = 1e9;
    for (auto _ : state) {
        for (int i = 0; i < 40; ++i) {
            const double t = RunOnce(trueArgs);
            const double g = RunOnce(gameArgs);
            if (t < 0 || g < 0) {
                state.SkipWithError("wordgame --headless --frames 1 did not run cleanly");
                return;
            }
            bestTrue = std::min(bestTrue, t);
            bestGame = std::min(bestGame, g);
        }
    }
    std::system(("rm -rf " + std::string(dir)).c_str());
    state.counters["wordgame_ms"] = bestGame * 1e3;
    state.counters["bin_true_ms"] = bestTrue * 1e3;
    state.counters["x_bin_true"] = bestGame / bestTrue;
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
