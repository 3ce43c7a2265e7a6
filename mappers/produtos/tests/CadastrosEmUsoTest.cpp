// A registration a product names (its tax group, its line) and the delete of
// that registration, from two workstations at once: never a product that
// names a registration no longer stored.
#include "MapeadoresProdutoFixture.h"

#include <mappers/produtos/cMapLinhaProduto.h>
#include <mappers/produtos/cMapProduto.h>
#include <mappers/testing/ParesEmUso.h>
#include <mappers/tributacao/cMapCadastroTributacao.h>

#include <domain/produtos/cDPLinhaProduto.h>
#include <domain/produtos/cDPProduto.h>

#include <dlg/Dialogs.h>

namespace {

// The tax-group change of a product (the screen that moves products to
// another group), with its group as listed.
bool GravaGrupoDeTributacao() {
    // Only CodGrupoTributacao changes in this save; code and description repeat what the pair's
    // setup stored. Group 7 and company 3 are also what the delete side passes to IniciaExclusao,
    // so both sides meet on one tb_cadastro_tributacao row.
    auto p = std::make_shared<cDPProduto>();
    p->Codigo = "A1";
    p->Descricao = "Arroz";
    p->CodGrupoTributacao = 7;
    p->Empresa = 3;
    auto col = std::make_shared<rt::Collection>();
    col->Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant("A1"));
    return cMapProduto().Salvar(col, true, false);
}

// Delete side of the product line pair. Excluir asks before it deletes, so Pares answers its boxes
// with vbYes and then vbOK.
bool ExcluiLinha() {
    auto l = std::make_shared<cDPLinhaProduto>();
    l->Codigo = 1;
    l->Descricao = "Cozinha";
    l->Empresa = 3;
    auto dto = std::make_shared<dtoTelaLinhaProduto>();
    dto->DPLinhaProduto(l);
    return cMapLinhaProduto().Excluir(dto);
}

std::vector<ParEmUso> Pares() {
    // In both pairs the delete takes FOR UPDATE on the registration before it looks for a product
    // naming it, and the save takes FOR SHARE on the same row before it writes the reference. The
    // two locks conflict, so the later side waits for the earlier transaction: after a save the
    // delete finds the reference, after a delete the save finds no row to lock. Checking before
    // locking would let both succeed and leave an orphan.
    return {
        {"grupo de tributação do produto",
         "DELETE FROM produto; DELETE FROM tb_cadastro_tributacao; "
         "INSERT INTO tb_cadastro_tributacao (pk_codigo, descricao) VALUES (7, 'Tributado'); "
         "INSERT INTO produto (codigo, descricao) VALUES ('A1', 'Arroz')",
         {"SELECT 1 FROM tb_cadastro_tributacao WHERE pk_codigo = 7 FOR UPDATE",
          "SELECT 1 FROM produto WHERE fk_cadastrotributacao = 7 LIMIT 1",
          "DELETE FROM tb_cadastro_tributacao WHERE pk_codigo = 7"},
         {"SELECT 1 FROM tb_cadastro_tributacao WHERE pk_codigo = 7 FOR SHARE",
          "UPDATE produto SET fk_cadastrotributacao = 7 WHERE codigo = 'A1'"},
         GravaGrupoDeTributacao,
         {dlg::vbOK},
         [] { return cMapCadastroTributacao().IniciaExclusao(7, 3, "Tributado"); },
         {dlg::vbOK},
         "Este grupo não pode ser excluido porque está vinculado a produtos ou propriedades de tributação!",
         "Inconsistência na atualização dos dados",
         "SELECT count(*) FROM produto P WHERE P.fk_cadastrotributacao IS NOT NULL AND NOT EXISTS "
         "(SELECT 1 FROM tb_cadastro_tributacao T WHERE T.pk_codigo = P.fk_cadastrotributacao)",
         "SELECT count(*) FROM tb_cadastro_tributacao WHERE pk_codigo = 7"},
        {"linha do produto",
         "DELETE FROM tb_rel_cadlinha_produto; DELETE FROM tb_cad_linha_produto; "
         "INSERT INTO tb_cad_linha_produto VALUES (1, 'Cozinha', '001000', 0)",
         {"SELECT 1 FROM tb_cad_linha_produto WHERE pk_codigo = 1 FOR UPDATE",
          "SELECT fk_produto FROM tb_rel_cadlinha_produto WHERE fk_linhaproduto = 1 LIMIT 1",
          "DELETE FROM tb_cad_linha_produto WHERE pk_codigo = 1"},
         {"SELECT 1 FROM tb_cad_linha_produto WHERE pk_codigo = 1 FOR SHARE",
          "INSERT INTO tb_rel_cadlinha_produto VALUES ('000123', 1)"},
         [] {
             int32_t linha = 1;
             return cMapLinhaProduto().PersistiDadosRelLinhaProduto("000123", linha, 3);
         },
         {},
         ExcluiLinha,
         {dlg::vbYes, dlg::vbOK},
         "Registro com movimentação no código do produto 000123",
         "",
         "SELECT count(*) FROM tb_rel_cadlinha_produto R WHERE NOT EXISTS "
         "(SELECT 1 FROM tb_cad_linha_produto L WHERE L.pk_codigo = R.fk_linhaproduto)",
         "SELECT count(*) FROM tb_cad_linha_produto WHERE pk_codigo = 1"},
    };
}

class CadastrosEmUsoTest : public ParesEmUso<MapeadoresProdutoTest> {};

TEST_F(CadastrosEmUsoTest, ExclusaoEGravacaoDeDuasEstacoesNuncaDeixamOrfaos) {
    // The pairs run one after the other on the same database. Each setup therefore starts with its
    // own DELETEs, referring table first: produto before tb_cadastro_tributacao, the relation
    // before the line.
    for (const ParEmUso& par : Pares()) Confere(par);
}

}  // namespace
