#pragma once
// The public face of each movement screen that its openers hand something
// to or read something back from: its form name, its fixed caption (the
// identity of the open-screen test) and its public properties. The screen
// derives from its face; an opener reaches it through the face only, so the
// opener is built without the screen and a test can show the face itself.

#include <ui/Controls.h>
#include <ui/Form.h>

#include <rt/Collection.h>
#include <rt/Currency.h>

#include <cstdint>
#include <memory>
#include <string>

class cCondicao;
class cDPFunRural;
class cDPMovimentacaoConsumo;
class cDPParametrosSistema;
class cDPParticipantesVenda;
class cDPProduto;
class cDPSelecaoEnderecoEstoque;
class cDPVendaItem;
class dtoDadosEnvioEmail;
class dtoParcelamentoBaixaPagar;
class dtoTelaAnaliseCompras;
class dtoTelaLancTributacaoProd;

namespace face {

// A screen opened with nothing set.
class TelaMovimento : public ui::Form {
public:
    TelaMovimento(std::string formulario, std::string legenda) : Form(std::move(formulario), "Holvex") {
        SetCaption(std::move(legenda));
    }
};

class movimento_pedido_mercadoria : public TelaMovimento {
public:
    movimento_pedido_mercadoria() : TelaMovimento("movimento_pedido_mercadoria", "Pedido Compra de Mercadoria") {}
    int32_t lngCodigo = 0;  // the order to show; 0 a new one
    // Shows the order now, also on a screen already open (the maintenance
    // screen hands its choice over this way); then the opener shows it.
    virtual void AbrePedido(int32_t numero) { lngCodigo = numero; }
};

// The purchase analysis, modal from the order entry screen: it adds items
// to the movement handed over (opening on the quick-lookup product when one
// is given); the entry screen takes that movement's items back.
class frm_analise_compras : public TelaMovimento {
public:
    frm_analise_compras() : TelaMovimento("frm_analise_compras", "Análise de produtos para compra") {}
    std::shared_ptr<dtoTelaAnaliseCompras> dtoTelaACompras;
};

// The item-data dialog of a purchase item, modal: the order entry screen
// and the purchase analysis hand it the item and read the item and the
// confirmation back, then let it go (the next item gets a fresh dialog).
class frm_movimento_dados_produto : public TelaMovimento {
public:
    frm_movimento_dados_produto();
    // ItemMovimento: the caller's item, kept as the dialog left it only when
    // bolConfirmado; colGeral: the movement's items (manual mode).
    std::shared_ptr<dtoTelaLancTributacaoProd> dtoTelaLanc;
    bool bolLancamentoManual = false;  // the product is typed in the dialog
    bool bolConfirmado = false;
};

// The own-consumption entry, modal from its search: a new movement
// (bolInserir, key 0) or the stored one whose key the search writes into
// the identifier box (viewed, printed again or deleted).
class movimento_consumo : public TelaMovimento {
public:
    movimento_consumo();
    bool bolInserir = true;
    // Created on first use; the opener sets its Identificador.
    const std::shared_ptr<cDPMovimentacaoConsumo>& DPMovimentacaoConsumo();
    ui::TextBox txt_identificador{this, "txt_identificador"};

private:
    std::shared_ptr<cDPMovimentacaoConsumo> movimento_;
};

class frm_email : public TelaMovimento {
public:
    frm_email() : TelaMovimento("frm_email", "Envio de email") {}
    std::shared_ptr<dtoDadosEnvioEmail> dtoDadosEmail;
};

class frm_participantesvenda : public TelaMovimento {
public:
    frm_participantesvenda() : TelaMovimento("frm_participantesvenda", "Participantes da venda") {}
    std::shared_ptr<cDPParticipantesVenda> DPPartVenda;  // the caller's, edited in place
};

// The purchase history of one product: the opener writes the heading and
// the product's condition.
class frm_dadoscompraproduto : public TelaMovimento {
public:
    frm_dadoscompraproduto();
    std::shared_ptr<dtoTelaAnaliseCompras> dtoTelaCompras;
    ui::Label lbl_descricao{this, "lbl_descricao"};
};

// The suppliers and manufacturers of one product of one store (DPProduto's
// Codigo, Descricao and Empresa).
class frm_fabforndosprodutos : public TelaMovimento {
public:
    frm_fabforndosprodutos() : TelaMovimento("frm_fabforndosprodutos", "Fornecedores/Fabricantes do Produto") {}
    std::shared_ptr<cDPProduto> DPProduto;
    ui::Label lbl_descricao{this, "lbl_descricao"};
};

class frm_loteporproduto : public TelaMovimento {
public:
    frm_loteporproduto() : TelaMovimento("frm_loteporproduto", "Detalhes do Lote por Produto") {}
    std::string strCodProduto;
    std::string strStatus;
    std::string strSequencia;
    ui::Label lbl_descricao{this, "lbl_descricao"};
};

class frm_consultapedidoscompraemaberto : public TelaMovimento {
public:
    frm_consultapedidoscompraemaberto();
    // The request the screen owns: its movement's company chooses the store's
    // parameters when the screen loads, its condition is searched when shown.
    std::shared_ptr<dtoTelaAnaliseCompras> dtoTelaAnalise;
    ui::Label lbl_descricao{this, "lbl_descricao"};
};

class frm_selecaoUndSecundaria : public TelaMovimento {
public:
    frm_selecaoUndSecundaria()
        : TelaMovimento("frm_selecaoUndSecundaria", "Seleção de Unidade Secundária do  Produto") {}
    std::shared_ptr<rt::Collection> colColecao;
    std::string strCodigoUNSec;  // "" when none was chosen
};

class frm_selecao_endereco_estoque : public TelaMovimento {
public:
    frm_selecao_endereco_estoque()
        : TelaMovimento("frm_selecao_endereco_estoque", "Selecione o Endereço de estoque") {}
    std::shared_ptr<cDPSelecaoEnderecoEstoque> dpSelecaoEnderecoEstoque;
};

class frm_resumo_funrural : public TelaMovimento {
public:
    frm_resumo_funrural() : TelaMovimento("frm_resumo_funrural", "Resumo do FunRural") {}
    std::shared_ptr<::cDPFunRural> cDPFunRural;
};

class frm_saldo_endereco_estoque : public TelaMovimento {
public:
    frm_saldo_endereco_estoque() : TelaMovimento("frm_saldo_endereco_estoque", "Saldo - Endereço de Estoque") {}
    std::shared_ptr<cDPProduto> DPProduto;
};

class frm_codigobarrasbalanco : public TelaMovimento {
public:
    frm_codigobarrasbalanco() : TelaMovimento("frm_codigobarrasbalanco", "Codigos de Barras do Produto") {}
    // Set before the show; each is made empty when unset.
    std::shared_ptr<cDPProduto> DPProduto;
    std::shared_ptr<cDPParametrosSistema> DPParamSist;
};

class frm_parcelamentoBaixaPagar : public TelaMovimento {
public:
    frm_parcelamentoBaixaPagar() : TelaMovimento("frm_parcelamentoBaixaPagar", "Parcelamento a pagar") {}
    std::shared_ptr<dtoParcelamentoBaixaPagar> dtoParcelamento;
};

class Movimento_comissao_manutencao : public TelaMovimento {
public:
    Movimento_comissao_manutencao()
        : TelaMovimento("Movimento_comissao_manutencao", "Manutenção das comissões") {}
    std::shared_ptr<cDPVendaItem> DPItem;
    bool bolAvulso = false;
};

class frm_resumo_movimento : public TelaMovimento {
public:
    frm_resumo_movimento() : TelaMovimento("frm_resumo_movimento", "Resumo do Movimento") {}
    int32_t lngSequencia = 0;
    std::string strTipoMovimento;
};

// One screen in two modes: a current quantity of 0 puts the threshold on
// the sale's total.
class frm_oportunidade_desconto : public TelaMovimento {
public:
    frm_oportunidade_desconto() : TelaMovimento("frm_oportunidade_desconto", "Oportunidade de desconto!") {}
    rt::Currency curQuantidadeAtual;
    rt::Currency curValorUnitario;
    rt::Currency curTotalDaVenda;
    rt::Currency curDefinicaoNoDesconto;
    rt::Currency curPercentualDesconto;
    rt::Currency curValorSelecionado;
};

}  // namespace face
