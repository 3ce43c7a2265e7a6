#include <screens/registration/produtos/cadastro_linha_produto.h>

#include <controllers/cadastros/cCtrlCadLinhaProduto.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPLinhaProduto.h>
#include <domain/produtos/dtoTelaLinhaProduto.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <screens/registration/frame/PecasDaTela.h>
#include <screens/registration/frame/cUtilitariosCadastros.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

cadastro_linha_produto::cadastro_linha_produto()
    : cTelaCadastroBarra("cadastro_linha_produto", "Cadastro de Linha de Produtos", 6600, 2900) {
    fra_grupo.Move(120, 660, 6240, 720);
    lbl_grupo.SetCaption("SubGrupo ");
    lbl_grupo.Move(120, 300, 1000, 255);
    txt_codigo_grupo.Move(1140, 260, 1300, 315);
    cmd_buscagrupo.SetCaption("...");
    cmd_buscagrupo.Move(2460, 260, 315, 315);
    lbl_nome_grupo.Move(2880, 260, 3240, 315);
    fra_dados.Move(120, 1440, 6240, 900);
    txt_codigo.Move(120, 420, 1000, 315);
    txt_codigo.SetEnabled(false);
    txt_codigo.SetAlignment(ui::Alignment::Right);
    txt_descricao.Move(1200, 420, 3600, 315);
    pecas_tela::Legendas({{lbl_codigo, "Código", txt_codigo}, {lbl_descricao, "Descrição", txt_descricao}});
    txt_descricao.SetMaxLength(30);
    chk_inativo.SetCaption("Inativo");
    chk_inativo.Move(5000, 440, 1100, 255);
    Realca({&txt_descricao}, true);

    txt_codigo_grupo.GotFocus = [this] { mdl_migrado::RealcarTextBox(txt_codigo_grupo); };
    txt_codigo_grupo.LostFocus = [this] {
        txt_codigo_grupo.SetBackColor(ui::vbWindowBackground);
        Protege("txt_codigo_grupo_LostFocus", [&] { MascaraCodigoGrupo(); });
    };
    txt_codigo_grupo.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        KeyAscii = 0;
        Protege("txt_codigo_grupo_KeyPress", [&] { grupo_.Procura(); });
    };
    mdl_migrado::PassaFoco(txt_descricao, ui::vbKeyEscape, txt_codigo_grupo);
    cmd_buscagrupo.Click = [this] {
        Protege("cmd_buscagrupo_Click", [&] {
            if (auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro()) display->CadastroGrupoProduto();
        });
    };
}

cadastro_linha_produto::~cadastro_linha_produto() = default;

cCtrlCadLinhaProduto& cadastro_linha_produto::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlCadLinhaProduto>();
    return *ctrl_;
}

bool cadastro_linha_produto::Alterando() const { return pedido_ && pedido_->Alterar; }

void cadastro_linha_produto::Form_Load() {
    Protege("Form_Load", [&] {
        pedido_ = std::make_shared<dtoTelaLinhaProduto>();
        cUtilitariosCadastros utilitarios;
        empresa_ = utilitarios.CarregaDominioProblemaEmpresa();
        parametros_ = utilitarios.CarregaDominioProblemaParametrosSistema(empresa_);
    });
}

void cadastro_linha_produto::Form_Unload(int&) {
    ctrl_.reset();
    pedido_.reset();
    empresa_.reset();
    parametros_.reset();
}

void cadastro_linha_produto::AoAtivar() {
    if (lngCodigo <= 0) {
        if (txt_codigo_grupo.Visible() && txt_codigo_grupo.Enabled()) txt_codigo_grupo.SetFocus();
        return;
    }
    pedido_->colecao(std::make_shared<rt::Collection>());
    pedido_->DPLinhaProduto()->Codigo = lngCodigo;
    if (Controlador().IniciaBuscaDados(pedido_)) AtualizaTela();
    lngCodigo = 0;
    if (txt_descricao.Visible() && txt_descricao.Enabled()) txt_descricao.SetFocus();
}

std::string cadastro_linha_produto::GrupoSemMascara() const {
    return rt::CStr(cUtlGeral().RetiraCaracter(rt::Variant(txt_codigo_grupo.Text())));
}

