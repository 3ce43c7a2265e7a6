// The workstation host. For now it reads where the store database is and
// checks that it can be reached; the screens open from here later.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "ConfiguracaoConexao.h"
#include "LigacaoTelas.h"
#include "VerificaConexao.h"
#include <core/cGerentePrpsCompartilhadas.h>

namespace {

void Uso() {
    std::puts(
        "Uso: retaguarda [--config ARQUIVO]\n"
        "\n"
        "Lê a configuração da conexão (arquivo \"chave=valor\": servidor, porta, base, loja,\n"
        "usuario, senha) de --config, $RETAGUARDA_CONFIG, ./retaguarda.conf,\n"
        "~/.config/retaguarda/retaguarda.conf ou /etc/retaguarda/retaguarda.conf;\n"
        "as variáveis RETAGUARDA_SERVIDOR, _PORTA, _BASE, _LOJA, _USUARIO e _SENHA\n"
        "têm precedência. Mostra como conectar e se o banco de dados responde.");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> locais;
    bool obrigatorio = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--config") == 0 && i + 1 < argc) {
            locais.push_back(argv[++i]);
            obrigatorio = true;
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            Uso();
            return 0;
        } else {
            std::fprintf(stderr, "Argumento desconhecido: %s\n\n", argv[i]);
            Uso();
            return 2;
        }
    }
    if (locais.empty()) {
        locais = host::LocaisPadrao();
        obrigatorio = host::AmbienteDoProcesso("RETAGUARDA_CONFIG").has_value();
    }

    host::ConfiguracaoConexao config;
    try {
        config = host::LerConfiguracao(locais, obrigatorio);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }

    host::LigaRegistroTelas();

    // Every persistence manager of the process reads the connection data here.
    cGerentePrpsCompartilhadas().CompartilharObj("0", config.DadosConexao());

    std::printf("Retaguarda - conexão com o banco de dados da loja\n");
    std::printf("  Configuração:    %s\n", config.arquivo.empty() ? "(nenhum arquivo; valores padrão e variáveis)"
                                                                  : config.arquivo.c_str());
    std::printf("  Servidor:        %s, porta %s\n", config.servidor.c_str(), config.porta.c_str());
    std::printf("  Banco de dados:  %s (loja %d)\n", config.NomeBancoDados().c_str(), config.loja);
    std::printf("  Usuário:         %s\n", config.usuario.c_str());
    std::printf("  Conexão ODBC:    %s\n", config.StringConexaoOculta().c_str());
    std::printf("  Pelo psql:       psql -h %s -p %s -U %s %s\n", config.servidor.c_str(), config.porta.c_str(),
                config.usuario.c_str(), config.NomeBancoDados().c_str());
    if (config.senha.empty()) std::printf("  Aviso: nenhuma senha configurada (chave \"senha\").\n");

    const auto resultado = host::VerificarConexao(config.StringConexao());
    if (!resultado.conectado) {
        std::printf("Não foi possível conectar: %s\n", resultado.mensagem.c_str());
        return 1;
    }
    std::printf("Conectado: PostgreSQL %s, %ld tabela(s) no banco %s.\n", resultado.versaoServidor.c_str(),
                resultado.tabelas, config.NomeBancoDados().c_str());
    return 0;
}
