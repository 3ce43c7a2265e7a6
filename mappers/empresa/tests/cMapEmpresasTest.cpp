/*
 * Runs the company mapper and the date mapper against a real database and compares the stored rows
 * as text. Each test announces the dialogs it expects on caixas before the call that shows them,
 * then checks the result, the tables and often the log. The fixture supplies one city, ready-made
 * companies and small wrappers that call the mappers through their interfaces. The search cases
 * run as a parameterized test over a table of field, criterion, filter and expected codes.
 */
#include "MapeadoresEmpresaFixture.h"

#include <mappers/empresa/cMapEmpresaDataAt.h>
#include <mappers/empresa/cMapEmpresas.h>

#include <domain/empresa/cDPDatasAtualizacoes.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <core/TransacaoPersistencia.h>

#include <dlg/Dialogs.h>
#include <com/Registry.h>

namespace {

class EmpresasTest : public MapeadoresEmpresaTest {
protected:
    void SetUp() override {
        MapeadoresEmpresaTest::SetUp();
        // City 10 is the one that Empresa() refers to. Other codes, such as 99, serve as cities
        // that do not exist.
        Db().Exec("INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (10, 'Maringá', 'PR')");
    }
    // Codigo 0 asks the mapper for the next free code. The members left unset show how defaults
    // are stored, for example NULL for the date backup.
    static std::shared_ptr<cDPEmpresas> Empresa(int32_t codigo, const std::string& nome) {
        auto e = std::make_shared<cDPEmpresas>();
        e->Codigo = codigo;
        e->Nome = nome;
        e->Fantasia = nome + " Fantasia";
        e->CodCidade = 10;
        // Four decimals, so a loss of precision on the way to the table would show.
        e->Dolar = rt::Currency::FromDouble(5.4321);
        e->CodigoCNAE = 4751201;
        // The apostrophe would end the SQL literal early if the mapper did not quote it.
        e->CodigoIest = "IE'ST";
        return e;
    }
    // Keys are the positions "1", "2" and so on, not the company codes, so two companies with code
    // 0 or the same code can be in one collection.
    static std::shared_ptr<rt::Collection> Colecao(std::initializer_list<std::shared_ptr<cDPEmpresas>> empresas) {
        auto c = std::make_shared<rt::Collection>();
        int i = 0;
        for (auto& e : empresas) c->Add(rt::Variant(rt::ObjectPtr(e)), rt::Variant(std::to_string(++i)));
        return c;
    }
    // The members as the creators hand them out, through the interface.
    static bool Salva(cIMapCadEmpresas&& mapa, std::shared_ptr<rt::Collection> colecao, bool alterar) {
        // Salvar takes its flags by reference, so a named variable is needed even though the test
        // has no use for it.
        bool numeracao = false;
        return mapa.Salvar(colecao, alterar, numeracao);
    }
    // For a mapper that has a name. std::move only selects the overload above; nothing is moved
    // out, and the mapper can be used again afterwards.
    static bool Salva(cIMapCadEmpresas& mapa, std::shared_ptr<rt::Collection> colecao, bool alterar) {
        return Salva(std::move(mapa), std::move(colecao), alterar);
    }
    // The code and name are taken by value because Excluir wants non-const references, which
    // literals cannot bind to.
    static bool Exclui(cIMapCadEmpresas&& mapa, int32_t empresa, std::string nome) {
        return mapa.Excluir(empresa, nome);
    }
    // A backup date of 17/12/2026 attached to the company (which must
    // outlive it).
    static std::shared_ptr<cDPDatasAtualizacoes> DataDeBackup(cDPEmpresas& empresa) {
        auto data = std::make_shared<cDPDatasAtualizacoes>();
        data->tipo = eTipoDatasVerificacaoSistema::DataBackup;
        data->Data = rt::DateSerial(2026, 12, 17);
        empresa.AdicioneDatasAtualizacoes(data);
        return data;
    }
    // A null result means that the company was not found. Otherwise e no longer points to the
    // object made here but to the one the mapper read.
    std::shared_ptr<cDPEmpresas> Le(int32_t codigo) {
        auto e = std::make_shared<cDPEmpresas>();
        e->Codigo = codigo;
        if (!cMapEmpresas().PreencheDPEmpresa(e)) return nullptr;
        return e;
    }
};

TEST_F(EmpresasTest, InsercaoTomaProximoCodigoOuOQueTraz) {
    cMapEmpresas mapa;
    auto nova = Empresa(0, "Loja Um");
    caixas->ExpectMsgBox();
    ASSERT_TRUE(Salva(mapa, Colecao({nova}), false));
    EXPECT_EQ(caixas->LastBox().prompt, "Dados Atualizados com sucesso!");
    // The table was empty, so the next code is 1, and it has to arrive in the caller's own object.
    EXPECT_EQ(nova->Codigo, 1);
    auto sete = Empresa(7, "Loja Sete");
    caixas->ExpectMsgBox();
    ASSERT_TRUE(Salva(mapa, Colecao({sete}), false));
    // The first company took 1 and the second kept the 7 it came with.
    EXPECT_EQ(Linhas("SELECT codigo, nome, cod_cidade, dolar, backup FROM empresas ORDER BY codigo"),
              "1,Loja Um,10,5.4321,<NULL>|7,Loja Sete,10,5.4321,<NULL>");
    EXPECT_EQ(Linhas("SELECT id_empresa, codigo_cnae, codigo_iest FROM empresa_adicional ORDER BY 1"),
              "1,4751201,IE'ST|7,4751201,IE'ST");
    // Ordered by text, so "Loja Sete" comes before "Loja Um" although it was saved later.
    EXPECT_EQ(Linhas("SELECT historico, tela, codigo_usuario FROM log_senhas ORDER BY historico"),
              "Inclusão da Empresa Loja Sete,Cadastro de Empresa,5|Inclusão da Empresa Loja Um,Cadastro de Empresa,5");

    // A code already taken rolls the whole save back.
    auto repetida = Empresa(7, "Outra");
    // A failing save shows two dialogs: the input box that reports the database error and then the
    // message that the save failed.
    caixas->ExpectInputBox("").ExpectMsgBox();
    // Company 8 is valid and goes first, so it has been inserted by the time the second 7 fails.
    // Its absence afterwards proves the rollback.
    EXPECT_FALSE(Salva(mapa, Colecao({Empresa(8, "Oito"), repetida}), false));
    EXPECT_EQ(caixas->LastBox().prompt, "Inconsistência na atualização dos dados");
    EXPECT_EQ(Linhas("SELECT count(*) FROM empresas WHERE codigo = 8"), "0");
}

TEST_F(EmpresasTest, AlteracaoGuardaNumeracoesECriaDadosAdicionais) {
    // Inserted directly, so the company has no row in empresa_adicional. The values of the
    // numbering columns differ from those the object gets below.
    Db().Exec("INSERT INTO empresas (codigo, nome, nota_fiscal, orcamento, pedido_industria, consumidor_final, "
              "ultimo_contrato, modelo_nf_servico, serie_nf_servico, central, opt_sn, inccult, cmc) VALUES "
              "(2, 'Velha', 150, 33, 'PI9', 4, 12, 'M1', 'S1', 1, 1, 2, 'CMC-7')");
    // Also shows that a company without further data can be read at all, which depends on the LEFT
    // JOIN.
    auto e = Le(2);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Opt_SN, 1);
    EXPECT_EQ(e->IncCult, 2);
    EXPECT_EQ(e->CMC, "CMC-7");
    e->Nome = "Nova";
    // From here to SerieNfServico the object gets values that a change must not write. If one of
    // these columns were marked as changeable, its value here would replace the one in the table.
    e->NotaFiscal = 1;
    e->Orcamento = 1;
    e->PedidoIndustria = "x";
    e->ConsumidorFinal = 0;
    e->UltimoContrato = 0;
    e->ModeloNfServico = "";
    e->SerieNfServico = "";
    // Unlike the members above, this one must reach the table: central is written by the second
    // update.
    e->Central = 3;
    e->CodigoCNAE = 99;
    caixas->ExpectMsgBox();
    ASSERT_TRUE(Salva(cMapEmpresas(), Colecao({e}), true));
    // Only nome and central differ from the inserted row. opt_sn, inccult and cmc were read and
    // written back, so they show that the round trip keeps them.
    EXPECT_EQ(Linhas("SELECT nome, nota_fiscal, orcamento, pedido_industria, consumidor_final, ultimo_contrato, "
                     "modelo_nf_servico, serie_nf_servico, central, opt_sn, inccult, cmc FROM empresas"),
              "Nova,150,33,PI9,4,12,M1,S1,3,1,2,CMC-7");
    EXPECT_EQ(Linhas("SELECT id_empresa, codigo_cnae FROM empresa_adicional"), "2,99");
    // A single log line, although the change took several statements.
    EXPECT_EQ(Linhas("SELECT historico, tela FROM log_senhas"), "Alteração da Empresa Nova,Cadastro de Empresa");

