// The purchase fiscal reports screen as the report centre opens it: the two
// kinds and the reset, the supplier lookup (external dialog on a blank code,
// the registration on the real database otherwise), the filter object, and
// "Gerar" into the two previews or the DIFAL file, the report mappers
// scripted under their real names.
#include <reports/tests/RelatoriosTest.h>

#include <reports/entradas/arEntradasDIFAL.h>
#include <reports/entradas/frm_relatorios_compras.h>
#include <reports/frm_central_relatorios.h>

#include <com/Registry.h>
#include <domain/fiscal/cDPAgrupadorEntradasDIFAL.h>
#include <domain/fiscal/cDPAgrupadorEntradasFunRural.h>
#include <domain/fiscal/cDPFiltrosEntradasFunRural.h>
#include <domain/fiscal/cDPNotaEntradaDIFAL.h>
#include <domain/interfaces/cIChamadorPontoNet.h>
#include <domain/interfaces/cIMapRelatoriosEntradasDIFAL.h>
#include <domain/interfaces/cIMapRelatoriosEntradasFunRural.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <report/Viewer.h>
#include <rt/Date.h>
#include <rt/Strings.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace fs = std::filesystem;

namespace {

using C = frm_relatorios_compras;
using Textos = std::vector<std::string>;

// Stands in for the external supplier dialog: it notes each kind of lookup asked for and answers
// with whatever code and description the test has put in it at that moment.
class PonteFornecedor : public cIChamadorPontoNet {
public:
    std::shared_ptr<cDPRetornoConsultaCadastro> ConsultarCadastro(eConsultaCadastroNet& eTipo) override {
        consultas.push_back(eTipo);
        // Built anew on each call, so a test changes the next answer just by setting codigo and
        // descricao, and answers given before stay as they were.
        auto r = std::make_shared<cDPRetornoConsultaCadastro>();
        r->Codigo = codigo;
        r->Descricao = descricao;
        return r;
    }
    std::vector<eConsultaCadastroNet> consultas;
    // "0" plays the dialog closed without a choice: the lookup test expects both supplier boxes to
    // stay empty after it.
    std::string codigo = "0", descricao;
};

// The two report mappers: the filters of each call kept, the groups given
// answered (nothing, as a failing mapper answers, when told).
struct RoteiroEntradas {
    // Kept in call order and compared whole by the tests, so an extra call or one to the wrong
    // mapper method fails them too.
    std::vector<std::string> chamadas;
    // The very object the screen passed on its last call, not a copy; null until a mapper has been
    // called, so check chamadas before reading it.
    std::shared_ptr<cDPFiltrosEntradasFunRural> filtro;
    std::shared_ptr<rt::Collection> grupos = std::make_shared<rt::Collection>();
    bool falha = false;
    std::shared_ptr<rt::Collection> Responde(const char* chamada, std::shared_ptr<cDPFiltrosEntradasFunRural>& f) {
        chamadas.push_back(chamada);
        filtro = f;
        // Null means a failed mapper, while an empty collection means a period without entries.
        // The preview tests rely on the second: they add no groups and still read the page
        // headings.
        return falha ? nullptr : grupos;
    }
};
// The registry creates the mappers without arguments, so they reach the running test's script
// through this pointer. It is valid only between SetUp and TearDown of TelaCompras.
RoteiroEntradas* roteiro = nullptr;

// Each method passes on its own name, which is how the tests tell a request for the preview from
// one for the file.
class MapaDIFALRoteirizado : public cIMapRelatoriosEntradasDIFAL {
public:
    std::shared_ptr<rt::Collection> ObterEntradasDIFAL(std::shared_ptr<cDPFiltrosEntradasFunRural>& f) override {
        return roteiro->Responde("ObterEntradasDIFAL", f);
    }
    std::shared_ptr<rt::Collection> ObterExcelDIFAL(std::shared_ptr<cDPFiltrosEntradasFunRural>& f) override {
        return roteiro->Responde("ObterExcelDIFAL", f);
    }
};
class MapaFunRuralRoteirizado : public cIMapRelatoriosEntradasFunRural {
public:
    std::shared_ptr<rt::Collection> ObterEntradasFunRural(std::shared_ptr<cDPFiltrosEntradasFunRural>& f) override {
        return roteiro->Responde("ObterEntradasFunRural", f);
    }
};

// Gives the texts in list order, so one comparison with a vector checks the items, their order and
// their number.
std::vector<std::string> ItensDaLista(const ui::ListControl& lista) {
    std::vector<std::string> v;
    for (int i = 0; i < lista.ListCount(); ++i) v.push_back(lista.List(i));
    return v;
}

// Opens the screen through the report centre for each test. Only the mappers and the supplier
// dialog are scripted; the supplier registration is read from the database.
class TelaCompras : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        roteiro = &dados;
        empresa->Cgc = "11222333000181";
        empresa->Versao = "Versão 7.1";
        // The process id keeps test processes running at the same time out of each other's folder;
        // removing it first clears what an interrupted run with the same id may have left.
        pasta = fs::temp_directory_path() / ("gastiq_compras_" + std::to_string(getpid()));
        fs::remove_all(pasta);
        setenv("RETAGUARDA_RELATORIOS", pasta.c_str(), 1);
        // One supplier only, so any code but 15 is unknown. Its trade name differs from its
        // company name, which lets a test see whether a name came from the registration or from
        // the dialog.
        Db().Exec(
            "DELETE FROM fornecedor; INSERT INTO fornecedor (codigo, razao_social, nome_fantasia, cgc) VALUES "
            "(15, 'DISTRIBUIDORA SUL LTDA', 'DISTRIBUIDORA SUL', '01234567000189')");
        auto central = ui::New<frm_central_relatorios>();
        central->Show();
        ui::user::Click(central->ubCompras);
        // The centre is closed before the search for the purchase screen, which must stay open
        // without it.
        central->Unload();
        tela = dynamic_cast<C*>(ui::FindOpenForm("Relatórios de Compras"));
        // An exception here counts as a fatal failure, so GoogleTest skips the test body, which
        // would otherwise use a null screen; TearDown still runs.
        if (!tela) throw std::runtime_error("a tela não abriu");
    }
    void TearDown() override {
        unsetenv("RETAGUARDA_RELATORIOS");
        fs::remove_all(pasta);
        // dados dies with the fixture, so the pointer is cleared before it could dangle into the
        // next test.
        roteiro = nullptr;
        RelatoriosTest::TearDown();
    }
    void EnterNoFornecedor(const char* codigo) {
        // The key below goes to the form and not to a box, so the supplier box must hold the focus
        // first.
        ui::user::Focus(tela->utxtENTCodigoFornecedor);
        tela->utxtENTCodigoFornecedor.SetText(codigo);
        ui::user::PressKey(*tela, ui::vbKeyReturn);
    }
    // Replaces the default period, which is the single day 15/03/2024 of the fixed clock, by the
    // whole of March.
    void Periodo() {
        tela->udpENTDataInicial.SetValue(rt::Variant(rt::DateSerial(2024, 3, 1)));
        tela->udpENTDataFinal.SetValue(rt::Variant(rt::DateSerial(2024, 3, 31)));
    }
    // "Gerar" into its modal preview; page 1 of it.
    rpt::Page GeraPreview() {
        rpt::Page pagina;
        // Registered before the click because the preview is modal: the click returns only once
        // the handler has closed it. The page is copied out before Unload, as the document belongs
        // to the viewer.
        telas->ExpectModal("Visualizador", [&pagina](ui::Form& f) {
            auto& preview = dynamic_cast<rpt::Viewer&>(f);
            pagina = preview.Doc().Page(0);
            preview.Unload();
        });
        ui::user::Click(tela->ubENTGerar);
        return pagina;
    }

    // Members are built before SetUp runs, so the clock is already fixed and the classes below
    // already registered when the screen opens.
    rt::ScopedClock relogio{rt::DateSerial(2024, 3, 15)};
    RoteiroEntradas dados;
    com::ScopedClassRegistration difal{"Jarnel.cMapRelatoriosEntradasDIFAL",
                                       [] { return rt::ObjectPtr(std::make_shared<MapaDIFALRoteirizado>()); }};
    com::ScopedClassRegistration funrural{"Jarnel.cMapRelatoriosEntradasFunRural",
                                          [] { return rt::ObjectPtr(std::make_shared<MapaFunRuralRoteirizado>()); }};
    std::shared_ptr<PonteFornecedor> ponte = std::make_shared<PonteFornecedor>();
    // Every creation hands out the same ponte, so its list of lookups grows over the whole test.
    // The mappers above are made anew each time and keep their state in dados instead.
    com::ScopedClassRegistration registroPonte{"Nubrel.cChamadorDotNet", [p = ponte] { return rt::ObjectPtr(p); }};
    fs::path pasta;
    // Not owned: the form found among the open ones.
    C* tela = nullptr;
};

