/*
 * Drives the screen that moves receivable titles from one carrier to another. F1 checks both
 * carrier codes, opens the picker for the origin and keeps the chosen collection in titulos_; the
 * grid and the total only mirror it. F2 checks the boxes again, reads both carriers through the
 * controller and sends titulos_ with the chosen species and the settle flag. Success empties the
 * screen, while a reported failure leaves it as it was.
 */
#include <screens/movement/financeiro/frm_trans_especies_caixa.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/movement/financeiro/GradeTitulosReceber.h>
#include <screens/movement/financeiro/frm_consulta_contas_receber.h>

#include <core/TextoNumerico.h>
#include <controllers/financeiro/cCtrlTransEspecieCaixa.h>
#include <domain/financeiro/cDPContasReceberTransferir.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <rt/Collection.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

HOLVEX_REGISTRA_TELA(frm_trans_especies_caixa);

frm_trans_especies_caixa::frm_trans_especies_caixa()
    : cTelaFinanceira("frm_trans_especies_caixa", "Transferência de Espécies do Caixa", 11295, 7575, 0, 0) {
    // A closed list matters here: Transferir takes the species number from the first two
    // characters of this text, so free typing could not be allowed.
    ucbEspecieDestino.SetStyle(ui::ComboStyle::DropDownList);
    ufgListagem.SetLibrary(ui::ControlLibrary::Suite);
    utxtCodigoPortadorOrigem.SetMaskType(ui::TextMaskType::Numeric);
    for (ui::TextBox* t : {&utxtCodigoPortadorOrigem, &utxtCodigoPortadorDestino})
        t->SetAlignment(ui::Alignment::Right);
    for (ui::TextBox* t : {&utxtDescricaoPortadorOrigem, &utxtDescricaoPortadorDestino}) {
        t->SetEnabled(false);
        t->SetLocked(true);
    }
    lblPortadorOrigem.SetCaption("Portador de Origem");
    lblPortadorDestino.SetCaption("Portador de Destino");
    lblEspecieDestino.SetCaption("Espécie de Destino");
    uchkBaixaTitulos.SetCaption("Baixar títulos");
    lblPortadorOrigem.Move(120, 520, 5000, 225);
    utxtCodigoPortadorOrigem.Move(120, 760, 900, 315);
    utxtDescricaoPortadorOrigem.Move(1080, 760, 4400, 315);
    lblPortadorDestino.Move(5700, 520, 5000, 225);
    utxtCodigoPortadorDestino.Move(5700, 760, 900, 315);
    utxtDescricaoPortadorDestino.Move(6660, 760, 4500, 315);
    lblEspecieDestino.Move(120, 1180, 3000, 225);
    ucbEspecieDestino.Move(120, 1420, 3000, 315);
    uchkBaixaTitulos.Move(3300, 1440, 2000, 255);

    // PreencherGrade appends its rows with the same Marca::Sem; the layout and the rows must agree
    // on it.
    grade_titulos::Forma(ufgListagem, grade_titulos::Marca::Sem);
    ufgListagem.Move(120, 1860, 11055, 4200);
    lblTotal.SetCaption("Total");
    lblTotal.Move(120, 6120, 8000, 315);
    utxtTotal.Move(9175, 6100, 2000, 315);
    utxtTotal.SetLocked(true);
    utxtTotal.SetAlignment(ui::Alignment::Right);
    // The total starts as a readable amount, not blank, because PreencherGrade adds to it by
    // reading the box back.
    utxtTotal.SetText("0,00");

    DeclaraBotoes(6600, {{&ubPesquisar, &lblF1, "Pesquisar", ui::vbKeyF1, [this] { PreencherGrade(); }},
                         {&ubTransferir, &lblF2, "Transferir", ui::vbKeyF2, [this] { Transferir(); }},
                         {&ubSair, &lblF3, "Sair", ui::vbKeyF3, [this] { Unload(); }}});
    // Procura comes back to PesquisarPortador through the lambda given to origem_ in the header,
    // so Enter and the later Confirmado checks share one lookup.
    utxtCodigoPortadorOrigem.KeyDown = NoEnter([this] { origem_.Procura(); });
    utxtCodigoPortadorDestino.KeyDown = NoEnter([this] { destino_.Procura(); });
    // The titles listed were picked for the origin of the search: another
    // origin lists nothing until it is searched.
    utxtCodigoPortadorOrigem.Change = [this] { Protege("utxtCodigoPortadorOrigem_Change", [&] { EsvaziaGrade(); }); };
}

