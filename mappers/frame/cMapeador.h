#pragma once
// The frame every mapper stands on: its members created on first use, its
// level of the shared connection, its error trap with the exact origin, the
// lookup condition, next codes, the save of a collection and the delete of
// one registration. A mapper derives from it and from its interface:
//
//     class cMapLinhaProduto : public cMapeador, public cIMapLinhaProduto {
//     public:
//         cMapLinhaProduto() : cMapeador("cMapLinhaProduto", Nivel::Proprio) {}
//         bool Salvar(std::shared_ptr<dtoTelaLinhaProduto>& dto) override {
//             return SalvaColecao("cIMapLinhaProduto_Salvar", *dto->colecao(), [&](const rt::Variant& item) {...});
//         }
//     };
//
// Values reach SQL only as literals (cUtlGeral's procedures, or a cCondicao
// built by cColecaoMetaDados); the condition a caller hands in is written
// by Sql() of that object, never pasted as text.

#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/TransacaoPersistencia.h>
#include <core/cCondicao.h>
#include <core/cErros.h>
#include <core/cGerentePersistencia.h>
#include <core/cMapLogSenhas.h>
#include <core/cUtlGeral.h>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <functional>
#include <vector>
#include <memory>
#include <string>
#include <string_view>

namespace ado {
class Recordset;
}
class cDPRetorno;
class dtoTelasConsulta;

class cMapeador : public virtual rt::Object {
public:
    // One searchable field of a search-field list.
    struct CampoPesquisa {
        const char* rotulo;
        const char* coluna;
        const char* entidade;
        eTipodeDados tipo;
    };

    // The manager of an inner mapper that takes part in an outer mapper's
    // transaction: the outer mapper sets its own here.
    std::shared_ptr<cGerentePersistencia> gPersistencia() const { return gerente_; }
    void gPersistencia(std::shared_ptr<cGerentePersistencia> gerente) { gerente_ = std::move(gerente); }

    // A condition on one of the mapper's own fixed columns
    // (cColecaoMetaDados::CondicaoFixa); a value the builder refuses raises 5.
    static std::shared_ptr<cCondicao> Fixa(std::string_view coluna, cCondicao::Operador operador,
                                           cCondicao::Comparacao comparacao, std::string_view valor);
    // coluna = valor, a number.
    static std::shared_ptr<cCondicao> Igual(std::string_view coluna, int32_t valor);

    cMapeador(const cMapeador&) = delete;
    cMapeador& operator=(const cMapeador&) = delete;

protected:
    enum class Nivel {
        Nenhum,     // no constructor: the first query opens the connection lazily, no level
        Proprio,    // the constructor raises one level, the destructor lowers it
        SemEmpilhar // the constructor opens the connection without a level
    };

    cMapeador(std::string nomeClasse, Nivel nivel);
    ~cMapeador() override;

    const std::string& NomeClasse() const { return nomeClasse_; }
    // "cMapMarca - InserirMarca"
    std::string Origem(std::string_view procedimento) const { return nomeClasse_ + " - " + std::string(procedimento); }

    // Members, each created on first use.
    cGerentePersistencia& Gerente();
    cErros& Erros();
    cMapLogSenhas& LogSenhas();
    cUtlGeral& Utl();

    // The error trap of every procedure: a failure is reported with the
    // origin "<class> - <procedure>" and the procedure answers neutro.
    template <class T, class F>
    T Protege(std::string_view procedimento, T neutro, F&& corpo) {
        return ProtegeChamada(Origem(procedimento), std::move(neutro), std::forward<F>(corpo));
    }

    // Shared property "9", read at the moment of each registration write.
    bool ReplicaCadastro();
    int32_t EmpresaLogada();

    // The lookup condition of dtoTelasConsulta: a Codigo greater than 0
    // selects that row by colunaChave (replacing the caller's condition);
    // otherwise no condition becomes colunaChave > 0. With colunaInativo
    // and BuscaInativos False, "colunaInativo = 0" is added. The finished
    // condition is written back into dto.Condicao and returned. A Codigo
    // that is no number counts as 0. chaveTexto compares the key as text.
    std::shared_ptr<cCondicao> CondicaoDaConsulta(dtoTelasConsulta& dto, std::string_view colunaChave,
                                                  std::string_view colunaInativo = {}, bool chaveTexto = false);

    // Fill by code and single read: a lookup (consulta) over a new
    // dtoTelasConsulta with that code and BuscaInativos, then the object the
    // lookup stored under the code's text. Nothing when it found none.
    template <class T>
    std::shared_ptr<T> ObtemPorCodigo(const std::string& codigo, bool buscaInativos,
                                      const std::function<bool(std::shared_ptr<dtoTelasConsulta>&)>& consulta);

    // The criterion search by screen words over the mapper's field list:
    // select (SELECT ... FROM ...) with WHERE the condition of the words
    // (none for an empty filter) and the mapper's fixed condition (may be
    // none), then ordem ("pk_marca"; fixed columns, commas between them);
    // each row filled by preenche into a new Collection keyed "1", "2", ...
    // Nothing when the builder refused the label, word or value (it has
    // reported).
    std::shared_ptr<rt::Collection> BuscaPorCriterio(
        const cColecaoMetaDados& campos, std::string_view strCampo, std::string_view strCriterio,
        std::string_view strFiltro, const cColecaoMetaDados::RegrasCriterio& regras, std::string_view select,
        const std::shared_ptr<const cCondicao>& fixa, std::string_view ordem,
        const std::function<rt::ObjectPtr(ado::Recordset&)>& preenche);

