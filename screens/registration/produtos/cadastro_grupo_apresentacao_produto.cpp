#include <screens/registration/produtos/cadastro_grupo_apresentacao_produto.h>

#include <controllers/NumeroDigitado.h>
#include <controllers/cadastros/cCtrlCadastroGrupoApresentacao.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapGrupoApresentacao.h>
#include <domain/produtos/cDPGrupoApresentacao.h>
#include <domain/produtos/cDPGrupoApresentacaoItem.h>
#include <domain/produtos/cDPGrupoApresentacaoUnidade.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsulta.h>
#include <screens/registration/produtos/CamposDescontoProgressivo.h>
#include <screens/registration/frame/EscolhaCadastro.h>
#include <screens/registration/produtos/GradeUnidadesApresentacao.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/PainelRodape.h>
#include <screens/registration/produtos/cadastro_grupo_apresentacao.h>

#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

bool ChaveNumerica(const std::string& texto) { return rt::IsNumeric(rt::Variant(rt::Trim(texto))); }

// The membership of that product among the group's, or none.
std::shared_ptr<cDPGrupoApresentacaoItem> MembroDoProduto(const cDPGrupoApresentacao& grupo,
                                                          const std::string& produto) {
    auto itens = grupo.ItensGrupoApresentacao();
    for (int32_t i = 1; i <= itens->Count(); ++i) {
        auto item = itens->ItemAs<cDPGrupoApresentacaoItem>(rt::Variant(i));
        if (item && item->IDProduto == produto) return item;
    }
    return nullptr;
}

}  // namespace

cadastro_grupo_apresentacao_produto::cadastro_grupo_apresentacao_produto()
    : Form("cadastro_grupo_apresentacao_produto", "Fenrow"),
      uGradeUnidades(this, "uGradeUnidades", ui::GridFamily::Data, fraPrincipal) {
    SetCaption("Grupo de apresentação produto");
    SetKeyPreview(true);
    painel_rodape::JanelaSemBorda(*this);

    painel_rodape::Aplica(*this, fraCabecalho, lblTitulo, fraPrincipal, ugbPainel, 7800, 4500);
    lblTitulo.SetCaption("Grupo de apresentação produto");
    lblGrupo.SetCaption("Grupo de apresentação");
    lblGrupo.Move(120, 120, 3000, 255);
    utxtIdGrupoApresentacao.Move(120, 360, 1000, 315);
    utxt_NomeGrupoApresentacao.Move(1240, 360, 4800, 315);
    utxt_NomeGrupoApresentacao.SetEnabled(false);
    ubtAdicionarGrupoApresentacao.SetCaption("Novo");
    ubtAdicionarGrupoApresentacao.Move(6160, 340, 900, 360);
    lblProduto.SetCaption("Produto");
    lblProduto.Move(120, 780, 1000, 255);
    utxtCodigoProduto.Move(120, 1020, 1500, 315);
    utxtNomeProduto.Move(1740, 1020, 4300, 315);
    utxtNomeProduto.SetEnabled(false);
    ubtAdicionarUnidade.SetCaption("+");
    ubtAdicionarUnidade.Move(6160, 1000, 360, 360);
    grade_unidades::Prepara(uGradeUnidades, 120, 1500, 7560, 2880, true);
    painel_rodape::Dispoe({{ubPesquisar, lblF1, "Pesquisar", "F1"},
                                        {ubSalvar, lblF2, "Salvar", "F2"},
                                        {ubLimparTela, lblF3, "Limpar", "F3"},
                                        {ubtSair, lblF4, "Sair", "F4"}},
                                       1800);
    for (ui::Label* l : {&lblF1, &lblF2, &lblF3, &lblF4}) l->SetForeColor(ui::vbWhite);

    utxtIdGrupoApresentacao.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        KeyAscii = 0;
        ProtegeChamada(Origem("Salvar"), [&] { BuscaGrupo(); });
    };
    utxtCodigoProduto.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        KeyAscii = 0;
        ProtegeChamada(Origem("utxtCodigoProduto_KeyPress"), [&] {
            PreencherCamposProduto(utxtCodigoProduto.Text());
            PreencherTelaPeloProduto(utxtCodigoProduto.Text());
        });
    };
    ubtAdicionarGrupoApresentacao.Click = [this] {
        ProtegeChamada(Origem("ubtAdicionarGrupoApresentacao_Click"), [&] { ubtAdicionarGrupoApresentacao_Click(); });
    };
    ubtAdicionarUnidade.Click = [this] {
        ProtegeChamada(Origem("ubtAdicionarUnidade_Click"), [&] { ubtAdicionarUnidade_Click(); });
    };
    ubPesquisar.Click = [this] { ProtegeChamada(Origem("Salvar"), [&] { BuscaGrupo(); }); };
    ubSalvar.Click = [this] { ProtegeChamada(Origem("ubSalvar_Click"), [&] { Salvar(); }); };
    ubLimparTela.Click = [this] { ProtegeChamada(Origem("LimparTela"), [&] { LimparTela(); }); };
    ubtSair.Click = [this] { Unload(); };
    teclas_.Bind(ui::vbKeyF1, ubPesquisar, [this] { ubPesquisar.Click(); })
        .Bind(ui::vbKeyF2, ubSalvar, [this] { ubSalvar.Click(); })
        .Bind(ui::vbKeyF3, ubLimparTela, [this] { ubLimparTela.Click(); })
        .Bind(ui::vbKeyF4, ubtSair, [this] { ubtSair.Click(); });
}

