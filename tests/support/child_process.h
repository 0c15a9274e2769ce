/*
 * Starts a program with its output and errors sent to files in a temporary folder, where they can
 * be read even while it runs. Waiting, polling and stopping all go through Reap, which keeps the
 * exit status once it has one.
 */
#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/files.h"

namespace doors {

// A program that runs beside the test, and never outlives it.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command) {
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        int output = creat((m_Folder.Path() / "output").c_str(), 0600);
        int errors = creat((m_Folder.Path() / "errors").c_str(), 0600);
        m_Id = fork();
        if (m_Id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(output, STDOUT_FILENO);
            dup2(errors, STDERR_FILENO);
            execvp(arguments[0], arguments.data());
            // Reached only if execvp fails. _exit skips the exit handlers and stdio buffers copied
            // from the test, and Wait then returns 127.
            _exit(127);
        }
        close(output);
        close(errors);
        // The destructor does not run after a throw here, so Stop can't pass the id -1 to kill,
        // which would signal every process within reach.
        if (m_Id < 0) throw std::runtime_error("cannot start " + command[0]);
    }
    ~ChildProcess() { Stop(); }

    bool IsRunning() { return !Reap(WNOHANG); }
    // The exit status, or -1 if a signal ended it.
    int Wait() { return *Reap(0); }
    int Stop(int signal = SIGTERM) {
        // Until it is reaped, an ended program keeps its id, so the signal can't hit a stranger.
        if (IsRunning()) kill(m_Id, signal);
        return Wait();
    }
    // False if the program ends first.
    bool WaitUntil(const std::function<bool()>& ready) {
        while (!ready()) {
            if (!IsRunning()) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    std::string Output() const { return Read("output"); }
    std::string Errors() const { return Read("errors"); }

private:
    std::optional<int> Reap(int options) {
        // With WNOHANG, waitpid gives 0 while the program runs, and the status stays empty. Once
        // set, it is returned without another wait.
        if (int status = 0; !m_Status && waitpid(m_Id, &status, options) != 0)
            m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return m_Status;
    }
    std::string Read(const char* name) const {
        std::ostringstream text;
        text << std::ifstream(m_Folder.Path() / name).rdbuf();
        return text.str();
    }

    TemporaryFolder m_Folder;
    pid_t m_Id = 0;
    std::optional<int> m_Status;
};

}  // namespace doors
