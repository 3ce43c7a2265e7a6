/*
 * Keeps seal authorizations with their seals, and the links from a seal to an employee or to a
 * service order. Every write that touches several rows opens a TransacaoPersistencia and calls
 * Confirma as its last database step, so an early return leaves nothing stored. Saving a link
 * first reads the seal under a share lock through SeloExiste, while Excluir locks the
 * authorization and its seals before UsoDosLacres looks for links; together these keep a link from
 * outliving its seal. Reading goes through one joined query whose aliases the search fields and
 * the permitted link columns also use.
 */
#include <mappers/cadastros/cMapLacre.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>

#include <core/TravaCadastro.h>

#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/produtos/cDPAutorizacaoLacre.h>
#include <domain/produtos/cDPLacre.h>
#include <domain/produtos/dtoLacre.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Format.h>

COM_REGISTER_CLASS(cMapLacre, "Jarnel.cMapLacre");

namespace {

// The columns the seal screens tie their conditions to besides the search
// fields: an order's seals, an employee's seals, the free ones and the
// seals of an authorization.
const std::vector<std::string> kLigacoes = {"LC.pk_lacre",       "LC.fk_autorizacaolacre", "AL.pk_autorizacao",
                                            "LCF.fk_lacre",      "LCF.fk_funcionario",     "LCS.fk_lacre",
                                            "LCS.fk_servico",    "MCS.codigo_cliente"};

// The left joins keep seals that have no employee or order; their columns then come back null,
// which obtemDadosDtoLacre reads as not linked or not used. A seal with several link rows appears
// once for each. The text ends before WHERE so that the condition and the order can be appended.
// The aliases LC, AL, LCF, FU, LCS, MCS and CL must match those in CamposPesquisa and kLigacoes.
constexpr const char* kConsulta =
    "SELECT LC.pk_lacre AS identificador, LC.numero_lacre, LCS.observacao, LCF.fk_funcionario AS codigo_funcionario, "
    "FU.nome AS nome_funcionario, LCS.fk_servico AS numero_os, CL.codigo AS codigo_cliente, CL.razao_social AS "
    "nome_cliente FROM tb_lacre LC INNER JOIN tb_autorizacao_lacre AL ON AL.pk_autorizacao = LC.fk_autorizacaolacre "
    "LEFT JOIN tb_lacre_funcionario LCF ON LCF.fk_lacre = LC.pk_lacre "
    "LEFT JOIN funcionario FU ON FU.codigo = LCF.fk_funcionario "
    "LEFT JOIN tb_lacre_servico LCS ON LCS.fk_lacre = LC.pk_lacre "
    "LEFT JOIN movimento_cabecalho_servicos MCS ON MCS.empresa = LCS.fk_empresa AND LCS.fk_servico = MCS.numero_servico "
    "LEFT JOIN cliente CL ON CL.codigo = MCS.codigo_cliente";

}  // namespace

cMapLacre::cMapLacre() : cMapeador("cMapLacre", Nivel::Nenhum) {}

// Serves twice: it fills the search combo and, with kLigacoes, limits the columns a condition may
// name. A field added here therefore becomes searchable in both places, and its column must exist
// under the alias used in kConsulta.
const std::vector<cMapeador::CampoPesquisa>& cMapLacre::CamposPesquisa() {
    static const std::vector<CampoPesquisa> campos = {
        {"Numero do lacre", "LC.numero_lacre", "tb_lacre", eTipodeDados::Alfanumerico},
        {"Funcionario", "FU.nome", "funcionairio", eTipodeDados::Alfanumerico},
        {"Cliente", "CL.razao_social", "cliente", eTipodeDados::Alfanumerico},
        {"Numero O. S.", "MCS.numero_servico", "movimento_cabecalho_servicos", eTipodeDados::Numerico},
        {"Codigo Autorização", "AL.codigo_autorizacao", "tb_autorizacao_lacre", eTipodeDados::Alfanumerico},
    };
    return campos;
}

