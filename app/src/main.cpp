// The workstation host: reads where the store database is, checks that it
// answers, fills the shared properties, asks the creators for the
// registration display, opens the business-rule entities' connection for
// the session and shows the main window from which the screens open. It
// logs nobody in and runs no SQL of its own.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "ConexaoEntidades.h"
#include "ConfiguracaoConexao.h"
#include "JanelaPrincipal.h"
#include "LigacaoTelas.h"
#include "VerificaConexao.h"
#include <domain/interfaces/cIDisplayCadastros.h>
#include <dlg/Dialogs.h>
#include <ui/Form.h>
#include <uiqt/Platform.h>

namespace {

void Uso() {
    std::puts(
        "Uso: retaguarda [--config ARQUIVO] [--verificar]\n"
        "\n"
        "Lê a configuração (arquivo \"chave=valor\": servidor, porta, base, loja, usuario,\n"
        "senha, e da sessão: empresa, usuario_sistema, replicacao, prefixo,\n"
        "replicacao_cadastros) de --config, $RETAGUARDA_CONFIG, ./retaguarda.conf,\n"
        "~/.config/retaguarda/retaguarda.conf ou /etc/retaguarda/retaguarda.conf;\n"
        "as variáveis RETAGUARDA_SERVIDOR, _PORTA, _BASE, _LOJA, _USUARIO e _SENHA\n"
        "têm precedência. Mostra como conectar, confere o banco de dados e abre a\n"
        "janela principal. Com --verificar, só confere a conexão.");
}

// Whether the windows have somewhere to go: a display, or a Qt platform
// that draws without one (offscreen, vnc, ...).
bool HaTela() {
    for (const char* variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* valor = std::getenv(variavel);
        if (valor && *valor) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> locais;
    bool obrigatorio = false;
    bool soVerificar = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--config") == 0 && i + 1 < argc) {
            locais.push_back(argv[++i]);
            obrigatorio = true;
        } else if (std::strcmp(argv[i], "--verificar") == 0) {
            soVerificar = true;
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
    if (soVerificar) return 0;

    // Every persistence manager of the process reads what is shared here.
    std::string erro;
    bool recusada = false;
    if (!host::PreparaSessao(config, erro, &recusada)) {
        std::fprintf(stderr, "Não foi possível abrir a sessão: %s\n", erro.c_str());
        return recusada ? 4 : 1;
    }
    std::printf("  Sessão:          empresa %d, usuário %d\n", config.empresa, config.usuarioSistema);

    if (!HaTela()) {
        std::fprintf(stderr,
                     "Não há tela gráfica para abrir a janela principal (DISPLAY não definido).\n"
                     "Rode a retaguarda dentro de uma sessão gráfica, ou num servidor X virtual:\n"
                     "  xvfb-run -a %s%s%s\n",
                     argv[0], config.arquivo.empty() ? "" : " --config ", config.arquivo.c_str());
        return 3;
    }

    uiqt::Platform telas(argc, argv);
    host::LigaCapturaTelaQt();
    host::LigaRelatoriosQt();
    // Held until the host closes: the title and cash writes of the screens
    // run on it, and no mapper's release takes it down meanwhile.
    std::string erroEntidades;
    const auto entidades = host::AbreConexaoEntidades(config, erroEntidades);
    if (!entidades) {
        const std::string texto = host::TextoSemConexaoEntidades(erroEntidades);
        std::fprintf(stderr, "%s\n", texto.c_str());
        dlg::MsgBox(texto, dlg::vbCritical, "Retaguarda");
        return 1;
    }
    auto display = host::CrieDisplayCadastros();
    if (!display) {
        std::fprintf(stderr, "Não foi possível obter as telas de cadastro (Pravik.cCrdDisplayTelas).\n");
        return 1;
    }
    auto janela = ui::New<host::frm_principal>(display);
    janela->Show();
    const int rc = telas.Exec();
    display->FechaTelas();
    return rc;
}
