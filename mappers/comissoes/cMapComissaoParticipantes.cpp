/*
 * Saves and reads the four commission registers: functions, participants, groups and the
 * definitions that give each participant a share in a group. The save methods fill a column list
 * and pass it to Grava, which inserts when the object's key is 0 and updates otherwise, writing a
 * new key back into the object. Definitions are saved as a collection inside one unit, so their
 * new keys are also listed for reset. The lookups build a SELECT and turn its rows into objects
 * through the static fillers, whose field names must match the column names of the query.
 */
#include <mappers/comissoes/cMapComissaoParticipantes.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>

#include <domain/comissao/cDPComissaoDefinicao.h>
#include <domain/comissao/cDPComissaoFuncaoParticipante.h>
#include <domain/comissao/cDPComissaoGrupoParticipante.h>
#include <domain/comissao/cDPComissaoParticipante.h>
#include <domain/resultados/cDPRetorno.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Error.h>

#include <optional>

COM_REGISTER_CLASS(cMapComissaoParticipantes, "Jarnel.cMapComissaoParticipantes");

namespace {

constexpr const char* kFuncao = "tb_cadastro_comissao_funcao_participante";
constexpr const char* kParticipante = "tb_cadastro_comissao_participante";
constexpr const char* kGrupo = "tb_cadastro_comissao_grupo_participantes";
constexpr const char* kDefinicao = "tb_cadastro_comissao_definicao";

// Compares the text of the name, not the pointer, so a caller may pass its own string. The null
// for an unknown table lets the caller raise before the name gets into a SQL text. A new table
// needs an entry here before Grava can insert into it.
const char* ColunaChave(std::string_view tabela) {
    if (tabela == kFuncao) return "pk_funcao_participante";
    if (tabela == kGrupo) return "pk_grupo_participante";
    if (tabela == kParticipante) return "pk_participante";
    if (tabela == kDefinicao) return "pk_definicao";
    return nullptr;
}

// The columns every definition lookup reads; the participant's and its
// function's come after them.
constexpr const char* kColunasDefinicao =
    "SELECT d.pk_definicao, d.fk_grupo_participante, g.nome_grupo_participantes, g.fk_vendedor_principal, "
    "d.fk_participante, vp.nome AS nome_vendedor, d.percentual_participacao, ";
// The column list before this ends in a comma, so a lookup must add at least one column of its own
// between the two. This piece begins and ends with a space, which lets a further join follow
// directly. The inner joins leave out a definition whose group, or whose group's main seller, does
// not exist.
constexpr const char* kJuncaoGrupo =
    " FROM tb_cadastro_comissao_definicao d "
    "INNER JOIN tb_cadastro_comissao_grupo_participantes g ON g.pk_grupo_participante = d.fk_grupo_participante "
    "INNER JOIN funcionario vp ON vp.codigo = g.fk_vendedor_principal ";

}  // namespace

// A failure, the unknown table included, is handled by Protege and comes out as 0.
// InsereComNovaChave stops on that value, so no insert is tried without a key.
int32_t cMapComissaoParticipantes::ObterNovoIdTabelasComissaoParticipantes(std::string_view tabela) {
    return Protege("ObterNovoIdTabelasComissaoParticipantes", int32_t{0}, [&]() -> int32_t {
        const char* chave = ColunaChave(tabela);
        if (!chave)
            rt::Raise(rt::errnum::InvalidProcedureCall, "Tabela desconhecida das comissões: " + std::string(tabela));
        return MaiorMaisUm(tabela, chave);
    });
}

