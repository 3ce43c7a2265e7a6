// The titles of receipts and trade bills, and the payment lines of one
// title: how it was paid, species by species and title by title, from the
// general cash and, failing that, from the register's daily cash, of the
// title's own store (every store numbers its titles and cash entries from
// the same sequences).

#include <mappers/financeiro/cMapFinanceiro.h>

#include <mappers/financeiro/TituloComum.h>
#include <mappers/frame/Campos.h>

#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/financeiro/dtoTelaEmissaoDuplicata.h>
#include <domain/financeiro/dtoTelaEmissaoRecibo.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>

using namespace titulocomum;

namespace {

// The cash columns of one part of the payment lines.
struct TabelaCaixa {
    const char* tabela;     // movimento_caixa_geral or movimento_caixa
    const char* titulo;     // the column holding the title's number
    const char* empresa;    // the column holding the store
};
// Both cash tables carry the same facts under different column names. PartesReceber takes one of
// these two rows, so one statement shape serves the general and the daily cash; a column that
// differs between the tables has to come from here or from the caller.
const TabelaCaixa kGeral{"movimento_caixa_geral", "seq_carteira", "codigo_empresa"};
const TabelaCaixa kDiario{"movimento_caixa", "relacao_pagar_receber", "empresa"};

// The text opens with " AND ", so it can only follow a condition already written:
// DaLoja("DP.empresa", 3) gives " AND DP.empresa = 3".
std::string DaLoja(const std::string& coluna, int32_t empresa) {
    return " AND " + coluna + " = " + std::to_string(empresa);
}

// The observation names the title: its number as a whole number, so 145
// does not name 14 or 45.
std::string ObservacaoNomeia(int32_t numero) {
    // The statement must give the cash table the alias MC. For 145 the pattern finds "tit. 145/2"
    // but not "1450", since the character on either side must be a non-digit or the end of the
    // text. An entry with a null observation matches nothing.
    return "MC.observacoes ~ '(^|[^0-9])" + std::to_string(numero) + "([^0-9]|$)'";
}

// Names the species of a payable's entries, for either cash table under the alias MC. Species
// without a name of their own, such as 6 and 8, come out as OUTROS. The queries group by the
// species number and not by this name, so 6 and 8 paid on one day still give two OUTROS lines.
std::string NomesPagar() {
    return "CASE MC.especie WHEN 1 THEN 'DINHEIRO' WHEN 2 THEN 'CHQ.A VISTA' WHEN 3 THEN 'CHQ.A PRAZO' WHEN 4 THEN "
           "'CARTAO' WHEN 5 THEN 'DEPOSITO' WHEN 7 THEN 'DEVOLUCAO' WHEN 9 THEN 'ORDEM PGTO' ELSE 'OUTROS' END";
}

// Both ends belong to the period, and a start later than the end matches no row. The dates go into
// the SQL exactly as FormataData writes them, with no quotes added here.
std::string Entre(cUtlGeral& u, const std::string& coluna, const rt::Date& de, const rt::Date& ate) {
    return coluna + " BETWEEN " + rt::CStr(u.FormataData(rt::Variant(de))) + " AND " +
           rt::CStr(u.FormataData(rt::Variant(ate)));
}

}  // namespace

