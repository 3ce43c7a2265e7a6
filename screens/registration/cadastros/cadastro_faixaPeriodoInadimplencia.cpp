#include <screens/registration/cadastros/cadastro_faixaPeriodoInadimplencia.h>

#include <controllers/cadastros/cCtrlTelaFaixaPeriodo.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/financeiro/cDPFaixaPeriodoInadimplencia.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>
#include <rt/Variant.h>
#include <ui/Keys.h>

#include <cstdint>
#include <utility>
#include <vector>

cadastro_faixaPeriodoInadimplencia::cadastro_faixaPeriodoInadimplencia()
    : Form("cadastro_faixaPeriodoInadimplencia", "Fenrow") {
    SetCaption("Faixa de período de Inadimplência");
    SetKeyPreview(true);
    lbl_titulo.SetCaption("Cadastro de Faixas de Periodo Inadimplência");
    lbl_titulo.SetFontBold(true);
    lbl_titulo.Move(120, 120, 6000, 300);
    gridFaixaPeriodo.Move(120, 540, 9000, 2400);
    struct Caixa {
        ui::Label* rotulo;
        const char* legenda;
        ui::TextBox* caixa;
        int largura;
    };
    const Caixa caixas[] = {
        {&lblIdentificador, "ID:", &txt_identificador, 900},
        {&lblDescricao, "Descrição", &txt_descricao, 3600},
        {&lblDiasInicial, "Dias Inicial", &txt_diasInicial, 1400},
        {&lblQtdeFaixas, "Qtde de Faixas", &txt_qtdeFaixas, 1400},
        {&lblQtdeDiasFaixa, "Qtde Dias Faixa", &txt_qtdeDiasFaixa, 1400},
    };
    int x = 120;
    for (const Caixa& c : caixas) {
        c.rotulo->SetCaption(c.legenda);
        c.rotulo->Move(x, 3060, c.largura, 255);
        c.caixa->Move(x, 3315, c.largura, 315);
        x += c.largura + 120;
    }
    txt_identificador.SetEnabled(false);
    const std::pair<ui::CommandButton*, const char*> botoes[] = {
        {&ubInserir, "Novo"},     {&ubAlterar, "Alterar"},   {&ubExcluir, "Excluir"},
        {&ubSalvar, "Salvar"},    {&ubCancelar, "Cancelar"}, {&ubSair, "Sair"},
    };
    x = 120;
    for (const auto& [botao, legenda] : botoes) {
        botao->SetCaption(legenda);
        botao->Move(x, 3780, 1215, 375);
        x += 1335;
    }
    Move(0, 0, 9360, 4620);
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);

    ubInserir.Click = [this] { ubInserir_Click(); };
    ubAlterar.Click = [this] { ubAlterar_Click(); };
    ubExcluir.Click = [this] { ubExcluir_Click(); };
    ubSalvar.Click = [this] { ubSalvar_Click(); };
    ubCancelar.Click = [this] { ubCancelar_Click(); };
    ubSair.Click = [this] { Unload(); };
    gridFaixaPeriodo.DblClick = [this] {
        ProtegeChamada(Origem("gridFaixaPeriodo_DblClick"),
                       [&] { preencheCamposPelaGrid(gridFaixaPeriodo.SelectedRow()); });
    };
    for (ui::TextBox* t : {&txt_descricao, &txt_diasInicial, &txt_qtdeFaixas, &txt_qtdeDiasFaixa}) {
        t->GotFocus = [this, t] { ProtegeChamada(Origem("trataCampo"), [&] { t->SelectAll(); }); };
        t->LostFocus = [this, t] { ProtegeChamada(Origem("trataCampo"), [&] { t->SetText(rt::UCase(t->Text())); }); };
    }
}

cadastro_faixaPeriodoInadimplencia::~cadastro_faixaPeriodoInadimplencia() = default;

cCtrlTelaFaixaPeriodo& cadastro_faixaPeriodoInadimplencia::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlTelaFaixaPeriodo>();
    return *ctrl_;
}

void cadastro_faixaPeriodoInadimplencia::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        formaGridFaixaPeriodo();
        PreencheGridFaixa();
        liberaCampos(false);
        liberaBotoesEdicao(true);
    });
}

void cadastro_faixaPeriodoInadimplencia::Form_Unload(int&) { ctrl_.reset(); }

// Enter forward to "Salvar", Escape one box back.
void cadastro_faixaPeriodoInadimplencia::Form_KeyDown(int& KeyCode, int Shift) {
    if (Shift != 0 || (KeyCode != ui::vbKeyReturn && KeyCode != ui::vbKeyEscape)) return;
    const std::vector<ui::Control*> ordem{&txt_descricao, &txt_diasInicial, &txt_qtdeFaixas, &txt_qtdeDiasFaixa,
                                          &ubSalvar};
    for (size_t i = 0; i + 1 < ordem.size(); ++i) {
        if (ActiveControl() != ordem[i]) continue;
        ui::Control* alvo = KeyCode == ui::vbKeyReturn ? ordem[i + 1] : (i > 0 ? ordem[i - 1] : nullptr);
        if (!alvo) return;
        KeyCode = 0;
        if (alvo->Enabled()) alvo->SetFocus();
        return;
    }
}

