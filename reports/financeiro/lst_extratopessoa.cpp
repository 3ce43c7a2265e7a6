/*
 * Drives the statement-per-person screen: the constructor lays out the controls and wires the
 * keys, Form_Load fills the kinds of person and loads the company and its parameters, and each
 * code box looks its name up on Enter. One request object, made at first use and shared by loading
 * and printing, carries the company, the codes and the options to the controller and then to the
 * layout. Printing runs in a fixed order: fill the request from the screen, have the controller
 * read the data, then show the layout. A refusal at either of the first two steps ends the print
 * without a preview.
 */
#include <reports/financeiro/lst_extratopessoa.h>

#include <reports/cRelatorios.h>
#include <reports/financeiro/ar_ExtratoFinanceiro.h>

#include <com/Dispatch.h>
#include <com/Registry.h>
#include <controllers/relatorios/cCtrlRelExtratoFinanceiro.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <domain/cadastros/cDPPontoLocacao.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/financeiro/dtoExtratoFinanceiro.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/pessoas/cDPPessoa.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <report/Viewer.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

namespace {

constexpr const char* kNaoDisponivel = "Relatório para essa definição de pessoa ainda não disponibilizado!";

// A code box: yellow and selected on entry, the window colour on leaving,
// digits and backspace only; Enter runs the search, Esc goes back.
void CaixaDeCodigo(ui::TextBox& caixa, ui::Color saida, std::function<void()> busca, ui::Control* voltar) {
    // The box is captured by reference, which holds because the handler is stored in that same box
    // and cannot outlive it.
    caixa.GotFocus = [&caixa] { mdl_migrado::RealcarTextBox(caixa); };
    caixa.LostFocus = [&caixa, saida] { caixa.SetBackColor(saida); };
    // The key arrives by reference: writing 0 swallows it, so Enter and Esc never reach the digit
    // check below.
    caixa.KeyPress = [busca = std::move(busca), voltar](int& tecla) {
        if (tecla == ui::vbKeyReturn) {
            tecla = 0;
            busca();
            return;
        }
        if (tecla == ui::vbKeyEscape) {
            tecla = 0;
            // A box with no control to go back to still swallows Esc; the focus just stays where
            // it is.
            if (voltar) voltar->SetFocus();
            return;
        }
        // ValidaInteiro works on a 16-bit key, so the code is copied in and its answer copied
        // back. Typing "4a1" leaves "41" in the box.
        int16_t t = static_cast<int16_t>(tecla);
        cUtlGeral().ValidaInteiro(t);
        tecla = t;
    };
}

} // namespace

