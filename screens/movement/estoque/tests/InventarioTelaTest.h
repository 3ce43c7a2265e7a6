#pragma once
// The inventory screen over the real stock, inventory, parameter, user and
// accounting tables: company 3 logged in, user 5 with the right
// "Lançamento Estoque", stock in 3 decimals and costs in 2, accounting off,
// and the headless clock on 15/05/2024 10:00.

#include <mappers/estoque/tests/MapeadoresEstoqueFixture.h>
#include <domain/estoque/cDPInventario.h>
#include <domain/estoque/dtoTelaEncInventario.h>
#include <rt/Collection.h>
#include <screens/movement/estoque/frm_busca_inventario.h>
#include <screens/movement/estoque/frm_encerramento_inventario.h>
#include <screens/movement/tests/TelasMovimentoTest.h>

#include <rt/Date.h>
#include <ui/Input.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class InventarioTelaTest : public TelasMovimentoSobre<MapeadoresEstoqueTest> {
protected:
    using Tela = frm_encerramento_inventario;

    void SetUp() override {
        TelasMovimentoSobre<MapeadoresEstoqueTest>::SetUp();
        Db().Exec("DELETE FROM dados_impressora; DELETE FROM plano_conta; DELETE FROM tb_movimento_contabil; "
                  "DELETE FROM tb_movimento_fiscal_movimento_contabil; DELETE FROM tb_movimento_conta_contabil; "
                  "DELETE FROM tb_fechamento_contabil; DELETE FROM tb_fechamento_contabil_item; "
                  "DELETE FROM usuario; DELETE FROM menu; DELETE FROM log_senhas; "
                  "INSERT INTO usuario (codigo, nome, senha, inativo, empresa) VALUES (5, 'OPERADOR', 'x', 0, 3); "
                  "INSERT INTO dados_impressora (fk_empresa, decimal_estoque, decimal_custo, controlar_contabil, "
                  "codigo_produto_numerico) VALUES (3, 3, 2, 0, 0)");
        Direito(true);
        telas->StartClock(rt::Date(rt::DateSerial(2024, 5, 15).ToOle() + rt::TimeSerial(10, 0, 0).ToOle()));
    }

    void Direito(bool liberado) {
        Db().Exec("DELETE FROM menu");
        if (liberado)
            Db().Exec("INSERT INTO menu (empresa, usuario, nome, sistema) VALUES (3, 5, 'Lançamento Estoque', 1)");
    }

    // Accounting on; with the default stock (1130), opening (3110) and
    // closing-stock (3120) accounts unless told otherwise.
    void Contabil(bool contas = true) {
        Db().Exec("INSERT INTO plano_conta (pk_codigo, conta, digito, nome, natureza, conta_reduzida, tipo_conta, "
                  "conta_mestre, inativo, empresa) VALUES (1, '1130', '1', 'Estoque', 'D', 40, 'A', 0, '0', 3), "
                  "(2, '3110', '1', 'Estoque inicial', 'D', 41, 'A', 0, '0', 3), (3, '3120', '1', 'Estoque final', "
                  "'C', 42, 'A', 0, '0', 3); UPDATE dados_impressora SET controlar_contabil = 1, conta_estoque = 40, "
                  "conta_estoque_inicial = " + std::string(contas ? "41" : "NULL") +
                  ", conta_estoque_final = " + (contas ? "42" : "NULL"));
    }

    // An inventory whose items carry costs: "('P1', quantity, cost, average cost), ...".
    void InventarioComCustos(int chave, const std::string& data, int situacao, const std::string& itens) {
        Db().Exec("INSERT INTO tb_inventario (pk_inventario, fk_empresa, situacao, data_inventario) VALUES (" +
                  std::to_string(chave) + ", 3, " + std::to_string(situacao) + ", '" + data + "'); "
                  "INSERT INTO tb_item_inventario (fk_inventario, fk_empresa, fk_produto, quantidade, preco_de_custo, "
                  "preco_custo_medio, preco_de_custo_anterior, preco_de_custo_medio_anterior) SELECT " +
                  std::to_string(chave) + ", 3, p, q, c, m, c, m FROM (VALUES " + itens + ") v(p, q, c, m)");
    }

    std::shared_ptr<Tela> Abre() {
        auto tela = ui::New<Tela>();
        tela->Show();
        return tela;
    }

    // "Buscar" with the picker answering that month and year.
    void Busca(Tela& tela, int mes, int ano) {
        telas->ExpectModal<frm_busca_inventario>("frm_busca_inventario", [=](frm_busca_inventario& p) {
            ui::user::ChooseItem(p.ucbMes, mes - 1);
            ui::user::ChooseItem(p.ucbAno, std::to_string(ano));
            ui::user::Click(p.ubConfirmar);
        });
        ui::user::Click(tela.ubBuscar);
    }

    // A product search on the field and criterion, with the value typed.
    void Filtra(Tela& tela, const std::string& valor = "", const std::string& campo = "Nome Produto",
                const std::string& criterio = "contém") {
        ui::user::ChooseItem(tela.cbo_campo, campo);
        ui::user::ChooseItem(tela.cbo_criterio, criterio);
        ui::user::Focus(tela.txt_condicao);
        ui::user::Type(tela.txt_condicao, valor);
        ui::user::Click(tela.ubFiltrar);
    }

    // The grid as "code=stock;cost;average" rows.
    static std::string Grade(const Tela& tela) {
        std::string r;
        const auto& g = tela.grdprodutos;
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l)
            r += (r.empty() ? "" : "|") + g.CellText(l, "Codigo") + "=" + g.CellText(l, "Estoque") + ";" +
                 g.CellText(l, "Custo") + ";" + g.CellText(l, "Custo M.");
        return r;
    }

    // Takes the grid's row of that product into the count row (Enter) and
    // launches what is typed over it ("" leaves a box empty).
    void Lanca(Tela& tela, const std::string& codigo, const std::string& quantidade,
               const std::string& custo = "", const std::string& medio = "") {
        const auto& g = tela.grdprodutos;
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l)
            if (g.CellText(l, "Codigo") == codigo) ui::user::ClickCell(tela.grdprodutos, l, 1);
        ui::user::Focus(tela.grdprodutos);
        ui::user::PressKey(tela, ui::vbKeyReturn);
        const std::pair<ui::TextBox*, std::string> caixas[] = {
            {&tela.txt_quantidade, quantidade}, {&tela.txt_custo, custo}, {&tela.txt_customedio, medio}};
        for (const auto& [caixa, texto] : caixas) {
            ui::user::Focus(*caixa);
            caixa->SetText("");
            if (!texto.empty()) ui::user::Type(*caixa, texto);
        }
        ui::user::Click(tela.ubLancar);
    }

    // The prompts of the boxes shown so far, then forgotten.
    std::vector<std::string> Caixas() {
        std::vector<std::string> r;
        for (const auto& b : caixas->Boxes()) r.push_back(b.prompt);
        caixas->Clear();
        return r;
    }

    // Which of Buscar, Gerar, Reabrir, Fechar, Excluir are enabled: "BG---".
    static std::string Botoes(const Tela& tela) {
        std::string r;
        const std::pair<const ui::CommandButton*, char> botoes[] = {
            {&tela.ubBuscar, 'B'}, {&tela.ubGerar, 'G'}, {&tela.ubReabrir, 'R'}, {&tela.ubFechar, 'F'},
            {&tela.ubExcluir, 'E'}};
        for (const auto& [b, letra] : botoes) r += b->Enabled() ? letra : '-';
        return r;
    }
};
