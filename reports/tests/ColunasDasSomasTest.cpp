// Every layout's totals stand under what they total: a footer's box that
// sums a field the detail prints overlaps, across the page, a detail box of
// that field. A total printed beside its column reads as another column's.
#include <reports/comissoes/ar_RelMovComissaoParticipante.h>
#include <reports/comissoes/ar_RelVendaComPart.h>
#include <reports/compras/ImpEntradaMercadorias.h>
#include <reports/compras/ar_PedidoMercadoria.h>
#include <reports/compras/ar_RelPedidoMercadoriaAnalitico.h>
#include <reports/duplicatas/ar_DuplicataMeiaFolha.h>
#include <reports/duplicatas/ar_Nota_Promissoria.h>
#include <reports/entradas/arEntradasDIFAL.h>
#include <reports/entradas/arEntradasFunRural.h>
#include <reports/entradas/ar_RelNotaFiscalEntrada.h>
#include <reports/estoque/arEstoqueFinanceiro.h>
#include <reports/estoque/arMovimentacaoEndEstoque.h>
#include <reports/estoque/arPosicaoEstoque.h>
#include <reports/estoque/ar_EstoqueGrades.h>
#include <reports/estoque/ar_InventarioProduto.h>
#include <reports/estoque/ar_RelatorioBalanco.h>
#include <reports/estoque/ar_anvisa_entorpecente.h>
#include <reports/estoque/ar_impressaoConsumo.h>
#include <reports/estoque/ar_movimento_produto_controlado.h>
#include <reports/financeiro/arFinanceiroGenerico.h>
#include <reports/financeiro/arSubFinanceiroReceberClienteAnalitico.h>
#include <reports/financeiro/arSubFinanceiroReceberDataSintetico.h>
#include <reports/financeiro/arSubFinanceiroReceberGrupoProdutos.h>
#include <reports/financeiro/ar_ExtratoFinanceiro.h>
#include <reports/financeiro/ar_ListInadimplenciaPorFaixa.h>
#include <reports/financeiro/ar_RelRetornoBancario.h>
#include <reports/fiscal/ar_ListNotasEmiContr.h>
#include <reports/fiscal/ar_ListNotasSaidas.h>
#include <reports/fiscal/ar_RelPisCofins.h>
#include <reports/fluxocaixa/arFCaixaAnaliticoGeral.h>
#include <reports/fluxocaixa/arFCaixaAnaliticoSemDia.h>
#include <reports/fluxocaixa/arSubFCaixa.h>
#include <reports/listagens/ar_ListClienteAnalitico.h>
#include <reports/listagens/ar_ListPessoaSintetico.h>
#include <reports/listagens/cLayoutListagemPessoas.h>
#include <reports/metas/arMetasVendas.h>
#include <reports/metas/ar_RelMovimentoMetaVendas.h>
#include <reports/producao/ar_ComposicaoProduto.h>
#include <reports/producao/ar_ControleExpedicaoPedido.h>
#include <reports/producao/ar_PedidoProducao.h>
#include <reports/producao/ar_PrevisaoInsumo.h>
#include <reports/produtos/ar_ListProdutos.h>
#include <reports/produtos/ar_curvaabcprodutos.h>
#include <reports/recibos/ar_RelRecibo.h>
#include <reports/recibos/ar_RelReciboCompleto.h>
#include <reports/servicos/arNFSesEmitidas.h>
#include <reports/vendas/ImpOrcamento.h>
#include <reports/vendas/ImpOrcamentoBlocos.h>
#include <reports/vendas/ImpOrcamentoDetalhes.h>
#include <reports/vendas/ImpSeparacao.h>
#include <reports/vendas/relatorios/arAnaliseVendas.h>
#include <reports/vendas/relatorios/arVariacaoVendas.h>
#include <reports/vendas/relatorios/arVendaClientePorMarca.h>
#include <reports/vendas/relatorios/arVendasAlturaLargura.h>
#include <reports/vendas/relatorios/ar_relatorio_vendas_geral.h>

