/*
 * Holds values in a map keyed by root, normalised path and normalised name, and mirrors that map
 * to a tab-separated text file. The file is read when a RegistroArquivo is built; after that,
 * reads are answered from memory and each write saves the whole map again. Servico hands out the
 * process-wide store and builds the default one on first use, unless DefineServico has installed
 * another.
 */
#include "registry/Registro.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace registry {
namespace {

// ASCII capitals only: the key paths written by the system are ASCII.
std::string Normaliza(const std::string& s) {
    std::string r = s;
    // toupper is undefined for negative values, hence the cast before the call.
    for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

// One line per value: root, type, path, name, data; tabs, line breaks and
// backslashes inside the texts are escaped.
std::string Escapa(const std::string& s) {
    // A raw tab would add a field and a raw line break would split the line. The backslash is
    // doubled so that a text holding a backslash followed by "t" is not read back as a tab.
    std::string r;
    for (char c : s) {
        switch (c) {
            case '\\': r += "\\\\"; break;
            case '\t': r += "\\t"; break;
            case '\n': r += "\\n"; break;
            case '\r': r += "\\r"; break;
            default: r += c;
        }
    }
    return r;
}

std::string Desescapa(const std::string& s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char n = s[++i];
            // A character other than t, n or r stands for itself, which is what turns a doubled
            // backslash back into one. A lone backslash at the end is kept.
            r += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            r += s[i];
        }
    }
    return r;
}

std::vector<std::string> Campos(const std::string& linha) {
    std::vector<std::string> campos;
    std::string atual;
    for (char c : linha) {
        if (c == '\t') {
            campos.push_back(atual);
            atual.clear();
        } else {
            atual += c;
        }
    }
    // The last field is added even when empty, so a value with an empty text still gives the five
    // fields Carrega asks for.
    campos.push_back(atual);
    return campos;
}

std::filesystem::path ArquivoPadrao() {
    if (const char* p = std::getenv("RETAGUARDA_REGISTRO"); p && *p) return p;
    std::filesystem::path base;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) base = x;
    else if (const char* h = std::getenv("HOME"); h && *h) base = std::filesystem::path(h) / ".config";
    else base = std::filesystem::temp_directory_path();
    return base / "retaguarda" / "registro.txt";
}

std::shared_ptr<IRegistro>& Atual() {
    // Built at the first call, so the store can be used from static initialisers too.
    static std::shared_ptr<IRegistro> atual;
    return atual;
}

}  // namespace

void RegistroMemoria::Grava(int32_t raiz, const std::string& caminho, const std::string& nome,
                            const Valor& valor) {
    valores_[{raiz, Normaliza(caminho), Normaliza(nome)}] = valor;
}

std::optional<Valor> RegistroMemoria::Le(int32_t raiz, const std::string& caminho,
                                         const std::string& nome) const {
    auto it = valores_.find({raiz, Normaliza(caminho), Normaliza(nome)});
    if (it == valores_.end()) return std::nullopt;
    return it->second;
}

RegistroArquivo::RegistroArquivo(std::filesystem::path arquivo) : arquivo_(std::move(arquivo)) {
    Carrega();
}

void RegistroArquivo::Grava(int32_t raiz, const std::string& caminho, const std::string& nome,
                            const Valor& valor) {
    // Salva writes from valores_, so the new value has to go in before the save; this copy is the
    // way back if the save fails.
    auto anterior = valores_;
    RegistroMemoria::Grava(raiz, caminho, nome, valor);
    try {
        Salva();
    } catch (...) {
        valores_ = std::move(anterior);  // what is in memory matches the file
        throw;
    }
}

void RegistroArquivo::Carrega() {
    std::ifstream in(arquivo_, std::ios::binary);
    // A file that cannot be opened, as on the first run, means an empty store.
    if (!in) return;
    std::string linha;
    while (std::getline(in, linha)) {
        auto c = Campos(linha);
        if (c.size() != 5) continue;
        try {
            int32_t raiz = static_cast<int32_t>(std::stol(c[0]));
            Chave chave{raiz, Normaliza(Desescapa(c[2])), Normaliza(Desescapa(c[3]))};
            // The right side is evaluated before the map entry is made, so a number that fails to
            // convert adds no empty value. A type mark other than N is read as text.
            if (c[1] == "N") valores_[chave] = static_cast<uint32_t>(std::stoul(c[4]));
            else valores_[chave] = Desescapa(c[4]);
        } catch (const std::exception&) {
            continue;  // a damaged line loses only its own value
        }
    }
}

void RegistroArquivo::Salva() const {
    std::error_code ec;
    // The error is ignored here because a missing folder makes the open below fail, with a
    // message.
    std::filesystem::create_directories(arquivo_.parent_path(), ec);
    auto temporario = arquivo_;
    // The temporary file sits beside the final one, on the same file system, as a rename needs.
    temporario += ".tmp";
    {
        std::ofstream out(temporario, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("Não foi possível gravar o arquivo de registro: " + arquivo_.string());
        for (const auto& [chave, valor] : valores_) {
            const auto& [raiz, caminho, nome] = chave;
            out << raiz << '\t' << (std::holds_alternative<uint32_t>(valor) ? "N" : "T") << '\t'
                << Escapa(caminho) << '\t' << Escapa(nome) << '\t';
            if (auto n = std::get_if<uint32_t>(&valor)) out << *n;
            else out << Escapa(std::get<std::string>(valor));
            out << '\n';
        }
        // Flushing brings out late errors such as a full disk before the rename, while the old
        // file is still in place.
        out.flush();
        if (!out) throw std::runtime_error("Não foi possível gravar o arquivo de registro: " + arquivo_.string());
    }
    std::filesystem::rename(temporario, arquivo_);
}

IRegistro& Servico() {
    auto& atual = Atual();
    // After DefineServico(nullptr) this builds a new default store, which reads the file again. A
    // reference returned earlier does not keep a replaced store alive.
    if (!atual) atual = std::make_shared<RegistroArquivo>(ArquivoPadrao());
    return *atual;
}

void DefineServico(std::shared_ptr<IRegistro> servico) { Atual() = std::move(servico); }

}  // namespace registry
