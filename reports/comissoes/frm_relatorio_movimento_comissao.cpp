#include <reports/comissoes/frm_relatorio_movimento_comissao.h>

#include <reports/comissoes/ArquivoComissao.h>
#include <reports/comissoes/ar_RelMovComissaoParticipante.h>

#include <controllers/comissoes/cCtrlMovimentoComissao.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/comissao/cDPComissaoGrupoParticipante.h>
#include <domain/comissao/dtoRelComissaoParticipante.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIMapConsultasCadastros.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>
#include <domain/resultados/cDPConsultasCadastros.h>
#include <domain/resultados/cDPRetornoConsulta.h>
#include <screens/registration/mdl_migrado.h>

#include <report/Viewer.h>
#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <array>
#include <initializer_list>
#include <vector>

namespace {

constexpr const char* kChavePeriodo = "Filtro Periodo";
constexpr int kTeclaDelete = 46;

using K = eConsultaCadastro;

// One search kind of "Pesquisar Por": the two fields it offers, the column
// each restricts, the registration lookup it searches and, per field, the
// lookup's search field and whether it is searched as text.
struct PesquisaComissao {
    const char* legenda;
    std::array<const char*, 2> campos;
    std::array<const char*, 2> colunas;
    K consulta;
    std::array<const char*, 2> camposBusca;
    std::array<bool, 2> texto;
};

// Position 0 ("Selecionar tudo...") searches nothing. The participant
// group's name is the lookup's "Grupo" field.
const std::vector<PesquisaComissao>& Pesquisas() {
    static const std::vector<PesquisaComissao> p = {
        {"Selecionar tudo...", {"...", nullptr}, {"", ""}, K{}, {"", ""}, {false, false}},
        {"Produto", {"Código", "Descrição"}, {"PD.codigo", "PD.descricao"}, K::ConsultaProduto,
         {"Código", "Descrição"}, {true, true}},
        {"Vendedor", {"Código", "Nome"}, {"MC.codigo_do_vendedor", "MC.nome_do_vendedor"}, K::ConsultaVendedor,
         {"Código", "Nome"}, {false, true}},
        {"Participante", {"Identificador", "Nome Participante"}, {"CCP.codigo", "CCP.nome"}, K::ConsultaVendedor,
         {"Código", "Nome"}, {false, true}},
        {"Grupo Participante", {"Identificador", "Nome Grupo Part."},
         {"MCOM.fk_grupo_participante", "CCG.nome_grupo_participantes"}, K::ConsultaCadastroComissaoGrupoParticipante,
         {"Identificador", "Grupo"}, {false, true}},
        {"Grupo Produto", {"Código Grupo", "Nome Grupo"}, {"PD.codigo_grupo", "PD.codigo_grupo"},
         K::ConsultaGrupoProduto, {"Código", "Nome"}, {true, true}},
    };
    return p;
}

constexpr size_t kGrupoProduto = 5;

void Preenche(ui::SuiteComboBox& combo, std::initializer_list<const char*> itens) {
    combo.Clear();
    int32_t dado = 0;
    for (const char* i : itens) combo.AddItem(i, dado++);
}

// The code and the description of a row of the registration lookup.
std::pair<std::string, std::string> DoCadastro(const rt::Variant& linha) {
    // The row's class tells the kind (an object of another class is no error here).
    const rt::ObjectPtr o = linha.AsObject();
    if (auto p = std::dynamic_pointer_cast<cDPProduto>(o)) return {p->Codigo, p->Descricao};
    if (auto f = std::dynamic_pointer_cast<cDPFuncionario>(o))
        return {std::to_string(f->Codigo), f->DPPessoa()->NomeFantasia};
    if (auto g = std::dynamic_pointer_cast<cDPComissaoGrupoParticipante>(o))
        return {std::to_string(g->Identificador), g->NomeGrupoParticipante};
    if (auto g = std::dynamic_pointer_cast<cDPGrupo>(o)) return {g->Codigo, g->Nome};
    return {};
}

// "######0": a numeric code without its leading zeros, any other as it is.
std::string CodigoMostrado(const std::string& codigo) {
    if (codigo.empty() || !rt::IsNumeric(rt::Variant(codigo))) return codigo;
    return rt::Format(rt::Variant(rt::CDbl(rt::Variant(codigo))), "######0");
}

} // namespace