cadastro_grupo_apresentacao_produto::~cadastro_grupo_apresentacao_produto() = default;

cCtrlCadastroGrupoApresentacao& cadastro_grupo_apresentacao_produto::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlCadastroGrupoApresentacao>();
    return *ctrl_;
}

void cadastro_grupo_apresentacao_produto::Form_Load() { item_ = 0; }

void cadastro_grupo_apresentacao_produto::Form_KeyDown(int& KeyCode, int Shift) {
    ProtegeChamada(Origem("Form_KeyDown"), [&] {
        if (teclas_.Handle(KeyCode, Shift)) KeyCode = 0;
    });
}

void cadastro_grupo_apresentacao_produto::Form_Unload(int&) {
    item_ = 0;
    ctrl_.reset();
}

void cadastro_grupo_apresentacao_produto::PreencherCamposProduto(const std::string& codigo) {
    const bool escolha = rt::Trim(codigo).empty();
    auto produto = escolha_cadastro::Produto(codigo);
    if (!produto || (!escolha && produto->Codigo.empty())) return;
    utxtCodigoProduto.SetText(produto->Codigo);
    utxtNomeProduto.SetText(produto->Descricao);
}

// The group the product is placed in, with its place and units; a product
// in no group keeps the group boxes and starts a new place.
void cadastro_grupo_apresentacao_produto::PreencherTelaPeloProduto(const std::string& codigo) {
    std::string produto = rt::Trim(codigo);
    int32_t semChave = 0;
    auto mapa = cCrdCadastros().CrieMapGrupoApresentacao();
    auto grupo = mapa && !produto.empty() ? mapa->ObterGrupoApresentacao(semChave, produto) : nullptr;
    produtoDoItem_ = produto;
    if (!grupo || grupo->Identificador <= 0) {
        item_ = 0;
        uGradeUnidades.RemoveAllRows();
        return;
    }
    utxtIdGrupoApresentacao.SetText(std::to_string(grupo->Identificador));
    utxt_NomeGrupoApresentacao.SetText(grupo->Nome);
    auto item = MembroDoProduto(*grupo, produto);
    item_ = item ? item->IdentificadorItem : 0;
    grade_unidades::Preenche(uGradeUnidades, item ? item->ColecaoUnidades() : nullptr, true);
}

// Enter in the group code, "Pesquisar" and F1: a typed key is looked up
// (nothing found leaves the boxes as typed), an empty box opens the lookup.
// The key is a whole number: a text that is none is named here, before
// the lookup would search a number column with it.
void cadastro_grupo_apresentacao_produto::BuscaGrupo() {
    if (grupo_.Procura() && ChaveNumerica(utxtIdGrupoApresentacao.Text())) PreencherTelaPeloGrupoApresentacao();
}

