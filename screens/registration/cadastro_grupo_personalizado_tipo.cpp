#include <screens/registration/cadastro_grupo_personalizado_tipo.h>

#include <controllers/cadastros/cCtrlGrupoPersonalizado.h>
#include <core/Enumeracoes.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cGerentePersistencia.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/pessoas/cDPTipoGrupoPersonalizado.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsulta.h>
#include <screens/registration/LeituraCampos.h>
#include <screens/registration/cDisplayCadastros.h>
#include <screens/registration/cUtilitariosCadastros.h>
#include <screens/registration/mdl_migrado.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

namespace {

constexpr const char* kFonte = "cadastro_grupo_personalizado_tipo";

std::string OrigemGrupoPersonalizado(const char* rotina) {
    return std::string(kFonte) + " - " + rotina;
}

} // namespace

cadastro_grupo_personalizado_tipo::cadastro_grupo_personalizado_tipo()
    : Form("cadastro_grupo_personalizado_tipo", "Fenrow") {
    SetCaption("Cadastro Tipo grupo personalizado");
    SetKeyPreview(true);
    mdl_migrado::JanelaFixaCentrada(*this, 3);
    Move(0, 0, 7200, 2700);
    lblTitulo.SetCaption("Cadastro Tipo grupo personalizado");
    lblTitulo.Move(0, 0, 7200, 420);
    lblTitulo.SetFontBold(true);
    lblIdentificador.SetCaption("Identificador");
    lblIdentificador.Move(120, 540, 1200, 255);
    utxtIdentificador.Move(120, 795, 1200, 315);
    utxtIdentificador.SetEnabled(false);
    lblTipoGrupoPersonalizado.SetCaption("Tipo de grupo personalizado");
    lblTipoGrupoPersonalizado.Move(1440, 540, 3000, 255);
    utxtTipoGrupoPersonalizado.Move(1440, 795, 5520, 315);
    utxtTipoGrupoPersonalizado.SetMaxLength(100);
    for (ui::TextBox* t : {&utxtIdentificador, &utxtTipoGrupoPersonalizado}) t->SetLibrary(ui::ControlLibrary::Suite);
    fraBotoes.Move(0, 1320, 7200, 900);
    struct Botao {
        ui::CommandButton* botao;
        ui::Label* rotulo;
        const char* legenda;
        const char* tecla;
    };
    const Botao botoes[] = {{&ubPesquisar, &lblF1, "Pesquisar", "F1"},
                            {&ubSalvar, &lblF2, "Salvar", "F2"},
                            {&ubExcluir, &lblF3, "Excluir", "F3"},
                            {&ubtLimpar, &lblF4, "Limpar", "F4"},
                            {&ubtSair, &lblF5, "Sair", "F5"}};
    int x = 120;
    for (const Botao& b : botoes) {
        b.botao->SetCaption(b.legenda);
        b.botao->SetLibrary(ui::ControlLibrary::Suite);
        b.botao->Move(x, 120, 1300, 420);
        b.rotulo->SetCaption(b.tecla);
        b.rotulo->Move(x, 570, 1300, 255);
        b.rotulo->SetAlignment(ui::Alignment::Center);
        x += 1400;
    }
    ubPesquisar.Click = [this] { Pesquisar(); };
    ubSalvar.Click = [this] { Salvar(); };
    ubExcluir.Click = [this] { Excluir(); };
    ubtLimpar.Click = [this] { Limpar(); };
    ubtSair.Click = [this] { Unload(); };
}

cadastro_grupo_personalizado_tipo::~cadastro_grupo_personalizado_tipo() = default;

cCtrlGrupoPersonalizado& cadastro_grupo_personalizado_tipo::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlGrupoPersonalizado>();
    return *ctrl_;
}

void cadastro_grupo_personalizado_tipo::Form_Activate() {
    ProtegeChamada(OrigemGrupoPersonalizado("Form_Activate"), [&] {
        if (ativada_) return;
        ativada_ = true;
        DPTipoGP = std::make_shared<cDPTipoGrupoPersonalizado>();
        Limpar();
    });
}

void cadastro_grupo_personalizado_tipo::Form_KeyDown(int& KeyCode, int) {
    ProtegeChamada(OrigemGrupoPersonalizado("Form_KeyDown"), [&] {
        switch (KeyCode) {
            case ui::vbKeyF1:
                Pesquisar();
                break;
            case ui::vbKeyF2:
                Salvar();
                break;
            case ui::vbKeyF3:
                Excluir();
                break;
            case ui::vbKeyF4:
                Limpar();
                break;
            case ui::vbKeyF5:
                Unload();
                break;
            default:
                return;
        }
        KeyCode = 0;
    });
}