// Tells three outcomes apart through the optional: no value when an error was caught, true when
// the row was written, false when the write was refused without an error. The first gives a
// default answer, the second carries the key, the third carries a message naming the table. The
// name passed in only serves to build the method name given to Protege.
std::shared_ptr<cDPRetorno> cMapComissaoParticipantes::Grava(std::string_view nome, std::string_view tabela,
                                                             std::string_view colunaChave, int32_t& chave,
                                                             const ColunasSql& colunas, Chaves* novas) {
    // Decided once, before the insert changes chave: the message below still needs to know which
    // of the two was tried. Any key other than 0 counts as an existing row, negative ones
    // included.
    const bool atualiza = chave != 0;
    // InserirNovoCadastroComissao... / AtualizarCadastroComissao..., as the
    // failure is reported.
    auto gravou = Protege(std::string(atualiza ? "Atualizar" : "InserirNovo") + std::string(nome), std::optional<bool>(), [&]() -> std::optional<bool> {
        if (atualiza) {
            // The SET list repeats the key with its own value.
            ColunasSql c;
            c.Numero(colunaChave, chave);
            return Gerente().AlterarRecordset(tabela, c.Atribuicoes() + ", " + colunas.Atribuicoes(),
                                              IgualA(colunaChave, chave), EmpresaLogada(), false);
        }
        // Listed before the insert runs, so the unit can reset the key however the insert or a
        // later one ends. Updates are not listed: their rows existed before the unit, and a reset
        // would make the next save insert them again. A save outside a unit passes no list.
        if (novas) novas->push_back(&chave);
        // The next key is passed as a function, not a value, because the second attempt has to
        // read the table again.
        return InsereComNovaChave(tabela, colunaChave, chave, colunas, EmpresaLogada(),
                                  [&] { return ObterNovoIdTabelasComissaoParticipantes(tabela); });
    });
    if (!gravou) return std::make_shared<cDPRetorno>();  // reported where it failed
    if (*gravou) return Retorno(true, chave);
    return Retorno(false, 0,
                   std::string(atualiza ? "Houve um problema ao atualizar o registro na tabela "
                                        : "Houve um problema ao inserir o registro na tabela ") +
                       std::string(tabela));
}

// The key goes to Grava by reference, so after a successful insert DPFuncao itself holds the new
// number and saving it again updates that row.
std::shared_ptr<cDPRetorno> cMapComissaoParticipantes::SalvarFuncaoParticipante(
    std::shared_ptr<cDPComissaoFuncaoParticipante>& DPFuncao) {
    return Protege("SalvarFuncaoParticipante", std::make_shared<cDPRetorno>(), [&] {
        ColunasSql c;
        c.Texto("nome_funcao_participante", DPFuncao->NomeFuncao);
        return Grava("CadastroComissaoFuncaoParticipante", kFuncao, "pk_funcao_participante",
                     DPFuncao->Identificador, c);
    });
}

std::shared_ptr<cDPRetorno> cMapComissaoParticipantes::SalvarGrupoParticipantes(
    std::shared_ptr<cDPComissaoGrupoParticipante>& DPGrupo) {
    return Protege("SalvarGrupoParticipantes", std::make_shared<cDPRetorno>(), [&] {
        ColunasSql c;
        // The main seller is a code of funcionario. The group lookup joins on it and can also
        // search by it, so a group saved with a code that does not exist there would not be
        // listed.
        c.Numero("fk_vendedor_principal", DPGrupo->IdVendedorPrincipal)
            .Texto("nome_grupo_participantes", DPGrupo->NomeGrupoParticipante);
        return Grava("CadastroComissaoGrupoParticipantes", kGrupo, "pk_grupo_participante",
                     DPGrupo->Identificador, c);
    });
}

std::shared_ptr<cDPRetorno> cMapComissaoParticipantes::SalvarCadastroComissaoParticipante(
    std::shared_ptr<cDPComissaoParticipante>& DPParticipante) {
    return Protege("SalvarCadastroComissaoParticipante", std::make_shared<cDPRetorno>(), [&] {
        ColunasSql c;
        // Only the function's key is stored; a name changed on the nested function object is not
        // saved here. The function must already have its key, since the participant lookup joins
        // on it and leaves out a participant without a matching function.
        c.Numero("fk_funcao_participante", DPParticipante->DPFuncaoParticipante()->Identificador)
            .Texto("nome_participante", DPParticipante->NomeParticipante);
        return Grava("CadastroComissaoParticipante", kParticipante,
                     "pk_participante", DPParticipante->Identificador, c);
    });
}

