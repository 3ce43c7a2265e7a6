// The issued service-invoice screen as the report centre opens it, over a
// recording service-invoice mapper registered under the real one's name
// and the real client registration: the filters the mapper is asked with,
// what each form prints, the client lookups and the refused period; then
// the real mapper's invoices streamed over blocks of two rows.
#include <reports/tests/RelatoriosTest.h>

#include <reports/frm_central_relatorios.h>
#include <reports/servicos/arNFSesEmitidas.h>
#include <reports/servicos/frm_relatorios_servico.h>

#include <com/Registry.h>
#include <creators/cCrdMovimento.h>
#include <domain/relatorios/LinhasRelatorio.h>
#include <domain/fiscal/cDPConsultaNFSe.h>
#include <domain/fiscal/cDPFiltrosServico.h>
#include <domain/interfaces/cIChamadorPontoNet.h>
#include <domain/interfaces/cIMapNFSe.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <report/Viewer.h>
#include <rt/Date.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

using S = frm_relatorios_servico;
using Textos = std::vector<std::string>;

// What the recording mapper shares with the test: one string per call, and the collection it
// answers every call with.
struct PedidoNotas {
    std::vector<std::string> chamadas;
    std::shared_ptr<rt::Collection> notas = std::make_shared<rt::Collection>();
};
// The registry creates the mapper without arguments, so it reaches the running test's data through
// this pointer. It has to be set before a report is generated.
PedidoNotas* pedido = nullptr;

// Overrides only the collection query and not the streaming one, so tests on it print invoices
// built in memory.
class MapaNFSeGravado : public cIMapNFSe {
public:
    std::shared_ptr<rt::Collection> ObterNotasEmitidas(std::string& de, std::string& ate, int32_t& cliente) override {
        // Start, end and client joined by spaces, such as "01/03/2024 15/03/2024 0", where 0 asks
        // for every client.
        pedido->chamadas.push_back(de + " " + ate + " " + std::to_string(cliente));
        return pedido->notas;
    }
};

// Plays the external client lookup: it notes which kind of record was asked for and answers with
// whatever code the test has set.
class PonteCliente : public cIChamadorPontoNet {
public:
    std::shared_ptr<cDPRetornoConsultaCadastro> ConsultarCadastro(eConsultaCadastroNet& eTipo) override {
        consultas.push_back(eTipo);
        auto r = std::make_shared<cDPRetornoConsultaCadastro>();
        r->Codigo = codigo;
        r->Descricao = "OFICINA BETA LTDA";
        return r;
    }
    std::vector<eConsultaCadastroNet> consultas;
    // With "0" the screen treats the lookup as having chosen nobody: both client boxes stay blank
    // and no message appears.
    std::string codigo = "0";
};

