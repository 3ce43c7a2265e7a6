// The clients' billing-form mass change over the real client mapper: the
// checks in order, the question before the save, the profile search.
#include <controllers/cadastros/cCtrlAtualFaturamentoCliente.h>

#include <mappers/testing/MapeadoresTest.h>

#include <domain/listagens/dtoTelaFaturamentoCliente.h>
#include <domain/pessoas/cDPCliente.h>

#include <dlg/Dialogs.h>
#include <rt/Collection.h>

#include <string>

namespace {

// Drives the billing-form change screen's controller against a small seeded client table. One test
// feeds ValidaCampos a table of screen states and checks which message, if any, stops each one.
// The other runs the whole path: AtualizaGrid fills the dto's collection from the filter, a client
// taken from it gets a new form in memory, and AtualizaTabela writes that form after a Yes. Both
// tests queue the answers to the message boxes before the call that opens them, so the order of
// the two matters.
class AtualFaturamentoClienteTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        // Ana and Caio live in SC, Bia in PR, and Caio is inactive. A search for active clients of
        // SC therefore has one right answer, while a search that dropped either condition would
        // bring two.
        Db().Exec("DELETE FROM cliente; DELETE FROM cadastro_cidades; "
                  "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (1, 'Lages', 'SC'), "
                  "(2, 'Curitiba', 'PR'); "
                  "INSERT INTO cliente (codigo, razao_social, codigo_cidade, inativo, fk_formafaturamento) VALUES "
                  "(1, 'Ana', 1, 0, 0), (2, 'Bia', 2, 0, 0), (3, 'Caio', 1, 1, 0)");
    }
    cCtrlAtualFaturamentoCliente ctrl;
};

TEST_F(AtualFaturamentoClienteTest, ValidacaoNaOrdem) {
    struct Caso {
        bool pesquisou, marcou;
        int32_t forma;
        const char* nome;
        const char* mensagem;  // nullptr: passes
    };
    // Rows with several faults fix the order: with neither a search nor a mark, the search message
    // wins. A valid form needs both a code above zero and a name, so 4 with an empty name fails
    // just as 0 or -1 with BOLETO does.
    const Caso casos[] = {
        {false, true, 4, "BOLETO", "Efetue a pesquisa dos clientes primeiro!"},
        {false, false, 0, "", "Efetue a pesquisa dos clientes primeiro!"},
        {true, false, 4, "BOLETO", "Selecione os clientes na grade!"},
        {true, true, 4, "", "Forma de faturamento inválida!"},
        {true, true, 0, "BOLETO", "Forma de faturamento inválida!"},
        {true, true, -1, "BOLETO", "Forma de faturamento inválida!"},
        {true, true, 4, "BOLETO", nullptr},
    };
    for (const auto& c : casos) {
        auto dto = std::make_shared<dtoTelaFaturamentoCliente>();
        dto->EfetuouPesquisa = c.pesquisou;
        dto->ItemSelecionado = c.marcou;
        dto->Cliente()->CodFormaFaturamento = c.forma;
        dto->Cliente()->FormaFaturamento = c.nome;
        // Boxes pile up over the loop, so each case is measured against the count before it.
        const auto antes = caixas->Boxes().size();
        if (c.mensagem) caixas->ExpectMsgBox();
        EXPECT_EQ(ctrl.ValidaCampos(dto), c.mensagem == nullptr) << c.forma << " " << c.nome;
        ASSERT_EQ(caixas->Boxes().size(), antes + (c.mensagem ? 1 : 0));
        if (c.mensagem) {
            EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
            EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
        }
    }
}

// The profile's state picks the active clients of SC; the new form is
// written only after Yes.
TEST_F(AtualFaturamentoClienteTest, PesquisaEGravacaoAposPergunta) {
    auto dto = std::make_shared<dtoTelaFaturamentoCliente>();
    dto->FiltroEstado = 2;  // that state
    dto->Cliente()->DPPessoa()->DPCidade()->Estado = "SC";
    ASSERT_TRUE(ctrl.AtualizaGrid(dto));
    ASSERT_EQ(dto->colecao()->Count(), 1);
    auto ana = dto->colecao()->ItemAs<cDPCliente>(rt::Variant(int32_t{1}));
    EXPECT_EQ(ana->Codigo, 1);

    // This changes the object only; the row keeps 0 until the confirmed save.
    ana->CodFormaFaturamento = 4;
    auto colecao = std::make_shared<rt::Collection>();
    colecao->Add(rt::Variant(rt::ObjectPtr(ana)), rt::Variant("1"));
    caixas->ExpectMsgBox(dlg::vbNo);
    EXPECT_FALSE(ctrl.AtualizaTabela(colecao, dto));
    EXPECT_EQ(caixas->LastBox().prompt, "Confirma Alteração?");
    EXPECT_EQ(Linhas("SELECT fk_formafaturamento FROM cliente WHERE codigo = 1"), "0");

    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();  // the question, then the mapper's notice
    EXPECT_TRUE(ctrl.AtualizaTabela(colecao, dto));
    EXPECT_EQ(caixas->LastBox().prompt, "Dados Atualizados com sucesso!");
    // Bia and Caio still hold 0, so the save touched just the client in the collection.
    EXPECT_EQ(Linhas("SELECT codigo, fk_formafaturamento FROM cliente ORDER BY 1"), "1,4|2,0|3,0");
}

}  // namespace