lst_extratopessoa::lst_extratopessoa() : cTelaFiltroRelatorio("lst_extratopessoa") {
    SetCaption("Extrato Financeiro por Pessoa");
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    Move(0, 0, 7800, 4320);
    Toolbar1.Move(0, 0, 7800, 600);
    // The notice shown while the report is made, over the filters: left
    // unplaced it was laid out under them and the window grew by its height.
    ugbAguarde.Move(2160, 1500, 3480, 1200);
    lblAguarde.Move(240, 480, 3000, 300);
    BarraImprimirAjudaSair(Toolbar1, [this] { Imprimir(); });

    lblTipoPessoa.SetCaption("Tipo de Pessoa ");
    lblTipoPessoa.Move(120, 780, 1500, 255);
    cbo_tipopessoa.SetLibrary(ui::ControlLibrary::Suite);
    cbo_tipopessoa.SetStyle(ui::ComboStyle::DropDownList);
    // Tags are the labels of the filter list printed on the statement: this one, with the first
    // kind chosen, prints "Tipo Pessoa:" beside "Cliente".
    cbo_tipopessoa.SetTag("Tipo Pessoa:");
    cbo_tipopessoa.Move(1680, 750, 2400, 315);
    struct Linha {
        ui::Label* rotulo;
        const char* legenda;
        ui::TextBox* codigo;
        ui::Control* nome;
        int top;
    };
    // The name column is held as a plain Control because the rows differ: person and bearer show
    // their name in a Label, the rental point in a TextBox.
    const Linha linhas[] = {{&lblPessoa, "Pessoa", &txt_codigopessoa, &lbl_nomepessoa, 1230},
                            {&lblPortador, "Portador", &txt_codportador, &lbl_nomeportador, 1680},
                            {&lblPontoLocacao, "Ponto Locação", &txt_codpontolocacao, &lbl_nomepontolocacao, 2130}};
    for (const Linha& l : linhas) {
        l.rotulo->SetCaption(l.legenda);
        l.rotulo->Move(120, l.top + 30, 1500, 255);
        l.codigo->Move(1680, l.top, 1000, 315);
        l.nome->Move(2760, l.top, 4900, 315);
    }
    // These tags sit on the name fields, not on the code boxes. With both names blank the
    // statement lists neither filter.
    lbl_nomeportador.SetTag("Por Portador:");
    lbl_nomepontolocacao.SetTag("Por Ponto Locação:");
    struct Caixa {
        ui::CheckBox* caixa;
        const char* legenda;
        const char* rotulo;
        int left, top;
    };
    const Caixa caixas[] = {{&chk_comobservacao, "Com observação", "Com Observação:", 120, 2700},
                            {&chk_comdadospgto, "Com dados do pagamento", "Com Dados Pgto:", 3960, 2700},
                            {&chk_naosomapgtochq, "Não Somar Pgto com Chq.", "Não Somar Pgto com Chq.:", 120, 3060},
                            {&chk_compontolocacao, "Com Ponto Locação", "Com Ponto Locação:", 3960, 3060},
                            {&chk_pordatavenc, "Ordenar Data Vencimento", "Ordenar Data Vencimento:", 120, 3420}};
    for (const Caixa& c : caixas) {
        c.caixa->SetCaption(c.legenda);
        c.caixa->SetTag(c.rotulo);
        c.caixa->Move(c.left, c.top, 3700, 255);
    }

    cbo_tipopessoa.GotFocus = [this] { cbo_tipopessoa.ShowDropDown(true); };
    // A code means nothing without its kind, so a new kind clears the person. Selecting by code
    // runs this too: SetListIndex(2) puts the box back to "0".
    cbo_tipopessoa.Click = [this] {
        txt_codigopessoa.SetText("0");
        lbl_nomepessoa.SetCaption("");
    };
    cbo_tipopessoa.KeyDown = [this](int& tecla, int) {
        if (tecla == ui::vbKeyReturn || tecla == ui::vbKeyEscape) {
            tecla = 0;
            txt_codigopessoa.SetFocus();
        }
    };
    // The last argument is where Esc leads: bearer to person, person to the kind. The rental point
    // has no way back.
    CaixaDeCodigo(txt_codigopessoa, ui::vbWindowBackground, [this] { BuscaPessoa(); }, &cbo_tipopessoa);
    CaixaDeCodigo(txt_codportador, ui::vbWindowBackground, [this] { BuscaPortador(); }, &txt_codigopessoa);
    CaixaDeCodigo(txt_codpontolocacao, ui::vbWhite, [this] { BuscaPontoLocacao(); }, nullptr);
}

lst_extratopessoa::~lst_extratopessoa() = default;

// The same object serves every print until the screen unloads, so the company and parameters
// stored by Form_Load are still there when PreencheDtoTela overwrites the rest.
std::shared_ptr<dtoExtratoFinanceiro> lst_extratopessoa::Requisicao() {
    if (!dto_) dto_ = std::make_shared<dtoExtratoFinanceiro>();
    return dto_;
}

std::shared_ptr<cCtrlRelExtratoFinanceiro> lst_extratopessoa::Controlador() {
    if (!controlador_) controlador_ = std::make_shared<cCtrlRelExtratoFinanceiro>();
    return controlador_;
}

