// The report frame on a small layout: the header as the company and a
// fixed clock give it, the filter summary dealt into two column pairs, the
// export tools through the scripted save dialog (the pages shown, never a
// second run), the e-mail tool handing a movement display the attachment,
// and the filter lines a screen's controls give.
#include "RelatoriosTest.h"
#include "arCabecalhoTeste.h"

#include <com/Registry.h>
#include <domain/interfaces/cIDisplayMovimento.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>

#include <dlg/FileDialogs.h>
#include <report/Viewer.h>
#include <reportqt/Render.h>
#include <rt/Date.h>
#include <ui/Controls.h>
#include <ui/Input.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs a shell command and returns what it printed. The appended 2>&1 folds in the error stream,
// so a tool's complaint shows up in the text a failed expectation prints. The exit status is not
// looked at: callers judge by the text or by the file written. Empty when popen gives no pipe.
std::string Saida(const std::string& comando) {
    std::string out;
    if (FILE* p = popen((comando + " 2>&1").c_str(), "r")) {
        char buf[4096];
        // Appends by the count read, so zero bytes in the output survive; a count of 0 ends the
        // loop.
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// Builds a filter list in the shape the frame reads: IDColecao counts from 1, the key is that
// number as text, and both texts end their line. A second pair {"Tipo:", "Analítico"} becomes id
// 2, key "2", "Tipo:\r\n" and "Analítico\r\n".
std::shared_ptr<rt::Collection> Filtros(std::initializer_list<std::pair<const char*, const char*>> linhas) {
    auto c = std::make_shared<rt::Collection>();
    int32_t n = 0;
    for (auto [filtro, condicao] : linhas) {
        auto f = std::make_shared<cDPFiltroRelatorio>();
        f->IDColecao = ++n;
        f->Filtro = std::string(filtro) + "\r\n";
        f->Condicao = std::string(condicao) + "\r\n";
        c->Add(rt::Variant(rt::ObjectPtr(f)), rt::Variant(std::to_string(n)));
    }
    return c;
}

// The movement display as the frame reaches it: records each mail request
// and whether its attachment existed during the call.
class cDisplayMovimentoGravador : public cIDisplayMovimento {
public:
    // pedido shares the request object, while anexo copies the path as it stood during the call,
    // so a later change to the request cannot alter what was recorded.
    struct Envio {
        std::shared_ptr<dtoDadosEnvioEmail> pedido;
        std::string anexo;
        bool existia = false;
        std::string inicio;  // the file's first bytes
    };
    // Static because the display is made by the registered factory and the test never holds the
    // instance. SetUp empties the list, or one test would count another's mails.
    static std::vector<Envio>& Envios() {
        static std::vector<Envio> envios;
        return envios;
    }
    // Looks at the attachment here and not in the test body, since the file is expected to be gone
    // once the call has returned.
    void EnvioEmail(const std::shared_ptr<dtoDadosEnvioEmail>& dto) override {
        Envio e{dto, dto->LocalAnexo, fs::exists(dto->LocalAnexo), {}};
        std::ifstream in(dto->LocalAnexo, std::ios::binary);
        // Zeroed first: a missing or short file leaves zero bytes, which then fail the comparison
        // with "%PDF".
        char inicio[4] = {};
        in.read(inicio, 4);
        e.inicio.assign(inicio, 4);
        Envios().push_back(e);
    }
};

class cRelatoriosTest : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        // The process id keeps test processes running side by side out of each other's folder; the
        // remove_all below clears what an earlier process with the same id may have left.
        pasta = fs::temp_directory_path() / ("gastiq_relatorios_" + std::to_string(getpid()));
        fs::remove_all(pasta);
        fs::create_directories(pasta);
        setenv("RETAGUARDA_RELATORIOS", (pasta / "Relatorios").c_str(), 1);
        arquivos = std::make_shared<dlg::ScriptedFileDialogs>();
        // ADD_FAILURE marks the test failed without ending it, so a wrong dialog request is
        // reported and the clean-up still runs.
        arquivos->SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
        // The scripted dialogs stand in for the service as long as this object lives, hence the
        // reset that opens TearDown.
        escopoArquivos = std::make_unique<dlg::ScopedFileDialogService>(arquivos);
        cDisplayMovimentoGravador::Envios().clear();
    }
    void TearDown() override {
        escopoArquivos.reset();
        unsetenv("RETAGUARDA_RELATORIOS");
        fs::remove_all(pasta);
        RelatoriosTest::TearDown();
    }

    // The layout run into its preview, as a report screen opens it.
    std::shared_ptr<rpt::Viewer> Mostra(const std::shared_ptr<arCabecalhoTeste>& layout) {
        // Modeless, so the call returns with the preview open and the test can press its tools.
        return rpt::Show(layout, ui::Modality::Modeless);
    }

    // The whole part of an OLE date is the day and the fraction the time: 46090 for 9 March 2026
    // plus 50730 s / 86400 s, about 0.587, for 14:05:30. As a member it is in force before SetUp
    // runs.
    rt::ScopedClock relogio{rt::Date(rt::DateSerial(2026, 3, 9).ToOle() + rt::TimeSerial(14, 5, 30).ToOle())};
    fs::path pasta;
    std::shared_ptr<dlg::ScriptedFileDialogs> arquivos;
    std::unique_ptr<dlg::ScopedFileDialogService> escopoArquivos;
};

