// The commission sheet by portfolio: per seller, the receivables on which a
// commission is due or was paid, with the total of the invoice each came
// from, the commission booked for it and the title's share of the invoice.
// The merged titles (a removed receivable kept in duplicata_receber_exclusao
// and linked to the one that took its place) are listed too, marked "U".

#include <mappers/financeiro/cMapFinanceiro.h>

#include <mappers/financeiro/TituloComum.h>
#include <mappers/frame/Campos.h>

#include <domain/comissao/dtoItensPlanComissao.h>
#include <domain/comissao/dtoTelaPlanilhaComissao.h>
#include <domain/financeiro/cDPFinanceiro.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Format.h>

using namespace titulocomum;

namespace {

// The two totals every part carries: the invoice total and the commission
// booked for the invoice, both 0 when none.
std::string Totais(bool totais) {
    // The two constant columns keep the names and positions of the real ones, so a part built
    // without totals still lines up with the other parts of a UNION ALL.
    if (!totais) return ", 0 AS total_da_nota, 0 AS valor_comissao";
    // Both subqueries are tied to the outer row through the alias DP, so the table they are used
    // on must carry that alias. They sum per invoice and seller, not per title: an invoice of 1000
    // split into four titles of 250 shows 1000, and its whole commission, on each of the four
    // rows. Adding these columns up over the rows would count the invoice four times. The COALESCE
    // on status keeps commissions whose status is null, which a bare <> 'D' would drop.
    return ", (SELECT COALESCE(SUM(N.total_da_nota), 0) FROM movimento_cabecalho_nota_fiscal_saida N WHERE "
           "N.empresa = DP.empresa AND N.sequencia = DP.sequencia_nf AND N.codigo_do_vendedor = DP.vendedor) AS "
           "total_da_nota, (SELECT COALESCE(SUM(CF.valor_comissao), 0) FROM comissao_funcionario CF WHERE "
           "CF.empresa = DP.empresa AND COALESCE(CF.status, '') <> 'D' AND CF.sequencia_nf = DP.sequencia_nf AND "
           "CF.codigo_vendedor = DP.vendedor) AS valor_comissao";
}

// The columns before the species: settled rows (valor paid less interest
// plus discount) or pending and merged rows (the balance).
std::string Colunas(bool baixado) {
    // Both lists give the same eleven columns in the same order, because UNION ALL matches by
    // position and the loader reads by name; that is why the open table's numero_da_nf is renamed
    // numero_nf. For a settled title with 105 paid, 5 of interest and 10 of discount, valor is 105
    // - 5 + 10 = 110. Interest and discount are coalesced because a single null would make the
    // whole sum null.
    return baixado ? "DP.empresa, DP.valor_pago - COALESCE(DP.valor_dos_juros, 0) + COALESCE(DP.desconto, 0) AS "
                     "valor, DP.valor_do_vencimento, DP.data_de_entrada, DP.numero_pedido, DP.numero_nf, "
                     "DP.codigo_do_cliente, DP.nome_do_cliente, DP.numero_da_duplicata, DP.vendedor, "
                     "DP.numero_do_documento"
                   : "DP.empresa, DP.saldo AS valor, DP.valor_do_vencimento, DP.data_de_entrada, DP.numero_pedido, "
                     "DP.numero_da_nf AS numero_nf, DP.codigo_do_cliente, DP.nome_do_cliente, DP.numero_da_duplicata, "
                     "DP.vendedor, DP.numero_do_documento";
}

// The text begins with AND, so it can only follow a WHERE that already holds a condition.
std::string Marca(const std::string& comissao) { return " AND DP.comissao = " + cUtlGeral::TextoCitado(comissao); }

// Puts the prefix and a pair of parentheses around a condition. The parentheses keep an OR inside
// it from spilling over the neighbouring ANDs, and an empty condition gives an empty text, so no
// dangling AND or WHERE is left in the statement.
std::string SePreenchido(const std::string& prefixo, const std::string& condicao) {
    return condicao.empty() ? std::string() : prefixo + "(" + condicao + ")";
}

}  // namespace

