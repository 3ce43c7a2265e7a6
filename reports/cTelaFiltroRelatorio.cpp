/*
 * Drives filter screens from what they declare: chains of key steps, focus colours, buttons and a
 * wait box. A key reaches Form_KeyDown first, which offers it to the Enter or Escape chain and
 * then to the F1 and F2 buttons; a key that is taken is set to 0. The wait box depends on an order
 * of calls: EscondeAguarde records its design top, and EmEspera later moves it between that top
 * and its negative. The remaining helpers fill lists, run the picker's search and read numbers and
 * dates from boxes.
 */
#include <reports/cTelaFiltroRelatorio.h>

#include <core/cDPMetaDados.h>
#include <controllers/consultas/cCtrlConsultasCadastros.h>
#include <domain/resultados/cDPCampoConsultaCadastros.h>
#include <domain/resultados/cDPConsultasCadastros.h>
#include <reports/cCtrlRelatorios.h>

#include <core/ProtegeChamada.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/frm_help.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>

#include <ui/Keys.h>

#include <cstdint>
#include <tuple>

cTelaFiltroRelatorio::cTelaFiltroRelatorio(std::string nome, std::string biblioteca)
    : Form(std::move(nome), std::move(biblioteca)) {
    // Lets the form see keys before the focused control does; the Enter and Escape chains and F1
    // and F2 depend on it.
    SetKeyPreview(true);
    ugbAguarde.SetCaption("Gerando Relatório");
    ugbAguarde.SetVisible(false);
    lblAguarde.SetCaption("Aguarde...");
    lblAguarde.SetAlignment(ui::Alignment::Center);
}

// Needs an earlier EscondeAguarde, which sets topoAguarde_. With a design top of 2400 the box
// shows at 2400 and goes back to -2400 at the end.
cTelaFiltroRelatorio::EmEspera::EmEspera(cTelaFiltroRelatorio& tela) : tela_(tela) {
    tela_.SetEnabled(false);
    tela_.ugbAguarde.SetTop(tela_.topoAguarde_);
    tela_.ugbAguarde.SetVisible(true);
    tela_.Refresh();
}

// Runs on an exception too, so a failed report doesn't leave the screen disabled. It enables the
// screen whatever its state was before, so an inner EmEspera would end the wait of an outer one.
cTelaFiltroRelatorio::EmEspera::~EmEspera() {
    tela_.SetEnabled(true);
    tela_.ugbAguarde.SetVisible(false);
    tela_.ugbAguarde.SetTop(-tela_.topoAguarde_);
    tela_.Refresh();
}

// A second call replaces the whole chain instead of adding to it.
void cTelaFiltroRelatorio::DeclaraEnter(std::initializer_list<Passo> passos) { enter_.assign(passos); }
void cTelaFiltroRelatorio::DeclaraEsc(std::initializer_list<Passo> passos) { esc_.assign(passos); }

// Replaces the GotFocus and LostFocus handlers of each control given, so a screen that needs its
// own must set them afterwards and do this work there.
void cTelaFiltroRelatorio::DeclaraRealce(std::initializer_list<ui::Control*> controles, bool fundoDaJanela) {
    for (ui::Control* c : controles) {
        c->GotFocus = [c] { mdl_migrado::RealcarFoco(*c); };
        c->LostFocus = [c, fundoDaJanela] {
            auto* data = dynamic_cast<ui::DateBox*>(c);
            if (data) mdl_migrado::CompletarAnoData(*data);
            mdl_migrado::RestaurarCorFoco(*c);
            // Comes after RestaurarCorFoco so that the window background is the colour that stays;
            // date boxes leave here.
            if (!fundoDaJanela || data) return;
            if (auto* texto = dynamic_cast<ui::TextBox*>(c)) texto->SetBackColor(ui::vbWindowBackground);
            if (auto* lista = dynamic_cast<ui::ComboBox*>(c)) lista->SetBackColor(ui::vbWindowBackground);
        };
    }
}

