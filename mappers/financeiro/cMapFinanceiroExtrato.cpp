// The statement of one person (open, partly settled and settled titles, one
// line each) and the overdue receivables in bands of days.

#include <mappers/financeiro/cMapFinanceiro.h>

#include <mappers/financeiro/TituloComum.h>
#include <mappers/frame/Campos.h>

#include <core/VariasLojas.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/financeiro/cDPFaixaPeriodoInadimplencia.h>
#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/financeiro/dtoExtratoFinanceiro.h>
#include <domain/financeiro/dtoRelInadimplenciaPorFaixa.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Date.h>

using namespace titulocomum;

namespace {

using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

// The cheque species of one general-cash credit row of the title. The
// statement lists several stores, so every look-up by a title's number is
// tied to the title's own store: another store numbers its titles and cash
// entries the same way.
std::string EspecieCheque(const std::string& seqCarteira) {
    // The argument is an SQL expression, usually a column of the outer row, not a value. LIMIT 1
    // keeps the subquery to a single row when a title has several cheque entries; with no ORDER
    // BY, which of them comes back is not fixed. Without such an entry the species is null.
    return "(SELECT MCG.especie FROM movimento_caixa_geral MCG WHERE MCG.credito_ou_debito = 'C' AND "
           "MCG.codigo_empresa = DP.empresa AND MCG.seq_carteira = " + seqCarteira +
           " AND MCG.especie IN (2, 3, 101) LIMIT 1)";
}

// Starts with a comma because it follows the person's columns, and needs the aliases TD, EMP and
// DP in the statement that uses it.
const char* kColunasTipoEmpresa =
    ", TD.codigo AS codigodocumento, TD.descricao AS NomeDocumento, TD.tipo AS TipoDocumento, DP.empresa AS Empresa, "
    "EMP.nome AS nome_empresa";

}  // namespace

// Builds one condition for the whole statement, leaves it in dto.Condicao and hands over to the
// receivable or the payable query. Each of them repeats that condition in every part of its union,
// so it may only name columns and aliases that all those parts have.
bool cMapFinanceiro::ObtemExtratoFinanceiro(std::shared_ptr<dtoExtratoFinanceiro>& dtoExtratoFin) {
    Protege("ObtemExtratoFinanceiro", false, [&] {
        auto& dto = prop::Definido(dtoExtratoFin);
        // The store is compared with "greater or equal", so this is a lower bound and not a choice
        // of one store: 0, also used when no company is set, takes in all stores from 0 up, and 3
        // takes store 3 and those above it.
        const int32_t empresa = dto.DPEmpresa ? dto.DPEmpresa->Codigo : 0;
        const std::string loja = std::to_string(empresa);
        const std::string pessoaCodigo = std::to_string(dto.CodigoPessoa);
        std::shared_ptr<cCondicao> filtro;
        std::string juncaoPessoa;
        std::string colunasPessoa;
        const bool fornecedor = dto.TipoDefPessoa == eTipoDefinicaoPessoa::Fornecedor;
        // The payable tables go by the alias CP and the receivable ones by DP; the optional
        // filters below get the right one through col.
        const char* a = fornecedor ? "CP." : "DP.";
        auto col = [&](const char* c) { return std::string(a) + c; };
        if (fornecedor) {
            filtro = cCondicao::E(Fixa("CP.empresa", Op::MaiorOuIgual, Como::Numero, loja),
                                  Igual("CP.codigo", dto.CodigoPessoa));
        } else {
            filtro = cCondicao::E(Fixa("DP.empresa", Op::MaiorOuIgual, Como::Numero, loja),
                                  Igual("DP.codigo_do_cliente", dto.CodigoPessoa));
            // Employees and clients share the column codigo_do_cliente, so the same code may
            // belong to either. The document type condition keeps the employee's statement to his
            // own titles. Both branches must name their columns codigopessoa and nomepessoa, which
            // the loader reads, and the LEFT JOIN keeps a title whose person is no longer
            // registered.
            if (dto.TipoDefPessoa == eTipoDefinicaoPessoa::Funcionario) {
                colunasPessoa = "(FU2.codigo) as codigopessoa,(FU2.nome) as nomepessoa";
                juncaoPessoa = " LEFT JOIN funcionario FU2 ON FU2.codigo = DP.codigo_do_cliente ";
                filtro = cCondicao::E(filtro, Igual("DP.tipo_de_documento", 8));
            } else {
                colunasPessoa = "CC.codigo AS codigopessoa, CC.razao_social AS nomepessoa";
                juncaoPessoa = " LEFT JOIN cliente CC ON CC.codigo = DP.codigo_do_cliente ";
            }
        }
        // A bearer code of 0 or less means no filter, and the same goes for the rental point.
        if (dto.CodPortador > 0) filtro = cCondicao::E(filtro, Igual(col("codigo_portador"), dto.CodPortador));
        // The rental point table is joined only in the receivable query, so this condition would
        // break the payable one.
        if (dto.Receber && dto.CodPontoLocacao > 0)
            filtro = cCondicao::E(filtro, Igual("TPL.pk_pontolocacao", dto.CodPontoLocacao));
        // The series to leave out; an empty one leaves out the titles
        // without series as well.
        filtro = cCondicao::E(filtro, Fixa(col("serie_nf"), Op::Diferente, Como::Texto, dto.Outros));
        // Must be set before either query is called, since both read the condition from the dto.
        dto.Condicao = filtro;
        if (dto.Receber) ConsultaExtratoFinanceiroReceber(dto, colunasPessoa, juncaoPessoa);
        else ConsultaExtratoFinanceiroPagar(dto);
        return false;
    });
    return false;
}

