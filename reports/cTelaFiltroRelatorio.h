#pragma once
// The frame of the report-centre filter screens: what each of them does the
// same way, so that a screen declares its controls, its chains and its
// rules and writes only what is its own.
//
// - Focus colours: the boxes, lists and date boxes declared with
//   DeclaraRealce are highlighted on entry (the shared mdl_migrado
//   procedures: yellow and the text selected; date boxes light yellow and
//   day and month selected) and take the highlight-text colour on exit; a
//   date box left with day and month alone is completed with the year.
// - Enter and Escape: chains as data (DeclaraEnter, DeclaraEsc), one step
//   per control: a target, a target chosen when the key is pressed, or an
//   action of the screen's (a search).
// - The wait box "Gerando Relatório" / "Aguarde...", out of sight until a
//   report is generated; EmEspera disables the screen and shows it for as
//   long as it lives, repainting the screen at both ends.
// - The mode buttons' colours: the chosen one 11298816, the others 11698954.
// - The error trap: "<screen> - <procedure>", the screen left usable.
// - The first activation: a screen left once (deactivated) keeps what the
//   user typed when it comes back; Deixada tells whether it was.
// - The toolbar ("Pesquisar"), "Imprimir", "Ajuda" (the shortcut help box)
//   and "Sair"; or the bottom bar's "Imprimir" (F1) and "Sair" (F2).
//
//     DeclaraEnter({{&ucbTipo, &ucbCondicao}, {&utxtCondicao, nullptr, {}, [this] { Buscar(); }}});
//     { EmEspera espera(*this); GerarRelatorio(); }

#include <ui/Controls.h>
#include <ui/Form.h>

#include <rt/Date.h>

#include <functional>
#include <memory>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class cCtrlRelatorios;
class cDPMetaDados;

class cTelaFiltroRelatorio : public ui::Form {
public:
    static constexpr ui::Color CorBotaoEscolhido = 11298816;
    static constexpr ui::Color CorBotaoNormal = 11698954;

    cTelaFiltroRelatorio(std::string nome, std::string biblioteca = "Gastiq");

    ui::Frame ugbAguarde{this, "ugbAguarde"};
    ui::Label lblAguarde{this, "lblAguarde", ugbAguarde};

    // The wait state for the life of the object.
    class EmEspera {
    public:
        explicit EmEspera(cTelaFiltroRelatorio& tela);
        ~EmEspera();
        EmEspera(const EmEspera&) = delete;
        EmEspera& operator=(const EmEspera&) = delete;

    private:
        cTelaFiltroRelatorio& tela_;
    };

protected:
    // One step of a chain: from a control to a target, to the target that
    // escolha names when the key is pressed, or to an action.
    struct Passo {
        ui::Control* de;
        ui::Control* para = nullptr;
        std::function<ui::Control*()> escolha = {};
        std::function<void()> acao = {};
    };
    void DeclaraEnter(std::initializer_list<Passo> passos);
    void DeclaraEsc(std::initializer_list<Passo> passos);
    // With fundoDaJanela a text box or combo that is left goes back to the
    // window background instead (date boxes keep the highlight-text colour).
    void DeclaraRealce(std::initializer_list<ui::Control*> controles, bool fundoDaJanela = false);

    // The Delete key in the list removes its chosen entry (none chosen: nothing).
    static void ApagaComDelete(ui::ListBox& lista);
    // The picker's search: the rows its field, criterion and typed condition
    // find among the registrations, listed through the picker. A control
    // not bound is raised to the caller.
    static void BuscaNoSeletor(cCtrlRelatorios& seletor);
    // Delete on the picker's list: the chosen line's filter out of its kind's
    // collection, then the line (none chosen: nothing).
    static void ExcluiFiltroEscolhido(cCtrlRelatorios& seletor, ui::ListBox& lista);
    // An entry of a range or selection list: for a range (faixa) the list
    // holds its first and last entry, so a third starts the range again.
    static void AcrescentaNaFaixa(ui::ListBox& lista, bool faixa, const std::string& entrada);

