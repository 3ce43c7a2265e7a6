// The participants of a sale through the movement display, over the real
// employee table (categories 2, 4 and 5 may take part): the caller's object
// edited in place, the company's percentage, the main seller and a second
// entry of one employee refused, a removal and a new entry of the same
// employee.
#include <screens/movement/tests/ComissaoTelasTest.h>

#include <screens/movement/cDisplayMovimentos.h>
#include <screens/movement/comissoes/frm_participantesvenda.h>

#include <domain/comissao/cDPParticipantesVenda.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPPessoa.h>

#include <string>

namespace {

using TelaParticipantes = frm_participantesvenda;

// The fixture opens the participants form as the program does. Each test builds a sale with Venda,
// runs a script on the modal form through Abre, then reads the same sale object again to see what
// the form wrote into it.
class ParticipantesVendaTest : public ComissaoTelasTest {
protected:
    // A sale of seller 2 for quote 40 at the company's 3 %.
    std::shared_ptr<cDPParticipantesVenda> Venda() {
        auto v = std::make_shared<cDPParticipantesVenda>();
        v->DPFuncionario()->Codigo = 2;
        v->DPEmpresa(empresa);
        // Runs at every call, so each case of a loop starts from 3 again, whatever percentage an
        // earlier case left in the company.
        empresa->PercComissaoVenda(rt::Currency(3));
        v->IDOrcamento = 40;
        return v;
    }
    // Puts a participant into the sale as if it had been entered earlier. It gets a company object
    // of its own, so its percentage can differ from the sale's, and its key in the collection is
    // the code as text: code 7 is found under "7".
    static void Participante(cDPParticipantesVenda& venda, int32_t codigo, const char* nome, double percentual) {
        auto p = std::make_shared<cDPParticipantesVenda>();
        p->DPFuncionario()->Codigo = codigo;
        p->DPFuncionario()->DPPessoa()->RazaoSocial = nome;
        auto e = std::make_shared<cDPEmpresas>();
        e->PercComissaoVenda(rt::Currency::FromDouble(percentual));
        p->DPEmpresa(e);
        venda.colParticipantes()->Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant(std::to_string(codigo)));
    }
    void Abre(std::shared_ptr<cDPParticipantesVenda>& venda, const std::function<void(TelaParticipantes&)>& script) {
        // The script has to be registered before ParticipantesVenda is called, because the form is
        // shown inside that call. The captures by reference hold for the same reason: script and
        // venda are still alive while the form is open.
        telas->ExpectModal<TelaParticipantes>("frm_participantesvenda", [&](TelaParticipantes& t) {
            script(t);
            // Every script ends with F10 and the form must then be gone, so a script has to leave
            // values in the boxes with which the form agrees to close.
            ui::user::PressKey(t, ui::vbKeyF10);
            EXPECT_FALSE(t.IsLoaded());
        });
        cDisplayMovimentos().ParticipantesVenda(venda);
    }
    static std::string Linhas(const TelaParticipantes& t) { return Grade(t.grd_tecnico, {0, 1}); }
    // Reads the code inside each participant, in the order of the collection, and not the keys. A
    // participant removed and entered again therefore shows up last.
    static std::string Chaves(const cDPParticipantesVenda& v) {
        std::string r;
        for (const rt::Variant& p : *v.colParticipantes())
            r += (r.empty() ? "" : ",") + std::to_string(p.AsObject<cDPParticipantesVenda>()->DPFuncionario()->Codigo);
        return r;
    }
    // The code typed and looked up, then "+".
    static void Insere(TelaParticipantes& t, const std::string& codigo) {
        Enter(t.txt_codtecnico, codigo);
        ui::user::Click(t.cmd_inserir);
    }
};

