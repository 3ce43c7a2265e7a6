/*
 * Builds the rural contribution report in two query stages: one query lists the suppliers, then
 * one query per supplier fetches its invoices and adds them up in the group. The period becomes a
 * piece of SQL once, before either stage, and is handed unchanged to each supplier's query. The
 * supplier filter narrows the first stage, the period and the invoice number only the second.
 * Suppliers without a matching invoice therefore do reach the second stage and are left out of the
 * result afterwards, by entradas::ComLinhas.
 */
#include <mappers/relatorios/entradas/cMapRelatoriosEntradasFunRural.h>

#include <mappers/caixa/ValoresCaixa.h>
#include <mappers/frame/Campos.h>
#include <mappers/relatorios/FiltroRelatorio.h>
#include <mappers/relatorios/entradas/GruposFornecedor.h>

#include <domain/fiscal/cDPAgrupadorEntradasFunRural.h>
#include <domain/fiscal/cDPEntradaFunRural.h>
#include <domain/fiscal/cDPFiltrosEntradasFunRural.h>

#include <ado/Recordset.h>
#include <com/Registry.h>

COM_REGISTER_CLASS(cMapRelatoriosEntradasFunRural, "Jarnel.cMapRelatoriosEntradasFunRural");

namespace {

// The period's condition by the date kind; "" for any other word.
std::string CondicaoPeriodo(const cDPFiltrosEntradasFunRural& filtro) {
    std::string coluna;
    if (filtro.TipoData == "Data de Entrada")
        coluna = " AND MCNFE.data_de_entrada BETWEEN ";
    else if (filtro.TipoData == "Data de Emissão")
        coluna = " AND MCNFE.data_de_emissao BETWEEN ";
    // The due dates of the invoice's payable installments, as days.
    else if (filtro.TipoData == "Data de Vencimento")
        coluna = " AND CAST(CP.data_do_vencimento AS date) BETWEEN ";
    else
        return "";
    // BETWEEN takes in both end days. The text opens with " AND " because ObterItens appends it
    // straight after the supplier condition. An unrecognised date kind has already returned by
    // now, so its two dates are not converted and may be empty.
    return coluna + relatorios::DataDoFiltro(filtro.DataInicial) + " AND " + relatorios::DataDoFiltro(filtro.DataFinal);
}

}  // namespace

std::shared_ptr<rt::Collection> cMapRelatoriosEntradasFunRural::ObterEntradasFunRural(
    std::shared_ptr<cDPFiltrosEntradasFunRural>& DPFiltros) {
    return Protege("ObterEntradasFunRural", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       const auto& filtro = *DPFiltros;
                       // Built inside this Protege and ahead of the queries, so a text that is no
                       // date ends the report here and is reported under this method's name.
                       const std::string periodo = CondicaoPeriodo(filtro);
                       auto grupos = ObterAgrupadores(filtro);
                       if (!grupos) return nullptr;
                       return entradas::ComLinhas<cDPAgrupadorEntradasFunRural>(
                           *grupos, [&](cDPAgrupadorEntradasFunRural& grupo) { ObterItens(grupo, periodo, filtro); });
                   });
}

std::shared_ptr<rt::Collection> cMapRelatoriosEntradasFunRural::ObterAgrupadores(
    const cDPFiltrosEntradasFunRural& filtro) {
    return Protege("ObterAgrupadores", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        // The fixed condition lets the optional one start with AND; a supplier filter of zero or
        // less selects all suppliers.
        std::string sql = "SELECT codigo,nome_fantasia,cgc FROM fornecedor WHERE codigo > 0 ";
        if (filtro.Fornecedor > 0) sql += " AND codigo = " + std::to_string(filtro.Fornecedor);
        auto rs = Consulta(sql + " ORDER BY codigo");
        if (!rs) return nullptr;
        return entradas::GruposDeFornecedores<cDPAgrupadorEntradasFunRural>(*rs);
    });
}

// The inner join keeps only invoices with a contribution record, while the left join also keeps
// those without installments. With a due-date period the latter still drop out: their
// CP.data_do_vencimento is null, and BETWEEN is not true for null.
bool cMapRelatoriosEntradasFunRural::ObterItens(cDPAgrupadorEntradasFunRural& grupo, const std::string& periodo,
                                                const cDPFiltrosEntradasFunRural& filtro) {
    return Protege("ObterItens", false, [&] {
        // The payable installments of the invoice meet it by supplier, entry
        // date and number; the grouping counts the invoice once however
        // many installments it has.
        std::string sql =
            "SELECT MCNFE.data_de_entrada,MCNFE.data_de_emissao,MCNFE.numero,MCNFE.valor_total_produtos,"
            "MCNFE.total_da_nota,FR.aliquota,FR.valor AS fundo  "
            "FROM movimento_cabecalho_nota_fiscal_entrada AS MCNFE INNER JOIN tb_funrural_entrada AS FR ON "
            "MCNFE.sequencia = FR.fk_entrada "
            "LEFT JOIN contas_apagar CP ON CP.empresa = MCNFE.empresa AND CP.codigo = MCNFE.codigo_do_fornecedor AND "
            "CP.data_de_entrada = "
            "MCNFE.data_de_entrada AND CP.numero_nf = MCNFE.numero "
            "WHERE MCNFE.empresa = " + std::to_string(EmpresaLogada()) + " AND MCNFE.codigo_do_fornecedor = " +
            std::to_string(grupo.Codigo) + periodo;
        if (filtro.Nota > 0) sql += " AND MCNFE.numero = " + std::to_string(filtro.Nota);
        sql +=
            " GROUP BY MCNFE.data_de_entrada,MCNFE.data_de_emissao,MCNFE.numero,MCNFE.valor_total_produtos,"
            "MCNFE.total_da_nota,FR.aliquota,FR.valor ORDER BY MCNFE.data_de_entrada, MCNFE.numero";
        auto rs = Consulta(sql);
        if (!rs) return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto l = std::make_shared<cDPEntradaFunRural>();
            l->dtEmissao = DataCurta(campo::Data(*rs, "data_de_emissao"));
            l->DtEntrada = DataCurta(campo::Data(*rs, "data_de_entrada"));
            l->Numero = campo::Longo(*rs, "numero");
            l->Aliquota = campo::Duplo(*rs, "aliquota");
            l->ValorFundo = campo::Duplo(*rs, "fundo");
            l->ValorNota = campo::Duplo(*rs, "total_da_nota");
            l->ValorProdutos = campo::Duplo(*rs, "valor_total_produtos");
            // Each row is added to the totals, so a row repeated per installment would inflate
            // them; the GROUP BY prevents that. Invoices of 1000 and 200 with 15 and 4 withheld
            // give 1200 and 19.
            grupo.TotalValorNotas += l->ValorNota;
            grupo.TotalValorProdutos += l->ValorProdutos;
            grupo.TotalValorFundos += l->ValorFundo;
            // The key comes from the count before the insertion, so lines are numbered from "1" in
            // query order: entry date, then invoice number.
            grupo.Itens->Add(rt::Variant(rt::ObjectPtr(l)), rt::Variant(std::to_string(grupo.Itens->Count() + 1)));
        }
        rs->Close();
        return true;
    });
}
