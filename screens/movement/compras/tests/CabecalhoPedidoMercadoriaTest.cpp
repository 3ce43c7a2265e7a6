// The purchase-order entry screen opened new and on a stored order, its
// header lookups and dates, and its keys.
#include "PedidoMercadoriaTest.h"

#include <screens/registration/frame/frm_help.h>

namespace {

class CabecalhoPedidoTest : public PedidoMercadoriaTest {};

TEST_F(CabecalhoPedidoTest, ANewOrderShowsNumberZeroTodayOpenAnEmptyGridAndTheStoreDefaults) {
    const rt::ScopedClock relogio{rt::Now()};  // the screen's today and the expected one, midnight or not
    auto t = Abre();
    EXPECT_EQ(t->Caption(), "Pedido Compra de Mercadoria");
    EXPECT_EQ(t->txt_numero_pedido.Text(), "0");
    EXPECT_EQ(t->msk_data_pedido.Text(), rt::Format(rt::Variant(rt::Today()), "dd/mm/yyyy"));
    EXPECT_EQ(t->Pedido()->SituacaoPedido, Situacao::Aberto);
    EXPECT_FALSE(t->EmEdicao());
    EXPECT_EQ(t->grade1.Rows(), 2);
    EXPECT_EQ(t->grade1.Cols(), 23);
    EXPECT_EQ(t->grade1.TextMatrix(0, 1), "Código");
    EXPECT_EQ(t->grade1.TextMatrix(0, 22), "Cofins");
    EXPECT_EQ(Codigos(t->grade1), "");
    EXPECT_EQ(t->cbo_frete.Text(), "1- CIF");
    EXPECT_EQ(t->msk_data_entrega.Text(), "__/__/____");
    EXPECT_EQ(t->txt_total_produtos.Text(), "0,00");
    EXPECT_EQ(t->spn_total.Caption(), "0,00");
    // The switches as the store defines them.
    ASSERT_EQ(t->lst_valortotal.ListCount(), 3);
    EXPECT_TRUE(Marcado(t->lst_valortotal, "Frete Nota"));
    EXPECT_TRUE(Marcado(t->lst_valortotal, "Desconto"));
    EXPECT_TRUE(Marcado(t->lst_valortotal, "Frete Conhecimento"));
    ASSERT_EQ(t->lst_BCICMS.ListCount(), 1);
    EXPECT_FALSE(Marcado(t->lst_BCICMS, "Frete Nota"));
    EXPECT_EQ(t->lst_ipi.ListCount(), 0);
    EXPECT_FALSE(t->TotaisDesatualizados());
    EXPECT_EQ(t->ActiveControl(), &t->txt_codigo_fornecedor);
    // Enter, double click, Delete and F2 on the empty row do nothing.
    ui::user::ClickCell(t->grade1, 1, 1);
    ui::user::PressKey(*t, ui::vbKeyReturn);
    ui::user::DoubleClickCell(t->grade1, 1, 1);
    ui::user::PressKey(*t, ui::vbKeyDelete);
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(t->grade1.Rows(), 2);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The order-total switches share one tax kind: they read in their keys'
// order at every opening, the store's defaults and an order's own marks
// alike, also once the server has analysed the tables (its plan then gives
// the tied rows reversed).
TEST_F(CabecalhoPedidoTest, TheSwitchesOfOneTaxKindReadInTheirKeysOrderWhateverThePlan) {
    const int32_t numero = Pedido(Situacao::Autorizado, {{"P1", 3}});
    Db().Exec("INSERT INTO tb_parametro_calculo_movimentacao (fk_movimentacao, fk_parametro_calculo, valor, fk_empresa) "
              "SELECT pk_movimentacao, p, 1, 3 FROM tb_movimentacao, generate_series(1, 3) p; "
              "ANALYZE tb_parametro_calculo; ANALYZE tb_tributo; ANALYZE tb_parametro_calculo_movimentacao");
    const std::string chaves = "Frete Nota|Desconto|Frete Conhecimento";
    EXPECT_EQ(Itens(Abre()->lst_valortotal), chaves) << "a new order";
    EXPECT_EQ(Itens(Abre(numero)->lst_valortotal), chaves) << "a stored order with its own marks";
}

TEST_F(CabecalhoPedidoTest, ALoadedOrderShowsItsHeaderItemsTermsSwitchesAndItsLastItemsCarrier) {
    const int32_t numero = Pedido(Situacao::Autorizado, {{"P1", 3}, {"P2", 4}});
    // The order's own switches: only the discount enters the total.
    Db().Exec("INSERT INTO tb_parametro_calculo_movimentacao (fk_movimentacao, fk_parametro_calculo, valor, fk_empresa) "
              "SELECT pk_movimentacao, 2, 1, 3 FROM tb_movimentacao");
    auto t = Abre(numero);
    EXPECT_TRUE(t->EmEdicao());
    EXPECT_EQ(t->lngCodigo, 0);
    EXPECT_EQ(t->txt_numero_pedido.Text(), std::to_string(numero));
    EXPECT_EQ(t->msk_data_pedido.Text(), "04/03/2024");
    EXPECT_EQ(t->txt_codigo_fornecedor.Text(), "41");
    EXPECT_EQ(t->txt_nome_fornecedor.Text(), "Zeta Ferragens");
    EXPECT_EQ(t->txt_prazo_entrega.Text(), "7");
    EXPECT_EQ(t->txt_codigo_comprador.Text(), "5");
    EXPECT_EQ(t->txt_nome_comprador.Text(), "Ana Compradora");
    EXPECT_EQ(t->txt_pedido_fornecedor.Text(), "F-77");
    EXPECT_EQ(t->txt_vendedor.Text(), "Carlos");
    EXPECT_EQ(t->txt_codigo_forma.Text(), "2");
    EXPECT_EQ(t->lbl_forma.Caption(), "COMPRA A PRAZO");
    EXPECT_EQ(t->msk_datasaida.Text(), "04/03/2024");
    EXPECT_EQ(t->msk_data_entrega.Text(), "11/03/2024");
    EXPECT_EQ(t->txt_observacao.Text(), "Urgente");
    EXPECT_EQ(t->txt_fretenota.Text(), "12,00");
    EXPECT_EQ(Codigos(t->grade1), "P1|P2|");
    EXPECT_EQ(t->grade1.TextMatrix(1, 2), "PARAFUSO");
    EXPECT_EQ(t->grade1.TextMatrix(1, 4), "3,000");
    EXPECT_EQ(t->grade1.TextMatrix(2, 15), "Autorizado");
    EXPECT_EQ(t->cbo_frete.Text(), "2- FOB");
    EXPECT_EQ(t->txt_codigo_transportadora.Text(), "7");
    EXPECT_EQ(t->txt_nome_transportadora.Text(), "Rápido Sul");
    ASSERT_EQ(t->grdprazo.Cols(), 2);
    EXPECT_EQ(t->grdprazo.TextMatrix(0, 0), "30");
    EXPECT_EQ(t->grdprazo.TextMatrix(0, 1), "60");
    EXPECT_EQ(t->grdprazo.ColumnWidth(1), 800);
    ASSERT_EQ(t->lst_valortotal.ListCount(), 1);
    EXPECT_EQ(t->lst_valortotal.ItemText(0), "Desconto");
    // 70,00 of products, freight not switched on.
    EXPECT_EQ(t->txt_total_produtos.Text(), "70,00");
    EXPECT_EQ(t->spn_total.Caption(), "70,00");
    EXPECT_FALSE(t->TotaisDesatualizados());

    // Back from a dialog (the shortcut help) nothing changes.
    telas->ExpectModal("frm_help", [](ui::Form& f) { f.Hide(); });
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(t->txt_numero_pedido.Text(), std::to_string(numero));
    EXPECT_EQ(Codigos(t->grade1), "P1|P2|");
    // F8 does nothing; F10 closes without a question.
    ui::user::PressKey(*t, ui::vbKeyF8);
    EXPECT_TRUE(t->IsLoaded());
    ui::user::PressKey(*t, ui::vbKeyF10);
    EXPECT_FALSE(t->IsLoaded());
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(CabecalhoPedidoTest, AbrePedidoOnAnOpenScreenShowsTheChosenOrderAtOnce) {
    const int32_t primeiro = Pedido(Situacao::Aberto, {{"P1", 1}});
    const int32_t segundo = Pedido(Situacao::Aberto, {{"P2", 2}, {"P3", 1}});
    auto t = Abre(primeiro);
    // Another window takes the focus, as the maintenance screen does.
    auto outra = ui::New<face::TelaMovimento>("outra", "Outra");
    outra->Show();
    EXPECT_FALSE(t->IsActive());
    t->AbrePedido(segundo);
    EXPECT_EQ(t->txt_numero_pedido.Text(), std::to_string(segundo));
    EXPECT_EQ(Codigos(t->grade1), "P2|P3|");
    // The opener then shows it: that activation keeps the order.
    t->Show(ui::Modality::Modeless);
    EXPECT_TRUE(t->IsActive());
    EXPECT_EQ(t->txt_numero_pedido.Text(), std::to_string(segundo));
    // The same screen is the one the library keeps.
    EXPECT_EQ(telas_movimento::Atual("movimento_pedido_mercadoria").get(), t.get());
    // An order that is not found leaves a cleared new order.
    t->AbrePedido(999999);
    EXPECT_EQ(t->txt_numero_pedido.Text(), "0");
    EXPECT_EQ(Codigos(t->grade1), "");
    outra->Unload();
}

TEST_F(CabecalhoPedidoTest, TheSupplierBuyerBillingFormAndCarrierLookups) {
    auto t = Abre();
    // A code nobody has: 0 and no name, without a message.
    ui::user::Type(t->txt_codigo_fornecedor, "99");
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->txt_codigo_fornecedor.Text(), "0");
    EXPECT_EQ(t->txt_nome_fornecedor.Text(), "");
    EXPECT_TRUE(caixas->Boxes().empty());
    // Only digits are typed into the code.
    t->txt_codigo_fornecedor.SetText("");
    ui::user::Type(t->txt_codigo_fornecedor, "4x1");
    EXPECT_EQ(t->txt_codigo_fornecedor.Text(), "41");
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->txt_nome_fornecedor.Text(), "Zeta Ferragens");
    EXPECT_EQ(t->txt_prazo_entrega.Text(), "7");
    EXPECT_EQ(t->txt_obs_fornecedor.Text(), "Entrega só de manhã");
    EXPECT_EQ(t->txt_contato.Text(), "Sr. Alves");
    EXPECT_EQ(t->Pedido()->DPFornecedor()->Codigo, 41);
    EXPECT_EQ(t->ActiveControl(), &t->txt_codigo_comprador);

    struct Recusa {
        ui::TextBox* caixa;
        const char* mensagem;
    };
    const Recusa recusas[] = {
        {&t->txt_codigo_comprador, "Funcionário não localizado ou inativo no sistema!"},
        {&t->txt_codigo_forma, "Forma de faturamento não localizado ou inativo no sistema!"},
        {&t->txt_codigo_transportadora, "Transportadora não localizado ou inativa no sistema!"},
    };
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(r.caixa->Name());
        caixas->Clear();
        r.caixa->SetText("");
        ui::user::Type(*r.caixa, "88");
        caixas->ExpectMsgBox();
        ui::user::Keystroke(*t, ui::vbKeyReturn);
        EXPECT_EQ(Prompts(caixas->Boxes()), r.mensagem);
        EXPECT_EQ(r.caixa->Text(), "88");
        EXPECT_EQ(t->ActiveControl(), r.caixa);
    }
    caixas->Clear();