// Opens the screen through the report centre with the clock, the mapper and the lookup already
// replaced. Those are members, so they exist before SetUp runs and go away with each test.
class TelaServicos : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        pedido = &dados;
        empresa->Versao = "Versão 7.1";
        // The only client has code 40000, above the 32767 a signed 16-bit number holds, so a
        // narrowing anywhere between the box and the mapper would show.
        Db().Exec(
            "DELETE FROM cliente; INSERT INTO cliente (codigo, razao_social, nome_fantasia, cgc) VALUES "
            "(40000, 'OFICINA BETA LTDA', 'BETA', '11222333000181')");
        struct Nota {
            int32_t numero;
            const char* tomador;
            const char* documento;
            const char* telefone;
            double total, iss, retencoes;
        };
        // One taker has a 14-digit document, one an 11-digit document and one neither document nor
        // phone. The totals are 1500 + 250.50 + 100 = 1850.50 and, for ISS, 75 + 12.53 + 5 =
        // 92.53.
        for (const Nota& n : {Nota{1003, "OFICINA BETA LTDA", "11222333000181", "041999998888", 1500, 75, 69.75},
                              Nota{1002, "JOAO DA SILVA", "01234567890", "04133334444", 250.5, 12.53, 0},
                              Nota{1001, "MARIA SOUZA", "", "", 100, 5, 0}}) {
            auto nota = std::make_shared<cDPConsultaNFSe>();
            nota->Numero = n.numero;
            nota->Emissao = rt::DateSerial(2024, 3, 10);
            nota->Tomador = n.tomador;
            nota->CNPJTomador = n.documento;
            nota->TelefoneTomador = n.telefone;
            nota->Servico = "MANUTENCAO DE EQUIPAMENTOS";
            nota->ValorTotal = n.total;
            nota->ISS = n.iss;
            nota->RetFederais = n.retencoes;
            // Set on every invoice although no form prints it, so the analytic test can tell if it
            // ever shows.
            nota->Desconto = 9;
            // Keys run "1", "2", "3" in insertion order, because the blocks walk a collection by
            // those keys.
            dados.notas->Add(rt::Variant(nota), rt::Variant(std::to_string(dados.notas->Count() + 1)));
        }
        auto central = ui::New<frm_central_relatorios>();
        central->Show();
        ui::user::Click(central->ubServicos);
        central->Unload();
        // Found by its caption among the open forms, since the centre gives no pointer back.
        // Throwing here stops the test before it uses a null screen.
        tela = dynamic_cast<S*>(ui::FindOpenForm("Relatórios de Serviços"));
        if (!tela) throw std::runtime_error("a tela não abriu");
        // Only the start date moves; the end date keeps the fixed clock's today, which gives the
        // period 01/03/2024 to 15/03/2024.
        tela->udpSERDataInicial.SetValue(rt::Variant(rt::DateSerial(2024, 3, 1)));
    }
    void TearDown() override {
        pedido = nullptr;
        RelatoriosTest::TearDown();
    }
    // Clicks Gerar and returns the first page of the preview, or a blank page if none opened.
    rpt::Page Gera() {
        rpt::Page pagina;
        // The handler has to be registered before the click, because the preview is modal and the
        // click returns only after the handler has closed it. The page is copied before the viewer
        // unloads.
        telas->ExpectModal("Visualizador", [&pagina](ui::Form& f) {
            auto& preview = dynamic_cast<rpt::Viewer&>(f);
            pagina = preview.Doc().Page(0);
            preview.Unload();
        });
        ui::user::Click(tela->ubSERGerar);
        return pagina;
    }
    void EnterNoCliente(const char* codigo) {
        // The key is sent to the form, so the client box must hold the focus for its own Enter
        // step to run.
        ui::user::Focus(tela->utxtSERCodigoCliente);
        tela->utxtSERCodigoCliente.SetText(codigo);
        ui::user::PressKey(*tela, ui::vbKeyReturn);
    }

    // Fixes today at 15/03/2024, the value the screen's defaults take for both dates.
    rt::ScopedClock relogio{rt::DateSerial(2024, 3, 15)};
    PedidoNotas dados;
    com::ScopedClassRegistration registro{"Jarnel.cMapNFSe",
                                          [] { return rt::ObjectPtr(std::make_shared<MapaNFSeGravado>()); }};
    std::shared_ptr<PonteCliente> ponte = std::make_shared<PonteCliente>();
    // The factory hands out the same object the test holds, so a test can change the code it
    // answers and read the lookups made.
    com::ScopedClassRegistration registroPonte{"Nubrel.cChamadorDotNet", [p = ponte] { return rt::ObjectPtr(p); }};
    S* tela = nullptr;
};

TEST_F(TelaServicos, SyntheticCountsTheInvoicesAndMasksTheDocuments) {
    tela->ucbSERTipoRelatorio.SetListIndex(1);
    auto p = Gera();
    // Comparing the whole list also proves that the mapper was asked exactly once.
    EXPECT_EQ(dados.chamadas, Textos{"01/03/2024 15/03/2024 0"});
    EXPECT_EQ(p.Texts("txtEmpresa"), Textos{"LOJA TESTE LTDA"});
    EXPECT_EQ(p.Texts("txtRelatorio"), Textos{"Notas de Serviço Emitidas - Sintético"});
    EXPECT_EQ(p.Texts("txtPeriodo"), Textos{"01/03/2024 até 15/03/2024"});
    EXPECT_EQ(p.Texts("txtNumero"), (Textos{"1003", "1002", "1001"}));
    // Fourteen characters exceed 13 and take the CNPJ mask, eleven take the CPF mask, and an empty
    // document stays empty.
    EXPECT_EQ(p.Texts("txtCNPJ"), (Textos{"11.222.333/0001-81", "012.345.678-90", ""}));
    // The phone by the one rule of the report phones: eleven digits with
    // the trunk zero are the area code and eight, none prints nothing.
    const Textos telefones = p.Texts("txtTelefone");
    ASSERT_EQ(telefones.size(), 3u);
    EXPECT_EQ(telefones[0], "(041)99999-8888");
    EXPECT_EQ(telefones[1], "(041)3333-4444");
    EXPECT_EQ(telefones[2], "");
    EXPECT_EQ(p.Texts("txtQtdNotas"), Textos{"3"});
    EXPECT_EQ(p.Texts("txtValorTotalGeral"), Textos{"1.850,50"});
}

