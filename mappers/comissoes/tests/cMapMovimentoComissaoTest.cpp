// The commission movements: saves, participant rows, deletes by sale item
// and the load of a sold item's commission.
#include "MapeadoresComissoesFixture.h"

#include <mappers/comissoes/cMapMovimentoComissao.h>

#include <core/InstrucoesEnviadas.h>
#include <domain/comissao/cDPMovimentoComissao.h>
#include <domain/comissao/cDPMovimentoComissaoParticipante.h>
#include <domain/resultados/cDPRetorno.h>

#include <com/Registry.h>
#include <rt/Date.h>

#include <algorithm>

namespace {

// Checks how commission movements and their participant rows are saved, deleted and loaded, by
// comparing the mapper's results with what the tables then hold. A save inserts when the object's
// Identificador is 0 and writes the new number back, so saving the same object again becomes an
// update; the tests reuse their objects to follow that path. Saves and deletes that touch several
// rows must take effect completely or not at all, which is tried by making the database refuse one
// step. The delete and load tests insert their rows directly through the fixture's helpers,
// without relying on the save.
class MovimentoComissaoTest : public MapeadoresComissoesTest {
protected:
    // Leaves the row's own Identificador at 0, which makes the save insert it; funcionario goes
    // into the participant's Identificador, a different number.
    static std::shared_ptr<cDPMovimentoComissaoParticipante> Parte(int funcionario, double percentual, double valor) {
        auto p = std::make_shared<cDPMovimentoComissaoParticipante>();
        p->Participante()->Identificador = funcionario;
        p->PercentualParticipacao = Moeda(percentual);
        p->ValorComissaoParticipante = Moeda(valor);
        return p;
    }
    // The column order here is the order of the values in the expected texts. The statement ends
    // with its ORDER BY so that a caller can append a LIMIT.
    static std::string Movimentos() {
        return "SELECT pk_movimento_comissao, fk_empresa, fk_grupo_participante, fk_item_venda, percentual_comissao, "
               "valor_comissao, tipo_movimento, fk_item_dev, data_movimento FROM tb_movimento_comissao ORDER BY 1";
    }

