#pragma once
// The base of the purchase analysis screen's tests, over the real product,
// product data, stock, brand, group and supplier tables of company 3 (stock
// in 3 decimals, costs and prices in 2): products written one a line, the
// registration lookups stood in by a display that hands back what a test
// chose, and helpers that read the grid as the user sees it.

#include "../../tests/TelasMovimentoTest.h"

#include <screens/movement/compras/frm_analise_compras.h>

#include <domain/compras/dtoTelaAnaliseCompras.h>
#include <domain/pessoas/cDPFabricante.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/tests/FalsosInterfaces.h>

#include <com/Registry.h>
#include <dlg/ScriptedDialogs.h>
#include <rt/Date.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <memory>
#include <string>
#include <string_view>

// The registration lookups as the panel calls them: each hands back the
// object a test set (none: closed without a choice) and counts its calls.
class CadastrosEscolhidos : public Falso<cIDisplayCadastros> {
public:
    bool ConsultaProdutos(bool, RefOpcional<std::shared_ptr<cDPProduto>> p, bool, const std::string&) override {
        ++chamadas;
        if (produto) *p = produto;
        return true;
    }
    bool ConsultaGrupoProduto(bool, RefOpcional<std::shared_ptr<cDPGrupo>> g) override {
        ++chamadas;
        if (grupo) *g = grupo;
        return true;
    }
    std::string ConsultaFornecedor(RefOpcional<std::shared_ptr<cDPfornecedor>> f) override {
        ++chamadas;
        if (!fornecedor) return {};
        *f = fornecedor;
        return std::to_string(fornecedor->Codigo);
    }
    bool ConsultaFabricante(bool, RefOpcional<std::shared_ptr<cDPFabricante>> f, bool) override {
        ++chamadas;
        if (fabricante) *f = fabricante;
        return true;
    }
    int32_t ConsultaMarca() override {
        ++chamadas;
        return marca;
    }

    std::shared_ptr<cDPProduto> produto;
    std::shared_ptr<cDPGrupo> grupo;
    std::shared_ptr<cDPfornecedor> fornecedor;
    std::shared_ptr<cDPFabricante> fabricante;
    int32_t marca = 0;
    int chamadas = 0;
};

class AnaliseComprasTest : public TelasMovimentoTest {
public:
    using Tela = frm_analise_compras;
    using Painel = cPainelSelecaoProdutos;

    void SetUp() override {
        TelasMovimentoTest::SetUp();
        Db().Exec(
            "DELETE FROM produto; DELETE FROM tb_dados_produto; DELETE FROM estoque; DELETE FROM fornecedor_produtos; "
            "DELETE FROM fabricante_produtos; DELETE FROM fornecedor; DELETE FROM grupo; DELETE FROM tb_marca; "
            "DELETE FROM tb_item_movimentacao; DELETE FROM tb_item_pedidocompra; DELETE FROM dados_impressora; "
            "DELETE FROM tb_cadastro_tributacao; DELETE FROM cadastro_unidades; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_saida; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_devolvida; DELETE FROM movimento_nota_fiscal_devolvida; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_entrada; DELETE FROM movimento_nota_fiscal_entrada; "
            "INSERT INTO dados_impressora (fk_empresa, decimal_custo, decimal_estoque, decimal_venda) "
            "VALUES (3, 2, 3, 2); "
            "INSERT INTO tb_cadastro_tributacao (pk_codigo, descricao) VALUES (1, 'TRIBUTADO'); "
            "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'Unidade', 'UN'); "
            "INSERT INTO tb_marca (pk_marca, descricao) VALUES (3, 'ACME'), (5, 'BRAVA'), (9, 'CORTA'), "
            "(12, 'DURA');");
        registro = std::make_unique<com::ScopedClassRegistration>(
            "Fenrow.cDisplayCadastros", [c = cadastros] { return rt::ObjectPtr(c); });
    }
    void TearDown() override {
        registro.reset();
        TelasMovimentoTest::TearDown();
    }

    // A product of company 3 with its data and stock rows; extra columns of
    // each as "col = value, ...".
    void Produto(const std::string& codigo, const std::string& descricao, double estoque,
                 std::string_view produto = "", std::string_view dados = "", std::string_view saldo = "",
                 int empresa = 3) {
        Db().Exec("INSERT INTO produto (codigo, subcodigo, descricao, codigo_unidade, inativo, custo, "
                  "fk_cadastrotributacao, aliquota_estadual) VALUES (" + Q(codigo) + ", " +
                  std::to_string(++subcodigo) + ", " + Q(descricao) + ", 1, 0, 0, 1, 4) ON CONFLICT DO NOTHING");
        if (!produto.empty())
            Db().Exec("UPDATE produto SET " + std::string(produto) + " WHERE codigo = " + Q(codigo));
        Db().Exec("INSERT INTO tb_dados_produto (fk_empresa, fk_produto) VALUES (" + std::to_string(empresa) + ", " +
                  Q(codigo) + ")");
        if (!dados.empty())
            Db().Exec("UPDATE tb_dados_produto SET " + std::string(dados) + " WHERE fk_produto = " + Q(codigo) +
                      " AND fk_empresa = " + std::to_string(empresa));
        Db().Exec("INSERT INTO estoque (empresa, codigo_do_produto, quantidade, qtde_transito) VALUES (" +
                  std::to_string(empresa) + ", " + Q(codigo) + ", " + std::to_string(estoque) + ", 0)");
        if (!saldo.empty())
            Db().Exec("UPDATE estoque SET " + std::string(saldo) + " WHERE codigo_do_produto = " + Q(codigo) +
                      " AND empresa = " + std::to_string(empresa));
    }
    static std::string Q(const std::string& t) {
        std::string r = "'";
        for (char c : t) r += c == '\'' ? std::string("''") : std::string(1, c);
        return r + "'";
    }

    // The screen as the movement display opens it: shown, first activation done.
    std::shared_ptr<Tela> Abre() {
        auto tela = ui::New<Tela>();
        tela->Show(ui::Modality::Modeless);
        return tela;
    }

    // The "Código" cells of the data rows in the order shown, "|" after each.
    static std::string Codigos(const ui::Grid& g) {
        std::string r;
        for (int l = g.RowBase(); l < g.RowBase() + g.Rows(); ++l)
            if (g.IsDataRow(l) && !g.RowIsGroup(l)) r += g.CellText(l, "Código") + "|";
        return r;
    }
    // The row showing the product.
    static int Linha(const ui::Grid& g, const std::string& codigo) {
        for (int l = g.RowBase(); l < g.RowBase() + g.Rows(); ++l)
            if (g.IsDataRow(l) && !g.RowIsGroup(l) && g.CellText(l, "Código") == codigo) return l;
        return 0;
    }

    // Chooses the kind, then adds each value by typing it (typed kinds).
    static void Digita(Tela& t, int tipo, std::initializer_list<const char*> valores) {
        ui::user::ChooseItem(t.painel.cbo_selecionar, tipo);
        for (const char* v : valores) {
            t.painel.txt_produto.SetText("");
            ui::user::Type(t.painel.txt_produto, v);
            ui::user::Keystroke(t, ui::vbKeyReturn);
        }
    }
    // A search through the toolbar button.
    static void Pesquisa(Tela& t) { ui::user::ClickButton(t.Toolbar1, "Pesquisar"); }

    std::shared_ptr<CadastrosEscolhidos> cadastros = std::make_shared<CadastrosEscolhidos>();
    std::unique_ptr<com::ScopedClassRegistration> registro;
    int subcodigo = 0;
};
