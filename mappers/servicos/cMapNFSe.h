#pragma once
// The service invoices (NFS-e) the system prepares for the component that
// transmits them to the municipality: the header (tb_nfse), its items with
// their amounts, the service summary with its amounts and place of service,
// and its transmission record (tb_auditoria_nfse), which the component
// completes. An invoice is stored or changed whole in one transaction, by
// plain statements (no replication rows), every row naming the key its
// parent's insert returned. Also the invoice search, the client lookup,
// the billing templates, the e-mail of an issued invoice and the status
// and number the component left. No level of the shared connection.

#include <mappers/frame/ColunasSql.h>
#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapNFSe.h>

#include <core/cColecaoMetaDados.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class cDPEmissaoNFSe;
class cDPConsultaNFSe;

class cMapNFSe : public cMapeador, public cIMapNFSe {
public:
    cMapNFSe();

    // The number the municipality gave / the return code of the
    // transmission, as a number; 0 while the invoice has none.
    int32_t ObterNumeroNota(int32_t& lngCodigo) override;
    int32_t ObterStatus(int32_t& lngCodigo) override;
    // The invoice with its taker, place of service and items; an empty
    // object when there is none.
    std::shared_ptr<cDPEmissaoNFSe> Obter(int32_t& lngCodigo) override;
    // strCampo "Código", "Nome/Nome Fantasia" or "CPF/CNPJ"; the words of
    // the search screens, without regard to case ("Igual" a number for the
    // code). Keyed "1", "2", ...; Nothing for an unknown field or word.
    std::shared_ptr<rt::Collection> ObterClientes(std::string& strCampo, std::string& strCriterio,
                                                  std::string& strFiltro) override;
    // strCampo "Número", "RPS", "Razao Social", "Nome Fantasia" or "Data"
    // (the range strDataInicial to strDataFinal, a blank one today);
    // strStatus "Autorizadas", "Rejeitadas", "Pendentes", "" (never
    // transmitted) or any other text (transmitted). Keyed "1", "2", ...
    std::shared_ptr<rt::Collection> ObterRegistros(std::string& strCampo, std::string& strCriterio,
                                                   std::string& strFiltro, RefOpcional<rt::Variant> strDataInicial,
                                                   RefOpcional<rt::Variant> strDataFinal,
                                                   RefOpcional<std::string> strStatus) override;
    // The data of an active client for a new invoice; nothing otherwise.
    std::shared_ptr<cDPEmissaoNFSe> ObterDPTomador(int32_t& lngCodigo) override;
    // The default template with its payment-form messages (replaced whole),
    // in one transaction: True only when both were written.
    bool InserirAlterarTemplatePadrao(std::shared_ptr<cDPTemplateNFSe>& dpTemplate) override;
    bool InserirAlterarTemplateEmail(std::shared_ptr<cDPTemplateEmail>& dpTemplate) override;
    // The client's holder, due day and value with its template row, in one
    // transaction: True only when both were written.
    bool InserirAlterarTemplateCliente(std::shared_ptr<cDPTemplateNFSe>& dpTemplate) override;
    // Always an object (empty values when there is no default row).
    std::shared_ptr<cDPTemplateNFSe> ObterTemplatePadrao() override;
    std::shared_ptr<cDPTemplateEmail> ObterTemplateEmail() override;
    // The account of the invoice company's fiscal-document configuration,
    // the client's recipients and, when it has any, the subject and body
    // with the invoice's data; nothing when the company has no account.
    std::shared_ptr<cDPEmailNFSe> ObterConfiguracaoEmail(int32_t& lngMovimentacao, int32_t& lngCodigoCliente) override;
    // The authorised invoices issued between the two dates (of the client
    // when above 0), newest first.
    std::shared_ptr<rt::Collection> ObterNotasEmitidas(std::string& strDataInicial, std::string& strDataFinal,
                                                       int32_t& lngCodigoCliente) override;
    // The same invoices made as the layout reads them, from a cursor of
    // their own; nothing when the statement failed at the start.
    std::shared_ptr<LinhasRelatorio> ObterLinhasNotasEmitidas(std::string& strDataInicial,
                                                              std::string& strDataFinal,
                                                              int32_t& lngCodigoCliente) override;
    // The whole invoice; its Numero becomes the key of the new header.
    bool InserirNFSe(std::shared_ptr<cDPEmissaoNFSe>& dpNfse) override;
    // The header changed and its items and summary replaced; no new
    // transmission record.
    bool AlterarNFSe(std::shared_ptr<cDPEmissaoNFSe>& dpNfse) override;

    static const cColecaoMetaDados& CamposPesquisa();
    static const cColecaoMetaDados& CamposClientes();

private:
    struct CnaeProduto {
        std::string cnae;
        std::string listaServico;
    };
    std::optional<std::string> TributacaoDoPrestador(const std::string& codigoPrestador);
    std::optional<CnaeProduto> CnaeDoProduto(const std::string& codigoServico);
    std::optional<int32_t> MunicipioDaCidade(const std::string& codigoCidade);

    bool InserirItensNFSe(const cDPEmissaoNFSe& nota);
    bool InserirServicoNFSe(const cDPEmissaoNFSe& nota);
    bool InserirLocalPrestacao(const cDPEmissaoNFSe& nota, int32_t chaveServico);
    bool InserirAuditoria(int32_t chaveNota);
    bool ExcluirItensNFSe(int32_t chaveNota);
    void ObterItens(cDPEmissaoNFSe& nota);
    std::optional<int32_t> Insere(const char* tabela, const ColunasSql& colunas, const char* chave);
    // The invoices of a statement of SQLRegistros's columns, keyed by
    // position; nothing when it failed.
    std::shared_ptr<rt::Collection> ObterDPComRegistros(const std::string& sql, bool numeroDaAuditoria);
    // The statement of the invoices of the condition in the order given,
    // and one of its rows as an invoice (its number the transmission's
    // when numeroDaAuditoria).
    static std::string SQLRegistros(const std::shared_ptr<const cCondicao>& condicao, const std::string& ordem);
    static rt::ObjectPtr NotaDaLinha(ado::Recordset& r, bool numeroDaAuditoria);
    // The issued invoices' statement: authorised, of the period (and the
    // client when above 0), newest first.
    static std::string SQLNotasEmitidas(const std::string& de, const std::string& ate, int32_t cliente);
    std::optional<int32_t> NumeroDaAuditoria(int32_t lngCodigo, const char* coluna);

    std::shared_ptr<rt::Collection> ObterMensagensTemplate();
    bool AtualizarMensagensBoletoPadrao(const std::shared_ptr<rt::Collection>& mensagens);
    std::shared_ptr<rt::Collection> ObterEmailsDestino(int32_t codigoCliente);
    std::string MontarCorpoEmailNFSe(int32_t chaveNota, const std::string& conta, const cDPTemplateEmail& modelo);
    std::string SubstituirCamposNFSe(int32_t chaveNota, std::string texto, const std::string& conta);
};