frm_relatorio_movimento_comissao::frm_relatorio_movimento_comissao()
    : cTelaFiltroRelatorio("frm_relatorio_movimento_comissao") {
    SetCaption("Relatório Movimento Comissão");
    ui::WindowLook janela = Window();
    janela.borderStyle = 1;
    janela.minButton = janela.maxButton = false;
    janela.startUpPosition = 2;
    SetWindow(janela);
    Move(0, 0, 9600, 7800);
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);

    lblTela.SetCaption("Relatório Movimento Comissão");
    lblTela.SetFontBold(true);
    lblTela.SetFontSize(12);
    lblTela.Move(120, 60, 9200, 375);

    ugbFiltros.Move(120, 480, 9240, 3480);
    auto rotulo = [](ui::Label& l, const char* legenda, int x, int y, int largura) {
        l.SetCaption(legenda);
        l.Move(x, y, largura, 255);
    };
    rotulo(lblPesquisarPor, "Pesquisar Por", 120, 120, 2200);
    ucboPesquisarPor.Move(120, 360, 2200, 315);
    rotulo(lblNomeCampo, "Nome do campo", 2400, 120, 2000);
    ucboNomeCampo.Move(2400, 360, 2000, 315);
    rotulo(lblCriterio, "Critério", 4480, 120, 1500);
    ucboCriterioPesquisa.Move(4480, 360, 1500, 315);
    rotulo(lblCondicao, "Condição", 6060, 120, 3000);
    utxtCondicao.Move(6060, 360, 3060, 315);
    utxtCondicao.SetToolTipText("Teclar [Enter] Para confirmar Pesquisa");
    ulstPesquisa.Move(120, 780, 9000, 2580);

    ugbOpcoes.Move(120, 4080, 9240, 2280);
    rotulo(lblDataInicio, "Data Inicial", 120, 120, 1600);
    udpDataInicio.Move(120, 360, 1600, 315);
    rotulo(lblDataFinal, "Data Final", 1840, 120, 1600);
    udpDataFinal.Move(1840, 360, 1600, 315);
    rotulo(lblApresentacao, "Apresentação", 3560, 120, 2600);
    ucboApresentacao.Move(3560, 360, 2600, 315);
    rotulo(lblTipoVenda, "Tipo Venda", 6280, 120, 2000);
    ucboTipoVenda.Move(6280, 360, 2000, 315);
    uchkVersaoParaEcxel.SetCaption("Versão para Arquivo");
    uchkVersaoParaEcxel.Move(120, 900, 3000, 255);
    USchkVendaNaoComissionada.SetCaption("Vendas não Comissionadas");
    USchkVendaNaoComissionada.Move(3560, 900, 3000, 255);
    for (ui::SuiteComboBox* c : {&ucboPesquisarPor, &ucboNomeCampo, &ucboCriterioPesquisa, &ucboApresentacao,
                                 &ucboTipoVenda})
        c->SetStyle(ui::ComboStyle::DropDownList);

    ugbBotoes.Move(120, 6480, 9240, 840);
    ubtImprimir.SetCaption("Imprimir");
    ubtImprimir.Move(5760, 120, 1560, 375);
    lblF1.SetCaption("F1");
    lblF1.SetAlignment(ui::Alignment::Center);
    lblF1.Move(5760, 520, 1560, 255);
    ubtSair.SetCaption("Sair");
    ubtSair.Move(7440, 120, 1560, 375);
    lblF2.SetCaption("F2");
    lblF2.SetAlignment(ui::Alignment::Center);
    lblF2.Move(7440, 520, 1560, 255);

    ugbAguarde.Move(2800, 2400, 4000, 1000);
    lblAguarde.Move(120, 420, 3760, 255);
    EscondeAguarde();

    DeclaraRealce({&utxtCondicao});
    DeclaraEnter({{&utxtCondicao, nullptr, {}, [this] { AdicionarFiltro(); }}});
    ucboPesquisarPor.Click = [this] {
        if (!preenchendo_) Protege("ucboPesquisarPor_Change", [&] { PreencherComboNomeCampo(); });
    };
    ucboNomeCampo.Click = [this] {
        if (!preenchendo_) Protege("ucboNomeCampo_Change", [&] { PreencherComboCriterio(); });
    };
    ucboApresentacao.Click = [this] {
        Protege("ucboApresentacao_Change",
                [&] { USchkVendaNaoComissionada.SetVisible(Posicao(ucboApresentacao) == 0); });
    };
    ulstPesquisa.KeyDown = [this](int& tecla, int) {
        if (tecla == kTeclaDelete) Protege("ulstPesquisa_KeyDown", [&] { ExcluirFiltro(); });
    };
    ubtImprimir.Click = [this] { Imprimir(); };
    ubtSair.Click = [this] { Protege("ubtSair_Click", [&] { Unload(); }); };
}