// Stores the links and the share only: the group and the participant must already have their keys,
// and their other fields are not written. The list of new keys is passed through to Grava, which
// adds this definition's key when it inserts.
std::shared_ptr<cDPRetorno> cMapComissaoParticipantes::GravaDefinicao(cDPComissaoDefinicao& d, Chaves* novas) {
    ColunasSql c;
    c.Numero("fk_grupo_participante", d.DPGrupoParticipante()->Identificador)
        .Numero("fk_participante", d.DPParticipante()->Identificador)
        .Valor("percentual_participacao", d.PercentualParticipacao)
        .Numero("fk_comissao_diferenciada", d.IdComissaoDiferenciada);
    return Grava("CadastroComissaoDefinicao", kDefinicao, "pk_definicao", d.Identificador, c,
                 novas);
}

std::shared_ptr<cDPRetorno> cMapComissaoParticipantes::SalvarCadastroComissaoDefinicao(
    std::shared_ptr<rt::Collection>& ColDefinicao) {
    return Protege("SalvarCadastroComissaoDefinicao", std::make_shared<cDPRetorno>(),
                   [&]() -> std::shared_ptr<cDPRetorno> {
        // Nothing to save gives a default answer, without opening a connection or a unit.
        if (!ColDefinicao || ColDefinicao->Count() == 0) return std::make_shared<cDPRetorno>();
        // One unit: a definition refused leaves none of the others stored,
        // so the group's shares never stand half saved.
        return SalvaEmUnidade([&](Chaves& novas) -> std::shared_ptr<cDPRetorno> {
            std::shared_ptr<cDPRetorno> r;
            // Take three new definitions where the second is refused: the first was inserted and
            // got a key, the second ends the loop, the third is never tried. The unit is then
            // undone and the first definition's key goes back to 0. The collection counts from 1.
            for (int32_t i = 1; i <= ColDefinicao->Count(); ++i) {
                auto d = ColDefinicao->ItemAs<cDPComissaoDefinicao>(rt::Variant(i));
                // Raised inside the unit on purpose: SalvaEmUnidade resets the keys and throws it
                // on, and the outer Protege turns it into a default answer.
                if (!d) rt::Raise(rt::errnum::TypeMismatch, "Definição de comissão inválida.");
                r = GravaDefinicao(*d, &novas);
                // An error inside Grava does not arrive as an exception, since its own Protege
                // catches it. This test is what stops the loop and, through the returned answer,
                // makes the unit undo the rows already written.
                if (!r->Resultado) return r;
            }
            // The answer of the last definition stands for all of them, so it carries only that
            // one's key. The other new keys are found in the objects of the collection.
            return r;
        });
    });
}

// --- lookups ---

rt::ObjectPtr cMapComissaoParticipantes::PreencherColecaoObjetoFuncaoParticipante(ado::Recordset& rs) {
    // Like the other fillers, this makes a new object for each row and reads the fields by name,
    // so renaming a column in the SELECT means renaming it here too.
    auto f = std::make_shared<cDPComissaoFuncaoParticipante>();
    f->Identificador = campo::Longo(rs, "pk_funcao_participante");
    f->NomeFuncao = campo::Texto(rs, "nome_funcao_participante");
    return f;
}

rt::ObjectPtr cMapComissaoParticipantes::PreencherColecaoObjetoParticipante(ado::Recordset& rs) {
    auto p = std::make_shared<cDPComissaoParticipante>();
    p->Identificador = campo::Longo(rs, "pk_participante");
    p->NomeParticipante = campo::Texto(rs, "nome_participante");
    // The function is filled through the nested object the participant hands out, with key and
    // name from the joined row, so no second query is needed to show it.
    p->DPFuncaoParticipante()->Identificador = campo::Longo(rs, "fk_funcao_participante");
    p->DPFuncaoParticipante()->NomeFuncao = campo::Texto(rs, "nome_funcao_participante");
    return p;
}

