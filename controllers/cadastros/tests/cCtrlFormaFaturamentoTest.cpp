// The billing-form controller over the real billing-form and tax tables:
// the silent refusal of a second point-of-sale default, the checks in
// order, the gate before inserts only, the change of a used form's flags
// told whatever the checks gave, the delete refused before the mapper, and
// the tax-property grid of one form and state.
#include "CadastrosTest.h"

#include <controllers/cadastros/cCtrlFormaFaturamento.h>
#include <domain/contabil/cDPContasPadrao.h>
#include <domain/faturamento/cDPFormaFaturamento.h>
#include <domain/faturamento/cDPPropTributacao.h>
#include <domain/faturamento/dtoFormaFaturamento.h>

#include <dlg/Dialogs.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Company 3 starts with three forms that differ in what may be done to them: 1 holds the
// point-of-sale default, 4 is in use and 5 is free to change or delete. The tax tables start empty
// and are filled by the test that needs them.
class FormaFaturamentoTest : public CadastrosTest {
protected:
    void SetUp() override {
        CadastrosTest::SetUp();
        // Form 1 is the point-of-sale default; form 4 moves stock and has
        // been used by a payment condition; form 5 was never used.
        Db().Exec("DELETE FROM forma_faturamento; DELETE FROM tb_forma_faturamento_conta; "
                  "DELETE FROM condicao_pagamento; DELETE FROM tb_propriedades_tributacao; "
                  "DELETE FROM tb_cadastro_tributacao; "
                  "INSERT INTO forma_faturamento (codigo, descricao, padraopdv, entrada_saida, influencia_estoque, "
                  "empresa) VALUES (1, 'VENDA', 1, 'S', 1, 3), (4, 'TRANSFERENCIA', 0, 'S', 1, 3), "
                  "(5, 'BONIFICACAO', 0, 'S', 1, 3); "
                  "INSERT INTO condicao_pagamento (codigo, descricao, empresa, vista_prazo) VALUES (1, 'A VISTA', 3, 4)");
    }
    // Builds the request as the screen would send it. Influencia is fixed at 1, the value of all
    // three seeded forms, so a case changes the stock flag only when it says so.
    static std::shared_ptr<dtoFormaFaturamento> Pedido(int16_t codigo, std::string descricao, uint8_t entradas,
                                                       uint8_t saidas, bool alteracao) {
        auto f = std::make_shared<dtoFormaFaturamento>();
        f->Codigo = codigo;
        f->Empresa = 3;
        f->Descricao = std::move(descricao);
        f->Entradas = entradas;
        f->Saidas = saidas;
        f->Influencia = 1;
        // Separates an edit from an insert: the question reads "Confirma Alteração?" when it is
        // true and "Confirma Inclusão?" when it is false. New forms go in with code 0 and false.
        f->Alteracao = alteracao;
        return f;
    }
    // The screen's collection: the form as the mapper writes it.
    static std::shared_ptr<rt::Collection> ColecaoDaTela(const dtoFormaFaturamento& p) {
        // AtualizaTabela receives both the request and this collection. Copying one from the other
        // keeps the values that are checked equal to the values that are written.
        auto f = std::make_shared<cDPFormaFaturamento>();
        f->Codigo = p.Codigo;
        f->Empresa = p.Empresa;
        f->Descricao = p.Descricao;
        // The request has two flags but the table one letter. Both flags set would give "E" and
        // neither would give "S"; those combinations are refused by the checks, so the letter is
        // stored only when exactly one flag is set.
        f->EntradaSaida = p.Entradas == 1 ? "E" : "S";
        f->InfluenciaEstoque = p.Influencia;
        f->PadraoPDV = p.PDVPadrao;
        f->Contas = std::make_shared<cDPContasPadrao>();
        auto c = std::make_shared<rt::Collection>();
        c->Add(rt::Variant(rt::ObjectPtr(f)), rt::Variant("1"));
        return c;
    }

    cCtrlFormaFaturamento ctrl;
};