TEST_F(TelaServicos, AnalyticSumsTheTaxesAndPrintsTheServiceButNotTheDiscount) {
    auto p = Gera();
    EXPECT_EQ(p.Texts("txtRelatorio"), Textos{"Notas de Serviço Emitidas - Analítico"});
    EXPECT_EQ(p.Texts("txtEmissao")[0], "10/03/2024");
    EXPECT_EQ(p.Texts("txtServico").size(), 3u);
    EXPECT_EQ(p.Texts("txtISSGeral"), Textos{"92,53"});
    // Only the first invoice has federal retentions, so the total equals its 69.75.
    EXPECT_EQ(p.Texts("txtRetFederaisGeral"), Textos{"69,75"});
    EXPECT_EQ(p.Texts("txtValorTotalGeral"), Textos{"1.850,50"});
    for (const std::string& t : p.Texts("txtDesconto")) EXPECT_EQ(t, "") << "filled, never printed";
}

TEST_F(TelaServicos, AnEmptyDateOpensNothing) {
    for (ui::DateBox* data : {&tela->udpSERDataInicial, &tela->udpSERDataFinal}) {
        // Puts both dates back, so that each round tests a single empty date.
        tela->IniciarTela();
        data->SetValue(rt::Variant());
        caixas->ExpectMsgBox();
        ui::user::Click(tela->ubSERGerar);
        EXPECT_EQ(caixas->LastBox().prompt, "Você deve informar o período do relatório!");
        EXPECT_EQ(caixas->LastBox().title, "Atenção");
    }
    // The refusal comes before the layout is made, so the mapper is not asked at all.
    EXPECT_TRUE(dados.chamadas.empty());
    // The waiting state must end on the refused path as well, or the screen would stay disabled.
    EXPECT_TRUE(tela->Enabled());
}

TEST_F(TelaServicos, TheClientComesFromTheLookupOrTheRegistrationAndAboveSixteenBits) {
    EnterNoCliente("");
    EXPECT_EQ(ponte->consultas, std::vector<eConsultaCadastroNet>{eConsultaCadastroNet::Cliente});
    EXPECT_EQ(tela->utxtSERCodigoCliente.Text(), "");
    EXPECT_EQ(tela->utxtSERNomeCliente.Text(), "");

    ponte->codigo = "40000";
    // A lone space is trimmed to a blank code, so this goes to the external lookup and not to the
    // registration.
    EnterNoCliente(" ");
    EXPECT_EQ(tela->utxtSERNomeCliente.Text(), "OFICINA BETA LTDA");

    // Emptied first, so that the name found below can only come from the registration.
    tela->utxtSERNomeCliente.SetText("");
    EnterNoCliente("40000");
    EXPECT_EQ(tela->utxtSERCodigoCliente.Text(), "40000");
    EXPECT_EQ(tela->utxtSERNomeCliente.Text(), "OFICINA BETA LTDA");
    EXPECT_EQ(tela->ObterDPTela()->CodigoCliente, 40000);
    Gera();
    EXPECT_EQ(dados.chamadas, Textos{"01/03/2024 15/03/2024 40000"});

    caixas->ExpectMsgBox();
    // No client 999 exists. The name box still holds the previous client here, which shows that a
    // failed search clears both boxes.
    EnterNoCliente("999");
    EXPECT_EQ(caixas->LastBox().prompt, "Cliente não encontrado!");
    EXPECT_EQ(tela->utxtSERCodigoCliente.Text(), "");
    EXPECT_EQ(tela->utxtSERNomeCliente.Text(), "");
}