void cMapLacre::preencheComboPesquisaLacre(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                           std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    // Protege needs a result to hand back, so the lambda returns a 0 that nobody reads.
    Protege("cIMapLacre_preencheComboPesquisaLacre", 0,
            [&] { PreencheCampos(colColecaoMetaDados, cDPMetaDado, CamposPesquisa()); return 0; });
}

bool cMapLacre::Inserir(std::shared_ptr<cDPAutorizacaoLacre>& DPAutorizacaoLacre, int32_t& lngEmpresa) {
    return Protege("cIMapLacre_Inserir", false, [&] {
        auto& a = *DPAutorizacaoLacre;
        const auto lacres = a.ColecaoLacre();
        // An authorization is never stored without its seals.
        if (lacres->Count() == 0) return false;
        TransacaoPersistencia transacao(Gerente());
        // The authorization's key is fetched before its insert because each seal row has to carry
        // it in fk_autorizacaolacre.
        const int32_t chave = ProximoCodigo("tb_autorizacao_lacre", "pk_autorizacao");
        ColunasSql c;
        c.Numero("pk_autorizacao", chave)
            .Texto("codigo_autorizacao", a.CodigoAutorizacao)
            .Data("data_cadastro", a.DataCadastro)
            .Valor("quantidade", a.Quantidade)
            .Numero("numero_inicial", a.NumeroInical)
            .Numero("numero_final", a.NumeroFinal);
        if (!Gerente().InserirRecordset("tb_autorizacao_lacre", c.Colunas(), c.Valores(), lngEmpresa, false)) return false;
        // Read once and then counted up locally, one key per seal: if the highest stored key is
        // 40, three seals get 41, 42 and 43.
        int32_t chaveLacre = ProximoCodigo("tb_lacre", "pk_lacre");
        for (int32_t i = 1; i <= lacres->Count(); ++i) {
            const auto lacre = lacres->ItemAs<cDPLacre>(rt::Variant(i));
            ColunasSql l;
            l.Numero("pk_lacre", chaveLacre++).Numero("fk_autorizacaolacre", chave).Numero("numero_lacre", lacre->NumeroLacre);
            if (!Gerente().InserirRecordset("tb_lacre", l.Colunas(), l.Valores(), lngEmpresa, false)) return false;
        }
        transacao.Confirma();
        // Set only after the commit, so a failed save does not leave the caller's object with the
        // key of a row that was never stored.
        a.Identificador = chave;
        return true;
    });
}

// The seals of an authorization in use (on a service order, then with an
// employee): the refusal the delete tells, or none.
const char* cMapLacre::UsoDosLacres(int32_t autorizacao) {
    // Pairs each link table with its refusal. The order decides which message wins: a seal that is
    // both on an order and with an employee is reported as used.
    struct Uso {
        const char* tabela;
        const char* recusa;
    };
    // "exitem" is the message as the users know it.
    static constexpr Uso kUsos[] = {
        {"tb_lacre_servico", "Não é possível excluir esta autorização pois exitem lacres utilizados!"},
        {"tb_lacre_funcionario", "Não é possível excluir esta autorização pois exitem lacres vinculados!"},
    };
    for (const Uso& u : kUsos) {
        auto rs = Consulta("SELECT 1 FROM tb_lacre LC WHERE " + Igual("LC.fk_autorizacaolacre", autorizacao)->Sql() +
                               " AND EXISTS (SELECT 1 FROM " + u.tabela + " U WHERE U.fk_lacre = LC.pk_lacre)",
                           1);
        // A failed check must not end in nullptr, because Excluir takes that as unused and would
        // go on to delete. Raising stops the delete instead.
        if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível verificar o uso dos lacres.");
        const bool usado = !rs->Eof();
        rs->Close();
        if (usado) return u.recusa;
    }
    return nullptr;
}

