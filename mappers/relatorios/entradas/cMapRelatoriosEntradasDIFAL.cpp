/*
 * Builds the DIFAL report, the ICMS rate difference on purchases from other states, for the
 * logged-in store, grouped by supplier. Both public methods go through Relatorio, which fixes the
 * period once, fetches the supplier groups and has each one filled in place. The printed form gets
 * one line per invoice and tax combination, with DIFAL computed and totalled; the spreadsheet form
 * gets product lines with their tax bases and no DIFAL. Both line statements are assembled from
 * the same joins, invoice conditions and base grouping, so a change to one of those fragments
 * reaches both outputs.
 */
#include <mappers/relatorios/entradas/cMapRelatoriosEntradasDIFAL.h>

#include <mappers/caixa/ValoresCaixa.h>
#include <mappers/frame/Campos.h>
#include <mappers/relatorios/FiltroRelatorio.h>
#include <mappers/relatorios/entradas/GruposFornecedor.h>

#include <domain/fiscal/cDPAgrupadorEntradasDIFAL.h>
#include <domain/fiscal/cDPFiltrosEntradasFunRural.h>
#include <domain/fiscal/cDPNotaEntradaDIFAL.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Error.h>

// The string is the name the class is registered under, so callers that create it by name depend
// on it staying the same.
COM_REGISTER_CLASS(cMapRelatoriosEntradasDIFAL, "Jarnel.cMapRelatoriosEntradasDIFAL");

namespace {

// The invoices and items of both statements: from another state than the
// store's, items with ICMS, the tax rule of the invoice's store, the item's
// billing form, the product's tax group and the invoice's state.
const char* const kTabelas =
    "FROM movimento_cabecalho_nota_fiscal_entrada AS MCNFE INNER JOIN "
    "     movimento_nota_fiscal_entrada AS MNFE ON MCNFE.empresa = MNFE.empresa AND MCNFE.sequencia = "
    "MNFE.sequencia INNER JOIN "
    "     empresas AS EMP ON MCNFE.empresa = EMP.codigo INNER JOIN "
    "     produto AS PROD ON MNFE.codigo_do_produto = PROD.codigo INNER JOIN "
    "     tb_propriedades_tributacao AS PT ON PT.pk_empresa = MCNFE.empresa AND MNFE.tipo_do_documento = "
    "PT.fk_formafaturamento AND "
    "PROD.fk_cadastrotributacao = PT.fk_cadastrotributacao AND MCNFE.UF = PT.estado ";

// Decides what makes one line: two items of an invoice with the same CFOP, rates, reduction and
// IPI percentage are summed together, while items at 12% and 4% ICMS give two lines. The text ends
// right after the last column because ObterItensExcelDIFAL continues the list with a comma and
// ObterNotas goes straight on to ORDER BY.
const char* const kAgrupamento =
    "GROUP BY MCNFE.sequencia,MCNFE.nome_fornecedor,MCNFE.data_de_entrada,MCNFE.numero,MCNFE.chave_acesso_nfe, "
    "         "
    "MNFE.codificacao_fiscal,MNFE.perc_icms,MNFE.perc_red_icms,PT.aliquota_icms_destino,MNFE.porcentagem_do_ipi";

// The lines hold their dates as text, so the formatting is done while the row is read.
std::string DataTexto(ado::Recordset& rs, const char* coluna) {
    return DataCurta(campo::Data(rs, coluna));
}

}  // namespace

std::shared_ptr<rt::Collection> cMapRelatoriosEntradasDIFAL::ObterEntradasDIFAL(
    std::shared_ptr<cDPFiltrosEntradasFunRural>& DPFiltros) {
    // The filter is dereferenced inside the guarded lambda, not before it. The flag is the only
    // difference from ObterExcelDIFAL.
    return Protege("ObterEntradasDIFAL", std::shared_ptr<rt::Collection>(),
                   [&] { return Relatorio(*DPFiltros, false); });
}

