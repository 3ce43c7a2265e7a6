#include <screens/movement/comissoes/movimento_comissao_participantes.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/movement/comissoes/GradeParticipantesComissao.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <controllers/comissoes/cCtrlMovimentoComissao.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdDisplayTelas.h>
#include <creators/cCrdRelatorios.h>
#include <domain/comissao/cDPMovimentoComissao.h>
#include <domain/comissao/dtoRelComissaoParticipante.h>
#include <domain/documentos/cDPVendaItem.h>
#include <domain/interfaces/cIDisplayMovimento.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>

#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <initializer_list>

HOLVEX_REGISTRA_TELA(movimento_comissao_participantes);

namespace {

constexpr const char* kFormatoValorComissao = "##,###,##0.00";
constexpr const char* kChavePeriodo = "Filtro Periodo";

int32_t Indice(const ui::ComboBox& combo) { return mdl_migrado::ObterIndiceComboUC(combo, combo.Text()); }

void Preenche(ui::SuiteComboBox& combo, std::initializer_list<const char*> itens) {
    combo.Clear();
    for (const char* i : itens) combo.AddItem(i);
}

bool DuasDatas(const ui::DateBox& inicio, const ui::DateBox& fim) {
    return !inicio.Value().IsNull() && !fim.Value().IsNull();
}

std::shared_ptr<cDPFiltroRelatorio> Periodo(const ui::DateBox& inicio, const ui::DateBox& fim) {
    auto f = std::make_shared<cDPFiltroRelatorio>();
    f->Criterio = "Entre";
    f->Filtro = "MN.data_de_emissao";
    f->Condicao = rt::CStr(cUtlGeral().FormataData(inicio.Value()));
    f->CondicaoSecundaria = rt::CStr(cUtlGeral().FormataData(fim.Value()));
    return f;
}

const char* TipoMovimento(int16_t tipo) {
    switch (tipo) {
        case 0: return "Venda";
        case 1: return "Dev.";
        default: return "Ajuste";
    }
}

}  // namespace