frm_relatorio_movimento_comissao::~frm_relatorio_movimento_comissao() = default;

cCtrlMovimentoComissao& frm_relatorio_movimento_comissao::Ctrl() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlMovimentoComissao>();
    return *ctrl_;
}

int32_t frm_relatorio_movimento_comissao::Posicao(const ui::ComboBox& combo) const {
    return mdl_migrado::ObterIndiceComboUC(combo, combo.Text());
}

void frm_relatorio_movimento_comissao::Form_Load() {
    cTelaFiltroRelatorio::Form_Load();
    Protege("Form_Load", [&] {
        filtros_ = std::make_shared<rt::Collection>();
        ulstPesquisa.Clear();
        PreencherComboPesquisarPor();
        PreencherComboNomeCampo();
        PreencherComboCriterio();
        PreencherComboApresentacao();
        PreencherComboTipoVenda();
        udpDataInicio.SetValue(rt::Variant(rt::Today()));
        udpDataFinal.SetValue(rt::Variant(rt::Today()));
    });
}

void frm_relatorio_movimento_comissao::Form_KeyDown(int& KeyCode, int Shift) {
    cTelaFiltroRelatorio::Form_KeyDown(KeyCode, Shift);
    if (KeyCode == ui::vbKeyF1 && ubtImprimir.Enabled()) {
        KeyCode = 0;
        Imprimir();
    } else if (KeyCode == ui::vbKeyF2 && ubtSair.Enabled()) {
        KeyCode = 0;
        Unload();
    }
}

void frm_relatorio_movimento_comissao::Form_Unload(int&) {
    ctrl_.reset();
    pedido_.reset();
}

void frm_relatorio_movimento_comissao::PreencherComboPesquisarPor() {
    Protege("PreencherComboPesquisarPor", [&] {
        preenchendo_ = true;
        ucboPesquisarPor.Clear();
        int32_t dado = 0;
        for (const PesquisaComissao& p : Pesquisas()) ucboPesquisarPor.AddItem(p.legenda, dado++);
    });
    preenchendo_ = false;
}

void frm_relatorio_movimento_comissao::PreencherComboNomeCampo() {
    Protege("PreencherComboNomeCampo", [&] {
        preenchendo_ = true;
        const PesquisaComissao& p = Pesquisas().at(static_cast<size_t>(Posicao(ucboPesquisarPor)));
        ucboNomeCampo.Clear();
        for (size_t i = 0; i < p.campos.size() && p.campos[i]; ++i)
            ucboNomeCampo.AddItem(p.campos[i], static_cast<int32_t>(i));
        ucboNomeCampo.SetListIndex(0);
        preenchendo_ = false;
        PreencherComboCriterio();
    });
    preenchendo_ = false;
}

void frm_relatorio_movimento_comissao::PreencherComboCriterio() {
    Protege("PreencherComboCriterio", [&] {
        preenchendo_ = true;
        if (Posicao(ucboPesquisarPor) == 0)
            Preenche(ucboCriterioPesquisa, {"..."});
        else if (Posicao(ucboNomeCampo) == 0)
            Preenche(ucboCriterioPesquisa, {"Maior", "Igual", "Menor"});
        else
            Preenche(ucboCriterioPesquisa, {"Inicia", "Termina", "Igual", "Contém"});
        ucboCriterioPesquisa.SetListIndex(0);
    });
    preenchendo_ = false;
}

