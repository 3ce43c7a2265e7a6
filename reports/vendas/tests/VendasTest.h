/*
 * Builds the input of a sales document and reads back its output. Free functions make the lines
 * and their details, Venda makes the sale that holds them, and Pedido wraps that sale with print
 * kind, header and footer for a layout to run. The finished document then goes to Textos, Texto or
 * Impresso, which search its printed items by control and by layout chain. Sales are held by
 * shared pointer, so a test can go on changing one until the layout runs. The store's settings
 * live in the database and the print time in a fixed clock, both set up anew for each test.
 */
#pragma once
// The base of the sales document tests: the report library's fixture with
// the store's quantity format of three decimals and sale values of two, a
// sale built by hand (so every value on the page is known), and readers of
// the printed pages by layout and control.

#include <reports/tests/RelatoriosTest.h>

#include <domain/documentos/cDPImpressaoPedido.h>
#include <domain/documentos/cDPVenda.h>
#include <domain/documentos/cDPVendaItem.h>
#include <domain/estoque/cDPItemMovimentacaoGrade.h>
#include <domain/financeiro/cDPVendaParcelamento.h>
#include <domain/pessoas/cDPCidades.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/produtos/cDPLote.h>
#include <domain/produtos/cDPRastreabilidade.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>
#include <domain/relatorios/cDPAlturaLarguraItem.h>

#include <report/Document.h>
#include <rt/Date.h>

#include <memory>
#include <string>
#include <vector>

// An OLE date counts days, with the time as a fraction of a day, so the two serials can be added:
// 18:00 adds 0.75 to its date.
inline rt::Date Momento(int a, int m, int d, int h, int mi, int s) {
    return rt::Date(rt::DateSerial(a, m, d).ToOle() + rt::TimeSerial(h, mi, s).ToOle());
}

// The key is the next position as text: "1" for the first entry, "2" for the second.
inline void Acrescenta(const std::shared_ptr<rt::Collection>& c, rt::ObjectPtr o) {
    c->Add(rt::Variant(std::move(o)), rt::Variant(std::to_string(c->Count() + 1)));
}

// Texts are derived from the product code, so product "A" gets "LOC-A" and "REF-A" and a printed
// value can be traced to its item.
inline std::shared_ptr<cDPVendaItem> ItemVenda(int32_t codigo, const std::string& produto, double quantidade,
                                               double unitario, double desconto = 0) {
    auto i = std::make_shared<cDPVendaItem>();
    i->Codigo = codigo;
    i->CodigoProduto = produto;
    i->DescricaoProduto = "PRODUTO " + produto;
    i->Marca = "MARCA";
    i->Unidade = "UN";
    i->Quantidade = quantidade;
    i->ValorUnitario = unitario;
    i->Desconto = desconto;
    // The discount is an amount for the whole line, not per unit: 2 units at 10 with a discount of
    // 2 give 18.
    i->Total = quantidade * unitario - desconto;
    i->Localizacao = "LOC-" + produto;
    i->CodigoReferencia = "REF-" + produto;
    return i;
}

// The quantity is turned into a Currency, unlike an item's quantity, which is assigned as a plain
// double.
inline std::shared_ptr<cDPLote> Lote(const std::string& numero, rt::Date vencimento, double quantidade) {
    auto l = std::make_shared<cDPLote>();
    l->NumeroLote = numero;
    l->DataVencimento = vencimento;
    l->Quantidade = rt::Currency::FromDouble(quantidade);
    return l;
}

inline std::shared_ptr<cDPItemMovimentacaoGrade> Grade(const std::string& tamanho, double quantidade,
                                                       const std::string& cor) {
    auto g = std::make_shared<cDPItemMovimentacaoGrade>();
    g->Tamanho = tamanho;
    g->Quantidade = rt::Currency::FromDouble(quantidade);
    g->Cor = cor;
    return g;
}

inline std::shared_ptr<cDPRastreabilidade> Rastro(const std::string& identificador, const std::string& descricao,
                                                  double quantidade) {
    auto r = std::make_shared<cDPRastreabilidade>();
    r->Identificador = identificador;
    r->Descricao = descricao;
    // The quantity goes into QtdAtual, the value the traceability block prints.
    r->QtdAtual = quantidade;
    return r;
}

inline void Endereco(cDPVendaItem& item, int32_t codigo, const std::string& descricao, double saldo) {
    auto e = std::make_shared<cDPSaldoEnderecoEstoque>();
    e->CodigoEnderecoEstoque = codigo;
    e->DescricaoEnderecoEstoque = descricao;
    e->Saldo = saldo;
    // The key is the item's code and not the position, because the address block is given an item
    // code to look up. A second call for the same item would use the same key.
    item.ItensEndereco()->Add(rt::Variant(rt::ObjectPtr(e)), rt::Variant(std::to_string(item.Codigo)));
}

// The due date is plain text and is expected on the page exactly as written here.
inline std::shared_ptr<cDPVendaParcelamento> Parcela(const std::string& documento, const std::string& vencimento,
                                                      double valor) {
    auto p = std::make_shared<cDPVendaParcelamento>();
    p->NumeroDocumento = documento;
    p->DataVencimento = vencimento;
    p->ValorVencimento = valor;
    return p;
}

// The totals the loader reads with a sale's lines: their count, the sum of
// their quantities, of their totals (each net of its discount) and of their
// discounts; the sale's total is its products' with the IPI, the freight
// and the taxes the sale already carries.
inline void TotaisDasLinhas(cDPVenda& v) {
    // All four sums are cleared first, so the function can be called again after lines change
    // without counting any twice.
    v.QtdItens = v.Quantidades = v.TotalProdutos = v.Desconto = 0;
    for (const rt::Variant& linha : *v.Itens())
        if (auto i = linha.AsObject<cDPVendaItem>()) {
            ++v.QtdItens;
            v.Quantidades += i->Quantidade;
            v.TotalProdutos += i->Total;
            v.Desconto += i->Desconto;
        }
    // The discount is not taken off again, since each line total is already net. Lines of 15 and
    // 18 with no IPI, freight 20.5 and taxes 30 give 83.5.
    v.Total = v.TotalProdutos + v.Ipi + v.Frete + v.Impostos;
}

