/*
 * Builds the SQL of the daily cash report over movimento_caixa and turns the results into movement
 * objects, sums and openings. The list methods mostly prepare a condition and an ordering:
 * CarregaMovimentos runs the query and Preenche makes an object of each row. The species text of a
 * movement comes either from a CASE inside the statement or from ObtenhaDescricaoEspecie, so the
 * naming rule lives in SQL and in C++ alike. Queries on movements, openings and balances are
 * limited to the store EmpresaLogada returns. Database work runs inside Protege, which hands back
 * the given fallback after an error.
 */
#include <mappers/relatorios/caixa/cMapMovimentoCaixaDiario.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/RegistroFechado.h>

#include <domain/caixa/cDPCaixa.h>
#include <domain/caixa/cDPMovimentoCaixaDiario.h>
#include <domain/caixa/dtoRelatorioCaixaDiario.h>

#include <core/cCondicao.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>

COM_REGISTER_CLASS(cMapMovimentoCaixaDiario, "Jarnel.cMapMovimentoCaixaDiario");

namespace {

// The species description of a movement as the statements write it: sales
// (history 9, 10, 11) by their pseudo-species or the joined document type TP,
// every other history by its cash species.
constexpr const char* kEspeciesVenda =
    "WHEN MC.codigo_historico IN (9,10,11) THEN (CASE MC.especie WHEN 100 THEN 'DINHEIRO' "
    "WHEN 101 THEN 'CHQ.VISTA' WHEN 102 THEN 'CANCELADO' WHEN 103 THEN 'OUTRAS' WHEN 104 THEN 'DEVOLUCAO' "
    "ELSE substring(TP.descricao,5,50) END) ";
// These thirteen texts are the same as those in the default branch of ObtenhaDescricaoEspecie; a
// change to one belongs in the other too, or the same movement is named differently from one
// report to the next. The trailing space matters, because more SQL is glued straight onto the end.
constexpr const char* kEspeciesCaixa =
    "WHEN MC.especie = 0 THEN 'NENHUM' WHEN MC.especie = 1 THEN 'DINHEIRO' WHEN MC.especie = 2 THEN 'CHQ.VISTA' "
    "WHEN MC.especie = 3 THEN 'CHQ.PRAZO' WHEN MC.especie = 4 THEN 'CARTÃO' WHEN MC.especie = 5 THEN 'DEPÓSITO' "
    "WHEN MC.especie = 6 THEN 'ANTECIPADO' WHEN MC.especie = 7 THEN 'DEVOLUCAO' "
    "WHEN MC.especie = 8 THEN 'LANCAMENTO' WHEN MC.especie = 9 THEN 'ORDEM PGTO.' "
    "WHEN MC.especie = 10 THEN 'OUTROS' WHEN MC.especie = 11 THEN 'VALE COMPRA' "
    "WHEN MC.especie = 12 THEN 'CANCELADO' ";

// The sales test has to come first, since a CASE stops at its first match: species 3 under history
// 9 takes the document type's description, while species 3 under history 1 is 'CHQ.PRAZO'. There
// is no ELSE, so a species outside 0 to 12 on a movement that is not a sale gives NULL. The
// statement using it must join tipo_documento as TP.
std::string RegraSql() { return std::string("(CASE ") + kEspeciesVenda + kEspeciesCaixa + "END)"; }

// The exits and cancellations of the grand total: a cancellation, and any
// movement no branch describes, by the document type its species names.
std::string RegraSqlEstendida() {
    // History 12 is tested before the cash species, so a cancellation with species 1 is named by
    // its document type here, where RegraSql would answer 'DINHEIRO'. Moving that WHEN after the
    // species list would change which rows of the grand total are grouped together.
    return std::string("(CASE ") + kEspeciesVenda + "WHEN MC.codigo_historico = 12 THEN trim(substring(TP.descricao, 4)) " +
           kEspeciesCaixa + "ELSE trim(substring(TP.descricao, 4)) END)";
}

// The two names are scalar subqueries rather than joins, so a missing history or account leaves a
// NULL name without dropping the movement. LIMIT 1 keeps a code registered twice from failing the
// statement. The text relies on the alias MC.
constexpr const char* kColunasMovimento =
    "MC.*,(SELECT nome FROM historico_padrao WHERE codigo =  MC.codigo_historico LIMIT 1) as nome_historico,"
    "(SELECT nome FROM plano_conta WHERE conta = MC.numero_da_conta LIMIT 1) as NomeContaContabil ";

// Types without a case, such as 3 and 4, get no ORDER BY, and their rows come in whatever order
// the database returns them.
std::string Ordem(uint8_t tipoRelatorio) {
    switch (tipoRelatorio) {
        case 0: return " ORDER BY MC.data,MC.credito_ou_debito,MC.codigo_historico,MC.numero_do_movimento,MC.especie ASC ";
        case 1:
            return " ORDER BY MC.codigo_do_cliente,MC.data,credito_ou_debito,MC.codigo_historico,MC.numero_do_movimento,"
                   "MC.especie ASC ";
        case 2: return " ORDER BY MC.data,MC.numero_da_conta,MC.numero_do_movimento ASC ";
        // descricaoespecie is the alias of the CASE column, not a table column, so this ordering
        // works only in the by-species query. ObtenhaMovimentoRelatorio keeps the two together by
        // asking for that query exactly when the type is 5.
        case 5: return " ORDER BY descricaoespecie,MC.data,MC.credito_ou_debito,MC.codigo_historico,MC.numero_do_movimento ASC";
        default: return std::string();
    }
}

// The result begins with AND, so it can only be appended to a WHERE that already holds a
// condition. A null or empty condition adds nothing.
std::string Onde(const std::shared_ptr<cCondicao>& condicao) {
    return condicao && !condicao->Vazia() ? " AND " + condicao->Sql() : std::string();
}

std::string Numero(int64_t n) { return std::to_string(n); }

// Registers, openings and balances are numbered per store: the other stores
// of the database stay out of every list and sum.
std::string DaLoja(std::string_view coluna, int32_t empresa) {
    return std::string(coluna) + " = " + Numero(empresa);
}

}  // namespace