// Joins three parts that exclude one another through EXISTS tests on the settlements: open titles
// never settled ('P'), open titles with settlements ('PA') and settlements whose title is gone
// ('B'). A partly settled title therefore gives a single line with what was paid so far: with a
// value of 500 and a balance of 200 it shows 300. Its separate settlements are not listed while
// the title is open.
rt::Variant cMapFinanceiro::ConsultaExtratoFinanceiroReceber(dtoExtratoFinanceiro& dto, const std::string& colunas,
                                                             const std::string& juncaoPessoa) {
    return rt::Variant(Protege("ConsultaExtratoFinanceiroReceber", false, [&] {
        // Holds the person's join and the WHERE together, so it has to come right after the other
        // joins, and further conditions can only be added behind it with AND.
        const std::string condicao = juncaoPessoa + " WHERE " + dto.Condicao->Sql();
        const std::string pendente = "DP.numero_do_documento";
        // The union is wrapped in an outer SELECT so the sort can use the column aliases. The type
        // sorts as text: ascending gives 'B', 'P', 'PA', and descending the reverse. Ordered by
        // due date, the lines are first grouped by type; otherwise the movement date leads and the
        // type only settles ties within a day. A 'PA' line stands for several settlements, so it
        // carries 0 as its identifier and an empty bearer name.
        const std::string sql =
            MarcaVariasLojas(VariasLojas::ExtratoFinanceiro) + "SELECT * FROM ("
            // Open titles never settled.
            "SELECT " + colunas + kColunasTipoEmpresa +
            ", DP.data_de_entrada AS DataMovimento, DP.data_prorrogado, DP.vendedor, FU.nome AS NomeVendedor, "
            "DP.codigo_portador, DP.nome_portador, DP.numero_do_documento AS IDFinanceiro, DP.numero_da_duplicata, "
            "DP.numero_da_nf, DP.observacoes, DP.valor_do_vencimento AS Valor_do_vencimento, TPL.pk_pontolocacao, "
            "TPL.descricao AS nomepontolocacao, 'P' AS tipo, 0 AS Especie, DP.descontados, DP.saldo, 0 AS ValorJuros, "
            "0 AS ValorPago, 0 AS Desconto" +
            JuncoesReceber("duplicata_receber", "numero_do_documento") + condicao +
            " AND NOT EXISTS (SELECT 1 FROM duplicatas_baixadas B WHERE B.empresa = DP.empresa AND "
            "B.seq_duplicata_receber = DP.numero_do_documento)"
            // Open titles with settlements.
            " UNION ALL SELECT " + colunas + kColunasTipoEmpresa +
            ", DP.data_de_entrada AS DataMovimento, DP.data_do_vencimento AS data_prorrogado, DP.vendedor, FU.nome AS "
            "NomeVendedor, (SELECT B.codigo_portador FROM duplicatas_baixadas B WHERE B.empresa = DP.empresa AND "
            "B.seq_duplicata_receber = DP.numero_do_documento LIMIT 1) AS codigo_portador, '' AS nome_portador, 0 AS IDFinanceiro, "
            "DP.numero_da_duplicata, DP.numero_da_nf, DP.observacoes, DP.valor_do_vencimento AS Valor_do_vencimento, "
            "TPL.pk_pontolocacao, TPL.descricao AS nomepontolocacao, 'PA' AS tipo, " + EspecieCheque(pendente) +
            " AS Especie, DP.descontados, DP.saldo, 0 AS ValorJuros, DP.valor_do_vencimento - DP.saldo AS ValorPago, "
            "0 AS Desconto" +
            JuncoesReceber("duplicata_receber", "numero_do_documento") + condicao +
            " AND EXISTS (SELECT 1 FROM duplicatas_baixadas B WHERE B.empresa = DP.empresa AND "
            "B.seq_duplicata_receber = DP.numero_do_documento)"
            // Settlements whose open title no longer exists.
            " UNION ALL SELECT " + colunas + kColunasTipoEmpresa +
            ", DP.data_do_pagamento AS DataMovimento, DP.data_do_vencimento AS data_prorrogado, DP.vendedor, FU.nome "
            "AS NomeVendedor, DP.codigo_portador, DP.nome_portador, DP.numero_do_documento AS IDFinanceiro, "
            "DP.numero_da_duplicata, DP.numero_nf AS numero_da_nf, DP.observacoes, DP.valor_do_vencimento AS "
            "Valor_do_vencimento, TPL.pk_pontolocacao, TPL.descricao AS nomepontolocacao, 'B' AS tipo, " +
            EspecieCheque("DP.numero_do_documento") +
            " AS Especie, DP.descontados, DP.saldo, DP.valor_dos_juros AS ValorJuros, DP.valor_pago AS ValorPago, "
            "DP.desconto AS Desconto" +
            JuncoesReceber("duplicatas_baixadas", "seq_duplicata_receber") + condicao +
            " AND NOT EXISTS (SELECT 1 FROM duplicata_receber R WHERE R.empresa = DP.empresa AND "
            "R.numero_do_documento = DP.seq_duplicata_receber)"
            ") extrato ORDER BY " +
            std::string(dto.OrdenarDataVencimento ? "tipo ASC, data_prorrogado, datamovimento"
                                                  : "datamovimento, tipo DESC, data_prorrogado");
        return RodaExtrato(sql, dto);
    }));
}

