/*
 * Opens the movement screens on behalf of outside callers, driven by a table of constant rows. A
 * member passes its row to Membro, which runs Abre inside ProtegeChamada; Abre checks, fetches,
 * fills, shows and reads back the screen. Arguments travel in through an "entrega" callback before
 * the show, and results travel out through a "recebe" callback after it. The row decides whether
 * the show is modal and whether the screen registry keeps the instance for the next call.
 */
#include <screens/movement/cDisplayMovimentos.h>

#include <screens/movement/FacesTelas.h>
#include <screens/movement/TelasMovimento.h>
#include <screens/movement/estoque/JanelaEstoque.h>
#include <screens/registration/consultas/cTelaConsultaFamilia.h>

#include <com/Registry.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <domain/compras/dtoTelaAnaliseCompras.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/produtos/cDPProduto.h>

#include <email/Remetente.h>

#include <ui/Form.h>

#include <functional>

COM_REGISTER_CLASS(cDisplayMovimentos, "Holvex.cDisplayMovimentos");

namespace {

// Combined with the modality this decides what a repeated call meets. A modal shared screen comes
// back as the same object after closing, so fields not handed over again still hold what the
// previous opening left.
enum class Instancia {
    Nova,         // the library lets go right after showing: the next call builds a fresh one
    Compartilhada  // kept: a second call shows the same screen again, in front
};

// One row per member that opens a screen. Changing how a screen opens means changing its row; Abre
// has no per-screen cases.
struct Linha {
    const char* origem;
    // The key in the screen registry, compared exactly and with case. It must equal the class name
    // given to HOLVEX_REGISTRA_TELA, which turns that name into the key; a differing letter makes
    // the screen count as unavailable.
    const char* formulario;
    // With a caption, a call made while that window is open is refused before any screen is built.
    const char* testeAberta;  // the caption the open-screen test looks for; nullptr: none
    ui::Modality exibicao;
    Instancia instancia;
};

using ui::Modality;
constexpr auto Modal = Modality::Modal;
constexpr auto Modeless = Modality::Modeless;
constexpr auto Nova = Instancia::Nova;
constexpr auto Compartilhada = Instancia::Compartilhada;

// The members in the interface's slot order (FechaTelas, 11, has no screen).
constexpr Linha kAnaliseDeCompras{"cDisplayMovimentos - AnaliseDeCompras", "frm_analise_compras", nullptr, Modeless,
                                  Nova};
// Modeless, fresh and without a caption test: a second call builds a second screen independent of
// the first, so two orders can be open side by side.
constexpr Linha kPedidoMercadoria{"cDisplayMovimentos - PedidoMercadoria", "movimento_pedido_mercadoria", nullptr,
                                  Modeless, Nova};
constexpr Linha kConsultaPedidoMercadoria{"cDisplayMovimentos - ConsultaPedidoMercadoria",
                                          "frm_manutencao_pedidos_compras", "Manutenção Pedidos de Compras", Modeless,
                                          Nova};
constexpr Linha kProcessamentoEstoque{"cDisplayMovimentos - ProcessamentoEstoque", "processamento_estoque",
                                      "Processamento de Estoque", Modeless, Nova};
constexpr Linha kEncerramentoInventario{"cDisplayMovimentos - EncerramentoInventario", "frm_encerramento_inventario",
                                        "Manutenção de Inventário", Modeless, Nova};
constexpr Linha kEnvioEmail{"cDisplayMovimentos - Envioemail", "frm_email", "Envio de email", Modal, Nova};
constexpr Linha kParticipantesVenda{"cIDisplayMovimentos - ParticipantesVenda", "frm_participantesvenda", nullptr,
                                    Modal, Nova};
// Modal but kept: the same object serves the next call, which is why the member hands over all
// four values at each opening.
constexpr Linha kDadosLoteporProduto{"cIDisplayMovimentos - ChamaTelaDadosLoteporProduto", "frm_loteporproduto",
                                     nullptr, Modal, Compartilhada};
constexpr Linha kPedidoCompraAberto{"cIDisplayMovimentos - ChamaTelaPedidoCompraAberto",
                                    "frm_consultapedidoscompraemaberto", nullptr, Modal, Compartilhada};
constexpr Linha kSelecaoUndCodBarras{"cDisplayMovimentos - cIDisplayMovimento_selecaoUndCodBarras",
                                     "frm_selecaoUndSecundaria", nullptr, Modal, Nova};
// The test looks for the consumption entry screen, not for the search it opens.
constexpr Linha kMovimentoConsumo{"cDisplayMovimentos - cIDisplayMovimento_movimentoConsumo",
                                  "frm_consultaMovimentoConsumo", "Movimento Produtos Consumo", Modeless, Nova};
constexpr Linha kAlteraFinanceiroReceber{"cDisplayMovimentos - ChamaTelaAlteraFinanceiroReceber",
                                         "frm_alteraFinanceiroReceber", "Alteração de Títulos", Modeless, Nova};
// Modeless and kept: calling again while it is open finds the same instance and shows it again, so
// no caption test is needed to avoid a second window.
constexpr Linha kConsultaSaldoEnderecoEstoque{"cDisplayMovimentos - ChamaTelaConsultaSaldoEnderecoEstoque",
                                              "frm_consulta_saldo_endereco_estoque", nullptr, Modeless,
                                              Compartilhada};
constexpr Linha kSelecaoEnderecoEstoque{"cDisplayMovimentos - ChamaTelaSelecaoEnderecoEstoque",
                                        "frm_selecao_endereco_estoque", "Selecione o Endereço de estoque", Modal,
                                        Nova};
constexpr Linha kConsultaMovEnderecoEstoque{"cDisplayMovimentos - ChamaTelaConsultaMovEnderecoEstoque",
                                            "frm_consulta_mov_end_estoque", nullptr, Modeless, Compartilhada};
constexpr Linha kResumoFunRural{"cDisplayMovimentos - ChamaTelaResumoFunRural", "frm_resumo_funrural", nullptr,
                                Modal, Compartilhada};
constexpr Linha kSaldoEnderecoEstoque{"cDisplayMovimentos - ChamaTelaSaldoEnderecoEstoque",
                                      "frm_saldo_endereco_estoque", "Saldo - Endereço de Estoque", Modal, Nova};
constexpr Linha kCodigoBarrasProduto{"cDisplayMovimentos - ChamaTelaCodigoBarrasProduto", "frm_codigobarrasbalanco",
                                     nullptr, Modal, Nova};
constexpr Linha kProcessaSaldoEnderecoEstoque{"cDisplayMovimentos - ChamaTelaProcessaSaldoEnderecoEstoque",
                                              "frm_processa_endereco_estoque",
                                              "Processamento do endereço de estoque", Modal, Nova};
constexpr Linha kFechamentoCaixaConciliado{"cDisplayMovimentos - ChamaTelaFechamentoCaixaConciliado",
                                           "frm_fechamento_caixa_conciliado", nullptr, Modeless, Compartilhada};
constexpr Linha kTransEspecieCaixa{"cDisplayMovimentos - ChamaTelaTransEspecieCaixa", "frm_trans_especies_caixa",
                                   nullptr, Modeless, Compartilhada};
constexpr Linha kImportarMovimentoCaixaFilial{"cDisplayMovimentos - ChamaTelaImportarMovimentoCaixaFilial",
                                              "frm_importaMovimentoCaixaFilial", nullptr, Modeless, Compartilhada};
constexpr Linha kFechamentoContabil{"cDisplayMovimentos - ChamaTelaFechamentoContabil", "frm_fechamento_contabil",
                                    nullptr, Modeless, Compartilhada};
constexpr Linha kParcelamentoBaixaPagar{"cDisplayMovimentos - cIDisplayMovimento_ChamaTelaParcelamentoBaixaPagar",
                                        "frm_parcelamentoBaixaPagar", nullptr, Modal, Nova};
constexpr Linha kMovimentoMetaVendas{"cDisplayMovimentos - ChamaTelaMovimentoMetaVendas", "MovimentoMetaVendas",
                                     nullptr, Modeless, Compartilhada};
constexpr Linha kMovimentoComissaoParticipantes{
    "cDisplayMovimentos - cIDisplayMovimento_ChamaTelaMovimentoComissaoParticipantes",
    "movimento_comissao_participantes", nullptr, Modeless, Compartilhada};
constexpr Linha kManutencaoComissaoParticipantes{
    "cDisplayMovimentos - cIDisplayMovimento_ChamaTelaManutencaoComissaoParticipantes",
    "Movimento_comissao_manutencao", nullptr, Modal, Nova};
constexpr Linha kResumoMovimento{"cDisplayMovimentos - cIDisplayMovimento_ChamaTelaResumoMovimento",
                                 "frm_resumo_movimento", nullptr, Modal, Compartilhada};
constexpr Linha kOportunidadeDesconto{"cDisplayMovimentos - ChamaTelaOportunidadeDesconto",
                                      "frm_oportunidade_desconto", nullptr, Modal, Nova};
// Same form as the row above; only the origin differs, so an error names the member that was
// called. What tells the two uses apart on the screen is the set of fields each member fills.
constexpr Linha kOportunidadeDescontoTotalDaVenda{"cDisplayMovimentos - ChamaTelaOportunidadeDescontoTotalDaVenda",
                                                  "frm_oportunidade_desconto", nullptr, Modal, Nova};

// Opens the row's screen: the open-screen test, the screen of this build
// (none: the box that names it), what the caller hands it, the show, and
// what is read back once a modal screen has closed. False when nothing was
// shown. Errors go to the caller's trap.
template <class Face>
bool Abre(const Linha& linha, const std::function<void(Face&)>& entrega, const std::function<void(Face&)>& recebe) {
    // Runs first so that a refused call neither builds a screen nor touches a current one. For
    // rows without a caption the short circuit skips the search entirely.
    if (linha.testeAberta && cUtlGeral().VerificaTelaAberta(linha.testeAberta, "")) return false;
    // Asked separately because a null from AtualComo alone would not tell the user which screen is
    // unavailable.
    if (!telas_movimento::Construida(linha.formulario)) {
        cTelaConsultaFamilia::TelaIndisponivel(linha.formulario);
        return false;
    }
    // Raises type mismatch when the registered screen does not implement Face; that leaves Abre
    // before anything is shown. The local pointer also keeps the screen alive through the
    // read-back below.
    auto tela = telas_movimento::AtualComo<Face>(linha.formulario);
    // Still needed after the check above: a registered factory may itself return null.
    if (!tela) return false;
    // Must precede the show. A modal show returns only after the user has closed the screen, so
    // values set later would come too late.
    if (entrega) entrega(*tela);
    tela->Show(linha.exibicao);
    // A modal screen drops out of the library's hold only once it closed:
    // the member still reads it, through its own reference.
    if (linha.instancia == Instancia::Nova) telas_movimento::Solta(linha.formulario, tela.get());
    // Meaningful for modal rows only: after a modeless show the user has not answered yet. Each
    // member here that passes a "recebe" uses a modal row, and a new one must do the same.
    if (recebe) recebe(*tela);
    return true;
}

// The default face, ui::Form, fits members that exchange no data: the cast to it succeeds for any
// registered screen. Members that set or read fields name a specific face instead.
template <class Face = ui::Form>
void Membro(const Linha& linha, const std::function<void(Face&)>& entrega = {},
            const std::function<void(Face&)>& recebe = {}) {
    // The result of Abre is dropped, so a member cannot tell a refused opening from a completed
    // one except by its own result variable keeping its initial value.
    ProtegeChamada(linha.origem, [&] { Abre<Face>(linha, entrega, recebe); });
}

}  // namespace

