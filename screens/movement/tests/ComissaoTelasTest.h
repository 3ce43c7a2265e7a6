#pragma once
// The base of the commission and sale-time dialogs' tests, over the real
// commission, employee, product and invoice tables of company 3 (March
// 2025):
//   employees 2 ANA VENDEDORA (the group's leader), 6 BRUNO LIMA, 7 CAIO
//   NUNES and 9 EVA ROCHA (categories 2, 4, 5, 2), 8 DORA DIAS (category 1);
//   participant groups 1 LOJA CENTRO (led by 2) and 2 LOJA NORTE;
//   sale 1 (invoice 501, 10/03, seller 2): item 100 of P1 PARAFUSO, 10 UN at
//   100,10 = 1.001,00, commission 1 % = 10,01, shares 6 and 7 at 50 % (keys
//   11 and 12); item 101 of P2 PORCA, 5 at 100 = 500, commission 2 % = 10,00,
//   no shares yet;
//   sale 2 (invoice 502, 14/03, seller 6): item 102 of P2, commission 5,00;
//   return 3 (invoice 900, 12/03): item 200 of P2, commission -1,00;
//   adjustment of 11/03 (group 1, 7,00, participant 9 at 100 %).

#include "TelasMovimentoTest.h"

#include <domain/comissao/cDPMovimentoComissao.h>
#include <domain/documentos/cDPVendaItem.h>

#include <controllers/comissoes/cCtrlMovimentoComissao.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>

#include <dlg/ScriptedDialogs.h>
#include <rt/Collection.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <memory>
#include <string>

class ComissaoTelasTest : public TelasMovimentoTest {
protected:
    void SetUp() override {
        TelasMovimentoTest::SetUp();
        Db().Exec(
            "DELETE FROM funcionario; DELETE FROM produto; DELETE FROM tb_cadastro_comissao_grupo_participantes; "
            "DELETE FROM tb_movimento_comissao; DELETE FROM tb_movimento_comissao_participante; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_saida; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_devolvida; DELETE FROM movimento_nota_fiscal_devolvida; "
            "DELETE FROM dados_impressora; "
            "INSERT INTO dados_impressora (fk_empresa, decimal_custo, decimal_estoque, decimal_venda) "
            "VALUES (3, 4, 3, 2); "
            "INSERT INTO funcionario (codigo, nome, categoria, inativo) VALUES (2, 'ANA VENDEDORA', '2', 0), "
            "(6, 'BRUNO LIMA', '4', 0), (7, 'CAIO NUNES', '5', 0), (8, 'DORA DIAS', '1', 0), "
            "(9, 'EVA ROCHA', '2', 0); "
            "INSERT INTO tb_cadastro_comissao_grupo_participantes VALUES (1, 2, 'LOJA CENTRO'), (2, 6, 'LOJA NORTE'); "
            "INSERT INTO produto (codigo, descricao, inativo) VALUES ('P1', 'PARAFUSO', 0), ('P2', 'PORCA', 0); "
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
            "codigo_do_vendedor, nome_do_vendedor) VALUES (3, 1, '2025-03-10', 501, 2, 'ANA VENDEDORA'), "
            "(3, 2, '2025-03-14', 502, 6, 'BRUNO LIMA'); "
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, numero_da_nota, "
            "data_de_emissao, codigo_do_produto, codigo_do_vendedor, unidade, quantidade, fator_conversao, "
            "valor_unitario, valor_total) VALUES "
            "(100, 3, 1, 501, '2025-03-10', 'P1', 2, 'UN', 10, 1, 100.10, 1001), "
            "(101, 3, 1, 501, '2025-03-10', 'P2', 2, 'UN', 5, 1, 100, 500), "
            "(102, 3, 2, 502, '2025-03-14', 'P2', 6, 'UN', 1, 1, 100, 100); "
            "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, data_de_emissao, numero_nf, "
            "codigo_do_vendedor, nome_do_vendedor) VALUES (3, 3, '2025-03-12', 900, 2, 'ANA VENDEDORA'); "
            "INSERT INTO movimento_nota_fiscal_devolvida (pk_codigo, empresa, sequencia, numero, data_de_emissao, "
            "codigo_do_produto, codigo_do_vendedor, unidade, quantidade, fator_conversao, valor_unitario, "
            "valor_total) VALUES (200, 3, 3, 900, '2025-03-12', 'P2', 2, 'UN', 1, 1, 100, 100); "
            "INSERT INTO tb_movimento_comissao (pk_movimento_comissao, fk_empresa, fk_grupo_participante, "
            "fk_item_venda, percentual_comissao, valor_comissao, tipo_movimento, fk_item_dev, data_movimento) VALUES "
            "(1, 3, 1, 100, 1, 10.01, 0, NULL, '2025-03-10'), (2, 3, 1, 101, 2, 10, 0, NULL, '2025-03-10'), "
            "(3, 3, 2, 102, 5, 5, 0, NULL, '2025-03-14'), (4, 3, 1, NULL, 1, -1, 1, 200, '2025-03-12'), "
            "(5, 3, 1, NULL, 0, 7, 3, NULL, '2025-03-11'); "
            "INSERT INTO tb_movimento_comissao_participante VALUES (11, 1, 6, 50, 5.005), (12, 1, 7, 50, 5.005), "
            "(13, 5, 9, 100, 7)");
    }