    t->txt_codigo_comprador.SetText("");
    ui::user::Type(t->txt_codigo_comprador, "5");
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->txt_nome_comprador.Text(), "Ana Compradora");
    EXPECT_EQ(t->Pedido()->Movimentacao()->DPFuncionario()->Codigo, 5);
    EXPECT_EQ(t->ActiveControl(), &t->txt_pedido_fornecedor);
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->ActiveControl(), &t->txt_vendedor);
    ui::user::Keystroke(*t, ui::vbKeyEscape);
    EXPECT_EQ(t->ActiveControl(), &t->txt_pedido_fornecedor);

    t->txt_codigo_forma.SetText("");
    ui::user::Type(t->txt_codigo_forma, "2");
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->lbl_forma.Caption(), "COMPRA A PRAZO");
    EXPECT_EQ(t->Pedido()->Movimentacao()->DPFormaFaturamento()->Codigo, 2);
    EXPECT_EQ(t->ActiveControl(), &t->txt_codigo_transportadora);

    // "0" moves on without a lookup.
    t->txt_codigo_transportadora.SetText("0");
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->ActiveControl(), &t->cbo_frete);
    t->txt_codigo_transportadora.SetText("");
    ui::user::Type(t->txt_codigo_transportadora, "7");
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->txt_nome_transportadora.Text(), "Rápido Sul");
    EXPECT_EQ(t->ActiveControl(), &t->cbo_frete);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// A supplier code past the column is named with the focus back on the box