    e->CodigoCNAE = 100;  // the row exists now: changed, not inserted again
    caixas->ExpectMsgBox();
    ASSERT_TRUE(Salva(cMapEmpresas(), Colecao({e}), true));
    EXPECT_EQ(Linhas("SELECT id_empresa, codigo_cnae FROM empresa_adicional"), "2,100");
}

TEST_F(EmpresasTest, SalvarAEmpresaLogadaAPoeDeNovoEmCinco) {
    Db().Exec("INSERT INTO empresas (codigo, nome) VALUES (1, 'Logada'), (2, 'Outra')");
    // An object separate from those read later with the same code, so the checks below can tell by
    // pointer which one is shared.
    auto logada = std::make_shared<cDPEmpresas>();
    logada->Codigo = 1;
    prps.CompartilharObj("5", logada);

    auto outra = Le(2);
    caixas->ExpectMsgBox();
    ASSERT_TRUE(Salva(cMapEmpresas(), Colecao({outra}), true));
    // Pointers are compared: saving company 2 must leave the very same object in place.
    EXPECT_EQ(prps.ObtenhaObjComo<cDPEmpresas>("5"), logada);

    auto salva = Le(1);
    salva->Fantasia = "Nova Fantasia";
    caixas->ExpectMsgBox();
    ASSERT_TRUE(Salva(cMapEmpresas(), Colecao({salva}), true));
    // The saved object itself is shared now, not a copy of it.
    EXPECT_EQ(prps.ObtenhaObjComo<cDPEmpresas>("5"), salva);

    // A save that fails leaves it alone.
    auto falha = Empresa(1, "Repetida");
    caixas->ExpectInputBox("").ExpectMsgBox();
    EXPECT_FALSE(Salva(cMapEmpresas(), Colecao({falha}), false));
    EXPECT_EQ(prps.ObtenhaObjComo<cDPEmpresas>("5"), salva);

    // No input box is expected here: an empty collection is refused before any statement can fail.
    caixas->ExpectMsgBox();
    EXPECT_FALSE(Salva(cMapEmpresas(), Colecao({}), false));  // nothing to save
    EXPECT_EQ(caixas->LastBox().prompt, "Inconsistência na atualização dos dados");
}