bool cMapFinanceiro::ObtemDadosEmissaoRecibo(std::shared_ptr<dtoTelaEmissaoRecibo>& dtoTelaEmRecibo) {
    // Lists settled titles, receivable or payable according to the filter's Receber flag. The
    // conditions are gathered in one text that ConsultaBase adds to the base query, so their
    // alias, DP or CP, has to agree with the base chosen at the end.
    return Protege("ObtemDadosEmissaoRecibo", false, [&] {
        auto& dto = prop::Definido(dtoTelaEmRecibo);
        const auto filtro = dto.DPFinanceiro();
        auto& u = Utl();
        const bool receber = filtro->Receber;
        const std::string a = receber ? "DP." : "CP.";
        // The store condition comes first and has no leading AND; every later one brings its own.
        // The store is the one on the screen's object, whereas ObtemPendetesBaixadosFinanceiro
        // uses the logged one.
        std::string onde = u.sqlNumero("", 2, a + "empresa = ", dto.DPEmpresa()->Codigo);
        if (filtro->DPPessoa()->Codigo > 0)
            u.sqlNumero1(onde, 2, receber ? " AND DP.codigo_do_cliente = " : " AND CP.codigo = ",
                         filtro->DPPessoa()->Codigo);
        // The number the user types is in a different column for each kind. The receivable tables
        // also have a numero_do_documento, but there it holds the title's identifier, so the two
        // column names cannot be swapped.
        if (!filtro->NumeroDuplicata.empty())
            u.sqlTexto1(onde, 2, receber ? " AND DP.numero_da_duplicata = " : " AND CP.numero_do_documento = ",
                        filtro->NumeroDuplicata);
        // The start date alone decides whether the period applies: without it titles of any date
        // are listed, even when an end date is filled in.
        if (dto.DataInicial != rt::Date()) {
            const std::string coluna = receber ? (dto.bolDataPgto ? "DP.data_do_pagamento" : "DP.data_do_vencimento")
                                               : (dto.bolDataPgto ? "CP.data_da_baixa" : "CP.data_do_vencimento");
            onde += " AND " + Entre(u, coluna, dto.DataInicial, dto.DataFinal);
        }
        if (filtro->DPTipoDocumento()->Codigo > 0)
            u.sqlNumero1(onde, 2, receber ? " AND DP.tipo_de_documento = " : " AND CP.tipo_documento = ",
                         filtro->DPTipoDocumento()->Codigo);
        // PL is named for payables only, so a ledger account in the filter has no effect on a
        // search of receivables.
        if (!receber && filtro->DPPlanoConta()->ContaReduzida > 0)
            u.sqlNumero1(onde, 2, " AND PL.conta_reduzida = ", filtro->DPPlanoConta()->ContaReduzida);
        auto colecao = std::make_shared<rt::Collection>();
        const bool achou = ConsultaBase(receber ? Base::ReceberBaixados : Base::PagarBaixados,
                                        "ObtemDadosEmissaoRecibo", onde, nullptr, *colecao);
        // The collection is handed over even when nothing was found, so the titles of an earlier
        // search do not stay on the screen's object.
        dto.colTitulos(colecao);
        return achou;
    });
}

bool cMapFinanceiro::ObtemPendetesBaixadosFinanceiro(std::shared_ptr<dtoTelaEmissaoDuplicata>& dtoTelaEmDuplicata) {
    // Lists receivables only: settled ones when PorTipo is not 0, pending ones otherwise. The two
    // branches read PesquisarPor differently and accept different filters, so a change to one does
    // not carry over to the other.
    return Protege("ObtemPendetesBaixadosFinanceiro", false, [&] {
        auto& dto = prop::Definido(dtoTelaEmDuplicata);
        const auto filtro = dto.DPFinanceiro();
        auto& u = Utl();
        std::string onde = u.sqlNumero("", 2, "DP.empresa = ", EmpresaLogada());
        if (filtro->DPPessoa()->Codigo > 0)
            u.sqlNumero1(onde, 2, " AND DP.codigo_do_cliente = ", filtro->DPPessoa()->Codigo);
        // The period is always applied: empty dates find no title.
        if (dto.PorTipo != 0) {
            // For settled titles 0 searches by issue date, 1 by due date and any other value by
            // payment date.
            const char* coluna = dto.PesquisarPor == 0   ? "DP.data_de_emissao"
                                 : dto.PesquisarPor == 1 ? "DP.data_do_vencimento"
                                                         : "DP.data_do_pagamento";
            onde += " AND " + Entre(u, coluna, dto.DataInicial, dto.DataFinal);
            if (filtro->DPTipoDocumento()->Codigo > 0)
                u.sqlNumero1(onde, 2, " AND DP.tipo_de_documento = ", filtro->DPTipoDocumento()->Codigo);
            // Any bearer code but 0 filters, negative ones included, while the client and document
            // type count only above 0.
            if (filtro->DPPortador()->Codigo != 0)
                u.sqlNumero1(onde, 2, " AND DP.codigo_portador = ", filtro->DPPortador()->Codigo);
        } else {
            // The title number narrows the pending search only, and it adds to the period instead
            // of replacing it: a title whose date falls outside the period is not found by its
            // number.
            if (!filtro->NumeroDuplicata.empty())
                u.sqlTexto1(onde, 2, " AND DP.numero_da_duplicata = ", filtro->NumeroDuplicata);
            // Pending titles are searched by issue date for 0 and by due date for any other value,
            // so a 2 means the due date here and the payment date in the settled branch.
            onde += " AND " + Entre(u, dto.PesquisarPor != 0 ? "DP.data_do_vencimento" : "DP.data_de_emissao",
                                    dto.DataInicial, dto.DataFinal);
            if (filtro->DPPortador()->Codigo != 0)
                u.sqlNumero1(onde, 2, " AND DP.codigo_portador = ", filtro->DPPortador()->Codigo);
            if (filtro->DPTipoDocumento()->Codigo > 0)
                u.sqlNumero1(onde, 2, " AND DP.tipo_de_documento = ", filtro->DPTipoDocumento()->Codigo);
        }
        auto colecao = std::make_shared<rt::Collection>();
        // This test has to stay the same as the one that chose the conditions above, because the
        // settled branch may name data_do_pagamento.
        const bool achou = ConsultaBase(dto.PorTipo != 0 ? Base::ReceberBaixados : Base::ReceberPendentes,
                                        "ObtemPendetesBaixadosFinanceiro", onde, nullptr, *colecao);
        dto.Titulos(colecao);
        return achou;
    });
}

