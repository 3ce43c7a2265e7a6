// The receivables picker on its own, as the transfer screen shows it for a
// carrier: the period checks, the filters, the total of what is listed, the
// ticks, and the titles handed back in the grid's order of the moment.
#include "TitulosReceberTest.h"

#include <domain/financeiro/cDPConsultaReceberPortador.h>
#include <domain/financeiro/cDPContasReceberTransferir.h>

#include <rt/Collection.h>
#include <rt/Format.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class ConsultaContasReceberTest : public TitulosReceberTest {
protected:
    // Shows the picker for the carrier and runs the user's steps; what it hands back.
    std::shared_ptr<rt::Collection> Mostra(int32_t portador, std::function<void(Picker&)> usuario) {
        auto p = ui::New<Picker>();
        p->lngPortador = portador;
        NoPicker(std::move(usuario));
        p->Show(ui::Modality::Modal);
        return p->colSelecionados;
    }
    // The titles handed back as "key:bill value", in the collection's order
    // (its keys are row numbers, so they come in the same order).
    static std::string Entregues(const std::shared_ptr<rt::Collection>& c) {
        if (!c) return "<nada>";
        std::vector<std::string> chaves;
        for (int k = 1; k <= 20; ++k)
            if (c->Exists(std::to_string(k))) chaves.push_back(std::to_string(k));
        std::string r;
        for (int i = 1; i <= c->Count(); ++i) {
            auto t = c->ItemAs<cDPContasReceberTransferir>(rt::Variant(i));
            const std::string chave = i <= static_cast<int>(chaves.size()) ? chaves[i - 1] : "?";
            r += (r.empty() ? "" : "|") + chave + ":" + t->NumeroDuplicata + " " +
                 rt::Format(rt::Variant(t->ValorTitulo), "0.00");
        }
        return r;
    }
};

TEST_F(ConsultaContasReceberTest, ThePeriodMustBeTwoDatesInOrder) {
    Mostra(1, [this](Picker& p) {
        EXPECT_EQ(p.udpDataInicial.Text(), "31/01/2024");
        EXPECT_EQ(p.ucbTipoData.Text(), "Entrada");
        ui::user::PressKey(p, ui::vbKeyF1);
        ASSERT_EQ(p.ufgListagem.DataRowCount(), 3);
        p.udpDataInicial.UserSetText("  /  /    ");
        Ok(2);
        ui::user::PressKey(p, ui::vbKeyF1);
        p.udpDataInicial.UserSetText("01/02/2024");
        ui::user::PressKey(p, ui::vbKeyF1);
        EXPECT_EQ(Avisos(), (std::vector<std::string>{"As datas devem ser informadas!", "Período inválido!"}));
        EXPECT_EQ(p.ufgListagem.DataRowCount(), 3);
        EXPECT_EQ(p.utxtTotal.Text(), "35,75");
        ui::user::PressKey(p, ui::vbKeyF3);
    });
}

// The total is every listed title's, ticked or not; "X" ticks every row and
// a second press leaves them ticked; the due date chooses other titles; a
// balance of 1.234,56 comes back as 1234.56.
TEST_F(ConsultaContasReceberTest, TheTotalCountsEveryListedTitleAndXTicksThemAll) {
    auto escolhidos = Mostra(1, [](Picker& p) {
        ui::user::PressKey(p, ui::vbKeyF1);
        EXPECT_EQ(p.utxtTotal.Text(), "35,75");
        ui::user::ClickCell(p.ufgListagem, 0, Picker::cMarca);
        EXPECT_EQ(p.ufgListagem.CellText(0, Picker::cMarca), "True");
        EXPECT_EQ(p.utxtTotal.Text(), "35,75");
        ui::user::Click(p.ubSelecionarTodos);
        ui::user::Click(p.ubSelecionarTodos);
        EXPECT_EQ(Coluna(p.ufgListagem, Picker::cMarca), "True|True|True");
        ui::user::ChooseItem(p.ucbTipoData, "Vencimento");
        ui::user::PressKey(p, ui::vbKeyF1);
        EXPECT_EQ(Coluna(p.ufgListagem, Picker::cDuplicata), "T4");
        EXPECT_EQ(Coluna(p.ufgListagem, Picker::cValor), "1.234,56");
        EXPECT_EQ(Coluna(p.ufgListagem, Picker::cMarca), "False");
        ui::user::Click(p.ubSelecionarTodos);
        ui::user::PressKey(p, ui::vbKeyF2);
    });
    ASSERT_EQ(escolhidos->Count(), 1);
    auto t = escolhidos->Item(rt::Variant(1)).AsObject<cDPContasReceberTransferir>();
    EXPECT_EQ(t->ValorTitulo, 1234.56);
    EXPECT_EQ(t->NumeroDocumento, 4);
    EXPECT_EQ(t->Especie, 1);
    EXPECT_EQ(t->DataEntrada.substr(0, 2), "10");
}

