/*
 * Builds and runs the common part of two modal quota editors: layout, footer buttons, goal display
 * and error trapping. Loading fills the kind list and arms a flag; the next activation runs the
 * derived class's Ativacao once and disarms it. Saving goes through the derived class's Salvar,
 * which can use Gravou, IdMeta and PeriodoGuardado to report and match what is stored. Results go
 * back to the caller through public members that outlive the showing, so the order of load,
 * activate, save and unload matters.
 */
#include <screens/movement/metas/cEditorCotaMeta.h>

#include <screens/movement/metas/FormaMeta.h>
#include <screens/movement/metas/ValoresMeta.h>
#include <screens/registration/frame/PainelRodape.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <core/Enumeracoes.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/metas/cDPMetaVendas.h>
#include <domain/metas/cDPMetaVendasCota.h>
#include <domain/resultados/cDPRetorno.h>

#include <rt/Convert.h>

namespace {

constexpr int kLargura = 11400;

struct TipoCotaLista {
    const char* texto;
    ETipoCota valor;
};
// Each entry carries its enum value, stored as the combo's item data, so the order here affects
// only the display.
constexpr TipoCotaLista kTiposCota[] = {
    {"Cota Período", ETipoCota::CotaPeriodo},
    {"Cota Vendedor", ETipoCota::CotaVendedor},
    {"Cota Produto", ETipoCota::CotaProduto},
};

}  // namespace

cEditorCotaMeta::~cEditorCotaMeta() = default;

cEditorCotaMeta::cEditorCotaMeta(const char* formulario, const char* titulo, int altura, int topoGrade)
    : Form(formulario, "Holvex") {
    SetCaption(titulo);
    painel_rodape::Aplica(*this, fraCabecalho, lblTitulo, fraPrincipal, ugbPainel, kLargura, altura);
    lblTitulo.SetCaption(titulo);
    forma_meta::Rotula({
        {lblIdentificadorMeta, "ID Meta", 120, 120, 1200}, {lblNomeMeta, "NomeMeta", 1440, 120, 4200},
        {lblValorMeta, "Meta", 5760, 120, 1600},           {lblTipoCota, "Tipo de cota", 7480, 120, 2000},
        {lblIdentificador, "IDCadastro", 120, 780, 1200},  {lblNomeCadastro, "Nome do cadastro", 1440, 780, 4200},
    });
    utxtIdentificadorMeta.Move(120, 360, 1200, 315);
    utxtNomeMeta.Move(1440, 360, 4200, 315);
    utxtValorMeta.Move(5760, 360, 1600, 315);
    ucboTipoCota.Move(7480, 360, 2000, 315);
    utxtIdentificador.Move(120, 1020, 1200, 315);
    utxtNomeCadastro.Move(1440, 1020, 4200, 315);
    // The goal and the quota kind are context set by code, so the user cannot edit them here.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&utxtIdentificadorMeta, &utxtNomeMeta, &utxtValorMeta,
                                                              &ucboTipoCota})
        c->SetEnabled(false);
    utxtIdentificadorMeta.SetAlignment(ui::Alignment::Right);
    utxtValorMeta.SetAlignment(ui::Alignment::Right);
    utxtValorMeta.SetText("0,00");
    utxtIdentificador.SetAlignment(ui::Alignment::Right);
    ucboTipoCota.SetStyle(ui::ComboStyle::DropDownList);
    // The grid takes the height left below topoGrade, less a 120 margin: with altura 5400 and
    // topoGrade 1500 it is 3780 high and 11160 wide.
    uGradeCotaItens.Move(120, topoGrade, kLargura - 240, altura - topoGrade - 120);
    uGradeCotaItens.SetEditable(true);
    uGradeCotaItens.SetAllowColumnResize(true);
    uGradeCotaItens.SetBuiltInHeaderSort(true);
    // A row removed is only not stored by the next save; the stored item stays.
    uGradeCotaItens.SetAllowDelete(true);

    struct Botao {
        ui::CommandButton& botao;
        ui::Label& tecla;
        const char* texto;
        const char* nome;
    };
    const Botao botoes[] = {{ubSalvar, lblF1, "Salvar", "F1"},
                            {ubtCancelar, lblF2, "Cancelar", "F2"},
                            {ubtSair, lblF3, "Sair", "F3"}};
    int esquerda = 120;
    for (const Botao& b : botoes) {
        b.botao.SetCaption(b.texto);
        b.botao.Move(esquerda, 90, 1320, 495);
        // Labels only: no key is bound to them.
        b.tecla.SetCaption(b.nome);
        b.tecla.SetAlignment(ui::Alignment::Center);
        b.tecla.SetForeColor(ui::vbWhite);
        b.tecla.Move(esquerda, 615, 1320, 255);
        // Button width 1320 plus a gap of 120 puts the three at 120, 1560 and 3000.
        esquerda += 1440;
    }
    // Salvar is resolved at click time, when the derived object is complete, so binding it in this
    // base constructor works.
    ubSalvar.Click = [this] { Protege("ubSalvar_Click", [&] { Salvar(); }); };
    // Cancelar answers False even when an earlier save in the same showing stored something; Sair
    // leaves bolConfirmar as the saves set it.
    ubtCancelar.Click = [this] {
        Protege("ubtCancelar_Click", [&] {
            bolConfirmar = false;
            Unload();
        });
    };
    ubtSair.Click = [this] {
        Protege("ubtSair_Click", [&] {
            ativacao_ = false;
            Unload();
        });
    };
}

