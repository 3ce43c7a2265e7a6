/*
 * Turns lookups, searches, code reservations, saves and deletes into SQL statements and
 * transactions on one persistence manager. Reads come together as a SELECT text, a WHERE written
 * by a condition object and a checked ORDER BY, then go through Consulta, and the rows are walked
 * with a guard that closes the recordset. Writes go the other way: SalvaColecao and ChamaExclusao
 * open a transaction on the same manager, run the mapper's callback inside it and confirm only
 * when it answers true. ProximoCodigo relies on such an open transaction, because its lock lasts
 * only as long as that.
 */
#include <mappers/frame/cMapeador.h>

#include <core/cColecaoMetaDados.h>
#include <core/UnidadeConexao.h>
#include <core/cConn.h>
#include <core/cGerentePrpsCompartilhadas.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <ado/Connection.h>
#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

#include <cmath>

namespace {

// The manager lends its one recordset to every read of the mapper: a walk
// that a failing row leaves open makes the next read fail too ("objeto está
// aberto"). Closing never raises.
struct FechaLinhasAoSair {
    // Held by reference, so the guard must be declared after whatever owns the recordset: it is
    // then destroyed first, while the recordset still exists.
    ado::Recordset& rs;
    ~FechaLinhasAoSair() { rs.Close(); }
};

// " ORDER BY " and ordem, fixed columns separated by commas ("tipo_tributo,
// pk_parametro_calculo": a key after a column that can tie), each checked
// as a name; "" for none.
std::string OrdemDaLeitura(std::string_view ordem) {
    // An empty ordem leaves the statement without ORDER BY, so the server may give the rows in any
    // order.
    if (ordem.empty()) return {};
    std::string colunas;
    // Takes one name per pass. For "tipo_tributo, pk_parametro_calculo" the first comma is at 12,
    // so the first name is the 12 characters before it; the rest starts with a space, which the
    // trimming removes before the check. The last name has no comma after it and ends the loop.
    for (std::string_view resto = ordem;;) {
        const std::size_t virgula = resto.find(',');
        std::string_view coluna = resto.substr(0, virgula);
        while (!coluna.empty() && coluna.front() == ' ') coluna.remove_prefix(1);
        while (!coluna.empty() && coluna.back() == ' ') coluna.remove_suffix(1);
        // These names go into the statement unquoted, so each is checked before it is appended. A
        // direction such as "coluna DESC" is part of the name being checked, not treated as a
        // keyword.
        cUtlGeral::ExigeIdentificador(coluna);
        colunas += (colunas.empty() ? "" : ", ") + std::string(coluna);
        if (virgula == std::string_view::npos) break;
        resto.remove_prefix(virgula + 1);
    }
    return " ORDER BY " + colunas;
}

}  // namespace

cMapeador::cMapeador(std::string nomeClasse, Nivel nivel) : nomeClasse_(std::move(nomeClasse)) {
    if (nivel == Nivel::Nenhum) return;
    // The constructor's level is the mapper's for its whole life; a failure
    // to open is reported and the mapper stays usable (its first query
    // tries again).
    ProtegeChamada(Origem("Class_Initialize"), [&] {
        Gerente().AbrirConexao(nivel == Nivel::Proprio);
        // Set only after AbrirConexao has returned: if opening raised, the flag stays false and
        // the destructor does not lower a level that was never raised.
        nivelProprio_ = nivel == Nivel::Proprio;
    });
}

cMapeador::~cMapeador() {
    // Tests gerente_ itself instead of calling Gerente(), which would create a new manager during
    // destruction if gPersistencia had set a null one.
    if (!nivelProprio_ || !gerente_) return;
    try {
        ProtegeChamada(Origem("Class_Terminate"), [&] { gerente_->FechaConexao(); });
    } catch (...) {
        // A destructor never throws; a box a test did not script is lost here.
    }
}

cGerentePersistencia& cMapeador::Gerente() {
    // A manager handed in through gPersistencia is used as it is; one is created only when there
    // is none. Everything the mapper runs goes through this manager, which is what puts its
    // queries inside the outer mapper's transaction.
    if (!gerente_) gerente_ = std::make_shared<cGerentePersistencia>();
    return *gerente_;
}

cErros& cMapeador::Erros() {
    if (!erros_) erros_ = std::make_unique<cErros>();
    return *erros_;
}

cMapLogSenhas& cMapeador::LogSenhas() {
    if (!log_) log_ = std::make_unique<cMapLogSenhas>();
    return *log_;
}

cUtlGeral& cMapeador::Utl() {
    if (!utl_) utl_ = std::make_unique<cUtlGeral>();
    return *utl_;
}

bool cMapeador::ReplicaCadastro() {
    // A new object is asked on each call, and the mapper keeps no copy of the answer.
    return cGerentePrpsCompartilhadas().GravaReplCad();
}

