// The statement of the financial report: fixed fragments chosen by the
// filter's option words, joined in order, with the caller's values as
// literals only.

#include <mappers/relatorios/financeiro/cMapRelatoriosFinanceiro.h>

#include <mappers/relatorios/FiltroRelatorio.h>

#include <domain/financeiro/cDPConsultasFinanceiro.h>

#include <core/VariasLojas.h>
#include <core/cUtlGeral.h>

#include <rt/Convert.h>
#include <rt/Error.h>

namespace {

// Chooses between the open tables and the settled ones for most steps. Any word other than
// "Pendentes", an empty one included, counts as settled, so table, key column and condition
// columns have to be switched by the same answer.
bool Pendentes(const cDPConsultasFinanceiro& f) {
    return f.Status == "Pendentes";
}

// The grouping words of the grouped view; "Geral" groups nothing and lists
// the titles one by one.
void ConfereAgrupamento(const cDPConsultasFinanceiro& f, std::initializer_list<std::string_view> palavras) {
    // Exact comparison, accents included. The SELECT head of a grouped statement comes from an if
    // chain with no closing else; raising here keeps an unlisted word from producing a statement
    // without its head. The raise happens inside a Passo, so it ends as an empty statement.
    for (auto p : palavras)
        if (f.tipo == p) return;
    rt::Raise(rt::errnum::InvalidProcedureCall, "Agrupamento do relatório inválido: " + f.tipo + ".");
}

// True when suppliers are picked or when the filter asks for suppliers alone. ObterSQLPagar tests
// suppliers, then carriers, then employees, and the first that holds decides which table is joined
// as TP. The collection is dereferenced without a test, so it must exist even when nothing was
// picked.
bool ComFornecedores(const cDPConsultasFinanceiro& f) {
    return f.Fornecedores()->Count() > 0 || f.ApenasFornecedores;
}
bool ComTransportadoras(const cDPConsultasFinanceiro& f) {
    return f.Transportadoras()->Count() > 0 || f.ApenasTransportadoras;
}
bool ComFuncionarios(const cDPConsultasFinanceiro& f) {
    return f.Funcionario()->Count() > 0 || f.ApenasFuncionarios;
}

// One mixed-payment row per title: a title paid through several terminals
// has several rows there, and joining them all would repeat the title (and
// add it again into every sum). The terminal read is the lowest one.
std::string MistoDoTitulo(std::string_view colunaTitulo) {
    // DISTINCT ON keeps the first row of each store and title in the ORDER BY order, so the ORDER
    // BY has to begin with the same two columns; fk_pos after them makes the lowest terminal the
    // first. A title with terminals 5 and 3 gives one row with 3. A row without a terminal sorts
    // last in PostgreSQL and is taken only when the title has no other.
    const std::string c(colunaTitulo);
    return "(SELECT DISTINCT ON (fk_empresa, " + c + ") fk_empresa, " + c +
           ", fk_pos FROM tb_movimento_financeiro_misto "
           "WHERE " +
           c + " IS NOT NULL ORDER BY fk_empresa, " + c + ", fk_pos)";
}

// The joins every receivables statement shares after the document type;
// chave is the column of the open title's number.
std::string JuncoesReceber(const std::string& chave) {
    // LEFT joins throughout, so a title without bearer, client, terminal or rental point stays in
    // the report with NULLs. The order matters: the point (TPL) is reached through the title's
    // link (TFPL), and the client's link (TCPL) needs both the client and the point. The
    // conditions name BC and TCPL, so these aliases must not change.
    return " LEFT JOIN banco BC ON BC.codigo = DP.codigo_portador "
           " LEFT JOIN cliente CC ON CC.codigo = DP.codigo_do_cliente "
           " LEFT JOIN empresas EMP ON EMP.codigo = DP.empresa "
           " LEFT JOIN " +
           MistoDoTitulo("fk_contasareceber") +
           " TMFM ON TMFM.fk_empresa = DP.empresa and TMFM.fk_contasareceber = " + chave +
           " LEFT JOIN cadastro_pos POS ON POS.pk_codigo = TMFM.fk_pos "
           " LEFT JOIN tb_financeiro_pontolocacao TFPL ON TFPL.pk_empresa = DP.empresa and TFPL.fk_financeiro = " +
           chave +
           " LEFT JOIN tb_ponto_locacao TPL ON TPL.pk_pontolocacao = TFPL.fk_pontolocacao "
           " LEFT JOIN tb_cliente_pontolocacao TCPL ON CC.codigo = TCPL.fk_cliente AND TCPL.fk_pontolocacao = "
           "TPL.pk_pontolocacao ";
}

// The rental-point link of the receivables conditions, for a statement
// that does not carry the per-title joins (the product-group split).
std::string JuncoesCondicaoReceber(const std::string& chave) {
    // Brings the aliases the shared conditions use (BC, CC, TCPL) and the two links that lead to
    // TCPL, but no store or terminal. The lower-case dp is the DP of the conditions, since
    // unquoted names are folded to one case.
    return " left join banco BC on BC.codigo = dp.codigo_portador"
           " left join cliente CC on CC.codigo = dp.codigo_do_cliente"
           " left join tb_financeiro_pontolocacao TFPL on TFPL.pk_empresa = dp.empresa and TFPL.fk_financeiro = " +
           chave +
           " left join tb_ponto_locacao TPL on TPL.pk_pontolocacao = TFPL.fk_pontolocacao"
           " left join tb_cliente_pontolocacao TCPL on CC.codigo = TCPL.fk_cliente and TCPL.fk_pontolocacao = "
           "TPL.pk_pontolocacao";
}

}  // namespace