// Sorted by value before confirming: the ticked titles come back in the
// sorted order, keyed by their new row numbers.
TEST_F(ConsultaContasReceberTest, ASortBeforeConfirmingHandsTheSortedOrderBack) {
    auto escolhidos = Mostra(1, [](Picker& p) {
        ui::user::PressKey(p, ui::vbKeyF1);
        ui::user::ClickHeader(p.ufgListagem, Picker::cValor);
        EXPECT_EQ(Coluna(p.ufgListagem, Picker::cDuplicata), "T3|T1|T2");
        ui::user::ClickCell(p.ufgListagem, 1, Picker::cMarca);
        ui::user::ClickCell(p.ufgListagem, 2, Picker::cMarca);
        ui::user::PressKey(p, ui::vbKeyF2);
    });
    EXPECT_EQ(Entregues(escolhidos), "2:T1 10,00|3:T2 20,50");
}

// Leaving hands back an empty collection, also after an earlier
// confirmation; confirming with nothing ticked too.
TEST_F(ConsultaContasReceberTest, LeavingHandsBackNothing) {
    auto p = ui::New<Picker>();
    p->lngPortador = 1;
    NoPicker(&EscolheTodos);
    p->Show(ui::Modality::Modal);
    EXPECT_EQ(p->colSelecionados->Count(), 3);
    NoPicker([](Picker& d) {
        ui::user::PressKey(d, ui::vbKeyF1);
        ui::user::Click(d.ubSelecionarTodos);
        ui::user::Click(d.ubSair);
    });
    p->Show(ui::Modality::Modal);
    EXPECT_EQ(Entregues(p->colSelecionados), "");
    EXPECT_EQ(Entregues(Mostra(1, [](Picker& d) {
                  ui::user::PressKey(d, ui::vbKeyF1);
                  ui::user::PressKey(d, ui::vbKeyF2);
              })),
              "");
}

// The client and document-kind filters: a code that is no number filters
// nothing, a kind found by its code filters; empty boxes open the lookups
// of clients (5) and kinds (6); another carrier lists its own titles.
TEST_F(ConsultaContasReceberTest, TheFiltersRestrictTheTitles) {
    falsos.Escolhe("", "");
    Mostra(1, [this](Picker& p) {
        Digita(p.utxtCodigoCliente, "abc");
        Digita(p.utxtCodigoTipoDocumento, "2");
        Enter(p);
        EXPECT_EQ(p.utxtDescricaoTipoDocumento.Text(), "CHEQUE");
        ui::user::PressKey(p, ui::vbKeyF1);
        EXPECT_EQ(p.Consulta()->CodigoCliente, 0);
        EXPECT_EQ(p.Consulta()->CodigoTipoDocumento, 2);
        EXPECT_EQ(p.Consulta()->Portador, 1);
        EXPECT_EQ(Coluna(p.ufgListagem, Picker::cDuplicata), "T3");
        Digita(p.utxtCodigoTipoDocumento, "9");
        Ok();
        Enter(p);
        EXPECT_EQ(Avisos(), std::vector<std::string>{"Cadastro não encontrado!"});
        EXPECT_EQ(p.utxtDescricaoTipoDocumento.Text(), "");
        Digita(p.utxtCodigoCliente, "");
        Enter(p);
        ui::user::Focus(p.utxtCodigoTipoDocumento);
        Enter(p);
        ui::user::PressKey(p, ui::vbKeyF3);
    });
    EXPECT_EQ(falsos->consultas,
              (std::vector<eConsultaCadastroNet>{eConsultaCadastroNet::Cliente, eConsultaCadastroNet::TipoDocumento}));
    Mostra(2, [](Picker& p) {
        ui::user::PressKey(p, ui::vbKeyF1);
        EXPECT_EQ(Coluna(p.ufgListagem, Picker::cDuplicata), "T5");
        ui::user::PressKey(p, ui::vbKeyF3);
    });
}

// A client or document-kind code that is a number but no code of its column
// is named on Enter and at the search, the focus kept on its box, and the
// grid keeps the last search (it was the overflow report).
TEST_F(ConsultaContasReceberTest, ACodePastItsColumnIsNamedAndNothingIsSearched) {
    struct Caso {
        ui::TextBox Picker::*caixa;
        const char* digitado;
        const char* mensagem;
    };
    const Caso casos[] = {
        {&Picker::utxtCodigoCliente, "12345678901234567890",
         "Cliente: valor maior que o permitido (máximo 2.147.483.647)."},
        {&Picker::utxtCodigoTipoDocumento, "2147483648",
         "Tipo de Documento: valor maior que o permitido (máximo 2.147.483.647)."},
        {&Picker::utxtCodigoTipoDocumento, "2,5", "Tipo de Documento: informe um número inteiro."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        caixas->Clear();
        Mostra(1, [&](Picker& p) {
            ui::user::PressKey(p, ui::vbKeyF1);
            ASSERT_EQ(p.ufgListagem.DataRowCount(), 3);
            ui::TextBox& caixa = p.*c.caixa;
            Digita(caixa, c.digitado);
            Ok(2);
            Enter(p);
            EXPECT_EQ(p.ActiveControl(), &caixa);
            ui::user::PressKey(p, ui::vbKeyF1);
            EXPECT_EQ(Avisos(), (std::vector<std::string>{c.mensagem, c.mensagem}));
            EXPECT_EQ(p.ActiveControl(), &caixa);
            EXPECT_EQ(p.ufgListagem.DataRowCount(), 3);
            EXPECT_EQ(p.Consulta()->CodigoCliente, 0);
            ui::user::PressKey(p, ui::vbKeyF3);
        });
    }
}

}  // namespace