void cDisplayMovimentos::AnaliseDeCompras() { Membro(kAnaliseDeCompras); }

void cDisplayMovimentos::PedidoMercadoria() { Membro(kPedidoMercadoria); }

void cDisplayMovimentos::ConsultaPedidoMercadoria() { Membro(kConsultaPedidoMercadoria); }

void cDisplayMovimentos::ProcessamentoEstoque() { Membro(kProcessamentoEstoque); }

void cDisplayMovimentos::EncerramentoInventario() { Membro(kEncerramentoInventario); }

void cDisplayMovimentos::EnvioEmail(const std::shared_ptr<dtoDadosEnvioEmail>& dtoDadosEmail) {
    // Calls ProtegeChamada and Abre itself instead of Membro, because the sender check has to come
    // before the opening yet inside the same error trap. Going through Membro here would nest a
    // second trap with the same origin.
    ProtegeChamada(kEnvioEmail.origem, [&] {
        // The mail goes through the sender the platform makes; without one
        // the dialog could send nothing. The text is the one users know.
        if (!email::CriaRemetente(0)) {
            cErros().Alerta("Arquivo cdosys.dll não localizado no system32", 0);
            // Leaves only the lambda, which ends the member without opening the dialog.
            return;
        }
        Abre<face::frm_email>(
            kEnvioEmail, [&](face::frm_email& t) { t.dtoDadosEmail = dtoDadosEmail; }, {});
    });
}