TEST_F(TelaCompras, OpensInTheFunRuralKindAndTheResetReturnsToIt) {
    EXPECT_EQ(tela->TipoRelatorio(), C::Tipo::FunRural);
    EXPECT_FALSE(tela->IsShownModally());
    EXPECT_EQ(ItensDaLista(tela->ucbENTTipoData), (Textos{"Data de Entrada", "Data de Emissão", "Data de Vencimento"}));
    EXPECT_EQ(tela->ucbENTTipoData.Text(), "Data de Entrada");
    EXPECT_EQ(tela->udpENTDataInicial.Text(), "15/03/2024");
    EXPECT_EQ(tela->udpENTDataFinal.Text(), "15/03/2024");
    EXPECT_FALSE(tela->uchkENTUtilizaBeneficio.Visible());
    EXPECT_FALSE(tela->uchkGerarExcel.Visible());
    // The chosen kind's button carries 11298816 and the other 11698954; the click on the other
    // kind moves the first colour to it.
    EXPECT_EQ(tela->ubComprasFunRural.BackColor(), 11298816);
    EXPECT_EQ(tela->ubComprasDifal.BackColor(), 11698954);

    ui::user::Click(tela->ubComprasDifal);
    EXPECT_EQ(tela->TipoRelatorio(), C::Tipo::DIFAL);
    EXPECT_EQ(ItensDaLista(tela->ucbENTTipoData), (Textos{"Data de Entrada", "Data de Emissão"}));
    EXPECT_TRUE(tela->uchkENTUtilizaBeneficio.Visible());
    EXPECT_TRUE(tela->uchkGerarExcel.Visible());
    EXPECT_EQ(tela->ubComprasDifal.BackColor(), 11298816);
    // Tick, note and date are all changed before the reset, to show that it restores the last two
    // but leaves the tick, even on a box it hides.
    ui::user::Click(tela->uchkENTUtilizaBeneficio);
    tela->utxtENTNota.SetText("1520");
    tela->udpENTDataInicial.SetValue(rt::Variant(rt::DateSerial(2024, 3, 1)));

    ui::user::Click(tela->ubENTLimpar);
    EXPECT_EQ(tela->TipoRelatorio(), C::Tipo::FunRural);
    EXPECT_EQ(tela->ucbENTTipoData.ListCount(), 3);
    EXPECT_EQ(tela->utxtENTNota.Text(), "");
    EXPECT_EQ(tela->udpENTDataInicial.Text(), "15/03/2024");
    EXPECT_FALSE(tela->uchkENTUtilizaBeneficio.Visible());
    EXPECT_TRUE(tela->uchkENTUtilizaBeneficio.IsChecked()) << "the kinds keep the ticks";
}