cMapMovimentoCaixaDiario::cMapMovimentoCaixaDiario() : cMapeador("cMapMovimentoCaixaDiario", Nivel::Proprio) {}

// --- Movement lists ---

bool cMapMovimentoCaixaDiario::Preenche(rt::Collection& col, int32_t lngKey, ado::Recordset& rs, bool descricaoDaConsulta) {
    auto& u = Utl();
    auto seguroTexto = [&](std::string_view coluna) { return rt::CStr(u.TrataNulos(rs(coluna), false)); };
    auto seguroData = [&](std::string_view coluna) {
        const rt::Variant v = u.TrataNulos(rs(coluna), true);
        // An empty text stands for no date and becomes a default rt::Date, without going through
        // rt::CDate.
        return v.IsString() && rt::CStr(v).empty() ? rt::Date() : rt::CDate(v);
    };
    auto m = std::make_shared<cDPMovimentoCaixaDiario>();
    m->CodigoEmpresa = static_cast<int16_t>(campo::Longo(rs, "empresa"));
    m->Data = campo::Data(rs, "data");
    m->NumeroIdentificador = campo::Longo(rs, "numero_identificador");
    m->CodigoCaixa = static_cast<int16_t>(campo::Longo(rs, "caixa"));
    m->CodigoResponsavel = static_cast<int16_t>(campo::Longo(rs, "codigo_responsavel"));
    m->NumeroMovimento = campo::Longo(rs, "numero_do_movimento");
    m->NumeroContaContabil = campo::Texto(rs, "numero_da_conta");
    m->NomeContaContabil = seguroTexto("NomeContaContabil");
    m->NumeroContaReduzica = campo::Longo(rs, "numero_da_conta_reduzida");
    m->DigitoConta = campo::Texto(rs, "digito_da_conta");
    m->CreditoOuDebito = campo::Texto(rs, "credito_ou_debito");
    m->Valor = campo::Moeda(rs, "valor");
    m->Especie = static_cast<int16_t>(campo::Longo(rs, "especie"));
    m->CodigoHistorico = campo::Longo(rs, "codigo_historico");
    m->DescricaoHistorico = campo::Texto(rs, "nome_historico");
    // The DescricaoEspecie column exists only in the by-species query. For the plain list the text
    // is worked out here, which can cost one extra query per row when a sale or cancellation has a
    // species outside 100 to 104.
    if (descricaoDaConsulta) {
        m->DescricaoEspecie = campo::Texto(rs, "DescricaoEspecie");
    } else {
        // ObtenhaDescricaoEspecie takes non-const int16_t references, so it needs named variables
        // of that exact type; CodigoHistorico is narrowed for the call only.
        int16_t especie = m->Especie, historico = static_cast<int16_t>(m->CodigoHistorico);
        m->DescricaoEspecie = ObtenhaDescricaoEspecie(especie, historico);
    }
    m->ComplementoHistorico = rt::Trim(campo::Texto(rs, "complemento_historico"));
    m->DataEmissao = seguroData("data_de_emissao");
    m->DataVencimento = seguroData("data_do_vencimento");
    m->DataMovimentacao = campo::Data(rs, "data_movimentacao");
    m->CodigoCliente = campo::Longo(rs, "codigo_do_cliente");
    m->NomeCliente = seguroTexto("nome_do_cliente");
    m->CodigoEmitido = campo::Longo(rs, "codigo_emitido");
    m->NomeEmitido = seguroTexto("nome_emitido");
    m->TipoDocumento = static_cast<int16_t>(campo::Longo(rs, "tipo_documento"));
    m->FormaContas = static_cast<int16_t>(campo::Longo(rs, "forma_contas"));
    m->NumeroDaDuplicata = seguroTexto("numero_da_duplicata");
    m->ValorDoVencimento = campo::Moeda(rs, "valor_do_vencimento");
    m->Saldo = campo::Moeda(rs, "saldo");
    m->TipoDeLancamento = campo::Longo(rs, "tipo_de_lancamento");
    m->TipoConta = campo::Texto(rs, "tipo_conta");
    m->SerieNota = campo::Texto(rs, "serie_nota");
    m->CaixaFechado = campo::Texto(rs, "caixa_fechado");
    m->Observacoes = seguroTexto("observacoes");
    m->RelacaoPagarReceber = campo::Longo(rs, "relacao_pagar_receber");
    m->ChaveColecao = lngKey;
    // Adding is the last step, so a row that fails while its fields are read leaves nothing half
    // filled in the collection.
    col.Add(rt::Variant(m), rt::Variant(std::to_string(lngKey)));
    return true;
}

