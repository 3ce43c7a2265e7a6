#pragma once
// The product as the whole system sees it, with the lists that
// hang off it (suppliers, manufacturers, bar codes, batches, progressive
// discounts).

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/pessoas/cDPFabricante.h>
#include <domain/produtos/cDPDadosProduto.h>
#include <domain/produtos/cDPEstoque.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProdutoEcommerce.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/produtos/cDPVariacaoPreco.h>

class cDPCodigoBarras;
class cDPLote;
class cDPfornecedor;

class cDPProduto : public rt::Object, public std::enable_shared_from_this<cDPProduto> {
public:
    // Out of line: inline, the construction and destruction of its many
    // members were compiled again in every unit that makes or drops one.
    cDPProduto();
    ~cDPProduto() override;

    rt::Currency PrecoVenda;
    rt::Currency PrecoCusto;
    std::string Localizacao;
    prop::CriadoNaLeitura<rt::Collection> colLotes;  // cDPLote by Identificador
    prop::CriadoNaLeitura<rt::Collection> colFabricante;  // cDPFabricante by Codigo
    uint8_t BloqueioMovimentacao = 0;
    uint8_t Inativo = 0;
    prop::CriadoNaLeitura<cDPProdutoEcommerce> DPEcommercce;
    int32_t TotalProdCadastrados = 0;
    prop::CriadoNaLeitura<rt::Collection> colCodigoBarras;  // cDPCodigoBarras by the bar code itself
    prop::CriadoNaLeitura<rt::Collection> colFornecedor;  // cDPfornecedor by Codigo
    uint8_t ControleLote = 0;
    prop::CriadoNaLeitura<cDPGrupo> DPGrupo;
    prop::CriadoNaLeitura<cDPUnidadeMedida> DPUnidade;
    std::string Marca;
    rt::Currency PesoLiquido;
    uint8_t Fracionado = 0;
    // Created on first read; a set replaces it. Either way the data's
    // DPProduto is linked back (weakly) to this product.
    std::shared_ptr<cDPDadosProduto> DadosProduto() const;
    void DadosProduto(std::shared_ptr<cDPDadosProduto> dados);
    int32_t Empresa = 0;
    std::string Codigo;
    std::string Descricao;
    std::string CodigoNCM;
    int32_t CodTributacao = 0;
    std::string TipoTributacao;
    int32_t CodGrupoTributacao = 0;
    std::string GrupoTributacao;
    rt::Currency PrecoVarejo;
    rt::Currency PrecoAtacado;
    // As DadosProduto: the stock's cDPProduto is linked back to this product.
    std::shared_ptr<cDPEstoque> DPEstoque() const;
    void DPEstoque(std::shared_ptr<cDPEstoque> estoque);
    rt::Currency MarckupVarejo;
    rt::Currency MarckupAtacado;
    prop::CriadoNaLeitura<cDPVariacaoPreco> VariacaoPreco;
    prop::CriadoNaLeitura<cDPFabricante> Fabricante;  // the main manufacturer
    uint8_t Status = 0;
    rt::Currency Embalagem;
    std::string CodigoBarras;
    uint8_t UtilizaGrade = 0;
    int32_t SubCodigo = 0;
    uint8_t EnviaPocket = 0;
    std::string CodigoGeneroItem;
    std::string CodigoListaServico;
    std::string NumeroSerie;
    std::string industria_revenda;
    uint8_t ControleNumeroSerie = 0;
    std::string Referencia;
    prop::CriadoNaLeitura<rt::Collection> Rastreabilidades;
    bool ControlaRastreabilidade = false;
    bool ControlaAlturaLargura = false;
    bool BalancaAutomatica = false;
    // cDPDescontoProgressivoProduto; a set takes the collection itself.
    std::shared_ptr<rt::Collection> DescontoProgressivo = std::make_shared<rt::Collection>();

    // Each files the item in its list under the key below; a duplicate key
    // raises 457 to the caller and the list keeps the first item.
    void AdicioneFornecedor(const std::shared_ptr<cDPfornecedor>& DPFornecedor);  // Codigo
    void AdicioneCodigoBarras(const std::shared_ptr<cDPCodigoBarras>& DPCodigoBarras);  // CodigoBarras
    void AdicioneLote(const std::shared_ptr<cDPLote>& DPLotes);  // Identificador; points the batch back here
    void AdicioneFabricante(const std::shared_ptr<cDPFabricante>& DPFabricante);  // Codigo

private:
    std::shared_ptr<cDPProduto> EuMesmo() const;

    mutable std::shared_ptr<cDPDadosProduto> dadosProduto_;
    mutable std::shared_ptr<cDPEstoque> estoque_;
};
