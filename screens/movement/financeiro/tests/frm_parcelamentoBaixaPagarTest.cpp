// The payable installments dialog opened through the movement display as
// the host opens it, over the real carrier and bank-account tables: the
// opening, the installments entered and refused, and what the save and
// "Sair" leave in the caller's list.
#include <screens/movement/tests/TelasMovimentoTest.h>

#include <screens/movement/cDisplayMovimentos.h>
#include <screens/movement/financeiro/frm_parcelamentoBaixaPagar.h>

#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/financeiro/dtoParcelamentoBaixaPagar.h>

#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Format.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <functional>
#include <string>

namespace {

class ParcelamentoTest : public TelasMovimentoTest {
protected:
    void SetUp() override {
        TelasMovimentoTest::SetUp();
        // Carrier 12 has an account at bank 341 (agency with a check digit,
        // account without); carrier 13 none.
        Db().Exec("DELETE FROM banco; DELETE FROM tb_conta_corrente; DELETE FROM tb_banco; "
                  "INSERT INTO tb_banco (pk_banco, codigo, nome) VALUES (1, 341, 'ITAU'); "
                  "INSERT INTO tb_conta_corrente (pk_conta_corrente, fk_banco, conta_corrente, dv_conta_corrente, "
                  "nome_agencia, numero_agencia, dv_agencia) VALUES (1, 1, '45678', '', 'CENTRO', '0123', '4'); "
                  "INSERT INTO banco (codigo, nome, fk_conta_corrente) VALUES (12, 'BANCO ITAPARICA', 1), "
                  "(13, 'CAIXA LOJA', NULL)");
        pedido = std::make_shared<dtoParcelamentoBaixaPagar>();
        pedido->CodigoPessoa = 77;
        pedido->NomePessoa = "ATACADO SUL";
        pedido->CodigoPortador = 12;
        pedido->NomePortador = "BANCO ITAPARICA";
        pedido->NomeEspecie = "BOLETO";
        pedido->ValorEspecie = rt::Currency(300);
    }

    // An installment of another carrier (or this one) already in the list.
    void Anterior(int16_t portador, const std::string& numero, double valor) {
        auto p = std::make_shared<cDPFinanceiro>();
        p->DPPortador()->Codigo = portador;
        p->NumeroDuplicata = numero;
        p->DataEmissao = rt::DateSerial(2024, 3, 1);
        p->DataVencimento = rt::DateSerial(2024, 4, 1);
        p->ValorVencimento = rt::CCur(rt::Variant(valor));
        pedido->ListaParcelamento()->Add(rt::Variant(rt::ObjectPtr(p)),
                                         rt::Variant(std::to_string(portador) + "-" + numero));
    }

    // Opens the dialog through the display; the user's steps run in it.
    std::shared_ptr<dtoParcelamentoBaixaPagar> Abre(std::function<void(frm_parcelamentoBaixaPagar&)> usuario) {
        telas->ExpectModal<frm_parcelamentoBaixaPagar>("frm_parcelamentoBaixaPagar", std::move(usuario));
        return cDisplayMovimentos().ChamaTelaParcelamentoBaixaPagar(pedido);
    }
    // Number (with Enter), dates and value, Enter in the value box.
    static void Lanca(frm_parcelamentoBaixaPagar& d, const std::string& numero, const std::string& valor) {
        d.utxtNumero.SetText("");
        ui::user::Type(d.utxtNumero, numero);
        ui::user::Keystroke(d, ui::vbKeyReturn);
        d.mskEmissao.SetText("");
        ui::user::Type(d.mskEmissao, "01/03/2024");
        ui::user::Keystroke(d, ui::vbKeyReturn);
        d.mskVencimento.SetText("");
        ui::user::Type(d.mskVencimento, "01/04/2024");
        ui::user::Keystroke(d, ui::vbKeyReturn);
        d.utxtValorParcela.SetText("");
        ui::user::Type(d.utxtValorParcela, valor);
        ui::user::Keystroke(d, ui::vbKeyReturn);
    }
    static std::string Grade(const frm_parcelamentoBaixaPagar& d) {
        std::string r;
        const auto& g = d.uGradeParcelamento;
        for (int l = 0; l < g.DataRowCount(); ++l)
            r += (r.empty() ? "" : "|") + g.CellText(l, 0) + " " + g.CellText(l, 3);
        return r;
    }
    std::string Lista() const {
        std::string r;
        auto lista = pedido->ListaParcelamento();
        for (int32_t i = 1; i <= lista->Count(); ++i) {
            auto p = lista->ItemAs<cDPFinanceiro>(rt::Variant(i));
            r += (r.empty() ? "" : "|") + std::to_string(p->DPPortador()->Codigo) + ":" + p->NumeroDuplicata + ":" +
                 p->ValorVencimento.ToString();
        }
        return r;
    }
    std::string Mensagem() { return caixas->LastBox().prompt; }

