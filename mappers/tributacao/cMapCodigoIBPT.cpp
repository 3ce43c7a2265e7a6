/*
 * Reads and writes rows of a fiscal code table whose names and audit texts come from a Tabela
 * description, so one body of SQL serves each table of that shape. Cria, Edita and Exclui follow
 * one path: open a transaction, change the row, write the audit row, confirm, and pack the outcome
 * in a cDPRetorno. PelaChave, PeloCodigo and Busca turn recordset rows into Codigo values through
 * Lido. The derived mapper supplies the conversion to its own data object.
 */
#include <mappers/tributacao/cMapCodigoIBPT.h>

#include <mappers/frame/Campos.h>

#include <domain/resultados/cDPRetorno.h>

#include <ado/Recordset.h>
#include <rt/Strings.h>

namespace {
constexpr const char* kSemDescricao = "Sem Descrição";
}

// t_ keeps a reference, not a copy, so the Tabela passed in must outlive the mapper; a constant at
// namespace scope does. The labels registered here are the texts Busca accepts as strFiltro.
cMapCodigoIBPT::cMapCodigoIBPT(std::string nomeClasse, const Tabela& tabela)
    : cMapeador(std::move(nomeClasse), Nivel::Nenhum), t_(tabela) {
    campos_.Adicione(t_.rotuloCodigo, t_.colunaCodigo, t_.tabela, eTipodeDados::Alfanumerico, 0);
    campos_.Adicione("Descrição", "descricao", t_.tabela, eTipodeDados::Alfanumerico, 1);
}

const cColecaoMetaDados& cMapCodigoIBPT::CamposBusca() const { return campos_; }

std::shared_ptr<cDPRetorno> cMapCodigoIBPT::Resposta(bool resultado, std::string mensagem, int32_t codigo) {
    auto r = std::make_shared<cDPRetorno>();
    r->Resultado = resultado;
    r->Mensagem = std::move(mensagem);
    r->CodigoRegistro = codigo;
    return r;
}

// The key is left out on purpose: an insert gets it back from the database, and an update names it
// in its WHERE. Insert and update share this list, so a column added here reaches both.
ColunasSql cMapCodigoIBPT::Colunas(const Codigo& c) const {
    ColunasSql colunas;
    colunas.Texto(t_.colunaCodigo, c.codigo)
        .Texto("descricao", c.descricao)
        .Decimal("aliquota_ibpt_nacional", c.nacional)
        .Decimal("aliquota_ibpt_internacional", c.internacional)
        .Decimal(t_.colunaTerceira, c.terceira);
    return colunas;
}

cMapCodigoIBPT::Codigo cMapCodigoIBPT::Lido(ado::Recordset& rs) const {
    Codigo c;
    c.chave = campo::Longo(rs, t_.chave);
    c.codigo = campo::Texto(rs, t_.colunaCodigo);
    // Null is tested on the raw Variant before the text is read, so that a missing description
    // gets the placeholder while a stored one passes as it is.
    const rt::Variant descricao = rs("descricao");
    c.descricao = descricao.IsNull() ? kSemDescricao : campo::Texto(rs, "descricao");
    c.nacional = campo::Duplo(rs, "aliquota_ibpt_nacional");
    c.internacional = campo::Duplo(rs, "aliquota_ibpt_internacional");
    c.terceira = campo::Duplo(rs, t_.colunaTerceira);
    return c;
}

// Each early return leaves before Confirma, so the transaction is undone when it goes out of scope
// and no row stays without its audit entry. The audit text is built from a copy that carries the
// new key; the caller's c keeps the key it came with.
std::shared_ptr<cDPRetorno> cMapCodigoIBPT::Cria(std::string_view procedimento, Codigo& c) {
    return Protege(procedimento, std::shared_ptr<cDPRetorno>(), [&] {
        const int32_t empresa = EmpresaLogada();
        const ColunasSql colunas = Colunas(c);
        TransacaoPersistencia transacao(Gerente());
        // The key of this very row, never the highest of the table (another
        // workstation may insert at the same moment).
        const auto chave = Gerente().InserirRetornandoChave(t_.tabela, colunas.Colunas(), colunas.Valores(), t_.chave,
                                                            empresa, ReplicaCadastro());
        if (!chave) return Resposta(false, "Falha ao salvar o registro!");
        Codigo gravado = c;
        gravado.chave = static_cast<int32_t>(*chave);
        if (!Audita(t_.inclusao(gravado), t_.tela, empresa)) return Resposta(false, "Falha ao inserir o log de senhas!");
        transacao.Confirma();
        return Resposta(true, "Registro salvo com sucesso!", gravado.chave);
    });
}