    // True once the screen was deactivated since it loaded.
    bool Deixada() const noexcept { return deixada_; }
    void Form_Load() override { deixada_ = false; }
    void Form_Deactivate() override { deixada_ = true; }
    // The three buttons of the report toolbar; "Imprimir" (or the screen's
    // own caption for it) runs imprimir, the click trapped under
    // "<screen> - Toolbar1_ButtonClick". Buttons of no action (semAcao) come
    // after the print button; the help box shows with the modality given. A
    // screen that searches before it prints gives pesquisar: a "Pesquisar"
    // button comes first.
    void BarraImprimirAjudaSair(ui::Toolbar& barra, std::function<void()> imprimir,
                                const std::string& legendaImprimir = "Imprimir",
                                std::initializer_list<const char*> semAcao = {},
                                ui::Modality ajuda = ui::Modality::Modal, std::function<void()> pesquisar = {});
    // The bottom bar's "Imprimir" and "Sair" (largura wide, "Sair" passo to
    // the right), "F1" and "F2" centred under them; F1 and F2 press them
    // while they are enabled.
    void BotoesImprimirSair(ui::CommandButton& imprimir, ui::Label& f1, ui::CommandButton& sair, ui::Label& f2,
                            int left, int largura, int passo);
    // The box's date, or no date when it is empty or holds none.
    static rt::Date DataDaCaixa(const ui::DateBox& caixa);
    // The box's leading whole number, as the lookups read it ("12abc" 12);
    // 0 when it starts with none. A code past 32 bits is refused: the
    // message names the field (campo), the focus goes back to the box and
    // nothing is returned, so the caller stops.
    static std::optional<int32_t> NumeroInicialDaCaixa(ui::TextBox& caixa, std::string_view campo);
    // The box's whole number when all it holds is a number, else 0; past
    // 32 bits refused the same way.
    static std::optional<int32_t> InteiroDaCaixa(ui::TextBox& caixa, std::string_view campo);

    // A control with its caption above it: the label 240 twips high at
    // (left, top), the control 315 high under it, both width wide.
    struct Rotulado {
        ui::Label* rotulo;
        const char* legenda;
        ui::Control* controle;
        int left, top, width;
    };
    static void ColocaRotulados(std::initializer_list<Rotulado> postos);

    // The search kinds' captions in the combo, each with its place in
    // `tipos` as item data (an empty place is left out), the first chosen.
    // The combo's entries in this order, the first chosen.
    static void PreencheItens(ui::ComboBox& combo, std::initializer_list<const char*> itens);
    // Selections the screen makes itself: while one lives the counter is
    // above 0 and the click handlers that read it do nothing.
    class Silencio {
    public:
        explicit Silencio(int& contador) : contador_(contador) { ++contador_; }
        ~Silencio() { --contador_; }
        Silencio(const Silencio&) = delete;
        Silencio& operator=(const Silencio&) = delete;

    private:
        int& contador_;
    };
    static void PreencheComboTipos(ui::ComboBox& combo, const std::vector<std::shared_ptr<cDPMetaDados>>& tipos);

    // The chosen button in its colour, the others in the normal one.
    static void SelecionarBotao(ui::CommandButton& escolhido, std::initializer_list<ui::CommandButton*> outros);
    // The wait box moved above the window (its top the negative of its design top).
    void EscondeAguarde();

    void Protege(std::string_view procedimento, const std::function<void()>& corpo);

    // The chains, on the screen's key preview; a screen with its own
    // Form_KeyDown calls this first.
    void Form_KeyDown(int& KeyCode, int Shift) override;
    // True when a step took the key.
    bool SegueCadeia(int tecla);

private:
    ui::CommandButton* teclaF1_ = nullptr;
    ui::CommandButton* teclaF2_ = nullptr;
    std::vector<Passo> enter_;
    std::vector<Passo> esc_;
    int topoAguarde_ = 0;
    bool deixada_ = false;
};
