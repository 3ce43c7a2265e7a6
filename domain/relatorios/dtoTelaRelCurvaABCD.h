#pragma once
// Request and result of the ABC(D) curve: the products of one store ranked by
// revenue, quantity or profitability over a period and split into classes A
// to D. The result rows are dynamic objects so that the product mapper and
// the layout address each column by name.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cCondicao;
class LinhasRelatorio;
class cDPEmpresas;
class cDPParametrosSistema;
class cObjetoDinamico;

class dtoTelaRelCurvaABCD : public rt::Object {
public:
    // "Por Cliente", "Por Vendedor" and "Por Fornecedor" restrict the products
    // to those sold to, sold by or supplied by the selection; any other value
    // restricts by product only.
    std::string TipoFiltro;
    prop::CriadoNaLeitura<rt::Collection> colFiltros;  // cDPFiltroRelatorio header lines
    std::shared_ptr<cDPParametrosSistema> DPParamSistema;  // its stock mask formats the stock column
    std::shared_ptr<cCondicao> Condicao;  // over the clients, sellers or suppliers selected; none for none
    std::string Outros;
    prop::CriadoNaLeitura<rt::Collection> colItensCurva;  // rows made by MontaObjetoCurvaABC, in rank order
    // Asked by the report screen: the rows, in the same order, stream into
    // Linhas from the server as the layout reads them, instead of being
    // made into colItensCurva (which stays empty).
    bool LinhasEmFluxo = false;
    std::shared_ptr<LinhasRelatorio> Linhas;
    std::shared_ptr<cDPEmpresas> DPEmpresa;
    int16_t PercClasseA = 0;  // share of the ranked products, in percent of their number
    std::string TipoAnalise;  // "Faturamento", "Quantidade" or "Lucratividade"
    rt::Date DataInicial;
    rt::Date DataFinal;
    int16_t PercClasseB = 0;
    int16_t PercClasseC = 0;
    int16_t PercClasseD = 0;
    int16_t QuantidadeProdutos = 0;  // the best-ranked products to report; 0 for all
    bool ApenasProdVendidos = false;
    bool ComDevolucoes = false;
    bool ComOutrasSaidas = false;
    bool ComImpostos = false;
    bool ApresentaEstoque = false;  // print the stock column
    // A new row with its 13 text attributes at their initial values (names
    // found regardless of case); each call makes a distinct row and the
    // request is not touched. A failure is reported and answers none.
    std::shared_ptr<cObjetoDinamico> MontaObjetoCurvaABC();
    std::shared_ptr<cCondicao> CondicaoProdutos;  // over the products or groups selected; none for none
};