// (it was the supplier mapper's overflow report); the order keeps the
// supplier it had, whose name no longer stands beside the code typed.
TEST_F(CabecalhoPedidoTest, ASupplierCodePastItsColumnIsNamedAndTheOrderKeepsItsSupplier) {
    auto t = Abre();
    ui::user::Type(t->txt_codigo_fornecedor, "41");
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    ASSERT_EQ(t->Pedido()->DPFornecedor()->Codigo, 41);
    for (const char* digitado : {"12345678901234567890", "2147483648"}) {
        SCOPED_TRACE(digitado);
        ui::user::Focus(t->txt_codigo_fornecedor);
        t->txt_codigo_fornecedor.SetText("");
        ui::user::Type(t->txt_codigo_fornecedor, digitado);
        caixas->Clear();
        caixas->ExpectMsgBox();
        ui::user::Keystroke(*t, ui::vbKeyReturn);
        EXPECT_EQ(Prompts(caixas->Boxes()),
                  "Código do Fornecedor: valor maior que o permitido (máximo 2.147.483.647).");
        EXPECT_EQ(t->ActiveControl(), &t->txt_codigo_fornecedor);
        EXPECT_EQ(t->txt_codigo_fornecedor.Text(), digitado);
        EXPECT_EQ(t->Pedido()->DPFornecedor()->Codigo, 41);
        EXPECT_EQ(t->txt_nome_fornecedor.Text(), "");
        EXPECT_EQ(t->txt_prazo_entrega.Text(), "7");
    }
}