std::shared_ptr<rt::Collection> cMapRelatoriosEntradasDIFAL::ObterExcelDIFAL(
    std::shared_ptr<cDPFiltrosEntradasFunRural>& DPFiltros) {
    return Protege("ObterExcelDIFAL", std::shared_ptr<rt::Collection>(), [&] { return Relatorio(*DPFiltros, true); });
}

std::shared_ptr<rt::Collection> cMapRelatoriosEntradasDIFAL::Relatorio(const cDPFiltrosEntradasFunRural& filtro,
                                                                       bool excel) {
    // These texts go into the SQL without quotes being added, so each must already be a complete
    // date literal. The supplier search and the line statements use the same pair.
    const Periodo periodo{relatorios::DataDoFiltro(filtro.DataInicial), relatorios::DataDoFiltro(filtro.DataFinal)};
    auto grupos = ObterAgrupadores(filtro, periodo);
    // Null means the supplier query failed; a period with no suppliers gives an empty collection
    // instead.
    if (!grupos) return nullptr;
    // Suppliers come from a wider search than the lines, so one with only in-state invoices gets a
    // group but no line and drops out. If suppliers 3, 8 and 9 are found and 8 has no line, 3 and
    // 9 come out under keys "1" and "2".
    return entradas::ComLinhas<cDPAgrupadorEntradasDIFAL>(*grupos, [&](cDPAgrupadorEntradasDIFAL& grupo) {
        if (excel)
            ObterItensExcelDIFAL(grupo, filtro, periodo);
        else
            ObterNotas(grupo, filtro, periodo);
    });
}

std::shared_ptr<rt::Collection> cMapRelatoriosEntradasDIFAL::ObterAgrupadores(const cDPFiltrosEntradasFunRural& filtro,
                                                                              const Periodo& periodo) {
    return Protege("ObterAgrupadores", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        // The suppliers with an invoice entered in the period in the
        // logged-in store, whatever the date kind of the lines.
        std::string sql =
            "SELECT fo.codigo,fo.nome_fantasia,fo.cgc FROM fornecedor fo "
            " inner join movimento_cabecalho_nota_fiscal_entrada mc"
            " ON mc.codigo_do_fornecedor = fo.codigo"
            " WHERE fo.codigo > 0 AND mc.empresa = " + std::to_string(EmpresaLogada()) +
            " AND mc.data_de_entrada between " +
            periodo.inicial + " AND " + periodo.final_;
        // A code of zero or less means no restriction by supplier.
        if (filtro.Fornecedor > 0) sql += " AND fo.codigo = " + std::to_string(filtro.Fornecedor);
        // The join yields a row per invoice; the grouping reduces them to one per supplier,
        // without which a supplier with three invoices would be reported three times. The order
        // set here is the order of the groups in the result.
        sql += " GROUP BY fo.codigo,fo.nome_fantasia,fo.cgc ORDER BY fo.codigo";
        auto rs = Consulta(sql);
        if (!rs) return nullptr;
        return entradas::GruposDeFornecedores<cDPAgrupadorEntradasDIFAL>(*rs);
    });
}

namespace {

// The store, the supplier, the period by the date kind and the invoice
// number.
std::string CondicoesDaNota(int32_t empresa, int32_t fornecedor, const cDPFiltrosEntradasFunRural& filtro,
                            const std::string& inicial, const std::string& final_) {
    // The fragment starts without WHERE or AND, which the callers write before it, and ends in a
    // space so that GROUP BY can follow directly.
    std::string sql = "      MCNFE.empresa = " + std::to_string(empresa) +
                      " AND MCNFE.codigo_do_fornecedor = " + std::to_string(fornecedor) + " AND ";
    // Only the exact text "Data de Entrada" selects the entry date; any other value, empty
    // included, filters by issue date. BETWEEN takes in both end dates.
    sql +=
        filtro.TipoData != "Data de Entrada" ? "  MCNFE.data_de_emissao BETWEEN " : "  MCNFE.data_de_entrada BETWEEN ";
    sql += inicial + " AND " + final_ + " ";
    // Zero or less leaves the invoice number out of the conditions.
    if (filtro.Nota > 0) sql += " AND MCNFE.numero = " + std::to_string(filtro.Nota) + " ";
    return sql;
}

}  // namespace

