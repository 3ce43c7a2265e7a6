/*
 * Shows products with a tick per row and hands the whole list to cCtrlMetaVendas, which answers
 * the searches and stores the links. Pesquisar sends the product code and the chosen option,
 * PreencherGradeVinculo turns the answer into rows, and SalvarCadastro reads those rows back
 * through PreencherColecaoComDadosDaGrade. The link's number travels from search to save in a
 * hidden grid column, so the grid is the form's sole copy of the data between the two.
 * selecionaTudo_ remembers what the "X" button last did, and ativada_ whether the first activation
 * has run.
 */
#include <screens/registration/metas/mov_meta_vendas_vinculo_produto.h>

#include <controllers/metas/cCtrlMetaVendas.h>
#include <core/ProtegeChamada.h>
#include <domain/metas/dtoVinculoMetaVendasProduto.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsulta.h>
#include <screens/registration/frame/EscolhaCadastro.h>
#include <screens/registration/frame/PainelRodape.h>
#include <screens/registration/produtos/CamposDescontoProgressivo.h>

#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <vector>

namespace {
// Grid columns by position: they must follow the order of the header definition in the
// constructor. kVinculoChave is hidden and holds the number of the stored link.
constexpr int kVinculoMarca = 0;
constexpr int kVinculoCodigo = 1;
constexpr int kVinculoDescricao = 2;
constexpr int kVinculoChave = 3;
}  // namespace

// Members are built in declaration order, so fraPrincipal, declared earlier, already exists when
// it is passed to uGradeVinculo as its container. Moving the grid above the frame in the class
// would break this.
mov_meta_vendas_vinculo_produto::mov_meta_vendas_vinculo_produto()
    : Form("mov_meta_vendas_vinculo_produto", "Fenrow"), uGradeVinculo(this, "uGradeVinculo", ui::GridFamily::Data, fraPrincipal) {
    SetCaption("Definição de vínculo para meta de vendas");
    painel_rodape::JanelaSemBorda(*this);

    painel_rodape::Aplica(*this, fraCabecalho, lblTitulo, fraPrincipal, ugbPainel, 8400, 5400);
    lblTitulo.SetCaption("Definição de vínculo para meta de vendas");
    lblProduto.SetCaption("Produto");
    lblProduto.Move(120, 120, 1000, 255);
    utxtIdProduto.Move(120, 360, 1500, 315);
    utxtNomeProduto.Move(1740, 360, 4800, 315);
    utxtNomeProduto.SetEnabled(false);
    uoptTodos.SetCaption("Todos");
    uoptTodos.Move(120, 780, 1200, 255);
    uoptVinculados.SetCaption("Vinculados");
    uoptVinculados.Move(1440, 780, 1500, 255);
    uoptNaoVinculados.SetCaption("Não vinculados");
    uoptNaoVinculados.Move(3060, 780, 1900, 255);
    uoptTodos.SetValue(true);
    ubtSelecionaTudo.SetCaption("X");
    ubtSelecionaTudo.Move(120, 1140, 360, 300);
    uGradeVinculo.Move(120, 1500, 8160, 3780);
    uGradeVinculo.SetHeaderDefinition(std::vector<ui::HeaderDef>{
        {"    Sel.", 700}, {"Código", 1600}, {"Descrição", 5600}, {"Id Vinculo", 0}});
    uGradeVinculo.SetColumnType(kVinculoMarca, ui::ColumnKind::Check);
    // The grid as a whole is made editable below, so code, description and key are locked here one
    // by one; the tick stays the one column open to the user.
    for (int c = kVinculoCodigo; c <= kVinculoChave; ++c) uGradeVinculo.SetColumnEditable(c, false);
    uGradeVinculo.SetColumnVisible(kVinculoChave, false);
    uGradeVinculo.SetEditable(true);
    uGradeVinculo.SetAllowDelete(true);
    painel_rodape::Dispoe({{ubtPesquisar, lblF1, "Pesquisar", "F1"},
                                        {ubSalvar, lblF2, "Salvar", "F2"},
                                        {ubtLimpar, lblF3, "Limpar", "F3"},
                                        {ubtSair, lblSair, "Sair", ""}},
                                       2400);
    for (ui::Label* l : {&lblF1, &lblF2, &lblF3, &lblSair}) l->SetForeColor(ui::vbWhite);

    utxtIdProduto.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        KeyAscii = 0;
        ProtegeChamada(Origem("ConsultarProduto"), [&] { ConsultarProduto(); });
    };
    // Flips the remembered state and writes it to every data row, overwriting ticks set by hand. A
    // search puts the state back to false, so the first click after it ticks all rows. Nothing is
    // stored until the save.
    ubtSelecionaTudo.Click = [this] {
        ProtegeChamada(Origem("ubtSelecionaTudo_Click"), [&] {
            selecionaTudo_ = !selecionaTudo_;
            for (int i = 0; i < uGradeVinculo.DataRowCount(); ++i)
                uGradeVinculo.SetCellText(uGradeVinculo.RowBase() + i, kVinculoMarca, selecionaTudo_ ? "True" : "False");
        });
    };
    ubtPesquisar.Click = [this] { ProtegeChamada(Origem("Pesquisar"), [&] { Pesquisar(); }); };
    ubSalvar.Click = [this] { ProtegeChamada(Origem("SalvarCadastro"), [&] { SalvarCadastro(); }); };
    ubtLimpar.Click = [this] { ProtegeChamada(Origem("LimparTela"), [&] { LimparTela(); }); };
    ubtSair.Click = [this] { Unload(); };
}

