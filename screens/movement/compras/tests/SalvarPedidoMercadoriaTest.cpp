// The entry screen's order as a whole: the checks and questions of a save,
// what a save stores, the delete, the reuse as a new order and the printout.
#include "PedidoMercadoriaTest.h"

#include <domain/movimentacao/cDPNotasFiscais.h>
#include <domain/pessoas/cDPTransportadora.h>
#include <screens/movement/compras/frm_movimento_dados_produto.h>

#include <functional>

namespace {

class SalvarPedidoTest : public PedidoMercadoriaTest {
protected:
    // Both items through one analysis, so no check runs between them.
    void AdicionaPelaAnalise(Tela& t, std::vector<std::string> codigos) {
        telas->ExpectModal<face::frm_analise_compras>("frm_analise_compras", [=](face::frm_analise_compras& a) {
            for (const auto& codigo : codigos) {
                auto item = std::make_shared<cDPItemMovimentacao>();
                item->cDPProduto(Produto(codigo));
                Valores(*item, 1, 2);
                a.dtoTelaACompras->DPMovimentacao()->AdicioneItemMovimentacao(item);
            }
            a.Hide();
        });
        ui::user::Click(t.cmd_adicionaprodutos);
    }
    static void Data(ui::MaskEdBox& caixa, const char* texto) {
        caixa.SetText("");
        ui::user::Type(caixa, texto);
    }
};

TEST_F(SalvarPedidoTest, TheChecksAndQuestionsOfASave) {
    const int32_t confirmado = Pedido(Situacao::Confirmado, {{"P1", 3}});
    const int32_t fechado = Pedido(Situacao::Fechado, {{"P1", 3}});
    const std::string antes = Pedidos();
    struct Caso {
        const char* nome;
        std::function<void(Tela&)> prepara;
        std::vector<int> respostas;
        const char* mensagens;
    };
    const Caso casos[] = {
        {"no billing form",
         [&](Tela& t) {
             t.txt_codigo_fornecedor.SetText("");
             ui::user::Type(t.txt_codigo_fornecedor, "41");
             ui::user::Keystroke(t, ui::vbKeyReturn);
         },
         {dlg::vbOK}, "Forma de pagamento não informado!"},
        {"no supplier",
         [&](Tela& t) {
             // The code kept from the last order is looked up as typed: put at 0.
             DigitaCodigo(t, t.txt_codigo_fornecedor, "0", false);
             t.txt_codigo_forma.SetText("");
             ui::user::Type(t.txt_codigo_forma, "2");
             ui::user::Keystroke(t, ui::vbKeyReturn);
         },
         {dlg::vbOK}, "Fornecedor não informado!"},
        {"confirmed, not reopened", [&](Tela& t) { t.AbrePedido(confirmado); }, {dlg::vbNo},
         "Pedido com status Confirmado serão retornados para aberto\r Deseja Prosseguir?"},
        {"closed", [&](Tela& t) { t.AbrePedido(fechado); }, {dlg::vbOK},
         "Pedido com status Fechado não podem ser alterados"},
        {"delivery beyond the lead time",
         [&](Tela& t) {
             Cabecalho(t, "42");
             Data(t.msk_datasaida, "01062025");
             ui::user::Focus(t.msk_data_entrega);
             Data(t.msk_data_entrega, "10062025");
         },
         {dlg::vbNo}, "Prazo de entrega acima do informado pelo fornecedor!\rDeseja continuar?"},
        {"delivery within the lead time",
         [&](Tela& t) {
             Cabecalho(t, "42");
             Data(t.msk_datasaida, "01062025");
             ui::user::Focus(t.msk_data_entrega);
             EXPECT_EQ(t.msk_data_entrega.Text(), "06/06/2025");
         },
         {dlg::vbNo}, "Confirma Inclusão?"},
        {"two products without a unit",
         [&](Tela& t) {
             Cabecalho(t);
             AdicionaPelaAnalise(t, {"P8", "P9"});
         },
         {dlg::vbOK, dlg::vbOK},
         "Cadastro de unidade do produto P8  não informado no cadastro de produto!\n"
         "Cadastro de unidade do produto P9  não informado no cadastro de produto!"},
    };
    auto t = Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        t->AbrePedido(0);
        c.prepara(*t);
        const std::string numero = t->txt_numero_pedido.Text();
        const std::string grade = Codigos(t->grade1);
        caixas->Clear();
        for (int r : c.respostas) caixas->ExpectMsgBox(r);
        ui::user::PressKey(*t, ui::vbKeyF6);
        EXPECT_EQ(Prompts(caixas->Boxes()), c.mensagens);
        // Nothing stored, the screen as it was.
        EXPECT_EQ(Pedidos(), antes);
        EXPECT_EQ(t->txt_numero_pedido.Text(), numero);
        EXPECT_EQ(Codigos(t->grade1), grade);
    }
    // The confirmed order refused keeps its status.
    t->AbrePedido(confirmado);
    EXPECT_EQ(t->Pedido()->SituacaoPedido, Situacao::Confirmado);
}

