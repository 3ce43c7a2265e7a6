/*
 * Builds the settings in layers: the defaults of the struct, then one settings file, then the
 * environment. File lines and environment variables both end in Aplica, which checks a value and
 * stores it in its field, so a setting meets the same limits wherever it comes from. A wrong value
 * stops the reading with an exception that tells the place, passed along in onde. The connection
 * strings are then made from the finished settings through DadosConexao.
 */
#include "ConfiguracaoConexao.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace host {

namespace {

// Carriage returns count as blanks, so a file with CRLF line ends reads the same. Text made of
// blanks alone gives an empty string.
std::string Aparado(const std::string& texto) {
    const auto inicio = texto.find_first_not_of(" \t\r");
    if (inicio == std::string::npos) return {};
    const auto fim = texto.find_last_not_of(" \t\r");
    return texto.substr(inicio, fim - inicio + 1);
}

std::string Minusculas(std::string texto) {
    for (char& c : texto)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return texto;
}

// The whole of valor as a decimal number from minimo to maximo, or the
// setting named as wrong.
long NumeroEntre(const std::string& chave, const std::string& valor, long minimo, long maximo,
                 const std::string& onde) {
    char* fim = nullptr;
    const long numero = std::strtol(valor.c_str(), &fim, 10);
    // Empty text is tested apart because strtol turns it into 0 with nothing left over, which a
    // setting that allows 0 would accept. The test on fim refuses "12a", and 65536 fails the upper
    // limit of porta.
    if (valor.empty() || *fim != '\0' || numero < minimo || numero > maximo)
        throw std::runtime_error("Configuração inválida" + onde + ": " + chave + " \"" + valor +
                                 "\" não é um número entre " + std::to_string(minimo) + " e " +
                                 std::to_string(maximo) + ".");
    return numero;
}

std::string* TextoDaInstalacao(cDPConfiguracaoInstalacao& i, const std::string& chave) {
    // Built on each call because the pointers lead into the installation passed in, and they hold
    // as long as that object does.
    const std::pair<const char*, std::string*> textos[] = {
        {"resp_tecnico_cnpj", &i.RTCNPJ},         {"resp_tecnico_contato", &i.RTContato},
        {"resp_tecnico_email", &i.RTEmail},       {"resp_tecnico_telefone", &i.RTTelefone},
        {"nfse_host_verificacao", &i.HostVerificacaoNFSe},
    };
    for (const auto& [nome, texto] : textos)
        if (chave == nome) return texto;
    return nullptr;
}

void Aplica(ConfiguracaoConexao& c, const std::string& chave, const std::string& valor, const std::string& onde) {
    if (std::string* texto = TextoDaInstalacao(c.instalacao, chave)) {
        *texto = valor;
    } else if (chave == "servidor") {
        c.servidor = valor;
    } else if (chave == "porta") {
        // The number is only checked; the field keeps the text as it was written.
        NumeroEntre(chave, valor, 1, 65535, onde);
        c.porta = valor;
    } else if (chave == "base") {
        if (valor.empty()) throw std::runtime_error("Configuração inválida" + onde + ": a base não pode ficar vazia.");
        c.base = valor;
    } else if (chave == "loja") {
        c.loja = static_cast<int16_t>(NumeroEntre(chave, valor, 0, 32767, onde));
    } else if (chave == "usuario") {
        c.usuario = valor;
    } else if (chave == "senha") {
        c.senha = valor;
    } else if (chave == "empresa") {
        c.empresa = static_cast<int32_t>(NumeroEntre(chave, valor, 1, 2147483647, onde));
    } else if (chave == "usuario_sistema") {
        c.usuarioSistema = static_cast<int32_t>(NumeroEntre(chave, valor, 1, 2147483647, onde));
    } else if (chave == "replicacao") {
        c.replicacao = static_cast<int32_t>(NumeroEntre(chave, valor, 0, 1, onde));
    } else if (chave == "prefixo") {
        c.prefixo = valor;
    } else if (chave == "replicacao_cadastros") {
        c.replicacaoCadastros = static_cast<int32_t>(NumeroEntre(chave, valor, 0, 1, onde));
    } else {
        throw std::runtime_error("Configuração inválida" + onde + ": chave desconhecida \"" + chave + "\".");
    }
}

void LerArquivo(ConfiguracaoConexao& c, const std::string& caminho) {
    std::ifstream entrada(caminho);
    if (!entrada) throw std::runtime_error("Não foi possível ler o arquivo de configuração " + caminho + ".");
    std::string linha;
    for (int numero = 1; std::getline(entrada, linha); ++numero) {
        linha = Aparado(linha);
        // A mark opens a comment only at the start of a line; further on it belongs to the value.
        if (linha.empty() || linha[0] == '#' || linha[0] == ';') continue;
        // The first equals sign divides the line, so a value may hold others: "senha=a=b" sets
        // a=b.
        const auto igual = linha.find('=');
        const std::string onde = " em " + caminho + ", linha " + std::to_string(numero);
        if (igual == std::string::npos)
            throw std::runtime_error("Configuração inválida" + onde + ": esperado \"chave=valor\".");
        // "Porta = 5433" becomes the key "porta" with the value "5433". The value keeps its case,
        // and a key given twice keeps the later value.
        Aplica(c, Minusculas(Aparado(linha.substr(0, igual))), Aparado(linha.substr(igual + 1)), onde);
    }
    c.arquivo = caminho;
}

}  // namespace

