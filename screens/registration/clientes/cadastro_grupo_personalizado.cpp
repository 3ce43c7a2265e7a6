#include <screens/registration/clientes/cadastro_grupo_personalizado.h>

#include <controllers/cadastros/cCtrlGrupoPersonalizado.h>
#include <core/cErros.h>
#include <domain/pessoas/cDPGrupoPersonalizado.h>

#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

namespace {

constexpr const char* kSelGrupoDoTipo = "Sel";
constexpr const char* kIdGrupoDoTipo = "Identificador";
constexpr const char* kNomeGrupoDoTipo = "Nome";

} // namespace

cadastro_grupo_personalizado::cadastro_grupo_personalizado()
    : cTelaGrupoPersonalizado("cadastro_grupo_personalizado", "Cadastro grupo personalizado", 7800, 5700) {
    lblIdentificador.SetCaption("Tipo de grupo personalizado");
    lblIdentificador.Move(120, 540, 3000, 255);
    utxtIdentificador.Move(120, 795, 1200, 315);
    utxtTipoGrupoPersonalizado.Move(1440, 795, 6120, 315);
    lblGrupoPersonalizado.SetCaption("Grupo personalizado");
    lblGrupoPersonalizado.Move(120, 1230, 3000, 255);
    utxtIdGrupoPersonalizado.Move(120, 1485, 1200, 315);
    utxtGrupoPersonalizado.Move(1440, 1485, 4680, 315);
    utxtGrupoPersonalizado.SetMaxLength(100);
    ubtAdicionarGPersonalizado.SetCaption("Adicionar");
    ubtAdicionarGPersonalizado.Move(6240, 1440, 1320, 400);
    uGradeGruposPersonalizado.Move(120, 1980, 7440, 2580);
    uGradeGruposPersonalizado.AddColumn(kSelGrupoDoTipo, "Sel.", 40, ui::Alignment::Center, ui::ColumnKind::Check);
    uGradeGruposPersonalizado.AddColumn(kIdGrupoDoTipo, "Identificador", 90, ui::Alignment::Right);
    uGradeGruposPersonalizado.AddColumn(kNomeGrupoDoTipo, "Nome do grupo", 350);
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);
    DeclaraBotoes(4680, {{&ubSalvar, &lblF1, "Salvar", ui::vbKeyF1, [this] { SalvarGruposPersonalizados(); }},
                         {&ubtLimpar, &lblF2, "Limpar", ui::vbKeyF2, [this] { LimpaCampos(); }},
                         {&ubtSair, &lblF3, "Sair", ui::vbKeyF3, [this] { Unload(); }}});

    ubtAdicionarGPersonalizado.Click = [this] {
        Protege("ubtAdicionarGPersonalizado_Click", [&] { AdicionarDadosDaTelaNaGrade(); });
    };
    utxtIdentificador.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        Protege("utxtIdentificador_KeyPress", [&] { ObterTipoGrupoPersonalizado(); });
    };
    uGradeGruposPersonalizado.DblClick = [this] {
        Protege("uGradeGruposPersonalizado_DblClick", [&] { EscolheLinha(uGradeGruposPersonalizado.SelectedRow()); });
    };
    LigaExclusaoDaGrade(uGradeGruposPersonalizado, [this](int linha) {
        if (!ConfirmaExclusao()) return false;
        // The row shown is a group of the type the grid lists, whatever
        // the type box holds since.
        return ExclusaoGrupoPersonalizado(Numero(uGradeGruposPersonalizado.CellText(linha, kIdGrupoDoTipo)),
                                          tipoListado_);
    });
}

cadastro_grupo_personalizado::~cadastro_grupo_personalizado() = default;

cCtrlGrupoPersonalizado& cadastro_grupo_personalizado::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlGrupoPersonalizado>();
    return *ctrl_;
}

void cadastro_grupo_personalizado::AoDescarregar() {
    ctrl_.reset();
    reativacao_ = false;
}

// Coming back to the screen (after a box or another window) keeps the
// group being edited.
void cadastro_grupo_personalizado::Form_Activate() {
    Protege("Form_Activate", [&] {
        if (reativacao_) {
            reativacao_ = false;
            return;
        }
        utxtTipoGrupoPersonalizado.SetEnabled(false);
        utxtIdGrupoPersonalizado.SetEnabled(false);
        utxtIdGrupoPersonalizado.SetText("0");
        editando_ = 0;
        if (PrimeiraAtivacao()) utxtGrupoPersonalizado.SetText("");
    });
}