TEST_F(SalvarPedidoTest, ASaveStoresTheWholeOrderAndStartsANewOneWithTheSupplierCodeKept) {
    const rt::ScopedClock relogio{rt::Now()};  // the screen's today and the expected one, midnight or not
    auto t = Abre();
    Cabecalho(*t);
    t->txt_codigo_comprador.SetText("");
    ui::user::Type(t->txt_codigo_comprador, "5");
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    ui::user::Type(t->txt_pedido_fornecedor, "PF-9");
    ui::user::Type(t->txt_vendedor, "Bruna");
    t->txt_codigo_transportadora.SetText("");
    ui::user::Type(t->txt_codigo_transportadora, "7");
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    ui::user::ChooseItem(t->cbo_frete, "2- FOB");
    Data(t->msk_datasaida, "10032025");
    ui::user::Focus(t->msk_data_entrega);
    AdicionaDireto(*t, "P1", 10, 60);
    AdicionaDireto(*t, "P2", 8, 50);
    ui::user::Type(t->txt_prazo, "30");
    ui::user::Click(t->cmd_lancar);
    ui::user::SelectTab(t->tab_pedido, 1);
    ui::user::Type(t->txt_observacao, "Entregar no depósito");
    ui::user::SelectTab(t->tab_pedido, 0);
    // Freight typed over the 0,00 it shows, reached by Tab, and the box not
    // left: the totals are stale at the save.
    ASSERT_TRUE(TabAte(*t, t->txt_fretenota));
    EXPECT_EQ(t->txt_fretenota.Text(), "0,00");
    ui::user::Type(t->txt_fretenota, "50");
    EXPECT_TRUE(t->TotaisDesatualizados());
    caixas->ExpectMsgBox(dlg::vbYes);
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(Prompts(caixas->Boxes()), "Confirma Inclusão?");

    // A new order on the screen, the supplier code still in its box.
    EXPECT_EQ(t->txt_numero_pedido.Text(), "0");
    EXPECT_EQ(Codigos(t->grade1), "");
    EXPECT_EQ(t->txt_codigo_fornecedor.Text(), "41");
    EXPECT_EQ(t->txt_nome_fornecedor.Text(), "");
    EXPECT_EQ(t->Pedido()->DPFornecedor()->Codigo, 0);
    ui::user::Focus(t->txt_codigo_fornecedor);
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->txt_nome_fornecedor.Text(), "Zeta Ferragens");

    // The order as stored.
    const std::string numero = Linhas("SELECT numeropedido FROM tb_pedido_compra");
    ASSERT_FALSE(numero.empty());
    auto lido = Lido(std::stoi(numero));
    auto mov = lido->Movimentacao();
    EXPECT_EQ(lido->SituacaoPedido, Situacao::Aberto);
    EXPECT_EQ(lido->DPFornecedor()->Codigo, 41);
    EXPECT_EQ(lido->NumeroPedidoFornecedor, "PF-9");
    EXPECT_EQ(lido->NomeVendedorFornecedor, "Bruna");
    EXPECT_EQ(mov->DPFuncionario()->Codigo, 5);
    EXPECT_EQ(mov->DPFormaFaturamento()->Codigo, 2);
    EXPECT_EQ(mov->DataCriacao, rt::Today());
    EXPECT_EQ(mov->DataSaida, rt::DateSerial(2025, 3, 10));
    EXPECT_EQ(mov->DataEntrega, rt::DateSerial(2025, 3, 17));
    EXPECT_EQ(mov->Observacao, "Entregar no depósito");
    EXPECT_EQ(mov->ItemMovimentacao()->Count(), 2);
    EXPECT_EQ(mov->ColecaoPrazos()->Count(), 1);
    EXPECT_EQ(Linhas("SELECT tipo_frete, fk_transportadora FROM tb_transporte ORDER BY 1"), "2,7|2,7");
    EXPECT_EQ(Linhas("SELECT serie, modelo, data_emissao = CURRENT_DATE, total_produtos, total_fretenota, "
                     "total_nota FROM tb_notas_fiscais"),
              "1,1,t,1000.0000,50.0000,1050.0000");
}

