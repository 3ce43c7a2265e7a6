// The issued service-invoice screen as the report centre opens it, over a
// recording service-invoice mapper registered under the real one's name
// and the real client registration: the filters the mapper is asked with,
// what each form prints, the client lookups and the refused period.
#include <reports/tests/RelatoriosTest.h>

#include <reports/frm_central_relatorios.h>
#include <reports/servicos/arNFSesEmitidas.h>
#include <reports/servicos/frm_relatorios_servico.h>

#include <com/Registry.h>
#include <domain/fiscal/cDPConsultaNFSe.h>
#include <domain/fiscal/cDPFiltrosServico.h>
#include <domain/interfaces/cIChamadorPontoNet.h>
#include <domain/interfaces/cIMapNFSe.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <report/Viewer.h>
#include <rt/Date.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <string>
#include <vector>

namespace {

using S = frm_relatorios_servico;
using Textos = std::vector<std::string>;

struct PedidoNotas {
    std::vector<std::string> chamadas;
    std::shared_ptr<rt::Collection> notas = std::make_shared<rt::Collection>();
};
PedidoNotas* pedido = nullptr;

class MapaNFSeGravado : public cIMapNFSe {
public:
    std::shared_ptr<rt::Collection> ObterNotasEmitidas(std::string& de, std::string& ate, int32_t& cliente) override {
        pedido->chamadas.push_back(de + " " + ate + " " + std::to_string(cliente));
        return pedido->notas;
    }
};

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
    std::string codigo = "0";
};

class TelaServicos : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        pedido = &dados;
        empresa->Versao = "Versão 7.1";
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
            nota->Desconto = 9;
            dados.notas->Add(rt::Variant(nota), rt::Variant(std::to_string(dados.notas->Count() + 1)));
        }
        auto central = ui::New<frm_central_relatorios>();
        central->Show();
        ui::user::Click(central->ubServicos);
        central->Unload();
        tela = dynamic_cast<S*>(ui::FindOpenForm("Relatórios de Serviços"));
        if (!tela) throw std::runtime_error("a tela não abriu");
        tela->udpSERDataInicial.SetValue(rt::Variant(rt::DateSerial(2024, 3, 1)));
    }
    void TearDown() override {
        pedido = nullptr;
        RelatoriosTest::TearDown();
    }
    rpt::Page Gera() {
        rpt::Page pagina;
        telas->ExpectModal("Visualizador", [&pagina](ui::Form& f) {
            auto& preview = dynamic_cast<rpt::Viewer&>(f);
            pagina = preview.Doc().Page(0);
            preview.Unload();
        });
        ui::user::Click(tela->ubSERGerar);
        return pagina;
    }
    void EnterNoCliente(const char* codigo) {
        ui::user::Focus(tela->utxtSERCodigoCliente);
        tela->utxtSERCodigoCliente.SetText(codigo);
        ui::user::PressKey(*tela, ui::vbKeyReturn);
    }

    rt::ScopedClock relogio{rt::DateSerial(2024, 3, 15)};
    PedidoNotas dados;
    com::ScopedClassRegistration registro{"Jarnel.cMapNFSe",
                                          [] { return rt::ObjectPtr(std::make_shared<MapaNFSeGravado>()); }};
    std::shared_ptr<PonteCliente> ponte = std::make_shared<PonteCliente>();
    com::ScopedClassRegistration registroPonte{"Nubrel.cChamadorDotNet", [p = ponte] { return rt::ObjectPtr(p); }};
    S* tela = nullptr;
};

TEST_F(TelaServicos, SyntheticCountsTheInvoicesAndMasksTheDocuments) {
    tela->ucbSERTipoRelatorio.SetListIndex(1);
    auto p = Gera();
    EXPECT_EQ(dados.chamadas, Textos{"01/03/2024 15/03/2024 0"});
    EXPECT_EQ(p.Texts("txtEmpresa"), Textos{"LOJA TESTE LTDA"});
    EXPECT_EQ(p.Texts("txtRelatorio"), Textos{"Notas de Serviço Emitidas - Sintético"});
    EXPECT_EQ(p.Texts("txtPeriodo"), Textos{"01/03/2024 até 15/03/2024"});
    EXPECT_EQ(p.Texts("txtNumero"), (Textos{"1003", "1002", "1001"}));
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
    EXPECT_EQ(p.Texts("txtRetFederaisGeral"), Textos{"69,75"});
    EXPECT_EQ(p.Texts("txtValorTotalGeral"), Textos{"1.850,50"});
    for (const std::string& t : p.Texts("txtDesconto")) EXPECT_EQ(t, "") << "filled, never printed";
}

TEST_F(TelaServicos, AnEmptyDateOpensNothing) {
    for (ui::DateBox* data : {&tela->udpSERDataInicial, &tela->udpSERDataFinal}) {
        tela->IniciarTela();
        data->SetValue(rt::Variant());
        caixas->ExpectMsgBox();
        ui::user::Click(tela->ubSERGerar);
        EXPECT_EQ(caixas->LastBox().prompt, "Você deve informar o período do relatório!");
        EXPECT_EQ(caixas->LastBox().title, "Atenção");
    }
    EXPECT_TRUE(dados.chamadas.empty());
    EXPECT_TRUE(tela->Enabled());
}

TEST_F(TelaServicos, TheClientComesFromTheLookupOrTheRegistrationAndAboveSixteenBits) {
    EnterNoCliente("");
    EXPECT_EQ(ponte->consultas, std::vector<eConsultaCadastroNet>{eConsultaCadastroNet::Cliente});
    EXPECT_EQ(tela->utxtSERCodigoCliente.Text(), "");
    EXPECT_EQ(tela->utxtSERNomeCliente.Text(), "");

    ponte->codigo = "40000";
    EnterNoCliente(" ");
    EXPECT_EQ(tela->utxtSERNomeCliente.Text(), "OFICINA BETA LTDA");

    tela->utxtSERNomeCliente.SetText("");
    EnterNoCliente("40000");
    EXPECT_EQ(tela->utxtSERCodigoCliente.Text(), "40000");
    EXPECT_EQ(tela->utxtSERNomeCliente.Text(), "OFICINA BETA LTDA");
    EXPECT_EQ(tela->ObterDPTela()->CodigoCliente, 40000);
    Gera();
    EXPECT_EQ(dados.chamadas, Textos{"01/03/2024 15/03/2024 40000"});

    caixas->ExpectMsgBox();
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
    EXPECT_EQ(tela->ucbSERTipoRelatorio.ListCount(), 2);
    EXPECT_EQ(tela->utxtSERCodigoCliente.Text(), "");
}

} // namespace