TEST_F(EmpresasTest, ConsultaTodasComDatasPorTipo) {
    // Company 3 is inserted before company 1 so that the order of the result cannot come from the
    // order of insertion. City 99 does not exist, which tests the join without a match.
    Db().Exec("INSERT INTO empresas (codigo, nome, cod_cidade) VALUES (3, 'Três', 10), (1, 'Um', 99); "
              "INSERT INTO tb_data_atualizacao VALUES (3, 2, '2026-01-10'), (3, 3, '2026-02-20')");
    auto dto = std::make_shared<dtoTelasConsulta>();
    ASSERT_TRUE(cMapEmpresas().ObtemDadosEmpresa(dto));
    auto col = dto->colecao();
    ASSERT_EQ(col->Count(), 2);
    auto tres = col->ItemAs<cDPEmpresas>(rt::Variant("3"));
    // The number 1 is a position and not a key. Company 1 stands there because the query orders by
    // code.
    EXPECT_EQ(col->ItemAs<cDPEmpresas>(rt::Variant(1))->Codigo, 1);  // code order
    EXPECT_EQ(tres->ChaveColecao, 3);
    EXPECT_EQ(tres->NomeCidade, "Maringá");
    EXPECT_EQ(col->ItemAs<cDPEmpresas>(rt::Variant("1"))->NomeCidade, "");
    // A company without dates has an empty collection, not a null one.
    EXPECT_EQ(col->ItemAs<cDPEmpresas>(rt::Variant("1"))->colDatasAtualizacoes()->Count(), 0);
    auto datas = tres->colDatasAtualizacoes();
    ASSERT_EQ(datas->Count(), 2);
    // The dates are keyed by their kind as text, so "3" is the date of kind 3, 20/02/2026.
    EXPECT_EQ(rt::Year(datas->ItemAs<cDPDatasAtualizacoes>(rt::Variant("3"))->Data), 2026);
    EXPECT_EQ(rt::Month(datas->ItemAs<cDPDatasAtualizacoes>(rt::Variant("3"))->Data), 2);
    // Each date must point back to the same company object that is in the collection.
    EXPECT_EQ(datas->ItemAs<cDPDatasAtualizacoes>(rt::Variant("2"))->DPEmpresa(), tres);

    auto nenhuma = std::make_shared<dtoTelasConsulta>();
    nenhuma->Codigo = "9";
    EXPECT_FALSE(cMapEmpresas().ObtemDadosEmpresa(nenhuma));
    auto mantida = Empresa(9, "Minha");
    // Keeps the pointer, to show that a search without a result does not replace the caller's
    // object.
    auto antes = mantida;
    EXPECT_FALSE(cMapEmpresas().PreencheDPEmpresa(mantida));
    EXPECT_EQ(mantida, antes);
}