// The authorization and its seals are taken before their use is asked for,
// so a seal given to an employee or an order by another workstation in
// between is seen (those saves read the seal FOR SHARE); the refusal is told
// once the rows are let go.
bool cMapLacre::Excluir(std::shared_ptr<cDPAutorizacaoLacre>& DPAutorizacaoLacre, int32_t& lngEmpresa) {
    // Declared outside the lambda so that the reason survives the end of the transaction. It
    // points to a string literal, so it stays valid there.
    const char* recusa = nullptr;
    const bool excluiu = Protege("cIMapLacre_Excluir", false, [&] {
        const int32_t chave = DPAutorizacaoLacre->Identificador;
        TransacaoPersistencia transacao(Gerente());
        trava_cadastro::ParaExcluir(Gerente(), "tb_autorizacao_lacre", Igual("pk_autorizacao", chave)->Sql());
        trava_cadastro::ParaExcluir(Gerente(), "tb_lacre", Igual("fk_autorizacaolacre", chave)->Sql());
        recusa = UsoDosLacres(chave);
        // Leaves without Confirma, which gives up the locks with nothing deleted. For example,
        // with seals 1 and 2 in authorization 1 and seal 2 held by employee 41, the service-order
        // check finds nothing, the employee check finds seal 2, and the "vinculados" refusal comes
        // back.
        if (recusa) return false;
        // Seals go first because they refer to the authorization; if the second delete fails, the
        // seals come back with it.
        if (!Gerente().DeleteSintetico("tb_lacre", Igual("fk_autorizacaolacre", chave)->Sql(), lngEmpresa, false, false))
            return false;
        if (!Gerente().DeleteSintetico("tb_autorizacao_lacre", Igual("pk_autorizacao", chave)->Sql(), lngEmpresa, false,
                                       false))
            return false;
        transacao.Confirma();
        return true;
    });
    if (recusa) Erros().Alerta(recusa, 16);
    return excluiu;
}

std::shared_ptr<rt::Collection> cMapLacre::obtemDadosDtoLacre(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) {
    return Protege("cIMapLacre_obtemDadosDtoLacre", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        const auto& condicao = dtoTelaConsulta->Condicao;
        std::string sql = kConsulta;
        if (condicao && !condicao->Vazia()) {
            // The condition becomes part of the SQL text, so its columns are checked before it is
            // appended. One on LCF.fk_funcionario passes through kLigacoes even though it is not a
            // search field.
            ExigeColunasProprias(*condicao, CamposPesquisa(), kLigacoes);
            sql += " WHERE " + condicao->Sql();
        }
        auto rs = Consulta(sql + " ORDER BY LC.numero_lacre");
        if (!rs) return nullptr;
        // No match gives null and not an empty collection, so callers must test the pointer before
        // counting.
        if (rs->Eof()) {
            rs->Close();
            return nullptr;
        }
        return ColecaoPorPosicao(*rs, [](ado::Recordset& r) {
            auto d = std::make_shared<dtoLacre>();
            d->NumeroLacre = campo::Longo(r, "numero_lacre");
            d->IdentificadorLacre = campo::Longo(r, "identificador");
            // A null employee code means that the left join found no link row; code 0 and an empty
            // name then stand for no employee.
            const bool vinculado = !r("codigo_funcionario").IsNull();
            d->Vinculado = vinculado ? 1 : 0;
            d->DPFuncionario()->Codigo = vinculado ? campo::Longo(r, "codigo_funcionario") : 0;
            d->DPFuncionario()->DPPessoa()->RazaoSocial = vinculado ? campo::Texto(r, "nome_funcionario") : "";
            // Rests on the client reached through the order's header, not on the link row alone.
            // When it is null, the client code and NumeroOS are 0 and Observacao keeps its initial
            // value.
            const bool utilizado = !r("codigo_cliente").IsNull();
            d->Utilizado = utilizado ? 1 : 0;
            d->DPCliente()->Codigo = utilizado ? campo::Longo(r, "codigo_cliente") : 0;
            d->DPCliente()->DPPessoa()->RazaoSocial = utilizado ? campo::Texto(r, "nome_cliente") : "";
            d->NumeroOS = utilizado ? campo::Longo(r, "numero_os") : 0;
            if (utilizado) d->Observacao = campo::Texto(r, "observacao");
            return rt::ObjectPtr(d);
        });
    });
}