TEST_F(TelaServicos, RestoreDefaultsPutsBackTodayAndTheFirstKind) {
    tela->ucbSERTipoRelatorio.SetListIndex(1);
    tela->utxtSERCodigoCliente.SetText("40000");
    ui::user::Click(tela->ubSERLimpar);
    EXPECT_EQ(tela->udpSERDataInicial.Text(), "15/03/2024");
    EXPECT_EQ(tela->ucbSERTipoRelatorio.Text(), "Analítico");
    // Still two entries after a second fill, so the list was emptied before being filled again.
    EXPECT_EQ(tela->ucbSERTipoRelatorio.ListCount(), 2);
    EXPECT_EQ(tela->utxtSERCodigoCliente.Text(), "");
}


// Five authorised invoices of March 2024 on the real database, the fourth
// of two services (so six rows), one rejected and one of April, read by
// the real mapper over blocks of two rows. The services are stored last
// first, so that the server's own order of a two-service invoice's rows is
// not the order they were recorded in.
class NotasEmFluxo : public TelaServicos {
protected:
    void SetUp() override {
        // The base fixture opens the screen while the recording mapper is still registered; the
        // name is released only afterwards, so the creator below returns the real one.
        TelaServicos::SetUp();
        com::UnregisterClass("Jarnel.cMapNFSe");  // the real mapper
        real = cCrdMovimento().CrieMapNFSe();
        // With two rows to a block, the six rows take three blocks, so every report crosses block
        // boundaries.
        LinhasPorBloco(2);
        // Invoice g is dated g days after 1 March and numbered 2000 + g; even ones belong to
        // client 40000, odd ones to 40001. Invoice 6 carries the rejected return code and 7 falls
        // in April, which leaves 1 to 5. Service 8 is attached to invoice 4, and each service g is
        // worth 100 * g + 0.50.
        Db().Exec(
            "DELETE FROM tb_nfse; DELETE FROM tb_nfse_servico; DELETE FROM tb_nfse_servico_valores; "
            "DELETE FROM tb_auditoria_nfse; "
            "INSERT INTO cliente (codigo, razao_social, nome_fantasia, cgc, telefone) VALUES "
            "(40001, 'JOAO DA SILVA', 'JOAO', '01234567890', '04133334444'); "
            "INSERT INTO tb_nfse (pk_nfse, fk_empresa, data_emissao, status_rps, fk_cliente) SELECT g, 3, "
            "CASE WHEN g = 7 THEN DATE '2024-04-02' ELSE DATE '2024-03-01' + g END, 1, 40000 + g % 2 "
            "FROM generate_series(1, 7) g; "
            "INSERT INTO tb_nfse_servico (pk_nfse_servico, fk_nfse, descriminacao_servico) SELECT g, "
            "CASE WHEN g = 8 THEN 4 ELSE g END, 'SERVICO ' || g FROM generate_series(1, 8) g ORDER BY 1 DESC; "
            "INSERT INTO tb_nfse_servico_valores (fk_nfse_servico, valor_servico, valor_iss, valor_pis, valor_ir) "
            "SELECT g, 100 * g + 0.5, 5 * g, g, 0.25 FROM generate_series(1, 8) g; "
            "INSERT INTO tb_auditoria_nfse (fk_nfse, numero, codigo_retorno) SELECT g, 2000 + g, "
            "CASE WHEN g = 6 THEN '999' ELSE '100' END FROM generate_series(1, 7) g");
    }
    void TearDown() override {
        LinhasPorBloco(0);
        TelaServicos::TearDown();
    }
    // Every page of the preview "Gerar" opened, as it reads: each item's
    // layout, control, line and text (nothing when none opened).
    std::vector<std::string> Paginas() {
        std::vector<std::string> paginas;
        telas->ExpectModal("Visualizador", [&paginas](ui::Form& f) {
            auto& preview = dynamic_cast<rpt::Viewer&>(f);
            for (int i = 0; i < preview.Doc().PageCount(); ++i) {
                std::string texto;
                // The vertical position is part of the text, so two runs match only if every line
                // also sits at the same height.
                for (const rpt::Item& it : preview.Doc().Page(i).Items)
                    texto += it.Chain + "/" + it.Control + "@" + std::to_string(it.Top) + "=" + it.Text + "\n";
                paginas.push_back(std::move(texto));
            }
            preview.Unload();
        });
        ui::user::Click(tela->ubSERGerar);
        return paginas;
    }
    std::shared_ptr<cIMapNFSe> real;
};