// The lone "," that ends each expected grid is the empty last row: two blank cells with the
// separator between them. With 2.5 and 4 the box shows 4,00; with 2.5 and 0 it goes straight to
// the company's 3,00 and not back to 2,50.
TEST_F(ParticipantesVendaTest, TheBoxShowsTheLastParticipantsPercentageUnlessZeroElseTheCompanys) {
    struct Caso {
        const char* nome;
        std::vector<double> percentuais;  // of the participants already there
        const char* caixa;
        const char* grade;
    };
    for (const Caso& c : {Caso{"nenhum", {}, "3,00", ","}, Caso{"ultimo", {2.5, 4}, "4,00", "6,BRUNO|7,CAIO|,"},
                          Caso{"ultimo zero", {2.5, 0}, "3,00", "6,BRUNO|7,CAIO|,"}}) {
        SCOPED_TRACE(c.nome);
        auto venda = Venda();
        const char* nomes[] = {"BRUNO", "CAIO"};
        // The first percentage goes to code 6, BRUNO, and the second to code 7, CAIO. There are
        // only two names, so a case may list two percentages at most.
        for (size_t i = 0; i < c.percentuais.size(); ++i)
            Participante(*venda, static_cast<int32_t>(6 + i), nomes[i], c.percentuais[i]);
        Abre(venda, [&](TelaParticipantes& t) {
            EXPECT_EQ(t.txt_comissao.Text(), c.caixa);
            EXPECT_EQ(Linhas(t), c.grade);
            EXPECT_EQ(t.grd_tecnico.CellText(0, 0) + "|" + t.grd_tecnico.CellText(0, 1), "Cod.Participante|Nome");
            EXPECT_EQ(t.txt_codtecnico.Text(), "0");
            EXPECT_EQ(t.ActiveControl(), &t.txt_comissao);
        });
    }
}