void cDisplayMovimentos::ParticipantesVenda(std::shared_ptr<cDPParticipantesVenda>& DPPartVenda) {
    Membro<face::frm_participantesvenda>(kParticipantesVenda,
                                         [&](face::frm_participantesvenda& t) { t.DPPartVenda = DPPartVenda; });
}

void cDisplayMovimentos::ChamaTelaDadosLoteporProduto(const std::string& strCodProduto,
                                                      const std::string& strDescricao,
                                                      const std::string& strSequencia, const std::string& strStatus) {
    Membro<face::frm_loteporproduto>(kDadosLoteporProduto, [&](face::frm_loteporproduto& t) {
        t.strCodProduto = strCodProduto;
        t.lbl_descricao.SetCaption(strDescricao);
        // Crosswise, as every caller has always relied on.
        t.strSequencia = strStatus;
        t.strStatus = strSequencia;
    });
}

void cDisplayMovimentos::ChamaTelaPedidoCompraAberto(std::shared_ptr<cDPProduto>& DPProduto,
                                                     std::shared_ptr<cDPEmpresas>& DPEmpresa) {
    Membro<face::frm_consultapedidoscompraemaberto>(
        kPedidoCompraAberto, [&](face::frm_consultapedidoscompraemaberto& t) {
            // Checked before any field of the shared screen is changed, so a missing product does
            // not leave it half filled. The error skips the show and goes out to ProtegeChamada.
            if (!DPProduto) rt::Raise(rt::errnum::ObjectNotSet);
            // In this order: the company before the label's touch loads the
            // screen (its load reads the store's parameters), the condition
            // after it (read only when shown).
            auto& pedido = t.dtoTelaAnalise;
            // The screen is kept between calls, so from the second opening on this object may
            // already exist. It is then reused, with the company and condition overwritten below.
            if (!pedido) pedido = std::make_shared<dtoTelaAnaliseCompras>();
            pedido->DPMovimentacao()->Empresa(DPEmpresa);
            // Code "P1" with description "PRODUTO 1" gives "P1 - PRODUTO 1".
            t.lbl_descricao.SetCaption(DPProduto->Codigo + " - " + DPProduto->Descricao);
            pedido->Condicao = cColecaoMetaDados::CondicaoFixa("IM.fk_produto", cCondicao::Operador::Igual,
                                                               cCondicao::Comparacao::Texto, DPProduto->Codigo);
        });
}

