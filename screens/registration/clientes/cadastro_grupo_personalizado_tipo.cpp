/*
 * Lets a clerk create, rename, look up and delete one type of custom group at a time. The two text
 * boxes hold the working state: the lookup or a clear fills them, and saving and deleting read the
 * key and name back from there. A key of 0 stands for a type not picked from the lookup. Saving
 * and deleting go through one controller, created on first use and released when the screen
 * unloads.
 */
#include <screens/registration/clientes/cadastro_grupo_personalizado_tipo.h>

#include <controllers/cadastros/cCtrlGrupoPersonalizado.h>
#include <core/Enumeracoes.h>
#include <core/cErros.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/pessoas/cDPTipoGrupoPersonalizado.h>
#include <domain/resultados/cDPRetorno.h>
#include <screens/registration/frame/cUtilitariosCadastros.h>

#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Keys.h>


// The key box is disabled, so its number comes from the lookup or a reset and not from typing;
// Salvar and Excluir rely on that when they read it back.
cadastro_grupo_personalizado_tipo::cadastro_grupo_personalizado_tipo()
    : cTelaGrupoPersonalizado("cadastro_grupo_personalizado_tipo", "Cadastro Tipo grupo personalizado", 7200, 2700) {
    lblIdentificador.SetCaption("Identificador");
    lblIdentificador.Move(120, 540, 1200, 255);
    utxtIdentificador.Move(120, 795, 1200, 315);
    utxtIdentificador.SetEnabled(false);
    lblTipoGrupoPersonalizado.SetCaption("Tipo de grupo personalizado");
    lblTipoGrupoPersonalizado.Move(1440, 540, 3000, 255);
    utxtTipoGrupoPersonalizado.Move(1440, 795, 5520, 315);
    utxtTipoGrupoPersonalizado.SetMaxLength(100);
    for (ui::TextBox* t : {&utxtIdentificador, &utxtTipoGrupoPersonalizado}) t->SetLibrary(ui::ControlLibrary::Suite);
    DeclaraBotoes(1320, {{&ubPesquisar, &lblF1, "Pesquisar", ui::vbKeyF1, [this] { Pesquisar(); }},
                         {&ubSalvar, &lblF2, "Salvar", ui::vbKeyF2, [this] { Salvar(); }},
                         {&ubExcluir, &lblF3, "Excluir", ui::vbKeyF3, [this] { Excluir(); }},
                         {&ubtLimpar, &lblF4, "Limpar", ui::vbKeyF4, [this] { Limpar(); }},
                         {&ubtSair, &lblF5, "Sair", ui::vbKeyF5, [this] { Unload(); }}});
}

// Defined here because destroying ctrl_ needs the complete controller type, which this file
// includes.
cadastro_grupo_personalizado_tipo::~cadastro_grupo_personalizado_tipo() = default;

cCtrlGrupoPersonalizado& cadastro_grupo_personalizado_tipo::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlGrupoPersonalizado>();
    return *ctrl_;
}

// Only the first activation resets the boxes. Returning from another window leaves the picked type
// in place, ready to be renamed or deleted.
void cadastro_grupo_personalizado_tipo::Form_Activate() {
    Protege("Form_Activate", [&] {
        if (!PrimeiraAtivacao()) return;
        DPTipoGP = std::make_shared<cDPTipoGrupoPersonalizado>();
        Limpar();
    });
}

void cadastro_grupo_personalizado_tipo::AoDescarregar() { ctrl_.reset(); }

void cadastro_grupo_personalizado_tipo::Limpar() {
    utxtIdentificador.SetText("0");
    utxtTipoGrupoPersonalizado.SetText("");
}

void cadastro_grupo_personalizado_tipo::Pesquisar() {
    Protege("Pesquisar", [&] {
        const Encontrado tipo = Localiza(eConsultaCadastro::ConsultaTipoGrupoPersonalizado, "Identificador", "");
        // No code means nothing was picked: the boxes keep what they held.
        if (tipo.codigo.empty()) return;
        utxtIdentificador.SetText(tipo.codigo);
        utxtTipoGrupoPersonalizado.SetText(tipo.nome);
    });
}

void cadastro_grupo_personalizado_tipo::Salvar() {
    Protege("Salvar", [&] {
        // Trimmed before the test, so a name of blanks is refused and "  VIP " is sent as "VIP".
        const std::string nome = rt::Trim(utxtTipoGrupoPersonalizado.Text());
        if (nome.empty()) {
            cErros().Alerta("Campo descrição Incorreto!", 48);
            utxtTipoGrupoPersonalizado.SetFocus();
            return;
        }
        auto tipo = std::make_shared<cDPTipoGrupoPersonalizado>();
        // The box decides what is sent: "0" after Limpar gives key 0, while "12" from the lookup
        // gives 12, with the name as now typed.
        tipo->IdTipoGrupoPersonalizado = static_cast<int32_t>(rt::Val(utxtIdentificador.Text()));
        tipo->NomeTipoGrupoPersonalizado = nome;
        auto retorno = Controlador().SalvarTipoGrupoPersonalizado(tipo);
        if (retorno && retorno->Resultado) {
            auto salvo = std::make_shared<cDPTipoGrupoPersonalizado>();
            // The key is taken from the result, since the one sent may have been 0.
            salvo->IdTipoGrupoPersonalizado = retorno->CodigoRegistro;
            salvo->NomeTipoGrupoPersonalizado = nome;
            DPTipoGP = salvo;
        }
        // Emptied so that the next name typed isn't sent under the key just used; Excluir treats
        // an empty key like "0".
        utxtIdentificador.SetText("");
        utxtTipoGrupoPersonalizado.SetText("");
    });
}

// Every screen reads a group with its type: a type deleted under its groups
// would make them and their clients' links vanish from all of them.
bool cadastro_grupo_personalizado_tipo::TemGrupos(int32_t tipo) {
    return EmUso("tb_grupo_personalizado", "fk_grupo_personalizado_tipo", tipo, "pk_grupo_personalizado",
                 "Tipo de Grupo Personalizado está sendo usado pelo grupo código: ");
}

void cadastro_grupo_personalizado_tipo::Excluir() {
    Protege("Excluir", [&] {
        const std::string chave = rt::Trim(utxtIdentificador.Text());
        if (chave.empty() || chave == "0") return;
        const int32_t tipo = static_cast<int32_t>(rt::Val(chave));
        // Must come before the delete: a type still used by a group stops here, with the boxes
        // unchanged.
        if (TemGrupos(tipo)) return;
        auto empresa = cUtilitariosCadastros().CarregaDominioProblemaEmpresa();
        // Without a company record, code 0 is passed.
        if (Controlador().ExcluirTipoGrupoPersonalizado(tipo, empresa ? empresa->Codigo : 0)) {
            cErros().Alerta("Realizado exclusão com sucesso! ", 64);
            // Clears the deleted key, which a later Salvar would otherwise send again.
            Limpar();
        } else {
            cErros().Alerta("Não foi possivel realizar exclusão! ", 48);
        }
    });
}