// The cases share one database and run in order, without a new seed between them. The last case
// expects BONIFICACAO NOVA in its list because the case before it renamed form 5, so moving or
// removing a case changes what later ones must expect.
TEST_F(FormaFaturamentoTest, ChecksInOrderAndTheUsedFormsFlags) {
    // Puts all forms into one line of code and description, ordered by code, so an unwanted
    // insert, rename or delete shows up after every case.
    const char* kFormas = "SELECT string_agg(codigo || descricao, ',' ORDER BY codigo) FROM forma_faturamento";
    struct Caso {
        const char* nome;
        std::shared_ptr<dtoFormaFaturamento> pedido;
        bool bloqueia;  // "Formas de Faturamento" listed in the gate table
        // One answer for each box expected, in order of appearance. An empty list goes with a case
        // that must show no box.
        std::vector<int> respostas;
        bool resultado;
        const char* caixas;
        const char* formas;
    };
    // Changes the request in place and returns the same pointer, so that a case can be written as
    // one expression inside the table.
    auto padraoPDV = [](std::shared_ptr<dtoFormaFaturamento> p) {
        p->PDVPadrao = 1;
        return p;
    };
    auto influencia = [](std::shared_ptr<dtoFormaFaturamento> p, uint8_t valor) {
        p->Influencia = valor;
        return p;
    };
    const char* kTodas = "1VENDA,4TRANSFERENCIA,5BONIFICACAO";
    // The first case also has an empty description, both directions marked and the gate closed,
    // yet shows no box: the default check comes before all the others. With form 4 the missing
    // description does not end the checks; its changed stock flag, 1 to 0, still brings three more
    // boxes. Form 1 passes the default check because it is the holder itself, and stops only at
    // the answer No.
    const Caso casos[] = {
        {"a new point-of-sale default while form 1 is: refused without a word",
         padraoPDV(Pedido(0, "", 1, 1, false)), true, {}, false, "", kTodas},
        {"form 1 itself stays the default", padraoPDV(Pedido(1, "VENDA", 0, 1, true)), false, {dlg::vbNo}, false,
         "Confirma Alteração? (32)", kTodas},
        {"no description", Pedido(0, " ", 1, 0, false), false, {dlg::vbOK}, false,
         "Informe a Descrição do Documento (48)", kTodas},
        {"incoming and outgoing", Pedido(0, "DEVOLUCAO", 1, 1, false), false, {dlg::vbOK}, false,
         "Marque a opção como entrada ou saída (48)", kTodas},
        {"a new form where billing forms are blocked", Pedido(0, "DEVOLUCAO", 1, 0, false), true, {dlg::vbOK},
         false, "Cadastro Não Liberado para Inclusão por Motivo de Replicação (48)", kTodas},
        {"neither incoming nor outgoing", Pedido(0, "DEVOLUCAO", 0, 0, false), false, {dlg::vbOK}, false,
         "Marque a opção como entrada ou saída (48)", kTodas},
        {"the used form emptied and its stock flag changed: every box in order",
         influencia(Pedido(4, "", 0, 1, true), 0), false, {dlg::vbOK, dlg::vbOK, dlg::vbOK, dlg::vbOK}, false,
         "Informe a Descrição do Documento (48) | Registro com movimentação no sistema! (64) | "
         "Não é possível modificar as configurações desta forma de faturamento! (48) | "
         "Inative-a e Cadastre uma nova forma de faturamento! (64)",
         kTodas},
        {"the unused form's stock flag may change; an edit is not gated",
         influencia(Pedido(5, "BONIFICACAO NOVA", 0, 1, true), 0), true, {dlg::vbYes, dlg::vbOK}, true,
         "Confirma Alteração? (32) | Dados Atualizados com sucesso! (64)", "1VENDA,4TRANSFERENCIA,5BONIFICACAO NOVA"},
        {"a new form saved", Pedido(0, "DEVOLUCAO", 1, 0, false), false, {dlg::vbYes, dlg::vbOK}, true,
         "Confirma Inclusão? (32) | Dados Atualizados com sucesso! (64)",
         "1VENDA,4TRANSFERENCIA,5BONIFICACAO NOVA,6DEVOLUCAO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The gate table is emptied for each case, since a block left by an earlier one would
        // refuse a later insert. The billing forms are not reset.
        Db().Exec("DELETE FROM replicacao_libera_cadastro");
        if (c.bloqueia) Bloqueia("Formas de Faturamento");
        caixas->Clear();
        for (int r : c.respostas) Responde(r);
        auto linhas = ColecaoDaTela(*c.pedido);
        // False covers a refused check as well as a No to the question, so the boxes and the table
        // contents are needed to tell the cases apart.
        EXPECT_EQ(ctrl.AtualizaTabela(linhas, c.pedido), c.resultado);
        // In this fixture the text comes first and the icon follows in parentheses, with boxes
        // joined by a spaced bar.
        EXPECT_EQ(Caixas(), c.caixas);
        EXPECT_EQ(Linhas(kFormas), c.formas);
    }
}

TEST_F(FormaFaturamentoTest, DeletesOfFormsAndTheirTaxProperties) {
    Responde(dlg::vbOK);
    // Code 0 means nothing was chosen. The controller answers that itself with an information box
    // and false.
    EXPECT_FALSE(ctrl.Excluir(Pedido(0, "VENDA", 0, 1, true)));
    EXPECT_EQ(Caixas(), "Escolha um registro para exclusão! (64)");  // the mapper's question never came

    caixas->Clear();
    // The first answer is for the question, the second for the notice after it. Form 5 is used
    // here because no payment condition refers to it.
    Responde(dlg::vbYes);
    Responde(dlg::vbOK);
    EXPECT_TRUE(ctrl.Excluir(Pedido(5, "BONIFICACAO", 0, 1, true)));
    EXPECT_EQ(Caixas(), "Confirma exclusão do registro? (32) | Registro excluído com sucesso! (64)");
    EXPECT_EQ(Linhas("SELECT count(*) FROM forma_faturamento WHERE codigo = 5"), "0");

    // The mapper refuses a property key of 0; the screen relists anyway.
    caixas->Clear();
    Responde(dlg::vbOK);
    EXPECT_TRUE(ctrl.ExcluirPropriedadesTributacao(0, 3, "VENDA SP"));
    EXPECT_EQ(Caixas(), "Escolha um item para exclusão! (64)");
}

TEST_F(FormaFaturamentoTest, TaxGridOfOneFormAndState) {
    // Properties 1 and 2 are the ones that fit form 1, SP and company 3. The others miss by one
    // thing each: 3 by its state, 4 by its company and 5 by its form, so a filter left out of the
    // query would let one of them in.
    Db().Exec("INSERT INTO tb_cadastro_tributacao (pk_codigo, descricao) VALUES (3, 'TRIBUTADO'), (4, 'ISENTO'); "
              "INSERT INTO tb_propriedades_tributacao (pk_codigo, pk_empresa, fk_formafaturamento, "
              "fk_cadastrotributacao, estado, codigo_cfop) VALUES (1, 3, 1, 3, 'SP', '5102'), "
              "(2, 3, 1, 4, 'SP', '5102'), (3, 3, 1, 3, 'RJ', '6102'), (4, 5, 1, 3, 'SP', '5405'), "
              "(5, 3, 4, 3, 'SP', '5152')");
    // Joins the property codes in list order, so the comparison checks the sorting too. The
    // collection is read by position from 1, and a null collection gives an empty string just as
    // an empty one does.
    auto grupos = [](const std::shared_ptr<rt::Collection>& c) {
        std::string r;
        for (int32_t i = 1; c && i <= c->Count(); ++i)
            r += (r.empty() ? "" : ",") + std::to_string(c->ItemAs<cDPPropTributacao>(rt::Variant(i))->Codigo);
        return r;
    };
    std::shared_ptr<rt::Collection> sp, aspas, cfops;
    EXPECT_TRUE(ctrl.ConsultaGridTributacao(1, "SP", 3, sp));
    EXPECT_EQ(grupos(sp), "2,1");  // by tax-group name: ISENTO, TRIBUTADO
    // The quotes belong to the state being searched for. No row has such a state, so the call
    // answers false and no property is listed.
    EXPECT_FALSE(ctrl.ConsultaGridTributacao(1, "SP' OR 'x' = 'x", 3, aspas));
    EXPECT_EQ(grupos(aspas), "");
    // This search takes no state, so the RJ property counts too. Properties 1 and 2 share 5102 and
    // are grouped into one entry; 5405 belongs to company 5 and 5152 to form 4.
    EXPECT_TRUE(ctrl.IniciaBuscaCFOPAgrupado(1, 3, cfops));
    ASSERT_TRUE(cfops);
    EXPECT_EQ(cfops->Count(), 2);  // 5102 once, 6102
}

} // namespace