// Decided by exclusion: any view word other than "Analítico", even an empty one, is grouped unless
// the type is "Geral". The head, the tail and the statement's assembly all ask this same question;
// a different answer in one of them would join a per-title head to a GROUP BY tail.
bool cMapRelatoriosFinanceiro::Agrupado(const cDPConsultasFinanceiro& f) {
    return f.Visualizacao != "Analítico" && f.tipo != "Geral";
}

template <class F>
std::string cMapRelatoriosFinanceiro::Passo(std::string_view procedimento, F&& corpo) {
    // Set after corpo returns, because the text alone cannot tell a failure from an unused filter:
    // both are empty. An empty client list gives "" with feito true, a refused value gives "" with
    // feito false.
    bool feito = false;
    std::string texto = Protege(procedimento, std::string(), [&] {
        std::string t = corpo();
        feito = true;
        return t;
    });
    // The flag is only raised here, never cleared. Steps nest, and an outer step goes on normally
    // with the empty text of a failed inner one, so this flag is what carries the failure up to
    // the method that returns the statement.
    if (!feito) montagemFalhou_ = true;
    return texto;
}

std::string cMapRelatoriosFinanceiro::ConstruirSQLRelatorioFinanceiro(const cDPConsultasFinanceiro& f) {
    // Cleared once per statement, before the first step. Without it one refused filter would keep
    // emptying the later statements of the same object.
    montagemFalhou_ = false;
    std::string sql = Passo("ConstruirSQLRelatorioFinanceiro", [&] {
        if (f.Receber) {
            // The per-title head ends in its joins, so the WHERE is supplied here. Its condition
            // on EMP.codigo also drops titles whose store is not registered, although the store is
            // joined with a LEFT JOIN. The condition text that follows begins with AND or with a
            // blank and AND, so something has to stand before it.
            if (!Agrupado(f))
                return ObterSQLReceberAnalitico(f) + " WHERE DP.empresa = EMP.codigo " + ObterSQLCondicaoReceber(f) +
                       ObterOrdenacaoReceber(f);
            // The grouped head already ends in " WHERE ", so the filter text, which opens without
            // AND, must come next. The condition text ends with the same filter again; repeating
            // conditions joined by AND leaves the same rows.
            return ObterSQLReceber(f) + ObterSQLFiltroReceber(f) + ObterSQLCondicaoReceber(f) +
                   ObterOrdenacaoReceber(f);
        }
        // Both payable views end their head in "WHERE ", so one order serves them: the filter
        // opens the condition, the period text adds to it with AND, and the GROUP BY or ORDER BY
        // closes the statement.
        return ObterSQLPagar(f) + ObterSQLFiltroPagar(f) + ObterSQLCondicaoPagar(f) + ObterOrdenacaoPagar(f);
    });
    // Tested after all the steps have run, since a failure in any of them may have left a text
    // that still looks like a valid statement. A refused filter gives a wholly empty text, without
    // the mark in front.
    return montagemFalhou_ ? std::string() : MarcaVariasLojas(VariasLojas::RelatorioFinanceiro) + sql;
}

// ------------------------------------------------------------ receivables

std::string cMapRelatoriosFinanceiro::ObterSQLReceberAnalitico(const cDPConsultasFinanceiro& f) {
    return Passo("ObterSQLReceberAnalitico", [&] {
        const bool baixados = f.Status == "Baixados";
        std::string s = "SELECT DP.empresa,DP.codigo_portador,DP.numero_da_duplicata,DP.codigo_do_cliente,";
        s += " CC.Telefone,DP.nome_do_cliente,DP.data_de_emissao,DP.data_do_vencimento,";
        s += " CC.cgc,CC.juros,CC.multa,DP.Valor_do_vencimento,DP.tipo_de_documento,";
        // The two tables spell some columns differently. The document name gets one alias for
        // both, but the invoice number keeps its own name: numero_da_nf for an open title,
        // numero_nf for a settled one, so code reading the rows has to know the status. Payment
        // date, discount and amount paid exist in the settled form alone.
        if (!baixados)
            s +=
                "(DP.numero_do_documento) as numero_do_documento,DP.data_prorrogado,DP.nome_do_documento,"
                "DP.numero_pedido,DP.numero_da_nf,(CASE WHEN TD.tipo = 4 THEN TRUE ELSE FALSE END) as CreditoCliente, ";
        else
            s += "(DP.numero_do_documento) as numero_do_documento,(DP.data_do_pagamento) as data_do_pagamento,"
                 "(DP.Desconto)as desconto,(DP.valor_pago) as valor_pago,DP.nome_documento as nome_do_documento,"
                 "DP.numero_pedido,DP.numero_nf,(CASE WHEN TD.tipo = 4 THEN TRUE ELSE FALSE END) as CreditoCliente, ";
        s += " DP.Saldo as saldo,DP.observacoes, ";
        // Interest is valor_juros in the open table and valor_dos_juros in the settled one; the
        // alias gives the rows a single name.
        s += Pendentes(f) ? "(valor_juros)" : " (valor_dos_juros)";
        s += " as valor_dos_juros,";
        s += " (EMP.nome) AS nome_empresa,(POS.descricao) AS descpos,TPL.pk_pontolocacao,(TPL.descricao) AS "
             "nomepontolocacao";
        // A settled title is known by its own sequence number, not by the document number. The
        // terminal and rental-point tables are joined on this key, so it must change together with
        // the table below.
        const std::string chave = baixados ? "DP.seq_duplicata_receber" : "DP.numero_do_documento";
        s += baixados ? " FROM duplicatas_baixadas DP " : " FROM duplicata_receber DP ";
        s += " LEFT JOIN tipo_documento TD ON TD.codigo = DP.tipo_de_documento ";
        return s + JuncoesReceber(chave);
    });
}