// The payable side of the statement, with the same column names as the receivable one so that a
// single loader serves both. Open and settled bills both use the alias CP, which lets the same
// joins and condition serve each part.
rt::Variant cMapFinanceiro::ConsultaExtratoFinanceiroPagar(dtoExtratoFinanceiro& dto) {
    return rt::Variant(Protege("ConsultaExtratoFinanceiroPagar", false, [&] {
        const std::string condicao = " WHERE " + dto.Condicao->Sql();
        const std::string juncoes = " LEFT JOIN empresas EMP ON EMP.codigo = CP.empresa"
                                    " LEFT JOIN tipo_documento TD ON TD.codigo = CP.tipo_documento"
                                    " LEFT JOIN fornecedor FO ON FO.codigo = CP.codigo";
        // Payables have no seller, rental point or discounting here, so constants fill those
        // columns. The bill's own document number takes the place of numero_da_duplicata. The text
        // ends with a comma, and each part goes on with its own columns.
        const std::string comuns =
            "FO.codigo AS codigopessoa, FO.razao_social AS nomepessoa, TD.codigo AS codigodocumento, TD.descricao AS "
            "NomeDocumento, TD.tipo AS TipoDocumento, CP.empresa AS Empresa, EMP.nome AS nome_empresa, 0 AS vendedor, "
            "'' AS NomeVendedor, 0 AS pk_pontolocacao, '' AS nomepontolocacao, 0 AS descontados, CP.numero_do_documento "
            "AS numero_da_duplicata, CP.numero_nf AS numero_da_nf, CP.observacoes, CP.valor_restante AS saldo, ";
        // The cash entry's number is cast to text because a bill is matched by its document
        // number, a text, and not by a numeric key as the receivables are.
        const std::string especieDoDocumento =
            "(SELECT MCG.especie FROM movimento_caixa_geral MCG WHERE MCG.credito_ou_debito = 'C' AND "
            "MCG.codigo_empresa = CP.empresa AND CAST(MCG.seq_carteira AS varchar) = CP.numero_do_documento AND "
            "MCG.especie IN (2, 3, 101) LIMIT 1)";
        // DISTINCT folds settled rows that are equal in every listed column into one line. Ordered
        // by due date, the date comes first here and the type after it, unlike the receivable
        // statement, which groups by type first.
        const std::string sql =
            MarcaVariasLojas(VariasLojas::ExtratoFinanceiro) + "SELECT * FROM ("
            "SELECT " + comuns +
            "CP.data_de_entrada AS DataMovimento, CP.data_prorrogacao AS data_prorrogado, CP.codigo_portador, "
            "CP.nome_portador, CP.sequencia AS IDFinanceiro, CP.valor AS Valor_do_vencimento, 'P' AS tipo, 0 AS "
            "Especie, 0 AS ValorJuros, 0 AS ValorPago, 0 AS Desconto FROM contas_apagar CP" + juncoes + condicao +
            " UNION ALL SELECT DISTINCT " + comuns +
            "CP.data_de_entrada AS DataMovimento, CP.data_do_vencimento AS data_prorrogado, CP.codigo_portador, '' AS "
            "nome_portador, 0 AS IDFinanceiro, CP.valor_a_pagar AS Valor_do_vencimento, 'PA' AS tipo, " +
            especieDoDocumento +
            " AS Especie, 0 AS ValorJuros, 0 AS ValorPago, 0 AS Desconto FROM contas_pagas CP" +
            juncoes + condicao +
            " AND NOT EXISTS (SELECT 1 FROM contas_apagar A WHERE A.empresa = CP.empresa AND "
            "A.sequencia = CP.seq_contas_apagar)"
            " UNION ALL SELECT DISTINCT " + comuns +
            "CP.data_da_baixa AS DataMovimento, CP.data_do_vencimento AS data_prorrogado, CP.codigo_portador, "
            "CP.nome_portador, CP.sequencia AS IDFinanceiro, CP.valor_a_pagar AS Valor_do_vencimento, 'B' AS tipo, " +
            especieDoDocumento +
            " AS Especie, CP.valor_juros AS ValorJuros, CP.valor_pago AS ValorPago, CP.desconto AS Desconto FROM "
            "contas_pagas CP" + juncoes + condicao +
            ") extrato ORDER BY " +
            std::string(dto.OrdenarDataVencimento ? "data_prorrogado, tipo DESC, datamovimento"
                                                  : "datamovimento, tipo DESC, data_prorrogado");
        return RodaExtrato(sql, dto);
    }));
}