// Lists the merged titles as pending ('P') while the title that replaced them is still in
// duplicata_receber. The link is followed from the removed title through tb_financeiro_unificados
// to its replacement, with store and number compared as a pair at each step. The date condition
// applies here to the removed title itself, and the store is limited only through the carteiras
// text, which the caller must build with it.
std::string cMapFinanceiro::RetornaSQLBuscaUnificados(const std::string& comissao, const std::string& /*naoLido*/,
                                                      const std::string& datas, const std::string& carteiras,
                                                      int32_t vendedor, bool totais) {
    return Protege("RetornaSQLBuscaUnificados", std::string(), [&] {
        return "SELECT " + Colunas(false) + ", 'P' AS status, DP.sequencia_nf" + Totais(totais) +
               ", 'U' AS unificado FROM duplicata_receber_exclusao DP WHERE (" + carteiras + ")" +
               SePreenchido(" AND ", datas) + " AND DP.vendedor = " + std::to_string(vendedor) +
               " AND DP.liquidacao_titulos = 0" + Marca(comissao) +
               " AND (DP.empresa, DP.numero_do_documento) IN (SELECT U.fk_empresa, U.fk_receber_exclusao FROM "
               "tb_financeiro_unificados U WHERE (U.fk_empresa, U.fk_receber) IN (SELECT R.empresa, "
               "R.numero_do_documento FROM duplicata_receber R WHERE R.liquidacao_titulos = 0))";
    });
}

// Lists the merged titles as settled ('B') when their replacement has a settlement with a paid
// value above zero. The amounts still come from the removed title's balance, not from what was
// paid. With comEspecie the constant species goes right after the common columns, the place it has
// in the other parts of the list that filters by species.
std::string cMapFinanceiro::RetornaSQLBuscaUnificadosBaixados(const std::string& comissao, bool comEspecie,
                                                              const std::string& datas, const std::string& carteiras,
                                                              int32_t vendedor, bool totais) {
    return Protege("RetornaSQLBuscaUnificadosBaixados", std::string(), [&] {
        // The date condition is the settlement's: the inner rows take the
        // alias DP of the condition.
        return "SELECT " + Colunas(false) + (comEspecie ? ", 1 AS especie" : "") + ", 'B' AS status, DP.sequencia_nf" +
               Totais(totais) + ", 'U' AS unificado FROM duplicata_receber_exclusao DP WHERE (" + carteiras + ")" +
               " AND DP.vendedor = " + std::to_string(vendedor) + " AND DP.liquidacao_titulos = 0" + Marca(comissao) +
               " AND (DP.empresa, DP.numero_do_documento) IN (SELECT U.fk_empresa, U.fk_receber_exclusao FROM "
               "tb_financeiro_unificados U WHERE (U.fk_empresa, U.fk_receber) IN (SELECT DP.empresa, "
               "DP.seq_duplicata_receber FROM duplicatas_baixadas DP WHERE DP.liquidacao_titulos = 0 AND "
               "DP.valor_pago > 0" + SePreenchido(" AND ", datas) + "))";
    });
}