// The handler keeps a reference to the list and takes the place of its KeyDown. It removes the
// entry from the list alone; where a picker holds a matching filter, ExcluiFiltroEscolhido removes
// both.
void cTelaFiltroRelatorio::ApagaComDelete(ui::ListBox& lista) {
    lista.KeyDown = [&lista](int& tecla, int) {
        if (tecla != ui::vbKeyDelete) return;
        const int i = lista.ListIndex();
        if (i >= 0) lista.RemoveItem(i);
    };
}

void cTelaFiltroRelatorio::BuscaNoSeletor(cCtrlRelatorios& seletor) {
    if (!seletor.cbCampo || !seletor.cbCriterio || !seletor.txtCondicao) rt::Raise(rt::errnum::ObjectNotSet);
    auto pedido = std::make_shared<cDPConsultasCadastros>();
    pedido->Consulta = seletor.eConsulta;
    pedido->Campo = seletor.cbCampo->Text();
    pedido->Criterio = seletor.cbCriterio->Text();
    const int i = seletor.cbCampo->ListIndex();
    auto campos = seletor.CamposConsulta();
    // ListIndex counts from 0 and the collection from 1, so the field at index 0 is item 1. With
    // no field chosen, TipoString keeps its default.
    if (campos && i >= 0 && i < campos->Count())
        if (auto campo = campos->ItemAs<cDPCampoConsultaCadastros>(rt::Variant(i + 1)))
            pedido->TipoString = campo->TipoString;
    pedido->Filtro = seletor.txtCondicao->Text();
    // A number field compared as a number ("Igual", "Maior", "Menor") takes a
    // number: anything else is refused by the field's name with the focus
    // back on the condition, before any search; a code is held to 32 bits.
    const bool comoTexto =
        pedido->Criterio == "Contém" || pedido->Criterio == "Inicia" || pedido->Criterio == "Termina";
    if (!pedido->TipoString && !comoTexto) {
        const bool valor = seletor.eConsulta == eConsultaCadastro::ConsultaValor;
        const auto campo = valor ? numero_digitado::ValorComSinal(pedido->Campo)
                                 : numero_digitado::Inteiro(pedido->Campo, INT32_MIN, INT32_MAX);
        const auto lido = numero_caixa::Le(*seletor.txtCondicao, campo);
        if (!lido.Aceita()) return;
        // A code goes to the search as the plain digits of the number read. A ConsultaValor
        // condition, or one from which no value was read, stays as typed.
        if (!valor && lido.valor) pedido->Filtro = std::to_string(lido.valor->ToInt64());
    }
    eConsultaCadastro consulta = seletor.eConsulta;
    auto achados = cCtrlConsultasCadastros().ObterCadastros(consulta, pedido);
    seletor.PreencherList(achados);
}

void cTelaFiltroRelatorio::ExcluiFiltroEscolhido(cCtrlRelatorios& seletor, ui::ListBox& lista) {
    const int i = lista.ListIndex();
    if (i < 0) return;
    std::string linha = lista.List(i);
    // The filter goes before the line, so if ExcluirFiltro raises, the line stays in the list.
    seletor.ExcluirFiltro(linha);
    lista.RemoveItem(i);
}

void cTelaFiltroRelatorio::AcrescentaNaFaixa(ui::ListBox& lista, bool faixa, const std::string& entrada) {
    // With 10 and 20 in a range, adding 30 clears both and leaves 30 as the new first entry. A
    // list that isn't a range just grows.
    if (faixa && lista.ListCount() == 2) lista.Clear();
    lista.AddItem(entrada);
}

void cTelaFiltroRelatorio::SelecionarBotao(ui::CommandButton& escolhido,
                                           std::initializer_list<ui::CommandButton*> outros) {
    // escolhido must not be among outros, since the normal colour is painted last and would win.
    escolhido.SetBackColor(CorBotaoEscolhido);
    for (auto* b : outros) b->SetBackColor(CorBotaoNormal);
}

