/*
 * Puts stored balances beside movement totals in a grid and sends the differing pairs to the
 * controller for correction. PreencherGradeItens reads the filters, keeps the controller's answer
 * in itens_ and draws it; AtualizarSaldoEndereco works from itens_ and never from the cells, then
 * searches again. A search must therefore come before an update, and filters typed since that
 * search do not alter what is sent. Form_Load has to leave parametros_ set, because the search
 * takes its number mask from it without a check.
 */
#include <screens/movement/estoque/frm_processa_endereco_estoque.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/movement/estoque/JanelaEstoque.h>

#include <controllers/estoque/cCtrlConsultaSalEndEstoque.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/produtos/cDPFiltrosEnderecoEstoque.h>
#include <domain/produtos/dtoEnderecoEstoqueProc.h>
#include <domain/resultados/cDPRetorno.h>

#include <rt/Collection.h>
#include <rt/Format.h>
#include <ui/Keys.h>

HOLVEX_REGISTRA_TELA(frm_processa_endereco_estoque);

namespace {

// The columns stand in the order of cell indexes 0 to 7 that PreencherGradeItens writes; moving
// one here means moving its index there.
constexpr const char* kColunasProcessamento =
    "Código;1000;4;0;;;4;0;0;-1;0|Descrição produto;3550;4;0;;;4;0;0;-1;0|UND;500;4;0;;;4;0;0;-1;0|"
    "Endereço;1000;6;1;;;4;0;0;-1;0|Nome do endereço;2500;4;0;;;4;0;0;-1;0|"
    "Saldo do endereço;1800;6;1;;;4;0;0;-1;0|Saldo do movimento;1950;6;1;;;4;0;0;-1;0|"
    "Diferença;1600;6;1;;;4;0;0;-1;0";

}  // namespace

// The boxes are declared before filtros_ in the class, so they exist when it receives them. It
// gets a function instead of a controller reference because Form_Unload destroys the controller: a
// kept reference would dangle, while the function returns the current one or makes another.
frm_processa_endereco_estoque::frm_processa_endereco_estoque()
    : DialogoEstoque("frm_processa_endereco_estoque", "Processamento do endereço de estoque"),
      filtros_("frm_processa_endereco_estoque", utxtCodigoGrupoProduto, utxtDescricaoGrupoProduto, utxtCodigoProduto,
               utxtDescricaoProduto, utxtCodigoEnderecoEstoque, utxtDescricaoEnderecoEstoque,
               [this]() -> ConsultasEnderecoEstoque& { return Controlador(); }) {
    SetKeyPreview(true);
    using janela_estoque::Rotulado;
    Rotulado(lblGrupoProduto, "Grupo de Produto", utxtCodigoGrupoProduto, 120, 540, 1500);
    lblGrupoProduto.Move(120, 540, 3000, 255);  // wider than its code box
    utxtDescricaoGrupoProduto.Move(1680, 795, 4200, 315);
    Rotulado(lblProduto, "Produto", utxtCodigoProduto, 6000, 540, 2000);
    utxtDescricaoProduto.Move(8060, 795, 5800, 315);
    Rotulado(lblEnderecoEstoque, "Endereço de Estoque", utxtCodigoEnderecoEstoque, 120, 1200, 1500);
    lblEnderecoEstoque.Move(120, 1200, 3000, 255);
    utxtDescricaoEnderecoEstoque.Move(1680, 1455, 4200, 315);
    // Only the code boxes take typing; the descriptions beside them are for display.
    for (ui::TextBox* t : {&utxtDescricaoGrupoProduto, &utxtDescricaoProduto, &utxtDescricaoEnderecoEstoque})
        t->SetEnabled(false);
    ufgGradeItens.SetColumnDefinitions(kColunasProcessamento);
    ufgGradeItens.SetEditable(false);
    ufgGradeItens.SetBuiltInHeaderSort(true);
    ufgGradeItens.SetAllowColumnResize(true);
    ufgGradeItens.Move(120, 1890, 13980, 5400);

    ugbPainel.Move(0, 7410, 14220, 600);
    ugbPainel.SetSpansWidth(true);
    janela_estoque::BotaoComTecla(ubPesquisar, "Pesquisar", lblTeclaPesquisar, "F1", 8640);
    janela_estoque::BotaoComTecla(ubAtualizarSaldoEndereco, "Atualizar Saldo", lblTeclaAtualizar, "F2", 10260);
    janela_estoque::BotaoComTecla(ubSair, "Sair", lblTeclaSair, "F3", 11880);
    janela_estoque::SemBorda(*this, lblTela, 14220, 8130);
    lblTela.SetCaption("Processamento dos Endereços de estoque");

    ubPesquisar.Click = [this] { PreencherGradeItens(); };
    ubAtualizarSaldoEndereco.Click = [this] { AtualizarSaldoEndereco(); };
    ubSair.Click = [this] { Unload(); };
    // The keys under the buttons do what the buttons do.
    teclas_.Bind(ui::vbKeyF1, ubPesquisar, [this] { PreencherGradeItens(); })
        .Bind(ui::vbKeyF2, ubAtualizarSaldoEndereco, [this] { AtualizarSaldoEndereco(); })
        .Bind(ui::vbKeyF3, ubSair, [this] { Unload(); });
}

