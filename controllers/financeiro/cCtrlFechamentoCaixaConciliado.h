#pragma once
// The cash closing screen's controller: the registers opened on a day, their
// users and openings, the register's movements by species, the carriers
// (default, by code, by the external lookup), the closing of a register with
// the transfers of its species to carriers, and its undoing. It checks
// nothing itself: the screen does the reconciliation arithmetic and the
// cash mapper, kept for the controller's life, writes each operation in one
// transaction.
#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPCaixa;
class cDPPortador;
class cDPRetorno;
class cDPRetornoConsultaCadastro;
class cIMapFechamentoCaixa;

class cCtrlFechamentoCaixaConciliado : public rt::Object {
public:
    cCtrlFechamentoCaixaConciliado();
    ~cCtrlFechamentoCaixaConciliado() override;

    std::shared_ptr<rt::Collection> ObterCaixasDia(std::string& strData);
    std::shared_ptr<rt::Collection> ObterUsuariosCaixa(std::string& strData, int32_t& lngCaixa);
    std::shared_ptr<rt::Collection> ObterAberturasUsuario(std::string& strData, int32_t& lngCaixa, int32_t& lngUsuario);
    std::shared_ptr<cDPCaixa> ObterCaixa(std::string& strData, int32_t& lngCaixa, int32_t& lngUsuario,
                                         std::string& strAbertura);
    std::string ObterNomeUsuario(int32_t& lngUsuario);
    std::shared_ptr<rt::Collection> ObterMovimentacoesCaixa(std::shared_ptr<cDPCaixa>& DPCaixa);
    std::shared_ptr<cDPRetornoConsultaCadastro> ConsultarPortador();
    // Nothing when no carrier has that code.
    std::shared_ptr<cDPPortador> ObterPortador(int32_t& lngCodigo);
    std::shared_ptr<cDPPortador> ObterPortadorPadrao();
    std::shared_ptr<cDPRetorno> FecharCaixa(std::shared_ptr<cDPCaixa>& DPCaixa,
                                            std::shared_ptr<rt::Collection>& colTransferencias,
                                            bool& bolAtualizarProximoCaixa);
    std::shared_ptr<cDPRetorno> ExcluirFechamentoCaixa(std::shared_ptr<cDPCaixa>& DPCaixa,
                                                       std::shared_ptr<rt::Collection>& colTransferencias);

private:
    cIMapFechamentoCaixa& Mapa();
    std::string NomeDoUsuarioDaSessao();

    std::shared_ptr<cIMapFechamentoCaixa> mapa_;
};
