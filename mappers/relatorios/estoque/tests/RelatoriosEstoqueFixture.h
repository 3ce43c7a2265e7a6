/*
 * Puts the tables behind the stock reports into a known empty state before each test and offers
 * helpers to fill and check them. Produto writes its rows to the database at once, with stock for
 * store 3, the same store Filtro asks for, so the two have to change together. Num and Chaves turn
 * figures and result keys into short texts that a test can compare directly.
 */
#pragma once
// The mapper test base of the stock reports: the registration, stock,
// address, lot, traceability, price-list and document tables emptied, and
// rows written as the other programs of the store write them.

#include <mappers/testing/MapeadoresTest.h>

#include <domain/estoque/cDPFiltrosEstoque.h>

#include <rt/Collection.h>
#include <rt/Convert.h>

#include <memory>
#include <sstream>
#include <string>

// A figure as the tests write it by hand: 2.5, -24, 0.
inline std::string Num(double v) {
    // The default stream format keeps six significant digits, so 1234567 would read 1.23457e+06
    // and smaller differences vanish.
    std::ostringstream s;
    s << v;
    return s.str();
}

class RelatoriosEstoqueTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        // The insert stands last because the deletes before it would remove its row.
        Db().Exec(
            "DELETE FROM produto; DELETE FROM estoque; DELETE FROM fornecedor; DELETE FROM fornecedor_produtos; "
            "DELETE FROM grupo; DELETE FROM tb_marca; DELETE FROM tb_endereco_estoque; "
            "DELETE FROM tb_endereco_estoque_saldo; DELETE FROM tb_rastreabilidade; DELETE FROM movimento_lote; "
            "DELETE FROM tb_lista_precos; DELETE FROM tb_preco_produto_lista; DELETE FROM tb_ligacao_listaprecos; "
            "DELETE FROM tb_movimento_endereco_estoque; DELETE FROM tb_acerto_endereco_estoque; "
            "DELETE FROM movimento_nota_fiscal_entrada; DELETE FROM movimento_cabecalho_nota_fiscal_entrada; DELETE FROM movimento_nota_fiscal_saida; "
            "DELETE FROM movimento_nota_fiscal_devolvida; DELETE FROM movimento_orcamento; "
            "DELETE FROM tb_inventario; DELETE FROM tb_item_inventario; "
            "INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo) VALUES (0, '0', '0')");
    }

    // A product; estoque "" gives it no stock row.
    void Produto(const std::string& codigo, int subcodigo, const std::string& estoque, const std::string& grupo = "01",
                 const std::string& marca = "NULL", int controleLote = 0) {
        // The word NULL as grupo goes in bare and becomes a null, while any other group is quoted.
        // marca is never quoted, so it must be a number or NULL.
        Db().Exec("INSERT INTO produto (codigo, subcodigo, descricao, unidade, codigo_grupo, fk_marca, controle_lote) "
                  "VALUES (" + Db().Literal(codigo) + ", " + std::to_string(subcodigo) + ", 'Produto " + codigo +
                  "', 'UN', " + (grupo == "NULL" ? grupo : Db().Literal(grupo)) + ", " + marca + ", " +
                  std::to_string(controleLote) + ")");
        // The quantity is pasted in as SQL, so it needs a decimal point, as in 2.5. The stock
        // row's group is 01 whatever the product's group is.
        if (!estoque.empty())
            Db().Exec("INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo, quantidade) VALUES (3, " +
                      Db().Literal(codigo) + ", '01', " + estoque + ")");
    }

    static std::shared_ptr<cDPFiltrosEstoque> Filtro(const std::string& agrupador = "Nenhum",
                                                     const std::string& ordem = "Numérica") {
        auto f = std::make_shared<cDPFiltrosEstoque>();
        f->Agrupador = agrupador;
        f->TipoOrdem = ordem;
        f->Empresa("3");
        f->TipoCusto = "Custo";
        f->TipoValor = "Varejo";
        return f;
    }

    // The code is added as the value and gets no key.
    static void Adiciona(rt::Collection& c, const std::string& codigo) { c.Add(rt::Variant(codigo)); }

    // The keys of a result in order, "1,2,3": they must run without gaps.
    static std::string Chaves(const rt::Collection& c) {
        // Three items without a key "2" give "1,?,3", and an empty collection gives an empty text.
        std::string r;
        for (int32_t i = 1; i <= c.Count(); ++i) {
            if (!r.empty()) r += ",";
            r += c.Exists(std::to_string(i)) ? std::to_string(i) : "?";
        }
        return r;
    }
};