void frm_relatorio_movimento_comissao::PreencherComboApresentacao() {
    Protege("PreencherComboApresentacao", [&] {
        Preenche(ucboApresentacao, {"Participante / Produto", "Produto / Participante"});
        ucboApresentacao.SetListIndex(0);
    });
}

void frm_relatorio_movimento_comissao::PreencherComboTipoVenda() {
    Protege("PreencherComboTipoVenda", [&] {
        Preenche(ucboTipoVenda, {"Vendas", "Geral", "Atacado", "Varejo", "Outras"});
        ucboTipoVenda.SetListIndex(0);
    });
}

frm_relatorio_movimento_comissao::Achado frm_relatorio_movimento_comissao::ConsultarFiltros() {
    return ProtegeChamada(FormName() + " - ConsultarFiltros", Achado(), [&]() -> Achado {
        const size_t posicao = static_cast<size_t>(Posicao(ucboPesquisarPor));
        if (posicao == 0) return {};
        const PesquisaComissao& p = Pesquisas().at(posicao);
        const size_t campo = Posicao(ucboNomeCampo) == 0 ? 0 : 1;
        K tipo = p.consulta;
        if (!rt::Trim(utxtCondicao.Text()).empty()) {
            auto consultas = cCrdCadastros().CrieMapConsultasCadastros();
            if (!consultas) rt::Raise(rt::errnum::ObjectNotSet);
            auto pedido = std::make_shared<cDPConsultasCadastros>();
            pedido->Consulta = tipo;
            pedido->Campo = p.camposBusca[campo];
            pedido->Criterio = ucboCriterioPesquisa.Text();
            pedido->Filtro = utxtCondicao.Text();
            pedido->TipoString = p.texto[campo];
            auto linhas = consultas->ObterCadastros(tipo, pedido);
            if (!linhas || linhas->Count() == 0) return {};
            const auto [codigo, descricao] = DoCadastro(linhas->Item(rt::Variant(1)));
            return {codigo, descricao, false};
        }
        auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
        if (!display) rt::Raise(rt::errnum::ObjectNotSet);
        bool inativos = false;
        auto escolhido = display->ConsultasCadastros(tipo, inativos);
        if (!escolhido || escolhido->Codigo.empty()) return {};
        return {escolhido->Codigo, escolhido->Descricao, true};
    });
}

std::shared_ptr<cDPFiltroRelatorio> frm_relatorio_movimento_comissao::ObterDadosFiltro(const Achado& achado) {
    return ProtegeChamada(FormName() + " - ObterDadosFiltro", std::shared_ptr<cDPFiltroRelatorio>(), [&] {
        auto filtro = std::make_shared<cDPFiltroRelatorio>();
        const size_t posicao = static_cast<size_t>(Posicao(ucboPesquisarPor));
        if (posicao == 0) return filtro;
        const PesquisaComissao& p = Pesquisas().at(posicao);
        const size_t campo = Posicao(ucboNomeCampo) == 0 ? 0 : 1;
        filtro->IDColecao = filtros_->Count() + 1;
        // The lookup's choice, and a product group found by its name (its
        // column is the group's code), restrict by the code found.
        if (achado.pelaConsulta || (posicao == kGrupoProduto && campo == 1)) {
            filtro->Filtro = p.colunas[0];
            filtro->Criterio = "Igual";
            filtro->Condicao = achado.codigo;
        } else {
            filtro->Filtro = p.colunas[campo];
            filtro->Criterio = ucboCriterioPesquisa.Text();
            filtro->Condicao = utxtCondicao.Text();
        }
        return filtro;
    });
}

void frm_relatorio_movimento_comissao::PreencherListPesquisa(const Achado& achado,
                                                             const std::shared_ptr<cDPFiltroRelatorio>& filtro) {
    Protege("PreencherListPesquisa", [&] {
        const std::string pesquisa = ucboPesquisarPor.Text();
        const std::string linha = pesquisa + ": " + CodigoMostrado(achado.codigo) + " -|- " + achado.descricao;
        if (rt::CBool(cUtlGeral().KeyExistis(filtros_, linha))) {
            cErros().Alerta(pesquisa + " de código: " + achado.codigo + " já foi adicionado!", 0);
            return;
        }
        ulstPesquisa.AddItem(linha);
        filtros_->Add(rt::Variant(rt::ObjectPtr(filtro)), rt::Variant(linha));
    });
}

