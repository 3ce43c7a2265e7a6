#pragma once
// The SMTP server of the tests (platform/email/tests/servidor_smtp.py,
// aiosmtpd) in a child process on 127.0.0.1, and the readers of what it
// received. Test programs only: link email_testing.
//
//     email::teste::Servidor s(pasta, {"--usuario", "loja@x", "--senha", "abc"});
//     ... send to 127.0.0.1:s.Porta() ...
//     auto campos = email::teste::Decodifica(s.Mensagem(1));   // "To", "Subject", "corpo" ...

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace email::teste {

namespace fs = std::filesystem;

inline std::string Output(const std::string& command) {
    std::string out;
    if (FILE* p = popen((command + " 2>&1").c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
    }
    return out;
}

inline std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The test server (tests/servidor_smtp.py, aiosmtpd) in a child process,
// stopped by closing its standard input.
class Servidor {
public:
    Servidor(const fs::path& pasta, std::vector<std::string> opcoes) : pasta_(pasta) {
        fs::remove_all(pasta);
        fs::create_directories(pasta);
        std::vector<std::string> args = {"/usr/bin/python3", EMAIL_TEST_DIR "/servidor_smtp.py", "--pasta", pasta.string()};
        args.insert(args.end(), opcoes.begin(), opcoes.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string errors = (pasta / "stderr").string();
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        stdin_ = in[1];
        FILE* f = fdopen(out[0], "r");
        char line[128] = {};
        if (f && fgets(line, sizeof line, f)) std::sscanf(line, "PORTA %d", &porta_);
        if (f) fclose(f);
    }
    ~Servidor() {
        if (stdin_ >= 0) close(stdin_);
        if (pid_ > 0) {
            int status = 0;
            for (int i = 0; i < 50 && waitpid(pid_, &status, WNOHANG) == 0; ++i) usleep(20000);
            if (waitpid(pid_, &status, WNOHANG) == 0) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
            }
        }
        fs::remove_all(pasta_);
    }
    int Porta() const { return porta_; }
    std::string Comandos() const { return Contents(pasta_ / "comandos"); }
    fs::path Mensagem(int n) const { return pasta_ / (std::to_string(n) + ".eml"); }
    std::string Envelope(int n) const { return Contents(pasta_ / (std::to_string(n) + ".env")); }

private:
    fs::path pasta_;
    pid_t pid_ = 0;
    int stdin_ = -1;
    int porta_ = 0;
};

// The message decoded by tests/le_mensagem.py: its headers and parts as
// "name|value" lines, a name met twice joined by a line break.
inline std::map<std::string, std::string> Decodifica(const fs::path& eml) {
    std::map<std::string, std::string> out;
    std::istringstream lines(Output("/usr/bin/python3 " EMAIL_TEST_DIR "/le_mensagem.py '" + eml.string() + "'"));
    for (std::string line; std::getline(lines, line);) {
        auto bar = line.find('|');
        if (bar != std::string::npos)
            out[line.substr(0, bar)] += (out.count(line.substr(0, bar)) ? "\n" : "") + line.substr(bar + 1);
    }
    return out;
}

}  // namespace email::teste
