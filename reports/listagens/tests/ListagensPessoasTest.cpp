// The client and person listings laid out from rows built by hand (the
// analytic one reading each client's e-mails from the real database): the
// report display choosing the listing by the request's kind, the synthetic
// listing's eight detail layouts, the state registration for an identity
// that is not a number, the tax column, the group and report counts, the
// e-mail kinds, one billing block per client, and a listing longer than
// 32,767 rows; and both listings over clients of the database streamed from
// the listing's controller to the preview: the same pages as from the
// collection, a stream cut short showing none, a refused condition opening
// no listing.
#include <reports/tests/RelatoriosTest.h>
#include <reports/tests/PaginasImpressas.h>

#include <reports/listagens/ar_ListClienteAnalitico.h>
#include <reports/listagens/ar_ListPessoaSintetico.h>

#include <com/Registry.h>
#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <domain/interfaces/cICtrlListagemdeClientes.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIMapCliente.h>
#include <domain/pessoas/dtoListagemClientes.h>
#include <domain/relatorios/LinhasRelatorio.h>
#include <domain/relatorios/dtoRelatorioPessoa.h>

#include <report/Document.h>
#include <report/Viewer.h>

#include <rt/Strings.h>

#include <gmock/gmock.h>

#include <algorithm>


namespace {

using Strings = std::vector<std::string>;

std::shared_ptr<dtoRelatorioPessoa> Pessoa(int32_t codigo, const std::string& nome, const std::string& grupo) {
    auto p = std::make_shared<dtoRelatorioPessoa>();
    p->Codigo = codigo;
    p->RazaoSocial = nome;
    p->Identidade = "123456";
    p->InscricaoEstadual = "ISENTO";
    p->Cgc = "12345678909";
    p->Telefone = "4133334444";
    p->Endereco = "RUA " + nome;
    p->Cidade = "CURITIBA";
    p->UF = "PR";
    p->Observacoes = "SEM RESTRICAO";
    p->EnderecoCobranca = "COBRANCA " + nome;
    p->CepCobranca = "80000000";
    p->Agrupador = grupo;
    p->NomeAgrupador = "GRUPO " + grupo;
    p->DefinicaoAgrupamento = "Vendedor";
    p->ReducaoIcms = 12.5;
    return p;
}

std::shared_ptr<rt::Collection> PessoasListadas(std::vector<std::shared_ptr<dtoRelatorioPessoa>> pessoas) {
    auto c = std::make_shared<rt::Collection>();
    for (const auto& p : pessoas) c->Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant(std::to_string(c->Count() + 1)));
    return c;
}

Strings Textos(const rpt::Document& doc, const std::string& controle) {
    Strings r;
    for (const rpt::Page& p : doc.Pages())
        for (const std::string& t : p.Texts(controle)) r.push_back(t);
    return r;
}

// The top of the first printed item of a control, from the top of the first detail band.
int TopoNoDetalhe(const rpt::Page& p, const std::string& controle) {
    const int detalhe = p.BandTops("Detail").front();
    for (const rpt::Item& it : p.Items)
        if (it.Control == controle) return it.Top - detalhe;
    return -1;
}

class ListagensPessoas : public RelatoriosTest {
protected:
    template <class L>
    rpt::Document Executa(std::shared_ptr<dtoListagemClientes> pedido, std::shared_ptr<rt::Collection> linhas) {
        auto l = rpt::New<L>();
        l->IListagemCliente = std::move(pedido);
        l->colTitulos = std::move(linhas);
        return rpt::Run(*l);
    }
    static std::shared_ptr<dtoListagemClientes> Pedido(bool endereco, bool observacoes, bool cobranca) {
        auto r = std::make_shared<dtoListagemClientes>();
        r->NomeRelatorio = "Listagem de Clientes";
        r->ApresentaEndereco = endereco;
        r->ApresentaObservacoes = observacoes;
        r->ApresentaEndCobranca = cobranca;
        return r;
    }
};

TEST_F(ListagensPessoas, TheDisplayChoosesTheListingByTheRequestsKind) {
    auto display = com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
    for (auto [tipo, layout] : {std::pair{"1 - Sintético", "ar_ListPessoaSintetico"},
                                std::pair{"2 - Analítico", "ar_ListClienteAnalitico"}}) {
        SCOPED_TRACE(tipo);
        auto pedido = Pedido(false, false, false);
        pedido->TipoRelatorio = tipo;
        std::string nome;
        Strings codigos;
        telas->ExpectModal("Visualizador", [&](ui::Form& f) {
            auto& preview = dynamic_cast<rpt::Viewer&>(f);
            nome = preview.Layout()->Name;
            for (const char* c : {"txt_codigopessoa", "txtCodigo"})
                for (const std::string& t : preview.Doc().Page(0).Texts(c)) codigos.push_back(t);
            preview.Unload();
        });
        display->RelatorioListagemCliente(pedido, PessoasListadas({Pessoa(7, "ANA", "1")}));
        EXPECT_EQ(nome, layout);
        EXPECT_EQ(codigos, Strings{"7"});
    }
}

