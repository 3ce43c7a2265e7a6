// The commission of a sale item shared among its participants, and saved
// with its shares: the values kept to four decimals, a whole split adding up
// to the commission, nothing half-built after a failure, the group check
// before anything is written.
#include <controllers/comissoes/cCtrlMovimentoComissao.h>

#include <controllers/testing/ConsultaGenericaFalsa.h>
#include <mappers/testing/MapeadoresTest.h>

#include <domain/comissao/cDPComissaoGrupoParticipante.h>
#include <domain/comissao/cDPComissaoParticipante.h>
#include <domain/comissao/cDPMovimentoComissao.h>
#include <domain/comissao/cDPMovimentoComissaoParticipante.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsulta.h>

#include <dlg/Dialogs.h>
#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Date.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Checks how a commission is split into shares and how the movement is stored with them, against a
// database seeded before each test. Amounts and percentages are written as raw ten-thousandths, so
// 100000 is 10.0000 and 333333 is 33.3333 percent. A typical test builds an unsaved movement, has
// the controller generate its shares, hands them back to the movement and saves both together. The
// checks then cover the returned result, the boxes shown, the stored rows and the keys left in the
// objects. The last tests read a group by its seller and choose participants and groups by code or
// through a fake lookup dialog.
rt::Currency Dec(int64_t decimosMilesimos) { return rt::Currency::FromRaw(decimosMilesimos); }

class MovimentoComissaoTest : public MapeadoresTest {
protected:
    // Constructed before ctrl and destroyed after it, because members follow their order of
    // declaration.
    ConsultaGenericaFalsa consulta;
    cCtrlMovimentoComissao ctrl;

    // A definition row reads key, group, participant, percentage, differentiated commission.
    // Participant 7 appears in the definitions and in funcionario but has no participant
    // registration, and shares are still generated and stored for it.
    void SetUp() override {
        MapeadoresTest::SetUp();
        // Group 1 led by seller 5; differentiated commissions: 10 three
        // thirds that leave 0,0001 of the whole, 11 one half, 12 thirds
        // that make the whole, 13 a percentage too large to compute.
        Db().Exec(
            "DELETE FROM funcionario; DELETE FROM tb_cadastro_comissao_funcao_participante; "
            "DELETE FROM tb_cadastro_comissao_participante; DELETE FROM tb_cadastro_comissao_grupo_participantes; "
            "DELETE FROM tb_cadastro_comissao_definicao; DELETE FROM tb_movimento_comissao; "
            "DELETE FROM tb_movimento_comissao_participante; "
            "INSERT INTO funcionario (codigo, nome) VALUES (5, 'Ana'), (6, 'Bia'), (7, 'Caio'), (9, 'Davi'); "
            "INSERT INTO tb_cadastro_comissao_funcao_participante VALUES (1, 'Vendedor', 0); "
            "INSERT INTO tb_cadastro_comissao_participante VALUES (5, 1, 'Ana Participante', 0), "
            "(6, 1, 'Bia Participante', 0); "
            "INSERT INTO tb_cadastro_comissao_grupo_participantes VALUES (1, 5, 'Loja Centro'); "
            "INSERT INTO tb_cadastro_comissao_definicao VALUES "
            "(1, 1, 5, 33.3333, 10), (2, 1, 6, 33.3333, 10), (3, 1, 7, 33.3333, 10), (4, 1, 5, 50, 11), "
            "(5, 1, 5, 33.3333, 12), (6, 1, 6, 33.3333, 12), (7, 1, 7, 33.3334, 12), "
            "(8, 1, 5, 10, 13), (9, 1, 6, 1000000000, 13)");
    }

    // The movement starts without a key and without a participant group. A test that wants the
    // complete save to succeed must set the group itself.
    static std::shared_ptr<cDPMovimentoComissao> Movimento(rt::Currency comissao) {
        auto mov = std::make_shared<cDPMovimentoComissao>();
        mov->ValorComissao = comissao;
        mov->IdEmpresa = 3;
        mov->DataMovimento = rt::DateSerial(2024, 5, 6);
        mov->IdItemVenda = 77;
        // This is 2.5 percent, the rate of the commission itself. The expected shares come from
        // ValorComissao and the participants' percentages, not from this.
        mov->PercentualComissao = Dec(25000);
        return mov;
    }

