/*
 * Moves rows of the cash book between the table and the object's properties, and computes a
 * statement and a bearer's opening balance from the same table. One column list, ColunasDe, drives
 * the loading of a row, the insert and the set of names a report filter may use, so the three stay
 * in step. A single-row read runs in a fixed order: the SQL text is stored in sql_, opened into
 * registro_, copied to the properties and closed again by LeLinha. Inserts draw their number first
 * and are tried again on an exception. Row operations report errors in their own message boxes,
 * while the two report reads run inside Protege.
 */
#include <mappers/caixa/cMapMovimentoCaixaGeral.h>

#include <mappers/caixa/ValoresCaixa.h>
#include <mappers/frame/Campos.h>
#include <mappers/frame/ChaveDaLoja.h>
#include <mappers/frame/ColunasSql.h>

#include <domain/caixa/dtoRelatorioCaixaGeral.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include <variant>
#include <vector>

COM_REGISTER_CLASS(cMapMovimentoCaixaGeral, "Jarnel.cMapMovimentoCaixaGeral");

namespace {

constexpr std::string_view kTabela = "movimento_caixa_geral";
constexpr std::string_view kSequencia = "movimento_caixa_geral_numero_identificador_seq";

using Membro = std::variant<int32_t*, std::string*, rt::Currency*, rt::Date*>;
// Ties a column name to the address of the property that holds it. The pointer type in the variant
// picks the conversion on loading, the SQL literal on insert and the data type in report filters,
// so a new column needs only one entry in ColunasDe.
struct Coluna {
    const char* nome;
    Membro membro;
};

// The plain box of the row reads: "<number> - <description>".
void CaixaSimples(const std::exception& e) {
    // Only rt::Error carries a number of its own; another exception is shown under the number of
    // InvalidProcedureCall.
    const auto* erro = dynamic_cast<const rt::Error*>(&e);
    dlg::MsgBox(std::to_string(erro ? erro->Number() : rt::errnum::InvalidProcedureCall) + " - " + e.what(),
                dlg::vbOKOnly, "");
}

// The text type is the fall-through for std::string, so a new alternative in Membro needs its own
// test here or filters would treat it as text.
eTipodeDados TipoDe(const Membro& m) {
    if (std::holds_alternative<int32_t*>(m)) return eTipodeDados::Numerico;
    if (std::holds_alternative<rt::Currency*>(m)) return eTipodeDados::Valor;
    if (std::holds_alternative<rt::Date*>(m)) return eTipodeDados::Data;
    return eTipodeDados::Alfanumerico;
}

}  // namespace

cMapMovimentoCaixaGeral::cMapMovimentoCaixaGeral() : cMapeador("cMapMovimentoCaixaGeral", Nivel::Nenhum) {}

namespace {

// The columns in the order of the insert, each with its property.
std::vector<Coluna> ColunasDe(cMapMovimentoCaixaGeral& m) {
    // The entries point into m, so the list must not outlive the object it was made from; callers
    // build it afresh for each use.
    return {
        {"codigo_empresa", &m.CodigoEmpresa},
        {"nome_empresa", &m.NomeEmpresa},
        {"numero_identificador", &m.NumeroIdentificador},
        {"data", &m.Data},
        {"caixa", &m.Caixa},
        {"codigo_banco", &m.CodigoBanco},
        {"nome_banco", &m.NomeBanco},
        {"numero_do_movimento", &m.NumeroMovimento},
        {"numero_da_conta", &m.NumeroConta},
        {"numero_da_conta_reduzida", &m.NumeroContaReduzida},
        {"digito_da_conta", &m.DigitoConta},
        {"credito_ou_debito", &m.CreditoOuDebito},
        {"valor", &m.valor},
        {"especie", &m.Especie},
        {"codigo_historico", &m.CodigoHistorico},
        {"complemento_historico", &m.ComplementoHistorico},
        {"data_de_emissao", &m.DataEmissao},
        {"data_do_vencimento", &m.DataVencimento},
        {"data_movimentacao", &m.DataMovimentacao},
        {"codigo_do_cliente", &m.CodigoCliente},
        {"nome_do_cliente", &m.NomeCliente},
        {"codigo_emitido", &m.CodigoEmitido},
        {"nome_emitido", &m.NomeEmitido},
        {"tipo_documento", &m.TipoDocumento},
        {"forma_contas", &m.FormaContas},
        {"numero_da_duplicata", &m.NumeroDuplicata},
        {"valor_do_vencimento", &m.ValorVencimento},
        {"saldo", &m.Saldo},
        {"tipo_de_lancamento", &m.TipoLancamento},
        {"tipo_conta", &m.TipoConta},
        {"serie_nota", &m.SerieNota},
        {"observacoes", &m.Observacoes},
        {"seq_carteira", &m.SeqCarteira},
        {"conta_partida", &m.ContaPartida},
        {"nome_conta_partida", &m.NomeContaPartida},
        {"conciliado", &m.Conciliado},
        {"centro_custo", &m.CentroCusto},
    };
}

}  // namespace

