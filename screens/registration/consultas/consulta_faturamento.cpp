/*
 * Lists billing forms for one direction and either returns the chosen one or opens it for editing.
 * cDPFormaFat serves both ways: its EntradaSaida goes to the controller, and Escolhido then
 * replaces it with the row taken. The keys, the panel buttons and Enter in the grid lead to the
 * base class's shared actions.
 */
#include <screens/registration/consultas/consulta_faturamento.h>

#include <controllers/consultas/cCtrlConsultaFormaFat.h>
#include <core/ProtegeChamada.h>
#include <domain/faturamento/cDPFormaFaturamento.h>
#include <screens/registration/faturamento/cadastro_faturamento.h>

#include <rt/Convert.h>
#include <ui/Keys.h>

#include <string>

consulta_faturamento::consulta_faturamento()
    : cTelaConsultaFamilia("consulta_faturamento", "Consulta Forma Faturamento",
                           cTelaConsultaFamilia::Opcoes{.painel = true, .botoesDoMembro = true},
                           {
        {"Código", "Codigo", 100, true,
         Celula<cDPFormaFaturamento>([](const cDPFormaFaturamento& d) { return std::to_string(d.Codigo); })},
        {"Descrição", "", 500, false, Celula<cDPFormaFaturamento>([](const cDPFormaFaturamento& d) { return d.Descricao; })},
                           }) {
    // Linked in the body because the buttons are members of this class and do not exist yet while
    // the base constructor runs.
    LigaPainel(btnPesquisar, btnNovo, USButton4, btnLimpar, btnSair, 1);
}

consulta_faturamento::~consulta_faturamento() = default;

cCtrlConsultaFamilia& consulta_faturamento::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaFormaFat>();
    // Refreshed at each call, not just at creation, since cDPFormaFat can change in between;
    // without an object the direction is empty.
    ctrl_->strEntradaSaida = cDPFormaFat ? cDPFormaFat->EntradaSaida : std::string();
    return *ctrl_;
}

void consulta_faturamento::Escolhido(const rt::ObjectPtr& objeto) {
    if (auto d = std::dynamic_pointer_cast<cDPFormaFaturamento>(objeto)) cDPFormaFat = d;
}

void consulta_faturamento::EnterNaGrade() {
    if (!bolCadastro) {
        Fecha();
        return;
    }
    // Val gives 0 for text without a leading number, so Enter with no code selected opens nothing.
    if (rt::Val(CodigoSelecionado()) > 0) Editar(Acao::EnterNaGrade, 1);
}

// The billing-form registration screen is not in this build.
void consulta_faturamento::ChamaTelaNovo(const std::string& codigo, uint8_t) {
    ProtegeChamada(Origem("ChamaTelaNovo"), [&] {
        auto tela = ui::New<cadastro_faturamento>();
        const rt::Variant v(codigo);
        // Only numeric text reaches CLng: "15" loads code 15, while an empty code gives 0.
        tela->lngCodigo = rt::IsNumeric(v) ? rt::CLng(v) : 0;
        tela->Show(ui::Modality::Modal);
    });
}

void consulta_faturamento::Form_KeyDown(int& KeyCode, int) {
    ProtegeChamada(Origem("Form_KeyDown"), [&] {
        switch (KeyCode) {
        case ui::vbKeyF1: Pesquisar(); break;
        case ui::vbKeyF2: Novo(Acao::TeclaNovo, 1); break;
        case ui::vbKeyF3: Editar(Acao::TeclaEditar, 1); break;
        case ui::vbKeyF4: LimpaTela(); break;
        case ui::vbKeyF5: Fecha(); break;
        // Other keys leave before KeyCode is cleared, so they keep their usual effect.
        default: return;
        }
        KeyCode = 0;
    });
}
