// The fill of the ABC(D) curve's work table from the sales (and returns)
// of the period: set statements in the database, no row loop. A run
// touches only its company's rows of curva_abcd_tmp.
#include <mappers/notasfiscais/cMapMovimentoSaidas.h>

#include <mappers/compras/FiltroCompras.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/relatorios/dtoTelaRelCurvaABCD.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/MessageLoop.h>

#include <cstdio>
#include <string>

namespace {

// The sums of one side (sales or returns) per company and product; sinal
// -1 for the returns, whose tax column is valor_icms.
std::string Somas(const std::string& cabecalho, const std::string& itens, const std::string& icms, bool comImpostos,
                  const std::string& condicao, bool devolucao) {
    // An item of cost 0 or less counts with 0.001 in the profit (the item
    // itself is not changed); so does one the selling program left without
    // a cost, whose profit would otherwise leave the product's sum.
    const std::string custo = "CASE WHEN COALESCE(MNFS.preco_custo, 0) <= 0 THEN 0.001 ELSE MNFS.preco_custo END";
    const std::string valor = "COALESCE(MNFS.valor_total, 0)";
    const std::string custos = comImpostos ? "COALESCE(MNFS." + icms + ", 0) + COALESCE(MNFS.preco_pis, 0) + "
                                             "COALESCE(MNFS.preco_cofins, 0) + " + custo
                                           : custo;
    const std::string s = devolucao ? "-" : "";
    return "SELECT MNFS.empresa, MNFS.codigo_do_produto, " +
           std::string(devolucao ? "CAST(NULL AS date)" : "MAX(MCNFS.data_de_emissao)") + " AS data_ultima_saida, " +
           s + "SUM(MNFS.quantidade) AS quantidade_vend, " + s + "SUM(" + valor + ") AS faturamento, " + s +
           "(SUM(" + valor + ") - SUM(" + custos + ")) AS lucratividade FROM " + cabecalho +
           " MCNFS INNER JOIN " + itens +
           " MNFS ON MNFS.empresa = MCNFS.empresa AND MNFS.sequencia = MCNFS.sequencia "
           "INNER JOIN produto PD ON PD.codigo = MNFS.codigo_do_produto AND PD.inativo = 0 WHERE " +
           condicao + " GROUP BY MNFS.empresa, MNFS.codigo_do_produto";
}

}  // namespace

bool cMapMovimentoSaidas::ConcateDadosCurvaABCProdutos(std::shared_ptr<dtoTelaRelCurvaABCD>& dtoTelaRelCurvaABC) {
    return Protege("ConcateDadosCurvaABCProdutos", false, [&] {
        auto& dto = *dtoTelaRelCurvaABC;
        auto& u = Utl();
        const int32_t empresa = dto.DPEmpresa->Codigo;
        rt::DoEvents();
        using Op = cCondicao::Operador;
        using Como = cCondicao::Comparacao;
        std::shared_ptr<cCondicao> c;
        if (dto.TipoFiltro == "Por Cliente" && dto.CondicaoProdutos && !dto.CondicaoProdutos->Vazia())
            c = dto.CondicaoProdutos;
        c = cCondicao::E(c, compras::Numero("MNFS.empresa", Op::Igual, empresa));
        c = cCondicao::E(c, cColecaoMetaDados::CondicaoFixa("MNFS.data_de_emissao", Op::Entre, Como::Data,
                                                            compras::DataIso(dto.DataInicial), compras::DataIso(dto.DataFinal)));
        // Other outgoings (venda 'O') are never counted, with or without
        // ComOutrasSaidas.
        c = cCondicao::E(c, cColecaoMetaDados::CondicaoFixa("MCNFS.venda", Op::Diferente, Como::Texto, "O"));
        dto.Condicao = c;
        const std::string condicao = c->Sql();

        const std::string daEmpresa = u.sqlNumero("", 2, "empresa = ", empresa);
        if (!Gerente().DeleteSintetico("curva_abcd_tmp", daEmpresa, empresa, false, false)) return false;

        std::string origem = Somas("movimento_cabecalho_nota_fiscal_saida", "movimento_nota_fiscal_saida",
                                   "valor_do_icms", dto.ComImpostos, condicao, false);
        if (dto.ComDevolucoes)
            origem = "SELECT empresa, codigo_do_produto, MAX(data_ultima_saida), SUM(quantidade_vend), "
                     "SUM(faturamento), SUM(lucratividade) FROM (" + origem + " UNION ALL " +
                     Somas("movimento_cabecalho_nota_fiscal_devolvida", "movimento_nota_fiscal_devolvida",
                           "valor_icms", dto.ComImpostos, condicao, true) +
                     ") VR GROUP BY empresa, codigo_do_produto";
        if (!Gerente().InserirRecordset("curva_abcd_tmp", "",
                                        "(empresa, codigo_do_produto, data_ultima_saida, quantidade_vend, "
                                        "faturamento, lucratividade) " + origem,
                                        empresa, false))
            return false;

        if (!AtualizaDadosCurvaABCProdutos(dtoTelaRelCurvaABC)) return false;

        if (!dto.ApenasProdVendidos) {
            const std::string naoVendidos =
                u.sqlNumero("SELECT ", 1, ", ", empresa) +
                "PD.codigo, 0, 0, 0 FROM produto PD WHERE PD.inativo = 0 AND NOT EXISTS (SELECT 1 FROM "
                "movimento_nota_fiscal_saida MV WHERE " + u.sqlNumero("", 2, "MV.empresa = ", empresa) +
                " AND MV.codigo_do_produto = PD.codigo AND MV.data_de_emissao BETWEEN " + u.preparaData(dto.DataInicial) + " AND " + u.preparaData(dto.DataFinal) + ")";
            // When every active product sold there is nothing to add, and
            // that is a valid curve.
            auto rs = Consulta("SELECT EXISTS (" + naoVendidos + ") AS ha");
            if (!rs) return false;
            const bool ha = !rs->Eof() && rt::CBool((*rs)("ha"));
            rs->Close();
            if (ha && !Gerente().InserirRecordset("curva_abcd_tmp", "",
                                                  "(empresa, codigo_do_produto, quantidade_vend, faturamento, "
                                                  "lucratividade) " + naoVendidos,
                                                  empresa, false))
                return false;
        }
        return true;
    });
}

bool cMapMovimentoSaidas::AtualizaDadosCurvaABCProdutos(std::shared_ptr<dtoTelaRelCurvaABCD>& dtoTelaRelCurvaABC) {
    return Protege("AtualizaDadosCurvaABCProdutos", false, [&] {
        auto& dto = *dtoTelaRelCurvaABC;
        auto& u = Utl();
        const int32_t empresa = dto.DPEmpresa->Codigo;
        // Its result is not checked: the rows are there, the date may stay
        // null.
        Gerente().AlterarRecordset(
            "curva_abcd_tmp",
            "data_ultima_ent = (SELECT MAX(MCNFE.data_de_entrada) FROM movimento_cabecalho_nota_fiscal_entrada MCNFE "
            "INNER JOIN movimento_nota_fiscal_entrada MNFE ON MNFE.empresa = MCNFE.empresa AND MNFE.sequencia = "
            "MCNFE.sequencia WHERE MCNFE.empresa = curva_abcd_tmp.empresa AND MNFE.codigo_do_produto = "
            "curva_abcd_tmp.codigo_do_produto AND MCNFE.data_de_entrada < " + u.preparaData(dto.DataFinal) + ")",
            u.sqlNumero("", 2, "empresa = ", empresa), empresa, false);
        return true;
    });
}