// Only stores the text in sql_; AtualizaRecordset runs it later, so the two are called in this
// order. The condition must bring its own WHERE, and the trim drops the blanks left by an empty
// condition or order.
std::string cMapMovimentoCaixaGeral::PreparaSQL(std::string_view xCondicao, std::string_view xTipoOrdem) {
    sql_ = rt::Trim("SELECT * FROM movimento_caixa_geral " + std::string(xCondicao) + " " + std::string(xTipoOrdem));
    return sql_;
}

// Leaves the recordset open in registro_ for PreencherPropriedades and answers true only when it
// stands on a row.
bool cMapMovimentoCaixaGeral::AtualizaRecordset(int16_t pQtdRegistro) {
    registro_ = Gerente().AbreConsulta(sql_, pQtdRegistro);
    return registro_ && !registro_->Eof();
}

// Runs one read from text to close. With preenche false the properties stay as they are, which
// ExisteNoMovimento relies on, since its condition is built from them. A read that fails before a
// row is found answers false, just as an absent row does.
bool cMapMovimentoCaixaGeral::LeLinha(const std::string& condicao, bool preenche) {
    bool achou = false;
    try {
        PreparaSQL("WHERE " + condicao, "");
        achou = AtualizaRecordset(1);
        if (achou && preenche) PreencherPropriedades();
    } catch (const rt::Error& e) {
        // An invalid use of null ends the read without a box; other errors are shown.
        if (e.Number() != rt::errnum::InvalidUseOfNull) CaixaSimples(e);
    } catch (const std::exception& e) {
        CaixaSimples(e);
    }
    // Reached after success and after a caught exception alike; registro_ can be null here when
    // the query could not be opened.
    if (registro_) registro_->Close();
    registro_.reset();
    return achou;
}

// Needs registro_ open on a row. A null date clears its property, whereas a null in a column of
// another type leaves the property with the value it had before.
void cMapMovimentoCaixaGeral::PreencherPropriedades() {
    for (const auto& c : ColunasDe(*this)) {
        // The try sits inside the loop and the handler returns, so a column that fails to convert
        // gives one box and ends the fill: columns earlier in the list are loaded, later ones are
        // not.
        try {
            const rt::Variant v = (*registro_)(c.nome);
            if (auto* d = std::get_if<rt::Date*>(&c.membro)) {
                **d = v.IsNull() ? rt::Date() : rt::CDate(v);
                continue;
            }
            if (v.IsNull()) continue;  // the property keeps its value
            // Dates were handled above with their own null rule, so this dispatch has no branch
            // for them.
            std::visit(
                [&](auto* p) {
                    using T = std::remove_pointer_t<decltype(p)>;
                    if constexpr (std::is_same_v<T, int32_t>) *p = rt::CLng(v);
                    else if constexpr (std::is_same_v<T, std::string>) *p = rt::CStr(v);
                    else if constexpr (std::is_same_v<T, rt::Currency>) *p = rt::CCur(v);
                },
                c.membro);
        } catch (const std::exception& e) {
            CaixaSimples(e);
            return;
        }
    }
}