void cadastro_grupo_personalizado_tipo::Form_KeyUp(int& KeyCode, int Shift) {
    ProtegeChamada(OrigemGrupoPersonalizado("Form_KeyUp"),
                   [&] { mdl_migrado::MudarFocoComponente(*this, KeyCode, Shift); });
}

void cadastro_grupo_personalizado_tipo::Form_Unload(int&) {
    ativada_ = false;
    ctrl_.reset();
}

void cadastro_grupo_personalizado_tipo::Limpar() {
    utxtIdentificador.SetText("0");
    utxtTipoGrupoPersonalizado.SetText("");
}

void cadastro_grupo_personalizado_tipo::Pesquisar() {
    ProtegeChamada(OrigemGrupoPersonalizado("Pesquisar"), [&] {
        eConsultaCadastro tipo = eConsultaCadastro::ConsultaTipoGrupoPersonalizado;
        bool inativos = false;
        auto escolhido = cDisplayCadastros().ConsultasCadastros(tipo, inativos);
        if (!escolhido || rt::Trim(escolhido->Codigo).empty()) return;
        utxtIdentificador.SetText(escolhido->Codigo);
        utxtTipoGrupoPersonalizado.SetText(escolhido->Descricao);
    });
}

void cadastro_grupo_personalizado_tipo::Salvar() {
    ProtegeChamada(OrigemGrupoPersonalizado("Salvar"), [&] {
        const std::string nome = rt::Trim(utxtTipoGrupoPersonalizado.Text());
        if (nome.empty()) {
            cErros().Alerta("Campo descrição Incorreto!", 48);
            utxtTipoGrupoPersonalizado.SetFocus();
            return;
        }
        auto tipo = std::make_shared<cDPTipoGrupoPersonalizado>();
        tipo->IdTipoGrupoPersonalizado = static_cast<int32_t>(rt::Val(utxtIdentificador.Text()));
        tipo->NomeTipoGrupoPersonalizado = nome;
        auto retorno = Controlador().SalvarTipoGrupoPersonalizado(tipo);
        if (retorno && retorno->Resultado) {
            auto salvo = std::make_shared<cDPTipoGrupoPersonalizado>();
            salvo->IdTipoGrupoPersonalizado = retorno->CodigoRegistro;
            salvo->NomeTipoGrupoPersonalizado = nome;
            DPTipoGP = salvo;
        }
        utxtIdentificador.SetText("");
        utxtTipoGrupoPersonalizado.SetText("");
    });
}

// Every screen reads a group with its type: a type deleted under its groups
// would make them and their clients' links vanish from all of them.
bool cadastro_grupo_personalizado_tipo::TemGrupos(int32_t tipo) {
    const bool tem = ProtegeChamada(OrigemGrupoPersonalizado("TemGrupos"), true, [&] {
        cGerentePersistencia g;
        auto rs = g.ConsultaComParametros("SELECT pk_grupo_personalizado FROM tb_grupo_personalizado "
                                          "WHERE fk_grupo_personalizado_tipo = CAST(? AS integer) "
                                          "ORDER BY pk_grupo_personalizado LIMIT 1",
                                          {std::to_string(tipo)});
        if (!rs) return true;
        const bool achou = !rs->Eof();
        const int32_t grupo = achou ? leitura::Longo(*rs, "pk_grupo_personalizado") : 0;
        rs->Close();
        if (achou) {
            cErros().Alerta("Não Foi Possivel Realizar a Exclusão !", 48);
            cErros().Alerta("Tipo de Grupo Personalizado está sendo usado pelo grupo código: " + std::to_string(grupo) +
                                " !",
                            48);
        }
        return achou;
    });
    return tem;
}

void cadastro_grupo_personalizado_tipo::Excluir() {
    ProtegeChamada(OrigemGrupoPersonalizado("Excluir"), [&] {
        const std::string chave = rt::Trim(utxtIdentificador.Text());
        if (chave.empty() || chave == "0") return;
        const int32_t tipo = static_cast<int32_t>(rt::Val(chave));
        if (TemGrupos(tipo)) return;
        auto empresa = cUtilitariosCadastros().CarregaDominioProblemaEmpresa();
        if (Controlador().ExcluirTipoGrupoPersonalizado(tipo, empresa ? empresa->Codigo : 0)) {
            cErros().Alerta("Realizado exclusão com sucesso! ", 64);
            Limpar();
        } else {
            cErros().Alerta("Não foi possivel realizar exclusão! ", 48);
        }
    });
}