bool cadastro_grupo_apresentacao_produto::ProcuraGrupo() {
    const auto lida = numero_caixa::Le(utxtIdGrupoApresentacao,
                                       numero_digitado::Inteiro("Grupo de apresentação", 0, INT32_MAX).Opcional());
    if (!lida.Aceita()) return false;
    const std::string codigo = lida.valor ? std::to_string(lida.valor->ToInt64()) : std::string();
    auto grupo = escolha_cadastro::GrupoApresentacao(codigo);
    if (!grupo || (!codigo.empty() && grupo->Codigo.empty())) return false;
    utxtIdGrupoApresentacao.SetText(grupo->Codigo);
    utxt_NomeGrupoApresentacao.SetText(grupo->Descricao);
    return !rt::Trim(grupo->Codigo).empty();
}

// The group read by key holds every product's place: the one taken is the
// place of the product on screen, or none (a new place with an empty grid).
// Taking the first place of the group would have the save rewrite another
// product's place, units and factors with this product. A product placed
// in another group keeps its place and units on screen: the save moves
// them to this group, so the product does not stay behind in the other.
void cadastro_grupo_apresentacao_produto::PreencherTelaPeloGrupoApresentacao() {
    int32_t chave = rt::CLng(rt::Variant(rt::Trim(utxtIdGrupoApresentacao.Text())));
    if (chave <= 0) return;
    auto grupo = Controlador().ObterGrupoApresentacao(chave);
    if (!grupo) return;
    const std::string produto = rt::Trim(utxtCodigoProduto.Text());
    auto item = produto.empty() ? nullptr : MembroDoProduto(*grupo, produto);
    if (!item && item_ > 0 && produtoDoItem_ == produto) return;
    item_ = item ? item->IdentificadorItem : 0;
    produtoDoItem_ = produto;
    if (!produto.empty()) grade_unidades::Preenche(uGradeUnidades, item ? item->ColecaoUnidades() : nullptr, true);
}

void cadastro_grupo_apresentacao_produto::ubtAdicionarGrupoApresentacao_Click() {
    auto tela = ui::New<cadastro_grupo_apresentacao>();
    tela->Show(ui::Modality::Modal);
    const bool salvo = tela->IdentificadorCompartilhado > 0;
    // Taken as Enter takes a group typed: the lookup, then the product's
    // place in that group, so the units listed for another group go.
    if (grupo_.Devolvido(salvo ? std::to_string(tela->IdentificadorCompartilhado) : std::string()) &&
        ChaveNumerica(utxtIdGrupoApresentacao.Text()))
        PreencherTelaPeloGrupoApresentacao();
}

// The group's reference units not yet in the grid, each with factor 0.
// Nothing for a group key that is no number above 0 (key 0 would open the
// group lookup). A group typed since the last lookup is looked up first, as
// at the save: the units come from the group the box names, beside its own
// name; the units already in the grid stay.
void cadastro_grupo_apresentacao_produto::ubtAdicionarUnidade_Click() {
    if (!grupo_.Confirmado()) return;
    const std::string texto = rt::Trim(utxtIdGrupoApresentacao.Text());
    if (!ChaveNumerica(texto)) return;
    int32_t chave = rt::CLng(rt::Variant(texto));
    if (chave <= 0) return;
    auto grupo = Controlador().ObterGrupoApresentacao(chave);
    auto referencias = grupo ? grupo->UnidadesReferencia() : nullptr;
    if (!referencias || referencias->Count() == 0) {
        cErros().Alerta("Não foram encontradas unidades de referência para esse grupo!", 48);
        return;
    }
    uGradeUnidades.SetRedraw(false);
    for (int32_t i = 1; i <= referencias->Count(); ++i) {
        auto u = referencias->ItemAs<cDPGrupoApresentacaoUnidade>(rt::Variant(i));
        if (!u) continue;
        auto medida = u->DPUnidadeSecundaria()->DPUnidadeMedida();
        if (!grade_unidades::TemSigla(uGradeUnidades, medida->Unidade))
            grade_unidades::Acrescenta(uGradeUnidades, std::to_string(medida->Codigo), medida->Unidade, true);
    }
    uGradeUnidades.SetRedraw(true);
}