// Each element written in order in one transaction; the first failure
// undoes them all. An empty collection writes nothing and answers False.
bool cMapLacre::ParaCada(std::string_view procedimento, const std::shared_ptr<rt::Collection>& colecao,
                         const std::function<bool(const dtoLacre&)>& grava) {
    return Protege(procedimento, false, [&] {
        // Tested before the transaction opens, so a call with nothing to do never starts one.
        if (!colecao || colecao->Count() == 0) return false;
        TransacaoPersistencia transacao(Gerente());
        // rt::Collection counts from 1, hence the inclusive upper bound.
        for (int32_t i = 1; i <= colecao->Count(); ++i)
            if (!grava(*colecao->ItemAs<dtoLacre>(rt::Variant(i)))) return false;
        transacao.Confirma();
        return true;
    });
}

bool cMapLacre::VincularLacreFuncionario(std::shared_ptr<rt::Collection>& colecaoLacres, int32_t& lngEmpresa) {
    const int32_t empresa = lngEmpresa;
    return ParaCada("cIMapLacre_VincularLacreFuncionario", colecaoLacres, [&](const dtoLacre& d) {
        // Comes before the insert so that the seal is locked when the link is written; the other
        // way round, a delete could remove the seal in between.
        if (!SeloExiste(d)) return false;
        ColunasSql c;
        c.Numero("fk_lacre", d.IdentificadorLacre).Numero("fk_funcionario", d.DPFuncionario()->Codigo);
        return Gerente().InserirRecordset("tb_lacre_funcionario", c.Colunas(), c.Valores(), empresa, false);
    });
}

bool cMapLacre::DesvincularLacreFuncionario(std::shared_ptr<rt::Collection>& colecaoLacres, int32_t& lngEmpresa) {
    const int32_t empresa = lngEmpresa;
    return ParaCada("cIMapLacre_DesvincularLacreFuncionario", colecaoLacres, [&](const dtoLacre& d) {
        // Both columns are matched, so a seal held by a different employee keeps its link. No
        // SeloExiste is needed, since removing a link cannot leave one without its seal.
        const auto doLacre =
            cCondicao::E(Igual("fk_lacre", d.IdentificadorLacre), Igual("fk_funcionario", d.DPFuncionario()->Codigo));
        return Gerente().DeleteSintetico("tb_lacre_funcionario", doLacre->Sql(), empresa, false, false);
    });
}

// The seal a link stores, read FOR SHARE in the save's transaction: a seal
// whose authorization was deleted meanwhile fails the save, and a delete that
// comes later waits for it and then sees the link.
bool cMapLacre::SeloExiste(const dtoLacre& d) {
    // Must run inside the transaction that writes the link, because the lock ends with it. Share
    // locks do not block one another, so two stations can save links to the same seal at once.
    return trava_cadastro::ParaGravar(Gerente(), "tb_lacre", Igual("pk_lacre", d.IdentificadorLacre)->Sql());
}

// Opens no transaction of its own: both callers, InserirLacreServico through ParaCada and
// AlterarLacreServico directly, already hold one.
bool cMapLacre::InsereServico(const dtoLacre& d, int32_t lngEmpresa) {
    if (!SeloExiste(d)) return false;
    ColunasSql c;
    c.Numero("fk_lacre", d.IdentificadorLacre)
        .Numero("fk_servico", d.NumeroOS)
        .Numero("fk_empresa", lngEmpresa)
        .Texto("observacao", d.Observacao);
    return Gerente().InserirRecordset("tb_lacre_servico", c.Colunas(), c.Valores(), lngEmpresa, false);
}