void cadastro_faixaPeriodoInadimplencia::formaGridFaixaPeriodo() {
    ProtegeChamada(Origem("formaGridFaixaPeriodo"), [&] {
        mdl_migrado::PropriedadesGridPesquisa(gridFaixaPeriodo);
        gridFaixaPeriodo.ClearColumns();
        gridFaixaPeriodo.AddColumn("Identificador", "ID", 60);
        // The five columns within the grid's 600 pixels (a description 300
        // wide left "Qtde Dias Faixa" cut at the grid's edge).
        gridFaixaPeriodo.AddColumn("Descrição", "Descrição", 220);
        gridFaixaPeriodo.AddColumn("DiasInicio", "Dias Início", 100);
        gridFaixaPeriodo.AddColumn("QtdeFaixas", "Qtde Faixas", 100);
        gridFaixaPeriodo.AddColumn("QtdeDiasFaixa", "Qtde Dias Faixa", 100);
        gridFaixaPeriodo.SetRedraw(true);
    });
}

void cadastro_faixaPeriodoInadimplencia::PreencheGridFaixa() {
    ProtegeChamada(Origem("PreencheGridFaixa"), [&] {
        gridFaixaPeriodo.RemoveAllRows();
        auto faixas = Controlador().retornaColecaoFaixaPeriodo();
        if (!faixas) return;
        for (int32_t i = 1; i <= faixas->Count(); ++i) {
            auto f = faixas->ItemAs<cDPFaixaPeriodoInadimplencia>(rt::Variant(std::to_string(i)));
            if (!f) continue;
            gridFaixaPeriodo.AddRow({rt::CStr(rt::Variant(f->Identificador)), f->Descricao,
                                     std::to_string(f->QtdeInicial), std::to_string(f->QtdeFaixas),
                                     std::to_string(f->QtdeDiasFaixa)});
        }
    });
}

void cadastro_faixaPeriodoInadimplencia::liberaCampos(bool liberar) {
    ProtegeChamada(Origem("liberaCampos"), [&] {
        for (ui::TextBox* t : {&txt_descricao, &txt_diasInicial, &txt_qtdeFaixas, &txt_qtdeDiasFaixa})
            t->SetEnabled(liberar);
    });
}

void cadastro_faixaPeriodoInadimplencia::liberaBotoesEdicao(bool navegando) {
    ProtegeChamada(Origem("liberaBotoesEdicao"), [&] {
        for (ui::Control* c : std::initializer_list<ui::Control*>{&ubAlterar, &ubExcluir, &ubInserir, &gridFaixaPeriodo})
            c->SetEnabled(navegando);
        ubSalvar.SetEnabled(!navegando);
        ubCancelar.SetEnabled(!navegando);
    });
}

void cadastro_faixaPeriodoInadimplencia::limpaCampos() {
    ProtegeChamada(Origem("limpaCampos"), [&] {
        txt_identificador.SetText("0");
        for (ui::TextBox* t : {&txt_descricao, &txt_diasInicial, &txt_qtdeFaixas, &txt_qtdeDiasFaixa}) t->SetText("");
    });
}

bool cadastro_faixaPeriodoInadimplencia::validaCampos() {
    return ProtegeChamada(Origem("validaCampos"), false, [&] {
        auto numero = [](const ui::TextBox& t) { return !t.Text().empty() && rt::IsNumeric(rt::Variant(t.Text())); };
        struct Regra {
            ui::TextBox* caixa;
            bool valida;
            const char* mensagem;
        };
        const Regra regras[] = {
            {&txt_descricao, !txt_descricao.Text().empty(), "Informe uma descrição!"},
            {&txt_diasInicial, numero(txt_diasInicial), "Informe a quantidade inicial de dias!"},
            {&txt_qtdeFaixas, numero(txt_qtdeFaixas), "Informe a quantidade de faixas!"},
            {&txt_qtdeDiasFaixa, numero(txt_qtdeDiasFaixa), "Informe a quantidade de dias por faixa!"},
        };
        for (const Regra& r : regras) {
            if (r.valida) continue;
            cErros().Alerta(r.mensagem, 48);
            if (r.caixa->Enabled()) r.caixa->SetFocus();
            return false;
        }
        // Each count read strictly, named with the focus back on its box:
        // a count of days or bands is a whole number, not below zero (the
        // bands of a negative count run forwards from today), and fits its
        // column, never an overflow at the save.
        for (const auto& [caixa, nome] : Contagens())
            if (!numero_caixa::Le(*caixa, numero_digitado::Inteiro(nome, 0, INT32_MAX)).Aceita()) return false;
        return true;
    });
}