TEST_F(TelaCompras, TheSupplierComesFromTheLookupOrTheRegistration) {
    EnterNoFornecedor("");
    EXPECT_EQ(ponte->consultas, std::vector<eConsultaCadastroNet>{eConsultaCadastroNet::Fornecedor});
    EXPECT_EQ(tela->utxtENTCodigoFornecedor.Text(), "");
    EXPECT_EQ(tela->utxtENTNomeFornecedor.Text(), "");

    ponte->codigo = "15";
    ponte->descricao = "DISTRIBUIDORA SUL LTDA";
    // A lone space counts as blank and opens the dialog again, this time answered with a supplier.
    EnterNoFornecedor(" ");
    EXPECT_EQ(tela->utxtENTCodigoFornecedor.Text(), "15");
    EXPECT_EQ(tela->utxtENTNomeFornecedor.Text(), "DISTRIBUIDORA SUL LTDA");

    // A typed code is read from the registration: its trade name.
    EnterNoFornecedor("0015");
    EXPECT_EQ(tela->utxtENTCodigoFornecedor.Text(), "15");
    EXPECT_EQ(tela->utxtENTNomeFornecedor.Text(), "DISTRIBUIDORA SUL");
    // Still the two lookups of the blank codes: "0015" was resolved as 15 without opening the
    // dialog.
    EXPECT_EQ(ponte->consultas.size(), 2u);

    // A number not registered and a text that is no number end alike. On the first pass the boxes
    // still hold supplier 15, so this also shows that the old supplier is cleared.
    for (const char* desconhecido : {"999", "ABC"}) {
        SCOPED_TRACE(desconhecido);
        caixas->ExpectMsgBox();
        EnterNoFornecedor(desconhecido);
        EXPECT_EQ(caixas->LastBox().prompt, "Fornecedor não encontrado!");
        EXPECT_EQ(tela->utxtENTCodigoFornecedor.Text(), "");
        EXPECT_EQ(tela->utxtENTNomeFornecedor.Text(), "");
    }
}

