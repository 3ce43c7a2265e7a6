/*
 * Opens the business-rule connection from the settings, turning a refusal or a standard exception
 * into a null result with the reason in erro, and builds the closing message from that reason.
 */
#include "ConexaoEntidades.h"

#include <rules/cConexao.h>

#include <ado/Connection.h>

#include <exception>

namespace host {

std::shared_ptr<cConexao> AbreConexaoEntidades(const ConfiguracaoConexao& config, std::string& erro) {
    try {
        auto conexao = std::make_shared<cConexao>();
        bool reconexao = false;
        // AbreConexao answering true is not enough: the connection must also report itself active.
        if (conexao->AbreConexao("", config.StringConexao(), reconexao) && conexao->RetornaConexaoAtiva())
            return conexao;
        erro = "o banco de dados " + config.NomeBancoDados() + " não aceitou a conexão.";
    } catch (const std::exception& e) {
        erro = e.what();
    }
    return nullptr;
}

std::string TextoSemConexaoEntidades(const std::string& erro) {
    return "Não foi possível abrir a conexão das regras de negócio: " + erro +
           "\nOs títulos e o caixa não podem ser gravados sem ela. A retaguarda será fechada.";
}

}  // namespace host