    cMapMovimentoComissao mapa;
};

TEST_F(MovimentoComissaoTest, RegistradoPeloProgId) {
    auto objeto = com::CreateObject("Jarnel.cMapMovimentoComissao");
    // The cast of a null pointer is null too, so this one check covers both the creation and the
    // interface.
    EXPECT_NE(std::dynamic_pointer_cast<cIMapMovimentoComissao>(objeto), nullptr);
}

TEST_F(MovimentoComissaoTest, AjusteManualSemItemEAtualizacaoGuardaAData) {
    auto ajuste = std::make_shared<cDPMovimentoComissao>();
    ajuste->IdEmpresa = 3;
    ajuste->GrupoParticipante()->Identificador = 2;
    ajuste->PercentualComissao = Moeda(1.5);
    ajuste->ValorComissao = Moeda(-12.34);
    ajuste->TipoMovimento = 3;
    ajuste->DataMovimento = rt::DateSerial(2025, 3, 14);
    // Created before the save so that it holds the statements the save sends.
    GravadorInstrucoes gravador;
    auto r = mapa.SalvarMovimentoComissao(ajuste);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(r->CodigoRegistro, 1);
    // The number written back turns the next save of this object into an update.
    EXPECT_EQ(ajuste->Identificador, 1);
    const auto& enviadas = gravador.Instrucoes();
    // Searched by its opening words, so the check does not depend on the insert's position among
    // the statements sent.
    auto insert = std::find_if(enviadas.begin(), enviadas.end(),
                               [](const std::string& s) { return s.rfind("INSERT INTO tb_movimento_comissao", 0) == 0; });
    ASSERT_NE(insert, enviadas.end());
    // The table would show NULL whether the column was left out or sent as NULL, so the text of
    // the statement is checked as well.
    EXPECT_EQ(insert->find("fk_item_venda"), std::string::npos) << *insert;
    EXPECT_EQ(Linhas(Movimentos()), "1,3,2,<NULL>,1.5000000,-12.3400000,3,<NULL>,2025-03-14");

    // Updated with a sold and a returned item, then without: the date stays.
    ajuste->IdItemVenda = 55;
    ajuste->IdItemDevolucao = 66;
    // A different date on purpose: the row must still show 2025-03-14 after the update.
    ajuste->DataMovimento = rt::DateSerial(2026, 1, 1);
    ASSERT_TRUE(mapa.SalvarMovimentoComissao(ajuste)->Resultado);
    EXPECT_EQ(Linhas(Movimentos()), "1,3,2,55,1.5000000,-12.3400000,3,66,2025-03-14");
    // Both 0 and -1 mean "no item" and must clear the stored 55 and 66 to NULL.
    ajuste->IdItemVenda = 0;
    ajuste->IdItemDevolucao = -1;
    r = mapa.SalvarMovimentoComissao(ajuste);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(Linhas(Movimentos()), "1,3,2,<NULL>,1.5000000,-12.3400000,3,<NULL>,2025-03-14");

    // No row has number 9, so the update changes nothing and must be reported as a failure; no box
    // is announced because the database raises no error.
    ajuste->Identificador = 9;
    r = mapa.SalvarMovimentoComissao(ajuste);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Houve um problema ao atualizar o movimento comissão!");
}

TEST_F(MovimentoComissaoTest, ParticipantesTodosOuNenhum) {
    // The trigger makes the database refuse participant 7, so the position of that participant in
    // the collection chooses the step at which the save fails.
    Db().Exec("CREATE FUNCTION recusa_participante_7() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "IF NEW.fk_participante = 7 THEN RAISE EXCEPTION 'recusado'; END IF; RETURN NEW; END $$; "
              "CREATE TRIGGER recusa_participante_7 BEFORE INSERT ON tb_movimento_comissao_participante FOR EACH ROW "
              "EXECUTE FUNCTION recusa_participante_7()");
    auto partes = std::make_shared<rt::Collection>();
    auto primeira = Parte(7, 50, 5);
    auto segunda = Parte(8, 30, 3);
    auto terceira = Parte(9, 20, 2);
    Acrescenta(*partes, primeira);
    Acrescenta(*partes, segunda);
    Acrescenta(*partes, terceira);
    int32_t movimento = 4;
    caixas->ExpectInputBox("");  // the refusal reported
    auto r = mapa.SalvarMovimentoComissaoParticipante(partes, movimento);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Houve um problema ao inserir o movimento comissão participante!");
    EXPECT_EQ(Db().CountRows("tb_movimento_comissao_participante"), 0);
    EXPECT_EQ(primeira->Identificador, 0);

    // The first row accepted, the refusal of the third undoes both others.
    primeira->Participante()->Identificador = 6;
    // Rows for 6 and 8 are accepted before 7 is refused, so an empty table afterwards proves that
    // they were rolled back.
    terceira->Participante()->Identificador = 7;
    caixas->ExpectInputBox("");
    r = mapa.SalvarMovimentoComissaoParticipante(partes, movimento);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(Db().CountRows("tb_movimento_comissao_participante"), 0);
    // The objects must return to 0 along with the rows. If they kept the numbers of undone
    // inserts, the next save would treat them as updates of rows that do not exist and fail, as
    // number 40 does below.
    EXPECT_EQ(primeira->Identificador, 0);
    EXPECT_EQ(segunda->Identificador, 0);

    terceira->Participante()->Identificador = 9;
    r = mapa.SalvarMovimentoComissaoParticipante(partes, movimento);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(r->CodigoRegistro, 3);
    // Numbering starts at 1 here, so the two undone attempts used up no numbers.
    EXPECT_EQ(Linhas("SELECT * FROM tb_movimento_comissao_participante ORDER BY 1"),
              "1,4,6,50.0000000,5.0000000|2,4,8,30.0000000,3.0000000|3,4,9,20.0000000,2.0000000");

    // An update of a row that is gone fails the whole save too.
    segunda->Identificador = 40;
    segunda->ValorComissaoParticipante = Moeda(9);
    r = mapa.SalvarMovimentoComissaoParticipante(partes, movimento);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Houve um problema ao atualizar o movimento comissão participante!");
    EXPECT_EQ(Linhas("SELECT valor_comissao_participante FROM tb_movimento_comissao_participante "
                     "ORDER BY pk_movimento_comissao_participante"),
              "5.0000000|3.0000000|2.0000000");

    // An empty collection counts as a failure but leaves the message blank, so callers must look
    // at Resultado and not at the text.
    auto vazia = std::make_shared<rt::Collection>();
    r = mapa.SalvarMovimentoComissaoParticipante(vazia, movimento);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "");
}