// GBRecordSet must stand on a row of a query that selects kColunasMovimento, because Preenche also
// reads nome_historico and NomeContaContabil. The cursor is not moved; that is up to the caller. A
// null collection is created before the row is read, so after an error the caller may hold a new,
// empty one.
bool cMapMovimentoCaixaDiario::PreencheObjeto(std::shared_ptr<rt::Collection>& colColecao, int32_t lngKey,
                                              const std::shared_ptr<ado::Recordset>& GBRecordSet) {
    return Protege("PreencheObjeto", false, [&] {
        if (!colColecao) colColecao = std::make_shared<rt::Collection>();
        return Preenche(*colColecao, lngKey, *GBRecordSet, false);
    });
}

bool cMapMovimentoCaixaDiario::CarregaMovimentos(std::shared_ptr<rt::Collection>& colColecao,
                                                 const std::string& condicao, std::string_view ordem, bool porEspecie) {
    // The parentheses keep an OR inside the condition from escaping the store filter: without
    // them, "empresa = 1 AND a OR b" would also let in rows of other stores that satisfy b.
    const std::string onde = " WHERE " + DaLoja("MC.empresa", EmpresaLogada()) + " AND (" + condicao + ")";
    const std::string sql =
        porEspecie ? "SELECT " + RegraSql() + " as DescricaoEspecie," + kColunasMovimento +
                         "FROM movimento_caixa MC LEFT JOIN tipo_documento TP ON MC.especie = TP.codigo" + onde +
                         std::string(ordem)
                   : std::string("SELECT ") + kColunasMovimento + "FROM movimento_caixa MC" + onde + std::string(ordem);
    RegistroFechado rs(Gerente().AbreConsulta(sql));
    // Leaving before the collection is created means that a result without rows keeps the caller's
    // pointer as it was: null stays null, and an existing collection keeps its contents.
    if (!rs || rs->Eof()) return false;
    if (!colColecao) colColecao = std::make_shared<rt::Collection>();
    // Keys restart at 1 on each call. A collection that already holds key "1" therefore makes the
    // first row fail, so callers should pass a null or empty one.
    int32_t chave = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        const int32_t k = ++chave;
        // A row that cannot be added is reported under PreencheObjeto and
        // ends the list; the rows already added stay.
        const bool ok = Protege("PreencheObjeto", false, [&] { return Preenche(*colColecao, k, *rs, porEspecie); });
        if (!ok) return false;
    }
    return true;
}