// A billing-form code or a term past its column wrapped when cut to it
// (65538 onto billing form 2, 65566 onto a 30-day term), and a buyer or
// carrier code past 32 bits was cut by a bare cast (to INT_MIN here) and
// looked up as that: each is named with the focus back on its box, and the
// order keeps its billing form, terms, buyer and carrier (a code typed over
// the buyer or carrier clears the name their lookup showed).
TEST_F(CabecalhoPedidoTest, AHeaderCodeOrTermPastItsColumnIsNamedAndTheOrderKeepsItsOwn) {
    auto t = Abre();
    for (auto [caixa, codigo] : {std::pair{&t->txt_codigo_comprador, "5"}, {&t->txt_codigo_transportadora, "7"}}) {
        ui::user::Focus(*caixa);
        caixa->SetText("");
        ui::user::Type(*caixa, codigo);
        ui::user::Keystroke(*t, ui::vbKeyReturn);
    }
    const std::string maior = ": valor maior que o permitido (máximo 32.767).";
    const std::string maior32 = ": valor maior que o permitido (máximo 2.147.483.647).";
    struct Caso {
        ui::TextBox* caixa;
        const char* digitado;
        ui::CommandButton* confirma;  // none: Enter in the box
        std::string recusa;
    };
    const Caso casos[] = {
        {&t->txt_codigo_forma, "65538", nullptr, "Código da Forma de Faturamento" + maior},
        {&t->txt_codigo_forma, "12345678901234567890", nullptr, "Código da Forma de Faturamento" + maior},
        {&t->txt_prazo, "65566", &t->cmd_lancar, "Prazos p/ Pagamento" + maior},
        {&t->txt_codigo_comprador, "2147483648", nullptr, "Código do Comprador" + maior32},
        {&t->txt_codigo_comprador, "12345678901234567890", nullptr, "Código do Comprador" + maior32},
        {&t->txt_codigo_comprador, "-2147483649", nullptr,
         "Código do Comprador: valor menor que o permitido (mínimo -2.147.483.648)."},
        {&t->txt_codigo_transportadora, "2147483648", nullptr, "Código da Transportadora" + maior32},
        {&t->txt_codigo_transportadora, "12345678901234567890", nullptr, "Código da Transportadora" + maior32},
    };
    const auto mov = t->Pedido()->Movimentacao();
    const auto forma = mov->DPFormaFaturamento();
    const auto comprador = mov->DPFuncionario();
    ASSERT_EQ(comprador->Codigo, 5);
    ASSERT_EQ(t->txt_nome_transportadora.Text(), "Rápido Sul");
    const std::string legenda = t->lbl_forma.Caption();
    bool semComprador = false, semTransportadora = false;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        ui::user::Focus(*c.caixa);
        c.caixa->SetText("");
        ui::user::Type(*c.caixa, c.digitado);
        caixas->Clear();
        caixas->ExpectMsgBox();
        if (c.confirma)
            ui::user::Click(*c.confirma);
        else
            ui::user::Keystroke(*t, ui::vbKeyReturn);
        EXPECT_EQ(Prompts(caixas->Boxes()), c.recusa);
        EXPECT_EQ(t->ActiveControl(), c.caixa);
        EXPECT_EQ(c.caixa->Text(), c.digitado);
        EXPECT_EQ(mov->DPFormaFaturamento(), forma);
        EXPECT_EQ(t->lbl_forma.Caption(), legenda);
        EXPECT_EQ(mov->ColecaoPrazos()->Count(), 0);
        EXPECT_EQ(t->grdprazo.Cols(), 0);
        EXPECT_EQ(mov->DPFuncionario(), comprador);
        semComprador |= c.caixa == &t->txt_codigo_comprador;
        semTransportadora |= c.caixa == &t->txt_codigo_transportadora;
        EXPECT_EQ(t->txt_nome_comprador.Text(), semComprador ? "" : "Ana Compradora");
        EXPECT_EQ(t->txt_nome_transportadora.Text(), semTransportadora ? "" : "Rápido Sul");
    }
}

