#pragma once
// The base of the goal screens' tests, over the real goal tables: two
// sellers, products linked to sales goals in a product group and a
// presentation group, their sales, the registration lookups answered by a
// scripted choice, the clock fixed, and helpers that read the grids as the
// user sees them.

#include "../../tests/TelasMovimentoTest.h"

#include <controllers/testing/ConsultaGenericaFalsa.h>
#include <screens/movement/cDisplayMovimentos.h>
#include <screens/movement/metas/MovimentoMetaVendas.h>
#include <screens/movement/metas/MovimentoMetaVendasVendedor.h>
#include <screens/movement/metas/movimentoMetaVendasPeriodo.h>

#include <domain/metas/cDPMetaVendasCota.h>

#include <rt/Date.h>
#include <rt/Format.h>
#include <ui/Grid.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

class MetaVendasTelasTest : public TelasMovimentoTest {
protected:
    void SetUp() override {
        TelasMovimentoTest::SetUp();
        Db().Exec(
            "DELETE FROM tb_movimento_meta_vendas; DELETE FROM tb_movimento_meta_vendas_periodo; "
            "DELETE FROM tb_movimento_meta_vendas_periodo_item; DELETE FROM tb_movimento_meta_vendas_vendedor; "
            "DELETE FROM tb_movimento_meta_vendas_vendedor_item; DELETE FROM tb_movimento_meta_vendas_vinculo; "
            "DELETE FROM grupo; DELETE FROM produto; DELETE FROM cadastro_unidades; DELETE FROM funcionario; "
            "DELETE FROM tb_grupo_apresentacao; DELETE FROM tb_grupo_apresentacao_produto; "
            "DELETE FROM tb_grupo_apresentacao_unidade; DELETE FROM movimento_nota_fiscal_saida; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_saida;");
        Db().Exec(
            "INSERT INTO funcionario (codigo, nome, empresa, inativo) VALUES (10, 'Ana', 3, 0), (11, 'Beto', 3, 0); "
            "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'Unidade', 'UN'), (2, 'Caixa', 'CX'); "
            "INSERT INTO grupo (codigo, nome) VALUES ('01', 'Bebidas'), ('02', 'Doces'); "
            "INSERT INTO produto (codigo, descricao, codigo_grupo, codigo_unidade, preco_varejo) VALUES "
            "('7', 'Suco', '01', 1, 6), ('8', 'Bala', '02', 1, 2); "
            "INSERT INTO tb_movimento_meta_vendas_vinculo (pk_meta_vendas_vinculo, fk_produto) VALUES (1, '7'), (2, '8'); "
            "INSERT INTO tb_grupo_apresentacao (pk_grupo_apresentacao, nome_grupo_apresentacao, fk_unidade) VALUES "
            "(1, 'Kits', 1), (2, 'Caixas', 1); "
            "INSERT INTO tb_grupo_apresentacao_produto (pk_grupo_apresentacao_produto, fk_grupo_apresentacao, "
            "fk_produto) VALUES (1, 1, '7'), (2, 2, '8'); "
            "INSERT INTO tb_grupo_apresentacao_unidade (pk_grupo_apresentacao_unidade, fk_grupo_apresentacao_produto, "
            "fk_unidade, fator_conversao) VALUES (1, 1, 1, 1), (2, 2, 1, 1)");
    }