std::string cMapRelatoriosFinanceiro::ObterSQLReceber(const cDPConsultasFinanceiro& f) {
    return Passo("ObterSQLReceber", [&] {
        // Checked before anything is built, because the chain that picks the SELECT head covers
        // just these four words.
        ConfereAgrupamento(f, {"Data", "Cliente", "Ponto Locação", "Tipo Documento"});
        const bool aberto = Pendentes(f);
        // The settled table's due date is delivered under the name data_prorrogado, so the rows
        // have the same column for both statuses. ObterOrdenacaoReceber relies on this alias when
        // it groups.
        const std::string vencimento = aberto ? "DP.data_prorrogado," : "DP.data_do_vencimento as data_prorrogado,";
        std::string s;
        // The grouping word is not the whole key: due date, document type and notes are selected
        // too and therefore also grouped, except that "Tipo Documento" has no due date. One issue
        // date with two due dates gives two rows. Each plain column here needs its match in
        // ObterOrdenacaoReceber, or the database refuses the statement.
        if (f.tipo == "Data")
            s = "SELECT DP.data_de_emissao," + vencimento + "DP.tipo_de_documento,";
        else if (f.tipo == "Cliente")
            s = "SELECT DP.nome_do_cliente,DP.codigo_do_cliente," + vencimento + "DP.tipo_de_documento,";
        else if (f.tipo == "Ponto Locação")
            s = "SELECT (EMP.nome) AS nome_empresa," + vencimento + "DP.tipo_de_documento,";
        else if (f.tipo == "Tipo Documento")
            s = "SELECT (EMP.nome) AS nome_empresa,DP.tipo_de_documento,(TD.descricao) AS nome_documento, ";
        if (aberto) {
            s += "COUNT(DP.numero_do_documento) As QtdTitulo,SUM(DP.valor_do_vencimento) As SubTotal,SUM(DP.saldo) As "
                 "Saldo, DP.observacoes ";
        } else {
            // A title settled without a balance or interest (NULL) still
            // counts its face value and its shortfall.
            using relatorios::ValorOuZero;
            // Shortfall of the group: face value plus interest minus the amount paid. Face 100,
            // interest 5 and paid 95 give 10; paid 110 gives -5, meaning more was received than
            // was due.
            const std::string falta = "SUM((" + ValorOuZero("DP.valor_do_vencimento") + " + " +
                                      ValorOuZero("DP.valor_dos_juros") + ") - " + ValorOuZero("DP.valor_pago") + ")";
            // For settled titles the subtotal is the part that was settled, not the face value: a
            // title of 100 with a balance of 30 adds 70. In the open form above, SubTotal is the
            // full face value.
            s += "COUNT(DP.numero_do_documento) As QtdTitulo,SUM(" + ValorOuZero("DP.valor_do_vencimento") + " - " +
                 ValorOuZero("DP.saldo") + ") As SubTotal,SUM(DP.saldo) As Saldo , ";
            s += " SUM(valor_dos_juros) as valor_juros,";
            // Picks the discount shown for the group. With a balance still open, or with more
            // received than due, the recorded discounts are summed; otherwise the shortfall itself
            // is the discount. Two titles of 100 with no balance or interest, paid 190 in all,
            // show 10. If every balance is NULL the first test is not true and the shortfall
            // decides.
            s += " CASE WHEN SUM(DP.saldo) > 0 THEN SUM(DP.desconto) ";
            s += " WHEN " + falta + " < 0 THEN SUM(DP.desconto)";
            s += " else ";
            s += " " + falta + " END AS valor_desconto, ";
            s += " SUM(DP.valor_pago) AS valor_pago, DP.observacoes ";
        }
        // Same pairing of key and table as in the per-title statement: document number for open
        // titles, sequence number for settled ones.
        const std::string chave = aberto ? "DP.numero_do_documento" : "DP.seq_duplicata_receber";
        s += aberto ? " FROM duplicata_receber DP " : " FROM duplicatas_baixadas DP ";
        // INNER here but LEFT in the per-title statement: a title whose document type is not
        // registered is listed one by one, yet counted in no group.
        s += "INNER JOIN tipo_documento TD ON TD.codigo = DP.tipo_de_documento ";
        return s + JuncoesReceber(chave) + " WHERE ";
    });
}

// Both ends are included, and an initial date after the final one matches nothing. The text starts
// with AND, so it cannot open a WHERE. This is not a step of its own: a text that is no date
// raises through to the condition step that called it, which reports it under its name.
std::string cMapRelatoriosFinanceiro::Periodo(std::string_view coluna, const cDPConsultasFinanceiro& f) {
    return " AND " + std::string(coluna) + " BETWEEN " + relatorios::DataDoFiltro(f.Inicial) + " AND " +
           relatorios::DataDoFiltro(f.Final) + " ";
}