movimento_comissao_participantes::movimento_comissao_participantes()
    : TelaMovimento("movimento_comissao_participantes", "Movimento comissão dos participantes") {
    mdl_migrado::JanelaFixaCentrada(*this, 3);
    Move(0, 0, 15000, 9600);
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);

    lblTitulo.SetCaption("Movimento comissão dos participantes");
    lblTitulo.SetFontBold(true);
    lblTitulo.SetFontSize(12);
    lblTitulo.Move(120, 60, 14600, 375);
    ugbPesquisa.Move(120, 480, 14640, 960);
    auto rotulo = [](ui::Label& l, const char* legenda, int x) {
        l.SetCaption(legenda);
        l.Move(x, 120, 2000, 255);
    };
    rotulo(lblPesquisarPor, "Pesquisar Por", 120);
    ucboPesquisarPor.Move(120, 360, 2000, 315);
    rotulo(lblNomeCampo, "Nome do campo", 2240);
    ucboNomeCampo.Move(2240, 360, 1800, 315);
    rotulo(lblCriterio, "Critério", 4160);
    ucboCriterioPesquisa.Move(4160, 360, 1800, 315);
    rotulo(lblCondicao, "Condição", 6080);
    utxtCondicao.Move(6080, 360, 3400, 315);
    rotulo(lblDataInicial, "Início", 9600);
    udpDataInicial.Move(9600, 360, 1400, 315);
    rotulo(lblDataFinal, "Final", 11120);
    udpDataFinal.Move(11120, 360, 1400, 315);
    ubtCarregarItens.SetCaption("Carregar vendas");
    ubtCarregarItens.Move(12720, 330, 1800, 375);
    for (ui::SuiteComboBox* c : {&ucboPesquisarPor, &ucboNomeCampo, &ucboCriterioPesquisa})
        c->SetStyle(ui::ComboStyle::DropDownList);

    uGradeMovComVendas.Move(120, 1560, 14640, 4200);
    struct Col {
        const char* titulo;
        int largura;
        bool numero;
    };
    for (const Col& c : {Col{"Sel.", 450, false}, Col{"Nota Fiscal", 1100, false}, Col{"Tipo Mov.", 900, false},
                         Col{"Data emissão", 1350, false}, Col{"Código", 1000, false},
                         Col{"Descrição Produto", 2700, false}, Col{"UND", 700, false},
                         Col{"Quantidade", 1100, true}, Col{"Valor Unitário", 1350, true},
                         Col{"Valor Total", 1200, true}, Col{"Perc. Comissão", 1500, true},
                         Col{"Valor Comissão", 1500, true}, Col{"Id. Coleção", 800, false}}) {
        const int col = uGradeMovComVendas.AddColumn(c.titulo, c.titulo, c.largura,
                                                     c.numero ? ui::Alignment::Right : ui::Alignment::Left,
                                                     c.numero ? ui::ColumnKind::Number : ui::ColumnKind::Text);
        if (c.numero) uGradeMovComVendas.SetColumnFormat(col, kFormatoValorComissao);
    }
    uGradeMovComVendas.SetColumnFormat(kDataEmissao, "dd/MM/yyyy");
    uGradeMovComVendas.SetColumnVisible(kIdColecao, false);
    uGradeMovComVendas.SetEditable(false);
    uGradeMovComVendas.SetAllowColumnResize(true);
    uGradeMovComVendas.SetFullRowSelect(true);

    uGradeParticipantes.Move(120, 5880, 14640, 2520);
    grade_comissao::Prepara(uGradeParticipantes, false);

    ugbPainel.Move(120, 8520, 14640, 600);
    ubImprimir.SetCaption("Imprimir");
    ubImprimir.Move(9960, 120, 1440, 375);
    ubtAvulso.SetCaption("Avulso");
    ubtAvulso.Move(11520, 120, 1440, 375);
    ubtSair.SetCaption("Sair");
    ubtSair.Move(13080, 120, 1440, 375);

    ucboPesquisarPor.Click = [this] {
        if (!preenchendo_) ProtegeChamada(Origem("ucboPesquisarPor_Click"), [&] { PreencherComboNomeCampo(); });
    };
    ucboNomeCampo.Click = [this] {
        if (!preenchendo_) ProtegeChamada(Origem("ucboNomeCampo_Click"), [&] { PreencherComboCriterio(); });
    };
    ubtCarregarItens.Click = [this] { Pesquisar(); };
    ubtAvulso.Click = [this] { CriarComissaoParticipanteAvulso(); };
    ubImprimir.Click = [this] { Imprimir(); };
    ubtSair.Click = [this] { Unload(); };
    uGradeMovComVendas.Click = [this] { PreencherGradeParticipantes(uGradeMovComVendas.SelectedRow()); };
    uGradeMovComVendas.SelectionChange = [this](int linha, int) { PreencherGradeParticipantes(linha); };
    uGradeMovComVendas.DblClick = [this] { ChamarTelaEdicaoComissao(); };
    uGradeMovComVendas.KeyDown = [this](int& KeyCode, int) {
        if (KeyCode != ui::vbKeyF5) return;
        KeyCode = 0;
        AbreResumo();
    };
}

movimento_comissao_participantes::~movimento_comissao_participantes() = default;

cCtrlMovimentoComissao& movimento_comissao_participantes::Ctrl() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlMovimentoComissao>();
    return *ctrl_;
}

void movimento_comissao_participantes::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        PreencherComboPesquisarPor();
        PreencherComboNomeCampo();
        PreencherComboCriterio();
        udpDataInicial.SetValue(rt::Variant(rt::Today()));
        udpDataFinal.SetValue(rt::Variant(rt::Today()));
    });
}

void movimento_comissao_participantes::Form_Unload(int&) {
    resultado_ = std::make_shared<rt::Collection>();
    ctrl_.reset();
}

void movimento_comissao_participantes::PreencherComboPesquisarPor() {
    ProtegeChamada(Origem("PreencherComboPesquisarPor"), [&] {
        preenchendo_ = true;
        Preenche(ucboPesquisarPor, {"Selecionar tudo...", "Produto", "Vendedor"});
        preenchendo_ = false;
    });
    preenchendo_ = false;
}

void movimento_comissao_participantes::PreencherComboNomeCampo() {
    ProtegeChamada(Origem("PreencherComboNomeCampo"), [&] {
        preenchendo_ = true;
        switch (Indice(ucboPesquisarPor)) {
            case 0: Preenche(ucboNomeCampo, {"..."}); break;
            case 1: Preenche(ucboNomeCampo, {"Código", "Descrição"}); break;
            default: Preenche(ucboNomeCampo, {"Código", "Nome"}); break;
        }
    });
    preenchendo_ = false;
}