std::vector<std::pair<ui::TextBox*, const char*>> cadastro_faixaPeriodoInadimplencia::Contagens() {
    return {{&txt_diasInicial, "Dias Inicial"}, {&txt_qtdeFaixas, "Qtde de Faixas"},
            {&txt_qtdeDiasFaixa, "Qtde Dias Faixa"}};
}

std::shared_ptr<cDPFaixaPeriodoInadimplencia> cadastro_faixaPeriodoInadimplencia::preencheDPFaixaPeriodo() {
    return ProtegeChamada(Origem("preencheDPFaixaPeriodo"), std::shared_ptr<cDPFaixaPeriodoInadimplencia>(), [&] {
        auto f = std::make_shared<cDPFaixaPeriodoInadimplencia>();
        f->Identificador = rt::CLng(rt::Variant(txt_identificador.Text()));
        f->Descricao = txt_descricao.Text();
        // The counts as validaCampos read them.
        int32_t* membros[] = {&f->QtdeInicial, &f->QtdeFaixas, &f->QtdeDiasFaixa};
        int i = 0;
        for (const auto& [caixa, nome] : Contagens()) {
            const auto lida = numero_digitado::Le(caixa->Text(), numero_digitado::Inteiro(nome, 0, INT32_MAX));
            if (!lida.Aceita()) rt::Raise(rt::errnum::TypeMismatch, lida.recusa);
            *membros[i++] = static_cast<int32_t>(lida.valor->ToInt64());
        }
        f->Empresa = 1;  // always 1: the readers of the bands ignore it
        return f;
    });
}

void cadastro_faixaPeriodoInadimplencia::preencheCamposPelaGrid(int linha) {
    ProtegeChamada(Origem("preencheCamposPelaGrid"), [&] {
        const int id = gridFaixaPeriodo.ColBase();
        if (!gridFaixaPeriodo.IsDataRow(linha) || rt::Trim(gridFaixaPeriodo.CellText(linha, id)).empty()) {
            cErros().Alerta("Não há dados a serem carregados na tela!", 64);
            return;
        }
        ui::TextBox* caixas[] = {&txt_identificador, &txt_descricao, &txt_diasInicial, &txt_qtdeFaixas,
                                 &txt_qtdeDiasFaixa};
        for (int c = 0; c < 5; ++c) caixas[c]->SetText(gridFaixaPeriodo.CellText(linha, id + c));
    });
}

void cadastro_faixaPeriodoInadimplencia::ubInserir_Click() {
    ProtegeChamada(Origem("ubInserir_Click"), [&] {
        liberaCampos(true);
        liberaBotoesEdicao(false);
        modo_ = 1;
        limpaCampos();
    });
}

void cadastro_faixaPeriodoInadimplencia::ubAlterar_Click() {
    ProtegeChamada(Origem("ubAlterar_Click"), [&] {
        liberaCampos(true);
        liberaBotoesEdicao(false);
        modo_ = 2;
    });
}

void cadastro_faixaPeriodoInadimplencia::ubSalvar_Click() {
    ProtegeChamada(Origem("ubSalvar_Click"), [&] {
        if (!validaCampos()) return;
        if (modo_ == 1 || modo_ == 2) {
            auto faixa = preencheDPFaixaPeriodo();
            if (!faixa) return;
            if (!(modo_ == 1 ? Controlador().incluir(faixa) : Controlador().alterar(faixa))) return;
        }
        PreencheGridFaixa();
        liberaBotoesEdicao(true);
        liberaCampos(false);
        limpaCampos();
    });
}

void cadastro_faixaPeriodoInadimplencia::ubExcluir_Click() {
    ProtegeChamada(Origem("ubExcluir_Click"), [&] {
        const std::string id = rt::Trim(txt_identificador.Text());
        if (id.empty() || id == "0") {
            cErros().Alerta("Informações insuficientes para exclusão de registro!", 48);
            return;
        }
        if (!validaCampos()) return;
        auto faixa = preencheDPFaixaPeriodo();
        if (!faixa || !Controlador().Excluir(faixa)) return;
        PreencheGridFaixa();
        liberaBotoesEdicao(true);
        liberaCampos(false);
        limpaCampos();
    });
}

void cadastro_faixaPeriodoInadimplencia::ubCancelar_Click() {
    ProtegeChamada(Origem("ubCancelar_Click"), [&] {
        liberaCampos(false);
        liberaBotoesEdicao(true);
        PreencheGridFaixa();
        modo_ = 0;
    });
}
