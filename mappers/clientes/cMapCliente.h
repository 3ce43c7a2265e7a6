#pragma once
// The client registration (cliente): the lookup over CL and its fills by
// code, the search-field list, the change of the billing form of a set of
// clients, the client's additional parameters and e-mail addresses, the
// credit position, the client's own ledger account, the client listing's
// rows and the selection of the billing-form assignment screen. One level
// of the shared connection for the object's life.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapCliente.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cDPCliente;
class dtoRelatorioPessoa;

class cMapCliente : public cMapeador, public cIMapCliente {
public:
    cMapCliente();

    // Over CL (the joined aliases FU, GC, CC, CR, CRO); a condition handed in
    // uses only the columns of the search-field list. Clients keyed by code.
    bool ObtemDadoCliente(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) override;
    bool PreencheDPCliente(std::shared_ptr<cDPCliente>& DPCliente, bool bolBuscaInativo = false) override;
    // Inactive clients included; nothing when the code does not exist.
    std::shared_ptr<cDPCliente> ObterCliente(int32_t& lngCodigo) override;
    void PreencheComboPesquisaCliente(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                      std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;
    // The billing form (CodFormaFaturamento) of every client of the
    // collection, in one transaction; a code that changes no row fails all.
    bool Salvar(std::shared_ptr<rt::Collection>& colColecao, bool bolAlterar) override;

    // The client's one parameter row replaced (delete, then insert).
    bool InserirParametrosAdicionais(std::shared_ptr<cDPParametrosAdicionaisCliente>& cDPParametros) override;
    // Always an object with CodigoCliente set, whatever was found.
    std::shared_ptr<cDPParametrosAdicionaisCliente> ObterParametrosAdicionais(int32_t& lngCodigoCliente) override;
    // The delete's own report: True when it ran, whether or not a row went.
    bool ExcluirParametrosAdicionais(int32_t& lngCodigoCliente, int32_t& lngCodigoEmpresa) override;

    // The addresses joined by ",", empty when none.
    std::string ObterEmailsCliente(int32_t& lngCodigoCliente) override;
    // cDPEmail keyed "1", "2", ...; nothing when the client has none.
    std::shared_ptr<rt::Collection> obtenhaEmailsCliente(int32_t& lngCodigoCliente) override;

    // Open credit titles (kind 12) of the client in the company.
    bool VerificarExistenciaSaldoCredito(int32_t& lngCodigo, int32_t& lngEmpresa) override;
    // The company's document kinds that ignore the credit limit, "3,5";
    // "-1" when none.
    std::string ObterDocumentosComLimiteCredito(int32_t& lngEmpresa) override;
    // The credit limit less the open titles of every kind that counts (of
    // every company); negative when the client is over the limit.
    double ObterCreditoRestante(int32_t& lngCodigo, int32_t& lngEmpresa) override;
    // cDPTituloCredito keyed "1", "2", ..., by balance ascending.
    std::shared_ptr<rt::Collection> ObterTitulosCredito(int32_t& lngCodigo, int32_t& lngEmpresa) override;
    // The client's own account under the parameters' client group account
    // (computed on the decimal digits, whatever the chart's length); the
    // number created, empty when none was.
    std::string ObterContaContabilCliente(std::string& strCliente, int16_t& intEmpresa) override;

    // The client listing's rows (dtoRelatorioPessoa keyed "1", "2", ...).
    // Condicao uses only the columns of the listing's tables (CL, FU, GC, CC,
    // CR, CRO, GPC, GP, GPT and, with bolAtividades, CASC, CA, CS); its
    // ordering, if any, is the only one.
    bool ObtenhaDadosParaDtoRelatorioCliente(std::shared_ptr<rt::Collection>& colColecao, int16_t& intTipoAgrupamento,
                                             int16_t intTipoOrdem, std::shared_ptr<cCondicao>& Condicao,
                                             std::string& strTipoAgrupamento,
                                             const std::string& strDefinicaoAgrupamento, bool bolRazaoFantasia,
                                             bool* bolAtividades = nullptr) override;
    // The same rows made as the layout reads them, from a cursor on a
    // connection of its own (the count known before the first); a condition
    // refused or a statement the server refuses is reported and gives none.
    std::shared_ptr<LinhasRelatorio> LinhasDaListagemClientes(int16_t intTipoAgrupamento, int16_t intTipoOrdem,
                                                              std::shared_ptr<cCondicao>& Condicao,
                                                              const std::string& strTipoAgrupamento,
                                                              const std::string& strDefinicaoAgrupamento,
                                                              bool bolRazaoFantasia, bool bolAtividades) override;
    // The active clients the filter client of the screen selects; a
    // FiltroEstado other than 1 (other states) or 2 (that state) leaves the
    // state out.
    bool MontaConsultaFormaFaturamentoCliente(std::shared_ptr<dtoTelaFaturamentoCliente>& dtoTela) override;

private:
    // The listing's statement; a condition on other columns raises.
    std::string SqlDaListagem(int16_t intTipoOrdem, const std::shared_ptr<cCondicao>& Condicao, bool bolRazaoFantasia,
                              bool atividades);
    // One listing row, numbered linha.
    static std::shared_ptr<dtoRelatorioPessoa> PessoaDaLinha(cUtlGeral& u, ado::Recordset& r,
                                                             int16_t intTipoAgrupamento,
                                                             const std::string& strTipoAgrupamento,
                                                             const std::string& strDefinicaoAgrupamento,
                                                             int32_t linha);
    bool ObtemCliente(rt::Collection& colecao, const std::shared_ptr<const cCondicao>& condicao);
    // The kinds that ignore the credit limit in the company.
    std::vector<int32_t> DocumentosQueIgnoramLimite(int32_t empresa);
};
