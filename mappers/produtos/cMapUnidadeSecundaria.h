#pragma once
// Units of measure (cadastro_unidades, read only) and the secondary units
// of a product (tb_unidade_secundaria with its bar-code link
// tb_unidadesecundaria_codigobarras): list, find by bar code, insert,
// change and delete, and the rule that an automatic bar code belongs to one
// secondary unit of a product.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapUnidadeSecundaria.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPProduto;
class cMapProduto;
class cDPUnidadeMedida;
class cDPUnidadeSecundaria;

// No interface: created directly by the mappers that read units.
class cMapUnidadeMedida : public cMapeador {
public:
    cMapUnidadeMedida();
    // cDPUnidadeMedida keyed by code into dtoTelaConsulta.colecao.
    bool ObtemDadosUnidadeMedida(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta);
    // The unit of cDPUnidade.Codigo replaces the caller's object. A code of
    // 0 or less answers False without a query.
    bool RetornaDPUnidadeMedida(std::shared_ptr<cDPUnidadeMedida>& cDPUnidade);
};

class cMapUnidadeSecundaria : public cMapeador, public cIMapUnidadeSecundaria {
public:
    cMapUnidadeSecundaria();
    ~cMapUnidadeSecundaria() override;

    // The product's secondary units (only those of strSigla, in capitals,
    // when given), keyed by their code. A unit whose bar code is missing
    // for the product's company is not listed.
    bool ObtemUnidadeSecundaria(std::shared_ptr<rt::Collection>& colColecao,
                                const std::shared_ptr<cDPProduto>& DPProduto, RefOpcional<std::string> strSigla = {},
                                RefOpcional<rt::Currency> curPrecoUnidadePrincipal = {}) override;
    // The unit and its bar-code link in one transaction, under the next key.
    bool Inserir(std::shared_ptr<cDPProduto>& DPProduto,
                 std::shared_ptr<cDPUnidadeSecundaria>& DPUnidadeSecundaria) override;
    // The unit, its link, the product's changed marker and the audit row in
    // one transaction; a unit that is gone is False.
    bool Atualizar(std::shared_ptr<cDPProduto>& DPProduto,
                   std::shared_ptr<cDPUnidadeSecundaria>& DPUnidadeSecundaria) override;
    bool ObtenhaUnidadeMedida(std::shared_ptr<cDPUnidadeMedida>& DPUnidade) override;
    // The link, the unit, the changed marker and the audit row in one
    // transaction: a failure leaves both rows.
    bool ExcluirRegistro(std::shared_ptr<cDPProduto>& DPProduto,
                         std::shared_ptr<cDPUnidadeSecundaria>& DPUnidadeSecundaria) override;
    // The units whose automatic bar code is strCodigoBarras; every unit of
    // the product for an empty one.
    bool obtenhaUSpeloCodBarras(std::shared_ptr<rt::Collection>& colColecao,
                                const std::shared_ptr<cDPProduto>& DPProduto, std::string& strCodigoBarras) override;
    // The product's bar codes keyed "1", "2", ...; True also for none.
    bool obtemCodigoBarras(std::shared_ptr<cDPProduto>& DPProduto, std::shared_ptr<rt::Collection>& colCodBarras) override;
    // True when the unit's bar code is already the automatic bar code of
    // another secondary unit of the product (bolAlterar: the unit itself
    // does not count).
    bool verificaUnicidadeCodBarrasAutomatico(std::shared_ptr<cDPUnidadeSecundaria>& DPUnidadeSecundaria,
                                              std::shared_ptr<cDPProduto>& DPProduto, bool& bolAlterar) override;
    // Nothing for a code of 0 or less (no query) or a missing unit.
    std::shared_ptr<cDPUnidadeSecundaria> ObtenhaUnidadeSecundariaEspecifica(int32_t& lngCodigoUnidadeSecundaria) override;
    // The product's taxable unit of exports, Nothing when it has none.
    std::shared_ptr<cDPUnidadeSecundaria> ObtenhaUnidadeTributavel(std::string& strCodigoProduto) override;

private:
    bool LeUnidades(const std::shared_ptr<const cCondicao>& condicao, const rt::Currency& preco,
                    rt::Collection& colecao);
    std::shared_ptr<cDPUnidadeSecundaria> PrimeiraUnidade(const std::shared_ptr<const cCondicao>& condicao);
    bool MarcaEAudita(cDPProduto& produto, const cDPUnidadeSecundaria& unidade, const char* frase);

    // Created on first use and kept for this mapper's life, so that the
    // level it holds on the shared connection is released only after the
    // transaction it took part in has ended.
    std::unique_ptr<cMapProduto> produto_;
};