TEST_F(EmpresasTest, GuardarUmaDataTrocaSoADoMesmoTipo) {
    // The backup date is stored as kind 3. Company 3 also has a date of kind 2, and company 4 one
    // of kind 3, so a delete that ignored either the kind or the company would be noticed.
    Db().Exec("INSERT INTO empresas (codigo, nome) VALUES (3, 'Três'), (4, 'Quatro'); "
              "INSERT INTO tb_data_atualizacao VALUES (3, 2, '2026-01-10'), (3, 3, '2026-02-20'), (4, 3, '2026-03-01')");
    auto empresa = Empresa(3, "Três");
    auto data = DataDeBackup(*empresa);
    cMapEmpresaDataAt datas;
    ASSERT_TRUE(datas.PersisteDadosnaTabela(data));
    EXPECT_EQ(Linhas("SELECT fk_empresa, tipo_atualizacao, data::date FROM tb_data_atualizacao ORDER BY 1, 2"),
              "3,2,2026-01-10|3,3,2026-12-17|4,3,2026-03-01");
    // The object passed is of kind 3, yet the date of kind 2 goes too: Excluir uses only its
    // company.
    ASSERT_TRUE(datas.Excluir(data));
    EXPECT_EQ(Linhas("SELECT fk_empresa, tipo_atualizacao FROM tb_data_atualizacao"), "4,3");
}

// The old date leaves only with the new one in: a failure at either write
// keeps the old one, and the same save once the fault is gone stores one
// date of the kind; inside a caller's transaction it is part of it.
TEST_F(EmpresasTest, DataNovaEAAntigaNumaUnidade) {
    Db().Exec("INSERT INTO empresas (codigo, nome) VALUES (3, 'Três'); "
              "INSERT INTO tb_data_atualizacao VALUES (3, 3, '2026-02-20')");
    auto empresa = Empresa(3, "Três");
    auto data = DataDeBackup(*empresa);
    cMapEmpresaDataAt datas;
    // Both writes are made to fail in turn, so the test does not depend on which of them the
    // mapper runs first.
    for (const char* evento : {"INSERT", "DELETE"}) {
        SCOPED_TRACE(evento);
        // Makes the given event on this table fail until SemFalha() is called.
        Falha("tb_data_atualizacao", evento);
        caixas->ExpectInputBox("");
        EXPECT_FALSE(datas.PersisteDadosnaTabela(data));
        EXPECT_EQ(Linhas("SELECT tipo_atualizacao, data::date FROM tb_data_atualizacao"), "3,2026-02-20");
        // Must come before the next round and the save after the loop, which would otherwise still
        // hit this fault.
        SemFalha();
    }
    ASSERT_TRUE(datas.PersisteDadosnaTabela(data));
    EXPECT_EQ(Linhas("SELECT tipo_atualizacao, data::date FROM tb_data_atualizacao"), "3,2026-12-17");

    data->Data = rt::DateSerial(2027, 1, 5);
    {
        // The caller's own transaction, opened around the mapper. The inner save succeeds but must
        // not commit by itself, or 05/01/2027 would remain after the block.
        cGerentePersistencia g;
        TransacaoPersistencia transacao(g);
        ASSERT_TRUE(datas.PersisteDadosnaTabela(data));
    }  // not confirmed: undone with the caller's transaction
    EXPECT_EQ(Linhas("SELECT tipo_atualizacao, data::date FROM tb_data_atualizacao"), "3,2026-12-17");
}

// One search and its expected outcome. codigos lists the codes in result order, separated by
// commas, or is "<nothing>" when the search must be refused.
struct CasoBusca {
    const char* campo;
    const char* criterio;
    const char* filtro;
    const char* codigos;
};

class EmpresaBusca : public EmpresasTest, public ::testing::WithParamInterface<CasoBusca> {};