    // "participant:percentage:value" of each share under "1", "2", ... in
    // key order.
    static std::vector<std::string> Partes(const std::shared_ptr<rt::Collection>& c) {
        std::vector<std::string> r;
        // Looks each share up by its text key, not by position, so the generators must number from
        // "1" without gaps. A null collection gives an empty list.
        for (int32_t i = 1; c && i <= c->Count(); ++i) {
            auto p = c->ItemAs<cDPMovimentoComissaoParticipante>(rt::Variant(std::to_string(i)));
            // Generated shares are new records. A key copied from a sale's share would show up
            // here.
            EXPECT_EQ(p->Identificador, 0);
            r.push_back(std::to_string(p->Participante()->Identificador) + ":" +
                        std::to_string(p->PercentualParticipacao.Raw()) + ":" +
                        std::to_string(p->ValorComissaoParticipante.Raw()));
        }
        return r;
    }
    // Sorted, so the expected values do not depend on the order in which the definitions are read.
    // The collection must not be null, so callers check that first.
    static std::vector<int64_t> Valores(const std::shared_ptr<rt::Collection>& c) {
        std::vector<int64_t> r;
        for (const rt::Variant& v : *c)
            r.push_back(v.AsObject<cDPMovimentoComissaoParticipante>()->ValorComissaoParticipante.Raw());
        std::sort(r.begin(), r.end());
        return r;
    }
};

struct CasoDefinicao {
    const char* nome;
    // One of the differentiated commissions seeded in SetUp, or 99, which has no definition.
    int32_t comissaoDiferenciada;
    int64_t comissao;              // ten-thousandths
    std::vector<int64_t> valores;  // sorted, ten-thousandths
};

class PartesPelaDefinicao : public MovimentoComissaoTest, public ::testing::WithParamInterface<CasoDefinicao> {};