mov_meta_vendas_vinculo_produto::~mov_meta_vendas_vinculo_produto() = default;

// Activation can come more than once while the form is open; ativada_ lets only the first one
// clear the boxes. Form_Unload lowers the flag, so a form shown again after closing starts blank.
void mov_meta_vendas_vinculo_produto::Form_Activate() {
    ProtegeChamada(Origem("Form_Activate"), [&] {
        if (ativada_) return;
        ativada_ = true;
        utxtIdProduto.SetText("");
        utxtNomeProduto.SetText("");
        selecionaTudo_ = false;
    });
}

void mov_meta_vendas_vinculo_produto::Form_Unload(int&) { ativada_ = false; }

void mov_meta_vendas_vinculo_produto::ConsultarProduto() {
    auto produto = escolha_cadastro::Produto(utxtIdProduto.Text());
    if (!produto) return;
    // A code that is blank or made only of zeros counts as no product: "000" is dropped, "010" is
    // kept because of its 1. When it is dropped, both boxes keep their text.
    const std::string codigo = rt::Trim(produto->Codigo);
    if (codigo.empty() || codigo.find_first_not_of('0') == std::string::npos) return;
    utxtIdProduto.SetText(produto->Codigo);
    utxtNomeProduto.SetText(produto->Descricao);
}

void mov_meta_vendas_vinculo_produto::Pesquisar() {
    std::string opcao = uoptNaoVinculados.Value() ? "Não vinculados" : uoptVinculados.Value() ? "Vinculados" : "Todos";
    // The text of the box is the filter even if Enter was never pressed to look it up; a blank box
    // sends an empty code.
    std::string codigo = rt::Trim(utxtIdProduto.Text());
    PreencherGradeVinculo(cCtrlMetaVendas().ObterProdutosParaVinculo(codigo, opcao));
    selecionaTudo_ = false;
}

// An empty answer keeps the rows shown.
void mov_meta_vendas_vinculo_produto::PreencherGradeVinculo(const std::shared_ptr<rt::Collection>& vinculos) {
    if (!vinculos || vinculos->Count() == 0) return;
    uGradeVinculo.SetRedraw(false);
    uGradeVinculo.RemoveAllRows();
    for (int32_t i = 1; i <= vinculos->Count(); ++i) {
        auto v = vinculos->ItemAs<dtoVinculoMetaVendasProduto>(rt::Variant(i));
        if (!v) continue;
        const int linha = uGradeVinculo.AddRow();
        // A link number above 0 marks a stored link: 2 gives a ticked row, 0 an unticked one.
        uGradeVinculo.SetCellText(linha, kVinculoMarca, v->Identificador > 0 ? "True" : "False");
        uGradeVinculo.SetCellText(linha, kVinculoCodigo, v->IdentificadorProduto);
        uGradeVinculo.SetCellText(linha, kVinculoDescricao, v->DescricaoProduto);
        uGradeVinculo.SetCellText(linha, kVinculoChave, std::to_string(v->Identificador));
    }
    uGradeVinculo.SetRedraw(true);
}

std::shared_ptr<rt::Collection> mov_meta_vendas_vinculo_produto::PreencherColecaoComDadosDaGrade() {
    auto colecao = std::make_shared<rt::Collection>();
    // Every row goes out, unticked ones too: Vincular false together with a link number above 0 is
    // how a link to be removed reaches the controller.
    for (int i = 0; i < uGradeVinculo.DataRowCount(); ++i) {
        const int linha = uGradeVinculo.RowBase() + i;
        auto v = std::make_shared<dtoVinculoMetaVendasProduto>();
        v->Vincular = desconto_progressivo::Marcada(uGradeVinculo.CellText(linha, kVinculoMarca));
        v->IdentificadorProduto = uGradeVinculo.CellText(linha, kVinculoCodigo);
        const rt::Variant chave(rt::Trim(uGradeVinculo.CellText(linha, kVinculoChave)));
        v->Identificador = rt::IsNumeric(chave) ? rt::CLng(chave) : 0;
        colecao->Add(rt::Variant(rt::ObjectPtr(v)), rt::Variant(std::to_string(i + 1)));
    }
    return colecao;
}

void mov_meta_vendas_vinculo_produto::SalvarCadastro() {
    auto colecao = PreencherColecaoComDadosDaGrade();
    auto r = cCtrlMetaVendas().SalvarMetaVendasVinculo(colecao);
    // A refused save keeps the user's ticks for another attempt.
    if (r && r->Resultado) LimparTela();
}

// The option buttons keep their choice, so the next search uses the same option.
void mov_meta_vendas_vinculo_produto::LimparTela() {
    utxtIdProduto.SetText("");
    utxtNomeProduto.SetText("");
    uGradeVinculo.RemoveAllRows();
}
