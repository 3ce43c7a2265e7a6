/*
 * Gives each test a clean stock database and swaps the registered lookup display for a scripted
 * one. SetUp empties the tables, seeds a few rows and registers a factory that returns the
 * fixture's own lookups object, so what a test picks with Escolhe or EscolheGrupo is what code
 * creating that class gets, and the test reads the recorded calls from the same object. Produto
 * then writes rows and Estoques reads them back as text to compare.
 */
#pragma once
// The base of the stock processing and own-consumption tests: the stock, product, group,
// inventory and movement tables of company 3 emptied, products of a group
// written in a line, and the registration lookups stood in by a display
// that hands back what a test chose (and remembers the product kind asked).

#include "../../tests/TelasMovimentoTest.h"

#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/tests/FalsosInterfaces.h>

#include <com/Registry.h>
#include <dlg/ScriptedDialogs.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <memory>
#include <string>

class LookupsEstoque : public Falso<cIDisplayCadastros> {
public:
    // Reports success even when no product was chosen; the caller's variable is then left as it
    // was. The call counter is shared with the group lookup, while tipoPedido keeps just the kind
    // of the latest product lookup.
    bool ConsultaProdutos(bool, RefOpcional<std::shared_ptr<cDPProduto>> p, bool, const std::string& tipo) override {
        ++chamadas;
        tipoPedido = tipo;
        if (produto) *p = produto;
        return true;
    }
    bool ConsultaGrupoProduto(bool, RefOpcional<std::shared_ptr<cDPGrupo>> g) override {
        ++chamadas;
        if (grupo) *g = grupo;
        return true;
    }
    // Builds a new object on each call, so one handed out earlier is not altered. Only code and
    // description are filled, and the choice stays until the next call replaces it.
    void Escolhe(const std::string& codigo, const std::string& descricao = "X") {
        produto = std::make_shared<cDPProduto>();
        produto->Codigo = codigo;
        produto->Descricao = descricao;
    }
    void EscolheGrupo(const std::string& codigo, const std::string& nome = "G") {
        grupo = std::make_shared<cDPGrupo>();
        grupo->Codigo = codigo;
        grupo->Nome = nome;
    }

    std::shared_ptr<cDPProduto> produto;
    std::shared_ptr<cDPGrupo> grupo;
    std::string tipoPedido;
    int chamadas = 0;
};

class EstoqueConsumoTest : public TelasMovimentoTest {
protected:
    void SetUp() override {
        TelasMovimentoTest::SetUp();
        // The deletes have no company filter, so rows of other companies go too. The stock row
        // seeded is company 0's, which leaves Estoques empty until Produto is called; unit 1 is
        // the one Produto's rows refer to.
        Db().Exec(
            "DELETE FROM estoque; DELETE FROM produto; DELETE FROM grupo; DELETE FROM tb_inventario; "
            "DELETE FROM tb_item_inventario; DELETE FROM conserta_estoque; DELETE FROM variacao_preco; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_entrada; DELETE FROM movimento_nota_fiscal_entrada; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_devolvida; DELETE FROM movimento_nota_fiscal_devolvida; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_saida; "
            "DELETE FROM movimento_industria; DELETE FROM tb_movimentacao_consumo; "
            "DELETE FROM tb_item_movimentacaoconsumo; DELETE FROM movimento_orcamento; "
            "DELETE FROM movimento_cabecalho_orcamento; DELETE FROM movimento_cabecalho_servicos; "
            "DELETE FROM movimento_ordem_servicos; DELETE FROM movimento_consignacao; "
            "DELETE FROM movimento_cabecalho_consignacao; DELETE FROM movimento_tecnicos; DELETE FROM log_senhas; "
            "DELETE FROM cadastro_unidades; "
            "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'Unidade', 'UN'); "
            "INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo) VALUES (0, '0', '0'); "
            "INSERT INTO grupo (codigo, nome) VALUES ('02', 'Ferragens'), ('05', 'Limpeza'), ('07', 'Copa')");
        // The lambda holds its own shared pointer, and each creation returns this same object, not
        // a fresh one.
        registro = std::make_unique<com::ScopedClassRegistration>(
            "Fenrow.cDisplayCadastros", [c = lookups] { return rt::ObjectPtr(c); });
    }
    void TearDown() override {
        // Without this reset the registration would last until the fixture's members are
        // destroyed, after the parent's TearDown.
        registro.reset();
        TelasMovimentoTest::TearDown();
    }

    // A product of the group with company 3's stock row: balance, quantity
    // in transit and in production all `estoque`; kind "R" resale, "C"
    // consumption.
    void Produto(const std::string& codigo, const std::string& grupo, double estoque = 99,
                 const std::string& tipo = "R") {
        const std::string q = std::to_string(estoque);
        // The counter goes up before use, so subcodes run 1, 2, 3 within a test.
        Db().Exec("INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, servico_produto, inativo, custo, "
                  "codigo_unidade, unidade, industria_revenda) VALUES (" + Db().Literal(codigo) + ", " +
                  std::to_string(++subcodigo) + ", " + Db().Literal("PRODUTO " + codigo) + ", " + Db().Literal(grupo) +
                  ", 'Produto', 0, 10, 1, 'UN', " + Db().Literal(tipo) + "); INSERT INTO estoque (empresa, "
                  "codigo_do_produto, codigo_do_grupo, quantidade, qtde_transito, producao) VALUES (3, " +
                  Db().Literal(codigo) + ", " + Db().Literal(grupo) + ", " + q + ", " + q + ", " + q + ")");
    }
    // "codigo=quantidade/transito/producao" of company 3's stock rows, by code.
    std::string Estoques() {
        // The casts fix the text: a product P1 with the default 99 reads "P1=99.0/99.0/99.0". A
        // null in one of the quantities would make the whole row's text null.
        return Linhas("SELECT codigo_do_produto || '=' || quantidade::numeric(19,1) || '/' || "
                      "qtde_transito::numeric(19,1) || '/' || producao::numeric(19,1) FROM estoque WHERE empresa = 3 "
                      "ORDER BY 1");
    }

    std::shared_ptr<LookupsEstoque> lookups = std::make_shared<LookupsEstoque>();
    std::unique_ptr<com::ScopedClassRegistration> registro;
    int subcodigo = 0;
};