TEST_F(TelaCompras, TheFilterObjectLeavesOutWhatIsNoNumber) {
    struct Caso {
        const char* nota;
        const char* fornecedor;
        int32_t notaFiltro, fornecedorFiltro;
    };
    // A text counts only if the whole of it is a number: "15A" gives 0, not 15. Outer spaces and
    // leading zeros are accepted, so " 77 " gives 77 and "015" gives 15.
    const Caso casos[] = {{"1520", "15", 1520, 15}, {"15A", "X", 0, 0}, {"", "", 0, 0}, {" 77 ", "015", 77, 15}};
    ui::user::Click(tela->ubComprasDifal);
    // Chosen after the kind, since switching kinds changes the list of date types.
    ui::user::ChooseItem(tela->ucbENTTipoData, "Data de Emissão");
    Periodo();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        tela->utxtENTNota.SetText(c.nota);
        tela->utxtENTCodigoFornecedor.SetText(c.fornecedor);
        auto f = tela->ObterDPTela();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Nota, c.notaFiltro);
        EXPECT_EQ(f->Fornecedor, c.fornecedorFiltro);
        EXPECT_EQ(f->DataInicial, "01/03/2024");
        EXPECT_EQ(f->DataFinal, "31/03/2024");
        EXPECT_EQ(f->TipoData, "Data de Emissão");
        EXPECT_FALSE(f->UtilizarBeneficio);
    }
}

// A period date that is none (emptied, half typed, impossible) or a code
// past 32 bits is refused naming its box, the focus back on it, before the
// report mapper is asked anything; no error is reported.
TEST_F(TelaCompras, ADateThatIsNoneOrACodePast32BitsIsRefusedByItsBoxBeforeTheReport) {
    // Twenty digits exceed 64 bits as well as 32, so reading the code into a wider integer would
    // not hold it either.
    const std::string vinteDigitos = "12345678901234567890";
    struct Caso {
        ui::Control* caixa;
        std::string texto;
        std::string mensagem;
    };
    // The dates fail in different ways: empty, incomplete, month 34, and a well-formed 31 February
    // that does not exist.
    const Caso casos[] = {
        {&tela->udpENTDataInicial, "", "Data Inicial vazia!"},
        {&tela->udpENTDataInicial, "1 /  /", "Data Inicial não é uma data válida!"},
        {&tela->udpENTDataFinal, "12/34/5678", "Data Final não é uma data válida!"},
        {&tela->udpENTDataFinal, "31/02/2026", "Data Final não é uma data válida!"},
        {&tela->utxtENTNota, vinteDigitos, "Nota: valor maior que o permitido (máximo 2.147.483.647)."},
        {&tela->utxtENTCodigoFornecedor, vinteDigitos,
         "Fornecedor: valor maior que o permitido (máximo 2.147.483.647)."},
    };
    for (ui::CommandButton* tipo : {&tela->ubComprasFunRural, &tela->ubComprasDifal})
        for (const Caso& c : casos) {
            SCOPED_TRACE(tipo->Caption() + " " + c.caixa->Name() + " " + c.texto);
            ui::user::Click(*tipo);
            // Makes both dates valid again in each round, so a bad date left by the case before
            // cannot be what refuses this one.
            Periodo();
            PoeTexto(*c.caixa, c.texto);
            EsperaRecusa(*tela, *c.caixa, c.mensagem, [&] { ui::user::Click(tela->ubENTGerar); });
            // The list is not cleared between rounds, so it also proves that no earlier refusal
            // reached a mapper.
            EXPECT_TRUE(dados.chamadas.empty());
        }

    // At the supplier's lookup the same code is refused the same way.
    EsperaRecusa(*tela, tela->utxtENTCodigoFornecedor, "Fornecedor: valor maior que o permitido (máximo 2.147.483.647).",
                 [&] { EnterNoFornecedor(vinteDigitos.c_str()); });
}

