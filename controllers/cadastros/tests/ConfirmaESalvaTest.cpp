// The registration controllers that show their own questions and refusals
// (routes, regions, product lines, card terminals) and those that show the
// mapper's answer (NCM, service types), over the real tables: the
// replication gate before inserts only, the checks in order, No writes
// nothing, and a delete without a record refused before the mapper.
#include "CadastrosTest.h"

#include <controllers/cadastros/cCtrlCadLinhaProduto.h>
#include <controllers/cadastros/cCtrlCadastroNCM.h>
#include <controllers/cadastros/cCtrlCadastroPOS.h>
#include <controllers/cadastros/cCtrlCadastroRegiao.h>
#include <controllers/cadastros/cCtrlCadastroRotas.h>
#include <controllers/cadastros/cCtrlTipoServico.h>
#include <domain/cadastros/cDPCadastroPOS.h>
#include <domain/cadastros/dtoCadastroPOS.h>
#include <domain/faturamento/cDPNCM.h>
#include <domain/faturamento/cDPTipoServico.h>
#include <domain/pessoas/cDPCadastroRegiao.h>
#include <domain/pessoas/cDPCadastroRotas.h>
#include <domain/pessoas/dtoCadastroRegiao.h>
#include <domain/pessoas/dtoCadastroRotas.h>
#include <domain/produtos/cDPLinhaProduto.h>
#include <domain/produtos/dtoTelaLinhaProduto.h>
#include <domain/resultados/cDPRetorno.h>

#include <dlg/Dialogs.h>

#include <memory>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Adds emptied tables and small builders of requests to the common fixture, so that each test
// starts without rows and creates the ones it needs.
class ConfirmaESalvaTest : public CadastrosTest {
protected:
    void SetUp() override {
        CadastrosTest::SetUp();
        // The tests compare whole tables and row counts, so a row left in one of these tables
        // would break their expectations.
        Db().Exec("DELETE FROM cadastro_rotas; DELETE FROM cadastro_regioes; DELETE FROM tb_ncm; "
                  "DELETE FROM tb_tipo_servico; DELETE FROM cadastro_pos; DELETE FROM tb_cad_linha_produto; "
                  "DELETE FROM tb_rel_cadlinha_produto; DELETE FROM tb_movimento_financeiro_misto");
    }

    // The route request and the screen's collection holding its one route.
    static std::shared_ptr<dtoCadastroRotas> Rota(std::string descricao, std::string km, bool alterar = false,
                                                  int32_t codigo = 0) {
        auto dto = std::make_shared<dtoCadastroRotas>();
        dto->Alterar = alterar;
        // r is the route that the request already owns, so filling it is enough and nothing has to
        // be put back into dto.
        auto r = dto->DPCadastroRotas();
        r->Codigo = codigo;
        r->Descricao = std::move(descricao);
        // Kilometres are kept as text, which lets the cases pass "12a", "12,5" or nothing at all,
        // just as a user could type them.
        r->Quilometro = std::move(km);
        r->Empresa = 3;
        return dto;
    }
    // Wraps one object as the one-row collection that a screen passes to AtualizaTabela. The
    // object is shared, not copied, so a later change to the request's record is also seen through
    // the collection.
    static std::shared_ptr<rt::Collection> Colecao(const rt::ObjectPtr& item) {
        auto c = std::make_shared<rt::Collection>();
        c->Add(rt::Variant(item), rt::Variant("1"));
        return c;
    }
    // Changes the record it is given and returns the same pointer, so it can be wrapped around
    // NCM() inside a table of cases.
    static std::shared_ptr<cDPNCM> ComTaxas(std::shared_ptr<cDPNCM> n, double nacional, double internacional,
                                            double estadual) {
        n->AliquotaNacional = nacional;
        n->AliquotaInternacional = internacional;
        n->AliquotaEstadual = estadual;
        return n;
    }
    static std::shared_ptr<cDPNCM> NCM(int32_t codigo, std::string ncm, std::string descricao) {
        auto n = std::make_shared<cDPNCM>();
        n->Codigo = codigo;
        n->NCM = std::move(ncm);
        n->Descricao = std::move(descricao);
        return n;
    }
};

