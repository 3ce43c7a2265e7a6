/*
 * Runs two stock address controllers against a real test database: one validates, saves, deletes
 * and looks up addresses, the other checks an address selection and lists prices and addresses by
 * movement type. SetUp empties the address and price tables, so tests can count rows or read a
 * single row without a filter. Answers to message boxes are queued before the call that shows
 * them, and the boxes kept by `caixas` are compared afterwards. Clearing `caixas` between steps
 * keeps the boxes of one step out of the next comparison.
 */
#include <controllers/estoque/cCtrlEnderecoEstoque.h>
#include <controllers/estoque/cCtrlSelecaoEnderecoEstoque.h>

#include <controllers/cadastros/tests/CadastrosTest.h>
#include <controllers/testing/FalsosControladores.h>

#include <domain/produtos/cDPEnderecoEstoque.h>
#include <domain/produtos/cDPListaPreco.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>
#include <domain/produtos/cDPSelecaoEnderecoEstoque.h>
#include <domain/resultados/cDPRetorno.h>

#include <dlg/Dialogs.h>

#include <memory>
#include <string>

namespace {

// Offers two sources of addresses: Endereco builds an object in memory for the controller to act
// on, while Gravado writes a row directly, so that searches can be tested without relying on
// Salvar. Both use company 3.
class EnderecoEstoqueCtrlTest : public CadastrosTest {
protected:
    void SetUp() override {
        CadastrosTest::SetUp();
        Db().Exec("DELETE FROM tb_endereco_estoque; DELETE FROM tb_endereco_estoque_saldo; "
                  "DELETE FROM tb_preco_produto_lista; DELETE FROM tb_lista_precos; "
                  "DELETE FROM tb_ligacao_listaprecos");
    }
    // Codigo is not set here, so a test that needs a stored address must fill it in itself.
    static std::shared_ptr<cDPEnderecoEstoque> Endereco(const char* descricao, bool entrada, bool saida,
                                                        bool outras) {
        auto e = std::make_shared<cDPEnderecoEstoque>();
        e->DPEmpresa()->Codigo = 3;
        e->Descricao = descricao;
        e->PermitirEntrada = entrada;
        e->PermitirSaida = saida;
        e->PermitirOutras = outras;
        return e;
    }
    // RETURNING hands back the generated key as text, which is turned into the number the tests
    // compare. permitir_outras is fixed at false, so a row made here is open only to entry, exit
    // or both.
    int32_t Gravado(const char* descricao, bool entrada = true, bool saida = true) {
        return std::stoi(Valor("INSERT INTO tb_endereco_estoque (fk_empresa, descricao, permitir_entrada, "
                               "permitir_saida, permitir_outras) VALUES (3, " + Db().Literal(descricao) + ", " +
                               (entrada ? "true" : "false") + ", " + (saida ? "true" : "false") +
                               ", false) RETURNING pk_endereco_estoque"));
    }
};

// Checks ValidaCampos alone: a refusal must return false and show exactly one box, an acceptance
// must return true and show none.
TEST_F(EnderecoEstoqueCtrlTest, ConferenciaAntesDeGravar) {
    struct Caso {
        const char* nome;
        std::shared_ptr<cDPEnderecoEstoque> endereco;
        bool inclusao;
        bool bloqueado;
        const char* recusa;  // nullptr: accepted
    };
    // Any one of the three movement flags is enough. The replication block refuses inclusions
    // only, and the last row fixes the order: with no type and a block together, the missing type
    // is the one reported.
    const Caso casos[] = {
        {"sem descrição", Endereco("", true, true, true), true, false, "Informe a descrição do endereço de estoque!"},
        {"sem tipo", Endereco("Depósito", false, false, false), true, false, "Selecione um tipo de movimentação!"},
        {"só outras", Endereco("Depósito", false, false, true), true, false, nullptr},
        {"só saída", Endereco("Depósito", false, true, false), false, false, nullptr},
        {"inclusão bloqueada", Endereco("Depósito", true, false, false), true, true,
         "Cadastro não liberado para Inclusão por Motivo de Replicação!"},
        {"alteração com bloqueio", Endereco("Depósito", true, false, false), false, true, nullptr},
        {"sem tipo antes do bloqueio", Endereco("Depósito", false, false, false), true, true,
         "Selecione um tipo de movimentação!"},
    };
    cCtrlEnderecoEstoque ctrl;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Starts each row without a block, otherwise one set for an earlier row would still refuse
        // the later inclusions.
        Db().Exec("DELETE FROM replicacao_libera_cadastro");
        if (c.bloqueado) Bloqueia("Endereco Estoque");
        caixas->Clear();
        if (c.recusa) Responde(dlg::vbOK);
        // The row is const, so the pointer is copied into a modifiable local; the address it
        // points to is still the one in the table.
        auto endereco = c.endereco;
        EXPECT_EQ(ctrl.ValidaCampos(endereco, c.inclusao), c.recusa == nullptr);
        EXPECT_EQ(Caixas(), c.recusa ? std::string(c.recusa) + " (64)" : "");
    }
}

