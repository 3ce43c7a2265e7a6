// The movement summary through the movement display over the real invoice
// and quote tables of company 3: the title is the type asked for, the
// header and items of the movement found, nothing for a sequence that
// finds none, and F1 or "Sair" close it.
#include "TelasMovimentoTest.h"

#include <screens/movement/cDisplayMovimentos.h>
#include <screens/movement/frm_resumo_movimento.h>

#include <dlg/ScriptedDialogs.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <string>

namespace {

using TelaResumoMovimento = frm_resumo_movimento;

// Opens the movement summary through the movement display and compares what it shows with rows
// written in SetUp. Sales and orders live in different tables, so the fixture fills both, and the
// type text handed to the member decides which one is read. Cabecalho and Itens flatten the form
// into one string each, which lets a table of cases compare whole screens. The checks run inside
// the modal script, and the script must close the form before the member can return.
class ResumoMovimentoTest : public TelasMovimentoTest {
protected:
    // Sale 1 (invoice 501, client 15) with one item of 1.234,5 units, CFOP
    // 5102; sale 2 (invoice 502) without items; order 7 (client 16) with
    // one item.
    void SetUp() override {
        TelasMovimentoTest::SetUp();
        // The tables are emptied before the inserts, so rows left by the base fixture can neither
        // collide with these keys nor show up in a result. The order's amounts fit together: item
        // 100, freight 15 and other expenses 5 make the total of 120.
        Db().Exec(
            "DELETE FROM forma_faturamento; DELETE FROM movimento_cabecalho_nota_fiscal_saida; "
            "DELETE FROM movimento_nota_fiscal_saida; DELETE FROM movimento_cabecalho_orcamento; "
            "DELETE FROM movimento_orcamento; "
            "INSERT INTO forma_faturamento (codigo, descricao) VALUES (1, 'A VISTA'); "
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
            "serie_nf, modelo_nf, saida_dev, codigo_do_cliente, nome_do_cliente, fk_forma_faturamento, "
            "valor_do_icms, valor_total_produtos, total_da_nota) VALUES "
            "(3, 1, '2025-03-10', 501, '1', '55', 'S', 15, 'MERCADO BOA VISTA', 1, 180, 1234.5, 1234.5), "
            "(3, 2, '2025-03-11', 502, '1', '55', 'S', 15, 'MERCADO BOA VISTA', 1, 0, 0, 0); "
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, "
            "nome_do_produto, unidade, quantidade, fator_conversao, valor_unitario, valor_total, desconto_produto, "
            "valor_do_icms, valor_icms_substituicao, preco_ipi, codificacao_fiscal) VALUES "
            "(1, 3, 1, 'P1', 'PARAFUSO', 'UN', 1234.5, 1, 1, 1234.5, 0, 180, 0, 0, 5102); "
            "INSERT INTO movimento_cabecalho_orcamento (empresa, sequencia, data_de_emissao, codigo_do_cliente, "
            "nome_do_cliente, fk_formafaturamento, frete, outras_despesas, total_da_nota) VALUES "
            "(3, 7, '2025-03-09', 16, 'PADARIA SAO JORGE', 1, 15, 5, 120); "
            "INSERT INTO movimento_orcamento (pk_codigo, empresa, numero_pedido, sequencia, codigo_do_produto, "
            "nome_do_produto, unidade, quantidade, valor_unitario, valor_total, desconto_produto) VALUES "
            "(1, 3, 7, 7, 'P2', 'PORCA', 'UN', 4, 25, 100, 0.5)");
    }

    static std::string Cabecalho(const TelaResumoMovimento& t) {
        // Title first, then eight boxes, each with a bar in front. An empty box still leaves its
        // bar, so a movement that is not found reads as the title followed by eight bars.
        std::string r = t.lblTela.Caption();
        for (const ui::TextBox* c : {&t.utxtNumero, &t.utxtDestinatario, &t.utxtDescricaoDestinatario,
                                     &t.utxtFormaFaturamento, &t.utxtValorICMS, &t.utxtValorFrete,
                                     &t.utxtValorProdutos, &t.utxtValorNota})
            r += "|" + c->Text();
        return r;
    }
    static std::string Itens(const TelaResumoMovimento& t) {
        std::string r;
        const auto& g = t.ufgListagem;
        // Data rows start at RowBase, not necessarily at 0, and DataRowCount counts from there; an
        // empty grid gives an empty string. Rows are joined without a separator, which is enough
        // while no case has more than one item. The comma test relies on kCodigo being 0, so that
        // the first column gets none.
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l)
            for (int c = TelaResumoMovimento::kCodigo; c <= TelaResumoMovimento::kCFOP; ++c) r += (c ? "," : "") + g.CellText(l, c);
        return r;
    }
};

TEST_F(ResumoMovimentoTest, TheMovementOfTheTypeAskedForIsShownUnderThatTitle) {
    struct Caso {
        int32_t sequencia;
        const char* tipo;
        const char* cabecalho;
        const char* itens;
    };
    // In the item strings the decimal comma and the column separator are the same character:
    // "4,00,25,00,100,00" is quantity 4,00, unit price 25,00 and total 100,00. An order has no
    // invoice number and no CFOP here, and both show as 0.
    for (const Caso& c :
         {Caso{1, "VENDA", "VENDA|501|15|MERCADO BOA VISTA|1|180,00|0,00|1.234,50|1.234,50",
               "P1,PARAFUSO,UN,1.234,50,1,00,1.234,50,180,00,0,00,0,00,0,00,5102"},
          Caso{7, "PEDIDO", "PEDIDO|0|16|PADARIA SAO JORGE|1|0,00|15,00|100,00|120,00",
               "P2,PORCA,UN,4,00,25,00,100,00,0,00,0,00,0,00,0,50,0"},
          // A movement without items: its header, an empty grid.
          Caso{2, "VENDA", "VENDA|502|15|MERCADO BOA VISTA|1|0,00|0,00|0,00|0,00", ""},
          // No such movement: only the title.
          Caso{99, "VENDA", "VENDA||||||||", ""}}) {
        SCOPED_TRACE(c.sequencia);
        telas->ExpectModal<TelaResumoMovimento>("frm_resumo_movimento", [&](TelaResumoMovimento& t) {
            EXPECT_EQ(Cabecalho(t), c.cabecalho);
            EXPECT_EQ(Itens(t), c.itens);
            ui::user::Click(t.ubSair);
        });
        int32_t sequencia = c.sequencia;
        std::string tipo = c.tipo;
        cDisplayMovimentos().ChamaTelaResumoMovimento(sequencia, tipo);
    }
    // None of the cases raised a message box, not even sequence 99: a movement that is not found
    // shows only as empty fields.
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ResumoMovimentoTest, F1AnywhereClosesTheSummary) {
    telas->ExpectModal<TelaResumoMovimento>("frm_resumo_movimento", [&](TelaResumoMovimento& t) {
        EXPECT_EQ(t.utxtDataEmissao.Text(), "10/03/2025");
        // The focus is moved into the grid first, so the key is pressed while a control holds it,
        // and F1 still has to reach the form.
        ui::user::Focus(t.ufgListagem);
        ui::user::PressKey(t, ui::vbKeyF1);
        // Checked inside the script: the form is already unloaded when PressKey returns, before
        // the modal call itself has ended.
        EXPECT_FALSE(t.IsLoaded());
    });
    int32_t sequencia = 1;
    std::string tipo = "VENDA";
    cDisplayMovimentos().ChamaTelaResumoMovimento(sequencia, tipo);
}

}  // namespace