bool cMapMovimentoCaixaDiario::ObtenhaMovimentoCaixaDiario(int32_t lngNumeroMovimento,
                                                           std::shared_ptr<rt::Collection>& colColecao,
                                                           RefOpcional<std::shared_ptr<cCondicao>> strCondicao) {
    return Protege("ObtenhaMovimentoCaixaDiario", false, [&] {
        // This is a reference to the caller's own pointer, which is how the default condition
        // built below travels back. When the caller brings a condition of its own,
        // lngNumeroMovimento is not used at all.
        auto& condicao = strCondicao();
        if (!condicao || condicao->Vazia()) condicao = Igual("numero_do_movimento", lngNumeroMovimento);
        return CarregaMovimentos(colColecao, condicao->Sql(), condicao->OrderBy(), false);
    });
}

bool cMapMovimentoCaixaDiario::ObtenhaMovimentoCaixaDiarioPorEspecie(std::shared_ptr<rt::Collection>& colColecao,
                                                                     std::shared_ptr<cCondicao>& strCondicao) {
    return Protege("ObtenhaMovimentoCaixaDiarioPorEspecie", false, [&] {
        // The error is raised inside Protege, so the caller sees False, not an exception. Unlike
        // ObtenhaMovimentoCaixaDiario, there is no movement number here from which to build a
        // default condition.
        if (!strCondicao || strCondicao->Vazia()) rt::Raise(rt::errnum::InvalidProcedureCall, "Condição vazia.");
        return CarregaMovimentos(colColecao, strCondicao->Sql(), strCondicao->OrderBy(), true);
    });
}

bool cMapMovimentoCaixaDiario::ObtenhaMovimentoRelatorio(const std::shared_ptr<dtoRelatorioCaixaDiario>& dtoRelatorio,
                                                         std::shared_ptr<rt::Collection>& colColecao,
                                                         RefOpcional<bool> bolSomenteCanceladas) {
    return Protege("ObtenhaMovimentoRelatorio", false, [&] {
        const auto& d = *dtoRelatorio;
        // An opening key above zero replaces the register number as the selector. The date
        // condition below still applies in both cases, so the key narrows the list within the day
        // or period instead of replacing it.
        const std::string caixa = d.PKAberturaCaixa <= 0 ? "MC.caixa = " + Numero(d.CodigoCaixa)
                                                         : "MC.fk_aberturacaixa = " + Numero(d.PKAberturaCaixa);
        const std::string data = d.PorPeriodo ? "MC.data BETWEEN " + Data(d.Data) + " AND " + Data(d.DataFinal)
                                              : "MC.data = " + Data(d.Data);
        std::string condicao;
        // Cancellations are debits with history 12, and the two lists never overlap: the normal
        // list leaves 12 out of its debits. The species CodigoCredito is dropped from credits
        // only; a debit of that species stays in the list.
        if (bolSomenteCanceladas())
            condicao = caixa + " AND (" + data + " AND MC.credito_ou_debito = 'D' AND MC.codigo_historico = 12)";
        else
            condicao = caixa + " AND ((" + data +
                       " AND MC.credito_ou_debito = 'C' AND MC.codigo_historico NOT IN (5,8) AND MC.especie <> " +
                       Numero(d.CodigoCredito) + ") OR (" + data +
                       " AND MC.credito_ou_debito = 'D' AND MC.codigo_historico NOT IN (5,8,12)))";
        return CarregaMovimentos(colColecao, condicao, Ordem(d.TipoRelatorio), d.TipoRelatorio == 5);
    });
}