// The statement query run and its rows loaded; false when it gave none.
bool cMapFinanceiro::RodaExtrato(const std::string& sql, dtoExtratoFinanceiro& dto) {
    auto rs = Consulta(sql);
    if (!rs) return false;
    // An empty result is closed here; one with rows is closed by the loader once it has read them
    // all.
    if (rs->Eof()) {
        rs->Close();
        return false;
    }
    return PreencheObjetoExtratoFinanceiro(*rs, dto);
}

// The rows come from the titles of every program that writes them: a
// column left empty never stops the statement. An empty date reads as none
// (it prints empty), an empty amount or code as 0, an empty text as empty;
// the person, seller, rental point and species keep the core's null rule.
bool cMapFinanceiro::PreencheObjetoExtratoFinanceiro(ado::Recordset& rs, dtoExtratoFinanceiro& dto) {
    return Protege("PreencheObjetoExtratoFinanceiro", false, [&] {
        auto& u = Utl();
        auto linhas = dto.colTitulos();
        for (; !rs.Eof(); rs.MoveNext()) {
            auto t = std::make_shared<cDPFinanceiro>();
            t->Receber = dto.Receber;
            t->DPPessoa()->Codigo = rt::CLng(Nulo(u, rs, "codigopessoa"));
            t->DPPessoa()->RazaoSocial = rt::CStr(Nulo(u, rs, "nomepessoa"));
            t->DPTipoDocumento()->Codigo = campo::Longo(rs, "codigodocumento");
            // DefinePessoa takes no arguments, so whatever it depends on must already be in the
            // title: the direction, the person and the document type's code are set before it.
            t->DefinePessoa();
            t->DPTipoDocumento()->Descricao(campo::Texto(rs, "NomeDocumento"));
            t->DPTipoDocumento()->tipo = static_cast<TipoDocumento>(campo::Longo(rs, "TipoDocumento"));
            t->DPEmpresa()->Codigo = campo::Longo(rs, "Empresa");
            t->DPEmpresa()->Nome = campo::Texto(rs, "nome_empresa");
            // DataMovimento is the entry date on 'P' and 'PA' lines but the payment date on 'B'
            // lines, so DataEntrada does not mean the same on every line.
            t->DataEntrada = campo::Data(rs, "DataMovimento");
            t->DataProrrogado = campo::Data(rs, "data_prorrogado");
            t->DPFuncionario()->Codigo = campo::Longo(rs, "vendedor");
            t->DPFuncionario()->DPPessoa()->RazaoSocial = rt::CStr(Nulo(u, rs, "NomeVendedor"));
            t->DPPortador()->Codigo = campo::Longo(rs, "codigo_portador");
            t->DPPortador()->NomeBanco = campo::Texto(rs, "nome_portador");
            t->IDFinanceiro = campo::Longo(rs, "IDFinanceiro");
            t->NumeroDuplicata = campo::Texto(rs, "numero_da_duplicata");
            t->NumeroNF = campo::Texto(rs, "numero_da_nf");
            t->Observacoes = campo::Texto(rs, "Observacoes");
            t->ValorVencimento = campo::Moeda(rs, "Valor_do_vencimento");
            t->DPPontoLocacao()->Identificador = rt::CLng(Nulo(u, rs, "pk_pontolocacao"));
            t->DPPontoLocacao()->Descricao = rt::CStr(Nulo(u, rs, "nomepontolocacao"));
            const std::string tipo = campo::Texto(rs, "tipo");
            // The title carries the line's type code in Impresso and, just below, the cheque
            // species in LiquidacaoTitulos; neither field has its usual meaning in a statement.
            t->Impresso = tipo;
            t->LiquidacaoTitulos = rt::CLng(Nulo(u, rs, "Especie"));
            t->Descontados = campo::Longo(rs, "Descontados");
            t->Saldo = campo::Moeda(rs, "Saldo");
            // A pending line leaves discount, interest and paid value as the new title has them.
            if (tipo == "P") {
                t->SituacaoTit = eTipoStatusTitFin::Pendentes;
            } else {
                t->SituacaoTit = tipo == "PA" ? eTipoStatusTitFin::BaixadosParcialmente : eTipoStatusTitFin::Baixados;
                t->ValorDesconto = campo::Moeda(rs, "Desconto");
                t->ValorDosJuros = campo::Moeda(rs, "ValorJuros");
                if (tipo == "B") {
                    t->ValorPago = campo::Moeda(rs, "ValorPago");
                    // Works because the movement date of a settled line is its payment date,
                    // already read into DataEntrada.
                    t->DataPagamento = t->DataEntrada;
                } else {
                    // Worked out from the title and not read from the row, since the payable query
                    // gives 0 as the paid value of its 'PA' lines. A value of 500 with a balance
                    // of 200 gives 300.
                    t->ValorPago = t->ValorVencimento - t->Saldo;
                }
            }
            // The key follows the collection's size, so lines added to a collection that already
            // has some do not restart at "1".
            linhas->Add(rt::Variant(rt::ObjectPtr(t)), rt::Variant(std::to_string(linhas->Count() + 1)));
        }
        rs.Close();
        return true;
    });
}