// Follows one address through a declined save, a confirmed save and a deletion. The quotes in the
// description must come back unchanged from the database.
TEST_F(EnderecoEstoqueCtrlTest, GravaPerguntandoEExcluiOEscolhido) {
    cCtrlEnderecoEstoque ctrl;
    auto endereco = Endereco("Prateleira 'A'", true, false, false);
    bool inclusao = true;
    Responde(dlg::vbNo);
    // Answering No yields an empty result, not a result object marked as failed, and leaves the
    // table untouched.
    EXPECT_FALSE(ctrl.Salvar(endereco, inclusao));
    EXPECT_EQ(Caixas(), "Confirma Inclusão? (32)");
    EXPECT_EQ(Db().CountRows("tb_endereco_estoque"), 0);

    caixas->Clear();
    // Two answers are queued in the order the boxes appear: the confirmation first, then the
    // notice with the outcome.
    Responde(dlg::vbYes);
    Responde(dlg::vbOK);
    auto r = ctrl.Salvar(endereco, inclusao);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Resultado);
    const auto vistas = caixas->Boxes();
    ASSERT_EQ(vistas.size(), 2u);
    // The notice is compared with the message in the returned result, so the test holds whatever
    // its wording.
    EXPECT_EQ(vistas[1].prompt, r->Mensagem);
    EXPECT_EQ(vistas[1].Icon(), dlg::vbInformation);
    EXPECT_EQ(Valor("SELECT descricao FROM tb_endereco_estoque"), "Prateleira 'A'");

    // This address has no stored key, so Excluir must stop with its notice and return nothing.
    auto nenhum = Endereco("X", true, true, true);
    caixas->Clear();
    Responde(dlg::vbOK);
    EXPECT_FALSE(ctrl.Excluir(nenhum));
    EXPECT_EQ(Caixas(), "Escolha um item para exclusão! (64)");

    auto gravado = Endereco("Prateleira 'A'", true, false, false);
    // The query needs no filter because the confirmed save left exactly one row. Its key is all
    // that ties this newly built object to the stored address.
    gravado->Codigo = std::stoi(Valor("SELECT pk_endereco_estoque FROM tb_endereco_estoque"));
    caixas->Clear();
    Responde(dlg::vbOK);
    EXPECT_TRUE(ctrl.Excluir(gravado));
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbInformation);
    EXPECT_EQ(Db().CountRows("tb_endereco_estoque"), 0);
}

// Covers three outcomes of the external lookup: an address chosen, a blank choice and no choice at
// all. Only the first gives an address.
TEST_F(EnderecoEstoqueCtrlTest, PesquisaPelaConsultaExterna) {
    Falsos falsos;
    const int32_t codigo = Gravado("Depósito");
    cCtrlEnderecoEstoque ctrl;
    falsos.Escolhe(std::to_string(codigo), "Depósito");
    auto achado = ctrl.Pesquisar();
    ASSERT_TRUE(achado);
    EXPECT_EQ(achado->Codigo, codigo);
    EXPECT_EQ(achado->Descricao, "Depósito");
    falsos.Escolhe("", "");
    EXPECT_FALSE(ctrl.Pesquisar());
    falsos->escolha.reset();
    EXPECT_FALSE(ctrl.Pesquisar());
    // One entry for each Pesquisar call shows that the lookup was opened for the address type even
    // when nothing came of it.
    EXPECT_EQ(falsos->consultas, std::vector<eConsultaCadastroNet>(3, eConsultaCadastroNet::EnderecoEstoque));
}

