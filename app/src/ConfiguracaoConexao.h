#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <core/cDPConfiguracaoInstalacao.h>
#include <core/cDPDadosConexao.h>

namespace host {

// Where the workstation finds its store database. Read from a settings file
// of "chave=valor" lines and then from RETAGUARDA_* environment variables,
// which win. Nothing secret has a built-in value: without a "senha" setting
// the password is empty and the host says so.
struct ConfiguracaoConexao {
    std::string servidor = "127.0.0.1";
    std::string porta = "5432";
    std::string base = "retaguarda";
    int16_t loja = 1;
    std::string usuario = "retaguarda";
    std::string senha;
    std::string arquivo;  // the settings file read, empty when none

    // The installation's fiscal-document settings, none with a default:
    // "resp_tecnico_cnpj", "resp_tecnico_contato", "resp_tecnico_email",
    // "resp_tecnico_telefone" and "nfse_host_verificacao".
    cDPConfiguracaoInstalacao instalacao;

    // The session the host shares with every screen (no log-in here).
    int32_t empresa = 1;               // "empresa": the logged-in company
    int32_t usuarioSistema = 1;        // "usuario_sistema": the system user's code
    int32_t replicacao = 0;            // "replicacao": 1 when the store replicates its changes
    std::string prefixo;               // "prefixo": the store's key prefix
    int32_t replicacaoCadastros = 0;   // "replicacao_cadastros": 1 replicates registrations

    // The connection data the persistence core reads (shared under key "0").
    std::shared_ptr<cDPDadosConexao> DadosConexao() const;
    // base + "_" + loja formatted "00#".
    std::string NomeBancoDados() const;
    std::string StringConexao() const;
    // The same with the password replaced, for showing and logging.
    std::string StringConexaoOculta() const;
};

using LeitorAmbiente = std::function<std::optional<std::string>(const char* nome)>;

std::optional<std::string> AmbienteDoProcesso(const char* nome);

// The first existing file of `candidatos` is read (an explicit --config
// comes first and must exist). Throws std::runtime_error with a Portuguese
// message naming the file, line and setting on bad input.
ConfiguracaoConexao LerConfiguracao(const std::vector<std::string>& candidatos, bool primeiroObrigatorio,
                                    const LeitorAmbiente& ambiente = AmbienteDoProcesso);

// The usual places, in order: $RETAGUARDA_CONFIG, ./retaguarda.conf,
// ~/.config/retaguarda/retaguarda.conf, /etc/retaguarda/retaguarda.conf.
std::vector<std::string> LocaisPadrao(const LeitorAmbiente& ambiente = AmbienteDoProcesso);

}  // namespace host