bool cadastro_grupo_apresentacao_produto::ValidarCamposParaSalvar(std::string& produto) {
    for (int i = 0; i < uGradeUnidades.DataRowCount(); ++i) {
        const int linha = uGradeUnidades.RowBase() + i;
        if (desconto_progressivo::ComoDouble(uGradeUnidades.CellText(linha, grade_unidades::kFator)) <= 0) {
            cErros().Alerta("A unidade " + uGradeUnidades.CellText(linha, grade_unidades::kSigla) +
                                " está com fator de conversão zerado!",
                            48);
            return false;
        }
    }
    if (!grupo_.Confirmado()) return false;
    if (!ChaveNumerica(utxtIdGrupoApresentacao.Text())) {
        cErros().Alerta("Você precisa informar um grupo de apresentação!", 48);
        return false;
    }
    if (rt::Trim(utxtCodigoProduto.Text()).empty()) {
        cErros().Alerta("Você precisa informar um produto!", 48);
        return false;
    }
    // A code typed without Enter, or one that names no product, is no place.
    auto achado = escolha_cadastro::Produto(utxtCodigoProduto.Text());
    if (!achado || achado->Codigo.empty()) {
        cErros().Alerta("Produto não localizado ou inativo no sistema!", 48);
        utxtCodigoProduto.SetFocus();
        return false;
    }
    produto = achado->Codigo;
    return true;
}

// A unit code listed twice is handed over once, with the first row's factor.
std::shared_ptr<rt::Collection> cadastro_grupo_apresentacao_produto::ObterColecaoUnidadesDaTela(bool comChaves) {
    auto unidades = std::make_shared<rt::Collection>();
    std::vector<int32_t> vistos;
    for (int i = 0; i < uGradeUnidades.DataRowCount(); ++i) {
        const int linha = uGradeUnidades.RowBase() + i;
        const int32_t codigo = grade_unidades::Inteiro(uGradeUnidades, linha, grade_unidades::kCodigo);
        if (std::find(vistos.begin(), vistos.end(), codigo) != vistos.end()) continue;
        vistos.push_back(codigo);
        auto u = std::make_shared<cDPGrupoApresentacaoUnidade>();
        u->IdentificadorGAUnidade = comChaves ? grade_unidades::Inteiro(uGradeUnidades, linha, grade_unidades::kChave) : 0;
        u->DPUnidadeSecundaria()->DPUnidadeMedida()->Codigo = codigo;
        rt::Currency fator;
        desconto_progressivo::LeNumero(uGradeUnidades.CellText(linha, grade_unidades::kFator), fator);
        u->DPUnidadeSecundaria()->FatorConversao = fator;
        unidades->Add(rt::Variant(rt::ObjectPtr(u)), rt::Variant(std::to_string(i + 1)));
    }
    return unidades;
}

void cadastro_grupo_apresentacao_produto::Salvar() {
    std::string produto;
    if (!ValidarCamposParaSalvar(produto)) return;
    auto grupo = std::make_shared<cDPGrupoApresentacao>();
    grupo->Identificador = rt::CLng(rt::Variant(rt::Trim(utxtIdGrupoApresentacao.Text())));
    grupo->Nome = utxt_NomeGrupoApresentacao.Text();
    // The place and units read for another product are not rewritten with this one.
    const bool doProduto = produtoDoItem_ == produto;
    auto item = std::make_shared<cDPGrupoApresentacaoItem>();
    item->IdentificadorItem = doProduto ? item_ : 0;
    item->IDProduto = produto;
    item->ColecaoUnidades(ObterColecaoUnidadesDaTela(doProduto));
    grupo->ItensGrupoApresentacao()->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant("1"));
    auto r = Controlador().SalvarCadastroGrupoApresentacao(grupo);
    if (!r || !r->Resultado) {
        cErros().Alerta("Houve uma falha na gravação dos dados!", 48);
        return;
    }
    cErros().Alerta("Dados salvos com sucesso!", 64);
    EsvaziaProduto();
}

void cadastro_grupo_apresentacao_produto::EsvaziaProduto() {
    utxtCodigoProduto.SetText("");
    utxtNomeProduto.SetText("");
    item_ = 0;
    produtoDoItem_.clear();
    uGradeUnidades.RemoveAllRows();
}

void cadastro_grupo_apresentacao_produto::LimparTela() {
    utxtIdGrupoApresentacao.SetText("");
    utxt_NomeGrupoApresentacao.SetText("");
    EsvaziaProduto();
}
