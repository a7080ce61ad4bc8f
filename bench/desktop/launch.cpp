// Starts a program for the whole-process benchmark and reports, on standard error, the moment it
// was started on the monotonic clock (the clock of note_present's first frame) and its peak
// resident memory once it has ended. Its exit status is the program's.
//   qs_bench_launch PROGRAM [ARGS...]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: qs_bench_launch PROGRAM [ARGS...]\n");
        return 2;
    }
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0) return 1;
    std::fprintf(stderr, "bench start %.6f\nbench peak_kib %ld\n", double(start.tv_sec) + double(start.tv_nsec) * 1e-9,
                 usage.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