TEST_F(MovimentoComissaoTest, ExclusaoPeloItemVendaParticipantesPrimeiro) {
    Movimento(1, 1, "100", "NULL", 2, 10, 0);
    Movimento(2, 1, "200", "NULL", 2, 10, 0);
    Participa(1, 1, 10, 60, 6);
    Participa(2, 1, 20, 40, 4);
    Participa(3, 2, 10, 100, 10);
    int32_t item = 100;
    GravadorInstrucoes gravador;
    auto r = mapa.ExcluirMovimentoComissaoPeloIdVenda(item);
    EXPECT_TRUE(r->Resultado);
    // The result carries the sold item's number, not that of the deleted movement, which is 1.
    EXPECT_EQ(r->CodigoRegistro, 100);
    std::vector<std::string> deletes;
    // Cuts each delete at its WHERE, leaving the table name, to compare the order. Participant
    // rows hold the movement's number and not the item's, so they have to go while the movement
    // can still be found.
    for (const auto& s : gravador.Instrucoes())
        if (s.rfind("DELETE FROM", 0) == 0) deletes.push_back(s.substr(0, s.find(" WHERE")));
    EXPECT_EQ(deletes, (std::vector<std::string>{"DELETE FROM tb_movimento_comissao_participante",
                                                 "DELETE FROM tb_movimento_comissao"}));
    EXPECT_EQ(Linhas("SELECT pk_movimento_comissao FROM tb_movimento_comissao"), "2");
    EXPECT_EQ(Linhas("SELECT pk_movimento_comissao_participante FROM tb_movimento_comissao_participante"), "3");

    // An item with no commission is a success, so callers need not check for one before deleting.
    int32_t semComissao = 999;
    EXPECT_TRUE(mapa.ExcluirMovimentoComissaoPeloIdVenda(semComissao)->Resultado);

    // The movement's delete refused: its participants stay too.
    item = 200;
    Falha("tb_movimento_comissao", "DELETE");
    caixas->ExpectInputBox("");
    r = mapa.ExcluirMovimentoComissaoPeloIdVenda(item);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Houve um problema ao excluir a comissão!");
    // The participants are deleted first, so the row still being here shows that its delete was
    // undone when the second one failed.
    EXPECT_EQ(Db().CountRows("tb_movimento_comissao_participante"), 1);
    SemFalha();

    // This method takes the number of the participant row itself, not that of the item or the
    // movement.
    int32_t parte = 3;
    r = mapa.ExcluirMovComissaoParticipante(parte);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(r->CodigoRegistro, 3);
    EXPECT_EQ(Db().CountRows("tb_movimento_comissao_participante"), 0);
}

TEST_F(MovimentoComissaoTest, CargaDoItemTrazCadaColunaGuardada) {
    Funcionario(10, "Ana");
    Funcionario(20, "Bia");
    Grupo(5, 10, "Loja Centro");
    // Both items and a date are filled in, with distinct values, so a column loaded into the wrong
    // field shows up below.
    Movimento(3, 5, "100", "77", 2.5, 12.34, 1, "'2025-02-03'");
    Movimento(4, 5, "100", "NULL", 9, 9, 0);  // a second movement of the item is not read
    Movimento(6, 8, "300", "NULL", 9, 9, 0);  // its group is gone
    // The shares add up to the movement's value: 60 % of 12.34 is 7.404 and 40 % is 4.936.
    Participa(1, 3, 10, 60, 7.404);
    Participa(2, 3, 20, 40, 4.936);
    Participa(3, 3, 30, 10, 1);  // its employee is gone
    int32_t item = 100;
    auto mov = mapa.ObterDPMovComissaoVendas(item);
    ASSERT_NE(mov, nullptr);
    EXPECT_EQ(mov->Identificador, 3);
    EXPECT_EQ(mov->IdEmpresa, 3);
    EXPECT_EQ(mov->GrupoParticipante()->Identificador, 5);
    EXPECT_EQ(mov->GrupoParticipante()->NomeGrupoParticipante, "Loja Centro");
    EXPECT_EQ(mov->IdItemVenda, 100);
    EXPECT_EQ(mov->PercentualComissao, Moeda(2.5));
    EXPECT_EQ(mov->ValorComissao, Moeda(12.34));
    EXPECT_EQ(mov->TipoMovimento, 1);
    EXPECT_EQ(mov->IdItemDevolucao, 77);
    EXPECT_EQ(mov->DataMovimento, rt::DateSerial(2025, 2, 3));
    // Part 3 is absent from the expected list: a participant row whose employee does not exist is
    // left out of the load.
    EXPECT_EQ(Cada<cDPMovimentoComissaoParticipante>(mov->ColecaoComissaoParticipante(),
                                                     [](const cDPMovimentoComissaoParticipante& p) {
                                                         return std::to_string(p.Identificador) + " " +
                                                                std::to_string(p.Participante()->Identificador) + " " +
                                                                p.Participante()->NomeParticipante + " " +
                                                                std::to_string(p.PercentualParticipacao.ToDouble()) +
                                                                " " + std::to_string(p.ValorComissaoParticipante.ToDouble());
                                                     }),
              "1 10 Ana 60.000000 7.404000|2 20 Bia 40.000000 4.936000");

    // Loaded, edited and saved, the movement keeps what it had.
    mov->PercentualComissao = Moeda(3);
    // The save writes from the object, so a field that the load failed to fill would be lost from
    // the row here.
    ASSERT_TRUE(mapa.SalvarMovimentoComissao(mov)->Resultado);
    // LIMIT 1 picks movement 3, the lowest number, and leaves out 4 and 6.
    EXPECT_EQ(Linhas(Movimentos() + " LIMIT 1"), "3,3,5,100,3.0000000,12.3400000,1,77,2025-02-03");

    // Item 300 has a movement whose group does not exist and 999 has no movement at all. Both give
    // an object with Identificador 0 and not null, so that number is what a caller has to test.
    for (int32_t semLinha : {300, 999}) {
        auto vazio = mapa.ObterDPMovComissaoVendas(semLinha);
        ASSERT_NE(vazio, nullptr);
        EXPECT_EQ(vazio->Identificador, 0) << semLinha;
    }
}

}  // namespace
