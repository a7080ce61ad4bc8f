// A program of the build run as a process of its own, its output and errors written to files.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

class ChildProcess {
public:
    // Starts `args[0]` with `args`; its standard output goes to `out`, its errors to `err`.
    ChildProcess(std::vector<std::string> args, const std::string& out, const std::string& err = "/dev/null") {
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~ChildProcess() {
        if (pid_ > 0) kill(pid_, SIGKILL);
        finish();
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }

    // Whether it has not ended yet; once it has, `finish` gives its status at once.
    bool running() {
        if (pid_ <= 0) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == 0) return true;
        ended(status);
        return false;
    }

    void stop(int signal) {
        if (pid_ > 0) kill(pid_, signal);
    }

    // Waits for it to end; its exit status (-1 if it never started or did not exit).
    int finish() {
        if (pid_ > 0) {
            int status = 0;
            waitpid(pid_, &status, 0);
            ended(status);
        }
        return status_;
    }

private:
    void ended(int status) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        pid_ = -1;
    }

    pid_t pid_ = -1;
    int status_ = -1;
};