bool cMapMovimentoCaixaDiario::ObtenhaMovimentoRelatorioPorPeriodo(
    const std::shared_ptr<dtoRelatorioCaixaDiario>& dtoRelatorio, std::shared_ptr<rt::Collection>& colColecao) {
    // No register or opening is tested, so the list covers every register of the store. It also
    // keeps debits with history 12, which ObtenhaMovimentoRelatorio leaves out of its normal list,
    // and drops the species CodigoCredito from credits and debits alike.
    return Protege("ObtenhaMovimentoRelatorioPorPeriodo", false, [&] {
        const auto& d = *dtoRelatorio;
        return CarregaMovimentos(colColecao,
                                 "MC.data BETWEEN " + Data(d.Data) + " AND " + Data(d.DataFinal) +
                                     " AND MC.codigo_historico NOT IN (5,8) AND MC.especie <> " +
                                     Numero(d.CodigoCredito),
                                 Ordem(0), false);
    });
}

// The history decides how the species number is read: species 9 under history 1 is "ORDEM PGTO.",
// while under history 9 it is a document type code looked up in tipo_documento. An unknown
// species, a code without a row or a failed lookup gives an empty text. Neither argument is
// changed, although both are references.
std::string cMapMovimentoCaixaDiario::ObtenhaDescricaoEspecie(int16_t& intEspecie, int16_t& intCodigoHistorico) {
    const int16_t especie = intEspecie;
    switch (intCodigoHistorico) {
        case 9: case 10: case 11: case 12:
            switch (especie) {
                case 100: return "DINHEIRO";
                case 101: return "CHQ.VISTA/OP";
                case 102: return "CANCELADO";
                case 103: return "OUTRAS";
                case 104: return "DEVOLUCAO";
                default: break;
            }
            // The description of the sale's document type past its numbered
            // prefix ("01-", "10 -"); on a manager of its own, so the list
            // being walked is never replaced.
            return Protege("ObtenhaDescricaoEspecie", std::string(), [&] {
                cGerentePersistencia g;
                RegistroFechado rs(g.AbreConsulta("SELECT descricao FROM tipo_documento WHERE codigo = " + Numero(especie) +
                                             " ORDER BY codigo",
                                         1));
                if (!rs || rs->Eof()) return std::string();
                // Positions count from 1. A code below 10 has the three-character prefix "01-", so
                // the name starts at 4; from 10 on the prefix "10 -" takes four, so it starts at
                // 5. At most 30 characters are kept.
                return rt::Trim(rt::Mid(campo::Texto(*rs, "descricao"), especie < 10 ? 4 : 5, 30));
            });
        default:
            switch (especie) {
                case 0: return "NENHUM";
                case 1: return "DINHEIRO";
                case 2: return "CHQ.VISTA";
                case 3: return "CHQ.PRAZO";
                case 4: return "CARTÃO";
                case 5: return "DEPÓSITO";
                case 6: return "ANTECIPADO";
                case 7: return "DEVOLUCAO";
                case 8: return "LANCAMENTO";
                case 9: return "ORDEM PGTO.";
                case 10: return "OUTROS";
                case 11: return "VALE COMPRA";
                case 12: return "CANCELADO";
                default: return std::string();
            }
    }
}

// --- Sums and balances ---

rt::Currency cMapMovimentoCaixaDiario::ObtenhaValorCaixa(std::shared_ptr<dtoRelatorioCaixaDiario>& dtoRelCaixa,
                                                         bool& bolEspecie, bool& bolFiltroDocumento,
                                                         int16_t& intTipoDocumento, std::vector<int32_t>& strHistorico,
                                                         std::shared_ptr<cCondicao>& strFiltrosAdicionais) {
    return Protege("ObtenhaValorCaixa", rt::Currency(), [&] {
        const auto& d = *dtoRelCaixa;
        std::string sql = "SELECT SUM(MC.valor) AS valor FROM movimento_caixa MC ";
        // The inner join acts as a filter: movements whose code does not belong to a document type
        // of kind intTipoDocumento drop out of the sum. bolEspecie picks which movement column
        // holds that code and has no effect while bolFiltroDocumento is false.
        if (bolFiltroDocumento)
            sql += "INNER JOIN tipo_documento TP ON TP.tipo = " + Numero(intTipoDocumento) + " AND " +
                   (bolEspecie ? "MC.especie" : "MC.tipo_documento") + " = TP.codigo ";
        // One register and one day: both bounds are the report's date.
        sql += "WHERE " + DaLoja("MC.empresa", EmpresaLogada()) + " AND MC.caixa = " + Numero(d.CodigoCaixa) +
               " AND MC.data BETWEEN " + Data(d.Data) + " AND " +
               Data(d.Data);
        // An empty list means every history, and the clause has to be left out then because IN ()
        // is not valid SQL. The codes 1 and 3 become "IN (1,3)".
        if (!strHistorico.empty()) {
            std::string codigos;
            for (int32_t h : strHistorico) codigos += (codigos.empty() ? "" : ",") + Numero(h);
            sql += " AND MC.codigo_historico IN (" + codigos + ")";
        }
        sql += Onde(strFiltrosAdicionais);
        // The opening is an extra restriction: the register and the day above still have to match.
        if (d.PKAberturaCaixa > 0) sql += " AND MC.fk_aberturacaixa = " + Numero(d.PKAberturaCaixa);
        RegistroFechado rs(Gerente().AbreConsulta(sql, 1));
        // A SUM without GROUP BY returns one row even when no movement matches, with a null sum.
        // An empty day therefore normally reaches the conversion below and not this exit.
        if (!rs || rs->Eof()) return rt::Currency();
        return campo::Moeda(*rs, "valor").Round(2);
    });
}

