#pragma once
// The controller of the screens that issue sale and entry invoices: billing
// forms and tax properties, the billing form of the sale, the products'
// checks before an electronic invoice, the sale's participants, the invoice
// model, and the invoice's observation text with its fiscal notes.
//
// In the observation, amounts written "as plain text" (the ICMS relief, the
// approximate taxes) are Brazilian decimal text whatever the workstation's
// settings, as the invoice is.

#include <rt/Currency.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPEmpresas;
class cDPFormaFaturamento;
class cDPFundoCombatePobreza;
class cDPICMSCompartilhado;
class cDPNotasSaidas;
class cDPParticipantesVenda;

namespace ado {
class Recordset;
}
namespace rt {
class Collection;
}

class cCtrlEntradaSaida : public rt::Object {
public:
    using Colecao = std::shared_ptr<rt::Collection>;

    // The client's billing form replaces the condition's unless the sale is
    // of kind "O" (other operations).
    void CarregaCamposFaturamento(std::shared_ptr<cDPNotasSaidas>& DPNotasSaida,
                                  std::shared_ptr<cDPFormaFaturamento>& cDPFFaturamento, Colecao& colCadFaturamento,
                                  int32_t lngCodFatCliente, int32_t lngCodFatCond);
    void PreencheDadosClienteSubstSuperSimples(std::shared_ptr<ado::Recordset>& DBRecordSet,
                                               rt::Currency& curPorcICMSSubs, bool& bolClienteSS,
                                               std::shared_ptr<cDPEmpresas>& cDPEmpresa);
    bool PreencheColecaocomPropriedadesTributacao(int32_t lngEmpresa, Colecao& colTributacao);
    bool PreencheColecaocomFormaFaturamento(Colecao& colFormaFat, bool bolEntrada);
    bool PreencheDPEmpresa(std::shared_ptr<cDPEmpresas>& cDPEmpresa);
    void ObtemDadosObservacao(std::shared_ptr<cDPNotasSaidas>& cDPNotasSaida, std::shared_ptr<cDPEmpresas>& cDPEmpresa,
                              std::shared_ptr<cDPFormaFaturamento>& cDPFFaturamento, rt::Currency curICMSGoverno,
                              const std::string& strcodigoSuframa, bool bolClienteSuperSimples, uint8_t bytTipoCliente,
                              uint8_t bytDescPisCofins, const std::string& strContribuinte, uint8_t& bytRevendedor,
                              const std::string& strUF, bool bolIsento, bool bolClienteTare,
                              const std::string& strCodigoClienteTare, rt::Currency curTotalImpostos,
                              rt::Currency curPercImpostos, rt::Currency curValorDescPISCOFINS,
                              std::shared_ptr<cDPICMSCompartilhado>& dpICMSCompartilhado,
                              std::shared_ptr<cDPFundoCombatePobreza>& dpFundoCombatePobreza,
                              Colecao& colDescontoICMSDesonerado);
    // Empty for any note kind but 1 (goods).
    std::string BuscaDadosAdcionaisNFE(uint8_t btTipoNota, int32_t lngNumeroCupom, const std::string& StrFormaPgto,
                                       const std::string& strNomeVendedor, int32_t lngCodTecnico,
                                       const std::string& StrNomeTecnico, const std::string& strNomeFantasia);
    // A Boolean in a variant: true when the company issues no electronic
    // invoices or the product passes every check.
    rt::Variant ValidaProdNFE(std::shared_ptr<cDPEmpresas>& cDPEmpresa, std::string strProdutoServico,
                              std::string strCSTPis, std::string strCSTCOFINS, rt::Currency curPis,
                              rt::Currency curCofins, std::string strCodificacaoFiscal, std::string strCodigo);
    std::string ObtenhaModeloNF(uint8_t bytTipoNota, std::shared_ptr<cDPEmpresas>& cDPEmpresa);
    bool CarregaFormaFatPadraoPDV(std::shared_ptr<cDPFormaFaturamento>& cDPFormaFat);
    bool Validabloqueiomovimentacao(std::string strCodProdutos);
    bool PersisteParticipantesVenda(std::shared_ptr<cDPParticipantesVenda>& DPPartVenda);
    bool ExcluiParticipantesVenda(std::shared_ptr<cDPParticipantesVenda>& DPPartVenda);
    bool ObtemParticipantesVenda(std::shared_ptr<cDPParticipantesVenda>& DPPartVenda);
    std::shared_ptr<cDPFormaFaturamento> ObterFormaFaturamento(int32_t lngCodigo);
};