// Here refusals travel in the returned result, which exists for accepted selections too, and no
// message box is shown.
TEST_F(EnderecoEstoqueCtrlTest, RegrasDaSelecao) {
    struct Caso {
        const char* nome;
        int32_t endereco;
        double disponivel;  // Quantidade: held at the address on a sale
        double movimento;
        bool venda;
        bool negativo;
        const char* recusa;
    };
    // On a sale the movement may equal the available amount but not pass it: 5 of 5 is accepted, 6
    // of 5 is refused unless negative stock is allowed. Outside a sale only Quantidade counts and
    // must not be zero: 3 with a movement of 0 passes, and so does 3 with a movement of 9.
    const Caso casos[] = {
        {"sem endereço", 0, 5, 1, true, false, "Selecione um endereço de estoque!"},
        {"venda acima do disponível", 4, 5, 6, true, false, "Quantidade informada superior a Quantidade disponível!"},
        {"venda acima, estoque negativo", 4, 5, 6, true, true, nullptr},
        {"venda igual ao disponível", 4, 5, 5, true, false, nullptr},
        {"venda de endereço vazio", 4, 0, 0, true, false, nullptr},
        {"venda de endereço vazio, quantidade", 4, 0, 1, true, false,
         "Quantidade informada superior a Quantidade disponível!"},
        {"fora da venda sem quantidade", 4, 0, 0, false, false, "Preencha o campo quantidade!"},
        {"fora da venda", 4, 3, 0, false, false, nullptr},
        {"fora da venda não confere o disponível", 4, 3, 9, false, false, nullptr},
    };
    cCtrlSelecaoEnderecoEstoque ctrl;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto selecao = std::make_shared<cDPSelecaoEnderecoEstoque>();
        selecao->DPEnderecoEstoque()->Codigo = c.endereco;
        selecao->Quantidade = c.disponivel;
        selecao->QuantidadeMovimento = c.movimento;
        bool venda = c.venda, negativo = c.negativo;
        auto r = ctrl.ValidaCampos(selecao, venda, negativo);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Resultado, c.recusa == nullptr);
        EXPECT_EQ(r->Mensagem, c.recusa ? c.recusa : "");
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Each address allows a single direction, so a filter that ignored the flags would return both
// names and fail the last two checks.
TEST_F(EnderecoEstoqueCtrlTest, ListasDePrecoEEnderecosPorTipo) {
    const int32_t entrada = Gravado("Recebimento", true, false);
    const int32_t saida = Gravado("Loja", false, true);
    // List 7 prices only product P1 and is linked only to the Loja address. That leaves P1 at
    // Recebimento, and P2 anywhere, without a list.
    Db().Exec("INSERT INTO tb_lista_precos (pk_lista_precos, nom_lista_precos) VALUES (7, 'Atacado'); "
              "INSERT INTO tb_preco_produto_lista (fk_lista_precos, fk_produto, val_preco_varejo) VALUES (7, 'P1', 12); "
              "INSERT INTO tb_ligacao_listaprecos (fk_listaprecos, fk_endereco_estoque) VALUES (7, " +
              std::to_string(saida) + ")");
    cCtrlSelecaoEnderecoEstoque ctrl;
    // Flattens a collection into text so that content and order are compared at once: price lists
    // become "7:Atacado", addresses only their description, joined by "|". A null collection gives
    // an empty string.
    auto descricoes = [](const std::shared_ptr<rt::Collection>& c) {
        std::string r;
        // The collection counts from 1, so the loop includes Count() itself.
        for (int32_t i = 1; c && i <= c->Count(); ++i) {
            auto o = c->Item(rt::Variant(i)).AsObject();
            if (auto l = std::dynamic_pointer_cast<cDPListaPreco>(o))
                r += (r.empty() ? "" : "|") + std::to_string(l->Codigo) + ":" + l->Descricao;
            else if (auto e = std::dynamic_pointer_cast<cDPEnderecoEstoque>(o))
                r += (r.empty() ? "" : "|") + e->Descricao;
        }
        return r;
    };
    std::string p1 = "P1", p2 = "P2";
    int32_t naLoja = saida, noRecebimento = entrada;
    EXPECT_EQ(descricoes(ctrl.ObtenhaListaPrecoPorProduto(p1)), "7:Atacado");
    EXPECT_EQ(descricoes(ctrl.ObtenhaListaPrecoPorEnderecoEstoqueEProduto(p1, naLoja)), "7:Atacado");
    // Having no list does not give an empty collection but one placeholder entry with code 0.
    EXPECT_EQ(descricoes(ctrl.ObtenhaListaPrecoPorEnderecoEstoqueEProduto(p1, noRecebimento)), "0:SEM LISTA");
    auto semLista = ctrl.ObtenhaListaPrecoPorProduto(p2);
    EXPECT_EQ(descricoes(semLista), "0:SEM LISTA");
    // The placeholder must also be reachable by the text key "1", not only by position.
    ASSERT_TRUE(semLista->Exists("1"));

    EXPECT_EQ(descricoes(ctrl.ObtenhaEnderecosEstoqueEntrada()), "Recebimento");
    EXPECT_EQ(descricoes(ctrl.ObtenhaEnderecosEstoqueSaida()), "Loja");
}

} // namespace
