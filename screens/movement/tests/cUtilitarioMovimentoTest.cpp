// The report-filter collector of the movement screens over a screen of
// each kind of control: what each kind adds, in the screen's order; the
// failures that stop the walk with the lines made so far kept.
#include "TelasMovimentoTest.h"

#include <screens/movement/cUtilitarioMovimento.h>

#include <domain/relatorios/cDPFiltroRelatorio.h>

#include <ui/Controls.h>
#include <ui/Form.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The controls register with the form as they are constructed, so the order of the member
// declarations is the screen's order and decides the numbering the first test expects. Moving a
// member changes those expected lines.
class TelaDeFiltros : public ui::Form {
public:
    TelaDeFiltros() : Form("tela_filtros", "Holvex") {
        cboVazio.SetTag("Grupo");
        cboEscolhido.SetTag("Marca");
        cboEscolhido.AddItem("COCA-COLA");
        cboSuite.SetTag("Linha");
        cboSuite.SetLibrary(ui::ControlLibrary::Suite);
        cboSuite.AddItem("BEBIDAS");
        optNao.SetTag("Ativos");
        optSim.SetTag("Inativos");
        chkNao.SetTag("Com estoque");
        chkSim.SetTag("Sem estoque");
        txtBrancos.SetTag("Descrição");
        txtValor.SetTag("Referência");
        lblVazio.SetTag("Fornecedor");
        lblValor.SetTag("Comprador");
        mskVazia.SetTag("Data inicial");
        mskData.SetTag("Data final");
        // Both boxes get the same mask, so the one left unfilled differs just by having no date.
        for (ui::MaskEdBox* m : {&mskVazia, &mskData}) m->SetMask("##/##/####");
    }
    // Gets a text in the first test but never a tag, to show that a value alone adds no line.
    ui::TextBox semTag{this, "semTag"};
    ui::ComboBox cboVazio{this, "cboVazio"};
    ui::ComboBox cboEscolhido{this, "cboEscolhido"};
    ui::SuiteComboBox cboSuite{this, "cboSuite"};
    ui::OptionButton optNao{this, "optNao"};
    ui::OptionButton optSim{this, "optSim"};
    ui::CheckBox chkNao{this, "chkNao"};
    ui::CheckBox chkSim{this, "chkSim"};
    ui::TextBox txtBrancos{this, "txtBrancos"};
    ui::TextBox txtValor{this, "txtValor"};
    ui::Label lblVazio{this, "lblVazio"};
    ui::Label lblValor{this, "lblValor"};
    ui::MaskEdBox mskVazia{this, "mskVazia"};
    ui::MaskEdBox mskData{this, "mskData"};
    ui::CommandButton cmdOk{this, "cmdOk"};
};

// "key: Filtro=Condicao" per line, the line breaks shown as |.
std::string Filtros(const rt::Collection& c) {
    // Takes its string by value, so the filter itself keeps its line breaks; a pass turns one
    // two-character break into "|", as in "Marca\r\n" to "Marca|", until none is left.
    auto sem = [](std::string s) {
        for (size_t p; (p = s.find("\r\n")) != std::string::npos;) s.replace(p, 2, "|");
        return s;
    };
    std::string r;
    // Positions in the collection start at 1, hence the inclusive upper bound.
    for (int i = 1; i <= c.Count(); ++i) {
        auto f = c.ItemAs<cDPFiltroRelatorio>(rt::Variant(i));
        r += std::to_string(f->IDColecao) + ":" + sem(f->Filtro) + "=" + sem(f->Condicao) + "\n";
    }
    return r;
}

class ColetorFiltrosTest : public TelasMovimentoTest {};