int32_t cMapeador::EmpresaLogada() { return Utl().RetornaCodigoEmpresaLogada(); }

std::shared_ptr<cCondicao> cMapeador::CondicaoDaConsulta(dtoTelasConsulta& dto, std::string_view colunaChave,
                                                         std::string_view colunaInativo, bool chaveTexto) {
    using Op = cCondicao::Operador;
    using Como = cCondicao::Comparacao;
    const double codigo = rt::Val(dto.Codigo);
    std::shared_ptr<cCondicao> condicao;
    // The code wins over anything else in the dto: with Codigo "15" and key pk_marca the result is
    // pk_marca = 15, and the caller's condition is dropped together with its ordering. With Codigo
    // "0" and no condition the result is pk_marca > 0.
    if (codigo > 0) {
        const std::string texto = cUtlGeral::TextoNumeroLido(dto.Codigo);
        condicao = cColecaoMetaDados::CondicaoFixa(colunaChave, Op::Igual, chaveTexto ? Como::Texto : Como::Numero,
                                                   texto);
    } else if (!dto.Condicao || dto.Condicao->Vazia()) {
        condicao = cColecaoMetaDados::CondicaoFixa(colunaChave, Op::Maior, chaveTexto ? Como::Texto : Como::Numero,
                                                   "0");
        // An empty condition filters nothing but can still carry an ordering, so it is joined here
        // instead of being discarded.
        if (condicao && dto.Condicao) condicao = cCondicao::E(condicao, dto.Condicao);  // keeps its ordering
    } else {
        condicao = dto.Condicao;
    }
    // A null here means that CondicaoFixa refused the key column or value. Raising stops the
    // lookup from running without its filter.
    if (!condicao) rt::Raise(rt::errnum::InvalidProcedureCall, "Condição de pesquisa inválida.");
    if (!colunaInativo.empty() && !dto.BuscaInativos) {
        auto ativo = cColecaoMetaDados::CondicaoFixa(colunaInativo, Op::Igual, Como::Numero, "0");
        if (!ativo) rt::Raise(rt::errnum::InvalidProcedureCall, "Condição de pesquisa inválida.");
        condicao = cCondicao::E(condicao, ativo);
    }
    // The dto now holds the finished condition. If it is used for another lookup without a code,
    // that lookup starts from this condition, inactive filter included, and not from what the
    // caller first wrote.
    dto.Condicao = condicao;
    return condicao;
}

std::shared_ptr<dtoTelasConsulta> cMapeador::NovaConsulta(const std::string& codigo, bool buscaInativos) {
    auto dto = std::make_shared<dtoTelasConsulta>();
    dto->Codigo = codigo;
    dto->BuscaInativos = buscaInativos;
    return dto;
}

rt::ObjectPtr cMapeador::DaColecao(const dtoTelasConsulta& dto, const std::string& chave) {
    auto colecao = dto.colecao();
    // The key must match as text: an object the lookup stored under "7" is not found when "07" was
    // asked for, and the answer is then nothing.
    if (!colecao->Exists(chave)) return nullptr;
    return colecao->Item(rt::Variant(chave)).AsObject<rt::Object>();
}

std::shared_ptr<rt::Collection> cMapeador::BuscaPorCriterio(
    const cColecaoMetaDados& campos, std::string_view strCampo, std::string_view strCriterio, std::string_view strFiltro,
    const cColecaoMetaDados::RegrasCriterio& regras, std::string_view select, const std::shared_ptr<const cCondicao>& fixa,
    std::string_view ordem, const std::function<rt::ObjectPtr(ado::Recordset&)>& preenche) {
    auto condicao = campos.CondicaoCriterio(strCampo, strCriterio, strFiltro, regras);
    // Null means refused and ends the search. An empty filter gives a condition object that is
    // merely Vazia, so the search goes on with fixa alone, or with no WHERE at all.
    if (!condicao) return nullptr;
    const auto todas = cCondicao::E(condicao, fixa);
    std::string sql(select);
    if (!todas->Vazia()) sql += " WHERE " + todas->Sql();
    sql += OrdemDaLeitura(ordem);
    auto rs = Consulta(sql);
    // A failed query answers null, while a query that finds no rows answers an empty Collection.
    // Callers can tell these two apart, but not a failed query from a refused criterion.
    if (!rs) return nullptr;
    return ColecaoPorPosicao(*rs, preenche);
}

std::shared_ptr<rt::Collection> cMapeador::ColecaoPorPosicao(ado::Recordset& rs,
                                                             const std::function<rt::ObjectPtr(ado::Recordset&)>& preenche) {
    FechaLinhasAoSair fecha{rs};
    auto colecao = std::make_shared<rt::Collection>();
    int32_t posicao = 0;
    // The position is raised before it is used, so three rows get the keys "1", "2" and "3".
    for (; !rs.Eof(); rs.MoveNext()) colecao->Add(rt::Variant(preenche(rs)), rt::Variant(std::to_string(++posicao)));
    return colecao;
}