// The number is looked up together with the company, because stores may number their movements
// alike.
bool cMapMovimentoCaixaGeral::LocalizarCodigo(int32_t pEmpresa, int32_t pNumeroIdentificador) {
    return LeLinha("codigo_empresa = " + std::to_string(pEmpresa) +
                       " AND numero_identificador = " + std::to_string(pNumeroIdentificador),
                   true);
}

// Reads the current properties, so company, date, account, bill, value and history must be filled
// before ExisteNoMovimento or QuantosNoMovimento is called. Both share this text and therefore
// agree on what counts as an equal row.
std::string cMapMovimentoCaixaGeral::CondicaoDoMesmoLancamento() {
    auto& u = Utl();
    return "codigo_empresa = " + std::to_string(CodigoEmpresa) + " AND data = " + LiteralData(Data) +
           " AND numero_da_conta = " + u.preparaTexto(NumeroConta) +
           " AND numero_da_duplicata = " + u.preparaTexto(NumeroDuplicata) +
           " AND valor = " + cUtlGeral::LiteralDecimal(rt::Variant(valor)) +
           " AND codigo_historico = " + std::to_string(CodigoHistorico);
}

bool cMapMovimentoCaixaGeral::ExisteNoMovimento() { return LeLinha(CondicaoDoMesmoLancamento(), false); }

// Has no handler, unlike ExisteNoMovimento, so a caller can tell a failed read from a count of
// zero.
int64_t cMapMovimentoCaixaGeral::QuantosNoMovimento() {
    auto rs = Gerente().AbreConsulta("SELECT count(*) AS n FROM movimento_caixa_geral WHERE " +
                                     CondicaoDoMesmoLancamento());
    const int64_t n = rs->Eof() ? 0 : static_cast<int64_t>(rt::CDbl((*rs)("n")));
    rs->Close();
    return n;
}

// The company argument plays no part, as the key comes from the one sequence in kSequencia. Here a
// failure becomes 0 after the box, while IncluirUmaVez draws its key directly so that the failure
// reaches the retry.
int32_t cMapMovimentoCaixaGeral::ProximaSequencia(int32_t) {
    try {
        return ProximaChaveDaLoja(Gerente(), Utl(), kSequencia);
    } catch (const std::exception& e) {
        CaixaSimples(e);
        return 0;
    }
}

bool cMapMovimentoCaixaGeral::Incluir() {
    try {
        return IncluirUmaVez();
    } catch (const std::exception& e) {
        // The counter starts at 0 and is tested before it grows, so values 0 to 5 each allow
        // another go: six retries, seven attempts in all. It is not reset after a success, so an
        // instance that has used two retries has four left. Only exceptions are retried; a plain
        // false from the insert goes straight back to the caller.
        if (tentativas_ <= 5) {
            ++tentativas_;
            return Incluir();
        }
        dlg::MsgBox("Erro na inclusão do registro!\n" + std::string(e.what()), dlg::vbCritical,
                    "Inclusão Caixa Tesouraria");
        return false;
    }
}