TEST_F(ListagensPessoas, TheEightDetailLayoutsOfTheSyntheticListing) {
    struct Caso {
        bool a, o, b;
        int altura;      // the detail's height, rows without billing
        int topoObs;     // the notes block's frame from the top of the detail, -1 hidden
        int cobranca;    // the billing block from the top of the detail, -1 none
    };
    const Caso casos[] = {
        {true, false, false, 600, -1, -1},  {false, true, false, 780, 285, -1}, {true, true, false, 1050, 585, -1},
        {true, false, true, 0, -1, 709},    {false, false, true, 0, -1, 283},   {false, true, true, 0, 285, 850},
        {true, true, true, 0, 585, 1134},   {false, false, false, 255, -1, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.a) + std::to_string(c.o) + std::to_string(c.b));
        const auto doc = Executa<ar_ListPessoaSintetico>(Pedido(c.a, c.o, c.b), PessoasListadas({Pessoa(7, "ANA", "1")}));
        const rpt::Page p = doc.Page(0);
        EXPECT_EQ(p.Texts("frm_endereco_txtEndereco").size(), c.a ? 1u : 0u);
        EXPECT_EQ(TopoNoDetalhe(p, "frm_observacoes"), c.topoObs);
        EXPECT_EQ(TopoNoDetalhe(p, "lblEnderecoCobranca"), c.cobranca);
        if (c.altura) {
            ASSERT_FALSE(p.BandsPrinted.empty());
            for (const auto& b : p.BandsPrinted)
                if (b.Section == "Detail") EXPECT_EQ(b.Height, c.altura);
        }
        EXPECT_EQ(p.Texts("txtEndereco"), c.b ? Strings{"COBRANCA ANA"} : Strings{});
    }
}

TEST_F(ListagensPessoas, SyntheticColumnsCountsAndTheTaxColumn) {
    auto ana = Pessoa(7, "ANA", "1");
    auto beto = Pessoa(8, "BETO", "1");
    beto->Identidade = "MG-12.345";  // not a number: the state registration shows
    beto->InscricaoEstadual = "9012345";
    auto caio = Pessoa(9, "CAIO", "2");
    auto pedido = Pedido(false, false, false);
    auto doc = Executa<ar_ListPessoaSintetico>(pedido, PessoasListadas({ana, beto, caio}));
    EXPECT_EQ(Textos(doc, "lbl_tiporelatorio"), Strings{"Listagem de Clientes"});
    EXPECT_EQ(Textos(doc, "txt_pessoa"), (Strings{"ANA", "BETO", "CAIO"}));
    EXPECT_EQ(Textos(doc, "txt_inscricao"), (Strings{"123456", "9012345", "123456"}));
    EXPECT_EQ(Textos(doc, "txtNomeAgrupador"), (Strings{"GRUPO 1", "GRUPO 2"}));
    EXPECT_EQ(Textos(doc, "txtQuantidadeGrupo"), (Strings{"2", "1"}));
    EXPECT_EQ(Textos(doc, "txtQuantidadeRelatorio"), Strings{"3"});
    EXPECT_TRUE(Textos(doc, "txt_redicms").empty());
    for (const std::string& linha : Textos(doc, "lbl_filtro")) EXPECT_EQ(linha, "") << "no filter lines";

    pedido->ApresentaTributacao = true;
    doc = Executa<ar_ListPessoaSintetico>(pedido, PessoasListadas({ana}));
    EXPECT_EQ(Textos(doc, "txt_redicms"), Strings{"12,50"});
    EXPECT_EQ(Textos(doc, "lblredicms"), Strings{"Rd.ICMS%"});
    for (const rpt::Item& it : doc.Page(0).Items)
        if (it.Control == "txt_pessoa") EXPECT_EQ(it.Width, 2976);
}

TEST_F(ListagensPessoas, EmailKindNames) {
    const std::pair<int16_t, const char*> casos[] = {{1, "Pessoal"}, {2, "Comercial"}, {3, "Financeiro"},
                                                     {4, "Outro"},   {5, "NFe"},       {6, "Cobrança"},
                                                     {7, "Boletos"}, {9, "Sem Tipo"},  {0, "Sem Tipo"}};
    for (auto [tipo, nome] : casos) EXPECT_EQ(ar_ListClienteAnalitico::TipoEmail(tipo), nome) << tipo;
}