// A company whose city was read as missing (0) prints no city in the header.
TEST_F(cRelatoriosTest, HeaderOfACompanyWithoutCityPrintsNoCity) {
    // Three spellings of a missing city: the zero, the empty text and blanks. The label may be
    // absent from the page or print empty.
    for (const char* cidade : {"0", "", "  "}) {
        empresa->NomeCidade = cidade;
        auto preview = Mostra(rpt::New<arCabecalhoTeste>());
        const auto t = preview->Doc().Page(0).Texts("lbl_cidade");
        // The message reads t.front() only on failure, and the expectation fails only when the
        // list has an entry, so front() has something to return.
        EXPECT_TRUE(t.empty() || t.front().empty()) << '"' << cidade << "\" prints " << t.front();
        preview->Unload();
    }
}

TEST_F(cRelatoriosTest, HeaderShowsTheCompanyTheDateAndTheFiltersInTwoColumnPairs) {
    auto layout = rpt::New<arCabecalhoTeste>();
    layout->filtros = Filtros({{"Cliente:", "15 - MERCADO SILVA"}, {"Tipo:", "Analítico"}, {"Marca:", "TUPI"}});
    auto preview = Mostra(layout);
    const rpt::Page pagina = preview->Doc().Page(0);
    // "<nada>" tells a control that is not on the page from one that printed an empty text; the
    // check of lbl_tarvo for "" depends on that difference.
    auto texto = [&](const char* controle) {
        auto t = pagina.Texts(controle);
        return t.empty() ? std::string("<nada>") : t.front();
    };
    EXPECT_EQ(texto("lblempresa"), "LOJA TESTE LTDA");
    EXPECT_EQ(texto("lbl_cidade"), "CURITIBA");
    EXPECT_EQ(texto("lbl_data_atual"), "09/03/2026");
    EXPECT_EQ(texto("lbl_datarodape"), "09/03/2026 - 14:05:30");
    EXPECT_EQ(texto("lbl_tiporelatorio"), "Relatório de Teste");
    EXPECT_EQ(texto("lbl_tarvo"), "");  // the footer's text is a setting, empty unless set
    // Entries 1 and 3 on the left, 2 on the right, each ending its line.
    EXPECT_EQ(texto("txtFiltro"), "Cliente:\r\nMarca:\r\n");
    EXPECT_EQ(texto("txtFiltroNome"), "15 - MERCADO SILVA\r\nTUPI\r\n");
    EXPECT_EQ(texto("txtFiltro1"), "Tipo:\r\n");
    EXPECT_EQ(texto("txtFiltroNome1"), "Analítico\r\n");
    EXPECT_EQ(layout->Tools(), (std::vector<std::string>{"Gerar PDF", "Gerar Excel", "Gerar Texto", "Gerar RTF",
                                                          "Gerar HTML"}));
    // The preview shows them after its own.
    std::vector<std::string> bar;
    // Buttons are numbered from 1 to ButtonCount inclusive.
    for (int i = 1; i <= preview->tbFerramentas.ButtonCount(); ++i) bar.push_back(preview->tbFerramentas.Button(i).Caption());
    // Only the last five are compared, which leaves the preview's own tools free to change.
    EXPECT_EQ(std::vector<std::string>(bar.end() - 5, bar.end()), layout->Tools());

    // "Gerar PDF" through the save dialog: the pages shown, read back, none
    // of their texts cut by its box.
    arquivos->ExpectSave((pasta / "cabecalho").string());
    // Starts with one entry so that a hook that never runs fails the test. When it runs, it
    // replaces the list with the texts found cut, and an empty list passes.
    std::vector<std::string> cortes{"o PDF não foi escrito pela renderização dos relatórios"};
    auto antes = reportqt::SetPdfHook([&](const rpt::Document& d, const fs::path&) { cortes = reportqt::TextsCut(d); });
    ui::user::ClickButton(preview->tbFerramentas, "Gerar PDF");
    // The hook before is put back at once, because the one set here refers to the local cortes and
    // must not outlive it.
    reportqt::SetPdfHook(std::move(antes));
    for (const std::string& corte : cortes) ADD_FAILURE() << "texto cortado em relatorio_cabecalho, " << corte;
    const fs::path pdf = pasta / "cabecalho.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    // The final "-" sends the text to standard output, where Saida collects it; -layout keeps the
    // page's arrangement.
    const std::string lido = Saida("pdftotext -layout '" + pdf.string() + "' -");
    for (const char* esperado : {"Empresa:", "LOJA TESTE LTDA", "CURITIBA", "09/03/2026", "Relatório de Teste",
                                 "Filtros:", "Cliente:", "15 - MERCADO SILVA", "Tipo:", "Analítico", "Marca:", "TUPI",
                                 "ARROZ TIPO 1", "FEIJÃO CARIOCA", "09/03/2026 - 14:05:30"})
        EXPECT_NE(lido.find(esperado), std::string::npos) << esperado << " in:\n" << lido;
    EXPECT_EQ(layout->execucoes, 1) << "the export writes the pages shown";
    // The picture is made only where the build names its folder. It shows page 1 at 80 dpi, and
    // -singlefile keeps a page number out of the name, so the file is exactly the given path plus
    // ".png".
    if (const char* bin = std::getenv("PROJECT_BINARY_DIR")) {
        fs::create_directories(fs::path(bin) / "screenshots");
        const fs::path png = fs::path(bin) / "screenshots" / "relatorio_cabecalho";
        Saida("pdftoppm -r 80 -f 1 -l 1 -png -singlefile '" + pdf.string() + "' '" + png.string() + "'");
        EXPECT_TRUE(fs::exists(png.string() + ".png"));
    }
    preview->Unload();
}

