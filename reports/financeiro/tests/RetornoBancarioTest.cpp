// The bank-return listing as the report display shows it, from titles built
// by hand: groups follow the occurrence codes as handed, the summary keeps
// one line per code in the order the codes first appeared, and the two
// swapped columns print the bank's way.
#include <reports/tests/RelatoriosTest.h>

#include <reports/financeiro/ar_RelRetornoBancario.h>

#include <com/Registry.h>
#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/financeiro/dtoTelaRetornoBancario.h>
#include <domain/interfaces/cIDisplayRelatorios.h>

#include <report/Viewer.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <ui/Form.h>

#include <string>
#include <vector>

namespace {

using Textos = std::vector<std::string>;

std::shared_ptr<cDPFinanceiro> TituloRetorno(int32_t ocorrencia, const char* numero, double vencimento, double pago,
                                             double juros = 0) {
    auto f = std::make_shared<cDPFinanceiro>();
    f->NossoNumero = std::string("000") + numero;
    f->DPPessoa()->RazaoSocial = std::string("CLIENTE ") + numero;
    f->NumeroDuplicata = numero;
    f->DataPagamento = rt::DateSerial(2024, 3, 15);
    f->ValorVencimento = rt::Currency::FromDouble(vencimento);
    f->ValorPago = rt::Currency::FromDouble(pago);
    f->ValorJuros = rt::Currency::FromDouble(juros);
    f->TaxaCobranca = rt::Currency::FromDouble(1.5);
    f->CodigoOcorrencia = ocorrencia;
    f->NomeOcorrencia = ocorrencia == 6 ? "LIQUIDACAO" : "BAIXA";
    f->MotivoOcorrencia = ocorrencia == 6 ? "PAGO" : "PROTESTO";
    return f;
}

class RetornoBancario : public RelatoriosTest {
protected:
    // The display's member, and page 1 of the preview it opened.
    rpt::Page Mostra(std::initializer_list<std::shared_ptr<cDPFinanceiro>> titulos) {
        auto dto = std::make_shared<dtoTelaRetornoBancario>();
        dto->Banco = "BANCO EXEMPLO";
        dto->Arquivo = "CB150301.RET";
        for (const auto& t : titulos) dto->Financeiro()->Add(rt::Variant(t));
        display->RelatorioRetornoBancario(dto);
        for (ui::Form* f : ui::OpenForms())
            if (auto* v = dynamic_cast<rpt::Viewer*>(f)) {
                EXPECT_FALSE(v->IsShownModally());
                auto p = v->Doc().Page(0);
                v->Unload();
                return p;
            }
        ADD_FAILURE() << "no preview";
        return {};
    }
    std::shared_ptr<cIDisplayRelatorios> display =
        com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
};

TEST_F(RetornoBancario, ThreeSettledAndOneWrittenOffGiveTwoGroupsAndTheirSummary) {
    auto p = Mostra({TituloRetorno(6, "101", 100, 100), TituloRetorno(6, "102", 200, 210.5, 10.5),
                     TituloRetorno(6, "103", 50, 50), TituloRetorno(9, "104", 80, 0)});
    EXPECT_EQ(p.Texts("lbl_tiporelatorio"), Textos{"Listagem de Retorno Bancário"});
    EXPECT_EQ(p.Texts("txtBanco"), Textos{"BANCO EXEMPLO"});
    EXPECT_EQ(p.Texts("txtArquivo"), Textos{"CB150301.RET"});
    EXPECT_EQ(p.Texts("NomeAgrupador"), (Textos{"6 - LIQUIDACAO", "9 - BAIXA"}));
    EXPECT_EQ(p.Texts("Titulo"), (Textos{"101", "102", "103", "104"}));
    // "Valor Pago" is the due amount, "Valor Crédito" what was paid.
    // The lines' due amounts, then the summary's paid sums per code.
    EXPECT_EQ(p.Texts("ValorPago"), (Textos{"100,00", "200,00", "50,00", "80,00", "360,50", "0,00"}));
    EXPECT_EQ(p.Texts("ValorCredito"), (Textos{"100,00", "210,50", "50,00", "0,00"}));
    EXPECT_EQ(p.Texts("txtTotalValorCredito"), (Textos{"360,50", "0,00"}));
    EXPECT_EQ(p.Texts("txtTotalValorPago"), (Textos{"350,00", "80,00", "360,50"}));
    EXPECT_EQ(p.Texts("Descricao"), (Textos{"6 - LIQUIDACAO", "9 - BAIXA"}));
    EXPECT_EQ(p.Texts("Quantidade"), (Textos{"3", "1"}));
    EXPECT_EQ(p.Texts("txtTotalQuantidade"), Textos{"4"});
    EXPECT_EQ(p.Texts("lblTotalGeral"), Textos{"Total Geral..:"});
}

// Each amount's heading, its lines and the group's sum under them stand
// right on one edge: the discount's "0" does not run on from the date while
// its sum stands right under the next column.
TEST_F(RetornoBancario, EachAmountStandsRightUnderItsHeadingAndOverItsSum) {
    auto p = Mostra({TituloRetorno(6, "101", 100, 100), TituloRetorno(6, "102", 200, 210.5, 10.5)});
    const struct {
        const char* titulo;
        const char* campo;
        const char* soma;
    } colunas[] = {{"lblDesconto", "Desconto", "txtTotalDesconto"},
                   {"lblJuros", "Juros", "txtTotalJuros"},
                   {"lblTaxaCobranca", "TaxaCobranca", "txtTotalTaxaCobranca"},
                   {"lblValorPago", "ValorPago", "txtTotalValorPago"},
                   {"lblValorCredito", "ValorCredito", "txtTotalValorCredito"}};
    for (const auto& c : colunas) {
        SCOPED_TRACE(c.campo);
        std::vector<const rpt::Item*> itens;
        // The listing's own, not the summary's of the same names.
        for (const rpt::Item& i : p.Items)
            if (i.Kind == rpt::ItemKind::Text && i.Chain == "ar_RelRetornoBancario" &&
                (i.Control == c.titulo || i.Section == "Detail" && i.Control == c.campo ||
                 i.Section == "gfAgrupador" && i.Control == c.soma))
                itens.push_back(&i);
        ASSERT_EQ(itens.size(), 4u);
        for (const rpt::Item* i : itens) {
            EXPECT_EQ(i->Alignment, rpt::Alignment::Right) << i->Control << " \"" << i->Text << "\"";
            EXPECT_EQ(i->Left + i->Width, itens[0]->Left + itens[0]->Width) << i->Control << " \"" << i->Text << "\"";
        }
    }
}

TEST_F(RetornoBancario, UnsortedCodesMakeMoreGroupsButOneSummaryLineEach) {
    auto p = Mostra(
        {TituloRetorno(6, "201", 10, 10), TituloRetorno(9, "202", 20, 0), TituloRetorno(6, "203", 1234.56, 1234.56)});
    EXPECT_EQ(p.Texts("NomeAgrupador"), (Textos{"6 - LIQUIDACAO", "9 - BAIXA", "6 - LIQUIDACAO"}));
    EXPECT_EQ(p.Texts("Descricao"), (Textos{"6 - LIQUIDACAO", "9 - BAIXA"}));
    EXPECT_EQ(p.Texts("Quantidade"), (Textos{"2", "1"}));
    // The summary's amounts as the paid ones print: thousands dot, two decimals.
    EXPECT_EQ(p.Texts("Valor"), (Textos{"1.244,56", "20,00"}));
    EXPECT_EQ(p.Texts("txtTotalValor"), Textos{"1.264,56"});
    // The lines' rates, then the summary's sums.
    EXPECT_EQ(p.Texts("TaxaCobranca"), (Textos{"1,5", "1,5", "1,5", "3,00", "1,50"}));
    // The three groups' totals, then the summary's.
    EXPECT_EQ(p.Texts("txtTotalTaxaCobranca"), (Textos{"1,50", "1,50", "1,50", "4,50"}));
}

// An occurrence the bank's table does not name prints its code alone in
// the group's heading and in the summary, with no dash after it.
TEST_F(RetornoBancario, AnOccurrenceWithoutItsNamePrintsItsCodeAlone) {
    auto semNome = TituloRetorno(17, "301", 10, 10);
    semNome->NomeOcorrencia.clear();
    auto p = Mostra({TituloRetorno(6, "300", 10, 10), semNome});
    EXPECT_EQ(p.Texts("NomeAgrupador"), (Textos{"6 - LIQUIDACAO", "17"}));
    EXPECT_EQ(p.Texts("Descricao"), (Textos{"6 - LIQUIDACAO", "17"}));
}

TEST_F(RetornoBancario, AnEmptyReturnPrintsTheHeadingsAlone) {
    auto p = Mostra({});
    EXPECT_EQ(p.Texts("lblResumo"), Textos{"RESUMO"});
    EXPECT_EQ(p.Bands("Detail"), 0);
    EXPECT_TRUE(p.Texts("Descricao").empty());
    EXPECT_EQ(p.Texts("lblNossoNumero"), Textos{"Nosso Número"});
}

} // namespace