// A new order's five amounts show 0,00. The clerk reaches the first by Tab
// and each next by Tab or by the screen's Enter, and types the amount: the
// first key replaces the zero, and the order stores what was typed (5 read
// as 50,00 was stored ten times over without a word).
TEST_F(SalvarPedidoTest, AmountsTypedOverTheirZeroAreStoredAsTyped) {
    for (const int tecla : {ui::vbKeyTab, ui::vbKeyReturn}) {
        SCOPED_TRACE(tecla == ui::vbKeyTab ? "Tab" : "Enter");
        Db().Exec("DELETE FROM tb_pedido_compra; DELETE FROM tb_movimentacao; DELETE FROM tb_transporte; "
                  "DELETE FROM tb_notas_fiscais");
        auto t = Abre();
        Cabecalho(*t);
        AdicionaDireto(*t, "P1", 10, 60);
        const std::pair<ui::TextBox*, const char*> valores[] = {{&t->txt_despesasacessorias, "5"},
                                                                {&t->txt_desconto, "6"},
                                                                {&t->txt_seguro, "7"},
                                                                {&t->txt_fretenota, "8"},
                                                                {&t->txt_valor_conhecimento, "9"}};
        ASSERT_TRUE(TabAte(*t, t->txt_despesasacessorias));
        for (const auto& [caixa, texto] : valores) {
            SCOPED_TRACE(caixa->Name());
            EXPECT_EQ(t->ActiveControl(), caixa);
            EXPECT_EQ(caixa->Text(), "0,00");
            ui::user::Type(*caixa, texto);
            if (tecla == ui::vbKeyTab) ui::user::Tab(*t);
            else ui::user::Keystroke(*t, ui::vbKeyReturn);
        }
        caixas->Clear();
        caixas->ExpectMsgBox(dlg::vbYes);
        ui::user::PressKey(*t, ui::vbKeyF6);
        EXPECT_EQ(Prompts(caixas->Boxes()), "Confirma Inclusão?");
        EXPECT_EQ(Linhas("SELECT total_despesasacessorias, total_desconto, total_seguro, total_fretenota "
                         "FROM tb_notas_fiscais"),
                  "5.0000,6.0000,7.0000,8.0000");
        EXPECT_EQ(Linhas("SELECT sum(valor_conhecimento_frete) FROM tb_transporte"), "9.0000");
        t->Unload();
    }
}

// The order takes each header registration as its box shows it. A code
// typed over the one looked up and left by Tab is looked up at the save: a
// registration is stored with it (the earlier one was), a code that names
// nothing is refused with its lookup's message and no order is stored, and
// a box put at 0 stores no buyer or carrier.
TEST_F(SalvarPedidoTest, ASaveTakesEachHeaderCodeAsItsBoxShowsIt) {
    Db().Exec("INSERT INTO funcionario (codigo, nome) VALUES (6, 'Beto Comprador'); "
              "INSERT INTO forma_faturamento (codigo, descricao, empresa, entrada_saida, inativo) VALUES "
              "(3, 'COMPRA A VISTA', 3, 'E', 0); "
              "INSERT INTO transportadora (codigo, nome) VALUES (8, 'Lento Norte')");
    struct Caso {
        ui::TextBox Tela::*caixa;
        const char* digitado;
        int resposta;
        const char* mensagens;
        const char* guardado;  // supplier, buyer, billing form, carrier ("" for no order)
    };
    const Caso casos[] = {
        {&Tela::txt_codigo_fornecedor, "42", dlg::vbYes, "Confirma Inclusão?", "42,5,2,7"},
        {&Tela::txt_codigo_fornecedor, "987654", dlg::vbOK, "Fornecedor não informado!", ""},
        {&Tela::txt_codigo_comprador, "6", dlg::vbYes, "Confirma Inclusão?", "41,6,2,7"},
        {&Tela::txt_codigo_comprador, "987654", dlg::vbOK, "Funcionário não localizado ou inativo no sistema!", ""},
        {&Tela::txt_codigo_comprador, "0", dlg::vbYes, "Confirma Inclusão?", "41,0,2,7"},
        {&Tela::txt_codigo_forma, "3", dlg::vbYes, "Confirma Inclusão?", "41,5,3,7"},
        {&Tela::txt_codigo_forma, "999", dlg::vbOK, "Forma de faturamento não localizado ou inativo no sistema!", ""},
        {&Tela::txt_codigo_transportadora, "8", dlg::vbYes, "Confirma Inclusão?", "41,5,2,8"},
        {&Tela::txt_codigo_transportadora, "987654", dlg::vbOK,
         "Transportadora não localizado ou inativa no sistema!", ""},
        {&Tela::txt_codigo_transportadora, "0", dlg::vbYes, "Confirma Inclusão?", "41,5,2,0"},
    };
    auto t = Abre();
    for (const Caso& c : casos) {
        ui::TextBox& caixa = (*t).*c.caixa;
        SCOPED_TRACE(caixa.Name() + " " + c.digitado);
        Db().Exec("DELETE FROM tb_pedido_compra; DELETE FROM tb_movimentacao; DELETE FROM tb_transporte");
        t->AbrePedido(0);
        CabecalhoComUmItem(*t);
        ASSERT_EQ(Codigos(t->grade1), "P1|");

        DigitaCodigo(*t, caixa, c.digitado, false);
        caixas->Clear();
        caixas->ExpectMsgBox(c.resposta);
        ui::user::PressKey(*t, ui::vbKeyF6);
        EXPECT_EQ(Prompts(caixas->Boxes()), c.mensagens);

        const std::string numero = Linhas("SELECT numeropedido FROM tb_pedido_compra");
        std::string guardado;
        if (!numero.empty()) {
            auto lido = Lido(std::stoi(numero));
            guardado = std::to_string(lido->DPFornecedor()->Codigo) + "," +
                       std::to_string(lido->Movimentacao()->DPFuncionario()->Codigo) + "," +
                       std::to_string(lido->Movimentacao()->DPFormaFaturamento()->Codigo) + "," +
                       Linhas("SELECT coalesce(fk_transportadora, 0) FROM tb_transporte");
        }
        EXPECT_EQ(guardado, c.guardado);
        // Refused, the order stays on the screen to be mended.
        if (!numero.empty()) continue;
        EXPECT_EQ(Codigos(t->grade1), "P1|");
    }
}