TEST_F(cRelatoriosTest, TradeNameOnlyWhenAskedAndNoFilterFieldsWithoutTheFlag) {
    struct Caso {
        const char* razao;
        bool comFiltro;
        const char* empresa;
    };
    // The lower-case "fantasia" must still give the full company name: the word is matched with
    // its capital. The filters are passed in each case, so a missing field can only come from
    // comFiltro.
    for (Caso c : {Caso{"", false, "LOJA TESTE LTDA"}, Caso{"Fantasia", false, "LOJA TESTE"},
                   Caso{"fantasia", true, "LOJA TESTE LTDA"}}) {
        SCOPED_TRACE(c.razao);
        arCabecalhoTeste layout;
        layout.razaoFantasia = c.razao;
        layout.comFiltro = c.comFiltro;
        layout.filtros = Filtros({{"Cliente:", "15"}});
        const rpt::Document doc = rpt::Run(layout);
        EXPECT_EQ(doc.Page(0).Texts("lblempresa"), std::vector<std::string>{c.empresa});
        EXPECT_EQ(layout.Fields.Find("Filtro") != nullptr, c.comFiltro);
        EXPECT_EQ(layout.Fields.Find("FiltroNome1") != nullptr, c.comFiltro);
    }
    // The footer's fixed text comes from its setting.
    setenv("RETAGUARDA_RODAPE_RELATORIOS", "Sistema de Retaguarda", 1);
    arCabecalhoTeste layout;
    EXPECT_EQ(rpt::Run(layout).Page(0).Texts("lbl_tarvo"), std::vector<std::string>{"Sistema de Retaguarda"});
    // Removed again, since the header test expects lbl_tarvo to print empty.
    unsetenv("RETAGUARDA_RODAPE_RELATORIOS");
}

