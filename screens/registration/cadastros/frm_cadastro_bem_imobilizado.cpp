#include <screens/registration/cadastros/frm_cadastro_bem_imobilizado.h>

#include <controllers/cadastros/cCtrlBemImobilizado.h>
#include <domain/cadastros/cDPBemImobilizado.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsulta.h>
#include <screens/registration/consultas/frm_consulta_cadastros.h>
#include <screens/registration/frame/NumeroNaCaixa.h>

#include <rt/Convert.h>
#include <rt/Strings.h>
#include <rt/Variant.h>

#include <cstdint>
#include <utility>

namespace {

constexpr int32_t kBem = 1;
constexpr int32_t kComponente = 2;

// A box's number as the data object takes it ("" stays "").
std::string NumeroDaCaixa(const ui::TextBox& caixa) {
    const std::string texto = rt::Trim(caixa.Text());
    return texto.empty() ? texto : std::to_string(rt::CLng(rt::Variant(texto)));
}

} // namespace

frm_cadastro_bem_imobilizado::frm_cadastro_bem_imobilizado()
    : cTelaCadastroTeclas("frm_cadastro_bem_imobilizado", "Cadastro de Bem Imobilizado", Variante::Habilitacao) {
    struct Linha {
        ui::Label* rotulo;
        const char* legenda;
        ui::Control* codigo;
        int largura;
        ui::TextBox* nome;  // the description beside a code box
    };
    const Linha linhas[] = {
        {&lblCodigo, "Código", &utxtCodigo, 1200, nullptr},
        {&lblProduto, "Produto", &utxtCodigoProduto, 1800, &utxtDescricaoProduto},
        {&lblTipoMercadoria, "Tipo de Mercadoria", &ucbTipoMercadoria, 2400, nullptr},
        {&lblDescricao, "Descrição", &utxtDescricao, 7800, nullptr},
        {&lblBemPrincipal, "Bem Principal", &utxtCodigoBemPrincipal, 1800, &utxtDescricaoBemPrincipal},
        {&lblConta, "Conta Contábil", &utxtCodigoConta, 1800, &utxtDescricaoConta},
        {&lblNumeroParcelas, "Nº Parcelas", &utxtNumeroParcelas, 1200, nullptr},
    };
    int y = 120;
    for (const Linha& l : linhas) {
        l.rotulo->SetCaption(l.legenda);
        l.rotulo->Move(120, y + 30, 1800, 255);
        l.codigo->Move(2040, y, l.largura, 315);
        l.codigo->SetLibrary(ui::ControlLibrary::Suite);
        if (l.nome) {
            l.nome->Move(2040 + l.largura + 120, y, 7800 - l.largura - 120, 315);
            l.nome->SetLibrary(ui::ControlLibrary::Suite);
        }
        y += 420;
    }
    fraBotoes.Move(0, y + 60, 9960, 780);
    fraBotoes.SetSpansWidth(true);
    Move(0, 0, 9960, y + 1200);
    ucbTipoMercadoria.SetStyle(ui::ComboStyle::DropDownList);
    for (ui::TextBox* t : {&utxtCodigo, &utxtCodigoBemPrincipal, &utxtCodigoConta, &utxtNumeroParcelas})
        t->SetDigitsOnly(true);
    utxtDescricao.SetMaxLength(100);
    utxtCodigoProduto.SetMaxLength(20);

    DeclaraCampos({{&utxtCodigo, Tipo::Texto, "", false},
                   {&utxtCodigoProduto},
                   {&utxtDescricaoProduto},
                   {&ucbTipoMercadoria, Tipo::Lista, "0"},
                   {&utxtDescricao},
                   {&utxtCodigoBemPrincipal},
                   {&utxtDescricaoBemPrincipal},
                   {&utxtCodigoConta},
                   {&utxtDescricaoConta},
                   {&utxtNumeroParcelas, Tipo::Texto, "1"}});
    DeclaraEnter({{&utxtCodigoProduto, &ucbTipoMercadoria, [this] { BuscarProduto(); }},
                  {&ucbTipoMercadoria, &utxtDescricao},
                  // A "Bem" has no main asset: its disabled box passes on to the account.
                  {&utxtDescricao, &utxtCodigoBemPrincipal},
                  {&utxtCodigoBemPrincipal, &utxtCodigoConta, [this] { BuscarBemPrincipal(); }},
                  {&utxtCodigoConta, &utxtNumeroParcelas, [this] { BuscarConta(); }}});
    ucbTipoMercadoria.Click = [this] { ucbTipoMercadoria_Click(); };
}