    // The read of a lookup: select (SELECT ... FROM ...) with WHERE the
    // finished condition and ORDER BY ordem (fixed columns, commas between
    // them: a key after a column that can tie; none when empty); each row
    // handed to preenche, which builds the object and names its key, and
    // the object added to colecao under that key. False when no row came
    // or the query failed (the manager has reported it).
    bool PreencheColecao(std::string_view select, const std::shared_ptr<const cCondicao>& condicao,
                         std::string_view ordem, rt::Collection& colecao,
                         const std::function<rt::ObjectPtr(ado::Recordset&, std::string& chave)>& preenche);

    // The same read for a mapper whose row fill adds the object itself:
    // each row handed to preenche with its running position from 1; the
    // first row it answers False for ends the walk with False. False also
    // when no row came or the query failed.
    bool PercorreLinhas(std::string_view select, const std::shared_ptr<const cCondicao>& condicao,
                        std::string_view ordem, const std::function<bool(ado::Recordset&, int32_t posicao)>& preenche);

    // Every row of rs, from the current one, filled by preenche into a new
    // Collection keyed by the running position "1", "2", ...; rs is closed.
    static std::shared_ptr<rt::Collection> ColecaoPorPosicao(ado::Recordset& rs,
                                                             const std::function<rt::ObjectPtr(ado::Recordset&)>& preenche);

    // The search-field list: the fields added at positions 0, 1, ... and the
    // array handed back (a missing collection is created).
    static void PreencheCampos(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado,
                               const std::vector<CampoPesquisa>& campos);
    // A condition handed in by a caller must use only the columns of the
    // mapper's search-field list and its own fixed columns (extras); any
    // other is refused (error 5) before it reaches the statement.
    static void ExigeColunasProprias(const cCondicao& condicao, const std::vector<CampoPesquisa>& campos,
                                     const std::vector<std::string>& extras = {});

    // The next code of a registration: the highest colunaChave + 1, 1 for an
    // empty table. The table is locked for new codes until the transaction
    // ends (two workstations never take the same code); call it inside the
    // save's transaction, just before the insert. A failure raises (never
    // answers 0), so the save fails instead of writing code 0.
    // With outros, the code also stands above the highest value of each of
    // those columns: a registration whose code other rows may still name
    // after it went (a link a store's database kept for a deleted custom
    // group) never hands those rows to the next one.
    struct ColunaDeChave {
        std::string_view tabela;
        std::string_view coluna;
    };
    int32_t ProximoCodigo(std::string_view tabela, std::string_view colunaChave,
                          const std::vector<ColunaDeChave>& outros = {});

    // The save of a collection: BeginTrans, persisteUm for each element in
    // order (the element fetched again by its ChaveColecao where it has one),
    // the first False ends the walk; then CommitTrans and "Dados Atualizados
    // com sucesso!", or RollbackTrans and "Inconsistência na atualização dos
    // dados". A failure is reported under the procedure's origin and rolls
    // back.
    bool SalvaColecao(std::string_view procedimento, const std::shared_ptr<rt::Collection>& colecao,
                      const std::function<bool(const rt::Variant& elemento)>& persisteUm);

    // corpo as one unit on the shared connection (core/UnidadeConexao.h): a
    // savepoint inside the caller's transaction, a transaction of its own
    // outside one; kept when it answers true. Raises with no connection.
    bool EmUnidade(const std::function<bool()>& corpo);

    // The delete's question, "Confirma exclusão do registro?" (Yes the
    // default button): True only for Yes.
    bool ConfirmaExclusao();
    // The delete of one registration in a transaction: the question first,
    // then BeginTrans, exclui (the delete without its question), CommitTrans
    // on True or RollbackTrans.
    bool ChamaExclusao(std::string_view procedimento, const std::function<bool()>& exclui);

    // The audit row of a write: history, screen, company, the logged-in user,
    // empty observation.
    bool Audita(std::string_view historico, std::string_view tela, int32_t empresa);

    // The answer of a newer mapper's write: Resultado, CodigoRegistro, and
    // the failure's text only when it failed.
    static std::shared_ptr<cDPRetorno> Retorno(bool resultado, int32_t codigoRegistro, std::string mensagemDaFalha = {});

    // The manager's recordset of a query (nullptr when it failed: the
    // manager has reported it).
    std::shared_ptr<ado::Recordset> Consulta(std::string_view sql, int32_t limite = 0);

private:
    std::shared_ptr<dtoTelasConsulta> NovaConsulta(const std::string& codigo, bool buscaInativos);
    static rt::ObjectPtr DaColecao(const dtoTelasConsulta& dto, const std::string& chave);

    std::string nomeClasse_;
    bool nivelProprio_ = false;
    std::shared_ptr<cGerentePersistencia> gerente_;
    std::unique_ptr<cErros> erros_;
    std::unique_ptr<cMapLogSenhas> log_;
    std::unique_ptr<cUtlGeral> utl_;
};

template <class T>
std::shared_ptr<T> cMapeador::ObtemPorCodigo(const std::string& codigo, bool buscaInativos,
                                             const std::function<bool(std::shared_ptr<dtoTelasConsulta>&)>& consulta) {
    auto dto = NovaConsulta(codigo, buscaInativos);
    if (!consulta(dto)) return nullptr;
    return std::dynamic_pointer_cast<T>(DaColecao(*dto, codigo));
}
