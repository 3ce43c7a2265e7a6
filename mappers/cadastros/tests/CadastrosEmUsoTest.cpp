// A seal of an authorization given to an employee or used on a service
// order, and the delete of the authorization with its seals, from two
// workstations at once: never a link to a seal no longer stored.
#include "MapeadoresCadastrosFixture.h"

#include <mappers/cadastros/cMapLacre.h>
#include <mappers/testing/ParesEmUso.h>

#include <domain/pessoas/cDPFuncionario.h>
#include <domain/produtos/cDPAutorizacaoLacre.h>
#include <domain/produtos/dtoLacre.h>

#include <dlg/Dialogs.h>

namespace {

constexpr const char* kAutorizacaoComDoisLacres =
    "DELETE FROM tb_lacre_funcionario; DELETE FROM tb_lacre_servico; DELETE FROM tb_lacre; "
    "DELETE FROM tb_autorizacao_lacre; "
    "INSERT INTO tb_autorizacao_lacre (pk_autorizacao, codigo_autorizacao) VALUES (1, 'AUT-1'); "
    "INSERT INTO tb_lacre VALUES (1, 1, 100), (2, 1, 101)";

// The other station's delete of authorization 1, as the mapper runs it.
const std::vector<std::string> kExclusaoDaOutra = {
    "SELECT 1 FROM tb_autorizacao_lacre WHERE pk_autorizacao = 1 FOR UPDATE",
    "SELECT 1 FROM tb_lacre WHERE fk_autorizacaolacre = 1 FOR UPDATE",
    "SELECT 1 FROM tb_lacre LC WHERE LC.fk_autorizacaolacre = 1 AND EXISTS "
    "(SELECT 1 FROM tb_lacre_funcionario U WHERE U.fk_lacre = LC.pk_lacre)",
    "DELETE FROM tb_lacre WHERE fk_autorizacaolacre = 1",
    "DELETE FROM tb_autorizacao_lacre WHERE pk_autorizacao = 1"};

std::shared_ptr<rt::Collection> Lacre2(int32_t funcionario, int32_t os) {
    auto d = std::make_shared<dtoLacre>();
    d->IdentificadorLacre = 2;
    d->DPFuncionario()->Codigo = funcionario;
    d->NumeroOS = os;
    auto c = std::make_shared<rt::Collection>();
    c->Add(rt::Variant(d));
    return c;
}

bool ExcluiAutorizacao() {
    auto a = std::make_shared<cDPAutorizacaoLacre>();
    a->Identificador = 1;
    int32_t empresa = 3;
    return cMapLacre().Excluir(a, empresa);
}

using GravaLacres = bool (cMapLacre::*)(std::shared_ptr<rt::Collection>&, int32_t&);

// Seal 2 given to a row of tabela (employee 41, or order 900) by the other
// station (insercao) or by this one (grava), against the delete of its
// authorization, refused with recusa.
ParEmUso ParDoLacre(const char* nome, const char* tabela, std::string insercao, GravaLacres grava,
                    int32_t funcionario, int32_t os, const char* recusa) {
    return {nome,
            kAutorizacaoComDoisLacres,
            kExclusaoDaOutra,
            {"SELECT 1 FROM tb_lacre WHERE pk_lacre = 2 FOR SHARE", std::move(insercao)},
            [=] {
                auto lacres = Lacre2(funcionario, os);
                int32_t empresa = 3;
                cMapLacre mapa;
                return (mapa.*grava)(lacres, empresa);
            },
            {},
            ExcluiAutorizacao,
            {dlg::vbOK},
            recusa,
            "",
            std::string("SELECT count(*) FROM ") + tabela +
                " U WHERE NOT EXISTS (SELECT 1 FROM tb_lacre L WHERE L.pk_lacre = U.fk_lacre)",
            "SELECT count(*) FROM tb_autorizacao_lacre WHERE pk_autorizacao = 1"};
}

std::vector<ParEmUso> Pares() {
    return {
        ParDoLacre("lacre entregue ao funcionário", "tb_lacre_funcionario",
                   "INSERT INTO tb_lacre_funcionario VALUES (2, 41)", &cMapLacre::VincularLacreFuncionario, 41, 0,
                   "Não é possível excluir esta autorização pois exitem lacres vinculados!"),
        ParDoLacre("lacre usado na ordem de serviço", "tb_lacre_servico",
                   "INSERT INTO tb_lacre_servico (fk_lacre, fk_servico, fk_empresa) VALUES (2, 900, 3)",
                   &cMapLacre::InserirLacreServico, 0, 900,
                   "Não é possível excluir esta autorização pois exitem lacres utilizados!"),
    };
}

class CadastrosEmUsoTest : public ParesEmUso<MapeadoresCadastrosTest> {};

TEST_F(CadastrosEmUsoTest, ExclusaoEGravacaoDeDuasEstacoesNuncaDeixamOrfaos) {
    for (const ParEmUso& par : Pares()) Confere(par);
}

}  // namespace
