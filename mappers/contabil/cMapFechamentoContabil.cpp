/*
 * Computes, stores and looks up accounting closings. Criar writes the header, has the database sum
 * the items from the journal and from earlier closings, queues those items for the other stores
 * through ReplicaItens and records the audit row, all in one transaction. The lookups of closings
 * go through Fechamentos, which filters by company and validity and builds the domain objects.
 * ExcluirFechamentoContabil only sets the replaced flag, which takes the closing out of those
 * lookups and out of the balances Criar carries forward.
 */
#include <mappers/contabil/cMapFechamentoContabil.h>

#include <mappers/caixa/ValoresCaixa.h>
#include <mappers/frame/NivelConexao.h>
#include <mappers/configuracao/cMapPlanoConta.h>
#include <mappers/frame/Campos.h>
#include <mappers/frame/ChaveDaLoja.h>
#include <mappers/frame/ColunasSql.h>

#include <domain/contabil/cDPContaContabil.h>
#include <domain/contabil/cDPContasPadrao.h>
#include <domain/contabil/cDPFechamentoContabil.h>
#include <domain/resultados/cDPRetorno.h>

#include <core/cConn.h>

#include <ado/Connection.h>
#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>

#include <cstdio>
#include <vector>

COM_REGISTER_CLASS(cMapFechamentoContabil, "Jarnel.cMapFechamentoContabil");

namespace {

// The filter Fechamentos puts in its query. The opening balance query in Criar spells the same two
// conditions with its FC alias, so a change in what counts as valid has to be made in both places.
constexpr const char* kValido = "fechado = True AND substituido = False";

// Only a successful Criar passes codigo, the key of the new closing; the other answers leave
// CodigoRegistro at 0.
std::shared_ptr<cDPRetorno> Resposta(bool resultado, std::string mensagem, int32_t codigo = 0) {
    auto r = std::make_shared<cDPRetorno>();
    r->Resultado = resultado;
    r->Mensagem = std::move(mensagem);
    r->CodigoRegistro = codigo;
    return r;
}

// A date text of the screen, strictly: one that is no date raises.
rt::Date DataDoTexto(const std::string& texto) {
    const auto d = DataEstrita(texto);
    if (!d) rt::Raise(rt::errnum::TypeMismatch, "Data inválida: " + texto + ".");
    return *d;
}

std::string DataHora(const rt::Date& agora) { return DataCurta(agora) + " " + Hora(agora); }

// A date of an audit row: dd/mm/yyyy when the text is a date, else as given.
std::string DataAuditoria(const std::string& texto) {
    // Unlike DataDoTexto this does not raise: the exclusion finds its row by code, and the dates
    // are only recorded in the audit text.
    const auto d = DataEstrita(texto);
    return d ? DataCurta(*d) : texto;
}

}  // namespace

cMapFechamentoContabil::cMapFechamentoContabil() : cMapeador("cMapFechamentoContabil", Nivel::Nenhum) {}

int32_t cMapFechamentoContabil::ObtemCodigoFechamentoContabil() {
    // The closing goes to the other stores with its items: under the
    // store's key, which no other store's sequence gives.
    return ProximaChaveDaLoja(Gerente(), Utl(), "tb_fechamento_contabil_pk_fechamento_contabil_seq");
}

// Reads the row the recordset stands on and leaves the position alone; the loop in Fechamentos
// does the moving. The query has to bring every column named here.
std::shared_ptr<cDPFechamentoContabil> cMapFechamentoContabil::PreencherDominioProblema(ado::Recordset& rs) {
    auto f = std::make_shared<cDPFechamentoContabil>();
    f->Codigo = campo::Longo(rs, "pk_fechamento_contabil");
    f->Empresa = campo::Longo(rs, "empresa");
    f->DataInicial = campo::Data(rs, "data_inicial");
    f->DataFinal = campo::Data(rs, "data_final");
    f->DataFechamento = campo::Data(rs, "data_fechamento");
    f->Fechado = campo::Logico(rs, "fechado");
    f->Substituido = campo::Logico(rs, "substituido");
    f->Usuario = campo::Longo(rs, "fk_usuario");
    f->Observacoes = campo::Texto(rs, "observacoes");
    return f;
}

