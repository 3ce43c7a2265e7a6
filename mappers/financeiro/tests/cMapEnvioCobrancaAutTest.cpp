// The records of titles sent to automatic billing.

#include "MapeadoresTitulosFixture.h"

#include <mappers/financeiro/cMapEnvioCobrancaAut.h>

#include <core/cColecaoMetaDados.h>
#include <core/cDPMetaDados.h>
#include <domain/financeiro/cDPEnvioCobrancaAut.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <dlg/Dialogs.h>

#include <string>

namespace {

class EnvioCobranca : public MapeadoresTitulosTest {
protected:
    void SetUp() override {
        MapeadoresTitulosTest::SetUp();
        // The names are chosen to tell two orders apart: by trade name Ateliê Maria comes before
        // Bar do Zé, by legal name José would come before Maria. Title 13 sits in store 4 so that
        // the list can be seen to cross stores.
        Db().Exec("INSERT INTO cliente (codigo, razao_social, nome_fantasia) VALUES (41, 'Maria', 'Ateliê Maria'), "
                  "(42, 'José', 'Bar do Zé'); "
                  "INSERT INTO duplicata_receber (empresa, numero_do_documento, codigo_do_cliente, codigo_portador, "
                  "numero_da_duplicata, data_prorrogado, data_do_vencimento, saldo, nosso_numero) VALUES "
                  "(3, 11, 42, 6, 'A-11', '2024-03-01', '2024-03-01', 50, '901'), "
                  "(3, 12, 41, 6, 'A-12', '2024-03-02', '2024-03-02', 60, '902'), "
                  "(4, 13, 41, 6, 'A-13', '2024-03-03', '2024-03-03', 70, '903')");
    }
    // Store and title number identify the record. The date and time set here are deliberately
    // unlike the clock's, so a copied value would show up in the table.
    static std::shared_ptr<cDPEnvioCobrancaAut> Envio(int32_t empresa, int32_t titulo) {
        auto e = std::make_shared<cDPEnvioCobrancaAut>();
        e->DPFinanceiro()->IDFinanceiro = titulo;
        e->DPFinanceiro()->DPEmpresa()->Codigo = empresa;
        e->Data = rt::DateSerial(2020, 1, 1);  // not used: the clock dates the sending
        e->Horario = "01:02:03";
        return e;
    }
    // The key is the title number without the store, so the lists built here use a different
    // number for each title.
    static std::shared_ptr<rt::Collection> Colecao(std::initializer_list<std::shared_ptr<cDPEnvioCobrancaAut>> l) {
        auto c = std::make_shared<rt::Collection>();
        for (const auto& e : l)
            c->Add(rt::Variant(rt::ObjectPtr(e)), rt::Variant(std::to_string(e->DPFinanceiro()->IDFinanceiro)));
        return c;
    }
    // Walks the collection in its own order, so the text also checks the sorting. The name is read
    // from RazaoSocial, which this search fills with the trade name.
    std::string Lista(const std::shared_ptr<dtoTelasConsulta>& dto) {
        std::string r;
        for (const auto& e : *dto->colecao()) {
            auto envio = e.AsObject<cDPEnvioCobrancaAut>();
            auto t = envio->DPFinanceiro();
            r += (r.empty() ? "" : " ") + std::to_string(t->IDFinanceiro) + ":" + t->DPPessoa()->RazaoSocial + ":" +
                 t->NossoNumero + ":" + t->Saldo.ToString();
        }
        return r;
    }
};

TEST_F(EnvioCobranca, GravaComOHorarioDoRelogioEListaCadaTituloUmaVez) {
    cMapEnvioCobrancaAut mapa;
    {
        // The clock stays fixed until the block closes, so Salvar must run inside it for the
        // stored date and time to be predictable.
        rt::ScopedClock relogio(rt::DateFromParts(2024, 3, 5, 9, 8, 7));
        ASSERT_TRUE(mapa.Salvar(Colecao({Envio(3, 11), Envio(3, 12), Envio(4, 13)})));
    }
    EXPECT_EQ(Linhas("SELECT fk_empresa, fk_financeiro, dataenvio, hora FROM tb_cobrancaautomatica ORDER BY 2"),
              "3,11,2024-03-05,09:08:07|3,12,2024-03-05,09:08:07|4,13,2024-03-05,09:08:07");
    {
        rt::ScopedClock relogio(rt::DateFromParts(2024, 3, 6, 10, 0, 0));
        // Adds a second record for title 12 instead of replacing the first: the table now has four
        // rows, the list below three.
        ASSERT_TRUE(mapa.Salvar(Colecao({Envio(3, 12)})));  // sent again next day
    }
    auto dto = std::make_shared<dtoTelasConsulta>();
    ASSERT_TRUE(mapa.ObtemDadosTitulosEnviadoCobrancaAut(dto));
    // Every store, by the client's trade name, title 12 once.
    EXPECT_EQ(Lista(dto), "12:Ateliê Maria:902:60 13:Ateliê Maria:903:70 11:Bar do Zé:901:50");
    // The list is keyed by title number. The date is the clock's 5 March 2024, not the 2020 date
    // set in Envio.
    EXPECT_EQ(dto->colecao()->ItemAs<cDPEnvioCobrancaAut>(rt::Variant("11"))->Data, rt::DateSerial(2024, 3, 5));

    // The search fields, and a search by the name the list shows.
    std::shared_ptr<cColecaoMetaDados> campos;
    std::vector<std::shared_ptr<cDPMetaDados>> metaDados;
    mapa.PreencheComboPesquisa(campos, metaDados);
    ASSERT_EQ(metaDados.size(), 4u);
    auto porNome = std::make_shared<dtoTelasConsulta>();
    // The label must be one that PreencheComboPesquisa registered. "Bar" begins the trade name of
    // client 42, whose legal name is José.
    porNome->Condicao = campos->CondicaoCriterio("Nome Cliente", "Inicia", "Bar");
    ASSERT_NE(porNome->Condicao, nullptr);
    ASSERT_TRUE(mapa.ObtemDadosTitulosEnviadoCobrancaAut(porNome));
    EXPECT_EQ(Lista(porNome), "11:Bar do Zé:901:50");
    auto nenhum = std::make_shared<dtoTelasConsulta>();
    nenhum->Condicao = campos->CondicaoCriterio("N. Título", "Igual", "Z-0");
    // The return value cannot tell a caller whether something was found; the collection's count
    // can.
    EXPECT_TRUE(mapa.ObtemDadosTitulosEnviadoCobrancaAut(nenhum));  // true also with no row
    EXPECT_EQ(nenhum->colecao()->Count(), 0);

    // Excluir removes the record of that store and title only.
    ASSERT_TRUE(mapa.Excluir(Envio(3, 12)));
    // Title 12 had records of 5 and 6 March and one call removes both. The next check shows that
    // the titles themselves stay.
    EXPECT_EQ(Linhas("SELECT fk_empresa, fk_financeiro FROM tb_cobrancaautomatica ORDER BY 2"), "3,11|4,13");
    EXPECT_EQ(Linhas("SELECT count(*) FROM duplicata_receber"), "3");
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(EnvioCobranca, TerceiroFalhaNadaFicaEUmaMensagem) {
    // The trigger refuses title 13, the last of the three, so two inserts have already succeeded
    // when the error comes. An empty table afterwards shows that the whole list is saved or none
    // of it.
    Db().Exec("CREATE OR REPLACE FUNCTION falha_injetada() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "IF NEW.fk_financeiro = 13 THEN RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$; "
              "CREATE TRIGGER falha_injetada BEFORE INSERT ON tb_cobrancaautomatica FOR EACH ROW "
              "EXECUTE FUNCTION falha_injetada()");
    // The answers to the dialogs are queued before Salvar, which opens them while it handles the
    // error.
    caixas->ExpectInputBox("").ExpectMsgBox(dlg::vbOK);
    cMapEnvioCobrancaAut mapa;
    EXPECT_FALSE(mapa.Salvar(Colecao({Envio(3, 11), Envio(3, 12), Envio(4, 13)})));
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_cobrancaautomatica"), "0");
    int mensagens = 0;
    // Each matching prompt adds 1, so the sum shows that the user is told once for the whole list,
    // not once per title.
    for (const auto& b : caixas->Boxes()) mensagens += b.prompt == "Inconsistência na atualização dos dados";
    EXPECT_EQ(mensagens, 1);
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
}

}  // namespace