// A number that names no type says so and leaves the list of whatever code
// the box holds (none for an unknown one).
void cadastro_grupo_personalizado::ObterTipoGrupoPersonalizado() {
    Protege("ObterTipoGrupoPersonalizado", [&] {
        const std::string texto = rt::Trim(utxtIdentificador.Text());
        if (rt::IsNumeric(rt::Variant(texto))) {
            tipo_.Procura();
        } else {
            const Encontrado tipo = Localiza(eConsultaCadastro::ConsultaTipoGrupoPersonalizado, "Identificador", texto);
            if (!tipo.codigo.empty() && Numero(tipo.codigo) > 0) {
                utxtIdentificador.SetText(tipo.codigo);
                utxtTipoGrupoPersonalizado.SetText(tipo.nome);
            }
        }
        const int32_t chave = Numero(utxtIdentificador.Text());
        if (chave > 0) ListaGrupos(chave);
    });
}

void cadastro_grupo_personalizado::ListaGrupos(int32_t tipo) {
    auto grupos = Controlador().ObterColcaoGrupoPersonalizdoPorTipo(tipo);
    uGradeGruposPersonalizado.RemoveAllRows();
    tipoListado_ = tipo;
    if (!grupos) return;
    for (int32_t i = 1; i <= grupos->Count(); ++i) {
        auto g = grupos->ItemAs<cDPGrupoPersonalizado>(rt::Variant(i));
        if (g) uGradeGruposPersonalizado.AddRow({"False", std::to_string(g->Identificador), g->NomeGrupoPersonalizado});
    }
}

bool cadastro_grupo_personalizado::ProcuraTipo() {
    return Protege("ObterTipoGrupoPersonalizado", false, [&] {
        const std::string texto = rt::Trim(utxtIdentificador.Text());
        // Text that is no number names no type here: the lookup list is
        // Enter's, never a save's.
        const Encontrado tipo = rt::IsNumeric(rt::Variant(texto))
                                    ? Localiza(eConsultaCadastro::ConsultaTipoGrupoPersonalizado, "Identificador", texto)
                                    : Encontrado{};
        if (tipo.codigo.empty() || Numero(tipo.codigo) <= 0) {
            cErros().Alerta("Tipo de Grupo Personalizado não Encontrado !", 48);
            utxtTipoGrupoPersonalizado.SetText("");
            return false;
        }
        utxtIdentificador.SetText(tipo.codigo);
        utxtTipoGrupoPersonalizado.SetText(tipo.nome);
        return true;
    });
}

void cadastro_grupo_personalizado::EscolheLinha(int linha) {
    if (!uGradeGruposPersonalizado.IsDataRow(linha)) return;
    uGradeGruposPersonalizado.SetCellText(linha, kSelGrupoDoTipo, "True");
    utxtIdGrupoPersonalizado.SetText(uGradeGruposPersonalizado.CellText(linha, kIdGrupoDoTipo));
    utxtGrupoPersonalizado.SetText(uGradeGruposPersonalizado.CellText(linha, kNomeGrupoDoTipo));
    editando_ = 1;
}

bool cadastro_grupo_personalizado::ValidaCampos() {
    return Protege("ValidaCampos", false, [&] {
        struct Exigido {
            ui::TextBox* campo;
            ui::TextBox* foco;
            const char* mensagem;
        };
        const Exigido exigidos[] = {
            {&utxtTipoGrupoPersonalizado, &utxtIdentificador, "Campo do Tipo Grupo Personalizado Invalido!"},
            {&utxtIdGrupoPersonalizado, &utxtIdGrupoPersonalizado, "Campo do Grupo Personalizado Invalido!"},
            {&utxtGrupoPersonalizado, &utxtGrupoPersonalizado, "Campo do Grupo Personalizado Invalido!"},
        };
        for (const Exigido& e : exigidos) {
            if (!rt::Trim(e.campo->Text()).empty()) continue;
            cErros().Alerta(e.mensagem, 48);
            if (e.foco->Enabled()) e.foco->SetFocus();
            return false;
        }
        return true;
    });
}