// condicao is appended after the fixed conditions, so it is either empty or begins with " AND ".
// It and ordem go into the statement as they are, which is why the callers turn screen texts into
// date literals first. ordem also decides the keys of the collection, since the items are numbered
// from "1" in the order read.
std::shared_ptr<rt::Collection> cMapFechamentoContabil::Fechamentos(const std::string& condicao,
                                                                    const std::string& ordem, int32_t limite) {
    auto rs = Gerente().AbreConsulta("SELECT * FROM tb_fechamento_contabil WHERE empresa = " +
                                         std::to_string(EmpresaLogada()) + " AND " + kValido + condicao +
                                         " ORDER BY " + ordem,
                                     limite);
    auto colecao = std::make_shared<rt::Collection>();
    int32_t i = 0;
    for (; !rs->Eof(); rs->MoveNext()) colecao->Add(rt::Variant(PreencherDominioProblema(*rs)), std::to_string(++i));
    rs->Close();
    return colecao;
}

std::shared_ptr<cDPRetorno> cMapFechamentoContabil::Criar(std::shared_ptr<cDPFechamentoContabil>& objeto) {
    return Protege("Criar", std::shared_ptr<cDPRetorno>(), [&]() -> std::shared_ptr<cDPRetorno> {
        if (!objeto) rt::Raise(rt::errnum::ObjectNotSet, "Fechamento não informado.");
        const auto& f = *objeto;
        NivelConexao nivel(Gerente());
        const auto padrao = cMapPlanoConta().ObterContasPadrao();
        // A return before Confirma leaves the transaction unconfirmed, so the header, the items,
        // their replication rows and the audit row stand or fall together. transacao is declared
        // after nivel and is therefore destroyed before it.
        TransacaoPersistencia transacao(Gerente());
        const auto falhou = [] { return Resposta(false, "Falha ao salvar o Fechamento Contábil!"); };
        // Both stock accounts are needed: they never carry a balance.
        if (!padrao || !padrao->ContaEstoqueInicial || !padrao->ContaEstoqueFinal) return falhou();
        // The key is taken before the first insert because the header, the item query and the
        // replication statements all spell it out, and the answer returns it to the caller.
        const int32_t chave = ObtemCodigoFechamentoContabil();
        ColunasSql c;
        c.Numero("pk_fechamento_contabil", chave)
            .Numero("empresa", f.Empresa)
            .Data("data_inicial", f.DataInicial)
            .Data("data_final", f.DataFinal)
            .Data("data_fechamento", f.DataFechamento);
        // Names and values are matched by position: the four columns added by hand here need their
        // values in the same order in valores, from fechado to observacoes.
        const std::string colunas = c.Colunas() + ", fechado, substituido, fk_usuario, observacoes";
        const std::string valores = c.Valores() + (f.Fechado ? ", TRUE" : ", FALSE") +
                                    (f.Substituido ? ", TRUE, " : ", FALSE, ") + std::to_string(f.Usuario) + ", " +
                                    Utl().preparaTexto(f.Observacoes);
        if (!Gerente().InserirRecordset("tb_fechamento_contabil", colunas, valores, f.Empresa, false)) return falhou();

        // Both ends of the period count (BETWEEN), while the closing that supplies the opening
        // balance must end strictly before the first day. A January closing opens one that starts
        // on the first of February, but not one that starts on the last day of January.
        const std::string inicial = LiteralData(f.DataInicial), final_ = LiteralData(f.DataFinal);
        // With their opening forced to 0, these two accounts are dropped by the first branch of
        // the query below, so they get an item only when the period has lines for them.
        const std::string estoques = cUtlGeral::TextoCitado(padrao->ContaEstoqueInicial->NumeroConta) + ", " +
                                     cUtlGeral::TextoCitado(padrao->ContaEstoqueFinal->NumeroConta);
        // Opening balances from the company's latest earlier valid closing
        // that has the account (the stock accounts always open at 0), then
        // the company's journal lines of the period; one item per account
        // found in either. Another store's closings and lines, replicated
        // into this database, are not this company's balances.
        const std::string empresa = std::to_string(f.Empresa);
        // One branch of X carries balances forward, the other sums the period's lines, and the
        // outer GROUP BY merges an account found in both into one item. With an earlier final
        // balance of 100, credits of 50 and debits of 30, the branches give an opening of 100 and
        // the pair 50 and 30, so saldo_final is 100 + 50 - 30 = 120. Without lines the account
        // keeps 100; opening at 0 without lines, it gets no item. Credits add and debits subtract,
        // so an account that opens at 0 and has more debits ends negative.
        const std::string itens =
            "INSERT INTO tb_fechamento_contabil_item (fk_fechamento_contabil, fk_conta_contabil, credito, debito, "
            "saldo_final) SELECT " + std::to_string(chave) +
            ", X.conta, SUM(X.credito), SUM(X.debito), SUM(X.abertura) + SUM(X.credito) - SUM(X.debito) FROM ("
            "SELECT A.conta, 0 AS credito, 0 AS debito, A.abertura FROM (SELECT PC.conta, CASE WHEN PC.conta IN (" +
            estoques + ") THEN 0 ELSE COALESCE((SELECT FCI.saldo_final FROM tb_fechamento_contabil_item FCI "
            "INNER JOIN tb_fechamento_contabil FC ON FC.pk_fechamento_contabil = FCI.fk_fechamento_contabil "
            "WHERE FCI.fk_conta_contabil = PC.conta AND FC.empresa = " + empresa +
            " AND FC.fechado = True AND FC.substituido = False AND FC.data_final < " + inicial +
            " ORDER BY FC.data_final DESC LIMIT 1), 0) END AS abertura "
            "FROM plano_conta PC) A WHERE A.abertura <> 0 "
            "UNION ALL SELECT MCC.fk_conta_contabil, SUM(CASE WHEN MCC.tipo_movimento = 'C' THEN MCC.valor ELSE 0 "
            "END), SUM(CASE WHEN MCC.tipo_movimento = 'D' THEN MCC.valor ELSE 0 END), 0 FROM "
            "tb_movimento_conta_contabil MCC INNER JOIN tb_movimento_contabil MC ON MC.pk_movimento_contabil = "
            "MCC.fk_movimento_contabil WHERE MCC.empresa = " + empresa + " AND MC.data_movimento BETWEEN " + inicial +
            " AND " + final_ +
            " GROUP BY MCC.fk_conta_contabil) X GROUP BY X.conta ORDER BY X.conta";
        // The statement runs directly on the connection and not through InserirRecordset, so a
        // database error arrives as an exception, is reported here and becomes the ordinary
        // failure answer. linhas is not looked at: a period in which no account has an opening
        // balance or a line still gives a closing, only without items.
        try {
            Gerente().AbrirConexao(false);
            long linhas = 0;
            Gerente().Conexao()->Connection()->Execute(itens, &linhas, ado::adCmdText | ado::adExecuteNoRecords);
        } catch (const std::exception& e) {
            Erros().ValidaErros(rt::Error(rt::errnum::InvalidProcedureCall, e.what()), Origem("Criar"));
            return falhou();
        }
        // The items were summed from this store's rows; the other stores
        // receive them as they were stored, not the sum run again on theirs.
        if (!ReplicaItens(chave, f.Empresa)) return falhou();
        // The closing time in the audit text is the moment of saving, not the DataFechamento
        // stored in the header.
        const std::string historico = "Fechamento Contábil - Data Inicial:" + DataCurta(f.DataInicial) +
                                      " Data Final:" + DataCurta(f.DataFinal) + " Fechamento: " + DataHora(rt::Now());
        // Written before Confirma, so that a closing is not kept without its audit row.
        if (!LogSenhas().PersistiDadosLogSenha(historico, "Fechamento Contábil", f.Empresa, f.Usuario, ""))
            return Resposta(false, "Falha ao inserir o log de senhas!");
        transacao.Confirma();
        return Resposta(true, "Fechamento realizado com sucesso!", chave);
    });
}

