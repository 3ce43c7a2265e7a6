#pragma once
// A financial title: a receivable or a payable (Receber), with its late
// interest and fine, its status abbreviation, the sign reversal of credit
// documents, the role of its person, and two look-ups through the finance
// mapper.

#include <cstdint>
#include <memory>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <domain/Propriedades.h>
#include <domain/cadastros/cDPPontoLocacao.h>
#include <domain/contabil/cDPPlanoConta.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPUsuario.h>
#include <domain/financeiro/cDPLancMistoFinanceiro.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/financeiro/cDPTipoDocumento.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPPessoa.h>

class cDPParametrosSistema;

class cDPFinanceiro : public rt::Object, public std::enable_shared_from_this<cDPFinanceiro> {
public:
    // Out of line: inline, its members' construction and destruction were
    // compiled again in every unit that makes or drops one.
    cDPFinanceiro();
    ~cDPFinanceiro() override;

    prop::CriadoNaLeitura<rt::Collection> colEspeciespgto;
    prop::CriadoNaLeitura<cDPEmpresas> DPEmpresa;
    prop::CriadoNaLeitura<cDPPlanoConta> DPPlanoConta;
    prop::CriadoNaLeitura<cDPUsuario> DPUsuario;
    prop::CriadoNaLeitura<cDPFuncionario> DPFuncionario;
    prop::CriadoNaLeitura<cDPLancMistoFinanceiro> DPLancMisto;
    int32_t CodigoCentroCusto = 0;
    std::string NomeCentroCusto;
    rt::Date DataPagamento;
    rt::Currency ValorPago;
    rt::Currency ValorDosJuros;
    rt::Currency ValorDesconto;
    int32_t IDColecao = 0;
    int32_t IDFinanceiro = 0;  // 0 for a title not yet stored
    int32_t CodigoEmitido = 0;
    std::string NomeEmitido;
    rt::Date DataEntrada;
    rt::Date DataEmissao;
    std::string NumeroDuplicata;
    std::string Agencia;
    std::string Banco;
    rt::Date DataVencimento;
    rt::Date DataProrrogado;  // late interest runs from here
    rt::Date DataPrevisao;
    rt::Currency ValorVencimento;
    rt::Currency Saldo;
    rt::Currency ValorJuros;
    std::string NumeroNF;
    std::string SerieNf;
    std::string Perdidos;
    std::string Observacoes;
    int32_t CodigoFornecedor = 0;
    std::string NomeFornecedor;
    rt::Date DataRemessa;
    int32_t Descontados = 0;
    rt::Date Data;
    std::string Time;
    int32_t LiquidacaoTitulos = 0;
    std::string CgcTerceiro;
    int32_t CodigoConveniado = 0;
    std::string NomeConveniado;
    std::string NossoNumero;
    int32_t NumeroPedido = 0;
    std::string Comissao;
    rt::Date DataPgtoComissao;
    std::string Impresso;
    int32_t SequenciaNF = 0;
    std::string ContaCorrente;
    rt::Currency TaxaCobranca;
    int32_t CodigoOcorrencia = 0;
    std::string NomeOcorrencia;
    std::string MotivoOcorrencia;
    prop::CriadoNaLeitura<cDPPortador> DPPortador;
    prop::CriadoNaLeitura<cDPTipoDocumento> DPTipoDocumento;
    prop::CriadoNaLeitura<cDPPessoa> DPPessoa;
    int32_t IDTituloPrincipal = 0;
    eTipoStatusTitFin SituacaoTit{};
    bool Receber = false;
    prop::CriadoNaLeitura<cDPPontoLocacao> DPPontoLocacao;
    int32_t TituloBaixado = 0;
    bool Alterar = false;

    // "PE", "PRP", "PP", "PG"; empty text for any other status.
    std::string RetornaSiglaStatus() const;
    // Late interest and fine as of today (or, for a forecast, until the
    // extended due date): interest plus fine with bolApenasValorJuros,
    // otherwise the balance with both. The title is not changed.
    double CalculaJuros(bool bolApenasValorJuros, const std::shared_ptr<cDPParametrosSistema>& DPParamSistema,
                        bool bolPrevisaoJuros);
    // A credit document's balance, payment and face value change sign on
    // every call. Always Empty.
    rt::Variant ConverteValorCredito();
    // The role of DPPessoa: supplier for a payable, employee for a
    // receivable of document type 8, otherwise client. Always Empty.
    rt::Variant DefinePessoa();
    // The means with which the title was paid on DataPagamento, asked of the
    // finance mapper on every call; no collection when there are none.
    std::shared_ptr<rt::Collection> ObtemDadosPagamento();
    // True when a bank slip was already issued for the title (with
    // bolCondicaoComPortador, for its bearer).
    bool VerificaIntegracaoBancaria(bool& bolCondicaoComPortador);
};