TEST_F(ListagensPessoas, TheAnalyticListingPrintsTheFirstEmailAndOneBillingBlockPerClient) {
    Db().Exec(
        "DELETE FROM tb_email_cliente; DELETE FROM tb_email; DELETE FROM cliente; "
        "INSERT INTO cliente (codigo, razao_social) VALUES (7, 'ANA'), (8, 'BETO'), (9, 'CAIO'); "
        "INSERT INTO tb_email (pk_email, email, descricao, tipo_email) VALUES "
        "(1, 'beto@exemplo.com.br', '', 6), (2, 'beto2@exemplo.com.br', '', 1), (3, 'caio@exemplo.com.br', '', 9); "
        "INSERT INTO tb_email_cliente (fk_email, fk_cliente) VALUES (1, 8), (2, 8), (3, 9)");
    auto pedido = Pedido(false, false, false);
    const auto doc =
        Executa<ar_ListClienteAnalitico>(pedido, PessoasListadas({Pessoa(7, "ANA", "1"), Pessoa(8, "BETO", "1"), Pessoa(9, "CAIO", "1")}));
    EXPECT_EQ(Textos(doc, "txtEmail"),
              (Strings{"Nenhum E-mail Cadastrado", "beto@exemplo.com.br", "caio@exemplo.com.br"}));
    EXPECT_EQ(Textos(doc, "txtTipo"), (Strings{"", "Cobrança", "Sem Tipo"}));
    EXPECT_EQ(Textos(doc, "lblEnderecoCobranca").size(), 3u);
    EXPECT_EQ(Textos(doc, "txtEndereco"), (Strings{"RUA ANA", "COBRANCA ANA", "RUA BETO", "COBRANCA BETO", "RUA CAIO",
                                                   "COBRANCA CAIO"}));
    EXPECT_EQ(Textos(doc, "txtQuantidadeRelatorio"), Strings{"3"});
}

// Past the 16-bit counter's 32,767 rows the listing runs to its end.
TEST_F(ListagensPessoas, AListingOfMoreThan32767PersonsRunsToItsEnd) {
    constexpr int kPessoas = 32770;
    auto linhas = std::make_shared<rt::Collection>();
    for (int i = 1; i <= kPessoas; ++i) {
        auto p = std::make_shared<dtoRelatorioPessoa>();
        p->Codigo = i;
        p->RazaoSocial = "PESSOA " + std::to_string(i);
        p->Agrupador = "1";
        p->NomeAgrupador = "GRUPO 1";
        linhas->Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant(std::to_string(i)));
    }
    const auto doc = Executa<ar_ListPessoaSintetico>(Pedido(false, false, false), linhas);
    const auto nomes = Textos(doc, "txt_pessoa");
    ASSERT_EQ(nomes.size(), static_cast<size_t>(kPessoas));
    EXPECT_EQ(nomes.back(), "PESSOA 32770");
    EXPECT_EQ(Textos(doc, "txtQuantidadeRelatorio"), Strings{"32770"});
}