// Reads back the items Criar has just inserted and hands GravaReplicacao one complete INSERT for
// each, with the values spelled out. An item with credit 50, debit 30 and final balance 120
// travels as those three numbers, so the receiving store has nothing to compute. It has to run
// after the item insert and inside the same transaction.
bool cMapFechamentoContabil::ReplicaItens(int32_t chave, int32_t empresa) {
    auto rs = Gerente().AbreConsulta(
        "SELECT fk_conta_contabil, credito, debito, saldo_final FROM tb_fechamento_contabil_item WHERE "
        "fk_fechamento_contabil = " + std::to_string(chave) + " ORDER BY fk_conta_contabil");
    // The statements are gathered first and the recordset closed before the first replication row
    // is written, so no write happens while the query is still being read.
    std::vector<std::string> linhas;
    for (; !rs->Eof(); rs->MoveNext())
        linhas.push_back("INSERT INTO tb_fechamento_contabil_item (fk_fechamento_contabil, fk_conta_contabil, credito, "
                         "debito, saldo_final) VALUES (" + std::to_string(chave) + ", " +
                         cUtlGeral::TextoCitado(campo::Texto(*rs, "fk_conta_contabil")) + ", " +
                         cUtlGeral::LiteralDecimal((*rs)("credito")) + ", " +
                         cUtlGeral::LiteralDecimal((*rs)("debito")) + ", " +
                         cUtlGeral::LiteralDecimal((*rs)("saldo_final")) + ")");
    rs->Close();
    // The first row that does not go in ends the loop; Criar then answers with a failure and does
    // not confirm the transaction.
    for (const auto& linha : linhas)
        if (!Gerente().GravaReplicacao(linha, empresa)) return false;
    return true;
}