// The list must be filled before activation, because MostraMeta selects an entry in it. An
// override has to call this one, or ativacao_ stays false and Ativacao does not run.
void cEditorCotaMeta::Form_Load() {
    Protege("Form_Load", [&] {
        PreencherComboTipoCota();
        ativacao_ = true;
    });
}

void cEditorCotaMeta::Form_Activate() {
    if (!ativacao_) return;
    Protege("Form_Activate", [&] { Ativacao(); });
    // Cleared after a trapped failure too, so a failed activation is not repeated each time the
    // form regains focus.
    ativacao_ = false;
}

// Edit mode lasts one showing; the caller sets it again before the next.
void cEditorCotaMeta::Form_Unload(int&) { bolEditar = false; }

void cEditorCotaMeta::PreencherComboTipoCota() {
    ucboTipoCota.Clear();
    for (const TipoCotaLista& t : kTiposCota) ucboTipoCota.AddItem(t.texto, static_cast<int32_t>(t.valor));
}

void cEditorCotaMeta::MostraMeta() {
    // With no quota from the caller an empty one is created, so its kind can be read below.
    if (!DPMetaVendasCota) DPMetaVendasCota = std::make_shared<cDPMetaVendasCota>();
    ucboTipoCota.SetListIndex(mdl_migrado::ObterIndiceComboPorItemDataUC(
        ucboTipoCota, std::to_string(static_cast<int32_t>(DPMetaVendasCota->ETipoCota))));
    utxtIdentificadorMeta.SetText(std::to_string(lngIDMeta));
    utxtNomeMeta.SetText(strNomeMeta);
    utxtValorMeta.SetText(rt::Format(rt::Variant(curValorMeta), "##,###,##0.00"));
}

bool cEditorCotaMeta::Gravou(const std::shared_ptr<cDPRetorno>& r) {
    if (!r) return false;
    if (!r->Resultado && !r->Mensagem.empty()) cErros().Alerta(r->Mensagem, 48);
    return r->Resultado;
}

// The result is true whenever the body ends without an error, an early return included. A null
// tela gives the default prefix.
bool cEditorCotaMeta::Protege(const char* rotina, const std::function<void()>& corpo, const char* tela) {
    return ProtegeChamada(std::string(tela ? tela : "MovimentoMetaVendasCota") + " - " + rotina, false, [&] {
        corpo();
        return true;
    });
}

int32_t cEditorCotaMeta::IdMeta() const { return rt::CLng(rt::Variant(utxtIdentificadorMeta.Text())); }

std::shared_ptr<cDPMetaVendasCota> cEditorCotaMeta::PeriodoGuardado(const std::shared_ptr<cDPMetaVendas>& meta,
                                                                    int32_t chave) {
    // A key of zero or less marks a period not stored yet, and a null goal has nothing to search;
    // both give null, and the caller then keeps its own values.
    if (!meta || chave <= 0) return nullptr;
    for (const rt::Variant& v : *meta->ColecaoCotaPeriodos())
        if (auto p = v.AsObject<cDPMetaVendasCota>(); p && p->IdentificadorCota == chave) return p;
    return nullptr;
}