// Builds the statement for the kind of list in TipoPesquisa. An empty text means there is nothing
// to run, and ObtemItensComissaoPelaCarteira tests for it before querying. All parts of one UNION
// ALL must agree on whether they carry the species column.
std::string cMapFinanceiro::RetornaSQLComissaoPelaCarteira(const dtoTelaPlanilhaComissao& dto) {
    return Protege("RetornaSQLComissaoPelaCarteira", std::string(), [&] {
        const std::string datas = dto.DataIntervalo ? dto.DataIntervalo->Sql() : std::string();
        // No portfolio chosen: nothing to list.
        if (dto.DocCarteiras ? dto.DocCarteiras->Sql().empty() : true) return std::string();
        // The sheet is the store's (the request's, else the logged one):
        // another store numbers its titles the same way.
        const std::string daLoja =
            "DP.empresa = " + std::to_string(dto.Empresa > 0 ? dto.Empresa : EmpresaLogada());
        // The store goes into the portfolio text itself, so the two builders of merged titles,
        // which take no store argument, are limited to it as well.
        const std::string carteiras = daLoja + " AND (" + dto.DocCarteiras->Sql() + ")";
        const int32_t vendedor = dto.CodigoVendedor;
        const std::string doVendedor = vendedor > 0 ? " AND DP.vendedor = " + std::to_string(vendedor) : "";
        // The common condition opens with WHERE whether or not there are dates, so whatever is
        // added after it can start with AND. Lost titles, marked 'D', are left out of the settled
        // rows only, and a null mark counts as not lost.
        auto principal = [&](bool baixado) {
            return SePreenchido(" WHERE ", datas) + (datas.empty() ? " WHERE " : " AND ") + "(" + carteiras + ")" +
                   doVendedor + " AND DP.liquidacao_titulos = 0" +
                   (baixado ? " AND DP.valor_pago > 0 AND COALESCE(DP.perdidos, '') <> 'D'" : "");
        };
        // The species text is either a full column with its leading comma or empty. The mark
        // closes the text, so a caller can still add another AND, as the first kind of list does.
        auto baixados = [&](const std::string& marca, const std::string& especie) {
            return "SELECT " + Colunas(true) + especie + ", 'B' AS status, DP.sequencia_nf" + Totais(true) +
                   ", '' AS unificado FROM duplicatas_baixadas DP" + principal(true) + Marca(marca);
        };
        auto pendentes = [&](const std::string& marca) {
            return "SELECT " + Colunas(false) + ", 'P' AS status, DP.sequencia_nf" + Totais(true) +
                   ", '' AS unificado FROM duplicata_receber DP" + principal(false) + Marca(marca);
        };
        switch (dto.TipoPesquisa) {
        case 1: {
            // A settlement may have several cash credits, and a subquery used as a column may
            // return only one row, so the highest species stands for them: credits of species 2
            // and 3 show as 3.
            const std::string especieMaior =
                ", (SELECT MAX(MCG.especie) FROM movimento_caixa_geral MCG WHERE MCG.codigo_empresa = DP.empresa AND "
                "MCG.seq_carteira = DP.numero_do_documento AND MCG.credito_ou_debito = 'C') AS especie";
            const std::string aVista = std::to_string(dto.DocAVista);
            // Settlements of the DocAVista document type are taken by store alone, whatever
            // portfolios were chosen. The portfolio part excludes that same type, because UNION
            // ALL keeps duplicates and such a title would otherwise be listed twice.
            const std::string vendaAVista =
                "SELECT " + Colunas(true) + ", 1 AS especie, 'B' AS status, DP.sequencia_nf" + Totais(true) +
                ", '' AS unificado FROM duplicatas_baixadas DP WHERE " + daLoja + " AND DP.tipo_de_documento = " +
                aVista +
                SePreenchido(" AND ", datas) + doVendedor +
                " AND DP.liquidacao_titulos = 0 AND DP.valor_pago > 0" + Marca("A") +
                " AND COALESCE(DP.perdidos, '') <> 'D'";
            // The species is a computed column, so its filter has to sit outside the union, where
            // the column has a name. The alias DP does not exist there, and the condition cannot
            // use it.
            const std::string especies = dto.Especies ? dto.Especies->Sql() : std::string();
            return "SELECT * FROM (" + baixados("A", especieMaior) + " AND DP.tipo_de_documento <> " + aVista +
                   " UNION ALL " + vendaAVista + " UNION ALL " +
                   RetornaSQLBuscaUnificadosBaixados("A", true, datas, carteiras, vendedor, true) + ") comissao" +
                   SePreenchido(" WHERE ", especies) + " ORDER BY vendedor, numero_pedido";
        }
        case 2:
            return "SELECT * FROM (" + baixados("P", "") + " UNION ALL " +
                   RetornaSQLBuscaUnificadosBaixados("P", false, datas, carteiras, vendedor, true) + " UNION ALL " +
                   pendentes("P") + " UNION ALL " +
                   RetornaSQLBuscaUnificados("P", "", datas, carteiras, vendedor, true) +
                   ") comissao ORDER BY vendedor, numero_pedido";
        case 3:
            return "SELECT * FROM (" + pendentes("A") + " UNION ALL " +
                   RetornaSQLBuscaUnificados("A", "", datas, carteiras, vendedor, true) +
                   ") comissao ORDER BY vendedor, numero_pedido";
        case 4:
            return "SELECT * FROM (" + baixados("A", "") + " UNION ALL " +
                   RetornaSQLBuscaUnificadosBaixados("A", false, datas, carteiras, vendedor, true) + " UNION ALL " +
                   pendentes("A") + " UNION ALL " +
                   RetornaSQLBuscaUnificados("A", "", datas, carteiras, vendedor, true) +
                   ") comissao ORDER BY empresa, vendedor, numero_pedido";
        default:
            return std::string();  // no such kind of list: nothing to run
        }
    });
}