rt::Currency cMapMovimentoCaixaDiario::ObtenhaSaldoAnterior(rt::Date& dteDataCaixa,
                                                            std::shared_ptr<cCondicao>& strFiltroCaixa) {
    return Protege("ObtenhaSaldoAnterior", rt::Currency(), [&] {
        // The same filter text goes into the query on abertura_caixa and the one on saldo_caixa,
        // so strFiltroCaixa may only name columns both tables have, without a table alias.
        const std::string data = Data(dteDataCaixa),
                          filtro = " AND " + DaLoja("empresa", EmpresaLogada()) + Onde(strFiltroCaixa);
        // While the day's first register is open, or the day has no opening, a balance dated that
        // same day may be used. Once it is closed that balance is skipped: for the 10th, closed at
        // 18:30, the search starts at the 9th.
        std::string operador = "<=";
        {
            RegistroFechado rs(Gerente().AbreConsulta("SELECT caixa,hora_fechamento FROM abertura_caixa WHERE data_abertura = " +
                                                 data + filtro +
                                                 " GROUP BY caixa,hora_fechamento ORDER BY caixa ASC",
                                             1));
            // The first register of the day already closed: only the
            // balances of earlier days count.
            if (rs && !rs->Eof()) {
                const std::string hora = rt::Trim(campo::Texto(*rs, "hora_fechamento"));
                if (!hora.empty() && hora != "0") operador = "<";
            }
        }
        // Only the first row is read, which is the latest date with a balance, summed over the
        // registers the filter lets through. Older dates are not added: with balances on the 8th
        // and the 9th, the answer is the 9th alone.
        RegistroFechado rs(Gerente().AbreConsulta("SELECT data,SUM(saldo) AS saldo FROM saldo_caixa WHERE data " + operador +
                                             " " + data + filtro + " GROUP BY data ORDER BY data DESC",
                                         1));
        if (!rs || rs->Eof()) return rt::Currency();
        return campo::Moeda(*rs, "saldo").Round(2);
    });
}

// Selects by opening key only; the register and the date in the report object are not looked at,
// so PKAberturaCaixa must be filled in. The result is formatted text, not a number, and an empty
// Variant after an error.
rt::Variant cMapMovimentoCaixaDiario::ObterVendasPrazo(std::shared_ptr<dtoRelatorioCaixaDiario>& dtoRelCaixa) {
    return Protege("ObterVendasPrazo", rt::Variant(), [&] {
        RegistroFechado rs(Gerente().AbreConsulta(
            "SELECT SUM(valor) AS valor FROM movimento_caixa WHERE " + DaLoja("empresa", EmpresaLogada()) +
            " AND fk_aberturacaixa = " + Numero(dtoRelCaixa->PKAberturaCaixa) +
            " AND valor > 0 AND codigo_historico IN (9,10,11) AND especie NOT IN (100,101) "
            "AND especie NOT IN (SELECT codigo FROM tipo_documento WHERE tipo IN (1,7))"));
        // No sale on credit is the zero sum, as the report prints it.
        const double soma = rs && !rs->Eof() ? campo::Duplo(*rs, "valor") : 0.0;
        return rt::Variant(rt::Format(rt::Variant(soma), "####,###,##0.00"));
    });
}