bool cMapFinanceiro::VerificaCredito(int32_t numero, int32_t empresa) {
    // Tells whether a settled title is of document type 12, credit. PartesReceber uses the answer
    // to choose between the debit and the credit entries of the cash.
    return Protege("VerificaCredito", false, [&] {
        auto rs = Consulta("SELECT tipo_de_documento FROM duplicatas_baixadas WHERE numero_do_documento = " +
                               std::to_string(numero) + DaLoja("empresa", empresa),
                           1);
        if (!rs) return false;
        // A title not found among the settled ones, such as one still pending, is no credit. Eof
        // is tested first because there is then no row to read the type from.
        const bool credito = !rs->Eof() && campo::Longo(*rs, "tipo_de_documento") == 12;
        rs->Close();
        return credito;
    });
}

namespace {

// The three parts of a receivable's payment lines over one cash table: the
// pending and the settled receivables whose debit entries of that day name
// the title, then the title's own species. especies is the species-name
// expression, portador the bearer-name expression with its join.
std::string PartesReceber(const TabelaCaixa& caixa, int32_t numero, int32_t empresa, const std::string& data,
                          bool credito, const std::string& especies, const std::string& portador,
                          const std::string& juncao, const std::string& agrupamento) {
    const std::string n = std::to_string(numero);
    const std::string loja = DaLoja("MC." + std::string(caixa.empresa), empresa);
    // Finds the titles tied to this one through the cash: a debit entry of that day and store that
    // carries title 200 and mentions 145 in its observation makes 200 a payment line of 145.
    const std::string debitosDoDia = "SELECT MC." + std::string(caixa.titulo) + " FROM " + caixa.tabela +
                                     " MC WHERE MC.data = " + data + loja + " AND MC.credito_ou_debito = 'D' AND " +
                                     ObservacaoNomeia(numero);
    // UNION ALL matches columns by position and takes their names from the first part, so all
    // three parts must keep the same order. Status is 1 for a pending title and 5 for a settled
    // one or a cash line. The last part sums the title's own entries, debits for a credit title
    // and credits for any other, without species 2, 3 and 4.
    return "SELECT DP.nome_do_documento, DP.numero_da_duplicata, DP.data_do_vencimento, DP.valor_do_vencimento, "
           "DP.agencia, DP.banco, DP.conta_corrente, DP.nome_portador, 1 AS status FROM duplicata_receber DP WHERE "
           "DP.numero_do_documento IN (" + debitosDoDia + ")" + DaLoja("DP.empresa", empresa) +
           " UNION ALL SELECT DP.nome_documento, DP.numero_da_duplicata, DP.data_do_vencimento, "
           "DP.valor_do_vencimento, DP.agencia, DP.banco, DP.conta_corrente, DP.nome_portador, 5 AS status FROM "
           "duplicatas_baixadas DP WHERE DP.seq_duplicata_receber IN (" + debitosDoDia + ")" +
           DaLoja("DP.empresa", empresa) +
           " UNION ALL SELECT " + especies + " AS nome_do_documento, '' AS numero_da_duplicata, MC.data AS "
           "data_do_vencimento, SUM(MC.valor) AS valor_do_vencimento, '' AS agencia, '' AS banco, '' AS "
           "conta_corrente, " + portador + " AS nome_portador, 5 AS status FROM " + caixa.tabela + " MC" + juncao +
           " WHERE MC." + caixa.titulo + " = " + n + loja + " AND MC.credito_ou_debito = '" + (credito ? "D" : "C") +
           "' AND MC.especie NOT IN (2, 3, 4) GROUP BY " + agrupamento;
}

}  // namespace