// Adds lines and totals to what the group already holds, so it must run once per group, on one
// fresh from ObterAgrupadores; a second run would double both.
bool cMapRelatoriosEntradasDIFAL::ObterNotas(cDPAgrupadorEntradasDIFAL& grupo, const cDPFiltrosEntradasFunRural& filtro,
                                             const Periodo& periodo) {
    return Protege("ObterNotas", false, [&] {
        // Rows whose uf is null also drop out, as the comparison with the store's state is then
        // not true. Sorting by sequence after date and number keeps the lines of one invoice
        // together.
        const std::string sql =
            "SELECT MCNFE.sequencia,MCNFE.nome_fornecedor,MCNFE.data_de_entrada,MCNFE.numero,MCNFE.chave_acesso_nfe, "
            "       MNFE.codificacao_fiscal,MNFE.perc_icms,PT.aliquota_icms_destino,MNFE.perc_red_icms,"
            "MNFE.porcentagem_do_ipi,SUM(valor_total) AS valor_total,SUM(valor_do_ipi) AS total_ipi, "
            "SUM(valor_icms) as total_icms " +
            std::string(kTabelas) + "WHERE MCNFE.uf <> EMP.estado AND MNFE.perc_icms > 0 AND " +
            CondicoesDaNota(EmpresaLogada(), grupo.Codigo, filtro, periodo.inicial, periodo.final_) + kAgrupamento +
            " ORDER BY MCNFE.data_de_entrada, MCNFE.numero, MCNFE.sequencia, MNFE.codificacao_fiscal, MNFE.perc_icms";
        auto rs = Consulta(sql);
        if (!rs) return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto l = std::make_shared<cDPNotaEntradaDIFAL>();
            l->Sequencia = campo::Longo(*rs, "sequencia");
            l->Numero = campo::Longo(*rs, "numero");
            l->ChaveAcesso = campo::Texto(*rs, "chave_acesso_nfe");
            l->DataEntrada = DataTexto(*rs, "data_de_entrada");
            l->Fornecedor = campo::Texto(*rs, "nome_fornecedor");
            l->CFOP = campo::Longo(*rs, "codificacao_fiscal");
            l->ValorOperacao = campo::Duplo(*rs, "valor_total");
            l->ValorIPI = campo::Duplo(*rs, "total_ipi");
            l->ValorICMS = campo::Duplo(*rs, "total_icms");
            l->AliqICMSOri = campo::Duplo(*rs, "perc_icms");
            l->AliqICMSDest = campo::Duplo(*rs, "aliquota_icms_destino");
            // Carried to the line as information; CalcularDIFAL does not read it.
            l->AliqReducao = campo::Duplo(*rs, "perc_red_icms");
            // Has to come after the amounts and both rates are set, which it reads, and before the
            // totals, since it writes the Difal added below.
            CalcularDIFAL(*l, filtro.UtilizarBeneficio);
            grupo.TotalIPI += l->ValorIPI;
            grupo.TotalICMS += l->ValorICMS;
            grupo.TotalOperacao += l->ValorOperacao;
            grupo.TotalDIFAL += l->Difal;
            grupo.Itens->Add(rt::Variant(rt::ObjectPtr(l)), rt::Variant(std::to_string(grupo.Itens->Count() + 1)));
        }
        rs->Close();
        return true;
    });
}

