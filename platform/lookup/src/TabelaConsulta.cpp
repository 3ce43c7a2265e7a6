/*
 * Answers lookups from semicolon-separated text files, or through a factory that replaces the file
 * reader. A lookup picks its file by the selected table number, brings the key to the form it is
 * compared in, and scans the rows until the first match. The file is read again on each lookup, so
 * a changed file or folder setting counts from the next one.
 */
#include "lookup/TabelaConsulta.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

#ifndef LOOKUP_DATA_DIR
#define LOOKUP_DATA_DIR ""
#endif

namespace lookup {
namespace {

// Capitals without accents, for the Portuguese letters the tables hold.
std::string Dobra(const std::string& s) {
    static const std::map<std::string, char> acentos = {
        {"á", 'A'}, {"à", 'A'}, {"â", 'A'}, {"ã", 'A'}, {"Á", 'A'}, {"À", 'A'}, {"Â", 'A'}, {"Ã", 'A'},
        {"é", 'E'}, {"ê", 'E'}, {"É", 'E'}, {"Ê", 'E'}, {"í", 'I'}, {"Í", 'I'},
        {"ó", 'O'}, {"ô", 'O'}, {"õ", 'O'}, {"Ó", 'O'}, {"Ô", 'O'}, {"Õ", 'O'},
        {"ú", 'U'}, {"ü", 'U'}, {"Ú", 'U'}, {"Ü", 'U'}, {"ç", 'C'}, {"Ç", 'C'}};
    std::string r;
    size_t i = 0;
    // Leading and trailing blanks do not count.
    size_t ini = s.find_first_not_of(' ');
    size_t fim = s.find_last_not_of(' ');
    if (ini == std::string::npos) return r;
    std::string t = s.substr(ini, fim - ini + 1);
    while (i < t.size()) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        // The accented letters in the map take two bytes in UTF-8, so pairs are tried first: "São"
        // becomes "SAO". Bytes of other characters are copied unchanged.
        if (c >= 0x80 && i + 1 < t.size()) {
            auto it = acentos.find(t.substr(i, 2));
            if (it != acentos.end()) {
                r += it->second;
                i += 2;
                continue;
            }
        }
        r += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : t[i];
        ++i;
    }
    return r;
}

std::filesystem::path Pasta() {
    // An empty variable counts as unset, and the folder fixed at build time is used.
    if (const char* p = std::getenv("RETAGUARDA_TABELAS"); p && *p) return p;
    return LOOKUP_DATA_DIR;
}

std::vector<std::vector<std::string>> LeTabela(const std::string& nome) {
    std::ifstream in(Pasta() / nome);
    if (!in) throw std::runtime_error("Tabela de consulta não encontrada: " + (Pasta() / nome).string());
    std::vector<std::vector<std::string>> linhas;
    std::string linha;
    while (std::getline(in, linha)) {
        // Files with Windows line ends leave a CR here, which would otherwise stick to the last
        // field.
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        if (linha.empty() || linha[0] == '#') continue;
        std::vector<std::string> campos;
        size_t ini = 0;
        for (size_t p; (p = linha.find(';', ini)) != std::string::npos; ini = p + 1)
            campos.push_back(linha.substr(ini, p - ini));
        // The text after the last semicolon is a field too, even when empty: "a;b;" gives three.
        campos.push_back(linha.substr(ini));
        linhas.push_back(std::move(campos));
    }
    return linhas;
}

Fabrica& FabricaAtual() {
    static Fabrica f;
    return f;
}

}  // namespace

std::string TabelaArquivo::Consulta(const std::string& chave) {
    if (tabela_ == kTabelaEstados) {
        const std::string k = Dobra(chave);
        for (const auto& l : LeTabela("estados.txt"))
            if (l.size() >= 3 && (Dobra(l[1]) == k || Dobra(l[2]) == k)) return l[0];
        return "";
    }
    if (tabela_ == kTabelaCFOP) {
        // Points and blanks are dropped from the key only, "5.102" becoming "5102", so the file
        // must hold codes without points.
        std::string k;
        for (char c : chave)
            if (c != '.' && c != ' ') k += c;
        for (const auto& l : LeTabela("cfop.txt"))
            if (l.size() >= 2 && l[0] == k) return l[1];
        return "";
    }
    // Also reached when no table was selected, since the number starts at 0.
    throw std::runtime_error("Tabela de consulta " + std::to_string(tabela_) + " não existe.");
}

std::shared_ptr<ITabelaConsulta> CriaTabelaConsulta() {
    // An empty factory means the default reader.
    if (auto& f = FabricaAtual()) return f();
    return std::make_shared<TabelaArquivo>();
}

void DefineFabrica(Fabrica fabrica) { FabricaAtual() = std::move(fabrica); }

}  // namespace lookup