TEST_F(CabecalhoPedidoTest, TheDeliveryDateFollowsTheDepartureAndMayNotComeBeforeIt) {
    auto t = Abre();
    Cabecalho(*t);
    ui::user::Type(t->msk_datasaida, "10032025");
    ui::user::Focus(t->msk_data_entrega);
    EXPECT_EQ(t->msk_data_entrega.Text(), "17/03/2025");
    // A typed delivery date is overwritten by a new departure date.
    t->msk_data_entrega.SetText("");
    ui::user::Type(t->msk_data_entrega, "30032025");
    t->msk_datasaida.SetText("");
    ui::user::Type(t->msk_datasaida, "12032025");
    ui::user::Focus(t->cbo_frete);
    EXPECT_EQ(t->msk_data_entrega.Text(), "19/03/2025");
    EXPECT_TRUE(caixas->Boxes().empty());

    // Before the departure: refused when left, the focus stays.
    t->msk_data_entrega.SetText("");
    ui::user::Type(t->msk_data_entrega, "05032025");
    caixas->ExpectMsgBox();
    EXPECT_FALSE(ui::user::Focus(t->txt_vendedor));
    EXPECT_EQ(Prompts(caixas->Boxes()), "Data de entrega inferior a data de emissão!");
    EXPECT_EQ(t->ActiveControl(), &t->msk_data_entrega);
    // Without a departure date any delivery date passes.
    t->msk_datasaida.SetText("");
    EXPECT_TRUE(ui::user::Focus(t->txt_vendedor));
    EXPECT_EQ(caixas->Boxes().size(), 1u);
}