rt::ObjectPtr cMapComissaoParticipantes::PreencherColecaoObjetoGrupoParticipante(ado::Recordset& rs) {
    auto g = std::make_shared<cDPComissaoGrupoParticipante>();
    g->Identificador = campo::Longo(rs, "pk_grupo_participante");
    g->NomeGrupoParticipante = campo::Texto(rs, "nome_grupo_participantes");
    g->IdVendedorPrincipal = campo::Longo(rs, "fk_vendedor_principal");
    // Here "nome" is the seller's name from funcionario, which the group query selects without an
    // alias. The definition queries call the same value nome_vendedor.
    g->NomeVendedor = campo::Texto(rs, "nome");
    return g;
}

// Serves both definition lookups, so each of them has to return every column read here, even one
// that has no meaning for it. The group, the participant and the participant's function are filled
// in the nested objects of the definition.
rt::ObjectPtr cMapComissaoParticipantes::PreencherColecaoObjetoDefinicao(ado::Recordset& rs) {
    auto d = std::make_shared<cDPComissaoDefinicao>();
    d->Identificador = campo::Longo(rs, "pk_definicao");
    d->PercentualParticipacao = campo::Moeda(rs, "percentual_participacao");
    auto g = d->DPGrupoParticipante();
    g->Identificador = campo::Longo(rs, "fk_grupo_participante");
    g->NomeGrupoParticipante = campo::Texto(rs, "nome_grupo_participantes");
    g->IdVendedorPrincipal = campo::Longo(rs, "fk_vendedor_principal");
    g->NomeVendedor = campo::Texto(rs, "nome_vendedor");
    auto p = d->DPParticipante();
    p->Identificador = campo::Longo(rs, "fk_participante");
    p->NomeParticipante = campo::Texto(rs, "nome_participante");
    p->DPFuncaoParticipante()->Identificador = campo::Longo(rs, "fk_funcao_participante");
    p->DPFuncaoParticipante()->NomeFuncao = campo::Texto(rs, "nome_funcao_participante");
    return d;
}

std::shared_ptr<rt::Collection> cMapComissaoParticipantes::ObterCadastroComissaoFuncaoParticipante(
    int32_t& lngIdentificador) {
    return Protege("ObterCadastroComissaoFuncaoParticipante", std::shared_ptr<rt::Collection>(), [&] {
        return Lista("SELECT pk_funcao_participante, nome_funcao_participante FROM "
                     "tb_cadastro_comissao_funcao_participante WHERE " +
                         ChaveOuTodas("pk_funcao_participante", lngIdentificador),
                     PreencherColecaoObjetoFuncaoParticipante, 1);
    });
}

std::shared_ptr<rt::Collection> cMapComissaoParticipantes::ObterCadastroComissaoParticipante(int32_t& lngIdentificador) {
    return Protege("ObterCadastroComissaoParticipante", std::shared_ptr<rt::Collection>(), [&] {
        // The inner join needs a function for each participant: one whose function row is missing
        // does not appear, even when asked for by its own key.
        return Lista("SELECT p.pk_participante, p.fk_funcao_participante, p.nome_participante, "
                     "f.nome_funcao_participante FROM tb_cadastro_comissao_participante p "
                     "INNER JOIN tb_cadastro_comissao_funcao_participante f ON f.pk_funcao_participante = "
                     "p.fk_funcao_participante WHERE " +
                         ChaveOuTodas("p.pk_participante", lngIdentificador),
                     PreencherColecaoObjetoParticipante, 1);
    });
}