// Fills Difal, AliqutaUtilizada and Beneficio from the line's amounts and rates. With the benefit
// on, the result is capped at a fixed percentage of the base; otherwise the full difference
// stands.
void cMapRelatoriosEntradasDIFAL::CalcularDIFAL(cDPNotaEntradaDIFAL& linha, bool utilizarBeneficio) {
    Protege("CalcularDIFAL", false, [&] {
        const double dest = linha.AliqICMSDest, orig = linha.AliqICMSOri;
        // The difference is taken "by the inside" of the destination rate:
        // a rate of 100 has no inside, and the line keeps no DIFAL.
        if (dest == 100)
            rt::Raise(rt::errnum::DivisionByZero,
                      "Alíquota de destino de 100% na nota " + std::to_string(linha.Numero));
        // IPI is part of the base: goods of 950 with 50 of IPI give 1000.
        const double base = linha.ValorOperacao + linha.ValorIPI;
        // Dividing by (1 - rate) puts the destination tax inside its own base. For a base of 1000,
        // destination 17 and origin 12: 1000 / 0.83 * 5 / 100 = 60.24.
        const double difal = base / (1 - dest / 100) * (dest - orig) / 100;
        if (utilizarBeneficio) {
            // The cap depends on the origin rate: on a base of 1000 it is 78.70 for origin 4 and
            // 44.90 for any other. These factors are repeated as percentages in AliqutaUtilizada
            // below, so both places must change together.
            const double teto = base * (orig == 4 ? 0.0787 : 0.0449);
            // The benefit counts as used only when it lowers the amount. The 60.24 above becomes
            // 44.90 with "SIM"; destination 10 and origin 7 give 33.33, under the cap, and stay as
            // computed with "NÃO".
            if (difal > teto) {
                linha.Beneficio = "SIM";
                linha.Difal = teto;
                linha.AliqutaUtilizada = orig == 4 ? 7.87 : 4.49;
                return true;
            }
        }
        linha.Beneficio = "NÃO";
        linha.Difal = difal;
        // This is the plain difference of rates, not Difal over the base: in the 17 and 12 case it
        // shows 5, while 60.24 is about 6.02% of 1000.
        linha.AliqutaUtilizada = dest - orig;
        return true;
    });
}

