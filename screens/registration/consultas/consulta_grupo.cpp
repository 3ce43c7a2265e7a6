#include <screens/registration/consultas/consulta_grupo.h>

#include <controllers/consultas/cCtrlConsultaGrupoProd.h>
#include <domain/produtos/cDPGrupo.h>
#include <screens/registration/produtos/Cadastro_grupo.h>

#include <rt/Convert.h>

#include <string>

consulta_grupo::consulta_grupo()
    : cTelaConsultaFamilia("consulta_grupo", "Consulta Grupos",
                           cTelaConsultaFamilia::Opcoes{.painel = true, .botoesDoMembro = true,
                                                        .colunaChave = "Código", .colunaCodigo = 1},
                           {
        {"Empresa", "", 0, false, Celula<cDPGrupo>([](const cDPGrupo& d) { return std::to_string(d.Empresa); })},
        {"Código", "", 100, true, Celula<cDPGrupo>([](const cDPGrupo& d) { return d.Codigo; })},
        {"Descrição", "", 350, false, Celula<cDPGrupo>([](const cDPGrupo& d) { return d.Nome; })},
                           }) {
    LigaPainel(btnPesquisar, btnNovo, btnAlterar, btnLimpar, btnSair, 0);
}

consulta_grupo::~consulta_grupo() = default;

cCtrlConsultaFamilia& consulta_grupo::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaGrupoProd>();
    ctrl_->bytStatus = bytStatus;
    return *ctrl_;
}

void consulta_grupo::Escolhido(const rt::ObjectPtr& objeto) {
    if (auto d = std::dynamic_pointer_cast<cDPGrupo>(objeto)) cDPGrupoProd = d;
}

// F2 and F3 open the group screen modally only for an opener that gave a
// group; "Novo" is modal, "Alterar" and the double click modeless.
uint8_t consulta_grupo::Modalidade(Acao acao, uint8_t) const {
    switch (acao) {
    case Acao::TeclaNovo:
    case Acao::TeclaEditar: return strCodGrupoPesq.empty() ? 0 : 1;
    case Acao::BotaoNovo: return 1;
    default: return 0;
    }
}

// As a picker Enter takes the row; for maintenance it edits a row of a store.
void consulta_grupo::EnterNaGrade() {
    if (!bolCadastro) {
        Fecha();
        return;
    }
    if (rt::Val(TextoSelecionado(0)) > 0) Editar(Acao::EnterNaGrade, 0);
}

// The group screen on the chosen code ("0" for a new group): modal, or the
// one modeless screen brought forward with the code.
void consulta_grupo::ChamaTelaNovo(const std::string& codigo, uint8_t modal) {
    if (modal == 1) {
        auto tela = ui::New<Cadastro_grupo>();
        tela->strCodigo = codigo.empty() ? "0" : codigo;
        tela->Show(ui::Modality::Modal);
        return;
    }
    auto& tela = ui::DefaultInstance<Cadastro_grupo>();
    tela.strCodigo = codigo.empty() ? "0" : codigo;
    tela.Show(ui::Modality::Modeless);
}