#include <report/Report.h>
#include <rt/Strings.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Builds the listed layouts one by one and compares box positions, with no data bound and no
// report run here. For each layout it first gathers the detail boxes that print a field, then
// measures the footer boxes that sum one against those of the same field. A sum that overlaps none
// of them becomes a line of text, and the test turns each line into a failure naming the layout.
// Layouts that can't be built without arguments, sums whose field the detail doesn't print and one
// deliberate placement are passed over. Supporting a new layout means adding its header and its
// entry to the list.
struct Feito {
    // Points at the string literal passed to the factory, so nothing is owned or freed. It only
    // labels failures; the exemption further down compares the layout's own Name instead.
    const char* nome;
    // Builds a fresh layout at each call. It is empty for a type without a default constructor,
    // and calling an empty std::function throws std::bad_function_call, so callers test it first.
    std::function<std::shared_ptr<rpt::Report>()> faz;
};

// The choice is made at compile time: for a type without a default constructor the first branch is
// discarded, so rpt::New<T>() is never instantiated and the entry still compiles, with an empty
// maker. The lambda captures nothing and builds the layout only when called. The
// static_pointer_cast makes the compiler reject a T that doesn't derive from rpt::Report. A layout
// that later gains a required constructor argument moves to the empty branch and is no longer
// measured.
template <class T>
Feito Layout(const char* nome) {
    // A layout made only with its request (a sub-layout given its rows) is
    // left out.
    if constexpr (std::is_default_constructible_v<T>)
        return {nome, [] { return std::static_pointer_cast<rpt::Report>(rpt::New<T>()); }};
    else
        return {nome, {}};
}