void cTelaFiltroRelatorio::EscondeAguarde() {
    // Saves the top on the first call only. Without the test, a second call would read the
    // negative top, say -2400, save it and bring the box back into view at 2400.
    if (topoAguarde_ == 0) topoAguarde_ = ugbAguarde.Top();
    ugbAguarde.SetTop(-topoAguarde_);
}

void cTelaFiltroRelatorio::PreencheComboTipos(ui::ComboBox& combo,
                                             const std::vector<std::shared_ptr<cDPMetaDados>>& tipos) {
    for (size_t i = 0; i < tipos.size(); ++i) {
        if (!tipos[i]) continue;
        combo.AddItem(tipos[i]->ValorVisao);
        // Item data is the index in tipos, not the list position: with the second of three places
        // empty, the entries at 0 and 1 carry 0 and 2. The combo isn't cleared first, so entries
        // already there stay.
        combo.SetItemData(combo.NewIndex(), static_cast<int32_t>(i));
    }
    if (combo.ListCount() > 0) combo.SetListIndex(0);
}

void cTelaFiltroRelatorio::PreencheItens(ui::ComboBox& combo, std::initializer_list<const char*> itens) {
    combo.Clear();
    for (const char* i : itens) combo.AddItem(i);
    if (combo.ListCount() > 0) combo.SetListIndex(0);
}

void cTelaFiltroRelatorio::ColocaRotulados(std::initializer_list<Rotulado> postos) {
    for (const Rotulado& p : postos) {
        p.rotulo->SetCaption(p.legenda);
        p.rotulo->Move(p.left, p.top, p.width, 240);
        // With top 120 the label takes 120 to 360 and the control 360 to 675.
        p.controle->Move(p.left, p.top + 240, p.width, 315);
    }
}

void cTelaFiltroRelatorio::Protege(std::string_view procedimento, const std::function<void()>& corpo) {
    ProtegeChamada(FormName() + " - " + std::string(procedimento), corpo);
}

void cTelaFiltroRelatorio::Form_KeyDown(int& KeyCode, int Shift) {
    if (SegueCadeia(KeyCode)) {
        KeyCode = 0;
        return;
    }
    // The chain has had its turn by now. A disabled button leaves KeyCode untouched, so the key
    // goes on to the focused control.
    ui::CommandButton* botao = KeyCode == ui::vbKeyF1 ? teclaF1_ : KeyCode == ui::vbKeyF2 ? teclaF2_ : nullptr;
    if (!botao || !botao->Enabled()) return;
    KeyCode = 0;
    if (botao->Click) botao->Click();
}

void cTelaFiltroRelatorio::BotoesImprimirSair(ui::CommandButton& imprimir, ui::Label& f1, ui::CommandButton& sair,
                                              ui::Label& f2, int left, int largura, int passo) {
    imprimir.SetCaption("Imprimir");
    sair.SetCaption("Sair");
    int x = left;
    // With left 120 and passo 1500 the buttons stand at 120 and 1620. Their addresses are kept
    // below for F1 and F2, so both must live as long as the screen takes keys.
    for (auto [botao, rotulo, tecla] : {std::tuple{&imprimir, &f1, "F1"}, std::tuple{&sair, &f2, "F2"}}) {
        botao->Move(x, 120, largura, 375);
        rotulo->SetCaption(tecla);
        rotulo->SetAlignment(ui::Alignment::Center);
        rotulo->Move(x, 520, largura, 255);
        x += passo;
    }
    teclaF1_ = &imprimir;
    teclaF2_ = &sair;
}