class VendasTest : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        // This runs after the base's SetUp and overwrites the settings the layouts depend on. A
        // test that changes a column option therefore starts from 0 again in the next test.
        Db().Exec("UPDATE dados_impressora SET decimal_estoque = 3, decimal_venda = 2, desconto_pedido = 0, "
                  "imprimir_referencia = 0");
    }

    // A sale of order 1234 of client 7, total 1.234,56, with no items.
    std::shared_ptr<cDPVenda> Venda() {
        auto v = std::make_shared<cDPVenda>();
        v->Sequencia = 40;
        v->NumeroPedido = 1234;
        // The amounts agree with each other: 1200 + 20.5 + 30 - 15.94 = 1234.56.
        v->Total = 1234.56;
        v->TotalProdutos = 1200;
        v->Frete = 20.5;
        v->Impostos = 30;
        v->Desconto = 15.94;
        // Counts are set by hand and don't follow the items a test adds; they change only if
        // TotaisDasLinhas is called.
        v->QtdItens = 2;
        v->Quantidades = 5.5;
        v->Observacao = "OBS DA VENDA";
        v->EnderecoEntrega = "RUA DA ENTREGA, 5";
        v->Entregar = true;
        v->CodigoVendedor = 4;
        v->Vendedor = "VENDEDOR QUATRO";
        v->CodigoFormaPagamento = 1;
        v->FormaPagamento = "A VISTA";
        v->DataEmissao = Momento(2024, 3, 5, 14, 30, 15);
        v->Transportadora()->Codigo = 2;
        v->Transportadora()->Nome = "TRANSPORTES SUL";
        // Customer, person, city and store are parts of the sale and are filled in place through
        // the pointers it returns.
        auto c = v->Cliente();
        c->Codigo = 7;
        auto p = c->DPPessoa();
        p->RazaoSocial = "MERCADO SILVA LTDA";
        p->NomeFantasia = "MERCADO SILVA";
        // Digits only: the punctuation seen on the page is added later.
        p->CNPJ("12345678000199");
        p->Endereco = "RUA UM, 1";
        p->Bairro = "CENTRO";
        // The customer's city differs from the store's CURITIBA, so a block that printed the wrong
        // one would be noticed.
        p->DPCidade()->Descricao = "GOIANIA";
        p->DPCidade()->Estado = "GO";
        auto e = v->Empresa();
        e->Nome = "LOJA TESTE LTDA";
        e->Cgc = "12345678000199";
        e->NomeCidade = "CURITIBA";
        e->Logradouro = "RUA XV";
        e->Bairro = "CENTRO";
        e->Telefone = "4133334444";
        return v;
    }

    // By default the request has the complete header and footer 1, which prints no receipt.
    // Observacoes is left alone, so the sale's own observation shows.
    std::shared_ptr<cDPImpressaoPedido> Pedido(std::shared_ptr<cDPVenda> venda, eImpressaoVenda tipo,
                                               int32_t cabecalho = 0, int32_t rodape = 1) {
        auto p = std::make_shared<cDPImpressaoPedido>();
        p->Venda = std::move(venda);
        p->TipoImpressao = tipo;
        p->TipoCabecalho = cabecalho;
        p->TipoRodape = rodape;
        return p;
    }

    // Every text a control printed on every page, inside the layout named
    // last in its chain (any layout when empty), top to bottom.
    static std::vector<std::string> Textos(const rpt::Document& doc, const std::string& controle,
                                           const std::string& layout = {}) {
        std::vector<std::string> r;
        for (const auto& p : doc.Pages())
            for (const auto& i : p.Items) {
                // Lines, pictures and other drawing items are passed over; bar codes stay because
                // they carry a text.
                if (i.Kind != rpt::ItemKind::Text && i.Kind != rpt::ItemKind::Barcode) continue;
                if (i.Control != controle) continue;
                if (!layout.empty()) {
                    // Only the part after the last slash counts, or the whole chain if it has
                    // none. The comparison is exact, so ImpOrcamentoLote does not also collect
                    // ImpOrcamentoLoteItens.
                    const auto barra = i.Chain.rfind('/');
                    const std::string ultimo = barra == std::string::npos ? i.Chain : i.Chain.substr(barra + 1);
                    if (ultimo != layout) continue;
                }
                r.push_back(i.Text);
            }
        return r;
    }
    // Gives the first match only. "<nada>" stands for no such control printed, which keeps that
    // case apart from a control printed with empty text.
    static std::string Texto(const rpt::Document& doc, const std::string& controle, const std::string& layout = {}) {
        auto t = Textos(doc, controle, layout);
        return t.empty() ? "<nada>" : t.front();
    }
    // Whether anything of the layout printed.
    static bool Impresso(const rpt::Document& doc, const std::string& layout) {
        // Any kind of item counts here, even one without text. The slash put before the name stops
        // a layout from matching another whose name merely ends the same way.
        for (const auto& p : doc.Pages())
            for (const auto& i : p.Items)
                if (i.Chain == layout || i.Chain.ends_with("/" + layout)) return true;
        return false;
    }

    // As a member it is built with the fixture, before SetUp, and lasts until the test ends, so
    // the print date and time stay the same throughout.
    rt::ScopedClock relogio{Momento(2024, 3, 15, 10, 20, 30)};
};