TEST_F(cRelatoriosTest, EachToolSavesItsFileFromThePagesShown) {
    auto layout = rpt::New<arCabecalhoTeste>();
    auto preview = Mostra(layout);
    // inicio holds the first bytes that mark the format. "PK" opens a zip package, which an xlsx
    // file is; plain text has no mark, so for that case only the file's existence is tested.
    struct Caso {
        const char* ferramenta;
        const char* arquivo;
        const char* inicio;
    };
    for (Caso c : {Caso{"Gerar PDF", "vendas.pdf", "%PDF"}, Caso{"Gerar Excel", "vendas.xlsx", "PK"},
                   Caso{"Gerar Texto", "vendas.txt", ""}, Caso{"Gerar RTF", "vendas.rtf", "{\\rtf1"},
                   Caso{"Gerar HTML", "vendas.html", "<!DOCTYPE html>"}}) {
        SCOPED_TRACE(c.ferramenta);
        // The answer is the same for the five tools, so the extension must come from the tool
        // pressed.
        arquivos->ExpectSave((pasta / "vendas").string());
        ui::user::ClickButton(preview->tbFerramentas, c.ferramenta);
        const fs::path f = pasta / c.arquivo;
        ASSERT_TRUE(fs::exists(f));
        std::ifstream in(f, std::ios::binary);
        // Sized to the expected mark; a shorter file leaves zero bytes at the end and the
        // comparison fails.
        std::string inicio(std::strlen(c.inicio), '\0');
        in.read(inicio.data(), static_cast<std::streamsize>(inicio.size()));
        EXPECT_EQ(inicio, c.inicio);
    }
    // Every scripted answer was used, so each tool asked once.
    EXPECT_EQ(arquivos->Pending(), 0u);
    EXPECT_EQ(layout->execucoes, 1);
    // A cancel writes nothing; a caption of no export asks nothing.
    arquivos->ExpectCancel(dlg::FileDialogRequest::Kind::Save);
    ui::user::ClickButton(preview->tbFerramentas, "Gerar PDF");
    // Passes no preview and still raises no box, because the caption matches no export. With
    // "Gerar PDF" the same null is reported, as AnExportWithoutItsPreviewIsReported shows.
    layout->relatorios.GeraPDFExcel("Imprimir tudo", *layout, nullptr);
    // Five of the entries are the vendas files. RETAGUARDA_RELATORIOS names a folder under this
    // one too, so anything created there at this level also counts.
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta), fs::directory_iterator()), 6);
    preview->Unload();
}