TEST_P(EmpresaBusca, CriterioDaTelaDeConsulta) {
    // The rows go in as 5, 2, 9, so an expected "2,5,9" also checks the ordering by code. Company
    // 2 has neither city nor cgc, which lets the searches on those fields run over NULL.
    Db().Exec("INSERT INTO empresas (codigo, nome, fantasia, cod_cidade, cgc) VALUES "
              "(5, 'Casa Azul', 'Azul', 10, '11.222.333/0001-81'), (2, 'Loja da Casa', 'Casa', NULL, NULL), "
              "(9, 'Mercado', 'Merc', 10, '44.555.666/0001-10')");
    const auto& c = GetParam();
    const bool recusa = std::string(c.codigos) == "<nothing>";
    // A refused search reports itself in one input box.
    if (recusa) caixas->ExpectInputBox("");
    std::string campo = c.campo, criterio = c.criterio, filtro = c.filtro;
    auto col = cMapEmpresas().ObterEmpresas(campo, criterio, filtro);
    if (recusa) {
        EXPECT_EQ(col, nullptr);
        return;
    }
    ASSERT_NE(col, nullptr);
    std::string r;
    // Read by the keys "1", "2" and so on, which checks the keys together with the order.
    for (int32_t i = 1; i <= col->Count(); ++i)
        r += (i > 1 ? "," : "") + std::to_string(col->ItemAs<cDPEmpresas>(rt::Variant(std::to_string(i)))->Codigo);
    EXPECT_EQ(r, c.codigos);
}

// Text is compared without regard to case: "casa" finds "Casa Azul" by its start, and "CASA" finds
// "Loja da Casa" by its end. "maring" gives 5 and 9 only, since company 2 has no city. The last
// two cases put SQL in the field name and in the filter of a numeric field, and both must be
// refused.
INSTANTIATE_TEST_SUITE_P(
    Criterios, EmpresaBusca,
    ::testing::Values(CasoBusca{"Razão Social", "Contém", "", "2,5,9"},  // empty filter: every company
                      CasoBusca{"Razão Social", "Inicia", "casa", "5"},
                      CasoBusca{"Razão Social", "Termina", "CASA", "2"},
                      CasoBusca{"Nome Fantasia", "Igual", "casa", "2"},
                      CasoBusca{"Código", "Maior", "2", "5,9"},
                      CasoBusca{"codigo", "Diferente", "5", "2,9"},
                      CasoBusca{"Cidade", "Contém", "maring", "5,9"},
                      CasoBusca{"CNPJ", "Inicia", "44.555", "9"},
                      CasoBusca{"nome; DELETE FROM empresas", "Contém", "x", "<nothing>"},
                      CasoBusca{"Código", "Maior", "2 OR 1=1", "<nothing>"}));

TEST_F(EmpresasTest, ExclusaoPerguntaAntes) {
    Db().Exec("INSERT INTO empresas (codigo, nome) VALUES (4, 'Quatro'); "
              "INSERT INTO empresa_adicional (id_empresa) VALUES (4)");
    // The first round answers No and must leave the row; the second answers Yes on the same data.
    caixas->ExpectMsgBox(dlg::vbNo);
    EXPECT_FALSE(Exclui(cMapEmpresas(), 4, "Quatro"));
    EXPECT_EQ(caixas->LastBox().prompt, "Confirma Exclusão do Registro?");
    EXPECT_EQ(Linhas("SELECT count(*) FROM empresas"), "1");
    caixas->ExpectMsgBox(dlg::vbYes);
    EXPECT_TRUE(Exclui(cMapEmpresas(), 4, "Quatro"));
    // The sum is 0 only if both tables are empty, so one query covers the company and its further
    // data.
    EXPECT_EQ(Linhas("SELECT (SELECT count(*) FROM empresas) + (SELECT count(*) FROM empresa_adicional)"), "0");
    // One line only: the attempt answered with No leaves no trace in the log. The spaces before
    // the screen name are expected.
    EXPECT_EQ(Linhas("SELECT historico, tela FROM log_senhas"), "Exclusão da Empresa Quatro,   Cadastro de Empresa");
}

// Creation by ProgID depends on the registration in each mapper's source and on the object
// offering the interface asked for. A missing one shows here as an exception.
TEST_F(EmpresasTest, CriadosPeloProgIdRespondemPelaInterface) {
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapCadEmpresas>("Jarnel.cMapEmpresas"));
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapEmpresaDataAt>("Jarnel.cMapEmpresaDataAt"));
}

}  // namespace