// A product added directly, its code typed in the item dialog itself (the
// real one): the order item stores the product's last purchase price and
// cost as its previous ones, as an item brought by the analysis does; it
// stored 0 for both. A product never bought stores 0.
TEST_F(SalvarPedidoTest, ADirectlyAddedItemStoresTheProductsLastPriceAndCost) {
    Db().Exec("UPDATE produto SET custo = 18.90, ultimo_precocompra = 18.90 WHERE codigo = 'P1'; "
              "UPDATE produto SET custo = 0.75, ultimo_precocompra = NULL WHERE codigo = 'P2'");
    trocaDialogo.reset();
    auto t = Abre();
    Cabecalho(*t);
    for (const char* codigo : {"P1", "P2"}) {
        telas->ExpectModal<frm_movimento_dados_produto>(
            "frm_movimento_dados_produto", [codigo](frm_movimento_dados_produto& d) {
                EXPECT_TRUE(d.bolLancamentoManual);
                d.txt_codigoproduto.SetText(codigo);
                ui::user::Type(d.txt_quantidade, "2");
                ui::user::Focus(d.txt_desconto);
                d.txt_valor_bruto.SetText("20");
                ui::user::Click(d.cmd_ok);
                EXPECT_TRUE(d.bolConfirmado);
            });
        ui::user::Click(t->cmd_produtosdireto);
    }
    ASSERT_EQ(Codigos(t->grade1), "P1|P2|");
    caixas->ExpectMsgBox(dlg::vbYes);
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(Prompts(caixas->Boxes()), "Confirma Inclusão?");
    EXPECT_EQ(Linhas("SELECT IM.fk_produto, IP.preco_compra_anterior, IP.custo_anterior FROM tb_item_pedidocompra IP "
                     "JOIN tb_item_movimentacao IM ON IM.pk_item_movimentacao = IP.fk_item_movimentacao ORDER BY 1"),
              "P1,18.9000,18.9000|P2,0.0000,0.7500");
}