// Seven clients of two sellers, read three at a time: the listing's blocks
// end inside the first seller's group and inside the second's.
class ListagemEmFluxo : public ListagensPessoas {
protected:
    void SetUp() override {
        ListagensPessoas::SetUp();
        LinhasPorBloco(3);
        Db().Exec(
            "DELETE FROM tb_email_cliente; DELETE FROM tb_email; DELETE FROM cliente; DELETE FROM funcionario; "
            "INSERT INTO funcionario (codigo, nome) VALUES (1, 'VENDEDOR UM'), (2, 'VENDEDOR DOIS'); "
            "INSERT INTO cliente (codigo, razao_social, pessoa, cgc, codigo_vendedor, endereco, telefone, "
            "endereco_cobranca, cep_cobranca) VALUES "
            "(11, 'ANA', 1, '12345678901', 1, 'RUA A', '4133334444', 'COBRANCA ANA', '80000000'), "
            "(12, 'BETO', 2, '12345678000190', 1, 'RUA B', NULL, NULL, NULL), "
            "(13, 'CAIO', 1, '98765432100', 2, 'RUA C', '4133335555', 'COBRANCA CAIO', '80010000'), "
            "(14, 'DINA', 1, '11122233344', 1, 'RUA D', NULL, NULL, NULL), "
            "(15, 'EDU', 1, '55566677788', 2, 'RUA E', NULL, 'COBRANCA EDU', NULL), "
            "(16, 'FABI', 1, '99988877766', 1, 'RUA F', NULL, NULL, NULL), "
            "(17, 'GIL', 1, '44433322211', 2, 'RUA G', NULL, NULL, NULL); "
            "INSERT INTO tb_email (pk_email, email, descricao, tipo_email) VALUES "
            "(1, 'beto@exemplo.com.br', '', 2), (2, 'gil@exemplo.com.br', '', 9); "
            "INSERT INTO tb_email_cliente (fk_email, fk_cliente) VALUES (1, 12), (2, 17)");
    }
    void TearDown() override {
        LinhasPorBloco(0);
        ListagensPessoas::TearDown();
    }
    // By seller (grouping 1), then by code.
    static std::shared_ptr<dtoListagemClientes> PorVendedor(const char* tipo) {
        auto pedido = Pedido(true, true, true);
        pedido->TipoRelatorio = tipo;
        pedido->TipoAgrupamento = 1;
        pedido->NomeAgrupamento = "Vendedor";
        auto ordem = cColecaoMetaDados::OrdenadaFixa(std::make_shared<cCondicao>(), "CL.codigo_vendedor");
        pedido->Condicao = cColecaoMetaDados::OrdenadaFixa(ordem, "CL.codigo");
        return pedido;
    }
    // The listing as the controller prints it to the preview.
    rpt::Document PelaTela(std::shared_ptr<dtoListagemClientes> pedido) {
        rpt::Document doc;
        telas->ExpectModal("Visualizador", [&](ui::Form& f) {
            doc = dynamic_cast<rpt::Viewer&>(f).Doc();
            f.Unload();
        });
        com::CreateObjectAs<cICtrlListagemdeClientes>("Mirtox.cCtrlListagemdeClientes")->ImprimirRelatorio(pedido, false);
        return doc;
    }
    // The same clients made into the caller's collection first, the
    // listing of the request's kind laid out over it.
    rpt::Document DaColecao(const std::shared_ptr<dtoListagemClientes>& pedido) {
        auto mapa = com::CreateObjectAs<cIMapCliente>("Jarnel.cMapCliente");
        auto colecao = std::make_shared<rt::Collection>();
        int16_t agrupamento = pedido->TipoAgrupamento;
        std::string tipo = std::to_string(agrupamento);
        mapa->ObtenhaDadosParaDtoRelatorioCliente(colecao, agrupamento, pedido->TipoOrdem, pedido->Condicao, tipo,
                                                  pedido->NomeAgrupamento, pedido->RazaoFantasia);
        if (pedido->TipoRelatorio.starts_with("1")) return Executa<ar_ListPessoaSintetico>(pedido, colecao);
        return Executa<ar_ListClienteAnalitico>(pedido, colecao);
    }
};

TEST_F(ListagemEmFluxo, BothListingsPrintTheSamePagesAsFromTheCollection) {
    {
        auto pedido = PorVendedor("2 - Analítico");
        auto linhas = com::CreateObjectAs<cIMapCliente>("Jarnel.cMapCliente")
                          ->LinhasDaListagemClientes(1, 0, pedido->Condicao, "1", "Vendedor", false, false);
        ASSERT_TRUE(linhas);
        EXPECT_EQ(linhas->Count(), 7) << "counted before the first row";
    }
    struct Caso {
        const char* tipo;
        const char* codigo;  // the field of the client's code
    };
    for (const Caso& c : {Caso{"2 - Analítico", "txtCodigo"}, Caso{"1 - Sintético", "txt_codigopessoa"}}) {
        SCOPED_TRACE(c.tipo);
        const rpt::Document fluxo = PelaTela(PorVendedor(c.tipo));
        const rpt::Document colecao = DaColecao(PorVendedor(c.tipo));
        EXPECT_TRUE(caixas->Boxes().empty()) << caixas->LastBox().prompt;
        EXPECT_EQ(PaginasImpressas(fluxo), PaginasImpressas(colecao));
        EXPECT_EQ(Textos(fluxo, c.codigo), (Strings{"11", "12", "14", "16", "13", "15", "17"}));
        EXPECT_EQ(Textos(fluxo, "txtNomeAgrupador"), (Strings{"VENDEDOR UM", "VENDEDOR DOIS"}));
        EXPECT_EQ(Textos(fluxo, "txtQuantidadeGrupo"), (Strings{"4", "3"}));
        EXPECT_EQ(Textos(fluxo, "txtQuantidadeRelatorio"), Strings{"7"});
        // Each client's own billing block, none of another's.
        EXPECT_EQ(Textos(fluxo, "lblEnderecoCobranca").size(), 7u);
        const Strings cobranca = Textos(fluxo, "txtCEP");
        EXPECT_EQ(std::count(cobranca.begin(), cobranca.end(), "80.000-000"), 1);
        EXPECT_EQ(std::count(cobranca.begin(), cobranca.end(), "80.010-000"), 1);
    }
    const rpt::Document analitico = PelaTela(PorVendedor("2 - Analítico"));
    EXPECT_EQ(Textos(analitico, "txtEmail"),
              (Strings{"Nenhum E-mail Cadastrado", "beto@exemplo.com.br", "Nenhum E-mail Cadastrado",
                       "Nenhum E-mail Cadastrado", "Nenhum E-mail Cadastrado", "Nenhum E-mail Cadastrado",
                       "gil@exemplo.com.br"}));
    EXPECT_EQ(Textos(analitico, "txtTipo"), (Strings{"", "Comercial", "", "", "", "", "Sem Tipo"}));
}