// Each attempt draws a fresh number and leaves it in NumeroIdentificador, so after a retry the
// property holds the number of the last attempt.
bool cMapMovimentoCaixaGeral::IncluirUmaVez() {
    // A number that cannot be read raises: the row is never written under a
    // number another row may hold.
    NumeroIdentificador = ProximaChaveDaLoja(Gerente(), Utl(), kSequencia);
    ColunasSql c;
    for (const auto& coluna : ColunasDe(*this)) {
        const std::string_view nome = coluna.nome;
        // A row without a movement of its own becomes its own movement. With number 57 just drawn,
        // NumeroMovimento 0 writes 57 and NumeroMovimento 40 writes 40. The property itself is not
        // changed, so a caller that wants to link further rows must read NumeroIdentificador.
        if (nome == "numero_do_movimento") {
            c.Numero(nome, NumeroMovimento != 0 ? NumeroMovimento : NumeroIdentificador);
            continue;
        }
        // Mirrors the type dispatch of the loading; the last branch takes the dates. Names and
        // values are added side by side, which keeps the two lists of the insert aligned.
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, int32_t>) c.Numero(nome, *p);
                else if constexpr (std::is_same_v<T, std::string>) c.Texto(nome, *p);
                else if constexpr (std::is_same_v<T, rt::Currency>) c.Valor(nome, *p);
                else c.Data(nome, *p);
            },
            coluna.membro);
    }
    // The row and its replication row go in as one unit (no audit row here).
    return Gerente().InserirRecordset(kTabela, c.Colunas(), c.Valores(), CodigoEmpresa, false);
}

bool cMapMovimentoCaixaGeral::Excluir(int32_t pEmpresa, int32_t pNumeroIdentificador) {
    try {
        const std::string condicao = "codigo_empresa = " + std::to_string(pEmpresa) +
                                     " AND numero_identificador = " + std::to_string(pNumeroIdentificador);
        // Looks for the row first, so that a missing one gets its own message and false instead of
        // passing as a deletion that touched nothing.
        auto rs = Gerente().AbreConsulta("SELECT 1 FROM movimento_caixa_geral WHERE " + condicao, 1);
        const bool existe = !rs->Eof();
        rs->Close();
        if (!existe) {
            dlg::MsgBox("Título Não Localizado para Exclusão!", dlg::vbCritical, "Atenção");
            return false;
        }
        return Gerente().DeleteSintetico(kTabela, condicao, pEmpresa, true, false);
    } catch (const std::exception& e) {
        dlg::MsgBox("Erro na Exclusão do Registro!\r" + std::string(e.what()), dlg::vbCritical, "Exclusão Registro!");
        return false;
    }
}

// Has three outcomes the caller must keep apart: an empty condition when there are no filters, a
// combined one when each filter was accepted, and null when one was refused.
std::shared_ptr<const cCondicao> cMapMovimentoCaixaGeral::ObterFiltroRelatorioCaixaGeral(
    const std::shared_ptr<rt::Collection>& filtros) {
    std::shared_ptr<const cCondicao> condicao = std::make_shared<cCondicao>();
    if (!filtros) return condicao;
    // Only the columns of the table may be named, by name or as mov.<name>.
    cColecaoMetaDados campos;
    int32_t posicao = 0;
    for (const auto& c : ColunasDe(*this)) {
        // Each column is registered under two names that both resolve to mov.<name>, the alias of
        // the outer table in the statement; a bare name could be ambiguous next to the joined
        // subqueries. The position runs on across both entries: codigo_empresa takes 0 and 1,
        // nome_empresa 2 and 3.
        campos.Adicione(c.nome, "mov." + std::string(c.nome), "movimento_caixa_geral", TipoDe(c.membro), posicao++);
        campos.Adicione("mov." + std::string(c.nome), "mov." + std::string(c.nome), "movimento_caixa_geral",
                        TipoDe(c.membro), posicao++);
    }
    cColecaoMetaDados::RegrasCriterio regras;
    // The collection counts from 1, hence the inclusive upper bound.
    for (int32_t i = 1; i <= filtros->Count(); ++i) {
        auto filtro = filtros->ItemAs<cDPFiltroRelatorio>(i);
        // An element of another type raises instead of being skipped, since a dropped filter would
        // silently widen the report.
        if (!filtro) rt::Raise(rt::errnum::TypeMismatch, "Filtro do relatório inválido.");
        auto parte = campos.CondicaoCriterio(rt::Trim(filtro->Filtro), filtro->Criterio, filtro->Condicao, regras,
                                             filtro->CondicaoSecundaria);
        if (!parte) return nullptr;  // refused: the builder has reported it
        // Filters narrow one another: they are joined with AND, starting from the empty condition.
        condicao = cCondicao::E(condicao, parte);
    }
    return condicao;
}