std::string cMapRelatoriosFinanceiro::ObterSQLCondicaoReceber(const cDPConsultasFinanceiro& f) {
    return Passo("ObterSQLCondicaoReceber", [&] {
        std::string s;
        static const std::pair<const char*, const char*> kPeriodos[] = {
            {"Emissão", "DP.data_de_emissao"},   {"Remessa", "DP.data_remessa"},
            {"Entrada", "DP.data_de_entrada"},   {"Vencimento", "DP.data_do_vencimento"},
            {"Baixa", "DP.data_do_pagamento"},   {"Alteração", "DP.data"},
            {"Prorrogado", "DP.data_prorrogado"}};
        // An open title has no settlement date and a settled one keeps no
        // extended due date: there the option is left out.
        const bool aberto = Pendentes(f);
        // Each word stands once in the table, so at most one period is added. An unknown or empty
        // word, or one skipped for the status, adds none, and the report then covers all dates:
        // "Baixa" with open titles is not limited by Inicial and Final.
        for (const auto& [palavra, coluna] : kPeriodos) {
            if (f.Periodo != palavra) continue;
            if ((aberto && f.Periodo == "Baixa") || (!aberto && f.Periodo == "Prorrogado")) continue;
            s += Periodo(coluna, f);
        }

        // A title without a marker is no return.
        if (!aberto && !f.BaixaDevolucao) s += " AND COALESCE(DP.perdidos, '') <> 'D'";

        // One restriction at most, the first flag set in this order. For settled titles
        // ApenasDevolucao needs BaixaDevolucao set as well, since the condition above otherwise
        // excludes the very marker asked for here and no row is left.
        if (f.ApenasDevolucao)
            s += " AND DP.perdidos = 'D'";
        else if (f.ApenasCredito)
            s += " AND DP.tipo_de_documento = 12 ";
        else if (f.ApenasDescontados)
            s += " AND DP.descontados = 1 ";
        else if (f.ApenasLiqTitulos)
            s += " AND DP.liquidacao_titulos = 1 ";
        else if (f.ApenasVendas)
            // A sale writes its titles without a marker (the species
            // transfer marks the settled copy of one "EC"): the titles that
            // are neither generated automatically ("G") nor settled by a
            // return ("D").
            s += " AND COALESCE(DP.perdidos, '') NOT IN ('G', 'D') ";

        // Each of these flags takes titles out when set, and the first that applies ends the
        // chain. The bearer test also drops titles without a registered bearer, because NULL = 0
        // is not true. ComDescontado gives way to ApenasDescontados, as the two conditions
        // together would leave nothing.
        if (f.ComPrevInativa)
            s += " AND BC.previsao_inativa = 0 ";
        else if (f.ComDescontado && !f.ApenasDescontados)
            s += " AND COALESCE(DP.descontados, 0) <> 1";
        else if (f.ComLiquidada)
            s += " AND DP.liquidacao_titulos = 0 ";

        // ApenasCredito is tested again because the other branch excludes type 12, the one it asks
        // for. Type 8 is left out in both branches, and a title with no type fails the > 0 test.
        if (f.ComCredito || f.ApenasCredito)
            s += " AND DP.tipo_de_documento > 0 AND DP.tipo_de_documento NOT IN (8) ";
        else
            s += " AND DP.tipo_de_documento > 0 AND DP.tipo_de_documento NOT IN (8,12)";

        // TCPL comes from a LEFT JOIN, so a title without a rental point, or whose client has no
        // link to it, has NULL here and is dropped by either word. Any other word adds no
        // condition and keeps those titles.
        if (f.RelacaoPontoLocacao == "Ativa")
            s += " AND TCPL.inativo = '0'";
        else if (f.RelacaoPontoLocacao == "Inativa")
            s += " AND TCPL.inativo = '1'";

        // The filter text opens without AND, so it is supplied here. The product-group split
        // receives all its list filters through this line.
        return s + " AND " + ObterSQLFiltroReceber(f);
    });
}

std::string cMapRelatoriosFinanceiro::ObterSQLFiltroReceber(const cDPConsultasFinanceiro& f) {
    return Passo("ObterSQLFiltroReceber", [&] {
        // The test on the store opens the condition so that each filter after it can begin with
        // AND. A filter added to this chain must give either an empty text or one starting with "
        // AND ".
        return "DP.empresa >= '0'" + ObterFiltroCliente(f) + ObterFiltroVendedor(f) + ObterFiltroDocumento(f) +
               ObterFiltroCidade(f) + ObterFiltroPortador(f) + ObterFiltroUsuario(f) + ObterFiltroRegiao(f) +
               ObterFiltroConvenio(f) + ObterFiltroObservacao(f) + ObterFiltroNota(f) + ObterFiltroValor(f) +
               ObterFiltroGrupoProduto(f);
    });
}

std::string cMapRelatoriosFinanceiro::ObterOrdenacaoReceber(const cDPConsultasFinanceiro& f) {
    return Passo("ObterOrdenacaoReceber", [&]() -> std::string {
        const bool aberto = Pendentes(f);
        // Per-title view. "Data" sorts open titles by issue date and settled ones by payment date,
        // while the other words use seguinte: due date for open titles, issue date for settled
        // ones. A word outside the four gives no ORDER BY at all, so AgruparEmpresa has no effect
        // there either.
        if (!Agrupado(f)) {
            const std::string emissao = " data_de_emissao ASC,numero_pedido ASC,numero_do_documento ASC ";
            const std::string vencimento = " data_do_vencimento ASC,numero_pedido ASC,numero_do_documento ASC ";
            const std::string seguinte = aberto ? vencimento : emissao;
            std::string ordem;
            if (f.tipo == "Data")
                ordem = aberto ? emissao : "data_do_pagamento ASC,seq_duplicata_receber ASC, numero_pedido ASC ";
            else if (f.tipo == "Cliente")
                // Two clients of one name do not interleave: the layouts
                // group by the client.
                ordem = "nome_do_cliente,DP.codigo_do_cliente," + seguinte;
            else if (f.tipo == "Ponto Locação")
                ordem = "TPL.pk_pontolocacao," + seguinte;
            else if (f.tipo == "Geral")
                ordem = seguinte;
            else
                return std::string();
            // The store of the title: the bare name would also name the
            // client's and the document type's store column.
            return " ORDER BY " + std::string(f.AgruparEmpresa ? " DP.empresa ASC, " : "") + ordem;
        }
        // For settled titles data_prorrogado is just the output name of the due date, so it is
        // grouped without the DP prefix; with the prefix it would ask the settled table for a
        // column it does not keep.
        const std::string vencimento = aberto ? "DP.data_prorrogado," : "data_prorrogado,";
        if (f.tipo == "Data")
            return " GROUP BY DP.data_de_emissao," + vencimento + "DP.tipo_de_documento,DP.observacoes " +
                   " ORDER BY DP.data_de_emissao";
        // Name and code are both in the key, so two clients of the same name keep separate rows
        // and separate sums.
        if (f.tipo == "Cliente")
            return " GROUP BY DP.nome_do_cliente,DP.codigo_do_cliente," + vencimento +
                   "DP.tipo_de_documento,DP.observacoes ORDER BY DP.nome_do_cliente,DP.codigo_do_cliente";
        if (f.tipo == "Ponto Locação")
            return " GROUP BY nome_empresa," + vencimento + "DP.tipo_de_documento,DP.observacoes ";
        if (f.tipo == "Tipo Documento")
            return std::string(" GROUP BY ") +
                   (aberto ? "nome_empresa,DP.tipo_de_documento, TD.descricao,DP.observacoes "
                           : "nome_empresa,DP.tipo_de_documento,TD.descricao,DP.observacoes") +
                   " ORDER BY DP.tipo_de_documento ASC ";
        // Reached with a word that ConfereAgrupamento refuses in ObterSQLReceber. The failure flag
        // is set by then or will be before the test at the end, so this unfinished text is
        // discarded with the rest.
        return std::string(" GROUP BY ");
    });
}