frm_cadastro_bem_imobilizado::~frm_cadastro_bem_imobilizado() = default;

cCtrlBemImobilizado& frm_cadastro_bem_imobilizado::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlBemImobilizado>();
    return *ctrl_;
}

void frm_cadastro_bem_imobilizado::Form_Load() {
    Protege("Form_Load", [&] {
        ucbTipoMercadoria.Clear();
        ucbTipoMercadoria.AddItem("Bem", kBem);
        ucbTipoMercadoria.AddItem("Componente", kComponente);
        ucbTipoMercadoria.SetListIndex(0);
    });
    cTelaCadastroTeclas::Form_Load();
}

void frm_cadastro_bem_imobilizado::Form_Unload(int&) { ctrl_.reset(); }

bool frm_cadastro_bem_imobilizado::Componente() const {
    const int i = ucbTipoMercadoria.ListIndex();
    return i >= 0 && ucbTipoMercadoria.ItemData(i) == kComponente;
}

void frm_cadastro_bem_imobilizado::ucbTipoMercadoria_Click() {
    Protege("ucbTipoMercadoria_Click", [&] {
        if (!Componente()) {
            utxtCodigoBemPrincipal.SetText("");
            utxtDescricaoBemPrincipal.SetText("");
        }
        AoAlternarEdicao(ModoAtual() == Modo::Edicao);
    });
}

// The main-asset boxes follow the editing switch only for a component.
void frm_cadastro_bem_imobilizado::AoAlternarEdicao(bool editando) {
    const bool abre = editando && Componente();
    utxtCodigoBemPrincipal.SetEnabled(abre);
    utxtDescricaoBemPrincipal.SetEnabled(abre);
}

bool frm_cadastro_bem_imobilizado::BuscaCodigo(ui::TextBox& codigo, ui::TextBox& descricao, eConsultaCadastro tipo,
                                               Busca busca) {
    std::shared_ptr<cDPRetornoConsulta> achado;
    if (!rt::Trim(codigo.Text()).empty()) {
        achado = (Controlador().*busca)(codigo.Text());
    } else {
        auto consulta = ui::New<frm_consulta_cadastros>();
        consulta->eConsulta = tipo;
        consulta->Show(ui::Modality::Modal);
        achado = consulta->DPRetorno();
    }
    if (!achado) achado = std::make_shared<cDPRetornoConsulta>();
    if (!rt::Trim(achado->Codigo).empty()) codigo.SetText(achado->Codigo);
    descricao.SetText(achado->Descricao);
    return !rt::Trim(achado->Codigo).empty();
}

bool frm_cadastro_bem_imobilizado::ProcuraProduto() {
    return BuscaCodigo(utxtCodigoProduto, utxtDescricaoProduto, eConsultaCadastro::ConsultaProduto,
                       &cCtrlBemImobilizado::BuscarProduto);
}

bool frm_cadastro_bem_imobilizado::ProcuraBemPrincipal() {
    return BuscaCodigo(utxtCodigoBemPrincipal, utxtDescricaoBemPrincipal, eConsultaCadastro::ConsultaBemImobilizado,
                       &cCtrlBemImobilizado::BuscarBemPrincipal);
}

bool frm_cadastro_bem_imobilizado::ProcuraConta() {
    return BuscaCodigo(utxtCodigoConta, utxtDescricaoConta, eConsultaCadastro::ConsultaContaContabil,
                       &cCtrlBemImobilizado::BuscarContaContabil);
}

void frm_cadastro_bem_imobilizado::BuscarProduto() {
    Protege("BuscarProduto", [&] { produto_.Procura(); });
}

void frm_cadastro_bem_imobilizado::BuscarBemPrincipal() {
    Protege("BuscarBemPrincipal", [&] { principal_.Procura(); });
}

void frm_cadastro_bem_imobilizado::BuscarConta() {
    Protege("BuscarConta", [&] { conta_.Procura(); });
}

void frm_cadastro_bem_imobilizado::LimparCampos() {
    LimpaCampos();
    ucbTipoMercadoria_Click();  // "Bem": no main asset
}