TEST_F(TelaCompras, FunRuralPreviewsTheCompanyWithItsCnpj) {
    Periodo();
    tela->utxtENTNota.SetText("NF10");
    auto p = GeraPreview();
    EXPECT_EQ(dados.chamadas, Textos{"ObterEntradasFunRural"});
    EXPECT_EQ(dados.filtro->Nota, 0) << "letters in Nota filter nothing";
    EXPECT_EQ(p.Texts("txtEmpresa"), Textos{"LOJA TESTE LTDA - 11.222.333/0001-81"});
    EXPECT_EQ(p.Texts("txtRelatorio"), Textos{"Entradas com FunRural"});
    EXPECT_EQ(p.Texts("txtPeriodo"), Textos{"01/03/2024 até 31/03/2024"});
    EXPECT_EQ(p.Texts("txtRodape"), Textos{"Versão 7.1"});

    // A store without a CNPJ prints its name alone, no dash nor bare mask.
    empresa->Cgc.clear();
    // Only the company changed, not the screen: the heading is made up again for each preview.
    EXPECT_EQ(GeraPreview().Texts("txtEmpresa"), Textos{"LOJA TESTE LTDA"});
}

TEST_F(TelaCompras, DIFALPreviewsTheFilterLinesAndTheBenefit) {
    ui::user::Click(tela->ubComprasDifal);
    Periodo();
    tela->utxtENTNota.SetText("1520");
    ui::user::Click(tela->uchkENTUtilizaBeneficio);
    auto p = GeraPreview();
    EXPECT_EQ(dados.chamadas, Textos{"ObterEntradasDIFAL"});
    EXPECT_TRUE(dados.filtro->UtilizarBeneficio);
    EXPECT_EQ(dados.filtro->Nota, 1520);
    EXPECT_EQ(p.Texts("lbl_tiporelatorio"), Textos{"Entradas com DIFAL"});
    EXPECT_EQ(p.Texts("lblUtilizarBeneficio"), Textos{arEntradasDIFAL::TextoBeneficio});
    // The headings are spread over two labels, as are the values below; joining them keeps the
    // check independent of which label holds which. at(0) throws if a label was not printed.
    const std::string filtros = p.Texts("lbl_filtro").at(0) + p.Texts("lbl_filtro1").at(0);
    for (const char* tag : {"Tipo Data: ", " Data Inicial: ", "Data Final:", "N. Nota: "})
        EXPECT_NE(filtros.find(tag), std::string::npos) << tag;
    const std::string valores = p.Texts("lbl_filtronome").at(0) + p.Texts("lbl_filtronome1").at(0);
    for (const char* valor : {"Data de Entrada", "01/03/2024", "31/03/2024", "1520"})
        EXPECT_NE(valores.find(valor), std::string::npos) << valor;
}

TEST_F(TelaCompras, DIFALWithTheFileBoxWritesTheFileAndShowsNoReport) {
    auto grupo = std::make_shared<cDPAgrupadorEntradasDIFAL>();
    // The second name contains the file's own separator, so it must come out in quotes to stay one
    // field.
    for (const char* produto : {"TECLADO", "MOUSE; SEM FIO"}) {
        auto n = std::make_shared<cDPNotaEntradaDIFAL>();
        n->NomeProduto = produto;
        n->BasePis = 0.1;
        grupo->Itens->Add(rt::Variant(n));
    }
    dados.grupos->Add(rt::Variant(grupo), rt::Variant("1"));
    ui::user::Click(tela->ubComprasDifal);
    Periodo();
    ui::user::Click(tela->uchkGerarExcel);
    caixas->ExpectMsgBox();
    ui::user::Click(tela->ubENTGerar);
    // The name carries the period with its slashes taken out: 01/03/2024 becomes 01032024.
    const fs::path arquivo = pasta / "Relatorio Entradas DIFAL de 01032024 até 31032024.csv";
    EXPECT_EQ(dados.chamadas, Textos{"ObterExcelDIFAL"});
    // The 3 records include the header: one header line plus the two products.
    EXPECT_EQ(caixas->LastBox().prompt,
              "Arquivo gerado com sucesso! Caminho: " + arquivo.string() + " com 3 registros.");
    // Binary mode leaves the line ends untouched. Three lines each closed by CR LF split into four
    // pieces, the last one empty.
    std::ifstream in(arquivo, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(rt::Split(bytes, "\r\n").size(), 4u) << "header, two lines, the end";
    EXPECT_NE(bytes.find(";\"MOUSE; SEM FIO\";"), std::string::npos);
    for (ui::Form* f : ui::OpenForms()) EXPECT_EQ(dynamic_cast<rpt::Viewer*>(f), nullptr) << "no preview";

    // A mapper that fails has reported its error: no file, no success.
    fs::remove(arquivo);
    dados.falha = true;
    const auto caixasAntes = caixas->Boxes().size();
    ui::user::Click(tela->ubENTGerar);
    EXPECT_FALSE(fs::exists(arquivo));
    EXPECT_EQ(caixas->Boxes().size(), caixasAntes);
}

} // namespace
