// The commission screens and the sale-time dialogs reached from the host's
// main window ("Movimentos"), on the real database: each entry opens its
// screen through the movement display with the sample sale's data.
#include "RoteiroDoHost.h"

#include <screens/movement/FacesTelas.h>

#include <domain/comissao/cDPParticipantesVenda.h>
#include <domain/documentos/cDPVendaItem.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/pessoas/cDPFuncionario.h>

#include <ui/Input.h>

#include <functional>
#include <string>

namespace {

// Presses the main window's commission and sale entries one after another and compares the fields
// each screen holds on opening with the expected sale data. The consultation stays open after its
// click, so it is fetched by name. The other entries open modal screens and go through Modal,
// which registers a script for the form, presses the button and lets the script check and unload
// the screen before the click returns. One main window serves the whole test, so each screen is
// closed before the next entry is pressed.
class RoteiroComissoes : public RoteiroDoHost {
protected:
    RoteiroComissoes() : RoteiroDoHost("roteiro_comissoes") {}
    // Sale 1 of the store with its rice item and that item's commission.
    void SetUp() override {
        RoteiroDoHost::SetUp();
        // The figures agree with each other: 2 % of the item's 147 is 2.94. The item ties to the
        // header by company 3, sequence 1 and invoice 501, and the commission points to item 1.
        // The group row names no columns, so it depends on the table's column order; its second
        // value, 2, is the main seller.
        Db().Exec(
            "DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_saida; "
            "DELETE FROM produto; DELETE FROM tb_movimento_comissao; DELETE FROM tb_movimento_comissao_participante; "
            "DELETE FROM tb_cadastro_comissao_grupo_participantes; "
            "INSERT INTO produto (codigo, descricao) VALUES ('000001', 'ARROZ TIPO 1 5KG'); "
            "INSERT INTO tb_cadastro_comissao_grupo_participantes VALUES (1, 2, 'LOJA CENTRO'); "
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf) "
            "VALUES (3, 1, '2026-12-14', 501); "
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, numero_da_nota, data_de_emissao, "
            "codigo_do_produto, quantidade, valor_total) VALUES (1, 3, 1, 501, '2026-12-14', '000001', 6, 147); "
            "INSERT INTO tb_movimento_comissao (pk_movimento_comissao, fk_empresa, fk_grupo_participante, "
            "fk_item_venda, percentual_comissao, valor_comissao, tipo_movimento) VALUES (1, 3, 1, 1, 2, 2.94, 0)");
    }
    // The entry pressed while the modal screen's script runs; the script
    // unloads it.
    template <class Face>
    void Modal(host::frm_principal& janela, const char* entrada, const char* formulario,
               const std::function<void(Face&)>& confere) {
        SCOPED_TRACE(entrada);
        // Registered before the click because the modal form appears inside it. The script holds
        // `confere` by reference, which is still alive then, as Modal has not returned.
        telas->ExpectModal<Face>(formulario, [&](Face& t) {
            confere(t);
            // Ends the modal screen so that the click can return. An ASSERT failing inside
            // `confere` leaves just that function, so this line is still reached.
            t.Unload();
        });
        ui::CommandButton* botao = janela.Botao(entrada);
        // An ASSERT returns from the function it stands in, so a missing button ends this call and
        // the caller goes on to its next entry. It also obliges Modal to return void.
        ASSERT_NE(botao, nullptr);
        ui::user::Click(*botao);
    }
};

TEST_F(RoteiroComissoes, EachEntryOpensItsScreenOnTheSampleSale) {
    auto janela = AbreJanela();
    ui::CommandButton* consulta = janela->Botao("Movimento comissão dos participantes");
    ASSERT_NE(consulta, nullptr);
    ui::user::Click(*consulta);
    ui::Form* aberta = ui::FindOpenForm("Movimento comissão dos participantes");
    ASSERT_NE(aberta, nullptr);
    EXPECT_EQ(aberta->Library(), "Holvex");
    // Closed by hand, as no script does it for a form opened outside Modal.
    aberta->Unload();

    Modal<face::Movimento_comissao_manutencao>(*janela, "Manutenção das comissões", "Movimento_comissao_manutencao",
                                                [](face::Movimento_comissao_manutencao& t) {
                                                    EXPECT_FALSE(t.bolAvulso);
                                                    // The null check comes before the two reads through
                                                    // the pointer; product 000001 and invoice 501 are
                                                    // those of the seeded item.
                                                    ASSERT_NE(t.DPItem, nullptr);
                                                    EXPECT_EQ(t.DPItem->CodigoProduto, "000001");
                                                    EXPECT_EQ(t.DPItem->NotaFiscal, 501);
                                                });
    Modal<face::frm_resumo_movimento>(*janela, "Resumo do Movimento", "frm_resumo_movimento",
                                      [](face::frm_resumo_movimento& t) {
                                          // Sequence 1 is the key of the seeded header, not its
                                          // invoice number 501.
                                          EXPECT_EQ(t.lngSequencia, 1);
                                          EXPECT_EQ(t.strTipoMovimento, "VENDA");
                                      });
    Modal<face::frm_participantesvenda>(*janela, "Participantes da venda", "frm_participantesvenda",
                                        [&](face::frm_participantesvenda& t) {
                                            ASSERT_NE(t.DPPartVenda, nullptr);
                                            // Employee 2 is the same number as the main seller of
                                            // the seeded group, and company 3 is the one the base
                                            // class shares for the session.
                                            EXPECT_EQ(t.DPPartVenda->DPFuncionario()->Codigo, 2);
                                            EXPECT_EQ(t.DPPartVenda->IDOrcamento, 1);
                                            EXPECT_EQ(t.DPPartVenda->DPEmpresa()->Codigo, 3);
                                        });
    Modal<face::frm_oportunidade_desconto>(*janela, "Oportunidade de desconto!", "frm_oportunidade_desconto",
                                           [](face::frm_oportunidade_desconto& t) {
                                               // The quantity expected here is 3, not the 6 of the
                                               // seeded item, so changing that item's quantity is
                                               // no reason to change this value.
                                               EXPECT_EQ(t.curQuantidadeAtual, rt::Currency(3));
                                               EXPECT_EQ(t.curDefinicaoNoDesconto, rt::Currency(5));
                                           });
    // Same form and face as the entry before; only the button differs. Here the screen works on
    // the sale's total: the quantity stays at the default Currency and the total is 168, which is
    // not the item's 147.
    Modal<face::frm_oportunidade_desconto>(*janela, "Oportunidade de desconto! (total da venda)",
                                           "frm_oportunidade_desconto", [](face::frm_oportunidade_desconto& t) {
                                               EXPECT_EQ(t.curQuantidadeAtual, rt::Currency());
                                               EXPECT_EQ(t.curTotalDaVenda, rt::Currency(168));
                                           });
    janela->Unload();
    // Checked after the window is unloaded: the answer AbreJanela queued for the opening notice
    // must have been used, with no message box still awaited.
    EXPECT_EQ(caixas->Pending(), 0u);
}

}  // namespace