bool cMapeador::PreencheColecao(std::string_view select, const std::shared_ptr<const cCondicao>& condicao,
                                std::string_view ordem, rt::Collection& colecao,
                                const std::function<rt::ObjectPtr(ado::Recordset&, std::string&)>& preenche) {
    return PercorreLinhas(select, condicao, ordem, [&](ado::Recordset& rs, int32_t) {
        std::string chave;
        // preenche must run before Add, because it also writes the key. The key starts empty for
        // each row, so one row's key never carries over to the next.
        auto objeto = preenche(rs, chave);
        colecao.Add(rt::Variant(objeto), rt::Variant(chave));
        // Adding never ends the walk early, so a false result from PreencheColecao means no row or
        // a failed query, not a refused row.
        return true;
    });
}

bool cMapeador::PercorreLinhas(std::string_view select, const std::shared_ptr<const cCondicao>& condicao,
                               std::string_view ordem, const std::function<bool(ado::Recordset&, int32_t)>& preenche) {
    std::string sql(select);
    if (condicao && !condicao->Vazia()) sql += " WHERE " + condicao->Sql();
    sql += OrdemDaLeitura(ordem);
    auto rs = Consulta(sql);
    if (!rs) return false;
    FechaLinhasAoSair fecha{*rs};
    // Starting from whether there is a first row makes an empty result answer false without
    // entering the loop. If row 2 of 3 is refused, the cursor still moves once more, then ok ends
    // the loop and row 3 is not handed over.
    bool ok = !rs->Eof();
    for (int32_t posicao = 1; ok && !rs->Eof(); rs->MoveNext(), ++posicao) ok = preenche(*rs, posicao);
    return ok;
}

void cMapeador::PreencheCampos(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado,
                               const std::vector<CampoPesquisa>& campos) {
    // An existing collection is added to, not cleared, while the positions given to the new fields
    // start at 0 again.
    if (!colColecaoMetaDados) colColecaoMetaDados = std::make_shared<cColecaoMetaDados>();
    int32_t posicao = 0;
    for (const auto& c : campos) colColecaoMetaDados->Adicione(c.rotulo, c.coluna, c.entidade, c.tipo, posicao++);
    cDPMetaDado = colColecaoMetaDados->MetaDados();
}

void cMapeador::ExigeColunasProprias(const cCondicao& condicao, const std::vector<CampoPesquisa>& campos,
                                     const std::vector<std::string>& extras) {
    std::shared_ptr<cColecaoMetaDados> lista;
    std::vector<std::shared_ptr<cDPMetaDados>> metaDados;
    // Builds a throwaway list from the same campos the search screen offers, so that the columns
    // allowed here cannot drift from the columns shown there.
    PreencheCampos(lista, metaDados, campos);
    if (!condicao.UsaSomente(*lista, extras))
        rt::Raise(rt::errnum::InvalidProcedureCall, "A condição de pesquisa usa um campo que esta consulta não oferece.");
}

int32_t cMapeador::ProximoCodigo(std::string_view tabela, std::string_view colunaChave,
                                 const std::vector<ColunaDeChave>& outros) {
    // Table and column names are pasted into the SQL below and cannot be written as quoted values,
    // so they are checked before any statement is built.
    cUtlGeral::ExigeIdentificador(tabela);
    cUtlGeral::ExigeIdentificador(colunaChave);
    // Every saver of this table waits here until the other's transaction
    // ends, so the highest code it reads is final.
    const std::string chave = cUtlGeral::TextoCitado(std::string("codigo:") + std::string(tabela));
    // PostgreSQL releases this lock at commit or rollback; outside a transaction it would be gone
    // as soon as the statement ended, and two savers could read the same maximum. It holds back
    // only those who ask for the same lock, not plain inserts. Two table names with the same hash
    // merely wait for each other.
    auto trava = Consulta("SELECT pg_advisory_xact_lock(hashtext(" + chave + "))");
    if (!trava)
        rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível reservar o próximo código de " +
                                                        std::string(tabela) + ".");
    // Closed at once because the next query goes through the same manager. The lock belongs to the
    // transaction, not to this recordset, so it stays held. Reading the maximum in a separate
    // statement lets it see, under PostgreSQL's default isolation, what the previous holder
    // committed.
    trava->Close();
    std::string sql = "SELECT MAX(" + std::string(colunaChave) + ") AS ultimo FROM " + std::string(tabela);
    if (!outros.empty()) {
        std::string maiores = "(SELECT MAX(" + std::string(colunaChave) + ") FROM " + std::string(tabela) + ")";
        // With a highest key of 12 in tabela and 40 in one of the outros, the statement gives 40
        // and the new code is 41.
        for (const ColunaDeChave& o : outros) {
            cUtlGeral::ExigeIdentificador(o.tabela);
            cUtlGeral::ExigeIdentificador(o.coluna);
            maiores += ", (SELECT MAX(" + std::string(o.coluna) + ") FROM " + std::string(o.tabela) + ")";
        }
        // GREATEST passes over a Null: an empty table counts as none.
        sql = "SELECT GREATEST(" + maiores + ") AS ultimo";
    }
    auto rs = Consulta(sql);
    if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível ler o próximo código de " +
                                                             std::string(tabela) + ".");
    // The value is taken out before the recordset closes. It is Null when every table read is
    // empty, and the first code is then 1.
    const rt::Variant ultimo = rs->Eof() ? rt::Variant() : (*rs)("ultimo");
    rs->Close();
    if (ultimo.IsNull() || ultimo.IsEmpty()) return 1;
    return rt::CLng(ultimo) + 1;
}