// A picked row is written back in place; otherwise a row is appended, with
// key 0 for a group not stored yet. The rows are the groups of the type the
// box names, as the save stores them: a type typed and not looked up yet is
// looked up first (one that names none is refused with the lookup's word),
// and one other than the type the grid lists has its groups listed, as
// Enter lists them, with nothing added: the clerk sees them and adds again.
void cadastro_grupo_personalizado::AdicionarDadosDaTelaNaGrade() {
    Protege("AdicionarDadosDaTelaNaGrade", [&] {
        if (!tipo_.Confirmado()) return;
        if (!tipo_.SemCodigo() && !tipo_.Nomeia(std::to_string(tipoListado_))) {
            ListaGrupos(Numero(utxtIdentificador.Text()));
            return;
        }
        if (!ValidaCampos()) return;
        auto& grade = uGradeGruposPersonalizado;
        const std::string chave = std::to_string(Numero(utxtIdGrupoPersonalizado.Text()));
        const std::string nome = utxtGrupoPersonalizado.Text();
        if (editando_ == 1) {
            for (int l = grade.RowBase(); l < grade.RowBase() + grade.DataRowCount(); ++l) {
                if (grade.CellText(l, kSelGrupoDoTipo) != "True" || grade.CellText(l, kIdGrupoDoTipo) != rt::Trim(utxtIdGrupoPersonalizado.Text()))
                    continue;
                grade.SetCellText(l, kIdGrupoDoTipo, chave);
                grade.SetCellText(l, kNomeGrupoDoTipo, nome);
                grade.SetCellText(l, kSelGrupoDoTipo, "False");
            }
            editando_ = 0;
        } else {
            grade.AddRow({"False", chave, nome});
        }
        LimpaGrupo();
    });
}

void cadastro_grupo_personalizado::SalvarGruposPersonalizados() {
    Protege("SalvarGruposPersonalizados", [&] {
        auto& grade = uGradeGruposPersonalizado;
        auto colecao = std::make_shared<rt::Collection>();
        // The groups go under the type the box names, looked up when typed
        // and not looked up yet; a box without a type stores none.
        if (!tipo_.Informado("Campo do Tipo Grupo Personalizado Invalido!")) return;
        const int32_t tipo = Numero(utxtIdentificador.Text());
        // A client belongs to at most one group of each type: stored groups
        // listed for one type never go to another (new ones may, on a
        // screen that lists none).
        if (!tipo_.Nomeia(std::to_string(tipoListado_))) {
            for (int l = grade.RowBase(); l < grade.RowBase() + grade.DataRowCount(); ++l) {
                if (Numero(grade.CellText(l, kIdGrupoDoTipo)) == 0) continue;
                cErros().Alerta("Campo do Tipo Grupo Personalizado Invalido!", 48);
                utxtIdentificador.SetFocus();
                return;
            }
        }
        for (int i = 1; i <= grade.DataRowCount(); ++i) {
            const int l = grade.RowBase() + i - 1;
            auto g = std::make_shared<cDPGrupoPersonalizado>();
            g->Identificador = Numero(grade.CellText(l, kIdGrupoDoTipo));
            g->NomeGrupoPersonalizado = grade.CellText(l, kNomeGrupoDoTipo);
            g->DPTipoGrupoPersonalizado()->IdTipoGrupoPersonalizado = tipo;
            colecao->Add(rt::Variant(rt::ObjectPtr(g)), rt::Variant(std::to_string(i)));
        }
        Controlador().SalvarGrupoPersonalizado(colecao);
        LimpaGrupo();
        ObterTipoGrupoPersonalizado();
    });
}

// The check for clients and the delete are one unit of the mapper, so a
// link saved on another workstation meanwhile is either found or refused.
bool cadastro_grupo_personalizado::ExclusaoGrupoPersonalizado(int32_t grupo, int32_t tipo) {
    return Protege("ExclusaoGrupoPersonalizado", false,
                   [&] { return Controlador().ExcluirGrupoPersonalizado(grupo, tipo); });
}

void cadastro_grupo_personalizado::LimpaGrupo() {
    utxtIdGrupoPersonalizado.SetText("0");
    utxtGrupoPersonalizado.SetText("");
}

void cadastro_grupo_personalizado::LimpaCampos() {
    Protege("LimpaCampos", [&] {
        LimpaGrupo();
        uGradeGruposPersonalizado.RemoveAllRows();
        tipoListado_ = 0;
        utxtIdentificador.SetText("0");
        utxtTipoGrupoPersonalizado.SetText("");
        editando_ = 0;
    });
}