std::string cDisplayMovimentos::selecaoUndCodBarras(std::shared_ptr<rt::Collection>& colCol) {
    // Declared outside the callbacks so it outlives them. It stays empty when the screen was not
    // shown, and callers must accept an empty code as no selection.
    std::string codigo;
    Membro<face::frm_selecaoUndSecundaria>(
        kSelecaoUndCodBarras, [&](face::frm_selecaoUndSecundaria& t) { t.colColecao = colCol; },
        [&](face::frm_selecaoUndSecundaria& t) { codigo = t.strCodigoUNSec; });
    return codigo;
}

void cDisplayMovimentos::FechaTelas() {
    // Has no row because it opens nothing; it goes straight to the trap with its own origin text.
    ProtegeChamada("cDisplayMovimentos - FechaTelas", [&] { ui::CloseForms("Holvex"); });
}

void cDisplayMovimentos::movimentoConsumo() { Membro(kMovimentoConsumo); }

void cDisplayMovimentos::ChamaTelaAlteraFinanceiroReceber() { Membro(kAlteraFinanceiroReceber); }

void cDisplayMovimentos::ChamaTelaConsultaSaldoEnderecoEstoque() { Membro(kConsultaSaldoEnderecoEstoque); }

// The parameter works both ways: the screen receives the caller's object, and after closing the
// caller's pointer is replaced by whatever the screen then holds. If nothing is shown, the pointer
// keeps its old value.
void cDisplayMovimentos::ChamaTelaSelecaoEnderecoEstoque(
    std::shared_ptr<cDPSelecaoEnderecoEstoque>& DPSelecaoEnderecoEstoque) {
    Membro<face::frm_selecao_endereco_estoque>(
        kSelecaoEnderecoEstoque,
        [&](face::frm_selecao_endereco_estoque& t) { t.dpSelecaoEnderecoEstoque = DPSelecaoEnderecoEstoque; },
        [&](face::frm_selecao_endereco_estoque& t) { DPSelecaoEnderecoEstoque = t.dpSelecaoEnderecoEstoque; });
}