// Counts and sums the overdue receivables per band of days, with one query for each band. The
// bands run back from today without gaps or overlaps, and each takes its limits from the one
// before it, so they must be worked out in order.
std::shared_ptr<rt::Collection> cMapFinanceiro::ObtemDadosInadimplenciaPorFaixaPeriodo(
    std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo) {
    return Protege("ObtemDadosInadimplenciaPorFaixaPeriodo", std::shared_ptr<rt::Collection>(), [&] {
        const auto& faixa = prop::Definido(DPFaixaPeriodo);
        auto faixas = std::make_shared<rt::Collection>();
        const double hoje = rt::Today().ToDouble();
        double posterior = 0;
        double anterior = 0;
        // The extra turn is the open band for everything older. With QtdeInicial 1, QtdeDiasFaixa
        // 30 and QtdeFaixas 3, the bands cover 1 to 30, 31 to 60 and 61 to 90 days overdue, and
        // the fourth takes 91 days and more.
        for (int32_t i = 1; i <= faixa.QtdeFaixas + 1; ++i) {
            if (i == 1) {
                posterior = hoje - faixa.QtdeInicial;
                anterior = hoje - faixa.QtdeDiasFaixa;
            } else if (i <= faixa.QtdeFaixas) {
                // BETWEEN includes both ends, so the next band starts one day before the last one
                // ended; otherwise the titles due on that day would be counted twice.
                posterior = anterior - 1;
                anterior = anterior - faixa.QtdeDiasFaixa;
            } else {
                posterior = anterior - 1;
                // The oldest band has no real lower limit; 1900-01-01 stands in for one, and a
                // title due before that date would be left out.
                anterior = rt::DateSerial(1900, 1, 1).ToDouble();
            }
            const rt::Date dataPosterior(posterior), dataAnterior(anterior);
            // Every store of the database, but only the titles still owing:
            // a settled title is no longer overdue.
            const std::string sql =
                MarcaVariasLojas(VariasLojas::InadimplenciaPorFaixa) +
                "SELECT count(numero_do_documento) AS qtde_titulos, sum(saldo) AS valor_titulos FROM "
                "duplicata_receber WHERE saldo > 0 AND data_prorrogado BETWEEN " +
                rt::CStr(Utl().FormataData(rt::Variant(dataAnterior))) + " AND " +
                rt::CStr(Utl().FormataData(rt::Variant(dataPosterior)));
            auto rs = Consulta(sql, 1);
            // A band that cannot be read stops the whole report instead of showing as one with no
            // titles.
            if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível ler a faixa " + std::to_string(i) + ".");
            auto banda = std::make_shared<dtoRelInadimplenciaPorFaixa>();
            banda->Identificador = i;
            // DataInicial is the later date of the band and DataFinal the earlier one, the reverse
            // of their order in the query. QtdeDias holds the configured width on every band, the
            // open one included.
            banda->DataInicial = dataPosterior;
            banda->DataFinal = dataAnterior;
            banda->QtdeDias = faixa.QtdeDiasFaixa;
            if (!rs->Eof()) {
                banda->QtdeTitulos = campo::Longo(*rs, "qtde_titulos");
                // A sum over no titles is null, and it reads as 0 here, so an empty band still
                // appears in the report with zero titles and zero value.
                banda->ValorTitulos = campo::Moeda(*rs, "valor_titulos");
            }
            rs->Close();
            faixas->Add(rt::Variant(rt::ObjectPtr(banda)), rt::Variant(std::to_string(i)));
        }
        return faixas;
    });
}