// Marks the closing as replaced and audits it in one transaction. Only this row changes: later
// closings keep the items they were stored with, even when their opening balances came from this
// one. A closing created afterwards carries from the latest one that is still valid.
std::shared_ptr<cDPRetorno> cMapFechamentoContabil::ExcluirFechamentoContabil(int32_t& lngPkFechamentoContabil,
                                                                              std::string& strDataInicial,
                                                                              std::string& strDataFinal) {
    return Protege("ExcluirFechamentoContabil", std::shared_ptr<cDPRetorno>(), [&]() -> std::shared_ptr<cDPRetorno> {
        NivelConexao nivel(Gerente());
        TransacaoPersistencia transacao(Gerente());
        // The company condition keeps the update away from another store's closing held in the
        // same database.
        if (!Gerente().AlterarRecordset("tb_fechamento_contabil", "substituido = True",
                                        "pk_fechamento_contabil = " + std::to_string(lngPkFechamentoContabil) +
                                            " AND empresa = " + std::to_string(EmpresaLogada()),
                                        EmpresaLogada(), false))
            return Resposta(false, "Falha ao excluir o fechamento!");
        if (!Audita("Exclusão do Fechamento Contábil - Código: " + std::to_string(lngPkFechamentoContabil) +
                        " Data Inicial: " + DataAuditoria(strDataInicial) + " Data Final: " + DataAuditoria(strDataFinal),
                    "Fechamento Contábil", EmpresaLogada()))
            return Resposta(false, "Falha ao inserir o log de senhas!");
        transacao.Confirma();
        return Resposta(true, "Fechamento excluído com sucesso!");
    });
}

// Changes no closing: it only leaves an audit row saying that the update of the closings after
// this period was declined, with the period, company and user taken from the object.
std::shared_ptr<cDPRetorno> cMapFechamentoContabil::PersistiLogNaoAtualizarFechamentosPosteriores(
    std::shared_ptr<cDPFechamentoContabil>& objeto) {
    return Protege("PersistiLogNaoAtualizarFechamentosPosteriores", std::shared_ptr<cDPRetorno>(),
                   [&]() -> std::shared_ptr<cDPRetorno> {
        if (!objeto) rt::Raise(rt::errnum::ObjectNotSet, "Fechamento não informado.");
        if (!LogSenhas().PersistiDadosLogSenha("Negado atualização de Fechamentos superior o período:" +
                                                   DataCurta(objeto->DataInicial) + " " + DataCurta(objeto->DataFinal),
                                               "Fechamento Contábil", objeto->Empresa, objeto->Usuario, ""))
            return Resposta(false, "Falha ao inserir o log de senhas - Negado atualização de Saldos Posteriores!");
        return Resposta(true, "Log de Senhas Inserido com sucesso!");
    });
}

// strData is not a date but a choice: "DataInicial", spaces around it ignored, gives the first day
// of the latest valid closing, and any other text gives its last day. Without a valid closing the
// answer is an empty string. The latest is the one with the highest data_final.
std::string cMapFechamentoContabil::ObtenhaDataUltimoFechamento(std::string& strData) {
    return Protege("ObtenhaDataUltimoFechamento", std::string(), [&] {
        auto ultimo = Fechamentos("", "data_final DESC", 1);
        if (ultimo->Count() == 0) return std::string();
        auto f = ultimo->ItemAs<cDPFechamentoContabil>(1);
        return DataCurta(rt::Trim(strData) == "DataInicial" ? f->DataInicial : f->DataFinal);
    });
}