frm_processa_endereco_estoque::~frm_processa_endereco_estoque() = default;

std::string frm_processa_endereco_estoque::Origem(const char* procedimento) const {
    return Caption() + " - " + procedimento;
}

// The first call creates the controller and later calls share it until Form_Unload drops it.
cCtrlConsultaSalEndEstoque& frm_processa_endereco_estoque::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaSalEndEstoque>();
    return *ctrl_;
}

void frm_processa_endereco_estoque::Form_Load() {
    // Clearing both first means a load that fails cannot leave parameters or pairs from an earlier
    // one.
    parametros_.reset();
    itens_.reset();
    ProtegeChamada(Origem("Form_Load"), [&] {
        std::shared_ptr<cDPEmpresas> empresa;
        parametros_ = janela_estoque::ParametrosDaLoja(empresa);
    });
    // Stands after the guarded call so that it also covers a load that failed or found nothing.
    // The search dereferences parametros_, so it must not stay null.
    if (!parametros_) parametros_ = std::make_shared<cDPParametrosSistema>();
}

void frm_processa_endereco_estoque::Form_Unload(int&) {
    ctrl_.reset();
    itens_.reset();
    parametros_.reset();
}

bool frm_processa_endereco_estoque::FicaNoCampo(int KeyCode) { return filtros_.FicaAposRecusa(KeyCode); }

void frm_processa_endereco_estoque::PreencherGradeItens() {
    ProtegeChamada(Origem("PreencherGradeItens"), [&] {
        // Without filters the method leaves before touching itens_ or the grid, so the rows on
        // screen still match the pairs an update would send.
        auto filtros = filtros_.ObterDPFiltros();
        if (!filtros) return;
        // A null answer also replaces the former pairs: the grid is then emptied and an update has
        // nothing to send.
        itens_ = Controlador().ObterEnderecoEstoqueComparacaoSaldoMovimento(filtros);
        const std::string& mascara = parametros_->FormatoDecimalEstoque;
        auto& g = ufgGradeItens;
        g.SetRedraw(false);
        g.RemoveAllRows();
        if (itens_) {
            for (const auto& elemento : *itens_) {
                auto item = elemento.AsObject<dtoEnderecoEstoqueProc>();
                if (!item) continue;
                const int l = g.AddRow();
                g.SetCellText(l, 0, item->CodigoProduto);
                g.SetCellText(l, 1, item->DescricaoProduto);
                // The comparison gives no unit: the column stays empty.
                if (item->UnidadeProduto != 0)
                    g.SetCellText(l, 2, rt::Format(rt::Variant(static_cast<double>(item->UnidadeProduto)), ""));
                g.SetCellText(l, 3, std::to_string(item->CodigoEnderecoEstoque));
                g.SetCellText(l, 4, item->NomeEnderecoEstoque);
                // The mask shapes the cell text alone; the item keeps its exact figures for the
                // update.
                g.SetCellText(l, 5, rt::Format(rt::Variant(item->QtdeSaldoEndereco), mascara));
                g.SetCellText(l, 6, rt::Format(rt::Variant(item->QtdeMovimentoEndereco), mascara));
                g.SetCellText(l, 7, rt::Format(rt::Variant(item->QtdeDiferencaSaldoMovimento), mascara));
            }
        }
        // Outside the test on itens_, so painting comes back on after an empty result too.
        g.SetRedraw(true);
        g.Refresh();
    });
}

std::shared_ptr<rt::Collection> frm_processa_endereco_estoque::ObterColecaoDtoEnderecoEstoqueProc(
    bool soComDiferenca) const {
    // Created before the guarded call, so the caller gets an empty collection, not null, when
    // there has been no search.
    auto colecao = std::make_shared<rt::Collection>();
    ProtegeChamada(Origem("ObterColecaoDtoEnderecoEstoqueProc"), [&] {
        if (!itens_) return;
        // The search's own pairs with their exact figures: what the grid
        // shows rounded or sorted changes nothing of what is sent.
        for (const auto& elemento : *itens_) {
            auto item = elemento.AsObject<dtoEnderecoEstoqueProc>();
            // The difference is compared unrounded: under a mask with two decimals, 0.004 shows as
            // 0.00 yet the pair is still sent.
            if (!item || (soComDiferenca && item->QtdeDiferencaSaldoMovimento == 0)) continue;
            colecao->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(item->ChaveColecao));
        }
    });
    return colecao;
}

bool frm_processa_endereco_estoque::AtualizarSaldoEndereco() {
    return ProtegeChamada(Origem("AtualizarSaldoEndereco"), false, [&] {
        // With no differing pair the empty collection still goes to the controller, whose answer
        // supplies the message shown.
        auto itens = ObterColecaoDtoEnderecoEstoqueProc(true);
        auto resposta = Controlador().AtualizarPapenasSaldoEnderecoEstoque(itens);
        // No answer at all ends in false without a message from here.
        if (!resposta) return false;
        if (!resposta->Resultado) {
            cErros().Alerta(resposta->Mensagem, 16);
            return false;
        }
        cErros().Alerta(resposta->Mensagem, 64);
        // Replaces itens_ with balances read after the update; otherwise a second press would send
        // the old pairs again. It uses the filters as they are now, which may differ from those of
        // the updated search, and its outcome does not change the returned true.
        PreencherGradeItens();
        return true;
    });
}