TEST_F(cRelatoriosTest, EmailHandsTheMovementDisplayAnAttachmentThatLivesDuringTheCall) {
    // While this object lives, a display asked for under this name is a fresh recorder; what it
    // records goes to the static list.
    com::ScopedClassRegistration movimento("Holvex.cDisplayMovimentos", [] {
        return rt::ObjectPtr(std::make_shared<cDisplayMovimentoGravador>());
    });
    auto layout = rpt::New<arCabecalhoTeste>();
    // Added before the preview opens, so that the bar has the button pressed below.
    layout->AddTool("Email");
    auto preview = Mostra(layout);
    auto pedido = std::make_shared<dtoDadosEnvioEmail>();
    pedido->NomeDestinatario = "Ana";
    pedido->Emaildestinatario = "ana@exemplo.com.br";
    pedido->Assunto = "Relatório de vendas";
    layout->dadosEmail = pedido;
    ui::user::ClickButton(preview->tbFerramentas, "Email");
    // No request (the listing layouts pass none): an empty one, the screen still opens.
    layout->dadosEmail = nullptr;
    ui::user::ClickButton(preview->tbFerramentas, "Email");

    const auto& envios = cDisplayMovimentoGravador::Envios();
    // Must stop the test on a mismatch, as entries 0 and 1 are indexed next.
    ASSERT_EQ(envios.size(), 2u);
    // The screen's own object reaches the display, not a copy, and its subject is left as given.
    EXPECT_EQ(envios[0].pedido, pedido);
    EXPECT_EQ(pedido->Assunto, "Relatório de vendas");
    EXPECT_EQ(fs::path(envios[0].anexo).filename(), "Vendas.pdf");
    for (const auto& e : envios) {
        EXPECT_TRUE(e.existia);
        EXPECT_EQ(e.inicio, "%PDF");
        EXPECT_FALSE(fs::exists(e.anexo)) << "gone once the mail screen closed";
    }
    ASSERT_TRUE(envios[1].pedido);
    EXPECT_EQ(envios[1].pedido->Assunto, "");
    // A request made by the frame itself also carries the attachment's path.
    EXPECT_EQ(envios[1].pedido->LocalAnexo, envios[1].anexo);
    EXPECT_EQ(layout->execucoes, 1);
    preview->Unload();
}

TEST_F(cRelatoriosTest, AnExportWithoutItsPreviewIsReported) {
    arCabecalhoTeste layout;
    caixas->ExpectInputBox("");
    layout.relatorios.GeraPDFExcel("Gerar PDF", layout, nullptr);
    // The box names the class and method that failed; the count of 0 below shows that the layout
    // was not run to make up for the missing preview.
    EXPECT_NE(caixas->LastBox().prompt.find("cRelatorios - GeraPDFExcel"), std::string::npos);
    EXPECT_EQ(layout.execucoes, 0);
}

// A filter screen with one control of each rule; Tags on all but one.
class tela_regras : public ui::Form {
public:
    tela_regras() : Form("tela_regras", "Gastiq") {
        // The library a control belongs to helps choose its rule: txtSuite gives two lines where
        // the plain txtNome gives one.
        cboTipo.SetLibrary(ui::ControlLibrary::Suite);
        txtSuite.SetLibrary(ui::ControlLibrary::Suite);
    }
    // The expected lines follow the order of these declarations, so moving a control changes the
    // test's result.
    ui::ComboBox cboTipo{this, "cboTipo"};
    ui::CheckBox chkDesligado{this, "chkDesligado"};
    ui::CheckBox chkLigado{this, "chkLigado"};
    ui::OptionButton optAnalitico{this, "optAnalitico"};
    ui::TextBox txtBranco{this, "txtBranco"};
    ui::TextBox txtNome{this, "txtNome"};
    ui::MaskEdBox mskVazia{this, "mskVazia"};
    ui::MaskEdBox mskData{this, "mskData"};
    ui::ListBox lstMarcas{this, "lstMarcas"};
    ui::Label lblSemTag{this, "lblSemTag"};
    ui::TextBox txtSuite{this, "txtSuite"};
};

