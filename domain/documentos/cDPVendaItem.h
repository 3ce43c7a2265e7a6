#pragma once
// One line of a sale document.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/comissao/cDPMovimentoComissao.h>

class cDPAlturaLarguraItem;

class cDPVendaItem : public rt::Object {
public:
    // Out of line: inline, its members' construction and destruction were
    // compiled again in every unit that makes or drops one.
    cDPVendaItem();
    ~cDPVendaItem() override;

    int32_t Sequencia = 0;  // the sale's key
    rt::Date DataEmissao;
    int32_t NotaFiscal = 0;  // invoice number
    prop::CriadoNaLeitura<cDPMovimentoComissao> DPMovimentoComissao;  // the line's commission
    int32_t Codigo = 0;  // the line's key
    std::string CodigoProduto;
    std::string DescricaoProduto;
    std::string Marca;
    std::string Unidade;
    double Quantidade = 0;
    double ValorUnitario = 0;
    double Desconto = 0;
    double Total = 0;
    std::string Localizacao;  // stock location
    int32_t CodigoFornecedor = 0;
    std::string Fornecedor;
    // The line's size-grid, batch, stock-address and traceability sub-lines.
    prop::CriadoNaLeitura<rt::Collection> ItensGrade;
    prop::CriadoNaLeitura<rt::Collection> ItensLote;
    prop::CriadoNaLeitura<rt::Collection> ItensEndereco;
    prop::CriadoNaLeitura<rt::Collection> ItensRastreabilidade;
    std::shared_ptr<cDPAlturaLarguraItem> AlturaLargura;  // height and width of a cut-to-size line
    std::string CodigoReferencia;  // the product's reference code
};