void movimento_comissao_participantes::PreencherComboCriterio() {
    ProtegeChamada(Origem("PreencherComboCriterio"), [&] {
        preenchendo_ = true;
        if (Indice(ucboPesquisarPor) == 0)
            Preenche(ucboCriterioPesquisa, {"..."});
        else if (Indice(ucboNomeCampo) == 0)
            Preenche(ucboCriterioPesquisa, {"Maior", "Igual", "Menor"});
        else
            Preenche(ucboCriterioPesquisa, {"Começa com", "Igual", "Contém"});
    });
    preenchendo_ = false;
}

std::shared_ptr<rt::Collection> movimento_comissao_participantes::ObterColecaoFiltros() {
    return ProtegeChamada(Origem("ObterColecaoFiltros"), std::shared_ptr<rt::Collection>(), [&] {
        auto filtros = std::make_shared<rt::Collection>();
        if (DuasDatas(udpDataInicial, udpDataFinal))
            filtros->Add(rt::Variant(rt::ObjectPtr(Periodo(udpDataInicial, udpDataFinal))));
        const int32_t p = Indice(ucboPesquisarPor);
        if (p > 0) {
            auto f = std::make_shared<cDPFiltroRelatorio>();
            const bool primeiro = Indice(ucboNomeCampo) == 0;
            if (p == 1)
                f->Filtro = primeiro ? "PROD.codigo" : "PROD.descricao";
            else
                f->Filtro = primeiro ? "MC.codigo_do_vendedor" : "MC.nome_do_vendedor";
            f->Criterio = ucboCriterioPesquisa.Text();
            f->Condicao = utxtCondicao.Text();
            filtros->Add(rt::Variant(rt::ObjectPtr(f)));
        }
        return filtros;
    });
}

void movimento_comissao_participantes::AdicionarPeriodoNaColecaoFiltros(rt::Collection& filtros) {
    if (!DuasDatas(udpDataInicial, udpDataFinal)) return;
    auto f = Periodo(udpDataInicial, udpDataFinal);
    f->IDColecao = 0;
    if (filtros.Exists(kChavePeriodo)) filtros.Remove(rt::Variant(kChavePeriodo));
    filtros.Add(rt::Variant(rt::ObjectPtr(f)), rt::Variant(kChavePeriodo));
}

void movimento_comissao_participantes::Pesquisar() {
    ProtegeChamada(Origem("Pesquisar"), [&] {
        auto filtros = ObterColecaoFiltros();
        if (!filtros) return;
        auto achados = Ctrl().ObterMovimentoComissaoVendas(filtros);
        resultado_ = achados ? achados : std::make_shared<rt::Collection>();
        PreencherGradeMovimentoComisssaoParticipantes();
    });
}

void movimento_comissao_participantes::PreencherGradeMovimentoComisssaoParticipantes() {
    ProtegeChamada(Origem("PreencherGradeMovimentoComisssaoParticipantes"), [&] {
        auto& g = uGradeMovComVendas;
        g.SetRedraw(false);
        g.RemoveAllRows();
        for (int32_t i = 1; i <= resultado_->Count(); ++i) {
            auto item = resultado_->ItemAs<cDPVendaItem>(rt::Variant(i));
            auto mov = item->DPMovimentoComissao();
            const int l = g.AddRow();
            g.SetCellText(l, kNotaFiscal, std::to_string(item->NotaFiscal));
            g.SetCellText(l, kTipoMov, TipoMovimento(mov->TipoMovimento));
            g.SetCellValue(l, kDataEmissao, rt::Variant(item->DataEmissao));
            g.SetCellText(l, kCodigo, item->CodigoProduto);
            g.SetCellText(l, kDescricao, item->DescricaoProduto);
            g.SetCellText(l, kUnidade, item->Unidade);
            g.SetCellValue(l, kQuantidade, rt::Variant(item->Quantidade));
            g.SetCellValue(l, kValorUnitario, rt::Variant(item->ValorUnitario));
            g.SetCellValue(l, kValorTotal, rt::Variant(item->Total));
            g.SetCellValue(l, kPercComissao, rt::Variant(mov->PercentualComissao.ToDouble()));
            g.SetCellValue(l, kValorComissao, rt::Variant(mov->ValorComissao.ToDouble()));
            g.SetCellText(l, kIdColecao, std::to_string(i));
        }
        g.SetRedraw(true);
        g.Refresh();
    });
}