    // Every box shown since the last Clear as "text (icon)", joined by " | ".
    std::string Caixas() const {
        std::string r;
        for (const auto& b : caixas->Boxes()) {
            if (!r.empty()) r += " | ";
            r += b.prompt + " (" + std::to_string(b.Icon()) + ")";
        }
        return r;
    }
    // The next n boxes answered with OK.
    void Ok(int n = 1) {
        for (int i = 0; i < n; ++i) caixas->ExpectMsgBox();
    }

    // The commission movements of the period 01/03 to 31/03/2025 as the
    // controller lists them.
    std::shared_ptr<rt::Collection> Movimentos() {
        auto filtros = std::make_shared<rt::Collection>();
        auto f = std::make_shared<cDPFiltroRelatorio>();
        f->Criterio = "Entre";
        f->Filtro = "MN.data_de_emissao";
        f->Condicao = "'2025-03-01'";
        f->CondicaoSecundaria = "'2025-03-31'";
        filtros->Add(rt::Variant(rt::ObjectPtr(f)));
        return cCtrlMovimentoComissao().ObterMovimentoComissaoVendas(filtros);
    }
    // The listed item whose commission movement has that key.
    std::shared_ptr<cDPVendaItem> Item(int32_t movimento) {
        auto itens = Movimentos();
        for (int32_t i = 1; itens && i <= itens->Count(); ++i) {
            auto item = itens->ItemAs<cDPVendaItem>(rt::Variant(i));
            if (item->DPMovimentoComissao()->Identificador == movimento) return item;
        }
        ADD_FAILURE() << "movimento " << movimento << " não listado";
        return std::make_shared<cDPVendaItem>();
    }
    // The shares stored for a movement as "participant:percentage:value|...".
    std::string Partes(int32_t movimento) {
        return Linhas("SELECT fk_participante, percentual_participacao::float8, valor_comissao_participante::float8 "
                      "FROM tb_movimento_comissao_participante WHERE fk_movimento_comissao = " +
                      std::to_string(movimento) + " ORDER BY pk_movimento_comissao_participante");
    }

    // Enter in a box, as the user types it.
    static void Enter(ui::TextBox& caixa, const std::string& texto) {
        caixa.SetText(texto);
        ui::user::Focus(caixa);
        ui::user::PressKey(caixa.Parent(), ui::vbKeyReturn);
    }
    // The grid's data rows, the columns given joined by ",", rows by "|".
    static std::string Grade(const ui::Grid& g, std::initializer_list<int> colunas) {
        std::string r;
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l) {
            if (l > g.RowBase()) r += "|";
            bool primeira = true;
            for (int c : colunas) {
                r += (primeira ? "" : ",") + g.CellText(l, c);
                primeira = false;
            }
        }
        return r;
    }
};
