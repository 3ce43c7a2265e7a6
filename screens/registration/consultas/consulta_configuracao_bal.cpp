/*
 * Looks up scale configurations by code, description or model and hands back the chosen one as a
 * new object. Choosing the field "Modelo" swaps the condition box for a list of models, and
 * PorModelo steers focus, visibility and the search accordingly. The model names loaded by
 * Form_Load into modelos_ fill that list and also give Linha the name to show, so both rely on the
 * same order.
 */
#include <screens/registration/consultas/consulta_configuracao_bal.h>

#include <controllers/cadastros/cCtrlCadConfiguracaoBalanca.h>
#include <core/ProtegeChamada.h>
#include <domain/fiscal/cDPConfiguracaoBalanca.h>

#include <rt/Convert.h>

consulta_configuracao_bal::consulta_configuracao_bal()
    : cTelaConsultaCriterio("consulta_configuracao_bal", "Consulta de Configuração de Marca",
                            {.campos = {"Código", "Descrição", "Modelo"},
                             .campoPadrao = 0,
                             .colunas = {{"Código", 1000},
                                         {"Descrição", 5000},
                                         {"ModeloNumerico", 0},
                                         {"Modelo", 1500},
                                         {"Porta", 1500},
                                         {"Velocidade", 1300}}}) {
    ui::WindowLook janela = Window();
    janela.startUpPosition = 1;
    SetWindow(janela);
    // Hidden column 2 holds the model's number, and column 3 shows its name.
    ufgListagem.SetColumnVisible(2, false);
    ucbModelos.SetStyle(ui::ComboStyle::DropDownList);
    ucbModelos.SetVisible(false);
}

consulta_configuracao_bal::~consulta_configuracao_bal() = default;

cCtrlCadConfiguracaoBalanca& consulta_configuracao_bal::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlCadConfiguracaoBalanca>();
    return *ctrl_;
}

// The result is emptied first. The list is cleared before it is filled, so a second load does not
// repeat the models.
void consulta_configuracao_bal::Form_Load() {
    dpConfiguracaoBalanca = std::make_shared<cDPConfiguracaoBalanca>();
    cTelaConsultaCriterio::Form_Load();
    ProtegeChamada(Origem("Form_Load"), [&] {
        modelos_ = Controlador().ObterModelos();
        ucbModelos.Clear();
        for (const std::string& m : modelos_) ucbModelos.AddItem(m);
    });
}

void consulta_configuracao_bal::Form_Activate() {
    if (PorModelo())
        ucbModelos.SetFocus();
    else
        cTelaConsultaCriterio::Form_Activate();
}

bool consulta_configuracao_bal::PorModelo() const { return ucbCampo.Text() == "Modelo"; }

// The criterion is disabled for a model because Busca forces "Igual". Clearing the condition box
// keeps text typed for another field from lingering behind the list.
void consulta_configuracao_bal::CampoAlterado(bool) {
    const bool modelo = PorModelo();
    ucbModelos.SetVisible(modelo);
    utxtCondicao.SetVisible(!modelo);
    ucbCriterio.SetEnabled(!modelo);
    if (modelo) utxtCondicao.SetText("");
}

void consulta_configuracao_bal::FocoAposCampo() {
    if (PorModelo())
        ucbModelos.SetFocus();
    else
        ucbCriterio.SetFocus();
}

std::shared_ptr<rt::Collection> consulta_configuracao_bal::Busca(std::string& campo, std::string& criterio,
                                                                 std::string& condicao) {
    if (PorModelo()) {
        // The model's number is its position in the driver's list.
        criterio = "Igual";
        // With the third model chosen, the index is 2 and the condition becomes "2". Both
        // arguments are references, so the caller sees the replaced values too.
        condicao = std::to_string(ucbModelos.ListIndex());
    }
    return Controlador().ObterConfiguracao(campo, criterio, condicao);
}

std::vector<std::string> consulta_configuracao_bal::Linha(const rt::Object& objeto) const {
    const auto& c = dynamic_cast<const cDPConfiguracaoBalanca&>(objeto);
    // With three models loaded, numbers 0 to 2 get a name. Any other number shows a blank name but
    // stays in the hidden column, so Sair still returns it.
    const bool conhecido = c.Modelo >= 0 && c.Modelo < static_cast<int32_t>(modelos_.size());
    return {std::to_string(c.Codigo), c.Descricao, std::to_string(c.Modelo),
            conhecido ? modelos_[static_cast<size_t>(c.Modelo)] : std::string(), c.Porta, std::to_string(c.TaxaBps)};
}

void consulta_configuracao_bal::Sair() {
    int linha = 0;
    if (LinhaComCodigo(linha)) {
        auto c = std::make_shared<cDPConfiguracaoBalanca>();
        c->Codigo = rt::CLng(rt::Variant(ufgListagem.CellText(linha, 0)));
        c->Descricao = ufgListagem.CellText(linha, 1);
        // Read from the hidden number column, since column 3 holds only the name.
        c->Modelo = rt::CLng(rt::Variant(ufgListagem.CellText(linha, 2)));
        c->Porta = ufgListagem.CellText(linha, 4);
        c->TaxaBps = rt::CLng(rt::Variant(ufgListagem.CellText(linha, 5)));
        dpConfiguracaoBalanca = c;
    }
    Unload();
}