// The update and its audit row stand or fall together. The audit text describes the values passed
// in, not those the row held before.
std::shared_ptr<cDPRetorno> cMapCodigoIBPT::Edita(std::string_view procedimento, const Codigo& c) {
    return Protege(procedimento, std::shared_ptr<cDPRetorno>(), [&] {
        const int32_t empresa = EmpresaLogada();
        TransacaoPersistencia transacao(Gerente());
        // False also when no row has that key any more.
        if (!Gerente().AlterarRecordset(t_.tabela, Colunas(c).Atribuicoes(),
                                        Utl().sqlNumero("", 2, std::string(t_.chave) + " = ", c.chave), empresa,
                                        ReplicaCadastro()))
            return Resposta(false, "Falha ao salvar o registro!");
        if (!Audita(t_.alteracao(c), t_.tela, empresa)) return Resposta(false, "Falha ao inserir o log de senhas!");
        transacao.Confirma();
        return Resposta(true, "Registro salvo com sucesso!", c.chave);
    });
}

// The row is found by c.chave alone; the other fields of c matter just for the audit text, so the
// caller should pass them filled.
std::shared_ptr<cDPRetorno> cMapCodigoIBPT::Exclui(std::string_view procedimento, const Codigo& c) {
    return Protege(procedimento, std::shared_ptr<cDPRetorno>(), [&] {
        const int32_t empresa = EmpresaLogada();
        TransacaoPersistencia transacao(Gerente());
        if (!Gerente().DeleteSintetico(t_.tabela, Utl().sqlNumero("", 2, std::string(t_.chave) + " = ", c.chave),
                                       empresa, false, ReplicaCadastro()))
            return Resposta(false, "Falha na exclusão do registro!");
        if (!Audita(t_.exclusao(c), t_.tela, empresa)) return Resposta(false, "Falha ao inserir o log de senhas!");
        transacao.Confirma();
        return Resposta(true, "Registro excluído com sucesso!");
    });
}

std::optional<cMapCodigoIBPT::Codigo> cMapCodigoIBPT::PelaChave(int32_t chave) {
    auto rs = Consulta("SELECT * FROM " + std::string(t_.tabela) + " WHERE " + Igual(t_.chave, chave)->Sql());
    if (!rs) return std::nullopt;
    std::optional<Codigo> lido;
    if (!rs->Eof()) lido = Lido(*rs);
    rs->Close();
    return lido;
}

// An empty answer covers both a query that gave no recordset and a code without a row. The limit
// of 1 keeps the read short when several rows share the code.
std::optional<cMapCodigoIBPT::Codigo> cMapCodigoIBPT::PeloCodigo(std::string_view codigo) {
    const auto condicao = Fixa(t_.colunaCodigo, cCondicao::Operador::Igual, cCondicao::Comparacao::Texto, codigo);
    auto rs = Consulta("SELECT * FROM " + std::string(t_.tabela) + " WHERE " + condicao->Sql(), 1);
    if (!rs) return std::nullopt;
    std::optional<Codigo> lido;
    if (!rs->Eof()) lido = Lido(*rs);
    rs->Close();
    return lido;
}

std::shared_ptr<rt::Collection> cMapCodigoIBPT::Busca(std::string_view strFiltro, std::string_view strCondicao,
                                                      int32_t lngQtdeRegistros,
                                                      const std::function<rt::ObjectPtr(const Codigo&)>& objeto) {
    // The column is compared as stored: only text in capitals matches.
    cColecaoMetaDados::RegrasCriterio regras;
    regras.SensivelCaixa = true;
    // The criterion goes to capitals because the comparison is case sensitive: "café" is searched
    // as "CAFÉ", and a description stored as "Café" is not found.
    auto condicao = CamposBusca().CondicaoCriterio(strFiltro, "Contém", rt::UCase(strCondicao), regras);
    if (!condicao) return nullptr;
    condicao = CamposBusca().Ordenada(condicao, strFiltro);
    if (!condicao) return nullptr;
    auto colecao = std::make_shared<rt::Collection>();
    if (lngQtdeRegistros <= 0) return colecao;  // the limit always holds: 0 rows
    std::string sql = "SELECT * FROM " + std::string(t_.tabela);
    // An empty condition has no SQL text, so WHERE must be left out then; the ordering is appended
    // in either case.
    if (!condicao->Vazia()) sql += " WHERE " + condicao->Sql();
    sql += condicao->OrderBy();
    auto rs = Consulta(sql, lngQtdeRegistros);
    if (!rs) return nullptr;
    int32_t posicao = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        Codigo c = Lido(*rs);
        c.nacional = c.internacional = c.terceira = 0;  // the lookup shows no rates
        colecao->Add(rt::Variant(objeto(c)), rt::Variant(std::to_string(posicao++)));
    }
    rs->Close();
    return colecao;
}