// Leaving the departure date computes the delivery date from the lead time
// of the supplier the box shows: a code typed and left by Tab is looked up
// first (on a fresh order, and over another supplier Enter found), the
// focus going on where the clerk moves it; a code of no supplier has none.
// Nothing else recomputes the date.
TEST_F(CabecalhoPedidoTest, TheDeliveryDateTakesTheLeadTimeOfTheSupplierTyped) {
    struct Caso {
        const char* nome;
        const char* encontrado;  // found by Enter first (nullptr: none)
        const char* digitado;
        const char* caixa;
        const char* nomeFornecedor;
        const char* entrega;
    };
    const Caso casos[] = {
        {"by Tab on a fresh order", nullptr, "41", "41", "Zeta Ferragens", "17/03/2025"},
        {"by Tab over another found by Enter", "42", "41", "41", "Zeta Ferragens", "17/03/2025"},
        {"a code of no supplier over one found", "41", "99", "0", "", "10/03/2025"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto t = Abre();
        if (c.encontrado) DigitaCodigo(*t, t->txt_codigo_fornecedor, c.encontrado, true);
        DigitaCodigo(*t, t->txt_codigo_fornecedor, c.digitado, false);
        ui::user::Focus(t->msk_datasaida);
        t->msk_datasaida.SetText("");
        ui::user::Type(t->msk_datasaida, "10032025");
        ui::user::Tab(*t);
        EXPECT_EQ(t->msk_data_entrega.Text(), c.entrega);
        EXPECT_EQ(t->txt_codigo_fornecedor.Text(), c.caixa);
        EXPECT_EQ(t->txt_nome_fornecedor.Text(), c.nomeFornecedor);
        EXPECT_EQ(t->ActiveControl(), &t->msk_data_entrega);
        EXPECT_TRUE(caixas->Boxes().empty()) << Prompts(caixas->Boxes());
        t->Unload();
    }
    // Another supplier found later leaves the date as computed.
    auto t = Abre();
    Cabecalho(*t);
    ui::user::Type(t->msk_datasaida, "10032025");
    ui::user::Focus(t->msk_data_entrega);
    t->txt_codigo_fornecedor.SetText("");
    ui::user::Type(t->txt_codigo_fornecedor, "42");
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->txt_prazo_entrega.Text(), "5");
    EXPECT_EQ(t->msk_data_entrega.Text(), "17/03/2025");
}

// The header box with the focus is highlighted and gets its colour back on
// leaving; the freight list drops down as it takes the focus; the codes
// still select their text on entry.
// A new order's buyer and carrier boxes hold the placeholder "0": entering
// one selects it, so the code typed replaces it.
TEST_F(CabecalhoPedidoTest, TheBuyerAndCarrierPlaceholdersAreReplacedByTheTypedCode) {
    auto t = Abre();
    for (ui::TextBox* caixa : {&t->txt_codigo_comprador, &t->txt_codigo_transportadora}) {
        SCOPED_TRACE(caixa->Name());
        caixa->SetText("0");
        ASSERT_TRUE(ui::user::Focus(*caixa));
        ui::user::Type(*caixa, "2");
        EXPECT_EQ(caixa->Text(), "2");
        ASSERT_TRUE(ui::user::Focus(t->txt_vendedor));
    }
}

TEST_F(CabecalhoPedidoTest, TheFocusedHeaderBoxIsHighlightedAndTheFreightListDropsDown) {
    auto t = Abre();
    t->txt_codigo_fornecedor.SetText("41");
    ASSERT_TRUE(ui::user::Focus(t->txt_vendedor));
    EXPECT_EQ(t->txt_vendedor.BackColor(), ui::RGB(255, 255, 0));
    ASSERT_TRUE(ui::user::Focus(t->txt_codigo_fornecedor));
    EXPECT_EQ(t->txt_vendedor.BackColor(), ui::vbWindowBackground);
    EXPECT_EQ(t->txt_codigo_fornecedor.BackColor(), ui::RGB(255, 255, 0));
    EXPECT_EQ(t->txt_codigo_fornecedor.SelLength(), 2);
    ASSERT_TRUE(ui::user::Focus(t->msk_datasaida));
    EXPECT_EQ(t->txt_codigo_fornecedor.BackColor(), ui::vbWindowBackground);
    EXPECT_EQ(t->msk_datasaida.BackColor(), ui::RGB(255, 255, 192));
    EXPECT_FALSE(t->cbo_frete.DroppedDown());
    ASSERT_TRUE(ui::user::Focus(t->cbo_frete));
    EXPECT_TRUE(t->cbo_frete.DroppedDown());
    EXPECT_EQ(t->cbo_frete.BackColor(), ui::RGB(255, 255, 0));
    EXPECT_EQ(t->msk_datasaida.BackColor(), ui::vbWindowBackground);
    ASSERT_TRUE(ui::user::Focus(t->txt_prazo));
    EXPECT_EQ(t->cbo_frete.BackColor(), ui::vbWindowBackground);
}

}  // namespace