// The code without separators, cut again into the group levels. A store
// without group levels keeps the code as typed, and an empty box stays
// empty: the mask would make no code, or zeros, of them.
void cadastro_linha_produto::MascaraCodigoGrupo() {
    if (!parametros_ || GrupoSemMascara().empty() || rt::Val(parametros_->NivelGrupo1) <= 0) return;
    txt_codigo_grupo.SetText(cUtlGeral().MascaraGrupo(GrupoSemMascara(), parametros_->NivelGrupo1,
                                                      parametros_->NivelGrupo2, parametros_->NivelGrupo3));
}

// Enter in the group code: the sub-group of that code, or the sub-group
// lookup when the box is empty. The code goes without its mask, as the
// groups are stored.
bool cadastro_linha_produto::BuscaGrupo() {
    auto grupo = std::make_shared<cDPGrupo>();
    grupo->Codigo = GrupoSemMascara();
    grupo->Status = 2;
    auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
    if (!display || !display->ConsultaGrupoProduto(false, grupo) || !grupo) return false;
    txt_codigo_grupo.SetText(grupo->Codigo);
    lbl_nome_grupo.SetCaption(grupo->Nome);
    if (txt_descricao.Visible() && txt_descricao.Enabled()) txt_descricao.SetFocus();
    return !rt::Trim(grupo->Codigo).empty();
}

void cadastro_linha_produto::AtualizaTela() {
    Protege("AtualizaTela", [&] {
        auto colecao = pedido_->colecao();
        if (!colecao->Exists("1")) return;
        auto linha = colecao->ItemAs<cDPLinhaProduto>(rt::Variant("1"));
        if (!linha) return;
        pedido_->Alterar = true;
        txt_codigo.SetText(std::to_string(linha->Codigo));
        txt_codigo_grupo.SetText(linha->IDGrupo);
        MascaraCodigoGrupo();
        txt_descricao.SetText(linha->Descricao);
        chk_inativo.SetValue(linha->Inativo == 1 ? ui::vbChecked : ui::vbUnchecked);
        lbl_nome_grupo.SetCaption(linha->NomeGrupo);
    });
}

void cadastro_linha_produto::PreencheDtoTela() {
    Protege("PreencheDtoTela", [&] {
        auto& linha = *pedido_->DPLinhaProduto();
        linha.Codigo = static_cast<int32_t>(rt::Val(txt_codigo.Text()));
        linha.Descricao = txt_descricao.Text();
        linha.IDGrupo = GrupoSemMascara();
        linha.Inativo = chk_inativo.Value() == ui::vbChecked ? 1 : 0;
        linha.Empresa = empresa_ ? empresa_->Codigo : 0;
    });
}

bool cadastro_linha_produto::PreencheObjeto() {
    bool preenchido = false;
    Protege("PreencheObjeto", [&] {
        const auto& tela = *pedido_->DPLinhaProduto();
        auto linha = std::make_shared<cDPLinhaProduto>();
        linha->Codigo = tela.Codigo;
        linha->Descricao = tela.Descricao;
        linha->IDGrupo = tela.IDGrupo;
        linha->Inativo = tela.Inativo;
        linha->Empresa = tela.Empresa;
        linha->ChaveColecao = 1;
        auto colecao = std::make_shared<rt::Collection>();
        colecao->Add(rt::Variant(rt::ObjectPtr(linha)), rt::Variant("1"));
        pedido_->colecao(colecao);
        preenchido = true;
    });
    return preenchido;
}

void cadastro_linha_produto::Salvar() {
    Protege("Salvar", [&] {
        if (!grupo_.Confirmado()) return;
        PreencheDtoTela();
        if (!PreencheObjeto()) return;
        if (Controlador().AtualizaTabela(pedido_) && !pedido_->Alterar) LimpaTela();
    });
}

void cadastro_linha_produto::Excluir() {
    Protege("Excluir", [&] {
        PreencheDtoTela();
        if (Controlador().Excluir(pedido_)) LimpaTela();
    });
}

void cadastro_linha_produto::LimpaTela() {
    Protege("LimpaTela", [&] {
        pedido_->Alterar = false;
        txt_codigo.SetText("0");
        txt_descricao.SetText("");
        txt_codigo_grupo.SetText("");
        lbl_nome_grupo.SetCaption("");
        // A cleared screen is a new active line: a tick left from the line
        // shown before would save the next one inactive.
        chk_inativo.SetValue(ui::vbUnchecked);
    });
}