// --------------------------------------------------------------- payables

std::string cMapRelatoriosFinanceiro::ObterSQLPagar(const cDPConsultasFinanceiro& f) {
    return Passo("ObterSQLPagar", [&] {
        const bool aberto = Pendentes(f);
        std::string s;
        if (!Agrupado(f)) {
            // TP is whichever payee table the joins below choose, so the columns of TP.* differ
            // from one filter to another. The employee's document is stored as cpf and is
            // delivered as cgc.
            s = "SELECT CP.*,TP.*,";
            if (ComFuncionarios(f)) s += "(TP.cpf) as cgc, ";
            s += "(EMP.nome) AS nome_empresa,(POS.descricao) AS descpos ";
        } else {
            // Suppliers, carriers and employees are all grouped by the name stored in the payable.
            // What separates the three kinds is the join below, chosen by the filter's lists and
            // flags and not by this word.
            ConfereAgrupamento(f, {"Data", "Fornecedor", "Transportadora", "Funcionário", "Tipo Documento"});
            if (f.tipo == "Data")
                s = "SELECT CP.data_de_emissao,";
            else if (f.tipo == "Fornecedor" || f.tipo == "Transportadora" || f.tipo == "Funcionário")
                s = "SELECT CP.nome,";
            else if (f.tipo == "Tipo Documento")
                s = "SELECT (TDP.descricao) as nome_documento, (0) as desconto, (0) as valor_juros, ";
            // The aliases stay the same but their meaning follows the status: for paid payables
            // SubTotal is the amount due and Saldo the amount paid; for open ones they are the
            // face value and what remains to be paid.
            if (!aberto)
                s += "COUNT(CP.numero_do_documento) As QtdTitulo,SUM(CP.valor_a_Pagar) As SubTotal,"
                     " SUM(CP.valor_pago) As Saldo, SUM(valor_juros) as valor_juros, SUM(desconto) as desconto ";
            else
                s += "COUNT(CP.numero_do_documento) As QtdTitulo,SUM(CP.valor) As SubTotal,SUM(CP.valor_restante) As "
                     "Saldo, SUM(valor_juros) as valor_juros, SUM(desconto) as desconto ";
        }
        // The mixed-payment rows name the payable by its own number
        // (sequencia; seq_contas_apagar of a paid one).
        const std::string chave = aberto ? "CP.sequencia" : "CP.seq_contas_apagar";
        s += aberto ? " FROM contas_apagar AS CP " : " FROM contas_pagas AS CP ";
        s += "INNER JOIN tipo_documento_pagar TDP ON TDP.codigo = CP.tipo_documento ";
        s += "LEFT JOIN banco BC ON BC.codigo = CP.codigo_portador ";
        // The first kind that applies wins. The INNER joins also narrow the report to that kind,
        // because tipo_pessoa is part of the join: 2 supplier, 4 carrier, 3 employee. With no kind
        // asked for, the LEFT JOIN keeps all payables and leaves the TP columns NULL for those of
        // carriers and employees.
        if (ComFornecedores(f))
            s += "INNER JOIN fornecedor TP ON TP.codigo = CP.codigo AND CP.tipo_pessoa = 2 ";
        else if (ComTransportadoras(f))
            s += "INNER JOIN transportadora TP ON TP.codigo = CP.codigo AND CP.tipo_pessoa = 4 ";
        else if (ComFuncionarios(f))
            s += "INNER JOIN funcionario TP ON TP.codigo = CP.codigo AND CP.tipo_pessoa = 3 ";
        else
            // Only a supplier's payable names a supplier: a carrier or an
            // employee may have the same code.
            s += "LEFT JOIN fornecedor TP ON TP.codigo = CP.codigo AND CP.tipo_pessoa = 2 ";
        s += "LEFT JOIN empresas EMP ON EMP.codigo = CP.empresa ";
        // One row per payable at most, so the counts and sums of the grouped view are not
        // multiplied by payments split over several terminals.
        s += "LEFT JOIN " + MistoDoTitulo("fk_contasapagar") +
             " TMFM ON TMFM.fk_empresa = CP.empresa and TMFM.fk_contasapagar = " + chave + " ";
        s += "LEFT JOIN cadastro_pos POS ON POS.pk_codigo = TMFM.fk_pos ";
        return s + "WHERE ";
    });
}

std::string cMapRelatoriosFinanceiro::ObterSQLFiltroPagar(const cDPConsultasFinanceiro& f) {
    return Passo("ObterSQLFiltroPagar", [&] {
        // Opens the WHERE of both payable views. Suppliers, carriers and employees are all matched
        // on CP.codigo, so two filled lists keep just the codes found in both: the filter is meant
        // for one kind of payee at a time. The kind itself is enforced by the join in
        // ObterSQLPagar.
        return "CP.empresa >= '0'" + ObterFiltroFornecedor(f) + ObterFiltroTransportadora(f) +
               ObterColecao("CP.codigo", f.Funcionario()) + ObterFiltroCentroCusto(f) + ObterFiltroContaContabil(f) +
               ObterFiltroDocumento(f) + ObterFiltroCidade(f) + ObterFiltroPortador(f) + ObterFiltroUsuario(f) +
               ObterFiltroObservacao(f) + ObterFiltroNota(f) + ObterFiltroValor(f);
    });
}