// Defined here rather than in the header because ctrl_ is a unique_ptr to a class the header only
// declares; destroying it needs the full type included above.
frm_trans_especies_caixa::~frm_trans_especies_caixa() = default;

// Built on first use, and built again if something asks for it after Form_Unload has dropped it.
cCtrlTransEspecieCaixa& frm_trans_especies_caixa::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlTransEspecieCaixa>();
    return *ctrl_;
}

void frm_trans_especies_caixa::Form_Load() { PreencherEspecies(); }

void frm_trans_especies_caixa::Form_Unload(int&) {
    titulos_.reset();
    ctrl_.reset();
}

// Collection, rows and total are emptied together, so what is shown, summed and sent cannot drift
// apart.
void frm_trans_especies_caixa::EsvaziaGrade() {
    titulos_.reset();
    ufgListagem.RemoveAllRows();
    utxtTotal.SetText("0,00");
}

// Each entry must begin with its two-digit code, since Transferir parses it. Clearing first lets
// this run again after a transfer without doubling the list, and index 0 puts the choice back on
// "00 - MANTER ESPÉCIE".
void frm_trans_especies_caixa::PreencherEspecies() {
    Protege("PreencherEspecies", [&] {
        ucbEspecieDestino.Clear();
        for (const char* e : {"00 - MANTER ESPÉCIE", "01 - DINHEIRO", "02 - CHQ A VISTA", "03 - CHQ A PRAZO",
                              "04 - CARTÃO", "05 - OUTROS", "06 - VALE COMPRA", "07 - CANCELADO"})
            ucbEspecieDestino.AddItem(e);
        ucbEspecieDestino.SetListIndex(0);
    });
}

// Compares the address of the box, not its text, so callers must pass the member itself; a box
// other than the origin's is named as the destination.
const char* frm_trans_especies_caixa::NomeDaCaixa(const ui::TextBox& codigo) const {
    return &codigo == &utxtCodigoPortadorOrigem ? "Portador de Origem" : "Portador de Destino";
}

bool frm_trans_especies_caixa::PesquisarPortador(ui::TextBox& codigo, ui::TextBox& nome) {
    return Protege("PesquisarPortador", false, [&] {
        return PesquisaCodigo(
            codigo, nome, NomeDaCaixa(codigo),
            [this](int32_t c) -> std::optional<std::string> {
                // An empty optional means the code is not registered, which stays distinct from a
                // carrier whose name is empty.
                auto p = Controlador().ObterPortador(c);
                if (!p) return std::nullopt;
                return p->NomeBanco;
            },
            [this] { return Controlador().ConsultarPortador(); });
    });
}

void frm_trans_especies_caixa::PreencherGrade() {
    Protege("PreencherGrade", [&] {
        auto& g = ufgListagem;
        // The rows go before the checks, so an early return leaves an empty grid. VerificarCampos
        // refuses that even while titulos_ still holds the previous search.
        g.RemoveAllRows();
        utxtTotal.SetText("0,00");
        if (!texto_numerico::Numerico(utxtCodigoPortadorOrigem.Text()) || !texto_numerico::Numerico(utxtCodigoPortadorDestino.Text())) {
            Avisa("Portadores não informados!");
            return;
        }
        // The two codes read before anything opens: one that is no carrier
        // code is named with the focus back on its box.
        const auto origem = CodigoDaCaixa(utxtCodigoPortadorOrigem, NomeDaCaixa(utxtCodigoPortadorOrigem));
        if (!origem || !CodigoDaCaixa(utxtCodigoPortadorDestino, NomeDaCaixa(utxtCodigoPortadorDestino))) return;
        // A carrier typed and not looked up is looked up now: one that names
        // none is refused as Enter refuses it, and the picker never opens.
        if (!origem_.Confirmado() || !destino_.Confirmado()) return;
        // The selection is read only after the modal Show returns. The collection is shared with
        // the picker, not copied.
        auto picker = ui::New<frm_consulta_contas_receber>();
        picker->lngPortador = *origem;
        picker->Show(ui::Modality::Modal);
        titulos_ = picker->colSelecionados;
        if (!titulos_) return;
        g.SetRedraw(false);
        for (const auto& item : *titulos_) {
            auto t = item.AsObject<cDPContasReceberTransferir>();
            if (!t) continue;
            grade_titulos::Acrescenta(g, *t, grade_titulos::Marca::Sem);
            // The running sum lives in the box's text: titles of 10,00, 20,50 and 5,25 take it
            // from "0,00" to "10,00", "30,50" and "35,75".
            utxtTotal.SetText(Moeda(Valor(utxtTotal.Text()) + t->ValorTitulo));
        }
        g.SetRedraw(true);
        g.Refresh();
    });
}