void lst_extratopessoa::Form_Load() {
    cTelaFiltroRelatorio::Form_Load();
    ProtegeChamada(Caption() + " - Form_Load", [&] {
        cbo_tipopessoa.Clear();
        // The item data holds the enum's number, which is not the list position: "Transportadora"
        // is at index 2 but carries 4. Code that needs the kind must read ItemData, not ListIndex.
        cbo_tipopessoa.AddItem("Cliente", static_cast<int32_t>(eTipoDefinicaoPessoa::Cliente));
        cbo_tipopessoa.AddItem("Fornecedor", static_cast<int32_t>(eTipoDefinicaoPessoa::Fornecedor));
        cbo_tipopessoa.AddItem("Transportadora", static_cast<int32_t>(eTipoDefinicaoPessoa::Transportadora));
        cbo_tipopessoa.AddItem("Funcionário", static_cast<int32_t>(eTipoDefinicaoPessoa::Funcionario));
        auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
        // Raised inside ProtegeChamada, so a missing helper goes the way of any other error in
        // this block instead of being dereferenced.
        if (!utilitarios) rt::Raise(rt::errnum::ObjectNotSet);
        auto& d = *Requisicao();
        d.DPEmpresa = utilitarios->CarregaDominioProblemaEmpresa();
        // Needs the company from the line above, since the parameters are read for it.
        d.DPParamSistema = utilitarios->CarregaDominioProblemaParametrosSistema(d.DPEmpresa);
    });
}

// Puts the screen in its starting state: first kind, codes at "0", names blank. The codes start at
// "0" rather than empty, the same value a change of kind restores.
void lst_extratopessoa::Form_Activate() {
    if (Deixada()) return;
    txt_codigopessoa.SetFocus();
    cbo_tipopessoa.SetListIndex(0);
    for (ui::TextBox* c : {&txt_codigopessoa, &txt_codportador, &txt_codpontolocacao}) c->SetText("0");
    lbl_nomepessoa.SetCaption("");
    lbl_nomeportador.SetCaption("");
    lbl_nomepontolocacao.SetText("");
}

void lst_extratopessoa::Form_Unload(int&) {
    dto_.reset();
    controlador_.reset();
}

// Looks the typed code up within the chosen kind and shows the name only when a person with a code
// above 0 comes back.
void lst_extratopessoa::BuscaPessoa() {
    ProtegeChamada(Caption() + " - txt_codigopessoa_KeyPress", [&] {
        const int i = cbo_tipopessoa.ListIndex();
        const auto tipo = static_cast<eTipoDefinicaoPessoa>(i < 0 ? 0 : cbo_tipopessoa.ItemData(i));
        // Refused before the code is even read, so no lookup is made and the name stays as it was.
        if (tipo == eTipoDefinicaoPessoa::Transportadora) {
            cErros().Alerta(kNaoDisponivel, 0);
            return;
        }
        const auto codigo = InteiroDaCaixa(txt_codigopessoa, "Pessoa");
        // An empty result means the code did not fit 32 bits; the user has already been told by
        // the box's name, so nothing more is said here.
        if (!codigo) return;
        auto pessoa = std::make_shared<cDPPessoa>();
        pessoa->TipoDefPessoa = tipo;
        pessoa->Codigo = *codigo;
        Controlador()->BuscaPessoa(pessoa);
        if (pessoa && pessoa->Codigo > 0) {
            txt_codigopessoa.SetText(std::to_string(pessoa->Codigo));
            lbl_nomepessoa.SetCaption(pessoa->RazaoSocial);
        }
    });
}