std::string cMapFinanceiro::ObtemSQLDadosPagamentoTesouraria(int32_t lngIDFinanceiro, int32_t lngEmpresa,
                                                             const rt::Date& dtaDataPagto, bool bolReceber) {
    // Only the text is returned; ObtemDadosPagamento runs it and gives up when it is empty. The
    // payment date limits the debit entries of a receivable only. A payable takes its entries of
    // every date, summed by species, day and bank: 50 and 30 in cash on one day with the same bank
    // make one line of 80.
    return Protege("ObtemSQLDadosPagamentoTesouraria", std::string(), [&] {
        // The left join keeps entries that have no bank; their bearer name is then null.
        const std::string juncao = " LEFT JOIN banco BC ON BC.codigo = MC.codigo_banco";
        if (!bolReceber)
            return "SELECT " + NomesPagar() + " AS nome_do_documento, '' AS numero_da_duplicata, MC.data AS "
                   "data_do_vencimento, SUM(MC.valor) AS valor_do_vencimento, '' AS agencia, '' AS banco, '' AS "
                   "conta_corrente, BC.nome AS nome_portador, 5 AS status FROM movimento_caixa_geral MC" + juncao +
                   " WHERE MC.seq_carteira = " + std::to_string(lngIDFinanceiro) +
                   DaLoja("MC.codigo_empresa", lngEmpresa) +
                   " AND MC.credito_ou_debito = 'D' GROUP BY MC.especie, MC.data, BC.nome, MC.codigo_banco";
        const std::string nomes = "CASE MC.especie WHEN 1 THEN 'DINHEIRO' WHEN 4 THEN 'CARTAO' WHEN 5 THEN 'DEPOSITO' "
                                  "WHEN 7 THEN 'DEVOLUCAO' WHEN 9 THEN 'ORDEM PGTO' ELSE 'OUTROS' END";
        // The grouping has to list every column that the species and bearer expressions read
        // outside the SUM, or the database refuses the statement.
        return PartesReceber(kGeral, lngIDFinanceiro, lngEmpresa,
                             rt::CStr(Utl().FormataData(rt::Variant(dtaDataPagto))),
                             VerificaCredito(lngIDFinanceiro, lngEmpresa), nomes, "BC.nome", juncao,
                             "MC.especie, MC.data, BC.nome");
    });
}

std::string cMapFinanceiro::ObtemSQLDadosPagamentoCaixaDiario(int32_t lngIDFinanceiro, int32_t lngEmpresa,
                                                              const rt::Date& dtaDataPagto, bool bolReceber) {
    // Gives the same columns as the general cash query, so ObtemDadosPagamento reads either result
    // with one loop. The bearer is a fixed text here instead of a bank's name.
    return Protege("ObtemSQLDadosPagamentoCaixaDiario", std::string(), [&] {
        if (!bolReceber)
            return "SELECT " + NomesPagar() + " AS nome_do_documento, '' AS numero_da_duplicata, MC.data AS "
                   "data_do_vencimento, SUM(MC.valor) AS valor_do_vencimento, '' AS agencia, '' AS banco, '' AS "
                   "conta_corrente, 'Caixa diário' AS nome_portador, 5 AS status FROM movimento_caixa MC WHERE "
                   "MC.relacao_pagar_receber = " + std::to_string(lngIDFinanceiro) + DaLoja("MC.empresa", lngEmpresa) +
                   " AND MC.credito_ou_debito = 'D' GROUP BY MC.especie, MC.data";
        // A sale's species is the document type it was paid with.
        const std::string nomes =
            "CASE WHEN MC.codigo_historico IN (9, 10, 11) THEN substring(TD.descricao from 4 for 30) ELSE CASE "
            "MC.especie WHEN 0 THEN 'NENHUM' WHEN 1 THEN 'DINHEIRO' WHEN 2 THEN 'CHQ.VISTA' WHEN 3 THEN 'CHQ.PRAZO' "
            "WHEN 4 THEN 'CARTÃO' WHEN 5 THEN 'DEPÓSITO' WHEN 6 THEN 'ANTECIPADO' WHEN 7 THEN 'DEVOLUCAO' WHEN 8 THEN "
            "'LANCAMENTO' WHEN 9 THEN 'ORDEM PGTO.' WHEN 10 THEN 'OUTROS' WHEN 11 THEN 'VALE COMPRA' WHEN 12 THEN "
            "'CANCELADO' END END";
        // TD is joined for the sale entries, whose name is the type's description from its fourth
        // character on: "02-DUPLICATA" becomes "DUPLICATA". As the name also depends on
        // codigo_historico, that column is grouped too, and entries of one species with different
        // history codes stay on separate lines.
        return PartesReceber(kDiario, lngIDFinanceiro, lngEmpresa,
                             rt::CStr(Utl().FormataData(rt::Variant(dtaDataPagto))),
                             VerificaCredito(lngIDFinanceiro, lngEmpresa), nomes, "'Caixa diário'",
                             " LEFT JOIN tipo_documento TD ON TD.codigo = MC.especie",
                             "MC.especie, MC.data, MC.codigo_historico, TD.descricao");
    });
}