// Every layout of the library (the bases apart).
const std::vector<Feito>& Layouts() {
    // Built once, at the first call, and holding only names and makers, so filling it constructs
    // no layout. Type and text are written separately in each entry and nothing checks that they
    // agree: a wrong text would still measure the right layout but blame another in the failure.
    static const std::vector<Feito> todos = {
    Layout<ar_anvisa_entorpecente>("ar_anvisa_entorpecente"),
    Layout<ar_ComposicaoProduto>("ar_ComposicaoProduto"),
    Layout<ar_ControleExpedicaoPedido>("ar_ControleExpedicaoPedido"),
    Layout<ar_curvaabcprodutos>("ar_curvaabcprodutos"),
    Layout<ar_DuplicataMeiaFolha>("ar_DuplicataMeiaFolha"),
    Layout<ar_EstoqueGrades>("ar_EstoqueGrades"),
    Layout<ar_ExtratoFinanceiro>("ar_ExtratoFinanceiro"),
    Layout<ar_impressaoConsumo>("ar_impressaoConsumo"),
    Layout<ar_InventarioProduto>("ar_InventarioProduto"),
    Layout<ar_ListClienteAnalitico>("ar_ListClienteAnalitico"),
    Layout<ar_ListCredOutorgado>("ar_ListCredOutorgado"),
    Layout<ar_ListInadimplenciaPorFaixa>("ar_ListInadimplenciaPorFaixa"),
    Layout<ar_ListNotasEmiContr>("ar_ListNotasEmiContr"),
    Layout<ar_ListNotasSaidas>("ar_ListNotasSaidas"),
    Layout<ar_ListPessoaSintetico>("ar_ListPessoaSintetico"),
    Layout<ar_ListProdutos>("ar_ListProdutos"),
    Layout<ar_movimento_produto_controlado>("ar_movimento_produto_controlado"),
    Layout<ar_Nota_Promissoria>("ar_Nota_Promissoria"),
    Layout<ar_PedidoMercadoria>("ar_PedidoMercadoria"),
    Layout<ar_PedidoProducao>("ar_PedidoProducao"),
    Layout<ar_PrevisaoInsumo>("ar_PrevisaoInsumo"),
    Layout<ar_relatorio_vendas_geral>("ar_relatorio_vendas_geral"),
    Layout<ar_RelatorioBalanco>("ar_RelatorioBalanco"),
    Layout<ar_RelatorioPedidosMercadoriaSintetico>("ar_RelatorioPedidosMercadoriaSintetico"),
    Layout<ar_RelMovComissaoParticipante>("ar_RelMovComissaoParticipante"),
    Layout<ar_RelMovimentoMetaVendas>("ar_RelMovimentoMetaVendas"),
    Layout<ar_RelNotaFiscalEntrada>("ar_RelNotaFiscalEntrada"),
    Layout<ar_RelPedidoMercadoriaAnalitico>("ar_RelPedidoMercadoriaAnalitico"),
    Layout<ar_RelPisCofins>("ar_RelPisCofins"),
    Layout<ar_RelRecibo>("ar_RelRecibo"),
    Layout<ar_RelReciboCompleto>("ar_RelReciboCompleto"),
    Layout<ar_RelRetornoBancario>("ar_RelRetornoBancario"),
    Layout<ar_RelVendaComPart>("ar_RelVendaComPart"),
    Layout<ar_SubDescontoProgressivo>("ar_SubDescontoProgressivo"),
    Layout<ar_SubFinanceiroDadosPgto>("ar_SubFinanceiroDadosPgto"),
    Layout<ar_subListClienteEndCobranca>("ar_subListClienteEndCobranca"),
    Layout<ar_SubListNotasCanceladas>("ar_SubListNotasCanceladas"),
    Layout<ar_subListNotasDenegadas>("ar_subListNotasDenegadas"),
    Layout<ar_subListNotasDevolvidas>("ar_subListNotasDevolvidas"),
    Layout<ar_subListNotasEmitidasSaidas>("ar_subListNotasEmitidasSaidas"),
    Layout<ar_SubRelComposicaoCusto>("ar_SubRelComposicaoCusto"),
    Layout<ar_SubRelComposicaoEtapas>("ar_SubRelComposicaoEtapas"),
    Layout<ar_SubRelComposicaoItens>("ar_SubRelComposicaoItens"),
    Layout<ar_SubRelDetGrades>("ar_SubRelDetGrades"),
    Layout<ar_SubRelDetGradesAnalitico>("ar_SubRelDetGradesAnalitico"),
    Layout<ar_SubRelDetInventarioTipos>("ar_SubRelDetInventarioTipos"),
    Layout<ar_SubRelExpedicaoItens>("ar_SubRelExpedicaoItens"),
    Layout<ar_SubRelGradeDadosDetCores>("ar_SubRelGradeDadosDetCores"),
    Layout<ar_SubRelGradeDetItens>("ar_SubRelGradeDetItens"),
    Layout<ar_SubRelGrades>("ar_SubRelGrades"),
    Layout<ar_SubRelInventarioItens>("ar_SubRelInventarioItens"),
    Layout<ar_SubRelInventarioRodape>("ar_SubRelInventarioRodape"),
    Layout<ar_SubRelInventarioTipos>("ar_SubRelInventarioTipos"),
    Layout<ar_SubRelMetaVendasCotaProduto>("ar_SubRelMetaVendasCotaProduto"),
    Layout<ar_SubRelMetaVendaVendedorProduto>("ar_SubRelMetaVendaVendedorProduto"),
    Layout<ar_SubRelNFEntradaItens>("ar_SubRelNFEntradaItens"),
    Layout<ar_SubRelParForn>("ar_SubRelParForn"),
    Layout<ar_SubRelPedidoMercAnalitico>("ar_SubRelPedidoMercAnalitico"),
    Layout<ar_SubRelPisCofinsEntrada>("ar_SubRelPisCofinsEntrada"),
    Layout<ar_SubRelPisCofinsSaida>("ar_SubRelPisCofinsSaida"),
    Layout<ar_SubRelPrevisaoInsumoAnalitico>("ar_SubRelPrevisaoInsumoAnalitico"),
    Layout<ar_SubRelPrevisaoInsumoSintetico>("ar_SubRelPrevisaoInsumoSintetico"),
    Layout<ar_SubRelProducaoCusto>("ar_SubRelProducaoCusto"),
    Layout<ar_SubRelProducaoDetEtapas>("ar_SubRelProducaoDetEtapas"),
    Layout<ar_SubRelProducaoEtapas>("ar_SubRelProducaoEtapas"),
    Layout<ar_SubRelProducaoItens>("ar_SubRelProducaoItens"),
    Layout<ar_SubRelProducaoPessoa>("ar_SubRelProducaoPessoa"),
    Layout<ar_SubRelRetornoBancario>("ar_SubRelRetornoBancario"),
    Layout<ar_subRelVendaComPart>("ar_subRelVendaComPart"),
    Layout<ar_SubTodasListNotasCanceladas>("ar_SubTodasListNotasCanceladas"),
    Layout<ar_subTodasListNotasDevolvidas>("ar_subTodasListNotasDevolvidas"),
    Layout<ar_subTodasListNotasEmitidasSaidas>("ar_subTodasListNotasEmitidasSaidas"),
    Layout<ar_TodasListNotasSaidas>("ar_TodasListNotasSaidas"),
    Layout<ar_VendaNaoComissionada>("ar_VendaNaoComissionada"),
    Layout<arAnaliseVendas>("arAnaliseVendas"),
    Layout<arAnaliseVendasPrimario>("arAnaliseVendasPrimario"),
    Layout<arAnaliseVendasSecundario>("arAnaliseVendasSecundario"),
    Layout<arAnaliseVendasTerciario>("arAnaliseVendasTerciario"),
    Layout<arEntradasDIFAL>("arEntradasDIFAL"),
    Layout<arEntradasDIFALDetalhe>("arEntradasDIFALDetalhe"),
    Layout<arEntradasFunRural>("arEntradasFunRural"),
    Layout<arEntradasFunRuralDetalhe>("arEntradasFunRuralDetalhe"),
    Layout<arEstoqueFinanceiro>("arEstoqueFinanceiro"),
    Layout<arEstoqueFinanceiroAgrupado>("arEstoqueFinanceiroAgrupado"),
    Layout<arEstoqueFinanceiroAgrupadoDetalhe>("arEstoqueFinanceiroAgrupadoDetalhe"),
    Layout<arEstoqueFinanceiroEnderecos>("arEstoqueFinanceiroEnderecos"),
    Layout<arFCaixaAnaliticoGeral>("arFCaixaAnaliticoGeral"),
    Layout<arFCaixaAnaliticoSemDia>("arFCaixaAnaliticoSemDia"),
    Layout<arFinanceiroGenerico>("arFinanceiroGenerico"),
    Layout<arMetasVendas>("arMetasVendas"),
    Layout<arMetasVendasAgrupado>("arMetasVendasAgrupado"),
    Layout<arMetasVendasAgrupadoItens>("arMetasVendasAgrupadoItens"),
    Layout<arMovimentacaoEndEstoqueAnalitico>("arMovimentacaoEndEstoqueAnalitico"),
    Layout<arMovimentacaoEndEstoqueDetalhe>("arMovimentacaoEndEstoqueDetalhe"),
    Layout<arMovimentacaoEndEstoqueSintetico>("arMovimentacaoEndEstoqueSintetico"),
    Layout<arNFSesEmitidas>("arNFSesEmitidas"),
    Layout<arNFSesEmitidasAnalitico>("arNFSesEmitidasAnalitico"),
    Layout<arNFSesEmitidasSintetico>("arNFSesEmitidasSintetico"),
    Layout<arPosicaoEstoque>("arPosicaoEstoque"),
    Layout<arPosicaoEstoqueAgrupado>("arPosicaoEstoqueAgrupado"),
    Layout<arPosicaoEstoqueAgrupadoDetalhe>("arPosicaoEstoqueAgrupadoDetalhe"),
    Layout<arPosicaoEstoqueConferencia>("arPosicaoEstoqueConferencia"),
    Layout<arPosicaoEstoqueEnderecos>("arPosicaoEstoqueEnderecos"),
    Layout<arPosicaoEstoqueLote>("arPosicaoEstoqueLote"),
    Layout<arSubFCaixaAnaliticoPortadores>("arSubFCaixaAnaliticoPortadores"),
    Layout<arSubFCaixaAnaliticoSemDia>("arSubFCaixaAnaliticoSemDia"),
    Layout<arSubFCaixaCarteiraPagar>("arSubFCaixaCarteiraPagar"),
    Layout<arSubFCaixaCarteiraReceber>("arSubFCaixaCarteiraReceber"),
    Layout<arSubFCaixaPrevisao>("arSubFCaixaPrevisao"),
    Layout<arSubFinanceiroGeralAnalitico>("arSubFinanceiroGeralAnalitico"),
    Layout<arSubFinanceiroObservacoes>("arSubFinanceiroObservacoes"),
    Layout<arSubFinanceiroReceberClienteAnalitico>("arSubFinanceiroReceberClienteAnalitico"),
    Layout<arSubFinanceiroReceberClienteSintetico>("arSubFinanceiroReceberClienteSintetico"),
    Layout<arSubFinanceiroReceberDataAnalitico>("arSubFinanceiroReceberDataAnalitico"),
    Layout<arSubFinanceiroReceberDataSintetico>("arSubFinanceiroReceberDataSintetico"),
    Layout<arSubFinanceiroReceberGrupoProdutos>("arSubFinanceiroReceberGrupoProdutos"),
    Layout<arSubFinanceiroReceberLocacaoAnalitico>("arSubFinanceiroReceberLocacaoAnalitico"),
    Layout<arSubFinanceiroReceberLocacaoSintetico>("arSubFinanceiroReceberLocacaoSintetico"),
    Layout<arSubFinanceiroReceberTipoDocSintetico>("arSubFinanceiroReceberTipoDocSintetico"),
    Layout<arSubVendaClientePorMarca>("arSubVendaClientePorMarca"),
    Layout<arVariacaoVendas>("arVariacaoVendas"),
    Layout<arVariacaoVendasDadosAdicionais>("arVariacaoVendasDadosAdicionais"),
    Layout<arVariacaoVendasItens>("arVariacaoVendasItens"),
    Layout<arVendaClientePorMarca>("arVendaClientePorMarca"),
    Layout<arVendasAlturaLargura>("arVendasAlturaLargura"),
    Layout<arVendasAlturaLarguraItens>("arVendasAlturaLarguraItens"),
    Layout<ImpEntradaMercadorias>("ImpEntradaMercadorias"),
    Layout<ImpEntradaMercadoriasItens>("ImpEntradaMercadoriasItens"),
    Layout<ImpEntradaMercadoriasParcelamento>("ImpEntradaMercadoriasParcelamento"),
    Layout<ImpOrcamento>("ImpOrcamento"),
    Layout<ImpOrcamentoAlturaLarguraItens>("ImpOrcamentoAlturaLarguraItens"),
    Layout<ImpOrcamentoCabecalhoCompleto>("ImpOrcamentoCabecalhoCompleto"),
    Layout<ImpOrcamentoCabecalhoResumido>("ImpOrcamentoCabecalhoResumido"),
    Layout<ImpOrcamentoCancelamento>("ImpOrcamentoCancelamento"),
    Layout<ImpOrcamentoCliente>("ImpOrcamentoCliente"),
    Layout<ImpOrcamentoEntrega>("ImpOrcamentoEntrega"),
    Layout<ImpOrcamentoGrade>("ImpOrcamentoGrade"),
    Layout<ImpOrcamentoGradeItens>("ImpOrcamentoGradeItens"),
    Layout<ImpOrcamentoItens>("ImpOrcamentoItens"),
    Layout<ImpOrcamentoLote>("ImpOrcamentoLote"),
    Layout<ImpOrcamentoLoteItens>("ImpOrcamentoLoteItens"),
    Layout<ImpOrcamentoParcelamento>("ImpOrcamentoParcelamento"),
    Layout<impOrcamentoRastreabilidade>("impOrcamentoRastreabilidade"),
    Layout<ImpOrcamentoTotalizadores>("ImpOrcamentoTotalizadores"),
    Layout<ImpSeparacao>("ImpSeparacao"),
    Layout<ImpSeparacaoEnderecoEstoque>("ImpSeparacaoEnderecoEstoque"),
    Layout<ImpSeparacaoEntradaMercadorias>("ImpSeparacaoEntradaMercadorias"),
    Layout<ImpSeparacaoEntradaMercadoriasItens>("ImpSeparacaoEntradaMercadoriasItens"),
    Layout<ImpSeparacaoItens>("ImpSeparacaoItens"),
    };
    return todos;
}