rt::Variant cMapMovimentoCaixaDiario::ObterTotalGeral(std::shared_ptr<dtoRelatorioCaixaDiario>& dtoRelCaixa) {
    return Protege("ObterTotalGeral", rt::Variant(), [&] {
        const auto& d = *dtoRelCaixa;
        // Without an opening key the total covers one register on one day. The choice is made once
        // and drives both conditions below, so that movements and drawer always describe the same
        // scope.
        const bool porDia = d.PKAberturaCaixa < 1;
        const int32_t empresa = EmpresaLogada();
        const std::string movimentos =
            DaLoja("MC.empresa", empresa) + " AND " +
            (porDia ? "MC.caixa = " + Numero(d.CodigoCaixa) + " AND MC.data = " + Data(d.Data)
                    : "MC.fk_aberturacaixa = " + Numero(d.PKAberturaCaixa));
        // The same scope as movimentos, in the column names of abertura_caixa: the opening is
        // pk_aberturacaixa here and fk_aberturacaixa in the movements.
        const std::string aberturas =
            DaLoja("empresa", empresa) + " AND " +
            (porDia ? "caixa = " + Numero(d.CodigoCaixa) + " AND data_abertura = " + Data(d.Data)
                    : "pk_aberturacaixa = " + Numero(d.PKAberturaCaixa));
        const std::string gaveta = cUtlGeral::LiteralDecimal(rt::Variant(d.GavetaInicial));
        // One branch per kind of movement: its rows by species, the initial
        // drawer carried on the cash row only, then grouped once more.
        auto ramo = [&](const std::string& regra, const char* valor, const char* historicos) {
            // UNION ALL matches columns by position, so each branch must list these four in this
            // order. Only the one named by valor is summed and the rest are 0: for "ValorSaidas"
            // the list is 0, 0, SUM(ValorSaidas), 0. The name passed in must be spelled exactly as
            // here, or the branch contributes nothing.
            static const char* const kColunas[] = {"ValorVenda", "ValorEntradas", "ValorSaidas", "ValorCancelamento"};
            std::string externas;
            for (const char* c : kColunas)
                externas += std::string(",") + (std::string_view(c) == valor ? "SUM(" + std::string(c) + ")" : "0") +
                            " AS " + c;
            return "SELECT Descricao,SaldoAnterior" + externas + ",SUM(Identificador) AS Identificador FROM "
                   "(SELECT " + regra + " AS Descricao,(CASE WHEN " + regra + " = 'DINHEIRO' THEN " + gaveta +
                   " ELSE 0 END)::numeric AS SaldoAnterior,SUM(MC.valor) AS " + valor +
                   ",SUM(MC.numero_identificador) AS Identificador "
                   "FROM movimento_caixa MC LEFT JOIN tipo_documento TP ON TP.codigo = MC.especie "
                   "LEFT JOIN tipo_documento_pagar TPP ON TPP.codigo = MC.especie "
                   "WHERE MC.valor > 0 AND " + movimentos + " AND " + historicos +
                   " GROUP BY " + regra + ",MC.especie,MC.data) R GROUP BY Descricao,SaldoAnterior," + valor +
                   ",Identificador";
        };
        // SaldoAnterior is a grouping column and is not summed, so a drawer repeated on the cash
        // rows of several branches is not multiplied. With a drawer of 100 and cash sales of 500,
        // entries of 50 and exits of 30, the 'DINHEIRO' row carries 100 beside the three sums and
        // adds 520 to the total. Should the drawer differ from the stored gaveta_inicial, cash
        // splits into two rows and the total stays the same.
        const std::string sql =
            "SELECT Descricao,SaldoAnterior,SUM(ValorVenda) AS ValorVenda,SUM(ValorEntradas) AS ValorEntradas,"
            "SUM(ValorSaidas) AS ValorSaidas,SUM(ValorCancelamento) AS ValorCancelamento,"
            "SUM(Identificador) AS Identificador FROM (" +
            ramo(RegraSql(), "ValorVenda", "MC.codigo_historico IN (9,10,11)") + " UNION ALL " +
            ramo(RegraSql(), "ValorEntradas", "MC.codigo_historico IN (3,1)") + " UNION ALL " +
            ramo(RegraSqlEstendida(), "ValorSaidas", "MC.codigo_historico IN (2,4) AND MC.especie <> 11") +
            " UNION ALL " + ramo(RegraSqlEstendida(), "ValorCancelamento", "MC.codigo_historico IN (12)") +
            " UNION ALL "
            "SELECT 'DINHEIRO' AS Descricao,SUM(gaveta_inicial)::numeric AS SaldoAnterior,0 AS ValorVenda,"
            "0 AS ValorEntradas,0 AS ValorSaidas,0 AS ValorCancelamento,0 AS Identificador FROM abertura_caixa WHERE " +
            aberturas + ") T GROUP BY Descricao,SaldoAnterior";
        RegistroFechado rs(Gerente().AbreConsulta(sql));
        // The drawer branch is an aggregate without GROUP BY and yields a row even without
        // movements, so an idle register normally gives zero through the loop. An empty Variant,
        // by contrast, means an error.
        if (!rs || rs->Eof()) return rt::Variant(0.0);
        // Sales and entries less exits, each row rounded before it is
        // added; cancellations and the drawer stay out of the total.
        rt::Currency total;
        // Every branch keeps only movements with valor > 0, so exits arrive as positive sums and
        // get their sign from this subtraction.
        for (; !rs->Eof(); rs->MoveNext())
            total += (campo::Moeda(*rs, "ValorVenda") + campo::Moeda(*rs, "ValorEntradas") -
                      campo::Moeda(*rs, "ValorSaidas"))
                         .Round(2);
        return rt::Variant(total.ToDouble());
    });
}