bool frm_trans_especies_caixa::VerificarCampos() {
    return Protege("VerificarCampos", false, [&] {
        // Stays null when every check passes; the checks are chained, so at most one of these
        // messages is shown.
        const char* falha = nullptr;
        if (!texto_numerico::Numerico(utxtCodigoPortadorOrigem.Text()) || !texto_numerico::Numerico(utxtCodigoPortadorDestino.Text())) {
            falha = "Portadores não informados!";
        } else {
            const auto origem = CodigoDaCaixa(utxtCodigoPortadorOrigem, NomeDaCaixa(utxtCodigoPortadorOrigem));
            // Returns without setting falha, because CodigoDaCaixa has already told the user what
            // is wrong with the code.
            if (!origem) return false;
            const auto destino = CodigoDaCaixa(utxtCodigoPortadorDestino, NomeDaCaixa(utxtCodigoPortadorDestino));
            if (!destino) return false;
            // As numbers: "01" and "1" are one carrier.
            if (*origem == *destino)
                falha = "Os portadores informados são iguais!";
            else if (ufgListagem.DataRowCount() == 0)
                falha = "Nenhum título selecionado!";
        }
        if (falha) Avisa(falha);
        return falha == nullptr;
    });
}

void frm_trans_especies_caixa::Transferir() {
    Protege("Transferir", [&] {
        if (!VerificarCampos()) return;
        if (!origem_.Confirmado() || !destino_.Confirmado()) return;
        // Each carrier as registered now, whatever its name box last showed.
        std::shared_ptr<cDPPortador> portadores[2];
        // Row 0 is the origin and row 1 the destination, each as code box then name box. The loop
        // fills portadores by the same index, and the controller call relies on that order.
        ui::TextBox* caixas[2][2] = {{&utxtCodigoPortadorOrigem, &utxtDescricaoPortadorOrigem},
                                     {&utxtCodigoPortadorDestino, &utxtDescricaoPortadorDestino}};
        for (int i = 0; i < 2; ++i) {
            const auto lido = CodigoDaCaixa(*caixas[i][0], NomeDaCaixa(*caixas[i][0]));
            if (!lido) return;
            int32_t codigo = *lido;
            auto registrado = Controlador().ObterPortador(codigo);
            if (!registrado) {
                Avisa("Cadastro não encontrado!");
                return;
            }
            // Only the code and the name are filled in; a controller step that needs more of the
            // carrier must have it set here.
            portadores[i] = std::make_shared<cDPPortador>();
            portadores[i]->Codigo = codigo;
            portadores[i]->NomeBanco = registrado->NomeBanco;
            caixas[i][1]->SetText(registrado->NomeBanco);
        }
        bool baixar = uchkBaixaTitulos.IsChecked();
        // "04 - CARTÃO" is cut to "04" and becomes 4; the first entry gives 0, which keeps each
        // title's own species. The listed codes run from 0 to 7, so the narrowing loses nothing.
        int16_t especie = static_cast<int16_t>(Codigo(ucbEspecieDestino.Text().substr(0, 2)));
        // The controller is handed a collection in either case, an empty one standing in for null.
        auto titulos = titulos_ ? titulos_ : std::make_shared<rt::Collection>();
        auto retorno = Controlador().Transferir(titulos, portadores[0], portadores[1], especie, baixar);
        if (!retorno) return;
        // Boxes, grid and titulos_ are left untouched on a failure, so the user can correct and
        // press F2 again.
        if (!retorno->Resultado) {
            AvisaFalha(retorno->Mensagem);
            return;
        }
        // Reached only after success. Emptying the list along with the boxes keeps a second F2
        // from sending the same titles again.
        for (ui::TextBox* t : {&utxtCodigoPortadorOrigem, &utxtDescricaoPortadorOrigem, &utxtCodigoPortadorDestino,
                               &utxtDescricaoPortadorDestino})
            t->SetText("");
        PreencherEspecies();
        EsvaziaGrade();
        uchkBaixaTitulos.SetValue(ui::vbUnchecked);
        Avisa("Transfêrencia realizada com sucesso!");
    });
}