// Sums placed as their layout's description places them, elsewhere on
// purpose: the bank return's group prints its discount's sum once more
// under "Data Crédito".
bool DeProposito(const std::string& layout, const std::string& soma) {
    // Both names must match exactly, so renaming the layout or the box ends the exemption and the
    // sum is reported again. Any other sum of that same layout is still measured.
    return layout == "ar_RelRetornoBancario" && soma == "txtTotalDescontoData";
}

// Decides which sections have their sums measured. A sum box in a header or in the detail itself
// gets false here and is never compared.
bool Rodape(rpt::SectionKind k) {
    return k == rpt::SectionKind::GroupFooter || k == rpt::SectionKind::ReportFooter ||
           k == rpt::SectionKind::PageFooter;
}

// The footer sums of a layout that stand clear of every detail box of the
// field they sum, as "section.box (field) at left-right, the detail's at
// left-right ...".
std::vector<std::string> SomasForaDaColuna(const rpt::Report& layout) {
    // Borrowed pointers to controls the layout owns, valid only while the caller keeps the layout
    // alive. They are gathered in a pass of their own so that a footer can be compared with every
    // detail section, whatever order the sections come in.
    std::vector<const rpt::TextBox*> detalhe;
    // A detail box counts as a column only if it is visible, carries a field, isn't itself a
    // summary and starts within its section's height. With a height of 300, a box at Top 299
    // counts and one at Top 300 doesn't. Without these tests, a hidden or out-of-band box could
    // make a misplaced total look well placed.
    for (const auto& s : layout.AllSections())
        if (s->Kind() == rpt::SectionKind::Detail)
            for (const auto& c : s->AllControls())
                if (const auto* t = dynamic_cast<const rpt::TextBox*>(c.get());
                    t && t->Visible && t->Top < s->Height && t->Summary == rpt::SummaryType::None &&
                    !t->DataField.empty())
                    detalhe.push_back(t);
    std::vector<std::string> fora;
    for (const auto& s : layout.AllSections()) {
        if (!Rodape(s->Kind())) continue;
        for (const auto& c : s->AllControls()) {
            // The cast gives null for labels, lines and other controls that aren't text boxes,
            // which the next condition must test before it reads any property.
            const auto* soma = dynamic_cast<const rpt::TextBox*>(c.get());
            // Only plain sums are measured; a box with another summary type, or none, is skipped.
            // Unlike the detail boxes, a footer box is taken whatever its Top.
            if (!soma || !soma->Visible || soma->Summary != rpt::SummaryType::Sum || soma->DataField.empty()) continue;
            // Serves both as message text and as a mark that the field was found. If it is still
            // empty after the loop, no detail box prints the field, so there is no column to stand
            // under and the sum isn't reported.
            std::string colunas;
            // Declared inside the loop so that each sum starts afresh; a single overlapping detail
            // box is enough to set it.
            bool sob = false;
            // There is no early exit once an overlap is found, which keeps the list of columns
            // complete for the message.
            for (const rpt::TextBox* d : detalhe) {
                // Boxes are paired by the field they are bound to, not by their names, so the same
                // field printed twice in the detail offers two columns to stand under.
                if (!rt::EqualsText(d->DataField, soma->DataField)) continue;
                // Two ranges overlap when each starts before the other ends. With a detail box at
                // 1000-2000, a sum at 1900-2900 passes, since 1900 < 2000 and 1000 < 2900. One at
                // 2000-3000 fails because 2000 < 2000 is false: touching edges don't count. Equal
                // edges or alignment aren't required.
                sob = sob || (soma->Left < d->Left + d->Width && d->Left < soma->Left + soma->Width);
                colunas += " " + d->Name + " " + std::to_string(d->Left) + "-" + std::to_string(d->Left + d->Width);
            }
            // All three conditions must hold: no overlap, at least one column found, and no
            // deliberate exemption. For a sum txtTotal of Valor at 5000-6000 in a section GF, with
            // the detail's txtValor at 1000-2000, the text reads "GF.txtTotal (Valor) em
            // 5000-6000, o detalhe em txtValor 1000-2000".
            if (!sob && !colunas.empty() && !DeProposito(layout.Name, soma->Name))
                fora.push_back(s->Name + "." + soma->Name + " (" + soma->DataField + ") em " +
                               std::to_string(soma->Left) + "-" + std::to_string(soma->Left + soma->Width) +
                               ", o detalhe em" + colunas);
        }
    }
    // Empty means nothing to report, which also covers a layout with no footer sums or no detail
    // boxes bound to a field.
    return fora;
}

// Positions are read as construction leaves them, so a box that a layout moves or hides while it
// runs is judged by its initial place.
TEST(ColunasDasSomas, EveryFooterSumStandsUnderADetailBoxOfItsField) {
    for (const Feito& f : Layouts()) {
        // Skips the entries whose maker is empty; without this the call below would throw and end
        // the test before the remaining layouts.
        if (!f.faz) continue;
        // This shared pointer keeps the layout, and with it the controls the check points into,
        // alive until its sums have been measured.
        const auto layout = f.faz();
        // ADD_FAILURE doesn't stop the test, so one run lists every misplaced sum of every layout
        // measured. The name goes in front because the text itself gives only section and box.
        for (const std::string& fora : SomasForaDaColuna(*layout)) ADD_FAILURE() << f.nome << ": " << fora;
    }
}

} // namespace