// The real mapper with the invoices made first, as a collection.
class NotasMaterializadas : public cIMapNFSe {
public:
    explicit NotasMaterializadas(std::shared_ptr<cIMapNFSe> real) : real_(std::move(real)) {}
    // Forwards only the collection query, so a layout given this mapper prints the same database
    // rows without the stream.
    std::shared_ptr<rt::Collection> ObterNotasEmitidas(std::string& de, std::string& ate, int32_t& cliente) override {
        return real_->ObterNotasEmitidas(de, ate, cliente);
    }

private:
    std::shared_ptr<cIMapNFSe> real_;
};

// Both forms, of every client and of one, print from the stream the pages
// the collection printed: the invoices newest first, a two-service one as
// its services were recorded, with the footer's totals.
TEST_F(NotasEmFluxo, EachFormPrintsThePagesItsCollectionPrinted) {
    struct Caso {
        int tipo;
        const char* cliente;
        const char* campo;
        Textos esperados;
        const char* totalCampo;
        const char* total;
    };
    // Services 1, 2, 3, 4, 5 and 8 add up to 23, so the total is 2300 + 6 * 0.50 = 2303.00. The
    // count is 6 for five invoices because 2004 has two rows. Client 40000 has services 2, 4 and
    // 8: PIS 14 plus IR 3 * 0.25 gives 14.75.
    for (const Caso& c : {Caso{0, "", "txtServico",
                                {"SERVICO 5", "SERVICO 4", "SERVICO 8", "SERVICO 3", "SERVICO 2", "SERVICO 1"},
                                "txtValorTotalGeral", "2.303,00"},
                           Caso{1, "", "txtNumero", {"2005", "2004", "2004", "2003", "2002", "2001"},
                                "txtQtdNotas", "6"},
                           Caso{0, "40000", "txtServico", {"SERVICO 4", "SERVICO 8", "SERVICO 2"},
                                "txtRetFederaisGeral", "14,75"}}) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + c.cliente);
        tela->ucbSERTipoRelatorio.SetListIndex(c.tipo);
        // Set without Enter: the filter reads the code box directly, so the name lookup is not
        // needed.
        tela->utxtSERCodigoCliente.SetText(c.cliente);
        const auto fluxo = Paginas();
        // Has to stop the test here, as the last page is taken from this list further down.
        ASSERT_FALSE(fluxo.empty());
        Textos lidos;
        // Matches one line of the page dump and captures the text after the equals sign, whatever
        // the height.
        const std::regex linha("/" + std::string(c.campo) + "@[0-9]+=([^\n]*)\n");
        for (const std::string& p : fluxo)
            for (std::sregex_iterator i(p.begin(), p.end(), linha), fim; i != fim; ++i) lidos.push_back((*i)[1]);
        EXPECT_EQ(lidos, c.esperados);
        const std::string& ultima = fluxo.back();
        EXPECT_NE(ultima.find("/" + std::string(c.totalCampo) + "@"), std::string::npos);
        EXPECT_TRUE(std::regex_search(ultima, std::regex("/" + std::string(c.totalCampo) + "@[0-9]+=" + c.total + "\n")))
            << ultima;
        // Lives for one round only, so the next case streams from the real mapper again.
        com::ScopedClassRegistration materializadas(
            "Jarnel.cMapNFSe", [r = real] { return rt::ObjectPtr(std::make_shared<NotasMaterializadas>(r)); });
        EXPECT_EQ(Paginas(), fluxo);
    }
}