std::optional<std::string> AmbienteDoProcesso(const char* nome) {
    const char* valor = std::getenv(nome);
    if (!valor) return std::nullopt;
    return std::string(valor);
}

// Makes a new object on each call, which lets StringConexaoOculta overwrite the password without
// touching the settings.
std::shared_ptr<cDPDadosConexao> ConfiguracaoConexao::DadosConexao() const {
    auto dados = std::make_shared<cDPDadosConexao>();
    dados->Servidor = servidor;
    dados->Porta = porta;
    dados->NomeBaseDados = base;
    dados->Loja = loja;
    dados->Usuario = usuario;
    dados->Senha = senha;
    return dados;
}

std::string ConfiguracaoConexao::NomeBancoDados() const { return base + "_" + cDPDadosConexao::FormataLoja(loja); }

std::string ConfiguracaoConexao::StringConexao() const { return DadosConexao()->StringConexao(); }

std::string ConfiguracaoConexao::StringConexaoOculta() const {
    auto dados = DadosConexao();
    if (!dados->Senha.empty()) dados->Senha = "********";
    return dados->StringConexao();
}

ConfiguracaoConexao LerConfiguracao(const std::vector<std::string>& candidatos, bool primeiroObrigatorio,
                                    const LeitorAmbiente& ambiente) {
    ConfiguracaoConexao c;
    for (size_t i = 0; i < candidatos.size(); ++i) {
        std::error_code erro;
        // A compulsory first file goes to LerArquivo even when it does not exist, so that its
        // absence raises an error. The others are passed over when missing, and the error_code
        // form keeps a failed lookup from throwing.
        if ((i == 0 && primeiroObrigatorio) || std::filesystem::is_regular_file(candidatos[i], erro)) {
            LerArquivo(c, candidatos[i]);
            break;
        }
    }
    static const std::pair<const char*, const char*> variaveis[] = {
        {"RETAGUARDA_SERVIDOR", "servidor"}, {"RETAGUARDA_PORTA", "porta"},     {"RETAGUARDA_BASE", "base"},
        {"RETAGUARDA_LOJA", "loja"},         {"RETAGUARDA_USUARIO", "usuario"}, {"RETAGUARDA_SENHA", "senha"}};
    for (const auto& [variavel, chave] : variaveis) {
        // Applied after the file, so it wins. A variable that is set but empty still counts: it
        // clears senha, while an empty porta or base is refused.
        if (auto valor = ambiente(variavel)) Aplica(c, chave, *valor, std::string(" na variável ") + variavel);
    }
    return c;
}

// The order is the priority, since LerConfiguracao stops at the first file it reads. An unset or
// empty variable adds no place.
std::vector<std::string> LocaisPadrao(const LeitorAmbiente& ambiente) {
    std::vector<std::string> locais;
    if (auto explicito = ambiente("RETAGUARDA_CONFIG"); explicito && !explicito->empty()) locais.push_back(*explicito);
    locais.emplace_back("retaguarda.conf");
    if (auto home = ambiente("HOME"); home && !home->empty())
        locais.push_back(*home + "/.config/retaguarda/retaguarda.conf");
    locais.emplace_back("/etc/retaguarda/retaguarda.conf");
    return locais;
}

}  // namespace host
