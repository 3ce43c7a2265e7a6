#include <screens/registration/estoque/cadastro_endereco_estoque.h>

#include <controllers/estoque/cCtrlEnderecoEstoque.h>
#include <creators/cCrdCadastros.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/produtos/cDPEnderecoEstoque.h>
#include <domain/resultados/cDPRetorno.h>

#include <rt/Convert.h>
#include <rt/Variant.h>
#include <ui/Keys.h>

cadastro_endereco_estoque::cadastro_endereco_estoque()
    : cTelaCadastroTeclas("cadastro_endereco_estoque", "Cadastro Endereço de estoque", Variante::Visibilidade) {
    lblTitulo.SetCaption("Cadastro Endereço de estoque");
    lblTitulo.SetFontBold(true);
    lblTitulo.Move(120, 120, 6000, 300);
    lblCodigo.SetCaption("Código");
    lblCodigo.Move(120, 540, 1200, 255);
    txt_codigo.Move(120, 795, 1200, 315);
    txt_codigo.SetAlignment(ui::Alignment::Right);
    lblDescricao.SetCaption("Descrição");
    lblDescricao.Move(1440, 540, 1500, 255);
    txt_descricao.Move(1440, 795, 7320, 315);
    txt_descricao.SetMaxLength(100);
    usgTipoMovimentacao.SetCaption("Tipo de movimentação");
    usgTipoMovimentacao.Move(120, 1230, 8640, 720);
    chkEntrada.SetCaption("Entrada");
    chkSaida.SetCaption("Saída");
    chkOutras.SetCaption("Outras saídas");
    int x = 240;
    for (ui::CheckBox* c : {&chkEntrada, &chkSaida, &chkOutras}) {
        c->Move(x, 330, 2400, 255);
        x += 2760;
    }
    fraBotoes.Move(0, 2070, 8880, 780);
    fraBotoes.SetSpansWidth(true);
    Move(0, 0, 8880, 3300);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&txt_codigo, &txt_descricao, &chkEntrada, &chkSaida,
                                                             &chkOutras})
        c->SetLibrary(ui::ControlLibrary::Suite);
    DeclaraCampos({{&txt_codigo, Tipo::Texto, "0", false},
                   {&txt_descricao},
                   {&chkEntrada, Tipo::Marca},
                   {&chkSaida, Tipo::Marca},
                   {&chkOutras, Tipo::Marca}});
}

cadastro_endereco_estoque::~cadastro_endereco_estoque() = default;

cCtrlEnderecoEstoque& cadastro_endereco_estoque::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlEnderecoEstoque>();
    return *ctrl_;
}

void cadastro_endereco_estoque::Form_Load() {
    cTelaCadastroTeclas::Form_Load();
    Protege("Form_Load", [&] {
        auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
        empresa_ = utilitarios ? utilitarios->CarregaDominioProblemaEmpresa() : nullptr;
    });
}

void cadastro_endereco_estoque::Form_Unload(int&) {
    ctrl_.reset();
    empresa_.reset();
}

void cadastro_endereco_estoque::LimparCampos() {
    Protege("LimparCampos", [&] {
        inclusao_ = false;
        LimpaCampos();
    });
}

void cadastro_endereco_estoque::PreencherTela(const cDPEnderecoEstoque& endereco) {
    Protege("PreencherTela", [&] {
        inclusao_ = false;
        txt_codigo.SetText(std::to_string(endereco.Codigo));
        txt_descricao.SetText(endereco.Descricao);
        chkSaida.SetValue(endereco.PermitirSaida ? ui::vbChecked : ui::vbUnchecked);
        chkEntrada.SetValue(endereco.PermitirEntrada ? ui::vbChecked : ui::vbUnchecked);
        chkOutras.SetValue(endereco.PermitirOutras ? ui::vbChecked : ui::vbUnchecked);
        EntraModo(Modo::RegistroExibido);
    });
}

std::shared_ptr<cDPEnderecoEstoque> cadastro_endereco_estoque::PreencherDominioProblema() {
    auto endereco = Protege("PreencherDominioProblema", std::shared_ptr<cDPEnderecoEstoque>(), [&] {
        auto e = std::make_shared<cDPEnderecoEstoque>();
        e->Codigo = rt::CLng(rt::Variant(txt_codigo.Text()));
        e->Descricao = txt_descricao.Text();
        e->DPEmpresa()->Codigo = empresa_ ? empresa_->Codigo : 0;
        e->PermitirEntrada = chkEntrada.IsChecked();
        e->PermitirSaida = chkSaida.IsChecked();
        e->PermitirOutras = chkOutras.IsChecked();
        return e;
    });
    return endereco ? endereco : std::make_shared<cDPEnderecoEstoque>();
}

void cadastro_endereco_estoque::Pesquisar() {
    Protege("Pesquisar", [&] {
        auto endereco = Controlador().Pesquisar();
        if (endereco) PreencherTela(*endereco);
        else LimparCampos();  // the buttons stay as they were
    });
}

void cadastro_endereco_estoque::Inserir() {
    LimparCampos();
    EntraModo(Modo::Edicao);
    inclusao_ = true;
    txt_descricao.SetFocus();
}

void cadastro_endereco_estoque::Alterar() {
    EntraModo(Modo::Edicao);
    inclusao_ = false;
}

void cadastro_endereco_estoque::Cancelar() {
    EntraModo(Modo::Vazio);
    LimparCampos();
}

void cadastro_endereco_estoque::Salvar() {
    auto endereco = PreencherDominioProblema();
    if (!Controlador().ValidaCampos(endereco, inclusao_)) return;
    auto retorno = Controlador().Salvar(endereco, inclusao_);
    if (!retorno || !retorno->Resultado) return;  // refused, declined or failed: the input stays
    txt_codigo.SetText(std::to_string(retorno->CodigoRegistro));
    EntraModo(Modo::RegistroExibido);
}

void cadastro_endereco_estoque::Excluir() {
    auto endereco = PreencherDominioProblema();
    if (!Controlador().Excluir(endereco)) return;
    Cancelar();
    DesligaReativacao();
}