std::shared_ptr<cDPVendaItem> movimento_comissao_participantes::ItemDaLinha(int linha) const {
    if (!uGradeMovComVendas.IsDataRow(linha)) return nullptr;
    const rt::Variant posicao(rt::Trim(uGradeMovComVendas.CellText(linha, kIdColecao)));
    if (!rt::IsNumeric(posicao) || rt::CStr(posicao).empty()) return nullptr;
    const int32_t i = rt::CLng(posicao);
    if (i < 1 || i > resultado_->Count()) return nullptr;
    return resultado_->ItemAs<cDPVendaItem>(rt::Variant(i));
}

void movimento_comissao_participantes::PreencherGradeParticipantes(int linha) {
    ProtegeChamada(Origem("PreencherGradeParticipantes"), [&] {
        auto item = ItemDaLinha(linha);
        if (!item) return;
        grade_comissao::Preenche(uGradeParticipantes, *item->DPMovimentoComissao()->ColecaoComissaoParticipante());
    });
}

void movimento_comissao_participantes::ChamarTelaEdicaoComissao() {
    ProtegeChamada(Origem("ChamarTelaEdicaoComissao"), [&] {
        const int linha = uGradeMovComVendas.SelectedRow();
        auto item = ItemDaLinha(linha);
        if (!item || !rt::IsNumeric(rt::Variant(uGradeMovComVendas.CellText(linha, kValorComissao)))) return;
        auto display = cCrdDisplayTelas().CrieDisplayTelasMovimento();
        if (!display) return;
        bool avulso = false;
        display->ChamaTelaManutencaoComissaoParticipantes(item, avulso);
        Pesquisar();
    });
}

void movimento_comissao_participantes::CriarComissaoParticipanteAvulso() {
    ProtegeChamada(Origem("CriarComissaoParticipanteAvulso"), [&] {
        auto item = std::make_shared<cDPVendaItem>();
        item->NotaFiscal = 0;
        item->Sequencia = 0;
        auto display = cCrdDisplayTelas().CrieDisplayTelasMovimento();
        if (!display) return;
        bool avulso = true;
        display->ChamaTelaManutencaoComissaoParticipantes(item, avulso);
    });
}

void movimento_comissao_participantes::AbreResumo() {
    ProtegeChamada(Origem("uGradeMovComVendas_KeyDown"), [&] {
        auto item = ItemDaLinha(uGradeMovComVendas.SelectedRow());
        if (!item) return;
        auto display = cCrdDisplayTelas().CrieDisplayTelasMovimento();
        if (!display) return;
        int32_t sequencia = item->Sequencia;
        std::string tipo = "VENDA";
        display->ChamaTelaResumoMovimento(sequencia, tipo);
    });
}

void movimento_comissao_participantes::Imprimir() {
    ProtegeChamada(Origem("ubImprimir_Click"), [&] {
        // The report is of a period: a date box without a date is named and
        // nothing is printed.
        for (ui::DateBox* caixa : {&udpDataInicial, &udpDataFinal}) {
            if (!caixa->Value().IsNull()) continue;
            cErros().Alerta(caixa == &udpDataInicial ? "Informe a data inicial." : "Informe a data final.", 48);
            if (caixa->CanTakeFocus()) caixa->SetFocus();
            return;
        }
        auto pedido = std::make_shared<dtoRelComissaoParticipante>();
        AdicionarPeriodoNaColecaoFiltros(*pedido->Filtros());
        pedido->DataInicio = rt::CDate(udpDataInicial.Value());
        pedido->DataFinal = rt::CDate(udpDataFinal.Value());
        pedido->TipoRelatorio = 0;
        pedido->Itens(Ctrl().ObterColecaoRelatorioComissaoParticipante(pedido));
        auto relatorios = cCrdRelatorios().CrieDisplayRelatorio();
        if (relatorios) relatorios->ChamaRelatorioMovimentoComissaoParticipante(pedido);
    });
}
