#pragma once
// Operating parameters of one store (table dados_impressora).

#include <cstdint>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Currency.h>
#include <rt/Object.h>

class cDPParametrosSistema : public rt::Object {
public:
    // Out of line: inline, its members' construction and destruction were
    // compiled again in every unit that makes or drops one.
    cDPParametrosSistema();
    ~cDPParametrosSistema() override;

    bool UtilizaDravixCommerce = false;
    bool UtilizaAcrescimoComoOutras = false;

    // Stored as given; read rounded to 3 decimals, halves away from zero
    // (what "##,###,##0.000" and back gives).
    rt::Currency PercMulta() const;
    void PercMulta(rt::Currency valor) { percMulta_ = valor; }

    eTipoJuros TipoCalcJuros{};

    // Stored as given; read rounded like PercMulta.
    double PercJurosFinan() const;
    void PercJurosFinan(double valor) { percJurosFinan_ = valor; }

    bool NaoAlteraPortadorBaixa = false;
    uint8_t UtilizaAutorizaPedCompra = 0;
    uint8_t TipoComissao = 0;
    uint8_t IntegracaoEcommerce = 0;
    int16_t DiasEnvioCobAutomatica = 0;
    int16_t PrazoEntregaFor = 0;
    uint8_t TipoCalculodoCusto = 0;
    uint8_t BuscaOrcamento = 0;
    int32_t ContaContabilFornecedor = 0;
    int32_t ContaContabilTransportadora = 0;
    uint8_t RastreabilidadeProdutos = 0;
    std::string NivelPlanoConta;
    std::string FormatoPlanoConta;
    int32_t Empresa = 0;
    std::string NivelGrupo1;
    std::string NivelGrupo2;
    std::string NivelGrupo3;
    uint8_t CasasDecimaisVenda = 0;
    uint8_t CasasDecimaisEstoque = 0;
    uint8_t CasasDecimaisCusto = 0;
    std::string FormatoDecimalEstoque;
    std::string FormatoDecimalVenda;
    std::string FormatoDecimalCusto;
    int16_t TempoReposicaoProd = 0;
    uint8_t TrabalhaComSubCodigo = 0;
    uint8_t SeparadorCodigoProduto = 0;
    bool GravaReplCad = false;
    bool SomenteVendasEmAberto = false;
    uint8_t UtilizaListaPreco = 0;
    uint8_t VinculoListaPreco = 0;
    bool EstoqueNegativo = false;
    int32_t ContaFunRural = 0;
    bool CalculaPesoAutomaticoVenda = false;
    std::string EspeciePadraoVenda;
    bool ImprimirNomeFantasiaCliente = false;
    bool ImprimirPedidoViaEstoquista = false;
    int16_t ImpressaoSemMarcaDescontoOrcamento = 0;
    uint8_t TrabalhaComDescontoProgressivo = 0;
    bool ImpressaoCodigoReferencia = false;
    bool AplicarDescontoTotalProduto = false;

private:
    rt::Currency percMulta_;
    double percJurosFinan_ = 0;
};