std::shared_ptr<rt::Collection> cMapComissaoParticipantes::ObterCadastroComissaoGrupoParticipante(
    int32_t& lngIdentificador, RefOpcional<bool> bolPeloVendedor) {
    return Protege("ObterCadastroComissaoGrupoParticipante", std::shared_ptr<rt::Collection>(), [&] {
        // The same number means two things. With the flag, 7 looks for the groups whose main
        // seller is 7, and 0 matches only a stored 0. Without it, 7 is the group's own key and 0
        // puts no restriction on positive keys.
        const std::string condicao = bolPeloVendedor() ? IgualA("g.fk_vendedor_principal", lngIdentificador)
                                                       : ChaveOuTodas("g.pk_grupo_participante", lngIdentificador);
        return Lista("SELECT g.pk_grupo_participante, g.fk_vendedor_principal, g.nome_grupo_participantes, f.nome "
                     "FROM tb_cadastro_comissao_grupo_participantes g INNER JOIN funcionario f ON f.codigo = "
                     "g.fk_vendedor_principal WHERE " + condicao,
                     PreencherColecaoObjetoGrupoParticipante, 1);
    });
}

// The number is the key of the group, not of a definition: the result is one definition for each
// participant sharing in that group. The comparison is an exact one, so 0 does not ask for all
// groups.
std::shared_ptr<rt::Collection> cMapComissaoParticipantes::ObterCadastroComissaoDefinicao(int32_t& lngIdentificador) {
    return Protege("ObterCadastroComissaoDefinicao", std::shared_ptr<rt::Collection>(), [&] {
        // Inner joins: a definition whose participant or function is gone is
        // not listed.
        return Lista(std::string(kColunasDefinicao) +
                         "p.nome_participante, p.fk_funcao_participante, fp.nome_funcao_participante" + kJuncaoGrupo +
                         "INNER JOIN tb_cadastro_comissao_participante p ON p.pk_participante = d.fk_participante "
                         "INNER JOIN tb_cadastro_comissao_funcao_participante fp ON fp.pk_funcao_participante = "
                         "p.fk_funcao_participante WHERE " +
                         IgualA("d.fk_grupo_participante", lngIdentificador),
                     PreencherColecaoObjetoDefinicao);
    });
}

std::shared_ptr<rt::Collection> cMapComissaoParticipantes::ObterDefinicaoPelaComissaoDiferenciada(
    int32_t& lngIdentificador) {
    return Protege("ObterDefinicaoPelaComissaoDiferenciada", std::shared_ptr<rt::Collection>(), [&] {
        // In these definitions fk_participante is matched with funcionario, not with the
        // participants' table, so the name comes from pf while vp remains the group's main seller.
        // An employee has no commission function here; the constants 0 and '' supply the two
        // columns the shared filler reads.
        return Lista(std::string(kColunasDefinicao) +
                         "pf.nome AS nome_participante, 0 AS fk_funcao_participante, '' AS nome_funcao_participante" +
                         kJuncaoGrupo + "INNER JOIN funcionario pf ON pf.codigo = d.fk_participante WHERE " +
                         IgualA("d.fk_comissao_diferenciada", lngIdentificador),
                     PreencherColecaoObjetoDefinicao);
    });
}

// Removes the one definition row by its key; the participant, the group and the shares of the
// group's other definitions are not touched by this method.
std::shared_ptr<cDPRetorno> cMapComissaoParticipantes::ExcluirParticipanteDaDefinicao(int32_t& lngIdDefinicao) {
    return Protege("ExcluirParticipanteDaDefinicao", std::make_shared<cDPRetorno>(), [&] {
        auto r = std::make_shared<cDPRetorno>();
        r->Resultado = Gerente().DeleteSintetico(kDefinicao, IgualA("pk_definicao", lngIdDefinicao), EmpresaLogada(),
                                                 false, false);
        // This message is for a delete that was refused. An error caught by Protege gives the
        // default answer instead, without this text.
        if (!r->Resultado) r->Mensagem = "Houve um problema ao excluir a definição do participante!";
        return r;
    });
}