// Follows the route save through its exits: description, kilometres, gate, question and mapper.
// Comparing the exact box texts as well as the rows shows at which step a case stopped, not merely
// that it failed.
TEST_F(ConfirmaESalvaTest, RouteChecksQuestionAndGate) {
    const char* kRotas = "SELECT descricao || ':' || quilometro FROM cadastro_rotas ORDER BY 1";
    struct Caso {
        const char* nome;
        std::shared_ptr<dtoCadastroRotas> pedido;
        bool bloqueia;               // "Cadastro de Rotas" listed in the gate table
        std::vector<int> respostas;  // the boxes' answers, in order
        bool resultado;
        const char* caixas;
        const char* linhas;
    };
    // The order of the last two cases matters, because the loop does not empty cadastro_rotas. The
    // decimal case inserts a route, and the edit of code 1 then changes that row, which is why one
    // row, CENTRO D'OESTE:7, is expected instead of two.
    const Caso casos[] = {
        {"no description", Rota(" ", "12"), false, {dlg::vbOK}, false, "Descrição da rota inválida! (64)", ""},
        {"kilometres with a letter", Rota("CENTRO", "12a"), false, {dlg::vbOK}, false,
         "Valor do Km da rota inválido! (64)", ""},
        {"no kilometres", Rota("CENTRO", ""), false, {dlg::vbOK}, false, "Valor do Km da rota inválido! (64)", ""},
        {"a new route where routes are blocked", Rota("CENTRO", "12"), true, {dlg::vbOK}, false,
         "Cadastro não liberado para Inclusão por Motivo de Replicação! (64)", ""},
        {"No to the question writes nothing", Rota("CENTRO", "12,5"), false, {dlg::vbNo}, false,
         "Confirma Inclusão? (32)", ""},
        {"decimal kilometres pass; the mapper tells the outcome", Rota("CENTRO", "12,5"), false,
         {dlg::vbYes, dlg::vbOK}, true, "Confirma Inclusão? (32) | Dados Atualizados com sucesso! (64)",
         "CENTRO:12,5"},
        {"an edited route is not gated", Rota("CENTRO D'OESTE", "7", true, 1), true, {dlg::vbYes, dlg::vbOK}, true,
         "Confirma Alteração? (32) | Dados Atualizados com sucesso! (64)", "CENTRO D'OESTE:7"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Without this reset, the row added by the blocked case would also refuse the inserts of
        // the cases after it.
        Db().Exec("DELETE FROM replicacao_libera_cadastro");
        if (c.bloqueia) Bloqueia("Cadastro de Rotas");
        caixas->Clear();
        // The answers have to be queued before the call, one for each box the case expects and in
        // the order in which the boxes appear.
        for (int r : c.respostas) Responde(r);
        cCtrlCadastroRotas ctrl;
        ctrl.dtoCadRotas = c.pedido;
        // The collection holds the same route object as the request set on the controller, so both
        // ways of reaching the route show the same values.
        auto linhas = Colecao(c.pedido->DPCadastroRotas());
        EXPECT_EQ(ctrl.AtualizaTabela(linhas), c.resultado);
        EXPECT_EQ(Caixas(), c.caixas);
        EXPECT_EQ(Linhas(kRotas), c.linhas);
    }
}

TEST_F(ConfirmaESalvaTest, RouteRequestMadeWhenNoneWasSetAndDeleteWithoutKey) {
    cCtrlCadastroRotas ctrl;
    Responde(dlg::vbOK);
    std::shared_ptr<rt::Collection> nenhuma;
    EXPECT_FALSE(ctrl.AtualizaTabela(nenhuma));  // an empty request: no description
    Responde(dlg::vbOK);
    EXPECT_FALSE(ctrl.Excluir());
    EXPECT_EQ(Caixas(), "Descrição da rota inválida! (64) | Escolha um item para exclusão! (64)");

    // The row is written directly with code 4, so the request built next with that code has a
    // stored route to load and then to delete.
    Db().Exec("INSERT INTO cadastro_rotas (codigo, descricao, quilometro, empresa) VALUES (4, 'NORTE', '3', 3)");
    ctrl.dtoCadRotas = Rota("NORTE", "3", true, 4);
    std::shared_ptr<rt::Collection> lidas;
    // The search is handed a null pointer and has to supply the collection itself, hence the check
    // of lidas before it is read.
    EXPECT_TRUE(ctrl.IniciaBuscaDados(lidas));
    ASSERT_TRUE(lidas);
    EXPECT_EQ(lidas->ItemAs<cDPCadastroRotas>(rt::Variant(1))->Descricao, "NORTE");
    caixas->Clear();
    Responde(dlg::vbYes);  // the mapper's question
    Responde(dlg::vbOK);
    EXPECT_TRUE(ctrl.Excluir());
    EXPECT_EQ(Caixas(), "Confirma exclusão do registro? (32) | Registro excluído com sucesso! (64)");
    EXPECT_EQ(Linhas("SELECT count(*) FROM cadastro_rotas"), "0");
}

TEST_F(ConfirmaESalvaTest, RegionGateAskedOfTheReplicationMapper) {
    Bloqueia("Cadastro de Regiões");
    auto pedido = std::make_shared<dtoCadastroRegiao>();
    pedido->DPCadastroRegiao()->Descricao = "SUL";
    pedido->DPCadastroRegiao()->Empresa = 3;
    cCtrlCadastroRegiao ctrl;
    ctrl.dtoCadRegiao = pedido;
    auto linhas = Colecao(pedido->DPCadastroRegiao());
    // The description is valid at this point, so the gate alone can cause the refusal. The second
    // call opens the gate and blanks the description, which isolates the other check.
    Responde(dlg::vbOK);
    EXPECT_FALSE(ctrl.AtualizaTabela(linhas));
    Db().Exec("DELETE FROM replicacao_libera_cadastro");
    pedido->DPCadastroRegiao()->Descricao = "";
    Responde(dlg::vbOK);
    EXPECT_FALSE(ctrl.AtualizaTabela(linhas));
    // The collection built earlier is used again: it holds this same region object, so the
    // restored description reaches it as well.
    pedido->DPCadastroRegiao()->Descricao = "SUL";
    Responde(dlg::vbYes);
    Responde(dlg::vbOK);
    EXPECT_TRUE(ctrl.AtualizaTabela(linhas));
    // The boxes were not cleared between the calls, so this text covers all three: one refusal,
    // another refusal, then the question and the notice of the save that went through.
    EXPECT_EQ(Caixas(), "Cadastro não liberado para Inclusão por Motivo de Replicação! (64) | "
                        "Descrição da região inválida! (64) | Confirma Inclusão? (32) | "
                        "Dados Atualizados com sucesso! (64)");
    EXPECT_EQ(Linhas("SELECT descricao FROM cadastro_regioes"), "SUL");
}

TEST_F(ConfirmaESalvaTest, NcmGateBlocksNewOnesOnlyAndTheMapperAnswerIsShown) {
    // The block stays in place for the whole test, so the edits that pass further down, including
    // the final save, show that it concerns new records alone.
    Bloqueia("Cadastro de NCM");
    Db().Exec("INSERT INTO tb_ncm (pk_ncm, ncm, descricao) VALUES (5, '09011110', 'CAFE')");
    cCtrlCadastroNCM ctrl;
    struct Caso {
        const char* nome;
        std::shared_ptr<cDPNCM> ncm;
        bool inclusao;
        bool valida;
        const char* caixa;
    };
    // Each refused rate case has one wrong rate and two valid ones, so the label in the box tells
    // which rate was caught. The last case uses 0, 100 and 100 and passes, so both limits belong
    // to the allowed range.
    const Caso casos[] = {
        {"no NCM", NCM(0, "", "CHA"), true, false, "Informe o NCM! (64)"},
        {"no description", NCM(0, "09021000", " "), true, false, "Informe a descrição do NCM! (64)"},
        {"a new NCM where NCMs are blocked", NCM(0, "09021000", "CHA"), true, false,
         "Cadastro não liberado para Inclusão por Motivo de Replicação! (64)"},
        {"an edited one is not gated", NCM(5, "09011110", "CAFE D'AGUA"), false, true, ""},
        // Rates that are no percentage, however they reached the record.
        {"a negative rate", ComTaxas(NCM(5, "09011110", "CAFE"), -1, 0, 0), false, false,
         "% Aliq.Nacional: o valor não pode ser negativo. (48)"},
        {"a rate of 1e20", ComTaxas(NCM(5, "09011110", "CAFE"), 0, 1e20, 0), false, false,
         "% Aliq. Internacional: valor maior que o permitido (máximo 100). (48)"},
        {"a rate that is NaN", ComTaxas(NCM(5, "09011110", "CAFE"), 0, 0, std::nan("")), false, false,
         "% Aliq. Estadual: o valor não é um número. (48)"},
        {"rates at both ends", ComTaxas(NCM(5, "09011110", "CAFE"), 0, 100, 100), false, true, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        caixas->Clear();
        // A refusal shows one box and a valid record shows none, so an answer is queued for the
        // failing cases only.
        if (!c.valida) Responde(dlg::vbOK);
        EXPECT_EQ(ctrl.ValidaCampos(c.ncm, c.inclusao), c.valida);
        EXPECT_EQ(Caixas(), c.caixa);
    }
    // The saves below use casos[3], counted from 0: the edited record with code 5, which matches
    // the row inserted at the start. A case added above it would change what is saved.
    caixas->Clear();
    Responde(dlg::vbNo);
    EXPECT_FALSE(ctrl.Salvar(casos[3].ncm, false));  // No answers nothing
    Responde(dlg::vbYes);
    Responde(dlg::vbOK);
    auto r = ctrl.Salvar(casos[3].ncm, false);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Resultado);
    // The question appears twice because the first save was answered No and stopped there; the
    // second was answered Yes and went on to the notice.
    EXPECT_EQ(Caixas(), "Confirma Alteração? (32) | Confirma Alteração? (32) | Registro salvo com sucesso! (64)");
    EXPECT_EQ(Linhas("SELECT pk_ncm || ':' || descricao FROM tb_ncm"), "5:CAFE D'AGUA");  // the quote is a value
}

TEST_F(ConfirmaESalvaTest, ShapeCSearchesAndDeletes) {
    Db().Exec("INSERT INTO tb_ncm (pk_ncm, ncm, descricao) VALUES (5, '09011110', 'CAFE'); "
              "INSERT INTO tb_tipo_servico (pk_tipo_servico, codigo, descricao) VALUES (2, '1.05', 'LICENCA')");
    cCtrlCadastroNCM ncms;
    cCtrlTipoServico tipos;
    // An empty condition and one made of blanks must be treated alike. Each controller refuses
    // with one box of its own, so every round queues two answers.
    for (const char* branca : {"", "   "}) {
        SCOPED_TRACE(std::string("condition '") + branca + "'");
        caixas->Clear();
        Responde(dlg::vbOK);
        Responde(dlg::vbOK);
        auto a = ncms.ObtenhaNCM("Descrição", branca, 10);
        auto b = tipos.ObtenhaListaServico("Descrição", branca, 10);
        ASSERT_TRUE(a && b);  // an empty collection, never nothing
        EXPECT_EQ(a->Count() + b->Count(), 0);
        EXPECT_EQ(Caixas(), "Informe uma condição para efetuar a pesquisa! (48) | "
                            "Informe uma condição para efetuar a pesquisa! (48)");
    }
    // The stored description is CAFE, so a search that finds it from "caf" matches part of the
    // text and ignores case.
    auto achados = ncms.ObtenhaNCM("Descrição", "caf", 10);
    ASSERT_TRUE(achados);
    EXPECT_EQ(achados->Count(), 1);
    EXPECT_EQ(tipos.BuscaRegistroPorCodigoListaServico("1.05")->Descricao, "LICENCA");

    caixas->Clear();
    Responde(dlg::vbOK);
    EXPECT_FALSE(tipos.Excluir(std::make_shared<cDPTipoServico>()));  // no key: the mapper is not asked
    Responde(dlg::vbOK);
    // The record is loaded by its key first, so the delete receives one that has a key, unlike the
    // blank service type above.
    EXPECT_TRUE(ncms.Excluir(ncms.ObterRegistro(5)));
    // The NCM delete contributes a notice but no question, so one queued answer was enough for it.
    EXPECT_EQ(Caixas(), "Escolha um item para exclusão! (64) | Registro excluído com sucesso! (64)");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_ncm"), "0");
}

TEST_F(ConfirmaESalvaTest, ServiceTypeGateAndSave) {
    Bloqueia("Cadastro Tipo Serviço");
    auto tipo = std::make_shared<cDPTipoServico>();
    tipo->CodigoListaServico = "1.05";
    tipo->Descricao = "LICENCA";
    cCtrlTipoServico ctrl;
    Responde(dlg::vbOK);
    // Code and description are both filled in, so the gate is the only reason left to refuse. The
    // same call passes as soon as the gate row is gone, and it shows no box then.
    EXPECT_FALSE(ctrl.ValidaCampos(tipo, true));
    Db().Exec("DELETE FROM replicacao_libera_cadastro");
    EXPECT_TRUE(ctrl.ValidaCampos(tipo, true));
    Responde(dlg::vbYes);
    Responde(dlg::vbOK);
    auto r = ctrl.Salvar(tipo, true);
    ASSERT_TRUE(r && r->Resultado);
    // The service type was built without a key. The key comes back in CodigoRegistro of the answer
    // and must equal the one in the table.
    EXPECT_EQ(Valor("SELECT pk_tipo_servico FROM tb_tipo_servico"), std::to_string(r->CodigoRegistro));
    EXPECT_EQ(Caixas(), "Cadastro não liberado para Inclusão por Motivo de Replicação! (64) | "
                        "Confirma Inclusão? (32) | Registro salvo com sucesso! (64)");
}

TEST_F(ConfirmaESalvaTest, ProductLineAndTerminalChecksNeedNoGate) {
    // Both rows stay in the gate table to the end of the test, yet the two inserts further down
    // succeed, which shows that these controllers do not consult the gate.
    Bloqueia("Cadastro de Linha de Produtos");
    Bloqueia("Cadastro POS");
    auto linha = std::make_shared<dtoTelaLinhaProduto>();
    auto l = linha->DPLinhaProduto();
    // A group code of "0" counts as no group: once the description is filled in, the second call
    // is refused because of the group.
    l->IDGrupo = "0";
    l->ChaveColecao = 1;
    // The collection receives the same object as l, so the fields set on l between the calls reach
    // the request without adding it again.
    linha->colecao()->Add(rt::Variant(rt::ObjectPtr(l)), rt::Variant("1"));
    auto pos = std::make_shared<dtoCadastroPOS>();
    auto p = pos->cDPCadPOS();
    pos->colecao()->Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant("1"));
    cCtrlCadLinhaProduto linhas;
    cCtrlCadastroPOS terminais;

    // Four refusals are expected, two from each controller. One field is filled in between the
    // calls, so the next check in order becomes the one that fails.
    for (int i = 0; i < 4; ++i) Responde(dlg::vbOK);
    EXPECT_FALSE(linhas.AtualizaTabela(linha));
    l->Descricao = "LINHA VERAO";
    EXPECT_FALSE(linhas.AtualizaTabela(linha));
    EXPECT_FALSE(terminais.AtualizaTabela(pos));
    p->Descricao = "CAIXA 1";
    EXPECT_FALSE(terminais.AtualizaTabela(pos));
    EXPECT_EQ(Caixas(), "Descrição da linha de produtos inválida! (64) | "
                        "Escolha grupo para relacionar a linha de produtos! (64) | "
                        "Descrição da região inválida! (64) | Número de série inválida! (64)");

    // A group code that names no group is no group either.
    caixas->Clear();
    l->IDGrupo = "01";
    Db().Exec("DELETE FROM grupo");
    Responde(dlg::vbOK);
    EXPECT_FALSE(linhas.AtualizaTabela(linha));
    EXPECT_EQ(Caixas(), "Escolha grupo para relacionar a linha de produtos! (64)");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_cad_linha_produto"), "0");

    caixas->Clear();
    // The line request is unchanged since its last refusal; this group row alone turns "01" into
    // an acceptable code.
    Db().Exec("INSERT INTO grupo (codigo, nome) VALUES ('01', 'ROUPAS')");
    p->NumeroSerie = "SN-1";
    p->Empresa = 3;
    // Each of the two saves shows a question and then a notice, so the answers are queued in
    // pairs, in the order of the calls.
    for (int i = 0; i < 2; ++i) {
        Responde(dlg::vbYes);
        Responde(dlg::vbOK);
    }
    EXPECT_TRUE(linhas.AtualizaTabela(linha));
    EXPECT_TRUE(terminais.AtualizaTabela(pos));
    EXPECT_EQ(Caixas(), "Confirma Inclusão? (32) | Dados Atualizados com sucesso! (64) | "
                        "Confirma Inclusão? (32) | Dados Atualizados com sucesso! (64)");
    EXPECT_EQ(Linhas("SELECT descricao || ':' || fk_grupo FROM tb_cad_linha_produto"), "LINHA VERAO:01");
    EXPECT_EQ(Linhas("SELECT descricao || ':' || numeroserie FROM cadastro_pos"), "CAIXA 1:SN-1");

    // Loading by code fills the request's collection, with the group's name.
    auto lida = std::make_shared<dtoTelaLinhaProduto>();
    lida->DPLinhaProduto()->Codigo = l->Codigo;
    EXPECT_TRUE(linhas.IniciaBuscaDados(lida));
    ASSERT_EQ(lida->colecao()->Count(), 1);
    EXPECT_EQ(lida->colecao()->ItemAs<cDPLinhaProduto>(rt::Variant(1))->NomeGrupo, "ROUPAS");
    auto todos = std::make_shared<dtoCadastroPOS>();
    terminais.IniciaBuscaDados(todos);  // code 0: every terminal
    EXPECT_EQ(todos->colecao()->Count(), 1);

    // A terminal code of 0 is refused; a negative one goes on to the mapper.
    caixas->Clear();
    Responde(dlg::vbOK);
    // The request is refused although its collection holds a terminal: what counts is the code of
    // cDPCadPOS(), which is still 0 after the search.
    EXPECT_FALSE(terminais.Excluir(todos));
    todos->cDPCadPOS()->Codigo = -1;
    // With -1 the box that appears is the delete question, and No ends the delete with false and
    // without a further notice.
    Responde(dlg::vbNo);
    EXPECT_FALSE(terminais.Excluir(todos));
    EXPECT_EQ(Caixas(), "Escolha um item para exclusão! (64) | Confirma exclusão do registro? (32)");
}

} // namespace