void frm_cadastro_bem_imobilizado::Pesquisar() {
    auto consulta = ui::New<frm_consulta_cadastros>();
    consulta->eConsulta = eConsultaCadastro::ConsultaBemImobilizado;
    consulta->Show(ui::Modality::Modal);
    auto escolhido = consulta->DPRetorno();
    if (escolhido && !escolhido->Descricao.empty()) {
        if (auto bem = Controlador().ObterRegistro(rt::CLng(rt::Variant(rt::Trim(escolhido->Codigo))))) {
            utxtCodigo.SetText(std::to_string(bem->Codigo));
            ucbTipoMercadoria.SetListIndex(bem->TipoMercadoria - 1);
            utxtDescricao.SetText(bem->Descricao);
            utxtCodigoProduto.SetText(bem->CodigoProduto);
            utxtCodigoBemPrincipal.SetText(bem->CodigoBemPrincipal);
            utxtCodigoConta.SetText(bem->CodigoConta);
            utxtNumeroParcelas.SetText(std::to_string(bem->NumeroParcelas));
            // The stored codes' descriptions; the codes themselves are the
            // asset's, not typed (a "Bem" keeps main asset "0").
            Protege("BuscarProduto", [&] { ProcuraProduto(); });
            Protege("BuscarBemPrincipal", [&] { ProcuraBemPrincipal(); });
            Protege("BuscarConta", [&] { ProcuraConta(); });
        }
    }
    EntraModo(Modo::Navegacao);
}

void frm_cadastro_bem_imobilizado::Inserir() {
    LimparCampos();
    EntraModo(Modo::Edicao);
    utxtCodigoProduto.SetFocus();
}

// The screen does not ask for a searched asset: saving an unsearched one inserts.
void frm_cadastro_bem_imobilizado::Alterar() {
    EntraModo(Modo::Edicao);
    utxtCodigoProduto.SetFocus();
}

void frm_cadastro_bem_imobilizado::Cancelar() {
    if (rt::Trim(utxtCodigo.Text()).empty()) LimparCampos();
    EntraModo(Modo::Navegacao);
}

void frm_cadastro_bem_imobilizado::Salvar() {
    // The code and the installments are read strictly and held to their
    // columns: past them, or not a whole number, they are named with the
    // focus back on the box, never an overflow; blank is a new asset, and
    // no installments.
    const auto codigo = numero_caixa::Le(utxtCodigo, numero_digitado::Inteiro("Código", 0, INT32_MAX).Opcional());
    if (!codigo.Aceita()) return;
    const auto parcelas =
        numero_caixa::Le(utxtNumeroParcelas, numero_digitado::Inteiro("Nº Parcelas", 0, INT16_MAX).Opcional());
    if (!parcelas.Aceita()) return;
    for (const auto& [caixa, nome] : {std::pair<ui::TextBox*, const char*>{&utxtCodigoBemPrincipal, "Bem Principal"},
                                      std::pair<ui::TextBox*, const char*>{&utxtCodigoConta, "Conta Contábil"}})
        if (!numero_caixa::Cabe(*caixa, rt::Val(caixa->Text()), nome, INT32_MIN, INT32_MAX)) return;
    if (!produto_.Confirmado() || !principal_.Confirmado() || !conta_.Confirmado()) return;
    auto bem = std::make_shared<cDPBemImobilizado>();
    if (codigo.valor) bem->Codigo = static_cast<int32_t>(codigo.valor->ToInt64());
    const std::string principal = NumeroDaCaixa(utxtCodigoBemPrincipal);
    bem->CodigoBemPrincipal = principal.empty() ? "0" : principal;
    bem->CodigoConta = NumeroDaCaixa(utxtCodigoConta);
    bem->CodigoProduto = utxtCodigoProduto.Text();
    bem->Descricao = utxtDescricao.Text();
    const int tipo = ucbTipoMercadoria.ListIndex();
    bem->TipoMercadoria = static_cast<int16_t>(tipo >= 0 ? ucbTipoMercadoria.ItemData(tipo) : 0);
    bem->NumeroParcelas = static_cast<int16_t>(parcelas.valor ? parcelas.valor->ToInt64() : 0);
    auto retorno = Controlador().InserirAlterar(bem);
    if (!retorno) return;
    Avisa(retorno->Mensagem);
    if (!retorno->Resultado) return;
    LimparCampos();
    EntraModo(Modo::Navegacao);
}

void frm_cadastro_bem_imobilizado::Excluir() {
    const auto lido = numero_caixa::Le(utxtCodigo, numero_digitado::Inteiro("Código", INT32_MIN, INT32_MAX).Opcional());
    if (!lido.Aceita()) return;
    const int32_t codigo = lido.valor ? static_cast<int32_t>(lido.valor->ToInt64()) : 0;
    if (codigo <= 0) {
        Avisa("Primeiro busque um Bem para excluir!");
        return;
    }
    if (!Confirma("Deseja excluir este registro?")) return;
    auto retorno = Controlador().Excluir(codigo);
    if (!retorno) return;
    Avisa(retorno->Mensagem);
    if (retorno->Resultado) LimparCampos();
}