bool cMapeador::EmUnidade(const std::function<bool()>& corpo) {
    Gerente().AbrirConexao(false);
    auto holder = Gerente().Conexao();
    // This shared pointer keeps the connection alive for as long as corpo runs.
    std::shared_ptr<ado::Connection> conexao = holder ? holder->Connection() : nullptr;
    if (!conexao) rt::Raise(rt::errnum::ObjectNotSet, "Não há conexão com o banco de dados.");
    return ExecutaEmUnidade(*conexao, corpo);
}

bool cMapeador::SalvaColecao(std::string_view procedimento, const std::shared_ptr<rt::Collection>& colecao,
                             const std::function<bool(const rt::Variant&)>& persisteUm) {
    return Protege(procedimento, false, [&] {
        bool ok = true;
        {
            // The inner block ends the transaction before a message is shown, so no row stays
            // locked while the user reads it. If persisteUm raises, the block is left without
            // Confirma, and Protege reports the failure and answers false.
            TransacaoPersistencia transacao(Gerente());
            // A null or empty collection counts as success: the transaction is confirmed with
            // nothing in it and the success message appears.
            if (colecao)
                for (const auto& elemento : *colecao)
                    if (!persisteUm(elemento)) {
                        ok = false;
                        break;
                    }
            if (ok) transacao.Confirma();
            else transacao.Desfaz();
        }
        if (ok) Erros().Alerta("Dados Atualizados com sucesso!", 64);
        else Erros().Alerta("Inconsistência na atualização dos dados", 48);
        return ok;
    });
}

bool cMapeador::ConfirmaExclusao() { return Erros().Confirma("Confirma exclusão do registro?", 0) == 6; }

bool cMapeador::ChamaExclusao(std::string_view procedimento, const std::function<bool()>& exclui) {
    return Protege(procedimento, false, [&] {
        // Asked before the transaction opens, so that nothing is held on the server while the user
        // decides. A "No", a refused delete and a reported error all answer false, so the caller
        // cannot tell them apart.
        if (!ConfirmaExclusao()) return false;
        TransacaoPersistencia transacao(Gerente());
        if (!exclui()) return false;  // rolled back
        transacao.Confirma();
        return true;
    });
}

bool cMapeador::Audita(std::string_view historico, std::string_view tela, int32_t empresa) {
    return LogSenhas().PersistiDadosLogSenha(historico, tela, empresa, 0, "");
}

std::shared_ptr<ado::Recordset> cMapeador::Consulta(std::string_view sql, int32_t limite) {
    return Gerente().ExecutaQuery(sql, limite);
}

std::shared_ptr<cDPRetorno> cMapeador::Retorno(bool resultado, int32_t codigoRegistro, std::string mensagemDaFalha) {
    auto r = std::make_shared<cDPRetorno>();
    r->Resultado = resultado;
    r->CodigoRegistro = codigoRegistro;
    if (!resultado) r->Mensagem = std::move(mensagemDaFalha);
    return r;
}

std::shared_ptr<cCondicao> cMapeador::Fixa(std::string_view coluna, cCondicao::Operador operador,
                                           cCondicao::Comparacao comparacao, std::string_view valor) {
    auto c = cColecaoMetaDados::CondicaoFixa(coluna, operador, comparacao, valor);
    // Turning the builder's null into an error lets callers join the result with cCondicao::E
    // without testing it first.
    if (!c) rt::Raise(rt::errnum::InvalidProcedureCall, "Valor de pesquisa inválido: " + std::string(valor));
    return c;
}

std::shared_ptr<cCondicao> cMapeador::Igual(std::string_view coluna, int32_t valor) {
    return Fixa(coluna, cCondicao::Operador::Igual, cCondicao::Comparacao::Numero, std::to_string(valor));
}