std::string cMapRelatoriosFinanceiro::ObterSQLCondicaoPagar(const cDPConsultasFinanceiro& f) {
    return Passo("ObterSQLCondicaoPagar", [&] {
        std::string s;
        // An open payable has no settlement date and a paid one keeps no
        // extended due date: there the option is left out.
        const bool aberto = Pendentes(f);
        // With JuntarDataProrrogado, open payables asked for by "Vencimento" skip the due date and
        // fall to the last branch, which uses the extended date. Paid ones keep the due date.
        // "Emissão" and "Entrada" come first and are not affected by that flag.
        if (f.Periodo == "Emissão")
            s += Periodo("CP.data_de_emissao", f);
        else if (f.Periodo == "Entrada")
            s += Periodo("CP.data_de_entrada", f);
        else if (f.Periodo == "Vencimento" && (!f.JuntarDataProrrogado || !aberto))
            s += Periodo("CP.data_do_vencimento", f);
        else if (f.Periodo == "Baixa") {
            // The status is tested inside the branch on purpose of order: "Baixa" with open
            // payables must stop the chain here without a period. Were the test part of the
            // branch's condition, JuntarDataProrrogado would carry such a filter on to the
            // extended date.
            if (!aberto) s += Periodo("CP.data_da_baixa", f);
        } else if ((f.JuntarDataProrrogado || f.Periodo == "Prorrogado") && aberto)
            s += Periodo("CP.data_prorrogacao", f);
        // BC is joined with a LEFT JOIN, so this equality holds only for payables whose bearer is
        // registered; the others have NULL on that side and drop out.
        if (f.ApenasRecebiveis) s += " AND CP.codigo_portador = BC.codigo ";
        return s;
    });
}

std::string cMapRelatoriosFinanceiro::ObterOrdenacaoPagar(const cDPConsultasFinanceiro& f) {
    return Passo("ObterOrdenacaoPagar", [&]() -> std::string {
        const bool aberto = Pendentes(f);
        // Per-title view. "Data" sorts open payables by issue date and paid ones by settlement
        // date; "Fornecedor" and "Geral" use the due date for open ones and the issue date for
        // paid ones. Any other word, "Transportadora" and "Funcionário" among them, gives no ORDER
        // BY.
        if (!Agrupado(f)) {
            const std::string emissao = " data_de_emissao ASC,numero_do_documento ASC ";
            const std::string vencimento = " data_do_vencimento ASC,numero_do_documento ASC ";
            std::string ordem;
            if (f.tipo == "Data")
                ordem = aberto ? emissao : "data_da_baixa ASC,seq_contas_apagar ASC ";
            else if (f.tipo == "Fornecedor")
                // The name the line shows: a carrier's or employee's row
                // has a name column of its own; two of one name do not
                // interleave.
                ordem = "CP.nome,CP.codigo," + (aberto ? vencimento : emissao);
            else if (f.tipo == "Geral")
                ordem = aberto ? vencimento : emissao;
            else
                return std::string();
            // The store of the title: the supplier's row has a store column
            // of the same name among the selected columns.
            return " ORDER BY " + std::string(f.AgruparEmpresa ? " CP.empresa ASC, " : "") + ordem;
        }
        if (f.tipo == "Data") return " GROUP BY CP.data_de_emissao  ORDER BY CP.data_de_emissao";
        // The key has to be the plain column ObterSQLPagar selects for the same words. Payees that
        // share a name are added into one row here.
        if (f.tipo == "Fornecedor" || f.tipo == "Transportadora" || f.tipo == "Funcionário")
            return " GROUP BY CP.nome ";
        if (f.tipo == "Tipo Documento") return " GROUP BY TDP.descricao ";
        return std::string(" GROUP BY ");
    });
}

// ------------------------------------------------------------- IN lists

std::string cMapRelatoriosFinanceiro::ObterColecao(std::string_view coluna,
                                                   const std::shared_ptr<rt::Collection>& colecao) {
    // Being a step itself, a refused list is reported here and the filter that called it sees an
    // empty text, the same as for an empty list; montagemFalhou_ is what keeps the two apart.
    return Passo("ObterColecao", [&] { return relatorios::ListaIn(coluna, colecao); });
}

std::string cMapRelatoriosFinanceiro::ObterFiltroCliente(const cDPConsultasFinanceiro& f) {
    return Passo("ObterFiltroCliente", [&] { return ObterColecao("DP.codigo_do_cliente", f.Clientes()); });
}

std::string cMapRelatoriosFinanceiro::ObterFiltroVendedor(const cDPConsultasFinanceiro& f) {
    return Passo("ObterFiltroVendedor", [&] { return ObterColecao("DP.vendedor", f.Vendedor()); });
}

std::string cMapRelatoriosFinanceiro::ObterFiltroDocumento(const cDPConsultasFinanceiro& f) {
    // Shared by both sides of the report, as are the bearer, user, notes, invoice and amount
    // filters. f.Receber has to pick the prefix because a payables statement has no DP and a
    // receivables one has no CP.
    return Passo("ObterFiltroDocumento",
                 [&] { return ObterColecao(f.Receber ? "DP.tipo_de_documento" : "CP.tipo_documento", f.Documento()); });
}

// The bare column name works while a single joined table has a codigo_cidade. A new join that
// brings another one makes the name ambiguous, and the statement fails as soon as a city is
// chosen.
std::string cMapRelatoriosFinanceiro::ObterFiltroCidade(const cDPConsultasFinanceiro& f) {
    // Unqualified: the city of the client (receivables) or of the payee.
    return Passo("ObterFiltroCidade", [&] { return ObterColecao("codigo_cidade", f.Cidade()); });
}