// Lines here are finer than in ObterNotas: product and quantity join the grouping, so the same
// product entered with quantities 2 and 3 gives two lines. CalcularDIFAL is not called and the
// group's totals are left alone.
bool cMapRelatoriosEntradasDIFAL::ObterItensExcelDIFAL(cDPAgrupadorEntradasDIFAL& grupo,
                                                       const cDPFiltrosEntradasFunRural& filtro,
                                                       const Periodo& periodo) {
    return Protege("ObterItensExcelDIFAL", false, [&] {
        // The extra inner joins narrow the result: an item appears only if it has a
        // movimento_impostos row and its invoice's billing form exists, conditions ObterNotas does
        // not set. A column added to the SELECT without an aggregate must also go into the
        // grouping, either the shared part or the list appended after it.
        const std::string sql =
            "SELECT EMP.nome,MCNFE.sequencia,MCNFE.numero,MCNFE.data_de_emissao,MCNFE.data_de_entrada, "
            "SUM(valor_total) as valor_total, MNFE.codificacao_fiscal as CFOP, MCNFE.codigo_do_fornecedor, "
            "MCNFE.nome_fornecedor, "
            "       MCNFE.cgc,MCNFE.uf,MNFE.codigo_do_produto,MNFE.nome_do_produto,MCNFE.tipo_do_documento,"
            "FF.descricao,MNFE.codificacao_fiscal AS CFOP, PROD.codificacao_fiscal AS NCM, PT.cst, PT.cst_ipi, "
            "PT.cst_pis, "
            "       MNFE.quantidade, SUM(MI.base_calculo_pis) AS base_pis, SUM(MNFE.preco_pis) as valor_pis, "
            "SUM(MI.base_calculo_cofins) As base_cofins, SUM(MNFE.preco_cofins) AS valor_cofins, "
            "SUM(MNFE.base_calculo_subst) as base_subst, "
            "       SUM(MNFE.icms_substituicao) AS valor_subst, SUM(MNFE.base_calculo_icms) AS base_icms, "
            "MNFE.perc_icms, SUM(MNFE.valor_icms) As total_icms, SUM(MI.base_calculo_ipi) As base_ipi, "
            "SUM(MNFE.valor_do_ipi) AS total_ipi, MNFE.porcentagem_do_ipi, SUM(MNFE.outras_despesas) as outras, "
            "MCNFE.chave_acesso_nfe " +
            std::string(kTabelas) +
            "     INNER JOIN forma_faturamento FF ON MCNFE.tipo_do_documento =  FF.codigo INNER JOIN "
            "movimento_impostos MI ON MI.pk_empresa = MNFE.empresa AND MNFE.pk_codigo = MI.fk_movnotafiscalentrada "
            "      WHERE MCNFE.uf <> EMP.estado AND MNFE.perc_icms > 0 AND " +
            CondicoesDaNota(EmpresaLogada(), grupo.Codigo, filtro, periodo.inicial, periodo.final_) + kAgrupamento +
            ", "
            "         EMP.Nome, MCNFE.data_de_emissao, MCNFE.codigo_do_fornecedor, MCNFE.cgc, MCNFE.uf, "
            "MNFE.codigo_do_produto, "
            "         MNFE.nome_do_produto, MCNFE.tipo_do_documento, FF.descricao, PROD.codificacao_fiscal, PT.cst, "
            "PT.cst_ipi, PT.cst_pis, MNFE.quantidade"
            " ORDER BY MCNFE.data_de_entrada, MCNFE.numero, MCNFE.sequencia, MNFE.codigo_do_produto";
        auto rs = Consulta(sql);
        if (!rs) return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto l = std::make_shared<cDPNotaEntradaDIFAL>();
            l->Empresa = campo::Texto(*rs, "nome");
            l->Sequencia = campo::Longo(*rs, "sequencia");
            l->Numero = campo::Longo(*rs, "numero");
            l->DataEmissao = DataTexto(*rs, "data_de_emissao");
            l->DataEntrada = DataTexto(*rs, "data_de_entrada");
            l->ValorOperacao = campo::Duplo(*rs, "valor_total");
            l->CFOP = campo::Longo(*rs, "cfop");
            l->CodFornecedor = campo::Longo(*rs, "codigo_do_fornecedor");
            l->Fornecedor = campo::Texto(*rs, "nome_fornecedor");
            l->CNPJ = campo::Texto(*rs, "cgc");
            l->UF = campo::Texto(*rs, "uf");
            l->CodigoProduto = campo::Texto(*rs, "codigo_do_produto");
            l->NomeProduto = campo::Texto(*rs, "nome_do_produto");
            l->CodigoFaturamento = campo::Longo(*rs, "tipo_do_documento");
            l->NomeFaturamento = campo::Texto(*rs, "descricao");
            l->NCM = campo::Texto(*rs, "ncm");
            l->CST = campo::Texto(*rs, "cst");
            l->CSTIPI = campo::Texto(*rs, "cst_ipi");
            l->CSTPIS = campo::Texto(*rs, "cst_pis");
            // Kept as text, unlike the amounts around it, which are read as numbers.
            l->Quantidade = campo::Texto(*rs, "quantidade");
            l->BasePis = campo::Duplo(*rs, "base_pis");
            l->ValorPis = campo::Duplo(*rs, "valor_pis");
            l->BaseCofins = campo::Duplo(*rs, "base_cofins");
            l->ValorCofins = campo::Duplo(*rs, "valor_cofins");
            l->BaseSubstituicao = campo::Duplo(*rs, "base_subst");
            l->ValorSubstituicao = campo::Duplo(*rs, "valor_subst");
            l->BaseICMS = campo::Duplo(*rs, "base_icms");
            l->AliqICMSOri = campo::Duplo(*rs, "perc_icms");
            l->ValorICMS = campo::Duplo(*rs, "total_icms");
            l->BaseIpi = campo::Duplo(*rs, "base_ipi");
            l->ValorIPI = campo::Duplo(*rs, "total_ipi");
            l->AliquotaIpi = campo::Duplo(*rs, "porcentagem_do_ipi");
            l->Outras = campo::Duplo(*rs, "outras");
            l->ChaveAcesso = campo::Texto(*rs, "chave_acesso_nfe");
            // The key is the line's position, "1" for the first; ComLinhas later looks at this
            // collection's count to decide whether the group stays.
            grupo.Itens->Add(rt::Variant(rt::ObjectPtr(l)), rt::Variant(std::to_string(grupo.Itens->Count() + 1)));
        }
        rs->Close();
        return true;
    });
}