void cDisplayMovimentos::ChamaTelaConsultaMovEnderecoEstoque() { Membro(kConsultaMovEnderecoEstoque); }

// Unlike the address selection above, the caller's pointer is never reassigned; the screen's
// object comes back as the return value, which is null when nothing was shown.
std::shared_ptr<cDPFunRural> cDisplayMovimentos::ChamaTelaResumoFunRural(std::shared_ptr<cDPFunRural>& DPFunRural) {
    std::shared_ptr<cDPFunRural> resultado;
    Membro<face::frm_resumo_funrural>(
        kResumoFunRural, [&](face::frm_resumo_funrural& t) { t.cDPFunRural = DPFunRural; },
        [&](face::frm_resumo_funrural& t) { resultado = t.cDPFunRural; });
    return resultado;
}

void cDisplayMovimentos::ChamaTelaSaldoEnderecoEstoque(std::shared_ptr<cDPProduto>& Produto) {
    Membro<face::frm_saldo_endereco_estoque>(kSaldoEnderecoEstoque,
                                             [&](face::frm_saldo_endereco_estoque& t) { t.DPProduto = Produto; });
}

// The quantities shown in the store's stock format.
void cDisplayMovimentos::ChamaTelaCodigoBarrasProduto(std::shared_ptr<cDPProduto>& Produto) {
    Membro<face::frm_codigobarrasbalanco>(kCodigoBarrasProduto, [&](face::frm_codigobarrasbalanco& t) {
        t.DPProduto = Produto;
        // Filled for the call's sake only; the screen is given just the returned parameters.
        std::shared_ptr<cDPEmpresas> empresa;
        t.DPParamSist = janela_estoque::ParametrosDaLoja(empresa);
    });
}

void cDisplayMovimentos::ChamaTelaProcessaSaldoEnderecoEstoque() { Membro(kProcessaSaldoEnderecoEstoque); }

void cDisplayMovimentos::ChamaTelaFechamentoCaixaConciliado() { Membro(kFechamentoCaixaConciliado); }

void cDisplayMovimentos::ChamaTelaTransEspecieCaixa() { Membro(kTransEspecieCaixa); }

void cDisplayMovimentos::ChamaTelaImportarMovimentoCaixaFilial() { Membro(kImportarMovimentoCaixaFilial); }

void cDisplayMovimentos::ChamaTelaFechamentoContabil() { Membro(kFechamentoContabil); }