void lst_extratopessoa::BuscaPortador() {
    ProtegeChamada(Caption() + " - txt_codportador_KeyPress", [&] {
        const auto codigo = InteiroDaCaixa(txt_codportador, "Portador");
        if (!codigo) return;
        auto portador = std::make_shared<cDPPortador>();
        portador->Codigo = *codigo;
        Controlador()->BuscaPortador(portador);
        // Only a bearer that was found moves the focus on to the rental point; otherwise it stays
        // for another try.
        if (portador && portador->Codigo > 0) {
            txt_codportador.SetText(std::to_string(portador->Codigo));
            lbl_nomeportador.SetCaption(portador->NomeBanco);
            txt_codpontolocacao.SetFocus();
        }
    });
}

void lst_extratopessoa::BuscaPontoLocacao() {
    ProtegeChamada(Caption() + " - txt_codpontolocacao_KeyPress", [&] {
        const auto codigo = InteiroDaCaixa(txt_codpontolocacao, "Ponto Locação");
        if (!codigo) return;
        auto ponto = std::make_shared<cDPPontoLocacao>();
        ponto->Identificador = *codigo;
        // Without the registered component this fails, and the error is reported under this
        // search's name; the name field is left alone.
        rt::ObjectPtr componente = com::CreateObject("Quorvel.cCtrlClientePonto");
        // The component answers true or false and writes the description into the very object
        // passed to it, which is why ponto is read afterwards.
        const rt::Variant achou = com::CallByName(componente, "BuscaDPPontoLocacao", {rt::Variant(rt::ObjectPtr(ponto))});
        componente.reset();
        if (rt::CBool(achou)) {
            txt_codpontolocacao.SetText(std::to_string(ponto->Identificador));
            lbl_nomepontolocacao.SetText(ponto->Descricao);
        }
    });
}

// Copies the screen into the request. All three codes are checked before anything is written, so a
// refused code leaves the previous request untouched.
bool lst_extratopessoa::PreencheDtoTela() {
    return ProtegeChamada(Caption() + " - PreencheDtoTela", false, [&] {
        // A code past 32 bits stops the print, refused by its box's name.
        const auto pessoa = InteiroDaCaixa(txt_codigopessoa, "Pessoa");
        if (!pessoa) return false;
        const auto portador = InteiroDaCaixa(txt_codportador, "Portador");
        if (!portador) return false;
        const auto ponto = InteiroDaCaixa(txt_codpontolocacao, "Ponto Locação");
        if (!ponto) return false;
        auto& d = *Requisicao();
        // A new collection for each print, as the request outlives it and would otherwise still
        // hold the last person's titles.
        d.colTitulos(std::make_shared<rt::Collection>());
        const int i = cbo_tipopessoa.ListIndex();
        d.TipoDefPessoa = static_cast<eTipoDefinicaoPessoa>(i < 0 ? 0 : cbo_tipopessoa.ItemData(i));
        d.CodigoPessoa = *pessoa;
        d.ComPontoLocacao = chk_compontolocacao.IsChecked();
        d.Comdadospgto = chk_comdadospgto.IsChecked();
        d.ComObservacao = chk_comobservacao.IsChecked();
        d.CodPontoLocacao = *ponto;
        d.CodPortador = *portador;
        d.OrdenarDataVencimento = chk_pordatavenc.IsChecked();
        d.NaoSomaPgtoChq = chk_naosomapgtochq.IsChecked();
        auto filtros = std::make_shared<rt::Collection>();
        // Gathers the labels and values of the filled-in filters from the form's own controls, for
        // the heading of the statement.
        cRelatorios().VerificaFiltrosSelecionados(*this, filtros);
        d.colFiltros(filtros);
        return true;
    });
}

void lst_extratopessoa::Imprimir() {
    if (!PreencheDtoTela()) return;
    auto dto = Requisicao();
    // False means nothing to show: code 0 is refused with a message, while a person without titles
    // ends here silently.
    if (!Controlador()->ObtemDados(dto)) return;
    auto layout = rpt::New<ar_ExtratoFinanceiro>();
    // The layout takes its data from this request, so it must be set before Show.
    layout->dtoTelaExtratoFin = dto;
    rpt::Show(layout, ui::Modality::Modeless);
}