// Both dates have to match exactly: a closing that merely contains or overlaps the period is not
// found. The answer is the closing's code, or 0 when there is none.
int32_t cMapFechamentoContabil::ObtenhaFechamentoContabilPorData(std::string& strDataInicial,
                                                                 std::string& strDataFinal) {
    return Protege("ObtenhaFechamentoContabilPorData", int32_t{0}, [&] {
        auto f = Fechamentos(" AND data_inicial = " + LiteralData(DataDoTexto(strDataInicial)) +
                                 " AND data_final = " + LiteralData(DataDoTexto(strDataFinal)),
                             "data_final DESC", 1);
        return f->Count() == 0 ? 0 : f->ItemAs<cDPFechamentoContabil>(1)->Codigo;
    });
}

// The comparison is strict, so a closing that starts on the given day is left out. The oldest
// comes first, which is the order in which the balance of one closing feeds the next.
std::shared_ptr<rt::Collection> cMapFechamentoContabil::ObtenhaFechamentoContabeisSuperiorDataInicial(
    std::string& strDataInicial) {
    return Protege("ObtenhaFechamentoContabeisSuperiorDataInicial", std::shared_ptr<rt::Collection>(), [&] {
        return Fechamentos(" AND data_inicial > " + LiteralData(DataDoTexto(strDataInicial)), "data_inicial ASC", 0);
    });
}

// Options 2, 3 and 4 choose the date column to compare. Any other option has no column and returns
// before the criterion and the date are looked at: 0 asks for the 12 latest closings and the rest
// pass a limit of 0.
std::shared_ptr<rt::Collection> cMapFechamentoContabil::PesquisaFechamentosContabeis(uint8_t& bytOpcao,
                                                                                     std::string& strCriterio,
                                                                                     std::string& strData) {
    return Protege("PesquisaFechamentosContabeis", std::shared_ptr<rt::Collection>(), [&] {
        const char* coluna = bytOpcao == 2 ? "data_inicial" : bytOpcao == 3 ? "data_final"
                             : bytOpcao == 4 ? "data_fechamento" : nullptr;
        if (!coluna) return Fechamentos("", "data_final DESC", bytOpcao == 0 ? 12 : 0);
        // Only the three operators the screen's criteria turn into.
        if (strCriterio != " = " && strCriterio != " > " && strCriterio != " < ")
            rt::Raise(rt::errnum::InvalidProcedureCall, "Critério de pesquisa inválido.");
        return Fechamentos(" AND " + std::string(coluna) + strCriterio + LiteralData(DataDoTexto(strData)),
                           "data_final DESC", 0);
    });
}

bool cMapFechamentoContabil::PossuiLancamentoEstoqueNoPeriodo(std::string& strDataInicial,
                                                              std::string& strDataFinal) {
    return Protege("PossuiLancamentoEstoqueNoPeriodo", false, [&] {
        // The stock accounts the logged company's parameters name by reduced
        // code, in its own chart: the codes repeat from one company to the
        // next.
        const int32_t empresa = EmpresaLogada();
        // The tail shared by the two subqueries, one for the final and one for the initial stock
        // account, so both read the parameters of the same company.
        const std::string parametros = " FROM dados_impressora WHERE " + Igual("fk_empresa", empresa)->Sql();
        auto rs = Gerente().AbreConsulta(
            "SELECT count(*) AS quantidade FROM tb_movimento_conta_contabil MCC INNER JOIN tb_movimento_contabil MC "
            "ON MC.pk_movimento_contabil = MCC.fk_movimento_contabil INNER JOIN plano_conta PC ON PC.conta = "
            "MCC.fk_conta_contabil WHERE MCC.empresa = " + std::to_string(empresa) +
            " AND MC.data_movimento BETWEEN " + LiteralData(DataDoTexto(strDataInicial)) + " AND " +
            LiteralData(DataDoTexto(strDataFinal)) + " AND (" +
            cMapPlanoConta::ContasDaEmpresa("PC.empresa", empresa)->Sql() +
            ") AND (PC.conta_reduzida IN (SELECT conta_estoque_final" + parametros +
            ") OR PC.conta_reduzida IN (SELECT conta_estoque_inicial" + parametros + "))");
        const int32_t quantidade = rs->Eof() ? 0 : campo::Longo(*rs, "quantidade");
        rs->Close();
        // The answer needs at least two stock lines in the period: a count of 1 gives false, a
        // count of 2 gives true.
        return quantidade > 1;
    });
}
