#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>

#include "support/child_process.h"

namespace doors {

// A real nginx on loopback, serving a folder of its own until it is stopped.
class WebServer {
public:
    enum class Scheme { Http, Https };

    // `directives` go into the server block, e.g. "location /gone { return 410; }".
    explicit WebServer(Scheme scheme = Scheme::Http, std::string_view directives = "") : m_Scheme(scheme) {
        std::filesystem::create_directory(Root());
        if (scheme == Scheme::Https) MakeCertificate();
        // Another test may take the port between our finding it free and nginx binding it.
        for (int tries = 0; !Start(directives); ++tries)
            if (tries == 5) throw std::runtime_error("nginx does not start: " + m_Process->Errors());
    }
    ~WebServer() { Stop(); }

    // With no master process, nginx can miss a gentler signal.
    void Stop() {
        if (m_Process) m_Process->Stop(SIGKILL);
        m_Process.reset();
    }

    std::filesystem::path Root() const { return m_Folder.Path() / "root"; }
    void Put(const std::string& path, std::string_view body) const {
        WriteFileAtomically(Root() / path, {reinterpret_cast<const uint8_t*>(body.data()), body.size()});
    }
    std::string Url(std::string_view path = "") const {
        return fmt::format("{}://127.0.0.1:{}/{}", m_Scheme == Scheme::Https ? "https" : "http", m_Port, path);
    }
    // What a client has to trust to reach the server by HTTPS.
    std::string CaFile() const { return m_Folder.Path() / "cert.pem"; }

    // The path and query of each request that was answered so far.
    std::vector<std::string> Requests() const {
        // nginx logs a request just after answering it, and before it reads the next.
        if (m_Process) Probe();
        std::vector<std::string> requests;
        std::ifstream log(m_Folder.Path() / "requests.log");
        for (std::string line; std::getline(log, line);)
            if (line.starts_with("/")) requests.push_back(line);
        return requests;
    }

private:
    static sockaddr_in Loopback(uint16_t port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}}; }

    static uint16_t FreePort() {
        int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Loopback(0);
        socklen_t size = sizeof address;
        bind(probe, reinterpret_cast<sockaddr*>(&address), size);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
        close(probe);
        return ntohs(address.sin_port);
    }

    // Sends something that is no request, and waits for the refusal.
    bool Probe() const {
        int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Loopback(m_Port);
        char answer;
        bool answered = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                        write(probe, "?\n", 2) == 2 && read(probe, &answer, 1) >= 0;
        close(probe);
        return answered;
    }

    void MakeCertificate() const {
        std::string command = fmt::format(
            "cd '{}' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=test "
            "-addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out cert.pem 2>/dev/null",
            m_Folder.Path().string());
        if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
    }

    bool Start(std::string_view directives) {
        m_Port = FreePort();
        std::ofstream(m_Folder.Path() / "nginx.conf") << fmt::format(
            R"(daemon off; master_process off; pid nginx.pid; events {{}}
               http {{
                   client_body_temp_path temp; proxy_temp_path temp; fastcgi_temp_path temp;
                   uwsgi_temp_path temp; scgi_temp_path temp;
                   log_format plain $request_uri; access_log requests.log plain;
                   server {{ root root; listen 127.0.0.1:{} {}; {} }}
               }})",
            m_Port, m_Scheme == Scheme::Https ? "ssl; ssl_certificate cert.pem; ssl_certificate_key key.pem" : "",
            directives);
        m_Process = std::make_unique<ChildProcess>(
            std::vector<std::string>{"/usr/sbin/nginx", "-p", m_Folder.Path(), "-c", "nginx.conf", "-e", "error.log"});
        return m_Process->WaitUntil([this] { return exists(m_Folder.Path() / "nginx.pid") && Probe(); });
    }

    TemporaryFolder m_Folder;
    Scheme m_Scheme;
    uint16_t m_Port = 0;
    std::unique_ptr<ChildProcess> m_Process;
};

}  // namespace doors