std::string cMapRelatoriosFinanceiro::ObterFiltroPortador(const cDPConsultasFinanceiro& f) {
    return Passo("ObterFiltroPortador",
                 [&] { return ObterColecao(f.Receber ? "DP.codigo_portador" : "CP.codigo_portador", f.Portador()); });
}

std::string cMapRelatoriosFinanceiro::ObterFiltroUsuario(const cDPConsultasFinanceiro& f) {
    return Passo("ObterFiltroUsuario",
                 [&] { return ObterColecao(f.Receber ? "DP.codigo_usuario" : "CP.codigo_usuario", f.Usuario()); });
}

std::string cMapRelatoriosFinanceiro::ObterFiltroRegiao(const cDPConsultasFinanceiro& f) {
    return Passo("ObterFiltroRegiao", [&]() -> std::string {
        // The list is built first because its emptiness decides whether the sub-select is needed
        // at all. As an IN condition instead of a join, it cannot repeat a title.
        const std::string regioes = ObterColecao("RE.codigo", f.Regiao());
        if (regioes.empty()) return std::string();
        // regioes is " AND RE.codigo IN(...) ": the sub-select's own condition.
        return " AND DP.codigo_do_cliente IN(SELECT CL.codigo FROM cliente CL,cadastro_regioes RE WHERE "
               "CL.codigo_regiao = RE.codigo" +
               regioes + ") ";
    });
}

std::string cMapRelatoriosFinanceiro::ObterFiltroConvenio(const cDPConsultasFinanceiro& f) {
    return Passo("ObterFiltroConvenio", [&] { return ObterColecao("DP.codigo_conveniado", f.Convenio()); });
}

std::string cMapRelatoriosFinanceiro::ObterFiltroObservacao(const cDPConsultasFinanceiro& f) {
    // The IN list compares the whole notes text, so part of a note finds nothing.
    return Passo("ObterFiltroObservacao",
                 [&] { return ObterColecao(f.Receber ? "DP.observacoes" : "CP.observacoes", f.ObservacaoPesquisa()); });
}

std::string cMapRelatoriosFinanceiro::ObterFiltroNota(const cDPConsultasFinanceiro& f) {
    return Passo("ObterFiltroNota", [&] {
        // A settled receivable keeps its invoice number in numero_nf.
        const char* coluna = !f.Receber ? "CP.numero_nf" : Pendentes(f) ? "DP.numero_da_nf" : "DP.numero_nf";
        return ObterColecao(coluna, f.NotaPesquisa());
    });
}

std::string cMapRelatoriosFinanceiro::ObterFiltroValor(const cDPConsultasFinanceiro& f) {
    return Passo("ObterFiltroValor", [&]() -> std::string {
        const auto& valores = f.Valores();
        // An empty list must leave here: the loop would add nothing, and pop_back on an empty
        // string is undefined.
        if (valores->Count() == 0) return std::string();
        // The face value goes by three names: valor_do_vencimento in both receivables tables,
        // valor in the open payables and valor_a_pagar in the paid ones.
        const char* coluna = f.Receber ? "DP.valor_do_vencimento" : Pendentes(f) ? "CP.valor" : "CP.valor_a_pagar";
        std::string lista;
        for (const auto& valor : *valores) {
            // One bad amount refuses the whole report: the raise ends this step, and the flag then
            // empties the statement. Amounts are matched exactly, one by one, not as a range.
            if (!rt::IsNumeric(valor)) rt::Raise(rt::errnum::TypeMismatch, "Valor inválido: " + rt::CStr(valor) + ".");
            lista += cUtlGeral::LiteralDecimal(rt::Variant(rt::CDbl(valor))) + ",";
        }
        // Each amount was added with a comma after it, so two of them end as "a,b,"; dropping the
        // last character leaves a valid list.
        lista.pop_back();
        return " AND " + std::string(coluna) + " IN(" + lista + ") ";
    });
}

std::string cMapRelatoriosFinanceiro::ObterFiltroGrupoProduto(const cDPConsultasFinanceiro& f) {
    return Passo("ObterFiltroGrupoProduto", [&]() -> std::string {
        if (!f.Receber) return std::string();
        // The split keeps the invoice lines of the chosen groups; a per-title
        // statement keeps the titles whose invoice holds one of them.
        if (divisaoPorGrupo_) return ObterColecao("MN.codigo_do_grupo", f.GrupoProduto());
        const std::string grupos = ObterColecao("MN.codigo_do_grupo", f.GrupoProduto());
        if (grupos.empty()) return std::string();
        // EXISTS keeps the title as one row however many invoice lines match. With a join, an
        // invoice with three lines of the chosen group would count its title three times in COUNT
        // and SUM. Store and sequence are compared together, since invoices are numbered per
        // store.
        return " AND EXISTS (SELECT 1 FROM movimento_nota_fiscal_saida MN WHERE MN.empresa = DP.empresa AND "
               "MN.sequencia = DP.sequencia_nf" +
               grupos + ") ";
    });
}

std::string cMapRelatoriosFinanceiro::ObterFiltroFornecedor(const cDPConsultasFinanceiro& f) {
    return Passo("ObterFiltroFornecedor", [&] { return ObterColecao("CP.codigo", f.Fornecedores()); });
}

std::string cMapRelatoriosFinanceiro::ObterFiltroTransportadora(const cDPConsultasFinanceiro& f) {
    return Passo("ObterFiltroTransportadora", [&] { return ObterColecao("CP.codigo", f.Transportadoras()); });
}