std::shared_ptr<dtoParcelamentoBaixaPagar> cDisplayMovimentos::ChamaTelaParcelamentoBaixaPagar(
    std::shared_ptr<dtoParcelamentoBaixaPagar>& dtoParcelamento) {
    // Null unless the screen was shown and closed, so callers have to test the result before using
    // it.
    std::shared_ptr<dtoParcelamentoBaixaPagar> resultado;
    Membro<face::frm_parcelamentoBaixaPagar>(
        kParcelamentoBaixaPagar, [&](face::frm_parcelamentoBaixaPagar& t) { t.dtoParcelamento = dtoParcelamento; },
        [&](face::frm_parcelamentoBaixaPagar& t) { resultado = t.dtoParcelamento; });
    return resultado;
}

void cDisplayMovimentos::ChamaTelaMovimentoMetaVendas() { Membro(kMovimentoMetaVendas); }

void cDisplayMovimentos::ChamaTelaMovimentoComissaoParticipantes() { Membro(kMovimentoComissaoParticipantes); }

// Both parameters are only read, although taken by reference: a change the screen makes to its own
// flag does not return to the caller. The item comes back through the return value.
std::shared_ptr<cDPVendaItem> cDisplayMovimentos::ChamaTelaManutencaoComissaoParticipantes(
    std::shared_ptr<cDPVendaItem>& DPItem, bool& bolAvulso) {
    std::shared_ptr<cDPVendaItem> resultado;
    Membro<face::Movimento_comissao_manutencao>(
        kManutencaoComissaoParticipantes,
        [&](face::Movimento_comissao_manutencao& t) {
            t.DPItem = DPItem;
            t.bolAvulso = bolAvulso;
        },
        [&](face::Movimento_comissao_manutencao& t) { resultado = t.DPItem; });
    return resultado;
}

// Nothing is read back. As the row keeps the screen, both values are set anew at each opening to
// replace those of the previous movement.
void cDisplayMovimentos::ChamaTelaResumoMovimento(int32_t& lngSequencia, std::string& strTipo) {
    Membro<face::frm_resumo_movimento>(kResumoMovimento, [&](face::frm_resumo_movimento& t) {
        t.lngSequencia = lngSequencia;
        t.strTipoMovimento = strTipo;
    });
}

rt::Currency cDisplayMovimentos::ChamaTelaOportunidadeDesconto(rt::Currency& curQuantidadeAtual,
                                                               rt::Currency& curValorUnitario,
                                                               rt::Currency& curDefinicaoNoDesconto,
                                                               rt::Currency& curPercentualDesconto) {
    // Keeps its default value when no screen was shown, which the caller cannot distinguish from
    // that same value having been selected.
    rt::Currency resultado;
    Membro<face::frm_oportunidade_desconto>(
        kOportunidadeDesconto,
        [&](face::frm_oportunidade_desconto& t) {
            // These are copies in the screen's fields, so edits made there do not reach the
            // caller's variables; only the selected value comes back.
            t.curQuantidadeAtual = curQuantidadeAtual;
            t.curValorUnitario = curValorUnitario;
            t.curDefinicaoNoDesconto = curDefinicaoNoDesconto;
            t.curPercentualDesconto = curPercentualDesconto;
        },
        [&](face::frm_oportunidade_desconto& t) { resultado = t.curValorSelecionado; });
    return resultado;
}

rt::Currency cDisplayMovimentos::ChamaTelaOportunidadeDescontoTotalDaVenda(rt::Currency& curTotalDaVenda,
                                                                           rt::Currency& curDefinicaoNoDesconto,
                                                                           rt::Currency& curPercentualDesconto) {
    rt::Currency resultado;
    Membro<face::frm_oportunidade_desconto>(
        kOportunidadeDescontoTotalDaVenda,
        [&](face::frm_oportunidade_desconto& t) {
            // The whole-sale use has no item quantity, so a default amount is set explicitly and
            // the sale total is handed over in place of a unit value.
            t.curQuantidadeAtual = rt::Currency();
            t.curTotalDaVenda = curTotalDaVenda;
            t.curDefinicaoNoDesconto = curDefinicaoNoDesconto;
            t.curPercentualDesconto = curPercentualDesconto;
        },
        [&](face::frm_oportunidade_desconto& t) { resultado = t.curValorSelecionado; });
    return resultado;
}