// The cursor knows how many invoices it gives before the first is read.
TEST_F(NotasEmFluxo, TheStreamCountsItsRowsBeforeTheFirst) {
    // Named variables, because the mapper takes its arguments by non-const reference.
    std::string de = "01/03/2024", ate = "15/03/2024";
    int32_t todos = 0;
    auto linhas = real->ObterLinhasNotasEmitidas(de, ate, todos);
    ASSERT_NE(linhas, nullptr);
    // Rows and not invoices: the two-service invoice counts twice, so five invoices give 6.
    EXPECT_EQ(linhas->Count(), 6);
    int32_t lidas = 0;
    while (!linhas->Proxima().IsEmpty()) ++lidas;
    EXPECT_EQ(lidas, 6);
    // Reaching an empty row ends the loop; this confirms that the rows ran out and the reading did
    // not fail.
    EXPECT_FALSE(linhas->Falhou());
}

class NotasCortadas : public cIMapNFSe {
public:
    NotasCortadas(std::shared_ptr<cIMapNFSe> real, std::function<void()> corta)
        : real_(std::move(real)), corta_(std::move(corta)) {}
    std::shared_ptr<LinhasRelatorio> ObterLinhasNotasEmitidas(std::string& de, std::string& ate,
                                                              int32_t& cliente) override {
        auto linhas = real_->ObterLinhasNotasEmitidas(de, ate, cliente);
        // Passes the real rows through a wrapper that runs the given action at the third one. A
        // null stream is returned as it is.
        return linhas ? std::make_shared<LinhasCortadas>(linhas, 3, corta_) : nullptr;
    }

private:
    std::shared_ptr<cIMapNFSe> real_;
    std::function<void()> corta_;
};

// The invoices stop coming mid-way (the cursor's server session ended
// between two blocks), or the server refuses their statement before the
// first (a column it reads renamed): no preview of the rows before, or of
// an empty report, and the failure reported.
TEST_F(NotasEmFluxo, AReportWhoseInvoicesStopComingOrCannotBeReadShowsNoPreview) {
    // The third invoice asked for ends the cursor's session.
    com::ScopedClassRegistration cortadas("Jarnel.cMapNFSe", [&] {
        // Captures the test's locals by reference, which holds because the registration ends with
        // the test.
        return rt::ObjectPtr(std::make_shared<NotasCortadas>(real, [&] { EncerraCursores(); }));
    });
    struct Caso {
        int tipo;
        bool recusada;
        const char* texto;
    };
    // Row 3 or 5 is accepted: with blocks of two these are the first rows of the second and third
    // blocks, where a lost session can be noticed.
    const char* cortada =
        "A leitura do relatório foi interrompida na linha [35] de 6: a conexão com o banco de dados foi perdida\\.";
    // The class [\s\S] is used because a dot does not match line breaks in this regex grammar, and
    // the message spans several lines.
    const char* recusada = "codigo_retorno does not exist[\\s\\S]*Origem: cMapNFSe - cIMapNFSe_ObterNotasEmitidas";
    for (const Caso& c : {Caso{0, false, cortada}, Caso{1, false, cortada}, Caso{0, true, recusada},
                          Caso{1, true, recusada}}) {
        SCOPED_TRACE(std::to_string(c.tipo) + (c.recusada ? " refused" : " cut"));
        tela->ucbSERTipoRelatorio.SetListIndex(c.tipo);
        caixas->ExpectInputBox("");  // the error report's request for what the user was doing
        // Taken before the click, so the check below can demand exactly one new box.
        const std::size_t antes = caixas->Boxes().size();
        telas->ClearLog();
        if (c.recusada) Db().Exec("ALTER TABLE tb_auditoria_nfse RENAME COLUMN codigo_retorno TO retorno_antigo");
        ui::user::Click(tela->ubSERGerar);
        // Renamed back before any check, since a failed ASSERT leaves the test at once and would
        // leave the table altered.
        if (c.recusada) Db().Exec("ALTER TABLE tb_auditoria_nfse RENAME COLUMN retorno_antigo TO codigo_retorno");
        // Searching backwards from position 0 is a prefix test: a result of 0 means the log entry
        // starts with ShowModal.
        for (const std::string& e : telas->Log()) EXPECT_NE(e.rfind("ShowModal", 0), 0u) << e;  // no preview
        ASSERT_EQ(caixas->Boxes().size(), antes + 1);
        const std::string& texto = caixas->LastBox().prompt;
        EXPECT_TRUE(std::regex_search(texto, std::regex(c.texto))) << texto;
        EXPECT_TRUE(tela->Enabled());
    }
}

} // namespace