    std::shared_ptr<dtoParcelamentoBaixaPagar> pedido;
};

TEST_F(ParcelamentoTest, AberturaComEsemContaEAsParcelasDoPortador) {
    Anterior(5, "X1", 10);
    Anterior(12, "000123", 100);
    Anterior(12, "000124", 50);
    auto volta = Abre([](frm_parcelamentoBaixaPagar& d) {
        EXPECT_EQ(d.Caption(), "Parcelamento a pagar");
        EXPECT_EQ(d.lblTitulo.Caption(), "Parcelamento baixa a pagar");
        EXPECT_EQ(d.utxtCodigoPortador.Text(), "12");
        EXPECT_EQ(d.utxtValorEspecie.Text(), "300,00");
        EXPECT_EQ(d.utxtBanco.Text(), "341");
        EXPECT_EQ(d.utxtAgencia.Text(), "0123-4");
        EXPECT_EQ(d.utxtContaCorrente.Text(), "45678");
        // Other carriers' installments are not shown.
        EXPECT_EQ(Grade(d), "000123 100,00|000124 50,00");
        EXPECT_EQ(d.txtTotal.Text(), "R$ 150,00");
        EXPECT_EQ(d.ActiveControl(), &d.utxtNumero);
        ui::user::PressKey(d, ui::vbKeyF1);
    });
    EXPECT_EQ(volta, pedido);
    EXPECT_EQ(Lista(), "5:X1:10|12:000123:100|12:000124:50");

    pedido->CodigoPortador = 13;
    pedido->ListaParcelamento()->Clear();
    Abre([](frm_parcelamentoBaixaPagar& d) {
        EXPECT_EQ(d.utxtBanco.Text(), "0");
        EXPECT_EQ(d.utxtAgencia.Text(), "");
        EXPECT_EQ(d.utxtContaCorrente.Text(), "");
        EXPECT_EQ(d.txtTotal.Text(), "R$ 0,00");
        ui::user::Click(d.ubSair);
    });
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ParcelamentoTest, ValoresRecusadosEASomaAteOValor) {
    const rt::ScopedClock relogio{rt::Now()};  // the screen's today and the expected one, midnight or not
    Abre([this](frm_parcelamentoBaixaPagar& d) {
        for (const char* valor : {"0", "0,00", "-1", "abc", "12.5", "1,2,3"}) {
            SCOPED_TRACE(valor);
            caixas->ExpectMsgBox();
            Lanca(d, "1", valor);
            EXPECT_EQ(Mensagem(), "Valor Documento Incorreta!");
            EXPECT_EQ(d.uGradeParcelamento.DataRowCount(), 0);
        }
        caixas->ExpectMsgBox();
        d.utxtNumero.SetText("");
        ui::user::Focus(d.utxtValorParcela);
        ui::user::Keystroke(d, ui::vbKeyReturn);
        EXPECT_EQ(Mensagem(), "Número Documento Incorreto!");
        Lanca(d, "1", "0,01");
        Lanca(d, "2", "199,99");
        // The sum equal to the amount passes; one cent more is refused.
        caixas->ExpectMsgBox();
        Lanca(d, "3", "100,01");
        EXPECT_EQ(Mensagem(), "Valor do Parcelamento maior que o valor a parcelar!");
        Lanca(d, "3", "100");
        EXPECT_EQ(Grade(d), "1 0,01|2 199,99|3 100,00");
        EXPECT_EQ(d.txtTotal.Text(), "R$ 300,00");
        EXPECT_EQ(d.utxtValorParcela.Text(), "0,00");
        EXPECT_EQ(d.mskEmissao.Text(), rt::Format(rt::Variant(rt::Today()), "dd/mm/yyyy"));
        // A removed row leaves the sum short: the save is refused.
        ui::user::DeleteRow(d.uGradeParcelamento, 0);
        EXPECT_EQ(d.txtTotal.Text(), "R$ 299,99");
        caixas->ExpectMsgBox();
        ui::user::PressKey(d, ui::vbKeyF6);
        EXPECT_EQ(Mensagem(), "Valor do parcelamento não bate com valor a parcelar!");
        EXPECT_EQ(pedido->ListaParcelamento()->Count(), 0);
        ui::user::PressKey(d, ui::vbKeyF1);
    });
    EXPECT_EQ(Lista(), "");
}

TEST_F(ParcelamentoTest, NumeroRepetidoRecusadoPeloEnterPeloLancamentoEPeloSalvar) {
    Abre([this](frm_parcelamentoBaixaPagar& d) {
        Lanca(d, "000123", "100");
        // Enter in the number box.
        caixas->ExpectMsgBox();
        d.utxtNumero.SetText("");
        ui::user::Type(d.utxtNumero, "000123");
        ui::user::Keystroke(d, ui::vbKeyReturn);
        EXPECT_EQ(Mensagem(), "Você já utilizou esse número!");
        EXPECT_EQ(d.ActiveControl(), &d.utxtNumero);
        // The box left with the mouse: entering the installment refuses it.
        ui::user::Type(d.mskEmissao, "01/03/2024");
        ui::user::Type(d.mskVencimento, "01/04/2024");
        d.utxtValorParcela.SetText("");
        ui::user::Type(d.utxtValorParcela, "200");
        caixas->ExpectMsgBox();
        ui::user::Keystroke(d, ui::vbKeyReturn);
        EXPECT_EQ(Mensagem(), "Você já utilizou esse número!");
        EXPECT_EQ(Grade(d), "000123 100,00");
        // Leading zeros count: "123" is another number.
        Lanca(d, "123", "200");
        ui::user::PressKey(d, ui::vbKeyF6);
    });
    EXPECT_EQ(Lista(), "12:000123:100|12:123:200");
    EXPECT_TRUE(pedido->ListaParcelamento()->Exists("12-000123"));
}

TEST_F(ParcelamentoTest, SalvarTrocaAsParcelasDoPortadorEGuardaAsOutras) {
    Anterior(5, "X1", 10);
    Anterior(12, "A", 100);
    Anterior(12, "B", 200);
    Anterior(7, "Y1", 20);
    Abre([](frm_parcelamentoBaixaPagar& d) {
        ui::user::DeleteRow(d.uGradeParcelamento, 1);
        d.utxtBanco.SetText("001");
        Lanca(d, "C", "200");
        ui::user::Click(d.ubtSalvar);
    });
    EXPECT_EQ(Lista(), "5:X1:10|7:Y1:20|12:A:100|12:C:200");
    auto c = pedido->ListaParcelamento()->ItemAs<cDPFinanceiro>(rt::Variant("12-C"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->DPPessoa()->Codigo, 77);
    EXPECT_EQ(c->DPPessoa()->RazaoSocial, "ATACADO SUL");
    EXPECT_EQ(c->DPPortador()->NomeBanco, "BANCO ITAPARICA");
    EXPECT_EQ(c->DPTipoDocumento()->Codigo, 4);
    EXPECT_EQ(c->DataEmissao, rt::DateSerial(2024, 3, 1));
    EXPECT_EQ(c->DataProrrogado, rt::DateSerial(2024, 4, 1));
    EXPECT_EQ(c->Banco + " " + c->Agencia + " " + c->ContaCorrente, "001 0123-4 45678");

    // Nothing to split and nothing entered: the save leaves no installment of the carrier.
    pedido->ValorEspecie = rt::Currency();
    Abre([](frm_parcelamentoBaixaPagar& d) {
        ui::user::DeleteRow(d.uGradeParcelamento, 0);
        ui::user::DeleteRow(d.uGradeParcelamento, 0);
        ui::user::PressKey(d, ui::vbKeyF6);
    });
    EXPECT_EQ(Lista(), "5:X1:10|7:Y1:20");
    EXPECT_TRUE(caixas->Boxes().empty());
}

}  // namespace