// Discount and interest rows are left out of the main rows and come back as sums through two joins
// with one row per movement. A movement of 200 with discounts of 10 and 5 and interest of 3 gives
// valor 200, desconto 15, juros 3 and valor_liquido 188. MAX merely picks the one joined sum,
// which repeats on each row of the group.
std::shared_ptr<rt::Collection> cMapMovimentoCaixaGeral::ObterMovimentoCaixaGeral(
    std::shared_ptr<rt::Collection>& ColFiltro) {
    return Protege("ObterMovimentoCaixaGeral", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        const auto filtro = ObterFiltroRelatorioCaixaGeral(ColFiltro);
        // A refused filter stops here; going on would print the statement unfiltered.
        if (!filtro) return nullptr;
        // The filter joins the outer WHERE only. The discount and interest subqueries are bound to
        // the company alone, so a filter on date or bearer does not cut down a movement's sums.
        const std::string extra = filtro->Vazia() ? std::string() : " AND " + filtro->Sql();
        // The logged-in store's entries: the other stores number their
        // movements alike.
        const std::string empresa = std::to_string(EmpresaLogada());
        // Discount and interest are summed per movement apart, so a movement
        // with several of them never multiplies its own amount.
        const std::string sql =
            "SELECT CASE mov.credito_ou_debito WHEN 'C' THEN 'CRÉDITO' WHEN 'D' THEN 'DÉBITO' END AS operacao, "
            "mov.data, mov.complemento_historico, "
            "CASE mov.especie WHEN 1 THEN 'Dinheiro' WHEN 2 THEN 'Chq. A Vista' WHEN 3 THEN 'Chq. A Prazo' "
            "WHEN 4 THEN 'Cartão' WHEN 5 THEN 'Depósito' WHEN 7 THEN 'Devolução' WHEN 9 THEN 'Ordem Pgto.' "
            "WHEN 10 THEN 'Outros' WHEN 11 THEN 'Vale Compra' END AS descricao_especie, "
            "mov.numero_da_duplicata, mov.numero_do_movimento, mov.codigo_banco, mov.nome_banco, mov.caixa, "
            "SUM(mov.valor) AS valor, "
            "COALESCE(MAX(des.desconto), 0) AS desconto, COALESCE(MAX(jur.juros), 0) AS juros, "
            "SUM(mov.valor) - COALESCE(MAX(des.desconto), 0) + COALESCE(MAX(jur.juros), 0) AS valor_liquido "
            "FROM movimento_caixa_geral mov "
            "LEFT JOIN (SELECT numero_do_movimento, SUM(valor) AS desconto FROM movimento_caixa_geral "
            "WHERE codigo_empresa = " + empresa + " AND complemento_historico LIKE 'DESC. %' "
            "GROUP BY numero_do_movimento) des ON des.numero_do_movimento = mov.numero_do_movimento "
            "LEFT JOIN (SELECT numero_do_movimento, SUM(valor) AS juros FROM movimento_caixa_geral "
            "WHERE codigo_empresa = " + empresa + " AND complemento_historico LIKE 'JUROS %' "
            "GROUP BY numero_do_movimento) jur ON jur.numero_do_movimento = mov.numero_do_movimento "
            "WHERE mov.codigo_empresa = " + empresa + " AND mov.codigo_historico NOT IN ('5') AND mov.complemento_historico NOT LIKE 'DESC. %' "
            "AND mov.complemento_historico NOT LIKE 'JUROS %'" +
            extra +
            " GROUP BY mov.data, mov.numero_do_movimento, mov.complemento_historico, mov.credito_ou_debito, "
            "mov.numero_da_duplicata, descricao_especie, mov.codigo_banco, mov.nome_banco, mov.caixa "
            "ORDER BY mov.data, mov.codigo_banco, mov.caixa, operacao, mov.numero_do_movimento";
        auto rs = Gerente().AbreConsulta(sql);
        if (rs->Eof()) {
            rs->Close();
            // No rows gives null, not an empty collection, so callers must test the pointer before
            // counting.
            return nullptr;
        }
        auto resultado = std::make_shared<rt::Collection>();
        int32_t i = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto linha = std::make_shared<dtoRelatorioCaixaGeral>();
            // The running number starts at 1 and is also the row's key in the collection.
            linha->Identificador = ++i;
            linha->Data = campo::Data(*rs, "data");
            linha->AgrupadorData = DataCurta(linha->Data);
            // The date is part of the bearer's group key, so the same bearer on two days forms two
            // groups.
            linha->AgrupadorPortador = linha->AgrupadorData + campo::Texto(*rs, "codigo_banco");
            linha->Operacao = campo::Texto(*rs, "operacao");
            linha->HistoricoComplementar = campo::Texto(*rs, "complemento_historico");
            linha->Especie = campo::Texto(*rs, "descricao_especie");
            linha->NumeroDuplicata = campo::Texto(*rs, "numero_da_duplicata");
            linha->NumeroMovimento = campo::Longo(*rs, "numero_do_movimento");
            linha->ValorOriginal = campo::Moeda(*rs, "valor");
            linha->Desconto = campo::Moeda(*rs, "desconto");
            linha->Juro = campo::Moeda(*rs, "juros");
            linha->ValorLiquido = campo::Moeda(*rs, "valor_liquido");
            linha->DPPortador()->Codigo = campo::Longo(*rs, "codigo_banco");
            linha->DPPortador()->NomeBanco = campo::Texto(*rs, "nome_banco");
            linha->DPUsuario()->Codigo = campo::Longo(*rs, "caixa");
            resultado->Add(rt::Variant(linha), std::to_string(i));
        }
        rs->Close();
        return resultado;
    });
}