TEST_F(ParticipantesVendaTest, InsertingRemovingAndInsertingAgainChangesTheCallersObject) {
    auto venda = Venda();
    Abre(venda, [&](TelaParticipantes& t) {
        Enter(t.txt_codtecnico, "6");
        EXPECT_EQ(t.lbl_nometecnico.Caption(), "BRUNO LIMA");
        EXPECT_EQ(t.ActiveControl(), &t.cmd_inserir);
        ui::user::Click(t.cmd_inserir);
        Insere(t, "7");
        EXPECT_EQ(Linhas(t), "6,BRUNO LIMA|7,CAIO NUNES|,");
        EXPECT_EQ(Chaves(*venda), "6,7");
        // A successful insertion puts the code box back to 0 and blanks the name, ready for the
        // next code.
        EXPECT_EQ(t.txt_codtecnico.Text() + "|" + t.lbl_nometecnico.Caption(), "0|");
        // Delete on the empty last row does nothing; on a participant removes it.
        ui::user::ClickCell(t.grd_tecnico, 3, 0);
        ui::user::PressKey(t, ui::vbKeyDelete);
        EXPECT_EQ(t.grd_tecnico.DataRowCount(), 3);
        ui::user::ClickCell(t.grd_tecnico, 1, 0);
        ui::user::PressKey(t, ui::vbKeyDelete);
        EXPECT_EQ(Linhas(t), "7,CAIO NUNES|,");
        EXPECT_EQ(Chaves(*venda), "7");
        Insere(t, "6");
        EXPECT_EQ(Linhas(t), "7,CAIO NUNES|6,BRUNO LIMA|,");
    });
    EXPECT_EQ(Chaves(*venda), "7,6");
    // The removal has to free the key "6" as well as the grid row, or the second entry of this
    // employee would be taken for a duplicate.
    EXPECT_TRUE(venda->colParticipantes()->Exists("6"));
    auto p = venda->colParticipantes()->ItemAs<cDPParticipantesVenda>(rt::Variant("6"));
    EXPECT_EQ(p->IDOrcamento, 40);
    // A participant entered on the form takes over the sale's quote number and points to the very
    // same company object, unlike those made by Participante.
    EXPECT_EQ(p->DPEmpresa(), venda->DPEmpresa());
    // Neither the insertions nor the removal may raise a message box.
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Every case starts with employee 7 already in the sale and must leave both grid and collection as
// they were. Code 6 in the zero percentage case is a valid employee not yet entered, so the
// percentage alone can be the reason for the refusal.
TEST_F(ParticipantesVendaTest, RefusalsInTheirOrder) {
    struct Caso {
        const char* nome;
        const char* codigo;      // looked up first (nullptr: none)
        const char* percentual;  // typed into the percentage box
        const char* mensagem;
        int icone;
    };
    for (const Caso& c :
         {Caso{"sem participante", nullptr, "3", "Código do participante inválido ou não cadastrado!", 64},
          Caso{"vendedor principal", "2", "3",
               "Código do participante já informado como vendedor principal da venda!", 64},
          Caso{"percentual zero", "6", "0", "Valor da comissão da empresa inválido!", 64},
          Caso{"ja lancado", "7", "3", "Participante já lançado na grade", 16}}) {
        SCOPED_TRACE(c.nome);
        // The boxes are compared as one whole text further down, so a message left from the
        // previous case would make this one fail.
        caixas->Clear();
        auto venda = Venda();
        Participante(*venda, 7, "CAIO NUNES", 3);
        Ok();
        Abre(venda, [&](TelaParticipantes& t) {
            t.txt_comissao.SetText(c.percentual);
            // Without a lookup the code box keeps the 0 it opens with.
            if (c.codigo) Enter(t.txt_codtecnico, c.codigo);
            ui::user::Click(t.cmd_inserir);
            EXPECT_EQ(Linhas(t), "7,CAIO NUNES|,");
        });
        EXPECT_EQ(Caixas(), std::string(c.mensagem) + " (" + std::to_string(c.icone) + ")");
        EXPECT_EQ(Chaves(*venda), "7");
    }
}

// The company's percentage as a Brazilian writes it: "2.5" or "101" is
// refused by name when the box is left, the focus back on it, and the sale
// keeps the percentage it had.
TEST_F(ParticipantesVendaTest, APercentageThatIsNoBrazilianNumberIsRefusedWhereItWasTyped) {
    const std::pair<const char*, const char*> casos[] = {
        {"2.5", "% Comissao Empresa: \"2.5\" não é um número válido (use a vírgula para os decimais e o ponto só "
                "para separar os milhares: 1.234,56). (48)"},
        {"101", "% Comissao Empresa: valor maior que o permitido (máximo 100). (48)"},
    };
    for (const auto& [digitado, mensagem] : casos) {
        SCOPED_TRACE(digitado);
        caixas->Clear();
        auto venda = Venda();
        Ok();
        // The init capture makes a copy because C++17 does not let a lambda capture a structured
        // binding by name, not even through [&].
        Abre(venda, [&, digitado = digitado](TelaParticipantes& t) {
            ui::user::Focus(t.txt_comissao);
            t.txt_comissao.SetText(digitado);
            // Leaving the box is what triggers the check. The focus must come back with the typed
            // text untouched, so that the user can correct it.
            ui::user::Focus(t.txt_codtecnico);
            EXPECT_EQ(t.ActiveControl(), &t.txt_comissao);
            EXPECT_EQ(t.txt_comissao.Text(), digitado);
            // A valid number again, as F10 in Abre has to close the form. It equals the starting
            // percentage, so the check after closing shows that neither 2.5 nor 101 reached the
            // sale.
            t.txt_comissao.SetText("3");
        });
        EXPECT_EQ(Caixas(), mensagem);
        EXPECT_EQ(venda->DPEmpresa()->PercComissaoVenda(), rt::Currency(3));
    }
}

TEST_F(ParticipantesVendaTest, HalfAPercentIsTakenAndAnUnknownCodeGivesTheLookupsMessage) {
    auto venda = Venda();
    Ok();
    Abre(venda, [&](TelaParticipantes& t) {
        ui::user::Focus(t.txt_comissao);
        t.txt_comissao.SetText("0,5");
        Enter(t.txt_codtecnico, "8");  // category 1: not a participant
        EXPECT_EQ(t.txt_comissao.Text(), "0,50");
        EXPECT_EQ(t.txt_codtecnico.Text() + "|" + t.lbl_nometecnico.Caption(), "0|");
        EXPECT_EQ(t.ActiveControl(), &t.txt_codtecnico);
        // The failed lookup must not block the form: another code is accepted straight afterwards,
        // in the same session.
        Insere(t, "9");
        EXPECT_EQ(Linhas(t), "9,EVA ROCHA|,");
    });
    EXPECT_EQ(Caixas(), "Funcionário não localizado ou inativo no sistema! (64)");
    // The typed percentage ends up in the sale's company, not just in the participant entered.
    EXPECT_EQ(venda->DPEmpresa()->PercComissaoVenda(), rt::Currency::FromDouble(0.5));
    // Letters never reach the code box.
    Abre(venda, [&](TelaParticipantes& t) {
        // The box opens with 0, so it is emptied first; otherwise that digit would mix with the
        // typed ones.
        t.txt_codtecnico.SetText("");
        ui::user::Type(t.txt_codtecnico, "1a2");
        EXPECT_EQ(t.txt_codtecnico.Text(), "12");
    });
}

}  // namespace