    // A stored goal of kind 0 (products) or 1 (presentation groups) with its
    // monthly periods from the first day of the month, as "name" per period.
    int32_t MetaGuardada(const std::string& nome, int mes, int ano, int ciclos, int tipo = 0, double valor = 5000,
                         int status = 0) {
        const int32_t chave = static_cast<int32_t>(Db().CountRows("tb_movimento_meta_vendas")) + 1;
        const std::string c = std::to_string(chave);
        const rt::Date inicio = rt::DateSerial(ano, mes, 1);
        auto iso = [](rt::Date d) { return rt::Format(rt::Variant(d), "yyyy-mm-dd"); };
        Db().Exec("INSERT INTO tb_movimento_meta_vendas (pk_movimento_meta_vendas, nome_meta, data_inicio, "
                  "data_encerramento, status, tipo_ciclo, quantidade_ciclos, valor_meta, valor_apurado, tipo_meta) "
                  "VALUES (" + c + ", '" + nome + "', '" + iso(inicio) + "', '" +
                  iso(rt::DateAdd("d", -1, rt::DateAdd("m", ciclos, inicio))) + "', " + std::to_string(status) +
                  ", 0, " + std::to_string(ciclos) + ", " + std::to_string(valor) + ", 0, " + std::to_string(tipo) +
                  ")");
        for (int i = 0; i < ciclos; ++i) {
            const rt::Date d = rt::DateAdd("m", i, inicio);
            Db().Exec("INSERT INTO tb_movimento_meta_vendas_periodo (pk_meta_vendas_periodo, fk_movimento_meta_vendas, "
                      "data_inicio, data_encerramento, percentual_meta, status, nome_periodo, valor_cota) VALUES (" +
                      std::to_string(chave * 100 + i + 1) + ", " + c + ", '" + iso(d) + "', '" +
                      iso(rt::DateAdd("d", -1, rt::DateAdd("m", 1, d))) + "', 0, 1, 'Mes " + std::to_string(i + 1) +
                      "', 0)");
        }
        return chave;
    }
    // A seller quota of the goal with one item per "code:quantity:value".
    int32_t CotaVendedor(int32_t meta, int vendedor, double valor, std::initializer_list<const char*> itens = {}) {
        const int32_t chave = static_cast<int32_t>(Db().CountRows("tb_movimento_meta_vendas_vendedor")) + 1;
        Db().Exec("INSERT INTO tb_movimento_meta_vendas_vendedor (pk_movimento_meta_venda_vendedor, "
                  "fk_movimento_meta_venda, fk_vendedor, percentual_meta, valor_cota) VALUES (" +
                  std::to_string(chave) + ", " + std::to_string(meta) + ", " + std::to_string(vendedor) + ", 0, " +
                  std::to_string(valor) + ")");
        for (const char* item : itens) {
            const std::string t = item;
            const auto a = t.find(':'), b = t.rfind(':');
            const std::string codigo = t.substr(0, a), qtde = t.substr(a + 1, b - a - 1), v = t.substr(b + 1);
            Db().Exec("INSERT INTO tb_movimento_meta_vendas_vendedor_item (pk_movimento_meta_venda_vendedor_item, "
                      "fk_movimento_meta_venda_vendedor, fk_cadastro, fk_unidade, fator_conversao, quantidade, "
                      "valor_unitario, valor_cota) VALUES ((SELECT coalesce(max(pk_movimento_meta_venda_vendedor_item), "
                      "0) + 1 FROM tb_movimento_meta_vendas_vendedor_item), " + std::to_string(chave) + ", '" +
                      codigo + "', 1, 1, " + qtde + ", " + (qtde == "0" ? "0" : v + "/" + qtde) + ", " + v + ")");
        }
        return chave;
    }
    // One sale line and its header, the seller on both.
    void Venda(int sequencia, const std::string& produto, int vendedor, const std::string& data, double quantidade,
               double unitario) {
        const std::string s = std::to_string(sequencia);
        Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, "
                  "codigo_do_vendedor) VALUES (3, " + s + ", '" + data + "', " + std::to_string(vendedor) + "); "
                  "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, data_de_emissao, "
                  "codigo_do_produto, codigo_do_vendedor, quantidade, fator_conversao, valor_unitario, valor_total) "
                  "VALUES (" + s + ", 3, " + s + ", '" + data + "', '" + produto + "', " + std::to_string(vendedor) +
                  ", " + std::to_string(quantidade) + ", 1, " + std::to_string(unitario) + ", " +
                  std::to_string(quantidade * unitario) + ")");
    }

    // The day at noon, as the fixed clock of a test.
    static rt::Date Dia(int dia, int mes, int ano) { return rt::DateAdd("h", 12, rt::DateSerial(ano, mes, dia)); }

    // The cells of one column over the data rows, "|" between them.
    static std::string Coluna(const ui::Grid& g, int col) {
        std::string r;
        for (int l = 0; l < g.Rows(); ++l) r += (l ? "|" : "") + g.CellText(l, col);
        return r;
    }
    // The boxes' texts since the last Clear, "|" between them.
    std::string Mensagens() {
        std::string r;
        for (const auto& b : caixas->Boxes()) r += (r.empty() ? "" : "|") + b.prompt;
        return r;
    }

    // The goal screen as the movement display opens it, shown modeless.
    std::shared_ptr<MovimentoMetaVendas> AbreMeta() {
        cDisplayMovimentos().ChamaTelaMovimentoMetaVendas();
        return telas_movimento::AtualComo<MovimentoMetaVendas>("MovimentoMetaVendas");
    }
    // The goal chosen in the goal lookup and shown.
    void Pesquisa(MovimentoMetaVendas& t, int32_t meta) {
        consulta.Escolhe(std::to_string(meta), "");
        ui::user::Click(t.ubPesquisar);
    }
    // The period-type entry, both dates and Enter in the final date.
    static void Duracao(MovimentoMetaVendas& t, const char* tipo, rt::Date inicio, rt::Date final) {
        ui::user::ChooseItem(t.ucboTipoPeriodo, tipo);
        ui::user::PickDate(t.udpDataInicial, rt::Variant(inicio));
        ui::user::PickDate(t.udpDataFinal, rt::Variant(final));
        ui::user::Focus(t.udpDataFinal);
        ui::user::PressKey(t, ui::vbKeyReturn);
    }

    ConsultaGenericaFalsa consulta;
};