// Adds credits and subtracts debits strictly before the given date: credits of 500 and debits of
// 120 give 380, and movements of the date itself are left to the statement.
rt::Currency cMapMovimentoCaixaGeral::ObterSaldoInicialPortador(int32_t& lngCodigoEmpresa,
                                                                int32_t& lngCodigoPortador,
                                                                int32_t& lngCodigoCaixa, std::string& strData) {
    return Protege("ObterSaldoInicialPortador", rt::Currency(), [&]() -> rt::Currency {
        const auto data = DataEstrita(strData);
        // A date text that does not parse gives a zero balance without a query.
        if (!data) return {};
        // COALESCE gives a null series a value to compare; in SQL a null compared with 'PO' is not
        // true, and the row would drop out of the balance.
        std::string sql =
            "SELECT SUM(CASE WHEN credito_ou_debito = 'C' THEN valor ELSE -valor END) AS saldo "
            "FROM movimento_caixa_geral WHERE data < " + LiteralData(*data) +
            " AND codigo_historico NOT IN ('5') AND COALESCE(serie_nota, '') <> 'PO' AND codigo_empresa = " +
            std::to_string(lngCodigoEmpresa);
        // A cashier code of 0 or less means all cashiers. The bearer has no such shortcut and is
        // filtered whatever its code.
        if (lngCodigoCaixa > 0) sql += " AND caixa = " + std::to_string(lngCodigoCaixa);
        sql += " AND codigo_banco = " + std::to_string(lngCodigoPortador);
        auto rs = Gerente().AbreConsulta(sql);
        // A sum without GROUP BY yields one row even when nothing matches, so an empty history
        // arrives as a null saldo in that row, not as Eof.
        const rt::Currency saldo = rs->Eof() ? rt::Currency() : campo::Moeda(*rs, "saldo");
        rs->Close();
        return saldo;
    });
}