bool cMapFinanceiro::ObtemItensComissaoPelaCarteira(std::shared_ptr<dtoTelaPlanilhaComissao>& dtoTelaPlaComissao) {
    Protege("ObtemItensComissaoPelaCarteira", false, [&] {
        auto& dto = prop::Definido(dtoTelaPlaComissao);
        auto itens = dto.colItensPlan();
        const std::string sql = RetornaSQLComissaoPelaCarteira(dto);
        // Empty when no portfolio was chosen or the kind of list is unknown; the collection is
        // then left as it was.
        if (sql.empty()) return false;
        auto rs = Consulta(sql);
        if (!rs) return false;
        for (int32_t linha = 1; !rs->Eof(); rs->MoveNext(), ++linha) {
            // The rows join the titles, the sales and the commissions of
            // other programs: an empty column never stops the spreadsheet.
            // An empty amount or code reads 0, a date none, a text empty.
            const rt::Currency totalNota = campo::Moeda(*rs, "total_da_nota");
            const rt::Currency valorComissao = campo::Moeda(*rs, "valor_comissao");
            auto item = std::make_shared<dtoItensPlanComissao>();
            auto t = item->DPFinanceiro();
            const rt::Currency valor = campo::Moeda(*rs, "valor");
            t->DPFuncionario()->Codigo = campo::Longo(*rs, "vendedor");
            t->NumeroPedido = campo::Longo(*rs, "numero_pedido");
            t->NumeroNF = campo::Texto(*rs, "numero_nf");
            t->NumeroDuplicata = campo::Texto(*rs, "numero_da_duplicata");
            t->DPPessoa()->RazaoSocial = campo::Texto(*rs, "nome_do_cliente");
            // The commission is kept as formatted text, while the other amounts of the item stay
            // numeric.
            t->Comissao = rt::Format(rt::Variant(valorComissao), "##,###,##0.00");
            t->ValorVencimento = campo::Moeda(*rs, "valor_do_vencimento").RoundHalfAway(2);
            t->Saldo = valor.RoundHalfAway(2);
            t->DataEntrada = campo::Data(*rs, "data_de_entrada");
            t->IDFinanceiro = campo::Longo(*rs, "numero_do_documento");
            item->Status = campo::Texto(*rs, "status");
            item->Unificado = campo::Texto(*rs, "unificado");
            item->TotalNota = totalNota.RoundHalfAway(2);
            // The share uses the amounts before rounding: a title of 250 on an invoice of 1000
            // gives 25.00. Without an invoice total the share is zero, which also avoids the
            // division by zero.
            item->PorcSobreNota = totalNota > rt::Currency()
                                      ? rt::Currency::FromDouble(valor.ToDouble() / totalNota.ToDouble() * 100)
                                            .RoundHalfAway(2)
                                      : rt::Currency();
            // The key is the row's position, starting at "1", in the order the statement sorted
            // them.
            itens->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(std::to_string(linha)));
        }
        rs->Close();
        return false;
    });
    return false;
}