// Cost centre and ledger account are columns of the payable itself, so these two filters need no
// join.
std::string cMapRelatoriosFinanceiro::ObterFiltroCentroCusto(const cDPConsultasFinanceiro& f) {
    return Passo("ObterFiltroCentroCusto", [&] { return ObterColecao("CP.cod_custo", f.CentroCusto()); });
}

std::string cMapRelatoriosFinanceiro::ObterFiltroContaContabil(const cDPConsultasFinanceiro& f) {
    return Passo("ObterFiltroContaContabil", [&] { return ObterColecao("CP.numero_da_conta", f.ContaContabil()); });
}

// ------------------------------------------------------ product-group split

std::string cMapRelatoriosFinanceiro::ObterSQLRelFinanceiroPorGrupoProduto(const cDPConsultasFinanceiro& f) {
    montagemFalhou_ = false;
    // Must be set before the steps run: ObterFiltroGrupoProduto reads it, deep inside the shared
    // condition, to filter the invoice lines joined below as MN instead of adding its EXISTS.
    divisaoPorGrupo_ = true;
    std::string sql = Passo("ObterSQLRelFinanceiroPorGrupoProduto", [&] {
        const bool aberto = Pendentes(f);
        // The amount divided among the groups: what is still owed for an open title, the face
        // value for a settled one.
        const std::string valor = aberto ? "dp.saldo" : "dp.valor_do_vencimento";
        const std::string tabela = aberto ? "duplicata_receber" : "duplicatas_baixadas";
        const std::string chave = aberto ? "dp.numero_do_documento" : "dp.seq_duplicata_receber";
        std::string s;
        s += " select titulo ,numero_nf as nota_fiscal,codigo_cliente , cliente as nome_cliente,emissao ,vencimento "
             ",codigo as codigo_grupo, nome as nome_grupo,";
        // An invoice whose total is 0 gives its groups no share (instead of
        // a division by zero that loses the whole report).
        s += " round(sum(saldo / 100 *((coalesce(grupo / nullif(valor_nota, 0), 0))*100)), 2)as valor_grupo_titulo,";
        // The share in the line above is the title's amount times the group's part of the invoice.
        // A title of 300 from an invoice of 1000 with 250 in one group gives 300 / 100 * (0.25 *
        // 100) = 75.00. valor_titulo is the whole 300, repeated in each group's row, so it must
        // not be added up over the groups. Shares are rounded one by one: 100 over three equal
        // groups gives 99.99.
        s += " saldo As valor_titulo";
        s += " from (";
        // Every store's titles, each store's apart: two stores' titles of
        // one number are two rows.
        s += " select dp.empresa as empresa, dp.codigo_do_cliente as codigo_cliente,dp.nome_do_cliente as cliente,";
        s += " dp.data_de_emissao as emissao, dp.data_do_vencimento as vencimento,dp.numero_da_duplicata as titulo ,";
        // The group's total comes from the invoice lines, while the invoice total comes from its
        // header. With chosen product groups the lines are fewer but the header total stays whole,
        // so a share remains a part of the full invoice.
        s += " mc.numero_nf as numero_nf, (" + valor +
             ") as saldo,sum(mn.valor_total) as grupo,(mc.total_da_nota) as valor_nota,";
        s += " mn.codigo_do_grupo as codigo, gp.nome as nome";
        s += " from " + tabela + " AS dp";
        // The invoice header only with the columns read: its own city
        // column would make the client's city of the conditions ambiguous.
        // Every store numbers its invoices: the title's own store's invoice.
        s += " inner join (select empresa, sequencia, numero_nf, total_da_nota from "
             "movimento_cabecalho_nota_fiscal_saida) mc on mc.empresa = dp.empresa and dp.sequencia_nf = mc.sequencia";
        // The INNER joins leave out titles that come from no invoice. From here on each row is an
        // invoice line, and valor_total is summed over them: a join added below must match at most
        // one row per line, or the line would be added again into the group.
        s += " inner join movimento_nota_fiscal_saida mn on mn.empresa = mc.empresa and mn.sequencia = mc.sequencia";
        s += " inner join produto pd on pd.codigo = mn.codigo_do_produto";
        // A product whose group is not registered keeps its share of the
        // title: without it the shares no longer add up to the title.
        s += " left join grupo gp on gp.codigo = pd.codigo_grupo";
        // What the shared conditions name: the bearer, the client and the
        // client's link to the title's rental point.
        s += JuncoesCondicaoReceber(chave);
        // The test on the store opens the WHERE, as the shared condition starts with AND. That
        // condition brings period, flags and list filters, so the split selects titles by the same
        // rules as the other receivables statements.
        s += " where dp.empresa > 0 " + ObterSQLCondicaoReceber(f);
        s += " group by dp.empresa, dp.codigo_do_cliente ,dp.nome_do_cliente , dp.data_de_emissao , "
             "dp.data_do_vencimento,dp.numero_da_duplicata,";
        // The amount's column depends on the status, so it is written into the GROUP BY from the
        // same variable the SELECT uses; the two cannot drift apart.
        s += " mc.numero_nf, mn.codigo_do_grupo , gp.nome, mc.total_da_nota, " + valor + " ) as tabela";
        // Holds all the columns of the inner rows, so each of them stays a row of its own and the
        // outer sum runs over one value. The store is grouped though not selected, which keeps
        // equal titles of two stores from merging.
        s += " group by empresa, codigo_cliente, cliente, emissao, vencimento,codigo, nome, titulo, numero_nf, saldo, "
             "valor_nota, grupo";
        // Puts the rows of one product group next to each other.
        s += " order by codigo asc";
        return s;
    });
    // Reached after a failure too, since Passo turns it into an empty text. Left set, a later
    // per-title statement would name MN.codigo_do_grupo without having joined MN.
    divisaoPorGrupo_ = false;
    return montagemFalhou_ ? std::string() : MarcaVariasLojas(VariasLojas::RelatorioFinanceiro) + sql;
}