TEST_P(PartesPelaDefinicao, ValoresComQuatroDecimais) {
    const auto& caso = GetParam();
    auto mov = Movimento(Dec(caso.comissao));
    // The generator takes the key by non-const reference, so the constant case value needs a
    // variable of its own.
    int32_t id = caso.comissaoDiferenciada;
    auto partes = ctrl.GerarMovimentoComissaoDosParticipantes(mov, id);
    // No definition lines give an empty collection, which is different from the null that reports
    // a failure.
    ASSERT_TRUE(partes);
    EXPECT_EQ(Valores(partes), caso.valores);
    EXPECT_EQ(Partes(partes).size(), caso.valores.size()) << "keyed 1..n";
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The third case shows why the remainder matters. 0.0700 times 33.3333 or 33.3334 percent is
// 0.0233 either way, which adds up to only 0.0699. As the percentages make exactly 100, the last
// share is 0.0700 less 0.0466, which is 0.0234. In the first case the percentages make 99.9999, so
// no share is topped up and 0.0001 stays undistributed.
INSTANTIATE_TEST_SUITE_P(
    Casos, PartesPelaDefinicao,
    ::testing::Values(
        // Three thirds cover 99,9999 %: each share as computed, 9,9999 in all.
        CasoDefinicao{"TercosQueNaoFazemOTodo", 10, 100000, {33333, 33333, 33333}},
        // Half of one cent stays at four decimals, not rounded to cents.
        CasoDefinicao{"MeioCentavo", 11, 100, {50}},
        // Thirds that make 100 %: the last takes what the others left.
        CasoDefinicao{"TercosQueFazemOTodo", 12, 700, {233, 233, 234}},
        CasoDefinicao{"SemLinhasDeDefinicao", 99, 100000, {}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(MovimentoComissaoTest, PartesDaDevolucaoRecalculadasDoValor) {
    auto mov = Movimento(Dec(40000));  // the returned part: 4,00
    // Shares of 60 and 40 percent: 4.0000 gives 2.4000 and 1.6000.
    for (auto [participante, percentual] : {std::pair{5, 600000}, std::pair{6, 400000}}) {
        auto venda = std::make_shared<cDPMovimentoComissaoParticipante>();
        // Sale shares get the keys 95 and 96, so the check for 0 in Partes proves that the
        // return's shares do not inherit them.
        venda->Identificador = 90 + participante;
        venda->Participante()->Identificador = participante;
        venda->PercentualParticipacao = Dec(percentual);
        venda->ValorComissaoParticipante = Dec(999999);  // the sale's value, not the return's
        // Added without a key, while the result is read by "1" and "2": the generator has to
        // number its own shares.
        mov->ColecaoComissaoParticipante()->Add(rt::Variant(rt::ObjectPtr(venda)));
    }
    EXPECT_EQ(Partes(ctrl.GerarMovimentoComissaoDosParticipantesDevolucao(mov)),
              (std::vector<std::string>{"5:600000:24000", "6:400000:16000"}));
}

TEST_F(MovimentoComissaoTest, FalhaNoMeioNaoDevolvePartes) {
    // The second share cannot be computed: neither generator hands back the
    // first one alone.
    auto mov = Movimento(Dec(1'000'000'0000));
    int32_t id = 13;
    caixas->ExpectInputBox("");
    EXPECT_EQ(ctrl.GerarMovimentoComissaoDosParticipantes(mov, id), nullptr);
    // The report must name the class and the method, so renaming the generator means updating the
    // text it reports.
    EXPECT_NE(caixas->LastBox().prompt.find("cCtrlMovimentoComissao - GerarMovimentoComissaoDosParticipantes"),
              std::string::npos)
        << caixas->LastBox().prompt;

    // The same 10 and 1,000,000,000 percent, now as shares of the sale. The list type is spelled
    // out because the two literals have different integer types and a bare braced list would not
    // compile.
    for (int64_t percentual : std::initializer_list<int64_t>{100000, 1'000'000'000'0000}) {
        auto venda = std::make_shared<cDPMovimentoComissaoParticipante>();
        venda->PercentualParticipacao = Dec(percentual);
        mov->ColecaoComissaoParticipante()->Add(rt::Variant(rt::ObjectPtr(venda)));
    }
    caixas->ExpectInputBox("");
    EXPECT_EQ(ctrl.GerarMovimentoComissaoDosParticipantesDevolucao(mov), nullptr);
}

TEST_F(MovimentoComissaoTest, GrupoZeroRecusadoSemGravar) {
    auto mov = Movimento(Dec(100000));
    int32_t id = 10;
    // With an argument the accessor sets the movement's shares, without one it returns them. These
    // shares are valid, so the group is the only reason for the refusal.
    mov->ColecaoComissaoParticipante(ctrl.GerarMovimentoComissaoDosParticipantes(mov, id));
    caixas->ExpectMsgBox();
    auto r = ctrl.SalvarMovimentoComissaoCompleto(mov);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Houve um problema ao gerar a comissão dos participantes, \r\na comissão não será lançada!");
    // Two texts with two destinations: the box names the invalid group, while Mensagem, checked
    // above, goes to the caller and is not shown.
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "Grupo de participantes inválido!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
    EXPECT_EQ(Db().CountRows("tb_movimento_comissao"), 0);
    EXPECT_EQ(Db().CountRows("tb_movimento_comissao_participante"), 0);
}

TEST_F(MovimentoComissaoTest, MovimentoEPartesGravadosComAChaveDoMovimento) {
    auto mov = Movimento(Dec(100000));
    // Group 1 is all this movement needs beyond the refused one in the previous test.
    mov->GrupoParticipante()->Identificador = 1;
    int32_t id = 10;
    mov->ColecaoComissaoParticipante(ctrl.GerarMovimentoComissaoDosParticipantes(mov, id));
    auto r = ctrl.SalvarMovimentoComissaoCompleto(mov);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Resultado) << r->Mensagem;
    // The save writes the new key into the caller's object. The queries below are built from it,
    // so the test stops here if it is missing.
    ASSERT_GT(mov->Identificador, 0);
    EXPECT_EQ(Linhas("SELECT fk_grupo_participante, fk_item_venda, valor_comissao::numeric(9,4) "
                                     "FROM tb_movimento_comissao WHERE pk_movimento_comissao = " +
                                     std::to_string(mov->Identificador)),
              "1,77,10.0000");
    // Each share carries the movement's key, which exists only after the movement has been
    // inserted. The values add up to 9.9999, since the percentages of commission 10 stop short of
    // 100.
    EXPECT_EQ(Linhas("SELECT fk_movimento_comissao, fk_participante, "
                                     "valor_comissao_participante::numeric(9,4) FROM "
                                     "tb_movimento_comissao_participante ORDER BY fk_participante"),
              std::to_string(mov->Identificador) + ",5,3.3333|" + std::to_string(mov->Identificador) + ",6,3.3333|" +
                  std::to_string(mov->Identificador) + ",7,3.3333");
    // A successful save is silent and leaves it to the caller to tell the user.
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The second of three shares refused by the database: neither the movement
// nor the first share stays, and the objects are as before the save, so the
// same save after the fault is gone stores exactly one copy. An existing
// movement keeps its stored value when a new share of it fails.
TEST_F(MovimentoComissaoTest, ParteQueFalhaNaoDeixaNadaENovaTentativaGravaUmaVez) {
    auto mov = Movimento(Dec(100000));
    mov->GrupoParticipante()->Identificador = 1;
    int32_t id = 10;
    mov->ColecaoComissaoParticipante(ctrl.GerarMovimentoComissaoDosParticipantes(mov, id));
    // Refuses only the share of participant 6 and lets the others through, so the save breaks
    // among the shares, when the movement has already been written.
    Db().Exec("CREATE OR REPLACE FUNCTION falha_injetada() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "IF NEW.fk_participante = 6 THEN RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$; "
              "CREATE TRIGGER falha_injetada BEFORE INSERT ON tb_movimento_comissao_participante "
              "FOR EACH ROW EXECUTE FUNCTION falha_injetada()");
    caixas->ExpectInputBox("");  // the mapper's own report
    auto r = ctrl.SalvarMovimentoComissaoCompleto(mov);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Houve um problema ao inserir o movimento comissão participante!");
    // The movement goes in before its shares, so finding no row means that its insert was undone
    // together with theirs.
    EXPECT_EQ(Db().CountRows("tb_movimento_comissao"), 0);
    EXPECT_EQ(Db().CountRows("tb_movimento_comissao_participante"), 0);
    // A key left in the object would make the next save an update of a row that no longer exists.
    EXPECT_EQ(mov->Identificador, 0);
    for (const rt::Variant& v : *mov->ColecaoComissaoParticipante())
        EXPECT_EQ(v.AsObject<cDPMovimentoComissaoParticipante>()->Identificador, 0);

    // The retry uses the same objects, with nothing rebuilt in between.
    SemFalha();
    r = ctrl.SalvarMovimentoComissaoCompleto(mov);
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->Resultado) << r->Mensagem;
    EXPECT_EQ(Db().CountRows("tb_movimento_comissao"), 1);
    // The comparison inside the query comes back as "t" when the share belongs to this movement,
    // so the expected text needs no key.
    EXPECT_EQ(Linhas("SELECT fk_movimento_comissao = " + std::to_string(mov->Identificador) +
                     ", fk_participante FROM tb_movimento_comissao_participante ORDER BY fk_participante"),
              "t,5|t,6|t,7");

    // The stored movement changed and given a fourth share that fails.
    Falha("tb_movimento_comissao_participante", "INSERT");
    mov->ValorComissao = Dec(200000);
    // This share still has no key and so needs an insert, which is what the database now refuses.
    // Its 10000 is 1 percent, and its key "4" continues the generated "1" to "3".
    auto quarta = std::make_shared<cDPMovimentoComissaoParticipante>();
    quarta->Participante()->Identificador = 5;
    quarta->PercentualParticipacao = Dec(10000);
    mov->ColecaoComissaoParticipante()->Add(rt::Variant(rt::ObjectPtr(quarta)), rt::Variant("4"));
    // Kept from before the save. After a failure an existing movement must hold its old key, where
    // a new one goes back to 0.
    const int32_t chave = mov->Identificador;
    caixas->ExpectInputBox("");
    r = ctrl.SalvarMovimentoComissaoCompleto(mov);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(mov->Identificador, chave);
    // The change to 20.0000 was undone with the failed share, so the stored value is the earlier
    // one.
    EXPECT_EQ(Linhas("SELECT valor_comissao::numeric(9,4) FROM tb_movimento_comissao"), "10.0000");
    EXPECT_EQ(Db().CountRows("tb_movimento_comissao_participante"), 3);
}

TEST_F(MovimentoComissaoTest, GrupoPeloVendedor) {
    // Seller 9 is registered in funcionario but leads no group, so the answer is an empty group
    // and not a null pointer.
    int32_t lider = 5, semGrupo = 9;
    auto grupo = ctrl.ObterCadastroComissaoGrupoParticipantePeloVendedor(lider);
    ASSERT_TRUE(grupo);
    EXPECT_EQ(grupo->Identificador, 1);
    EXPECT_EQ(grupo->NomeGrupoParticipante, "Loja Centro");
    auto vazio = ctrl.ObterCadastroComissaoGrupoParticipantePeloVendedor(semGrupo);
    ASSERT_TRUE(vazio);
    EXPECT_EQ(vazio->Identificador, 0);
}

TEST_F(MovimentoComissaoTest, ParticipantePeloCodigoOuPelaConsulta) {
    int32_t zero = 0, cinco = 5, ausente = 8;
    consulta.Escolhe("6", "Bia Participante");
    auto escolhido = ctrl.ConstultarCadastroComissaoParticipante(zero);
    ASSERT_TRUE(escolhido);
    EXPECT_EQ(escolhido->Codigo, "6");
    // The lookup kind is recorded per dialog, and inativos is read at the same position to see
    // what that dialog was asked to offer.
    ASSERT_EQ(consulta->consultas, std::vector{eConsultaCadastro::ConsultaCadastroComissaoParticipante});
    EXPECT_FALSE(consulta->inativos[0]) << "inactive participants not offered";

    auto lido = ctrl.ConstultarCadastroComissaoParticipante(cinco);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Codigo, "5");
    EXPECT_EQ(lido->Descricao, "Ana Participante");
    // Code 8 has no registration. The answer is an object with empty texts, and no dialog opens to
    // ask for another code.
    auto nenhum = ctrl.ConstultarCadastroComissaoParticipante(ausente);
    ASSERT_TRUE(nenhum);
    // The joined text is empty only when both parts are.
    EXPECT_EQ(nenhum->Codigo + nenhum->Descricao, "");

    int32_t grupo = 1;
    auto g = ctrl.ConstultarCadastroComissaoGrupoParticipante(grupo);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Codigo + " " + g->Descricao, "1 Loja Centro");
    EXPECT_EQ(consulta->consultas.size(), 1u) << "a code reads without a dialog";

    // Takes back the choice of participant 6 made at the start of the test.
    consulta->escolha = nullptr;  // the user leaves the dialog
    // zero must still be 0 here, so the earlier lookup may not write the chosen code into the
    // caller's variable. Otherwise this call would read a group by code and the last check would
    // find no group dialog.
    auto fechado = ctrl.ConstultarCadastroComissaoGrupoParticipante(zero);
    ASSERT_TRUE(fechado);
    EXPECT_EQ(fechado->Codigo + fechado->Descricao, "");
    EXPECT_EQ(consulta->consultas.back(), eConsultaCadastro::ConsultaCadastroComissaoGrupoParticipante);
}

} // namespace