bool cMapLacre::InserirLacreServico(std::shared_ptr<rt::Collection>& colecaoLacres, int32_t& lngEmpresa) {
    // Answered here because ParaCada treats an absent collection like an empty one and would
    // return false.
    if (!colecaoLacres) return true;  // nothing to write
    const int32_t empresa = lngEmpresa;
    return ParaCada("cIMapLacre_InserirLacreServico", colecaoLacres,
                    [&](const dtoLacre& d) { return InsereServico(d, empresa); });
}

bool cMapLacre::AlterarLacreServico(int32_t& lngNumeroOS, std::shared_ptr<rt::Collection>& colecaoLacres,
                                    int32_t& lngEmpresa) {
    return Protege("cIMapLacre_AlterarLacreServico", false, [&] {
        // An empty collection, unlike an absent one, is no request to clear
        // the order: nothing changes.
        if (colecaoLacres && colecaoLacres->Count() == 0) return false;
        TransacaoPersistencia transacao(Gerente());
        // Service-order numbers repeat per store: the order is the store's.
        const auto daOrdem = cCondicao::E(Igual("fk_empresa", lngEmpresa), Igual("fk_servico", lngNumeroOS));
        // Removes every link of the order before the new ones are written, so a seal that stays is
        // not linked twice. If order 900 has seals 1 and 2 and the collection holds 2 and 3, both
        // old rows go and 2 and 3 are inserted.
        if (!Gerente().DeleteSintetico("tb_lacre_servico", daOrdem->Sql(), lngEmpresa, false, false))
            return false;
        // With no collection the delete alone is committed, which clears the order.
        if (colecaoLacres)
            for (int32_t i = 1; i <= colecaoLacres->Count(); ++i)
                if (!InsereServico(*colecaoLacres->ItemAs<dtoLacre>(rt::Variant(i)), lngEmpresa)) return false;
        transacao.Confirma();
        return true;
    });
}

// Finds the authorization through one of its seals, so the argument is a seal key and not an
// authorization key. An unknown seal gives null without a message, the same answer as a query that
// returned no recordset. The seals themselves are not loaded into the object.
std::shared_ptr<cDPAutorizacaoLacre> cMapLacre::ObtenhaDPAutorizacaoPeloIdentificadorLacre(int32_t& lngIdentificador) {
    return Protege("cIMapLacre_ObtenhaDPAutorizacaoPeloIdentificadorLacre", std::shared_ptr<cDPAutorizacaoLacre>(),
                   [&]() -> std::shared_ptr<cDPAutorizacaoLacre> {
        auto rs = Consulta("SELECT AL.pk_autorizacao, AL.codigo_autorizacao, AL.data_cadastro, AL.quantidade, "
                           "AL.numero_inicial, AL.numero_final FROM tb_autorizacao_lacre AL INNER JOIN tb_lacre LC ON "
                           "LC.fk_autorizacaolacre = AL.pk_autorizacao WHERE " +
                               Igual("LC.pk_lacre", lngIdentificador)->Sql(),
                           1);
        if (!rs) return nullptr;
        std::shared_ptr<cDPAutorizacaoLacre> a;
        if (!rs->Eof()) {
            a = std::make_shared<cDPAutorizacaoLacre>();
            a->Identificador = campo::Longo(*rs, "pk_autorizacao");
            a->CodigoAutorizacao = campo::Texto(*rs, "codigo_autorizacao");
            a->DataCadastro = campo::Data(*rs, "data_cadastro");
            a->Quantidade = campo::Moeda(*rs, "quantidade");
            a->NumeroInical = campo::Longo(*rs, "numero_inicial");
            a->NumeroFinal = campo::Longo(*rs, "numero_final");
        }
        rs->Close();
        return a;
    });
}