// --- Openings ---

std::shared_ptr<rt::Collection> cMapMovimentoCaixaDiario::ObterCaixas(rt::Date& dtDataInicial, rt::Date& dtDataFinal) {
    // The return type is spelled out because the lambda returns both nullptr and a shared_ptr,
    // which cannot be deduced as one type. The caller gets null for a period without openings and
    // after an error alike.
    return Protege("ObterCaixas", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        // Both dates are included in the period. The transfers are a subquery per opening, over
        // its movements of history 8 and species 0, so an opening without any is still listed,
        // with a null sum.
        RegistroFechado rs(Gerente().AbreConsulta(
            "SELECT AC.*,(SELECT SUM(MC.valor) FROM movimento_caixa MC WHERE MC.empresa = AC.empresa "
            "AND MC.fk_aberturacaixa = AC.pk_aberturacaixa AND MC.codigo_historico = 8 AND MC.especie = 0) AS "
            "transferencias FROM abertura_caixa AC WHERE " + DaLoja("AC.empresa", EmpresaLogada()) +
            " AND AC.data_abertura BETWEEN " + Data(dtDataInicial) + " AND " +
            Data(dtDataFinal) + " ORDER BY AC.data_abertura ASC,AC.hora_abertura ASC"));
        if (!rs || rs->Eof()) return nullptr;
        auto col = std::make_shared<rt::Collection>();
        for (; !rs->Eof(); rs->MoveNext()) {
            auto c = std::make_shared<cDPCaixa>();
            // This is the opening key that the sums and lists of this class expect in
            // PKAberturaCaixa.
            c->PK = campo::Longo(*rs, "pk_aberturacaixa");
            c->Terminal = campo::Longo(*rs, "caixa");
            c->CodigoFuncionario = campo::Longo(*rs, "codigo");
            c->NomeFuncionario = campo::Texto(*rs, "nome_caixa");
            c->DataAbertura = campo::Data(*rs, "data_abertura");
            c->DataFechamento = campo::Data(*rs, "data_fechamento");
            c->HoraAbertura = campo::Texto(*rs, "hora_abertura");
            c->HoraFechamento = campo::Texto(*rs, "hora_fechamento");
            c->GavetaInicial = campo::Duplo(*rs, "gaveta_inicial");
            c->GavetaFinal = campo::Duplo(*rs, "gaveta_final");
            c->Transferencia = campo::Duplo(*rs, "transferencias");
            // Keys are the positions "1", "2" and so on in opening order, not the opening's PK.
            col->Add(rt::Variant(c), rt::Variant(std::to_string(col->Count() + 1)));
        }
        return col;
    });
}