std::shared_ptr<rt::Collection> cMapFinanceiro::ObtemDadosPagamento(int32_t lngIDFinanceiro, int32_t lngEmpresa,
                                                                    rt::Date dtaDataPagto, bool& bolReceber) {
    // The two cash tables are never mixed: one line in the general cash is enough for the daily
    // cash not to be read. The answer is null both when a query fails and when neither table has a
    // line, so a caller must test it before walking the lines.
    return Protege("ObtemDadosPagamento", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        // A manager of its own: a caller may be walking rows of this
        // mapper's manager (the financial report).
        cGerentePersistencia gerente;
        const std::string tesouraria =
            ObtemSQLDadosPagamentoTesouraria(lngIDFinanceiro, lngEmpresa, dtaDataPagto, bolReceber);
        if (tesouraria.empty()) return nullptr;
        auto rs = gerente.ExecutaQuery(tesouraria);
        if (!rs) return nullptr;
        // This works because the summed parts have a GROUP BY: without entries they return no row.
        // A bare SUM would return one row of nulls, and the daily cash would never be tried.
        if (rs->Eof()) {
            rs->Close();
            const std::string diario =
                ObtemSQLDadosPagamentoCaixaDiario(lngIDFinanceiro, lngEmpresa, dtaDataPagto, bolReceber);
            if (diario.empty()) return nullptr;
            rs = gerente.ExecutaQuery(diario);
            if (!rs) return nullptr;
            if (rs->Eof()) {
                rs->Close();
                return nullptr;
            }
        }
        auto& u = Utl();
        auto linhas = std::make_shared<rt::Collection>();
        for (; !rs->Eof(); rs->MoveNext()) {
            // A title object serves as the payment line: the document type's description carries
            // the species or document name, DataProrrogado the due or cash date and ValorPago the
            // amount.
            auto linha = std::make_shared<cDPFinanceiro>();
            linha->DPTipoDocumento()->Descricao(rt::CStr(SeNulo(u, *rs, "nome_do_documento")));
            linha->NumeroDuplicata = rt::CStr(SeNulo(u, *rs, "numero_da_duplicata"));
            // A cash row without its date or amount (the registers write
            // them too) is still a payment line: no date, 0.
            linha->DataProrrogado = campo::Data(*rs, "data_do_vencimento");
            linha->ValorPago = campo::Moeda(*rs, "Valor_do_vencimento");
            linha->Agencia = rt::CStr(SeNulo(u, *rs, "agencia"));
            linha->Banco = rt::CStr(SeNulo(u, *rs, "banco"));
            linha->ContaCorrente = rt::CStr(SeNulo(u, *rs, "conta_corrente"));
            linha->DPPortador()->NomeBanco = rt::CStr(SeNulo(u, *rs, "nome_portador"));
            // The queries write only 1 or 5 here, and both go straight into the enum, so their
            // literals must stay in step with its values.
            linha->SituacaoTit = static_cast<eTipoStatusTitFin>(rt::CLng(Coluna(*rs, "Status")));
            // The key is the line's position counted from 1, as text: the first line is "1".
            linhas->Add(rt::Variant(rt::ObjectPtr(linha)), rt::Variant(std::to_string(linhas->Count() + 1)));
        }
        rs->Close();
        return linhas;
    });
}