TEST_F(cRelatoriosTest, FilterLinesFromTheScreensTaggedControlsByRule) {
    auto t = ui::New<tela_regras>();
    t->cboTipo.SetTag("Tipo: ");                // combo with a Tag and an empty text: still a line
    t->chkDesligado.SetTag("Somente ativos: ");  // unchecked: nothing
    t->chkLigado.SetTag("Com saldo: ");
    t->chkLigado.SetValue(1);
    t->optAnalitico.SetTag("Analítico: ");
    t->optAnalitico.SetValue(true);
    t->txtBranco.SetTag("Obs.: ");  // blank after trimming: nothing
    t->txtBranco.SetText("   ");
    t->txtNome.SetTag("Nome: ");
    // Trimming only decides whether the box is blank; the line keeps the spaces as typed.
    t->txtNome.SetText(" silva ");
    for (ui::MaskEdBox* m : {&t->mskVazia, &t->mskData}) m->SetMask("##/##/####");
    t->mskVazia.SetTag("Data inicial: ");
    t->mskData.SetTag("Data final: ");
    t->mskData.SetText("31/12/2026");
    t->lstMarcas.SetTag("Filtros: ");
    t->lstMarcas.AddItem("Marca: TUPI");
    t->lstMarcas.AddItem("Marca: " + std::string(60, 'X'));
    t->lstMarcas.AddItem("Marca: CORI");
    t->lblSemTag.SetCaption("sem tag");  // no Tag: never a line
    t->txtSuite.SetTag("Código: ");     // the suite's text box: a text and a date box
    t->txtSuite.SetText("15");

    cRelatorios relatorios;
    // Starts null: the call has to create the list and hand it back through the reference.
    std::shared_ptr<rt::Collection> filtros;
    relatorios.VerificaFiltrosSelecionados(*t, filtros);
    ASSERT_TRUE(filtros);
    std::vector<std::string> linhas;
    int32_t esperado = 0;
    for (const rt::Variant& v : *filtros) {
        auto f = v.AsObject<cDPFiltroRelatorio>();
        // Numbers run without gaps from 1 to 10, so a control that gives no line uses none up; the
        // key is the same number as text.
        EXPECT_EQ(f->IDColecao, ++esperado);
        EXPECT_EQ(filtros->ItemAs<cDPFiltroRelatorio>(rt::Variant(std::to_string(esperado))), f);
        linhas.push_back(f->Filtro + "=" + f->Condicao);
    }
    // A list entry is cut at 50 characters: "Marca: " takes 7, which leaves 43 of the 60 X.
    const std::string x50 = "Marca: " + std::string(43, 'X');
    EXPECT_EQ(linhas, (std::vector<std::string>{
                          "Tipo: \r\n=\r\n", "Com saldo: \r\n=Sim\r\n", "Analítico: \r\n=Sim\r\n",
                          "Nome: \r\n= silva \r\n", "Data final: \r\n=31/12/2026\r\n", "Filtros: \r\n=Marca: TUPI\r\n",
                          "Filtros: \r\n=" + x50 + "\r\n", "Filtros: \r\n=Marca: CORI\r\n", "Código: \r\n=15\r\n",
                          "Código: \r\n=15\r\n"}));

    // A list that already holds an entry "1" stops at the first new one.
    auto cheia = Filtros({{"Antigo:", "1"}});
    caixas->ExpectInputBox("");
    // Numbering starts again at 1 whatever the list holds, so the first new key meets the existing
    // "1" and nothing is added.
    relatorios.VerificaFiltrosSelecionados(*t, cheia);
    EXPECT_NE(caixas->LastBox().prompt.find("cFiltroRelatorios - VerificaFiltrosSelecionados"), std::string::npos);
    EXPECT_EQ(cheia->Count(), 1);
    t->Unload();
}

TEST_F(cRelatoriosTest, TheOneByteCounterStopsAtTheTwoHundredFiftyFifthLine) {
    auto t = ui::New<tela_regras>();
    t->lstMarcas.SetTag("Filtros: ");
    // Only this list has a Tag, so item i should become line i. A byte ends at 255: the 256th item
    // raises the error box, and the 255 lines already added stay.
    for (int i = 1; i <= 300; ++i) t->lstMarcas.AddItem("Marca " + std::to_string(i));
    cRelatorios relatorios;
    std::shared_ptr<rt::Collection> filtros;
    caixas->ExpectInputBox("");
    relatorios.VerificaFiltrosSelecionados(*t, filtros);
    EXPECT_NE(caixas->LastBox().prompt.find("cFiltroRelatorios - VerificaFiltrosSelecionados"), std::string::npos);
    ASSERT_TRUE(filtros);
    EXPECT_EQ(filtros->Count(), 255);
    EXPECT_EQ(filtros->ItemAs<cDPFiltroRelatorio>(rt::Variant("255"))->Condicao, "Marca 255\r\n");
    t->Unload();
}

} // namespace