// Clients without phone, billing address, postcode, city, state, site,
// contacts or birth date (NULL columns): both listings print those fields
// empty, not the "0" the null rule read them as, nor a postcode mask of
// nothing ("CEP: . - 0").
TEST_F(ListagemEmFluxo, AClientsMissingDataPrintsEmpty) {
    for (const char* tipo : {"2 - Analítico", "1 - Sintético"}) {
        SCOPED_TRACE(tipo);
        const rpt::Document doc = PelaTela(PorVendedor(tipo));
        int textos = 0;
        for (const rpt::Page& p : doc.Pages())
            for (const rpt::Item& i : p.Items) {
                if (i.Kind != rpt::ItemKind::Text) continue;
                ++textos;
                const std::string t = rt::Trim(i.Text);
                if (i.Control != "txtInativo") EXPECT_NE(t, "0") << i.Control;
                // A mask over nothing leaves its dots and dashes alone.
                if (!t.empty()) EXPECT_NE(t.find_first_not_of(".-/() "), std::string::npos) << i.Control << ": \"" << t << "\"";
            }
        EXPECT_GT(textos, 50);
        // Beto's billing block: no postcode, no city.
        const Strings cep = Textos(doc, "txtCEP");
        EXPECT_EQ(std::count(cep.begin(), cep.end(), "80.000-000"), 1);
    }
}

// The clients stop coming mid-way: each client's e-mails are read on the
// host's connection, which waits on a lock the test holds, and the
// listing's cursor has its server session ended at the first client, once
// it gave the second block and before the third is asked for.
TEST_F(ListagemEmFluxo, AListingWhoseClientsStopComingShowsNoPreview) {
    caixas->ExpectInputBox("");  // the error report's request for what the user was doing
    Db().Exec("BEGIN; LOCK TABLE tb_email_cliente IN ACCESS EXCLUSIVE MODE");
    // A preview would be an unexpected modal form and fail the test.
    auto pedido = PorVendedor("2 - Analítico");
    ASSERT_TRUE(AgeNaSessao(kCursorOciosoNaEspera, "pg_terminate_backend", [&] {
        com::CreateObjectAs<cICtrlListagemdeClientes>("Mirtox.cCtrlListagemdeClientes")
            ->ImprimirRelatorio(pedido, false);
    }));
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    const std::string& texto = caixas->LastBox().prompt;
    EXPECT_NE(texto.find("ar_ListClienteAnalitico - ActiveReport_FetchData"), std::string::npos) << texto;
    EXPECT_THAT(texto, ::testing::ContainsRegex("A leitura do relatório foi interrompida na linha [47] de 7: "
                                                "a conexão com o banco de dados foi perdida\\."));
}

// A condition on a column outside the listing's tables is reported and
// opens no listing: an empty one would say no client matched.
TEST_F(ListagemEmFluxo, ARefusedConditionOpensNoListing) {
    auto pedido = PorVendedor("2 - Analítico");
    pedido->Condicao = cColecaoMetaDados::CondicaoFixa("US.senha", cCondicao::Operador::Igual,
                                                       cCondicao::Comparacao::Texto, "x");
    caixas->ExpectInputBox("");
    com::CreateObjectAs<cICtrlListagemdeClientes>("Mirtox.cCtrlListagemdeClientes")->ImprimirRelatorio(pedido, false);
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_NE(caixas->LastBox().prompt.find("cMapCliente - cIMapCliente_ObtenhaDadosParaDtoRelatorioCliente"),
              std::string::npos)
        << caixas->LastBox().prompt;
}

} // namespace