// A carrier code the lookup refuses is not the order's: the product step
// refuses it as the save does, and no item names it; a known carrier typed
// after it is the one stored.
TEST_F(SalvarPedidoTest, ARefusedCarrierIsNotSavedOnTheItems) {
    const char* const recusa = "Transportadora não localizado ou inativa no sistema!";
    struct Caso {
        const char* nome;
        bool produtosAntes;  // the products added before the carrier is typed
        const char* depois;  // a carrier typed after the refused one
        int resposta;
        const char* mensagens;
        const char* gravado;
    };
    const Caso casos[] = {
        {"refused by the product step", false, nullptr, dlg::vbOK, recusa, ""},
        {"refused by the save", true, nullptr, dlg::vbOK, recusa, ""},
        {"a known one after it", false, "7", dlg::vbYes, "Confirma Inclusão?", "7|7"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto t = Abre();
        Cabecalho(*t);
        auto transportadora = [&](const char* codigo) {
            t->txt_codigo_transportadora.SetText("");
            ui::user::Type(t->txt_codigo_transportadora, codigo);
            ui::user::Keystroke(*t, ui::vbKeyReturn);
        };
        if (c.produtosAntes) {
            AdicionaDireto(*t, "P1", 10, 60);
            AdicionaDireto(*t, "P2", 8, 50);
        }
        caixas->ExpectMsgBox();
        transportadora("88");
        EXPECT_EQ(Prompts(caixas->Boxes()), recusa);
        caixas->Clear();
        if (c.depois) transportadora(c.depois);
        if (!c.produtosAntes) {
            if (!c.depois) {
                // The step stops at the lookup's refusal: no dialog, no row.
                caixas->ExpectMsgBox();
                ui::user::Click(t->cmd_produtosdireto);
                EXPECT_EQ(Prompts(caixas->Boxes()), recusa);
                EXPECT_EQ(Codigos(t->grade1), "");
                EXPECT_EQ(t->txt_codigo_transportadora.Text(), "88");
                caixas->Clear();
            } else {
                AdicionaDireto(*t, "P1", 10, 60);
                AdicionaDireto(*t, "P2", 8, 50);
            }
        }
        caixas->ExpectMsgBox(c.resposta);
        ui::user::PressKey(*t, ui::vbKeyF6);
        EXPECT_EQ(Prompts(caixas->Boxes()), c.mensagens);
        caixas->Clear();
        EXPECT_EQ(Linhas("SELECT fk_transportadora FROM tb_transporte ORDER BY 1"), c.gravado);
        t->Unload();
        Db().Exec("DELETE FROM tb_transporte");
    }
}

// A clerk who moves by Tab: each header code typed and left without Enter,
// on a fresh order walked by Tab alone and over the codes Enter found. The
// product steps take
// the header as the boxes show it (the item dialog reads the typed
// supplier), the delivery date comes from the typed supplier's lead time,
// and the order stores the four registrations, the carrier on every item.
TEST_F(SalvarPedidoTest, AnOrderTypedByTabTakesProductsAndStoresTheHeaderAsItsBoxesShowIt) {
    Db().Exec("INSERT INTO funcionario (codigo, nome) VALUES (6, 'Beto Comprador'); "
              "INSERT INTO forma_faturamento (codigo, descricao, empresa, entrada_saida, inativo) VALUES "
              "(3, 'COMPRA A VISTA', 3, 'E', 0); "
              "INSERT INTO transportadora (codigo, nome) VALUES (8, 'Lento Norte')");
    struct Caixa {
        ui::TextBox Tela::*caixa;
        const char* encontrado;  // found by Enter first
        const char* digitado;    // then typed and left by Tab
        ui::TextBox Tela::*caixaNome;
        const char* nome;
    };
    const Caixa caixasDigitadas[] = {
        {&Tela::txt_codigo_fornecedor, "42", "41", &Tela::txt_nome_fornecedor, "Zeta Ferragens"},
        {&Tela::txt_codigo_comprador, "6", "5", &Tela::txt_nome_comprador, "Ana Compradora"},
        {&Tela::txt_codigo_forma, "3", "2", nullptr, nullptr},
        {&Tela::txt_codigo_transportadora, "8", "7", &Tela::txt_nome_transportadora, "Rápido Sul"},
    };
    for (const bool sobreEnter : {false, true}) {
        SCOPED_TRACE(sobreEnter ? "typed over the codes Enter found" : "a fresh order");
        Db().Exec("DELETE FROM tb_pedido_compra; DELETE FROM tb_movimentacao; DELETE FROM tb_transporte; "
                  "DELETE FROM tb_item_movimentacao");
        auto t = Abre();
        for (const Caixa& c : caixasDigitadas) {
            ui::TextBox& caixa = (*t).*c.caixa;
            if (sobreEnter) {
                DigitaCodigo(*t, caixa, c.encontrado, true);
                DigitaCodigo(*t, caixa, c.digitado, false);
            } else {
                // Entering a code box selects its text: the code typed replaces it.
                ASSERT_TRUE(TabAte(*t, caixa));
                ui::user::Type(caixa, c.digitado);
            }
        }
        ASSERT_TRUE(TabAte(*t, t->msk_datasaida));
        ui::user::Type(t->msk_datasaida, "10032025");
        ui::user::Tab(*t);
        EXPECT_EQ(t->ActiveControl(), &t->msk_data_entrega);
        EXPECT_EQ(t->msk_data_entrega.Text(), "17/03/2025");

        int32_t fornecedorDoDialogo = -1;
        telas->ExpectModal<face::frm_movimento_dados_produto>(
            "frm_movimento_dados_produto", [&](face::frm_movimento_dados_produto& d) {
                auto item = d.dtoTelaLanc->ItemMovimento;
                fornecedorDoDialogo = item->Movimentacao()->PedidoCompra()->DPFornecedor()->Codigo;
                item->cDPProduto(Produto("P1"));
                Valores(*item, 10, 6);
                item->Movimentacao()->AdicioneItemMovimentacao(item);
                d.bolConfirmado = true;
                d.Hide();
            });
        ASSERT_TRUE(TabAte(*t, t->cmd_produtosdireto));
        ui::user::Keystroke(*t, ui::vbKeyReturn);
        EXPECT_TRUE(caixas->Boxes().empty()) << Prompts(caixas->Boxes());
        EXPECT_EQ(fornecedorDoDialogo, 41);
        AdicionaPelaAnalise(*t, {"P2"});
        ASSERT_EQ(Codigos(t->grade1), "P1|P2|");
        for (const Caixa& c : caixasDigitadas) {
            EXPECT_EQ(((*t).*c.caixa).Text(), c.digitado);
            if (c.caixaNome) EXPECT_EQ(((*t).*c.caixaNome).Text(), c.nome);
        }
        EXPECT_EQ(t->lbl_forma.Caption(), "COMPRA A PRAZO");

        caixas->ExpectMsgBox(dlg::vbYes);
        ui::user::PressKey(*t, ui::vbKeyF6);
        EXPECT_EQ(Prompts(caixas->Boxes()), "Confirma Inclusão?");
        caixas->Clear();
        const std::string numero = Linhas("SELECT numeropedido FROM tb_pedido_compra");
        ASSERT_FALSE(numero.empty());
        auto lido = Lido(std::stoi(numero));
        EXPECT_EQ(lido->DPFornecedor()->Codigo, 41);
        EXPECT_EQ(lido->Movimentacao()->DPFuncionario()->Codigo, 5);
        EXPECT_EQ(lido->Movimentacao()->DPFormaFaturamento()->Codigo, 2);
        EXPECT_EQ(lido->Movimentacao()->DataEntrega, rt::DateSerial(2025, 3, 17));
        EXPECT_EQ(Linhas("SELECT coalesce(fk_transportadora, 0) FROM tb_transporte ORDER BY pk_transporte"), "7|7");
        t->Unload();
    }
}

// A carrier typed before "Reutilizar" stays the order's: the reused items'
// carrier fills the box only when it names none.
TEST_F(SalvarPedidoTest, ACarrierTypedBeforeReuseIsKept) {
    Db().Exec("INSERT INTO transportadora (codigo, nome) VALUES (8, 'Lento Norte')");
    struct Caso {
        const char* nome;
        bool semTransportadora;  // the order stored without a carrier
        const char* digitado;    // typed and left by Tab ("" for none)
        const char* caixa;       // the carrier box after the reuse
        const char* gravado;     // the stored order's item, then the new one's
    };
    const Caso casos[] = {
        {"typed on an order stored without a carrier", true, "7", "7", "0|7"},
        {"typed over the stored carrier", false, "8", "8", "7|8"},
        {"none typed: the stored carrier", false, "", "7", "7|7"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Db().Exec("DELETE FROM tb_pedido_compra; DELETE FROM tb_movimentacao; DELETE FROM tb_transporte; "
                  "DELETE FROM tb_item_movimentacao");
        const int32_t numero = Pedido(Situacao::Aberto, {{"P1", 3}});
        if (c.semTransportadora) Db().Exec("UPDATE tb_transporte SET fk_transportadora = NULL");
        auto t = Abre(numero);
        if (*c.digitado) DigitaCodigo(*t, t->txt_codigo_transportadora, c.digitado, false);
        caixas->ExpectMsgBox(dlg::vbYes);
        caixas->ExpectMsgBox();
        ui::user::Click(t->cmd_reutilizar);
        EXPECT_EQ(Prompts(caixas->Boxes()), "Deseja reutilizar este pedido de mercadoria?\n"
                                            "Reutilização liberada ao salvar o sistema irá gerar um novo pedido");
        EXPECT_EQ(t->txt_codigo_transportadora.Text(), c.caixa);
        caixas->Clear();
        caixas->ExpectMsgBox(dlg::vbYes);
        ui::user::PressKey(*t, ui::vbKeyF6);
        EXPECT_EQ(Prompts(caixas->Boxes()), "Confirma Inclusão?");
        caixas->Clear();
        EXPECT_EQ(Linhas("SELECT coalesce(fk_transportadora, 0) FROM tb_transporte ORDER BY pk_transporte"),
                  c.gravado);
        t->Unload();
    }
}

// A date typed that is none ("31/02/2027") is refused, whether the order is
// saved from its box or the box is left: the message names the box, the
// focus stays there, nothing is stored.
TEST_F(SalvarPedidoTest, AnImpossibleDateIsRefusedAndNothingIsSaved) {
    struct Caso {
        ui::MaskEdBox Tela::*caixa;
        const char* mensagem;
    };
    const Caso casos[] = {{&Tela::msk_data_entrega, "Data de Entrega não é uma data válida!"},
                          {&Tela::msk_datasaida, "Data da Saída não é uma data válida!"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        auto t = Abre();
        Cabecalho(*t);
        AdicionaDireto(*t, "P1", 10, 60);
        ui::MaskEdBox& caixa = (*t).*c.caixa;
        ui::user::Focus(caixa);
        Data(caixa, "31022027");
        for (const int tecla : {int(ui::vbKeyF6), int(ui::vbKeyReturn)}) {
            SCOPED_TRACE(tecla);
            caixas->ExpectMsgBox();
            if (tecla == ui::vbKeyF6) ui::user::PressKey(*t, tecla);
            else ui::user::Keystroke(*t, tecla);
            EXPECT_EQ(Prompts(caixas->Boxes()), c.mensagem);
            EXPECT_EQ(t->ActiveControl(), &caixa);
            caixas->Clear();
        }
        EXPECT_EQ(Pedidos(), "");
        Data(caixa, "");
        t->Unload();
    }
}

// An amount refused on leaving its box stays there as typed; the save names
// it again, with the focus back on it, and stores nothing.
TEST_F(SalvarPedidoTest, AnAmountLeftRefusedInItsBoxIsNamedAtTheSaveAndNothingIsSaved) {
    const std::string invalido =
        "\" não é um número válido (use a vírgula para os decimais e o ponto só para separar os milhares: 1.234,56).";
    struct Caso {
        ui::TextBox Tela::*caixa;
        const char* texto;
        std::string mensagem;
    };
    const Caso casos[] = {
        {&Tela::txt_seguro, "12.5", "Valor Seguro: \"12.5" + invalido},
        {&Tela::txt_desconto, "1.2.3", "Valor Desconto: \"1.2.3" + invalido},
        {&Tela::txt_despesasacessorias, "12a", "Despesas Acessórias: \"12a" + invalido},
        {&Tela::txt_fretenota, "12345678901234567890", "Valor Frete Nota: valor maior que o permitido"},
        {&Tela::txt_valor_conhecimento, "-1", "Valor Conhec.Frete: o valor não pode ser negativo."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        auto t = Abre();
        Cabecalho(*t);
        AdicionaDireto(*t, "P1", 10, 60);
        ui::TextBox& caixa = (*t).*c.caixa;
        caixa.SetText(c.texto);
        ui::user::Focus(t->txt_total_produtos);
        caixas->Clear();
        caixas->ExpectMsgBox();
        ui::user::PressKey(*t, ui::vbKeyF6);
        ASSERT_EQ(caixas->Boxes().size(), 1u);  // no error report after it
        EXPECT_EQ(caixas->LastBox().prompt.substr(0, c.mensagem.size()), c.mensagem);
        EXPECT_EQ(t->ActiveControl(), &caixa);
        EXPECT_EQ(caixa.Text(), c.texto);
        EXPECT_EQ(Pedidos(), "");
        caixas->Clear();
        caixa.SetText("");
        t->Unload();
    }
}

// An order of three items loaded, one removed and saved: the removed item's
// transport goes with it, and the other stores are told to delete it.
TEST_F(SalvarPedidoTest, ARemovedItemTakesItsTransportRow) {
    prps.CompartilharItem("3", int32_t{1});  // the store replicates
    prps.CompartilharItem("4", int32_t{0});
    const int32_t numero = Pedido(Situacao::Aberto, {{"P1", 3}, {"P2", 4}, {"P3", 5}});
    const std::string transporteP2 =
        Linhas("SELECT fk_transporte FROM tb_item_movimentacao WHERE fk_produto = 'P2'");
    Db().Exec("DELETE FROM replicacao");
    auto t = Abre(numero);
    ASSERT_EQ(Codigos(t->grade1), "P1|P2|P3|");
    ui::user::ClickCell(t->grade1, 2, 1);
    ui::user::PressKey(*t, ui::vbKeyDelete);
    caixas->ExpectMsgBox(dlg::vbYes);
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(Prompts(caixas->Boxes()), "Confirma Alteração?");
    EXPECT_EQ(Linhas("SELECT fk_produto FROM tb_item_movimentacao ORDER BY ordem"), "P1|P3");
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM tb_transporte T WHERE NOT EXISTS (SELECT 1 FROM tb_item_movimentacao IM "
                     "WHERE IM.fk_empresa = T.fk_empresa AND IM.fk_transporte = T.pk_transporte)"),
              "0");
    EXPECT_EQ(Linhas("SELECT descricao FROM replicacao WHERE descricao LIKE 'DELETE FROM tb_transporte%'"),
              "DELETE FROM tb_transporte WHERE fk_empresa = 3 AND pk_transporte IN (" + transporteP2 + ")");
}

TEST_F(SalvarPedidoTest, DeleteRefusesANewOrAClosedOrderAsksAndClearsTheScreen) {
    const int32_t fechado = Pedido(Situacao::Fechado, {{"P1", 1}});
    const int32_t aberto = Pedido(Situacao::Aberto, {{"P1", 1}});
    const int32_t autorizado = Pedido(Situacao::Autorizado, {{"P2", 1}});
    auto t = Abre();
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF4);
    EXPECT_EQ(Prompts(caixas->Boxes()), "Escolha um item para exclusão!");

    t->AbrePedido(fechado);
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::Click(t->cmd_excluir);
    EXPECT_EQ(Prompts(caixas->Boxes()), "Pedido com status Fechado não disponível para exclusão!");

    t->AbrePedido(aberto);
    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbNo);
    ui::user::Click(t->cmd_excluir);
    EXPECT_EQ(Prompts(caixas->Boxes()), "Confirma exclusão do registro?");
    EXPECT_EQ(t->txt_numero_pedido.Text(), std::to_string(aberto));

    // By the button and by F4 alike: deleted, the screen a new order.
    const std::pair<int32_t, bool> exclusoes[] = {{aberto, false}, {autorizado, true}};
    for (const auto& [numero, tecla] : exclusoes) {
        SCOPED_TRACE(numero);
        t->AbrePedido(numero);
        caixas->Clear();
        caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox().ExpectMsgBox();
        if (tecla)
            ui::user::PressKey(*t, ui::vbKeyF4);
        else
            ui::user::Click(t->cmd_excluir);
        // The mapper's own notice, then the controller's.
        EXPECT_EQ(Prompts(caixas->Boxes()),
                  "Confirma exclusão do registro?\nRegistros excluídos com sucesso!\nRegistro excluído com sucesso!");
        EXPECT_EQ(t->txt_numero_pedido.Text(), "0");
        EXPECT_EQ(Codigos(t->grade1), "");
        EXPECT_EQ(Linhas("SELECT 1 FROM tb_pedido_compra WHERE numeropedido = " + std::to_string(numero)), "");
    }
    EXPECT_EQ(Pedidos(), std::to_string(fechado) + ",4");
}

TEST_F(SalvarPedidoTest, AReusedOrderIsSavedAsANewOneAndTheSourceStaysAsItWas) {
    const rt::ScopedClock relogio{rt::Now()};  // the screen's today and the expected one, midnight or not
    const int32_t origem = Pedido(Situacao::Confirmado, {{"P1", 3}, {"P2", 4}}, 2);
    auto t = Abre(origem);
    EXPECT_EQ(t->grade1.TextMatrix(1, 11), "2,000");
    // Any answer but Yes leaves it.
    caixas->ExpectMsgBox(dlg::vbNo);
    ui::user::Click(t->cmd_reutilizar);
    EXPECT_EQ(t->txt_numero_pedido.Text(), std::to_string(origem));
    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::Click(t->cmd_reutilizar);
    EXPECT_EQ(Prompts(caixas->Boxes()), "Deseja reutilizar este pedido de mercadoria?\n"
                                        "Reutilização liberada ao salvar o sistema irá gerar um novo pedido");
    EXPECT_EQ(caixas->LastBox().Icon(), 64);
    EXPECT_EQ(t->txt_numero_pedido.Text(), "0");
    EXPECT_EQ(t->msk_data_entrega.Text(), "__/__/____");
    EXPECT_FALSE(t->EmEdicao());
    // The grid shows the reset items: nothing received, open.
    EXPECT_EQ(Codigos(t->grade1), "P1|P2|");
    EXPECT_EQ(t->grade1.TextMatrix(1, 11), "0,000");
    EXPECT_EQ(t->grade1.TextMatrix(2, 15), "Aberto");
    // A new order has no printout yet.
    ui::user::Click(t->cmd_imprimir);
    EXPECT_TRUE(relatorios->impressos.empty());

    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbYes);
    ui::user::Click(t->cmd_salvar);
    EXPECT_EQ(Prompts(caixas->Boxes()), "Confirma Inclusão?");
    const std::string numeros = Linhas("SELECT numeropedido FROM tb_pedido_compra WHERE numeropedido <> " +
                                       std::to_string(origem));
    ASSERT_FALSE(numeros.empty());
    auto novo = Lido(std::stoi(numeros));
    EXPECT_EQ(novo->SituacaoPedido, Situacao::Aberto);
    EXPECT_EQ(novo->Movimentacao()->ItemMovimentacao()->Count(), 2);
    EXPECT_EQ(novo->Movimentacao()->DataCriacao, rt::Today());
    EXPECT_EQ(novo->Movimentacao()->DPNotas()->DataEmissao, rt::Today());
    EXPECT_EQ(Linhas("SELECT situacao_item, quantidade_recebida FROM tb_item_pedidocompra IP JOIN tb_pedido_compra "
                     "P ON P.fk_movimentacao = IP.fk_movimentacao WHERE P.numeropedido = " + numeros),
              "1,0.0000|1,0.0000");
    // The order it came from is unchanged.
    EXPECT_EQ(Linhas("SELECT situacao FROM tb_pedido_compra WHERE numeropedido = " + std::to_string(origem)), "3");
    EXPECT_EQ(Linhas("SELECT situacao_item, quantidade_recebida FROM tb_item_pedidocompra IP JOIN tb_pedido_compra "
                     "P ON P.fk_movimentacao = IP.fk_movimentacao WHERE P.numeropedido = " + std::to_string(origem) +
                     " ORDER BY 1, 2"),
              "3,2.0000|3,2.0000");
    EXPECT_EQ(Linhas("SELECT data_emissao FROM tb_notas_fiscais N JOIN tb_pedido_compra P ON P.fk_movimentacao = "
                     "N.fk_movimentacao WHERE P.numeropedido = " + std::to_string(origem)),
              "2024-03-04");
}

TEST_F(SalvarPedidoTest, PrintingNeedsANumberAndTakesTheContactTick) {
    const int32_t numero = Pedido(Situacao::Aberto, {{"P1", 1}});
    auto t = Abre();
    ui::user::Click(t->cmd_imprimir);
    EXPECT_TRUE(relatorios->impressos.empty());
    t->AbrePedido(numero);
    ui::user::Click(t->cmd_imprimir);
    ui::user::SelectTab(t->tab_pedido, 1);
    ui::user::Click(t->chk_contato);
    ui::user::Click(t->cmd_imprimir);
    const std::vector<std::pair<int32_t, bool>> esperados = {{numero, false}, {numero, true}};
    EXPECT_EQ(relatorios->impressos, esperados);
}

}  // namespace
