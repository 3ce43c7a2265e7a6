/*
 * Gives the commission tests a known, empty starting point and short helpers to fill it. SetUp
 * clears the tables, the insert helpers add rows with keys chosen by the test, and Filtro and
 * Acrescenta build the filters and collections handed to the mappers. Results come back through
 * Cada and Num as plain text, so that one string comparison checks a whole collection. The inserts
 * do not check that the rows they refer to exist, which lets a test leave a participant or a
 * product out on purpose.
 */
#pragma once
// The mapper test base with the commission tables and what the commission
// reports read (employees, products, sales and returns, clients, cities,
// countries) emptied, and the rows the tests build.

#include <mappers/testing/MapeadoresTest.h>

#include <domain/relatorios/cDPFiltroRelatorio.h>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Variant.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

class MapeadoresComissoesTest : public MapeadoresTest {
protected:
    void SetUp() override {
        // The base goes first, as the statements below need the database it prepares.
        MapeadoresTest::SetUp();
        // Tests insert fixed keys and expect the first generated key to be 1, so a row left by an
        // earlier test would collide with them or shift the numbers.
        Db().Exec("DELETE FROM tb_cadastro_comissao_funcao_participante; DELETE FROM tb_cadastro_comissao_participante; "
                  "DELETE FROM tb_cadastro_comissao_grupo_participantes; DELETE FROM tb_cadastro_comissao_definicao; "
                  "DELETE FROM tb_movimento_comissao; DELETE FROM tb_movimento_comissao_participante; "
                  "DELETE FROM funcionario; DELETE FROM produto; DELETE FROM cliente; DELETE FROM cadastro_cidades; "
                  "DELETE FROM tb_pais; DELETE FROM movimento_nota_fiscal_saida; "
                  "DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_devolvida; "
                  "DELETE FROM movimento_cabecalho_nota_fiscal_devolvida;");
    }

    static rt::Currency Moeda(double valor) { return rt::Currency::FromDouble(valor); }
    // A figure as the checks write it ("-1.5", "40"); "inválido" for inf or NaN.
    static std::string Num(double v) {
        // The printed form of these values varies between platforms, so they get one fixed word.
        if (std::isnan(v) || std::isinf(v)) return "inválido";
        char t[32];
        // Ten significant digits hide the noise of binary fractions: 0.1 + 0.2 gives "0.3", and
        // 40.0 gives "40" without trailing zeros.
        std::snprintf(t, sizeof t, "%.10g", v);
        return t;
    }

    void Funcionario(int codigo, const std::string& nome) {
        // The name goes between the quotes as it stands, so a quote inside it must come already
        // doubled.
        Db().Exec("INSERT INTO funcionario (codigo, nome) VALUES (" + std::to_string(codigo) + ", '" + nome + "')");
    }
    void Grupo(int chave, int vendedor, const std::string& nome) {
        Db().Exec("INSERT INTO tb_cadastro_comissao_grupo_participantes (pk_grupo_participante, fk_vendedor_principal, "
                  "nome_grupo_participantes) VALUES (" + std::to_string(chave) + ", " + std::to_string(vendedor) +
                  ", '" + nome + "')");
    }
    // A commission movement and its participants as "employee:percent,...".
    void Movimento(int chave, int grupo, const std::string& itemVenda, const std::string& itemDev, double percentual,
                   double valor, int tipo, const std::string& data = "NULL") {
        // Store 3 is fixed. itemVenda, itemDev and data are pasted as SQL text: pass "NULL" or a
        // key, and a date with its own quotes. The participants are added apart, through
        // Participa.
        Db().Exec("INSERT INTO tb_movimento_comissao (pk_movimento_comissao, fk_empresa, fk_grupo_participante, "
                  "fk_item_venda, percentual_comissao, valor_comissao, tipo_movimento, fk_item_dev, data_movimento) "
                  "VALUES (" + std::to_string(chave) + ", 3, " + std::to_string(grupo) + ", " + itemVenda + ", " +
                  std::to_string(percentual) + ", " + std::to_string(valor) + ", " + std::to_string(tipo) + ", " +
                  itemDev + ", " + data + ")");
    }
    void Participa(int chave, int movimento, int funcionario, double percentual, double valor) {
        // The report in ObterSqlRelatorioComissao works from percentual and the movement's value;
        // the valor stored here does not enter its sums.
        Db().Exec("INSERT INTO tb_movimento_comissao_participante (pk_movimento_comissao_participante, "
                  "fk_movimento_comissao, fk_participante, percentual_participacao, valor_comissao_participante) "
                  "VALUES (" + std::to_string(chave) + ", " + std::to_string(movimento) + ", " +
                  std::to_string(funcionario) + ", " + std::to_string(percentual) + ", " + std::to_string(valor) + ")");
    }
    void Produto(const std::string& codigo, const std::string& descricao, const std::string& grupo) {
        Db().Exec("INSERT INTO produto (codigo, descricao, codigo_grupo) VALUES ('" + codigo + "', '" + descricao +
                  "', '" + grupo + "')");
    }

    // Another store of the database with the same sales, returns and
    // commissions under the same numbers (lines and movements keyed apart).
    void CopiaVendasEComissoesParaOutraLoja() {
        // The headers are found by store and sequence, so they need no new key. The movements'
        // links to items must be changed together with the items' own keys, or the copied
        // commissions would point at the first store's items.
        CopiaParaOutraLoja({"movimento_cabecalho_nota_fiscal_saida", "movimento_cabecalho_nota_fiscal_devolvida"});
        CopiaParaOutraLoja("movimento_nota_fiscal_saida", {"pk_codigo"});
        CopiaParaOutraLoja("movimento_nota_fiscal_devolvida", {"pk_codigo"});
        CopiaParaOutraLoja("tb_movimento_comissao", {"pk_movimento_comissao", "fk_item_venda", "fk_item_dev"});
        CopiaParaOutraLoja("tb_movimento_comissao_participante",
                           {"pk_movimento_comissao_participante", "fk_movimento_comissao"});
    }

    static std::shared_ptr<cDPFiltroRelatorio> Filtro(const std::string& criterio, const std::string& coluna,
                                                      const std::string& valor, const std::string& valor2 = {}) {
        // valor2 is for criteria with two ends, such as a period; left out, it is empty.
        auto f = std::make_shared<cDPFiltroRelatorio>();
        f->Criterio = criterio;
        f->Filtro = coluna;
        f->Condicao = valor;
        f->CondicaoSecundaria = valor2;
        return f;
    }
    static void Acrescenta(rt::Collection& colecao, const rt::ObjectPtr& objeto) {
        // The key is the count plus one, taken before the add: "1" for the first item, as Cada
        // expects by default.
        colecao.Add(rt::Variant(objeto), rt::Variant(std::to_string(colecao.Count() + 1)));
    }

    // One field of each item of a collection keyed from primeira ("1" or
    // "0"), as "a|b|c".
    template <class T, class F>
    static std::string Cada(const std::shared_ptr<rt::Collection>& c, F campo, int primeira = 1) {
        // Keeps three outcomes apart: "<nothing>" for no collection, "" for an empty one and "<?>"
        // for an item that could not be had as T. Report collections are keyed from "0" and need
        // primeira = 0.
        if (!c) return "<nothing>";
        std::string r;
        for (int32_t i = 0; i < c->Count(); ++i) {
            auto item = c->ItemAs<T>(rt::Variant(std::to_string(i + primeira)));
            r += (i ? "|" : "") + (item ? campo(*item) : std::string("<?>"));
        }
        return r;
    }
};