// The first step declared for the active control decides and later ones for it are ignored. Within
// a step, acao comes before escolha, and escolha before para.
bool cTelaFiltroRelatorio::SegueCadeia(int tecla) {
    const std::vector<Passo>* cadeia = tecla == ui::vbKeyReturn   ? &enter_
                                       : tecla == ui::vbKeyEscape ? &esc_
                                                                  : nullptr;
    ui::Control* ativo = ActiveControl();
    if (!cadeia || !ativo) return false;
    for (const Passo& p : *cadeia) {
        if (p.de != ativo) continue;
        if (p.acao) {
            p.acao();
            return true;
        }
        ui::Control* alvo = p.escolha ? p.escolha() : p.para;
        if (alvo && mdl_migrado::ComponentePodeReceberFoco(*alvo)) alvo->SetFocus();
        // The key counts as taken even when there is no target or it can't receive the focus; the
        // focus then stays where it is.
        return true;
    }
    return false;
}

void cTelaFiltroRelatorio::BarraImprimirAjudaSair(ui::Toolbar& barra, std::function<void()> imprimir,
                                                  const std::string& legendaImprimir,
                                                  std::initializer_list<const char*> semAcao, ui::Modality ajuda,
                                                  std::function<void()> pesquisar) {
    if (pesquisar) barra.AddButton("Pesquisar", "Pesquisar", "pesquisar");
    barra.AddButton(legendaImprimir, legendaImprimir, "imprimir");
    for (const char* legenda : semAcao) barra.AddButton(legenda, legenda);
    barra.AddButton("   Ajuda   ", "Ajuda", "ajuda");
    barra.AddButton("Sair", "Sair", "sair");
    barra.ButtonClick = [this, imprimir = std::move(imprimir), legendaImprimir, ajuda,
                         pesquisar = std::move(pesquisar)](ui::ToolbarButton& botao) {
        ProtegeChamada(Caption() + " - Toolbar1_ButtonClick", [&] {
            // The caption is trimmed because "   Ajuda   " is padded for width, while
            // legendaImprimir is compared as given and so must have no outer spaces. A semAcao
            // caption that matches no branch does nothing.
            const std::string legenda = rt::Trim(botao.Caption());
            if (legenda == "Pesquisar" && pesquisar)
                pesquisar();
            else if (legenda == legendaImprimir)
                imprimir();
            else if (legenda == "Ajuda")
                frm_help::Mostra(ajuda);
            else if (legenda == "Sair")
                Unload();
        });
    };
}

namespace {

// A code the box's own rule read, refused when it does not fit 32 bits.
std::optional<int32_t> CodigoQueCabe(ui::TextBox& caixa, std::string_view campo, double lido) {
    // The range is checked before the cast, since converting a double outside int32_t is undefined
    // in C++.
    if (!numero_caixa::Cabe(caixa, lido, campo, INT32_MIN, INT32_MAX)) return std::nullopt;
    return static_cast<int32_t>(lido);
}

}  // namespace

std::optional<int32_t> cTelaFiltroRelatorio::NumeroInicialDaCaixa(ui::TextBox& caixa, std::string_view campo) {
    // Fix cuts the fraction toward zero, so -3.7 gives -3. An empty box gives 0, which callers
    // must tell apart from the empty optional of a refusal.
    return CodigoQueCabe(caixa, campo, rt::Fix(rt::Val(rt::Trim(caixa.Text()))));
}

std::optional<int32_t> cTelaFiltroRelatorio::InteiroDaCaixa(ui::TextBox& caixa, std::string_view campo) {
    const std::string t = rt::Trim(caixa.Text());
    // Text that is only partly a number gives 0 here: "12abc" is 0, where NumeroInicialDaCaixa
    // returns 12.
    if (t.empty() || !rt::IsNumeric(rt::Variant(t))) return 0;
    return CodigoQueCabe(caixa, campo, rt::Fix(rt::CDbl(rt::Variant(t))));
}

rt::Date cTelaFiltroRelatorio::DataDaCaixa(const ui::DateBox& caixa) {
    const rt::Variant v = caixa.Value();
    return v.IsNull() ? rt::Date() : v.ToDate();
}