// Thirteen tagged controls give seven lines: the combo without a choice still adds one with an
// empty condition, while the unchosen option and check box, the blank text and label and the
// unfilled date add none.
TEST_F(ColetorFiltrosTest, EachKindAddsItsChoiceInTheScreensOrder) {
    auto t = ui::New<TelaDeFiltros>();
    t->Load();
    t->semTag.SetText("nada");
    t->cboEscolhido.SetListIndex(0);
    // This combo has a choice too, yet "Linha" is absent from the expected lines: a Suite combo is
    // passed over.
    t->cboSuite.SetListIndex(0);
    t->optSim.SetValue(true);
    t->chkSim.SetValue(1);
    t->txtBrancos.SetText("   ");
    // The outer spaces must survive into the condition; blanks are ignored just when nothing else
    // is there.
    t->txtValor.SetText("  REF 10 ");
    t->lblVazio.SetCaption("  ");
    t->lblValor.SetCaption("JOÃO");
    t->mskData.SetText("05/03/2024");
    auto filtros = std::make_shared<rt::Collection>();
    cUtilitarioMovimento().VerificaFiltrosSelecionados(*t, filtros);
    EXPECT_EQ(Filtros(*filtros),
              "1:Grupo|=|\n"
              "2:Marca|=COCA-COLA|\n"
              "3:Inativos|=Sim|\n"
              "4:Sem estoque|=Sim|\n"
              "5:Referência|=  REF 10 |\n"
              "6:Comprador|=JOÃO|\n"
              "7:Data final|=05/03/2024|\n");
    // The key is the line's position as text.
    EXPECT_TRUE(filtros->Exists("7"));
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ColetorFiltrosTest, AScreenWithoutTagsAddsNothing) {
    auto t = ui::New<ui::Form>("sem_tags", "Holvex");
    // Declared after the form, so both controls are destroyed before the parent they point to.
    ui::ComboBox combo{t.get(), "combo"};
    ui::TextBox texto{t.get(), "texto"};
    texto.SetText("valor");
    auto filtros = std::make_shared<rt::Collection>();
    cUtilitarioMovimento().VerificaFiltrosSelecionados(*t, filtros);
    EXPECT_EQ(filtros->Count(), 0);
}

// A key already in the collection stops at the first line; a 256th line
// overflows the one-byte position: both reported, the lines made kept.
TEST_F(ColetorFiltrosTest, FailuresStopTheWalkAndAreReported) {
    auto t = ui::New<TelaDeFiltros>();
    t->Load();
    auto filtros = std::make_shared<rt::Collection>();
    // Takes the key "1", which the walk wants for its first line: numbering starts at 1 whatever
    // the collection already holds.
    filtros->Add(rt::Variant("já"), rt::Variant("1"));
    // The failure is reported through an input box, so the answer must be queued before the call.
    caixas->ExpectInputBox("");
    cUtilitarioMovimento().VerificaFiltrosSelecionados(*t, filtros);
    EXPECT_EQ(filtros->Count(), 1);
    // ASSERT rather than EXPECT, since LastBox() below needs a box to exist.
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_NE(caixas->LastBox().prompt.find("cFiltroRelatorios - VerificaFiltrosSelecionados"), std::string::npos)
        << caixas->LastBox().prompt;

    auto muitos = ui::New<ui::Form>("muitos", "Holvex");
    std::vector<std::unique_ptr<ui::Label>> rotulos;
    // Tags run from "Filtro 1" to "Filtro 256"; position 255 is the last that fits in one byte, so
    // the final label fails.
    for (int i = 0; i < 256; ++i) {
        rotulos.push_back(std::make_unique<ui::Label>(muitos.get(), "lbl" + std::to_string(i)));
        rotulos.back()->SetTag("Filtro " + std::to_string(i + 1));
        rotulos.back()->SetCaption("valor");
    }
    auto cheia = std::make_shared<rt::Collection>();
    caixas->ExpectInputBox("");
    cUtilitarioMovimento().VerificaFiltrosSelecionados(*muitos, cheia);
    EXPECT_EQ(cheia->Count(), 255);
    // Counts the boxes of both calls, one from each failure.
    EXPECT_EQ(caixas->Boxes().size(), 2u);
}

} // namespace