void frm_relatorio_movimento_comissao::AdicionarFiltro() {
    Protege("utxtCondicao_KeyPress", [&] {
        const Achado achado = ConsultarFiltros();
        // A search or lookup that found nothing adds no line.
        if (Posicao(ucboPesquisarPor) > 0 && achado.codigo.empty()) return;
        auto filtro = ObterDadosFiltro(achado);
        if (!filtro) return;
        PreencherListPesquisa(achado, filtro);
    });
}

void frm_relatorio_movimento_comissao::ExcluirFiltro() {
    Protege("ExcluirFiltro", [&] {
        const int i = ulstPesquisa.ListIndex();
        if (i < 0) return;
        const std::string linha = ulstPesquisa.List(i);
        if (linha.size() >= 4 && rt::CBool(cUtlGeral().KeyExistis(filtros_, linha)))
            Protege("ExcluirItemColecao", [&] { filtros_->Remove(rt::Variant(linha)); });
        ulstPesquisa.RemoveItem(i);
    });
}

void frm_relatorio_movimento_comissao::AdicionarPeriodoNaColecaoFiltros() {
    Protege("AdicionarPeriodoNaColecaoFiltros", [&] {
        if (udpDataInicio.Value().IsNull() || udpDataFinal.Value().IsNull()) return;
        auto f = std::make_shared<cDPFiltroRelatorio>();
        f->IDColecao = 0;
        f->Criterio = "Entre";
        f->Filtro = "MN.data_de_emissao";
        f->Condicao = rt::CStr(cUtlGeral().FormataData(udpDataInicio.Value()));
        f->CondicaoSecundaria = rt::CStr(cUtlGeral().FormataData(udpDataFinal.Value()));
        if (filtros_->Exists(kChavePeriodo)) filtros_->Remove(rt::Variant(kChavePeriodo));
        filtros_->Add(rt::Variant(rt::ObjectPtr(f)), rt::Variant(kChavePeriodo));
    });
}

void frm_relatorio_movimento_comissao::Imprimir() {
    Protege("ubtImprimir_Click", [&] {
        AdicionarPeriodoNaColecaoFiltros();
        auto pedido = std::make_shared<dtoRelComissaoParticipante>();
        pedido->Filtros(filtros_);
        pedido->DataInicio = rt::CDate(udpDataInicio.Value());
        pedido->DataFinal = rt::CDate(udpDataFinal.Value());
        pedido->TipoRelatorio = static_cast<int16_t>(ucboApresentacao.ItemData(ucboApresentacao.ListIndex()));
        pedido->TipoVenda = ucboTipoVenda.Text();
        pedido_ = pedido;
        const auto colecao = [](std::shared_ptr<rt::Collection> c) {
            return c ? c : std::make_shared<rt::Collection>();
        };
        pedido->VendasNaoComissionadas(USchkVendaNaoComissionada.IsChecked()
                                           ? colecao(Ctrl().ObterVendasNaoComissionadas(pedido))
                                           : std::make_shared<rt::Collection>());
        if (uchkVersaoParaEcxel.IsChecked()) {
            pedido->Itens(colecao(Ctrl().ObterColecaoDadosVendasComissaoArquivo(pedido)));
            CriarArquivoCSV(*pedido);
            return;
        }
        pedido->Itens(colecao(Ctrl().ObterColecaoRelatorioComissaoParticipante(pedido)));
        auto layout = rpt::New<ar_RelMovComissaoParticipante>();
        layout->dtoRelatorio = pedido;
        rpt::Show(layout, ui::Modality::Modeless);
    });
}

void frm_relatorio_movimento_comissao::CriarArquivoCSV(dtoRelComissaoParticipante& pedido) {
    Protege("CriarArquivoCSV", [&] {
        const auto gravado = arquivo_comissao::Grava(pedido);
        dlg::MsgBox(gravado.Mensagem(), dlg::vbOKOnly);
    });
}
